// Form 0409709: the guarantee funds, each with its numbered lines of seven
// amounts, and the totals of the same amounts.
#include "forms/0409709/form0409709.h"

#include <algorithm>

#include "core/text.h"
#include "core/xml_attr.h"
#include "core/xml_records.h"
#include "core/xml_to_quarn.h"
#include "forms/shared/elements.h"
#include "forms/shared/sectioned_reader.h"
#include "forms/shared/shapes.h"
#include "forms/shared/up_records.h"

namespace quarnxml::form0409709 {
namespace {

// "F709" lines: value 10 is the kind, values 11 to 13 the marks the reader writes.
constexpr int kKind = 10;
constexpr std::string_view kFundHead = "A", kFundLine = "B", kTotals = "C";
constexpr std::string_view kTotalsHead = "Итого:";
constexpr std::string_view kSection = "F709";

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

// A value as the writer tests it: blanks are no value.
bool IsEmpty(TextView value) { return TrimView(value).empty(); }

// One fund per head, as the reader writes them: a head closes the fund
// before it; the totals head ("Итого:") only closes. A fund line belongs to
// the fund its value 1 names, or, left empty, to the one open; one before
// any head, or after a totals head, stands outside every fund. What the XML
// has no place for is refused with its line: a fund line naming another
// fund than the open one, a head with more than its number, a totals line
// with a fund number, a second totals line (the XML holds one) and a line
// of no kind that holds a value. The container is left out when nothing
// went into it.
void WriteData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    std::vector<std::string> funds;
    // The head above the lines: a fund's, or a totals head's, which opens none.
    const SectionLine *above = nullptr, *totals = nullptr;
    bool open = false;
    const std::vector<SectionLine> lines = ReadSection(ctx, form, kSection);
    for (const SectionLine &l : lines) {
        const TextView kind = l[kKind];
        if (kind == kFundHead) {
            for (const Column &c : kLineColumns)
                if (!IsEmpty(l[c.value]))
                    RefuseLine(ctx, l, kSection, "заголовок фонда со значением " + IntToStr(c.value));
            if (open) funds.push_back(EndTag(kFund));
            above = &l;
            open = l[kFundNumber.value] != kTotalsHead;
            if (open) funds.push_back(FullStartTag(kFund, {&kFundNumber, 1}, l));
        } else if (kind == kFundLine) {
            const std::string_view own = TrimView(l[kFundNumber.value]);
            if (!own.empty() && (!open || own != TrimView((*above)[kFundNumber.value])))
                RefuseLine(ctx, l, kSection,
                           "строка фонда " + Quoted(AsReportHolds(own)) +
                               (above ? " под заголовком " + Quoted(AsReportHolds((*above)[kFundNumber.value])) +
                                            " в строке " + IntToStr(ReportLineOf(ctx, *above))
                                      : std::string(" без заголовка фонда")));
            funds.push_back(FullElement(kLine, kLineColumns, l));
        } else if (kind == kTotals) {
            if (!IsEmpty(l[kFundNumber.value]))
                RefuseLine(ctx, l, kSection, "строка итогов со значением " + IntToStr(kFundNumber.value));
            if (totals)
                RefuseLine(ctx, l, kSection,
                           "вторая строка итогов, первая в строке " + IntToStr(ReportLineOf(ctx, *totals)));
            totals = &l;
        } else if (std::any_of(l.values.begin(), l.values.end(), [](TextView v) { return !IsEmpty(v); })) {
            RefuseLine(ctx, l, kSection, "строка без вида (значение " + IntToStr(kKind) + ")");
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

// The funds in their container, each with its lines; lines outside every
// fund (text to XML writes those of a section's start), and the one totals
// row.
constexpr XmlRecordRule kFundRule{.parent = "Данные709Гарантийные_фонды", .element = kFund};
constexpr XmlRecordRule kLineRule{.parent = "Данные709Гарантийные_фондыДанные_фонда", .element = kLine};
constexpr XmlRecordRule kLooseLineRule{.parent = "Данные709Гарантийные_фонды", .element = kLine};
constexpr XmlRecordRule kTotalsRule{
    .parent = "Данные709Итоги", .element = kTotalsRow, .repeatsAnywhere = true, .single = true};
constexpr XmlRecordRule kRules[] = {kFundRule, kLineRule, kLooseLineRule, kTotalsRule};

TextRow LineOf(std::string_view kind, std::string_view mark) {
    TextRow row;
    At(row, kKind) = kind;
    At(row, kKind + 1) = mark;
    At(row, kKind + 2) = "1";
    At(row, kKind + 3);
    return row;
}

TextRow FundLine(const ElementAt &line, std::string_view fundNumber) {
    TextRow row = LineOf(kFundLine, "2");
    At(row, kFundNumber.value) = fundNumber;
    ReadColumns(line.comm, kLineColumns, row);
    return row;
}

// A head line per fund with its fund lines, in document order; a line
// outside every fund after a fund follows a totals head, which closes the
// fund without opening one, so that it comes back outside as well.
std::vector<TextRow> ReadLines(const Context &ctx, const FormDescriptor &) {
    std::vector<ElementAt> children = TakeRecords(ctx, kFundRule);
    const std::vector<ElementAt> loose = TakeRecords(ctx, kLooseLineRule);
    children.insert(children.end(), loose.begin(), loose.end());
    std::sort(children.begin(), children.end(), [](const ElementAt &a, const ElementAt &b) { return a.num < b.num; });
    const RecordsWithin fundLines(ctx, kLineRule);
    const std::string loosePath = RecordPath(ctx, kLooseLineRule);
    std::vector<TextRow> lines;
    bool inFund = false;
    for (const ElementAt &e : children) {
        if (e.tagb == loosePath) {
            if (inFund) {
                At(lines.emplace_back(LineOf(kFundHead, "1")), kFundNumber.value) = kTotalsHead;
                inFund = false;
            }
            lines.push_back(FundLine(e, {}));
            continue;
        }
        const std::string number = RecordValue(e, kFundNumber.name).str();
        At(lines.emplace_back(LineOf(kFundHead, "1")), kFundNumber.value) = number;
        for (const ElementAt &l : fundLines.Of(e)) lines.push_back(FundLine(l, number));
        inFund = true;
    }
    for (const ElementAt &t : TakeRecords(ctx, kTotalsRule)) {
        TextRow &row = lines.emplace_back(LineOf(kTotals, "3"));
        At(row, 2) = kTotalsHead;
        ReadColumns(t.comm, kAmounts, row);
    }
    return lines;
}

void ReadData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    ReadSectionedReport(ctx, form, kSection, ReadLines);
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
    .toText = {.namespaceFrom = NamespaceFrom::XmlnsWord, .records = kRules},
};

}  // namespace quarnxml::form0409709
