// The record steps of the UP series (UP3, UP4, UPN1, UP5B, UP6, AFL): one
// XML element with repeated children is several lines of a Quarn section. The
// record's first line (its head line) carries the record's own values and its
// first child; each continuation line carries one more child and leaves the
// record's key empty, which text to XML fills from the line above. Each form
// gives its values and names; these steps group, write and read them back.
#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/form.h"
#include "forms/shared/sectioned_reader.h"
#include "forms/shared/shapes.h"

namespace quarnxml {

// --- Text to XML -------------------------------------------------------------

enum class LineKind : std::uint8_t { Head, Continuation, Other };

// How a form tells its lines apart: by three marks ("1", "1", "" a head line,
// "1", "0", "1" a continuation line, anything else neither), or by the letter
// "K" in one value (a continuation line; any other line is a head line).
struct LineKinds {
    int marksAt = 0;      // the first of the three marks; 0: told by the letter
    int continuedAt = 2;  // the value holding "K"
};
LineKind KindOf(const SectionLine &line, const LineKinds &kinds);

// The body lines of a section (sought under the form's code letters), each
// empty key value set to the key of the line above as already filled; the
// first line has none above and keeps its value.
std::vector<SectionLine> ReadRecordLines(Context &ctx, const FormDescriptor &form, std::string_view section,
                                         int keyValue);

// One record: its key, its head line (nullptr: the record has none) and its
// further lines, in line order.
struct Record {
    std::string key;
    const SectionLine *head = nullptr;
    std::vector<const SectionLine *> continuations;
};

// The records of the lines by their key value, in text order of the keys
// ("1", "10", "2"), an empty key making none. The first head line of a key
// is its head; a further head line counts as a continuation line; a line of
// neither kind only brings its key.
std::vector<Record> RecordsByKey(std::span<const SectionLine> lines, int keyValue, const LineKinds &kinds);
// The records in line order: a head line opens one, a continuation line
// joins the one open, or opens one without head when none is.
std::vector<Record> RecordsInLineOrder(std::span<const SectionLine> lines, int keyValue, const LineKinds &kinds);

// A line of the record's key alone, for a record without head line.
SectionLine KeyLine(int keyValue, std::string_view key);

// The identifier of a party (counterparty, creditor, client): its type value
// picks one attribute of five, for the types "1" to "5" in this order.
struct PartyId {
    int type = 2;    // the value holding the type
    int first = 4;   // the identifier, or its first part
    int second = 5;  // its second part
    // ОГРН, РНКО, НР, SWIFT, ИНН (or ОГРНИП).
    std::array<std::string_view, 5> names{};
    // The SWIFT code is the two parts joined; the РНКО is the first part and,
    // when this is set and the second is not empty, "-" and the second (the
    // reader splits it at its first "-"); otherwise the first part alone.
    bool rnkoInTwoParts = false;
    // The first part loses one trailing "-" before it is written.
    bool rnkoDropsTrailingDash = false;
    // A type from "1" to "5" in text order must be a whole number ("1a"
    // fails the conversion) in this direction; otherwise only the texts "1"
    // to "5" pick one.
    bool numberToXml = false;
    bool numberToText = false;
};

// How a record element's text ends: trimmed first or not, then `text`.
struct Closing {
    bool trimmed = false;
    std::string_view text;
};
inline constexpr Closing kStartTagClose{true, ">"};    // "<Контрагент ПНомКонтрагента="1">"
inline constexpr Closing kEmptyElementClose{false, "/>"};  // "<Сделка ПНомСделки="1" />"

// A record element: each attribute whose value is not empty, in column
// order, with the party's identifier after the first `partyAt` columns.
struct RecordElement {
    std::string_view opening;  // "<Контрагент "
    std::span<const Column> columns;
    Closing closing;
    const PartyId *party = nullptr;
    int partyAt = 0;
};

std::string RecordText(const RecordElement &element, const SectionLine &line);
void AddRecordElement(Context &ctx, const RecordElement &element, const SectionLine &line);

// --- XML to text -------------------------------------------------------------

// The elements of some element paths by the value of their key attribute
// (given with its "="), read once: their attribute texts. An element
// without attributes has the key of the elements around it; texts are no
// elements.
class KeyIndex {
public:
    KeyIndex(const NodeTable &nodes, std::string_view key, std::initializer_list<std::string_view> paths);
    // The elements of the path `path` (its place in the list) with that key, in document order.
    std::span<const TextView> Of(std::size_t path, std::string_view key) const;

private:
    std::vector<std::unordered_map<std::string, std::vector<TextView>>> byPath_;
};

// The distinct keys (given with their "="), not empty, of the records under
// `prefix`, in text order ("1", "10", "2").
std::vector<std::string> KeysInTextOrder(const NodeTable &nodes, std::string_view prefix, std::string_view key);

// A child element's attributes and its record's: a value is read from the
// child first, from the record when the child has none.
struct ChildOfRecord {
    std::string_view child;
    std::string_view record;

    TextView Read(std::string_view name) const;  // the name with its "="; a view of either text
};

// The values of a record element put back where its columns and identifier
// took them from.
void ReadRecordElement(const RecordElement &element, const ChildOfRecord &attrs, TextRow &row);

// The report of a form whose records are one section: every element under
// `under` that lacks the key attribute `key` (its name alone) takes the key of
// the element before it, so that children carry their record's key; then the
// section, from the lines `read` gives, and the no-data section, as
// ReadSectionedReport writes them.
void ReadRecordReport(Context &ctx, const FormDescriptor &form, std::string_view under, std::string_view key,
                      std::string_view section, SectionReader read);

// The three marks of a head or a continuation line from value `marksAt` on.
void PutLineMarks(TextRow &row, int marksAt, LineKind kind);

}  // namespace quarnxml
