/*
 * Walks the text from one '<' to the next and keeps a stack of the names still open. XmlFault cuts
 * out each tag, matches end tags against the top of the stack and hands the rest of a start tag to
 * AttributeFault. The first fault ends the walk, and text between tags is not examined.
 */
#include "support/well_formed.h"

#include <vector>

namespace quarnxml::test {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The fault of one start or empty tag's attributes, empty when none.
std::string AttributeFault(std::string_view tag) {
    // Holds the open quote while inside a value, and 0 outside, so an '=' within a value is passed
    // over.
    char quote = 0;
    for (std::size_t i = 0; i < tag.size(); ++i) {
        const char c = tag[i];
        if (quote) {
            if (c == quote) quote = 0;
            continue;
        }
        if (c == '"') return "a quote outside a value in " + std::string(tag);
        if (c != '=') continue;
        std::size_t j = i + 1;
        while (j < tag.size() && IsBlank(tag[j])) ++j;
        // Only double quotes count: a='1' is reported as unquoted.
        if (j >= tag.size() || tag[j] != '"') return "an unquoted value in " + std::string(tag);
        quote = '"';
        // Skips to the opening quote, which would otherwise be met again and close the value at
        // once.
        i = j;
    }
    return quote ? "an unclosed value in " + std::string(tag) : std::string();
}

}  // namespace

std::string XmlFault(std::string_view xml) {
    std::vector<std::string> open;
    std::size_t pos = 0;
    while ((pos = xml.find('<', pos)) != std::string_view::npos) {
        std::size_t end = pos + 1;
        // A '>' inside quotes does not end the tag: <a b="x>y"> runs to its last character.
        for (char quote = 0; end < xml.size() && (quote || xml[end] != '>'); ++end)
            if (xml[end] == '"') quote = quote ? 0 : '"';
        if (end >= xml.size()) return "a tag without its end: " + std::string(xml.substr(pos, 60));
        const std::string_view tag = xml.substr(pos, end - pos + 1);
        pos = end + 1;
        if (tag.starts_with("<?")) continue;
        const bool closing = tag.starts_with("</");
        std::size_t nameEnd = closing ? 2 : 1;
        while (nameEnd < tag.size() && !IsBlank(tag[nameEnd]) && tag[nameEnd] != '>' && tag[nameEnd] != '/') ++nameEnd;
        const std::string name(tag.substr(closing ? 2 : 1, nameEnd - (closing ? 2 : 1)));
        if (closing) {
            if (open.empty() || open.back() != name) return "closed without being open: " + std::string(tag);
            open.pop_back();
            continue;
        }
        if (std::string fault = AttributeFault(tag.substr(nameEnd)); !fault.empty()) return fault;
        // An empty tag has no end tag to wait for, so it stays off the stack.
        if (!tag.ends_with("/>")) open.push_back(name);
    }
    return open.empty() ? std::string() : "left open: <" + open.back() + ">";
}

}  // namespace quarnxml::test
