// Every XML of the corpus, read by a real XML parser (libxml2): each result
// of a text-to-XML conversion with code "0", and each XML input that converts
// with code "0". It must be well-formed, declared and readable as
// windows-1251, and its root must be the form's: "Ф" and the corpus folder's
// name ("Ф0409024"), with, for a result, the namespace the input's contents
// record names (value 3 of the last line of its "SOD_" section) and, for an
// input, the namespace that its text result's contents record names (none
// for a form whose XML to text converts nothing). A result holding a second
// document is split at its declaration; each document must be well-formed,
// and the first is the form's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/codepage.h"
#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/roundtrip.h"
#include "support/xml_parse.h"

namespace quarnxml {
namespace {

// The namespace of a Quarn report's contents record; empty without one.
std::string ContentsNamespace(std::string_view text) {
    std::string ns;
    for (const auto &[name, rows] : test::ReadQuarnSections(text))
        if (name.starts_with("SOD_") && !rows.empty() && rows.back().size() >= 3) ns = rows.back()[2];
    return ns;
}

#ifdef QUARNXML_HAVE_LIBXML2

using Parsed = test::ParsedXml;

Parsed Parse(const std::string &xml) { return test::ParseXml(xml); }
std::vector<Parsed> ParseDocuments(const std::string &xml) { return test::ParseXmlDocuments(xml); }

// `ns` empty: the namespace is not checked.
void ExpectFormXml(const std::string &what, const std::string &xml, const std::string &root, const std::string &ns) {
    const std::vector<Parsed> docs = ParseDocuments(xml);
    for (std::size_t i = 0; i < docs.size(); ++i) {
        const Parsed &p = docs[i];
        std::string errors;
        for (const std::string &e : p.errors) errors += "  " + e + "\n";
        EXPECT_TRUE(p.errors.empty()) << what << ", document " << i + 1 << ", is not well-formed XML:\n" << errors;
        EXPECT_EQ(p.encoding, "windows-1251") << what << ", document " << i + 1;
    }
    // A document behind the first (form 800I's form 0409634) is in the
    // namespace of its own root's form.
    for (std::size_t i = 1; i < docs.size(); ++i) {
        const Parsed &later = docs[i];
        const std::string form = later.root.starts_with("Ф") ? later.root.substr(std::string_view("Ф").size()) : "";
        EXPECT_TRUE(!form.empty() && later.ns.starts_with("urn:cbr-ru:rep" + form + ":"))
            << what << ", document " << i + 1 << ": root " << platform::Cp1251ToUtf8(later.root) << " in "
            << platform::Cp1251ToUtf8(later.ns);
    }
    const Parsed &p = docs.front();
    EXPECT_EQ(platform::Cp1251ToUtf8(p.root), platform::Cp1251ToUtf8(root)) << what << ": root element";
    if (!ns.empty()) {
        EXPECT_EQ(platform::Cp1251ToUtf8(p.ns), platform::Cp1251ToUtf8(ns)) << what << ": namespace";
    }
}

TEST(WellFormed, EveryCorpusXmlIsTheFormsWindows1251Xml) {
    int results = 0, inputs = 0;
    for (const test::CorpusCase &c : test::CorpusCases()) {
        const test::FormConversion f = test::ConvertForm(c.input);
        const Conversion &r = f.result;
        if (r.code != "0") continue;
        const std::string root = "Ф" + c.name.substr(0, c.name.find('/'));
        if (c.xml) {
            ++inputs;
            const std::string ns = ContentsNamespace(test::OemToAnsi(r.result));
            EXPECT_TRUE(f.convertsNothing || !ns.empty()) << c.name << ": no namespace to expect";
            ExpectFormXml(c.name, c.input, root, ns);
        } else {
            ++results;
            const std::string ns = ContentsNamespace(c.input);
            EXPECT_FALSE(ns.empty()) << c.name << ": no namespace to expect";
            ExpectFormXml("the XML of " + c.name, r.result, root, ns);
        }
    }
    EXPECT_GT(results, 0);
    EXPECT_GT(inputs, 0);
}

// The check itself rejects what it must.
TEST(WellFormed, TheParserSeesBrokenXml) {
    const std::string good =
        "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<Ф1 xmlns=\"urn:x\"><А Б=\"в\"/></Ф1>\r\n";
    EXPECT_TRUE(Parse(good).errors.empty());
    EXPECT_EQ(Parse(good).root, "Ф1");
    EXPECT_EQ(Parse(good).ns, "urn:x");
    for (const std::string &bad : {
             test::ReplaceFirst(good, "Б=\"в\"", "Б=в"),         // an unquoted value
             test::ReplaceFirst(good, "</Ф1>", "</А></Ф1>"),     // a close of what was not opened
             test::ReplaceFirst(good, "\"в\"", "\"a & b\""),     // a bare ampersand
             test::ReplaceFirst(good, "\"в\"", "\"\x01\""),      // a control character
             test::ReplaceFirst(good, "\"в\"", "\"\x98\""),      // a byte windows-1251 leaves unassigned
         })
        EXPECT_FALSE(Parse(bad).errors.empty()) << bad;
    // Two documents are read apart: a broken second one is seen, a sound one passes.
    const std::string second = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<Ф2><Г/></Ф2>\r\n";
    const std::vector<Parsed> two = ParseDocuments(good + second);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_TRUE(two[0].errors.empty() && two[1].errors.empty());
    EXPECT_EQ(two[1].root, "Ф2");
    EXPECT_FALSE(ParseDocuments(good + test::ReplaceFirst(second, "<Г/>", "<Г>"))[1].errors.empty());
}

#else

TEST(WellFormed, EveryCorpusXmlIsTheFormsWindows1251Xml) {
    GTEST_SKIP() << "libxml2 was not found when the tests were configured: install libxml2-dev";
}

#endif

}  // namespace
}  // namespace quarnxml
