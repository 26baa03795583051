#include <gtest/gtest.h>

#include "core/dispatch_table.h"
#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/roundtrip.h"

namespace quarnxml {
namespace {

using test::ReplaceFirst;

TEST(FormsUP5BUP6AFL, KeysReachTheirConvertersBothWays) {
    for (std::int32_t key : {4450, 6666, 51}) {
        EXPECT_NE(ConverterOf(key, Direction::ToXml), nullptr) << key;
        EXPECT_NE(ConverterOf(key, Direction::ToText), nullptr) << key;
    }
}

TEST(FormsUP5BUP6AFL, VersionAndDateEdges) {
    const char *lateText = "в Quarn-file несовпадение версии МетаДанных и даты отчетности";
    const char *noVersion = "в Quarn-file отсутствует версия МетаДанных";
    const char *lateXml = "в XML-file несовпадение версии МетаДанных и даты отчетности";
    struct Form {
        const char *text, *xml, *ns, *otherNs, *refusal;
        const char *date, *before, *floor;  // text: DD.MM.YYYY after the form code
        const char *isoDate, *isoBefore, *isoFloor;
    } forms[] = {
        {"UP5B/report.txt", "UP5B/regulator.xml", "repUP5B:v1.1.4.5", "repUP5B:v1.2.4.5",
         "версии МетаДанных<>urn:cbr-ru:repUP5B:v1.0.4.5", "KWL 01.10.2016", "KWL 31.07.2016", "KWL 01.08.2016",
         "2016-10-01", "2016-07-31", "2016-08-01"},
        {"UP5B/regulator-v10.xml", "UP5B/regulator-v10.xml", "", "", "", "", "", "", "2016-10-01", "2016-07-31",
         "2016-08-01"},
        {"UP6/report.txt", "UP6/regulator.xml", "repUP6:v1.3.4.5", "repUP6:v1.2.4.5",
         "версии МетаДанных<>urn:cbr-ru:repUP6:v1.3.4.5", "KFK 01.04.2019", "KFK 31.12.2015", "KFK 01.01.2016",
         "2019-04-01", "2015-12-31", "2016-01-01"},
        {"AFL/report.txt", "AFL/regulator.xml", "repAFL:v1.1.4.5", "repAFL:v1.0.4.5",
         "версии МетаДанных<>urn:cbr-ru:repAFL:v1.1.4.5", "KHC 01.04.2019", "KHC 31.12.2015", "KHC 01.01.2016",
         "2019-04-01", "2015-12-31", "2016-01-01"},
    };
    std::vector<test::Outcome> cases;
    for (const Form &f : forms) {
        const std::string xml = test::LoadCase(f.xml).input;
        const std::string isoDate = "ОтчДата=\"" + std::string(f.isoDate) + "\"";
        cases.push_back({ReplaceFirst(xml, isoDate, "ОтчДата=\"" + std::string(f.isoBefore) + "\""), "-1", lateXml});
        cases.push_back({ReplaceFirst(xml, isoDate, "ОтчДата=\"" + std::string(f.isoFloor) + "\""), "0", ""});
        if (*f.ns == '\0') continue;
        const std::string text = test::LoadCase(f.text).input;
        cases.push_back({ReplaceFirst(text, f.date, f.before), "-1", lateText});
        cases.push_back({ReplaceFirst(text, f.date, f.floor), "0", ""});
        cases.push_back({ReplaceFirst(text, f.ns, f.otherNs), "-1", noVersion});
        cases.push_back({ReplaceFirst(xml, f.ns, f.otherNs), "-1", f.refusal});
    }
    // A root of another name holds no namespace of the form.
    const std::string up5 = test::LoadCase("UP5B/regulator.xml").input;
    cases.push_back({ReplaceFirst(ReplaceFirst(up5, "<ФUP5B ", "<ФUP5 "), "</ФUP5B>", "</ФUP5>"), "-1",
                     "версии МетаДанных<>urn:cbr-ru:repUP5B:v1.0.4.5"});
    test::ExpectOutcomes(cases);
}

std::string Input(const char *name) { return test::LoadCase(name).input; }

// A record without its key, given twice where the text holds one line per
// key, or linked to nothing is refused naming the element, the attribute
// and the value; so is a line the XML has no place for, naming its line.
TEST(FormsUP5BUP6AFL, RecordsTheTextCannotPlaceAreRefusedByName) {
    const std::string up5 = Input("UP5B/regulator.xml"), up6 = Input("UP6/regulator.xml"), afl = Input("AFL/regulator.xml");
    const std::string up5Text = Input("UP5B/report.txt"), up6Text = Input("UP6/report.txt");
    const std::string link10 = "<Взаимосвязь НомерВзаимосвязи=\"10\"";
    const std::string borrower3 = "<Заемщик НомерЗаемщ=\"3\" НаименованиеЗаемщ=\"Без источников\"";
    const std::string result10 = "\"10\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"70\"";
    const std::string loan10 = "\"\",\"10\",\"\",\"0\",\"\"";
    const test::Outcome cases[] = {
        {ReplaceFirst(up5, borrower3, "<Заемщик НаименованиеЗаемщ=\"Без источников\""), "-1",
         "в XML-file элемент Заемщик без атрибута НомерЗаемщ"},
        {ReplaceFirst(up5, borrower3, "<Заемщик НомерЗаемщ=\"1\" НаименованиеЗаемщ=\"Без источников\""), "-1",
         "в XML-file элемент Заемщик с НомерЗаемщ=\"1\" указан дважды"},
        {ReplaceFirst(up5, "<Заемщик НомерЗаемщ=\"2\"/>", "<Заемщик НомерЗаемщ=\"1\"/>"), "-1",
         "в XML-file элемент Заемщик с НомерЗаемщ=\"1\" указан дважды"},
        // Раздел2 holds a Заемщик per block of rows: two of one number are two blocks.
        {ReplaceFirst(up5, "<Заемщик НомерЗаемщ=\"10\" ЧАкт", "<Заемщик НомерЗаемщ=\"1\" ЧАкт"), "0", ""},
        {ReplaceFirst(afl, link10, "<Взаимосвязь"), "-1", "в XML-file элемент Взаимосвязь без атрибута НомерВзаимосвязи"},
        {ReplaceFirst(afl, link10, "<Взаимосвязь НомерВзаимосвязи=\"2\""), "-1",
         "в XML-file элемент Взаимосвязь с НомерВзаимосвязи=\"2\" указан дважды"},
        {ReplaceFirst(afl, "ИндивидуальныйКод=\"B7\"", "ИндивидуальныйКод=\"A2\""), "-1",
         "в XML-file элемент АффилированноеЛицо с ИндивидуальныйКод=\"A2\" указан дважды"},
        {ReplaceFirst(afl, "</Форма052>", "</Форма052><Форма052/>"), "-1", "в XML-file элемент Форма052 указан дважды"},
        // UP6 numbers are compared as the text keys them: "007" and "7" are one borrower.
        {ReplaceFirst(up6, "ПНомЗаемщика=\"3\"", "ПНомЗаемщика=\"7\""), "-1",
         "в XML-file элемент Заемщик с ПНомЗаемщика=\"7\" указан дважды"},
        {ReplaceFirst(up6, "<СвязиЗаемщиков ПНомЗаемщика=\"3\"", "<СвязиЗаемщиков ПНомЗаемщика=\"4\""), "-1",
         "в XML-file элемент СвязиЗаемщиков с ПНомЗаемщика=\"4\" не указывает ни на один элемент Заемщик"},
        {ReplaceFirst(up6, "<СсудаЗаемщика ПНомСсуды=\"10\"", "<СсудаЗаемщика ПНомСсуды=\"2\""), "-1",
         "в XML-file элемент СсудаЗаемщика с ПНомСсуды=\"2\" указан дважды"},
        {ReplaceFirst(up6, "<СсудаЗаемщика ПНомСсуды=\"10\"", "<СсудаЗаемщика"), "-1",
         "в XML-file элемент СсудаЗаемщика без атрибута ПНомСсуды"},
        // From text: a second first line of a borrower, a block of Раздел2 without its number.
        {ReplaceFirst(up5Text, "\"3\",\"Без идентификатора\"", "\"1\",\"Без идентификатора\""), "-1",
         "в Quarn-file в строке 27 раздела UP5_11 повторная первая строка записи с НомерЗаемщ=\"1\", первая в строке 26"},
        {ReplaceFirst(up5Text, result10, "\"\"" + result10.substr(4)), "-1",
         "в Quarn-file в строке 47 раздела UP5_21 нет значения 1 (НомерЗаемщ)"},
        // UP6: a loan line without its number, a borrower value two lines give
        // otherwise, a loan or a link number given twice with other values.
        {ReplaceFirst(up6Text, "\"10\",\"2\",\"ООО", "\"10\",\"\",\"ООО"), "-1",
         "в Quarn-file в строке 22 раздела UP6 нет значения 2 (ПНомСсуды)"},
        // A line without ГодНачКИ gives no borrower values where another line has it.
        {ReplaceFirst(up6Text, loan10, "\"\",\"10\",\"Другое имя\",\"0\",\"\""), "0", ""},
        {ReplaceFirst(up6Text, loan10 + ",\"\",\"\",\"A01\",\"\",\"\",\"\",\"\"",
                      "\"\",\"10\",\"Другое имя\",\"0\",\"\",\"\",\"\",\"A01\",\"\",\"\",\"\",\"2010\""),
         "-1",
         "в Quarn-file в строке 25 раздела UP6 значение 3 \"Другое имя\" заемщика \"10\" не то, что в строке 22 "
         "(\"ООО \"Заемщик\"\")"},
        {ReplaceFirst(up6Text, loan10, "\"\",\"2\",\"\",\"0\",\"\""), "-1",
         "в Quarn-file в строке 25 раздела UP6 повторная ссуда с ПНомСсуды=\"2\" заемщика \"10\", первая в строке 22"},
        {ReplaceFirst(up6Text, "\"A02\",\"\",\"\",\"\"", "\"A02\",\"\",\"1\",\"3\""), "-1",
         "в Quarn-file в строке 23 раздела UP6 повторная связь с ПНомСвязи=\"1\" заемщика \"10\", первая в строке 22"},
    };
    test::ExpectOutcomes(cases);
}

// A "56" row of Раздел2 goes to XML as a Заемщик of one result item without
// code, which comes back as that row: the XML of a borrower without children
// stands still after one trip.
TEST(FormUP5B, AResultRowAndItsBorrowerSettleAfterOneTrip) {
    std::string xml = Input("UP5B/regulator.xml");
    std::vector<std::string> trips;
    for (int i = 0; i < 4; ++i) {
        const Conversion r = test::RunConversion(xml);
        ASSERT_EQ(r.code, "0") << i << ": " << r.message;
        xml = r.result.starts_with("<?xml") ? r.result : test::OemToAnsi(r.result);
        trips.push_back(xml);
    }
    EXPECT_EQ(test::Between(trips[1], "<Раздел2>", "</Раздел2>"), test::Between(trips[3], "<Раздел2>", "</Раздел2>"));
    EXPECT_NE(test::LinesWith(trips[0], "\"70\",\"\",\"80\",\"01.07.2016\",\"56\""), "");
    EXPECT_NE(test::LinesWith(trips[2], "\"70\",\"\",\"80\",\"01.07.2016\",\"56\""), "");
}

}  // namespace
}  // namespace quarnxml
