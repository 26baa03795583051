// Form UP4: the obligations of the credit organisation to its creditors. A
// section line is one obligation; a creditor's own values stand on its first
// line, and each continuation line ("K" in value 2) adds one more obligation.
#include "forms/UP4/formUP4.h"

#include <string>

#include "core/text.h"
#include "core/xml_attr.h"
#include "forms/shared/up_records.h"

namespace quarnxml::formup4 {
namespace {

constexpr int kKey = 1, kType = 2, kObligationNumber = 6;
// The type value of a continuation line.
constexpr std::string_view kContinued = "K";

constexpr PartyId kCreditorId{
    .names = {"ОГРН_Кредитора", "РНКО_Кредитора", "НР_Кредитора", "SWIFTкод_Кредитора", "ИНН_Кредитора"}};
constexpr Column kCreditorColumns[] = {{"ПНомКредитора", kKey}, {"Наим_Кредитора", 3}, {"ТипКредитора", kType}};
constexpr RecordElement kCreditor{"<Кредитор ", kCreditorColumns, kStartTagClose, &kCreditorId, 3};

// "UP4A" writes the first seven, "UP4B" all ten.
constexpr Column kObligationColumns[] = {
    {"ПНомОбяз", kObligationNumber},  {"ВидОбяз", 7},
    {"РасшИО", 8},                    {"СтоимостьОбяз", 9},
    {"СрокИсполнения", 10, &kIsoDate}, {"СрокПрСделки", 11, &kIsoDate},
    {"СрокОбрСделки", 12, &kIsoDate},  {"ДатаПеречня01", 13, &kIsoDate},
    {"ПНомКредитора01", 14},          {"ПНомОбяз01", 15},
};

struct Variant {
    std::string_view section;
    int width;  // values a line holds, the three marks last
    RecordElement obligation;
};
constexpr Variant kPlanned{"UP4A", 15, {"<Обязательства ", std::span(kObligationColumns).first(7), kEmptyElementClose}};
constexpr Variant kFulfilled{"UP4B", 18, {"<Обязательства ", kObligationColumns, kEmptyElementClose}};

constexpr int MarksAt(const Variant &v) { return v.width - 2; }

constexpr std::string_view kDeals = "Сделки";
constexpr std::string_view kCreditorName = "Кредитор";
constexpr std::string_view kKeyName = "ПНомКредитора";

// The creditors of the records, in the records' order, each with its obligations.
void WriteCreditors(Context &ctx, const std::vector<Record> &records, const Variant &v) {
    ctx.OutputLines.Add(StartTag(kDeals));
    for (const Record &r : records) {
        if (r.head) {
            AddRecordElement(ctx, kCreditor, *r.head);
            AddRecordElement(ctx, v.obligation, *r.head);
        } else {
            AddRecordElement(ctx, kCreditor, KeyLine(kKey, r.key));
        }
        for (const SectionLine *l : r.continuations) AddRecordElement(ctx, v.obligation, *l);
        ctx.OutputLines.Add(EndTag(kCreditorName));
    }
    ctx.OutputLines.Add(EndTag(kDeals));
}

// Version 1.1.4.5: the lines in section order, "K" continuing the creditor
// above; one before any creditor opens a creditor of no values. A creditor
// is keyed by its own line: one without number is a creditor without number,
// never one of the number above it.
void WriteData(Context &ctx, const FormDescriptor &form, const FormVersion &version) {
    const Variant &v = version.layout.As<Variant>();
    const std::vector<SectionLine> lines = ReadSection(ctx, form, v.section);
    WriteCreditors(ctx, RecordsInLineOrder(lines, kKey, {.continuedAt = kType}), v);
}


// Version 1.0.4.4: the creditors in text order of their numbers, the lines
// told by their marks.
void WriteData4449(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    const std::vector<SectionLine> lines = ReadSection(ctx, form, kPlanned.section);
    const RecordSection records{
        .section = kPlanned.section, .keyValue = kKey, .keyName = kKeyName, .kinds = {.marksAt = MarksAt(kPlanned)}};
    WriteCreditors(ctx, KeyedRecords(ctx, lines, records), kPlanned);
}

// --- XML to text -------------------------------------------------------------

// The creditors, of one number as often as they stand (the text holds a first
// line per creditor), and the obligations of each.
constexpr XmlRecordRule kCreditorRule{.parent = "ДанныеUP4Сделки", .element = kCreditorName};
constexpr XmlRecordRule kObligationRule{.parent = "ДанныеUP4СделкиКредитор", .element = "Обязательства"};
constexpr XmlRecordRule kRules[] = {kCreditorRule, kObligationRule};

// Per creditor element, in document order (a repeated number twice): its
// own values, then one line per obligation of its own. The first obligation
// carries the creditor's values whatever its number, each further one
// continues the creditor ("K" in value 2, the creditor values empty), so that
// each creditor element is one first line and its obligations stay with it.
// A creditor without obligations gives one line of its own values.
std::vector<TextRow> ReadRows(const Context &ctx, const Variant &v) {
    const RecordsWithin obligations(ctx, kObligationRule);
    std::vector<TextRow> lines;
    for (const ElementAt &creditor : TakeRecords(ctx, kCreditorRule)) {
        TextRow values;
        At(values, v.width);
        ReadRecordElement(kCreditor, creditor.comm, values);
        const std::span<const ElementAt> own = obligations.Of(creditor);
        if (own.empty()) {
            PutLineMarks(lines.emplace_back(values), MarksAt(v), LineKind::Head);
            continue;
        }
        for (std::size_t n = 0; n < own.size(); ++n) {
            ReadRecordElement(v.obligation, own[n].comm, values);
            if (n == 1) {
                for (int c : {kKey, 3, 4, 5}) At(values, c).clear();
                At(values, kType) = std::string(kContinued);
            }
            PutLineMarks(lines.emplace_back(values), MarksAt(v), n == 0 ? LineKind::Head : LineKind::Continuation);
        }
    }
    return lines;
}

std::vector<TextRow> ReadLines5559(const Context &ctx, const FormDescriptor &) { return ReadRows(ctx, kPlanned); }
std::vector<TextRow> ReadLines5560(const Context &ctx, const FormDescriptor &) { return ReadRows(ctx, kFulfilled); }

void ReadData5559(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    ReadSectionedReport(ctx, form, kPlanned.section, ReadLines5559);
}
void ReadData5560(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    ReadSectionedReport(ctx, form, kFulfilled.section, ReadLines5560);
}

constexpr std::string_view kNs = "urn:cbr-ru:repUP4:v1.1.4.5";
constexpr FormVersion kVersions5559[] = {
    {kNs, From(Dotted("01.01.2010")), From(Dotted("01.01.2016")), WriteData, ReadData5559, nullptr, &kPlanned}};
constexpr FormVersion kVersions5560[] = {
    {kNs, From(Dotted("01.01.2010")), From(Dotted("01.01.2016")), WriteData, ReadData5560, nullptr, &kFulfilled}};
// No text report reaches key 4449 (the form code table has no row for it);
// its XML is UP4's of version 1.1.4.5.
constexpr FormVersion kVersions4449[] = {
    {"urn:cbr-ru:repUP4:v1.0.4.4", From(Dotted("01.01.2016")), {}, WriteData4449, nullptr},
    {kNs, {}, From(Dotted("01.01.2016")), nullptr, ReadData5559},
};

constexpr std::string_view kDataOpen = "<ДанныеUP4  Ид=\"1\">", kDataClose = "</ДанныеUP4 >";
constexpr NoDataRules kPlannedNoData{
    .ftx4Section = "UP4A_FTX4", .merge = Ftx4Merge::TextOnly, .element = NoData::SectionCodeOrEmpty};
// Key 4449 sets the planned obligations' code; the code table's row is theirs.
constexpr std::string_view kPlannedCodes[] = {"KGJ"};

// The contents form codes whose ОКУД is emptied.
constexpr std::string_view kOkudCleared[] = {"UP4A", "UP4B"};
// The contents form codes whose root carries no ОКУД.
constexpr std::string_view kWithoutOkud[] = {"UP4", "UP4B", "UP5A"};

constexpr XmlAnywhereRule kAnywhere5559[] = {
    {140, FormCodeMark("UP4"), ReportKindMark("Обязательства, предполагаемые к исполнению")},
};
constexpr XmlAnywhereRule kAnywhere5560[] = {
    {150, FormCodeMark("UP4"), ReportKindMark("Исполненные обязательства")},
};
constexpr XmlAnywhereRule kAnywhere4449[] = {
    {160, FormCodeMark("UP5A")},
};

}  // namespace

const FormDescriptor kFormUP4A{
    .key = 5559,
    .number = "UP4",
    .codeLetters = "GJ",
    .identity = {.kind = IdentityKind::CodeSet, .root = "ФUP4", .codes = {kPlannedCodes[0]}, .everyLetter = true},
    .identityCode = kPlannedCodes[0],
    .versions = kVersions5559,
    .noData = kPlannedNoData,
    .toXml = {.dataOpen = kDataOpen, .dataClose = kDataClose, .keepBlankLines = true, .okudClearedFor = kOkudCleared,
              .withoutOkudFor = kWithoutOkud},
    .toText = {.records = kRules},
    .recognition = {.anywhere = kAnywhere5559},
};

const FormDescriptor kFormUP4B{
    .key = 5560,
    .number = "UP4",
    .codeLetters = "HJ",
    .identity = {.kind = IdentityKind::CodeSet, .root = "ФUP4", .codes = {"KHJ"}, .everyLetter = true},
    .identityCode = "KHJ",
    .versions = kVersions5560,
    .noData = {.ftx4Section = "UP4B_FTX4", .merge = Ftx4Merge::TextOnly, .element = NoData::SectionCodeOrEmpty},
    .toXml = {.dataOpen = kDataOpen, .dataClose = kDataClose, .keepBlankLines = true, .okudClearedFor = kOkudCleared,
              .withoutOkudFor = kWithoutOkud},
    .toText = {.records = kRules},
    .recognition = {.anywhere = kAnywhere5560},
};

const FormDescriptor kFormUP5A{
    .key = 4449,
    .number = "UP4",
    .codeLetters = "GJ",
    .identity = {.kind = IdentityKind::CodeSet, .root = "ФUP4", .accepted = kPlannedCodes, .everyLetter = true},
    .identityCode = kPlannedCodes[0],
    .versions = kVersions4449,
    .noData = kPlannedNoData,
    .toXml = {.dataOpen = kDataOpen, .dataClose = kDataClose, .okudClearedFor = kOkudCleared,
              .withoutOkudFor = kWithoutOkud},
    .toText = {.records = kRules},
    .recognition = {.anywhere = kAnywhere4449},
};

}  // namespace quarnxml::formup4
