// Form 0409714: a professional participant's licences and organisations, its
// obligations to clients with their totals, and the sufficiency of the assets
// that cover them; XML to text reads them back after the template's licence
// section.
#include "forms/0409714/form0409714.h"

#include "core/quarn_to_xml.h"
#include "core/xml_to_quarn.h"
#include "forms/shared/shapes.h"
#include "forms/shared/xml_template.h"

namespace quarnxml::form0409714 {
namespace {

// The Latin letters D and K of a unit are written as the Cyrillic Д and К;
// the Cyrillic letters come back as they are.
std::string UnitLetter(std::string_view unit) {
    if (unit == "D") return "Д";
    if (unit == "K") return "К";
    return std::string(unit);
}
constexpr ValueMap kUnitLetter{UnitLetter, nullptr};

constexpr Column kLicence[] = {{"Ном_лиц_пп", 1}, {"Номер_лицензии", 2}, {"Дата_отзыва_лиц", 3, &kIsoDate}};
constexpr Column kOrganisation[] = {{"Ном_орг_пп", 4}, {"Наим_Орг", 6}, {"Дата_вступления", 5, &kIsoDate}};

constexpr TableSpec kLicences{
    "Данные_Лицензий", {.value = 7, .equals = "L", .filled = 2}, {"<Лицензии ", kLicence}, Presence::Always};
constexpr TableSpec kOrganisations{
    "Данные_Организаций", {.value = 7, .equals = "S"}, {"<Организации ", kOrganisation}, Presence::Always};

// Section F714_1. The totals share their last columns with the obligations.
// Every table of the form finds its lines by their last values only: the same
// run among another row's values is that row's data.
constexpr Column kLegalEntity[] = {{"Наименование_ЮЛ", 14}, {"ИНН_ЮЛ", 15}, {"ОГРН_ЮЛ", 16}};
constexpr Column kObligation[] = {
    {"Номер_стр_пп", 1},     {"Тип_клиента", 2},  {"Наименование", 3},      {"ИНН", 4},       {"ОГРН", 5},
    {"Вид_договора", 6},     {"Код_имущества", 7}, {"Код_валюты", 8},       {"Эмитент", 9},   {"Рег_ном_ЦБ", 10},
    {"ИСИН", 11},            {"Сумма_требований", 12}, {"Колич_ЦБ", 13},
};
constexpr Column kInstrumentTotal[] = {{"Номер_инстр_пп", 1}, {"Сумма_требований", 12}, {"Колич_ЦБ", 13}};
constexpr Column kMoneyTotal[] = {
    {"Номер_валюты_пп", 1}, {"Наимен_валюты", 3}, {"Код_валюты", 8}, {"Сумма_требований", 12}};
constexpr Column kOtherTotal[] = {
    {"Номер_актива_пп", 1}, {"Актив", 2}, {"Сумма_требований", 12}, {"Колич_актива", 13}};

constexpr TableSpec kObligations{
    "Сведения_об_обязательствах",
    {.marks = {R"(","S","1","1","")", R"(","P","1","0","1")"}, .marksEnd = true},
    {"<Обязательства ", kObligation, kLegalEntity}};
constexpr TableSpec kTotals[] = {
    {"Итого_фин_инстр", {.marks = {R"(","F","2",")"}, .marksEnd = true},
     {"<Фин_инстр ", kInstrumentTotal, kLegalEntity}},
    {"Итого_ден_средства", {.marks = {R"(","D","2","0","11")"}, .marksEnd = true},
     {"<Ден_средства ", kMoneyTotal, kLegalEntity}},
    {"Итог_иное", {.marks = {R"(","A","2",")"}, .marksEnd = true},
     {"<Иные_активы ", kOtherTotal, kLegalEntity, false}, Presence::WithRows},
};

// Section F714_2: each row's own columns, then the obligations and holdings
// and the unit.
constexpr Column kSecurity[] = {{"Номер_ЦБ_пп", 1}, {"Эмитент", 5}, {"Рег_ном_ЦБ", 6}, {"ИСИН", 7}};
constexpr Column kMoney[] = {{"Номер_валюты_пп", 1}, {"Наимен_валюты", 3}, {"Код_валюты", 4}};
constexpr Column kOther[] = {{"Номер_актива_пп", 1}, {"Актив", 3}};
constexpr Column kSecurityTail[] = {{"Обяз_депозит", 8},      {"Обяз_управление", 9}, {"Обяз_брокер", 10},
                                    {"Налич_депозит", 11},    {"Налич_управление", 12}, {"Налич_брокер", 13},
                                    {"Ед_изм", 14}};
constexpr Column kMappedTail[] = {{"Обяз_депозит", 8},      {"Обяз_управление", 9}, {"Обяз_брокер", 10},
                                  {"Налич_депозит", 11},    {"Налич_управление", 12}, {"Налич_брокер", 13},
                                  {"Ед_изм", 15, &kUnitLetter}};

constexpr Selector kSecurities{.marks = {R"(","К","F","1",")"}, .marksEnd = true};
constexpr RowSpec kSecurityRow{"<Ценные_бумаги ", kSecurity, kSecurityTail, false};
constexpr TableSpec kSufficiency[] = {
    {"Достаточность_ден_средства", {.marks = {R"(","D","1",")"}, .marksEnd = true},
     {"<Ден_средства ", kMoney, kMappedTail, false}, Presence::Always},
    {"Достаточность_иное", {.marks = {R"(","A","1","")"}, .marksEnd = true},
     {"<Иные_активы ", kOther, kMappedTail, false}, Presence::Always},
};

// Client type, name, ИНН and ОГРН carry down a run of obligation lines.
void WriteObligations(Context &ctx, const std::vector<SectionLine> &section) {
    std::vector<SectionLine> lines;
    for (const SectionLine *l : SelectLines(section, kObligations.select)) lines.push_back(*l);
    for (int value = 2; value <= 5; ++value) FillDown(lines, value);
    std::vector<const SectionLine *> taken;
    for (const SectionLine &l : lines) taken.push_back(&l);
    WriteContainer(ctx, kObligations, taken);
}

// Securities grouped by value 2, the instrument they cover.
constexpr std::string_view kSection2 = "Раздел_2";
constexpr std::string_view kSecurityGroup = "Достаточность_1";
constexpr std::string_view kSecurityKey = "Номер_инстр_пп";
constexpr int kSecurityKeyValue = 2;

void WriteSecurities(Context &ctx, const std::vector<SectionLine> &section) {
    ctx.OutputLines.Add(StartTag(kSection2));
    const std::vector<const SectionLine *> lines = SelectLines(section, kSecurities);
    std::vector<std::string> keys;
    for (const SectionLine *l : lines) keys.push_back((*l)[kSecurityKeyValue]);
    for (const KeyGroup &g : GroupByKey(keys)) {
        ctx.OutputLines.Add(KeyTag(kSecurityGroup, kSecurityKey, g.key));
        for (std::size_t i : g.members) AddRow(ctx, kSecurityRow, *lines[i]);
        ctx.OutputLines.Add(EndTag(kSecurityGroup));
    }
    ctx.OutputLines.Add(EndTag(kSection2));
}

void WriteData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    const std::vector<SectionLine> section01 = ReadSection(ctx, form, "F714_01");
    if (!section01.empty()) {
        WriteTable(ctx, kLicences, section01);
        WriteTable(ctx, kOrganisations, section01);
    }
    const std::vector<SectionLine> section1 = ReadSection(ctx, form, "F714_1");
    WriteObligations(ctx, section1);
    for (const TableSpec &t : kTotals) WriteTable(ctx, t, section1);
    const std::vector<SectionLine> section2 = ReadSection(ctx, form, "F714_2");
    WriteSecurities(ctx, section2);
    for (const TableSpec &t : kSufficiency) WriteTable(ctx, t, section2);
}

void Append(std::vector<TextRow> &lines, std::vector<TextRow> more) {
    for (TextRow &l : more) lines.push_back(std::move(l));
}

void ReadData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    ReadLicenceSections(ctx, form);
    const std::string data = DataPath(ctx, form);
    std::vector<TextRow> section01 = ReadTable(ctx, data, kLicences);
    Append(section01, ReadTable(ctx, data, kOrganisations));
    AddTextSection(ctx, "F714_01", section01);
    std::vector<TextRow> section1 = ReadTable(ctx, data, kObligations);
    for (const TableSpec &t : kTotals) Append(section1, ReadTable(ctx, data, t));
    AddTextSection(ctx, "F714_1", section1);
    // A group without rows gives a line of its key and the marks.
    std::vector<TextRow> section2;
    ReadGroupedRows(ctx, data + std::string(kSection2),
                    {kSecurityGroup, kSecurityKey, kSecurityKeyValue, &kSecurityRow, kSecurities.marks[0],
                     LastValue(kSecurityRow) + 1, GroupedRows::Empty::KeyAndMarks},
                    section2);
    for (const TableSpec &t : kSufficiency) Append(section2, ReadTable(ctx, data, t));
    AddTextSection(ctx, "F714_2", section2);
    ReadFormNoDataSection(ctx, form);
}

constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409714:v0.1.4.5", From(Dotted("01.01.2016")), From(Dotted("01.01.2016")), WriteData,
     ReadData},
};

}  // namespace

const FormDescriptor kForm0409714{
    .key = 714,
    .number = "714",
    .codeLetters = "TP",
    .identity = {.kind = IdentityKind::CodeSet, .root = "Ф0409714", .codes = {"KTP"}},
    .identityCode = "KTP",
    .versions = kVersions,
    .noData = {.ftx4Section = "F714_FTX4"},
    .toXml = {.dataOpen = "<Данные714 Ид=\"1\">", .dataClose = "</Данные714 >",
              .preparer = {.noChiefAccountantUnder = "TP"}},
    // The form has no irregular variant.
    .recognition = {.irregularKeepsKey = true},
};

}  // namespace quarnxml::form0409714
