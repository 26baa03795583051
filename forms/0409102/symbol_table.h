// The fixed table of form 0409102's account symbols, shared by the three
// variants' XML-to-text readers.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace quarnxml::form0409102 {

// One symbol: its five-digit code (leading zeros are part of it, "01000"
// is not 1000) and whether the form carries each amount column for it. A
// column the form does not carry is written empty whatever the XML holds.
struct SymbolRow {
    std::string_view code;
    bool rub = false;    // СуммаРуб
    bool inv = false;    // СуммаИнв
    bool itogo = false;  // Итого
};

inline constexpr std::size_t kSymbolRows = 1765;
inline constexpr std::size_t kSymbolCapacity = 2000;

// Every row, in the order of the form's data section (not numeric order).
std::span<const SymbolRow> SymbolTable();

}  // namespace quarnxml::form0409102
