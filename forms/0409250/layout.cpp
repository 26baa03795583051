// The rows of form 0409250's layout, one per metadata version (v0.3.4. is
// read as v0.2.4. and written as v0.3.4.2). Card kinds:
// element, label, card kind, line kind, written only where the element exists.
// Credit-organisation lines: wrapper, leaf, label, card kind, line kind, idem.
#include "forms/0409250/layout.h"

#include <vector>

#include "core/quarn_out.h"

namespace quarnxml::form0409250 {
namespace {

constexpr std::string_view kSettlement = "расчетные карты";
constexpr std::string_view kOverdraft = "из них: расч.карты с овердрафтом";
constexpr std::string_view kCredit = "кредитные карты";
constexpr std::string_view kPrepaid = "предоплаченные карты";
constexpr std::string_view kByCardKind = kS1ByCardKind;

// From v1.0.4.5 on: settlement and credit cards; prepaid cards of physical
// persons and territories where the XML has them.
constexpr CardKind kCardsTwo[] = {
    {"РАСЧ",      kSettlement, "1", "2"},
    {"КРЕДИТ",    kCredit,     "2", "3"},
    {"ПРЕДОПЛАЧ", kPrepaid,    "3", "5", true},
};
constexpr CardKind kLegalCardsTwo[] = {
    {"РАСЧ",   kSettlement, "1", "2"},
    {"КРЕДИТ", kCredit,     "2", "3"},
};
constexpr KoLine kKoContactless[] = {
    {"Раздел1_Итого_КО",   kKoLeaf,           "Итого по КО",                                        "0",  "1"},
    {kByCardKind,          "РАСЧ",            kSettlement,                                          "1",  "2"},
    {kByCardKind,          "КРЕДИТ",          kCredit,                                              "2",  "3"},
    {"Раздел_1_Справочно", "СправочноРаздел1", "Справочно: бесконтактные платежные карты",          "10", "4"},
    {"Раздел1_Беск_Техн",  "БескТехнРаздел1", "Операции с использованием бесконтактной технологии", "20", "5"},
};

// v0.2.4. to v0.3.4.2: overdraft cards between settlement and credit cards;
// prepaid cards where the XML has them.
constexpr CardKind kCardsOverdraft[] = {
    {"РАСЧ",           kSettlement, "1",  "2"},
    {"РАСЧ_ОВЕРДРАФТ", kOverdraft,  "11", "3"},
    {"КРЕДИТ",         kCredit,     "2",  "4"},
    {"ПРЕДОПЛАЧ",      kPrepaid,    "3",  "5", true},
};
constexpr CardKind kLegalCardsOverdraft[] = {
    {"РАСЧ",           kSettlement, "1",  "2"},
    {"РАСЧ_ОВЕРДРАФТ", kOverdraft,  "11", "3"},
    {"КРЕДИТ",         kCredit,     "2",  "4"},
};
constexpr KoLine kKoOverdraft[] = {
    {"Раздел1_Итого_КО", kKoLeaf,          "Итого по КО (ее филиалу)", "0",  "1"},
    {kByCardKind,        "РАСЧ",           kSettlement,                "1",  "2"},
    {kByCardKind,        "РАСЧ_ОВЕРДРАФТ", kOverdraft,                 "11", "3"},
    {kByCardKind,        "КРЕДИТ",         kCredit,                    "2",  "4"},
    {kByCardKind,        "ПРЕДОПЛАЧ",      kPrepaid,                   "3",  "5", true},
};

// v0.1.4.: prepaid cards always, but not for legal persons.
constexpr CardKind kCardsPrepaid[] = {
    {"РАСЧ",           kSettlement, "1",  "2"},
    {"РАСЧ_ОВЕРДРАФТ", kOverdraft,  "11", "3"},
    {"КРЕДИТ",         kCredit,     "2",  "4"},
    {"ПРЕДОПЛАЧ",      kPrepaid,    "3",  "5"},
};
constexpr KoLine kKoPrepaid[] = {
    {"Раздел1_Итого_КО", kKoLeaf,          "Итого по КО (ее филиалу)", "0",  "1"},
    {kByCardKind,        "РАСЧ",           kSettlement,                "1",  "2"},
    {kByCardKind,        "РАСЧ_ОВЕРДРАФТ", kOverdraft,                 "11", "3"},
    {kByCardKind,        "КРЕДИТ",         kCredit,                    "2",  "4"},
    {kByCardKind,        "ПРЕДОПЛАЧ",      kPrepaid,                   "3",  "5"},
};

constexpr std::string_view kKo = "Итого по кредитной организации";
constexpr std::string_view kKoBranch = "Итого по кредитной организации (филиалу)";

constexpr std::string_view kSub4 = "Подраздел 4.";
constexpr std::string_view kSub4Bare = "Подраздел 4";

//                                   figures physical         legal                 territory        ko      ЮЛ closes no-issuer
//                                   legal prepaid fixed
constexpr Section1 kS1Contactless   {25, kCardsTwo,       kLegalCardsTwo,       kCardsTwo,       kKoContactless, false, 35};
constexpr Section1 kS1Overdraft     {25, kCardsOverdraft, kLegalCardsOverdraft, kCardsOverdraft, kKoOverdraft,   true,  35};
constexpr Section1 kS1Overdraft23   {23, kCardsOverdraft, kLegalCardsOverdraft, kCardsOverdraft, kKoOverdraft,   true,  33};
constexpr Section1 kS1Prepaid       {17, kCardsPrepaid,   kLegalCardsOverdraft, kCardsPrepaid,   kKoPrepaid,     true,  33,
                                     true};

//                          TIP_250 PERIOD_AZ F250_PZ F250_FTX4
constexpr Closing kAllClosing{true, true,  true,  true};
constexpr Closing kNoPeriod  {true, false, true,  true};
constexpr Closing kTipNoData {true, false, false, true};

// Section 2: figures, the credit organisation's label, the contactless line,
// the territory's line by the first occurrence of its tags.
// Section 3: figures, subsections by mark, subsection 4's label, the credit
// organisation's label, the values the territory element and the rows leave out.
// Then the closing sections, the empty wrappers of short sections and the
// version whose row text to XML writes.
constexpr Section2 kS2Old{11, kKoBranch, false, true};

constexpr Layout kV0_2_4{"urn:cbr-ru:rep0409250:v0.2.4.", "ОКАТО2", kS1Overdraft23, kS2Old,
                         {16, false, kSub4Bare, kKoBranch, "0", ""}, kTipNoData, true};

constexpr Layout WrittenAs(Layout l, std::string_view ns, std::string_view writtenAs) {
    l.ns = ns;
    l.writtenAs = writtenAs;
    return l;
}

}  // namespace

constexpr Layout kLayoutRows[8] = {
    {"urn:cbr-ru:rep0409250:v0.1.4.", "ОКАТО2", kS1Prepaid, kS2Old, {16, false, kSub4Bare, kKoBranch, "0", "0"},
     kTipNoData, true},
    kV0_2_4,
    // Read as v0.2.4., written as v0.3.4.2.
    WrittenAs(kV0_2_4, "urn:cbr-ru:rep0409250:v0.3.4.", "urn:cbr-ru:rep0409250:v0.3.4.2"),
    {"urn:cbr-ru:rep0409250:v0.3.4.2", "ОКАТО2", kS1Overdraft, kS2Old, {16, true, kSub4Bare, kKoBranch}, kNoPeriod},
    {"urn:cbr-ru:rep0409250:v1.0.4.5", "ОКАТО2", kS1Contactless, {11, kKo, true}, {16, true, kSub4, kKo}, kAllClosing},
    {"urn:cbr-ru:rep0409250:v2.0.4.5", "ОКАТО2", kS1Contactless, {12, kKo, true}, {16, true, kSub4, kKo}, kAllClosing},
    {"urn:cbr-ru:rep0409250:v3.0.4.5", "ОКАТО2", kS1Contactless, {12, kKo, true}, {18, true, kSub4, kKo}, kAllClosing},
    {"urn:cbr-ru:rep0409250:v4.0.4.5", "ОКАТО5", kS1Contactless, {12, kKo, true}, {18, true, kSub4, kKo}, kAllClosing},
};

std::array<std::string, 3> NoDataLines(const Layout &l) {
    // Four empty values, the label, `empty` more, then the tags.
    auto line = [](std::string_view label, int empty, std::initializer_list<std::string_view> tags) {
        std::vector<std::string_view> values(4);
        values.push_back(label);
        values.resize(values.size() + static_cast<std::size_t>(empty));
        values.insert(values.end(), tags);
        return ValueLine(std::span<const std::string_view>(values));
    };
    return {line(kNoIssuerLabel, l.s1.noIssuerValues - 8, {Tag(kB1NoIssuer), kMainLine, ""}),
            line(kS2NoDataLabel, l.s2.figures, {Tag(kB2NoData), kMainLine, ""}),
            line(kS3NoDataLabel, l.s3.figures, {"", Tag(kB3NoData), kMainLine, ""})};
}

std::span<const Layout> Layouts() { return kLayoutRows; }

const Layout *FindLayout(std::string_view ns) {
    for (const Layout &l : kLayoutRows)
        if (l.ns == ns) return &l;
    return nullptr;
}

}  // namespace quarnxml::form0409250
