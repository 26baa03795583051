// Form 0409715: XML to text through the shared template body.
#include "forms/first_generation/form0409715.h"

#include "core/xml_to_quarn.h"
#include "forms/first_generation/xml_template.h"

namespace quarnxml {
namespace {

constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409715:v0.1.4.5", {}, From(Dotted("01.01.2016")), nullptr, ReadSpecialistsTemplate},
};

}  // namespace

const FormDescriptor kForm0409715{
    .key = 715,
    .number = "715",
    .setter = &SetFormIdentity715,
    .setterCode = "KYP",
    .versions = kVersions,
    .toText = {.built = true,
               .refusal = "версии МетаДанных<>urn:cbr-ru:rep0409715:v0.1.4.5",
               .bodyFiles = kTemplateBodyFiles},
};

void XmlToQuarn715(Context &ctx) { RunXmlToQuarn(ctx, kForm0409715); }

}  // namespace quarnxml
