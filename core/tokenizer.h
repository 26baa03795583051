// Cutting an XML report into the node table.
#pragma once

#include "core/context.h"
#include "core/errors.h"

namespace quarnxml {

// Reads the XML report in InputLines (one line per entry, the declaration
// first) into XmlNodes, one record per tag with attributes and per text, and
// empties InputLines, WorkList4 and WorkList5. The table is emptied first.
//
// Tokens are the tags and the trimmed texts between them, numbered from 0
// (the declaration, which is skipped). The input lines are trimmed and
// joined by single blanks, so a text spread over several lines is one token.
// A tag ends at the first ">" outside a quoted attribute value; a ">" in a
// text is text. Entity references are kept as they are.
//
// Structure failures, raised as `failures` says: "wrong structure XML-file
// (UR)" at the token after an end tag that closed more than was open; "Wrong
// TAGS in Line <n> <token>" for a tag cut short by a "<" or by the end of the
// text. More than 1000 open elements or more than 1000000 records exceed the
// tables, a failure ("-2222") whatever `failures` says.
void TokenizeXml(Context &ctx, FailureClass failures = FailureClass::Utility);

}  // namespace quarnxml
