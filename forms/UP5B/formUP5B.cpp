// Form UP5B: borrowers in three sections: the borrower with its credit
// history and its sources of repayment ("UP5_11" / Раздел1), its balance-sheet
// and financial-result items ("UP5_21" / Раздел2), and its obligations
// ("UP5_31" / Раздел3). A borrower's own values stand on its first line; each
// further source or obligation is a continuation line, each item a numbered
// row.
#include "forms/UP5B/formUP5B.h"

#include <algorithm>
#include <array>

#include "core/quarn_out.h"
#include "core/text.h"
#include "core/xml_out.h"
#include "core/xml_to_quarn.h"
#include "forms/shared/sectioned_reader.h"
#include "forms/shared/up_records.h"

namespace quarnxml::formup5b {
namespace {

constexpr int kKey = 1;
constexpr std::string_view kBorrower = "Заемщик";

// --- Раздел1: the borrower and its sources of repayment ----------------------

constexpr std::string_view kSection1 = "UP5_11";
constexpr int kMarks1 = 18, kWidth1 = 20, kMark1 = 17;
constexpr std::string_view kHeadMark1 = "А", kContinuationMark1 = "-";  // Cyrillic А

// The periods of the credit history are "MM.YYYY" or a year in values 8 and
// 9; while the element is built and read back their parts stand past the
// line's values.
constexpr int kStart = 8, kEnd = 9;
constexpr int kStartYear = kWidth1 + 1, kStartMonth = kWidth1 + 2, kEndYear = kWidth1 + 3, kEndMonth = kWidth1 + 4;

constexpr PartyId kBorrowerId{
    .type = 3,
    .names = {"ОГРН_Заемщ", "РНКО_Заемщ", "НР_Заемщ", "СВИФТ_Заемщ", "ИНН_Заемщ"},
    .rnkoInTwoParts = true,
    .rnkoDropsTrailingDash = true,
    .numberToXml = true};
constexpr Column kBorrower1Columns[] = {
    {"НомерЗаемщ", kKey},
    {"НаименованиеЗаемщ", 2},
    {"КодИдЗаемщ", 3},
    {"КИ_ДатаНачала_Дата", 6, &kIsoDate},
    {"КИ_ДатаНачала_Год", 7},
    {"КИ_НачПер_Год", kStartYear},
    {"КИ_НачПер_Месяц", kStartMonth},
    {"КИ_КонПер_Год", kEndYear},
    {"КИ_КонПер_Месяц", kEndMonth},
    {"КИ_СумПолКр", 10},
    {"КИ_СумВзвКр", 11},
    {"ОбКр6м", 14},
    {"ДатаРегЗаемщ", 15, &kIsoDate},
    {"ОбЗаемБР", 16},
};
constexpr RecordElement kBorrower1{"<Заемщик ", kBorrower1Columns, kStartTagClose, &kBorrowerId, 3};
constexpr Column kSourceColumns[] = {{"КодИстПогКр", 12}, {"ОписИстПогКр", 13}};
constexpr RecordElement kSource{"<ИсточникиПогКр ", kSourceColumns, kEmptyElementClose};

// A period's year and month: "05.2016" is 2016 and 05, "2016" the year alone.
void SplitPeriod(SectionLine &line, int value, int year, int month) {
    const std::string period(line[value]);
    const std::size_t dot = period.find('.');
    line.Set(year, dot == std::string::npos ? period : period.substr(dot + 1));
    line.Set(month, dot == std::string::npos ? std::string() : period.substr(0, dot));
}
SectionLine WithPeriods(const SectionLine &line) {
    SectionLine l = line;
    SplitPeriod(l, kStart, kStartYear, kStartMonth);
    SplitPeriod(l, kEnd, kEndYear, kEndMonth);
    return l;
}
// ... and back: month "." year, a leading "." removed.
std::string JoinedPeriod(TextRow &row, int year, int month) {
    std::string period = At(row, month) + "." + At(row, year);
    return period.starts_with('.') ? period.substr(1) : period;
}

// --- Раздел2: the borrower's items --------------------------------------------

constexpr std::string_view kSection2 = "UP5_21";
constexpr int kWidth2 = 20, kRow = 17, kRowKind = 18, kRowNumber = 19;
constexpr std::size_t kRows = 16;  // rows "01" to "16"
constexpr std::string_view kFirstRow = "01", kResultRow = "56";

constexpr Column kBorrower2Columns[] = {
    {"НомерЗаемщ", kKey}, {"ЧАктНОтчПер", 10}, {"ЧАктОДОтчПер", 11}, {"ДатаОтчПер", 16, &kIsoDate}};
constexpr RecordElement kBorrower2{"<Заемщик ", kBorrower2Columns, kStartTagClose};
constexpr Column kResultBorrowerColumns[] = {{"НомерЗаемщ", kKey}, {"ДатаОтчПер", 16, &kIsoDate}};
constexpr RecordElement kResultBorrower{"<Заемщик ", kResultBorrowerColumns, kStartTagClose};
// A borrower's "56" row as XML to text writes it: its totals in values 13 and 15.
constexpr Column kResultRowColumns[] = {
    {"НомерЗаемщ", kKey}, {"ЧАктНОтчПер", 13}, {"ЧАктОДОтчПер", 15}, {"ДатаОтчПер", 16, &kIsoDate}};

// The items of a kind: its element, its columns (the code also in the
// value after the first) and the rows that carry one.
struct Item {
    RecordElement element;
    int code;
    std::string_view lastRow;
};
constexpr Closing kItemClose{true, "/>"};
constexpr Column kAssetColumns[] = {{"КодБухБалА", 2}, {"СумНОтчПер", 3}, {"СумОДОтчПер", 5}};
constexpr Column kLiabilityColumns[] = {{"КодБухБалП", 6}, {"СумНОтчПер", 7}, {"СумОДОтчПер", 9}};
constexpr Column kResultColumns[] = {{"КодОтчПрУб", 12}, {"СумОтчПер", 13}, {"СумОтчПерПГ", 15}};
constexpr Item kItems[] = {
    {{"<ОсновСтАктБал ", kAssetColumns, kItemClose}, 2, "12"},
    {{"<ОсновСтПасБал ", kLiabilityColumns, kItemClose}, 6, "16"},
    {{"<ОсновСтОтчФР ", kResultColumns, kItemClose}, 12, "15"},
};
// The item a "56" row gives: a result without code.
constexpr RecordElement kResultOfRow{"<ОсновСтОтчФР ", std::span<const Column>(kResultColumns).subspan(1), kItemClose};

// --- Раздел3: the borrower's obligations -------------------------------------

constexpr std::string_view kSection3 = "UP5_31";
constexpr int kMarks3 = 8, kMark3 = 7;
constexpr std::string_view kHeadMark3 = "A", kContinuationMark3 = "_";  // Latin A

constexpr Column kBorrower3Columns[] = {{"НомерЗаемщ", kKey}};
constexpr RecordElement kBorrower3{"<Заемщик ", kBorrower3Columns, kStartTagClose};
constexpr Column kObligationColumns[] = {
    {"НомерПП", 2}, {"ВидОбязател", 3}, {"СтоимОбязател", 4}, {"СрокИспОбязател", 5, &kIsoDate}, {"Примечание", 6}};
constexpr RecordElement kObligation{"<Обязательство ", kObligationColumns, kEmptyElementClose};

// The sections in their order.
struct Part {
    std::string_view section;
    std::string_view element;  // Раздел1 ...
};
constexpr Part kParts[] = {{kSection1, "Раздел1"}, {kSection2, "Раздел2"}, {kSection3, "Раздел3"}};

// --- Text to XML -------------------------------------------------------------

constexpr std::string_view kKeyName = "НомерЗаемщ";
constexpr RecordSection kRecords1{.section = kSection1, .keyValue = kKey, .keyName = kKeyName, .kinds = {.marksAt = kMarks1}};
constexpr RecordSection kRecords3{.section = kSection3, .keyValue = kKey, .keyName = kKeyName, .kinds = {.marksAt = kMarks3}};

// A borrower with a first line and its further lines: the element from its
// first line (or its number alone), a child from every line.
void WriteRecords(Context &ctx, std::span<const SectionLine> lines, const RecordSection &s, const RecordElement &record,
                  const RecordElement &child, SectionLine (*prepare)(const SectionLine &)) {
    for (const Record &r : KeyedRecords(ctx, lines, s)) {
        AddRecordElement(ctx, record, r.head ? prepare(*r.head) : KeyLine(kKey, r.key));
        if (r.head) AddRecordElement(ctx, child, *r.head);
        for (const SectionLine *l : r.continuations) AddRecordElement(ctx, child, *l);
        ctx.OutputLines.Add(EndTag(kBorrower));
    }
}

SectionLine AsItIs(const SectionLine &line) { return line; }

bool RowBetween(const SectionLine &line, std::string_view first, std::string_view last) {
    const TextView row = line[kRow];
    return std::string_view(row) >= first && std::string_view(row) <= last;
}

// The rows of one Заемщик of Раздел2: a "01" row and the item rows it holds,
// or a "56" row alone.
struct Block {
    const SectionLine *opener = nullptr;
    std::vector<const SectionLine *> rows;  // in line order, the opener among them
};

// A borrower's rows in blocks, in line order: a "01" row opens a block of
// items, which the rows "01" to "16" after it join up to the next "01" row
// (those before the first join the first); a "56" row is a block of its own.
// So a borrower of several "01" or "56" rows gets a Заемщик per block, each
// with its own items, as XML to text writes one block per Заемщик. Item rows
// of a borrower without a "01" row have no Заемщик and are not written.
std::vector<Block> BlocksOf(std::span<const SectionLine *const> rows) {
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::vector<Block> blocks;
    std::vector<const SectionLine *> before;  // item rows before the first "01" row
    std::size_t open = kNone;
    for (const SectionLine *l : rows) {
        const TextView row = (*l)[kRow];
        if (row == kResultRow) {
            blocks.push_back({l, {l}});
        } else if (row == kFirstRow) {
            Block &b = blocks.emplace_back(Block{l, open == kNone ? std::move(before) : std::vector<const SectionLine *>()});
            b.rows.push_back(l);
            open = blocks.size() - 1;
        } else if (RowBetween(*l, kFirstRow, kItems[1].lastRow)) {
            (open == kNone ? before : blocks[open].rows).push_back(l);
        }
    }
    return blocks;
}

bool OpensBlock(const SectionLine &line) { return line[kRow] == kFirstRow || line[kRow] == kResultRow; }
constexpr RecordSection kRecords2{.section = kSection2, .keyValue = kKey, .keyName = kKeyName, .opens = OpensBlock};

// Per borrower, in text order of the numbers, a Заемщик per block: of a "01"
// row with the items of its rows in their kinds' ranges, of a "56" row with
// its result item.
void WriteItems(Context &ctx, std::span<const SectionLine> lines) {
    for (const LinesOfKey &g : LinesByKey(ctx, lines, kRecords2)) {
        for (const Block &b : BlocksOf(g.lines)) {
            if ((*b.opener)[kRow] == kResultRow) {
                AddRecordElement(ctx, kResultBorrower, *b.opener);
                AddRecordElement(ctx, kResultOfRow, *b.opener);
            } else {
                AddRecordElement(ctx, kBorrower2, *b.opener);
                for (const Item &item : kItems)
                    for (const SectionLine *l : b.rows)
                        if (RowBetween(*l, kFirstRow, item.lastRow)) AddRecordElement(ctx, item.element, *l);
            }
            ctx.OutputLines.Add(EndTag(kBorrower));
        }
    }
}

void WriteData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    for (const Part &part : kParts) {
        const std::vector<SectionLine> lines = ReadSection(ctx, form, part.section);
        ctx.OutputLines.Add(StartTag(part.element));
        if (part.section == kSection1) WriteRecords(ctx, lines, kRecords1, kBorrower1, kSource, WithPeriods);
        if (part.section == kSection2) WriteItems(ctx, lines);
        if (part.section == kSection3) WriteRecords(ctx, lines, kRecords3, kBorrower3, kObligation, AsItIs);
        ctx.OutputLines.Add(EndTag(part.element));
    }
}

// --- XML to text -------------------------------------------------------------

// The borrowers of each section and their children. A borrower stands once
// in Раздел1 and Раздел3 (the text holds one first line per number), and in
// Раздел2 once per block of its rows.
constexpr std::string_view kBorrowerKey[] = {kKeyName};
constexpr XmlRecordRule kBorrowers[] = {
    {.parent = "ДанныеUP5BРаздел1", .element = kBorrower, .keys = kBorrowerKey, .repeatsAnywhere = true},
    {.parent = "ДанныеUP5BРаздел2", .element = kBorrower, .keys = kBorrowerKey, .repeatsKept = true},
    {.parent = "ДанныеUP5BРаздел3", .element = kBorrower, .keys = kBorrowerKey, .repeatsAnywhere = true},
};
constexpr XmlRecordRule kSources{.parent = "ДанныеUP5BРаздел1Заемщик", .element = "ИсточникиПогКр"};
constexpr XmlRecordRule kItemRules[] = {
    {.parent = "ДанныеUP5BРаздел2Заемщик", .element = "ОсновСтАктБал"},
    {.parent = "ДанныеUP5BРаздел2Заемщик", .element = "ОсновСтПасБал"},
    {.parent = "ДанныеUP5BРаздел2Заемщик", .element = "ОсновСтОтчФР"},
};
constexpr XmlRecordRule kObligations{.parent = "ДанныеUP5BРаздел3Заемщик", .element = "Обязательство"};
constexpr XmlRecordRule kRules[] = {kBorrowers[0], kBorrowers[1], kBorrowers[2], kSources,
                                    kItemRules[0], kItemRules[1], kItemRules[2], kObligations};

std::string_view AttributesOf(std::span<const ElementAt> children, std::size_t i) {
    return i < children.size() ? std::string_view(children[i].comm) : std::string_view();
}

// Раздел1: the first line from the borrower and its first source, a
// continuation line per further source.
void AddSourceLines(std::vector<TextRow> &lines, const ElementAt &borrower, std::span<const ElementAt> sources) {
    for (std::size_t i = 0; i < std::max<std::size_t>(sources.size(), 1); ++i) {
        TextRow &row = lines.emplace_back();
        if (i == 0) {
            ReadRecordElement(kBorrower1, borrower.comm, row);
            At(row, kStart) = JoinedPeriod(row, kStartYear, kStartMonth);
            At(row, kEnd) = JoinedPeriod(row, kEndYear, kEndMonth);
            row.resize(kWidth1);
        }
        ReadRecordElement(kSource, AttributesOf(sources, i), row);
        At(row, kMark1) = i == 0 ? kHeadMark1 : kContinuationMark1;
        PutLineMarks(row, kMarks1, i == 0 ? LineKind::Head : LineKind::Continuation);
    }
}

// A "56" row: the number, two sums in values 13 and 15, the date.
void AddResultRow(std::vector<TextRow> &lines, std::string_view attributes, std::span<const Column> columns) {
    TextRow &row = lines.emplace_back();
    ReadColumns(attributes, columns, row);
    At(row, kRow) = kResultRow;
    At(row, kRowKind) = "2";
    At(row, kRowNumber) = "1";
    At(row, kWidth2).clear();
}

// A "56" row's Заемщик as text to XML writes it: no totals of its own and one
// result item without code.
bool IsResultBlock(const ElementAt &borrower, std::span<const std::span<const ElementAt>> children) {
    return children[0].empty() && children[1].empty() && children[2].size() == 1 &&
           RecordValue(children[2][0], "КодОтчПрУб").empty() && RecordValue(borrower, "ЧАктНОтчПер").empty() &&
           RecordValue(borrower, "ЧАктОДОтчПер").empty();
}

// Раздел2: the k-th item of each kind on row k, rows "01" to "16", the
// borrower's number, totals and date on row 1; a borrower without items one
// "56" row of its totals, and one with a single result item without code
// (a "56" row's) one "56" row of its sums.
void AddItemLines(std::vector<TextRow> &lines, const ElementAt &borrower,
                  std::span<const std::span<const ElementAt>> children) {
    if (children[0].empty() && children[1].empty() && children[2].empty())
        return AddResultRow(lines, borrower.comm, kResultRowColumns);
    if (IsResultBlock(borrower, children)) {
        AddResultRow(lines, borrower.comm, kResultBorrowerColumns);
        TextRow &row = lines.back();
        ReadColumns(children[2][0].comm, std::span<const Column>(kResultColumns).subspan(1), row);
        return;
    }
    std::vector<TextRow> rows(kRows, TextRow(kWidth2));
    ReadRecordElement(kBorrower2, borrower.comm, rows[0]);
    for (std::size_t kind = 0; kind < std::size(kItems); ++kind) {
        const Item &item = kItems[kind];
        for (std::size_t k = 0; k < std::min(kRows, children[kind].size()); ++k) {
            TextRow &row = rows[k];
            ReadRecordElement(item.element, children[kind][k].comm, row);
            At(row, item.code + 2) = At(row, item.code);
            At(row, kRow) = PadLeft(IntToStr(static_cast<long long>(k) + 1), 2, '0');
            At(row, kRowKind) = "1";
            At(row, kRowNumber) = IntToStr(static_cast<long long>(k) + 1);
        }
    }
    lines.insert(lines.end(), rows.begin(), rows.end());
}

// Раздел3: the first line from the borrower and its first obligation, a
// continuation line per further obligation.
void AddObligationLines(std::vector<TextRow> &lines, const ElementAt &borrower, std::span<const ElementAt> obligations) {
    for (std::size_t i = 0; i < std::max<std::size_t>(obligations.size(), 1); ++i) {
        TextRow &row = lines.emplace_back();
        if (i == 0) ReadRecordElement(kBorrower3, borrower.comm, row);
        ReadRecordElement(kObligation, AttributesOf(obligations, i), row);
        At(row, kMark3) = i == 0 ? kHeadMark3 : kContinuationMark3;
        PutLineMarks(row, kMarks3, i == 0 ? LineKind::Head : LineKind::Continuation);
    }
}

// The three sections always, their borrowers in text order of their
// numbers, each with the children it holds.
void ReadData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    ReadNoDataMark(ctx);
    const RecordsWithin sources(ctx, kSources), obligations(ctx, kObligations);
    const RecordsWithin items[] = {{ctx, kItemRules[0]}, {ctx, kItemRules[1]}, {ctx, kItemRules[2]}};
    for (std::size_t p = 0; p < std::size(kParts); ++p) {
        const Part &part = kParts[p];
        std::vector<TextRow> lines;
        for (const ElementAt &b : InKeyOrder(ctx, kBorrowers[p])) {
            if (part.section == kSection1) AddSourceLines(lines, b, sources.Of(b));
            if (part.section == kSection3) AddObligationLines(lines, b, obligations.Of(b));
            if (part.section == kSection2) {
                const std::span<const ElementAt> children[] = {items[0].Of(b), items[1].Of(b), items[2].Of(b)};
                AddItemLines(lines, b, children);
            }
        }
        ctx.WorkList5.Add(BeginForm(part.section));
        for (const TextRow &line : lines) ctx.WorkList5.Add(ValueLine(line));
        ctx.WorkList5.Add(EndForm(part.section));
    }
    ReadNoDataSection(ctx, ctx.CurrentRootElement, form.noData.ftx4Section);
}

constexpr platform::Date kFloor = Dotted("01.08.2016");
constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:repUP5B:v1.0.4.5", {}, From(kFloor), nullptr, ReadData},
    {"urn:cbr-ru:repUP5B:v1.1.4.5", From(kFloor), From(kFloor), WriteData, ReadData},
};

// The contents form codes whose ОКУД is emptied.
constexpr std::string_view kOkudCleared[] = {"UP5"};
// The contents form codes whose root carries no ОКУД.
constexpr std::string_view kWithoutOkud[] = {"UP5", "UP5B"};

constexpr XmlAnywhereRule kAnywhere[] = {
    {170, FormCodeMark("UP5B")},
    {180, FormCodeMark("UP5")},
};

}  // namespace

const FormDescriptor kFormUP5B{
    .key = 4450,
    .number = "UP5B",
    .codeLetters = "WL",
    .identity = {.kind = IdentityKind::CodeSet, .root = "ФUP5B", .codes = {"KWL"}, .everyLetter = true},
    .identityCode = "KWL",
    .versions = kVersions,
    .noData = {.ftx4Section = "UP5_FTX4", .merge = Ftx4Merge::TextOnly, .element = NoData::SectionCodeOrEmpty},
    .toXml = {.dataOpen = "<ДанныеUP5B  Ид=\"1\">", .dataClose = "</ДанныеUP5B >", .okudClearedFor = kOkudCleared,
              .withoutOkudFor = kWithoutOkud},
    .toText = {.records = kRules, .assembly = {.periodLetter = PeriodLetter::Irregular}},
    .recognition = {.anywhere = kAnywhere},
};

}  // namespace quarnxml::formup5b
