/*
 * Checks how the rows of one section become participants and totals in the XML. One test converts
 * a small report around a handwritten section and compares the whole data element. The other
 * alters single rows of a stored report and expects a refusal that names the line and, for a
 * misplaced value, its position.
 */
#include <gtest/gtest.h>

#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/reports.h"

namespace quarnxml::form0409710 {
namespace {

using test::ReplaceFirst;

constexpr const char *kNs = "urn:cbr-ru:rep0409710:v0.1.4.5";

// Only the lines from Данные710 to its end tag are kept, so the comparison does not depend on the
// rest of the document.
std::string Data710(std::string_view section) {
    return test::ConvertedDataLines(test::QuarnReport("KQO", "0409710", kNs, section), "<Данные710", "</Данные710>");
}

// A totals row among the participant rows neither ends the participants nor
// splits a participant.
TEST(Form0409710, TotalsRowsStandApartFromTheParticipants) {
    // Row B has no number in value 1 and so continues participant 1, although the totals stand
    // between it and row A. Both A and the totals carry С in value 15, so that value alone does
    // not mark a totals row.
    const std::string data = Data710(
        "BEGIN_FORM F710 FULL\r\n"
        "\"1\",\"\",\"\",\"\",\"\",\"\",\"A\",\"1\",\"\",\"\",\"\",\"\",\"1\",\"\",\"С\"\r\n"
        "\"\",\"\",\"\",\"\",\"\",\"\",\"Итого\",\"3\",\"\",\"\",\"\",\"7\",\"3\",\"\",\"С\"\r\n"
        "\"\",\"\",\"\",\"\",\"\",\"\",\"B\",\"2\",\"\",\"\",\"\",\"\",\"2\",\"\",\"П\"\r\n"
        "END_FORM F710 0\r\n");
    EXPECT_EQ(data,
              "<Данные710 Ид=\"1\">\n<Участники_клиринга>\n"
              "<Графы_1-6 Номер_Уч=\"1\" Наименование=\"\" ИНН=\"\" ОГРН=\"\" Группа=\"\" Организатор=\"\">\n"
              "<Графы_7-14 Наим_секции=\"A\" Клиринг_руб=\"1\" Клиринг_валюта=\"\" Клиринг_ЦБ=\"\" Клиринг_иное=\"\" "
              "Итого=\"1\" Требуется=\"\"></Графы_7-14>\n"
              "<Графы_7-14 Наим_секции=\"B\" Клиринг_руб=\"2\" Клиринг_валюта=\"\" Клиринг_ЦБ=\"\" Клиринг_иное=\"\" "
              "Итого=\"2\" Требуется=\"\"></Графы_7-14></Графы_1-6>\n"
              "</Участники_клиринга>\n<Итоги>\n"
              "<Итог Клиринг_руб=\"3\" Клиринг_валюта=\"\" Клиринг_ЦБ=\"\" Клиринг_иное=\"\" Клиринг_организация=\"7\" "
              "Итого=\"3\"></Итог>\n</Итоги>\n</Данные710>\n");
}

// What the XML has no place for is refused with its line (report.txt: the
// participant "1" on lines 24 to 26, the totals on line 28).
TEST(Form0409710, RowsTheXmlHasNoPlaceForAreRefusedWithTheirLine) {
    const std::string text = test::LoadCase("0409710/report.txt").input;
    const std::string continuation = R"("","","","","","","Валютный","200","","","","","200","","П","1","0","1")";
    const std::string totals = R"("","","","","","","Итого","312","0","50","1","9","321","","С","2","1","")";
    // Value 3 is the ИНН, which the XML holds once per participant, in Графы_1-6. A continuation
    // row adds only a Графы_7-14 element, so it has nowhere to put one of its own.
    const std::string withInn = R"("","","7701000001","","","","Валютный","200","","","","","200","","П","1","0","1")";
    // Values 1 and 14 of a totals row are refused because they would fill Номер_Уч and Требуется,
    // attributes that the Итог element does not have.
    const test::Outcome cases[] = {
        {ReplaceFirst(text, continuation, withInn), "-1",
         "в Quarn-file в строке 25 раздела F710 строка продолжения участника со значением 3"},
        {ReplaceFirst(text, totals, R"("2","","","","","","Итого","312","0","50","1","9","321","","С","2","1","")"),
         "-1", "в Quarn-file в строке 28 раздела F710 строка итогов со значением 1"},
        {ReplaceFirst(text, totals, R"("","","","","","","Итого","312","0","50","1","9","321","да","С","2","1","")"),
         "-1", "в Quarn-file в строке 28 раздела F710 строка итогов со значением 14"},
        {ReplaceFirst(text, totals, totals + "\r\n" + totals), "-1",
         "в Quarn-file в строке 29 раздела F710 вторая строка итогов, первая в строке 28"},
    };
    test::ExpectOutcomes(cases);
}

}  // namespace
}  // namespace quarnxml::form0409710
