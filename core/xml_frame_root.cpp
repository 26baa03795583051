// The XML declaration and the root start tag: the contents record and the
// per-form rules for ОКУД, ВидОтчета and Периодичность.
#include <array>
#include <cstdint>

#include "core/dates.h"
#include "core/numbers.h"
#include "core/sections.h"
#include "core/text.h"
#include "core/xml_frame.h"
#include "core/xml_frame_text.h"
#include "platform/guid.h"

namespace quarnxml {
namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>";
constexpr std::string_view kGuidPlaceholder = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";

// The placeholder of each empty contents field; field 13 gets a new GUID,
// field 15 (the no-data mark) stays empty.
constexpr std::array<std::string_view, 16> kPlaceholders = {
    "",
    "xxxxxxx",                        // 1 form code
    "xxxxxxx",                        // 2 ОКУД
    kNamespacePlaceholder,            // 3 namespace
    "xxxxxxxxxxxxx",                  // 4 ВидОЭС
    "xxxxxxxxxxxxxxxxxxxxxx",         // 5 ВидОтчета
    "xxxxxxxxxxx",                    // 6 Периодичность
    "xxxxxxxxxxxxxx",                 // 7 ИмяПК
    "xxxxxxxxxxxxxx",                 // 8 НомерВерсииМета
    kDottedDatePlaceholder,           // 9 ДатаВерсииМета
    "xxxxxxxxxxxxxx",                 // 10 НомерВерсииПК
    kDottedDatePlaceholder,           // 11 ДатаВерсииПК
    "xxxxxxxxxxxxxx",                 // 12
    "",                               // 13 УникИдОЭС
    "xxxxxxxxxxxxxx",                 // 14 periodicity letter
    "",                               // 15 no-data mark
};
static_assert(kPlaceholders[3].size() == 29 && kPlaceholders[4].size() == 13 && kPlaceholders[5].size() == 22 &&
              kPlaceholders[6].size() == 11 && kPlaceholders[7].size() == 14 && kPlaceholders[12].size() == 14 &&
              kPlaceholders[14].size() == 14);

// Forms whose ОКУД is cleared after the placeholders are set.
constexpr std::string_view kOkudCleared[] = {"800P", "UP3A", "UP3B", "UP4A", "UP4B", "UP5", "UP6"};
// Forms whose root tag carries no ОКУД.
constexpr std::string_view kWithoutOkud[] = {"UP1A", "UPN2", "UPN1", "800P", "UP6",  "UP1B", "UP2",  "UP2B",
                                             "UP3",  "UP3B", "UP4",  "UP4B", "UP5",  "UP5B", "BICSW"};
static_assert(std::size(kOkudCleared) == 7 && std::size(kWithoutOkud) == 15);

// --- The report-kind rules ---------------------------------------------------
//
// Each rule has up to two conditions; when they hold it may read the last
// body line of an auxiliary section "BEGIN_FORM <name> FULL" .. <end>, and
// then applies its cases in order, each on the values the earlier ones left.
// A case has up to three conditions and an outcome: ВидОтчета, Периодичность
// and ОКУД, each kept, set to a text, or taken from the section's last line.

enum class Subject : std::uint8_t {
    PeriodicityLetter,   // contents field 14
    SodFormCode,         // contents field 1
    Okud,                // contents field 2
    Periodicity,         // contents field 6
    PeriodicityTrimmed,  // the same, trimmed
    ReportFormCode,      // FormCode of the text report
    ReportLetters,       // characters 2-3 of FormCode
    IdentityCode,        // CurrentFormCode
    SodName,             // CurrentSodName
    FormKey,
    BankType,            // header key BNK_TYPE
    PnkoPeriod,          // header key BNK_PNKO_PERIOD
    ReportMonth,         // characters 4-5 of the report date as DD.MM.YYYY
    ReportDate,          // the report date as DD.MM.YYYY
    LastLine,            // the whole last body line of the rule's section
    HasBody,             // "1" when the rule's section has body lines
};

enum class Test : std::uint8_t { Always, Is, IsNot, Contains, OneOf, NotOneOf, NotBefore };

struct Cond {
    Subject subject = Subject::PeriodicityLetter;
    Test test = Test::Always;
    std::array<std::string_view, 3> texts{};
    int count = 0;
};

enum class Source : std::uint8_t { Keep, Text, LastValue, LastValueLower, KindOverride, PeriodicityOverride };

struct Value {
    Source source = Source::Keep;
    std::string_view text;
    int n = 0;  // the value of the last line (LastValue, LastValueLower)
};

struct Outcome {
    Value kind;          // ВидОтчета
    Value periodicity;   // Периодичность
    std::string_view okud;  // empty: kept
    constexpr bool Empty() const {
        return kind.source == Source::Keep && periodicity.source == Source::Keep && okud.empty();
    }
};

struct Case {
    std::array<Cond, 3> when{};
    Outcome then;
};

using RuleHook = void (*)(Context &);

struct Rule {
    int number = 0;
    std::array<Cond, 2> when{};
    std::string_view section;     // empty: the rule reads no section
    std::string_view sectionEnd;  // end marker, exactly as sought
    bool copiesBody = true;       // whether the body goes to ScratchLines
    std::array<Case, 7> cases{};  // unused cases have an empty outcome
    RuleHook hook = nullptr;      // for a rule that tables cannot say
};

using enum Subject;

constexpr Cond Is(Subject s, std::string_view t) { return {s, Test::Is, {t}, 1}; }
constexpr Cond IsNot(Subject s, std::string_view t) { return {s, Test::IsNot, {t}, 1}; }
constexpr Cond Has(Subject s, std::string_view t) { return {s, Test::Contains, {t}, 1}; }
constexpr Cond OneOf(Subject s, std::string_view a, std::string_view b) { return {s, Test::OneOf, {a, b}, 2}; }
constexpr Cond OneOf(Subject s, std::string_view a, std::string_view b, std::string_view c) {
    return {s, Test::OneOf, {a, b, c}, 3};
}
constexpr Cond NotOneOf(Subject s, std::string_view a, std::string_view b) { return {s, Test::NotOneOf, {a, b}, 2}; }
constexpr Cond NotBefore(Subject s, std::string_view dotted) { return {s, Test::NotBefore, {dotted}, 1}; }
constexpr Cond OkudIs(std::string_view t) { return Is(Okud, t); }
// The section's last line is exactly the value in double quotes.
constexpr Cond LastIs(std::string_view quoted) { return Is(LastLine, quoted); }
constexpr Cond kHasBody = Is(HasBody, "1");

constexpr Value Text(std::string_view t) { return {Source::Text, t}; }
constexpr Value Val(int n) { return {Source::LastValue, {}, n}; }
constexpr Value LowerVal(int n) { return {Source::LastValueLower, {}, n}; }
constexpr Value kKindOverride{Source::KindOverride};
constexpr Value kPeriodicityOverride{Source::PeriodicityOverride};

constexpr Outcome Per(std::string_view p) { return {.periodicity = Text(p)}; }
constexpr Outcome Per(Value p) { return {.periodicity = p}; }
constexpr Outcome Kind(std::string_view k) { return {.kind = Text(k)}; }
constexpr Outcome Kind(Value k) { return {.kind = k}; }
constexpr Outcome KindPer(std::string_view k, std::string_view p) { return {Text(k), Text(p)}; }
constexpr Outcome KindPer(Value k, Value p) { return {k, p}; }
constexpr Outcome SetOkud(std::string_view o) { return {.okud = o}; }

constexpr Case Always(Outcome o) { return {{}, o}; }
constexpr Case When(Cond a, Outcome o) { return {{a}, o}; }
constexpr Case When(Cond a, Cond b, Outcome o) { return {{a, b}, o}; }
constexpr Case When(Cond a, Cond b, Cond c, Outcome o) { return {{a, b, c}, o}; }

// Form 0409251 of the territorial offices of one bank, whose registration
// number is a setting of the installation.
void TumrTerritorialOffice(Context &ctx) {
    if (ctx.TumrTerritorialOffice) ctx.SodFields[5] = "ТумрТерОфис";
}

constexpr Cond kTypeP = Is(BankType, "P");

// The rules in the order they run; the number is the rule's place in the
// family (the form 0409102 rule takes two rows).
constexpr Rule kReportKindRules[] = {
    {.number = 1, .when = {Is(PeriodicityLetter, "T")}, .cases = {Always(Per("по требованию"))}},
    {.number = 2, .when = {Is(PeriodicityLetter, "N")}, .cases = {Always(Per("нерегулярная"))}},
    {.number = 3, .when = {Is(SodFormCode, "800I"), IsNot(Okud, "0409805")}, .cases = {Always(SetOkud("0409802"))}},
    {.number = 4, .when = {OneOf(SodFormCode, "UP1", "UP2")}, .cases = {Always(SetOkud("0409999"))}},
    {.number = 5, .when = {Is(SodFormCode, "0409155D")}, .cases = {Always(SetOkud("0409155"))}},
    {.number = 6, .when = {OkudIs("0409715")}, .cases = {Always(Per("еженедельная"))}},
    {.number = 7, .when = {OkudIs("0409155")}, .section = "NF1555", .sectionEnd = "END_FORM NF1555",
     .cases = {When(LastIs("\"1\""), Per("месячная")),
               When(LastIs("\"2\""), KindPer("СводПоНКО", "квартальная"))}},
    {.number = 8, .when = {OkudIs("0409801")}, .section = "PERIOD_EF", .sectionEnd = "END_FORM PERIOD_EF",
     .copiesBody = false, .cases = {When(kHasBody, KindPer(Val(2), Val(3)))}},
    {.number = 9, .when = {OkudIs("0409115")}, .section = "F115A_PRP", .sectionEnd = "END_FORM F115A_PRP",
     .cases = {When(LastIs("\"1\""), Per("месячная")),
               When(LastIs("\"2\""), Per("квартальная")),
               When(LastIs("\"3\""), Per("полугодовая")),
               Always(Kind("регулярный отчет")),
               When(Is(ReportFormCode, "KEL"), KindPer("нерегулярный отчет", "нерегулярная")),
               When(Is(ReportFormCode, "KMN"), KindPer("регулярный отчет по банковской группе", "квартальная"))}},
    {.number = 10, .when = {OkudIs("0409123")}, .section = "F123_PR", .sectionEnd = "END_FORM F123_PR",
     .cases = {When(Has(ReportFormCode, "SP"), KindPer("ПоКапиталу", "суточная")),
               When(LastIs("\"3\""), KindPer("ПНКО", "полугодовая")),
               When(LastIs("\"2\""), KindPer("ПНКО", "квартальная"))}},
    {.number = 11, .when = {OkudIs("0409126")}, .section = "F126P", .sectionEnd = "END_FORM F126P",
     .cases = {When(LastIs("\"3 - Полугодовая\""), KindPer("ПНКО", "полугодовая")),
               When(LastIs("\"2 - Квартальная\""), KindPer("КО, НКО", "квартальная"))}},
    {.number = 12, .when = {OkudIs("0409406")}, .section = "PERIOD_TL", .sectionEnd = "END_FORM PERIOD_TL ",
     .cases = {Always(Kind(Val(2)))}},
    {.number = 13, .when = {Has(ReportFormCode, "JN")}, .section = "F603_PR", .sectionEnd = "END_FORM F603_PR",
     .cases = {Always(Per("месячная")),
               When(LastIs("\"3\""), KindPer("НКО", "полугодовая")),
               When(LastIs("\"2\""), KindPer("НКО", "квартальная"))}},
    {.number = 14, .when = {OkudIs("0409501")}, .section = "F501_PR", .sectionEnd = "END_FORM F501_PR",
     .cases = {Always(Per("месячная")),
               When(LastIs("\"3\""), KindPer("НКО", "полугодовая")),
               When(LastIs("\"2\""), KindPer("НКО", "квартальная"))}},
    {.number = 15, .when = {Has(ReportFormCode, "AZ")}, .section = "TIP_250", .sectionEnd = "END_FORM TIP_250",
     .cases = {Always(Per("квартальная")),
               When(LastIs("\"Полугодовая\""), KindPer("Отчет платеж. НКО", "полугодовая")),
               When(LastIs("\"Квартальная\""), KindPer("Отчет КО(Ф)", "квартальная"))}},
    {.number = 16, .when = {OkudIs("0409250"), NotBefore(ReportDate, "01.04.2017")}, .section = "PERIOD_AZ",
     .sectionEnd = "END_FORM PERIOD_AZ ", .cases = {Always(KindPer(Val(2), Val(3)))}},
    {.number = 17, .when = {OkudIs("0409260")}, .section = "F260_PRIZN", .sectionEnd = "END_FORM F260_PRIZN ",
     .cases = {Always(Per(LowerVal(1))),
               Always(Kind("ПНКО")),
               When(Is(PeriodicityTrimmed, "квартальная"), Kind("КО"))}},
    {.number = 18, .when = {Is(IdentityCode, "KFL")}, .section = "PERIOD_FL", .sectionEnd = "END_FORM PERIOD_FL ",
     .cases = {When(IsNot(LastLine, ""), KindPer(Val(2), LowerVal(3)))}},
    {.number = 19, .when = {Is(SodName, "SOD_EK")}, .cases = {Always(Per("нерегулярная"))}},
    {.number = 20, .when = {OneOf(IdentityCode, "KPJ", "KRJ", "KIM")}, .cases = {Always(Per("нерегулярная"))}},
    {.number = 21, .when = {Has(ReportFormCode, "SK")}, .cases = {Always(Per("нерегулярная"))}},
    {.number = 22, .when = {Has(ReportFormCode, "DO")}, .cases = {Always(Per("по требованию"))}},
    {.number = 23, .when = {Is(Periodicity, "суточная")}, .cases = {Always(Per("нерегулярная"))}},
    {.number = 24, .when = {OkudIs("0409117")},
     .cases = {When(Is(ReportLetters, "SI"), Is(BankType, "N"), KindPer("регулярный отчет", "квартальная")),
               When(Is(ReportLetters, "SI"), Is(BankType, "B"), KindPer("регулярный отчет", "месячная")),
               When(Is(ReportLetters, "XK"), KindPer("нерегулярный отчет по запросу", "нерегулярная")),
               When(Is(ReportLetters, "KR"), KindPer("регулярный отчет по банковской группе", "квартальная")),
               When(Is(ReportLetters, "NJ"),
                    KindPer("нерегулярный отчет о сделках, планируемых к совершению", "нерегулярная")),
               When(Is(ReportLetters, "OJ"), KindPer("нерегулярный отчет о совершенных сделках", "нерегулярная")),
               When(Is(ReportLetters, "BK"),
                    KindPer("нерегулярный отчет по юр.лицам-некредитным организациям и физ.лицам",
                            "нерегулярная"))}},
    {.number = 25, .when = {OkudIs("0409102"), Is(ReportLetters, "GE")},
     .cases = {When(kTypeP, Is(PnkoPeriod, "2"), KindPer("Сводный по НКО", "полугодовая")),
               When(kTypeP, Is(PnkoPeriod, "1"), KindPer("Сводный по КО", "квартальная")),
               When(kTypeP, NotOneOf(PnkoPeriod, "1", "2"), OneOf(ReportMonth, "04", "10"),
                    KindPer("Сводный по КО", "квартальная")),
               When(kTypeP, NotOneOf(PnkoPeriod, "1", "2"), OneOf(ReportMonth, "01", "07"),
                    KindPer("Сводный по НКО", "полугодовая")),
               When(IsNot(BankType, "P"), KindPer("Сводный по КО", "квартальная"))}},
    {.number = 25, .when = {OkudIs("0409102")},
     .cases = {When(Is(ReportLetters, "ZJ"), KindPer("Сводный по КО (по требованию ТУ)", "нерегулярная")),
               When(Is(ReportLetters, "JS"), KindPer("Сводный по реорганизуемой КО", "нерегулярная"))}},
    {.number = 26, .when = {OkudIs("0409251")}, .hook = TumrTerritorialOffice},
    {.number = 27, .when = {OkudIs("0409110"), Is(ReportFormCode, "K7")},
     .cases = {When(IsNot(BankType, "P"), Per("месячная")),
               When(kTypeP, Is(PnkoPeriod, "1"), Per("квартальная")),
               When(kTypeP, Is(PnkoPeriod, "2"), Per("полугодовая"))}},
    {.number = 28, .when = {OkudIs("0409402"), Is(ReportLetters, "OA")},
     .cases = {Always(KindPer("Основной", "месячная"))}},
    {.number = 29, .when = {OkudIs("0409652")}, .cases = {Always(Per("суточная"))}},
    {.number = 30, .when = {Is(FormKey, "258")}, .cases = {Always(KindPer(kKindOverride, kPeriodicityOverride))}},
};

constexpr bool RulesAreWellFormed() {
    int expected = 1;
    for (const Rule &r : kReportKindRules) {
        if (r.number != expected && r.number != expected - 1) return false;
        expected = r.number + 1;
        bool unused = false;
        for (const Case &c : r.cases) {
            if (unused && !c.then.Empty()) return false;  // a case after an unused slot would never run
            unused = unused || c.then.Empty();
        }
        if ((r.section.empty()) != (r.sectionEnd.empty())) return false;
    }
    return expected == 31;
}
static_assert(std::size(kReportKindRules) == 31 && RulesAreWellFormed());

// The rule's auxiliary section as the cases see it.
struct SectionView {
    std::string lastLine;
    bool hasBody = false;
};

std::string SubjectText(const Context &ctx, Subject s, const SectionView &section) {
    switch (s) {
        case PeriodicityLetter: return ctx.SodFields[14];
        case SodFormCode: return ctx.SodFields[1];
        case Okud: return ctx.SodFields[2];
        case Periodicity: return ctx.SodFields[6];
        case PeriodicityTrimmed: return Trim(ctx.SodFields[6]);
        case ReportFormCode: return ctx.FormCode;
        case ReportLetters: return Copy(ctx.FormCode, 2, 2);
        case IdentityCode: return ctx.CurrentFormCode;
        case SodName: return ctx.CurrentSodName;
        case FormKey: return IntToStr(ctx.FormKey);
        case BankType: return ctx.Header.BNK_TYPE;
        case PnkoPeriod: return ctx.Header.BNK_PNKO_PERIOD;
        case ReportMonth: return Copy(IsoDateToDotted(ctx.ReportDate), 4, 2);
        case ReportDate: return IsoDateToDotted(ctx.ReportDate);
        case LastLine: return section.lastLine;
        case HasBody: return section.hasBody ? "1" : "";
    }
    return {};
}

bool Holds(const Context &ctx, const Cond &c, const SectionView &section) {
    if (c.test == Test::Always) return true;
    const std::string s = SubjectText(ctx, c.subject, section);
    const auto listed = [&] {
        for (int i = 0; i < c.count; ++i)
            if (s == c.texts[static_cast<std::size_t>(i)]) return true;
        return false;
    };
    switch (c.test) {
        case Test::Always: return true;
        case Test::Is: return s == c.texts[0];
        case Test::IsNot: return s != c.texts[0];
        case Test::Contains: return Contains(s, c.texts[0]);
        case Test::OneOf: return listed();
        case Test::NotOneOf: return !listed();
        // A report date that does not convert fails the conversion here.
        case Test::NotBefore: return ParseReportDate(s, ctx.Today) >= ParseReportDate(c.texts[0], ctx.Today);
    }
    return false;
}

template <std::size_t N>
bool AllHold(const Context &ctx, const std::array<Cond, N> &conds, const SectionView &section) {
    for (const Cond &c : conds)
        if (!Holds(ctx, c, section)) return false;
    return true;
}

void Apply(const Context &ctx, const Value &v, const SectionView &section, std::string &field) {
    switch (v.source) {
        case Source::Keep: return;
        case Source::Text: field = std::string(v.text); return;
        case Source::LastValue: field = QuotedValue(section.lastLine, v.n); return;
        case Source::LastValueLower: field = LowerText(QuotedValue(section.lastLine, v.n)); return;
        case Source::KindOverride: field = ctx.ReportKindOverride; return;
        case Source::PeriodicityOverride: field = ctx.PeriodicityOverride; return;
    }
}

SectionView ReadRuleSection(Context &ctx, const Rule &rule) {
    SectionView view;
    if (rule.section.empty()) return view;
    const SectionBody body =
        FindSection(ctx, "BEGIN_FORM " + std::string(rule.section) + " FULL", rule.sectionEnd, 100);
    view.hasBody = body.HasLines();
    ctx.ScratchLines.Clear();
    if (!view.hasBody) return view;
    if (rule.copiesBody) AppendSectionBody(ctx, body, ctx.ScratchLines);
    view.lastLine = ctx.InputLines[body.Last()];
    return view;
}

void RunRule(Context &ctx, const Rule &rule) {
    const SectionView none;
    if (!AllHold(ctx, rule.when, none)) return;
    if (rule.hook) rule.hook(ctx);
    const SectionView section = ReadRuleSection(ctx, rule);
    for (const Case &c : rule.cases) {
        if (c.then.Empty()) break;
        if (!AllHold(ctx, c.when, section)) continue;
        Apply(ctx, c.then.kind, section, ctx.SodFields[5]);
        Apply(ctx, c.then.periodicity, section, ctx.SodFields[6]);
        if (!c.then.okud.empty()) ctx.SodFields[2] = std::string(c.then.okud);
    }
}

// --- Contents record and root tag ------------------------------------------

void ReadContentsRecord(Context &ctx) {
    for (std::string &f : ctx.SodFields) f.clear();
    ctx.ScratchLines.Clear();
    // Any section whose name begins with "SOD_" is the contents section.
    const SectionBody body = FindSection(ctx, "BEGIN_FORM SOD_", "END_FORM SOD_", 100);
    if (!body) return;
    AppendSectionBody(ctx, body, ctx.ScratchLines);
    // The last body line decides every field, also those it leaves empty.
    const TextView last = ctx.InputLines[body.Last()];
    for (int k = 1; k <= 15; ++k) ctx.SodFields[static_cast<std::size_t>(k)] = QuotedValue(last, k);
}

}  // namespace

std::string NewReportId() {
    try {
        std::string id = platform::NewGuidText();
        if (id.size() == kGuidPlaceholder.size()) return id;
    } catch (const std::exception &) {
        // No source of randomness: the placeholder stands in.
    }
    return std::string(kGuidPlaceholder);
}

namespace {

void FillPlaceholders(Context &ctx) {
    auto fill = [&](int k) {
        std::string &f = ctx.SodFields[static_cast<std::size_t>(k)];
        if (f.empty()) f = std::string(kPlaceholders[static_cast<std::size_t>(k)]);
    };
    fill(3);
    fill(1);
    fill(2);
    if (IsOneOf(ctx.SodFields[1], kOkudCleared)) ctx.SodFields[2].clear();
    for (int k = 4; k <= 12; ++k) fill(k);
    if (ctx.SodFields[13].empty()) ctx.SodFields[13] = NewReportId();
    fill(14);
}

std::string RootStartTag(const Context &ctx, std::string_view formCode, const RootNames &withoutOkud) {
    const bool withOkud = !IsOneOf(ctx.SodFields[1], kWithoutOkud);
    std::string_view reportKind = ctx.SodFields[5];
    if (!withOkud) {
        if (!withoutOkud.formCode.empty()) formCode = withoutOkud.formCode;
        if (!withoutOkud.reportKind.empty()) reportKind = withoutOkud.reportKind;
    }
    std::string tag = "<" + ctx.CurrentRootElement + AttrLine("xmlns", ctx.SodFields[3]);
    auto line = [&](std::string_view name, std::string_view value) {
        tag += kCrLf;
        tag += AttrLine(name, value);
    };
    line("УникИдОЭС", ctx.SodFields[13]);
    line("ВидОЭС", ctx.SodFields[4]);
    line("КодФормы", formCode);
    if (withOkud) line("ОКУД", ctx.SodFields[2]);
    line("ОтчДата", ctx.ReportDate);
    line("ВидОтчета", reportKind);
    line("Периодичность", ctx.SodFields[6]);
    line("ДатаВремяФормирования", ctx.SignDate + "T" + ctx.FormTime);
    tag += '>';
    return tag;
}

}  // namespace

bool IsTumrTerritorialOffice(const Context &ctx) {
    const std::string &bank = ctx.Config.TumrBankRegNum;
    if (bank.empty() || ctx.RegNum != bank) return false;
    if (ctx.FilialNum.empty()) return true;
    // A report date that is no date is refused by the version check, not here.
    Date date;
    return ctx.Header.FIL_ZAR_TUMR == "0" && TryParseDate(IsoDateToDotted(ctx.ReportDate), ctx.Today, date) &&
           !(date < Dotted("01.04.2015"));
}

std::string WriteXmlHeader(Context &ctx, const CodeAlias &formCode, const RootNames &withoutOkud) {
    // Decided here, on the numbers as the header pass read them: Составитель
    // drops their leading zeros.
    ctx.TumrTerritorialOffice = IsTumrTerritorialOffice(ctx);
    ReadContentsRecord(ctx);
    FillPlaceholders(ctx);
    // Each document of a conversion opens with its own declaration.
    ctx.OutputLines.Add(std::string(kDeclaration));
    for (const Rule &rule : kReportKindRules) RunRule(ctx, rule);
    const bool aliased = !formCode.recorded.empty() && ctx.SodFields[1] == formCode.recorded;
    return RootStartTag(ctx, aliased ? formCode.written : std::string_view(ctx.SodFields[1]), withoutOkud);
}

}  // namespace quarnxml
