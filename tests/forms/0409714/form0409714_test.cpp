/*
 * Converts a two-line F714_1 section of a KTP report to XML and compares the whole Данные714
 * element, so attributes or elements that should not be there fail the test too.
 */
#include <gtest/gtest.h>

#include "support/fixtures.h"
#include "support/reports.h"

namespace quarnxml::form0409714 {
namespace {

std::string Convert714(const char *sections) {
    // The end mark has no ">" because the element closes as "</Данные714 >", with a blank before
    // the bracket.
    return test::ConvertedDataLines(test::QuarnReport("KTP", "0409714", "urn:cbr-ru:rep0409714:v0.1.4.5", sections),
                                    "<Данные714", "</Данные714");
}

// The first obligation has no line before it to take client values from;
// other-asset totals without any value leave no Итог_иное.
TEST(Form0409714, FirstObligationAndEmptyOtherAssetTotals) {
    // Value 17 holds the line's mark. The "S" line fills only values 1 and 6 besides its marks,
    // and its empty values give no attributes. The "A" line adds no element.
    EXPECT_EQ(Convert714("BEGIN_FORM F714_1 FULL\n"
                         "\"1\",\"\",\"\",\"\",\"\",\"Брокерский\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
                         "\"S\",\"1\",\"1\",\"\"\n"
                         "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"A\",\"2\",\"0\"\n"
                         "END_FORM F714_1 0\n"),
              "<Данные714 Ид=\"1\">\n"
              "<Сведения_об_обязательствах>\n"
              "<Обязательства Номер_стр_пп=\"1\" Вид_договора=\"Брокерский\" />\n"
              "</Сведения_об_обязательствах>\n"
              "<Раздел_2>\n</Раздел_2>\n<Достаточность_ден_средства>\n</Достаточность_ден_средства>\n"
              "<Достаточность_иное>\n</Достаточность_иное>\n</Данные714 >\n");
}

}  // namespace
}  // namespace quarnxml::form0409714
