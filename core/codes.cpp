#include "core/codes.h"

#include "core/errors.h"

namespace quarnxml {

bool Applies(DatedFrom when, const platform::Date &date, const platform::Date &reportDate) {
    switch (when) {
        case DatedFrom::Always: return true;
        case DatedFrom::After: return date < reportDate;
        case DatedFrom::From: return !(reportDate < date);
        case DatedFrom::UpTo: return !(date < reportDate);
        case DatedFrom::Before: return reportDate < date;
        case DatedFrom::Never: return false;
    }
    return false;
}

std::vector<std::string_view> CodesAt(std::span<const DatedCode> list, const platform::Date &reportDate) {
    std::vector<std::string_view> codes;
    for (const DatedCode &c : list)
        if (Applies(c.when, c.date, reportDate)) codes.push_back(c.code);
    return codes;
}

namespace {

// Latin and windows-1251 Cyrillic letters (Ё and ё among them), digits, ".", "-", "_".
bool FitsAnElementName(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
           c == '_' || c >= 0xC0 || c == 0xA8 || c == 0xB8;
}

}  // namespace

std::string_view CheckedRowCode(std::string_view code) {
    bool fits = !code.empty();
    for (const char ch : code) fits = fits && FitsAnElementName(static_cast<unsigned char>(ch));
    if (!fits) throw EExternalException("в Quarn-file недопустимый код строки " + std::string(code));
    return code;
}

}  // namespace quarnxml
