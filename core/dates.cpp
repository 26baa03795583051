/*
 * Turns dates from one text form into another and into Date values, refusing days the calendar
 * does not have. Fixed-layout texts are cut by position and proved by IsIsoDay. Freely typed ones
 * go through TryParseDate, which reads numbers between dots; its callers turn a failure into their
 * own exception type. No state is kept here: the current day, needed for short or missing years,
 * comes from the caller.
 */
#include "core/dates.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "core/errors.h"
#include "core/text.h"

namespace quarnxml {
namespace {

bool IsBlank(char c) { return c == ' '; }

bool IsDigits(std::string_view s) {
    for (const char c : s)
        if (c < '0' || c > '9') return false;
    return !s.empty();
}

// Has no overflow guard: callers pass at most four characters, already proved by IsDigits.
int Number(std::string_view digits) {
    int v = 0;
    for (const char c : digits) v = v * 10 + (c - '0');
    return v;
}

// "YYYY-MM-DD" naming a day of the calendar.
bool IsIsoDay(std::string_view s) {
    return s.size() == 10 && s[4] == '-' && s[7] == '-' && IsDigits(s.substr(0, 4)) && IsDigits(s.substr(5, 2)) &&
           IsDigits(s.substr(8, 2)) &&
           platform::IsValidDate(Number(s.substr(0, 4)), Number(s.substr(5, 2)), Number(s.substr(8, 2)));
}

// The time zone of an xs:date: none, "Z", or "+hh:mm" / "-hh:mm" up to 14:00.
bool IsTimeZone(std::string_view s) {
    if (s.empty() || s == "Z") return true;
    if (s.size() != 6 || (s[0] != '+' && s[0] != '-') || s[3] != ':' || !IsDigits(s.substr(1, 2)) ||
        !IsDigits(s.substr(4, 2)))
        return false;
    return Number(s.substr(1, 2)) <= 14 && Number(s.substr(4, 2)) <= 59;
}

// "hh:mm" or "hh:mm:ss" of a time of day.
bool IsClockTime(std::string_view s) {
    // The length test comes first so that the fixed positions read below exist.
    if (s.size() != 5 && s.size() != 8) return false;
    if (s[2] != ':' || !IsDigits(s.substr(0, 2)) || !IsDigits(s.substr(3, 2)) || Number(s.substr(0, 2)) > 23 ||
        Number(s.substr(3, 2)) > 59)
        return false;
    return s.size() == 5 || (s[5] == ':' && IsDigits(s.substr(6, 2)) && Number(s.substr(6, 2)) <= 59);
}

// Reads one number of the date, with blanks around it; false when there is none.
bool ReadNumber(std::string_view s, std::size_t &i, int &value, int &digits) {
    while (i < s.size() && IsBlank(s[i])) ++i;
    value = 0;
    digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        // Stops growing after nine digits so the int cannot overflow, while the count goes on and
        // lets TryParseDate refuse the overlong number.
        if (digits < 9) value = value * 10 + (s[i] - '0');
        ++digits;
        ++i;
    }
    while (i < s.size() && IsBlank(s[i])) ++i;
    return digits > 0;
}

// Places a one- or two-digit year in the century window around today.
int WindowYear(int yy, int thisYear) {
    // With thisYear 2024 the window is 1974 to 2073: 74 gives 1974, while 73 gives 1973, which is
    // below low and becomes 2073.
    const int low = thisYear - 50;
    int year = low - low % 100 + yy;
    if (year < low) year += 100;
    return year;
}

}  // namespace

std::string DottedDateToIso(std::string_view text) {
    if (TrimView(text).empty()) return {};
    // Only length and dots are tested here; "31.02.2024" passes, becomes "2024-02-31" and is
    // refused by CheckedIsoDate, which gets the original text for its error.
    if (text.size() != 10 || text[2] != '.' || text[5] != '.') throw EInvalidDate(text);
    std::string iso;
    iso.append(text.substr(6, 4)).append("-").append(text.substr(3, 2)).append("-").append(text.substr(0, 2));
    return CheckedIsoDate(std::move(iso), text);
}

std::string IsoDateToDotted(std::string_view text) {
    // An xs:date may stand between blanks.
    const std::string_view date = TrimView(text);
    if (date.empty()) return {};
    if (!IsIsoDay(date.substr(0, 10)) || !IsTimeZone(date.substr(std::min<std::size_t>(10, date.size()))))
        throw EInvalidDate(text);
    // The time zone is checked but dropped without shifting the day: "2024-03-05+03:00" gives
    // "05.03.2024".
    std::string dotted;
    dotted.append(date.substr(8, 2)).append(".").append(date.substr(5, 2)).append(".").append(date.substr(0, 4));
    return dotted;
}

std::string CheckedIsoDate(std::string iso, std::string_view value) {
    if (!IsIsoDay(iso)) throw EInvalidDate(value);
    return iso;
}

std::string PositionalDateToIso(std::string_view text) {
    if (text.empty()) return {};
    return CheckedIsoDate(Copy(text, 7, 4) + "-" + Copy(text, 4, 2) + "-" + Copy(text, 1, 2), text);
}

// The length test keeps out "hh:mm:ss", which IsClockTime also accepts.
bool IsTimeOfDay(std::string_view text) { return text.size() == 5 && IsClockTime(text); }

bool SplitDateTime(std::string_view v, std::string &date, std::string &time) {
    if (v.size() < 19 || v[10] != 'T' || !IsIsoDay(v.substr(0, 10)) || !IsClockTime(v.substr(11, 8))) return false;
    std::string_view rest = v.substr(19);
    if (rest.starts_with('.')) {
        std::size_t k = 1;
        while (k < rest.size() && rest[k] >= '0' && rest[k] <= '9') ++k;
        // A point with no digit after it is refused; a proper fraction is skipped and does not
        // reach time.
        if (k == 1) return false;
        rest.remove_prefix(k);
    }
    if (!IsTimeZone(rest)) return false;
    // The outputs are written only after the whole text has passed, so a false return leaves them
    // untouched.
    date = std::string(v.substr(0, 10));
    time = std::string(v.substr(11, 8));
    return true;
}

bool TryParseDate(std::string_view text, const Date &today, Date &out) {
    int numbers[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    int count = 0;
    std::size_t i = 0;
    for (;;) {
        // Tested before reading, so a third dot, as in "1.2.3.", ends here instead of indexing
        // past the arrays.
        if (count == 3) return false;
        if (!ReadNumber(text, i, numbers[count], digits[count])) return false;
        ++count;
        if (i == text.size()) break;
        if (text[i] != '.') return false;
        ++i;
    }
    if (count < 2) return false;
    // Day and month alone take today's year.
    int year = today.year;
    if (count == 3) {
        if (digits[2] > 4) return false;
        // The number of digits decides, not the value: "24" goes through the window, "0024" stays
        // year 24.
        year = digits[2] <= 2 ? WindowYear(numbers[2], today.year) : numbers[2];
    }
    if (digits[0] > 2 || digits[1] > 2) return false;
    if (!platform::IsValidDate(year, numbers[1], numbers[0])) return false;
    out = Date{year, numbers[1], numbers[0]};
    return true;
}

Date ParseReportDate(std::string_view text, const Date &today) {
    Date d;
    if (!TryParseDate(text, today, d))
        throw EValueFault<platform::EConvertError>("'", text, "' is not a valid date");
    return d;
}

Date ParseDotDate(std::string_view text, const Date &today) { return ParseReportDate(text, today); }

Date ParseFlexibleDate(std::string_view text, const Date &today) {
    std::string dotted(text);
    // Separators may be mixed, but the day still comes first: "2024-03-05" fails because its first
    // number has four digits.
    for (char &c : dotted)
        if (c == '/' || c == '\\' || c == '-') c = '.';
    Date d;
    if (!TryParseDate(dotted, today, d))
        throw EValueFault<EMalformedReport>("Ошибка преобразования строки ", text, " в дату");
    return d;
}

// Rearranges by position without validating: "05.03.2024" gives "20240305".
std::string CompactDate(std::string_view dotted) {
    return Copy(dotted, 7, 4) + Copy(dotted, 4, 2) + Copy(dotted, 1, 2);
}

std::string DateToDotted(const Date &date) {
    char buf[16];
    // The remainders bound each field's width, so the text fits buf.
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", date.day % 100, date.month % 100, date.year % 10000);
    return buf;
}

Date AddMonths(const Date &date, int months) {
    // Counts months from zero so that years carry over: January 31, 2024 plus 1 gives 24289, hence
    // year 2024, remainder 1, February, and the day is cut to 29.
    long long total = static_cast<long long>(date.year) * 12 + (date.month - 1) + months;
    Date out;
    out.year = static_cast<int>(total / 12);
    out.month = static_cast<int>(total % 12) + 1;
    const int last = platform::DaysInMonth(out.year, out.month);
    out.day = date.day > last ? last : date.day;
    return out;
}

}  // namespace quarnxml
