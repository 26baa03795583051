// Variant 808БГ of form 800P: sub-form 808 alone, under the variant's
// section names ("F808BG_R1"), on the row-section routine of form 800P with
// the variant's tables, and section 5 in the variant's three designs.
#include "forms/800P/form8008.h"

#include <algorithm>
#include <map>

#include "core/dates.h"
#include "core/errors.h"
#include "core/numbers.h"
#include "core/text.h"
#include "core/xml_to_quarn.h"
#include "core/xml_value.h"
#include "forms/800P/form800p.h"
#include "forms/800P/read808.h"
#include "forms/800P/section5_rows.h"
#include "forms/800P/section_writer.h"
#include "forms/800P/sub_form_808.h"
#include "forms/800P/variants.h"
#include "forms/shared/node_walk.h"

namespace quarnxml::form800p {
namespace {

// --- Text to XML: the row sections ------------------------------------------------

// The steps read form 800P's sections under the variant's names.
constexpr SectionName kSections[] = {
    {"F808_R1", "F808BG_R1"},         {"F808_R2_1_1", "F808BG_R2_1_1"}, {"F808_R2_1_2", "F808BG_R2_1_2"},
    {"F808_R2_1_3", "F808BG_R2_1_3"}, {"F808_R2_1_1_1", "F808BG_R2_1_1_1"}, {"F808_R2_2", "F808BG_R2_2"},
    {"F808_R2_3", "F808BG_R2_3"},     {"F808_R3", "F808BG_R3"},         {"F808_R3_2", "F808BG_R3_2"},
    {"F808_R3_3", "F808BG_R3_3"},     {"F808_R3_4", "F808BG_R3_4"},     {"F808_R4", "F808BG_R4"},
    {"F808_R5", "F808BG_R5"},         {"F808_PR5", "F808BG_PR5"},       {"F808SP", "F808BGSP"},
};

// Section 1 from v2.0: its explanation number makes a row as its values do.
constexpr RowAttr kPart1BAttrs[] = {
    {"НомПояснения", 1},      {"ЗначГр4", 2},      {"НеприменимостьГр4", 3}, {"ЗначГр5", 4},
    {"НеприменимостьГр5", 5}, {"СсылкаСтатьи", 6}, {"НеприменимостьГр6", 7},
};
constexpr RowSection kPart1B = [] {
    RowSection s = write808::k808R1;
    s.attrs = kPart1BAttrs;
    return s;
}();

// Section 2.1 over three sections; plain up to v1.0, strict from v2.0, its
// rows of risk named up to v3.0 before 01.07.2021, weighted from that day.
constexpr RowAttr kPart212NamedAttrs[] = {{"НаимПоказ", 1}, {"ЗначГр4", 3}, {"ЗначГр5", 4}, {"ЗначГр6", 5},
                                          {"ЗначГр7", 6},   {"ЗначГр8", 7}, {"ЗначГр9", 8}, {"НомПояснения", 2}};
constexpr RowSection kPart21Plain[] = {
    Plain("F808_R2_1_1", "Ф808_Р2.1", 8, write808::k808R21Attrs),
    Plain("F808_R2_1_2", "Ф808_Р2.1", 9, kPart212NamedAttrs),
    Plain("F808_R2_1_3", "Ф808_Р2.1", 8, write808::k808R21Attrs),
};
constexpr RowSection kPart21Named[] = {
    Filtered("F808_R2_1_1", "Ф808_Р2.1", 8, write808::k808R21Attrs),
    Filtered("F808_R2_1_2", "Ф808_Р2.1", 9, kPart212NamedAttrs),
    Filtered("F808_R2_1_3", "Ф808_Р2.1", 8, write808::k808R21Attrs),
};
constexpr RowSection kPart21Rate[] = {
    Filtered("F808_R2_1_1", "Ф808_Р2.1", 8, write808::k808R21Attrs),
    Filtered("F808_R2_1_2", "Ф808_Р2.1", 10, write808::k808R212Attrs),
    Filtered("F808_R2_1_3", "Ф808_Р2.1", 8, write808::k808R21Attrs),
};
constexpr RowGroup kPart21PlainGroup{"Ф808_Р2.1", kPart21Plain};
constexpr RowGroup kPart21NamedGroup{"Ф808_Р2.1", kPart21Named};
constexpr RowGroup kPart21RateGroup{"Ф808_Р2.1", kPart21Rate};
void WritePart21V30(SectionWriter &w) {
    const bool rated = ParseReportDate(IsoDateToDotted(w.ctx.ReportDate), w.ctx.Today) >= Dotted("01.07.2021");
    WriteRowGroup(w, rated ? kPart21RateGroup : kPart21NamedGroup);
}

void WriteSites(SectionWriter &w) { WriteSiteList(w, "F808_PR5"); }

// --- Text to XML: section 5 -----------------------------------------------------------

constexpr std::string_view kSection5 = "F808_R5";
std::string GraphStart(long long graph) { return "<Данные НомГрафы=\"" + IntToStr(graph) + "\""; }

// Column codes in numeric order, each code with the lines of its own text.
std::vector<std::string> NumericOrder(const std::unordered_map<std::string, std::vector<const SectionLine *>> &byCode) {
    std::size_t longest = 0;
    for (const auto &[code, lines] : byCode) longest = std::max(longest, HeldLength(code));
    std::vector<std::pair<std::string, std::string>> padded;
    for (const auto &[code, lines] : byCode) padded.emplace_back(PadHeldLeft(code, static_cast<int>(longest) + 1, '0'), code);
    std::sort(padded.begin(), padded.end());
    std::vector<std::string> codes;
    for (auto &[key, code] : padded) codes.push_back(std::move(code));
    return codes;
}

// Design A (v0.1): a characteristic k of a main line as "k.<value 2>", only
// with a value (row 3 always: its two values joined); the column's sub-rows
// with a value under row 11 of its first main line.
void WriteSection5DesignA(SectionWriter &w) {
    const std::vector<SectionLine> lines = ReadCodedLines(w, kSection5);
    if (lines.empty()) return;
    const auto byCode = LinesByCode(lines);
    w.Add("<Ф808_Р5>");
    int position = 0;
    for (const std::string &code : NumericOrder(byCode)) {
        w.Add(GraphStart(position++ + 3) + ">");
        const Section5Column column = SplitSection5Column(byCode.at(code), code, w.NameOf(kSection5));
        // A sub-row carries its row 11 value only: without one it gives no
        // Подстрока, and an Описание of none would not come back.
        const bool subRowValues =
            std::ranges::any_of(column.subRows, [](const SectionLine *sub) { return !(*sub)[14].empty(); });
        bool first = true;
        for (const SectionLine *main : column.mainLines) {
            const std::string suffix = "." + (*main)[2];
            for (const Section5Row &r : kSection5DesignARows) {
                const std::string own = (*main)[r.value];
                const std::string text = r.second == Section5Second::Joined ? own + " " + (*main)[r.value + 1] : own;
                const std::string open = "<Описание НомСтроки=" + Quoted(std::string(r.label) + suffix) +
                                         " ОписаниеХар=" + Quoted(text);
                if (r.label == "11" && first && subRowValues) {
                    w.Add(open + " >");
                    for (const SectionLine *sub : column.subRows)
                        if (!(*sub)[14].empty())
                            w.Add("<Подстрока НомПодстроки=" + Quoted("11." + (*sub)[2]) + " ОписХар=" +
                                  Quoted((*sub)[14]) + " />");
                    w.Add("</Описание>");
                } else if (!text.empty()) {
                    w.Add(open + " />");
                }
            }
            first = false;
        }
        w.Add("</Данные>");
    }
    w.Add("</Ф808_Р5>");
}

// The reference elements of section 5, one list each.
struct References {
    std::vector<std::string> issuers, countries, values;
    void Write(SectionWriter &w, bool always) const {
        auto list = [&](std::string_view element, const std::vector<std::string> &lines) {
            if (lines.empty() && !always) return;
            w.Add("<" + std::string(element) + ">");
            for (const std::string &l : lines) w.Add(l);
            w.Add("</" + std::string(element) + ">");
        };
        list("Ф808_Р5_С1", issuers);
        list("Ф808_Р5_С3", countries);
        list("Ф808_Р5_С9", values);
    }
};

// An issuer's code: of type "3" its two values joined.
std::string IssuerCode(std::string_view type, const std::string &code, const std::string &rest) {
    return type == "3" ? code + rest : code;
}

// Design B (v1.0, v2.0): every characteristic of every main line with its
// sub-rows, each main line's issuer, country and value in the three
// reference elements, which stand even empty.
void WriteSection5DesignB(SectionWriter &w) {
    const std::vector<SectionLine> lines = ReadCodedLines(w, kSection5);
    References refs;
    if (!lines.empty()) {
        w.Add("<Ф808_Р5>");
        int position = 0;
        for (const Section5Column &column : NumberedColumns(lines, w.NameOf(kSection5))) {
            const std::string graph = GraphStart(position++ + 3);
            w.Add(graph + ">");
            for (const SectionLine *main : column.mainLines) {
                const SectionLine &l = *main;
                refs.issuers.push_back(graph + " ТипЭмитента=" + Quoted(l[3]) + " КодЭмитента=" +
                                       Quoted(IssuerCode(l[3], l[4], l[5])) + " НаимЭмитента=" + Quoted(l[6]) + " />");
                refs.countries.push_back(graph + " КодСтраны=" + Quoted(l[8]) + " НаимСтраны=" + Quoted(l[9]) + " />");
                refs.values.push_back(graph + " НомСтоимИнструмента=" + Quoted(l[15]) + " КодВалюты=" + Quoted(l[16]) +
                                      " НаименВалюты=" + Quoted(l[17]) + " />");
                for (const Section5Row &r : kSection5DesignBRows)
                    WriteCharacteristic(w, r, l, l[r.value], column.subRows);
            }
            w.Add("</Данные>");
        }
        w.Add("</Ф808_Р5>");
    }
    refs.Write(w, true);
}

// Design C (v3.0 on): one head line "S" per column, its sub-row lines "P"
// after it, values as the line holds them; characteristics with a value or a
// sub-row; the reference elements only with a head line.
void WriteSection5DesignC(SectionWriter &w) {
    const std::vector<SectionLine> lines = w.Read(kSection5);
    if (lines.empty()) return;
    std::vector<RowValues> rows;
    rows.reserve(lines.size());
    for (const SectionLine &l : lines) rows.emplace_back(l, Reading::Quoted);
    auto kind = [&](std::size_t i) { return rows[i].Value(50); };
    References refs;
    w.Add("<Ф808_Р5>");
    // The reader's line of a graph without elements (no value before the
    // marks) stands for no column.
    auto blank = [&](const RowValues &row) {
        for (int k = 1; k <= 49; ++k)
            if (!row.Value(k).empty()) return false;
        return true;
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (kind(i) != "S" || blank(rows[i])) continue;
        const RowValues &head = rows[i];
        std::size_t subEnd = i + 1;
        while (subEnd < rows.size() && kind(subEnd) == "P") ++subEnd;
        const std::string graph = GraphStart(static_cast<long long>(StrToInt(head.Value(1))) + 2);
        w.Add(graph + ">");
        refs.issuers.push_back(graph + " ТипЭмитента=" + Quoted(head.Value(3)) + " КодЭмитента=" +
                               Quoted(IssuerCode(head.Value(3), head.Value(4), head.Value(5))) + " НаимЭмитента=" +
                               Quoted(head.Value(6)) + " />");
        std::string countries;
        for (const auto &[code, row] : {std::pair{8, "3"}, std::pair{10, "3а"}})
            if (!head.Value(code).empty() && !head.Value(code + 1).empty())
                countries += graph + " КодСтраны=" + Quoted(head.Value(code)) + " НаимСтраны=" +
                             Quoted(head.Value(code + 1)) + " НомерСтрокиР4=" + Quoted(row) + " />";
        refs.countries.push_back(countries);
        refs.values.push_back(graph + " НомСтоимИнструмента=" + Quoted(head.Value(17)) + " КодВалюты=" +
                              Quoted(head.Value(18)) + " НаименВалюты=" + Quoted(head.Value(19)) + " />");
        const std::span<const RowValues> subRows(rows.data() + i + 1, subEnd - i - 1);
        for (const Section5Row &r : kSection5DesignCRows) {
            // Row 1 is the issuer's name, written to Ф808_Р5_С1 only.
            const std::string text = r.label == "1" ? std::string() : head.Value(r.value);
            WriteHeadCharacteristic(w, r, head, !text.empty(), text, subRows, "ИндексСтавки");
        }
        w.Add("</Данные>");
    }
    w.Add("</Ф808_Р5>");
    refs.Write(w, false);
}

// --- Text to XML: versions ----------------------------------------------------------

constexpr WriterStep kWriteV01[] = {
    {.rows = &write808::k808R1V10},  {.group = &kPart21PlainGroup}, {.rows = &write808::k808R2111V01}, {.rows = &write808::k808R22V01},
    {.rows = &write808::k808R23V01}, {.rows = &write808::k808R3V01},          {.rows = &write808::k808R4V01},    {WriteSection5DesignA},
    {WriteSites},          {.rows = &write808::k808SP},
};
constexpr WriterStep kWriteV10[] = {
    {.rows = &write808::k808R1V10},  {.group = &kPart21PlainGroup}, {.rows = &write808::k808R2111V10}, {.rows = &write808::k808R22V10},
    {.rows = &write808::k808R23V10}, {.rows = &write808::k808R3V10},          {.rows = &write808::k808R32V10},   {.rows = &write808::k808R33V10},
    {.rows = &write808::k808R4},     {WriteSection5DesignB},        {WriteSites},            {.rows = &write808::k808SP},
};
constexpr WriterStep kWriteV20[] = {
    {.rows = &kPart1B},  {.group = &kPart21NamedGroup}, {.rows = &write808::k808R22}, {.rows = &write808::k808R23},
    {.rows = &write808::k808R3},   {.rows = &write808::k808R32},            {.rows = &write808::k808R33}, {.rows = &write808::k808R34},
    {.rows = &write808::k808R4},   {WriteSection5DesignB},        {WriteSites},       {.rows = &write808::k808SP},
};
constexpr WriterStep kWriteV30[] = {
    {.rows = &kPart1B},     {WritePart21V30},   {.rows = &write808::k808R22}, {.rows = &write808::k808R23},
    {.rows = &write808::k808R3},      {.rows = &write808::k808R32}, {.rows = &write808::k808R33}, {.rows = &write808::k808R34},
    {WriteSection5DesignC}, {WriteSites},       {.rows = &write808::k808SP},
};

constexpr WriterVersion kWriterV01{.steps = kWriteV01, .sectionNames = kSections};
constexpr WriterVersion kWriterV10{.steps = kWriteV10, .sectionNames = kSections};
constexpr WriterVersion kWriterV20{.steps = kWriteV20, .sectionNames = kSections};
constexpr WriterVersion kWriterV30{.steps = kWriteV30, .sectionNames = kSections};
// v4.0 and v5.0 write ПризнакОтчета before the steps of v3.0.
constexpr WriterVersion kWriterV40 = [] {
    WriterVersion v = kWriterV30;
    v.reportSign = "PUBL_PR_808";
    return v;
}();

// --- XML to text: v3.0 on ------------------------------------------------------------

constexpr TemplateSection kPart1Read = Named(k808R1V30, "F808BG_R1");
constexpr TemplateSection kPart211V30Read = Named(k808R211V30, "F808BG_R2_1_1");
constexpr TemplateSection kPart211V50Read = Named(k808R211V50, "F808BG_R2_1_1");
constexpr TemplateSection kPart213V50Read = Named(k808R213V50, "F808BG_R2_1_3");
// v3.0 and v4.0 zero the empty values of sections 2.2 and 3.3, missing rows too.
constexpr NodeSource kPart22ZeroedSource[] = {{"Ф808_Р2.2Данные", k808R22V10Values}};
constexpr TemplateSection kPart22V30Read{
    .name = "F808BG_R2_2", .sources = kPart22ZeroedSource, .rows = kF808R22, .key = 4};
constexpr TemplateSection kPart33V30Read = Named(k808R33V10, "F808BG_R3_3");
constexpr TemplateSection kPart22Read = Named(k808R22, "F808BG_R2_2");
constexpr TemplateSection kPart23Read = Named(k808R23, "F808BG_R2_3");
constexpr TemplateSection kPart3Read = Named(k808R3, "F808BG_R3");
constexpr TemplateSection kPart32Read = Named(k808R32, "F808BG_R3_2");
constexpr TemplateSection kPart33Read = Named(k808R33, "F808BG_R3_3");
constexpr TemplateSection kPart34Read = Named(k808R34, "F808BG_R3_4");
constexpr TemplateSection kReferenceRead = Named(k808SP, "F808BGSP");
void ReadRiskRowsV50(Reader &r) { ReadRiskRows(r, "F808BG_R2_1_2"); }
void ReadSites(Reader &r) { ReadSiteList(r, "F808BG_PR5"); }
constexpr std::string_view kSubForm[] = {"808"};
void ReadPublPr(Reader &r) { ReadReportSign(r, "PUBL_PR_808", kSubForm); }

// Section 5 of design C: a line "S" per graph row (НомГрафы − 2) of the
// cells its characteristics and reference elements fill, and a line "P" per
// sub-row number with the cells its Подстрока fill.
constexpr int kGraphRows = 900;
constexpr std::size_t kDesignCCells = 49;

int GraphRow(std::string_view graph) {
    const std::int32_t row = StrToInt(graph) - 2;
    if (row < 1 || row > kGraphRows)
        throw ECapacityError("F808BG_R5: a НомГрафы is from 3 to " + IntToStr(kGraphRows + 2));
    return row;
}

// The issuer's code into its cells: of an issuer of type "3" (a SWIFT code)
// its first 8 characters and its last 3, otherwise whole.
void PutIssuerCode(std::vector<std::string> &c, std::string code) {
    const std::size_t n = CharacterCount(code);
    if (c[2] != "3") {
        c[3] = std::move(code);
        return;
    }
    // The second value takes what follows the eighth character (the last three
    // of an eleven-character code), so a shorter code is not given twice.
    c[3] = CopyCharacters(code, 1, 8);
    c[4] = n > 8 ? CopyCharacters(code, 9, static_cast<long long>(n) - 8) : std::string();
}

struct GraphLine {
    std::vector<std::string> cells = std::vector<std::string>(kDesignCCells);
    // By sub-row number in text order: the cells its sub-rows fill.
    std::map<std::string, std::map<int, std::string>> subRows;
};

void ReadSection5DesignC(Reader &r) {
    NodeTable &nodes = r.nodes;
    std::string labels, cellList;
    for (const Section5Row &row : kSection5DesignCRows) {
        labels += (labels.empty() ? "" : ",") + std::string(row.label);
        cellList += (cellList.empty() ? "" : ",") + IntToStr(row.value);
    }
    const int pairs = static_cast<int>(kSection5DesignCRows.size());
    std::map<int, GraphLine> graphs;
    int rows = 0;
    int graph = 0, cell = 0;
    std::string number;
    const std::string description = DataPath("Ф808_Р5ДанныеОписание");
    for (const ElementAt &e : nodes.ElementsWithPathPrefix(description)) {
        // A sub-row belongs to the description around it: one without a number has no cell.
        if (e.tagb == description) cell = 0;
        if (!e.record) continue;
        // The graph number flows from each Данные down to its descriptions and sub-rows.
        InheritAttribute(nodes, e.record, "НомГрафы");
        const TextView comm = nodes[e.record].comm;
        const int at = GraphRow(AttributeOf(comm, "НомГрафы"));
        if (at != graph) {
            graph = at;
            cell = 0;
            number.clear();
        }
        GraphLine &g = graphs[at];
        rows = std::max(rows, at);
        g.cells[0] = IntToStr(at);
        g.cells[1] = "1";
        if (const std::string row = AttributeOf(comm, "НомСтроки"); !row.empty()) {
            number = row;
            cell = LookupPair(labels, cellList, row, pairs);
            if (cell < 1) continue;  // a row without a cell is skipped with its sub-rows
            g.cells[static_cast<std::size_t>(cell - 1)] = AttributeOf(comm, "ОписаниеХар");
            if (number == "18") g.cells[static_cast<std::size_t>(cell)] = AttributeOf(comm, "ИндексСтавки18");
            continue;
        }
        const std::string subNumber = AttributeOf(comm, "НомПодстроки");
        if (cell < 1 || subNumber.empty()) continue;  // a sub-row before any description of its graph
        std::map<int, std::string> &sub = g.subRows[subNumber];
        sub[cell] = AttributeOf(comm, "ОписХар");
        if (number == "18") sub[cell + 1] = AttributeOf(comm, "ИндексСтавки");
    }
    // A graph of reference elements alone is numbered too, so that its line
    // goes back to XML.
    auto each = [&](std::string_view element, auto fill) {
        for (int i : nodes.RecordsWithPath(DataPath(element))) {
            const TextView comm = nodes[i].comm;
            const int at = GraphRow(AttributeOf(comm, "НомГрафы"));
            std::vector<std::string> &cells = graphs[at].cells;
            cells[0] = IntToStr(at);
            cells[1] = "1";
            fill(cells, comm);
        }
    };
    each("Ф808_Р5_С1Данные", [](std::vector<std::string> &c, TextView comm) {
        c[2] = AttributeOf(comm, "ТипЭмитента");
        PutIssuerCode(c, AttributeOf(comm, "КодЭмитента"));
        c[5] = AttributeOf(comm, "НаимЭмитента");
    });
    each("Ф808_Р5_С3Данные", [](std::vector<std::string> &c, TextView comm) {
        const std::size_t at = AttributeOf(comm, "НомерСтрокиР4") == "3" ? 7 : 9;
        c[at] = AttributeOf(comm, "КодСтраны");
        c[at + 1] = AttributeOf(comm, "НаимСтраны");
    });
    each("Ф808_Р5_С9Данные", [](std::vector<std::string> &c, TextView comm) {
        c[16] = AttributeOf(comm, "НомСтоимИнструмента");
        c[17] = AttributeOf(comm, "КодВалюты");
        c[18] = AttributeOf(comm, "НаименВалюты");
    });

    r.Begin("F808BG_R5");
    const GraphLine none;
    for (int row = 1; row <= rows; ++row) {
        const auto it = graphs.find(row);
        const GraphLine &g = it == graphs.end() ? none : it->second;
        std::vector<std::string> line = g.cells;
        line.insert(line.end(), {"S", "1", "1", ""});
        r.Line(line);
        for (const auto &[subNumber, cells] : g.subRows) {
            std::vector<std::string> sub(kDesignCCells);
            sub[1] = subNumber;
            for (const auto &[c, text] : cells)
                if (c >= 1 && static_cast<std::size_t>(c) <= kDesignCCells) sub[static_cast<std::size_t>(c - 1)] = text;
            sub.insert(sub.end(), {"P", "1", "0", "1"});
            r.Line(sub);
        }
    }
    r.End("F808BG_R5");
}

constexpr ReaderStep kReadV30[] = {
    {.section = &kPart1Read},  {.section = &kPart211V30Read}, {.section = &kPart22V30Read},
    {.section = &kPart23Read}, {.section = &kPart3Read},       {.section = &kPart32Read},
    {.section = &kPart33V30Read}, {.section = &kPart34Read},  {.section = &kReferenceRead},
    {ReadSection5DesignC},     {ReadSites},                   {ReadNoDataCode},
};
constexpr ReaderSteps kSectionsV30{kReadV30};
constexpr ReaderStep kReadV40[] = {{ReadPublPr}, {.steps = &kSectionsV30}};
constexpr ReaderStep kReadV50[] = {
    {ReadPublPr},                {.section = &kPart1Read},      {.section = &kPart211V50Read},
    {ReadRiskRowsV50},           {.section = &kPart213V50Read}, {.section = &kPart22Read},
    {.section = &kPart23Read},   {.section = &kPart3Read},    {.section = &kPart32Read},
    {.section = &kPart33Read},   {.section = &kPart34Read},   {.section = &kReferenceRead},
    {ReadSection5DesignC},       {ReadSites},                 {ReadNoDataCode},
};

constexpr ReaderVersion kReaderV30{.steps = kReadV30};
constexpr ReaderVersion kReaderV40{.steps = kReadV40};
constexpr ReaderVersion kReaderV50{.steps = kReadV50};

// --- XML to text: v1.0 and v2.0 --------------------------------------------------------

// Section 5 of design B: per column a line "S" of 46 cells (the
// characteristics in the writer's positions, the issuer, country and value of
// the reference elements) and a line "P" for each sub-row 2, 3, ... up to the
// first that gives no cell.
constexpr int kColumns = 900;
constexpr std::size_t kDesignBCells = 46;
constexpr std::size_t kDesignBSubRows = 900;

int ColumnOf(std::string_view graph) {
    const std::int32_t column = StrToInt(graph);
    if (column < 1 || column > kColumns)
        throw ECapacityError("F808BG_R5: a НомГрафы is from 1 to " + IntToStr(kColumns));
    return column;
}

struct DesignBColumn {
    std::vector<std::string> cells = std::vector<std::string>(kDesignBCells);
    std::map<std::string, std::map<int, std::string>> subRows;  // number: cell, text (the last that has one)
};

void ReadSection5DesignB(Reader &r) {
    NodeTable &nodes = r.nodes;
    std::map<std::string, int> cellOf;
    for (const Section5Row &row : kSection5DesignBRows) cellOf[std::string(row.label)] = row.value;
    std::map<int, DesignBColumn> columns;
    std::size_t subRows = 0;
    int column = 0;
    // The characteristic of the column's last description (none yet: not described).
    bool described = false;
    int characteristic = 0;
    const std::string description = DataPath("Ф808_Р5ДанныеОписание");
    for (const ElementAt &e : nodes.ElementsWithPathPrefix(description)) {
        // A sub-row belongs to the description around it, one without a number to none.
        if (e.tagb == description) described = false;
        if (!e.record) continue;
        InheritAttribute(nodes, e.record, "НомГрафы");
        const TextView comm = nodes[e.record].comm;
        const int c = ColumnOf(AttributeOf(comm, "НомГрафы"));
        if (c != column) {
            column = c;
            described = false;
        }
        DesignBColumn &col = columns[c];
        col.cells[0] = IntToStr(c);
        if (const std::string row = AttributeOf(comm, "НомСтроки"); !row.empty()) {
            characteristic = StrToInt(row);
            described = true;
            col.cells[1] = "1";
            const auto it = cellOf.find(IntToStr(characteristic));
            if (it == cellOf.end()) continue;
            col.cells[static_cast<std::size_t>(it->second - 1)] = AttributeOf(comm, "ОписаниеХар");
            if (characteristic == 18) col.cells[26] = AttributeOf(comm, "ИндексСтавки18");
            continue;
        }
        if (!described) continue;  // a sub-row before any description of its column
        if (++subRows > kDesignBSubRows)
            throw ECapacityError("F808BG_R5: at most " + IntToStr(kDesignBSubRows) + " sub-rows");
        const auto it = cellOf.find(IntToStr(characteristic));
        if (it == cellOf.end()) continue;
        std::map<int, std::string> &sub = col.subRows[AttributeOf(comm, "НомПодстроки")];
        if (std::string text = AttributeOf(comm, "ОписХар"); !text.empty()) sub[it->second] = std::move(text);
        if (characteristic == 18)
            if (std::string rate = AttributeOf(comm, "ИндексСтавки"); !rate.empty()) sub[27] = std::move(rate);
    }
    auto each = [&](std::string_view element, auto fill) {
        for (int i : nodes.RecordsWithPath(DataPath(element))) {
            const TextView comm = nodes[i].comm;
            fill(columns[ColumnOf(AttributeOf(comm, "НомГрафы"))].cells, comm);
        }
    };
    each("Ф808_Р5_С1Данные", [](std::vector<std::string> &c, TextView comm) {
        c[2] = AttributeOf(comm, "ТипЭмитента");
        PutIssuerCode(c, AttributeOf(comm, "КодЭмитента"));
        c[5] = AttributeOf(comm, "НаимЭмитента");
    });
    each("Ф808_Р5_С3Данные", [](std::vector<std::string> &c, TextView comm) {
        c[7] = AttributeOf(comm, "КодСтраны");
        c[8] = AttributeOf(comm, "НаимСтраны");
    });
    each("Ф808_Р5_С9Данные", [](std::vector<std::string> &c, TextView comm) {
        c[14] = AttributeOf(comm, "НомСтоимИнструмента");
        c[15] = AttributeOf(comm, "КодВалюты");
        c[16] = AttributeOf(comm, "НаименВалюты");
    });

    r.Begin("F808BG_R5");
    for (const auto &[c, col] : columns) {
        if (col.cells[0].empty()) continue;  // reference elements alone
        std::vector<std::string> line = col.cells;
        line.insert(line.end(), {"S", "1", "1", ""});
        r.Line(line);
        for (int m = 2;; ++m) {
            const auto it = col.subRows.find(IntToStr(m));
            if (it == col.subRows.end() || it->second.empty()) break;
            std::vector<std::string> sub(kDesignBCells);
            sub[1] = IntToStr(m);
            for (const auto &[k, text] : it->second) sub[static_cast<std::size_t>(k - 1)] = text;
            sub.insert(sub.end(), {"P", "1", "0", "1"});
            r.Line(sub);
        }
    }
    r.End("F808BG_R5");
}

constexpr TemplateSection kPart1V10Read = Named(k808R1V10, "F808BG_R1");
constexpr TemplateSection kPart211V10Read = Named(k808R211V10, "F808BG_R2_1_1");
constexpr TemplateSection kPart213V10Read = Named(k808R213V10, "F808BG_R2_1_3");
constexpr TemplateSection kPart2111V10Read = Named(k808R2111V10, "F808BG_R2_1_1_1");
constexpr TemplateSection kPart22V10Read = Named(k808R22V10, "F808BG_R2_2");
constexpr TemplateSection kPart23V10Read = Named(k808R23V10, "F808BG_R2_3");
constexpr TemplateSection kPart4V10Read = Named(k808R4V10, "F808BG_R4");
constexpr TemplateSection kPart1V20Read = Named(k808R1V20, "F808BG_R1");
constexpr TemplateSection kPart211V20Read = Named(k808R211V20, "F808BG_R2_1_1");
void ReadRiskRowsV10(Reader &r) { ReadRiskRowsByNumber(r, "F808BG_R2_1_2"); }

constexpr ReaderStep kReadV10[] = {
    {.section = &kPart1V10Read},  {.section = &kPart211V10Read}, {ReadRiskRowsV10},
    {.section = &kPart213V10Read}, {.section = &kPart2111V10Read}, {.section = &kPart22V10Read},
    {.section = &kPart23V10Read}, {.section = &kPart3Read},      {.section = &kPart32Read},
    {.section = &kPart33V30Read}, {.section = &kPart4V10Read},   {.section = &kReferenceRead},
    {ReadSection5DesignB},        {ReadNoDataCode},
};
constexpr ReaderStep kReadV20[] = {
    {.section = &kPart1V20Read},  {.section = &kPart211V20Read}, {.section = &kPart22V30Read},
    {.section = &kPart23Read},    {.section = &kPart3Read},      {.section = &kPart32Read},
    {.section = &kPart33V30Read}, {.section = &kPart34Read},     {.section = &kPart4V10Read},
    {.section = &kReferenceRead}, {ReadSection5DesignB},         {ReadSites},
    {ReadNoDataCode},
};
constexpr ReaderVersion kReaderV10{.steps = kReadV10};
constexpr ReaderVersion kReaderV20{.steps = kReadV20};

// --- XML to text: v0.1 -----------------------------------------------------------------

// v0.1 writes every value as read: no "0" for an empty one in any section.
constexpr TemplateSection kPart1V01Read = [] {
    TemplateSection s = Named(k808R1V10, "F808BG_R1");
    s.missingLines = false;  // a row no element gives has no line
    return s;
}();
constexpr NodeSource kPart21V01Source[] = {{"Ф808_Р2.1Данные", k808R21Values}};
constexpr TemplateSection kPart211V01Read{
    .name = "F808BG_R2_1_1", .sources = kPart21V01Source, .rows = kF808R211V10, .key = 8};
constexpr LineValue kPart212V01Values[] = {
    {"НаимПоказ"}, {"НомПояснения"}, {"ЗначГр4"}, {"ЗначГр5"}, {"ЗначГр6"}, {"ЗначГр7"},
    {"ЗначГр8"},   {"ЗначГр9"},      {"НомСтроки"}, {}, {}, {},
};
constexpr NodeSource kPart212V01Source[] = {{"Ф808_Р2.1Данные", kPart212V01Values}};
constexpr TemplateSection kPart212V01Read{.name = "F808BG_R2_1_2",
                                          .sources = kPart212V01Source,
                                          .rows = kF808BGR212V01,
                                          .key = 9,
                                          .missingKey = 12};
constexpr TemplateSection kPart213V01Read{
    .name = "F808BG_R2_1_3", .sources = kPart21V01Source, .rows = kF808BGR213V01, .key = 8};
constexpr NodeSource kPart23V01Source[] = {{"Ф808_Р2.3Данные", k808R22Values}};
constexpr TemplateSection kPart23V01Read{
    .name = "F808BG_R2_3", .sources = kPart23V01Source, .rows = kF808R23V10, .key = 4};
constexpr LineValue kPart3V01Values[] = {{"НомПояснения"}, {"ЗначГр4"}, {"ЗначГр5"}, {"ЗначГр6"}, {"НомСтроки"}};
constexpr NodeSource kPart3V01Source[] = {{"Ф808_Р3Данные", kPart3V01Values}};
constexpr TemplateSection kPart3V01Read{.name = "F808BG_R3", .sources = kPart3V01Source, .rows = kF808R3, .key = 5};
constexpr TemplateSection kPart4V01Read = Named(k808R4, "F808BG_R4");
constexpr LineValue kReferenceV01Values[] = {{"ЗначГр4"}, {"НомСтроки"}, {"НомПояснения"}};
constexpr NodeSource kReferenceV01Source[] = {{"Ф808_СправочноДанные", kReferenceV01Values}};
constexpr TemplateSection kReferenceV01Read{
    .name = "F808BGSP", .sources = kReferenceV01Source, .rows = kF808SP, .key = 2};

// Section 2.1.1.1 has no fixed rows: a line per element.
void ReadPart2111V01(Reader &r) {
    r.Begin("F808BG_R2_1_1_1");
    for (const ElementAt &e : r.nodes.ElementsWithPath(DataPath("Ф808_Р2.1.1Данные"))) {
        std::vector<std::string> line;
        for (const LineValue &v : k808R21Values) line.push_back(AttributeOf(e.comm, v.attr));
        r.Line(line);
    }
    r.End("F808BG_R2_1_1_1");
}

// Section 5 of design A: per column (in text order of НомГрафы) a line per
// suffix of its row numbers ("k.<suffix>", in text order), the cells of
// design A's characteristics with that suffix, characteristic 3 split into
// its first word and the rest; the first line "S" with the column's key
// (НомГрафы − 2), the others "P".
constexpr int kSuffixRows = 200;
constexpr std::size_t kDesignACells = 38;

void ReadSection5DesignA(Reader &r) {
    NodeTable &nodes = r.nodes;
    std::map<std::string, int> cellOf;  // НомСтроки before the point: the cell, from 1
    int split = 0;
    for (const Section5Row &row : kSection5DesignARows) {
        cellOf[std::string(row.label)] = row.value - 2;
        if (row.second == Section5Second::Joined) split = row.value - 2;
    }
    struct Entry {
        std::string row, text;
    };
    std::map<std::string, std::vector<Entry>> columns;  // in text order
    for (int i : nodes.RecordsWithPathPrefix(DataPath("Ф808_Р5ДанныеОписание"))) {
        // The column number flows from each Данные down to its descriptions and sub-rows.
        InheritAttribute(nodes, i, "НомГрафы");
        if (!nodes[i].uzel.empty()) continue;  // a text, not a description
        const TextView comm = nodes[i].comm;
        const std::string column = AttributeOf(comm, "НомГрафы");
        if (column.empty()) continue;
        std::string row = AttributeOf(comm, "НомСтроки");
        if (row.empty()) row = AttributeOf(comm, "НомПодстроки");
        std::string text = AttributeOf(comm, "ОписаниеХар");
        if (text.empty()) text = AttributeOf(comm, "ОписХар");
        columns[column].push_back({std::move(row), std::move(text)});
    }

    r.Begin("F808BG_R5");
    for (const auto &[column, entries] : columns) {
        std::map<std::string, std::vector<std::string>> bySuffix;  // in text order
        for (const Entry &e : entries) {
            const std::size_t point = e.row.find('.');
            if (point == std::string::npos) continue;
            auto [at, added] = bySuffix.try_emplace(e.row.substr(point + 1));
            if (added && bySuffix.size() > static_cast<std::size_t>(kSuffixRows))
                throw ECapacityError("F808BG_R5: column " + column + " has more than " + IntToStr(kSuffixRows) +
                                     " row suffixes");
            std::vector<std::string> &cells = at->second;
            if (cells.empty()) cells.resize(kDesignACells);
            const auto c = cellOf.find(e.row.substr(0, point));
            if (c != cellOf.end()) cells[static_cast<std::size_t>(c->second - 1)] = e.text;
        }
        if (bySuffix.empty()) continue;
        const std::string key = IntToStr(StrToInt(column) - 2);
        bool first = true;
        for (auto &[suffix, cells] : bySuffix) {
            std::string &code = cells[static_cast<std::size_t>(split - 1)];
            const std::string whole = code;
            code = ExtractField(whole, ' ', 1);
            cells[static_cast<std::size_t>(split)] = Trim(whole.substr(std::min(code.size(), whole.size())));
            std::vector<std::string> line{first ? key : std::string(), suffix};
            line.insert(line.end(), cells.begin(), cells.end());
            if (first)
                line.insert(line.end(), {"S", "1", "1", ""});
            else
                line.insert(line.end(), {"P", "1", "0", "1"});
            r.Line(line);
            first = false;
        }
    }
    r.End("F808BG_R5");
}

// A report without data: F8008 and F8008_FTX4 after the data sections, then
// the form's own no-data code.
void WriteNoData(Reader &r) {
    ReadNoDataSection(r.ctx, r.ctx.CurrentRootElement, "F8008_FTX4", {.leadSection = "F8008"});
    ReadNoDataCode(r);
}

constexpr ReaderStep kReadV01[] = {
    {ReadSites},                   {.section = &kPart1V01Read},   {.section = &kPart211V01Read},
    {.section = &kPart212V01Read}, {.section = &kPart213V01Read}, {.section = &kPart22Read},
    {.section = &kPart23V01Read},  {.section = &kPart3V01Read},   {.section = &kPart4V01Read},
    {.section = &kReferenceV01Read}, {ReadPart2111V01},           {ReadSection5DesignA},
    {WriteNoData},
};
constexpr ReaderVersion kReaderV01{.steps = kReadV01, .tableRows = 200};

constexpr SectionSteps kSteps[] = {
    {&kWriterV01, &kReaderV01},
    {&kWriterV10, &kReaderV10},
    {&kWriterV20, &kReaderV20},
    {&kWriterV30, &kReaderV30},
    {&kWriterV40, &kReaderV40},
    {&kWriterV40, &kReaderV50},
};
constexpr std::array<FormVersion, 6> kVersions = VariantVersions(kSteps);

constexpr XmlAnywhereRule kAnywhere[] = {
    {60, RootMark("Ф800P"), ReportKindMark("808БГ")},
};

}  // namespace

const FormDescriptor kForm8008 =
    Describe({.key = 8008,
              .code = "KWP",
              .versions = kVersions,
              .ftx4Section = "KWP_FTX4",
              .refusal = "версии МетаДанных<>urn:cbr-ru:rep800P:v0.1.4.5 ...v4.0.4.5 ",
              .periodLetter = PeriodLetter::Regular,
              .anywhere = kAnywhere});

}  // namespace quarnxml::form800p
