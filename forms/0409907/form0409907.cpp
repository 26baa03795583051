// Form 0409907: the balances of budget accounts by account group and
// holder, in the account table it shares with form 0409906. Its table
// writers run whatever the no-data mark says; only the last version reads
// the no-data section, and only for a section without lines.
#include "forms/0409907/form0409907.h"

#include "core/xml_to_quarn.h"
#include "forms/shared/accounts_table.h"
#include "forms/shared/shapes.h"

namespace quarnxml::form0409907 {
namespace {

using accounts::EmptySection;
using accounts::ReadVersionTable;
using accounts::TableNames;
using accounts::TableVersion;
using accounts::WriteVersionTable;

constexpr TableNames kNames{"F0409907", "ОтчОстНаСчет", "БС"};
constexpr TableVersion kV02{kNames, true}, kV124{kNames};
// The last version names its other accounts apart, and reads the no-data
// section ahead of the table.
constexpr TableVersion kV1245{{"F0409907", "ОтчОстНаСчет", "БСДанные"}, false, EmptySection::FormsNoData, true};

constexpr platform::Date k2013 = Dotted("01.01.2013");
constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409907:v0.1.4.", Before(k2013), Before(k2013), EmptyBody, EmptyBody},
    {"urn:cbr-ru:rep0409907:v0.2.4.", From(k2013), From(k2013), WriteVersionTable, ReadVersionTable, nullptr, &kV02},
    {"urn:cbr-ru:rep0409907:v1.2.4.", From(Dotted("01.01.2015")), From(Dotted("01.01.2015")), WriteVersionTable,
     ReadVersionTable, nullptr, &kV124},
    {"urn:cbr-ru:rep0409907:v1.2.4.5", From(Dotted("01.01.2016")), From(Dotted("01.01.2016")), WriteVersionTable,
     ReadVersionTable, nullptr, &kV1245},
};

}  // namespace

const FormDescriptor kForm0409907{
    .key = 907,
    .number = "907",
    .codeLetters = "MM",
    .identity = {.root = "Ф0409907", .codes = {"KMM"}},
    .versions = kVersions,
    .noData = {.ftx4Section = "KMM_FTX4", .merge = Ftx4Merge::None, .element = NoData::ByBody},
    .toXml = {.dataOpen = "<Данные907 Ид=\"1\">", .dataClose = "</Данные907>",
              .preparer = {.chiefAccountantBefore = Dotted("01.01.2015")}},
    .toText = {.refusal = "версии МетаДанных<> urn:cbr-ru:rep0409907:v0.1.4. или v0.2.4. или :v1.2.4. или :v1.2.4.5",
               .assembly = {.periodLetter = PeriodLetter::Regular, .chiefAccountantBefore = Dotted("01.01.2015")}},
};

}  // namespace quarnxml::form0409907
