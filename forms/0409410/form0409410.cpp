// Form 0409410: assets by code, sector, country and currency, and the
// investors by sector and country. Only text to XML converts; the XML is
// read and nothing is written back.
#include "forms/0409410/form0409410.h"

#include <span>
#include <string>
#include <vector>

#include "core/sections.h"
#include "core/text.h"

namespace quarnxml::form0409410 {
namespace {

constexpr std::string_view kNs1 = "urn:cbr-ru:rep0409410:v0.1.4.4", kNs2 = "urn:cbr-ru:rep0409410:v0.2.4.5";

// An attribute of a row element and the value it is taken from; an
// optional one is left out when its value is empty.
struct RowAttr {
    std::string_view name;
    int value;
    bool optional = true;
};

enum class Skip : std::uint8_t {
    MarkedST,     // a line whose value 1 is "ST"
    NoAttribute,  // a line that gives the row no attribute
};

// A section, the element its rows go into (written only with a row), and
// the row element.
struct Section {
    std::string_view name;
    std::string_view element;
    std::string_view row;
    Skip skip;
    std::span<const RowAttr> attrs;
};

constexpr RowAttr kAsset[] = {{"КодАктива", 2, false}, {"КодСектора", 3}, {"КодСтраны", 4}, {"Валюта", 5},
                              {"сумма", 6, false}};
constexpr RowAttr kAssetWithoutCountry[] = {{"КодАктива", 2, false}, {"КодСектора", 3}, {"Валюта", 5},
                                            {"сумма", 6, false}};
constexpr RowAttr kInvestor[] = {{"КодСектора", 3}, {"КодСтраны", 4}};
constexpr Section kSections[] = {
    {"F410_R1", "Раздел1", "строка", Skip::MarkedST, kAsset},
    {"F410_R2", "Раздел2", "строка", Skip::MarkedST, kAssetWithoutCountry},
    {"F410_R31", "Раздел3", "Инвестор", Skip::NoAttribute, kInvestor},
    {"F410_R41", "Раздел4", "строка", Skip::MarkedST, kAsset},
};
constexpr std::string_view kSectionNames[] = {kSections[0].name, kSections[1].name, kSections[2].name,
                                              kSections[3].name};
static_assert(std::size(kSectionNames) == std::size(kSections));

// The row of one line, or nothing when the section skips the line. Values
// are written in their quotes, as the line holds them.
std::string RowOf(const Section &s, const QuotedCsvLine &l) {
    if (s.skip == Skip::MarkedST && l[1] == "\"ST\"") return {};
    std::string row = "<" + std::string(s.row);
    bool any = false;
    for (const RowAttr &a : s.attrs) {
        if (a.optional && l.Empty(a.value)) continue;
        row += " " + std::string(a.name) + "=" + l[a.value];
        any = true;
    }
    if (s.skip == Skip::NoAttribute && !any) return {};
    return row + "/>";
}

void WriteSection(Context &ctx, const Section &s, const SectionBody &body) {
    std::vector<std::string> rows;
    for (int i = body.First(); i <= body.Last(); ++i)
        if (std::string row = RowOf(s, QuotedCsvLine(ctx.InputLines[i])); !row.empty()) rows.push_back(std::move(row));
    if (rows.empty()) return;
    ctx.OutputLines.Add("<" + std::string(s.element) + ">");
    for (const std::string &row : rows) ctx.OutputLines.Add(row);
    ctx.OutputLines.Add("</" + std::string(s.element) + ">");
}

// The sections in input order.
void WriteData(Context &ctx, const FormDescriptor &, const FormVersion &) {
    for (const WalkedSection &w : WalkSections(ctx, kSectionNames))
        for (const Section &s : kSections)
            if (s.name == w.name) WriteSection(ctx, s, w.body);
}

// Version 0.2.4.5 carries ОКОПФ (value 1 of the line after the first
// "BEGIN_FORM KRX_OKOPF") and, when not empty, СВИФТ (value 2 of the line
// after that) in the start tag; a line the section lacks is empty.
void OpenData(Context &ctx, const FormDescriptor &, const FormVersion &) {
    std::string tag = "<Данные410 Ид=\"1\">";
    const int count = ctx.SodFields[3] == kNs2 ? ctx.InputLines.Count() : 0;
    for (int i = 0; i < count; ++i) {
        if (!LineBeginsWith(ctx.InputLines[i], "BEGIN_FORM KRX_OKOPF")) continue;
        const SectionBody body = SectionAt(ctx, i, "KRX_OKOPF");
        const std::string swift = QuotedCsvValue(BodyLine(ctx, body, 2), 2);
        tag = "<Данные410 Ид=\"1\" ОКОПФ=" + QuotedCsvValue(BodyLine(ctx, body, 1), 1) +
              (swift == "\"\"" ? std::string() : " СВИФТ=" + swift) + ">";
        break;
    }
    ctx.OutputLines.Add(tag);
}

constexpr FormVersion kVersions[] = {
    {kNs1, From(Dotted("01.01.2016")), {}, WriteData},
    {kNs2, From(Dotted("01.04.2017")), {}, WriteData},
};

}  // namespace

const FormDescriptor kForm0409410{
    .key = 410,
    .number = "410",
    .codeLetters = "RX",
    .identity = {.root = "Ф0409410", .codes = {"KRX"}},
    .versions = kVersions,
    // No no-data section: the data element is written whatever the mark.
    .noData = {.merge = Ftx4Merge::None, .element = NoData::DataAlways},
    .toXml = {.dataOpenHook = OpenData, .dataClose = "</Данные410>", .preparer = {.noChiefAccountantUnder = "RX"}},
    .toText = {.convertsNothing = true},
};

}  // namespace quarnxml::form0409410
