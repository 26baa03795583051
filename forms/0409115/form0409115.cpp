// Form 0409115: the quality of assets and the provisions made for them, in
// three variants with sections of their own: regular ("KTD"), irregular
// ("KEL") and by banking group ("KMN"). Each metadata generation is a table
// of parts (layout.h), and one writer per direction runs over it. The
// data element is always written: the form has no НетДанных.
#include "forms/0409115/form0409115.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/codes.h"
#include "core/dates.h"
#include "core/quarn_out.h"
#include "core/sections.h"
#include "core/text.h"
#include "core/xml_attr.h"
#include "core/xml_frame_text.h"
#include "core/xml_out.h"
#include "forms/0409115/layout.h"

namespace quarnxml::form0409115 {

// A variant: its key, code, the root's report kind and the prefix of its
// sections. Only the regular report has the periodicity section.
struct Variant {
    std::int32_t key;
    std::string_view formCode;
    std::string_view letters;
    std::string_view kind;
    std::string_view prefix;
    bool periodSection;
};

constexpr Variant kVariants[] = {
    {115, "KTD", "TD", "регулярный отчет", "F115A_", true},
    {1151, "KEL", "EL", "нерегулярный отчет", "F115D_", false},
    {1152, "KMN", "MN", "регулярный отчет по банковской группе", "F115BG_", false},
};
constexpr auto kCodes = KeyedCodesOf(kVariants, &Variant::formCode);
constexpr std::string_view kFirstPrefix = "F115A_";
constexpr std::string_view kPeriodSection = "F115A_PRP";
constexpr std::string_view kRow5 = "5";
// Page 4's column 4 in a row whose ПризнакРздНрзд is not "0".
constexpr std::string_view kCountry = "КодСтраны";

std::string Joined(std::string_view a, std::string_view b) {
    std::string s(a);
    s += b;
    return s;
}

bool Applies(const Dated &d, const platform::Date &reportDate) { return quarnxml::Applies(d.when, d.date, reportDate); }

bool IsDated(const Dated &d) { return d.when != DatedFrom::Always; }

const std::span<const Column> &ColumnsAt(const Part &p, const platform::Date &reportDate) {
    const platform::Date none{};
    return p.layoutAfter != none && p.layoutAfter < reportDate ? p.laterColumns : p.columns;
}

// The name of column c in a page-4 row of flag `flag`.
std::string_view Page4Name(const Column &c, std::string_view flag) {
    return c.value == 4 && flag != "0" ? kCountry : c.name;
}

// --- Text to XML -------------------------------------------------------------

// The sections of the report's form code; none for a code of no variant.
std::optional<std::string_view> PrefixOfCode(std::string_view code) {
    for (const Variant &v : kVariants)
        if (v.formCode == code) return v.prefix;
    return std::nullopt;
}

// The start of a row element: its name and, when it is named, its code
// attribute; a row named by its code takes only a code that can stand in an
// element name.
ElementLine RowStart(const Generation &g, const Part &p, std::string_view code) {
    if (!g.underscore || !p.row.empty()) {
        ElementLine e(Joined(Joined("<", p.row), " "));
        e.Always(p.key, code);
        return e;
    }
    if (!code.empty()) CheckedRowCode(code);
    return ElementLine(Joined(Joined("<_", code), " "));
}

std::string Row(const Generation &g, const Part &p, std::string_view code, const SectionLine *line) {
    ElementLine e = RowStart(g, p, code);
    if (line)
        for (const Column &c : p.columns) e.Optional(c.name, (*line)[c.value]);
    return e.Close("/>");
}

// The last line of each code (value 1).
std::unordered_map<std::string_view, const SectionLine *> LinesByCode(const std::vector<SectionLine> &lines) {
    std::unordered_map<std::string_view, const SectionLine *> byCode;
    for (const SectionLine &l : lines) byCode[l[1]] = &l;
    return byCode;
}

std::vector<std::string_view> CodesToXml(const Part &p, const platform::Date &reportDate) {
    std::vector<std::string_view> codes;
    for (const RowCode &c : p.codes)
        if (Applies(c.toXml, reportDate)) codes.push_back(c.code);
    return codes;
}

void AddContainer(Context &ctx, const Part &p, std::vector<std::string> &rows) {
    ctx.OutputLines.Add(StartTag(p.container));
    for (std::string &row : rows) ctx.OutputLines.Add(std::move(row));
    ctx.OutputLines.Add(EndTag(p.container));
}

std::vector<std::string> PerLineRows(const Generation &g, const Part &p, const std::vector<SectionLine> &lines) {
    std::vector<std::string> rows;
    const int own = g.underscore ? 0 : 1;  // attributes every row has
    for (const SectionLine &l : lines) {
        ElementLine e = RowStart(g, p, l[1]);
        for (const Column &c : p.columns) e.Optional(c.name, l[c.value]);
        if (p.presence == Presence::WithValues && e.Written() == own) continue;
        rows.push_back(e.Close("/>"));
    }
    return rows;
}

std::vector<std::string> ListedRows(Context &ctx, const Generation &g, const Part &p,
                                    const std::optional<std::string_view> &prefix, const std::vector<SectionLine> &lines,
                                    const platform::Date &reportDate) {
    std::vector<std::string> rows;
    const auto byCode = LinesByCode(lines);
    for (std::string_view code : CodesToXml(p, reportDate)) {
        const auto found = byCode.find(code);
        rows.push_back(Row(g, p, code, found == byCode.end() ? nullptr : found->second));
    }
    if (!p.row5Section.empty()) {
        const std::vector<SectionLine> row5 =
            prefix ? SectionLines(ctx, FindNamedSection(ctx, Joined(*prefix, p.row5Section))) : std::vector<SectionLine>();
        const auto row5ByCode = LinesByCode(row5);
        const auto found = row5ByCode.find(kRow5);
        rows.push_back(Row(g, p, kRow5, found == row5ByCode.end() ? nullptr : found->second));
    }
    return rows;
}

// A row of page 4 takes one entry per attribute, each written also when empty.
void AddPage4Rows(Context &ctx, const Part &p, const std::vector<SectionLine> &lines) {
    for (const SectionLine &l : lines) {
        const TextView flag = l[2];
        for (const Column &c : p.columns) {
            if (p.numberWithInnOnly && c.value == 5 && flag != "0") continue;
            const std::string start = c.value == 1 ? Joined(Joined("<", p.row), " ") : std::string();
            ctx.OutputLines.Add(SingleAttribute(start, Page4Name(c, flag), l[c.value], " "));
        }
        ctx.OutputLines.Add("/>");
    }
}

// Each value as the line quotes it, an empty pair of quotes left out.
std::vector<std::string> AssetRows(const Part &p, const std::vector<SectionLine> &lines,
                                   const platform::Date &reportDate) {
    std::unordered_map<std::string, const SectionLine *> byCode;
    for (const SectionLine &l : lines) byCode[QuotedCsvValue(l.text, 1)] = &l;
    const std::span<const Column> &columns = ColumnsAt(p, reportDate);
    std::vector<std::string> rows;
    for (std::string_view code : CodesToXml(p, reportDate)) {
        std::string row = "<" + std::string(p.row) + " " + std::string(p.key) + "=\"" + std::string(code) + "\"";
        if (const auto found = byCode.find(Quoted(code)); found != byCode.end())
            for (const Column &c : columns) {
                const std::string value = QuotedCsvValue(found->second->text, c.value);
                if (value != "\"\"") row += " " + std::string(c.name) + "=" + value;
            }
        rows.push_back(row + " />");
    }
    return rows;
}

// The generations a version writes and reads.
struct Generations {
    const Generation &(*written)();
    const Generation &(*read)();
};

void WriteData(Context &ctx, const FormDescriptor &, const FormVersion &version) {
    const Generation &g = version.layout.As<Generations>().written();
    const std::optional<std::string_view> prefix = g.byFormCode ? PrefixOfCode(ctx.FormCode) : kFirstPrefix;
    const platform::Date reportDate = ParseReportDate(IsoDateToDotted(ctx.ReportDate), ctx.Today);
    const platform::Date none{};
    for (const Part &p : g.parts) {
        if (p.after != none && !(p.after < reportDate)) continue;
        const std::vector<SectionLine> lines =
            prefix ? SectionLines(ctx, FindNamedSection(ctx, Joined(*prefix, p.suffix))) : std::vector<SectionLine>();
        if (p.presence == Presence::WithLines && lines.empty()) continue;
        std::vector<std::string> rows;
        switch (p.rows) {
            case Rows::PerLine: rows = PerLineRows(g, p, lines); break;
            case Rows::Listed: rows = ListedRows(ctx, g, p, prefix, lines, reportDate); break;
            case Rows::Assets: rows = AssetRows(p, lines, reportDate); break;
            case Rows::Page4:
                ctx.OutputLines.Add(StartTag(p.container));
                AddPage4Rows(ctx, p, lines);
                ctx.OutputLines.Add(EndTag(p.container));
                continue;
        }
        if (p.presence == Presence::WithValues && rows.empty()) continue;
        AddContainer(ctx, p, rows);
    }
}

// Пояснение opens for the text of an own explanatory section, even when
// the FTX section is empty.
void ProbeExplanation(Context &ctx, const FormDescriptor &) {
    ctx.ExplanationWithoutFtx = false;
    const int count = ctx.InputLines.Count();
    for (int i = 0; i < count; ++i) {
        for (const std::string_view name : {"F115A_FTX", "F115BG_FTX"}) {
            if (!LineBeginsWith(ctx.InputLines[i], Joined("BEGIN_FORM ", name))) continue;
            if (SectionAt(ctx, i, name)) ctx.ExplanationWithoutFtx = true;
            return;
        }
    }
}

// --- XML to text -------------------------------------------------------------

const Variant &VariantOfKey(std::int32_t key) {
    for (const Variant &v : kVariants)
        if (v.key == key) return v;
    return kVariants[0];
}

// The prefix of the root's report kind; the key's for a kind of no variant.
std::string_view PrefixOfKind(std::string_view kind, const Variant &byKey) {
    for (const Variant &v : kVariants)
        if (v.kind == kind) return v.prefix;
    return byKey.prefix;
}

struct Reader {
    Context &ctx;
    const Generation &g;
    std::string data;                          // the data element's path
    std::optional<platform::Date> reportDate;  // read when a dated list needs it

    const platform::Date &Date() {
        if (!reportDate) reportDate = RootReportDate(ctx);
        return *reportDate;
    }

    std::vector<std::string_view> Codes(const Part &p) {
        bool dated = false;
        for (const RowCode &c : p.codes) dated = dated || IsDated(c.toText);
        const platform::Date at = dated ? Date() : platform::Date{};
        std::vector<std::string_view> codes;
        for (const RowCode &c : p.codes)
            if (Applies(c.toText, at)) codes.push_back(c.code);
        return codes;
    }

    std::string RowPath(const Part &p) const { return data + std::string(p.container) + std::string(p.row); }

    // The last element of each code.
    std::unordered_map<std::string, int> ElementsByCode(const Part &p) const {
        std::unordered_map<std::string, int> byCode;
        const std::string name = Joined(p.key, "=");
        for (int i : ctx.XmlNodes.RecordsWithPath(RowPath(p))) byCode[ReadXmlAttribute(ctx.XmlNodes[i].comm, name)] = i;
        return byCode;
    }

    void Listed(const Part &p, const std::string &section) {
        const auto byCode = ElementsByCode(p);
        const std::vector<std::string_view> codes = Codes(p);
        const std::span<const Column> &columns = p.layoutAfter == platform::Date{} ? p.columns : ColumnsAt(p, Date());
        ctx.WorkList5.Add(BeginForm(section));
        for (std::string_view code : codes) {
            TextRow row{std::string(code)};
            for (const Column &c : columns) At(row, c.value);
            if (const auto found = byCode.find(std::string(code)); found != byCode.end())
                ReadColumns(ctx.XmlNodes[found->second].comm, columns, row);
            if (p.forcedEmpty && IsOneOf(code, kForcedEmptyRows))
                for (int k : kForcedEmptyValues) At(row, k).clear();
            ctx.WorkList5.Add(ValueLine(row));
        }
        ctx.WorkList5.Add(EndForm(section));
    }

    void Page4(const Part &p, const std::string &section) {
        ctx.WorkList5.Add(BeginForm(section));
        for (const ElementAt &e : ctx.XmlNodes.ElementsWithPath(RowPath(p))) {
            SplitAttributePairs(ctx, e.comm);
            const std::string flag = AttributePairValue(ctx, "ПризнакРздНрзд=");
            TextRow row;
            for (const Column &c : p.columns) At(row, c.value) = AttributePairValue(ctx, Joined(Page4Name(c, flag), "="));
            ctx.WorkList5.Add(ValueLine(row));
        }
        ctx.WorkList5.Add(EndForm(section));
    }

    // One line per reference element of code 5, in document order.
    void Row5(const Part &p, const std::string &section) {
        const std::string key = Joined(p.key, "=");
        ctx.WorkList5.Add(BeginForm(section));
        for (const ElementAt &e : ctx.XmlNodes.ElementsWithPath(RowPath(p))) {
            if (ReadXmlAttributeView(e.comm, key) != "5") continue;
            SplitAttributePairs(ctx, e.comm);
            ctx.WorkList5.Add(ValueLine({kRow5, AttributePairValue(ctx, "Значение=")}));
        }
        ctx.WorkList5.Add(EndForm(section));
    }

    // v0.1.4.: rows named "<container>_<code>" right under the data element,
    // values by attribute name. A per-line part keeps the document's order;
    // the others list their codes, each with its elements' lines or a line
    // of empty values.
    void Underscored(const Part &p) {
        std::unordered_map<std::string, std::string_view> codeOfPath;
        const std::string rows = data + std::string(p.container) + "_";
        for (const RowCode &c : p.codes)
            if (c.toXml.when != DatedFrom::Never) codeOfPath[rows + std::string(c.code)] = c.code;
        std::vector<TextRow> lines;
        for (const ElementAt &e : ctx.XmlNodes.ElementsWithPathPrefix(rows)) {
            const auto found = codeOfPath.find(std::string(e.tagb));
            if (found == codeOfPath.end()) continue;
            SplitAttributePairs(ctx, e.comm);
            TextRow &line = lines.emplace_back(TextRow{std::string(found->second)});
            for (const Column &c : p.columns) At(line, c.value) = AttributePairValue(ctx, Joined(c.name, "="));
            if (found->second == p.fillerAfter) EmptyLine(lines.emplace_back(), p, p.filler);
        }
        const std::string section = Joined(kFirstPrefix, p.suffix);
        ctx.WorkList5.Add(BeginForm(section));
        if (p.rows == Rows::PerLine) {
            for (const TextRow &l : lines) ctx.WorkList5.Add(ValueLine(l));
        } else {
            std::unordered_map<std::string_view, std::vector<const TextRow *>> byCode;
            for (const TextRow &l : lines) byCode[l.front()].push_back(&l);
            for (const RowCode &c : p.codes) {
                if (const auto found = byCode.find(c.code); found != byCode.end()) {
                    for (const TextRow *l : found->second) ctx.WorkList5.Add(ValueLine(*l));
                    continue;
                }
                TextRow empty;
                EmptyLine(empty, p, c.code);
                ctx.WorkList5.Add(ValueLine(empty));
            }
        }
        ctx.WorkList5.Add(EndForm(section));
    }

    static void EmptyLine(TextRow &line, const Part &p, std::string_view code) {
        At(line, 1) = std::string(code);
        for (const Column &c : p.columns) At(line, c.value);
    }
};

// The periodicity of the root as a digit: 1 monthly, 2 quarterly, 3 half-yearly, 0 otherwise.
std::string PeriodDigit(std::string_view periodicity) {
    const std::string upper = UpperText(periodicity);
    if (upper == "МЕСЯЧНАЯ") return "1";
    if (upper == "КВАРТАЛЬНАЯ") return "2";
    if (upper == "ПОЛУГОДОВАЯ") return "3";
    return "0";
}

void ReadData(Context &ctx, const FormDescriptor &, const FormVersion &version) {
    Reader r{ctx, version.layout.As<Generations>().read(), ctx.CurrentRootElement + "Данные115", std::nullopt};
    if (r.g.underscore) {
        for (const Part &p : r.g.parts) r.Underscored(p);
        return;
    }
    const Variant &variant = VariantOfKey(ctx.FormKey);
    const std::string_view byKind = PrefixOfKind(RootAttribute(ctx, "ВидОтчета="), variant);
    for (const Part &p : r.g.parts) {
        const std::string section = Joined(p.kindPrefix ? byKind : variant.prefix, p.suffix);
        if (p.rows == Rows::Page4)
            r.Page4(p, section);
        else
            r.Listed(p, section);
        if (!p.row5Section.empty()) r.Row5(p, Joined(variant.prefix, p.row5Section));
    }
    if (!variant.periodSection) return;
    ctx.WorkList5.Add(BeginForm(kPeriodSection));
    ctx.WorkList5.Add(ValueLine({PeriodDigit(RootAttribute(ctx, "Периодичность="))}));
    ctx.WorkList5.Add(EndForm(kPeriodSection));
}

// --- The metadata versions ---------------------------------------------------

// v0.2.4. is read back as the generation after it.
constexpr Generations kV01{GenerationV01, GenerationV01}, kV02{GenerationV02, GenerationV03},
    kV03{GenerationV03, GenerationV03}, kV2{GenerationV2, GenerationV2};
constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409115:v0.1.4.", Before(Dotted("01.02.2013")), Before(Dotted("01.02.2013")),
     WriteData, ReadData, nullptr, &kV01},
    {"urn:cbr-ru:rep0409115:v0.2.4.", From(Dotted("01.02.2013")), From(Dotted("01.02.2013")),
     WriteData, ReadData, nullptr, &kV02},
    {"urn:cbr-ru:rep0409115:v0.3.4.", From(Dotted("01.02.2015")), From(Dotted("01.02.2015")),
     WriteData, ReadData, nullptr, &kV03},
    {"urn:cbr-ru:rep0409115:v0.4.4.5", From(Dotted("01.02.2016")), From(Dotted("01.02.2016")),
     WriteData, ReadData, nullptr, &kV03},
    {"urn:cbr-ru:rep0409115:v2.0.4.5", From(Dotted("02.01.2019")), From(Dotted("02.01.2019")),
     WriteData, ReadData, nullptr, &kV2},
    {"urn:cbr-ru:rep0409115:v2.1.4.5", From(Dotted("02.04.2021")), From(Dotted("02.04.2021")),
     WriteData, ReadData, nullptr, &kV2},
    {"urn:cbr-ru:rep0409115:v3.0.4.5", From(Dotted("02.10.2022")), From(Dotted("02.10.2022")),
     WriteData, ReadData, nullptr, &kV2},
};

// Пояснение: after the FTX texts those of the variant's own section.
constexpr ExplanationSection kOwnExplanation[] = {
    {"", "F115A_FTX"}, {"KEL", "F115A_FTX", "F115D_FTX"}, {"KMN", "F115BG_FTX"}};
// XML to text: the explanation of the irregular report goes to FTX.
constexpr CodeText kExplanationSections[] = {{"KTD", "F115A_FTX"}, {"KMN", "F115BG_FTX"}};

// The form's rules for ВидОтчета, Периодичность and ОКУД of the root, in
// the order they run.
namespace kind_rules {
using report_kind::Rule, report_kind::Is, report_kind::OkudIs, report_kind::LastIs, report_kind::Per,
      report_kind::Kind, report_kind::KindPer, report_kind::Always, report_kind::When;
using enum report_kind::Subject;
constexpr Rule kEarly[] = {
    {.when = {OkudIs("0409115")}, .section = "F115A_PRP", .sectionEnd = "END_FORM F115A_PRP",
     .cases = {When(LastIs("\"1\""), Per("месячная")),
               When(LastIs("\"2\""), Per("квартальная")),
               When(LastIs("\"3\""), Per("полугодовая")),
               Always(Kind("регулярный отчет")),
               When(Is(ReportFormCode, "KEL"), KindPer("нерегулярный отчет", "нерегулярная")),
               When(Is(ReportFormCode, "KMN"), KindPer("регулярный отчет по банковской группе", "квартальная"))}},
};
}  // namespace kind_rules

// The variants a root of the form is told apart by, the last that holds deciding.
constexpr XmlKindRule kKinds[] = {
    {"регулярный отчет", {}, 115},
    {"нерегулярный отчет", {}, 1151},
    {"регулярный отчет по банковской группе", {}, 1152},
};

constexpr FormDescriptor Describe(const Variant &v) {
    return {
        .key = v.key,
        .number = "115",
        .codeLetters = v.letters,
        .identity = {.kind = IdentityKind::ByKey, .root = "Ф0409115", .byKey = kCodes},
        .identityCode = v.formCode,
        .versions = kVersions,
        .noData = {.merge = Ftx4Merge::None, .element = NoData::DataAlways},
        .toXml = {.dataOpen = "<Данные115 Ид=\"1\">",
                  .dataClose = "</Данные115>",
                  .formCodeAsK = true,
                  .beforeDataTest = ProbeExplanation,
                  .explanationSections = kOwnExplanation,
                  .reportKind = {.early = kind_rules::kEarly}},
        .toText = {.refusal = "версии МетаДанных<> urn:cbr-ru:rep0409115:(v0.1.4. или v0.2.4. или v0.3.4. или "
                              "v0.4.4.5 или v2.0.4.4 или v2.0.4.5 или v2.1.4.5 или v3.0.4.5)",
                   .assembly = {.explanation = {"0409115", kExplanationSections}}},
        .recognition = {.kinds = kKinds},
    };
}

constinit const FormDescriptor kForm0409115 = Describe(kVariants[0]);
constinit const FormDescriptor kForm0409115EL = Describe(kVariants[1]);
constinit const FormDescriptor kForm0409115MN = Describe(kVariants[2]);

}  // namespace quarnxml::form0409115
