/*
 * Builds the text and the path of the deposit-rate file as strings; nothing is written to disk
 * here. DepositRatesText nests one block per currency inside Org, its helpers appending to a
 * single string. DepositRatesPath is independent of it, and both read the report date by fixed
 * positions counted from 1.
 */
#include "forms/0409119/deposit_rates.h"

#include <algorithm>

#include "core/errors.h"
#include "core/text.h"

namespace quarnxml::form0409119 {
namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::size_t kTerms = 5;
constexpr long long kNameLength = 149;

// element, Title
constexpr std::string_view kCurrencies[][2] = {
    {"DepositsRub",
     "По срокам вкладов согласно заключенным договорам с физическими лицами в российских рублях (в процентах)"},
    {"DepositsUSD", "По срокам вкладов согласно заключенным договорам с физическими лицами в долларах США (в процентах)"},
    {"DepositsEur", "По срокам вкладов согласно заключенным договорам с физическими лицами в евро (в процентах)"},
};
// Row n of a currency's rates belongs to entry n, so the order here is fixed by the section's
// rows.
constexpr std::string_view kTermElements[kTerms][2] = {
    {"CallDep", "До востребования"},
    {"Dep90", "На срок до 90 дней"},
    {"Dep91-180", "На срок от 91 до 180 дней"},
    {"Dep181-1", "На срок от 181 до 1 года"},
    {"Dep1up", "На срок свыше 1 года"},
};

void AddLine(std::string &text, std::string_view line) {
    text += line;
    text += kCrLf;
}

// The number of lines comes from terms, not from rates. With no rates and terms 5, the size check
// below keeps the index in range and gives five "-" lines.
void AddCurrency(std::string &text, const std::string_view (&currency)[2], const std::vector<std::string> &rates,
                 std::size_t terms) {
    AddLine(text, "<" + std::string(currency[0]) + " Title=\"" + std::string(currency[1]) + "\">");
    for (std::size_t n = 0; n < terms; ++n) {
        const std::string element(kTermElements[n][0]);
        const std::string rate = n < rates.size() && !rates[n].empty() ? rates[n] : std::string("-");
        AddLine(text, "<" + element + " Title=\"" + std::string(kTermElements[n][1]) + "\">" + rate + "</" + element +
                          ">");
    }
    AddLine(text, "</" + std::string(currency[0]) + ">");
    AddLine(text, "");
}

}  // namespace

std::string DepositRatesText(const DepositRates &r) {
    std::string text;
    AddLine(text, "<?xml version=\"1.0\" encoding=\"windows-1251\"?>");
    // DocDate is month and year: "2024-03-31" gives "03.2024".
    AddLine(text, "<CredOrgDepRate ver=\"1.0\" DocDate=\"" + Copy(r.reportDate, 6, 2) + "." + Copy(r.reportDate, 1, 4) +
                      "\" Title=\"Информация о максимальных процентных ставках по вкладам физических лиц\">");
    // Name and code enter the attributes without escaping, so they must arrive already escaped.
    AddLine(text, "<Org Name=\"" + CopyHeld(r.name, 1, kNameLength) + "\" RegNum=\"" + r.code + "\">");
    AddLine(text, "");
    // Three rows give three lines, seven rows give five. The currency order must match that of
    // r.rates.
    for (std::size_t c = 0; c < std::size(kCurrencies); ++c)
        AddCurrency(text, kCurrencies[c], r.rates[c], r.noData ? kTerms : std::min(kTerms, r.rates[c].size()));
    AddLine(text, "</Org>");
    AddLine(text, "</CredOrgDepRate>");
    AddLine(text, "");
    return text;
}

std::string DepositRatesPath(std::string_view params, std::string_view reportDate) {
    std::string path;
    // Adding 4 keeps "\KIP" without its closing backslash, which "\REZULT" supplies: "C:\KIP\IN"
    // leads to "C:\KIP\REZULT\20240331\S\". The date is checked only on this branch.
    if (const std::size_t kip = params.find("\\KIP\\"); kip != std::string_view::npos) {
        const std::string day = Copy(reportDate, 1, 4) + Copy(reportDate, 6, 2) + Copy(reportDate, 9, 2);
        if (day.size() != 8 || !std::all_of(day.begin(), day.end(), [](char c) { return c >= '0' && c <= '9'; }))
            throw EExternalException("в Quarn-file недопустимая дата отчетности " + std::string(reportDate));
        path = std::string(params.substr(0, kip + 4)) + "\\REZULT\\" + day + "\\S\\";
    }
    path += "depozit.xml";
#if !defined(_WIN32)
    // This also converts the backslashes of the folder taken from params.
    std::replace(path.begin(), path.end(), '\\', '/');
#endif
    return path;
}

}  // namespace quarnxml::form0409119
