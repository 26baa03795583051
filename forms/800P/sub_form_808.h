// Sub-form 808 of form 800P: its steps in each version, and the pieces its
// tables use that a table cannot say, for the 808 variant's tables too.
#pragma once

#include <span>
#include <string>
#include <unordered_map>
#include <string_view>
#include <vector>

#include "forms/800P/section5_rows.h"
#include "forms/800P/section_writer.h"

namespace quarnxml::form800p {

// The name of the v0.1 and v1.0 total of assets weighted at 100 %, which
// the writers leave out and the reader puts back.
inline constexpr std::string_view k808Total100Name = "Активы с коэффициентом риска 100%, всего, из них:";

// The start tag of section 1 from its last header row (key "999"): with
// НомерТабл and МестоРаскр from values 8 and 9, or, in the older layout,
// НомерПоясн from value 1; each only when the value is not empty.
std::string TableHeaderStartTag(const RowSection &spec, std::span<const SectionLine> lines);
std::string ExplanationHeaderStartTag(const RowSection &spec, std::span<const SectionLine> lines);

// The report date and the dates 3, 6 and 9 months before it, as YYYY-MM-DD
// (a day the month lacks becomes its last day).
std::vector<std::string> ReportQuarterDates(SectionWriter &w);

// The row tables of each version (the variant's versions take them under
// their own section names).
namespace write808 {

// --- Sections 1 and 2 --------------------------------------------------------

inline constexpr std::string_view k808HeaderRow[] = {"999"};

// Section 1 counts a row by its values, not by its explanation number.
inline constexpr RowAttr k808R1Attrs[] = {
    {.name = "НомПояснения", .value = 1, .counts = false},
    {"ЗначГр4", 2}, {"НеприменимостьГр4", 3}, {"ЗначГр5", 4}, {"НеприменимостьГр5", 5},
    {"СсылкаСтатьи", 6}, {"НеприменимостьГр6", 7},
};
inline constexpr RowSection k808R1{.section = "F808_R1",
                            .element = "Ф808_Р1",
                            .build = RowBuild::AttributesFirst,
                            .closing = Closing::OnRows,
                            .key = 10,
                            .attrs = k808R1Attrs,
                            .notRows = k808HeaderRow,
                            .startTag = TableHeaderStartTag};
inline constexpr RowAttr k808R1V10Attrs[] = {
    {"ЗначГр4", 3},           {"ЗначГр5", 5},           {"ЗначГр6", 7},           {"ЗначГр7", 9},
    {"НомПояснения", 1},      {"НеприменимостьГр4", 4}, {"НеприменимостьГр5", 6}, {"НеприменимостьГр6", 8},
    {"НеприменимостьГр7", 10},
};
inline constexpr RowSection k808R1V10{.section = "F808_R1",
                               .element = "Ф808_Р1",
                               .key = 11,
                               .attrs = k808R1V10Attrs,
                               .notRows = k808HeaderRow,
                               .startTag = ExplanationHeaderStartTag};

// The table of the group's own rows; an empty key makes a row too.
inline constexpr RowAttr k808R11Attrs[] = {{"НомПояснения", 2}, {"ЗначГр4", 3}, {"ЗначГр5", 4}};
inline constexpr RowSection k808R11 = [] {
    RowSection s = Filtered("F808_R1_1", "Ф808_Р1_ББЛ", 1, k808R11Attrs);
    s.skipEmptyKey = false;
    return s;
}();

inline constexpr RowAttr k808R21Attrs[] = {{"ЗначГр4", 2}, {"ЗначГр5", 3}, {"ЗначГр6", 4}, {"ЗначГр7", 5},
                                    {"ЗначГр8", 6}, {"ЗначГр9", 7}, {"НомПояснения", 1}};
// v5.0: the risk-weighted lines as the line holds them, every line a row.
inline constexpr RowAttr k808R212Attrs[] = {{"КоэфициентРискаПроцент", 2}, {"НомПояснения", 3}, {"ЗначГр4", 4},
                                     {"ЗначГр5", 5}, {"ЗначГр6", 6}, {"ЗначГр7", 7},
                                     {"ЗначГр8", 8}, {"ЗначГр9", 9}};
// Up to v1.0 the line of the total of assets weighted at 100 % carries no name.
inline constexpr RowAttr k808R212V10Attrs[] = {
    {.name = "НаимПоказ", .value = 1, .blankFor = k808Total100Name},
    {"ЗначГр4", 3}, {"ЗначГр5", 4}, {"ЗначГр6", 5}, {"ЗначГр7", 6}, {"ЗначГр8", 7}, {"ЗначГр9", 8},
    {"НомПояснения", 2},
};
inline constexpr RowSection k808R212{.section = "F808_R2_1_2",
                              .element = "Ф808_Р2.1",
                              .build = RowBuild::EveryLine,
                              .reading = Reading::Quoted,
                              .key = 10,
                              .skipEmptyKey = false,
                              .attrs = k808R212Attrs};

inline constexpr RowSection k808R21GroupV50[] = {
    Filtered("F808_R2_1_1", "Ф808_Р2.1", 8, k808R21Attrs),
    k808R212,
    Filtered("F808_R2_1_3", "Ф808_Р2.1", 8, k808R21Attrs),
};
inline constexpr RowSection k808R21GroupV10[] = {
    Plain("F808_R2_1_1", "Ф808_Р2.1", 8, k808R21Attrs),
    Plain("F808_R2_1_2", "Ф808_Р2.1", 9, k808R212V10Attrs),
    Plain("F808_R2_1_3", "Ф808_Р2.1", 8, k808R21Attrs),
};
inline constexpr RowGroup k808R21V50{"Ф808_Р2.1", k808R21GroupV50};
inline constexpr RowGroup k808R21V10{"Ф808_Р2.1", k808R21GroupV10};
inline constexpr RowSection k808R21V30 = Filtered("F808_R2_1_1", "Ф808_Р2.1", 8, k808R21Attrs);

inline constexpr RowAttr k808R2111Attrs[] = {{"НомПояснения", 1}, {"ЗначГр4", 2}, {"ЗначГр5", 3}, {"ЗначГр6", 4},
                                      {"ЗначГр7", 5},      {"ЗначГр8", 6}, {"ЗначГр9", 7}};
inline constexpr RowAttr k808R22Attrs[] = {{"НомПояснения", 1}, {"ЗначГр4", 2}, {"ЗначГр5", 3}};

inline constexpr RowSection k808R22 = Filtered("F808_R2_2", "Ф808_Р2.2", 4, k808R22Attrs);
inline constexpr RowSection k808R23 = Filtered("F808_R2_3", "Ф808_Р2.3", 4, k808R22Attrs);
inline constexpr RowSection k808R2111V10 = Plain("F808_R2_1_1_1", "Ф808_Р2.2", 8, k808R2111Attrs);
inline constexpr RowSection k808R22V10 = Plain("F808_R2_2", "Ф808_Р2.3", 4, k808R22Attrs);
inline constexpr RowSection k808R23V10 = Plain("F808_R2_3", "Ф808_Р2.4", 4, k808R22Attrs);
inline constexpr RowSection k808R2111V01 = Plain("F808_R2_1_1_1", "Ф808_Р2.1.1", 8, k808R2111Attrs);
inline constexpr RowSection k808R22V01 = Plain("F808_R2_2", "Ф808_Р2.2", 4, k808R22Attrs);
inline constexpr RowSection k808R23V01 = Plain("F808_R2_3", "Ф808_Р2.3", 4, k808R22Attrs);

// --- Sections 3 and 4, reference rows ----------------------------------------

inline constexpr RowAttr k808R3Attrs[] = {{"НомПояснения", 1}, {"ЗначГр4", 2}, {"ЗначГр5", 3}, {"ЗначГр6", 4}};
inline constexpr RowAttr k808R32Attrs[] = {{"ЗначГр3", 1}, {"РезервМинПроц", 2},   {"ЗначГр5", 3}, {"РезервУОпроц", 4},
                                    {"ЗначГр7", 5}, {"ИзменРезервПроц", 6}, {"ЗначГр9", 7}};
inline constexpr RowAttr k808R33Attrs[] = {{"ЗначГр3", 1}, {"ЗначГр4", 2}, {"ЗначГр5", 3}, {"ЗначГр6", 4}, {"ЗначГр7", 5}};
inline constexpr RowAttr k808R34Attrs[] = {{"ЗначГр3", 2}, {"ЗначГр4", 3}, {"ЗначГр5", 4}, {"ЗначГр6", 5}};

inline constexpr RowSection k808R3 = Filtered("F808_R3", "Ф808_Р3.1", 5, k808R3Attrs);
inline constexpr RowSection k808R32 = Filtered("F808_R3_2", "Ф808_Р3.2", 8, k808R32Attrs);
inline constexpr RowSection k808R33 = Filtered("F808_R3_3", "Ф808_Р3.3", 6, k808R33Attrs);
inline constexpr RowSection k808R34 = Filtered("F808_R3_4", "Ф808_Р3.4", 1, k808R34Attrs);
inline constexpr RowSection k808R3V10 = Plain("F808_R3", "Ф808_Р3.1", 5, k808R3Attrs);
inline constexpr RowSection k808R32V10 = Plain("F808_R3_2", "Ф808_Р3.2", 8, k808R32Attrs);
inline constexpr RowSection k808R33V10 = Plain("F808_R3_3", "Ф808_Р3.3", 6, k808R33Attrs);
inline constexpr RowSection k808R3V01 = Plain("F808_R3", "Ф808_Р3", 5, k808R3Attrs);

// Section 4: each value beside the date of its quarter, from the report date back.
inline constexpr RowAttr k808R4Attrs[] = {
    {"НомПояснения", 1},
    {"ЗначГр4", 2}, {.name = "ДатаГр4", .value = 1, .extra = true},
    {"ЗначГр5", 3}, {.name = "ДатаГр5", .value = 2, .extra = true},
    {"ЗначГр6", 4}, {.name = "ДатаГр6", .value = 3, .extra = true},
    {"ЗначГр7", 5}, {.name = "ДатаГр7", .value = 4, .extra = true},
};
inline constexpr RowSection k808R4 = [] {
    RowSection s = Plain("F808_R4", "Ф808_Р4", 6, k808R4Attrs);
    s.extraValues = ReportQuarterDates;
    return s;
}();
inline constexpr RowAttr k808R4V01Attrs[] = {{"НомПояснения", 1}, {"ЗначГр4", 2}, {"ЗначГр5", 3},
                                      {"ЗначГр6", 4},      {"ЗначГр7", 5}};
inline constexpr RowSection k808R4V01 = Plain("F808_R4", "Ф808_Р4", 6, k808R4V01Attrs);

inline constexpr RowAttr k808SPAttrs[] = {{"НомПояснения", 3}, {"ЗначГр4", 1}};
inline constexpr RowSection k808SP = Plain("F808SP", "Ф808_Справочно", 2, k808SPAttrs);

}  // namespace write808

// The 808 steps of each version, in output order.
extern const StepList k808StepsV01;
extern const StepList k808StepsV10;
extern const StepList k808StepsV20;
extern const StepList k808StepsV30;
extern const StepList k808StepsV50;

// The site list: one Данные line per body line with the address of value 2.
void WriteSiteList(SectionWriter &w, std::string_view section);

// Section 5's lines, each with an empty column code (value 1) given the
// code of the line before it (the first keeps none); the report's line is
// rewritten so.
std::vector<SectionLine> ReadCodedLines(SectionWriter &w, std::string_view section);
// The lines of each column code, in section order.
std::unordered_map<std::string, std::vector<const SectionLine *>> LinesByCode(const std::vector<SectionLine> &lines);
// A column's lines ending in the sub-row mark ("P","1","0","1"), at most 100, and
// the others.
struct Section5Column {
    std::vector<const SectionLine *> mainLines, subRows;
};
Section5Column SplitSection5Column(std::span<const SectionLine *const> lines, std::string_view code,
                                   std::string_view section);
// The columns of whole-number codes in numeric order: "05" and "5" are one
// column, lines without a code one ahead of all. A code that is no whole
// number fails the conversion.
std::vector<Section5Column> NumberedColumns(const std::vector<SectionLine> &lines, std::string_view section);
// One characteristic of a column's main line: its Описание with
// `description` (and the rate, for a rated row), the sub-rows that have a
// value under it, and its end tag.
void WriteCharacteristic(SectionWriter &w, const Section5Row &r, const SectionLine &main, std::string_view description,
                         std::span<const SectionLine *const> subRows);
// The same for a head line "S" with its sub-row lines "P" after it, values as
// read: the Описание stands only when `described` or a sub-row has a value
// (then with an empty description); `subRate` names a rated sub-row's rate.
void WriteHeadCharacteristic(SectionWriter &w, const Section5Row &r, const RowValues &head, bool described,
                             std::string_view description, std::span<const RowValues> subRows,
                             std::string_view subRate);

// Section 5 in its three layouts: one line per column marked "S" with its
// sub-rows marked "P" (v3.0 to v5.0); lines grouped by a column code whose
// sub-rows are marked by a run of values (v1.0, v2.0); lines grouped by a
// column code, the first the column's own (v0.1).
void WriteSection5Columns(SectionWriter &w);
void WriteSection5Marked(SectionWriter &w);
void WriteSection5Positional(SectionWriter &w);

}  // namespace quarnxml::form800p
