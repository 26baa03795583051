// Round trips over the whole corpus: every input of a form that converts in
// both directions (a dispatch key with both entries connected) and that
// converts with code "0" is converted there and back, and its data must come
// back. What "the data" is does not depend on the form:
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
//   none may come back.
// - XML -> text -> XML: the elements inside the root's data element, each
//   with its chain of ancestors, its non-empty attributes and its text, as a
//   multiset; attribute order, blanks and the element order among siblings
//   do not count, values and nesting do.
//
// Forms whose round trip loses data by design are in kLossyForms, per
// direction, with the reason; for them both conversions must still succeed,
// and once every case with data of the form that starts from that side comes
// back whole the entry must go: the table only shrinks.
#include <gtest/gtest.h>

#include <set>

#include "platform/codepage.h"
#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/roundtrip.h"

namespace quarnxml {
namespace {

// The side a round trip starts from.
enum class From : std::uint8_t {
    Text,  // text -> XML -> text
    Xml,   // XML -> text -> XML
};

struct LossyForm {
    std::string_view form;
    From from;
    std::string_view reason;
};

constexpr std::string_view kTemplateReason =
    "XML to text reads only the element structure of form 0409708 under this form's number: a row line needs the "
    "row's number in the form, which the XML does not carry";
constexpr std::string_view k402Reason =
    "the note (values 16 to 18) travels as one attribute and is split back by rule; record numbers are not "
    "stored and the pairs of annulling and correcting lines are numbered anew from the link records";
constexpr LossyForm kLossyForms[] = {
    {"0409024", From::Text,
     "groups 3 and 4 come back as 2, a document kind past its first two characters, a reason past its first word, "
     "an auditor's values 2 to 6 on its later lines and the notes of continuation lines are not written to XML"},
    {"0409257", From::Text, "lines of row codes the form does not have, and lines without values, are not written to XML"},
    {"0409250", From::Text,
     "territories are numbered in code order; XML to text writes every card line and the contactless line, and "
     "\"0\" for an absent section-3 figure; a line without values whose element holds nothing does not come back, "
     "nor a territory's or person type's later start lines, the lines of a duplicate or unlisted territory code, "
     "the credit organisation's totals of a section without territories; values of blanks come back empty; a "
     "no-data report comes back with the empty-section lines; v0.3.4. is written as v0.3.4.2 and read as v0.2.4."},
    {"0409250", From::Xml,
     "XML to text writes every card line and \"0\" for an absent section-3 figure; it reads no figure past a "
     "version's last nor the legal persons' ПРЕДОПЛАЧ of v0.1.4., and no credit-organisation totals (nor "
     "subsection 4) of a section without territories; duplicate territory codes merge; the section-3 elements of "
     "v0.2.4. and v0.1.4. leave out \"0\" values; v0.3.4. is read as v0.2.4. and written as v0.3.4.2"},
    {"0409258", From::Text,
     "F258_PS comes back as the report's explanation; value 20 of F258_13, value 1 of PERIOD_XM and lines without "
     "a territory or payment system are not written to XML"},
    {"0409401", From::Text, kTemplateReason},
    {"0409401", From::Xml, kTemplateReason},
    {"0409402", From::Text, k402Reason},
    {"0409402", From::Xml, k402Reason},
    {"0409714", From::Text,
     "lines without marks or of other kinds are not written to XML, nor a licence without its number; Latin unit "
     "letters come back Cyrillic; XML to text adds the template's licence section F714_02"},
    {"0409715", From::Text,
     "lines of other kinds or without values, the period section and value 2 of F715_2 are not written to XML; "
     "XML to text adds the template's licence section F715_02"},
    {"0409801", From::Text,
     "the period section, line 1 of F801PR, value 10 of a participant line and a split НомерЮЛ are not written to "
     "XML; shares of the third kind come back as of the second, F801SV lines of one pair as one line"},
    {"0409815", From::Text,
     "lines without a kind and all but the last retrospective line are not written to XML; a number \"99987\" "
     "comes back empty"},
    {"0409815", From::Xml,
     "lines without a kind and all but the last retrospective line are not written to XML; a number \"99987\" "
     "comes back empty"},
    {"0409818", From::Text,
     "XML to text adds a header line and a period line to each block and rebuilds the period section from the "
     "description periods; rows marked \"-\" and the sections of the other variant are not written to XML"},
    {"800I", From::Text,
     "the group columns of the column tables come back as participant rows, participants without a category in "
     "НаимУчастников are not written back, and section 805 values lose their fractions in sections 2 and 3; "
     "country rows are numbered anew, and F805R6 comes back from an absent Ф805_Р6 as blanks"},
    {"800I", From::Xml,
     "values of participants without a category in НаимУчастников, rows of codes the form does not have and "
     "categories outside the six are not written to text; Ф805_Р6 is written back with blanks when absent"},
};

const LossyForm *Lossy(std::string_view form, From from) {
    for (const LossyForm &l : kLossyForms)
        if (l.form == form && l.from == from) return &l;
    return nullptr;
}

std::string FormOf(const test::CorpusCase &c) { return c.name.substr(0, c.name.find('/')); }

std::string Joined(const std::vector<std::string> &faults) {
    std::string s;
    for (const std::string &f : faults) s += "  " + f + "\n";
    return s;
}

// One case's round trip: whether it applies, whether the input has any data
// to lose, and what went wrong.
struct Trip {
    bool ran = false;
    bool hasData = false;
    std::string failure;              // the way back did not convert
    std::vector<std::string> faults;  // data that did not come back
};

Trip RoundTrip(const test::CorpusCase &c) {
    Trip t;
    const test::FormConversion first = test::ConvertForm(c.input);
    if (first.result.code != "0" || !first.bothWays) return t;
    t.ran = true;
    const std::string there = c.xml ? test::OemToAnsi(first.result.result) : first.result.result;
    const Conversion second = test::RunConversion(there);
    if (second.code != "0") {
        t.failure = second.code + ": " + platform::Cp1251ToUtf8(second.message);
        return t;
    }
    if (c.xml) {
        const auto before = test::XmlDataElements(c.input);
        t.hasData = !before.empty();
        t.faults = test::CompareLines(before, test::XmlDataElements(second.result));
    } else {
        const bool noData = test::XmlDataElements(there).empty() && there.find("<НетДанных") != std::string::npos;
        const auto before = noData ? test::QuarnSections{} : test::DataSections(test::ReadQuarnSections(c.input));
        t.hasData = !before.empty();
        t.faults = test::CompareDataSections(
            before, test::DataSections(test::ReadQuarnSections(test::OemToAnsi(second.result))));
    }
    return t;
}

TEST(RoundTrip, EveryFormThatConvertsBothWaysKeepsItsData) {
    int ran = 0;
    // Lossy entries whose cases with data came back / did not.
    std::set<const LossyForm *> lossyKept, lossyLost;
    for (const test::CorpusCase &c : test::CorpusCases()) {
        SCOPED_TRACE(c.name);
        const Trip t = RoundTrip(c);
        if (!t.ran) continue;
        ++ran;
        EXPECT_EQ(t.failure, "") << c.name << ": its result does not convert back";
        if (!t.failure.empty()) continue;
        const LossyForm *lossy = Lossy(FormOf(c), c.xml ? From::Xml : From::Text);
        if (!lossy) {
            EXPECT_TRUE(t.faults.empty()) << c.name << " loses data on its round trip:\n" << Joined(t.faults);
        } else if (t.hasData) {
            (t.faults.empty() ? lossyKept : lossyLost).insert(lossy);
        }
    }
    EXPECT_GT(ran, 0) << "no corpus case went round";
    for (const LossyForm *l : lossyKept)
        EXPECT_TRUE(lossyLost.contains(l)) << l->form << (l->from == From::Xml ? " from XML" : " from text")
                                           << " now keeps its data on every round trip: remove it from kLossyForms";
}

TEST(RoundTrip, LossyFormsAreCorpusForms) {
    std::set<std::string> forms;
    for (const test::CorpusCase &c : test::CorpusCases()) forms.insert(FormOf(c));
    std::set<std::pair<std::string_view, From>> entries;
    for (const LossyForm &l : kLossyForms) {
        EXPECT_TRUE(forms.contains(std::string(l.form))) << l.form;
        EXPECT_FALSE(l.reason.empty()) << l.form;
        EXPECT_TRUE(entries.emplace(l.form, l.from).second) << l.form << ": listed twice for one direction";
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
        std::size_t faults;
    } cases[] = {
        {"\"7\",\"b\",\"x\"\r\n\"7\",\"a\",\"\"", 0},   // reordered, the empty key filled in
        {"\"7\",\"a\",\"\"\r\n\"7\",\"b\",\"\"", 2},    // a value gone: one row lost, one invented
        {"\"7\",\"a\",\"\"\r\n\"\",\"c\",\"x\"", 2},    // a value changed
        {"\"7\",\"a\",\"\"", 1},                        // a row lost
        {"\"7\",\"a\",\"\"\r\n\"\",\"b\",\"x\"\r\n\"8\",\"\",\"\"", 1},  // a row invented
    };
    for (const Case &c : cases) {
        const std::string after = std::string("BEGIN_FORM F1 FULL\r\n") + c.rows + "\r\nEND_FORM F1 0\r\n";
        EXPECT_EQ(test::CompareDataSections(original, test::DataSections(test::ReadQuarnSections(after))).size(),
                  c.faults)
            << c.rows;
    }
}

TEST(RoundTripComparison, DataElementsIgnoreLayoutButNotValuesOrNesting) {
    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<Ф1 xmlns=\"u\"><Составитель КодОрг=\"1\"/>"
        "<Данные1 Ид=\"1\"><Г А=\"1\"><Р Б=\"x\" В=\"&quot;y&quot;\"/></Г><Г А=\"2\"><Т>a  b</Т></Г></Данные1>"
        "<ИнфПК ИмяПК=\"Q\"/></Ф1>";
    const auto lines = test::XmlDataElements(xml);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Данные1");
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
