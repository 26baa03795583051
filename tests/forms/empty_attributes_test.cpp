// XML whose empty attributes are left out, as many tools write it: every XML
// the corpus gives to text that converts with "0" (each XML input, and the
// XML result of each text input of a form converting both ways), converted
// once more with every attribute of an empty value (a="" or a='') taken out
// of its tags, must give the same result, byte for byte. kKept lists the attributes a form reads
// otherwise when they are absent, each with the README's phrase that says so;
// the variant keeps those.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codepage.h"
#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/roundtrip.h"

namespace quarnxml {
namespace {

bool IsXmlBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The XML with every attribute of an empty value left out, the blanks before
// it too, but for those named in `kept`; comments, CDATA sections,
// instructions and end tags stay as they are. A tag this cannot read stays as
// it is from there on.
std::string WithoutEmptyAttributes(std::string_view xml, std::span<const std::string_view> kept = {}) {
    std::string out;
    out.reserve(xml.size());
    std::size_t i = 0;
    auto copyThrough = [&](std::string_view close) {
        const std::size_t end = xml.find(close, i);
        const std::size_t to = end == std::string_view::npos ? xml.size() : end + close.size();
        out.append(xml.substr(i, to - i));
        i = to;
    };
    while (i < xml.size()) {
        const std::size_t lt = xml.find('<', i);
        out.append(xml.substr(i, lt == std::string_view::npos ? std::string_view::npos : lt - i));
        if (lt == std::string_view::npos) break;
        i = lt;
        const std::string_view rest = xml.substr(i);
        if (rest.starts_with("<!--")) copyThrough("-->");
        else if (rest.starts_with("<![CDATA[")) copyThrough("]]>");
        else if (rest.starts_with("<?")) copyThrough("?>");
        else if (rest.starts_with("<!") || rest.starts_with("</")) copyThrough(">");
        if (i != lt) continue;
        // A start tag: its name, then attributes until ">" or "/>".
        std::size_t p = i + 1;
        while (p < xml.size() && !IsXmlBlank(xml[p]) && xml[p] != '>' && xml[p] != '/') ++p;
        out.append(xml.substr(i, p - i));
        for (;;) {
            std::size_t a = p;
            while (a < xml.size() && IsXmlBlank(xml[a])) ++a;
            std::size_t name = a;
            while (name < xml.size() && xml[name] != '=' && !IsXmlBlank(xml[name]) && xml[name] != '>' &&
                   xml[name] != '/')
                ++name;
            std::size_t q = name;
            while (q < xml.size() && (IsXmlBlank(xml[q]) || xml[q] == '=')) ++q;
            const std::size_t close =
                name > a && q < xml.size() && (xml[q] == '"' || xml[q] == '\'') ? xml.find(xml[q], q + 1) : q;
            if (name == a || close == q || close == std::string_view::npos) break;  // no attribute: the tag's end
            const bool keep = std::find(kept.begin(), kept.end(), xml.substr(a, name - a)) != kept.end();
            if (close > q + 1 || keep) out.append(xml.substr(p, close + 1 - p));
            p = close + 1;
        }
        i = p;
    }
    return out;
}

TEST(EmptyAttributes, LeftOutOfTheirTagsAlone) {
    const std::string_view kept[] = {"k"};
    EXPECT_EQ(WithoutEmptyAttributes("<?xml v=\"\"?><a x=\"\" y='1' z = ''>t=\"\"</a><b k=\"\" q=\"\"/>"
                                     "<!-- c=\"\" --><![CDATA[d=\"\"]]><e/>",
                                     kept),
              "<?xml v=\"\"?><a y='1'>t=\"\"</a><b k=\"\"/><!-- c=\"\" --><![CDATA[d=\"\"]]><e/>");
}

// Attributes a form reads otherwise when they are absent, and why.
struct Kept {
    std::string_view form;
    std::string_view attribute;
    std::string_view readme;
};
constexpr Kept kKept[] = {
    {"0409155", "Расшифровка",
     "an explanation line for every `Расшифровка`, an empty one too, and none for an element without one"},
};

class XmlEmptyAttributes : public ::testing::TestWithParam<std::string> {};

TEST_P(XmlEmptyAttributes, EveryEmptyAttributeLeftOutGivesTheSameResult) {
    std::vector<std::string_view> kept;
    for (const Kept &k : kKept)
        if (k.form == GetParam()) kept.push_back(k.attribute);
    int variants = 0;
    for (const test::CorpusCase &c : test::CasesOf(GetParam())) {
        std::string xml;
        if (c.xml) {
            xml = c.input;
        } else {
            const test::FormConversion f = test::ConvertForm(c.input);
            if (f.result.code != "0" || !f.bothWays || f.convertsNothing || !f.result.result.starts_with("<?xml"))
                continue;
            xml = test::XmlDocuments(f.result.result).front();
        }
        const std::string without = WithoutEmptyAttributes(xml, kept);
        if (without == xml) continue;
        // A refusal names lines and values of the XML as given.
        const Conversion original = test::RunConversion(xml);
        if (original.code != "0") continue;
        ++variants;
        EXPECT_EQ(test::ShownResult(test::RunConversion(without), without), test::ShownResult(original, xml))
            << c.name << (c.xml ? "" : " (its XML result)") << " with its empty attributes left out";
    }
    RecordProperty("variants", variants);
}

INSTANTIATE_TEST_SUITE_P(Corpus, XmlEmptyAttributes, ::testing::ValuesIn(test::CorpusForms()),
                         [](const ::testing::TestParamInfo<std::string> &info) { return "F" + info.param; });

TEST(XmlEmptyAttributesKept, EachNamesAFormAndWhatTheReadmeSays) {
    // The README wraps its lines: a blank of a phrase may stand at a line's end.
    std::string flat;
    for (const char c : platform::Utf8ToCp1251(test::ReadBytes(test::SourcePath("README.md")))) {
        const bool blank = c == ' ' || c == '\n';
        if (!blank || (!flat.empty() && flat.back() != ' ')) flat += blank ? ' ' : c;
    }
    const std::vector<std::string> forms = test::CorpusForms();
    for (const Kept &k : kKept) {
        EXPECT_TRUE(std::find(forms.begin(), forms.end(), k.form) != forms.end()) << k.form;
        EXPECT_NE(flat.find(k.readme), std::string::npos) << platform::Cp1251ToUtf8(k.readme);
    }
}

}  // namespace
}  // namespace quarnxml
