#include <gtest/gtest.h>

#include <string>

#include "forms/form0409603_652/form0409639.h"
#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/reports.h"
#include "support/roundtrip.h"

namespace quarnxml {
namespace {

using test::ReplaceFirst;

constexpr const char *kXmlDates = "в XML-file несовпадение версии МетаДанных и даты отчетности";

std::string Dated(const std::string &xml, std::string_view from, std::string_view to) {
    std::string out = xml;
    for (std::size_t at = out.find(from); at != std::string::npos; at = out.find(from, at + to.size()))
        out.replace(at, from.size(), to);
    return out;
}

TEST(Form0409639, XmlVersionsAndDates) {
    const std::string v0245 = test::LoadCase("0409639/regulator-v0245.xml").input;  // 2018-12-31
    const std::string v024 = test::LoadCase("0409639/regulator-v024.xml").input;    // 2015-12-31
    const std::string v014 = ReplaceFirst(v024, "rep0409639:v0.2.4.", "rep0409639:v0.1.4.");
    const test::Outcome cases[] = {
        {Dated(v0245, "2018-12-31", "2015-12-31"), "-1", kXmlDates},
        {Dated(v0245, "2018-12-31", "2016-01-01"), "0", ""},
        {Dated(v024, "2015-12-31", "2012-12-31"), "-1", kXmlDates},
        {Dated(v024, "2015-12-31", "2013-01-01"), "0", ""},
        {v024, "0", ""},
        {Dated(v024, "2015-12-31", "2016-01-01"), "-1", kXmlDates},
        // Known, its body runs, and no date admits it.
        {v014, "-1", kXmlDates},
        {Dated(v014, "2015-12-31", "2020-06-01"), "-1", kXmlDates},
        // Namespaces are whole: no body runs for another one.
        {ReplaceFirst(v0245, "rep0409639:v0.2.4.5", "rep0409639:v0.2.4.6"), "-1",
         "версии МетаДанных<> urn:cbr-ru:rep0409639:v0.1.4. или urn:cbr-ru:rep0409639:v0.2.4. или "
         "urn:cbr-ru:rep0409639:v0.2.4.5"},
        // The total is a sum of integers.
        {ReplaceFirst(v0245, "<КолПров>4</КолПров>", "<КолПров>4a</КолПров>"), "-1",
         "Ошибка преобразования строки 4a в число"},
    };
    test::ExpectOutcomes(cases);
}

// One report of any size may hold at most 1,000 records in a report group.
TEST(Form0409639, GroupCapacity) {
    const std::string xml = test::LoadCase("0409639/regulator-v0245.xml").input;
    std::string reports;
    for (int i = 0; i < 251; ++i)
        reports += "<Отчет ПорНомОтчета=\"1\">\r\n<РезРассм>а</РезРассм>\r\n<НомерПрот>1</НомерПрот>\r\n"
                   "<ДатаПредст>2019-01-01</ДатаПредст>\r\n<ДатаПрот>2019-01-02</ДатаПрот>\r\n</Отчет>\r\n";
    const std::string big = ReplaceFirst(xml, "<СтрРаздел4 НомерСтрРаздел41=\"2\">\r\n",
                                         "<СтрРаздел4 НомерСтрРаздел41=\"2\">\r\n" + reports);
    const Conversion r = test::RunConversion(big);
    EXPECT_EQ(r.code, "-2222");
    EXPECT_NE(r.message.find("GroupRecords"), std::string::npos) << r.message;
    // With the row's own report, 249 of them make a group of 997 records, which converts.
    const std::string one = reports.substr(0, reports.size() / 251);
    const std::string fits = ReplaceFirst(ReplaceFirst(big, one, ""), one, "");
    EXPECT_EQ(test::RunConversion(fits).code, "0");
}

// The v0.1.4. body, which no date admits, run on a descriptor that admits it.
TEST(Form0409639, OldestBodyCalledDirectly) {
    constexpr FormVersion kAdmitted[] = {
        {"urn:cbr-ru:rep0409639:v0.1.4.", {}, From(Dotted("01.01.2000")), nullptr, XmlToQuarn639_ReadV0_1_4}};
    FormDescriptor form = kForm0409639;
    form.versions = kAdmitted;
    const std::string xml = ReplaceFirst(test::LoadCase("0409639/regulator-v024.xml").input, "rep0409639:v0.2.4.",
                                         "rep0409639:v0.1.4.");
    const Conversion r = test::RunForm(form, xml);
    ASSERT_EQ(r.code, "0") << r.message;
    const std::string text = test::OemToAnsi(r.result);
    // Row 2.7 is not in its table, and section 1 carries no comments.
    EXPECT_NE(text.find("BEGIN_FORM F639_1 FULL\r\nEND_FORM F639_1 0\r\n"), std::string::npos);
    // Fixed rows: eleven values, the row's comment on each of its lines;
    // free rows: no comment; no general comments.
    EXPECT_EQ(test::Between(text, "BEGIN_FORM F639_4 FULL\r\n", "END_FORM F639_4 0"),
              "BEGIN_FORM F639_4 FULL\r\n"
              "\"1\",\"О выполнении планов проверок\",\"1\",\"15.03.2015\",\"принят\",\"3\",\"\",\"комментарий строки "
              "1\",\"1\",\"1\",\"\"\r\n"
              "\"1\",\"\",\"2\",\"\",\"принят\",\"5\",\"\",\"комментарий строки 1\",\"1\",\"0\",\"1\"\r\n"
              "\"2\",\"О принятых мерах по выполнению рекомендаций\",\"1\",\"\",\"к сведению\",\"\",\"\",\"комментарий "
              "строки 2\",\"1\",\"2\",\"\"\r\n"
              "END_FORM F639_4 0");
    EXPECT_EQ(test::LinesWith(text, "\"5\",\"О резервах\""), "\"5\",\"О резервах\",\"1\",\"\",\"\",\"8\",\"\",\"\",\"S\",\"1\",\"1\",\"\"\n");
    EXPECT_EQ(text.find("F639_5"), std::string::npos);
}

}  // namespace
}  // namespace quarnxml
