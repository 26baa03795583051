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
#include "forms/shared/node_walk.h"
#include "forms/shared/sectioned_reader.h"
#include "forms/shared/up_records.h"

namespace quarnxml::formup5b {
namespace {

constexpr int kKey = 1;
constexpr std::string_view kKeyName = "НомерЗаемщ", kBorrower = "Заемщик";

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
    .numberToXml = true,
    .numberToText = true};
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
    std::array<std::string_view, 3> children;
};
constexpr Part kParts[] = {
    {kSection1, "Раздел1", {"ИсточникиПогКр"}},
    {kSection2, "Раздел2", {"ОсновСтАктБал", "ОсновСтПасБал", "ОсновСтОтчФР"}},
    {kSection3, "Раздел3", {"Обязательство"}},
};

// --- Text to XML -------------------------------------------------------------

// A borrower with a first line and its further lines: the element from its
// first line (or its number alone), a child from every line.
void WriteRecords(Context &ctx, std::span<const SectionLine> lines, int marksAt, const RecordElement &record,
                  const RecordElement &child, SectionLine (*prepare)(const SectionLine &)) {
    for (const Record &r : RecordsByKey(lines, kKey, {.marksAt = marksAt})) {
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

// Per borrower, a "01" row gives a Заемщик with the items of every row of
// the borrower in its kind's range; a "56" row one with a result per "56" row.
void WriteItems(Context &ctx, std::span<const SectionLine> lines) {
    for (const KeyGroup &g : GroupByKey(KeysOf(lines, kKey), true)) {
        for (std::size_t i : g.members) {
            const SectionLine &line = lines[i];
            if (line[kRow] == kFirstRow) {
                AddRecordElement(ctx, kBorrower2, line);
                for (const Item &item : kItems)
                    for (std::size_t j : g.members)
                        if (RowBetween(lines[j], kFirstRow, item.lastRow)) AddRecordElement(ctx, item.element, lines[j]);
                ctx.OutputLines.Add(EndTag(kBorrower));
            } else if (line[kRow] == kResultRow) {
                AddRecordElement(ctx, kResultBorrower, line);
                for (std::size_t j : g.members)
                    if (lines[j][kRow] == kResultRow) AddRecordElement(ctx, kResultOfRow, lines[j]);
                ctx.OutputLines.Add(EndTag(kBorrower));
            }
        }
    }
}

void WriteData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    for (const Part &part : kParts) {
        const std::vector<SectionLine> lines = ReadRecordLines(ctx, form, part.section, kKey);
        ctx.OutputLines.Add(StartTag(part.element));
        if (part.section == kSection1) WriteRecords(ctx, lines, kMarks1, kBorrower1, kSource, WithPeriods);
        if (part.section == kSection2) WriteItems(ctx, lines);
        if (part.section == kSection3) WriteRecords(ctx, lines, kMarks3, kBorrower3, kObligation, AsItIs);
        ctx.OutputLines.Add(EndTag(part.element));
    }
}

// --- XML to text -------------------------------------------------------------

// A borrower's elements in a section: its last Заемщик and its children of
// each kind in document order.
struct Borrower {
    std::string_view own;
    std::array<std::vector<std::string_view>, 3> children;
};

// Раздел1: the first line from the borrower and its first source, a
// continuation line per further source.
void AddSourceLines(std::vector<TextRow> &lines, const Borrower &b) {
    const std::vector<std::string_view> &sources = b.children[0];
    for (std::size_t i = 0; i < std::max<std::size_t>(sources.size(), 1); ++i) {
        const ChildOfRecord attrs{i < sources.size() ? sources[i] : std::string_view(), i == 0 ? b.own : std::string_view()};
        TextRow &row = lines.emplace_back();
        if (i == 0) {
            ReadRecordElement(kBorrower1, attrs, row);
            At(row, kStart) = JoinedPeriod(row, kStartYear, kStartMonth);
            At(row, kEnd) = JoinedPeriod(row, kEndYear, kEndMonth);
            row.resize(kWidth1);
        }
        ReadRecordElement(kSource, attrs, row);
        At(row, kMark1) = i == 0 ? kHeadMark1 : kContinuationMark1;
        PutLineMarks(row, kMarks1, i == 0 ? LineKind::Head : LineKind::Continuation);
    }
}

// Раздел2: the k-th item of each kind on row k, rows "01" to "16", the
// borrower's number, totals and date on row 1; a borrower without items one
// "56" row.
void AddItemLines(std::vector<TextRow> &lines, const Borrower &b) {
    const bool withItems = std::any_of(b.children.begin(), b.children.end(), [](const auto &c) { return !c.empty(); });
    if (!withItems) {
        TextRow &row = lines.emplace_back();
        ReadColumns(b.own, kResultRowColumns, row);
        At(row, kRow) = kResultRow;
        At(row, kRowKind) = "2";
        At(row, kRowNumber) = "1";
        At(row, kWidth2).clear();
        return;
    }
    std::vector<TextRow> rows(kRows, TextRow(kWidth2));
    ReadRecordElement(kBorrower2, {b.own, {}}, rows[0]);
    for (std::size_t kind = 0; kind < std::size(kItems); ++kind) {
        const Item &item = kItems[kind];
        for (std::size_t k = 0; k < std::min(kRows, b.children[kind].size()); ++k) {
            TextRow &row = rows[k];
            ReadRecordElement(item.element, {b.children[kind][k], b.own}, row);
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
void AddObligationLines(std::vector<TextRow> &lines, const Borrower &b) {
    const std::vector<std::string_view> &obligations = b.children[0];
    for (std::size_t i = 0; i < std::max<std::size_t>(obligations.size(), 1); ++i) {
        const ChildOfRecord attrs{i < obligations.size() ? obligations[i] : std::string_view(),
                                  i == 0 ? b.own : std::string_view()};
        TextRow &row = lines.emplace_back();
        if (i == 0) ReadRecordElement(kBorrower3, attrs, row);
        ReadRecordElement(kObligation, attrs, row);
        At(row, kMark3) = i == 0 ? kHeadMark3 : kContinuationMark3;
        PutLineMarks(row, kMarks3, i == 0 ? LineKind::Head : LineKind::Continuation);
    }
}

// The three sections always, their borrowers in text order of their
// numbers; children without the number take it from the element before
// them, so each carries its borrower's.
void ReadData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    NodeTable &nodes = ctx.XmlNodes;
    ReadNoDataMark(ctx);
    const std::string keyName = std::string(kKeyName) + "=";
    for (const Part &part : kParts) {
        const std::string section = DataPath(ctx, form) + std::string(part.element);
        const std::string borrower = section + std::string(kBorrower);
        for (int i : nodes.RecordsWithPathPrefix(borrower))
            if (nodes[i].tagb != borrower) InheritAttribute(nodes, i, kKeyName);
        const KeyIndex own(nodes, keyName, {borrower});
        std::vector<KeyIndex> children;
        for (std::string_view child : part.children)
            if (!child.empty()) children.emplace_back(nodes, keyName, std::initializer_list<std::string_view>{borrower + std::string(child)});

        std::vector<TextRow> lines;
        for (const std::string &k : KeysInTextOrder(nodes, section, keyName)) {
            Borrower b;
            const std::span<const TextView> elements = own.Of(0, k);
            b.own = elements.empty() ? std::string_view() : std::string_view(elements.back());
            for (std::size_t c = 0; c < children.size(); ++c)
                for (const TextView a : children[c].Of(0, k)) b.children[c].push_back(a);
            if (part.section == kSection1) AddSourceLines(lines, b);
            if (part.section == kSection2) AddItemLines(lines, b);
            if (part.section == kSection3) AddObligationLines(lines, b);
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
    .toText = {.assembly = {.periodLetter = PeriodLetter::Irregular}},
    .recognition = {.anywhere = kAnywhere},
};

}  // namespace quarnxml::formup5b
