// An XML report as the pieces of its markup, for tests that change its
// layout or structure and write it again: a start tag with its attributes
// as they stand, and every other piece (end tags, comments, texts) as it is.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quarnxml/convert.hpp"

namespace quarnxml::test {

struct Attribute {
    std::string before;  // the blanks before the name
    std::string name;
    std::string equals = "=";  // "=" with the blanks around it
    char quote = '"';
    std::string value;  // as it stands between the quotes
};

// A piece of the document: a start tag (attributes read), or any other
// markup or text as it stands.
struct Piece {
    enum Kind { Tag, Text, Other } kind = Other;
    std::string text;  // Text and Other
    std::string name;  // Tag
    std::vector<Attribute> attributes;
    std::string tail;  // the blanks before ">" or "/>"
    bool empty = false;  // "/>"

    std::string Markup() const;
    // An end tag ("</...>").
    bool IsEnd() const { return kind == Other && text.starts_with("</"); }
};

using Document = std::vector<Piece>;

// The document written again: the text it was read from, when unchanged.
std::string Text(const Document &d);

bool IsBlank(char c);

// The pieces of an XML text; none when it is not read so (the check refuses such a text).
std::optional<Document> Read(std::string_view s);

// Whether a conversion refused its input as no XML (not well-formed, or
// holding a byte XML cannot carry), with the line the fault stands on.
bool RefusedAsNoXml(const Conversion &c);

}  // namespace quarnxml::test
