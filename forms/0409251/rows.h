// The row codes of form 0409251 that XML to text reads, in their order, with
// the writers whose tables hold each and what its line holds in a report
// without data.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace quarnxml::form0409251 {

// The form's three writers: v0.1.4., v0.2.4., and v0.3.4. with the versions after it.
enum Writer : std::uint8_t { kV01 = 1, kV02 = 2, kV03 = 4 };
inline constexpr std::uint8_t kAll = kV01 | kV02 | kV03;
inline constexpr std::uint8_t kLater = kV02 | kV03;

// The values a row's line holds as "0" in a report without data (the rest empty).
enum class Zeros : std::uint8_t {
    All,      // the counts and the sums, values 2 to 5
    Counts,   // the counts alone, values 2 and 3
    Roubles,  // the rouble count and sum, values 2 and 4
};

struct RowCode {
    std::string_view code;
    std::uint8_t read;  // the writers that read its element
    std::uint8_t grid;  // the writers whose grid of a report without data holds its line
    Zeros zeros = Zeros::All;
};

// The reference row's element code; its line carries the code "Справочно".
inline constexpr std::string_view kReferenceCode = "2.1.999";
inline constexpr std::string_view kReference = "Справочно";

std::span<const RowCode> RowCodes();

}  // namespace quarnxml::form0409251
