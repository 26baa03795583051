/*
 * Checks that form numbers lead to converters in the dispatch table, that forms 0409709 and
 * 0409710 keep to their namespace and first date in both directions, and that rows the XML cannot
 * hold are refused. The cases are made by altering stored reports, so the line numbers in the
 * expected messages hold only while those files keep their layout.
 */
#include <gtest/gtest.h>

#include "core/dispatch_table.h"
#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/roundtrip.h"

namespace quarnxml::form0409709 {
namespace {

using test::ReplaceFirst;

TEST(Forms0409703To710, KeysReachTheirConverters) {
    struct Case {
        std::int32_t key;
        bool toText;
    } cases[] = {{703, true}, {706, false}, {707, true}, {709, true}, {710, true}};
    for (const Case &c : cases) {
        EXPECT_NE(ConverterOf(c.key, Direction::ToXml), nullptr) << c.key;
        // The lookup is compared with toText in both senses: for 706 it must give null, so a
        // converter to text added for that form needs its row here changed too.
        EXPECT_EQ(ConverterOf(c.key, Direction::ToText) != nullptr, c.toText) << c.key;
    }
}

// Both forms have one version from 01.01.2016 on, the namespace read by name.
TEST(Forms0409709And710, VersionAndDateEdgesBothWays) {
    // Each code ends in a space so that code plus a date matches the text exactly, as in "KNO
    // 01.04.2019".
    struct Form {
        const char *folder, *code, *ns;
    } forms[] = {{"0409709", "KNO ", "urn:cbr-ru:rep0409709:v0.1.4.4"},
                 {"0409710", "KQO ", "urn:cbr-ru:rep0409710:v0.1.4.5"}};
    for (const Form &f : forms) {
        SCOPED_TRACE(f.folder);
        const std::string text = test::LoadCase(std::string(f.folder) + "/report.txt").input;
        const std::string xml = test::LoadCase(std::string(f.folder) + "/regulator.xml").input;
        const std::string code(f.code), ns(f.ns), other = ns + "9", refusal = "версии МетаДанных<>" + ns;
        const test::Outcome cases[] = {
            {ReplaceFirst(text, code + "01.04.2019", code + "31.12.2015"), "-1",
             "в Quarn-file несовпадение версии МетаДанных и даты отчетности"},
            {ReplaceFirst(text, code + "01.04.2019", code + "01.01.2016"), "0", ""},
            {ReplaceFirst(text, ns, other), "-1", "в Quarn-file отсутствует версия МетаДанных"},
            {ReplaceFirst(xml, "ОтчДата=\"2019-04-01\"", "ОтчДата=\"2015-12-31\""), "-1",
             "в XML-file несовпадение версии МетаДанных и даты отчетности"},
            {ReplaceFirst(xml, "ОтчДата=\"2019-04-01\"", "ОтчДата=\"2016-01-01\""), "0", ""},
            {ReplaceFirst(xml, "xmlns=\"" + ns, "xmlns=\"" + other), "-1",
             refusal.c_str()},
            // The first word of xmlns passes; the whole value is checked after assembly.
            {ReplaceFirst(xml, "xmlns=\"" + ns, "xmlns=\"" + ns + " x"), "-1",
             "в XML-file отсутствует версия МетаДанных"},
        };
        test::ExpectOutcomes(cases);
    }
}

// What the XML has no place for is refused with its line, never given to
// another fund or dropped (report.txt: the heads of funds "1" and "2" on
// lines 28 and 31, the totals on line 34).
TEST(Form0409709, LinesTheXmlHasNoPlaceForAreRefusedWithTheirLine) {
    const std::string text = test::LoadCase("0409709/report.txt").input;
    // Value 10 gives the kind of a row: A heads a fund, B is a line of that fund and C is the
    // totals. Value 1 is the fund number, which a totals row must leave empty.
    const std::string head1 = R"("1","","","","","","","","","A","1","1","")";
    const std::string line21 = R"("2","1","50","5","","","","","","B","2","1","")";
    const std::string totals = R"("","Итого:","160","25","30","0","5","6","7","C","3","1","")";
    const test::Outcome cases[] = {
        {ReplaceFirst(text, line21, R"("1","1","50","5","","","","","","B","2","1","")"), "-1",
         "в Quarn-file в строке 32 раздела F709 строка фонда \"1\" под заголовком \"2\" в строке 31"},
        {ReplaceFirst(text, head1, R"("1","","","","","","","","","B","1","1","")"), "-1",
         "в Quarn-file в строке 28 раздела F709 строка фонда \"1\" без заголовка фонда"},
        {ReplaceFirst(text, head1, R"("Итого:","","","","","","","","","A","1","1","")"), "-1",
         "в Quarn-file в строке 29 раздела F709 строка фонда \"1\" под заголовком \"Итого:\" в строке 28"},
        {ReplaceFirst(text, head1, R"("1","","9","","","","","","","A","1","1","")"), "-1",
         "в Quarn-file в строке 28 раздела F709 заголовок фонда со значением 3"},
        {ReplaceFirst(text, head1, R"("1","","","","","","","","","","1","1","")"), "-1",
         "в Quarn-file в строке 28 раздела F709 строка без вида (значение 10)"},
        {ReplaceFirst(text, totals, R"("2","Итого:","160","25","30","0","5","6","7","C","3","1","")"), "-1",
         "в Quarn-file в строке 34 раздела F709 строка итогов со значением 1"},
        {ReplaceFirst(text, totals, totals + "\r\n" + totals), "-1",
         "в Quarn-file в строке 35 раздела F709 вторая строка итогов, первая в строке 34"},
        // A fund line without its fund number belongs to the fund it stands under.
        {ReplaceFirst(text, line21, R"("","1","50","5","","","","","","B","2","1","")"), "0", ""},
    };
    test::ExpectOutcomes(cases);
}

// The XML holds one totals row, as the text has room for one.
TEST(Forms0409709And710, ASecondTotalsRowIsRefused) {
    struct Form {
        const char *folder, *totals;
    } forms[] = {{"0409709", "Данные_итого"}, {"0409710", "Итог"}};
    for (const Form &f : forms) {
        const std::string xml = test::LoadCase(std::string(f.folder) + "/regulator.xml").input;
        // Finds the totals element from its opening bracket to just past "/>", whose length is the
        // 2. The space after the name keeps "<Итог " from matching the enclosing "<Итоги>". This
        // relies on the stored file holding the element in self-closed form.
        const std::size_t at = xml.find("<" + std::string(f.totals) + " "), end = xml.find("/>", at) + 2;
        const std::string refusal = "в XML-file элемент " + std::string(f.totals) + " указан дважды";
        // The copy goes in directly after the original, so both stand under the same parent and
        // the repetition is the only change.
        const test::Outcome cases[] = {
            {xml.substr(0, end) + xml.substr(at, end - at) + xml.substr(end), "-1", refusal.c_str()},
        };
        test::ExpectOutcomes(cases);
    }
}

}  // namespace
}  // namespace quarnxml::form0409709
