// Form 0409302: loans granted, their debt and overdue debt, as a total and by
// region, and funds raised by region, each split by currency. Only text to
// XML converts; the XML is read and nothing is written back.
#include "forms/0409302/form0409302.h"

#include <span>
#include <string>

#include "core/dates.h"
#include "core/sections.h"
#include "core/text.h"

namespace quarnxml::form0409302 {
namespace {

constexpr std::string_view kSection1 = "F302", kExplanation = "F302_1P", kSection2 = "F302_2";
constexpr std::string_view kSections[] = {kSection1, kExplanation, kSection2};
// Value 2 of a section's first line that marks the section empty.
constexpr std::string_view kNoSection1 = "\"Данные по разделу 1 отсутствуют\"";
constexpr std::string_view kNoSection2 = "\"Данные по разделу 2 отсутствуют\"";
constexpr std::string_view kMarked = "\"1\"";  // value 1 of the total row, and the explanation's flag

// From this report date both sections take their newer layout, whatever the namespace.
constexpr platform::Date kNewLayoutFrom = Dotted("01.02.2018");

// Section 1 per currency: its mark and the values of the three amounts.
struct LoanCurrency {
    std::string_view mark;
    int granted, debt, overdue;
};
constexpr LoanCurrency kLoanCurrencies[] = {{"Руб", 4, 6, 8}, {"ИнВал", 5, 7, 9}};

// Section 2 per currency: the mark and the value of the amount, by layout.
struct FundCurrency {
    std::string_view mark;
    int value;
};
constexpr FundCurrency kFundsBefore[] = {{"Руб", 4}, {"ИнВал", 5}};
constexpr FundCurrency kFundsFrom[] = {{"Всего", 4}, {"Руб", 5}, {"Долл", 6}, {"Евро", 7}, {"Юан", 8}};

// What the sections of one report pass on, in input order.
struct Scan {
    bool newLayout = false;
    int totalTag = -1;      // the line of the last Раздел1Стр1 start tag written
    bool flagged = false;   // an explanation flagged "1"
};

std::string Amounts(const QuotedCsvLine &l, const LoanCurrency &c) {
    return " ПризВалюты=\"" + std::string(c.mark) + "\" ОбПредКр=" + l[c.granted] + " ЗадолПредКр=" + l[c.debt] +
           " ПросрЗадолПредКр=" + l[c.overdue];
}

std::string Row(const QuotedCsvLine &l) { return "НомерСтроки=" + l[1] + " ОКАТО=" + l[3]; }

// A value in its quotes without them.
std::string Unquoted(const std::string &quoted) { return quoted.substr(1, quoted.size() - 2); }

void WriteSection1(Context &ctx, const SectionBody &body, Scan &scan) {
    int i = body.First();
    if (body && QuotedCsvLine(ctx.InputLines[i])[2] == kNoSection1) return;
    if (body && QuotedCsvLine(ctx.InputLines[i])[1] == kMarked) {
        const QuotedCsvLine total(ctx.InputLines[i++]);
        scan.totalTag = ctx.OutputLines.Count();
        ctx.OutputLines.Add("<Раздел1Стр1>");
        ctx.OutputLines.Add("<_1>");
        for (const LoanCurrency &c : kLoanCurrencies)
            ctx.OutputLines.Add(scan.newLayout ? "<Раздел1Стр1Данные" + Amounts(total, c) + " />"
                                               : "<ПризВалюты" + Amounts(total, c) + "></ПризВалюты>");
        ctx.OutputLines.Add("</_1>");
        ctx.OutputLines.Add("</Раздел1Стр1>");
    }
    ctx.OutputLines.Add("<Раздел1КрСтр1>");
    for (; i <= body.Last(); ++i) {
        const QuotedCsvLine l(ctx.InputLines[i]);
        for (const LoanCurrency &c : kLoanCurrencies)
            ctx.OutputLines.Add("<Раздел1КрСтр1Данные " + Row(l) + Amounts(l, c) + "></Раздел1КрСтр1Данные>");
    }
    ctx.OutputLines.Add("</Раздел1КрСтр1>");
}

// A first line flagged "1" is the explanation and flags the total row;
// otherwise the lines after the first are, one line of text each.
void ReadExplanation(Context &ctx, const SectionBody &body, Scan &scan) {
    if (!body) return;
    const QuotedCsvLine first(ctx.InputLines[body.First()]);
    if (first[1] == kMarked) {
        ctx.ExtraExplanation = Unquoted(first[2]);
        scan.flagged = true;
        return;
    }
    for (int i = body.First() + 1; i <= body.Last(); ++i)
        ctx.ExtraExplanation += Unquoted(QuotedCsvLine(ctx.InputLines[i])[2]) + "\r\n";
}

void WriteSection2(Context &ctx, const SectionBody &body, const Scan &scan) {
    if (body && QuotedCsvLine(ctx.InputLines[body.First()])[2] == kNoSection2) return;
    const std::span<const FundCurrency> currencies =
        scan.newLayout ? std::span<const FundCurrency>(kFundsFrom) : std::span<const FundCurrency>(kFundsBefore);
    const std::string_view markName = scan.newLayout ? "ПризВалютыР2" : "ПризВалюты";
    ctx.OutputLines.Add("<Раздел2>");
    for (int i = body.First(); i <= body.Last(); ++i) {
        const QuotedCsvLine l(ctx.InputLines[i]);
        for (const FundCurrency &c : currencies)
            ctx.OutputLines.Add("<Раздел2Данные " + Row(l) + " " + std::string(markName) + "=\"" + std::string(c.mark) +
                                "\" ОстПривлСр=" + l[c.value] + "></Раздел2Данные>");
    }
    ctx.OutputLines.Add("</Раздел2>");
}

// The sections in input order; the explanation's flag marks the total row
// once all are written, wherever the explanation stands.
void WriteData(Context &ctx, const FormDescriptor &, const FormVersion &) {
    Scan scan;
    scan.newLayout = ParseReportDate(IsoDateToDotted(ctx.ReportDate), ctx.Today) >= kNewLayoutFrom;
    for (const WalkedSection &s : WalkSections(ctx, kSections)) {
        if (s.name == kSection1)
            WriteSection1(ctx, s.body, scan);
        else if (s.name == kExplanation)
            ReadExplanation(ctx, s.body, scan);
        else
            WriteSection2(ctx, s.body, scan);
    }
    if (scan.flagged && scan.totalTag >= 0) ctx.OutputLines.Set(scan.totalTag, "<Раздел1Стр1 ПризПоясГр5=\"1\">");
}

constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409302:v0.1.4.3", From(Dotted("01.01.2016")), {}, WriteData},
    {"urn:cbr-ru:rep0409302:v1.0.4.5", From(Dotted("01.02.2018")), {}, WriteData},
};

}  // namespace

const FormDescriptor kForm0409302{
    .key = 302,
    .number = "302",
    .codeLetters = "K",
    .identity = {.root = "Ф0409302", .codes = {"KK"}},
    .versions = kVersions,
    // No merge: the no-data section gives НетДанных its code (empty unless
    // the section has one line), and its text stays out of Пояснение.
    .noData = {.ftx4Section = "F302_FTX4", .merge = Ftx4Merge::None, .element = NoData::SectionCodeOrEmpty},
    .toXml = {.dataOpen = "<Данные302 Ид=\"1\">",
              .dataClose = "</Данные302>",
              .preparer = {.officialSigns = true, .noChiefAccountantUnder = "KK"}},
    .toText = {.convertsNothing = true},
};

}  // namespace quarnxml::form0409302
