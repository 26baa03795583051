// Form 0409126: the full cost of consumer credits by row code. Text to XML
// takes any named namespace and any report date; XML to text writes the
// fixed code list of the report date, the XML giving only the amounts.
#include "forms/0409126/form0409126.h"

#include <string>
#include <unordered_map>

#include "core/assembler.h"
#include "core/codes.h"
#include "core/dates.h"
#include "core/quarn_out.h"
#include "core/text.h"
#include "core/xml_attr.h"
#include "core/xml_frame.h"
#include "core/xml_out.h"
#include "core/xml_to_quarn.h"
#include "forms/shared/shapes.h"

namespace quarnxml::form0409126 {
namespace {

using enum DatedFrom;

constexpr std::string_view kDataSection = "F126D";
constexpr std::string_view kPeriodSection = "F126P";
constexpr std::string_view kRowElement = "НомерСтр";
// The attributes of a row: value 1 the code, values 2 and 3 the amounts.
constexpr std::string_view kFullCost = "ПолнаяСтоим";
constexpr std::string_view kTotal = "ОбщаяСумма";

// The heading rows, which carry no amounts and are not written to XML.
constexpr std::string_view kHeadingRows[] = {"1", "2", "3", "3.1", "3.2", "4", "4.1", "4.2"};

constexpr platform::Date kRow5From = Dotted("01.04.2019");
// The rows XML to text writes, 28 at every date.
constexpr DatedCode kRowCodes[] = {
    {"1"},       {"1.1"},     {"1.2"},     {"2"},     {"2.1"},       {"2.2"},     {"2.3"},
    {"2.4", Before, kRow5From},            {"3"},     {"3.1"},       {"3.1.1"},   {"3.1.2"},
    {"3.1.3"},   {"3.2"},     {"3.2.1"},   {"3.2.2"}, {"3.2.3"},     {"4"},       {"4.1"},
    {"4.1.1"},   {"4.1.2"},   {"4.1.3"},   {"4.1.4"}, {"4.2"},       {"4.2.1"},   {"4.2.2"},
    {"4.2.3"},   {"4.2.4"},   {"5", From, kRow5From},
};

// The report kinds of the period section's lines, as the root states them.
constexpr std::string_view kPeriodLines[][2] = {
    {"КО, НКО", "2 - Квартальная"},
    {"ПНКО", "3 - Полугодовая"},
};

bool IsHeadingRow(std::string_view code) {
    for (std::string_view h : kHeadingRows)
        if (h == code) return true;
    return false;
}

// Text to XML checks no version: the namespace is written as the contents
// record names it. A record without one is refused, and a report date that
// is no date fails as a conversion error.
void CheckContents(Context &ctx, const FormDescriptor &) {
    if (ctx.SodFields[3] == kNamespacePlaceholder) throw EExternalException("в Quarn-file отсутствует версия МетаДанных");
    ParseReportDate(IsoDateToDotted(ctx.ReportDate), ctx.Today);
}

// A full cost of exactly "0.000" and a total of exactly "0" are left out.
void WriteData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    ctx.OutputLines.Add(StartTag("СтоимПотребКредит"));
    const std::string opening = "<" + std::string(kRowElement) + " ";
    for (const SectionLine &l : ReadSection(ctx, form, kDataSection)) {
        if (IsHeadingRow(l[1])) continue;
        ctx.OutputLines.Add(ElementLine(opening)
                                .Always(kRowElement, l[1])
                                .Optional(kFullCost, l[2] == "0.000" ? std::string() : l[2])
                                .Optional(kTotal, l[3] == "0" ? std::string() : l[3])
                                .Close("/>"));
    }
    ctx.OutputLines.Add(EndTag("СтоимПотребКредит"));
}

// Every code of the date's list, with the amounts of the first row of that
// code; without data, or without such a row, the amounts are empty.
void ReadData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    const NodeTable &nodes = ctx.XmlNodes;
    const platform::Date date = RootReportDate(ctx);
    const std::string root = ctx.CurrentRootElement;
    const bool noData = HoldsNoData(ctx);

    std::unordered_map<std::string, int> firstRow;
    const std::string codeName = std::string(kRowElement) + "=";
    for (int i : nodes.RecordsWithPath(DataPath(ctx, form) + "СтоимПотребКредит" + std::string(kRowElement)))
        firstRow.try_emplace(ReadXmlAttribute(nodes[i].comm, codeName), i);

    ctx.WorkList5.Clear();
    ctx.WorkList5.Add(BeginForm(kDataSection));
    const std::string fullCost = std::string(kFullCost) + "=", total = std::string(kTotal) + "=";
    for (std::string_view code : CodesAt(kRowCodes, date)) {
        const auto it = noData ? firstRow.end() : firstRow.find(std::string(code));
        if (it == firstRow.end()) {
            ctx.WorkList5.Add(ValueLine({code, "", ""}));
            continue;
        }
        const std::string &attrs = nodes[it->second].comm;
        ctx.WorkList5.Add(ValueLine({code, ReadXmlAttribute(attrs, fullCost), ReadXmlAttribute(attrs, total)}));
    }
    ctx.WorkList5.Add(EndForm(kDataSection));

    ctx.WorkList5.Add(BeginForm(kPeriodSection));
    const TextView rootKind = ReadXmlAttributeView(ReportRoot(ctx).comm, "ВидОтчета=");
    for (const auto &[kind, line] : kPeriodLines)
        if (rootKind == kind) ctx.WorkList5.Add(ValueLine({line}));
    ctx.WorkList5.Add(EndForm(kPeriodSection));

    ReadNoDataSection(ctx, root, form.noData.ftx4Section, {.textForEveryCode = true});
}

constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409126:v0.1.4.3", {true}, {true}, WriteData, ReadData},
};

// The form's rules for ВидОтчета, Периодичность and ОКУД of the root, in
// the order they run.
namespace kind_rules {
using report_kind::Rule, report_kind::OkudIs, report_kind::LastIs, report_kind::KindPer, report_kind::When;
constexpr Rule kEarly[] = {
    {.when = {OkudIs("0409126")}, .section = "F126P", .sectionEnd = "END_FORM F126P",
     .cases = {When(LastIs("\"3 - Полугодовая\""), KindPer("ПНКО", "полугодовая")),
               When(LastIs("\"2 - Квартальная\""), KindPer("КО, НКО", "квартальная"))}},
};
}  // namespace kind_rules

}  // namespace

const FormDescriptor kForm0409126{
    .key = 126,
    .number = "126",
    .codeLetters = "YN",
    .identity = {.root = "Ф0409126", .codes = {"KYN"}},
    .identityCode = "KYN",
    .versions = kVersions,
    // The no-data section's texts lead the explanation; its one line's code,
    // or an empty one, goes to НетДанных.
    .noData = {.ftx4Section = "F126_FTX4", .merge = Ftx4Merge::TextOnly, .element = NoData::SectionCodeOrEmpty},
    .toXml = {.dataOpen = "<Данные126 Ид=\"1\">",
              .dataClose = "</Данные126>",
              .checkVersion = false,
              .beforeDataTest = CheckContents,
              .reportKind = {.early = kind_rules::kEarly}},
    .toText = {.refusal = "версии МетаДанных<> urn:cbr-ru:rep0409126:v0.1.4.3", .recheck = Recheck::None},
};

}  // namespace quarnxml::form0409126
