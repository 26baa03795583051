// Form 0409122: per currency three tables of rows, claims and their weighted
// values ending with the ratio row (section 1), amounts of funds (section 2)
// and inflows (section 3). The text holds one line per row of the form's
// tables and per currency, the currency code on its first line only, so a
// line's currency is known by its position alone.
#include "forms/0409122/form0409122.h"

#include <algorithm>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/dates.h"
#include "core/text.h"
#include "core/xml_attr.h"
#include "core/xml_out.h"
#include "forms/0409122/rows.h"
#include "forms/shared/shapes.h"

namespace quarnxml::form0409122 {
namespace {

// The values of a section's lines, as both directions lay them out: row
// number, label, currency code, amount, then where the section has weights
// the row's weight and weighted value, then "1", the row's position in its
// table and an empty value.
constexpr int kNumber = 1, kLabel = 2, kCurrency = 3, kAmount = 4, kWeighted = 6;

struct Section {
    int table;                  // its row table: 1, 2 or 3
    std::string_view name;      // the text section
    std::string_view element;   // under the data element
    std::string_view row;       // the row element, named as its number attribute
    std::string_view amount;
    std::string_view weighted;  // empty: the section has no weights
    // Section 1: a currency ends at its ratio row, an empty value goes to
    // XML as "0", and a weighted value travels as its integer part, the
    // ratio's excepted.
    bool claims;
};

constexpr Section kSections[] = {
    {1, "F122M", "Раздел1", "НомСтрокиР1", "ВеличТребов", "ВзвешВеличТребов", true},
    {2, "F122M2", "Раздел2", "НомСтрокиР2", "ВеличДенежСредств", "", false},
    {3, "F122M3", "Раздел3", "НомСтрокиР3", "ВеличТребов", "ВзвешВеличТребов", false},
};

constexpr std::string_view kCurrencyElement = "КодВалюты";

// Section 1 rows that carry only the weighted value, and those that carry
// only the amount; the others carry both.
constexpr std::string_view kWeightedOnly[] = {"1", "1.4", "1.5", "1.6", "1.7", "2", "2.4.14", "4", "5", "6"};
constexpr std::string_view kAmountOnly[] = {"2.4.14.2", "2.4.14.2.1", "2.4.14.2.2", "2.4.14.2.3", "2.4.14.2.4"};

bool OneOf(std::span<const std::string_view> set, std::string_view number) {
    return std::find(set.begin(), set.end(), number) != set.end();
}

// --- Text to XML -------------------------------------------------------------

// An attribute after the run of blanks that precedes it.
struct Spaced {
    int blanks;
    std::string_view name;
    std::string_view value;
};

// "<E E="n"", each further attribute after its blanks, " />".
std::string RowElement(std::string_view element, std::string_view number, std::initializer_list<Spaced> rest) {
    std::string s = SingleAttribute("<" + std::string(element) + " ", element, number, "");
    for (const Spaced &a : rest) {
        s.append(static_cast<std::size_t>(a.blanks), ' ');
        s += SingleAttribute("", a.name, a.value, "");
    }
    return s + " />";
}

std::string_view OrZero(TextView value) { return value.empty() ? std::string_view("0") : std::string_view(value); }

// The section-1 row of a line; the ratio row carries its weighted value
// whole and nothing else, an empty one with the four decimals XML to text
// gives a value without them.
std::string ClaimRow(const Section &s, const SectionLine &l, bool ratio) {
    const std::string_view n = l[kNumber];
    std::string_view w = ratio && l[kWeighted].empty() ? std::string_view("0.0000") : OrZero(l[kWeighted]);
    if (!ratio) w = w.substr(0, w.find('.'));
    if (ratio || OneOf(kWeightedOnly, n)) return RowElement(s.row, n, {{42, s.weighted, w}});
    const std::string_view a = OrZero(l[kAmount]);
    if (OneOf(kAmountOnly, n)) return RowElement(s.row, n, {{13, s.amount, a}});
    return RowElement(s.row, n, {{13, s.amount, a}, {13, s.weighted, w}});
}

std::string Row(const Section &s, const SectionLine &l) {
    if (s.weighted.empty()) return RowElement(s.row, l[kNumber], {{13, s.amount, l[kAmount]}});
    return RowElement(s.row, l[kNumber], {{13, s.amount, l[kAmount]}, {13, s.weighted, l[kWeighted]}});
}

// The length of section 1's currencies: the position of the first ratio row
// from the second line on; 0 when there is none.
std::size_t RatioRowPosition(std::span<const SectionLine> lines) {
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (lines[i][kLabel] == kRatioLabel) return i + 1;
    return 0;
}

// A section's currencies, each a run of `length` lines (section 1: up to its
// ratio row) opened by its first line's currency code; a last currency
// short of lines is closed at the section's end.
void WriteSection(Context &ctx, const FormDescriptor &form, const Section &s, std::size_t length) {
    const std::vector<SectionLine> lines = ReadSection(ctx, form, s.name);
    if (lines.empty()) return;
    if (s.claims) length = RatioRowPosition(lines);
    ctx.OutputLines.Add(StartTag(s.element));
    std::size_t p = 1;
    for (const SectionLine &l : lines) {
        if (p == 1) ctx.OutputLines.Add(KeyTag(kCurrencyElement, kCurrencyElement, l[kCurrency]));
        const bool last = p == length;
        ctx.OutputLines.Add(s.claims ? ClaimRow(s, l, last) : Row(s, l));
        if (last) {
            ctx.OutputLines.Add(EndTag(kCurrencyElement));
            p = 1;
        } else {
            ++p;
        }
    }
    if (p != 1) ctx.OutputLines.Add(EndTag(kCurrencyElement));
    ctx.OutputLines.Add(EndTag(s.element));
}

// Sections 2 and 3 group their lines by the length of their table.
void WriteData(Context &ctx, const FormDescriptor &form, const FormVersion &formVersion) {
    const Version version = formVersion.layout.As<Version>();
    const Date date = ParseReportDate(IsoDateToDotted(ctx.ReportDate), ctx.Today);
    for (const Section &s : kSections) {
        // Version v1.0.4.5 has no section 3 in XML.
        if (s.table == 3 && version == Version::V1045) continue;
        WriteSection(ctx, form, s, SectionRows(s.table, version, date).size());
    }
}

// --- XML to text -------------------------------------------------------------

std::string Named(std::string_view name) { return std::string(name) + "="; }

// A section-1 weighted value of the text has four decimals when XML gives none.
std::string TextWeighted(const Section &s, std::string value) {
    if (s.claims && !value.empty() && value.find('.') == std::string::npos) value += ".0000";
    return value;
}

// Every row of the table for every currency of the section, in document
// order; a table row takes the values of the currency's row element of its
// number (the later of two), and empty values without one. Row elements are
// those inside the currency element, whatever the order of their attributes.
std::vector<TextRow> ReadSectionRows(const Context &ctx, const std::string &data, const Section &s,
                                     std::span<const TableRow> table) {
    const std::string currencyPath = data + std::string(s.element) + std::string(kCurrencyElement);
    const std::string rowPath = currencyPath + std::string(s.row);
    std::unordered_map<std::string_view, std::size_t> position;
    for (std::size_t k = 0; k < table.size(); ++k) position.emplace(table[k].number, k);

    // A currency element, with attributes or without, holds the rows after it.
    struct Currency {
        TextView attrs;
        std::vector<const TextView *> rows;  // per table row, its element's attributes; none for none
    };
    std::vector<Currency> currencies;
    const std::string rowNumber = Named(s.row);
    const std::vector<ElementAt> elements = ctx.XmlNodes.ElementsWithPathPrefix(currencyPath);
    for (const ElementAt &e : elements) {
        if (e.tagb == currencyPath) {
            currencies.push_back({e.comm, std::vector<const TextView *>(table.size(), nullptr)});
        } else if (e.tagb == rowPath && !currencies.empty()) {
            const auto at = position.find(ReadXmlAttribute(e.comm, rowNumber));
            if (at != position.end()) currencies.back().rows[at->second] = &e.comm;
        }
    }

    std::vector<TextRow> lines;
    lines.reserve(currencies.size() * table.size());
    for (const Currency &c : currencies) {
        const std::string code = ReadXmlAttribute(c.attrs, Named(kCurrencyElement));
        for (std::size_t k = 0; k < table.size(); ++k) {
            const std::string_view attrs = c.rows[k] ? std::string_view(*c.rows[k]) : std::string_view();
            TextRow &l = lines.emplace_back();
            l.emplace_back(table[k].number);
            l.emplace_back(table[k].label);
            l.push_back(k == 0 ? code : std::string());
            l.push_back(ReadXmlAttribute(attrs, Named(s.amount)));
            if (!s.weighted.empty()) {
                l.emplace_back(table[k].weight);
                l.push_back(TextWeighted(s, ReadXmlAttribute(attrs, Named(s.weighted))));
            }
            l.emplace_back("1");
            l.push_back(IntToStr(static_cast<long long>(k + 1)));
            l.emplace_back();
        }
    }
    return lines;
}

// One body for both versions: only their tables differ, which also follow
// the report date.
void ReadData(Context &ctx, const FormDescriptor &form, const FormVersion &formVersion) {
    const Version version = formVersion.layout.As<Version>();
    const Date date = RootReportDate(ctx);
    const std::string data = DataPath(ctx, form);
    for (const Section &s : kSections)
        AddTextSection(ctx, s.name, ReadSectionRows(ctx, data, s, SectionRows(s.table, version, date)), true);
}

constexpr Version kV0142 = Version::V0142, kV1045 = Version::V1045;
constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409122:v0.1.4.2", From(Dotted("01.01.2016")), From(Dotted("01.02.2016")), WriteData, ReadData,
     nullptr, &kV0142},
    {"urn:cbr-ru:rep0409122:v1.0.4.5", From(Dotted("01.02.2019")), AnyDate(), WriteData, ReadData, nullptr, &kV1045},
};

}  // namespace

const FormDescriptor kForm0409122{
    .key = 122,
    .number = "122",
    .codeLetters = "UN",
    .identity = {.root = "Ф0409122", .codes = {"KUN"}},
    .identityCode = "KUN",
    .versions = kVersions,
    // The FTX section moves to the end; no data gets no element at all.
    .noData = {.merge = Ftx4Merge::FtxOnly, .element = NoData::Nothing},
    .toXml = {.dataOpen = "<Данные122 Ид=\"1\">", .dataClose = "</Данные122>",
              .preparer = {.noChiefAccountantUnder = "UN"}},
    .toText = {.refusal = "версии МетаДанных<>urn:cbr-ru:rep0409122:v0.1.4.2 и <> v1.0.4.5"},
};

}  // namespace quarnxml::form0409122
