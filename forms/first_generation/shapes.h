// Shapes the first-generation text-to-XML bodies share: the lines of a
// section with their values read once, row elements built from column
// tables, tables of rows selected from a section, rows under fixed row
// codes, and lines grouped by a key. A form gives its tables; the shapes
// write them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/form.h"

namespace quarnxml {

// A body line of a section and its quoted values, value k being what
// QuotedValue(text, k) gives. Line and values are views of the report.
struct SectionLine {
    TextView text;
    std::vector<TextView> values;  // value k at k - 1

    // Empty for a value the line does not have.
    TextView operator[](int k) const;
    // Value k (the line grows to it) becomes `value`, which the line keeps.
    void Set(int k, std::string value);
    // ... a view of text that lives as long as the line (another line's value).
    void Refer(int k, TextView value);

private:
    std::vector<std::shared_ptr<const std::string>> kept_;
};

// The line's values are views of `text`, which must outlive it.
SectionLine ParseSectionLine(std::string_view text);

// The text between double quotes; "<name>" and "</name>".
std::string Quoted(std::string_view text);
std::string StartTag(std::string_view name);
std::string EndTag(std::string_view name);
// The body of "BEGIN_FORM <name> FULL" .. "END_FORM <name> ", sought only
// when FormCode holds the form's code letters (otherwise it has no lines).
std::vector<SectionLine> ReadSection(Context &ctx, const FormDescriptor &form, std::string_view name);

// An empty value takes the same value of the line before it, as already
// filled; the first line has no line before it and keeps its value. With
// `only`, only the lines it accepts are filled.
void FillDown(std::vector<SectionLine> &lines, int value, bool (*only)(const SectionLine &) = nullptr);

// How a value is written: as it stands (nullptr) or converted.
using ValueMap = std::string (*)(std::string_view);
std::string IsoDate(std::string_view dotted);  // DottedDateToIso

// One attribute of a row element: its name and the value it is taken from.
struct Column {
    std::string_view name;
    int value = 0;
    ValueMap map = nullptr;
};

// A row element by the attribute-list rule: the opening text, each attribute
// whose value is not empty as name="value" and a blank, the closing text.
struct RowSpec {
    std::string_view opening;
    std::span<const Column> columns;
    std::span<const Column> tail;  // columns after `columns` that several rows share
    bool always = true;  // written also when no attribute is
    std::string_view closing = "/>";
};

// Adds the row of one line; returns whether it was written.
bool AddRow(Context &ctx, const RowSpec &row, const SectionLine &line);

// The lines a table takes from its section: every test given must pass.
struct Selector {
    int value = 0;            // value `value` is `equals` (0: no such test)
    std::string_view equals;
    // The line holds one of these texts anywhere (none given: no such test).
    // Marks are values in quotes after another value, so a mark text starts
    // with the closing quote and comma of the value before it: R"(","S","1")";
    // a text ending in `","` asks for a further value, one ending in `""` for
    // an empty one.
    std::array<std::string_view, 2> marks{};
    int filled = 0;           // value `filled` is not empty (0: no such test)

    bool Selects(const SectionLine &line) const;
};

enum class Presence : std::uint8_t {
    WithLines,  // the container is written when the table takes a line
    WithRows,   // ... when a row is written
    Always,
};

// A container of rows, one row per line the selector takes, in section order.
struct TableSpec {
    std::string_view container;  // "Данные_Лицензий": "<Данные_Лицензий>" .. "</Данные_Лицензий>"
    Selector select;
    RowSpec row;
    Presence presence = Presence::WithLines;
};

std::vector<const SectionLine *> SelectLines(std::span<const SectionLine> lines, const Selector &select);
void WriteTable(Context &ctx, const TableSpec &table, std::span<const SectionLine> lines);
// The same for lines already taken.
void WriteContainer(Context &ctx, const TableSpec &table, std::span<const SectionLine *const> lines);

// A table of fixed row codes: value 1 of a line is its code, and each row is
// an element named "_" and the code, its lines written in the order of the
// codes and, within a code, in section order. A line that gives no attribute
// is not written; a line whose code is not in the table neither.
struct CodedTableSpec {
    std::string_view container;
    std::span<const std::string_view> codes;
    std::span<const Column> columns;
    std::string_view closing;  // after the blank that follows the last attribute
};

// Writes the container when the section has lines, also when none is written.
void WriteCodedTable(Context &ctx, const CodedTableSpec &table, std::span<const SectionLine> lines);

// One key and its items, in item order.
struct KeyGroup {
    std::string key;
    std::vector<std::size_t> members;
};

// The distinct keys of items 0 .. keys.size() - 1 and their items. Keys are
// told apart and items given to them by one exact comparison; the groups come
// in the order of the case-insensitive text comparison, keys that differ only
// in letter case in the order first met. With `skipEmpty` an empty key makes
// no group.
std::vector<KeyGroup> GroupByKey(std::span<const std::string> keys, bool skipEmpty = false);
// The place of each of `count` items' group among `groups`; an item of no
// group gets the place after the last.
std::vector<std::size_t> GroupRanks(const std::vector<KeyGroup> &groups, std::size_t count);
// Orders `items` by their rank, keeping the order of items of equal rank.
void OrderByRank(std::vector<std::size_t> &items, const std::vector<std::size_t> &rank);

// The key of every line: its value k.
std::vector<std::string> KeysOf(std::span<const SectionLine> lines, int k);

}  // namespace quarnxml
