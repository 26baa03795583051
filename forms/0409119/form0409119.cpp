// Form 0409119: the maximum rates on deposits of individuals, a section per
// currency and a row per term. Text to XML also leaves the deposit-rate file
// "depozit.xml" (deposit_rates.h) once the XML is complete.
#include "forms/0409119/form0409119.h"

#include <string>
#include <vector>

#include "core/dates.h"
#include "core/quarn_out.h"
#include "core/text.h"
#include "core/well_formed.h"
#include "core/xml_attr.h"
#include "core/xml_frame_text.h"
#include "core/xml_to_quarn.h"
#include "forms/0409119/deposit_rates.h"
#include "forms/shared/shapes.h"
#include "platform/files.h"

namespace quarnxml::form0409119 {
namespace {

// A currency: its section and its element; a row of the section is a term,
// value 1 its rate (МаксСтавка), and its place in the section the term
// (СрокВклад, from 1).
struct Currency {
    std::string_view section;
    std::string_view element;
};

constexpr Currency kCurrencies[] = {{"F119F_1", "Раздел1"}, {"F119F_2", "Раздел2"}, {"F119F_3", "Раздел3"}};
constexpr std::string_view kRate = "МаксСтавка";
// The rows XML to text writes for each currency of a report without data.
constexpr int kTermsWithoutData = 5;

std::string RowElement(const Currency &c) { return std::string(c.element) + "Данные"; }

// The rates of a currency, row by row, as the section gives them.
std::vector<std::string> RatesOf(Context &ctx, const FormDescriptor &form, const Currency &c) {
    std::vector<std::string> rates;
    for (const SectionLine &l : ReadSection(ctx, form, c.section)) rates.push_back(l[1]);
    return rates;
}

void WriteData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    for (const Currency &c : kCurrencies) {
        ctx.OutputLines.Add(StartTag(c.element));
        const std::string row = RowElement(c);
        int term = 0;
        for (const std::string &rate : RatesOf(ctx, form, c)) {
            std::string line = "<" + row + " СрокВклад=\"" + IntToStr(++term) + "\"";
            if (!rate.empty()) line += " " + std::string(kRate) + "=\"" + rate + "\"";
            ctx.OutputLines.Add(line + "></" + row + ">");
        }
        ctx.OutputLines.Add(EndTag(c.element));
    }
}

// The deposit-rate file, from the values the XML was written from; written
// last, so that a call that fails before leaves no file.
void WriteDepositRates(Context &ctx, const FormDescriptor &form) {
    DepositRates rates{
        .reportDate = ctx.ReportDate,
        .name = EscapeQuotes(ctx.ShortName),
        .code = ctx.FilialNum.empty() ? ctx.RegNum : ctx.RegNum + "/" + ctx.FilialNum,
        .noData = ctx.SodFields[15] == "0",
    };
    if (!rates.noData)
        for (std::size_t c = 0; c < std::size(kCurrencies); ++c) rates.rates[c] = RatesOf(ctx, form, kCurrencies[c]);
    const std::string path = DepositRatesPath(ctx.ConvParams, ctx.ReportDate);
    const std::string text = DepositRatesText(rates);
    CheckWellFormedXml(text);
    platform::WriteReplacingFile(path, text);
}

// A row per element of the currency, its place its term; a report without
// data gets five empty rows per currency.
void ReadData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    const NodeTable &nodes = ctx.XmlNodes;
    const std::string root = ctx.CurrentRootElement;
    const bool noData = HoldsNoData(ctx);
    const std::string rate = std::string(kRate) + "=";
    ctx.WorkList5.Clear();
    for (const Currency &c : kCurrencies) {
        ctx.WorkList5.Add(BeginForm(c.section));
        if (noData) {
            for (int n = 0; n < kTermsWithoutData; ++n) ctx.WorkList5.Add(ValueLine({""}));
        } else {
            const std::string path = DataPath(ctx, form) + std::string(c.element) + RowElement(c);
            for (const ElementAt &e : nodes.ElementsWithPath(path)) ctx.WorkList5.Add(ValueLine({ReadXmlAttribute(e.comm, rate)}));
        }
        ctx.WorkList5.Add(EndForm(c.section));
    }
    ReadNoDataSection(ctx, root, form.noData.ftx4Section);
}

constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409119:v0.1.4.5", From(Dotted("01.01.2016")), From(Dotted("01.01.2016")), WriteData,
     ReadData},
};

}  // namespace

const FormDescriptor kForm0409119{
    .key = 119,
    .number = "119",
    .codeLetters = "IP",
    .identity = {.root = "Ф0409119", .codes = {"KIP"}, .setWith = 'G'},
    .identityCode = "GIP",
    .versions = kVersions,
    // The no-data section's texts lead the explanation; its one line's code,
    // or an empty one, goes to НетДанных.
    .noData = {.ftx4Section = "F119F_FTX4", .merge = Ftx4Merge::TextOnly, .element = NoData::SectionCodeOrEmpty},
    .toXml = {.dataOpen = "<Данные119 Ид=\"1\">", .dataClose = "</Данные119>",
              .preparer = {.officialSigns = true, .noChiefAccountantUnder = "IP", .withoutOgrn = true},
              .afterResult = WriteDepositRates},
    .toText = {.namespaceFrom = NamespaceFrom::XmlnsWord,
               .assembly = {.gCodeBefore = Dotted("01.05.2018")}},
};

}  // namespace quarnxml::form0409119
