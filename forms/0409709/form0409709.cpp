// Form 0409709: the guarantee funds, each with its numbered lines of seven
// amounts, and the totals of the same amounts.
#include "forms/0409709/form0409709.h"

#include "core/xml_attr.h"
#include "core/xml_to_quarn.h"
#include "forms/shared/elements.h"
#include "forms/shared/sectioned_reader.h"
#include "forms/shared/shapes.h"

namespace quarnxml::form0409709 {
namespace {

// "F709" lines: value 10 is the kind, values 11 to 13 the marks the reader writes.
constexpr int kKind = 10;
constexpr std::string_view kFundHead = "A", kFundLine = "B", kTotals = "C";
constexpr std::string_view kTotalsHead = "Итого:";

constexpr std::string_view kFunds = "Гарантийные_фонды";
constexpr std::string_view kFund = "Данные_фонда";
constexpr Column kFundNumber{"Номер_гарант_фонда", 1};
constexpr std::string_view kLine = "Данные_по_строке";
constexpr Column kLineColumns[] = {{"Номер_строки", 2},   {"Рубли", 3},          {"Валюта", 4},
                                   {"Ценные_бумаги", 5},  {"Иное_имущество", 6}, {"Займы_контрагенту", 7},
                                   {"Займы_участнику", 8}, {"Используемые", 9}};
constexpr std::string_view kTotalsBlock = "Итоги";
constexpr std::string_view kTotalsRow = "Данные_итого";
constexpr std::span<const Column> kAmounts = std::span(kLineColumns).subspan(1);

// One fund per head, as the reader writes them: a head closes the fund
// before it; the totals head only closes. The container is left out when
// nothing went into it; the totals are the last totals line's.
void WriteData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    std::vector<std::string> funds;
    const SectionLine *totals = nullptr;
    bool open = false;
    const std::vector<SectionLine> lines = ReadSection(ctx, form, "F709");
    for (const SectionLine &l : lines) {
        const std::string &kind = l[kKind];
        if (kind == kFundHead) {
            if (open) funds.push_back(EndTag(kFund));
            open = l[kFundNumber.value] != kTotalsHead;
            if (open) funds.push_back(FullStartTag(kFund, {&kFundNumber, 1}, l));
        } else if (kind == kFundLine) {
            funds.push_back(FullElement(kLine, kLineColumns, l));
        } else if (kind == kTotals) {
            totals = &l;
        }
    }
    if (open) funds.push_back(EndTag(kFund));
    if (!funds.empty()) {
        ctx.OutputLines.Add(StartTag(kFunds));
        for (const std::string &f : funds) ctx.OutputLines.Add(f);
        ctx.OutputLines.Add(EndTag(kFunds));
    }
    ctx.OutputLines.Add(StartTag(kTotalsBlock));
    if (totals) ctx.OutputLines.Add(FullElement(kTotalsRow, kAmounts, *totals));
    ctx.OutputLines.Add(EndTag(kTotalsBlock));
}

// --- XML to text -------------------------------------------------------------

TextRow LineOf(std::string_view kind, std::string_view mark) {
    TextRow row;
    At(row, kKind) = kind;
    At(row, kKind + 1) = mark;
    At(row, kKind + 2) = "1";
    At(row, kKind + 3);
    return row;
}

// A line per fund, fund line and totals row in document order; a fund line
// carries the number of the fund above it.
std::vector<TextRow> ReadLines(const Context &ctx, const FormDescriptor &form) {
    const std::string data = DataPath(ctx, form);
    const std::string fund = data + std::string(kFunds) + std::string(kFund);
    const std::string line = fund + std::string(kLine);
    const std::string totals = data + std::string(kTotalsBlock) + std::string(kTotalsRow);
    std::vector<TextRow> lines;
    std::string fundNumber(kFundNumber.name);
    fundNumber += '=';
    std::string number;
    for (const ElementAt &r : ctx.XmlNodes.ElementsWithPathPrefix(data)) {
        if (r.tagb == fund) {
            number = ReadXmlAttribute(r.comm, fundNumber);
            lines.push_back(LineOf(kFundHead, "1"));
            At(lines.back(), 1) = number;
        } else if (r.tagb == line) {
            lines.push_back(LineOf(kFundLine, "2"));
            At(lines.back(), 1) = number;
            ReadColumns(r.comm, kLineColumns, lines.back());
        } else if (r.tagb == totals) {
            lines.push_back(LineOf(kTotals, "3"));
            At(lines.back(), 2) = kTotalsHead;
            ReadColumns(r.comm, kAmounts, lines.back());
        }
    }
    return lines;
}

void ReadData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    ReadSectionedReport(ctx, form, "F709", ReadLines);
}

constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409709:v0.1.4.4", From(Dotted("01.01.2016")), From(Dotted("01.01.2016")), WriteData,
     ReadData},
};

}  // namespace

const FormDescriptor kForm0409709{
    .key = 709,
    .number = "709",
    .codeLetters = "NO",
    .identity = {.root = "Ф0409709", .codes = {"KNO"}},
    .versions = kVersions,
    .noData = {.ftx4Section = "F709_FTX4", .merge = Ftx4Merge::TextOnly, .element = NoData::SectionCodeOrEmpty},
    .toXml = {.dataOpen = "<Данные709 Ид=\"1\">", .dataClose = "</Данные709>",
              .preparer = {.noChiefAccountantUnder = "NO"}},
    .toText = {.namespaceFrom = NamespaceFrom::XmlnsWord},
};

}  // namespace quarnxml::form0409709
