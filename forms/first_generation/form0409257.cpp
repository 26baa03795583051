// Form 0409257: two tables with fixed row codes and the preparer's comments
// for the regulator's control; XML to text through the shared template body.
#include "forms/first_generation/form0409257.h"

#include "core/quarn_to_xml.h"
#include "core/xml_out.h"
#include "core/xml_to_quarn.h"
#include "forms/first_generation/shapes.h"
#include "forms/first_generation/xml_template.h"

namespace quarnxml {
namespace {

constexpr std::string_view kCodes1[] = {"1", "1.1", "1.1.1", "1.2"};
constexpr Column kColumns1[] = {{"КолЕд", 2}};
constexpr std::string_view kCodes2[] = {"1", "1.1", "1.1.1", "1.1.2", "1.2", "2", "2.1", "2.2"};
constexpr Column kColumns2[] = {{"КолРуб", 2}, {"КолИнВал", 3}, {"СуммаРуб", 4}, {"СуммаИнВал", 5}};

// The two tables differ in their closing text, "/>" here and " />" below, so the blank is part of
// the output and the specs cannot share one ending.
constexpr CodedTableSpec kSection1{"Раздел1", kCodes1, kColumns1, "/>"};
constexpr CodedTableSpec kSection2{"Раздел2", kCodes2, kColumns2, " />"};

// Without any comment line the enclosing element is left out too. Otherwise each line gives one
// Комментарии element, with value 1 as its КодПК attribute and value 2 as the text of КоммПК
// inside it.
void WriteComments(Context &ctx, const std::vector<SectionLine> &lines) {
    if (lines.empty()) return;
    ctx.OutputLines.Add("<КомДляПнКонт>");
    for (const SectionLine &l : lines) {
        ctx.OutputLines.Add(SingleAttribute("<Комментарии ", "КодПК", l[1], ">"));
        ctx.OutputLines.Add("<КоммПК>" + l[2] + "</КоммПК>");
        ctx.OutputLines.Add("</Комментарии>");
    }
    ctx.OutputLines.Add("</КомДляПнКонт>");
}

// The order of the calls is the order of the elements in the XML: Раздел1, Раздел2, then the
// comments. Each section is read by its own name just before it is written.
void WriteData257(Context &ctx, const FormDescriptor &form) {
    WriteCodedTable(ctx, kSection1, ReadSection(ctx, form, "F257_R1"));
    WriteCodedTable(ctx, kSection2, ReadSection(ctx, form, "F257_R2"));
    WriteComments(ctx, ReadSection(ctx, form, "F257_PZ"));
}

constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409257:v1.1.4.5", From(Dotted("01.01.2016")), From(Dotted("01.01.2016")), WriteData257,
     ReadSpecialistsTemplate},
};

}  // namespace

// The Ид attribute is part of the opening text only; the closing text carries just the element
// name and a blank.
const FormDescriptor kForm0409257{
    .key = 257,
    .number = "257",
    .codeLetters = "HM",
    .setter = &SetFormIdentity257,
    .setterCode = "KHM",
    .versions = kVersions,
    .noData = {.section = "F257_FTX4"},
    .toXml = {.dataOpen = "<Данные257 Ид=\"1\">", .dataClose = "</Данные257 >"},
};

}  // namespace quarnxml
