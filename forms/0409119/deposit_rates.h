// The deposit-rate file "depozit.xml" that form 0409119's text-to-XML
// conversion leaves beside its result: the report's maximum rates in a
// layout of their own (root CredOrgDepRate), for the bank's own publication.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace quarnxml::form0409119 {

// What the file is built from, all of it checked before: the values as the
// XML result writes them.
struct DepositRates {
    std::string reportDate;  // YYYY-MM-DD, as the version check read it
    std::string name;        // СокрНаимен
    std::string code;        // КодОрг
    bool noData = false;     // the report took the no-data path
    // The rate of each term of each currency, roubles, dollars, euro: one
    // per row of the section, row 1 the first term; empty: no rate.
    std::array<std::vector<std::string>, 3> rates;
};

// The file's text: windows-1251 lines ending in CR LF, and one empty line
// more at its end. The name is cut to 149 characters, never inside an entity
// reference. A currency has a line for each of the first five rows of its
// section, "-" for one without a rate; without data, five lines of "-".
std::string DepositRatesText(const DepositRates &rates);

// The file's path for a call's parameter text: with a "\KIP\" folder in it
// (the first counts), that folder followed by "\REZULT\<YYYYMMDD>\S\",
// otherwise the current directory. The date folder must be eight digits, or
// the report is refused ("-1"). On POSIX every "\" is written "/".
std::string DepositRatesPath(std::string_view params, std::string_view reportDate);

}  // namespace quarnxml::form0409119
