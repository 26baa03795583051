// Calendar days and today's date.
#pragma once

#include <compare>

namespace quarnxml::platform {

struct Date {
    int year = 0;
    int month = 0;
    int day = 0;
    auto operator<=>(const Date &) const = default;
};

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
bool IsValidDate(int year, int month, int day);

// Today's date from the system clock, local time. The conversion reads it
// once per call (see Context::Today), so tests can fix the day they need.
Date SystemToday();

}  // namespace quarnxml::platform
