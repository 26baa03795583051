// Row codes: the codes a report date selects from a dated list, and a code
// checked before it goes into an element name.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/calendar.h"

namespace quarnxml {

// When a dated code applies, by the report date d and the entry's date D.
enum class DatedFrom : std::uint8_t {
    Always,
    After,   // d > D
    From,    // d >= D
    UpTo,    // d <= D
    Before,  // d < D
    Never,   // a code one direction of a form lists and the other does not
};

struct DatedCode {
    std::string_view code;
    DatedFrom when = DatedFrom::Always;
    platform::Date date{};
};

// Whether a code dated so applies at the report date.
bool Applies(DatedFrom when, const platform::Date &date, const platform::Date &reportDate);

// The codes of the list that apply at the report date, in list order.
std::vector<std::string_view> CodesAt(std::span<const DatedCode> list, const platform::Date &reportDate);

// The code when it can follow "_" in an element name (at least one
// character, each one XML allows in a name); otherwise the report is refused
// (code "-1") with "в Quarn-file недопустимый код строки " and the code.
std::string_view CheckedRowCode(std::string_view code);

}  // namespace quarnxml
