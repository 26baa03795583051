// XML read by a real XML parser (libxml2, a test-only dependency), where
// the build found one.
#pragma once

#include <string>
#include <vector>

namespace quarnxml::test {

// Whether the build has the parser; without it ParseXml reads nothing.
bool HaveXmlParser();

struct ParsedXml {
    std::vector<std::string> errors;  // UTF-8, as libxml2 reports them
    std::string encoding;
    std::string root;  // windows-1251, as the library writes it
    std::string ns;
};

ParsedXml ParseXml(const std::string &xml);
// The parse of every document of a text, in order.
std::vector<ParsedXml> ParseXmlDocuments(const std::string &xml);

// The first fault that keeps the documents of `xml` from being well-formed
// XML (the parser's, or the library's own check where there is no parser);
// empty when there is none.
std::string NotWellFormed(const std::string &xml);

}  // namespace quarnxml::test
