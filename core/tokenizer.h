// Cutting an XML report into the node table.
#pragma once

#include <cstddef>
#include <string_view>

#include "core/context.h"
#include "core/errors.h"

namespace quarnxml {

// What a "<" opens.
enum class Markup {
    Element,      // a start tag or an empty-element tag
    EndTag,       // "</"
    Instruction,  // "<?" to "?>", the declaration too
    Comment,      // "<!--" to "-->"
    CData,        // "<![CDATA[" to "]]>"
    Doctype,      // "<!DOCTYPE" to its ">"
    Unknown,      // any other "<!"
};
// The markup that `s`, which begins with "<", opens.
Markup MarkupAt(std::string_view s);
// The length of that markup: a tag up to its first ">" outside a quoted
// value, a DOCTYPE up to its first ">" outside quotes and its internal
// subset, the others up to their closing text; npos when `s` does not hold
// its end.
std::size_t MarkupLength(std::string_view s);

// The position of the root element's "<" in the text of an XML report: past
// the declaration and any blanks, processing instructions, comments and
// document type declaration; npos when no element follows them.
std::size_t RootElementAt(std::string_view text);

// Reads the XML report in InputLines (one line per entry, the declaration
// first) into XmlNodes, one record per tag with attributes and per text (a
// start tag without attributes is known to the table by its place), and
// empties InputLines, WorkList4 and WorkList5. The table is emptied first.
//
// Tokens are the tags and the trimmed texts between them, numbered from 1
// (the root tag). A text's lines are trimmed and joined by single blanks,
// so a text spread over several lines is one token; inside a tag a line
// break is one blank beside the blanks around it, as XML reads it. A tag
// ends at the first ">" outside a quoted attribute value; a ">" in a text is
// text. Processing instructions and comments are passed over wherever they
// stand, and a document type declaration before the root; a CDATA section
// is text. Attribute values are kept as XML gives them (a tab is a blank)
// and texts as they stand, both escaped, in their canonical spelling
// (core/xml_value.h).
//
// Names are read by namespace. The report's namespace is the root element's
// (the table keeps it); an element of it is known by its local name,
// whatever prefix binds it, and an attribute given with such a prefix by its
// local name. A namespace declaration is no attribute: an element carrying
// only declarations is one without attributes. An element of another
// namespace is passed over with all it holds, as if it were not there (no
// record, no token number; a text around it goes on behind it), and an
// attribute of another namespace is left out. A prefix bound to none, and
// an attribute given twice by a prefix and by its own name, fail.
//
// Structure failures, raised as `failures` says: "wrong structure XML-file
// (UR)" at the token after an end tag that closed more than was open; "Wrong
// TAGS in Line <n> <token>" for a tag cut short by a "<" or by the end of the
// text; a document type declaration with an internal subset or after the
// root's start, and markup of no known kind. Failures whatever `failures`
// says ("-2222"): content after the root element other than blanks,
// comments and processing instructions (but for a document whose root is
// named `rootBehind`, which is passed over with all that follows), a report
// whose root is not closed or whose markup is cut short, more than 1000 open
// elements, more than 1000000 records or as many elements without attributes.
void TokenizeXml(Context &ctx, FailureClass failures = FailureClass::Utility, std::string_view rootBehind = {});

}  // namespace quarnxml
