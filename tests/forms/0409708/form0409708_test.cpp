/*
 * Checks the conversion of this form from XML to text, on a stored regulator file and on small
 * documents built here. The stored file is converted to text and back and compared with itself,
 * then altered to provoke refusals. For the row rules, Specialists puts a fragment into a complete
 * report, SpecialistsText converts it, and the tests compare the lines of one section.
 */
#include <gtest/gtest.h>

#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/roundtrip.h"

namespace quarnxml::form0409708 {
namespace {

using test::Between;
using test::LinesWith;

// XML to text to XML keeps the data element and the controllers.
TEST(Form0409708, XmlRoundTripKeepsItsData) {
    const std::string xml = test::LoadCase("0409708/regulator.xml").input;
    test::Trip trip;
    // A fatal assertion inside ThereAndBack only leaves that function. This wrapper ends the test
    // as well, so the comparisons below do not run on a trip that was never filled.
    ASSERT_NO_FATAL_FAILURE(test::ThereAndBack(xml, trip));
    const std::string data = Between(xml, "<Данные708", "</Данные708 >");
    // With an empty extract there would be no lines to look for, and the comparisons could pass
    // without testing anything.
    ASSERT_FALSE(data.empty());
    // Workers come back in the order of their numbers as texts.
    EXPECT_EQ(LinesWith(Between(trip.back, "<Данные708", "</Данные708 >"), "Номер_Работника=\"7\""),
              LinesWith(data, "Номер_Работника=\"7\""));
    EXPECT_EQ(LinesWith(trip.back, "<Лицензии "), LinesWith(data, "<Лицензии "));
    EXPECT_EQ(LinesWith(trip.back, "<Организации "), LinesWith(data, "<Организации "));
    EXPECT_EQ(LinesWith(trip.back, "<Штат "), LinesWith(data, "<Штат "));
    // Controllers are looked up in the whole document on both sides, because data holds only what
    // lies inside Данные708.
    EXPECT_EQ(LinesWith(trip.back, "<Контролер "), LinesWith(xml, "<Контролер "));
    // Workers and certificates are compared by size only: the text orders them by worker number as
    // text, where "10" precedes "9", so their order may change although nothing is lost.
    EXPECT_EQ(LinesWith(trip.back, "<Работники ").size(), LinesWith(data, "<Работники ").size());
    EXPECT_EQ(LinesWith(trip.back, "<Аттестаты ").size(), LinesWith(data, "<Аттестаты ").size());
}

// The first permitted day is pinned from both sides: 2015-12-31 is refused and 2016-01-01 passes.
// A wrong namespace or date gives -1, while a missing ОтчДата gives -2222.
TEST(Form0409708, RefusesOtherNamespacesAndEarlyDates) {
    const std::string xml = test::LoadCase("0409708/regulator.xml").input;
    const test::Outcome cases[] = {
        {test::ReplaceFirst(xml, "v0.1.4.5", "v0.1.4.6"), "-1",
         "версии МетаДанных<>urn:cbr-ru:rep0409708:v0.1.4.5"},
        // The namespace is xmlns's value, not another attribute's.
        {test::ReplaceFirst(xml, "<Ф0409708 xmlns=\"urn:cbr-ru:rep0409708:v0.1.4.5\"",
                           "<Ф0409708 a=\"urn:cbr-ru:rep0409708:v0.1.4.5\" xmlns=\"urn:other\""),
         "-1", "версии МетаДанных<>urn:cbr-ru:rep0409708:v0.1.4.5"},
        {test::ReplaceFirst(xml, "ОтчДата=\"2019-04-01\"", "ОтчДата=\"2015-12-31\""), "-1",
         "в XML-file несовпадение версии МетаДанных и даты отчетности"},
        {test::ReplaceFirst(xml, "ОтчДата=\"2019-04-01\"", "ОтчДата=\"2016-01-01\""), "0", ""},
        {test::ReplaceFirst(xml, "ОтчДата=", "Дата="), "-2222", "Not found REP_DATE in XML-file: элемент Ф0409708 без атрибута ОтчДата"},
    };
    test::ExpectOutcomes(cases);
}

// A report of specialists in small, its data element's content given.
std::string Specialists(const std::string &data) {
    // The namespace is the accepted one and the date lies after the first permitted day, so a
    // refusal points to data and not to what surrounds it. The fragment is pasted in as it stands,
    // so callers pass markup.
    return "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n"
           "<Ф0409708 xmlns=\"urn:cbr-ru:rep0409708:v0.1.4.5\" ОтчДата=\"2019-01-01\">\r\n"
           "<Составитель КодОрг=\"1\"/>\r\n<Данные708 Ид=\"1\">\r\n" +
           data + "\r\n</Данные708>\r\n<ИнфПК ИмяПК=\"QUARN\"/>\r\n</Ф0409708>\r\n";
}

// The text of a report of specialists in small, which must convert.
std::string SpecialistsText(const std::string &data) {
    // ASSERT_EQ cannot be used in a function that returns a value. EXPECT_EQ reports the
    // converter's message and goes on, so the caller's own comparison may fail too.
    const Conversion r = test::RunConversion(Specialists(data));
    EXPECT_EQ(r.code, "0") << r.message;
    // Callers match Cyrillic marks such as ШТ against their own literals, so the result is changed
    // from OEM to ANSI first.
    return test::OemToAnsi(r.result);
}

TEST(SpecialistsTemplate, EachLineHasItsOwnHeadMarkAndAWorkerWithoutNumberStandsFirst) {
    // A certificate is the head's by its own Руководитель, not by its
    // worker's; the entries without a worker number are the worker of the
    // empty number, whose lines come first; staff come last.
    const std::string text = SpecialistsText(
        "<Данные_Аттестатов><Аттестаты Номер_ПП=\"1\" Номер_Работника=\"9\" Руководитель=\"Да\"/>"
        "<Аттестаты Номер_ПП=\"2\" Номер_Работника=\"\" Руководитель=\"Нет\"/></Данные_Аттестатов>\r\n"
        "<Штат><Штат Штат_Всего=\"3\"/></Штат>\r\n"
        "<Данные_Работников><Работники Номер_Работника=\"10\" Руководитель=\"Да\"/>"
        "<Работники Номер_Работника=\"9\" Руководитель=\"?\"/></Данные_Работников>");
    // Certificate 2 has an empty worker number and leads. Worker "10" precedes "9", and
    // certificate 1 follows the line of its worker 9. "Да" gives ИР for a worker and АР for a
    // certificate, while "Нет" and "?" give ИС and АС, so worker 9 is ИС although his certificate
    // is АР.
    EXPECT_EQ(Between(text, "BEGIN_FORM F708 FULL", "END_FORM F708 0"),
              "BEGIN_FORM F708 FULL\r\n"
              "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"2\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"АС\",\"6\",\"1\",\"\"\r\n"
              "\"10\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"ИР\",\"1\",\"1\",\"\"\r\n"
              "\"9\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"ИС\",\"5\",\"1\",\"\"\r\n"
              "\"9\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"1\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"АР\",\"2\",\"1\",\"\"\r\n"
              "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"3\",\"\",\"\",\"ШТ\",\"4\",\"1\",\"\"\r\n"
              "END_FORM F708 0");
}

TEST(SpecialistsTemplate, RecordsAreTheirElementsAndAHeadMarkIsRequired) {
    // A licence is one by its element, whatever it carries; what stands
    // inside a record is no record.
    const std::string text = SpecialistsText(
        "<Данные_Лицензий><Лицензии/><Лицензии Номер_ПП=\"2\"><Прочее Наим_Орг=\"x\"/></Лицензии>"
        "</Данные_Лицензий>\r\n<Штат><Штат Штат_Всего=\"3\"><Штат Штат_Всего=\"4\"/></Штат></Штат>");
    // The first licence has no attributes and still gets a line. The second shows its number 2,
    // but the "x" of the nested Прочее appears nowhere.
    EXPECT_EQ(Between(text, "BEGIN_FORM F708_02 FULL", "END_FORM F708_02 0"),
              "BEGIN_FORM F708_02 FULL\r\n"
              "\"\",\"\",\"\",\"\",\"\",\"L\",\"1\",\"1\",\"\"\r\n"
              "\"2\",\"\",\"\",\"\",\"\",\"L\",\"1\",\"1\",\"\"\r\n"
              "END_FORM F708_02 0");
    // Of the three nested Штат elements the outer one is a container, the middle one is the record
    // with 3, and the innermost, with 4, lies inside a record and gives no line.
    EXPECT_EQ(LinesWith(text, "\"ШТ\""),
              LinesWith("\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"3\",\"\",\"\",\"ШТ\",\"4\",\"1\",\"\"\r\n", "ШТ"));
    // An absent Руководитель and a blank one are both refused, with different messages, and a
    // single space counts as empty. An unfamiliar value is not refused: the "?" in the test above
    // converts.
    const test::Outcome cases[] = {
        {Specialists("<Данные_Работников><Работники Номер_Работника=\"1\"/></Данные_Работников>"), "-1",
         "в XML-file элемент Работники без атрибута Руководитель"},
        {Specialists("<Данные_функций><Функции Номер_Работника=\"1\" Руководитель=\" \"/></Данные_функций>"), "-1",
         "в XML-file элемент Функции с пустым атрибутом Руководитель"},
        {Specialists("<Данные_Аттестатов><Аттестаты/></Данные_Аттестатов>"), "-1",
         "в XML-file элемент Аттестаты без атрибута Руководитель"},
    };
    test::ExpectOutcomes(cases);
}

}  // namespace
}  // namespace quarnxml::form0409708
