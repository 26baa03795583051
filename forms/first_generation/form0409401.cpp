// Form 0409401: XML to text through the shared template body.
#include "forms/first_generation/form0409401.h"

#include "core/xml_to_quarn.h"
#include "forms/first_generation/xml_template.h"

namespace quarnxml {
namespace {

constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409401:v1.0.4.5", {}, From(Dotted("01.01.2016")), nullptr, ReadSpecialistsTemplate},
    {"urn:cbr-ru:rep0409401:v2.0.4.5", {}, From(Dotted("01.01.2016")), nullptr, ReadSpecialistsTemplate},
};

}  // namespace

const FormDescriptor kForm0409401{
    .key = 401,
    .number = "401",
    .setter = &SetFormIdentity401,
    .setterCode = "KDD",
    .versions = kVersions,
    .toText = {.built = true,
               .refusal = "версии МетаДанных<>urn:cbr-ru:rep0409401:v1.0.4.5",
               .bodyFiles = kTemplateBodyFiles},
};

void XmlToQuarn401(Context &ctx) { RunXmlToQuarn(ctx, kForm0409401); }

}  // namespace quarnxml
