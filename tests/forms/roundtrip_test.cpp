// Round trips over the whole corpus: every input of a form that converts in
// both directions (a dispatch key with both entries connected) and that
// converts with code "0" is converted there and back, and what it holds must
// come back. What that is does not depend on the form:
//
// - text -> XML -> text: the rows of the data sections, i.e. every section
//   but the frame's (REKW, SOD_*, OED_*, K*_PROT, FTX, and the no-data
//   sections *_FTX4, whose lines the frame turns into НетДанных or Пояснение
//   and the reader writes anew). Rows are compared one to one within their
//   section, in any order (readers regroup rows by element kind and sort them
//   by key); a row comes back when its match holds each of its values in the
//   same place. A value may come back where the input had none (the reader
//   fills a continuation line's key), but none may change or go missing, and
//   no row may be lost or invented. A report that the frame writes as a
//   no-data report (НетДанных, no data element) keeps no rows by design: then
//   it must come back marked without data (value 15 of its contents record
//   "0"), whatever rows its reader writes. The frame is compared in XML: the
//   text that comes back goes to XML once more, and its root's attributes,
//   Составитель, НетДанных, Пояснение, ПротоколКонтроля and ИнфПК must be
//   those of the first XML.
// - XML -> text -> XML: the whole document: the root's attributes and every
//   element inside the root, each with its chain of ancestors, its non-empty
//   attributes and its text, as a multiset; attribute order, blanks and the
//   element order among siblings do not count, values and nesting do. A
//   УникИдОЭС the input lacks is the way back's own and not compared.
//
// A result holding a second document goes back from the first. A result
// that is empty with code "0", there or on the way back, ends the trip of a
// form whose XML-to-text converter converts nothing and is a fault anywhere
// else; a refusal on the way back is a fault but a "-1" of the other
// direction's version rules, or a "-2222" on a value that is no date where
// the reader writes one.
//
// Every difference a trip shows is a fault line. The table of exceptions
// (support/roundtrip_exceptions.cpp, which the tests that vary corpus
// reports judge their trips with too) explains the fault lines of the trips that lose data by design, or whose way back the
// other direction's version rules refuse: each row names a form, a direction
// and optionally its cases, the fault lines it explains (patterns), what is
// lost in the words of the README's list of what the system does not do
// (which must say it), and why. A fault line no row explains fails the test,
// and so does a row that explains no fault line (of each case it names):
// the table only shrinks.

#include <fstream>
#include <iterator>
#include <set>

#include "platform/codepage.h"
#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/roundtrip.h"
#include "support/roundtrip_judge.h"
#include "support/variations.h"

namespace quarnxml {
namespace {

using test::Exception;
using test::From;
using test::JudgedTrip;
using test::Matches;

// The blanks of a text collapsed to single spaces.
std::string Collapsed(std::string_view s) {
    std::string out;
    for (const char c : s) {
        const bool blank = c == ' ' || c == '\n' || c == '\r' || c == '\t';
        if (blank && (out.empty() || out.back() == ' ')) continue;
        out += blank ? ' ' : c;
    }
    return out;
}

TEST(RoundTrip, EveryFormThatConvertsBothWaysKeepsItsData) {
    std::vector<JudgedTrip> trips;
    for (const test::CorpusCase &c : test::CorpusCases())
        if (std::optional<JudgedTrip> t = test::RoundTrip(c)) trips.push_back(std::move(*t));
    EXPECT_GT(trips.size(), 0u) << "no corpus case went round";
    for (const std::string &w : test::Judge(trips, test::RoundTripExceptions())) ADD_FAILURE() << w;
}

// The judge fails what it must.
TEST(RoundTrip, TheJudgeFailsWhatIsWrong) {
    static constexpr std::string_view kOne[] = {"f/a.txt"};
    static constexpr Exception kTable[] = {
        {"f", From::Text, "F1: lost \"7\"*|- Пояснение = *", "a", "r", kOne},
        {"f", From::Xml, "back: -1 *", "b", "r"},
        {"f", From::Xml, "~ Р @А: -> 0", "c", "r", {}, "(a) an attribute removed|(f) every attribute removed"},
    };
    const JudgedTrip lost{"f/a.txt", From::Text, {"F1: lost \"7\",\"a\""}, {}};
    const JudgedTrip other{"f/b.txt", From::Text, {"F1: lost \"7\",\"a\""}, {}};
    const JudgedTrip frame{"f/a.txt", From::Text, {platform::Cp1251ToUtf8("- Пояснение = x y")}, {}};
    const JudgedTrip refused{"f/c.xml", From::Xml, {platform::Cp1251ToUtf8("back: -1 версии МетаДанных<>urn")}, {}};
    const JudgedTrip wrongDirection{"f/a.txt", From::Text, {"back: -1 версии"}, {}};
    const JudgedTrip marked{"f/a.txt", From::Text, {}, {"a report without data came back marked with data"}};
    // A row of a change explains that change's variants only, and no corpus trip needs it.
    const JudgedTrip defaulted{"f/c.xml", From::Xml, {platform::Cp1251ToUtf8("~ Р @А: -> 0")}, {}, "(f) every attribute removed"};
    JudgedTrip otherChange = defaulted, corpusTrip = defaulted;
    otherChange.variation = "(e) an element given twice";
    corpusTrip.variation.clear();
    struct Case {
        const char *what;
        std::vector<JudgedTrip> trips;
        std::size_t wrong;
    } cases[] = {
        {"every fault explained, every row used", {lost, refused}, 0},
        {"a pattern of several", {frame, refused}, 0},
        {"a case the row does not name", {lost, other, refused}, 1},
        {"a row without its case", {refused}, 1},
        {"a caseless row that explains nothing", {lost}, 1},
        {"a fault of the other direction", {lost, refused, wrongDirection}, 1},
        {"what no row can excuse", {lost, refused, marked}, 1},
        {"a variant of the change a row names", {lost, refused, defaulted}, 0},
        {"a variant of another change", {lost, refused, otherChange}, 1},
        {"a corpus trip showing a variant's loss", {lost, refused, corpusTrip}, 1},
    };
    for (const Case &c : cases) EXPECT_EQ(test::Judge(c.trips, kTable).size(), c.wrong) << c.what;
    EXPECT_TRUE(Matches("a*c*", "abxcd"));
    EXPECT_FALSE(Matches("a*c", "abxcd"));
    EXPECT_TRUE(Matches("*", ""));
    EXPECT_TRUE(Matches("- Д / Р[*]", "- Д / Р[А=1, Б=x]"));
    EXPECT_FALSE(Matches("- Д / Р[*]", "- Д / Р[А=1] / Т[Б=x]"));
}

// Of the refusals on the way back, those a row may list.
TEST(RoundTrip, OnlyVersionAndDateRefusalsCanBeListed) {
    struct Case {
        const char *code, *message;
        bool listable;
    } cases[] = {
        {"-1", "в XML-file несовпадение версии МетаДанных и даты отчетности", true},
        {"-1", "версии МетаДанных<>urn", true},
        {"-2222", "в Quarn-file недопустимая дата 0 в строке 24", true},
        {"-2222", "в XML-file отсутствует версия МетаДанных", false},
        {"-1", "в Quarn-file недопустимая дата 0", false},
        {"-1", "в Quarn-file недопустимый код строки 1", false},
    };
    for (const Case &c : cases) {
        const Conversion back{"", c.code, c.message};
        EXPECT_EQ(test::IsVersionRefusal(back) || test::IsDateRefusal(back), c.listable) << c.code << " " << c.message;
    }
}

// The README's list of what the system does not do (UTF-8), blanks collapsed.
std::string ReadmeLosses() {
    std::ifstream in(test::SourcePath("README.md"), std::ios::binary);
    const std::string readme(std::istreambuf_iterator<char>(in), {});
    const std::size_t a = readme.find("## What the system does not do");
    const std::size_t b = a == std::string::npos ? a : readme.find("\n## ", a + 1);
    return Collapsed(a == std::string::npos ? std::string() : readme.substr(a, b - a));
}

TEST(RoundTrip, EveryRowNamesCorpusCasesAndWhatTheReadmeSays) {
    std::set<std::string> forms, names;
    for (const test::CorpusCase &c : test::CorpusCases()) {
        forms.insert(test::FormOf(c));
        names.insert(c.name);
    }
    const std::string readme = ReadmeLosses();
    ASSERT_FALSE(readme.empty());
    for (const Exception &e : test::RoundTripExceptions()) {
        EXPECT_TRUE(e.form == test::kEveryForm || forms.contains(std::string(e.form))) << e.form;
        EXPECT_FALSE(e.faults.empty() || e.why.empty()) << e.form;
        EXPECT_FALSE(e.lost.empty()) << e.form;
        const std::string lost = platform::Cp1251ToUtf8(e.lost);
        for (std::size_t a = 0; a < lost.size();) {
            const std::size_t bar = std::min(lost.find('|', a), lost.size());
            const std::string phrase = lost.substr(a, bar - a);
            EXPECT_NE(readme.find(Collapsed(phrase)), std::string::npos)
                << e.form << ": the README does not list \"" << phrase << "\"";
            a = bar + 1;
        }
        for (std::string_view n : e.cases) EXPECT_TRUE(names.contains(std::string(n)) && test::FormOf(n) == e.form) << n;
        // Each change a row names is one of the variation tests', of the side the row's trips start from.
        const auto &changes = e.from == From::Xml ? std::span<const std::string_view>(test::kStructureChanges)
                                                  : std::span<const std::string_view>(test::kContentChanges);
        for (std::size_t a = 0; a < e.variations.size();) {
            const std::size_t bar = std::min(e.variations.find('|', a), e.variations.size());
            const std::string_view change = e.variations.substr(a, bar - a);
            EXPECT_NE(std::find(changes.begin(), changes.end(), change), changes.end()) << e.form << ": " << change;
            a = bar + 1;
        }
    }
}

// The comparisons themselves: they must see a loss where there is one.
TEST(RoundTripComparison, DataSectionsSeeLostChangedAndInventedValues) {
    const std::string before =
        "BEGIN_REPORT KDP 01.04.2019\r\nBEGIN_FORM REKW FULL\r\n\"BNK_REGN\",\"12\"\r\nEND_FORM REKW 0\r\n"
        "BEGIN_FORM F1 FULL\r\n\"7\",\"a\",\"\"\r\n\"\",\"b\",\"x\"\r\nEND_FORM F1 0\r\n"
        "BEGIN_FORM F1_FTX4 FULL\r\n\"3\",\"none\"\r\nEND_FORM F1_FTX4 0\r\nEND_REPORT 0\r\n";
    const auto original = test::DataSections(test::ReadQuarnSections(before));
    ASSERT_EQ(original.size(), 1u);
    struct Case {
        const char *rows;
        std::vector<std::string> faults;  // windows-1251
    } cases[] = {
        {"\"7\",\"b\",\"x\"\r\n\"7\",\"a\",\"\"", {}},  // reordered, the empty key filled in
        {"\"7\",\"a\",\"\"\r\n\"7\",\"b\",\"\"", {"F1 \"\": value 3 \"x\" -> \"\""}},  // a value gone
        {"\"7\",\"a\",\"\"\r\n\"\",\"c\",\"x\"", {"F1 \"\": value 2 \"b\" -> \"c\""}},  // a value changed
        {"\"7\",\"a\",\"\"\r\n\"\",\"c\",\"y\"", {"F1: lost \"\",\"b\",\"x\"", "F1: invented \"\",\"c\",\"y\""}},
        {"\"7\",\"a\",\"\"", {"F1: lost \"\",\"b\",\"x\""}},
        {"\"7\",\"a\",\"\"\r\n\"\",\"b\",\"x\"\r\n\"8\",\"\",\"\"", {"F1: invented \"8\",\"\",\"\""}},
    };
    for (const Case &c : cases) {
        const std::string after = std::string("BEGIN_FORM F1 FULL\r\n") + c.rows + "\r\nEND_FORM F1 0\r\n";
        std::vector<std::string> expected;
        for (const std::string &f : c.faults) expected.push_back(platform::Cp1251ToUtf8(f));
        EXPECT_EQ(test::CompareDataSections(original, test::DataSections(test::ReadQuarnSections(after))), expected)
            << c.rows;
    }
}

// An element that changed shows each value apart; others are lost or gained whole.
TEST(RoundTripComparison, ElementsShowWhatChanged) {
    const std::string xml =
        "<?xml version=\"1.0\"?><Ф1><Составитель КодОрг=\"1\"><Исполнитель ФИО=\"И\" Факс=\"2\"/></Составитель>"
        "<Данные1 Ид=\"1\"><Р Б=\"x\"/><Р Б=\"y\"/></Данные1><Пояснение>a b</Пояснение></Ф1>";
    struct Case {
        std::string other;
        std::vector<std::string> faults;  // windows-1251
    } cases[] = {
        {xml, {}},
        {test::ReplaceFirst(xml, " Факс=\"2\"", ""), {"~ Составитель / Исполнитель @Факс: 2 -> "}},
        {test::ReplaceFirst(xml, "a b", "a b a b"), {"~ Пояснение #: a b -> a b a b"}},
        {test::ReplaceFirst(xml, "<Р Б=\"x\"/>", ""), {"- Данные1 / Р[Б=x]"}},
        {test::ReplaceFirst(xml, "<Р Б=\"x\"/>", "<Р Б=\"z\"/>"), {"~ Данные1 / Р @Б: x -> z"}},
        // Of several elements of a place none is told apart.
        {test::ReplaceFirst(test::ReplaceFirst(xml, "Б=\"x\"", "Б=\"u\""), "Б=\"y\"", "Б=\"v\""),
         {"+ Данные1 / Р[Б=u]", "+ Данные1 / Р[Б=v]", "- Данные1 / Р[Б=x]", "- Данные1 / Р[Б=y]"}},
    };
    for (const Case &c : cases) {
        std::vector<std::string> expected;
        for (const std::string &f : c.faults) expected.push_back(platform::Cp1251ToUtf8(f));
        EXPECT_EQ(test::CompareXmlElements(xml, c.other, test::ElementView::DataAndFrame), expected) << c.other;
    }
    // The frame's view leaves the data out.
    EXPECT_TRUE(test::CompareXmlElements(xml, test::ReplaceFirst(xml, "Б=\"x\"", "Б=\"z\""), test::ElementView::Frame)
                    .empty());
}

TEST(RoundTripComparison, DataElementsIgnoreLayoutButNotValuesOrNesting) {
    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<Ф1 xmlns=\"u\"><Составитель КодОрг=\"1\"/>"
        "<Данные1 Ид=\"1\"><Г А=\"1\"><Р Б=\"x\" В=\"&quot;y&quot;\"/></Г><Г А=\"2\"><Т>a  b</Т></Г></Данные1>"
        "<ИнфПК ИмяПК=\"Q\"/></Ф1>";
    const auto lines = test::XmlDataElements(xml);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Данные1[Ид=1]"), lines.end());
    struct Case {
        std::string other;
        bool same;
    } cases[] = {
        {test::ReplaceFirst(xml, "<Р Б=\"x\" В=\"&quot;y&quot;\"/>", "<Р  В = '\"y\"' Б=\"x\" Е=\"\"></Р>"), true},
        {test::ReplaceFirst(xml, "<Т>a  b</Т>", "<Т>\r\na b\r\n</Т>"), true},
        {test::ReplaceFirst(xml, "</Г></Данные1>", "<П/><П А=\"\"><Р/></П></Г></Данные1>"), true},  // holds nothing
        {test::ReplaceFirst(xml, "</Г></Данные1>", "<П><Р>0</Р></П></Г></Данные1>"), false},
        {test::ReplaceFirst(test::ReplaceFirst(xml, "<Г А=\"1\">", "<Г А=\"2\">"), "<Г А=\"2\"><Т>", "<Г А=\"1\"><Т>"),
         false},  // the same rows under the other group
        {test::ReplaceFirst(xml, "Б=\"x\"", "Б=\"z\""), false},
        {test::ReplaceFirst(xml, "<ИнфПК ИмяПК=\"Q\"/>", "<ИнфПК ИмяПК=\"R\"/>"), true},  // frame
    };
    for (const Case &c : cases) EXPECT_EQ(test::CompareLines(lines, test::XmlDataElements(c.other)).empty(), c.same) << c.other;
}

}  // namespace
}  // namespace quarnxml
