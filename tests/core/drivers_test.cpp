// The two drivers on descriptors of the tests' own: what each field and
// hook makes them do.
#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/quarn_out.h"
#include "core/tokenizer.h"
#include "core/xml_to_quarn.h"
#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/reports.h"
#include "support/roundtrip.h"

namespace quarnxml {
namespace {

// An XML report of form 0409024's frame dated `date` (YYYY-MM-DD).
std::string XmlReport(std::string_view date, std::string_view ns = "urn:cbr-ru:rep0409024:v0.1.4.5") {
    std::string xml = test::LoadCase("0409024/template.xml").input;
    xml = test::ReplaceFirst(xml, "ОтчДата=\"2019-07-01\"", "ОтчДата=\"" + std::string(date) + "\"");
    return test::ReplaceFirst(xml, "urn:cbr-ru:rep0409024:v0.1.4.5", ns);
}

// One body for every version: it writes the mark its version's layout holds.
void ReadMarked(Context &ctx, const FormDescriptor &, const FormVersion &version) {
    // The mark is fetched only after the BEGIN_FORM line has been added, so a layout of the wrong
    // type fails with a section already half written.
    ctx.WorkList5.Add(BeginForm("T"));
    ctx.WorkList5.Add(ValueLine({version.layout.As<std::string_view>()}));
    ctx.WorkList5.Add(EndForm("T"));
}
// Both marks need static storage because the constexpr version tables hold their addresses, and
// their type must match the one ReadMarked asks the layout for.
constexpr std::string_view kEarly = "early", kLate = "late";

// The second field is the date range for text to XML, left empty here, and the third the range for
// XML to text. The two ranges meet at 01.01.2019, and that day has to fall to the second version.
constexpr FormVersion kTwoBodies[] = {
    {"urn:cbr-ru:rep0409024:v0.1.4.5", {}, Between(Dotted("01.01.2016"), Dotted("01.01.2019")), nullptr, ReadMarked,
     nullptr, &kEarly},
    {"urn:cbr-ru:rep0409024:v0.1.4.5", {}, From(Dotted("01.01.2019")), nullptr, ReadMarked, nullptr, &kLate},
};
constexpr FormDescriptor kTwoBodyForm{
    .key = 24, .number = "024", .identity = {.kind = IdentityKind::CodeSet, .root = "Ф0409024", .codes = {"KME"}}, .identityCode = "KME", .versions = kTwoBodies};

// Two bodies under one namespace: the root's report date picks the one that runs.
TEST(XmlToTextDriver, TheReportDateChoosesAmongVersionsOfOneNamespace) {
    // The dates sit on the edges that matter: 2019-01-01 is the first day of the late version, and
    // 2015-12-31 is one day before the earliest range, so the namespace is known but no version
    // admits the date. The expected marks carry quotes because that is how the value stands in the
    // text line.
    struct Case {
        const char *date;
        const char *code;
        const char *marked;  // the body's line, or the refusal
    } cases[] = {
        {"2017-07-01", "0", "\"early\""},
        {"2019-01-01", "0", "\"late\""},
        {"2024-07-01", "0", "\"late\""},
        {"2015-12-31", "-1", "в XML-file несовпадение версии МетаДанных и даты отчетности"},
    };
    for (const Case &c : cases) {
        const Conversion r = test::RunForm(kTwoBodyForm, XmlReport(c.date));
        // An ASSERT, because the branch below picks what to compare from this code; going on after
        // a wrong code would only compare the wrong text.
        ASSERT_EQ(r.code, c.code) << c.date << ": " << r.message;
        if (r.code == "0")
            EXPECT_NE(r.result.find(c.marked), std::string::npos) << c.date;
        else
            EXPECT_EQ(r.message, c.marked);
    }
    // A namespace that neither version has gets a different refusal from a date that fits none: it
    // names the namespace the form expects, though the date 2019-07-01 would suit the late
    // version.
    const Conversion other = test::RunForm(kTwoBodyForm, XmlReport("2019-07-01", "urn:cbr-ru:rep0409024:v9"));
    EXPECT_EQ(other.code, "-1");
    EXPECT_EQ(other.message, "версии МетаДанных<>urn:cbr-ru:rep0409024:v0.1.4.5");
}

// A body that reads a layout its version does not have fails the call; it
// never reads the table as another type.
TEST(XmlToTextDriver, ABodyReadingALayoutOfAnotherTypeFails) {
    // Static, because the address of an automatic variable is not a constant expression and could
    // not stand in the constexpr table below.
    static constexpr int kNumber = 1;
    // The namespace is the known one and every date is admitted, so the run reaches the body and
    // the layout is the one thing left to fail. kNone covers a version that gives no layout at
    // all.
    constexpr FormVersion kWrongType[] = {{kTwoBodies[1].ns, {}, AnyDate(), nullptr, ReadMarked, nullptr, &kNumber}};
    constexpr FormVersion kNone[] = {{kTwoBodies[1].ns, {}, AnyDate(), nullptr, ReadMarked}};
    using Versions = std::span<const FormVersion>;
    for (Versions versions : {Versions(kWrongType), Versions(kNone)}) {
        // A copy, so that only the version table differs from the shared constexpr form.
        FormDescriptor form = kTwoBodyForm;
        form.versions = versions;
        const Conversion r = test::RunForm(form, XmlReport("2019-07-01"));
        // The code is -2222 and not the -1 of a refusal. The result must be empty even though the
        // body had already added its BEGIN_FORM line.
        EXPECT_EQ(r.code, "-2222");
        EXPECT_EQ(r.result, "");
    }
}

// --- Text to XML ------------------------------------------------------------

constexpr std::string_view kNs024 = "urn:cbr-ru:rep0409024:v0.1.4.5";

// A single marker element, enough to tell from the XML whether the body ran and what stands around
// it.
void WriteBody(Context &ctx, const FormDescriptor &, const FormVersion &) { ctx.OutputLines.Add("<Т/>"); }
// A body that writes its own element, or none without data.
void WriteByBody(Context &ctx, const FormDescriptor &, const FormVersion &) {
    // The fifteenth value of the contents record is the no-data mark, and "0" means no data. It
    // has index 15 here, while the rows that NoDataMark reads count from zero and have it at 14.
    if (ctx.SodFields[15] != "0") ctx.OutputLines.Add("<Свои/>");
}

// Both date ranges and both bodies are filled, so this one table serves the tests of either
// direction.
constexpr FormVersion kTextVersions[] = {
    {kNs024, From(Dotted("01.01.2016")), From(Dotted("01.01.2016")), WriteBody, ReadMarked, nullptr, &kLate},
};
constexpr FormVersion kByBodyVersions[] = {{kNs024, From(Dotted("01.01.2016")), {}, WriteByBody}};

// A form of form 0409024's identity whose no-data section is "F1_FTX4".
FormDescriptor TextForm(NoDataRules noData, ToXmlRules toXml = {}) {
    // An empty name is always replaced here, so a test that wants a form without the section must
    // clear the name after the call.
    if (noData.ftx4Section.empty()) noData.ftx4Section = "F1_FTX4";
    // The tags are filled as a pair and dataOpen alone is looked at: a test that passes its own
    // opening tag must pass the closing one too, and a test that wants neither clears both
    // afterwards.
    if (toXml.dataOpen.empty()) {
        toXml.dataOpen = "<Данные>";
        toXml.dataClose = "</Данные>";
    }
    return {.key = 24, .number = "024", .codeLetters = "ME", .identity = test::IdentityOf(24), .identityCode = "KME",
            .versions = kTextVersions, .noData = noData, .toXml = toXml};
}

// The date 01.04.2019 lies inside the ranges of the text versions above. The mark is empty by
// default, which stands for a report with data unless a section line says otherwise.
std::string Report(std::string_view sections, std::string_view noData = "") {
    return test::QuarnReport("KME", "0409024", kNs024, sections, "01.04.2019", noData);
}

// One line with code 2 and a text, so a test can follow the code into НетДанных and the text into
// Пояснение separately.
const std::string kFtx4Line = "BEGIN_FORM F1_FTX4 FULL\n\"2\",\"не было\"\nEND_FORM F1_FTX4 0";

// Converts and returns the XML; an empty text when the conversion failed.
std::string ToXml(const FormDescriptor &form, const std::string &report) {
    // EXPECT and not ASSERT, because the fatal form can only be used in a function that returns
    // void. The caller therefore carries on with the text it gets and may report further failures
    // after this one.
    const Conversion r = test::RunForm(form, report);
    EXPECT_EQ(r.code, "0") << r.message;
    return r.result;
}

bool Has(const std::string &xml, std::string_view part) { return xml.find(part) != std::string::npos; }

TEST(TextToXmlDriver, WhatStandsInPlaceOfTheDataElement) {
    // Two lines with different codes leave no single code to take, which is the case where
    // SectionCodeOrEmpty writes an empty one.
    const std::string twoLines = "BEGIN_FORM F1_FTX4 FULL\n\"2\",\"а\"\n\"1\",\"б\"\nEND_FORM F1_FTX4 0";
    // Where the mark is empty and kFtx4Line is given, the section's line alone makes the report
    // one without data; where there are no sections, the mark "0" does it. The ZeroCode cases keep
    // code 2 in the section, so a written 0 shows that the section's code was not used. Strings
    // that span a line break check that two elements are direct neighbours.
    struct Case {
        const char *what;
        NoDataRules noData;
        std::string sections;
        const char *mark;
        std::vector<const char *> present, absent;
    } cases[] = {
        {"the section's code", {}, kFtx4Line, "", {"<НетДанных КодНепредставления=\"2\" />"}, {"<Данные>"}},
        {"else an empty code", {.element = NoData::SectionCodeOrEmpty}, twoLines, "0",
         {"<НетДанных КодНепредставления=\"\" />"}, {"<Данные>"}},
        {"code 0, the section not read", {.element = NoData::ZeroCode}, kFtx4Line, "",
         {"<НетДанных КодНепредставления=\"0\" />"}, {}},
        {"a fixed line", {.element = NoData::Fixed, .noDataElement = "<НетДанных КодНепредставления=\"0\"/>"}, "", "0",
         {"<НетДанных КодНепредставления=\"0\"/>\r\n<ПротоколКонтроля>"}, {"<Данные>"}},
        {"nothing", {.element = NoData::Nothing}, "", "0", {"</Составитель>\r\n<ПротоколКонтроля>"},
         {"<Данные>", "<НетДанных"}},
        {"the data element whatever the mark", {.element = NoData::DataAlways}, kFtx4Line, "",
         {"<Данные>\r\n<Т/>\r\n</Данные>"}, {"<НетДанных"}},
        {"bare: no explanation, no protocol", {.element = NoData::ZeroCode, .bareNoData = true}, kFtx4Line, "",
         {"<НетДанных КодНепредставления=\"0\" />\r\n<ИнфПК"}, {"<Пояснение>", "<ПротоколКонтроля>"}},
        {"bare with data: as ever", {.bareNoData = true}, "", "", {"<Данные>", "<ПротоколКонтроля>"}, {}},
    };
    for (const Case &c : cases) {
        // ToXml reports a failed conversion without knowing the case, so the trace supplies its
        // name.
        SCOPED_TRACE(c.what);
        const std::string xml = ToXml(TextForm(c.noData), Report(c.sections, c.mark));
        for (const char *p : c.present) EXPECT_TRUE(Has(xml, p)) << p << "\n" << test::ShowBreaks(xml);
        for (const char *p : c.absent) EXPECT_FALSE(Has(xml, p)) << p;
    }
}

TEST(TextToXmlDriver, ByBodyTheBodyRunsWhateverTheMark) {
    FormDescriptor form = TextForm({.element = NoData::ByBody});
    form.versions = kByBodyVersions;
    // Cleared after TextForm, which would otherwise have put its default tags in; the element
    // between Составитель and ПротоколКонтроля is then the body's alone.
    form.toXml.dataOpen = form.toXml.dataClose = {};
    const std::string withData = ToXml(form, Report(""));
    EXPECT_TRUE(Has(withData, "</Составитель>\r\n<Свои/>\r\n<ПротоколКонтроля>")) << test::ShowBreaks(withData);
    // The report's own mark is empty here, so the "0" that keeps WriteByBody silent has to come
    // from the section's line, and it must be set before the body runs. Пояснение then follows
    // Составитель directly, with no element for data or for its absence.
    const std::string without = ToXml(form, Report(kFtx4Line));
    EXPECT_TRUE(Has(without, "</Составитель>\r\n<Пояснение>"));
    EXPECT_FALSE(Has(without, "<НетДанных"));
}

// A body that writes its own data element runs only for a report with data,
// without the driver's tags around it.
TEST(TextToXmlDriver, ABodyThatWritesItsOwnDataElement) {
    FormDescriptor form = TextForm({.element = NoData::SectionCode});
    form.versions = kByBodyVersions;
    // The default tags from TextForm stay in place, so the missing Данные below is the work of
    // this flag. Unlike ByBody, the driver still writes НетДанных itself when there is no data.
    form.toXml.bodyWritesDataElement = true;
    const std::string withData = ToXml(form, Report(""));
    EXPECT_TRUE(Has(withData, "</Составитель>\r\n<Свои/>\r\n<ПротоколКонтроля>")) << test::ShowBreaks(withData);
    EXPECT_FALSE(Has(withData, "<Данные>"));
    const std::string without = ToXml(form, Report(kFtx4Line));
    EXPECT_TRUE(Has(without, "<НетДанных КодНепредставления=")) << test::ShowBreaks(without);
    EXPECT_FALSE(Has(without, "<Свои/>"));
}

// What the lines of a section merged TextOnly do to the mark, with the mark
// the contents record gives.
TEST(TextToXmlDriver, TheMergedSectionAndTheNoDataMark) {
    // Kept leaves the record's mark alone, so a line with an empty mark still gives data.
    // SetByLine lets a line turn the mark to no data, while without a line the record's mark
    // stands: "0" gives no data, empty gives data. Decides looks at the line alone, so the mark
    // "0" without a line still gives data.
    struct Case {
        Ftx4Mark mark;
        bool line;         // the section has a line
        const char *sod;   // the contents record's mark
        bool data;         // the data element is written
    } cases[] = {
        {Ftx4Mark::Kept, true, "", true},         {Ftx4Mark::Kept, false, "0", false},
        {Ftx4Mark::SetByLine, true, "", false},   {Ftx4Mark::SetByLine, false, "0", false},
        {Ftx4Mark::SetByLine, false, "", true},   {Ftx4Mark::Decides, false, "0", true},
        {Ftx4Mark::Decides, true, "", false},
    };
    for (const Case &c : cases) {
        // The section is either there with its one line or left out altogether, and the mark is
        // passed separately, so the two sources can agree or contradict each other.
        const std::string xml =
            ToXml(TextForm({.merge = Ftx4Merge::TextOnly, .ftx4Mark = c.mark}), Report(c.line ? kFtx4Line : "", c.sod));
        EXPECT_EQ(Has(xml, "<Данные>"), c.data) << static_cast<int>(c.mark) << " " << c.line << " " << c.sod;
        // The merged texts reach Пояснение either way.
        EXPECT_EQ(Has(xml, "не было"), c.line);
    }
}

// A version's own no-data rules stand in for the form's; merged
// TextWithoutData, the section's texts reach Пояснение only without data.
constexpr NoDataRules kOwnNoData{.ftx4Section = "F1_FTX4", .merge = Ftx4Merge::TextWithoutData};
constexpr std::string_view kOtherNs = "urn:cbr-ru:rep0409024:v9";
// The sixth field points to a version's own rules. The first version has them; the second leaves
// the field out and falls back on the form's.
constexpr FormVersion kOwnRuleVersions[] = {
    {kNs024, From(Dotted("01.01.2016")), {}, WriteBody, nullptr, &kOwnNoData},
    {kOtherNs, From(Dotted("01.01.2016")), {}, WriteBody},
};

TEST(TextToXmlDriver, AVersionsOwnNoDataRulesAndTextsMergedOnlyWithoutData) {
    // The form's fixed element carries no code, while the version's own rules write the section's
    // code 2, so the XML shows which set of rules was applied.
    FormDescriptor form =
        TextForm({.merge = Ftx4Merge::None, .element = NoData::Fixed, .noDataElement = "<НетДанных/>"});
    form.versions = kOwnRuleVersions;
    // Under its own rules the section's text is left out while the mark is empty, and with the
    // mark "0" it comes before the FTX text. The other namespace follows the form's None, so only
    // the FTX text is explained although the mark is "0" there too.
    struct Case {
        std::string_view ns;
        const char *mark;
        std::vector<const char *> present, absent;
    } cases[] = {
        {kNs024, "", {"<Данные>", "<Пояснение>\r\nпояс\r\n</Пояснение>"}, {"не было"}},
        {kNs024, "0", {"<НетДанных КодНепредставления=\"2\" />", "<Пояснение>\r\nне было\r\nпояс\r\n"},
         {"<Данные>"}},
        {kOtherNs, "0", {"<НетДанных/>", "<Пояснение>\r\nпояс\r\n</Пояснение>"}, {"не было"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.ns) + " " + c.mark);
        // Every case gets the same two sections; only the namespace and the mark change, so any
        // difference in the XML comes from the rules.
        const std::string report = test::QuarnReport(
            "KME", "0409024", c.ns, kFtx4Line + "\nBEGIN_FORM FTX\n\"пояс\"\nEND_FORM FTX", "01.04.2019", c.mark);
        const std::string xml = ToXml(form, report);
        for (const char *p : c.present) EXPECT_TRUE(Has(xml, p)) << p << "\n" << test::ShowBreaks(xml);
        for (const char *p : c.absent) EXPECT_FALSE(Has(xml, p)) << p;
    }
}

TEST(TextToXmlDriver, FollowersOfTheFtxSectionAndAFormWithoutNoDataSection) {
    constexpr std::string_view kFollowers[] = {"PNOTE"};
    // PNOTE stands before FTX in the report, yet its text has to come after the FTX text: the
    // order is set by the follower rule, not by the place in the input.
    const std::string sections = kFtx4Line + "\nBEGIN_FORM PNOTE\n\"прим\"\nEND_FORM PNOTE\n"
                                             "BEGIN_FORM FTX\n\"пояс\"\nEND_FORM FTX";
    const std::string xml =
        ToXml(TextForm({.merge = Ftx4Merge::TextOnly, .ftxFollowers = kFollowers}), Report(sections));
    EXPECT_TRUE(Has(xml, "<Пояснение>\r\nне было\r\nпояс\r\nприм\r\n</Пояснение>")) << test::ShowBreaks(xml);
    // Without the follower its lines stay where they are and are not explained.
    const std::string plain = ToXml(TextForm({.merge = Ftx4Merge::TextOnly}), Report(sections));
    EXPECT_FALSE(Has(plain, "прим"));
    // An empty section name reads no section.
    FormDescriptor none = TextForm({.merge = Ftx4Merge::TextOnly, .ftx4Mark = Ftx4Mark::SetByLine});
    // This has to happen after TextForm, which replaces an empty name. With SetByLine a section
    // that was read would have marked the report as one without data, so the Данные expected below
    // shows that its line had no effect.
    none.noData.ftx4Section = {};
    const std::string unread = ToXml(none, Report(sections));
    EXPECT_FALSE(Has(unread, "не было"));
    EXPECT_TRUE(Has(unread, "<Данные>"));
}

// Filled by the test's hooks: the result the second one saw.
std::string gSeenResult;

// Takes a copy while the hook runs, so the test can compare what was there at that moment with
// what the caller finally gets.
void SeeResult(Context &ctx, const FormDescriptor &) { gSeenResult = ctx.ResultText; }
void FailOnResult(Context &, const FormDescriptor &) { throw EExternalException("побочный файл"); }
// An empty line is the one thing keepBlankLines treats differently, so the hook adds nothing else.
void AddBlankLine(Context &ctx, const FormDescriptor &) { ctx.OutputLines.Add(""); }

TEST(TextToXmlDriver, JoinRefusalAndHooksAroundTheResult) {
    {
        // The document behind: its own declaration, root and data, from the same report.
        FormDescriptor second = TextForm({});
        // Only the root name changes. The rest of the identity stays that of form 0409024, because
        // both documents are made from the same report.
        second.identity.root = "Ф2";
        const Conversion r = test::RunForm(TextForm({}), Report(""), {}, &second);
        ASSERT_EQ(r.code, "0") << r.message;
        const std::vector<std::string_view> docs = test::XmlDocuments(r.result);
        // Must stop the block on failure, since the lines below index both documents.
        ASSERT_EQ(docs.size(), 2u);
        EXPECT_TRUE(docs[0].ends_with("</Ф0409024>\r\n"));
        EXPECT_TRUE(docs[1].starts_with("<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<Ф2 "));
        EXPECT_TRUE(Has(std::string(docs[1]), "<Данные>"));
        EXPECT_TRUE(docs[1].ends_with("</Ф2>\r\n"));
    }
    {
        // The variable is global, so it is emptied first; otherwise a hook that never ran could
        // pass on an older value.
        gSeenResult.clear();
        const Conversion r = test::RunForm(TextForm({}, {.afterResult = SeeResult}), Report(""));
        EXPECT_EQ(r.code, "0");
        // The hook runs once the text is complete: what it saw equals the returned result,
        // character for character.
        EXPECT_EQ(gSeenResult, r.result);
        // A hook that throws turns a finished conversion into a refusal: the exception's text
        // becomes the message, the code is -1 and the XML already built is not handed out.
        const Conversion failed = test::RunForm(TextForm({}, {.afterResult = FailOnResult}), Report(""));
        EXPECT_EQ(failed.code, "-1");
        EXPECT_EQ(failed.message, "побочный файл");
        EXPECT_EQ(failed.result, "");
    }
    {
        // afterData runs right behind the closing data tag, so its blank line shows up as two line
        // breaks in a row. Without keepBlankLines the same hook leaves no trace.
        const std::string kept = ToXml(TextForm({}, {.afterData = AddBlankLine, .keepBlankLines = true}), Report(""));
        EXPECT_TRUE(Has(kept, "</Данные>\r\n\r\n")) << test::ShowBreaks(kept);
        const std::string dropped = ToXml(TextForm({}, {.afterData = AddBlankLine}), Report(""));
        EXPECT_FALSE(Has(dropped, "\r\n\r\n"));
    }
    {
        // The input is not a report at all, so the refusal comes before any version is looked up.
        // The form's own text replaces the driver's standard one checked below.
        const Conversion r = test::RunForm(TextForm({}, {.notQuarnRefusal = "KTE==============="}), "no report");
        EXPECT_EQ(r.code, "-1");
        EXPECT_EQ(r.message, "KTE===============");
        EXPECT_EQ(test::RunForm(TextForm({}), "no report").message, "Это не Quarn-file");
    }
}

// --- XML to text ------------------------------------------------------------

// Form 0409024's frame with one version under kNs024 from 01.01.2016.
FormDescriptor TextOfForm(ToTextRules toText, std::span<const FormVersion> versions = kTextVersions) {
    return {.key = 24, .number = "024", .codeLetters = "ME", .identity = test::IdentityOf(24), .identityCode = "KME",
            .versions = versions, .toText = toText};
}

// XmlReport with the root's namespace attribute written as `attr`.
std::string WithNamespaceAttribute(std::string_view attr) {
    // The searched text is the attribute as XmlReport writes it with its default namespace, so the
    // call must not pass another one.
    return test::ReplaceFirst(XmlReport("2019-07-01"), "xmlns=\"urn:cbr-ru:rep0409024:v0.1.4.5\"", attr);
}

TEST(XmlToTextDriver, NamespaceReadingsAndTheChecksAfterAssembly) {
    const std::string ns(kNs024);
    // Two steps can refuse: the lookup of the version before the body, and the check after
    // assembly. XmlnsWord takes the first word of the value and XmlnsToken accepts another case
    // and spacing, so the version is found, but the later check still rejects the document unless
    // recheck is relaxed. The attribute xmlns:q is not xmlns, so that case already fails at the
    // lookup.
    struct Case {
        const char *what;
        ToTextRules rules;
        std::string attr;
        const char *code;
        std::string message;
    } cases[] = {
        {"the value of xmlns, wherever it stands", {}, "УникИд=\"x\" xmlns=\"" + ns + "\"", "0", ""},
        {"... and no other attribute's", {}, "УникИд=\"" + ns + "\" xmlns:q=\"" + ns + "\"", "-1", "версии МетаДанных<>" + ns},
        {"the first word of xmlns", {.namespaceFrom = NamespaceFrom::XmlnsWord}, "УникИд=\"x\" xmlns=\"" + ns + "\"",
         "0", ""},
        {"a further word fails the check after assembly", {.namespaceFrom = NamespaceFrom::XmlnsWord},
         "xmlns=\"" + ns + " more\"", "-1", "в XML-file отсутствует версия МетаДанных"},
        {"... unless only a known namespace's date is checked",
         {.namespaceFrom = NamespaceFrom::XmlnsWord, .recheck = Recheck::DateIfKnown}, "xmlns=\"" + ns + " more\"",
         "0", ""},
        {"the name xmlns in any case", {.namespaceFrom = NamespaceFrom::XmlnsToken}, "XmlNs = '" + ns + "'", "-1",
         "в XML-file отсутствует версия МетаДанных"},
        {"the form's text for that", {.namespaceFrom = NamespaceFrom::XmlnsToken, .recheckRefusal = "нет v0.1"},
         "XMLNS=\"" + ns + "\"", "-1", "нет v0.1"},
        {"no check after assembly", {.namespaceFrom = NamespaceFrom::XmlnsToken, .recheck = Recheck::None},
         "XMLNS=\"" + ns + "\"", "0", ""},
        {"the refusal names what was read", {.refusal = "версия не равна ", .refusalNamesNamespace = true},
         "xmlns=\"urn:other\"", "-1", "версия не равна urn:other"},
    };
    // The message is compared for successes too, where it has to be empty.
    for (const Case &c : cases) {
        const Conversion r = test::RunForm(TextOfForm(c.rules), WithNamespaceAttribute(c.attr));
        EXPECT_EQ(r.code, c.code) << c.what << ": " << r.message;
        EXPECT_EQ(r.message, c.message) << c.what;
    }
}

// Receives no version, unlike ReadMarked, since it may run for a namespace the form does not know.
// Its mark differs from the versions' marks, so the result tells which body ran.
void ReadNoDataMark(Context &ctx, const FormDescriptor &) {
    ctx.WorkList5.Add(BeginForm("T"));
    ctx.WorkList5.Add(ValueLine({"no data"}));
    ctx.WorkList5.Add(EndForm("T"));
}

// The namespace is known but NoDate admits no report date, which separates finding the version
// from accepting its date.
constexpr FormVersion kKnownAtNoDate[] = {{kNs024, {}, NoDate(), nullptr, ReadMarked, nullptr, &kLate}};

TEST(XmlToTextDriver, ANoDataBodyAFormThatConvertsNothingAVersionOfNoDate) {
    // A document whose root holds НетДанных is read by the no-data body
    // whatever its namespace; the check after assembly still applies. One
    // without runs its version's body.
    const ToTextRules noData{.noDataBody = ReadNoDataMark};
    // The refusal is the one from the check after assembly and not the lookup's, which shows that
    // the unknown namespace did not stop the no-data body.
    const Conversion other = test::RunForm(TextOfForm(noData), XmlReport("2019-07-01", "urn:other"));
    EXPECT_EQ(other.message, "в XML-file отсутствует версия МетаДанных");
    const Conversion known = test::RunForm(TextOfForm(noData), XmlReport("2019-07-01"));
    ASSERT_TRUE(known.ok()) << known.message;
    EXPECT_TRUE(Has(known.result, "\"no data\""));
    // The same element one level deeper: it is no longer a child of the root, so the version's own
    // body must run.
    const std::string nested = test::ReplaceFirst(XmlReport("2019-07-01"), "<НетДанных КодНепредставления=\"2\" />",
                                                  "<Д><НетДанных КодНепредставления=\"2\" /></Д>");
    const Conversion withData = test::RunForm(TextOfForm(noData), nested);
    ASSERT_TRUE(withData.ok()) << withData.message;
    EXPECT_TRUE(Has(withData.result, "\"late\""));
    EXPECT_FALSE(Has(withData.result, "\"no data\""));

    // The namespace is unknown here as well, yet the call succeeds with an empty result: neither
    // the lookup nor the later check applies to such a form.
    const Conversion nothing = test::RunForm(TextOfForm({.convertsNothing = true}), XmlReport("2019-07-01", "urn:x"));
    EXPECT_EQ(nothing.code, "0");
    EXPECT_EQ(nothing.result, "");

    // Known: the body runs; no report date is admitted.
    const Conversion noDate = test::RunForm(TextOfForm({}, kKnownAtNoDate), XmlReport("2019-07-01"));
    EXPECT_EQ(noDate.message, "в XML-file несовпадение версии МетаДанных и даты отчетности");
}

// The contents record's no-data mark (its value 15) of a text result.
std::string NoDataMark(const std::string &oemText) {
    // The result is in the OEM code page and is converted before it is split into sections and
    // rows.
    const auto sections = test::ReadQuarnSections(test::OemToAnsi(oemText));
    for (const auto &[name, rows] : sections)
        if (name.starts_with("SOD_") && !rows.empty() && rows.back().size() >= 15) return rows.back()[14];
    // Stands for a record that is missing or too short, so that it cannot be taken for an empty
    // mark.
    return "?";
}

TEST(XmlToTextDriver, ANoDataElementUnderTheRootMarksTheReportForEveryRoot) {
    constexpr FormVersion kUp3[] = {
        {"urn:cbr-ru:repUP3:v1", {}, From(Dotted("01.01.2016")), nullptr, ReadMarked, nullptr, &kLate}};
    const FormDescriptor up3{.key = 3339, .number = "UP3", .identity = test::IdentityOf(3339), .identityCode = "KEJ",
                             .versions = kUp3};
    std::string xml = XmlReport("2019-07-01", "urn:cbr-ru:repUP3:v1");
    // Renames the root in its opening and closing tags. Searching from the start each time still
    // ends, because the new name does not contain the old one. The namespace is untouched, as it
    // has no Ф before the digits.
    for (std::size_t p = xml.find("Ф0409024"); p != std::string::npos; p = xml.find("Ф0409024"))
        xml.replace(p, std::string_view("Ф0409024").size(), "ФUP3");
    const Conversion marked = test::RunForm(up3, xml);
    ASSERT_TRUE(marked.ok()) << marked.message;
    EXPECT_EQ(NoDataMark(marked.result), "0");
    // НетДанных below another element is not the report's.
    const std::string nested =
        test::ReplaceFirst(xml, "<НетДанных КодНепредставления=\"2\" />", "<Д><НетДанных КодНепредставления=\"2\" /></Д>");
    const Conversion unmarked = test::RunForm(up3, nested);
    ASSERT_TRUE(unmarked.ok()) << unmarked.message;
    EXPECT_EQ(NoDataMark(unmarked.result), "");
}

TEST(ReadNoDataSection, CodesTextsAndALeadSection) {
    // The text is taken for code 2 only, unless textForEveryCode is set: code 1 gives an empty
    // text although Пояснение is there. In the F1_FTX4 lines the third value is one more than the
    // code: 0 gives 1, 1 gives 2, 2 gives 3. An unknown code or no НетДанных leaves an empty
    // section, but with a lead section and no НетДанных nothing is written, not even the frame.
    struct Case {
        const char *what;
        const char *code;  // nullptr: no НетДанных
        NoDataSectionOptions options;
        std::vector<std::string> lines;
    } cases[] = {
        {"code 2 with its text", "2", {}, {"BEGIN_FORM F1_FTX4 FULL", "\"2\",\"текст\",\"3\",\"1\",\"\"",
                                          "END_FORM F1_FTX4 0"}},
        {"code 1 without", "1", {}, {"BEGIN_FORM F1_FTX4 FULL", "\"1\",\"\",\"2\",\"1\",\"\"", "END_FORM F1_FTX4 0"}},
        {"code 0 with, as every code", "0", {.textForEveryCode = true},
         {"BEGIN_FORM F1_FTX4 FULL", "\"0\",\"текст\",\"1\",\"1\",\"\"", "END_FORM F1_FTX4 0"}},
        {"another code: no line", "7", {}, {"BEGIN_FORM F1_FTX4 FULL", "END_FORM F1_FTX4 0"}},
        {"no НетДанных", nullptr, {}, {"BEGIN_FORM F1_FTX4 FULL", "END_FORM F1_FTX4 0"}},
        {"a lead section", "1", {.leadSection = "F1"},
         {"BEGIN_FORM F1 FULL", "\"Данные отсутствуют\",\"\",\"\",\"\",\"3\",\"1\",\"\"", "END_FORM F1 0",
          "BEGIN_FORM F1_FTX4 FULL", "\"1\",\"\",\"2\",\"1\",\"\"", "END_FORM F1_FTX4 0"}},
        {"a lead section needs НетДанных", nullptr, {.leadSection = "F1"}, {}},
    };
    for (const Case &c : cases) {
        // A new context for each case, because the lines are appended to WorkList5 and would
        // otherwise pile up from case to case.
        Context ctx = test::MakeContext();
        const std::string noData =
            c.code ? "<НетДанных КодНепредставления=\"" + std::string(c.code) + "\"/>\n<Пояснение>текст</Пояснение>\n"
                   : std::string();
        ctx.InputLines.SetText("<?xml version=\"1.0\"?>\n<Ф1 xmlns=\"u\">\n" + noData + "</Ф1>");
        // The section is read from what the tokenizer leaves in the context, so this call has to
        // stand between SetText and ReadNoDataSection.
        TokenizeXml(ctx);
        ReadNoDataSection(ctx, "Ф1", "F1_FTX4", c.options);
        EXPECT_EQ(std::vector<std::string>(ctx.WorkList5.begin(), ctx.WorkList5.end()), c.lines) << c.what;
    }
}

// The text of code 2 is the element's own, or else the report's Пояснение,
// wherever it stands and whatever it carries besides its text; what the
// form does not read changes nothing. Its first 252 characters are taken
// as the report holds them, a reference one character.
TEST(ReadNoDataSection, TheTextIsTheExplanationsWhereverItStands) {
    // 250 characters before "конец", 270 bytes; a reference kept in its one spelling.
    const std::string quoted = "&quot;" + std::string(244, 'x') + "&quot; &amp; &#34;конец";
    // Counting each reference as one character: 1 + 244 + 1 for the quoted run, then a space, the
    // ampersand, a space and the last quote make 250, so two letters of the final word still fit
    // into 252. The numeric reference for the quote comes out as &quot;.
    const std::string cut = "&quot;" + std::string(244, 'x') + "&quot; &amp; &quot;ко";
    // The element's own text wins over Пояснение. Text inside a child of Пояснение is left out,
    // and a message in ПротоколКонтроля is not taken as a substitute, so that case ends with an
    // empty text.
    struct Case {
        const char *what;
        std::string body, text;
    } cases[] = {
        {"an element between", "<НетДанных КодНепредставления=\"2\"/><Прочее а=\"1\"/><Пояснение>текст</Пояснение>",
         "текст"},
        {"Пояснение first", "<Пояснение>текст</Пояснение><НетДанных КодНепредставления=\"2\"/>", "текст"},
        {"Пояснение with an attribute", "<НетДанных КодНепредставления=\"2\"/><Пояснение а=\"1\">текст</Пояснение>",
         "текст"},
        {"Пояснение with a child", "<НетДанных КодНепредставления=\"2\"/><Пояснение><Прочее>не</Прочее>текст</Пояснение>",
         "текст"},
        {"its own text first", "<НетДанных КодНепредставления=\"2\">свой</НетДанных><Пояснение>текст</Пояснение>",
         "свой"},
        {"no text", "<НетДанных КодНепредставления=\"2\"/><ПротоколКонтроля><Сообщение>нет</Сообщение></ПротоколКонтроля>",
         ""},
        {"252 characters, not bytes", "<НетДанных КодНепредставления=\"2\"/><Пояснение>" + quoted + "</Пояснение>", cut},
    };
    for (const Case &c : cases) {
        Context ctx = test::MakeContext();
        ctx.InputLines.SetText("<?xml version=\"1.0\"?>\n<Ф1 xmlns=\"u\">\n" + c.body + "\n</Ф1>");
        TokenizeXml(ctx);
        ReadNoDataSection(ctx, "Ф1", "F1_FTX4");
        // The whole list is compared, frame included, so a stray line fails as well; between the
        // cases only the text may differ.
        EXPECT_EQ(std::vector<std::string>(ctx.WorkList5.begin(), ctx.WorkList5.end()),
                  (std::vector<std::string>{"BEGIN_FORM F1_FTX4 FULL", "\"2\",\"" + c.text + "\",\"3\",\"1\",\"\"",
                                            "END_FORM F1_FTX4 0"}))
            << c.what;
    }
}

}  // namespace
}  // namespace quarnxml
