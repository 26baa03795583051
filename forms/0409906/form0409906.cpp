// Form 0409906: the number of budget accounts by account group and holder,
// in the account table it shares with form 0409907. The no-data section
// makes a report one without data, under every version.
#include "forms/0409906/form0409906.h"

#include "core/xml_frame.h"
#include "core/xml_to_quarn.h"
#include "forms/shared/accounts_table.h"
#include "forms/shared/shapes.h"

namespace quarnxml::form0409906 {
namespace {

using accounts::ReadVersionTable;
using accounts::TableNames;
using accounts::TableVersion;
using accounts::WriteVersionTable;

constexpr TableNames kNames{"F0409906", "ОтчКолСчетов", "БС"};
constexpr TableVersion kV02{kNames, true}, kV1{kNames};

// A document with НетДанных is its no-data section alone, whatever its
// version; its namespace is checked once the report is assembled.
void ReadNoData(Context &ctx, const FormDescriptor &form) {
    ReadNoDataSection(ctx, ctx.CurrentRootElement, form.noData.ftx4Section);
}

constexpr platform::Date k2013 = Dotted("01.01.2013");
constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409906:v0.1.4.", Before(k2013), Before(k2013), EmptyBody, EmptyBody},
    {"urn:cbr-ru:rep0409906:v0.2.4.", From(k2013), From(k2013), WriteVersionTable, ReadVersionTable, nullptr, &kV02},
    {"urn:cbr-ru:rep0409906:v1.1.4.", From(Dotted("01.01.2015")), From(Dotted("01.01.2015")), WriteVersionTable,
     ReadVersionTable, nullptr, &kV1},
    {"urn:cbr-ru:rep0409906:v1.2.4.3", From(Dotted("01.01.2016")), From(Dotted("01.01.2016")), WriteVersionTable,
     ReadVersionTable, nullptr, &kV1},
};

}  // namespace

const FormDescriptor kForm0409906{
    .key = 906,
    .number = "906",
    .codeLetters = "LM",
    .identity = {.root = "Ф0409906", .codes = {"KLM"}},
    .versions = kVersions,
    // A report without data gets НетДанных whatever its version, one with
    // data its version's table, which writes the data element itself.
    .noData = {.ftx4Section = "KLM_FTX4"},
    .toXml = {.dataOpen = "<Данные906 Ид=\"1\">", .dataClose = "</Данные906>", .bodyWritesDataElement = true,
              .preparer = {.chiefAccountantBefore = Dotted("01.01.2015")}},
    .toText = {.refusal = "версии МетаДанных<> urn:cbr-ru:rep0409906:v0.1.4. или urn:cbr-ru:rep0409906:v0.2.4. или "
                          "urn:cbr-ru:rep0409906:v1.1.4. или urn:cbr-ru:rep0409906:v1.2.4.3",
               .noDataBody = ReadNoData,
               .assembly = {.periodLetter = PeriodLetter::Regular, .chiefAccountantBefore = Dotted("01.01.2015")}},
};

}  // namespace quarnxml::form0409906
