// Form 0409257: XML to text through the shared template body.
#include "forms/first_generation/form0409257.h"

#include "core/xml_to_quarn.h"
#include "forms/first_generation/xml_template.h"

namespace quarnxml {
namespace {

constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409257:v1.1.4.5", {}, From(Dotted("01.01.2016")), nullptr, ReadSpecialistsTemplate},
};

}  // namespace

const FormDescriptor kForm0409257{
    .key = 257,
    .number = "257",
    .setter = &SetFormIdentity257,
    .setterCode = "KHM",
    .versions = kVersions,
    .toText = {.built = true,
               .refusal = "версии МетаДанных<>urn:cbr-ru:rep0409257:v1.1.4.5",
               .bodyFiles = kTemplateBodyFiles},
};

void XmlToQuarn257(Context &ctx) { RunXmlToQuarn(ctx, kForm0409257); }

}  // namespace quarnxml
