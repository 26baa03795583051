// The layout of form 0409115 in both formats, one table per generation of
// its metadata: the parts of the data element in the order both directions
// write them, each with its section, row element, columns and row codes.
// The writer of each direction runs over these tables.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/codes.h"
#include "forms/shared/shapes.h"

namespace quarnxml::form0409115 {

struct Dated {
    DatedFrom when = DatedFrom::Always;
    platform::Date date{};
};

// A row code and the report dates on which each direction lists it. In the
// generations whose row elements are named by their codes, a code text to
// XML never lists is one XML to text fills in without an element of its own.
struct RowCode {
    std::string_view code;
    Dated toXml;
    Dated toText;
};

enum class Rows : std::uint8_t {
    PerLine,  // text to XML: a row per line in section order; XML to text: the code list
    Listed,   // a row for every code of the list, of the last line or element of that code
    Page4,    // a row per line or element, every column written; column 4 ИНН or КодСтраны
    Assets,   // the code list; text to XML writes the values as the line quotes them
};

// When text to XML writes the part's container.
enum class Presence : std::uint8_t {
    Always,
    WithLines,   // the section has a line
    WithValues,  // a row holds a value: only such rows are written
};

struct Part {
    std::string_view container;  // "Раздел1"
    std::string_view row;        // the row element, or none: "_" and the row's code
    std::string_view key;        // the row's code attribute
    std::string_view suffix;     // the section: the prefix and this
    Rows rows;
    std::span<const Column> columns;  // value k of a line and its attribute
    std::span<const RowCode> codes;
    Presence presence = Presence::Always;
    // Text to XML: written only for reports dated after this day.
    platform::Date after{};
    // For reports dated after this day the columns are `laterColumns`.
    platform::Date layoutAfter{};
    std::span<const Column> laterColumns;
    // The row of code "5" from this section ends the container; XML to text
    // writes it as a section of its own, one line per element.
    std::string_view row5Section;
    // XML to text: the prefix by the root's ВидОтчета, not the key.
    bool kindPrefix = false;
    // XML to text: values 7, 11 and 18 of three rows are left empty.
    bool forcedEmpty = false;
    // Page 4, text to XML: НомерЛиц only in the rows that carry ИНН.
    bool numberWithInnOnly = false;
    // XML to text, v0.1.4.: each element of code `fillerAfter` brings an
    // empty line of code `filler` behind its own.
    std::string_view fillerAfter;
    std::string_view filler;
};

struct Generation {
    std::span<const Part> parts;
    // Row elements named "_" and the code; XML to text reads them as
    // "<container>_<code>" right under the data element.
    bool underscore = false;
    // The sections' prefix by the report's form code; otherwise "F115A_".
    bool byFormCode = false;
};

// v2.0.4.5, v2.1.4.5, v3.0.4.5.
const Generation &GenerationV2();
// v0.3.4. and v0.4.4.5; XML to text reads v0.2.4. so too.
const Generation &GenerationV03();
// v0.2.4., text to XML.
const Generation &GenerationV02();
// v0.1.4.
const Generation &GenerationV01();

// Rows whose values 7, 11 and 18 XML to text leaves empty (forcedEmpty).
inline constexpr std::string_view kForcedEmptyRows[] = {"4.1.1.2.1", "4.1.2.1", "4.3.1"};
inline constexpr int kForcedEmptyValues[] = {7, 11, 18};

}  // namespace quarnxml::form0409115
