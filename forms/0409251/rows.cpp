/*
 * Keeps one table of row codes for the form's three writers, in place of a list for each. A row
 * carries two bit masks, one for the writers that read its element and one for those whose no-data
 * grid holds its line, so a user of the table tests its own writer's bit and skips the rest. The
 * row counts per writer are checked while compiling, and the table leaves this unit only as a
 * read-only span.
 */
#include "forms/0409251/rows.h"

namespace quarnxml::form0409251 {
namespace {

// Puts one mask into both read and grid: Row("1.1.2", kLater, kCounts) gives 6 for each. A row
// whose two masks differ, like the reference row, has to be spelled out in full.
constexpr RowCode Row(std::string_view code, std::uint8_t writers, Zeros zeros = Zeros::All) {
    return {code, writers, writers, zeros};
}

constexpr Zeros kCounts = Zeros::Counts;

// code, writers, the zeros of its no-data line
constexpr RowCode kRowCodes[] = {
    Row("1.1", kAll),
    Row("1.1.1", kAll),
    Row("1.1.1.1", kAll, kCounts),
    Row("1.1.1.1.1", kAll, kCounts),
    Row("1.1.2", kLater, kCounts),
    Row("1.1.3", kLater, kCounts),
    Row("1.2", kAll),
    Row("1.2.1", kAll, kCounts),
    Row("1.2.2", kAll),
    Row("1.2.2.1", kAll, kCounts),
    Row("1.2.2.1.1", kAll, kCounts),
    Row("1.2.2.1.2", kAll, kCounts),
    Row("1.3", kAll),
    Row("2.1.1", kAll),
    Row("2.1.1.1", kAll),
    Row("2.1.1.1.1", kAll),
    Row("2.1.2", kAll),
    Row("2.1.2.1", kLater),
    Row("2.1.3", kAll),
    Row("2.1.3.1", kLater),
    Row("2.1.3.1.1", kLater),
    Row("2.1.4", kAll),
    Row("2.1.4.1", kLater),
    Row("2.1.5", kAll),
    Row("2.1.6", kAll),
    Row("2.1.6.1", kAll),
    Row("2.1.6.2", kV02),
    Row("2.1.6.2.1", kV02),
    // The later writers read the reference row too, which their text-to-XML
    // direction writes; only v0.1.4. has its line without data.
    {kReferenceCode, kAll, kV01, Zeros::Roubles},
    Row("2.2.1", kAll),
    Row("2.2.1.1", kAll),
    Row("2.2.1.1.1", kAll),
    Row("2.2.1.1.2", kAll),
    Row("2.2.2", kAll),
    Row("2.2.2.1", kLater),
    Row("2.2.3", kAll),
    Row("2.2.3.1", kLater),
    Row("2.2.3.1.1", kLater),
    Row("2.2.4", kAll),
    Row("2.2.4.1", kLater),
    Row("2.2.5", kAll),
    Row("2.2.6", kAll),
    Row("2.2.6.1", kAll),
    Row("2.2.6.2", kV02),
    Row("2.2.6.2.1", kV02),
    Row("2.3.1", kAll),
    Row("2.3.1.1", kLater),
    Row("2.3.1.1.1", kLater),
    Row("2.3.2", kAll),
    Row("2.3.2.1", kLater),
    Row("2.3.3", kAll),
    Row("2.3.3.1", kLater),
    Row("2.3.3.1.1", kLater),
    Row("2.3.4", kAll),
    Row("2.3.4.1", kLater),
    Row("2.3.5", kAll),
    Row("2.3.6", kAll),
    Row("2.3.6.1", kAll),
    Row("2.3.6.2", kV02),
    Row("2.3.6.2.1", kV02),
    Row("2.4", kAll),
    Row("2.4.1", kAll),
    Row("2.4.1.1", kAll),
    Row("2.4.1.1.1", kLater),
    Row("2.4.1.1.2", kLater),
    Row("2.4.1.1.2.1", kLater),
    Row("2.4.1.2", kAll),
    Row("2.4.1.2.1", kAll),
    Row("2.4.1.2.2", kLater),
    Row("2.4.2", kAll),
    Row("2.4.2.1", kAll),
    Row("2.4.2.1.1", kLater),
    Row("2.4.2.1.2", kLater),
    Row("2.4.2.1.2.1", kLater),
    Row("2.4.2.2", kAll),
    Row("2.4.2.2.1", kAll),
    Row("2.4.2.2.2", kLater),
    Row("3.1", kAll),
    Row("3.1.1", kAll),
    Row("3.2", kAll),
    Row("3.2.1", kAll),
    Row("3.3", kAll),
    Row("3.3.1", kAll),
    Row("3.4", kAll),
    Row("3.4.1", kAll),
    Row("4.1", kAll),
    Row("4.1.1", kAll),
    Row("4.1.2", kV01),
    Row("4.1.3", kV01),
};

// Counts the rows whose chosen mask shares a bit with writer: grid if true, read if false. Pass a
// single writer; a combined mask counts a row held by either once.
constexpr int Count(std::uint8_t writer, bool grid) {
    int n = 0;
    for (const RowCode &r : kRowCodes) n += ((grid ? r.grid : r.read) & writer) ? 1 : 0;
    return n;
}
// Each writer's grid, and the table it reads with the reference row.
static_assert(Count(kV01, true) == 59 && Count(kV02, true) == 86 && Count(kV03, true) == 80);
// The later writers read one row more than their grids hold (87 against 86, 81 against 80), the
// reference row. Adding or removing a row means changing these totals; a mistyped code or a
// changed order still compiles.
static_assert(Count(kV01, false) == 59 && Count(kV02, false) == 87 && Count(kV03, false) == 81);

}  // namespace

// The span views a constant array of static lifetime, so it stays valid after the call.
std::span<const RowCode> RowCodes() { return kRowCodes; }

}  // namespace quarnxml::form0409251
