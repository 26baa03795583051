// The fixed row tables of form 0409122: for each of its three sections the
// rows XML to text writes for every currency, in their order, each with its
// weight and label. Text to XML groups sections 2 and 3 by their length.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/calendar.h"

namespace quarnxml::form0409122 {

enum class Version : std::uint8_t { V0142, V1045 };  // v0.1.4.2, v1.0.4.5

struct TableRow {
    std::string_view number;  // as the XML row's number attribute holds it
    std::string_view weight;  // empty for a total row and in section 2
    std::string_view label;
};

// The label of section 1's last row, the ratio row that ends each currency.
inline constexpr std::string_view kRatioLabel = "ПКЛ";

// Section 1, 2 or 3 of a version's form at a report date, in its order.
std::vector<TableRow> SectionRows(int section, Version version, const platform::Date &reportDate);

}  // namespace quarnxml::form0409122
