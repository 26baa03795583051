// The table rows of section 5 of sub-form 808 and the values of a Quarn line
// that describe them, for the layouts whose rows are fixed. The writers and
// the readers of those versions read the same tables.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quarnxml::form800p {

// What the value after a row's own value holds.
enum class Section5Second : std::uint8_t {
    None,
    Joined,     // the rest of the description, joined to it with one blank
    RateIndex,  // the rate index of row 18
};

struct Section5Row {
    std::string_view label;  // НомСтроки
    int value;               // the value that describes the row
    Section5Second second = Section5Second::None;
};

// Column layout (v3.0 to v5.0): one line per column, 39 rows.
extern const std::array<Section5Row, 39> kSection5ColumnRows;
// Marked layout (v1.0, v2.0): lines marked by a column code, 37 rows.
extern const std::array<Section5Row, 37> kSection5MarkedRows;
// The three designs of the 808 variant: A (v0.1), B (v1.0, v2.0), C (v3.0 on).
extern const std::array<Section5Row, 37> kSection5DesignARows;
extern const std::array<Section5Row, 34> kSection5DesignBRows;
extern const std::array<Section5Row, 36> kSection5DesignCRows;
// A description and its rest joined with one blank; either alone stands
// without it, as an attribute value is read trimmed, so that no trip adds
// or moves a blank. Both empty give the one blank.
inline std::string JoinedDescription(std::string_view own, std::string_view rest) {
    if (own.empty() != rest.empty()) return std::string(own.empty() ? rest : own);
    return std::string(own) + " " + std::string(rest);
}

// Marked layout: the row whose empty description on a column line is a single blank.
inline constexpr std::string_view kSection5MarkedBlankRow = "8";

}  // namespace quarnxml::form800p
