#include <gtest/gtest.h>

#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/roundtrip.h"

namespace quarnxml::form0409703 {
namespace {

using test::ReplaceFirst;

TEST(Form0409703, VersionAndDateEdges) {
    const std::string text = test::LoadCase("0409703/report.txt").input;
    const std::string xml = test::LoadCase("0409703/regulator.xml").input;
    const test::Outcome cases[] = {
        {ReplaceFirst(text, "KIQ 01.04.2016", "KIQ 31.12.2015"), "-1",
         "в Quarn-file несовпадение версии МетаДанных и даты отчетности"},
        {ReplaceFirst(text, "KIQ 01.04.2016", "KIQ 01.01.2016"), "0", ""},
        {ReplaceFirst(text, "v0.1.4.3", "v0.1.4.4"), "-1", "в Quarn-file отсутствует версия МетаДанных"},
        // XML to text reads nothing: neither the namespace nor the date is checked.
        {ReplaceFirst(xml, "v0.1.4.3", "v0.1.4.4"), "0", ""},
        // The end tag closes the root: what follows is content after it.
        {ReplaceFirst(xml, "<Данные703", "</Данные703"), "-2222",
         "Некорректный XML-file: закрывающий тег без открывающего: Данные703, строка 34, позиция 1"},
    };
    test::ExpectOutcomes(cases);
}

}  // namespace
}  // namespace quarnxml::form0409703
