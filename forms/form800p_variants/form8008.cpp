// Variant 808БГ of form 800P: sub-form 808 alone, under the variant's
// section names ("F808BG_R1"), on the row-section routine of form 800P with
// the variant's tables, and section 5 in the variant's three designs.
#include "forms/form800p_variants/form8008.h"

#include <algorithm>

#include "core/dates.h"
#include "core/numbers.h"
#include "core/text.h"
#include "forms/form800p/form800p.h"
#include "forms/form800p/section5_rows.h"
#include "forms/form800p/section_writer.h"
#include "forms/form800p/sub_form_808.h"
#include "forms/form800p_variants/variants.h"

namespace quarnxml {
namespace {

// --- Text to XML: the row sections ------------------------------------------------

constexpr std::string_view kTableRow[] = {"999"};

// Section 1, layout A (v0.1, v1.0): every row of a key, the explanation
// number of the last "999" row in the start tag.
constexpr RowAttr kPart1AAttrs[] = {
    {"ЗначГр4", 3},           {"ЗначГр5", 5},           {"ЗначГр6", 7},           {"ЗначГр7", 9},
    {"НомПояснения", 1},      {"НеприменимостьГр4", 4}, {"НеприменимостьГр5", 6}, {"НеприменимостьГр6", 8},
    {"НеприменимостьГр7", 10},
};
// Value 11, right behind the ten values the attributes take, holds the row key. Rows with key
// "999" are kept out of the element's rows and serve only ExplanationHeaderStartTag, so dropping
// notRows would turn header rows into data rows.
constexpr RowSection kPart1A{.section = "F808BG_R1",
                             .element = "Ф808_Р1",
                             .key = 11,
                             .attrs = kPart1AAttrs,
                             .notRows = kTableRow,
                             .startTag = ExplanationHeaderStartTag};
// Layout B (v2.0 on): a row only with one of values 1 to 7, the table's
// number and place from the last "999" row; removed without rows.
constexpr RowAttr kPart1BAttrs[] = {
    {"НомПояснения", 1}, {"ЗначГр4", 2},      {"НеприменимостьГр4", 3}, {"ЗначГр5", 4},
    {"НеприменимостьГр5", 5}, {"СсылкаСтатьи", 6}, {"НеприменимостьГр6", 7},
};
// The key moves to value 10 here. Values 8 and 9, which no attribute uses, are the table number
// and place that TableHeaderStartTag takes from the "999" row, so a renumbering must keep the
// three apart.
constexpr RowSection kPart1B{.section = "F808BG_R1",
                             .element = "Ф808_Р1",
                             .build = RowBuild::AttributesFirst,
                             .closing = Closing::OnRows,
                             .key = 10,
                             .attrs = kPart1BAttrs,
                             .notRows = kTableRow,
                             .startTag = TableHeaderStartTag};

// Section 2.1 over three sections; plain up to v1.0, strict from v2.0.
constexpr RowAttr kPart21Attrs[] = {{"ЗначГр4", 2}, {"ЗначГр5", 3}, {"ЗначГр6", 4}, {"ЗначГр7", 5},
                                    {"ЗначГр8", 6}, {"ЗначГр9", 7}, {"НомПояснения", 1}};
// This layout has the row name in value 1, which pushes the explanation number to value 2 and the
// figures to 3 to 8. The key is therefore value 9, not 8 as in the two neighbouring sections.
constexpr RowAttr kPart212NamedAttrs[] = {{"НаимПоказ", 1}, {"ЗначГр4", 3}, {"ЗначГр5", 4}, {"ЗначГр6", 5},
                                          {"ЗначГр7", 6},   {"ЗначГр8", 7}, {"ЗначГр9", 8}, {"НомПояснения", 2}};
// Value 2 is the risk weight here, so everything after it sits one place further than in the named
// layout: ЗначГр4 comes from value 4 instead of 3, and the key from value 10 instead of 9. Value 1
// is not written.
constexpr RowAttr kPart212RateAttrs[] = {{"КоэфициентРискаПроцент", 2}, {"НомПояснения", 3}, {"ЗначГр4", 4},
                                         {"ЗначГр5", 5}, {"ЗначГр6", 6}, {"ЗначГр7", 7},
                                         {"ЗначГр8", 8}, {"ЗначГр9", 9}};
// The three sections feed one element, so all entries carry the same element name as the group
// they are put in. The middle one has its own attribute table and key because its lines hold one
// value more.
constexpr RowSection kPart21Plain[] = {
    Plain("F808BG_R2_1_1", "Ф808_Р2.1", 8, kPart21Attrs),
    Plain("F808BG_R2_1_2", "Ф808_Р2.1", 9, kPart212NamedAttrs),
    Plain("F808BG_R2_1_3", "Ф808_Р2.1", 8, kPart21Attrs),
};
constexpr RowSection kPart21Named[] = {
    Filtered("F808BG_R2_1_1", "Ф808_Р2.1", 8, kPart21Attrs),
    Filtered("F808BG_R2_1_2", "Ф808_Р2.1", 9, kPart212NamedAttrs),
    Filtered("F808BG_R2_1_3", "Ф808_Р2.1", 8, kPart21Attrs),
};
// Differs from the named set only in its middle section, where both the attribute table and the
// key position change. The two must be changed together.
constexpr RowSection kPart21Rate[] = {
    Filtered("F808BG_R2_1_1", "Ф808_Р2.1", 8, kPart21Attrs),
    Filtered("F808BG_R2_1_2", "Ф808_Р2.1", 10, kPart212RateAttrs),
    Filtered("F808BG_R2_1_3", "Ф808_Р2.1", 8, kPart21Attrs),
};
// The group name is the element the three sections share. A version's step list refers to the
// group, not to the single sections, so that the element is written for all three together.
constexpr RowGroup kPart21PlainGroup{"Ф808_Р2.1", kPart21Plain};
constexpr RowGroup kPart21NamedGroup{"Ф808_Р2.1", kPart21Named};
constexpr RowGroup kPart21RateGroup{"Ф808_Р2.1", kPart21Rate};
// v3.0 on: F808BG_R2_1_2 names its rows before 01.07.2021 and gives their
// risk weight from that day.
void WritePart21V30(SectionWriter &w) {
    // The limit day itself counts as rated: a report date of 2021-07-01 takes the risk weight
    // layout, 2021-06-30 still the named one. The stored ISO date is turned into dotted form
    // first, because that is what the parser is given.
    const bool rated = ParseReportDate(IsoDateToDotted(w.ctx.ReportDate), w.ctx.Today) >= Dotted("01.07.2021");
    WriteRowGroup(w, rated ? kPart21RateGroup : kPart21NamedGroup);
}

constexpr RowAttr kPart2111Attrs[] = {{"НомПояснения", 1}, {"ЗначГр4", 2}, {"ЗначГр5", 3}, {"ЗначГр6", 4},
                                      {"ЗначГр7", 5},      {"ЗначГр8", 6}, {"ЗначГр9", 7}};
constexpr RowAttr kPart22Attrs[] = {{"НомПояснения", 1}, {"ЗначГр4", 2}, {"ЗначГр5", 3}};
constexpr RowAttr kPart3Attrs[] = {{"НомПояснения", 1}, {"ЗначГр4", 2}, {"ЗначГр5", 3}, {"ЗначГр6", 4}};
constexpr RowAttr kPart32Attrs[] = {{"ЗначГр3", 1}, {"РезервМинПроц", 2},   {"ЗначГр5", 3}, {"РезервУОпроц", 4},
                                    {"ЗначГр7", 5}, {"ИзменРезервПроц", 6}, {"ЗначГр9", 7}};
constexpr RowAttr kPart33Attrs[] = {{"ЗначГр3", 1}, {"ЗначГр4", 2}, {"ЗначГр5", 3}, {"ЗначГр6", 4}, {"ЗначГр7", 5}};
// Numbering starts at value 2 because value 1 is the row key of this section, unlike the other
// tables, whose key stands behind the attribute values.
constexpr RowAttr kPart34Attrs[] = {{"ЗначГр3", 2}, {"ЗначГр4", 3}, {"ЗначГр5", 4}, {"ЗначГр6", 5}};
constexpr RowAttr kPart4Attrs[] = {{"НомПояснения", 1}, {"ЗначГр4", 2}, {"ЗначГр5", 3}, {"ЗначГр6", 4},
                                   {"ЗначГр7", 5}};
// Entries marked extra take their number from the list of ReportQuarterDates, not from the line.
// With a report date of 2021-01-01, ДатаГр4 is 2021-01-01, ДатаГр5 2020-10-01, ДатаГр6 2020-07-01
// and ДатаГр7 2020-04-01. Each date stands next to the figure it belongs to.
constexpr RowAttr kPart4DatedAttrs[] = {
    {"НомПояснения", 1},
    {"ЗначГр4", 2}, {.name = "ДатаГр4", .value = 1, .extra = true},
    {"ЗначГр5", 3}, {.name = "ДатаГр5", .value = 2, .extra = true},
    {"ЗначГр6", 4}, {.name = "ДатаГр6", .value = 3, .extra = true},
    {"ЗначГр7", 5}, {.name = "ДатаГр7", .value = 4, .extra = true},
};
// The key of this section is value 2, between the two values written here.
constexpr RowAttr kReferenceAttrs[] = {{"НомПояснения", 3}, {"ЗначГр4", 1}};

// In v0.1 the elements are numbered like the sections. From here to kPart4V01 the tables serve
// that version only, since v1.0 gives several of the same sections other element names.
constexpr RowSection kPart2111V01 = Plain("F808BG_R2_1_1_1", "Ф808_Р2.1.1", 8, kPart2111Attrs);
constexpr RowSection kPart22V01 = Plain("F808BG_R2_2", "Ф808_Р2.2", 4, kPart22Attrs);
constexpr RowSection kPart23V01 = Plain("F808BG_R2_3", "Ф808_Р2.3", 4, kPart22Attrs);
constexpr RowSection kPart3V01 = Plain("F808BG_R3", "Ф808_Р3", 5, kPart3Attrs);
constexpr RowSection kPart4V01 = Plain("F808BG_R4", "Ф808_Р4", 6, kPart4Attrs);
// v1.0 counts this table as 2.2, which moves the next two on by one: section F808BG_R2_2 goes to
// Ф808_Р2.3 and F808BG_R2_3 to Ф808_Р2.4. The attribute tables stay those of v0.1.
constexpr RowSection kPart2111V10 = Plain("F808BG_R2_1_1_1", "Ф808_Р2.2", 8, kPart2111Attrs);
constexpr RowSection kPart22V10 = Plain("F808BG_R2_2", "Ф808_Р2.3", 4, kPart22Attrs);
constexpr RowSection kPart23V10 = Plain("F808BG_R2_3", "Ф808_Р2.4", 4, kPart22Attrs);
constexpr RowSection kPart3V10 = Plain("F808BG_R3", "Ф808_Р3.1", 5, kPart3Attrs);
constexpr RowSection kPart32V10 = Plain("F808BG_R3_2", "Ф808_Р3.2", 8, kPart32Attrs);
constexpr RowSection kPart33V10 = Plain("F808BG_R3_3", "Ф808_Р3.3", 6, kPart33Attrs);
// Starts from a plain section and then sets extraValues, without which the attributes marked extra
// would have no dates to draw on. The lambda lets the finished table remain a compile-time
// constant.
constexpr RowSection kPart4Dated = [] {
    RowSection s = Plain("F808BG_R4", "Ф808_Р4", 6, kPart4DatedAttrs);
    s.extraValues = ReportQuarterDates;
    return s;
}();
// From v2.0 the 2.1.1 table is no longer a step, so F808BG_R2_2 and F808BG_R2_3 are back under the
// element numbers 2.2 and 2.3.
constexpr RowSection kPart22 = Filtered("F808BG_R2_2", "Ф808_Р2.2", 4, kPart22Attrs);
constexpr RowSection kPart23 = Filtered("F808BG_R2_3", "Ф808_Р2.3", 4, kPart22Attrs);
constexpr RowSection kPart3 = Filtered("F808BG_R3", "Ф808_Р3.1", 5, kPart3Attrs);
constexpr RowSection kPart32 = Filtered("F808BG_R3_2", "Ф808_Р3.2", 8, kPart32Attrs);
constexpr RowSection kPart33 = Filtered("F808BG_R3_3", "Ф808_Р3.3", 6, kPart33Attrs);
// Key position 1 goes with kPart34Attrs, whose values begin at 2.
constexpr RowSection kPart34 = Filtered("F808BG_R3_4", "Ф808_Р3.4", 1, kPart34Attrs);
constexpr RowSection kReference = Plain("F808BGSP", "Ф808_Справочно", 2, kReferenceAttrs);

// A writer step takes a function with the writer as its one argument, so this wrapper supplies the
// variant's section name.
void WriteSites(SectionWriter &w) { WriteSiteList(w, "F808BG_PR5"); }

// --- Text to XML: section 5 -----------------------------------------------------------

constexpr std::string_view kSection5 = "F808BG_R5";
// The tag is left open on purpose. The caller either closes it with ">" as the column element or
// adds more attributes to make a reference line for the same column.
std::string GraphStart(long long graph) { return "<Данные НомГрафы=\"" + IntToStr(graph) + "\""; }

// Design A (v0.1): a characteristic k of a main line as "k.<value 2>", only
// with a value (row 3 always: its two values joined); the column's sub-rows
// under row 11 of its first main line.
// Column codes in numeric order, each code with the lines of its own text.
std::vector<std::string> NumericOrder(const std::unordered_map<std::string, std::vector<const SectionLine *>> &byCode) {
    // Sorting the codes as text would put "10" before "2". Padded to one more than the longest,
    // they become "002" and "010" and sort by number. The unpadded code travels along as the
    // second of the pair, because it is the key the lines are stored under.
    std::size_t longest = 0;
    for (const auto &[code, lines] : byCode) longest = std::max(longest, code.size());
    std::vector<std::pair<std::string, std::string>> padded;
    for (const auto &[code, lines] : byCode) padded.emplace_back(PadLeft(code, static_cast<int>(longest) + 1, '0'), code);
    std::sort(padded.begin(), padded.end());
    std::vector<std::string> codes;
    for (auto &[key, code] : padded) codes.push_back(std::move(code));
    return codes;
}

void WriteSection5DesignA(SectionWriter &w) {
    // LinesByCode hands out pointers into this vector, so it must stay alive and unchanged until
    // the last column is written.
    const std::vector<SectionLine> lines = ReadCodedLines(w, kSection5);
    if (lines.empty()) return;
    const auto byCode = LinesByCode(lines);
    w.Add("<Ф808_Р5>");
    int position = 0;
    for (const std::string &code : NumericOrder(byCode)) {
        // The column number comes from the rank of the code, not from the code: codes 2 and 10
        // become НомГрафы 3 and 4.
        w.Add(GraphStart(position++ + 3) + ">");
        // The lookup cannot fail, since the codes were taken from the keys of this same map.
        const Section5Column column = SplitSection5Column(byCode.at(code), code, kSection5);
        bool first = true;
        for (const SectionLine *main : column.mainLines) {
            // Value 2 tells the main lines of a column apart. A main line with "1" there gives row
            // labels such as "11.1".
            const std::string suffix = "." + (*main)[2];
            for (const Section5Row &r : kSection5DesignARows) {
                const std::string own = (*main)[r.value];
                // A joined row takes its second half from the next value. The space between them
                // makes the text non-empty even when both halves are empty, which is why such a
                // row passes the test for a value below.
                const std::string text = r.second == Section5Second::Joined ? own + " " + (*main)[r.value + 1] : own;
                const std::string open = "<Описание НомСтроки=" + Quoted(std::string(r.label) + suffix) +
                                         " ОписаниеХар=" + Quoted(text);
                // Row 11 of the first main line is written even without a value of its own when
                // the column has sub-rows, because they need it as their parent. The first flag
                // keeps them from being repeated under later main lines.
                if (r.label == "11" && first && !column.subRows.empty()) {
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
    // Each string is a complete element, built while the columns are written. They are collected
    // because the reference elements follow Ф808_Р5 and cannot be written inside it.
    std::vector<std::string> issuers, countries, values;
    void Write(SectionWriter &w, bool always) const {
        auto list = [&](std::string_view element, const std::vector<std::string> &lines) {
            // With always set, an empty list still gives its start and end tag; otherwise it gives
            // nothing.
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
    // For type "3", code "12" and rest "34" give "1234". For other types the rest is dropped.
    return type == "3" ? code + rest : code;
}

// Design B (v1.0, v2.0): every characteristic of every main line with its
// sub-rows, each main line's issuer, country and value in the three
// reference elements, which stand even empty.
void WriteSection5DesignB(SectionWriter &w) {
    const std::vector<SectionLine> lines = ReadCodedLines(w, kSection5);
    // Declared outside the test for lines, because the reference elements are written at the end
    // even when section 5 is empty.
    References refs;
    if (!lines.empty()) {
        const auto byCode = LinesByCode(lines);
        w.Add("<Ф808_Р5>");
        int position = 0;
        for (const TextView padded : PaddedCodes(lines)) {
            const std::string graph = GraphStart(position++ + 3);
            w.Add(graph + ">");
            // The padding is undone to find the lines: "010" becomes 10 and then "10". If no lines
            // are stored under that text, the column is written with no content, yet it still uses
            // up a column number.
            const std::string code = IntToStr(StrToInt(padded));
            const auto it = byCode.find(code);
            const Section5Column column =
                it == byCode.end() ? Section5Column{} : SplitSection5Column(it->second, code, kSection5);
            for (const SectionLine *main : column.mainLines) {
                const SectionLine &l = *main;
                // One entry goes to each of the three lists per main line, so a column with two
                // main lines appears twice in each, under the same НомГрафы.
                refs.issuers.push_back(graph + " ТипЭмитента=" + Quoted(l[3]) + " КодЭмитента=" +
                                       Quoted(IssuerCode(l[3], l[4], l[5])) + " НаимЭмитента=" + Quoted(l[6]) + " />");
                refs.countries.push_back(graph + " КодСтраны=" + Quoted(l[8]) + " НаимСтраны=" + Quoted(l[9]) + " />");
                refs.values.push_back(graph + " НомСтоимИнструмента=" + Quoted(l[15]) + " КодВалюты=" + Quoted(l[16]) +
                                      " НаименВалюты=" + Quoted(l[17]) + " />");
                for (const Section5Row &r : kSection5DesignBRows) {
                    // For a rate row the index stands in the value right after the rate, both in
                    // the main line and in its sub-rows.
                    const bool rated = r.second == Section5Second::RateIndex;
                    w.Add("<Описание НомСтроки=" + Quoted(r.label) + " ОписаниеХар=" + Quoted(l[r.value]) +
                          (rated ? " ИндексСтавки18=" + Quoted(l[r.value + 1]) : "") + " >");
                    // Sub-rows are repeated under every main line here, unlike in design A. Those
                    // without a value for this characteristic are left out, while the
                    // characteristic itself is written even when empty.
                    for (const SectionLine *sub : column.subRows) {
                        const std::string &text = (*sub)[r.value];
                        if (text.empty()) continue;
                        w.Add("<Подстрока НомПодстроки=" + Quoted((*sub)[2]) + " ОписХар=" + Quoted(text) +
                              (rated ? " ИндексСтавки=" + Quoted((*sub)[r.value + 1]) : "") + " />");
                    }
                    w.Add("</Описание>");
                }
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
    // Read directly and not through ReadCodedLines, as this design finds its columns by the mark
    // in value 50 and needs no code carried over from the line before.
    const std::vector<SectionLine> lines = w.Read(kSection5);
    if (lines.empty()) return;
    std::vector<RowValues> rows;
    rows.reserve(lines.size());
    for (const SectionLine &l : lines) rows.emplace_back(l, Reading::Quoted);
    auto kind = [&](std::size_t i) { return rows[i].Value(50); };
    References refs;
    w.Add("<Ф808_Р5>");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Lines marked "P" are passed over here because their head line has already dealt with
        // them. One that does not follow a head line in an unbroken run is not written.
        if (kind(i) != "S") continue;
        const RowValues &head = rows[i];
        std::size_t subEnd = i + 1;
        while (subEnd < rows.size() && kind(subEnd) == "P") ++subEnd;
        // Here the number does come from the line: value 1 plus 2, so column 1 is НомГрафы 3, the
        // first number in the other designs too.
        const std::string graph = GraphStart(static_cast<long long>(StrToInt(head.Value(1))) + 2);
        w.Add(graph + ">");
        refs.issuers.push_back(graph + " ТипЭмитента=" + Quoted(head.Value(3)) + " КодЭмитента=" +
                               Quoted(IssuerCode(head.Value(3), head.Value(4), head.Value(5))) + " НаимЭмитента=" +
                               Quoted(head.Value(6)) + " />");
        std::string countries;
        // A head line can name two countries, in values 8 and 9 for row 3 and in 10 and 11 for row
        // 3а. Each is written only when both its code and its name are present.
        for (const auto &[code, row] : {std::pair{8, "3"}, std::pair{10, "3а"}})
            if (!head.Value(code).empty() && !head.Value(code + 1).empty())
                countries += graph + " КодСтраны=" + Quoted(head.Value(code)) + " НаимСтраны=" +
                             Quoted(head.Value(code + 1)) + " НомерСтрокиР4=" + Quoted(row) + " />";
        // One entry per head line, holding the elements of up to two countries in one string.
        refs.countries.push_back(countries);
        refs.values.push_back(graph + " НомСтоимИнструмента=" + Quoted(head.Value(17)) + " КодВалюты=" +
                              Quoted(head.Value(18)) + " НаименВалюты=" + Quoted(head.Value(19)) + " />");
        for (const Section5Row &r : kSection5DesignCRows) {
            const bool rated = r.second == Section5Second::RateIndex;
            // Row 1 is the issuer's name, written to Ф808_Р5_С1 only.
            const std::string text = r.label == "1" ? std::string() : head.Value(r.value);
            // Takes the description as an argument because the same start tag is needed with the
            // head's value and, for sub-rows alone, with an empty one. The rate index comes from
            // the head line in both cases.
            auto open = [&](std::string_view description) {
                w.Add(" <Описание НомСтроки=" + Quoted(r.label) + " ОписаниеХар=" + Quoted(description) +
                      (rated ? " ИндексСтавки18=" + Quoted(head.Value(r.value + 1)) : "") + " >");
            };
            // Tracks whether the start tag is out, so that it is written once at most and the end
            // tag only after it. A characteristic with no value in the head or in a sub-row leaves
            // no trace.
            bool opened = !text.empty();
            if (opened) open(text);
            for (std::size_t s = i + 1; s < subEnd; ++s) {
                const std::string subText = rows[s].Value(r.value);
                if (subText.empty()) continue;
                // Sub-rows of a characteristic without a value still stand in its Описание.
                if (!opened) open("");
                opened = true;
                w.Add(" <Подстрока НомПодстроки=" + Quoted(rows[s].Value(2)) + " ОписХар=" + Quoted(subText) +
                      (rated ? " ИндексСтавки=" + Quoted(rows[s].Value(r.value + 1)) : "") + " />");
            }
            if (opened) w.Add(" </Описание>");
        }
        w.Add("</Данные>");
    }
    w.Add("</Ф808_Р5>");
    // The lists are filled together, once per head line. If no line is marked "S", Ф808_Р5 stands
    // empty and the three reference elements are left out.
    refs.Write(w, false);
}

// --- Text to XML: versions ----------------------------------------------------------

constexpr WriterStep kWriteV01[] = {
    {.rows = &kPart1A},     {.group = &kPart21PlainGroup}, {.rows = &kPart2111V01}, {.rows = &kPart22V01},
    {.rows = &kPart23V01},  {.rows = &kPart3V01},          {.rows = &kPart4V01},    {WriteSection5DesignA},
    {WriteSites},           {.rows = &kReference},
};
// The order of the steps is the order of the elements in the output. Compared with v0.1, sections
// 3.2 and 3.3 are added, section 4 carries dates and section 5 uses design B.
constexpr WriterStep kWriteV10[] = {
    {.rows = &kPart1A},     {.group = &kPart21PlainGroup}, {.rows = &kPart2111V10}, {.rows = &kPart22V10},
    {.rows = &kPart23V10},  {.rows = &kPart3V10},          {.rows = &kPart32V10},   {.rows = &kPart33V10},
    {.rows = &kPart4Dated}, {WriteSection5DesignB},        {WriteSites},            {.rows = &kReference},
};
// Section 1 changes to layout B, the 2.1.1 table goes and section 3.4 comes in. Section 4 and the
// reference section keep their plain tables.
constexpr WriterStep kWriteV20[] = {
    {.rows = &kPart1B},  {.group = &kPart21NamedGroup}, {.rows = &kPart22}, {.rows = &kPart23},
    {.rows = &kPart3},   {.rows = &kPart32},            {.rows = &kPart33}, {.rows = &kPart34},
    {.rows = &kPart4Dated}, {WriteSection5DesignB},     {WriteSites},       {.rows = &kReference},
};
// Section 4 is no longer written from here on. Section 2.1 is a function step, because its table
// depends on the report date and cannot be fixed in the list.
constexpr WriterStep kWriteV30[] = {
    {.rows = &kPart1B}, {WritePart21V30},   {.rows = &kPart22}, {.rows = &kPart23},
    {.rows = &kPart3},  {.rows = &kPart32}, {.rows = &kPart33}, {.rows = &kPart34},
    {WriteSection5DesignC}, {WriteSites},   {.rows = &kReference},
};

constexpr WriterVersion kWriterV01{.steps = kWriteV01};
constexpr WriterVersion kWriterV10{.steps = kWriteV10};
constexpr WriterVersion kWriterV20{.steps = kWriteV20};
constexpr WriterVersion kWriterV30{.steps = kWriteV30};
// v4.0 and v5.0 write ПризнакОтчета before the steps of v3.0.
constexpr WriterVersion kWriterV40 = [] {
    // Starts as a copy of v3.0, so a change to the v3.0 steps reaches v4.0 and v5.0 as well.
    WriterVersion v = kWriterV30;
    v.reportSign = "PUBL_PR_808";
    return v;
}();

// One entry per version in rising order, v0.1 to v5.0. The last two share a writer, so a step that
// differs between them needs a WriterVersion of its own.
constexpr VariantBodies kBodies[] = {
    {WriteSections<kWriterV01>, nullptr}, {WriteSections<kWriterV10>, nullptr},
    {WriteSections<kWriterV20>, nullptr}, {WriteSections<kWriterV30>, nullptr},
    {WriteSections<kWriterV40>, nullptr}, {WriteSections<kWriterV40>, nullptr},
};
constexpr std::array<FormVersion, 6> kVersions = VariantVersions(kBodies);

}  // namespace

// The variant has its own key, letters, identity setter and FTX4 section name, while the common
// descriptor routine of form 800P builds the rest around its version table.
const FormDescriptor kForm8008 =
    Form800PDescriptor({.key = 8008,
                        .codeLetters = "WP",
                        .setter = &SetFormIdentity8008,
                        .setterCode = "KWP",
                        .versions = kVersions,
                        .ftx4Section = "KWP_FTX4",
                        .refusal = "версии МетаДанных<>urn:cbr-ru:rep800P:v0.1.4.5 ...v4.0.4.5 "});

}  // namespace quarnxml
