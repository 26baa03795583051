#include <gtest/gtest.h>

#include <string>

#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/reports.h"
#include "support/roundtrip.h"

namespace quarnxml::form0409157 {
namespace {

// A version 1.0.4.5 report with these elements in Данные157.
std::string Report(std::string_view data) {
    return test::XmlReport("Ф0409157",
                           "xmlns=\"urn:cbr-ru:rep0409157:v1.0.4.5\" ОтчДата=\"2018-04-01\" Периодичность=\"месячная\"",
                           "<Данные157 Ид=\"1\">\r\n" + std::string(data) + "</Данные157>\r\n");
}

std::string Creditor(std::string_view number) {
    return "<Кредиторы><КредиторыДанные НомерПоПорядку=\"1\" Тип=\"1\"/><КредиторыДанные НомерПоПорядку=\"" +
           std::string(number) + "\" Тип=\"2\"/></Кредиторы>\r\n";
}

// A creditor carries its number, whose integer part XML to text reads from 1
// to 1000; what follows the first dot is value 2, dots and all. A number on
// an element the form reads as no creditor is none.
TEST(Form0409157, XmlToTextTakesCreditorNumbersFrom1To1000) {
    struct Case {
        std::string data;
        const char *code;
        const char *message;
    } cases[] = {
        {Creditor("1000.7"), "0", ""},
        {Creditor("-1"), "-2222",
         "в XML-file элемент КредиторыДанные с НомерПоПорядку=\"-1\": НомерПоПорядку -1 вне диапазона от 1 до 1000"},
        {Creditor("x.1"), "-2222", "в XML-file элемент КредиторыДанные с НомерПоПорядку=\"x.1\": номер не целое число"},
        {Creditor(".5"), "-2222", "в XML-file элемент КредиторыДанные с НомерПоПорядку=\".5\": номер не целое число"},
        {Creditor("") , "-1", "в XML-file элемент КредиторыДанные с пустым атрибутом НомерПоПорядку"},
        {"<Кредиторы><КредиторыДанные Тип=\"1\"/></Кредиторы>\r\n", "-1",
         "в XML-file элемент КредиторыДанные без атрибута НомерПоПорядку"},
        {Creditor("1") + "<Справочно><Факты ОбщСумма=\"1\" НомерПоПорядку=\"0\"/></Справочно>\r\n", "0", ""},
        {Creditor("1") + "<Кредиторы><Прочее НомерПоПорядку=\"0\"/></Кредиторы>\r\n", "0", ""},
        // One total a reference element, as text to XML writes one a line.
        {"<Справочно><Факты ОбщСумма=\"1\"/><Факты ОбщСумма=\"2\"/></Справочно>\r\n", "-1",
         "в XML-file элемент Факты указан дважды"},
    };
    for (const Case &c : cases) {
        const Conversion r = test::RunConversion(Report(c.data));
        EXPECT_EQ(r.code, c.code) << c.data;
        EXPECT_EQ(r.message, c.message) << c.data;
    }
    struct Number {
        const char *number, *values;
    } numbers[] = {{"1000.7", "\"1000\",\"7\",\"2\""}, {"3.1.2", "\"3\",\"1.2\",\"2\""}, {"4", "\"4\",\"\",\"2\""}};
    for (const Number &n : numbers) {
        const Conversion r = test::RunConversion(Report(Creditor(n.number)));
        EXPECT_NE(test::OemToAnsi(r.result).find(n.values), std::string::npos) << n.number;
    }
}

// Text to XML writes a creditor number whose integer part is a whole number,
// also one XML to text does not read (past 1000), and refuses one that is not.
TEST(Form0409157, TextToXmlWritesWholeCreditorNumbers) {
    const std::string text = test::LoadCase("0409157/kre-v1.txt").input;
    const std::size_t at = text.find("BEGIN_FORM F157 FULL\r\n\"") + 23;
    ASSERT_NE(at, std::string::npos + 23);
    struct Case {
        const char *number, *code, *message;
    } cases[] = {
        {"1001", "0", ""},
        {"x", "-1", "Ошибка преобразования строки x в число в строке 25"},
    };
    for (const Case &c : cases) {
        std::string report = text;
        report.replace(at, report.find('"', at) - at, c.number);
        const Conversion r = test::RunConversion(report);
        EXPECT_EQ(r.code, c.code) << c.number;
        EXPECT_EQ(r.message, c.message) << c.number;
    }
}

}  // namespace
}  // namespace quarnxml::form0409157
