// Form 0409301: the obligations by placement term, the claims by credit term
// and the interbank operations by term of attraction, each as two term rows
// and a total row, side by side on the three lines of "F301". One column
// table per layout serves both directions.
#include "forms/0409301/form0409301.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "core/dates.h"
#include "core/errors.h"
#include "core/quarn_out.h"
#include "core/sections.h"
#include "core/text.h"
#include "core/xml_attr.h"
#include "core/xml_frame.h"
#include "core/xml_out.h"
#include "forms/shared/records.h"
#include "forms/shared/shapes.h"

namespace quarnxml::form0409301 {
namespace {

// The lines an attribute is written on (text to XML) or read from (XML to text).
enum class Lines : std::uint8_t {
    All,
    Total,         // the third, the total line, only
    Certificates,  // the total line, and the term lines of a report dated before 10.01.2018
};

// An attribute of a row element and the value of an "F301" line it holds.
struct Column {
    std::string_view name;
    int value;
    Lines toXml = Lines::All;
    Lines toText = Lines::All;
};

// A group's row element, its term attribute and the term of each line.
struct Group {
    std::string_view row;
    std::string_view term;
    std::array<std::string_view, 3> terms;
    bool everyLine;  // every line writes a row, those past the third under its term
};

constexpr Group kObligations{"ОбязательстваКО", "ПоСрокамРазм", {"До востребования", "Срочные", "Итого"}, false};
constexpr Group kClaims{"ТребованияКО", "ПоСрокамКред", {"До 1 года", "Свыше 1 года", "Итого"}, false};
constexpr Group kInterbank{"МежбанкОперКО", "ПоСрокамПривл", {"До 1 года", "Свыше 1 года", "Итого"}, true};

// What the text labels a line with after the obligations and the claims.
constexpr std::array<std::string_view, 3> kLabels = {"До 1 года", "Свыше 1 года", "Итого"};

// The last letter is the Latin "c", as the regulator named the attribute.
constexpr std::string_view kInPass = "Ин_пасc";
static_assert(kInPass.back() == 'c');

// A group in one layout: its container, its columns and the value that
// labels the line after them (0: none).
struct GroupLayout {
    const Group *group;
    std::string_view container;
    std::span<const Column> columns;
    int label;
};

struct Layout {
    std::array<GroupLayout, 3> groups;
    int values;        // of a line
    bool selfClosing;  // a row ends "/>", or else ">" and its end tag
};

// Layout of versions 1.0.4.5 and 2.0.4.5.
constexpr Column kObligationsV1[] = {
    {"Об_нфо_р", 1},      {"Об_фл_р", 2},       {"Об_всего_р", 3},    {"Об_фогв_р", 4},
    {"Об_суб_р", 5},      {"Об_нфо_инв", 6},    {"Об_фл_инв", 7},     {"Об_всего_инв", 8},
    {"Об_фогв_инв", 9},   {"Об_суб_инв", 10},   {"Об_деп_серт", 11, Lines::Certificates},
    {"Об_сбер_серт", 12, Lines::Certificates},  {"Ден_ср", 13, Lines::Total},
};
constexpr Column kClaimsV1[] = {
    {"Тр_фогв_р", 15},    {"Тр_суб_р", 16},     {"Тр_внф_р", 17},     {"Тр_нфо_р", 18},
    {"Тр_фл_р", 19},      {"Тр_фогв_инв", 20},  {"Тр_суб_инв", 21},   {"Тр_внф_инв", 22},
    {"Тр_нфо_инв", 23},   {"Тр_фл_инв", 24},    {"Ин_акт", 25},       {kInPass, 26},
    {"Соб_ср", 27, Lines::Total, Lines::Total},
};
constexpr Column kInterbankV1[] = {
    {"Мбо_кор_р", 29}, {"Мбо_БР_р", 30}, {"Мбт_кор_р", 31}, {"Мбт_БР_р", 32}, {"Мбо_кор_инв", 33}, {"Мбт_кор_инв", 34},
};
constexpr Layout kLayoutV1{{{{&kObligations, "Графы1-15", kObligationsV1, 14},
                             {&kClaims, "Графы16-30", kClaimsV1, 28},
                             {&kInterbank, "Графы31-38", kInterbankV1, 0}}},
                           34,
                           true};

// Layout of version 0.1.4.5: no certificates.
constexpr Column kObligationsV0[] = {
    {"Об_нфо_р", 1},    {"Об_фл_р", 2},     {"Об_всего_р", 3}, {"Об_фогв_р", 4},  {"Об_суб_р", 5},
    {"Об_нфо_инв", 6},  {"Об_фл_инв", 7},   {"Об_всего_инв", 8}, {"Об_фогв_инв", 9}, {"Об_суб_инв", 10},
    {"Ден_ср", 11, Lines::Total, Lines::Total},
};
constexpr Column kClaimsV0[] = {
    {"Тр_фогв_р", 13},    {"Тр_суб_р", 14},     {"Тр_внф_р", 15},     {"Тр_нфо_р", 16},
    {"Тр_фл_р", 17},      {"Тр_фогв_инв", 18},  {"Тр_суб_инв", 19},   {"Тр_внф_инв", 20},
    {"Тр_нфо_инв", 21},   {"Тр_фл_инв", 22},    {"Ин_акт", 23},       {kInPass, 24},
    {"Соб_ср", 25, Lines::Total, Lines::Total},
};
constexpr Column kInterbankV0[] = {
    {"Мбо_кор_р", 27}, {"Мбо_БР_р", 28}, {"Мбт_кор_р", 29}, {"Мбт_БР_р", 30}, {"Мбо_кор_инв", 31}, {"Мбт_кор_инв", 32},
};
constexpr Layout kLayoutV0{{{{&kObligations, "Графы1-13", kObligationsV0, 12},
                             {&kClaims, "Графы14-28", kClaimsV0, 26},
                             {&kInterbank, "Графы29-36", kInterbankV0, 0}}},
                           32,
                           false};

// Whether line `index` (from 0) takes a column under `lines`.
bool Takes(Lines lines, int index, bool certificates) {
    switch (lines) {
        case Lines::All: return true;
        case Lines::Total: return index == 2;
        case Lines::Certificates: return index == 2 || certificates;
    }
    return false;
}

// --- Text to XML -------------------------------------------------------------

// The lines of "F301" go first in the rebuilt FTX, ahead of its own texts.
void MergeExplanation(Context &ctx, const FormDescriptor &) {
    ctx.ScratchLines.Clear();
    CopySectionBody(ctx, FindNamedSection(ctx, "F301_PR", 10000), ctx.ScratchLines);
    MoveFtxSectionToEnd(ctx);
    if (!ctx.ScratchLines.Empty()) ctx.ExplanationWithoutFtx = true;
}

std::string RowElement(const Layout &layout, const GroupLayout &g, const QuotedLineView &line, int index,
                       bool certificates) {
    const int term = std::min(index, 2);
    std::string row = "<" + std::string(g.group->row) + " ";
    row += SingleAttribute("", g.group->term, g.group->terms[static_cast<std::size_t>(term)], "");
    for (const Column &c : g.columns)
        if (Takes(c.toXml, index, certificates)) row += SingleAttribute(" ", c.name, line[c.value], "");
    return row + (layout.selfClosing ? "/>" : "></" + std::string(g.group->row) + ">");
}

void WriteData(Context &ctx, const FormDescriptor &, const FormVersion &version) {
    const Layout &layout = version.layout.As<Layout>();
    // An empty value is written as 0, a value of blanks as an empty one.
    const SectionBody body = FindNamedSection(ctx, "F301", 10000);
    for (int i = body.First(); i <= body.Last(); ++i)
        ctx.InputLines.Set(i, ReplaceAll(ctx.InputLines[i], "\"\"", "\"0\""));
    std::vector<QuotedLineView> lines;
    for (int i = body.First(); i <= body.Last(); ++i) lines.emplace_back(ctx.InputLines[i]);
    const bool certificates =
        ParseReportDate(IsoDateToDotted(ctx.ReportDate), ctx.Today) < Dotted("10.01.2018");

    for (const GroupLayout &g : layout.groups) {
        ctx.OutputLines.Add(StartTag(g.container));
        for (std::size_t j = 0; j < lines.size() && (j < 3 || g.group->everyLine); ++j)
            ctx.OutputLines.Add(RowElement(layout, g, lines[j], static_cast<int>(j), certificates));
        ctx.OutputLines.Add(EndTag(g.container));
    }
}

// --- XML to text -------------------------------------------------------------

// Each group's rows in their own order: its k-th element makes line k. The
// obligations and the claims have three lines; the interbank operations a
// line each, as text to XML reads them from every line. A line no element
// reaches is not written.
void ReadData(Context &ctx, const FormDescriptor &, const FormVersion &version) {
    const Layout &layout = version.layout.As<Layout>();
    const std::string data = ctx.CurrentRootElement + "Данные301";
    std::vector<TextRow> rows(3);
    for (const GroupLayout &group : layout.groups) {
        const std::vector<ElementAt> elements =
            ctx.XmlNodes.ElementsWithPath(data + std::string(group.container) + std::string(group.group->row));
        if (elements.size() > 3 && !group.group->everyLine)
            throw EExternalException("в XML-file более трех элементов " + std::string(group.group->row) + " в " +
                                     std::string(group.container));
        for (std::size_t row = 0; row < elements.size(); ++row) {
            if (row >= rows.size()) rows.resize(row + 1);
            TextRow &line = rows[row];
            line.resize(static_cast<std::size_t>(layout.values));
            for (const Column &c : group.columns)
                if (Takes(c.toText, static_cast<int>(row), false))
                    At(line, c.value) = ReadXmlAttribute(elements[row].comm, std::string(c.name) + "=");
            if (group.label) At(line, group.label) = kLabels[row];
        }
    }

    ctx.WorkList5.Clear();
    ctx.WorkList5.Add(BeginForm("F301"));
    for (const TextRow &line : rows)
        if (!line.empty()) ctx.WorkList5.Add(ValueLine(line));
    ctx.WorkList5.Add(EndForm("F301"));
    ctx.WorkList5.Add(BeginForm("F301_PR"));
    ctx.WorkList5.Add(EndForm("F301_PR"));
    ctx.WorkList5.Add(BeginForm("PRIZ_4"));
    ctx.WorkList5.Add(ValueLine({"0"}));
    ctx.WorkList5.Add(EndForm("PRIZ_4"));
}

constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409301:v0.1.4.5", Before(Dotted("02.01.2017")), Before(Dotted("02.01.2017")),
     WriteData, ReadData, nullptr, &kLayoutV0},
    {"urn:cbr-ru:rep0409301:v1.0.4.5", From(Dotted("02.01.2017")), From(Dotted("02.01.2017")),
     WriteData, ReadData, nullptr, &kLayoutV1},
    {"urn:cbr-ru:rep0409301:v2.0.4.5", From(Dotted("10.01.2018")), From(Dotted("10.01.2018")),
     WriteData, ReadData, nullptr, &kLayoutV1},
};

}  // namespace

const FormDescriptor kForm0409301{
    .key = 301,
    .number = "301",
    .codeLetters = "4",
    .identity = {.root = "Ф0409301", .codes = {"K4"}},
    .identityCode = "K4",
    .versions = kVersions,
    // No no-data section: a report without data gets НетДанных with code "0".
    .noData = {.merge = Ftx4Merge::None},
    .toXml = {.dataOpen = "<Данные301 Ид=\"1\">", .dataClose = "</Данные301>",
              .preparer = {.noChiefAccountantUnder = "K4"}, .beforeDataTest = MergeExplanation},
    .toText = {.refusal = "версии МетаДанных<>urn:cbr-ru:rep0409301:v0.1.4.5 ... v1.0.4.5...v2.0.4.5",
               .namespaceFrom = NamespaceFrom::XmlnsWord},
};

}  // namespace quarnxml::form0409301
