#include <gtest/gtest.h>

#include <string>

#include "forms/0409639/form0409639.h"
#include "forms/0409639/layout.h"
#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/reports.h"
#include "support/roundtrip.h"

namespace quarnxml::form0409639 {
namespace {

using test::ReplaceFirst;

constexpr const char *kXmlDates = "в XML-file несовпадение версии МетаДанных и даты отчетности";

std::string Dated(const std::string &xml, std::string_view from, std::string_view to) {
    std::string out = xml;
    for (std::size_t at = out.find(from); at != std::string::npos; at = out.find(from, at + to.size()))
        out.replace(at, from.size(), to);
    return out;
}

TEST(Form0409639, XmlVersionsAndDates) {
    const std::string v0245 = test::LoadCase("0409639/regulator-v0245.xml").input;  // 2018-12-31
    const std::string v024 = test::LoadCase("0409639/regulator-v024.xml").input;    // 2015-12-31
    const std::string v014 = ReplaceFirst(v024, "rep0409639:v0.2.4.", "rep0409639:v0.1.4.");
    const test::Outcome cases[] = {
        {Dated(v0245, "2018-12-31", "2015-12-31"), "-1", kXmlDates},
        {Dated(v0245, "2018-12-31", "2016-01-01"), "0", ""},
        {Dated(v024, "2015-12-31", "2012-12-31"), "-1", kXmlDates},
        {Dated(v024, "2015-12-31", "2013-01-01"), "0", ""},
        {v024, "0", ""},
        {Dated(v024, "2015-12-31", "2016-01-01"), "-1", kXmlDates},
        // Known, its body runs, and no date admits it.
        {v014, "-1", kXmlDates},
        {Dated(v014, "2015-12-31", "2020-06-01"), "-1", kXmlDates},
        // Namespaces are whole: no body runs for another one.
        {ReplaceFirst(v0245, "rep0409639:v0.2.4.5", "rep0409639:v0.2.4.6"), "-1",
         "версии МетаДанных<> urn:cbr-ru:rep0409639:v0.1.4. или urn:cbr-ru:rep0409639:v0.2.4. или "
         "urn:cbr-ru:rep0409639:v0.2.4.5"},
        // The total is a sum of integers.
        {ReplaceFirst(v0245, "<КолПров>4</КолПров>", "<КолПров>4a</КолПров>"), "-1",
         "Ошибка преобразования строки 4a в число в элементе КолПров"},
    };
    test::ExpectOutcomes(cases);
}

// A report holds each of its values once, a row at most 10,000 texts.
TEST(Form0409639, GroupCapacity) {
    const std::string xml = test::LoadCase("0409639/regulator-v0245.xml").input;
    const std::string row2 = "<СтрРаздел4 НомерСтрРаздел41=\"2\">\r\n";
    auto withReports = [&](const std::string &reports) { return ReplaceFirst(xml, row2, row2 + reports); };
    auto expectFull = [](const std::string &report, const char *table) {
        const Conversion r = test::RunConversion(report);
        EXPECT_EQ(r.code, "-2222");
        EXPECT_NE(r.message.find(table), std::string::npos) << r.message;
    };
    const Conversion twice = test::RunConversion(
        withReports("<Отчет ПорНомОтчета=\"3\">\r\n<РезРассм>а</РезРассм>\r\n<РезРассм>а</РезРассм>\r\n</Отчет>\r\n"));
    EXPECT_EQ(twice.code, "-1");
    EXPECT_EQ(twice.message, "в XML-file элемент РезРассм указан дважды в элементе Отчет с ПорНомОтчета=\"3\"");
    // 2,500 reports of four texts beside the row's own of one: 10,001 texts in the row.
    std::string reports;
    for (int i = 0; i < 2'500; ++i)
        reports += "<Отчет ПорНомОтчета=\"1\">\r\n<РезРассм>а</РезРассм>\r\n<НомерПрот>1</НомерПрот>\r\n"
                   "<ДатаПредст>2019-01-01</ДатаПредст>\r\n<ДатаПрот>2019-01-02</ДатаПрот>\r\n</Отчет>\r\n";
    expectFull(withReports(reports), "RowRecords");
}

// The v0.1.4. body, which no date admits, run on a descriptor that admits it.
TEST(Form0409639, OldestBodyCalledDirectly) {
    constexpr FormVersion kAdmitted[] = {
        {"urn:cbr-ru:rep0409639:v0.1.4.", {}, From(Dotted("01.01.2000")), nullptr, ReadData, nullptr,
         &kV014}};
    FormDescriptor form = kForm0409639;
    form.versions = kAdmitted;
    const std::string xml = ReplaceFirst(test::LoadCase("0409639/regulator-v024.xml").input, "rep0409639:v0.2.4.",
                                         "rep0409639:v0.1.4.");
    const Conversion r = test::RunForm(form, xml);
    ASSERT_EQ(r.code, "0") << r.message;
    const std::string text = test::OemToAnsi(r.result);
    // Row 2.7 is not in its table: it follows the table's rows, without title;
    // section 1 carries no comments.
    EXPECT_EQ(test::Between(text, "BEGIN_FORM F639_1 FULL\r\n", "END_FORM F639_1 0"),
              "BEGIN_FORM F639_1 FULL\r\n"
              "\"\",\"2.7\",\"1\",\"Правила действий службы\",\"Правление\",\"01.04.2014\",\"действует\",\"\",\"1\",\"44\","
              "\"\"\r\n"
              "\"\",\"2.7\",\"\",\"Номер не точный\",\"\",\"\",\"\",\"\",\"1\",\"0\",\"44\"\r\n"
              "END_FORM F639_1 0");
    // Fixed rows: eleven values, the row's comment on each of its lines;
    // free rows: no comment; no general comments.
    EXPECT_EQ(test::Between(text, "BEGIN_FORM F639_4 FULL\r\n", "END_FORM F639_4 0"),
              "BEGIN_FORM F639_4 FULL\r\n"
              "\"1\",\"О выполнении планов проверок\",\"1\",\"15.03.2015\",\"принят\",\"3\",\"\",\"комментарий строки "
              "1\",\"1\",\"1\",\"\"\r\n"
              "\"1\",\"\",\"2\",\"\",\"принят\",\"5\",\"\",\"комментарий строки 1\",\"1\",\"0\",\"1\"\r\n"
              "\"2\",\"О принятых мерах по выполнению рекомендаций\",\"1\",\"\",\"к сведению\",\"\",\"\",\"комментарий "
              "строки 2\",\"1\",\"2\",\"\"\r\n"
              "END_FORM F639_4 0");
    EXPECT_EQ(test::LinesWith(text, "\"5\",\"О резервах\""), "\"5\",\"О резервах\",\"1\",\"\",\"\",\"8\",\"\",\"\",\"S\",\"1\",\"1\",\"\"\n");
    EXPECT_EQ(text.find("F639_5"), std::string::npos);
}


TEST(Form0409639, TextVersionsAndDates) {
    const std::string v0245 = test::LoadCase("0409639/report-v0245.txt").input;    // 01.01.2016
    const std::string v024 = test::LoadCase("0409639/report-v024-empty.txt").input;  // 01.01.2013
    const char *dates = "в Quarn-file несовпадение версии МетаДанных и даты отчетности";
    const std::string v014 = ReplaceFirst(v024, "rep0409639:v0.2.4.", "rep0409639:v0.1.4.");
    const test::Outcome cases[] = {
        {v0245, "0", ""},
        {Dated(v0245, "01.01.2016", "31.12.2015"), "-1", dates},
        {v024, "0", ""},
        {Dated(v024, "01.01.2013", "31.12.2012"), "-1", dates},
        {Dated(v024, "01.01.2013", "31.12.2015"), "0", ""},
        {Dated(v024, "01.01.2013", "01.01.2016"), "-1", dates},
        {v014, "-1", dates},
        {Dated(v014, "01.01.2013", "01.06.2020"), "-1", dates},
        // Whole namespaces; without one the date is not checked against a version.
        {ReplaceFirst(v0245, "rep0409639:v0.2.4.5", "rep0409639:v0.2.4.51"), "-1",
         "в Quarn-file отсутствует версия МетаДанных"},
        {Dated(ReplaceFirst(v024, "urn:cbr-ru:rep0409639:v0.2.4.", ""), "01.01.2013", "01.01.2099"), "-1",
         "в Quarn-file отсутствует версия МетаДанных"},
        // A date that is none is refused as the header is read, whatever the namespace.
        {Dated(ReplaceFirst(v024, "urn:cbr-ru:rep0409639:v0.2.4.", ""), "01.01.2013", "xx.01.2013"), "-2222",
         "в Quarn-file недопустимая дата xx.01.2013 в строке 1"},
    };
    test::ExpectOutcomes(cases);
}

// The v0.1.4. writer, which no date admits, run on a descriptor that admits
// it: no row comments, КодКомм in section 3, ТекстКомм for the comments of
// rows 1 and 2, no general comments, Раздел4КоммРазд always.
TEST(Form0409639, OldestWriterCalledDirectly) {
    constexpr FormVersion kAdmitted[] = {
        {"urn:cbr-ru:rep0409639:v0.1.4.", From(Dotted("01.01.2000")), {}, WriteData, nullptr, nullptr,
         &kV014}};
    FormDescriptor form = kForm0409639;
    form.versions = kAdmitted;
    const std::string text = ReplaceFirst(test::LoadCase("0409639/report-v024.txt").input, "rep0409639:v0.2.4.",
                                          "rep0409639:v0.1.4.");
    const Conversion r = test::RunForm(form, ReplaceFirst(text, "BEGIN_FORM F639_FTX4 FULL\r\n\"раздел 4\"\r\n",
                                                          "BEGIN_FORM F639_FTX4 FULL\r\n"));
    ASSERT_EQ(r.code, "0") << r.message;
    const std::string data = test::Between(r.result, "<Данные639 Ид=\"1\">", "</Данные639>");
    EXPECT_NE(data.find("<Раздел1КоммСтр>\r\n</Раздел1КоммСтр>"), std::string::npos) << data;
    EXPECT_NE(data.find("<СтрРаздел4 НомерСтрРаздел41=\"2\" >\r\n<ТекстКомм>\r\n</ТекстКомм>"), std::string::npos);
    EXPECT_NE(data.find("<Раздел4КоммРазд>\r\n</Раздел4КоммРазд>\r\n</Данные639>"), std::string::npos);
    EXPECT_EQ(data.find("ОбщКомм"), std::string::npos);
    // Section 3 comments under КодКомм, from F639_FTX3_1.
    const std::string withComment = ReplaceFirst(text, "BEGIN_FORM F639_4 FULL",
                                                 "BEGIN_FORM F639_FTX3_1 FULL\r\n\"план\"\r\nEND_FORM F639_FTX3_1 0\r\n"
                                                 "BEGIN_FORM F639_4 FULL");
    EXPECT_NE(test::RunForm(form, withComment).result.find("<Комментарии КодКомм=\"1\">"), std::string::npos);
}

// The fixed row tables of section 1: 35 rows in v0.2.4.5, 42 in v0.2.4.
// and 43 in v0.1.4., each version's ordinal its place.
TEST(Form0409639, Section1Tables) {
    const auto v0245 = Section1Rows(kV0245, false);
    const auto later = Section1Rows(kV0245, true);
    const auto v024 = Section1Rows(kV024, false);
    const auto v014 = Section1Rows(kV014, false);
    ASSERT_EQ(v0245.size(), 35u);
    ASSERT_EQ(v024.size(), 42u);
    ASSERT_EQ(v014.size(), 43u);
    EXPECT_EQ(v0245[14].code, "9.6");
    EXPECT_EQ(v0245[14].title, "правовым риском;");
    EXPECT_EQ(later[14].title, "риском концентрации;");
    EXPECT_EQ(later[16].title, "иными значимыми для КО рисками (указать виды рисков и соответствующие документы);");
    EXPECT_EQ(v0245[34].code, "12.14");
    EXPECT_EQ(v024[12].code, "2.7");
    EXPECT_EQ(v024[13].code, "3");
    EXPECT_EQ(v014[12].code, "3");
    EXPECT_EQ(v024.back().code, "10.12");
    EXPECT_EQ(v014.back().code, "10.14");
}

// Text to XML refuses a number of section 3 that is none where the XML
// holds one: a count XML to text sums, a listed branch's number. A branch
// number of any size converts, and comes back.
TEST(Form0409639, TextToXmlRefusesNumbersThatAreNone) {
    const std::string v0245 = test::LoadCase("0409639/report-v0245.txt").input;
    const std::string v024 = test::LoadCase("0409639/report-v024.txt").input;
    const test::Outcome cases[] = {
        {ReplaceFirst(v0245, "\"2.1\",\"\",\"4\"", "\"2.1\",\"\",\"x\""), "-1",
         "Ошибка преобразования строки x в число в строке 42"},
        {ReplaceFirst(v024, "\"2.2\",\"5\",\"0\"", "\"2.2\",\"x\",\"0\""), "-1",
         "Ошибка преобразования строки x в число в строке 26"},
        {ReplaceFirst(v024, "\"2.2\",\"5\",\"0\"", "\"2.2\",\"101\",\"0\""), "0", ""},
        {ReplaceFirst(v024, "\"2.2\",\"5\",\"0\"", "\"2.2\",\"0\",\"0\""), "0", ""},
    };
    test::ExpectOutcomes(cases);
    test::Trip trip;
    ASSERT_NO_FATAL_FAILURE(test::ThereAndBack(ReplaceFirst(v024, "\"2.2\",\"5\",\"0\"", "\"2.2\",\"101\",\"0\""), trip));
    EXPECT_NE(trip.back.find("\"2.2. в филиалах\",\"2.2\",\"101\",\"0\""), std::string::npos) << trip.back;
}

// XML to text refuses a record it would drop, merge or give to another,
// naming the element, the attribute and the value: a key left out or empty,
// one given twice where the text has room for one, a document number out of
// turn, a code the form has no place for, a link to nothing.
TEST(Form0409639, XmlRecordsRefusedNamingThem) {
    const std::string bare = test::LoadCase("0409639/regulator-v0245-bare.xml").input;
    const std::string v0245 = test::LoadCase("0409639/regulator-v0245.xml").input;
    const std::string v024 = test::LoadCase("0409639/regulator-v024.xml").input;
    const std::string row = "<СтрРаздел1 НомерСтрРаздел1=\"9.7\" ОтсНал=\"1\">\r\n";
    const std::string document = "<Документ ПорНомДок=\"1\" >\r\n";
    auto inData = [](const std::string &xml, const std::string &what) {
        return ReplaceFirst(xml, "</Данные639>", what + "</Данные639>");
    };
    const test::Outcome cases[] = {
        {ReplaceFirst(bare, document, "<Документ>\r\n"), "-1", "в XML-file элемент Документ без атрибута ПорНомДок"},
        {ReplaceFirst(bare, row, row + "</СтрРаздел1>\r\n" + row), "-1",
         "в XML-file элемент СтрРаздел1 с НомерСтрРаздел1=\"9.7\" указан дважды"},
        {ReplaceFirst(bare, document, document + "</Документ>\r\n" + document), "-1",
         "в XML-file элемент Документ с ПорНомДок=\"1\" указан дважды"},
        // The first four characters of the number, leading zeros aside.
        {ReplaceFirst(bare, document, document + "</Документ>\r\n<Документ ПорНомДок=\"00012\">\r\n"), "-1",
         "в XML-file элемент Документ с ПорНомДок=\"00012\" указан дважды"},
        {ReplaceFirst(bare, document, "<Документ ПорНомДок=\"2\" >\r\n"), "-1",
         "в XML-file элемент СтрРаздел1 с НомерСтрРаздел1=\"9.7\" без элемента Документ с ПорНомДок=\"1\""},
        {ReplaceFirst(bare, document, "<Документ ПорНомДок=\"1a\" >\r\n"), "-1",
         "в XML-file элемент Документ с ПорНомДок=\"1a\" не является номером документа"},
        {ReplaceFirst(bare, "<Раздел1КоммСтр>\r\n",
                      "<Раздел1КоммСтр>\r\n<СтрРаздел1 НомерСтрРаздел1=\"9.7\"><ТекстКомм>а</ТекстКомм></СтрРаздел1>"
                      "<СтрРаздел1 НомерСтрРаздел1=\"9.7\"><ТекстКомм>б</ТекстКомм></СтрРаздел1>\r\n"),
         "-1", "в XML-file элемент СтрРаздел1 с НомерСтрРаздел1=\"9.7\" указан дважды"},
        {inData(bare, "<Раздел2КоммСтр><СтрРаздел2 НомерСтрРаздел2=\"7\"><ТекстКомм>а</ТекстКомм></СтрРаздел2>"
                      "</Раздел2КоммСтр>"),
         "-1", "в XML-file элемент СтрРаздел2 с НомерСтрРаздел2=\"7\" не указывает ни на один элемент СтрРаздел2"},
        {ReplaceFirst(v0245, "<Филиал РегНомФил=\"350/12\">", "<Филиал>"), "-1",
         "в XML-file элемент Филиал без атрибута РегНомФил"},
        {ReplaceFirst(v0245, "<Комментарии КодКомм3=\"2\">", "<Комментарии КодКомм3=\"3\">"), "-1",
         "в XML-file элемент Комментарии с КодКомм3=\"3\" не предусмотрен"},
        {ReplaceFirst(v0245, "<Комментарии КодКомм3=\"2\">", "<Комментарии КодКомм3=\"1\">"), "-1",
         "в XML-file элемент Комментарии с КодКомм3=\"1\" указан дважды"},
        {ReplaceFirst(v0245, "<Комментарии КодКомм3=\"2\">", "<Комментарии>"), "-1",
         "в XML-file элемент Комментарии без атрибута КодКомм3"},
        {ReplaceFirst(v0245, "<СтрРаздел4 НомерСтрРаздел41=\"2\">", "<СтрРаздел4 НомерСтрРаздел41=\"1\">"), "-1",
         "в XML-file элемент СтрРаздел4 с НомерСтрРаздел41=\"1\" указан дважды"},
        {ReplaceFirst(v0245, "<Отчет ПорНомОтчета=\"10\">", "<Отчет>"), "-1",
         "в XML-file элемент Отчет без атрибута ПорНомОтчета"},
        // A named row is known by its number and its name.
        {ReplaceFirst(v0245, " НаимСтр=\"О внешнем аудите\"", ""), "-1", "в XML-file элемент СтрРаздел4 без атрибута НаимСтр"},
        {ReplaceFirst(v0245, "<ПорНом ПорНом=\"2\" ПередачаФункц=\"Комплаенс\" >", "<ПорНом ПередачаФункц=\"Комплаенс\" >"),
         "-1", "в XML-file элемент ПорНом без атрибута ПорНом"},
        {ReplaceFirst(v0245, "<ПорНом ПорНом=\"2\"", "<ПорНом ПорНом=\"1\""), "-1",
         "в XML-file элемент ПорНом с ПорНом=\"1\" указан дважды"},
        // The older versions always write ОтсНал "1".
        {ReplaceFirst(v024, "<СтрРаздел1 НомерСтрРаздел1=\"2.7\" ОтсНал=\"1\">", "<СтрРаздел1 НомерСтрРаздел1=\"2.7\">"),
         "-1", "в XML-file элемент СтрРаздел1 без атрибута ОтсНал"},
        {ReplaceFirst(v0245, "<Примеч>второй</Примеч>", "<Примеч>второй</Примеч><Примеч>второй</Примеч>"), "-1",
         "в XML-file элемент Примеч указан дважды в элементе Филиал с РегНомФил=\"350/2\""},
        {ReplaceFirst(v0245, "</ТекстКомм>\r\n</Раздел1КоммРазд>", "</ТекстКомм>\r\n<ТекстКомм>а</ТекстКомм>\r\n</Раздел1КоммРазд>"),
         "-1", "в XML-file элемент ТекстКомм указан дважды в элементе Раздел1КоммРазд"},
        {ReplaceFirst(v024, "<ОбщиеКомментарииСтр1_2 КодКомм4=\"2\" >", "<ОбщиеКомментарииСтр1_2 КодКомм4=\"3\" >"),
         "-1", "в XML-file элемент ОбщиеКомментарииСтр1_2 с КодКомм4=\"3\" не предусмотрен"},
        {ReplaceFirst(v024, "<Филиал РегНомФил=\"350/3\">", "<Филиал РегНомФил=\"350/\">"), "-1",
         "Ошибка преобразования строки  в число в элементе Филиал с РегНомФил=\"350/\""},
        // The older versions read a row's comment from a line of its title or
        // name: a comment of a row the report does not hold, or of a named row
        // without name, has none.
        {ReplaceFirst(v024, "<СтрРаздел4 НомерСтрРаздел43=\"5\" >", "<СтрРаздел4 НомерСтрРаздел43=\"7\" >"), "-1",
         "в XML-file элемент СтрРаздел4 с НомерСтрРаздел43=\"7\" не указывает ни на один элемент СтрРаздел4 с НаимСтр"},
        {ReplaceFirst(v024, " НаимСтр=\"О резервах\"", ""), "-1",
         "в XML-file элемент СтрРаздел4 с НомерСтрРаздел43=\"5\" не указывает ни на один элемент СтрРаздел4 с НаимСтр"},
        {ReplaceFirst(v024, "<СтрРаздел4 НомерСтрРаздел41=\"2\" >", "<СтрРаздел4 НомерСтрРаздел41=\"3\" >"), "-1",
         "в XML-file элемент СтрРаздел4 с НомерСтрРаздел41=\"3\" не указывает ни на один элемент СтрРаздел4"},
    };
    test::ExpectOutcomes(cases);
}

// Text to XML: a named row's line names it where its closing values are the
// naming marks, as its last values however the line is laid out, or where it
// carries a name: a line never takes another row's name in place of its own.
TEST(Form0409639, NamedRowLinesNameTheirRow) {
    const std::string text = test::LoadCase("0409639/report-v0245.txt").input;
    const std::string naming = "\"7\",\"Об обучении\",\"1\",\"\",\"принят\",\"\",\"\",\"\",\"S\",\"1\",\"1\",\"\"";
    const std::string named = "<СтрРаздел4 НомерСтрРаздел42=\"7\" НаимСтр=\"Об обучении\">";
    const std::string cases[] = {
        text,
        ReplaceFirst(text, naming, "\"7\" , \"Об обучении\",\"1\",\"\",\"принят\",\"\",\"\",\"\", \"S\" ,\"1\",\"1\",\"\"  "),
        ReplaceFirst(text, naming, "\"7\",\"Об обучении\",\"1\",\"\",\"принят\",\"\",\"\",\"\",\"\",\"1\",\"1\",\"\""),
        ReplaceFirst(text, naming, "\"7\",\"Об обучении\",\"1\",\"\",\"принят\",\"\",\"\",\"\",\"P\",\"1\",\"0\",\"1\""),
    };
    for (const std::string &c : cases) {
        ASSERT_NE(c.find("Об обучении"), std::string::npos);
        const Conversion r = test::RunConversion(c);
        ASSERT_EQ(r.code, "0") << r.message;
        EXPECT_NE(r.result.find(named), std::string::npos) << c.substr(c.find("\"7\""), 90);
    }
}

// What text to XML writes from a line that lacks a value comes back: a row
// number left empty is a row of its own, after the table's; a comment of a
// row no part has, or past a named row's lines, stands on a line of its own
// in the fixed part, where text to XML reads it back.
TEST(Form0409639, RecordsOfEmptyNumbersAndCommentsWithoutLinesKeepALine) {
    const std::string bare = test::LoadCase("0409639/regulator-v0245.xml").input;
    struct Case {
        std::string xml;
        const char *line;
    } cases[] = {
        {ReplaceFirst(bare, "<СтрРаздел1 НомерСтрРаздел1=\"9.6\" ОтсНал=\"1\">", "<СтрРаздел1 ОтсНал=\"1\">"),
         "\"\",\"\",\"1\",\"Политика по правовому риску\",\"Правление\",\"\",\"\",\"\",\"1\",\"36\",\"\""},
        {ReplaceFirst(bare, "<СтрРаздел4 НомерСтрРаздел4=\"8\" >", "<СтрРаздел4 НомерСтрРаздел4=\"9\" >"),
         "\"9\",\"\",\"\",\"\",\"\",\"\",\"\",\"строка после пропуска\",\"1\",\"9\",\"\""},
        {ReplaceFirst(bare, "<СтрРаздел4 НомерСтрРаздел4=\"5\" >", "<СтрРаздел4 НомерСтрРаздел4=\"8\" >"),
         "\"8\",\"\",\"\",\"\",\"\",\"\",\"\",\"обучение продолжается\",\"1\",\"8\",\"\""},
    };
    for (const Case &c : cases) {
        const Conversion r = test::RunConversion(c.xml);
        ASSERT_EQ(r.code, "0") << r.message;
        EXPECT_NE(test::OemToAnsi(r.result).find(std::string(c.line) + "\r\n"), std::string::npos) << c.line;
    }
}

// An attribute the form does not read, on every element of the data that
// carries attributes, changes nothing: each record is still the one its key
// names.
TEST(Form0409639, AttributesTheFormDoesNotReadChangeNothing) {
    const test::CorpusCase c = test::LoadCase("0409639/regulator-v0245.xml");
    const std::size_t to = c.input.find("</Данные639>");
    ASSERT_NE(to, std::string::npos);
    std::string xml;
    std::size_t at = c.input.find("<Данные639 Ид=\"1\">");
    xml = c.input.substr(0, at);
    while (at < to) {
        const std::size_t end = c.input.find('>', at);
        std::size_t close = end;
        if (c.input[close - 1] == '/') --close;
        while (c.input[close - 1] == ' ') --close;
        xml += c.input.substr(at, close - at);
        if (c.input.substr(at, close - at).find('=') != std::string::npos) xml += " Прочее=\"x\"";
        const std::size_t next = c.input.find('<', end);
        xml += c.input.substr(close, next - close);
        at = next;
    }
    xml += c.input.substr(to);
    ASSERT_NE(xml.find("<Филиал РегНомФил=\"350/2\" Прочее=\"x\">"), std::string::npos);
    const Conversion r = test::RunConversion(xml);
    ASSERT_EQ(r.code, "0") << r.message;
    EXPECT_EQ(r.result, test::RunConversion(c.input).result);
}

}  // namespace
}  // namespace quarnxml::form0409639
