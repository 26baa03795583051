#include "core/dates.h"

#include <cstdio>

#include "core/errors.h"
#include "core/text.h"

namespace quarnxml {
namespace {

bool IsBlank(char c) { return c == ' '; }

// Reads one number of the date, with blanks around it; false when there is none.
bool ReadNumber(std::string_view s, std::size_t &i, int &value, int &digits) {
    while (i < s.size() && IsBlank(s[i])) ++i;
    value = 0;
    digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        if (digits < 9) value = value * 10 + (s[i] - '0');
        ++digits;
        ++i;
    }
    while (i < s.size() && IsBlank(s[i])) ++i;
    return digits > 0;
}

// Places a one- or two-digit year in the century window around today.
int WindowYear(int yy, int thisYear) {
    const int low = thisYear - 50;
    int year = low - low % 100 + yy;
    if (year < low) year += 100;
    return year;
}

}  // namespace

std::string DottedDateToIso(std::string_view text) {
    if (TrimView(text).empty()) return {};
    if (text.size() == 10 && CountDots(text) == 2) {
        const std::string d = ExtractField(text, '.', 1), m = ExtractField(text, '.', 2),
                          y = ExtractField(text, '.', 3);
        if (d.size() == 2 && m.size() == 2 && y.size() == 4) return y + "-" + m + "-" + d;
    }
    return "YYYY-MM-DD";
}

std::string IsoDateToDotted(std::string_view text) {
    if (TrimView(text).empty()) return {};
    if (text.size() == 10 && CountOccurrences("-", text) == 2 && ExtractField(text, '-', 1).size() == 4 &&
        ExtractField(text, '-', 2).size() == 2 && ExtractField(text, '-', 3).size() == 2)
        return std::string(text.substr(8, 2)) + "." + std::string(text.substr(5, 2)) + "." +
               std::string(text.substr(0, 4));
    return "DD.MM.YYYY";
}

bool TryParseDate(std::string_view text, const Date &today, Date &out) {
    int numbers[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    int count = 0;
    std::size_t i = 0;
    for (;;) {
        if (count == 3) return false;
        if (!ReadNumber(text, i, numbers[count], digits[count])) return false;
        ++count;
        if (i == text.size()) break;
        if (text[i] != '.') return false;
        ++i;
    }
    if (count < 2) return false;
    int year = today.year;
    if (count == 3) {
        if (digits[2] > 4) return false;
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
        throw platform::EConvertError("'" + std::string(text) + "' is not a valid date");
    return d;
}

Date ParseDotDate(std::string_view text, const Date &today) { return ParseReportDate(text, today); }

Date ParseFlexibleDate(std::string_view text, const Date &today) {
    std::string dotted(text);
    for (char &c : dotted)
        if (c == '/' || c == '\\' || c == '-') c = '.';
    Date d;
    if (!TryParseDate(dotted, today, d))
        throw EMalformedReport("Ошибка преобразования строки " + std::string(text) + " в дату");
    return d;
}

std::string DateToDotted(const Date &date) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", date.day % 100, date.month % 100, date.year % 10000);
    return buf;
}

Date AddMonths(const Date &date, int months) {
    long long total = static_cast<long long>(date.year) * 12 + (date.month - 1) + months;
    Date out;
    out.year = static_cast<int>(total / 12);
    out.month = static_cast<int>(total % 12) + 1;
    const int last = platform::DaysInMonth(out.year, out.month);
    out.day = date.day > last ? last : date.day;
    return out;
}

}  // namespace quarnxml
