// Form UPN1: for a period, the legal-entity clients with their account
// balances by currency. A section line is one balance; a client's own values
// stand on its first line, each further balance is a continuation line.
#include "forms/UPN1/formUPN1.h"

#include "core/dates.h"
#include "core/xml_out.h"
#include "forms/shared/up_records.h"

namespace quarnxml::formupn1 {
namespace {

constexpr std::string_view kSection = "UPN1_OV";
constexpr int kKey = 1, kMarksAt = 14;

constexpr PartyId kClientId{
    .names = {"ОГРН_Клиента", "РНКО_Клиента", "НР_Клиента", "SWIFTкод_Клиента", "ОГРНИП_Клиента"},
    .rnkoInTwoParts = true};
constexpr Column kClientColumns[] = {
    {"ПНомКлиента", kKey},           {"Наим_Клиента", 3},
    {"ТипКлиента", 2},               {"СредстваНаПокупку", 6},
    {"СредстваОтПродажи", 7},        {"ДатаРегистрации", 11, &kIsoDate},
    {"ДатаОткрПервСчета", 12, &kIsoDate}, {"УставныйКап", 13},
};
constexpr RecordElement kClient{"<Клиент ", kClientColumns, kStartTagClose, &kClientId, 3};
constexpr Column kBalanceColumns[] = {{"КодВал", 8}, {"ОстСчетовBegin", 9}, {"ОстСчетовEnd", 10}};
constexpr RecordElement kBalance{"<ОстаткиСредств ", kBalanceColumns, kEmptyElementClose};

constexpr std::string_view kData = "ДанныеUPN1";
constexpr std::string_view kKeyName = "ПНомКлиента";
constexpr RecordSection kRecords{.section = kSection, .keyValue = kKey, .keyName = kKeyName, .kinds = {.marksAt = kMarksAt}};

// The period from "UPN1_PP": value 2 "1" gives the start date in value 1,
// "2" the end date; the last of each counts. Both are written, empty or not.
void OpenData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    std::string start, end;
    for (const SectionLine &l : ReadSection(ctx, form, "UPN1_PP")) {
        if (l[2] == "1") start = l[1];
        if (l[2] == "2") end = l[1];
    }
    ctx.OutputLines.Add(ElementLine("<" + std::string(kData) + " ")
                            .Always("ДатаНач", DottedDateToIso(start))
                            .Always("ДатаОконч", DottedDateToIso(end))
                            .Close(">"));
}

// The clients in text order of their numbers, each with its balances.
void WriteData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    const std::vector<SectionLine> lines = ReadSection(ctx, form, kSection);
    ctx.OutputLines.Add(StartTag("Сведения100ЮрЛиц"));
    for (const Record &r : KeyedRecords(ctx, lines, kRecords)) {
        if (r.head) {
            AddRecordElement(ctx, kClient, *r.head);
            AddRecordElement(ctx, kBalance, *r.head);
        } else {
            AddRecordElement(ctx, kClient, KeyLine(kKey, r.key));
        }
        for (const SectionLine *l : r.continuations) AddRecordElement(ctx, kBalance, *l);
        ctx.OutputLines.Add(EndTag(ElementName(kClient.opening)));
    }
    ctx.OutputLines.Add(EndTag("Сведения100ЮрЛиц"));
}

// --- XML to text -------------------------------------------------------------

// The clients, one of a number in the whole report (the text holds one first
// line per number), and the balances of each.
constexpr std::string_view kClientKey[] = {kKeyName};
constexpr XmlRecordRule kClientRule{
    .parent = "ДанныеUPN1Сведения100ЮрЛиц", .element = "Клиент", .keys = kClientKey, .repeatsAnywhere = true};
constexpr XmlRecordRule kBalanceRule{.parent = "ДанныеUPN1Сведения100ЮрЛицКлиент", .element = "ОстаткиСредств"};
constexpr XmlRecordRule kRules[] = {kClientRule, kBalanceRule};

// Per client, in text order of the numbers: the first line from the client
// and its first balance, a continuation line ("K") per further balance.
std::vector<TextRow> ReadLines(const Context &ctx, const FormDescriptor &) {
    const RecordsWithin balances(ctx, kBalanceRule);
    std::vector<TextRow> lines;
    for (const ElementAt &client : InKeyOrder(ctx, kClientRule)) {
        const std::span<const ElementAt> own = balances.Of(client);
        TextRow &head = lines.emplace_back();
        ReadRecordElement(kClient, client.comm, head);
        ReadRecordElement(kBalance, own.empty() ? std::string_view() : std::string_view(own.front().comm), head);
        PutLineMarks(head, kMarksAt, LineKind::Head);
        for (std::size_t i = 1; i < own.size(); ++i) {
            TextRow &line = lines.emplace_back();
            At(line, 2) = "K";
            ReadRecordElement(kBalance, own[i].comm, line);
            PutLineMarks(line, kMarksAt, LineKind::Continuation);
        }
    }
    return lines;
}

void ReadData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    ReadSectionedReport(ctx, form, kSection, ReadLines);
}

constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:repUPN1:v1.0.4.5", From(Dotted("01.01.2016")), From(Dotted("01.01.2016")), WriteData,
     ReadData},
    {"urn:cbr-ru:repUPN1:v1.1.4.5", From(Dotted("01.08.2017")), From(Dotted("01.08.2017")), WriteData,
     ReadData},
};

// The contents form codes whose root carries no ОКУД.
constexpr std::string_view kWithoutOkud[] = {"UPN1"};

constexpr XmlAnywhereRule kAnywhere[] = {
    {110, FormCodeMark("UPN1")},
};

}  // namespace

// The no-data section goes by the name XML to text writes; a text report
// that holds none is read under the name it has had.
const FormDescriptor kFormUPN1{
    .key = 1119,
    .number = "UPN1",
    .codeLetters = "DK",
    .identity = {.kind = IdentityKind::CodeSet, .root = "ФUPN1", .codes = {"KDK"}, .everyLetter = true},
    .identityCode = "KDK",
    .versions = kVersions,
    .noData = {.ftx4Section = "F5559_FTX4",
               .ftx4Fallback = "F157_FTX4",
               .merge = Ftx4Merge::TextOnly,
               .element = NoData::SectionCodeOrEmpty},
    .toXml = {.dataOpenHook = OpenData, .dataClose = "</ДанныеUPN1 >", .withoutOkudFor = kWithoutOkud},
    .toText = {.refusal = "версии МетаДанных<>urn:cbr-ru:repUPN1:v1.0.4.5 или urn:cbr-ru:repUPN1:v1.1.4.5",
               .records = kRules},
    .recognition = {.anywhere = kAnywhere},
};

}  // namespace quarnxml::formupn1
