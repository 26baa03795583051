// Form 0409608: operations of importing currency into the Russian
// Federation and exporting it, by country.
#include "forms/0409608/form0409608.h"

#include <string>
#include <vector>

#include "core/quarn_out.h"
#include "core/xml_attr.h"
#include "core/xml_out.h"
#include "core/xml_to_quarn.h"
#include "forms/shared/shapes.h"

namespace quarnxml::form0409608 {
namespace {

// "F608" lines: label, country, operation, amount, kind, and the two marks
// of a country's first and later rows.
constexpr int kCountry = 2, kOperation = 3, kAmount = 4, kKind = 5;
constexpr std::string_view kNoDataKind = "3";
constexpr std::string_view kSection = "F608";
constexpr std::string_view kOperations = "Данные608";
constexpr std::string_view kOperationElement = "ДанныеОперации";

// An operation row: every value written, empty or not; the amount keeps a
// blank inside its quotes.
std::string OperationRow(const SectionLine &l) {
    ElementLine e("<ДанныеОперации ");
    e.Always("КодСтраны", l[kCountry]).Always("КодОпер", l[kOperation]).Always("Сумма", l[kAmount] + " ");
    return e.Close("/>");
}

// The inner Данные608 around the rows, only when a row is kept; the
// "Данные отсутствуют" rows (kind "3") are not.
void WriteData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    std::vector<std::string> rows;
    for (const SectionLine &l : ReadSection(ctx, form, kSection))
        if (l[kKind] != kNoDataKind) rows.push_back(OperationRow(l));
    if (rows.empty()) return;
    ctx.OutputLines.Add(StartTag(kOperations));
    for (std::string &r : rows) ctx.OutputLines.Add(std::move(r));
    ctx.OutputLines.Add(EndTag(kOperations));
}

// --- XML to text -------------------------------------------------------------

// The label and marks of an operation by its code and whether it is its
// country's first. The first rows' labels begin with a Latin "B".
struct OperationLabel {
    std::string_view code;
    bool first;
    std::string_view label;
    std::string_view kind, firstMark, laterMark;
};
constexpr OperationLabel kLabels[] = {
    {"1", true, "Bвоз в Российскую Федерацию", "1", "1", ""},
    {"1", false, "Ввоз валюты в Российскую Федерацию", "2", "0", "1"},
    {"2", true, "Bывоз из Российской Федерации", "2", "1", ""},
    {"2", false, "Вывоз валюты из Российской Федерации", "1", "0", "1"},
};

// Countries in case-insensitive text order, each country's operations in
// document order; an operation of another code gives no row.
void ReadData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    const std::string path = ctx.CurrentRootElement + std::string(kOperations) + std::string(kOperations) +
                             std::string(kOperationElement);
    std::vector<TextView> records;
    std::vector<std::string> countries;
    for (const ElementAt &e : ctx.XmlNodes.ElementsWithPathPrefix(path)) {
        records.push_back(e.comm);
        countries.push_back(ReadXmlAttribute(e.comm, "КодСтраны="));
    }
    if (!records.empty()) {
        ctx.WorkList5.Add(BeginForm(kSection));
        for (const KeyGroup &g : GroupByKey(countries)) {
            bool first = true;
            for (std::size_t m : g.members) {
                const std::string code = ReadXmlAttribute(records[m], "КодОпер=");
                const std::string amount = ReadXmlAttribute(records[m], "Сумма=");
                for (const OperationLabel &l : kLabels)
                    if (l.code == code && l.first == first)
                        ctx.WorkList5.Add(
                            ValueLine({l.label, g.key, code, amount, l.kind, l.firstMark, l.laterMark}));
                first = false;
            }
        }
        ctx.WorkList5.Add(EndForm(kSection));
    }
    ReadNoDataSection(ctx, ctx.CurrentRootElement, form.noData.ftx4Section, {.leadSection = kSection});
}

constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409608:v0.1.4.5", From(Dotted("01.01.2016")), From(Dotted("01.01.2016")), WriteData,
     ReadData},
};

}  // namespace

const FormDescriptor kForm0409608{
    .key = 608,
    .number = "608",
    .codeLetters = "PG",
    .identity = {.kind = IdentityKind::CodeSet, .root = "Ф0409608", .codes = {"KPG"}},
    .identityCode = "KPG",
    .versions = kVersions,
    // The section's lines alone decide whether the report has data.
    .noData = {.ftx4Section = "F608_FTX4",
               .merge = Ftx4Merge::TextOnly,
               .ftx4Mark = Ftx4Mark::Decides,
               .element = NoData::SectionCodeOrEmpty},
    .toXml = {.dataOpen = "<Данные608  Ид=\"1\">", .dataClose = "</Данные608 >",
              .preparer = {.noChiefAccountantUnder = "PG"}},
};

}  // namespace quarnxml::form0409608
