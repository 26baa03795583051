// Form 0409258: XML to text through the shared template body.
#include "forms/first_generation/form0409258.h"

#include "core/xml_to_quarn.h"
#include "forms/first_generation/xml_template.h"

namespace quarnxml {
namespace {

constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409258:v0.1.4.5", {}, From(Dotted("01.01.2016")), nullptr, ReadSpecialistsTemplate},
};

}  // namespace

const FormDescriptor kForm0409258{
    .key = 258,
    .number = "258",
    .setter = &SetFormIdentity258,
    .setterCode = "KXM",
    .versions = kVersions,
    .toText = {.built = true,
               .refusal = "версии МетаДанных<>urn:cbr-ru:rep0409258:v0.1.4.5",
               .bodyFiles = kTemplateBodyFiles},
};

void XmlToQuarn258(Context &ctx) { RunXmlToQuarn(ctx, kForm0409258); }

}  // namespace quarnxml
