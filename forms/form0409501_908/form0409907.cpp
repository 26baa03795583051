// Form 0409907: the balances of budget accounts by account group and
// holder, in the account table it shares with form 0409906. Its table
// writers run whatever the no-data mark says; only the last version reads
// the no-data section, and only for a section without lines.
#include "forms/form0409501_908/form0409907.h"

#include "core/xml_to_quarn.h"
#include "forms/form0409501_908/accounts_table.h"
#include "forms/shared/shapes.h"

namespace quarnxml {
namespace {

using accounts::EmptySection;
using accounts::TableNames;

constexpr TableNames kNames{"F0409907", "ОтчОстНаСчет", "БС"};
// The last version names its other accounts apart.
constexpr TableNames kNamesV1245{"F0409907", "ОтчОстНаСчет", "БСДанные"};

void WriteV02(Context &ctx, const FormDescriptor &form) { accounts::WriteOlderTable(ctx, form, kNames); }
void WriteV124(Context &ctx, const FormDescriptor &form) {
    accounts::WriteTable(ctx, form, kNames, EmptySection::ZeroCodeUnlessTu45);
}
void WriteV1245(Context &ctx, const FormDescriptor &form) {
    accounts::WriteTable(ctx, form, kNamesV1245, EmptySection::FormsNoData);
}

void ReadV02(Context &ctx, const FormDescriptor &form) { accounts::ReadOlderTable(ctx, form, kNames); }
void ReadV124(Context &ctx, const FormDescriptor &form) { accounts::ReadTable(ctx, form, kNames); }
// The no-data section goes ahead of the table.
void ReadV1245(Context &ctx, const FormDescriptor &form) {
    ReadNoDataSection(ctx, ctx.CurrentRootElement, form.noData.ftx4Section);
    accounts::ReadTable(ctx, form, kNamesV1245);
}

constexpr platform::Date k2013 = Dotted("01.01.2013");
constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409907:v0.1.4.", Before(k2013), Before(k2013), EmptyBody, EmptyBody},
    {"urn:cbr-ru:rep0409907:v0.2.4.", From(k2013), From(k2013), WriteV02, ReadV02},
    {"urn:cbr-ru:rep0409907:v1.2.4.", From(Dotted("01.01.2015")), From(Dotted("01.01.2015")), WriteV124, ReadV124},
    {"urn:cbr-ru:rep0409907:v1.2.4.5", From(Dotted("01.01.2016")), From(Dotted("01.01.2016")), WriteV1245,
     ReadV1245},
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

}  // namespace quarnxml
