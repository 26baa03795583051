/*
 * Writes the XML of sub-form 808 as lists of steps, one list per form version, where a step is a
 * row table, a group of tables or a function. Plain tables are described in the header; the
 * functions here cover what a table cannot say: the start tags of section 1, the quarter dates,
 * the site list and section 5. Section 5 has three writers, one per input layout, and each gathers
 * lines into columns before it emits a Данные element per column. Elements are appended to the
 * shared SectionWriter in call order, so start and end tags must stay paired.
 */
#include "forms/800P/sub_form_808.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "core/dates.h"
#include "core/numbers.h"
#include "core/quarn_to_xml.h"
#include "core/sections.h"
#include "core/text.h"
#include "forms/800P/section5_rows.h"

namespace quarnxml::form800p {
namespace {

using namespace write808;

// A later match replaces an earlier one, so the last header row wins. The pointer goes into the
// caller's lines and is null when no row has the key.
const SectionLine *LastHeaderRow(const RowSection &spec, std::span<const SectionLine> lines) {
    const SectionLine *header = nullptr;
    for (const SectionLine &l : lines)
        if (l[spec.key] == k808HeaderRow[0]) header = &l;
    return header;
}

// --- Section 5 and the site list ---------------------------------------------

void WriteSites(SectionWriter &w) { WriteSiteList(w, "F808_PR5"); }

// The column codes, sorted as texts.
LineList CodesOf(const std::vector<SectionLine> &lines) {
    LineList codes(true);
    for (const SectionLine &l : lines) codes.Add(l[1]);
    return codes;
}

// What one column of section 5 may hold.
constexpr std::size_t kMaxSubRows = 100;       // sub-row lines, marked layout
constexpr std::size_t kMaxColumnLines = 1000;  // lines, positional layout
// Compared with the raw text of a line, so the quotes and commas are part of the mark.
constexpr std::string_view kSubRowMark = "\"P\",\"1\",\"0\",\"1\"";

// Leaves Данные open; the caller adds the end tag.
std::string ColumnStart(long long column) { return "<Данные НомГрафы=\"" + IntToStr(column) + "\">"; }

}  // namespace

std::string TableHeaderStartTag(const RowSection &spec, std::span<const SectionLine> lines) {
    std::string tag = "<" + std::string(spec.element);
    if (const SectionLine *h = LastHeaderRow(spec, lines)) {
        if (!(*h)[8].empty()) tag += " НомерТабл=" + Quoted((*h)[8]);
        if (!(*h)[9].empty()) tag += " МестоРаскр=" + Quoted((*h)[9]);
    }
    return tag + ">";
}

std::string ExplanationHeaderStartTag(const RowSection &spec, std::span<const SectionLine> lines) {
    const SectionLine *h = LastHeaderRow(spec, lines);
    // No header row and an empty value 1 both give the bare start tag, so the element is opened
    // either way.
    if (!h || (*h)[1].empty()) return "<" + std::string(spec.element) + ">";
    return "<" + std::string(spec.element) + " НомерПоясн=" + Quoted((*h)[1]) + ">";
}

// Changes the report's own input as well as the returned lines, so a later read of the section
// sees the filled-in codes.
std::vector<SectionLine> ReadCodedLines(SectionWriter &w, std::string_view section) {
    std::vector<SectionLine> lines;
    const SectionBody body = FindFormSection(w.ctx, w.form, std::string(w.NameOf(section)));
    LineList &input = w.ctx.InputLines;
    for (int i = body.First(); i <= body.Last(); ++i) {
        // The first line has no line of the section above it to take a code from.
        if (i > body.First() && QuotedValue(input[i], 1).empty())
            input.Set(i, "\"" + QuotedValue(input[i - 1], 1) + CopyFrom(input[i], 2));
        lines.push_back(ParseSectionLine(input[i]));
    }
    return lines;
}

// The pointers go into `lines`, which must outlive the map and must not be resized while it is in
// use.
std::unordered_map<std::string, std::vector<const SectionLine *>> LinesByCode(const std::vector<SectionLine> &lines) {
    std::unordered_map<std::string, std::vector<const SectionLine *>> byCode;
    for (const SectionLine &l : lines) byCode[l[1]].push_back(&l);
    return byCode;
}

std::vector<Section5Column> NumberedColumns(const std::vector<SectionLine> &lines, std::string_view section) {
    std::size_t longest = 0;
    for (const SectionLine &l : lines) longest = std::max(longest, l[1].size());
    // By the number of the code padded with "0" to one more than the longest,
    // which fails for a code that is no whole number; -1 for no code.
    std::map<long long, std::vector<const SectionLine *>> byNumber;
    for (const SectionLine &l : lines) {
        // With codes "5" and "05" the longest is 2, so both become "005" and meet under 5. The
        // extra zero also stands before a minus sign, "-1" turning into "0-1", so a written code
        // cannot land on the -1 kept for lines without one.
        const long long number =
            l[1].empty() ? -1 : static_cast<long long>(StrToInt(PadLeft(l[1], static_cast<int>(longest) + 1, '0')));
        byNumber[number].push_back(&l);
    }
    std::vector<Section5Column> columns;
    columns.reserve(byNumber.size());
    for (const auto &[number, column] : byNumber)
        columns.push_back(SplitSection5Column(column, number < 0 ? std::string() : IntToStr(number), section));
    return columns;
}

Section5Column SplitSection5Column(std::span<const SectionLine *const> lines, std::string_view code,
                                   std::string_view section) {
    Section5Column column;
    for (const SectionLine *l : lines) {
        // Only the line's last values mark it: the same run among a main
        // line's characteristics is data.
        if (!l->text.ends_with(kSubRowMark)) {
            column.mainLines.push_back(l);
            continue;
        }
        // Tested before the line is added: the 100th sub-row is still taken and the 101st throws.
        if (column.subRows.size() == kMaxSubRows)
            throw ECapacityError(std::string(section) + ": column " + (code.empty() ? "without a code" : std::string(code)) + " has more than " +
                                 IntToStr(kMaxSubRows) + " sub-row lines");
        column.subRows.push_back(l);
    }
    return column;
}

std::vector<std::string> ReportQuarterDates(SectionWriter &w) {
    const Date report = ParseReportDate(IsoDateToDotted(w.ctx.ReportDate), w.ctx.Today);
    std::vector<std::string> dates;
    // Each date is counted from the report date, not from the date before it, so a shortened day
    // does not carry over: 31 December gives 30 September, 30 June and 31 March. Section 4 picks
    // these by position as its extra values 1 to 4, so the order must stay.
    for (int months : {0, 3, 6, 9}) dates.push_back(DottedDateToIso(DateToDotted(AddMonths(report, -months))));
    return dates;
}

void WriteSiteList(SectionWriter &w, std::string_view section) {
    const std::vector<SectionLine> lines = w.Read(section);
    // An empty section writes nothing, not even an empty element.
    if (lines.empty()) return;
    w.Add("<Ф808_Р5_Сайт>");
    for (const SectionLine &l : lines) w.Add("<Данные АдресСайта=" + Quoted(l[2]) + " />");
    w.Add("</Ф808_Р5_Сайт>");
}

void WriteSection5Columns(SectionWriter &w) {
    const std::vector<SectionLine> lines = w.Read("F808_R5");
    if (lines.empty()) return;
    std::vector<RowValues> rows;
    rows.reserve(lines.size());
    for (const SectionLine &l : lines) rows.emplace_back(l, Reading::Quoted);
    // Value 45 tells a column's head line "S" from its sub-row lines "P".
    auto kind = [&](std::size_t i) { return rows[i].Value(45); };

    w.Add("<Ф808_Р5>");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Also passes over the "P" lines already taken by the head before them. A "P" line that
        // does not follow a head in an unbroken run is not written.
        if (kind(i) != "S") continue;
        const RowValues &column = rows[i];
        std::size_t subEnd = i + 1;
        while (subEnd < rows.size() && kind(subEnd) == "P") ++subEnd;
        // The column number comes from the line's own code, code 1 giving 3, while the other two
        // layouts count columns by position.
        w.Add(ColumnStart(static_cast<long long>(StrToInt(column.Value(1))) + 2));
        // A view into `rows` without the head itself: a head at 0 with "P" lines at 1 and 2 has
        // subEnd 3 and a span of two from index 1.
        const std::span<const RowValues> subRows(rows.data() + i + 1, subEnd - i - 1);
        for (const Section5Row &r : kSection5ColumnRows) {
            const std::string text = column.Value(r.value);
            const std::string next = column.Value(r.value + 1);
            // A joined characteristic counts as described when either of its two values is filled,
            // which is tested on the values and not on the joined text.
            if (r.second == Section5Second::Joined)
                WriteHeadCharacteristic(w, r, column, !text.empty() || !next.empty(), JoinedDescription(text, next), subRows,
                                        "ИндексСтавки18");
            else
                WriteHeadCharacteristic(w, r, column, !text.empty(), text, subRows, "ИндексСтавки18");
        }
        w.Add("</Данные>");
    }
    w.Add("</Ф808_Р5>");
}

// Writes the Описание even when the description is empty, unlike WriteHeadCharacteristic. For a
// rated row the rate is the value right after the text, in the main line and in the sub-rows
// alike.
void WriteCharacteristic(SectionWriter &w, const Section5Row &r, const SectionLine &main, std::string_view description,
                         std::span<const SectionLine *const> subRows) {
    const bool rated = r.second == Section5Second::RateIndex;
    w.Add("<Описание НомСтроки=" + Quoted(r.label) + " ОписаниеХар=" + Quoted(description) +
          (rated ? " ИндексСтавки18=" + Quoted(main[r.value + 1]) : "") + " >");
    for (const SectionLine *sub : subRows) {
        const std::string &text = (*sub)[r.value];
        if (text.empty()) continue;
        w.Add("<Подстрока НомПодстроки=" + Quoted((*sub)[2]) + " ОписХар=" + Quoted(text) +
              (rated ? " ИндексСтавки=" + Quoted((*sub)[r.value + 1]) : "") + " />");
    }
    w.Add("</Описание>");
}

void WriteHeadCharacteristic(SectionWriter &w, const Section5Row &r, const RowValues &head, bool described,
                             std::string_view description, std::span<const RowValues> subRows,
                             std::string_view subRate) {
    const bool rated = r.second == Section5Second::RateIndex;
    bool opened = false;
    // Opening is put off until there is something to write; `opened` then decides whether the end
    // tag is due, so a characteristic with no text anywhere leaves no trace.
    auto open = [&](std::string_view text) {
        w.Add(" <Описание НомСтроки=" + Quoted(r.label) + " ОписаниеХар=" + Quoted(text) +
              (rated ? " ИндексСтавки18=" + Quoted(head.Value(r.value + 1)) : "") + " >");
        opened = true;
    };
    if (described) open(description);
    for (const RowValues &sub : subRows) {
        const std::string subText = sub.Value(r.value);
        if (subText.empty()) continue;
        // Sub-rows of a characteristic without a description of its own
        // still stand inside its Описание.
        if (!opened) open("");
        w.Add(" <Подстрока НомПодстроки=" + Quoted(sub.Value(2)) + " ОписХар=" + Quoted(subText) +
              (rated ? " " + std::string(subRate) + "=" + Quoted(sub.Value(r.value + 1)) : "") + " />");
    }
    if (opened) w.Add(" </Описание>");
}

void WriteSection5Marked(SectionWriter &w) {
    const std::vector<SectionLine> lines = ReadCodedLines(w, "F808_R5");
    if (lines.empty()) return;
    const std::vector<Section5Column> columns = NumberedColumns(lines, "F808_R5");

    w.Add("<Ф808_Р5>");
    int position = 0;
    for (const Section5Column &split : columns) {
        // Columns are numbered by their place after sorting, from 3 on: codes 2 and 7 become
        // columns 3 and 4.
        w.Add(ColumnStart(position++ + 3));
        // Each main line writes the full set of rows, with the column's sub-rows repeated under
        // every one. A column made of sub-rows alone gives an empty Данные.
        for (const SectionLine *column : split.mainLines) {
            for (const Section5Row &r : kSection5MarkedRows) {
                const std::string &own = (*column)[r.value];
                std::string description =
                    r.second == Section5Second::Joined ? JoinedDescription(own, (*column)[r.value + 1]) : own;
                // This one row gets a single blank in place of an empty description; the others
                // keep the empty text.
                if (description.empty() && r.label == kSection5MarkedBlankRow) description = " ";
                WriteCharacteristic(w, r, *column, description, split.subRows);
            }
        }
        w.Add("</Данные>");
    }
    w.Add("</Ф808_Р5>");
}

void WriteSection5Positional(SectionWriter &w) {
    const std::vector<SectionLine> lines = ReadCodedLines(w, "F808_R5");
    if (lines.empty()) return;
    const LineList codes = CodesOf(lines);
    const auto byCode = LinesByCode(lines);
    // Maps a row to the line's values. Row 3 takes two values, so the rows after it are shifted by
    // three: row 4 reads value 7 and row 37 value 40.
    auto cell = [](const SectionLine &l, int r) -> std::string {
        if (r == 1) return l[3];
        if (r == 2) return l[4];
        if (r == 3) return l[5] + " " + l[6];
        return l[r + 3];
    };

    w.Add("<Ф808_Р5>");
    int position = 0;
    // Text order decides the column numbers: "10" sorts ahead of "2" and so gets the lower one.
    // Codes and map are built from the same lines, so the lookup finds each code.
    for (const TextView code : codes) {
        w.Add(ColumnStart(position++ + 3));
        const std::vector<const SectionLine *> &column = byCode.at(code);
        // The count includes the column's own first line. The check comes before the rows, but the
        // column's start tag has been added by then.
        if (column.size() > kMaxColumnLines)
            throw ECapacityError("F808_R5: column " + code + " has more than " + IntToStr(kMaxColumnLines) + " lines");
        for (int r = 1; r <= 37; ++r) {
            const std::string row = IntToStr(r);
            std::string first = cell(*column.front(), r);
            if (first.empty()) first = " ";
            // The first line is always .1 and the others keep their place in the column, so gaps
            // can occur: if the second line has no text for row 4 and the third has, the output
            // holds 4.1 and 4.3.
            w.Add("<Описание НомСтроки=" + Quoted(row + ".1") + " ОписаниеХар=" + Quoted(first) + " >");
            // Each later line with a text for the row is a sub-row named by its line.
            for (std::size_t i = 1; i < column.size(); ++i)
                if (const std::string text = cell(*column[i], r); !text.empty())
                    w.Add("<Подстрока НомПодстроки=" + Quoted(row + "." + IntToStr(static_cast<long long>(i) + 1)) +
                          " ОписХар=" + Quoted(text) + " />");
            w.Add("</Описание>");
        }
        w.Add("</Данные>");
    }
    w.Add("</Ф808_Р5>");
}

namespace {

using namespace write808;

// The order of the steps is the order of the elements in the output. This version shares section 1
// and the 2.1 group with v1.0, but has a single section 3 table and a section 4 without dates.
constexpr WriterStep k808V01[] = {
    {.rows = &k808R1V10},   {.group = &k808R21V10}, {.rows = &k808R2111V01}, {.rows = &k808R22V01},
    {.rows = &k808R23V01},  {.rows = &k808R3V01},   {.rows = &k808R4V01},    {WriteSection5Positional},
    {WriteSites},           {.rows = &k808SP},
};
constexpr WriterStep k808V10[] = {
    {.rows = &k808R1V10},  {.group = &k808R21V10}, {.rows = &k808R2111V10}, {.rows = &k808R22V10},
    {.rows = &k808R23V10}, {.rows = &k808R3V10},   {.rows = &k808R32V10},   {.rows = &k808R33V10},
    {.rows = &k808R4},     {WriteSection5Marked},  {WriteSites},            {.rows = &k808SP},
};
// Adds the tables of sections 1_1 and 3_4, and takes 2.1 from one section instead of a group of
// three.
constexpr WriterStep k808V20[] = {
    {.rows = &k808R1},  {.rows = &k808R11}, {.rows = &k808R21V30}, {.rows = &k808R22},
    {.rows = &k808R23}, {.rows = &k808R3},  {.rows = &k808R32},    {.rows = &k808R33},
    {.rows = &k808R34}, {.rows = &k808R4},  {WriteSection5Marked}, {WriteSites},
    {.rows = &k808SP},
};
// Unlike v2.0 it has no section 4 and reads section 5 as head and sub-row lines.
constexpr WriterStep k808V30[] = {
    {.rows = &k808R1},  {.rows = &k808R11}, {.rows = &k808R21V30}, {.rows = &k808R22},
    {.rows = &k808R23}, {.rows = &k808R3},  {.rows = &k808R32},    {.rows = &k808R33},
    {.rows = &k808R34}, {WriteSection5Columns}, {WriteSites},      {.rows = &k808SP},
};
// Differs from v3.0 only in table 2.1, which is again a group of three sections.
constexpr WriterStep k808V50[] = {
    {.rows = &k808R1},  {.rows = &k808R11}, {.group = &k808R21V50}, {.rows = &k808R22},
    {.rows = &k808R23}, {.rows = &k808R3},  {.rows = &k808R32},     {.rows = &k808R33},
    {.rows = &k808R34}, {WriteSection5Columns}, {WriteSites},       {.rows = &k808SP},
};

}  // namespace

// The extern declarations in the header give these constants external linkage; without them a
// const at namespace scope would be local to this source file.
const StepList k808StepsV01{k808V01};
const StepList k808StepsV10{k808V10};
const StepList k808StepsV20{k808V20};
const StepList k808StepsV30{k808V30};
const StepList k808StepsV50{k808V50};

}  // namespace quarnxml::form800p
