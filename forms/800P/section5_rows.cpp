#include "forms/800P/section5_rows.h"

#include "forms/shared/revised_rows.h"

// A row is found by its label; the specialization stands in the template's namespace.
template <>
struct quarnxml::RowKey<quarnxml::form800p::Section5Row> {
    static constexpr std::string_view Of(const form800p::Section5Row &row) { return row.label; }
};

namespace quarnxml::form800p {
namespace {

// A row whose value stands By places further on in the line.
template <int By>
constexpr Section5Row Shifted(Section5Row row) {
    row.value += By;
    return row;
}

}  // namespace

// Marked layout (v1.0, v2.0): label, value, what the next value holds (a
// sub-row line describes row 3 by its value alone).
constexpr std::array<Section5Row, 37> kSection5MarkedRows = {{
    {"1", 3},
    {"2", 4},
    {"3", 5, Section5Second::Joined},
    {"4", 7},
    {"5", 8},
    {"6", 9},
    {"7", 10},
    {"8", 11},
    {"9", 12},
    {"10", 13},
    {"11", 14},
    {"12", 15},
    {"13", 16},
    {"14", 17},
    {"15", 18},
    {"16", 19},
    {"17", 20},
    {"18", 21, Section5Second::RateIndex},
    {"19", 23},
    {"20", 24},
    {"21", 25},
    {"22", 26},
    {"23", 27},
    {"24", 28},
    {"25", 29},
    {"26", 30},
    {"27", 31},
    {"28", 32},
    {"29", 33},
    {"30", 34},
    {"31", 35},
    {"32", 36},
    {"33", 37},
    {"34", 38},
    {"35", 39},
    {"36", 40},
    {"37", 41},
}};

// Column layout (v3.0 to v5.0): rows 3а and 34а added, each moving the rows
// after it on in the line.
constexpr std::array<Section5Row, 39> kSection5ColumnRows = Revised(kSection5MarkedRows)
                                                                .After("3", {{"3а", 7, Section5Second::Joined}})
                                                                .Changed("4", Shifted<2>)
                                                                .After("34", {{"34а", 41}})
                                                                .Changed("35", Shifted<1>)
                                                                .rows;

// The 808БГ designs. A (v0.1): a characteristic k of a main line by its
// value k + 3, rows 1 to 3 by their own rule; as the marked layout with row
// 18 without its rate index, so the rows after it one value earlier.
constexpr std::array<Section5Row, 37> kSection5DesignARows = Revised(kSection5MarkedRows)
                                                                 .Replace<1>("18", {{"18", 21}})
                                                                 .Changed("19", Shifted<-1>)
                                                                 .rows;

// B (v1.0, v2.0): 34 characteristics of every main line.
constexpr std::array<Section5Row, 34> kSection5DesignBRows = {{
    {"2", 7},
    {"4", 10},
    {"5", 11},
    {"6", 12},
    {"7", 13},
    {"8", 14},
    {"10", 18},
    {"11", 19},
    {"12", 20},
    {"13", 21},
    {"14", 22},
    {"15", 23},
    {"16", 24},
    {"17", 25},
    {"18", 26, Section5Second::RateIndex},
    {"19", 28},
    {"20", 29},
    {"21", 30},
    {"22", 31},
    {"23", 32},
    {"24", 33},
    {"25", 34},
    {"26", 35},
    {"27", 36},
    {"28", 37},
    {"29", 38},
    {"30", 39},
    {"31", 40},
    {"32", 41},
    {"33", 42},
    {"34", 43},
    {"35", 44},
    {"36", 45},
    {"37", 46},
}};

// C (v3.0 on): the head line's values, and the cells the readers put them
// back in; as B with row 1 and row 34а, the values from row 4 on two places
// further on and those after 34а one more.
constexpr std::array<Section5Row, 36> kSection5DesignCRows = Revised(kSection5DesignBRows)
                                                                 .Before("2", {{"1", 6}})
                                                                 .Changed("4", Shifted<2>)
                                                                 .After("34", {{"34а", 46}})
                                                                 .Changed("35", Shifted<1>)
                                                                 .rows;

}  // namespace quarnxml::form800p
