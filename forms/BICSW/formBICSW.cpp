// The BICSW directory: credit organisations with their bank identification
// and SWIFT codes, one line each. Text to XML only.
#include "forms/BICSW/formBICSW.h"

#include "forms/shared/quoted_rows.h"

namespace quarnxml::formbicsw {
namespace {

constexpr std::string_view kSection = "FBICSW";

// Every attribute, also when empty.
constexpr QuotedAttr kEntry[] = {
    Copy("ОперТип", 7),     Copy("КодБИК", 1),       Copy("КодСвифт", 2).JoinedWith(3),
    Copy("ПолнНаимОрг", 4), Copy("СокрНаимОрг", 5), Copy("АдресКредОрг", 6),
    Copy("Дата", 8).AsDate(),
};
constexpr QuotedElement kEntryElement{"  <КО", kEntry, "></КО>"};

constexpr QuotedSection kSections[] = {{kSection}};

// One ДанныеСправочник per section, one КО per line of it, whatever the line holds.
void WriteData(Context &ctx, const FormDescriptor &, const FormVersion &) {
    WriteQuotedSections(ctx, {kSections, " <ДанныеСправочник>", " </ДанныеСправочник>", kEntryElement});
}

constexpr FormVersion kVersions[] = {{"urn:cbr-ru:repBICSW:v0.1.4.5", From(Dotted("01.01.2016")), {}, WriteData}};

// The contents form codes whose root carries no ОКУД.
constexpr std::string_view kWithoutOkud[] = {"BICSW"};

}  // namespace

const FormDescriptor kFormBICSW{
    .key = 29393,
    .number = "BICSW",
    .identity = {.root = "ФBICSW", .codes = {"KGL"}},
    .versions = kVersions,
    .noData = {.ftx4Section = "FBICSW_FTX4"},
    .toXml = {.dataOpen = "<ДанныеBICSW Ид=\"1\">",
              .dataClose = "</ДанныеBICSW>",
              .preparer = {.noChiefAccountantUnder = "GL"},
              .withoutOkudFor = kWithoutOkud},
};

}  // namespace quarnxml::formbicsw
