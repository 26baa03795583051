/*
 * Converts a small F710 section to XML and compares the whole data element, to pin down how totals
 * rows mixed with participant rows are handled. The helper wraps the section in a report, converts
 * it and cuts out the data element.
 */
#include <gtest/gtest.h>

#include "support/fixtures.h"
#include "support/reports.h"

namespace quarnxml {
namespace {

constexpr const char *kNs = "urn:cbr-ru:rep0409710:v0.1.4.5";

// A failed conversion is recorded with EXPECT, since ASSERT cannot be used in a function that
// returns a value; the caller's comparison still runs.
std::string Data710(std::string_view section) {
    const Conversion r = test::RunConversion(test::QuarnReport("KQO", "0409710", kNs, section));
    EXPECT_EQ(r.code, "0") << r.message;
    return test::DataLines(r.result, "<Данные710", "</Данные710>");
}

// A totals row among the participant rows neither ends the participants nor
// splits a participant; the last totals row counts.
TEST(Form0409710, TotalsRowsStandApartFromTheParticipants) {
    // Row B has an empty first column and follows a totals row, yet must stay with participant 1.
    // Of the two totals rows, the 9 of the first must vanish and the 3 and 7 of the last must
    // appear.
    const std::string data = Data710(
        "BEGIN_FORM F710 FULL\r\n"
        "\"1\",\"\",\"\",\"\",\"\",\"\",\"A\",\"1\",\"\",\"\",\"\",\"\",\"1\",\"\",\"С\"\r\n"
        "\"\",\"\",\"\",\"\",\"\",\"\",\"Итого\",\"9\",\"\",\"\",\"\",\"\",\"9\",\"\",\"С\"\r\n"
        "\"\",\"\",\"\",\"\",\"\",\"\",\"B\",\"2\",\"\",\"\",\"\",\"\",\"2\",\"\",\"П\"\r\n"
        "\"\",\"\",\"\",\"\",\"\",\"\",\"Итого\",\"3\",\"\",\"\",\"\",\"7\",\"3\",\"\",\"С\"\r\n"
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

}  // namespace
}  // namespace quarnxml
