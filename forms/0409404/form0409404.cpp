// Form 0409404: securities in two flat tables, section 1 by security and
// section 2 by client. One layout of columns serves both directions.
#include "forms/0409404/form0409404.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/quarn_out.h"
#include "core/quarn_to_xml.h"
#include "core/sections.h"
#include "core/text.h"
#include "core/xml_attr.h"
#include "core/xml_out.h"
#include "core/xml_to_quarn.h"
#include "forms/shared/xml_template.h"

namespace quarnxml::form0409404 {
namespace {

// One table: value k of a Quarn row is the XML attribute columns[k - 1] of
// the row element "<element>Данные"; the XML row also carries its number
// within the section, which the text does not hold.
struct FlatSection {
    std::string_view name;       // the Quarn section
    std::string_view element;    // the XML section element
    std::string_view rowNumber;  // the row number attribute, "<prefix><n>"
    std::string_view rowPrefix;
    std::span<const std::string_view> columns;
};

constexpr std::string_view kSection1Columns[] = {
    "ISIN",          "КодСист",        "КодТипЦБум",        "НаимЭмит",        "НалОтнПрИнв",
    "КодСтраны",     "КолЦБум",        "КодВалюты",         "ЦенаЦБумНомин",   "ЦенаЦБумРын",
    "ОбщСтЦБумНомин", "ОбщСтЦБумРын", "КодМетОцСтоимЦБум", "КодМестХранЦБум", "ОсобПом",
};
constexpr std::string_view kSection2Columns[] = {
    "ISIN",      "КодСист", "КодТипЦБум", "НаимЭмит",      "КодКлиента",     "КодСтраны",
    "КолЦБум",   "КодВалюты", "ЦенаЦБумНомин", "ЦенаЦБумРын", "ОбщСтЦБумНомин", "ОбщСтЦБумРын",
};

constexpr FlatSection kSections[] = {
    {"F404_1", "Раздел1", "Разд1НомСтр", "1.", kSection1Columns},
    {"F404_2", "Раздел2", "Разд2НомСтр", "2.", kSection2Columns},
};

std::string RowElement(const FlatSection &s) { return std::string(s.element) + "Данные"; }

void WriteData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    for (const FlatSection &s : kSections) {
        CopySectionBody(ctx, FindFormSection(ctx, form, s.name), ctx.ScratchLines);
        if (ctx.ScratchLines.Empty()) continue;
        const std::string element(s.element);
        ctx.OutputLines.Add("<" + element + " КолСтрокРаздДанные=\"" + IntToStr(ctx.ScratchLines.Count()) + "\">");
        const std::string opening = "<" + RowElement(s) + " ";
        int n = 0;
        for (const TextView text : ctx.ScratchLines) {
            const QuotedLineView l(text);
            ElementLine row(opening);
            row.Always(s.rowNumber, std::string(s.rowPrefix) + IntToStr(++n));
            for (std::size_t k = 0; k < s.columns.size(); ++k)
                row.Optional(s.columns[k], l[static_cast<int>(k) + 1]);
            ctx.OutputLines.Add(row.Close("/>"));
        }
        ctx.OutputLines.Add("</" + element + ">");
    }
}

// The records of the XML: each section once, with its count of rows, and
// its rows keyed by their numbers, which text to XML always writes.
constexpr std::string_view kCount[] = {"КолСтрокРаздДанные"};
constexpr std::string_view kRowNumber1[] = {"Разд1НомСтр"};
constexpr std::string_view kRowNumber2[] = {"Разд2НомСтр"};
constexpr XmlRecordRule kRecords[] = {
    {.parent = "Данные404", .element = "Раздел1", .keys = kCount, .single = true},
    {.parent = "Данные404Раздел1", .element = "Раздел1Данные", .keys = kRowNumber1},
    {.parent = "Данные404", .element = "Раздел2", .keys = kCount, .single = true},
    {.parent = "Данные404Раздел2", .element = "Раздел2Данные", .keys = kRowNumber2},
};
// The rule of each section's rows.
constexpr const XmlRecordRule *kRowRules[] = {&kRecords[1], &kRecords[3]};

// The place a row's number gives it: the number after the section's prefix
// ("1.3": 3); a number of another form is refused, naming it.
std::uint32_t RowPlace(const FlatSection &s, const ElementAt &row) {
    const TextView number = RecordValue(row, s.rowNumber);
    const std::string_view digits = number.substr(std::min(number.size(), s.rowPrefix.size()));
    const bool valid = number.starts_with(s.rowPrefix) && !digits.empty() && digits.size() <= 9 &&
                       digits.find_first_not_of("0123456789") == std::string_view::npos;
    if (!valid)
        throw EExternalException("в XML-file элемент " + RowElement(s) + " с " + std::string(s.rowNumber) + "=\"" +
                                 std::string(number) + "\" не номер строки раздела");
    return static_cast<std::uint32_t>(std::stoul(std::string(digits)));
}

// Each section's rows in the order of their numbers, which the text holds
// as the rows' places.
void ReadData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    const std::string root = "Ф0409" + std::string(form.number);
    ctx.WorkList5.Clear();
    for (std::size_t k = 0; k < std::size(kSections); ++k) {
        const FlatSection &s = kSections[k];
        std::vector<ElementAt> rows = TakeRecords(ctx, *kRowRules[k]);
        if (rows.empty()) continue;
        std::vector<std::pair<std::uint32_t, std::size_t>> order;
        for (std::size_t i = 0; i < rows.size(); ++i) order.emplace_back(RowPlace(s, rows[i]), i);
        std::sort(order.begin(), order.end());
        std::vector<std::string> names;  // "ISIN=" ...
        for (std::string_view c : s.columns) names.push_back(std::string(c) + "=");
        ctx.WorkList5.Add(BeginForm(s.name));
        std::vector<std::string> values(names.size());
        for (const auto &[place, i] : order) {
            for (std::size_t c = 0; c < names.size(); ++c) values[c] = ReadXmlAttribute(rows[i].comm, names[c]);
            ctx.WorkList5.Add(ValueLine(values));
        }
        ctx.WorkList5.Add(EndForm(s.name));
    }
    ReadNoDataSection(ctx, root, form.noData.ftx4Section);
}

constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409404:v0.1.4.5", From(Dotted("01.01.2016")), From(Dotted("01.01.2016")), WriteData,
     ReadData},
};

}  // namespace

const FormDescriptor kForm0409404{
    .key = 404,
    .number = "404",
    .codeLetters = "PB",
    .identity = {.kind = IdentityKind::CodeSet, .root = "Ф0409404", .codes = {"KPB"}},
    .identityCode = "KPB",
    .versions = kVersions,
    .noData = {.ftx4Section = "F404_FTX4"},
    .toXml = {.dataOpen = "<Данные404 Ид=\"1\">", .dataClose = "</Данные404 >",
              .preparer = {.officialSigns = true, .noChiefAccountantUnder = "PB"}},
    .toText = {.records = kRecords},
};

}  // namespace quarnxml::form0409404
