// The first pass of every text-to-XML conversion over the Quarn report.
#pragma once

#include <string>
#include <string_view>

#include "core/context.h"

namespace quarnxml {

// One report line made safe for XML, in a single left-to-right pass: "&",
// "<", ">" and "'" become entity references, the Quarn escapes "~~" and "~^"
// become "~" and "&quot;"; then every "//" and every pair of backslashes is
// deleted. The line that begins with "BEGIN_REPORT" (and the report's form
// code, once known) sets FormCode, ReportLineRead, ReportDate, SignDate and
// FormTime, and is refused without one of its dates or its time; and a
// line holding a quoted header key sets that key's field to the line's
// second value. An empty TuCode takes the first two characters of BNK_SOATO.
// A report or sign date that is no DD.MM.YYYY date, and a time that is no
// hh:mm, fail as an EInvalidDate, whatever the namespace.
// Returns the escaped line; every later step reads that one.
std::string EscapeLineAndReadHeader(Context &ctx, std::string_view line);
// The same for line `i` of InputLines, which is replaced only where escaping
// changes it.
void EscapeInputLineAndReadHeader(Context &ctx, int i);

}  // namespace quarnxml
