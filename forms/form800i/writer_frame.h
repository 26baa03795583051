// Pieces the text-to-XML writers of form 800I (keys 8002 and 8005) share:
// integer parts, wrappers that vanish when empty, the removal of empty
// element pairs, and the transposition of a column table into records.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/context.h"
#include "core/report_kind.h"
#include "forms/form800i/groups.h"
#include "forms/shared/shapes.h"

namespace quarnxml::form800i {

// The report-kind rule of every document of the form: a contents record of
// 800I gives ОКУД 0409802 unless it names sub-form 805's.
inline constexpr report_kind::Rule kKindRules[] = {
    {.when = {report_kind::Is(report_kind::Subject::SodFormCode, "800I"),
              report_kind::IsNot(report_kind::Subject::Okud, "0409805")},
     .cases = {report_kind::Always(report_kind::SetOkud("0409802"))}},
};

// The text before the first "." of a value, trimmed: "1234.56" gives
// "1234", ".5" and "" give "".
std::string IntegerPart(std::string_view value);

// A wrapper element whose content may turn out empty: OpenWrapper adds its
// start tag (with `attributes`, such as its number, when given) and returns
// the count of lines before it; CloseWrapper adds its end tag, or takes the
// start tag back when nothing came in between.
int OpenWrapper(LineList &out, std::string_view name, std::string_view attributes = {});
void CloseWrapper(LineList &out, std::string_view name, int openIndex);

// Removes every element line without attributes that is directly followed
// by its own end tag, together with it, until no such pair is left, so that
// a wrapper emptied by the removal goes too. A line's element is its first
// blank-separated word; a line with attributes ("<Группа
// КатегорияГруппы=\"КО\" >") carries data and stays, and a self-closing line
// has no end tag of its own and stays too.
void RemoveEmptyPairs(LineList &lines);

// How a column table (one line per row code, one column per group) is read.
enum class NumberLine : std::uint8_t {
    Prefixed,  // a line beginning with "NUM","
    Value,     // a line whose value 1 is NUM
};
struct ColumnTableRules {
    LastGroup last = LastGroup::IU;  // the group code of column 8
    // A row line whose value 1 does not begin with a digit (a heading)
    // keeps its place but gives no value.
    bool digitTest = true;
    // Every number line becomes "NUM", "", the integer parts of its values
    // 3 to 8, "", "" before it is read (in place: as a row line too).
    bool cutNumbers = false;
    NumberLine numberLine = NumberLine::Prefixed;
};

// The nine column records of a column table, in the layout of a participant
// table line: group code ("GO", the six groups, "8" for the corrections, "9"
// for the totals), number ("0" for the head organisation, else the number
// line's value of the column), then value r + 2 the column's value in row r,
// row r being the r-th line after the body's first. Each ends in `,"` after
// three empty values. The number line is the first in text order of the
// lines `rules` takes for one; without one there are no records. A body of
// more lines than 396 exceeds the table's 400 value slots.
std::vector<std::string> TransposeColumnTable(std::vector<SectionLine> body, const ColumnTableRules &rules);

// The lines of `a` sorted in text order without regard to case, equal lines
// kept; then each line of `b` put in its place unless an equal one is there.
std::vector<std::string> MergeSorted(std::vector<std::string> a, std::span<const std::string> b);
// All lines sorted in text order without regard to case, equal lines once
// (the first met).
std::vector<std::string> SortedDistinct(std::vector<std::string> lines);

}  // namespace quarnxml::form800i
