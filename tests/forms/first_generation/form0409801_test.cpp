#include <gtest/gtest.h>

#include "support/fixtures.h"
#include "support/reports.h"

namespace quarnxml {
namespace {

std::string Convert801(const char *sections) {
    const Conversion r =
        test::RunConversion(test::QuarnReport("KEF", "0409801", "urn:cbr-ru:rep0409801:v2.0.4.5", sections));
    EXPECT_EQ(r.code, "0") << r.message;
    EXPECT_TRUE(test::ElementsNested(r.result));
    return r.result;
}

// A fund's former names stand in the ПИФ its fund line opened; a fund
// without a fund line gets no ПИФ to close, and a second fund line of one
// number closes the first.
TEST(Form0409801, FundsCloseOnlyWhatTheyOpened) {
    const std::string xml = Convert801(
        "BEGIN_FORM F801_R3 FULL\n"
        "\"3\",\"Старое\",\"01.01.2015\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"110\",\"1\",\"0\",\"1\"\n"
        "\"4\",\"ПИФ 4\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"100\",\"1\",\"1\",\"\"\n"
        "\"\",\"ПИФ 4 снова\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"100\",\"1\",\"1\",\"\"\n"
        "\"\",\"Старое 4\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"110\",\"1\",\"0\",\"1\"\n"
        "END_FORM F801_R3 0\n");
    EXPECT_EQ(test::DataLines(xml, "<СправочноР.III>", "</СправочноР.III>"),
              "<СправочноР.III>\n"
              "<ПИФНаим ПрежнПолнНаимПИФ=\"Старое\" ДатаНачНаименПИФ=\"2015-01-01\" />\n"
              "<ПИФ ПорНомПИФ=\"4\" ПолноеНаимПИФ=\"ПИФ 4\" >\n</ПИФ>\n"
              "<ПИФ ПорНомПИФ=\"4\" ПолноеНаимПИФ=\"ПИФ 4 снова\" >\n"
              "<ПИФНаим ПрежнПолнНаимПИФ=\"Старое 4\" />\n</ПИФ>\n"
              "</СправочноР.III>\n");
    EXPECT_EQ(test::DataLines(xml, "<СправочноР.III.2>", "</СправочноР.III.2>"),
              "<СправочноР.III.2>\n<ПорНомерПИФ ПорНомПИФ=\"4\">\n</ПорНомерПИФ>\n</СправочноР.III.2>\n");
}

// Values filled down from the line before: the first line has none before
// it and keeps its empty values.
TEST(Form0409801, FirstLinesKeepTheirEmptyValues) {
    const std::string xml = Convert801(
        "BEGIN_FORM F801SV FULL\n\"1\",\"\",\"\",\"А\"\nEND_FORM F801SV 0\n"
        "BEGIN_FORM F801O FULL\n"
        "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"300\"\n"
        "END_FORM F801O 0\n"
        "BEGIN_FORM F801B FULL\n\"\",\"7\",\"\",\"\",\"1\",\"2\",\"3\",\"4\",\"Г\",\"3\",\"0\",\"1\"\nEND_FORM F801B 0\n");
    EXPECT_EQ(test::DataLines(xml, "<ВлияниеСПИФ>", "</Справочно>"),
              "<ВлияниеСПИФ>\n"
              "<ВлияниеСПИФДанные НомерОрг=\"\" РашифИнПриз=\"А\" УнКлючПИФ=\"1\" />\n"
              "</ВлияниеСПИФ>\n"
              "<Справочно>\n<Участник_БГ НомерОрг=\"\">\n"
              "<ОблКонтрУчастник_ НомУчастЭмит=\"7\" ЦБПоЦенеПриобр=\"1\" ЦБПоТекСтоим=\"2\" КатегорияКач=\"3\" "
              "ФактРезервНаВозмПотери=\"4\" />\n"
              "</Участник_БГ>\n</Справочно>\n");
}

}  // namespace
}  // namespace quarnxml
