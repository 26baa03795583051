// Form 0409714: XML to text through the shared template body, licences and organisations only.
#include "forms/first_generation/form0409714.h"

#include "core/xml_to_quarn.h"
#include "forms/first_generation/xml_template.h"

namespace quarnxml {
namespace {

constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409714:v0.1.4.5", {}, From(Dotted("01.01.2016")), nullptr, ReadLicencesTemplate},
};

}  // namespace

const FormDescriptor kForm0409714{
    .key = 714,
    .number = "714",
    .setter = &SetFormIdentity714,
    .setterCode = "KTP",
    .versions = kVersions,
    .toText = {.built = true,
               .refusal = "версии МетаДанных<>urn:cbr-ru:rep0409714:v0.1.4.5",
               .bodyFiles = kTemplateBodyFiles},
};

void XmlToQuarn714(Context &ctx) { RunXmlToQuarn(ctx, kForm0409714); }

}  // namespace quarnxml
