#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/0409118/layout.h"
#include "support/fixtures.h"
#include "support/reports.h"
#include "support/roundtrip.h"

namespace quarnxml::form0409118 {
namespace {
using test::Between;
using test::SectionText;

constexpr auto Section = test::QuarnSectionWith;

constexpr const char *kV0 = "urn:cbr-ru:rep0409118:v0.1.4.5";
constexpr const char *kV2 = "urn:cbr-ru:rep0409118:v2.1.4.5";
constexpr const char *kV3 = "urn:cbr-ru:rep0409118:v3.0.4.5";

// Every participant and other-participant section a variant reads has its
// classifier copy, of the section's width.
TEST(Form0409118, ClassifierInstancesCoverTheSectionsTheyServe) {
    ASSERT_EQ(ClassifierInstances().size(), 16u);
    for (const ClassifierInstance &i : ClassifierInstances()) {
        SCOPED_TRACE(std::to_string(i.key) + " " + std::string(i.section));
        const form0409118::Section *section = nullptr;
        for (const form0409118::Section &s : Sections())
            if (s.name == i.section) section = &s;
        ASSERT_NE(section, nullptr);
        EXPECT_EQ(i.width, section->width);
        EXPECT_EQ(i.shape == Shape::Long, section->family == Family::Participants);
        EXPECT_TRUE(i.sign8 == ":" || i.sign8 == ",");
    }
    for (std::int32_t key : {118, 1181})
        for (const char *s : {"T1_1", "T2_1", "T3", "T4", "T1_DR", "T2_DR"}) EXPECT_NE(InstanceOf(key, s), nullptr);
    EXPECT_EQ(InstanceOf(1182, "T3"), nullptr);
}

// The derived values of a row: 5, 8 and the last three.
TEST(Form0409118, ClassifierRules) {
    struct Case {
        const char *code;
        const char *number;
        bool main;
        std::int32_t key;
        const char *section;
        std::vector<std::string> expected;  // values 5, 8, w-2, w-1, w
    } cases[] = {
        {"3", "1.2", true, 118, "T1_1", {"К", "A", "1", "1", ""}},
        {"3", "1.2", false, 118, "T1_1", {".", ".", "1", "0", "1"}},
        {"6", "1.2.3", true, 118, "T1_1", {"К", "D", "4", "1", ""}},
        {"6", "1.2.3", true, 118, "T1_DR", {"6", "D", "2", "1", ""}},
        {"4", "1.1.1.1", true, 118, "T3", {"К", "E", "5", "1", ""}},
        {"4", "1.1.1.1", false, 118, "T3", {"*", "*", "5", "0", "1"}},
        {"6", "1.1", false, 1182, "T2_1", {"~", "~", "2", "0", "1"}},
        {"6", "1.1.1", false, 1182, "T2_1", {"_", "_", "4", "0", "1"}},
        {"2", "1.1.1", false, 1181, "T4", {"-", "-", "3", "0", "1"}},
        {"8", "1", false, 118, "T1_1", {":", ":", "7", "0", "1"}},
        {"8", "1", false, 118, "T1_DR", {",", ",", "7", "0", "1"}},
        {"8", "1", false, 1181, "T1_1", {",", ",", "7", "0", "1"}},
        {"8", "1", false, 1181, "T3", {":", ":", "7", "0", "1"}},
        {"8", "", true, 1182, "T1_DR", {"8", "G", "7", "1", ""}},
        {"7", "1.1", false, 1182, "T1_DR", {"7", "F", "6", "1", ""}},
        {"12", "1.2", true, 1181, "T2_1", {"К", "A", "1", "1", ""}},
        {"5", "7", true, 118, "T1_1", {"К", "x", "x", "x", "x"}},
        {"9", "1.2", true, 118, "T1_DR", {"К", "x", "x", "x", "x"}},
        {"", "1.2", true, 118, "T1_1", {"К", "x", "x", "x", "x"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.number + " " + c.section);
        const ClassifierInstance &instance = *InstanceOf(c.key, c.section);
        const auto w = static_cast<std::size_t>(instance.width);
        Row row(w, "x");
        row[4] = "К";
        ClassifyRow(row, c.number, c.code, c.main, instance);
        EXPECT_EQ((std::vector<std::string>{row[4], row[7], row[w - 3], row[w - 2], row[w - 1]}), c.expected);
    }
}

// A report of one variant (its code "KUD", "KKO" or "KFL") with the given sections.
std::string Text(const char *code, const char *ns, const std::string &sections, const char *date = "01.04.2019") {
    return test::QuarnReport(code, "0409118", ns, sections, date);
}

std::string Data(const Conversion &r) { return Between(r.result, "<Данные118", "</Данные118>"); }

// Numbers fill down (the first row's second part from its own first);
// ИНЗ joins values 6 and 7 by Код and version; a continuation row with no
// participant above it in its element and no characteristic adds nothing.
TEST(Form0409118, TextToXmlParticipants) {
    const std::string t11 = Section("F118_T1_1", {
        "\"1\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"1\",\"0\",\"1\"",
        "\"1\",\"\",\"Первый\",\"\",\"2\",\"123\",\"45\"",
        "\"1\",\"3\",\"Второй\",\"\",\"1\",\"123\",\"45\"",
        "\"1\",\"\",\"Третий\",\"\",\"1\",\"123\",\"\"",
        "\"1\",\"\",\"Четвертый\",\"\",\"3\",\"123\",\"45\""});
    struct Case {
        const char *ns;
        std::vector<const char *> inz;
    } cases[] = {{kV3, {"12345", "123", "123", "123"}}, {kV0, {"12345", "123-45", "123", "123"}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ns);
        const Conversion r = test::RunConversion(Text("KUD", c.ns, t11));
        ASSERT_EQ(r.code, "0") << r.message;
        const std::string data = Data(r);
        EXPECT_EQ(data.find("ВидУч=\"7\""), std::string::npos);
        const char *numbers[] = {"1.1", "1.3", "1.3", "1.3"};
        for (int k = 0; k < 4; ++k) {
            const std::string head = std::string("НомПоПорРазд1=\"") + numbers[k] + "\"";
            EXPECT_NE(data.find(head), std::string::npos) << head;
            EXPECT_NE(data.find(std::string("ИНЗ=\"") + c.inz[static_cast<std::size_t>(k)] + "\" "), std::string::npos)
                << c.inz[static_cast<std::size_t>(k)];
        }
    }
}

// Rows of one date numbered 1, 1, 2, 1 give three Нарушение; dates in the
// order of their texts; a group of other violations opens at the first row
// of its date and closes after the last, whatever the rows' marks.
TEST(Form0409118, TextToXmlViolations) {
    // The other violations stand first: their END line does not end T1_KOD.
    const std::string sections =
        Section("F118_T1_KOD_DR", {"\"01.03.2019\",\"1\",\"1\",\"Н6\",\"1\",\"1\",\"П\",\"1\",\"0\",\"1\"",
                                   "\"\",\"2\",\"1\",\"Н6\",\"1\",\"2\",\"С\",\"1\",\"1\",\"\"",
                                   "\"\",\"3\",\"1\",\"Н6\",\"1\",\"3\",\"С\",\"1\",\"1\",\"\""}) +
        Section("F118_T1_KOD", {"\"15.01.2019\",\"1\",\"\",\"Н6\",\"1\",\"1\"", "\"\",\"1\",\"\",\"Н6\",\"1\",\"2\"",
                                "\"\",\"2\",\"\",\"Н6\",\"1\",\"3\"", "\"\",\"1\",\"\",\"Н6\",\"1\",\"4\"",
                                "\"01.02.2019\",\"5\",\"\",\"Н6\",\"1\",\"5\""});
    const Conversion r = test::RunConversion(Text("KUD", kV3, sections));
    ASSERT_EQ(r.code, "0") << r.message;
    EXPECT_TRUE(test::ElementsNested(r.result));
    const std::string violations = Between(r.result, "<Раздел1Нарушения>", "</Раздел1Нарушения>");
    EXPECT_LT(violations.find("ДатаНар=\"2019-02-01\""), violations.find("ДатаНар=\"2019-01-15\""));
    std::size_t count = 0;
    for (std::size_t p = violations.find("<Нарушение "); p != std::string::npos; p = violations.find("<Нарушение ", p + 1))
        ++count;
    EXPECT_EQ(count, 4u);  // three on 15.01.2019, one on 01.02.2019
    EXPECT_NE(violations.find("НомПоПорРазд1=\"1.1\">\r\n           <ВидНорматива ВидНорм=\"Н6\" КодНар=\"1\" ЗначНорм=\"1\"/>"
                              "\r\n           <ВидНорматива ВидНорм=\"Н6\" КодНар=\"1\" ЗначНорм=\"2\"/>\r\n"
                              "           </Нарушение>\r\n           <Нарушение НомПоПорРазд1=\"1.2\">"),
              std::string::npos);
    EXPECT_EQ(Between(r.result, "<ДатаНарушенияДр1>", "</ДатаНарушенияДр1>"),
              "<ДатаНарушенияДр1>\r\n         <Дата1 ДатаНар=\"2019-03-01\">\r\n"
              "           <Нарушение1 НомПоПорРазд1=\"1.1\" ВидНорм=\"Н6\" КодНар=\"1\" ЗначНорм=\"1\"/>\r\n"
              "           <Нарушение1 НомПоПорРазд1=\"1.2\" ВидНорм=\"Н6\" КодНар=\"1\" ЗначНорм=\"2\"/>\r\n"
              "           <Нарушение1 НомПоПорРазд1=\"1.3\" ВидНорм=\"Н6\" КодНар=\"1\" ЗначНорм=\"3\"/>\r\n"
              "         </Дата1>\r\n    </ДатаНарушенияДр1>");
}

// Parts 3 and 4 only where variant and version carry them; in v0.1.4.5
// part 2 always, with ПризнакРаскр "0" or, for UD, the count of its lines.
TEST(Form0409118, TextToXmlPartsByVariantAndVersion) {
    const std::string participant = "\"1\",\"1\",\"Альфа\",\"\",\"1\"";
    const std::string sections = "BEGIN_FORM F118_T3 FULL\r\n" + participant + "\r\nEND_FORM F118_T3 0\r\n" +
                                 "BEGIN_FORM F118K_T4 FULL\r\n" + participant + "\r\nEND_FORM F118K_T4 0\r\n" +
                                 "BEGIN_FORM F118D_T3 FULL\r\n" + participant + "\r\nEND_FORM F118D_T3 0\r\n";
    struct Case {
        const char *code;
        const char *ns;
        const char *part3;  // the part written, or nullptr
    } cases[] = {{"KUD", kV2, nullptr}, {"KUD", kV3, "<Раздел3 "}, {"KKO", kV2, "<Раздел4 "},
                 {"KKO", kV3, "<Раздел4 "}, {"KFL", kV3, nullptr}, {"KKO", kV0, nullptr}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.ns);
        const Conversion r = test::RunConversion(Text(c.code, c.ns, sections));
        ASSERT_EQ(r.code, "0") << r.message;
        const std::string data = Data(r);
        EXPECT_EQ(data.find("<Раздел3 ") != std::string::npos || data.find("<Раздел4 ") != std::string::npos,
                  c.part3 != nullptr);
        if (c.part3) {
            EXPECT_NE(data.find(c.part3), std::string::npos);
        }
    }
    const std::string t21 = Section("F118_T2_1", {"\"2\",\"1\",\"Альфа\",\"\",\"1\"", "\"2\",\"\",\"\",\"3\",\"\",\"\",\"\","
                                                  "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"0\",\"1\"",
                                                  "\"2\",\"2\",\"Бета\",\"\",\"1\""});
    for (const char *code : {"KUD", "KKO"}) {
        const Conversion with = test::RunConversion(Text(code, kV0, t21));
        ASSERT_EQ(with.code, "0") << with.message;
        EXPECT_NE(with.result.find(code == std::string("KUD") ? "<Раздел2 ПризнакРаскр=\"3\">" : "<Раздел2 ПризнакРаскр=\"0\">"),
                  std::string::npos);
        const Conversion without = test::RunConversion(Text(code, kV0, ""));
        ASSERT_EQ(without.code, "0") << without.message;
        EXPECT_EQ(Data(without), "<Данные118 Ид=\"1\">\r\n<Раздел2 ПризнакРаскр=\"0\">\r\n</Раздел2>\r\n</Данные118>");
    }
}

std::string Xml(const char *ns, const std::string &data, const char *date = "2019-04-01",
                const char *kind = "регулярный отчет", const char *period = "месячная") {
    return std::string("<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<Ф0409118 xmlns=\"") + ns +
           "\" ОтчДата=\"" + date + "\" ВидОтчета=\"" + kind + "\" Периодичность=\"" + period + "\">\r\n<Составитель КодОрг=\"12\" />\r\n<Данные118 Ид=\"1\">\r\n" + data +
           "</Данные118>\r\n<ИнфПК ИмяПК=\"QUARN\" />\r\n</Ф0409118>\r\n";
}

// Participants in the order of their numbers part by part, a part with a
// leading zero kept as read; other participants in text order, each with its
// Код and its classifier's values whether it has characteristics or not;
// dates converted; one that is not "YYYY-MM-DD" fails, naming itself.
TEST(Form0409118, XmlToTextOrdersAndValues) {
    const std::string data =
        "<Раздел1 ПризнакРаскр=\"\">\r\n"
        "<Участник НомПоПорРазд1=\"2\" Код=\"3\" НаимУч=\"В\" ИНЗ=\"1234567890123\" />\r\n"
        "<Участник НомПоПорРазд1=\"1.10\" Код=\"1\" НаимУч=\"Б\" ИНЗ=\"123-45-6\" />\r\n"
        "<Участник НомПоПорРазд1=\"01.2\" Код=\"3\" НаимУч=\"А\" ИНЗ=\"123-45\" />\r\n</Раздел1>\r\n"
        "<Раздел1Нарушения>\r\n<ДатаНаруш ДатаНар=\"2019-03-02\">\r\n<Нарушение НомПоПорРазд1=\"1.2\">\r\n"
        "<ВидНорматива ВидНорм=\"Н6\" КодНар=\"1\" ЗначНорм=\"2\" />\r\n</Нарушение>\r\n</ДатаНаруш>\r\n"
        "<ДатаНаруш ДатаНар=\"2019-03-01\">\r\n<Нарушение НомПоПорРазд1=\"1.3\">\r\n"
        "<ВидНорматива ВидНорм=\"Н6\" КодНар=\"1\" ЗначНорм=\"3\" />\r\n</Нарушение>\r\n</ДатаНаруш>\r\n"
        "</Раздел1Нарушения>\r\n<Раздел1НарушенияДр>\r\n"
        "<УчастникДр НомПоПорРазд1=\"2\" Код=\"1\" НаимУч=\"Г\" ИНЗ=\"9\" />\r\n"
        "<УчастникДр НомПоПорРазд1=\"1.2\" Код=\"1\" НаимУч=\"Д\" />\r\n"
        "<УчастникДр НомПоПорРазд1=\"1.10\" Код=\"1\" НаимУч=\"Е\">\r\n<Характеристика ВидУч=\"5\" />\r\n</УчастникДр>\r\n"
        "</Раздел1НарушенияДр>\r\n";
    const Conversion r = test::RunConversion(Xml(kV3, data));
    ASSERT_EQ(r.code, "0") << r.message;
    EXPECT_EQ(SectionText(r, "F118_T1_1"),
              "BEGIN_FORM F118_T1_1 FULL\r\n"
              "\"01\",\"2\",\"А\",\"\",\"3\",\"123-45\",\"\",\"A\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
              "\"\",\"1\",\"1\",\"\"\r\n"
              "\"1\",\"10\",\"Б\",\"\",\"1\",\"123\",\"45\",\"A\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
              "\"\",\"1\",\"1\",\"\"\r\n"
              "\"2\",\"\",\"В\",\"\",\"3\",\"1234567890123\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
              "\"\",\"\",\"\",\"\",\"\"\r\nEND_FORM F118_T1_1 0");
    EXPECT_EQ(SectionText(r, "F118_T1_KOD"),
              "BEGIN_FORM F118_T1_KOD FULL\r\n\"01.03.2019\",\"3\",\"1\",\"Н6\",\"1\",\"3\",\"С\",\"1\",\"1\",\"\"\r\n"
              "\"02.03.2019\",\"2\",\"1\",\"Н6\",\"1\",\"2\",\"С\",\"1\",\"1\",\"\"\r\nEND_FORM F118_T1_KOD 0");
    EXPECT_EQ(SectionText(r, "F118_T1_DR"),
              "BEGIN_FORM F118_T1_DR FULL\r\n\"1\",\"10\",\"Е\",\"5\",\"1\",\"\",\"\",\"A\",\"1\",\"1\",\"\"\r\n"
              "\"1\",\"2\",\"Д\",\"\",\"1\",\"\",\"\",\"A\",\"1\",\"1\",\"\"\r\n"
              "\"2\",\"2\",\"Г\",\"\",\"1\",\"9\",\"\",\"\",\"\",\"\",\"\"\r\nEND_FORM F118_T1_DR 0");
    const Conversion slashed = test::RunConversion(Xml(kV3, test::ReplaceFirst(data, "2019-03-02", "2019/03/02")));
    EXPECT_EQ(slashed.code, "-2222");
    EXPECT_EQ(slashed.message, "в XML-file недопустимая дата 2019/03/02 в ДатаНар элемента "
                               "Ф0409118Данные118Раздел1НарушенияДатаНаруш");
}

// Every participant, other participant and violation carries its number,
// every date group its date, once in its section: each refusal names the
// element and the attribute. An element of a name the form does not read is
// passed over with all it holds, and a characteristic takes nothing from an
// element beside it.
TEST(Form0409118, XmlToTextRecordsCarryTheirKeys) {
    const std::string violation = "<Нарушение НомПоПорРазд1=\"1.3\">\r\n<ВидНорматива ВидНорм=\"Н6\" КодНар=\"1\" "
                                  "ЗначНорм=\"3\" />\r\n</Нарушение>\r\n";
    auto violations = [&](const std::string &groups) {
        return "<Раздел1Нарушения>\r\n" + groups + "</Раздел1Нарушения>\r\n";
    };
    const std::string dated = "<ДатаНаруш ДатаНар=\"2019-03-01\">\r\n" + violation + "</ДатаНаруш>\r\n";
    const test::Outcome cases[] = {
        {Xml(kV3, violations(dated) + "<Раздел1НарушенияДр>\r\n<УчастникДр Код=\"1\" НаимУч=\"Ж\" ИНЗ=\"5\">\r\n"
                                      "<Характеристика ВидУч=\"9\" />\r\n</УчастникДр>\r\n</Раздел1НарушенияДр>\r\n"),
         "-1", "в XML-file элемент УчастникДр без атрибута НомПоПорРазд1"},
        {Xml(kV3, "<Раздел1 ПризнакРаскр=\"\">\r\n<Участник НомПоПорРазд1=\"\" НаимУч=\"А\" />\r\n</Раздел1>\r\n"),
         "-1", "в XML-file элемент Участник с пустым атрибутом НомПоПорРазд1"},
        {Xml(kV3, violations("<ДатаНаруш ДатаНар=\"2019-03-01\">\r\n<Нарушение>\r\n<ВидНорматива ВидНорм=\"Н6\"/>\r\n"
                             "</Нарушение>\r\n</ДатаНаруш>\r\n")),
         "-1", "в XML-file элемент Нарушение без атрибута НомПоПорРазд1"},
        // A bare date group, whose violations were lost.
        {Xml(kV3, violations("<ДатаНаруш>\r\n" + violation + "</ДатаНаруш>\r\n")), "-1",
         "в XML-file элемент ДатаНаруш без атрибута ДатаНар"},
        {Xml(kV3, violations(dated + dated)), "-1", "в XML-file элемент ДатаНаруш с ДатаНар=\"2019-03-01\" указан дважды"},
        {Xml(kV3, "<ДатаНарушенияДр1>\r\n<Дата1 ДатаНар=\"2019-03-05\">\r\n<Нарушение1 ВидНорм=\"Н6\"/>\r\n</Дата1>\r\n"
                  "</ДатаНарушенияДр1>\r\n"),
         "-1", "в XML-file элемент Нарушение1 без атрибута НомПоПорРазд1"},
        {Xml(kV3, "<ДатаНарушенияДр2>\r\n<Дата2 ДатаНар=\"\"/>\r\n</ДатаНарушенияДр2>\r\n"), "-1",
         "в XML-file элемент Дата2 с пустым атрибутом ДатаНар"},
        // A part given twice.
        {Xml(kV3, violations(dated) + violations(dated)), "-1", "в XML-file элемент Раздел1Нарушения указан дважды"},
        // Where a violation is numbered from its КодНар (KO's other violations), it carries one.
        {Xml(kV3, "<ДатаНарушенияДр1>\r\n<Дата1 ДатаНар=\"2019-03-05\">\r\n<Нарушение1 НомПоПорРазд1=\"1.5\" "
                  "ВидНорм=\"Н6\"/>\r\n</Дата1>\r\n</ДатаНарушенияДр1>\r\n",
             "2019-04-01", "регулярный отчет по банковской группе", "квартальная"),
         "-1", "в XML-file элемент Нарушение1 без атрибута КодНар"},
    };
    test::ExpectOutcomes(cases);
    // An element the form does not read, inside a participant and a
    // violation, changes nothing.
    const std::string participant = "<Раздел1 ПризнакРаскр=\"\">\r\n<Участник НомПоПорРазд1=\"1.1\" Код=\"1\" "
                                    "НаимУч=\"А\">\r\n<Характеристика ВидУч=\"2\" />\r\n</Участник>\r\n</Раздел1>\r\n";
    const Conversion plain = test::RunConversion(Xml(kV3, participant + violations(dated)));
    ASSERT_EQ(plain.code, "0") << plain.message;
    const std::string other = "<Прочее НомПоПорРазд1=\"9\" ВидУч=\"7\" ВидНорм=\"Н7\"><Характеристика ВидУч=\"8\"/></Прочее>";
    std::string inserted = participant + violations(dated);
    inserted.insert(inserted.find("<Характеристика"), other);
    inserted.insert(inserted.find("<ВидНорматива"), other);
    const Conversion r = test::RunConversion(Xml(kV3, inserted));
    ASSERT_EQ(r.code, "0") << r.message;
    EXPECT_EQ(r.result, plain.result);
}

// A participant without a name gives its line when it holds a value of its
// own; one that holds its number and a continuation sign as Код alone (and
// what the form does not read) is a further characteristic of the
// participant before it.
TEST(Form0409118, XmlToTextParticipantWithoutNameKeepsItsValues) {
    const Conversion r = test::RunConversion(
        Xml(kV3, "<Раздел1 ПризнакРаскр=\"\">\r\n<Участник НомПоПорРазд1=\"1.1\" Код=\"1\" НаимУч=\"А\">"
                 "<Характеристика ВидУч=\"2\" /></Участник>\r\n<Участник НомПоПорРазд1=\"1.1\" Код=\".\" Прочее=\"x\">"
                 "<Характеристика ВидУч=\"3\" /></Участник>\r\n<Участник НомПоПорРазд1=\"1.2\" Код=\"1\" ИНЗ=\"5\" />"
                 "\r\n</Раздел1>\r\n"));
    ASSERT_EQ(r.code, "0") << r.message;
    const std::string section = SectionText(r, "F118_T1_1");
    EXPECT_NE(section.find("\"1\",\"1\",\"А\",\"2\",\"1\""), std::string::npos) << section;
    EXPECT_NE(section.find("\"1\",\"\",\"\",\"3\",\".\""), std::string::npos) << section;
    EXPECT_NE(section.find("\"1\",\"2\",\"\",\"\",\"1\",\"5\""), std::string::npos) << section;
}

// ИНЗ of Код "2": its first eight characters, then the rest.
TEST(Form0409118, XmlToTextSplitsInzByCode) {
    const Conversion r = test::RunConversion(
        Xml(kV3, "<Раздел1 ПризнакРаскр=\"\">\r\n<Участник НомПоПорРазд1=\"1.1\" Код=\"2\" НаимУч=\"А\" "
                 "ИНЗ=\"1234567890123\" />\r\n</Раздел1>\r\n"));
    ASSERT_EQ(r.code, "0") << r.message;
    EXPECT_NE(SectionText(r, "F118_T1_1").find("\"1\",\"1\",\"А\",\"\",\"2\",\"12345678\",\"90123\",\"A\""),
              std::string::npos);
}

TEST(Form0409118, XmlToTextNumberFailures) {
    std::string parts = "1";
    for (int i = 0; i < 1000; ++i) parts += ".1";
    const test::Outcome cases[] = {
        {Xml(kV3, "<Раздел2 ПризнакРаскр=\"\">\r\n<Участник НомПоПорРазд2=\"1.a\" НаимУч=\"А\" />\r\n</Раздел2>\r\n"),
         "-1", "в XML-file элемент Участник с НомПоПорРазд2=\"1.a\": часть номера не целое число"},
        {Xml(kV3, "<Раздел1 ПризнакРаскр=\"\">\r\n<Участник НомПоПорРазд1=\"" + parts + "\" НаимУч=\"А\" />\r\n</Раздел1>\r\n"),
         "-2222", "НомПоПор: the table holds at most 1000 entries"},
    };
    test::ExpectOutcomes(cases);
    // Text to XML refuses such a number rather than writing it, and a number
    // of an other participant's part with nothing after the dot ("2."),
    // which would come back "2.2" (also after a continuation row).
    const test::Outcome toXml[] = {
        {Text("KUD", kV3, Section("F118_T1_1", {"\"1\",\"a\",\"ООО Альфа\",\"1\",\"1\",\"7701234567\",\"\",\"A\""})),
         "-1", "Ошибка преобразования строки a в число в строке 6"},
        {Text("KUD", kV3, Section("F118_T2_DR", {"\"\",\"\",\"Петров\",\"4\""})), "-1",
         "в Quarn-file в F118_T2_DR нет второй части номера участника: \"\",\"\",\"Петров\",\"4\" в строке 6"},
        {Text("KUD", kV0, Section("F118_T2_DR", {"\"\",\"\",\"\",\"3\",\".\",\"\",\"\",\".\",\"1\",\"0\",\"1\"",
                                                 "\"2\",\"\",\"Иванов\""})),
         "-1", "в Quarn-file в F118_T2_DR нет второй части номера участника: \"2\",\"\",\"Иванов\" в строке 7"},
    };
    test::ExpectOutcomes(toXml);
}

// A row whose number lacks its first part, which the XML cannot give it
// (".1", ".5"), a violation before the first date and a continuation row
// holding what no characteristic carries are refused with their line; a row
// that continues the participant above takes its number.
TEST(Form0409118, TextToXmlRefusesRowsTheXmlHasNoPlaceFor) {
    const char *const participant = R"("","1","ООО Альфа","1","1","7701234567","","A")";
    const char *const withoutCode = R"("01.03.2019","5","1","Н6","","27.5")";
    const char *const withoutDate = R"("","1","1","Н6","1","27.5")";
    const char *const continuation = R"("","","","2","","","","","","","","","","","","","","","","","","0","1")";
    const test::Outcome cases[] = {
        {Text("KUD", kV3, Section("F118_T1_1", {participant})), "-1",
         R"(в Quarn-file в F118_T1_1 нет первой части номера: "","1","ООО Альфа","1","1","7701234567","","A" в строке 6)"},
        {Text("KKO", kV3, Section("F118K_T1_KOD_DR", {withoutCode})), "-1",
         R"(в Quarn-file в F118K_T1_KOD_DR нет первой части номера: "01.03.2019","5","1","Н6","","27.5" в строке 6)"},
        {Text("KUD", kV3, Section("F118_T1_KOD", {withoutDate, R"("01.03.2019","2","1","Н6","1","3")"})), "-1",
         R"(в Quarn-file в F118_T1_KOD строка нарушения без даты: "","1","1","Н6","1","27.5" в строке 6)"},
        {Text("KUD", kV3, Section("F118_T1_1", {R"("1","1","ООО Альфа","1")", continuation})), "0", ""},
        // An other participant's line without the second part of its number would merge with the one above.
        {Text("KUD", kV3, Section("F118_T1_DR", {R"("1","5","А","2","1")", R"("1","","Б","3","6")"})), "-1",
         R"(в Quarn-file в F118_T1_DR строка участника без второй части номера: "1","","Б","3","6" в строке 7)"},
        // ... and a second line of one number, whose values XML to text would merge into the first's.
        {Text("KUD", kV3, Section("F118_T1_DR", {R"("1","5","А","2","1")", R"("1","5","Б","3","6")"})), "-1",
         R"(в Quarn-file в F118_T1_DR вторая строка участника с тем же номером: "1","5","Б","3","6" в строке 7)"},
        // A continuation line carries a characteristic of the participant above it, and nothing else the XML holds.
        {Text("KUD", kV3, Section("F118_T1_1", {continuation})), "-1",
         R"(в Quarn-file в F118_T1_1 строка продолжения без участника над ней: "","","","2","","","","","","","","","","","","","","","","","","0","1" в строке 6)"},
        {Text("KUD", kV3, Section("F118_T1_1", {R"("1","1","ООО Альфа","1")", R"("1","","","2","","9","","","","","","","","","","","","","","","","0","1")"})),
         "-1",
         R"(в Quarn-file в F118_T1_1 строка продолжения со значением, которого XML не несет: "1","","","2","","9","","","","","","","","","","","","","","","","0","1" в строке 7)"},
        {Text("KUD", kV3, Section("F118_T1_1", {R"("1","1","ООО Альфа","1")", R"("2","","","2","","","","","","","","","","","","","","","","","","0","1")"})),
         "-1",
         R"(в Quarn-file в F118_T1_1 строка продолжения с номером другого участника: "2","","","2","","","","","","","","","","","","","","","","","","0","1" в строке 7)"},
    };
    test::ExpectOutcomes(cases);
}

// Each namespace, variant and direction: accepted on its first date, refused
// the day before; another form's namespace and a root without xmlns are
// refused; an xmlns with a further word converts with no date test.
TEST(Form0409118, VersionWindows) {
    struct Variant {
        const char *code;
        const char *kind;
        const char *period;
    } variants[] = {{"KUD", "регулярный отчет", "месячная"},
                    {"KKO", "регулярный отчет по банковской группе", "квартальная"},
                    {"KFL", "Отчет по требованию", "нерегулярная"}};
    struct Version {
        const char *ns;
        const char *floor;
        const char *before;
    } versions[] = {{kV0, "01.10.2016", "30.09.2016"}, {kV2, "02.06.2017", "01.06.2017"}, {kV3, "01.02.2019", "31.01.2019"}};
    const auto iso = [](const char *d) {
        const std::string s(d);
        return s.substr(6, 4) + "-" + s.substr(3, 2) + "-" + s.substr(0, 2);
    };
    std::vector<test::Outcome> cases;
    for (const Variant &v : variants)
        for (const Version &n : versions) {
            cases.push_back({test::QuarnReport(v.code, "0409118", n.ns, "", n.floor, "0"), "0", ""});
            cases.push_back({test::QuarnReport(v.code, "0409118", n.ns, "", n.before, "0"), "-1",
                             "в Quarn-file несовпадение версии МетаДанных и даты отчетности"});
            const std::string floorXml = Xml(n.ns, "", iso(n.floor).c_str(), v.kind, v.period);
            cases.push_back({floorXml, "0", ""});
            cases.push_back({Xml(n.ns, "", iso(n.before).c_str(), v.kind, v.period), "-1",
                             "в XML-file несовпадение версии МетаДанных и даты отчетности"});
        }
    const std::string refusal =
        "версии МетаДанных не равна urn:cbr-ru:rep0409118:v0.1.4.5 или urn:cbr-ru:rep0409118:v2.1.4.5 или "
        "urn:cbr-ru:rep0409118:v3.0.4.5";
    const std::string other = "urn:cbr-ru:rep0409117:v3.0.4.5";
    cases.push_back({test::QuarnReport("KUD", "0409118", other, "", "01.04.2019"), "-1",
                     "в Quarn-file отсутствует версия МетаДанных"});
    cases.push_back({Xml(other.c_str(), ""), "-1", refusal.c_str()});
    std::string noXmlns = Xml(kV3, "");
    noXmlns.replace(noXmlns.find(" xmlns=\""), std::string(" xmlns=\"").size() + std::string(kV3).size() + 1, "");
    cases.push_back({noXmlns, "-1", refusal.c_str()});
    cases.push_back({Xml((std::string(kV3) + " http://www.cbr.ru").c_str(), "", "2010-01-01"), "0", ""});
    test::ExpectOutcomes(cases);
}

}  // namespace
}  // namespace quarnxml::form0409118
