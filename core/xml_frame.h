// The frame of the XML document a text-to-XML conversion writes, in the
// order a converter calls its writers: the header pass over the Quarn lines,
// the declaration and root start tag, Составитель, the FTX4 merge, the data
// element or НетДанных, Пояснение and ПротоколКонтроля, ИнфПК.
#pragma once

#include <string>
#include <string_view>

#include "core/context.h"
#include "core/form.h"
#include "core/header_pass.h"
#include "core/sections.h"

namespace quarnxml {

// The namespace WriteXmlHeader writes for a contents record that names none.
inline constexpr std::string_view kNamespacePlaceholder = "xxxxxxxxxxxxxxxxxxxxxxxxxxxxx";

// Reads the contents record (the last body line of the "SOD_" section) into
// SodFields, fills empty fields with placeholders and a missing УникИдОЭС
// with a new GUID, settles ОКУД, ВидОтчета and Периодичность by the frame's
// report-kind rules and the form's, adds the XML declaration to OutputLines
// and returns the root start tag (its attributes on lines of their own,
// joined by CR LF) for the converter to add after its version checks. The
// tag's form code is the record's, or the one `rootFormCode` writes for it.
std::string WriteXmlHeader(Context &ctx, const ToXmlRules &rules = {});

// A new report identifier (УникИдОЭС): a GUID of 36 characters, or the
// placeholder when the platform gives none.
std::string NewReportId();

// Adds Составитель: the organisation's codes and names, the signatories and
// the preparer, as the form's preparer rules say. RegNum and FilialNum lose
// their leading zeros in place.
void WritePreparerElement(Context &ctx, const FormDescriptor &form);

// The one-line ИнфПК element.
std::string BuildSoftwareInfoElement(const Context &ctx);

// Adds a Комментарии element for `code` from the ScratchLines that begin
// with the code in quotes, when they hold any text.
void WriteCommentsElement(Context &ctx, std::string_view code);

// Moves the texts of the form's no-data section and the old FTX body into a
// new FTX section at the end of InputLines, as the no-data rules' merge says
// (under MarksNoData, a line makes SodFields[15] "0"). The rules are
// `rules`, or the form's when none are given.
void MergeFtx4Section(Context &ctx, const FormDescriptor &form, const NoDataRules *rules = nullptr);

// Adds НетДанных in place of the data element, as the no-data rules' element
// says (the form's when none are given); a body that decides itself (ByBody)
// names the element it writes.
void WriteNoDataElement(Context &ctx, const FormDescriptor &form, const NoDataRules *rules = nullptr);
void WriteNoDataElement(Context &ctx, const FormDescriptor &form, NoData element);
// What a body that decides on the data itself (ByBody, no merge by the
// driver) writes for a report without data: the form's no-data section
// merged (MarksNoData) and НетДанных with its code (SectionCode).
void MergeAndWriteNoDataElement(Context &ctx, const FormDescriptor &form);

// The pieces the per-form variants of the two above share. Collects value 2
// of each line of a no-data section's body, quoted, into ScratchLines and
// returns the body.
SectionBody CollectFtx4Texts(Context &ctx, const SectionBody &body);
// The texts of lines [first, end) without their double quotes, joined by one
// blank, every run of blanks and tabs one blank: an explanation as Пояснение
// holds it, whatever lines it was cut into.
std::string JoinedExplanationTexts(const LineList &lines, int first, int end);
// Adds the FTX body, then the bodies of the follower sections, to
// ScratchLines, blanks those sections with "--" and appends ScratchLines as
// the new FTX section at the end of InputLines. Of the last `leadingTexts`
// lines ScratchLines held before (texts put ahead of the FTX body: a no-data
// section's, a form's note), one the FTX body begins with, whole or as its
// cut first part, is left out of the new section; returns whether one was.
bool MoveFtxSectionToEnd(Context &ctx, std::span<const std::string_view> followers = {}, int leadingTexts = 0);
// Adds НетДанных for a no-data section: the code of its only line,
// `fallbackCode` otherwise; ExplanationWithoutFtx is set for a code "2" alone.
void WriteNoDataFromSection(Context &ctx, const SectionBody &section, std::string_view fallbackCode);

// Adds Пояснение when there is explanatory text, then ПротоколКонтроля
// from the report's protocol section, or from `protocolSection` in its
// place when the report holds that one. The texts of the form's own
// explanatory section (`own`) follow those of the FTX section.
void WriteExplanationAndProtocol(Context &ctx, std::string_view protocolSection = {},
                                 std::span<const ExplanationSection> own = {});

}  // namespace quarnxml
