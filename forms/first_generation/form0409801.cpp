// Form 0409801: XML to text through the shared template body.
#include "forms/first_generation/form0409801.h"

#include "core/xml_to_quarn.h"
#include "forms/first_generation/xml_template.h"

namespace quarnxml {
namespace {

constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409801:v2.0.4.5", {}, From(Dotted("01.01.2016")), nullptr, ReadSpecialistsTemplate},
};

}  // namespace

const FormDescriptor kForm0409801{
    .key = 801,
    .number = "801",
    .setter = &SetFormIdentity801,
    .setterCode = "KEF",
    .versions = kVersions,
    .toText = {.built = true,
               .refusal = "версии МетаДанных<>urn:cbr-ru:rep0409801:v2.0.4.5",
               .bodyFiles = kTemplateBodyFiles},
};

void XmlToQuarn801(Context &ctx) { RunXmlToQuarn(ctx, kForm0409801); }

}  // namespace quarnxml
