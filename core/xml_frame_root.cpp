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

using namespace report_kind;
using enum Subject;

// The frame's rules and the places of the form's among them, in the order
// they run: the periodicity letter first, and a daily report made irregular
// after the form's early rules but before its late ones.
struct ChainLink {
    Rule frame;             // run when `formRules` is null
    std::span<const Rule> FormRules::*formRules = nullptr;
};

constexpr ChainLink kChain[] = {
    {.frame = {.when = {Is(PeriodicityLetter, "T")}, .cases = {Always(Per("по требованию"))}}},
    {.frame = {.when = {Is(PeriodicityLetter, "N")}, .cases = {Always(Per("нерегулярная"))}}},
    {.formRules = &FormRules::early},
    {.frame = {.when = {Is(Periodicity, "суточная")}, .cases = {Always(Per("нерегулярная"))}}},
    {.formRules = &FormRules::late},
};

constexpr bool ChainIsWellFormed() {
    for (const ChainLink &l : kChain)
        if (!l.formRules && !IsWellFormed(l.frame)) return false;
    return true;
}
static_assert(ChainIsWellFormed());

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
        case SodKind: return ctx.SodFields[5];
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
    std::string id;
    try {
        id = platform::NewGuidText();
    } catch (const std::exception &) {
        // No source of randomness: the placeholder stands in.
    }
    if (id.size() != kGuidPlaceholder.size()) id = kGuidPlaceholder;
    return id;
}

namespace {

void FillPlaceholders(Context &ctx, std::span<const std::string_view> okudClearedFor) {
    auto fill = [&](int k) {
        std::string &f = ctx.SodFields[static_cast<std::size_t>(k)];
        if (f.empty()) f = std::string(kPlaceholders[static_cast<std::size_t>(k)]);
    };
    fill(3);
    fill(1);
    fill(2);
    if (IsOneOf(ctx.SodFields[1], okudClearedFor)) ctx.SodFields[2].clear();
    for (int k = 4; k <= 12; ++k) fill(k);
    if (ctx.SodFields[13].empty()) ctx.SodFields[13] = NewReportId();
    fill(14);
}

std::string RootStartTag(const Context &ctx, std::string_view formCode, const ToXmlRules &rules) {
    const RootNames &withoutOkud = rules.rootWithoutOkud;
    const bool withOkud = !IsOneOf(ctx.SodFields[1], rules.withoutOkudFor);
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

std::string WriteXmlHeader(Context &ctx, const ToXmlRules &rules) {
    // Asked here, on the numbers as the header pass read them: Составитель
    // drops their leading zeros.
    ctx.ReportMarked = rules.marksReport && rules.marksReport(ctx);
    ReadContentsRecord(ctx);
    FillPlaceholders(ctx, rules.okudClearedFor);
    // Each document of a conversion opens with its own declaration.
    ctx.OutputLines.Add(std::string(kDeclaration));
    for (const ChainLink &link : kChain) {
        if (!link.formRules) RunRule(ctx, link.frame);
        else
            for (const Rule &rule : rules.reportKind.*link.formRules) RunRule(ctx, rule);
    }
    const CodeAlias &formCode = rules.rootFormCode;
    const bool aliased = !formCode.recorded.empty() && ctx.SodFields[1] == formCode.recorded;
    return RootStartTag(ctx, aliased ? formCode.written : std::string_view(ctx.SodFields[1]), rules);
}

}  // namespace quarnxml
