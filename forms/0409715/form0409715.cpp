// Form 0409715: a participant's licences and organisations, how it meets its
// obligations by financial instruments, money and other assets, and its kinds
// of activity; XML to text reads them back after the sections of the shared
// template body.
#include "forms/0409715/form0409715.h"

#include "core/quarn_to_xml.h"
#include "core/xml_to_quarn.h"
#include "forms/shared/shapes.h"
#include "forms/shared/xml_template.h"

namespace quarnxml::form0409715 {
namespace {

constexpr Column kLicence[] = {{"Ном_лиц_пп", 1}, {"Номер_лицензии", 2}, {"Дата_отзыва_лиц", 3, &kIsoDate}};
constexpr Column kOrganisation[] = {{"Ном_орг_пп", 4}, {"Дата_вступления", 5, &kIsoDate}, {"Наим_Орг", 6}};

// Values 5 to 17 of section F715_1, the same for its three kinds of line.
constexpr Column kFigures[] = {{"Гр_3", 5},   {"Гр_4", 6},   {"Гр_5", 7},   {"Гр_6", 8},  {"Гр_7", 9},
                               {"Гр_8", 10},  {"Гр_9", 11},  {"Гр_10", 12}, {"Гр_11", 13}, {"Гр_12", 14},
                               {"Гр_13", 15}, {"Гр_14", 16}, {"Ед_изм", 17}};
constexpr Column kInstrument[] = {{"Номер_инстр_пп", 2}, {"Код_валюты", 4}};
constexpr Column kMoney[] = {{"Номер_ДенСр_пп", 1}, {"Наимен_Ден_средств", 3}, {"Код_валюты", 4}};
constexpr Column kOtherAsset[] = {{"Номер_актива_пп", 1}, {"Актив", 3}, {"Код_валюты", 4}};
constexpr Column kActivity[] = {{"Вид_деятельности", 1}, {"Гр2_2", 3}, {"Гр2_3", 4}, {"Гр2_4", 5},
                                {"Гр2_5", 6},            {"Гр2_6", 7}, {"Гр2_7", 8}};

constexpr TableSpec kSection0[] = {
    {"Данные_Лицензий", {.value = 7, .equals = "L"}, {"<Лицензии ", kLicence}},
    {"Данные_Организаций", {.value = 7, .equals = "S"}, {"<Организации ", kOrganisation}},
};
constexpr TableSpec kSection1[] = {
    {"Свед_исп_обяз_Фин_инстр", {.value = 18, .equals = "A"}, {"<Фин_инстр ", kInstrument, kFigures}},
    {"Свед_исп_обяз_Ден_средства", {.value = 18, .equals = "B"}, {"<Денежные_средства ", kMoney, kFigures}},
    {"Свед_исп_обяз_Иное", {.value = 18, .equals = "C"}, {"<Иные_Активы ", kOtherAsset, kFigures}},
};
constexpr TableSpec kSection2{"Раздел_2", {}, {"<Виды_деятельности ", kActivity}};

void WriteData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    const std::vector<SectionLine> section0 = ReadSection(ctx, form, "F715_0");
    for (const TableSpec &t : kSection0) WriteTable(ctx, t, section0);
    const std::vector<SectionLine> section1 = ReadSection(ctx, form, "F715_1");
    for (const TableSpec &t : kSection1) WriteTable(ctx, t, section1);
    WriteTable(ctx, kSection2, ReadSection(ctx, form, "F715_2"));
}

// The lines of each table of `tables`, table by table.
std::vector<TextRow> ReadTables(const Context &ctx, const std::string &data, std::span<const TableSpec> tables) {
    std::vector<TextRow> lines;
    for (const TableSpec &t : tables)
        for (TextRow &l : ReadTable(ctx, data, t)) lines.push_back(std::move(l));
    return lines;
}

void ReadData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    ReadSpecialistSections(ctx, form);
    const std::string data = DataPath(ctx, form);
    AddTextSection(ctx, "F715_0", ReadTables(ctx, data, kSection0));
    AddTextSection(ctx, "F715_1", ReadTables(ctx, data, kSection1));
    AddTextSection(ctx, "F715_2", ReadTable(ctx, data, kSection2));
    ReadFormNoDataSection(ctx, form);
}

constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409715:v0.1.4.5", From(Dotted("01.01.2016")), From(Dotted("01.01.2016")), WriteData,
     ReadData},
};

// The form's rules for ВидОтчета, Периодичность and ОКУД of the root, in
// the order they run.
namespace kind_rules {
using report_kind::Rule, report_kind::OkudIs, report_kind::Per, report_kind::Always;
constexpr Rule kEarly[] = {
    {.when = {OkudIs("0409715")}, .cases = {Always(Per("еженедельная"))}},
};
}  // namespace kind_rules

}  // namespace

const FormDescriptor kForm0409715{
    .key = 715,
    .number = "715",
    .codeLetters = "YP",
    .identity = {.kind = IdentityKind::CodeSet, .root = "Ф0409715", .codes = {"KYP"}},
    .identityCode = "KYP",
    .versions = kVersions,
    // Text to XML reads no no-data section; XML to text writes one.
    .noData = {.ftx4Section = "F715_FTX4", .merge = Ftx4Merge::FtxOnly, .element = NoData::ZeroCode},
    .toXml = {.dataOpen = "<Данные715 Ид=\"1\">",
              .dataClose = "</Данные715>",
              .periodSection = "PERIOD_YP", .preparer = {.noChiefAccountantUnder = "YP"},
 .reportKind = {.early = kind_rules::kEarly}},
};

}  // namespace quarnxml::form0409715
