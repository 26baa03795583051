// An attribute is read by the attribute reader, never by a text search that
// can land inside another value, miss single quotes or a blank before "=".
// This test reads the library's sources and fails on a search call (find,
// Contains, starts_with and the like) given, as one of its own arguments, a
// literal that holds an attribute name's "=" at its end or before a quote
// ("Код=", "Код=\"", "Код=\"1\""), anywhere but in the attribute reader.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/codepage.h"
#include "support/source_scan.h"

namespace quarnxml {
namespace {

bool IsWordChar(char c) {
    const auto b = static_cast<unsigned char>(c);
    return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || c == '_' || b >= 128;
}

// Whether the literal's text holds an attribute's name and "=": at its end,
// or before an opening quote.
bool HoldsAttributeName(std::string_view text) {
    for (std::size_t eq = text.find('='); eq != std::string_view::npos; eq = text.find('=', eq + 1)) {
        if (eq == 0 || !IsWordChar(text[eq - 1])) continue;
        if (eq + 1 == text.size() || text[eq + 1] == '"' || text[eq + 1] == '\'') return true;
    }
    return false;
}

// The literal whose opening quote is at `quote`, escapes undone; `end` the
// position after its closing quote.
std::string LiteralAt(std::string_view code, std::size_t quote, std::size_t &end) {
    std::string text;
    std::size_t i = quote + 1;
    for (; i < code.size() && code[i] != '"'; ++i) {
        if (code[i] == '\\' && i + 1 < code.size()) ++i;
        text += code[i];
    }
    end = i + 1;
    return text;
}

constexpr std::string_view kSearches[] = {"find",     "rfind",       "contains",  "Contains",         "starts_with",
                                          "StartsWith", "ends_with", "EndsWith",  "EndsWithText",     "Pos",
                                          "CountOccurrences", "ReplaceAll", "ReplaceTextNoCase", "FieldCount"};

// Whether the code calls a search with an attribute name as a literal of its
// own arguments (those of a call nested in them are that call's).
bool SearchesForAnAttribute(std::string_view code) {
    for (std::size_t at = 0; at < code.size(); ++at) {
        if (at > 0 && IsWordChar(code[at - 1])) continue;
        for (std::string_view word : kSearches) {
            if (code.substr(at, word.size()) != word || code.substr(at + word.size(), 1) != "(") continue;
            int depth = 1;
            for (std::size_t i = at + word.size() + 1; i < code.size() && depth > 0;) {
                const char c = code[i];
                if (c == '"') {
                    std::size_t end;
                    const std::string text = LiteralAt(code, i, end);
                    if (depth == 1 && HoldsAttributeName(text)) return true;
                    i = end;
                    continue;
                }
                if (c == '\'') {  // a character literal
                    i += code.substr(i, 2) == "'\\" ? 4 : 3;
                    continue;
                }
                depth += c == '(' ? 1 : c == ')' ? -1 : 0;
                ++i;
            }
        }
    }
    return false;
}

TEST(SourceCode, ReadsNoAttributeByATextSearch) {
    int lines = 0;
    test::ForEachSourceLine({"core", "forms", "platform", "host"},
                            [&](const std::string &file, int n, const std::string &code) {
                                ++lines;
                                if (file.starts_with("core/xml_attr.")) return;
                                EXPECT_FALSE(SearchesForAnAttribute(code))
                                    << file << ":" << n << " looks for an attribute by its text: read it with the "
                                    << "attribute reader (core/xml_attr.h)\n  " << platform::Cp1251ToUtf8(code);
                            });
    EXPECT_GT(lines, 10000);
}

// The scan itself: both spellings of the search it must see, and what it
// must let pass.
TEST(SourceCode, TheScanSeesAttributeSearches) {
    for (const char *search :
         {"if (rootAttrs.find(\"ОтчДата=\\\"\") == std::string::npos)", "if (Contains(attrs, \"КодФормы=\"))",
          "ok = StartsWith(s, \"Периодичность=\\\"нерегулярная\") || x;", "a.starts_with(\"xmlns=\")",
          "p = text.find(\"ВидОтчета=\\\"\", p + 1);", "n = Pos(\"Код=\", comm);"})
        EXPECT_TRUE(SearchesForAnAttribute(search)) << search;
    for (const char *other :
         {"v = ReadXmlAttribute(a, \"КодФормы=\");", "if (Contains(ReadXmlAttributeView(c, \"Периодичность=\"), w))",
          "line.find(\"BEGIN_FORM \")", "s.find('=')", "Pos(\"=\", s)", "x.find(')'); f(\"Код=\")",
          "if (it != byDate.find(Attr(nodes, i, \"ДатаНар=\")))", "text.find(\"a == b\")"})
        EXPECT_FALSE(SearchesForAnAttribute(other)) << other;
}

}  // namespace
}  // namespace quarnxml
