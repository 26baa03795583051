/*
 * Picks row codes out of a dated list by comparing the report date with each entry's date, and
 * separately vets a code byte by byte before it goes into an element name.
 */
#include "core/codes.h"

#include "core/errors.h"
#include "core/well_formed.h"

namespace quarnxml {

bool Applies(DatedFrom when, const platform::Date &date, const platform::Date &reportDate) {
    switch (when) {
        case DatedFrom::Always: return true;
        case DatedFrom::After: return date < reportDate;
        // The inclusive cases negate the opposite strict comparison, so a report dated exactly D
        // passes From and UpTo but neither After nor Before.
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

std::string_view CheckedRowCode(std::string_view code) {
    // The code follows "_" in the name; no ":", which would make a prefix.
    bool fits = !code.empty();
    for (const char c : code) fits = fits && IsXmlNameByte(static_cast<unsigned char>(c));
    if (!fits) throw EValueFault<EExternalException>("в Quarn-file недопустимый код строки ", code, "");
    return code;
}

}  // namespace quarnxml
