// Dates: Quarn texts are "DD.MM.YYYY", XML texts "YYYY-MM-DD".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/errors.h"
#include "platform/calendar.h"

namespace quarnxml {

using platform::Date;

// A value that is no date (or time of day) where the report must hold one.
// The drivers say where the report holds it, so the message here names only
// the value: "недопустимая дата 31.02.2016" ("недопустимая дата" for an
// empty one).
class EInvalidDate : public EValueFault<EMalformedReport> {
public:
    explicit EInvalidDate(std::string_view value)
        : EInvalidDate(value.empty() ? "недопустимая дата" : "недопустимая дата ", value) {}
    // The same for a value that is no time of day.
    static EInvalidDate Time(std::string_view value) { return EInvalidDate("недопустимое время ", value); }

private:
    EInvalidDate(std::string_view what, std::string_view value) : EValueFault(what, value, {}) {}
};

// The texts ИнфПК carries, in each format, for a date of the software that
// the contents record leaves out: no dates, and read back as none.
inline constexpr std::string_view kDottedDatePlaceholder = "xx.xx.xxxx";
inline constexpr std::string_view kIsoDatePlaceholder = "xxxx-xx-xx";

// "DD.MM.YYYY" as "YYYY-MM-DD": empty for a blank text. A text of any other
// shape, or one that names no day of the calendar, fails as an EInvalidDate.
std::string DottedDateToIso(std::string_view text);
// An xs:date ("YYYY-MM-DD", perhaps with a time zone "Z" or "+hh:mm") as
// "DD.MM.YYYY" of its date: empty for a blank text, any other text fails as
// an EInvalidDate.
std::string IsoDateToDotted(std::string_view text);
// `iso`, a date some form put together from `value` by its own rule, when it
// is a "YYYY-MM-DD" day of the calendar; otherwise `value` fails as an
// EInvalidDate.
std::string CheckedIsoDate(std::string iso, std::string_view value);
// "DD.MM.YYYY" read by its positions, whatever stands between the numbers,
// as "YYYY-MM-DD", checked as CheckedIsoDate checks it; empty for empty.
std::string PositionalDateToIso(std::string_view text);
// Whether the text is "hh:mm", a time of day.
bool IsTimeOfDay(std::string_view text);
// An xs:dateTime "YYYY-MM-DDThh:mm:ss", perhaps with a fraction of a second
// and a time zone, as its date "YYYY-MM-DD" and time "hh:mm:ss"; false for
// any other text.
bool SplitDateTime(std::string_view v, std::string &date, std::string &time);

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

// YYYYMMDD of a "DD.MM.YYYY" text, by its positions.
std::string CompactDate(std::string_view dotted);
// The date as "DD.MM.YYYY".
std::string DateToDotted(const Date &date);
// The date `months` calendar months later (earlier when negative); a day past
// the end of the target month becomes its last day.
Date AddMonths(const Date &date, int months);

}  // namespace quarnxml
