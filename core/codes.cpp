#include "core/codes.h"

#include "core/errors.h"
#include "platform/codepage.h"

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

// XML's NameStartChar without ":", which would make a namespace prefix.
bool IsNameStartCodePoint(char32_t u) {
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_' || (u >= 0xC0 && u <= 0xD6) ||
           (u >= 0xD8 && u <= 0xF6) || (u >= 0xF8 && u <= 0x2FF) || (u >= 0x370 && u <= 0x37D) ||
           (u >= 0x37F && u <= 0x1FFF) || (u >= 0x200C && u <= 0x200D) || (u >= 0x2070 && u <= 0x218F) ||
           (u >= 0x2C00 && u <= 0x2FEF) || (u >= 0x3001 && u <= 0xD7FF) || (u >= 0xF900 && u <= 0xFDCF) ||
           (u >= 0xFDF0 && u <= 0xFFFD) || (u >= 0x10000 && u <= 0xEFFFF);
}

bool IsNameCodePoint(char32_t u) {
    return IsNameStartCodePoint(u) || u == '-' || u == '.' || (u >= '0' && u <= '9') || u == 0xB7 ||
           (u >= 0x300 && u <= 0x36F) || (u >= 0x203F && u <= 0x2040);
}

// The byte windows-1251 leaves unassigned stands for no character at all.
constexpr unsigned char kUnassigned = 0x98;

bool IsNameByte(unsigned char c, bool first) {
    if (c == kUnassigned) return false;
    const char32_t u = platform::Cp1251ToCodePoint(c);
    return first ? IsNameStartCodePoint(u) : IsNameCodePoint(u);
}

}  // namespace

bool IsXmlName(std::string_view name) {
    for (std::size_t i = 0; i < name.size(); ++i)
        if (!IsNameByte(static_cast<unsigned char>(name[i]), i == 0)) return false;
    return !name.empty();
}

std::string_view CheckedRowCode(std::string_view code) {
    // The code stands behind a letter or "_" in the name.
    if (!IsXmlName("_" + std::string(code)) || code.empty())
        throw EExternalException("в Quarn-file недопустимый код строки " + std::string(code));
    return code;
}

}  // namespace quarnxml
