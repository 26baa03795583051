// Dates: Quarn texts are "DD.MM.YYYY", XML texts "YYYY-MM-DD".
#pragma once

#include <string>
#include <string_view>

#include "platform/calendar.h"

namespace quarnxml {

using platform::Date;

// "DD.MM.YYYY" as "YYYY-MM-DD": empty for a blank text, the literal
// "YYYY-MM-DD" for a text not shaped as two, two and four characters
// between two dots. Digits are not checked.
std::string DottedDateToIso(std::string_view text);
// "YYYY-MM-DD" as "DD.MM.YYYY", the literal "DD.MM.YYYY" for a text not so shaped.
std::string IsoDateToDotted(std::string_view text);

// Reads day, month and year separated by "."; blanks around the numbers are
// skipped; a one- or two-digit year falls within 50 years before to 49 years
// after `today`'s year; two numbers are a day and month of `today`'s year.
// False for anything else and for days that do not exist.
bool TryParseDate(std::string_view text, const Date &today, Date &out);

// As TryParseDate; a text that does not convert is a conversion error
// "'<text>' is not a valid date" (result "-2222").
Date ParseReportDate(std::string_view text, const Date &today);
Date ParseDotDate(std::string_view text, const Date &today);
// The same after turning every "/", "\" and "-" into "."; a text that does not
// convert fails with "Ошибка преобразования строки <text> в дату" ("-2222").
Date ParseFlexibleDate(std::string_view text, const Date &today);

// The date as "DD.MM.YYYY".
std::string DateToDotted(const Date &date);
// The date `months` calendar months later (earlier when negative); a day past
// the end of the target month becomes its last day.
Date AddMonths(const Date &date, int months);

}  // namespace quarnxml
