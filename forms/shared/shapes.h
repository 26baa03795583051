// Shapes the text-to-XML bodies of every subsystem share: the lines of a
// section with their values read once, row elements built from column
// tables, tables of rows selected from a section, rows under fixed row
// codes, and lines grouped by a key. A form gives its tables; the shapes
// write them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/form.h"
#include "core/sections.h"
#include "platform/shared.h"

namespace quarnxml {

// A body line of a section and its quoted values, value k being what
// QuotedValue(text, k) gives. Line and values are views: of the report, or
// of text the line keeps.
struct SectionLine {
    SectionLine() = default;
    // A line of its own, not of the report: the line keeps both.
    SectionLine(std::string text, std::vector<std::string> values);

    TextView text;
    std::vector<TextView> values;  // value k at k - 1

    // Empty for a value the line does not have.
    TextView operator[](int k) const;
    // Value k (the line grows to it) becomes `value`, which the line keeps.
    void Set(int k, std::string value);
    // ... a view of text that lives as long as the line (another line's value).
    void Refer(int k, TextView value);

private:
    friend SectionLine ParseSectionLine(std::string_view text);
    void Keep(std::string ownText);  // the line's text, kept

    std::vector<platform::Shared<const std::string>> kept_;
};

// The line keeps a copy of `text`.
SectionLine ParseSectionLine(std::string_view text);
// The same for text that outlives the line (a line of a list): no copy.
SectionLine ViewSectionLine(std::string_view text);

// The body of a version that is known but has no layout of its data, in
// either direction: it writes nothing.
void EmptyBody(Context &ctx, const FormDescriptor &form, const FormVersion &);

// The text between double quotes; "<name>" and "</name>".
std::string Quoted(std::string_view text);
std::string StartTag(std::string_view name);
std::string EndTag(std::string_view name);
// The start tag of a group element with its key: "<name key="value">".
std::string KeyTag(std::string_view name, std::string_view key, std::string_view value);
// The body of "BEGIN_FORM <name> FULL" .. "END_FORM <name> ", sought only
// when FormCode holds the form's code letters (otherwise it has no lines).
std::vector<SectionLine> ReadSection(Context &ctx, const FormDescriptor &form, std::string_view name);
// The lines of a body a search found.
std::vector<SectionLine> SectionLines(const Context &ctx, const SectionBody &body);

// An empty value takes the same value of the line before it, as already
// filled; the first line has no line before it and keeps its value. With
// `only`, only the lines it accepts are filled.
void FillDown(std::vector<SectionLine> &lines, int value, bool (*only)(const SectionLine &) = nullptr);

// How a value is converted on its way into the XML and back into the text;
// a missing conversion leaves it as it stands.
struct ValueMap {
    std::string (*toXml)(std::string_view) = nullptr;
    std::string (*toText)(std::string_view) = nullptr;
};
// DD.MM.YYYY in the text, YYYY-MM-DD in the XML.
extern const ValueMap kIsoDate;

// One attribute of a row element: its name and the value it is taken from.
struct Column {
    std::string_view name;
    int value = 0;
    const ValueMap *map = nullptr;
};

// A row element by the attribute-list rule: the opening text, each attribute
// whose value is not empty as name="value" and a blank, the closing text.
struct RowSpec {
    std::string_view opening;
    std::span<const Column> columns;
    std::span<const Column> tail;  // columns after `columns` that several rows share
    bool always = true;  // written also when no attribute is
    std::string_view closing = "/>";
    std::string_view omitted;  // a value left out like an empty one (none: only the empty value)
    // Each attribute stands between `prefix` and `separator` (in place of the
    // blank); the row's last column, when written, is followed by
    // `lastSeparator` instead, where one is given.
    std::string_view prefix;
    std::string_view separator = " ";
    std::string_view lastSeparator;
    bool emptyValues = false;  // an attribute with an empty value is written too
};

// Adds the row of one line to OutputLines, or to `to`; returns whether it was written.
bool AddRow(Context &ctx, const RowSpec &row, const SectionLine &line);
bool AddRow(LineList &to, const RowSpec &row, const SectionLine &line);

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
    // A mark counts only as the line's last values (a further value it asks
    // for the very last), where the same run among the data would be values.
    bool marksEnd = false;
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
// in the order of the case-insensitive text comparison of the keys as the
// report holds them, keys that differ only in letter case in the order first
// met. With `skipEmpty` an empty key makes
// no group.
std::vector<KeyGroup> GroupByKey(std::span<const std::string> keys, bool skipEmpty = false);
// The place of each of `count` items' group among `groups`; an item of no
// group gets the place after the last.
std::vector<std::size_t> GroupRanks(const std::vector<KeyGroup> &groups, std::size_t count);
// Orders `items` by their rank, keeping the order of items of equal rank.
void OrderByRank(std::vector<std::size_t> &items, const std::vector<std::size_t> &rank);

// The key of every line: its value k.
std::vector<std::string> KeysOf(std::span<const SectionLine> lines, int k);

// --- XML to text: the same tables read back ----------------------------------
// A reader rebuilds the lines a writer took its rows from, value by value
// from the writer's own columns, so that the two directions cannot drift.

// A line being rebuilt: value k at k - 1.
using TextRow = std::vector<std::string>;
// Value k of the row, which grows to hold it.
std::string &At(TextRow &row, int k);

// The element a start tag or an opening text names: "<Лицензии " gives "Лицензии".
std::string_view ElementName(std::string_view opening);
// The path of the form's data element: the root and the element `dataOpen` opens.
std::string DataPath(const Context &ctx, const FormDescriptor &form);

// The report date of the root element (ОтчДата), as the date
// rules read it; a text that is no date fails as a conversion error ("-2222").
platform::Date RootReportDate(const Context &ctx);
// The value of attribute `name` ("ВидОтчета=") of the root element.
TextView RootAttribute(const Context &ctx, std::string_view name);
// Whether the periodicity (Периодичность) of the root element
// holds `word` ("нерегулярная").
bool RootPeriodicityHolds(const Context &ctx, std::string_view word);
// Whether it is a report on demand, "по требованию" in any case, as the
// text report's periodicity letter takes it.
bool RootOnDemand(const Context &ctx);

// The values an element's attributes hold, put back where the columns took them from.
void ReadColumns(std::string_view attrs, std::span<const Column> columns, TextRow &row);
void ReadRow(std::string_view attrs, const RowSpec &spec, TextRow &row);  // its columns and tail
// The highest value a row's columns take.
int LastValue(const RowSpec &spec);
// The values a mark text stands for (see Selector), from value `first` on;
// a further value it asks for is empty.
void PutMarks(std::string_view marks, int first, TextRow &row);
// What a line needs for the selector to take it: value `value` set to
// `equals`, and the values of its first mark right after the row's columns.
void PutSelection(const Selector &select, const RowSpec &spec, TextRow &row);

// The lines of a table: one per row element of its container under `data`,
// in document order (one without attributes too), with what its selector
// tests.
std::vector<TextRow> ReadTable(const Context &ctx, std::string_view data, const TableSpec &table);
// The lines of a table of fixed row codes: one per row element, in document
// order, value 1 its code.
std::vector<TextRow> ReadCodedTable(const Context &ctx, std::string_view data, const CodedTableSpec &table);

// Rows under group elements that carry the rows' key: "<group key="k">"
// holding row elements.
struct GroupedRows {
    std::string_view group;  // the group element
    std::string_view key;    // its key attribute
    int keyValue;            // the value a line holds the key in
    const RowSpec *row;
    std::string_view marks;  // a mark text (see Selector) each row's line holds
    int marksAt;             // from this value on
    // The line of a group without rows.
    enum class Empty : std::uint8_t { Nothing, Key, KeyAndMarks } empty;
};

// Adds to `lines` one line per row of every group under `container`, in
// document order, each with its own group's key (empty where the group
// carries none) and the marks.
void ReadGroupedRows(const Context &ctx, std::string_view container, const GroupedRows &rows,
                     std::vector<TextRow> &lines);

// Adds a section with these lines to WorkList5; a section without lines is
// written only `whenEmpty`, as its BEGIN and END lines.
void AddTextSection(Context &ctx, std::string_view name, std::span<const TextRow> lines, bool whenEmpty = false);
// The same for lines written as they are read, none of them kept: the BEGIN
// line before the first, the END line by Finish.
class TextSection {
public:
    TextSection(Context &ctx, std::string_view name, bool whenEmpty = false)
        : ctx_(ctx), name_(name), whenEmpty_(whenEmpty) {}
    void Add(const TextRow &line);
    void Finish();

private:
    Context &ctx_;
    std::string name_;
    bool whenEmpty_;
    bool begun_ = false;
};

}  // namespace quarnxml
