// Form 0409639: its metadata versions and the descriptor the drivers run.
#include "forms/0409639/form0409639.h"

#include "forms/0409639/layout.h"
#include "forms/0409639/records.h"

namespace quarnxml::form0409639 {
namespace {

// v0.1.4. is known in both directions, its body runs, but no report date
// admits it.
constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409639:v0.2.4.5", From(Dotted("01.01.2016")), From(Dotted("01.01.2016")), WriteData,
     ReadData, nullptr, &kV0245, false,
     kRecordsV0245},
    {"urn:cbr-ru:rep0409639:v0.2.4.", Between(Dotted("01.01.2013"), Dotted("01.01.2016")),
     Between(Dotted("01.01.2013"), Dotted("01.01.2016")), WriteData, ReadData, nullptr,
     &kV024, false, kRecordsV024},
    {"urn:cbr-ru:rep0409639:v0.1.4.", NoDate(), NoDate(), WriteData, ReadData, nullptr,
     &kV014, false, kRecordsV014},
};

// The free texts, read whole, their quotes left out.
constexpr std::string_view kTextSections[] = {kFreeText1.section, kFreeText2.section, kFreeText4.section,
                                              kFreeText5.section, kSection3Texts[0].section,
                                              kSection3Texts[1].section};

}  // namespace

constinit const FormDescriptor kForm0409639{
    .key = 639,
    .number = "639",
    .identity = {.root = "Ф0409639", .codes = {"KLF"}},
    .versions = kVersions,
    // Данные639 whatever the no-data mark says, and no section merged.
    .noData = {.merge = Ftx4Merge::None, .element = NoData::DataAlways},
    .toXml = {.dataOpen = "<Данные639 Ид=\"1\">",
              .dataClose = "</Данные639>",
              .preparer = {.withoutBik = true, .withoutOgrn = true, .controlServiceSigns = true},
              .textSections = kTextSections},
    .toText = {.refusal = "версии МетаДанных<> urn:cbr-ru:rep0409639:v0.1.4. или urn:cbr-ru:rep0409639:v0.2.4. или "
                          "urn:cbr-ru:rep0409639:v0.2.4.5",
               .assembly = {.withoutBik = true}},
};

}  // namespace quarnxml::form0409639
