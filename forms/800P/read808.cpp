/*
 * Turns the elements of sub-form 808 into text sections, with one list of steps per version. Most
 * entries are table-driven sections; the code here covers the rest: the risk-weighted rows,
 * Section 5 and the site addresses. Risk rows are classified one by one in document order, because
 * one rule depends on a number remembered from an earlier row. Section 5 comes as elements per
 * column, so Section5Reader gathers a column's texts in a grid, writes them as lines when the next
 * column begins, and starts afresh.
 */
#include "forms/800P/read808.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_set>

#include "core/errors.h"
#include "core/numbers.h"
#include "core/text.h"
#include "forms/800P/section5_rows.h"
#include "forms/800P/sub_form_808.h"
#include "forms/shared/node_walk.h"

namespace quarnxml::form800p {
namespace {

// --- Section 2.1.2 ----------------------------------------------------------------

enum class RiskTest : std::uint8_t {
    NumberIs,
    // The coefficient is 1250 and the number begins so; the row numbered
    // as it with ".1" after it is then remembered.
    RateAndNumberBegins,
    Remembered,  // the number is the one remembered, which is forgotten then
    NumberBegins,
};
// A line has 14 values: the category, the nine of kRiskValues and the four codes, so codes stays
// four long even when the last is empty. The number is not looked at for Remembered.
struct RiskRule {
    RiskTest test;
    std::string_view number;
    std::string_view category;  // value 1
    std::array<std::string_view, 4> codes;  // values 11 to 14
};
// In order: the first rule that holds takes the row.
constexpr RiskRule kRiskRules[] = {
    {RiskTest::NumberIs, "2.2", "с повышенными коэффициентами риска, всего, в том числе:", {"1", "1", "1", ""}},
    {RiskTest::RateAndNumberBegins, "2.2.", "с коэффициентом риска 1250 процентов, всего, в том числе:",
     {"3", "1", "2", ""}},
    {RiskTest::Remembered, "",
     "по сделкам по уступке ипотечным агентам или специализированным обществам денежных требований, в том числе "
     "удостоверенных закладными",
     {"4", "1", "3", ""}},
    {RiskTest::NumberIs, "3", "Кредиты на потребительские цели, всего, в том числе:", {"5", "1", "4", ""}},
    {RiskTest::NumberBegins, "2.2.", "с коэффициентом риска", {"2", "1", "0", "1"}},
    {RiskTest::NumberBegins, "3.", "с коэффициентом риска", {"6", "1", "0", "4"}},
};
constexpr std::string_view kRiskRate = "1250";

// Values 2 to 10 of a risk-weighted line.
constexpr std::string_view kRiskValues[] = {"КоэфициентРискаПроцент", "НомПояснения", "ЗначГр4", "ЗначГр5", "ЗначГр6",
                                            "ЗначГр7", "ЗначГр8", "ЗначГр9", "НомСтроки"};

const RiskRule *RuleOf(std::string_view number, std::string_view rate, std::string &remembered) {
    for (const RiskRule &rule : kRiskRules) {
        switch (rule.test) {
            case RiskTest::NumberIs:
                if (number == rule.number) return &rule;
                break;
            case RiskTest::RateAndNumberBegins:
                if (rate == kRiskRate && StartsWith(number, rule.number)) {
                    remembered = std::string(number) + ".1";
                    return &rule;
                }
                break;
            case RiskTest::Remembered:
                if (number == remembered) {
                    // Forgotten after one use, so a second row with that number falls through to
                    // the general rules.
                    remembered.clear();
                    return &rule;
                }
                break;
            case RiskTest::NumberBegins:
                if (StartsWith(number, rule.number)) return &rule;
                break;
        }
    }
    return nullptr;
}

constexpr std::string_view kRiskSection = "F808_R2_1_2";
constexpr std::string_view kRiskPath = "Ф808_Р2.1Данные";

// --- Section 5 --------------------------------------------------------------------

constexpr int kCells = 50;  // a row's cells: the characteristic's own and its sub-rows'

// The cells of the rows of one column, rows by number, cells from 1.
class Section5Grid {
public:
    // Grows the grid as needed. The cell has to be at least 1, as it is stored at cell - 1. The
    // reference is good until the next call, whose resize may move the cells.
    std::string &At(int row, int cell) {
        if (static_cast<std::size_t>(row) >= rows_.size()) rows_.resize(static_cast<std::size_t>(row) + 1);
        std::vector<std::string> &cells = rows_[static_cast<std::size_t>(row)];
        if (static_cast<std::size_t>(cell) > cells.size()) cells.resize(static_cast<std::size_t>(cell));
        return cells[static_cast<std::size_t>(cell - 1)];
    }
    std::string Get(int row, int cell) const {
        if (static_cast<std::size_t>(row) >= rows_.size()) return {};
        const std::vector<std::string> &cells = rows_[static_cast<std::size_t>(row)];
        return static_cast<std::size_t>(cell) <= cells.size() ? cells[static_cast<std::size_t>(cell - 1)]
                                                                : std::string();
    }
    void Clear() {
        // The rows stay and their cells are emptied, so texts of one column cannot show up in the
        // next.
        for (std::vector<std::string> &cells : rows_) cells.clear();
    }

private:
    std::vector<std::vector<std::string>> rows_;
};

// One column's state while its records are read.
class Section5Reader {
public:
    // Finds the range of rows that a line holds from the label table of the layout. For the column
    // layout it also joins labels and rows into two parallel lists for RowOfNumber: labels A and B
    // with rows 3 and 4 would give "A,B" and "3,4".
    Section5Reader(Reader &r, const Section5Layout &layout) : r_(r), layout_(layout) {
        const bool marked = layout.placement == Section5Placement::Marked;
        for (const Section5Row &row : marked ? std::span<const Section5Row>(kSection5MarkedRows)
                                             : std::span<const Section5Row>(kSection5ColumnRows)) {
            const int at = RowOf(row);
            first_ = first_ == 0 ? at : std::min(first_, at);
            // A characteristic with a second part also takes the row after its own, so the range
            // has to reach one further.
            last_ = std::max(last_, at + (row.second == Section5Second::None ? 0 : 1));
            if (!marked) {
                keys_ += (keys_.empty() ? "" : ",") + std::string(row.label);
                values_ += (values_.empty() ? "" : ",") + IntToStr(row.value);
            }
        }
    }

    // Collects the records of the columns in document order, then makes one pass over them.
    // Columns are told apart by a change of number: records of columns 3, 3, 4 write column 3 when
    // the 4 arrives. Records of one column therefore have to stand together, or the column comes
    // out in several pieces.
    void Read() {
        NodeTable &nodes = r_.nodes;
        const std::string rowPath = DataPath("Ф808_Р5ДанныеОписание");
        std::vector<int> records;
        // The column number flows from the column's Данные down to its rows and
        // sub-rows; a sub-row belongs to the description around it (a
        // description without attributes is one without a number).
        std::vector<int> bare;  // the token after which no sub-row has a characteristic
        for (const ElementAt &e : nodes.ElementsWithPathPrefix(rowPath)) {
            if (!e.record) {
                if (e.tagb == rowPath) bare.push_back(e.num);
                continue;
            }
            InheritAttribute(nodes, e.record, "НомГрафы");
            if (nodes[e.record].uzel.empty()) records.push_back(e.record);
        }
        const std::vector<int> empty = EmptyColumns(rowPath);
        records.insert(records.end(), empty.begin(), empty.end());
        // The empty columns were found apart from the rows; sorting puts them back at their places
        // in the document.
        std::sort(records.begin(), records.end());
        r_.Begin(layout_.section);
        std::optional<std::string> column;
        std::size_t next = 0;  // the first of `bare` not yet passed
        for (int i : records) {
            const TextView comm = nodes[i].comm;
            std::string g = AttributeOf(comm, "НомГрафы");
            // The binary search needs the list in ascending order, which it has from the node
            // order of the walk in EmptyColumns.
            const bool alone = std::binary_search(empty.begin(), empty.end(), i);
            if (column && (alone || g != *column)) {
                WriteColumn(*column);
                Restart();
                column.reset();
            }
            if (alone) {
                // The grid is clear at this point, so this gives one line without texts and no
                // sub-row lines.
                WriteColumn(g);
                continue;
            }
            if (!column) column = std::move(g);
            // Past a description without attributes, sub-rows have none to belong to.
            while (next < bare.size() && bare[next] < nodes[i].num) {
                current_ = nullptr;
                ++next;
            }
            // The tests go from a numbered characteristic to a description without a number and
            // then to a sub-row. The middle one clears current_, or the sub-rows inside that
            // description would land on the characteristic before it.
            if (const std::string row = AttributeOf(comm, "НомСтроки"); !row.empty())
                PlaceCharacteristic(row, comm);
            else if (nodes[i].tagb == rowPath)
                current_ = nullptr;  // a description without a number
            else if (const std::string sub = AttributeOf(comm, "НомПодстроки"); !sub.empty())
                PlaceSubRow(sub, comm);
        }
        if (column) WriteColumn(*column);
        r_.End(layout_.section);
    }

private:
    // The column layout's Данные without descriptions, in node order: its text
    // direction writes a column line without any as such an element, so it
    // comes back as that line, empty. Its descriptions are the elements
    // inside it.
    std::vector<int> EmptyColumns(std::string_view rowPath) const {
        std::vector<int> empty;
        if (layout_.placement != Section5Placement::Columns) return empty;
        const NodeTable &nodes = r_.nodes;
        std::unordered_set<std::int32_t> described;  // the start tags of Данные holding a description
        for (const ElementAt &e : nodes.ElementsWithPath(rowPath)) described.insert(e.parent);
        for (const ElementAt &e : nodes.ElementsWithPath(DataPath("Ф808_Р5Данные"))) {
            std::int32_t number = 0;
            if (!e.record || !TryStrToInt(AttributeOf(e.comm, "НомГрафы"), number)) continue;
            if (!described.contains(e.num)) empty.push_back(e.record);
        }
        return empty;
    }

    int RowOf(const Section5Row &row) const {
        // A marked value of 5 is row 3, for example; the column layout uses the value as it is.
        return layout_.placement == Section5Placement::Marked ? row.value - 2 : row.value;
    }

    // Everything here belongs to one column. A cells_ left over would add empty sub-row lines, and
    // a current_ left over would take in sub-rows of the next column.
    void Restart() {
        grid_.Clear();
        ordinals_.Reset();
        cells_ = 1;
        current_ = nullptr;
    }

    // The label table's row of a characteristic's number; none for a number
    // the table lacks, whose characteristic and sub-rows are dropped.
    const Section5Row *RowOfNumber(std::string_view number) const {
        if (layout_.placement == Section5Placement::Marked) {
            const std::string label = IntToStr(StrToInt(number));
            for (const Section5Row &row : kSection5MarkedRows)
                if (row.label == label) return &row;
            return nullptr;
        }
        const std::int32_t value = LookupPair(keys_, values_, number, static_cast<int>(kSection5ColumnRows.size()));
        for (const Section5Row &row : kSection5ColumnRows)
            if (row.value == value) return &row;
        return nullptr;
    }

    void PlaceCharacteristic(std::string_view number, std::string_view comm) {
        // Set even when no row is found, so that the sub-rows that follow are dropped with their
        // characteristic.
        current_ = RowOfNumber(number);
        if (!current_) return;
        const int at = RowOf(*current_);
        const std::string text = AttributeOf(comm, "ОписаниеХар");
        const bool marked = layout_.placement == Section5Placement::Marked;
        switch (current_->second) {
            // With "643 rouble" the row gets 643 and the row after it the rest. The column layout
            // splits only when the three characters read as a number, so "ABC text" stays whole
            // there, while the marked layout splits it. Unsplit text goes to the second row and
            // leaves the first untouched.
            case Section5Second::Joined: {
                // A code of three characters before the first blank has a row of its own.
                const bool split = text.size() >= 4 && text[3] == ' ' && (marked || IsFloatText(Copy(text, 1, 3)));
                if (split) {
                    grid_.At(at, 1) = Copy(text, 1, 3);
                    grid_.At(at + 1, 1) = marked ? Copy(text, 5, 255) : Trim(Copy(text, 4, 255));
                } else {
                    grid_.At(at + 1, 1) = marked ? Copy(text, 1, 255) : text;
                }
                break;
            }
            case Section5Second::RateIndex: {
                const std::string rate = AttributeOf(comm, "ИндексСтавки18");
                // In the column layout an empty attribute leaves the cell as it was, so text and
                // rate may come from two elements with the same number; the marked layout
                // overwrites.
                if (marked || !text.empty()) grid_.At(at, 1) = text;
                if (marked || !rate.empty()) grid_.At(at + 1, 1) = rate;
                break;
            }
            case Section5Second::None:
                grid_.At(at, 1) = text;
                break;
        }
    }

    // A sub-row goes to the row of the characteristic before it in its column.
    void PlaceSubRow(std::string_view number, std::string_view comm) {
        if (!current_) return;
        int cell = 0;
        // The ordinals are reset per column and not per characteristic, so the sub-rows of a
        // column's characteristics share one numbering.
        if (layout_.subRowCell == SubRowCell::Ordinal) {
            cell = ValueOrdinal(number, ordinals_);
            // Cell 1 is the characteristic's own, which leaves 49 of the 50 for sub-rows.
            if (cell > kCells)
                throw ECapacityError(std::string(layout_.section) + ": a column holds at most " +
                                     IntToStr(kCells - 1) + " sub-rows");
            cells_ = ordinals_.Count();
        } else {
            const std::size_t point = number.find('.');
            // Number 7.3 gives cell 3, and so does a plain 3.
            cell = StrToInt(point == std::string_view::npos ? number : ExtractField(number, '.', 2));
            if (cell < 1 || cell > kCells)
                throw ECapacityError(std::string(layout_.section) + ": a sub-row number is from 1 to " +
                                     IntToStr(kCells));
            // Numbers may leave gaps or come in any order: 5 and then 2 keep cells_ at 5, and
            // cells 3 and 4 are written as empty lines.
            cells_ = std::max(cells_, cell);
        }
        const int at = RowOf(*current_);
        grid_.At(at, cell) = AttributeOf(comm, "ОписХар");
        if (current_->second == Section5Second::RateIndex) grid_.At(at + 1, cell) = AttributeOf(comm, layout_.subRowRate);
    }

    // Column number 4 with three cells in use gives a line "2", "1" with the characteristics' own
    // texts, then lines "", "2" and "", "3" with those of the sub-rows. Each holds the rows first_
    // to last_ and ends in its four markers.
    void WriteColumn(std::string_view column) {
        auto line = [&](std::string head, std::string sub, int cell, std::initializer_list<std::string_view> tail) {
            std::vector<std::string> values{std::move(head), std::move(sub)};
            for (int row = first_; row <= last_; ++row) values.push_back(grid_.Get(row, cell));
            values.insert(values.end(), tail.begin(), tail.end());
            r_.Line(values);
        };
        line(IntToStr(static_cast<long long>(StrToInt(column)) - 2), "1", 1, {"S", "1", "1", ""});
        for (int c = 2; c <= cells_; ++c) line("", IntToStr(c), c, {"P", "1", "0", "1"});
    }

    Reader &r_;
    const Section5Layout &layout_;
    int first_ = 0, last_ = 0;       // the rows a line holds
    std::string keys_, values_;      // the column layout's labels and rows, as lists
    Section5Grid grid_;
    ValueOrdinals ordinals_;
    int cells_ = 1;                  // cells in use in the column
    const Section5Row *current_ = nullptr;  // the characteristic sub-rows belong to
};

void ReadR5V20(Reader &r) { ReadSection5(r, kSection5V20); }
void ReadR5V30(Reader &r) { ReadSection5(r, kSection5V30); }

// Section 5 and the sites are absent here because the v1.0 list in read.cpp runs them as steps of
// its own.
constexpr ReaderStep k808V10[] = {
    {.section = &k808R1V10},    {.section = &k808R211V10}, {Read808RiskRowsV10},     {.section = &k808R213V10},
    {.section = &k808R2111V10}, {.section = &k808R22V10},  {.section = &k808R23V10}, {.section = &k808R3},
    {.section = &k808R32},      {.section = &k808R33V10},  {.section = &k808R4V10},  {.section = &k808SP},
};
constexpr ReaderStep k808V20[] = {
    {.section = &k808R1V20}, {.section = &k808R11}, {.section = &k808R211V20}, {.section = &k808R22},
    {.section = &k808R23},   {.section = &k808R3},  {.section = &k808R32},     {.section = &k808R33},
    {.section = &k808R34},   {.section = &k808R4},  {ReadR5V20},               {Read808Sites},
    {.section = &k808SP},
};
constexpr ReaderStep k808V30[] = {
    {.section = &k808R1V30}, {.section = &k808R11}, {.section = &k808R211V30}, {.section = &k808R22},
    {.section = &k808R23},   {.section = &k808R3},  {.section = &k808R32},     {.section = &k808R33},
    {.section = &k808R34},   {ReadR5V30},           {Read808Sites},               {.section = &k808SP},
};
// Adds the risk rows and k808R213V50 to the steps of v3.0 and has its own k808R211V50; Section 5
// keeps the v3.0 layout.
constexpr ReaderStep k808V50[] = {
    {.section = &k808R1V30}, {.section = &k808R11}, {.section = &k808R211V50}, {Read808RiskRows},
    {.section = &k808R213V50}, {.section = &k808R22}, {.section = &k808R23},   {.section = &k808R3},
    {.section = &k808R32},   {.section = &k808R33}, {.section = &k808R34},     {ReadR5V30},
    {Read808Sites},             {.section = &k808SP},
};

}  // namespace

void Read808RiskRows(Reader &r) { ReadRiskRows(r, kRiskSection); }

// Lines are gathered first so that no section is opened when no rule takes a row. The elements
// have to be walked in document order, as the remembered number passes from one row to the next.
void ReadRiskRows(Reader &r, std::string_view section) {
    std::vector<std::vector<std::string>> lines;
    std::string remembered;
    for (const ElementAt &e : r.nodes.ElementsWithPath(DataPath(kRiskPath))) {
        const TextView comm = e.comm;
        const RiskRule *rule =
            RuleOf(AttributeOf(comm, "НомСтроки"), AttributeOf(comm, "КоэфициентРискаПроцент"), remembered);
        if (!rule) continue;
        std::vector<std::string> &line = lines.emplace_back();
        line.emplace_back(rule->category);
        for (std::string_view name : kRiskValues) line.push_back(AttributeOf(comm, name));
        line.insert(line.end(), rule->codes.begin(), rule->codes.end());
    }
    if (lines.empty()) return;
    r.Begin(section);
    for (const std::vector<std::string> &line : lines) r.Line(line);
    r.End(section);
}

void Read808RiskRowsV10(Reader &r) { ReadRiskRowsByNumber(r, kRiskSection); }

// Unlike ReadRiskRows it picks rows by the start of their number and writes the section even when
// empty. The row 1.4 itself is the total: it gets a fixed name and the markers 1, 1 and blank,
// while 1.4.1 takes its name from НаимПоказ and gets 1, 0, 1.
void ReadRiskRowsByNumber(Reader &r, std::string_view section) {
    static constexpr std::string_view kValues[] = {"ЗначГр4", "ЗначГр5", "ЗначГр6", "ЗначГр7", "ЗначГр8", "ЗначГр9"};
    r.Begin(section);
    for (const ElementAt &e : r.nodes.ElementsWithPath(DataPath(kRiskPath))) {
        const TextView comm = e.comm;
        const std::string code = AttributeOf(comm, "НомСтроки");
        if (!code.starts_with("1.4")) continue;
        const bool total = code == "1.4";
        std::vector<std::string> line{total ? std::string(k808Total100Name) : AttributeOf(comm, "НаимПоказ"),
                                      AttributeOf(comm, "НомПояснения")};
        for (std::string_view name : kValues) {
            std::string v = AttributeOf(comm, name);
            // Missing amounts become 0, while a missing name or explanation number stays empty.
            line.push_back(v.empty() ? "0" : std::move(v));
        }
        line.push_back(code);
        static constexpr std::string_view kTotalMarkers[] = {"1", "1", ""}, kMarkers[] = {"1", "0", "1"};
        for (std::string_view marker : total ? kTotalMarkers : kMarkers) line.emplace_back(marker);
        r.Line(line);
    }
    r.End(section);
}

void ReadSection5(Reader &r, const Section5Layout &layout) { Section5Reader(r, layout).Read(); }

void ReadSiteList(Reader &r, std::string_view section) {
    const std::vector<ElementAt> sites = r.nodes.ElementsWithPath(DataPath("Ф808_Р5_СайтДанные"));
    if (sites.empty()) return;
    r.Begin(section);
    int number = 0;
    for (const ElementAt &e : sites) r.Line({IntToStr(++number), AttributeOf(e.comm, "АдресСайта")});
    r.End(section);
}

void Read808Section5V10(Reader &r) { ReadSection5(r, kSection5V10); }
void Read808Sites(Reader &r) { ReadSiteList(r, "F808_PR5"); }

// These wrappers give the lists names under which read.cpp can nest each as one step.
const ReaderSteps k808ReadV10{k808V10};
const ReaderSteps k808ReadV20{k808V20};
const ReaderSteps k808ReadV30{k808V30};
const ReaderSteps k808ReadV50{k808V50};

}  // namespace quarnxml::form800p
