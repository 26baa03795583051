// Form 0409110: amounts by code in up to six parts, in three variants with
// sections of their own: regular ("K7"), irregular ("KSK") and on demand
// ("KDO"). Text to XML writes a row for each line as it stands; XML to text
// writes the codes of the report date's lists, a code without a row with
// "0", and only the parts its variant keeps or the XML gives.
#include "forms/0409110/form0409110.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/codes.h"
#include "core/dates.h"
#include "core/numbers.h"
#include "core/quarn_out.h"
#include "core/sections.h"
#include "core/text.h"
#include "core/xml_attr.h"
#include "core/xml_to_quarn.h"
#include "forms/0409110/row_codes.h"
#include "forms/shared/shapes.h"

namespace quarnxml::form0409110 {

// How a part's rows are made, in both directions. Every row is an element
// "Код" whose attribute Код holds the row's code; in the text a line is the
// row's number, the amounts and two values naming the row.
enum class Shape : std::uint8_t {
    // Код: the letter, value 3 (the account; "*" is none), "/" and value 4
    // (the line); Сумма value 2. Back: the account ("*" for none under "A")
    // and the line.
    Account,
    // Код: value 3 without "-" ("*" is none); Сумма value 2; a line without
    // an amount gives no row. Back: the code and "-".
    Code,
    // Код: value 5, its first "_" as "/" and the others as "."; СуммаРуб
    // value 2, СуммаВал value 3 and the comment. Back: "-" and the code with
    // "_" for "/" and ".".
    Indicator,
    // Код, СуммаРуб and СуммаВал: values 5, 2 and 3 as the line quotes them,
    // an empty amount left out; a line without an amount gives no row.
    // Back: "-" and the code; a code without a row gives no line.
    Currency,
};

struct Part {
    std::string_view element;
    std::string_view suffix;  // the section: the variant's prefix and this
    Shape shape;
    char letter = 0;            // Account
    bool quarterly = false;     // XML to text: only for key 1101, or in the months 01, 04, 07 and 10
    bool ownName = false;       // the section is "F110_" and the suffix for every variant
};

// In the order of the code lists (PartCodes).
constexpr Part kParts[] = {
    {"Раздел1", "1", Shape::Account, 'A'},
    {"Раздел2", "2", Shape::Account, 'S', true},
    {"Раздел3", "3", Shape::Code},
    {"Раздел3.1", "3_1", Shape::Code, 0, true},
    {"Раздел4", "4", Shape::Indicator},
    {"Раздел5", "5", Shape::Currency, 0, false, true},
};
static_assert(std::size(kParts) == std::tuple_size_v<PartCodes>);
constexpr std::size_t kIndicators = 4;

// What XML to text writes of a part for a variant.
enum class Keep : std::uint8_t {
    Always,     // its section, whatever the XML holds
    WhenGiven,  // its section when the XML has rows of it: the text direction reads it, though the variant's own
                // reports do not carry it
    Never,      // nothing: the text direction writes no such part for the variant
};

// A variant: its key, code, sections and what XML to text writes of each
// part. Text to XML writes Раздел4 only for the variants that keep it, and
// every other part whatever the variant.
struct Variant {
    std::int32_t key;
    std::string_view formCode;
    std::string_view letters;
    std::string_view prefix;
    std::string_view noData;  // the no-data section; none for key 1102
    std::array<Keep, std::size(kParts)> keeps;
    // XML to text: the sections Раздел4's comments go to. Text to XML reads
    // them from the prefix and "4COMM".
    std::array<std::string_view, 2> comments;
};

using enum Keep;
constexpr Variant kVariants[] = {
    {110, "K7", "7", "F110_", "F110_FTX4", {Always, Always, Always, Always, Always, Always}, {"F110_4COMM"}},
    {1101, "KSK", "SK", "F110D_", "F110D_FTX4", {Always, Always, Always, Always, Never, WhenGiven}, {}},
    {1102, "KDO", "DO", "F110K_", {},
     {WhenGiven, WhenGiven, WhenGiven, WhenGiven, Always, WhenGiven}, {"KDO_NOTE", "F110K_4COMM"}},
};
constexpr auto kCodes = KeyedCodesOf(kVariants, &Variant::formCode);

std::string Joined(std::string_view a, std::string_view b) {
    std::string s(a);
    s += b;
    return s;
}

std::string SectionName(const Variant &v, const Part &p) { return Joined(p.ownName ? "F110_" : v.prefix, p.suffix); }

// --- Text to XML -------------------------------------------------------------

// Parts 1 to 3.1 take a value 3 of "*" as none.
std::string_view Value3(const SectionLine &l) { return l[3] == "*" ? std::string_view() : std::string_view(l[3]); }

// "D_0_1" as "D/0.1".
std::string IndicatorCode(std::string_view text) {
    std::string code(text);
    const std::size_t first = code.find('_');
    for (std::size_t i = 0; i < code.size(); ++i)
        if (code[i] == '_') code[i] = i == first ? '/' : '.';
    return code;
}

// The comment of each Раздел4 code: value 2 of every comment line of that
// key holding the values "1" and "0" side by side, joined by blanks. A line
// without a key takes the one of the line above.
std::unordered_map<std::string, std::string> Comments(const std::vector<SectionLine> &lines) {
    std::unordered_map<std::string, std::string> comments;
    std::string key = "ssdssdfsj97236";
    for (const SectionLine &l : lines) {
        if (!l[1].empty()) key = l[1];
        if (!Contains(l.text, R"(","1","0",")")) continue;
        std::string &text = comments[key];
        text += l[2];
        text += ' ';
    }
    for (auto &[code, text] : comments) text = Trim(text);
    return comments;
}

// The row of a line, or nothing for a line the part writes no row for.
std::optional<std::string> RowOf(const Part &p, const SectionLine &l,
                                 const std::unordered_map<std::string, std::string> &comments) {
    switch (p.shape) {
        case Shape::Account:
            return "<Код Код=\"" + std::string(1, p.letter) + std::string(Value3(l)) + "/" + std::string(l[4]) +
                   "\"  Сумма=\"" + std::string(l[2]) + "\" />";
        case Shape::Code:
            if (l[2].empty()) return std::nullopt;
            return "<Код Код=\"" + RemoveChar(Value3(l), '-') + "\"  Сумма=\"" + std::string(l[2]) + "\" />";
        case Shape::Indicator: {
            const std::string code = IndicatorCode(l[5]);
            const auto comment = comments.find(code);
            std::string row = "<Код Код=\"" + code + "\" СуммаРуб=\"" + std::string(l[2]) + "\" СуммаВал=\"" +
                              std::string(l[3]) + "\"  ";
            if (comment != comments.end() && !comment->second.empty()) row += "ПояснСообщ=\"" + comment->second + "\" ";
            return row + "/>";
        }
        case Shape::Currency: {
            const std::string rub = QuotedCsvValue(l.text, 2), val = QuotedCsvValue(l.text, 3);
            constexpr std::string_view none = "\"\"";
            if (rub == none && val == none) return std::nullopt;
            std::string row = "<Код Код=" + QuotedCsvValue(l.text, 5);
            if (rub != none) row += " СуммаРуб=" + rub;
            if (val != none) row += " СуммаВал=" + val;
            return row + " />";
        }
    }
    return std::nullopt;
}

const Variant *VariantOfCode(std::string_view code) {
    for (const Variant &v : kVariants)
        if (v.formCode == code) return &v;
    return nullptr;
}

// A version's parts: those text to XML writes, in part order, and the code
// lists XML to text reads.
struct VersionParts {
    std::array<bool, std::size(kParts)> written;
    PartCodes (*codes)();
};

// The parts of the metadata version, in part order. A report whose form code
// is no variant's reads no section but Раздел5's, and writes Раздел4 empty.
void WriteData(Context &ctx, const FormDescriptor &, const FormVersion &version) {
    const auto &written = version.layout.As<VersionParts>().written;
    const Variant *v = VariantOfCode(ctx.FormCode);
    std::unordered_map<std::string, std::string> comments;
    for (std::size_t i = 0; i < std::size(kParts); ++i) {
        const Part &p = kParts[i];
        if (!written[i]) continue;
        if (!v && !p.ownName && p.shape != Shape::Indicator) continue;
        if (p.shape == Shape::Indicator && v && v->keeps[i] == Never) continue;
        const std::vector<SectionLine> lines =
            v || p.ownName ? SectionLines(ctx, FindNamedSection(ctx, SectionName(v ? *v : kVariants[0], p)))
                           : std::vector<SectionLine>();
        if (p.shape == Shape::Indicator && v)
            comments = Comments(SectionLines(ctx, FindNamedSection(ctx, Joined(v->prefix, "4COMM"))));
        std::vector<std::string> rows;
        for (const SectionLine &l : lines)
            if (std::optional<std::string> row = RowOf(p, l, comments)) rows.push_back(std::move(*row));
        // Раздел4 stands with or without lines, Раздел5 only with rows, the others with lines.
        if (p.shape == Shape::Currency ? rows.empty() : p.shape != Shape::Indicator && lines.empty()) continue;
        ctx.OutputLines.Add(StartTag(p.element));
        for (std::string &row : rows) ctx.OutputLines.Add(std::move(row));
        ctx.OutputLines.Add(EndTag(p.element));
    }
}

// --- XML to text -------------------------------------------------------------

const Variant &VariantOfKey(std::int32_t key) {
    for (const Variant &v : kVariants)
        if (v.key == key) return v;
    return kVariants[0];
}

// The key the root's periodicity gives, whatever key the report came
// with: 1101 for a daily or irregular report, 1102 for one on demand.
void SettleVariant(Context &ctx, const FormDescriptor &form) {
    ctx.FormKey = 110;
    if (RootPeriodicityHolds(ctx, "суточная") || RootPeriodicityHolds(ctx, "нерегулярная")) ctx.FormKey = 1101;
    if (RootOnDemand(ctx)) ctx.FormKey = 1102;
    SetIdentity(ctx, form.identity, form.identityCode);
}

// The root's report date as YYYYMMDD.
std::string CompactReportDate(const Context &ctx) { return CompactDate(IsoDateToDotted(RootAttribute(ctx, "ОтчДата="))); }

// The lines of one part, and the comments of Раздел4's rows.
struct Comment {
    std::string code, text;
};

// The two values after the amounts that name a row.
std::array<std::string, 2> Tail(const Part &p, std::string_view code) {
    switch (p.shape) {
        case Shape::Account: {
            const std::size_t slash = code.find('/');
            std::string account = CopyHeld(code.substr(0, slash), 2, 1 << 20);
            if (account.empty() && p.letter == 'A') account = "*";
            return {account, slash == std::string_view::npos ? std::string() : std::string(code.substr(slash + 1))};
        }
        case Shape::Code: return {std::string(code), "-"};
        case Shape::Indicator: {
            std::string underscored(code);
            for (char &c : underscored)
                if (c == '/' || c == '.') c = '_';
            return {"-", underscored};
        }
        case Shape::Currency: return {"-", std::string(code)};
    }
    return {};
}

// The amounts a part's lines hold, in order, as attribute names.
std::vector<std::string_view> Amounts(const Part &p) {
    if (p.shape == Shape::Account || p.shape == Shape::Code) return {"Сумма="};
    return {"СуммаРуб=", "СуммаВал="};
}

// The row elements of a part by their Код, wherever that attribute stands,
// each code's in document order; a text inside one is none.
std::unordered_map<std::string, std::vector<int>> RowsByCode(const Context &ctx, const Part &p) {
    std::unordered_map<std::string, std::vector<int>> rows;
    const std::string path = ctx.CurrentRootElement + "Данные110" + std::string(p.element) + "Код";
    for (int i : ctx.XmlNodes.RecordsWithPath(path))
        if (ctx.XmlNodes[i].uzel.empty()) rows[ReadXmlAttribute(ctx.XmlNodes[i].comm, "Код=")].push_back(i);
    return rows;
}

void AddComments(Context &ctx, std::string_view section, const std::vector<Comment> &comments) {
    ctx.WorkList5.Add(BeginForm(section));
    int i = 0;
    for (const Comment &c : comments) {
        const std::string n = IntToStr(++i);
        ctx.WorkList5.Add(ValueLine({c.code, "Комментарий к показателю " + c.code + " (CNTRL-N)", "1", n, ""}));
        ctx.WorkList5.Add(ValueLine({"", c.text, "1", "0", n}));
    }
    ctx.WorkList5.Add(EndForm(section));
}

// Every part the generation has, by its code list for the report date, then
// the no-data section. A list with dated codes needs the date as a number.
void ReadData(Context &ctx, const FormDescriptor &, const FormVersion &version) {
    const Variant &v = VariantOfKey(ctx.FormKey);
    const PartCodes lists = version.layout.As<VersionParts>().codes();
    const std::string date = CompactReportDate(ctx);
    const std::string month = Copy(date, 5, 2);
    const bool quarterly = v.key == 1101 || month == "01" || month == "04" || month == "07" || month == "10";
    std::optional<platform::Date> reportDate;
    auto datedAt = [&](std::span<const DatedCode> list) {
        bool dated = false;
        for (const DatedCode &c : list) dated = dated || c.when != DatedFrom::Always;
        if (dated && !reportDate) {
            const std::int32_t d = StrToInt(date);
            reportDate = platform::Date{d / 10000, d / 100 % 100, d % 100};
        }
        return CodesAt(list, reportDate.value_or(platform::Date{}));
    };
    for (std::size_t i = 0; i < std::size(kParts); ++i) {
        const Part &p = kParts[i];
        if (lists[i].empty() || (p.quarterly && !quarterly)) continue;
        const std::vector<std::string_view> codes = datedAt(lists[i]);
        const auto rows = RowsByCode(ctx, p);
        const std::vector<std::string_view> amounts = Amounts(p);
        std::vector<std::vector<std::string>> lines;
        std::vector<Comment> comments;
        bool withAmounts = false;
        for (std::size_t n = 0; n < codes.size(); ++n) {
            const std::string_view code = codes[n];
            const std::array<std::string, 2> tail = Tail(p, code);
            const auto found = rows.find(std::string(code));
            if (found == rows.end()) {
                if (p.shape == Shape::Currency) continue;
                std::vector<std::string> &l = lines.emplace_back(std::vector<std::string>{IntToStr(n + 1)});
                for (std::size_t a = 0; a < amounts.size(); ++a) l.emplace_back("0");
                l.insert(l.end(), tail.begin(), tail.end());
                continue;
            }
            for (int record : found->second) {
                SplitAttributePairs(ctx, ctx.XmlNodes[record].comm);
                std::vector<std::string> &l = lines.emplace_back(std::vector<std::string>{IntToStr(n + 1)});
                for (std::string_view a : amounts) l.push_back(AttributePairValue(ctx, a));
                l.insert(l.end(), tail.begin(), tail.end());
                for (int k = 1; k < ctx.AttrPairs.Count(); k += 2)
                    withAmounts = withAmounts || ctx.AttrPairs[k] == "СуммаРуб=" || ctx.AttrPairs[k] == "СуммаВал=";
                if (p.shape != Shape::Indicator) continue;
                // Text gives a code's comment to each of its rows, so a row
                // repeating one the code already has adds none.
                std::string comment = Trim(AttributePairValue(ctx, "ПояснСообщ="));
                const bool known = std::any_of(comments.begin(), comments.end(), [&](const Comment &c) {
                    return c.code == code && c.text == comment;
                });
                if (!comment.empty() && !known) comments.push_back({std::string(code), std::move(comment)});
            }
        }
        if (v.keeps[i] == Never || (v.keeps[i] == WhenGiven && rows.empty()) ||
            (p.shape == Shape::Currency && !withAmounts))
            continue;
        const std::string section = SectionName(v, p);
        ctx.WorkList5.Add(BeginForm(section));
        for (const std::vector<std::string> &l : lines) ctx.WorkList5.Add(ValueLine(l));
        ctx.WorkList5.Add(EndForm(section));
        if (i == kIndicators)
            for (std::string_view c : v.comments)
                if (!c.empty()) AddComments(ctx, c, comments);
    }
    if (!v.noData.empty()) ReadNoDataSection(ctx, ctx.CurrentRootElement, v.noData);
}

// --- The metadata versions ---------------------------------------------------

// The parts text to XML writes, in part order, and the code lists XML to text reads.
constexpr VersionParts kPartsV01{{true, true, true, false, true, false}, CodesV01};
constexpr VersionParts kPartsV2{{true, true, true, false, true, false}, CodesV2};
constexpr VersionParts kPartsV30{{true, true, true, true, true, false}, CodesV3};
constexpr VersionParts kPartsV31{{true, true, true, true, true, true}, CodesV3};

// The v3.0.4.5 floor differs by direction.
constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409110:v0.1.4.5", From(Dotted("01.01.2016")), From(Dotted("01.01.2016")), WriteData, ReadData,
     nullptr, &kPartsV01},
    {"urn:cbr-ru:rep0409110:v2.0.4.5", From(Dotted("02.01.2019")), From(Dotted("02.01.2019")), WriteData, ReadData,
     nullptr, &kPartsV2},
    {"urn:cbr-ru:rep0409110:v3.0.4.5", From(Dotted("01.02.2020")), From(Dotted("01.03.2020")), WriteData, ReadData,
     nullptr, &kPartsV30},
    {"urn:cbr-ru:rep0409110:v3.1.4.5", From(Dotted("01.07.2021")), From(Dotted("01.07.2021")), WriteData, ReadData,
     nullptr, &kPartsV31},
};

constexpr CodeText kPeriodicities[] = {{"K7", "месячная"}, {"KDO", "по требованию"}};

// The form's rules for ВидОтчета, Периодичность and ОКУД of the root, in
// the order they run.
namespace kind_rules {
using report_kind::Rule, report_kind::Cond, report_kind::Is, report_kind::IsNot, report_kind::Has,
      report_kind::OkudIs, report_kind::Per, report_kind::Always, report_kind::When;
using enum report_kind::Subject;
constexpr Cond kTypeP = Is(BankType, "P");
constexpr Rule kEarly[] = {
    {.when = {Has(ReportFormCode, "SK")}, .cases = {Always(Per("нерегулярная"))}},
    {.when = {Has(ReportFormCode, "DO")}, .cases = {Always(Per("по требованию"))}},
};
constexpr Rule kLate[] = {
    {.when = {OkudIs("0409110"), Is(ReportFormCode, "K7")},
     .cases = {When(IsNot(BankType, "P"), Per("месячная")),
               When(kTypeP, Is(PnkoPeriod, "1"), Per("квартальная")),
               When(kTypeP, Is(PnkoPeriod, "2"), Per("полугодовая"))}},
};
}  // namespace kind_rules

constexpr FormDescriptor Describe(const Variant &v) {
    return {
        .key = v.key,
        .number = "110",
        .codeLetters = v.letters,
        .identity = {.kind = IdentityKind::ByKey, .root = "Ф0409110", .byKey = kCodes},
        .identityCode = v.formCode,
        .versions = kVersions,
        // The no-data section's texts lead the explanation; its one line's
        // code, or an empty one, goes to НетДанных.
        .noData = {.ftx4Section = v.noData, .merge = Ftx4Merge::TextOnly, .element = NoData::SectionCodeOrEmpty},
        .toXml = {.dataOpen = "<Данные110 Ид=\"1\">", .dataClose = "</Данные110>", .formCodeAsK = true,
                  .reportKind = {.early = kind_rules::kEarly, .late = kind_rules::kLate}},
        .toText = {.refusal = "версии МетаДанных<>urn:cbr-ru:rep0409110:v0.1.4.5 или <> "
                              "urn:cbr-ru:rep0409110:v2.0.4.5 или <> urn:cbr-ru:rep0409110:v3.0.4.5 или <> "
                              "urn:cbr-ru:rep0409110:v3.1.4.5==",
                   .namespaceFrom = NamespaceFrom::XmlnsToken,
                   .refusalNamesNamespace = true,
                   .afterIdentity = SettleVariant,
                   .assembly = {.periodicities = kPeriodicities}},
    };
}

constinit const FormDescriptor kForm0409110 = Describe(kVariants[0]);
constinit const FormDescriptor kForm0409110SK = Describe(kVariants[1]);
constinit const FormDescriptor kForm0409110DO = Describe(kVariants[2]);

}  // namespace quarnxml::form0409110
