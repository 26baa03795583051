#include <gtest/gtest.h>

#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/reports.h"
#include "support/roundtrip.h"

namespace quarnxml::form0409801 {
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

// The sections of a report after a trip through XML and back.
test::QuarnSections Back801(const char *sections) {
    const Conversion text = test::RunConversion(Convert801(sections));
    EXPECT_EQ(text.code, "0") << text.message;
    return test::DataSections(test::ReadQuarnSections(test::OemToAnsi(text.result)));
}

// Each facts section comes back when it has a value, its lines up to the
// value's; a former name outside any fund, without its fund's number.
TEST(Form0409801, FactsAndFormerNamesComeBack) {
    struct Case {
        const char *sections;
        std::vector<test::QuarnRow> reason, state;
    } cases[] = {
        {"", {}, {}},
        {"BEGIN_FORM F801PS FULL\n\"1\"\nEND_FORM F801PS 0\n", {}, {{"1"}}},
        {"BEGIN_FORM F801PR FULL\n\"a\",\"b\"\n\"\"\n\"c\",\"d\"\nEND_FORM F801PR 0\n", {{""}, {""}, {"", "d"}}, {}},
        {"BEGIN_FORM F801PR FULL\n\"\"\n\"3\"\nEND_FORM F801PR 0\n", {{""}, {"3"}, {"", ""}}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sections);
        test::QuarnSections back = Back801(c.sections);
        EXPECT_EQ(back["F801PR"], c.reason);
        EXPECT_EQ(back["F801PS"], c.state);
    }
    const std::vector<test::QuarnRow> funds = Back801(
        "BEGIN_FORM F801_R3 FULL\n"
        "\"3\",\"Старое\",\"01.01.2015\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"110\",\"1\",\"0\",\"1\"\n"
        "END_FORM F801_R3 0\n")["F801_R3"];
    EXPECT_EQ(funds, (std::vector<test::QuarnRow>{
                         {"", "Старое", "01.01.2015", "", "", "", "", "", "", "", "", "", "", "110", "1", "0", "1"}}));
}

// The joined texts of F801SV fill both their participant and their member
// down: a text of an influence element without НомерОрг, and one without
// НомУчаст, each go first; both in one report have no order the text keeps.
TEST(Form0409801, JoinedTextsWithoutParticipantOrMember) {
    const std::string xml = test::LoadCase("0409801/from-report.xml").input;
    const std::string noParticipant = test::ReplaceFirst(
        xml, "<ВлияниеБезПИФДанные НомерОрг=\"2\" НомУчаст=\"10\"", "<ВлияниеБезПИФДанные НомУчаст=\"10\"");
    const std::string noMember = test::ReplaceFirst(
        xml, "<ВлияниеСПИФДанные НомерОрг=\"10\" НомУчаст=\"2\"", "<ВлияниеСПИФДанные НомерОрг=\"10\"");
    struct Case {
        std::string xml;
        std::vector<test::QuarnRow> joined;
    } cases[] = {
        {noParticipant, {{"", "", "10", "А Б"}, {"", "10", "2", "В"}}},
        {noMember, {{"", "10", "", "В"}, {"", "2", "10", "А Б"}}},
    };
    for (const Case &c : cases) {
        const Conversion r = test::RunConversion(c.xml);
        ASSERT_EQ(r.code, "0") << r.message;
        EXPECT_EQ(test::DataSections(test::ReadQuarnSections(test::OemToAnsi(r.result)))["F801SV"], c.joined);
    }
    const Conversion both = test::RunConversion(test::ReplaceFirst(
        noParticipant, "<ВлияниеСПИФДанные НомерОрг=\"10\" НомУчаст=\"2\"", "<ВлияниеСПИФДанные НомерОрг=\"10\""));
    EXPECT_EQ(both.code, "-1");
    EXPECT_EQ(both.message, "в XML-file элементы влияния с РашифИнПриз без НомерОрг и без НомУчаст: F801SV не вмещает обоих");
}

}  // namespace
}  // namespace quarnxml::form0409801
