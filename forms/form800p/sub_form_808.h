// Sub-form 808 of form 800P: its steps in each version, and the pieces its
// tables use that a table cannot say, for the 808 variant's tables too.
#pragma once

#include <span>
#include <string>
#include <unordered_map>
#include <string_view>
#include <vector>

#include "forms/form800p/section_writer.h"

namespace quarnxml {

// The name of the v0.1 and v1.0 total of assets weighted at 100 %, which
// the writers leave out and the reader puts back.
inline constexpr std::string_view k808Total100Name = "Активы с коэффициентом риска 100%, всего, из них:";

// The 808 steps of each version, in output order.
extern const StepList k808StepsV01;
extern const StepList k808StepsV10;
extern const StepList k808StepsV20;
extern const StepList k808StepsV30;
extern const StepList k808StepsV50;

// The start tag of section 1 from its last header row (key "999"): with
// НомерТабл and МестоРаскр from values 8 and 9, or, in the older layout,
// НомерПоясн from value 1; each only when the value is not empty.
std::string TableHeaderStartTag(const RowSection &spec, std::span<const SectionLine> lines);
std::string ExplanationHeaderStartTag(const RowSection &spec, std::span<const SectionLine> lines);

// The report date and the dates 3, 6 and 9 months before it, as YYYY-MM-DD
// (a day the month lacks becomes its last day).
std::vector<std::string> ReportQuarterDates(SectionWriter &w);

// The site list: one Данные line per body line with the address of value 2.
void WriteSiteList(SectionWriter &w, std::string_view section);

// Section 5's lines, each with an empty column code (value 1) given the
// code of the line before it; the report's line is rewritten so.
std::vector<SectionLine> ReadCodedLines(SectionWriter &w, std::string_view section);
// The lines of each column code, in section order.
std::unordered_map<std::string, std::vector<const SectionLine *>> LinesByCode(const std::vector<SectionLine> &lines);
// The column codes, each padded with "0" to one more than the longest, sorted:
// numeric order.
LineList PaddedCodes(const std::vector<SectionLine> &lines);
// A column's lines marked as its sub-rows ("P","1","0","1"), at most 100, and
// the others.
struct Section5Column {
    std::vector<const SectionLine *> mainLines, subRows;
};
Section5Column SplitSection5Column(std::span<const SectionLine *const> lines, std::string_view code,
                                   std::string_view section);

// Section 5 in its three layouts: one line per column marked "S" with its
// sub-rows marked "P" (v3.0 to v5.0); lines grouped by a column code whose
// sub-rows are marked by a run of values (v1.0, v2.0); lines grouped by a
// column code, the first the column's own (v0.1).
void WriteSection5Columns(SectionWriter &w);
void WriteSection5Marked(SectionWriter &w);
void WriteSection5Positional(SectionWriter &w);

}  // namespace quarnxml
