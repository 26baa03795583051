// Pieces of the form 800I XML-to-text reader that its sub-forms share: the
// participant list, the walks over the tables of sub-forms 802, 803 and
// 805, and the sections written from what the walks took.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/context.h"
#include "forms/800I/groups.h"
#include "forms/shared/shapes.h"

namespace quarnxml::form800i {

// Element paths of form 800I begin with the data element's.
inline constexpr std::string_view kDataPath = "Ф800IДанные800I";
std::string DataPath(std::string_view tail);

// The participants НаимУчастников lists, by number: the category and names
// of each. The data of a participant it does not list has no category.
class ParticipantList {
public:
    // Reads every Участник of НаимУчастников. A number that is a number must
    // be an integer (the refusal of StrToIntChecked) from 0 to 999.
    explicit ParticipantList(const NodeTable &nodes);

    // Whether the list holds the number (compared without regard to case).
    bool Lists(std::string_view number) const;
    // The category of a listed number, which must then be an integer.
    const std::string &CategoryOf(std::string_view number) const;
    // Full and previous name of participant `number`, an integer from 0 to
    // 9999; empty for a number the list does not name.
    const std::pair<std::string, std::string> &NamesOf(std::string_view number) const;

private:
    std::unordered_set<std::string> listed_;
    std::array<std::string, 1000> categories_;
    std::vector<std::pair<std::string, std::string>> names_;  // 0 .. 9999
};

// What every reading step shares: the node table it walks, the participant
// list, the sections it writes.
struct SectionReader {
    NodeTable &nodes;
    const ParticipantList participants;
    LineList &out;

    explicit SectionReader(Context &ctx) : nodes(ctx.XmlNodes), participants(ctx.XmlNodes), out(ctx.WorkList5) {}
    void Begin(std::string_view name);
    // The end line, with the number the section's end line carries; the
    // letter sections of sub-form 805 give theirs (their group's place).
    void End(std::string_view name);
    void End(std::string_view name, std::string_view number);
    void Row(std::span<const std::string> values);
    void Row(std::initializer_list<std::string_view> values);
};

// Where a table's elements are, under the data element; every path of the
// table begins with `prefix`.
struct TableWalk {
    std::string_view prefix;     // "Ф802": every element of the sub-form, both blocks
    std::string_view valueRow;   // a participant's value ("Ф802ДанныеУчастник")
    std::string_view totalsRow;  // a category's total ("Ф802_ГрДанныеСтрокаДанные")
    std::string_view dataRow;    // exactly: a row with its correction and total ("Ф802Данные")
    std::string_view codeName;   // the row code attribute: "НомерСтроки" or "КодСтроки"
    bool sections = false;       // НомерРаздела tells sections apart
};

// One value a section's walk took: a participant's value or a category's
// total, by row code; views of the table's texts.
struct Entry {
    TextView code;
    TextView category;
    TextView number;
    TextView value;
};

// What a section of a completed table holds: its entries, which the walk
// takes (their records lose their path), and the attribute texts of its rows
// with their correction and total.
struct TableSection {
    std::vector<Entry> entries;
    std::vector<TextView> dataRows;
};
// Completes every record of the table in table order: the row code (and
// section) inherited, a total's category inherited and its number "999"
// added, a value's category put in front from the participant list (none
// for a participant it does not list). In the same walk takes the sections
// of the completed table by НомерРаздела (without sections: all of it, for
// the first), in the order asked; an entry goes to the first section it
// belongs to. A taken value that holds nothing is read as completed but
// keeps its own text in the table, where no later walk reads it.
std::vector<TableSection> TakeTable(NodeTable &nodes, const TableWalk &walk, const ParticipantList &participants,
                                    std::span<const std::string_view> sections);

// A row of the written sections: the code the text report names it by and
// the code of the XML (the same but in sub-form 805 section 3).
struct RowName {
    std::string_view quarn;
    std::string_view xml;
};

// The column table: "NUM" and nine empty values, then one line per row: the
// row's code, the head organisation's value, six empty values, the
// correction and the total of the row's first data row; a row without one
// has values 2 to 10 empty. Without data rows only the section's frame.
struct ColumnTableText {
    std::string_view name;
    std::span<const std::string_view> numberTail;  // values after the number line's ten
    std::span<const std::string_view> rowTail;     // values after a row line's ten
};
void AddColumnTable(SectionReader &r, const ColumnTableText &text, std::span<const RowName> rows,
                    const TableSection &section, std::string_view codeName);

// The section's entries by category and participant, participants in text
// order; the head organisation ("0") and categories outside the six have no
// place.
class EntryGroups {
public:
    explicit EntryGroups(const TableSection &section);
    // The participants, without the head organisation.
    const std::vector<std::string> &Participants() const { return participants_; }
    // The entries of a participant in the group `g` (0 to 5), in document order.
    std::span<const Entry *const> Of(std::size_t g, const std::string &participant) const;

private:
    std::vector<std::string> participants_;
    std::unordered_map<std::string_view, std::array<std::vector<const Entry *>, 6>> byNumber_;
};

// The place (1 ..) of each row code in a row list; 0 for none. An empty
// code (a heading without one) names no row.
class RowIndex {
public:
    explicit RowIndex(std::span<const std::string_view> codes);
    int Of(std::string_view code) const;
    int Count() const { return count_; }

private:
    std::unordered_map<std::string_view, int> places_;
    int count_ = 0;
};

// The values of rows 1 .. rows.Count() from entries: an entry whose code
// names row r gives value r (a later one replaces it); `found` tells whether
// any entry named a row.
std::vector<std::string> RowValues(std::span<const Entry *const> entries, const RowIndex &rows, bool &found);

}  // namespace quarnxml::form800i
