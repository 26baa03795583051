// The record steps of the UP series (UP3, UP4, UPN1, UP5B, UP6, AFL): one
// XML element with repeated children is several lines of a Quarn section. The
// record's first line (its head line) carries the record's own values and its
// first child; each continuation line carries one more child and may leave
// the record's key empty, meaning the key of the line above. Each form gives
// its values and names; these steps group, write and read them back.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/form.h"
#include "core/xml_records.h"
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

// A section of records: its name, the value that keys a record and the
// attribute the key is written to, and how its lines are told apart.
struct RecordSection {
    std::string_view section;
    int keyValue = 1;
    std::string_view keyName;
    LineKinds kinds;
    // The lines that open a record, keyed by their own key value alone;
    // nullptr: the head lines.
    bool (*opens)(const SectionLine &line) = nullptr;
};

// The lines of one key, in line order.
struct LinesOfKey {
    std::string key;
    std::vector<const SectionLine *> lines;
};
// The lines of a section by their key, in text order of the keys ("1", "10",
// "2"): a line that opens a record is keyed by its own key value, any other
// by its own or, when it leaves it empty, by the key of the line above. A
// line of no value at all is none. A line without key (one that opens a
// record without one of its own) is refused with its line.
std::vector<LinesOfKey> LinesByKey(const Context &ctx, std::span<const SectionLine> lines, const RecordSection &s);

// One record: its key, its head line (nullptr: the record has none) and its
// further lines, in line order.
struct Record {
    std::string key;
    const SectionLine *head = nullptr;
    std::vector<const SectionLine *> continuations;
};

// The records of a section's lines by their key (LinesByKey). A line of
// neither kind only brings its key. A second head line of one key, which the
// XML has no place for, is refused with its line.
std::vector<Record> KeyedRecords(const Context &ctx, std::span<const SectionLine> lines, const RecordSection &s);
// The records in line order: a head line opens one, a continuation line
// joins the one open, or opens one without head when none is.
std::vector<Record> RecordsInLineOrder(std::span<const SectionLine> lines, int keyValue, const LineKinds &kinds);

// A line of the record's key alone, for a record without head line.
SectionLine KeyLine(int keyValue, std::string_view key);

// The number of a section line in the report (0: it is none of the report's
// lines), and a refusal naming it with its section: "в Quarn-file в строке N
// раздела S " and `what`.
int ReportLineOf(const Context &ctx, const SectionLine &line);
[[noreturn]] void RefuseLine(const Context &ctx, const SectionLine &line, std::string_view section,
                             std::string_view what);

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
    // Text to XML: a type from "1" to "5" in text order must be a whole
    // number ("1a" fails the conversion). Otherwise, and always from XML, the
    // texts "1" to "5" pick one and any other type none, so that a type text
    // to XML writes comes back.
    bool numberToXml = false;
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

// The records of a rule in text order of their key (its first key
// attribute), those of one key in document order.
std::vector<ElementAt> InKeyOrder(const Context &ctx, const XmlRecordRule &rule);

// The values of a record element put back, from its own attributes alone
// (`attributes`: a record's attribute text), where its columns and
// identifier took them from.
void ReadRecordElement(const RecordElement &element, std::string_view attributes, TextRow &row);

// The three marks of a head or a continuation line from value `marksAt` on.
void PutLineMarks(TextRow &row, int marksAt, LineKind kind);

}  // namespace quarnxml
