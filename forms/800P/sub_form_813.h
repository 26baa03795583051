// Sub-form 813 of form 800P from text to XML: the row tables of section 1
// and 2 in each version and the steps a table cannot say, for the 813
// variant's versions too.
#pragma once

#include <span>
#include <string_view>

#include "forms/800P/section_writer.h"

namespace quarnxml::form800p {

// Section 1: the ratios; the rows of one ratio go to Ф813_Р1_Н6.
inline constexpr std::string_view kH6RowsV10[] = {"8", "8.1"};
inline constexpr std::string_view kH6RowsV20[] = {"9", "19", "20"};
inline constexpr std::string_view kH6RowsV30[] = {"24", "28"};
inline constexpr std::string_view kH6RowsV50[] = {"24", "27"};

inline constexpr RowAttr k813V10Attrs[] = {{"НомПояснения", 13}, {"ЗначГр4", 3}, {"ЗначГр5", 5},
                                    {"ЗначГр6", 9},       {"КонтрЗначГр4", 4}};
inline constexpr RowAttr k813V20Attrs[] = {{"НомПояснения", 3}, {"ЗначГр4", 4}, {"ЗначГр5", 6},
                                    {"ЗначГр6", 10},     {"КонтрЗначГр4", 5}};
inline constexpr RowAttr k813Attrs[] = {{"НомПояснения", 3}, {"ЗначГр4", 4},  {"ЗначГр5", 8},
                                 {"ЗначГр6", 12},     {"ЗначГр7", 16}, {"ЗначГр8", 20}};
inline constexpr RowAttr k813H6V20Attrs[] = {
    {"НомПояснения", 3},  {"ЗначГр4", 4},       {"ЗначГр5Макс", 7},  {"ЗначГр5Колич", 8},   {"ЗначГр5Длит", 9},
    {"ЗначГр6Макс", 11},  {"ЗначГр6Колич", 12}, {"ЗначГр6Длит", 13}, {"КонтрЗначГр4", 5},
};
inline constexpr RowAttr k813H6Attrs[] = {
    {"НомПояснения", 3},  {"ЗначГр4Макс", 5},   {"ЗначГр4Колич", 6},  {"ЗначГр4Длит", 7},
    {"ЗначГр5Макс", 9},   {"ЗначГр5Колич", 10}, {"ЗначГр5Длит", 11},  {"ЗначГр6Макс", 13},
    {"ЗначГр6Колич", 14}, {"ЗначГр6Длит", 15},  {"ЗначГр7Макс", 17},  {"ЗначГр7Колич", 18},
    {"ЗначГр7Длит", 19},  {"ЗначГр8Макс", 21},  {"ЗначГр8Колич", 22}, {"ЗначГр8Длит", 23},
};

inline constexpr RowSection k813R1V10{.section = "F813",
                             .element = "Ф813_Р1",
                             .attrs = k813V10Attrs,
                             .select = {.except = kH6RowsV10, .byLineStart = true}};
inline constexpr RowSection k813R1V20{.section = "F813",
                             .element = "Ф813_Р1",
                             .skipEmptyKey = false,
                             .attrs = k813V20Attrs,
                             .select = {.except = kH6RowsV20}};
inline constexpr RowSection k813H6V20{.section = "F813",
                               .element = "Ф813_Р1_Н6",
                               .attrs = k813H6V20Attrs,
                               .select = {.only = kH6RowsV20}};
inline constexpr RowSection k813Part(std::span<const std::string_view> h6, std::span<const RowAttr> attrs,
                              std::string_view element, bool h6Rows) {
    return {.section = "F813",
            .element = element,
            .build = RowBuild::AttributesFirst,
            .closing = Closing::OnRows,
            .reading = Reading::Quoted,
            .attrs = attrs,
            .select = h6Rows ? LineSelect{.only = h6} : LineSelect{.except = h6}};
}
inline constexpr RowSection k813R1V30 = k813Part(kH6RowsV30, k813Attrs, "Ф813_Р1", false);
inline constexpr RowSection k813H6V30 = k813Part(kH6RowsV30, k813H6Attrs, "Ф813_Р1_Н6", true);
inline constexpr RowSection k813R1V50 = k813Part(kH6RowsV50, k813Attrs, "Ф813_Р1", false);
inline constexpr RowSection k813H6V50 = k813Part(kH6RowsV50, k813H6Attrs, "Ф813_Р1_Н6", true);

// Up to v1.0 rows 8 and 8.1 make one line of Ф813_Р1_Н6, without a row
// number; each piece comes from one of the two rows, and a later line of
// that row overwrites a piece only with a value.
struct CombinedPiece {
    std::string_view name;
    std::string_view row;
    int value;
};
inline constexpr CombinedPiece kH6V10Pieces[] = {
    {"НомПояснения", "8", 13}, {"ЗначГр4", "8", 3},       {"ЗначГр5Макс", "8", 7}, {"ЗначГр5Мин", "8.1", 8},
    {"ЗначГр6Макс", "8", 11},  {"ЗначГр6Мин", "8.1", 12}, {"КонтрЗначГр4", "8", 4},
};


// Section 2: pieces, always closed.
inline constexpr RowAttr k813Part2Attrs[] = {{"НомПояснения", 1}, {"ЗначГр4", 2}};
inline constexpr RowSection k813Part21{.section = "F813_R2_1", .element = "Ф813_Р2.1", .key = 3, .attrs = k813Part2Attrs};
inline constexpr RowSection k813Part22{.section = "F813_R2_2", .element = "Ф813_Р2.2", .key = 3, .attrs = k813Part2Attrs};


// Up to v1.0: the combined line of rows 8 and 8.1 in Ф813_Р1_Н6, when
// either row exists.
void Write813H6V10(SectionWriter &w);
// Section 3: four quarters from 1 April of the report's year.
void Write813Part3(SectionWriter &w);

}  // namespace quarnxml::form800p
