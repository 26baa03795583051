/*
 * Runs reports of three forms through conversion in both directions and checks the rules that
 * decide between a result and a refusal. Date, version and record-key rules are tables of corpus
 * reports with one substring changed, each with the code and message it must give. The two UP4
 * tests compare the output itself: one calls an older writer directly through its descriptor, the
 * other compares two conversions that differ by a few inserted elements.
 */
#include <gtest/gtest.h>

#include "core/dispatch_table.h"
#include "forms/UP4/formUP4.h"
#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/reports.h"
#include "support/roundtrip.h"

namespace quarnxml {
namespace {

using test::ReplaceFirst;

TEST(FormsUP3UP4UPN1, KeysReachTheirConverters) {
    // Only the presence of a descriptor is checked, in both directions; what the converters write
    // is left to the tests below.
    for (const std::int32_t key : {3339, 3340, 4449, 5559, 5560, 1119}) {
        EXPECT_NE(ConverterOf(key, Direction::ToXml), nullptr) << key;
        EXPECT_NE(ConverterOf(key, Direction::ToText), nullptr) << key;
    }
}

// Takes a corpus path such as "UP3/done.txt" and gives only that case's input, the string the
// tests then alter.
std::string Text(const char *name) { return test::LoadCase(name).input; }

TEST(FormsUP3UP4UPN1, VersionAndDateEdgesBothWays) {
    // The text reports, which convert to XML. UP3 and UP4 have two each, with different record
    // codes (KEJ and KFJ, KGJ and KHJ), so each code gets its own date edge; UPN1 has one for each
    // of its versions.
    const std::string up3a = Text("UP3/planned.txt"), up3b = Text("UP3/done.txt"), up4a = Text("UP4/planned.txt"),
                      up4b = Text("UP4/fulfilled.txt"), upn10 = Text("UPN1/report.txt"), upn11 = Text("UPN1/v11.txt");
    // The XML reports, which convert back to text and are refused with messages that say XML-file.
    const std::string up3x = Text("UP3/regulator.xml"), up4x = Text("UP4/regulator.xml"),
                      upn10x = Text("UPN1/regulator.xml"), upn11x = Text("UPN1/regulator-v11.xml");
    const char *lateText = "в Quarn-file несовпадение версии МетаДанных и даты отчетности";
    const char *lateXml = "в XML-file несовпадение версии МетаДанных и даты отчетности";
    // UPN1 accepts two versions, so its refusal names both, where those of UP3 and UP4 name one.
    const char *upn1Refusal = "версии МетаДанных<>urn:cbr-ru:repUPN1:v1.0.4.5 или urn:cbr-ru:repUPN1:v1.1.4.5";
    auto dated = [](const std::string &report, const char *from, const char *to) { return ReplaceFirst(report, from, to); };
    // Each date edge is a refused day and the accepted day after it. The edge depends on the
    // direction: UP3 and UP4 are accepted from 01.01.2010 as text but only from 01.01.2016 as XML.
    // UPN1 has the same edges both ways, 01.01.2016 for the older version and 01.08.2017 for the
    // newer. The newer reports already bear the date 01.08.2017, so their accepting rows replace
    // it with itself and run the report unchanged.
    const test::Outcome cases[] = {
        {dated(up3a, "KEJ 01.04.2019", "KEJ 31.12.2009"), "-1", lateText},
        {dated(up3a, "KEJ 01.04.2019", "KEJ 01.01.2010"), "0", ""},
        {dated(up3b, "KFJ 01.04.2019", "KFJ 31.12.2009"), "-1", lateText},
        {dated(up3b, "KFJ 01.04.2019", "KFJ 01.01.2010"), "0", ""},
        {dated(up4a, "KGJ 01.04.2019", "KGJ 31.12.2009"), "-1", lateText},
        {dated(up4a, "KGJ 01.04.2019", "KGJ 01.01.2010"), "0", ""},
        {dated(up4b, "KHJ 01.04.2019", "KHJ 31.12.2009"), "-1", lateText},
        {dated(up4b, "KHJ 01.04.2019", "KHJ 01.01.2010"), "0", ""},
        {dated(upn10, "KDK 01.04.2017", "KDK 31.12.2015"), "-1", lateText},
        {dated(upn10, "KDK 01.04.2017", "KDK 01.01.2016"), "0", ""},
        {dated(upn11, "KDK 01.08.2017", "KDK 31.07.2017"), "-1", lateText},
        {dated(upn11, "KDK 01.08.2017", "KDK 01.08.2017"), "0", ""},
        {ReplaceFirst(up3a, "repUP3:v1.1.4.5", "repUP3:v1.1.4.4"), "-1", "в Quarn-file отсутствует версия МетаДанных"},
        {dated(up3x, "ОтчДата=\"2019-04-01\"", "ОтчДата=\"2015-12-31\""), "-1", lateXml},
        {dated(up3x, "ОтчДата=\"2019-04-01\"", "ОтчДата=\"2016-01-01\""), "0", ""},
        {dated(up4x, "ОтчДата=\"2019-04-01\"", "ОтчДата=\"2015-12-31\""), "-1", lateXml},
        {dated(up4x, "ОтчДата=\"2019-04-01\"", "ОтчДата=\"2016-01-01\""), "0", ""},
        {dated(upn10x, "ОтчДата=\"2017-04-01\"", "ОтчДата=\"2015-12-31\""), "-1", lateXml},
        {dated(upn10x, "ОтчДата=\"2017-04-01\"", "ОтчДата=\"2016-01-01\""), "0", ""},
        {dated(upn11x, "ОтчДата=\"2017-08-01\"", "ОтчДата=\"2017-07-31\""), "-1", lateXml},
        {dated(upn11x, "ОтчДата=\"2017-08-01\"", "ОтчДата=\"2017-08-01\""), "0", ""},
        {ReplaceFirst(up3x, "repUP3:v1.1.4.5", "repUP3:v1.0.4.5"), "-1", "версии МетаДанных<>urn:cbr-ru:repUP3:v1.1.4.5"},
        {ReplaceFirst(up4x, "repUP4:v1.1.4.5", "repUP4:v1.0.4.4"), "-1", "версии МетаДанных<>urn:cbr-ru:repUP4:v1.1.4.5"},
        {ReplaceFirst(upn10x, "repUPN1:v1.0.4.5", "repUPN1:v1.2.4.5"), "-1", upn1Refusal},
    };
    test::ExpectOutcomes(cases);
}

// No text report reaches key 4449: its older writer runs by its entry. It
// takes version 1.0.4.4 from 01.01.2016, groups the creditors in text order
// of their numbers, tells the lines by their marks ("K" means nothing to
// it) and leaves blank lines out.
TEST(FormUP4, Key4449WritesCreditorsInKeyOrderByTheirMarks) {
    // Creditor 2 comes before creditor 10 here, but the writer must put "10" first, since '1'
    // sorts before '2' as text. The "K" line has no number and lands under creditor 10, the one
    // just above it; the "X" line names creditor 2 and goes back to it although creditor 10 stands
    // between. The last line has an empty mark, and its 9s must not appear in the result. The FTX
    // section holds one line of three blanks for the blank-line check.
    const std::string section =
        "BEGIN_FORM UP4A FULL\r\n"
        "\"2\",\"1\",\"Второй\",\"1027700000002\",\"\",\"1\",\"1\",\"\",\"\",\"\",\"\",\"\",\"1\",\"1\",\"\"\r\n"
        "\"10\",\"5\",\"Десятый\",\"7701234567\",\"\",\"1\",\"2\",\"\",\"\",\"\",\"\",\"\",\"1\",\"1\",\"\"\r\n"
        "\"\",\"K\",\"\",\"\",\"\",\"2\",\"3\",\"\",\"\",\"\",\"\",\"\",\"1\",\"0\",\"1\"\r\n"
        "\"2\",\"X\",\"\",\"\",\"\",\"2\",\"4\",\"\",\"\",\"\",\"\",\"\",\"1\",\"0\",\"1\"\r\n"
        "\"2\",\"\",\"\",\"\",\"\",\"9\",\"9\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
        "END_FORM UP4A 0\r\nBEGIN_FORM FTX FULL\r\n\"   \"\r\nEND_FORM FTX 0\r\n";
    // Both runs share the section and the version, so only the date can account for their
    // different outcomes.
    auto report = [&](const char *date) {
        return test::QuarnReport("KGJ", "", "urn:cbr-ru:repUP4:v1.0.4.4", section, date);
    };
    const Conversion r = test::RunForm(formup4::kFormUP5A, report("01.01.2016"));
    ASSERT_EQ(r.code, "0") << r.message;
    // The blanks in the tags are part of the expected output: two after the name in the opening
    // tag and one before the bracket in the closing tag, which the end marker passed to DataLines
    // repeats.
    EXPECT_EQ(test::DataLines(r.result, "<ДанныеUP4", "</ДанныеUP4 >"),
              "<ДанныеUP4  Ид=\"1\">\n<Сделки>\n"
              "<Кредитор ПНомКредитора=\"10\" Наим_Кредитора=\"Десятый\" ТипКредитора=\"5\" ИНН_Кредитора=\"7701234567\">\n"
              "<Обязательства ПНомОбяз=\"1\" ВидОбяз=\"2\" />\n<Обязательства ПНомОбяз=\"2\" ВидОбяз=\"3\" />\n"
              "</Кредитор>\n"
              "<Кредитор ПНомКредитора=\"2\" Наим_Кредитора=\"Второй\" ТипКредитора=\"1\" ОГРН_Кредитора=\"1027700000002\">\n"
              "<Обязательства ПНомОбяз=\"1\" ВидОбяз=\"1\" />\n<Обязательства ПНомОбяз=\"2\" ВидОбяз=\"4\" />\n"
              "</Кредитор>\n</Сделки>\n</ДанныеUP4 >\n");
    // The line ends on both sides make this match a whole line of three blanks, not blanks inside
    // another line.
    EXPECT_EQ(r.result.find("\r\n   \r\n"), std::string::npos);
    // 31.12.2015 is the day before the first accepted date, so the two runs together fix the edge.
    const Conversion early = test::RunForm(formup4::kFormUP5A, report("31.12.2015"));
    EXPECT_EQ(early.code, "-1");
    EXPECT_EQ(early.message, "в Quarn-file несовпадение версии МетаДанных и даты отчетности");
    // Keys 5559 and 5560 keep a blank line.
    const Conversion kept = test::RunConversion(test::LoadCase("UP4/planned.txt").input);
    // The same search must succeed here, which shows that the pattern can match a kept blank line
    // and that the check above does not pass for want of a proper pattern.
    EXPECT_NE(kept.result.find("\r\n   \r\n"), std::string::npos);
}

// A record without its key, given twice where the text holds one line per
// key, or linked to nothing is refused naming the element, the attribute
// and the value; so is a line the XML has no place for, naming its line.
TEST(FormsUP3UP4UPN1, RecordsTheTextCannotPlaceAreRefusedByName) {
    const std::string up3 = Text("UP3/regulator.xml"), upn1 = Text("UPN1/regulator.xml");
    const std::string up3Text = Text("UP3/planned.txt"), upn1Text = Text("UPN1/report.txt");
    // The trailing blank belongs to the match: replacing it with "<Клиент " drops the number and
    // still leaves a blank before the next attribute. head1 works the same way.
    const std::string client2 = "<Клиент ПНомКлиента=\"2\" ";
    const std::string head1 = "<Контрагент ПНомКонтрагента=\"1\" ";
    const std::string activity2 = "<ВидЭкономДеят ПНомВД=\"2\" КодВД=\"46.90\"/>";
    const std::string clientLine4 = "\"4\",\"5\",\"ИП Петров\"";
    // An absent key and an empty one have different messages. A deals element must point to an
    // existing counterparty that no other deals element has taken: "1" is a duplicate, "7" matches
    // nothing. For activities the number picks a line, so the limit is two deals plus two
    // activities, four. Moving activity 2 to 4 is accepted though 2 and 3 are then unused, 5 is
    // refused, and a word instead of a number gets the same range message.
    const test::Outcome cases[] = {
        {ReplaceFirst(upn1, client2, "<Клиент "), "-1", "в XML-file элемент Клиент без атрибута ПНомКлиента"},
        {ReplaceFirst(upn1, "ПНомКлиента=\"10\"", "ПНомКлиента=\"2\""), "-1",
         "в XML-file элемент Клиент с ПНомКлиента=\"2\" указан дважды"},
        {ReplaceFirst(up3, head1, "<Контрагент "), "-1", "в XML-file элемент Контрагент без атрибута ПНомКонтрагента"},
        {ReplaceFirst(up3, "<СделкиКонтрагентаКО ПНомКонтрагента=\"2\">", "<СделкиКонтрагентаКО ПНомКонтрагента=\"\">"),
         "-1", "в XML-file элемент СделкиКонтрагентаКО с пустым атрибутом ПНомКонтрагента"},
        {ReplaceFirst(up3, "<СделкиКонтрагентаКО ПНомКонтрагента=\"2\">", "<СделкиКонтрагентаКО ПНомКонтрагента=\"1\">"),
         "-1", "в XML-file элемент СделкиКонтрагентаКО с ПНомКонтрагента=\"1\" указан дважды"},
        {ReplaceFirst(up3, "<СделкиКонтрагентаКО ПНомКонтрагента=\"2\">", "<СделкиКонтрагентаКО ПНомКонтрагента=\"7\">"),
         "-1", "в XML-file элемент СделкиКонтрагентаКО с ПНомКонтрагента=\"7\" не указывает ни на один элемент Контрагент"},
        {ReplaceFirst(up3, "ПНомКонтрагента=\"10\"", "ПНомКонтрагента=\"3\""), "-1",
         "в XML-file элемент Контрагент с ПНомКонтрагента=\"3\" указан дважды"},
        {ReplaceFirst(up3, activity2, "<ВидЭкономДеят ПНомВД=\"1\"/>"), "-1",
         "в XML-file элемент ВидЭкономДеят с ПНомВД=\"1\" указан дважды"},
        {ReplaceFirst(up3, activity2, "<ВидЭкономДеят КодВД=\"46.90\"/>"), "-1",
         "в XML-file элемент ВидЭкономДеят без атрибута ПНомВД"},
        // Counterparty 1 has two deals and two activities: its lines run to four at most.
        {ReplaceFirst(up3, "ПНомВД=\"2\"", "ПНомВД=\"5\""), "-1",
         "в XML-file элемент ВидЭкономДеят с ПНомВД=\"5\" вне диапазона от 1 до 4"},
        {ReplaceFirst(up3, "ПНомВД=\"2\"", "ПНомВД=\"4\""), "0", ""},
        {ReplaceFirst(up3, "ПНомВД=\"2\"", "ПНомВД=\"два\""), "-1",
         "в XML-file элемент ВидЭкономДеят с ПНомВД=\"два\" вне диапазона от 1 до 4"},
        // From text: a client's second first line, a first line without its number.
        {ReplaceFirst(upn1Text, clientLine4, "\"2\",\"5\",\"ИП Петров\""), "-1",
         "в Quarn-file в строке 33 раздела UPN1_OV повторная первая строка записи с ПНомКлиента=\"2\", первая в строке "
         "27"},
        {ReplaceFirst(upn1Text, clientLine4, "\"\",\"5\",\"ИП Петров\""), "-1",
         "в Quarn-file в строке 33 раздела UPN1_OV нет значения 1 (ПНомКлиента)"},
        {ReplaceFirst(up3Text, "\"2\",\"1\",\"ООО ~^Альфа~^\"", "\"\",\"1\",\"ООО ~^Альфа~^\""), "-1",
         "в Quarn-file в строке 22 раздела UP3A нет значения 1 (ПНомКонтрагента)"},
    };
    test::ExpectOutcomes(cases);
}

// An obligation stands with the creditor that holds it, never with the one
// before it: a creditor without attributes or obligations after one with
// obligations is a line of no values, and an element of another name among
// them is no creditor.
TEST(FormUP4, ObligationsStayWithTheCreditorThatHoldsThem) {
    const std::string xml = Text("UP4/regulator.xml");
    const Conversion plain = test::RunConversion(xml);
    // Two elements go in just before creditor 10. The one of another name carries a ПНомКредитора,
    // yet must add no line; the bare creditor must add exactly one and take over no obligation
    // from the creditor before it.
    const Conversion bare = test::RunConversion(
        ReplaceFirst(xml, "<Кредитор ПНомКредитора=\"10\"", "<Прочее ПНомКредитора=\"9\"/><Кредитор/><Кредитор ПНомКредитора=\"10\""));
    ASSERT_EQ(plain.code, "0") << plain.message;
    ASSERT_EQ(bare.code, "0") << bare.message;
    const std::string section = test::Between(test::OemToAnsi(plain.result), "BEGIN_FORM UP4A FULL", "END_FORM UP4A 0");
    // A creditor without values still gives a full line, with "1" in two places near its end and
    // the rest empty.
    const std::string empty = "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"1\",\"1\",\"\"\r\n";
    // The expected section is the plain run's own, with the empty line put before the first "10",
    // in it. Any obligation moved to another creditor, or any line added for the foreign element,
    // would break the equality.
    EXPECT_EQ(test::Between(test::OemToAnsi(bare.result), "BEGIN_FORM UP4A FULL", "END_FORM UP4A 0"),
              ReplaceFirst(section, "\"10\",", empty + "\"10\","));
}

}  // namespace
}  // namespace quarnxml
