#include <gtest/gtest.h>

#include <string>

#include "support/fixtures.h"
#include "support/reports.h"
#include "support/roundtrip.h"

namespace quarnxml::form0409126 {
namespace {

using test::Between;

// Heading rows are not written, nor a full cost of exactly "0.000" or a
// total of exactly "0"; any other value, an empty row code too, is.
TEST(Form0409126, TextToXmlRows) {
    const std::string sections =
        "BEGIN_FORM F126D FULL\r\n\"1\",\"1.5\",\"1\"\r\n\"1.1\",\"0.000\",\"0\"\r\n\"3.2\",\"\",\"\"\r\n"
        "\"3.2.1\",\"0.00\",\"00\"\r\n\"\",\"7.5\",\"\"\r\n\"5\",\"\",\"12\"\r\nEND_FORM F126D 0\r\n";
    const Conversion r = test::RunConversion(
        test::QuarnReport("KYN", "0409126", "urn:cbr-ru:rep0409126:v0.1.4.3", sections, "01.04.2019"));
    ASSERT_EQ(r.code, "0") << r.message;
    EXPECT_EQ(Between(r.result, "<СтоимПотребКредит>", "</СтоимПотребКредит>"),
              "<СтоимПотребКредит>\r\n<НомерСтр НомерСтр=\"1.1\" />\r\n"
              "<НомерСтр НомерСтр=\"3.2.1\" ПолнаяСтоим=\"0.00\" ОбщаяСумма=\"00\" />\r\n"
              "<НомерСтр НомерСтр=\"\" ПолнаяСтоим=\"7.5\" />\r\n<НомерСтр НомерСтр=\"5\" ОбщаяСумма=\"12\" />\r\n"
              "</СтоимПотребКредит>");
}

// Any named namespace and any report date convert, the namespace written as
// the contents record gives it; without a section the part has no rows.
TEST(Form0409126, TextToXmlTakesAnyNamedNamespace) {
    const Conversion r = test::RunConversion(
        test::QuarnReport("KYN", "0409126", "urn:cbr-ru:rep0409126:v9.9", "", "01.01.1999"));
    ASSERT_EQ(r.code, "0") << r.message;
    EXPECT_NE(r.result.find("<Ф0409126 xmlns=\"urn:cbr-ru:rep0409126:v9.9\""), std::string::npos);
    EXPECT_NE(r.result.find("<СтоимПотребКредит>\r\n</СтоимПотребКредит>"), std::string::npos);
}

// Rows are read only inside СтоимПотребКредит; the first of a code counts.
TEST(Form0409126, XmlToTextReadsRowsOfTheDataPathOnly) {
    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<Ф0409126 xmlns=\"urn:cbr-ru:rep0409126:v0.1.4.3\" "
        "ОтчДата=\"2019-04-01\">\r\n<Составитель КодОрг=\"12\" />\r\n<Данные126 Ид=\"1\">\r\n"
        "<НомерСтр НомерСтр=\"1.1\" ПолнаяСтоим=\"9\" />\r\n<СтоимПотребКредит>\r\n"
        "<НомерСтр НомерСтр=\"1.2\" ОбщаяСумма=\"4\" />\r\n<НомерСтр НомерСтр=\"1.2\" ОбщаяСумма=\"5\" />\r\n"
        "</СтоимПотребКредит>\r\n</Данные126>\r\n<ИнфПК ИмяПК=\"QUARN\" />\r\n</Ф0409126>\r\n";
    const Conversion r = test::RunConversion(xml);
    ASSERT_EQ(r.code, "0") << r.message;
    const std::string text = test::OemToAnsi(r.result);
    EXPECT_NE(text.find("BEGIN_FORM F126D FULL\r\n\"1\",\"\",\"\"\r\n\"1.1\",\"\",\"\"\r\n\"1.2\",\"\",\"4\"\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("BEGIN_FORM F126P FULL\r\nEND_FORM F126P 0\r\n"), std::string::npos);
}

}  // namespace
}  // namespace quarnxml::form0409126
