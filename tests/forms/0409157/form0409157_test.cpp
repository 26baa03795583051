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

// Every number of the report is an integer part from 1 to 1000, on a
// creditor or on any other element; a creditor without one fails too.
TEST(Form0409157, XmlToTextTakesCreditorNumbersFrom1To1000) {
    struct Case {
        std::string data;
        const char *code;
        const char *message;
    } cases[] = {
        {Creditor("1000.7"), "0", ""},
        {Creditor("-1"), "-2222", "НомерПоПорядку -1 вне диапазона от 1 до 1000"},
        {Creditor("x.1"), "-2222", "'x' is not a valid integer value"},
        {Creditor(".5"), "-2222", "'' is not a valid integer value"},
        {Creditor("1") + "<Справочно><Факты ОбщСумма=\"1\" НомерПоПорядку=\"0\"/></Справочно>\r\n", "-2222",
         "НомерПоПорядку 0 вне диапазона от 1 до 1000"},
    };
    for (const Case &c : cases) {
        const Conversion r = test::RunConversion(Report(c.data));
        EXPECT_EQ(r.code, c.code) << c.data;
        EXPECT_EQ(r.message, c.message) << c.data;
    }
    const Conversion r = test::RunConversion(Report(Creditor("1000.7")));
    EXPECT_NE(test::OemToAnsi(r.result).find("\"1000\",\"7\",\"2\""), std::string::npos);
}

// Text to XML refuses a creditor number XML to text could not read back.
TEST(Form0409157, TextToXmlRefusesCreditorNumbersOutside1To1000) {
    const std::string text = test::LoadCase("0409157/kre-v1.txt").input;
    const std::size_t at = text.find("BEGIN_FORM F157 FULL\r\n\"") + 23;
    ASSERT_NE(at, std::string::npos + 23);
    struct Case {
        const char *number, *code, *message;
    } cases[] = {
        {"1001", "-1", "НомерПоПорядку 1001 вне диапазона от 1 до 1000"},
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
