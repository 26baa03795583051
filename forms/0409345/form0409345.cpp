// Form 0409345: per date, the balances of 25 fixed accounts and their total
// (section F345, element ОстаткиПоСчетам), and a reference table of account
// counts and sums (F345_SPRAV, Справочно). The data element is written
// whatever the no-data mark; the form has no no-data section.
#include "forms/0409345/form0409345.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/dates.h"
#include "core/text.h"
#include "core/xml_attr.h"
#include "core/xml_out.h"
#include "forms/shared/shapes.h"

namespace quarnxml::form0409345 {
namespace {

// The account elements, in the order of values 2 to 26 of an F345 line.
constexpr std::string_view kAccounts[] = {
    "_40802", "_40803", "_40804", "_40805", "_40806", "_40809", "_40812", "_40813", "_40814",
    "_40815", "_40817", "_40818", "_40819", "_40820", "_40821", "_40823", "_40824", "_40825",
    "_421",   "_423",   "_426",   "_47603", "_47605", "_522",   "_52404",
};
static_assert(std::size(kAccounts) == 25);
constexpr int kDate = 1, kFirstAccount = 2, kTotal = 27;

// A reference line: its number and the four counts and sums.
constexpr Column kReferenceColumns[] = {
    {"НомерСтр", 1}, {"КолСчВсего", 2}, {"КолСчИП", 3}, {"ОбщСумма", 4}, {"ОбщСуммаИП", 5},
};
// XML to text writes the reference lines of these numbers, each once.
constexpr int kReferenceLines = 9;

void WriteData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    ctx.OutputLines.Add(StartTag("ОстаткиПоСчетам"));
    for (const SectionLine &l : ReadSection(ctx, form, "F345")) {
        ElementLine date("<Дата ");
        ctx.OutputLines.Add(date.Always("Дата", DottedDateToIso(l[kDate])).Always("Итого", l[kTotal]).Close(">"));
        // The date's accounts are one entry, each followed by its line end.
        std::string accounts;
        for (std::size_t k = 0; k < std::size(kAccounts); ++k) {
            const TextView value = l[kFirstAccount + static_cast<int>(k)];
            if (!value.empty()) accounts += SingleAttribute(Joined("<", kAccounts[k]) + " ", "Сумма", value, " />\r\n");
        }
        ctx.OutputLines.Add(std::move(accounts));
        ctx.OutputLines.Add(EndTag("Дата"));
    }
    ctx.OutputLines.Add(EndTag("ОстаткиПоСчетам"));

    ctx.OutputLines.Add(StartTag("Справочно"));
    for (const SectionLine &l : ReadSection(ctx, form, "F345_SPRAV")) {
        ElementLine e("<НомерСтр ");
        for (const Column &c : kReferenceColumns) e.Optional(c.name, l[c.value]);
        ctx.OutputLines.Add(e.Close("/>"));
    }
    ctx.OutputLines.Add(EndTag("Справочно"));
}

// A date's line: the date and the total (Дата, Итого), the accounts from
// the element's own children, their Сумма (of an account given twice, the
// later).
std::vector<TextRow> ReadBalances(const Context &ctx, const std::string &datePath) {
    const NodeTable &nodes = ctx.XmlNodes;
    std::vector<TextRow> lines;
    std::unordered_map<std::int32_t, std::size_t> lineOf;  // a date's start tag: its line
    for (const ElementAt &d : nodes.ElementsWithPath(datePath)) {
        lineOf.emplace(d.num, lines.size());
        TextRow &l = lines.emplace_back();
        At(l, kDate) = IsoDateToDotted(ReadXmlAttribute(d.comm, "Дата="));
        At(l, kTotal) = ReadXmlAttribute(d.comm, "Итого=");
    }
    // Each account element in document order, so that the later of two wins.
    std::vector<std::pair<ElementAt, int>> accounts;  // element, value
    for (std::size_t k = 0; k < std::size(kAccounts); ++k)
        for (const ElementAt &e : nodes.ElementsWithPath(datePath + std::string(kAccounts[k])))
            accounts.emplace_back(e, kFirstAccount + static_cast<int>(k));
    std::sort(accounts.begin(), accounts.end(), [](const auto &a, const auto &b) { return a.first.num < b.first.num; });
    for (const auto &[e, value] : accounts)
        if (const auto at = lineOf.find(e.parent); at != lineOf.end())
            At(lines[at->second], value) = ReadXmlAttribute(e.comm, "Сумма=");
    return lines;
}

// Lines 1 to 9, each from the last element of its number written as a plain
// decimal ("03" is no line's), five empty values without one.
std::vector<TextRow> ReadReferenceLines(const Context &ctx, const std::string &path) {
    std::array<int, kReferenceLines + 1> last{};
    for (int i : ctx.XmlNodes.RecordsWithPath(path)) {
        if (!ctx.XmlNodes[i].uzel.empty()) continue;
        const std::string number = ReadXmlAttribute(ctx.XmlNodes[i].comm, "НомерСтр=");
        for (int n = 1; n <= kReferenceLines; ++n)
            if (number == IntToStr(n)) last[static_cast<std::size_t>(n)] = i;
    }
    std::vector<TextRow> lines;
    for (int n = 1; n <= kReferenceLines; ++n) {
        TextRow &l = lines.emplace_back(std::size(kReferenceColumns));
        if (const int i = last[static_cast<std::size_t>(n)]) ReadColumns(ctx.XmlNodes[i].comm, kReferenceColumns, l);
    }
    return lines;
}

void ReadData(Context &ctx, const FormDescriptor &, const FormVersion &) {
    const std::string data = ctx.CurrentRootElement + "Данные345";
    ctx.WorkList5.Clear();
    AddTextSection(ctx, "F345", ReadBalances(ctx, data + "ОстаткиПоСчетамДата"), true);
    AddTextSection(ctx, "F345_SPRAV", ReadReferenceLines(ctx, data + "СправочноНомерСтр"), true);
}

constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409345:v0.1.4.2", From(Dotted("02.01.2015")), From(Dotted("02.01.2015")), WriteData,
     ReadData},
    {"urn:cbr-ru:rep0409345:v0.1.4.5", From(Dotted("01.08.2016")), From(Dotted("01.08.2016")), WriteData,
     ReadData},
};

}  // namespace

const FormDescriptor kForm0409345{
    .key = 345,
    .number = "345",
    .identity = {.root = "Ф0409345", .codes = {"KZE"}},
    .versions = kVersions,
    .noData = {.merge = Ftx4Merge::None, .element = NoData::DataAlways},
    .toXml = {.dataOpen = "<Данные345 Ид=\"1\">", .dataClose = "</Данные345>"},
    .toText = {.refusal = "версии МетаДанных<>urn:cbr-ru:rep0409345:v0.1.4.2 или urn:cbr-ru:rep0409345:v0.1.4.5"},
};

}  // namespace quarnxml::form0409345
