// The last check on an XML result before it leaves the library: one pass
// over its bytes that refuses what an XML parser would not read, so that no
// writer's fault can leave with code "0".
#pragma once

#include <string>
#include <string_view>

#include "platform/text_buffer.h"

namespace quarnxml {

// Throws EMalformedReport naming the first fault and where it stands (line
// and byte in the line) unless `xml` is `documents` well-formed XML
// documents one behind the other, each from its own declaration on, in
// windows-1251 (a zero byte in it is refused): elements balanced and nested, attributes quoted and given
// once, every `&` a complete reference, names valid, one root per document
// and after it only blanks, comments and processing instructions; and read
// with namespaces: every prefix of an element or attribute declared where it
// stands (the message names it), no prefix declared empty or bound against
// the reserved ones, no two attributes named alike in one namespace. A
// namespace name is not checked for being a URI.
void CheckWellFormedXml(const std::string &xml, int documents = 1);
void CheckWellFormedXml(const platform::TextBuffer &xml, int documents = 1);

// The same check on an XML report before it is read: from one to `most`
// documents, each root perhaps after a document type declaration; the
// message begins "Некорректный XML-file". Returns, when a second document
// follows the first, the message that refuses it where it may not stand
// (empty for one document).
std::string CheckWellFormedInput(std::string_view xml, int most = 1);

// Whether a windows-1251 byte may begin, or continue, an XML name without a
// prefix (a ":" does neither: it separates a prefix).
bool IsXmlNameStartByte(unsigned char c);
bool IsXmlNameByte(unsigned char c);

}  // namespace quarnxml
