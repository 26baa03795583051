// The table forms 0409906 and 0409907 share: fixed rows of balance-account
// groups, then other accounts, against ten pairs of amount columns (roubles,
// foreign currency). Both directions of both forms read it here.
#pragma once

#include <span>
#include <string_view>

#include "forms/shared/shapes.h"

namespace quarnxml::accounts {

// A row of the table: its code (empty for a heading, which has no element)
// and its label as the text report holds it ("~^" an escaped quote).
struct LayoutRow {
    std::string_view code;
    std::string_view label;
};

// The columns: the attribute of a row element and the value of a text line
// it stands in (3 to 22). The older layout has the first 18.
std::span<const Column> Columns();
inline constexpr int kColumnsOlder = 18;

// The newer layout: 68 rows, then the heading of the other accounts.
std::span<const LayoutRow> Rows();
inline constexpr LayoutRow kOtherAccounts{"23", "Другие счета"};
// Codes the text direction writes in the newer layout: every code of its
// rows but the two headings "4.1" and "4.2", which only XML to text reads.
bool Accepted(std::string_view code);

// The older layout: 52 rows, the last ("19", "Другие счета") the heading of
// the other accounts, which carry its code.
std::span<const LayoutRow> OlderRows();
inline constexpr std::string_view kOlderOtherAccounts = "19";

}  // namespace quarnxml::accounts
