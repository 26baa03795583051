// The groups of participants of form 800I: a group code in the text report,
// a category (КатегорияГруппы) in the XML, and the letter of the group's own
// sections of sub-form 805.
#pragma once

#include <span>
#include <string_view>

namespace quarnxml::form800i {

struct Group {
    std::string_view code;      // "KO"
    std::string_view letter;    // "K": the sub-form 805 section F805R1_K
    std::string_view category;  // "КО"
};

// In the order every section takes them.
inline constexpr Group kGroups[] = {
    {"KO", "K", "КО"}, {"LO", "L", "ЛО"}, {"UK", "U", "УК"},
    {"PU", "P", "ПУ"}, {"SK", "S", "СК"}, {"IU", "B", "ИУ"},
};

// The head organisation: its code in the column tables and its number.
inline constexpr std::string_view kHeadCode = "GO";
inline constexpr std::string_view kHeadNumber = "0";
// The number of a category's totals.
inline constexpr std::string_view kTotalsNumber = "999";

// How a section names the last group: "IU", or "BB" (the letter sections of
// sub-form 805 and the column tables of its sections 2 and 3).
enum class LastGroup : bool { IU, BB };

// The category of a group code (exact); "0" for any other text, "BB" too
// unless the section names the last group "BB".
std::string_view CategoryOfCode(std::string_view code, LastGroup last = LastGroup::IU);
// The group code of value `column` of a column table: 2 the head
// organisation, 3 to 8 the six groups; "0" for any other value.
std::string_view CodeOfColumn(int column, LastGroup last);
// The group code of a category (exact); "0" for any other text.
std::string_view CodeOfCategory(std::string_view category);

}  // namespace quarnxml::form800i
