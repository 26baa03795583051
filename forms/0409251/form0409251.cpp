// Form 0409251: rows of four values known by their codes in four sections,
// the comments by code, and in the newer versions the no-data section and
// the territorial offices' ОКАТО. The versions differ only by the tables
// below, which serve both directions.
#include "forms/0409251/form0409251.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

#include "core/assembler.h"
#include "core/dates.h"
#include "core/quarn_out.h"
#include "core/sections.h"
#include "core/text.h"
#include "core/xml_attr.h"
#include "core/xml_frame.h"
#include "core/xml_to_quarn.h"
#include "forms/0409251/rows.h"
#include "forms/shared/coded_rows.h"
#include "forms/shared/node_walk.h"
#include "forms/shared/sectioned_reader.h"

namespace quarnxml::form0409251 {
namespace {

constexpr Column kColumns[] = {{"КолРуб", 2}, {"КолИнВал", 3}, {"СуммаРуб", 4}, {"СуммаИнВал", 5}};
constexpr int kValues = 4;

// A range of rows of section element Раздел<section>; the reference row is
// the range of its code alone.
struct RowGroup {
    int section;
    std::string_view first, last;
};
constexpr RowGroup kReferenceRow{2, kReference, kReference};

constexpr RowGroup kGroupsV01[] = {
    {1, "1.1", "1.3"},   {2, "2.1.1", "2.1.6.1"}, kReferenceRow,         {2, "2.2.1", "2.2.6.1"},
    {2, "2.3.1", "2.3.6.1"}, {2, "2.4", "2.4.2.2.1"}, {3, "3.1", "3.4.1"}, {4, "4.1", "4.1.3"},
};
constexpr RowGroup kGroupsV02[] = {
    {1, "1.1", "1.3"},       {2, "2.1.1", "2.1.6.2.1"}, kReferenceRow,         {2, "2.2.1", "2.2.6.2.1"},
    {2, "2.3.1", "2.3.6.2.1"}, {2, "2.4", "2.4.2.2.2"},   {3, "3.1", "3.4.1"}, {4, "4.1", "4.1.1"},
};
constexpr RowGroup kGroupsV03[] = {
    {1, "1.1", "1.3"},       {2, "2.1.1", "2.1.6.1"}, kReferenceRow, {2, "2.2.1", "2.2.6.1"},
    {2, "2.3.1", "2.4.2.2.2"}, {3, "3.1", "3.4.1"},   {4, "4.1", "4.1.1"},
};

// The heading rows XML to text writes, each after the row of its trigger code.
constexpr HeadingRow kHeadingsV01[] = {{"1", ""},          {"2.1", "1.3"}, {"2.2", kReference},
                                       {"2.3", "2.2.6.1"}, {"3", "2.4.2.2.1"}, {"4", "3.4.1"}};
constexpr HeadingRow kHeadingsV02[] = {{"1", ""},            {"2.1", "1.3"},       {"2.2", "2.1.6.2.1"},
                                       {"2.3", "2.2.6.2.1"}, {"3", "2.4.2.2.2"}, {"4", "3.4.1"}};
constexpr HeadingRow kHeadingsV03[] = {{"1", ""},          {"2.1", "1.3"},       {"2.2", "2.1.6.1"},
                                       {"2.3", "2.2.6.1"}, {"3", "2.4.2.2.2"}, {"4", "3.4.1"}};

// What sets the writers apart.
struct Layout {
    Writer writer;
    std::span<const RowGroup> groups;
    std::span<const HeadingRow> headings;
    bool trimComments;    // the comment lines are read trimmed
    bool commentsAlways;  // КомДляПнКонт also without a comment line
    bool okato;           // ОКАТО for the territorial offices
    bool noDataSection;   // F251_FTX4 (text to XML: merged by the version's no-data rules)
};

constexpr Layout kV01Layout{kV01, kGroupsV01, kHeadingsV01, true, true, false, false};
constexpr Layout kV02Layout{kV02, kGroupsV02, kHeadingsV02, false, true, false, false};
constexpr Layout kV03Layout{kV03, kGroupsV03, kHeadingsV03, false, false, true, true};

constexpr std::string_view kNoDataSection = "F251_FTX4";

// --- Text to XML -------------------------------------------------------------

// A line holds a code as `"1.1",`.
constexpr std::string_view kCodeMark = ",";

void WriteComments(Context &ctx, const Layout &layout) {
    ctx.ScratchLines.Clear();
    const SectionBody body = FindNamedSection(ctx, "F251_2");
    for (int i = body.First(); i <= body.Last(); ++i) {
        const TextView line = ctx.InputLines[i];
        if (layout.trimComments) ctx.ScratchLines.Add(Trim(line));
        else ctx.ScratchLines.Add(line);
    }
    if (!layout.commentsAlways && ctx.ScratchLines.Empty()) return;
    ctx.OutputLines.Add("<КомДляПнКонт>");
    for (std::string_view code : {"1001", "1002", "1003", "1004"}) WriteCommentsElement(ctx, code);
    ctx.OutputLines.Add("</КомДляПнКонт>");
}

void WriteData(Context &ctx, const FormDescriptor &, const FormVersion &version) {
    const Layout &layout = version.layout.As<Layout>();
    for (int section = 1; section <= 4; ++section) {
        const std::string element = "Раздел" + IntToStr(section);
        ctx.OutputLines.Add(StartTag(element));
        for (const RowGroup &g : layout.groups) {
            if (g.section != section) continue;
            for (const SectionLine &line : CodeRangeLines(ctx, {g.first, g.last}, kCodeMark)) {
                const bool reference = g.first == kReference;
                AddCodedRow(ctx, reference ? "_" + std::string(kReferenceCode) : CodeElementName(line[1]), kColumns,
                            line);
            }
        }
        ctx.OutputLines.Add(EndTag(element));
    }
    WriteComments(ctx, layout);
}

// The start tag, with ОКАТО (the region of BNK_SOATO) for a territorial
// office where the version writes it.
void OpenData(Context &ctx, const FormDescriptor &, const FormVersion &version) {
    std::string tag = "<Данные251";
    if (ctx.ReportMarked && version.layout.As<Layout>().okato)
        tag += " ОКАТО=\"" + CopyHeld(ctx.Header.BNK_SOATO, 1, 2) + "\"";
    ctx.OutputLines.Add(tag + " Ид=\"" + ctx.CurrentDataId + "\">");
}

// --- XML to text -------------------------------------------------------------

std::vector<CodedPath> RowPaths(const Context &ctx, Writer writer, bool grid) {
    const std::string data = ctx.CurrentRootElement + "Данные251Раздел";
    std::vector<CodedPath> paths;
    for (const RowCode &r : RowCodes()) {
        if (!((grid ? r.grid : r.read) & writer)) continue;
        paths.push_back({data + std::string(r.code.substr(0, 1)) + "_" + std::string(r.code),
                         r.code == kReferenceCode ? kReference : r.code});
    }
    return paths;
}

// Every row of the writer's grid with its zeros, for a report without data.
std::vector<TextRow> NoDataGrid(Writer writer) {
    std::vector<TextRow> lines;
    for (const RowCode &r : RowCodes()) {
        if (!(r.grid & writer)) continue;
        const std::string code(r.code == kReferenceCode ? kReference : r.code);
        switch (r.zeros) {
            case Zeros::All: lines.push_back({code, "0", "0", "0", "0"}); break;
            case Zeros::Counts: lines.push_back({code, "0", "0", "", ""}); break;
            case Zeros::Roubles: lines.push_back({code, "0", "", "0", ""}); break;
        }
    }
    return lines;
}

// The code of a comment that carries its code attribute alone; empty for any other.
std::string_view SoleCode(std::string_view attrs) {
    const XmlAttributes attributes(attrs);
    auto it = attributes.begin();
    if (it == attributes.end() || it->name != "КодПК") return {};
    const std::string_view code = it->value;
    return ++it == attributes.end() ? code : std::string_view();
}

// The comments, each of one code attribute alone, cut into lines. A text's
// attributes are those of the nearest element around it that has any (its
// КоммПК, else its Комментарии), never those of an element before it.
void ReadComments(Context &ctx) {
    const NodeTable &nodes = ctx.XmlNodes;
    const std::string path = ctx.CurrentRootElement + "Данные251КомДляПнКонтКомментарииКоммПК";
    for (int i : nodes.RecordsWithPath(path)) {
        const tmas &r = nodes[i];
        if (TrimView(r.uzel).empty()) continue;
        const std::string_view sole = SoleCode(AttributesAround(nodes, r.parent));
        for (std::string_view code : {"1001", "1002", "1003", "1004"})
            if (sole == code) AddKeyedTextChunks(ctx, r.uzel, code);
    }
}

// Text to XML finds a range by the lines of its first and last codes: a
// range the XML gives rows of gets the lines of both, empty where the XML has
// none (an element without values, say), the first before its rows and the
// last after them.
std::vector<TextRow> WithRangeEnds(std::vector<TextRow> rows, const Layout &layout) {
    std::unordered_map<std::string_view, int> order;  // a code's place in the writer's table
    for (const RowCode &r : RowCodes())
        if (r.read & layout.writer) order.emplace(r.code, static_cast<int>(order.size()));
    auto place = [&](std::string_view code) {
        const auto it = order.find(code);
        return it == order.end() ? -1 : it->second;
    };
    for (const RowGroup &g : layout.groups) {
        if (g.first == kReference) continue;
        const int from = place(g.first), to = place(g.last);
        std::size_t firstRow = rows.size(), lastRow = 0;
        bool hasFirst = false, hasLast = false;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int at = place(rows[i].front());
            if (at < from || at > to) continue;
            firstRow = std::min(firstRow, i);
            lastRow = i;
            hasFirst = hasFirst || at == from;
            hasLast = hasLast || at == to;
        }
        if (firstRow == rows.size()) continue;
        if (!hasLast) rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(lastRow) + 1, TextRow(kValues + 1));
        if (!hasLast) rows[lastRow + 1].front() = g.last;
        if (!hasFirst) rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(firstRow), TextRow(kValues + 1));
        if (!hasFirst) rows[firstRow].front() = g.first;
    }
    return rows;
}

void ReadData(Context &ctx, const FormDescriptor &, const FormVersion &version) {
    const Layout &layout = version.layout.As<Layout>();
    const bool withData = ReadNoDataMark(ctx);
    std::vector<TextRow> rows =
        withData ? WithRangeEnds(ReadCodedRows(ctx, RowPaths(ctx, layout.writer, false), kColumns), layout)
                 : NoDataGrid(layout.writer);
    AddTextSection(ctx, "F251", WithHeadingRows(std::move(rows), layout.headings, kValues), true);
    if (withData) {
        ctx.WorkList5.Add(BeginForm("F251_2"));
        ReadComments(ctx);
        ctx.WorkList5.Add(EndForm("F251_2"));
    }
    if (layout.noDataSection) ReadNoDataSection(ctx, ctx.CurrentRootElement, kNoDataSection);
}

// --- Versions ----------------------------------------------------------------

// Without data: the two older writers write НетДанных of code "0" and leave
// the explanation as it stands; the newer take the code of the no-data
// section's one line and move its texts into the explanation.
constexpr NoDataRules kFixedNoData{.merge = Ftx4Merge::None,
                                   .element = NoData::Fixed,
                                   .noDataElement = "<НетДанных КодНепредставления=\"0\"/>"};
constexpr NoDataRules kSectionNoData{.ftx4Section = kNoDataSection,
                                     .merge = Ftx4Merge::TextWithoutData,
                                     .element = NoData::SectionCode};

constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409251:v0.1.4.", Before(Dotted("01.04.2013")), Before(Dotted("01.01.2013")), WriteData, ReadData,
     &kFixedNoData, &kV01Layout},
    {"urn:cbr-ru:rep0409251:v0.2.4.", From(Dotted("01.04.2013")), Before(Dotted("01.10.2014")), WriteData, ReadData,
     &kFixedNoData, &kV02Layout},
    {"urn:cbr-ru:rep0409251:v0.3.4.", From(Dotted("01.10.2014")), AnyDate(), WriteData, ReadData, &kSectionNoData,
     &kV03Layout},
    {"urn:cbr-ru:rep0409251:v1.1.4.", From(Dotted("01.10.2014")), AnyDate(), WriteData, ReadData, &kSectionNoData,
     &kV03Layout},
    {"urn:cbr-ru:rep0409251:v1.1.4.5", From(Dotted("01.04.2015")), AnyDate(), WriteData, ReadData, &kSectionNoData,
     &kV03Layout},
};

// A report of a territorial office of the bank whose registration number
// QUARNXML_TUMR_REGN gives, read anew by every call (unset: none is): its
// BNK_REGN is that number, leading zeros and all, and its BNK_FILN is empty,
// or it is dated 01.04.2015 or later with FIL_ZAR_TUMR "0".
bool MarksTerritorialOffice(const Context &ctx) {
    const char *bank = std::getenv("QUARNXML_TUMR_REGN");
    if (!bank || !*bank || ctx.RegNum != bank) return false;
    if (ctx.FilialNum.empty()) return true;
    // A report date that is no date is refused by the version check, not here.
    Date date;
    return ctx.Header.FIL_ZAR_TUMR == "0" && TryParseDate(IsoDateToDotted(ctx.ReportDate), ctx.Today, date) &&
           !(date < Dotted("01.04.2015"));
}

// The territorial offices report under a kind of their own.
void SetTerritorialOfficeKind(Context &ctx) {
    if (ctx.ReportMarked) ctx.SodFields[5] = "ТумрТерОфис";
}

// The form's rules for ВидОтчета, Периодичность and ОКУД of the root, in
// the order they run.
namespace kind_rules {
using report_kind::Rule, report_kind::OkudIs;
constexpr Rule kLate[] = {
    {.when = {OkudIs("0409251")}, .hook = SetTerritorialOfficeKind},
};
}  // namespace kind_rules

}  // namespace

const FormDescriptor kForm0409251{
    .key = 251,
    .number = "251",
    .codeLetters = "HA",
    .identity = {.root = "Ф0409251", .codes = {"KHA"}},
    .versions = kVersions,
    .toXml = {.marksReport = MarksTerritorialOffice,
              .dataOpenHook = OpenData, .dataClose = "</Данные251>", .preparer = {.noChiefAccountantUnder = "HA"},
              .reportKind = {.late = kind_rules::kLate}},
    .toText = {.refusal = "версии МетаДанных<> urn:cbr-ru:rep0409251:v0.1.4. или urn:cbr-ru:rep0409251:v0.2.4. или "
                          "urn:cbr-ru:rep0409251:v0.3.4. или urn:cbr-ru:rep0409251:v1.1.4. или "
                          "urn:cbr-ru:rep0409251:v1.1.4.5",
               .assembly = {.chiefAccountantBefore = Dotted("01.04.2015")}},
};

}  // namespace quarnxml::form0409251
