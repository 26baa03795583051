#include "core/codes.h"

#include "core/errors.h"

namespace quarnxml {

std::vector<std::string_view> CodesAt(std::span<const DatedCode> list, const platform::Date &reportDate) {
    std::vector<std::string_view> codes;
    for (const DatedCode &c : list) {
        bool applies = true;
        switch (c.when) {
            case DatedFrom::Always: break;
            case DatedFrom::After: applies = c.date < reportDate; break;
            case DatedFrom::From: applies = !(reportDate < c.date); break;
            case DatedFrom::UpTo: applies = !(c.date < reportDate); break;
            case DatedFrom::Before: applies = reportDate < c.date; break;
        }
        if (applies) codes.push_back(c.code);
    }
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
