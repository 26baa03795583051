// The lines of a Quarn text report as the format means them, settled once
// before a text-to-XML conversion reads them, so that every reader of every
// form sees each line as the report means it.
#pragma once

#include <string_view>

#include "core/context.h"
#include "core/form.h"
#include "core/sections.h"

namespace quarnxml {

// Whether the lines of section `name` are text rather than values in quotes:
// FTX, a protocol section ("..._PROT"), the form's explanatory sections and
// those it names as text.
bool IsTextSection(const FormDescriptor &form, std::string_view name);

// Settles InputLines as the report came:
// - the report ends at its first END_REPORT line; a line after it that holds
//   anything but blanks, tabs and the byte 0x1A is refused ("-2222") with its
//   number, and the lines after it are taken out;
// - a line of blanks and tabs is no line: it is taken out;
// - a line that opens or ends a section, and the header line, lose their
//   blanks and tabs at both ends;
// - a line of values in quotes is written as the report writes one, without
//   blanks or tabs outside the quotes; in a section of values a line that is
//   no such line (no quote first, a quote inside a value, a value cut short)
//   is refused ("-1") with its number. A line of a text section is kept,
//   without the blanks and tabs outside its first and last quote.
// The number each line had in the report stays in InputLineNumbers.
void SettleReportLines(Context &ctx, const FormDescriptor &form);

// The number (from 1) in the report of line `index` of InputLines; a line
// the conversion added counts on from the report's lines.
int InputLineNumber(const Context &ctx, int index);

}  // namespace quarnxml
