// Key 8005: section 5 of sub-form 805. Text to XML writes versions v1.0 to
// v2.0, XML to text reads the tables of version v0.1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/line_list.h"
#include "support/fixtures.h"
#include "support/reports.h"
#include "support/roundtrip.h"

namespace quarnxml::form800i {
namespace {

using test::Between;

// Takes the two-part version and adds the fixed ending: "v2.0" gives urn:cbr-ru:rep800I:v2.0.4.5.
std::string Ns(std::string_view v) { return "urn:cbr-ru:rep800I:" + std::string(v) + ".4.5"; }

// The default date is the first day version v2.0 accepts, so tests that care only about the
// sections pass the date check.
std::string Report(std::string_view sections, std::string_view date = "01.04.2019", std::string_view version = "v2.0",
                   std::string_view noData = "") {
    return test::QuarnReport("KRP", "800I", Ns(version), sections, date, noData);
}

// For reports that convert to a data element; tests of refusals or of a missing element call
// RunConversion on Report themselves.
std::string Data(std::string_view sections) {
    return test::ConvertedDataLines(Report(sections), "<Данные800I", "</Данные800I>");
}

constexpr const char *kDateRefusal = "в Quarn-file несовпадение версии МетаДанных и даты отчетности";

// Each floor is tried on its first day and the day before: v1.1 starts on 01.01.2018, v1.2 on
// 01.04.2018 and v2.0 on 01.04.2019. An impossible date has the code -2222, unlike the -1 of a
// date that is merely too early. Version v0.1 is refused in this direction, though XML to text
// reads it.
TEST(Form8005, TextToXmlVersionsAndTheirFirstDays) {
    const test::Outcome cases[] = {
        {Report("", "01.01.2000", "v1.0"), "0", ""},
        // No floor, but the date is still read.
        {Report("", "32.01.2019", "v1.0"), "-2222", "в Quarn-file недопустимая дата 32.01.2019 в строке 1"},
        {Report("", "31.12.2017", "v1.1"), "-1", kDateRefusal},
        {Report("", "01.01.2018", "v1.1"), "0", ""},
        {Report("", "31.03.2018", "v1.2"), "-1", kDateRefusal},
        {Report("", "01.04.2018", "v1.2"), "0", ""},
        {Report("", "31.03.2019", "v2.0"), "-1", kDateRefusal},
        {Report("", "01.04.2019", "v2.0"), "0", ""},
        {Report("", "01.04.2019", "v0.1"), "-1", "в Quarn-file отсутствует версия МетаДанных"},
    };
    test::ExpectOutcomes(cases);
}

TEST(Form8005, SignAndBreaches) {
    EXPECT_EQ(Data("BEGIN_FORM RP_SOST FULL\n\"1\"\n\"2\"\n\" 3 \"\nEND_FORM RP_SOST 0\n"
                   "BEGIN_FORM F805R5_1 FULL\n"
                   "\"1\",\"12.5\",\"\",\"\",\"\"\n"
                   "\"2\",\"\",\"5\",\"05.03.2019\",\"прим\"\n"
                   "\"3\",\"\",\"\",\"\",\"\"\n"
                   "END_FORM F805R5_1 0\n"),
              "<Данные800I ИД=\"1\" ПризнакБГ=\"3\">\n"
              "<Ф805_Р5_1 ФактичЗнач=\"12.5 \">\n"
              "<Нарушение ЗначНаруш=\"5\" ДатаНаруш=\"2019-03-05\" Примечание=\"прим\" />\n"
              "<Нарушение />\n"
              "</Ф805_Р5_1>\n"
              "</Данные800I>\n");
    // The first line's breach has no blanks; without the sign section the sign is empty.
    EXPECT_EQ(Data("BEGIN_FORM F805R5_1 FULL\n\"1\",\"7\",\"4\",\"01.01.2019\",\"\"\nEND_FORM F805R5_1 0\n"),
              "<Данные800I ИД=\"1\" ПризнакБГ=\"\">\n"
              "<Ф805_Р5_1 ФактичЗнач=\"7 \">\n"
              "<Нарушение ЗначНаруш=\"4\" ДатаНаруш=\"2019-01-01\"/>\n"
              "</Ф805_Р5_1>\n"
              "</Данные800I>\n");
    // A breach date that is none is refused, not written as a placeholder.
    const Conversion bad = test::RunConversion(Report("BEGIN_FORM F805R5_1 FULL\n\"1\",\"7\",\"4\",\"1.1.19\",\"\"\n"
                                                      "END_FORM F805R5_1 0\n"));
    EXPECT_EQ(bad.code, "-2222");
    // Only the start of the message is compared, so the check does not depend on how many lines
    // the report has before the section.
    EXPECT_TRUE(bad.message.starts_with("в Quarn-file недопустимая дата 1.1.19 в строке ")) << bad.message;
}

// Values 4 to 93 of a line: groups of three, the code from the first line.
std::string Groups(std::initializer_list<std::pair<int, const char *>> values) {
    // Positions count from 1 as in the section's lines, so value k is kept at index k - 1. They
    // must lie between 4 and 93: a smaller one would be left out of the result and a larger one
    // would write past the vector.
    std::vector<std::string> v(93);
    for (auto [k, text] : values) v[static_cast<std::size_t>(k - 1)] = text;
    std::string line;
    // Starts at index 3, which is value 4, and puts a comma before each value, so the result can
    // follow three values already written. It adds 90 values, or 30 groups.
    for (std::size_t k = 3; k < v.size(); ++k) line += ",\"" + v[k] + "\"";
    return line;
}

TEST(Form8005, IndicatorsByNameWithTheirCurrencies) {
    // Codes stand at the first place of a group: 840 at value 4, 978 at 7, 156 at 88 and 392 at
    // 91, the last group. Amounts stand at the third place, so value 6 belongs to 840 and value 93
    // to 392.
    const std::string first = Groups({{4, "840"}, {7, "978"}, {88, "156"}, {91, "392"}});
    const std::string data = Data(
        "BEGIN_FORM F805R5_2 FULL\n"
        "\"ВК\",\"\",\"7\"" + first + "\n"
        "\"БКЛ\",\"1\",\"2\"" + Groups({{6, "5"}, {9, "6"}, {12, "9"}, {90, "29"}, {93, "30"}}) + "\n"
        "\"Иной показатель\",\"\",\"\"" + Groups({{9, "8"}}) + "\n"
        "\"вк\",\"\",\"7\"" + Groups({}) + "\n"
        "\"ВК\",\"\",\"7\"" + Groups({}) + "\n"
        "\"ДАИВ\",\"\",\"\"" + Groups({}) + "\n"
        "END_FORM F805R5_2 0\n");
    // Value 2 goes to currency 000 and value 3 to 643. The amount 9 at value 12 is dropped,
    // because the first line has no code at value 10. Indicators do not keep the file's order, and
    // currencies follow their codes. The repeated ВК line adds nothing, while вк in small letters
    // is an indicator of its own. Иной показатель comes out last with an empty name, and ДАИВ,
    // which has no amounts, is left out.
    EXPECT_EQ(data,
              "<Данные800I ИД=\"1\" ПризнакБГ=\"\">\n"
              "<Ф805_Р5_2>\n"
              "<Показатель НаименПок=\"БКЛ\" >\n"
              "<Валюта КодВалюты=\"000\" Значение=\"1\" />\n"
              "<Валюта КодВалюты=\"156\" Значение=\"29\" />\n"
              "<Валюта КодВалюты=\"392\" Значение=\"30\" />\n"
              "<Валюта КодВалюты=\"643\" Значение=\"2\" />\n"
              "<Валюта КодВалюты=\"840\" Значение=\"5\" />\n"
              "<Валюта КодВалюты=\"978\" Значение=\"6\" />\n"
              "</Показатель>\n"
              "<Показатель НаименПок=\"ВК\" >\n"
              "<Валюта КодВалюты=\"643\" Значение=\"7\" />\n"
              "</Показатель>\n"
              "<Показатель НаименПок=\"вк\" >\n"
              "<Валюта КодВалюты=\"643\" Значение=\"7\" />\n"
              "</Показатель>\n"
              "<Показатель НаименПок=\"\" >\n"
              "<Валюта КодВалюты=\"978\" Значение=\"8\" />\n"
              "</Показатель>\n"
              "</Ф805_Р5_2>\n"
              "</Данные800I>\n");
}

TEST(Form8005, EmptyIndicatorsGoAndABreachlessValueStays) {
    // The two sections differ when they are empty: a F805R5_1 line without values still gives its
    // element, with a lone blank as ФактичЗнач, while an indicator without amounts takes the whole
    // Ф805_Р5_2 with it.
    EXPECT_EQ(Data("BEGIN_FORM F805R5_1 FULL\n\"1\",\"\",\"\",\"\",\"\"\nEND_FORM F805R5_1 0\n"
                   "BEGIN_FORM F805R5_2 FULL\n\"ВК\",\"\",\"\"\nEND_FORM F805R5_2 0\n"),
              "<Данные800I ИД=\"1\" ПризнакБГ=\"\">\n<Ф805_Р5_1 ФактичЗнач=\" \">\n</Ф805_Р5_1>\n</Данные800I>\n");
    // With a no-data code the data element is left out, even though the section has a value.
    const Conversion r = test::RunConversion(Report("BEGIN_FORM F805R5_1 FULL\n\"1\",\"2\"\nEND_FORM F805R5_1 0\n",
                                                    "01.04.2019", "v2.0", "0"));
    ASSERT_EQ(r.code, "0") << r.message;
    EXPECT_EQ(r.result.find("<Данные800I"), std::string::npos);
    EXPECT_NE(r.result.find("<НетДанных КодНепредставления=\"0\" />"), std::string::npos);
}

// --- XML to text --------------------------------------------------------------

struct Block {
    std::string date;                  // ДатаНачОтчПер, and the row dates' ДатаОкончОтчПер
    std::vector<std::string> rows;     // attribute texts of the row descriptions
    std::vector<std::string> amounts;  // сумма of each value, or with "=" its whole attribute text
};

// The defaults are a version and date that XML to text accepts. The extra text goes in before
// Данные8005, which is where the no-data tests put their element.
std::string Xml(std::vector<std::string> columns, std::vector<Block> blocks, std::string_view extra = "",
                std::string_view version = "v0.1", std::string_view date = "2019-04-01") {
    std::string s = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<Ф800I xmlns=\"" + Ns(version) +
                    "\" КодФормы=\"800I\" ОтчДата=\"" + std::string(date) +
                    "\" ВидОтчета=\"Раздел 5 формы 805\">\r\n<Составитель КодОрг=\"12\"/>\r\n" + std::string(extra) +
                    "<Данные8005>\r\n<ОписаниеКолонок>\r\n";
    for (const std::string &c : columns) s += "<Колонка " + c + "/>\r\n";
    s += "</ОписаниеКолонок>\r\n<ОписаниеСтрок>\r\n";
    for (const Block &b : blocks) {
        s += "<Дата ДатаНачОтчПер=\"" + b.date + "\" ДатаОкончОтчПер=\"2019-12-31\">\r\n";
        for (const std::string &r : b.rows) s += "<Строка " + r + "/>\r\n";
        s += "</Дата>\r\n";
    }
    s += "</ОписаниеСтрок>\r\n<ЗначенияКомпоненты>\r\n";
    // The blocks are walked a second time, so a date stands once over its row descriptions and
    // once over its amounts. An empty block still writes both Дата elements.
    for (const Block &b : blocks) {
        s += "<Дата ДатаНачОтчПер=\"" + b.date + "\">\r\n";
        // The amount 1 becomes сумма="1", while a text with "=" is written as it stands, which
        // lets a test leave сумма out.
        for (const std::string &a : b.amounts)
            s += (a.find('=') == std::string::npos ? "<Значение сумма=\"" + a + "\"" : "<Значение " + a) + "/>\r\n";
        s += "</Дата>\r\n";
    }
    return s + "</ЗначенияКомпоненты>\r\n</Данные8005>\r\n<ИнфПК ИмяПК=\"Q\"/>\r\n</Ф800I>\r\n";
}

// Returns the data lines of one section of the converted text. The result is turned from the OEM
// to the ANSI code page first, so that it can be compared with the literals here. Only lines that
// start with a quote are kept, so a section without data lines gives an empty list.
std::vector<std::string> Rows(std::string_view xml, std::string_view section) {
    const Conversion r = test::RunConversion(xml);
    EXPECT_EQ(r.code, "0") << r.message;
    platform::LineList lines;
    lines.SetText(Between(test::OemToAnsi(r.result), "BEGIN_FORM " + std::string(section) + " FULL",
                          "END_FORM " + std::string(section) + " "));
    std::vector<std::string> rows;
    for (const TextView l : lines)
        if (l.starts_with("\"")) rows.push_back(l);
    return rows;
}

std::string Line(std::vector<std::string> values) {
    std::string s;
    // The test for an empty string finds the first value even when that value is empty, since its
    // quotes are already in the string by the second one: two empty values give "","".
    for (const std::string &v : values) s += (s.empty() ? "\"" : ",\"") + v + "\"";
    return s;
}

// A row of 40 values from the given ones: {position, text}.
std::string Row40(std::initializer_list<std::pair<int, const char *>> values) {
    // Positions count from 1 to 40. Places not named stay empty, so comparing with such a row also
    // checks that nothing was written there.
    std::vector<std::string> v(40);
    for (auto [k, text] : values) v[static_cast<std::size_t>(k - 1)] = text;
    return Line(v);
}

// The floor is 1 January 2016. Version v1.0, which text to XML writes, is refused here.
TEST(Form8005, XmlToTextVersionsAndFirstDay) {
    const test::Outcome cases[] = {
        {Xml({}, {}, "", "v0.1", "2015-12-31"), "-1", "в XML-file несовпадение версии МетаДанных и даты отчетности"},
        {Xml({}, {}, "", "v0.1", "2016-01-01"), "0", ""},
        {Xml({}, {}, "", "v1.0"), "-1", "версии МетаДанных<>urn:cbr-ru:rep800I:v0.1.4.5"},
    };
    test::ExpectOutcomes(cases);
}

TEST(Form8005, ColumnsRowsAndValuesOfEachBlock) {
    const std::string xml = Xml(
        {"НомерКолонки=\"3\" КодКомпон=\"K1\" НаименКомпон=\"Капитал\"",
         "КодПодколон=\"П2\" НаименПодколон=\"Подколонка\" НомерКолонки=\"9\" КодКомпон=\"X\""},
        {{"2018-01-01",
          {"НомерСтатьиВОтч=\"1\" НомерПодстатВОтч=\".1\" ПризнакСтатьи=\"1\" КодСтатьи=\"A\" НаименСтатьи=\"Первая\"",
           "НомерСтатьиВОтч=\"2\" КапиталНеконДоли=\"7\" Капитал=\"8\" КапиталПодст=\"9\"",
           "НомерСтатьиВОтч=\"3\" ПризнакСтатьи=\"6\" НомерПрим=\"п\""},
          {"1", "2", "3", "4", "5", "6"}},
         {"2019-01-01", {"НомерСтатьиВОтч=\"4\" ПризнакСтатьи=\"9\""}, {"7"}}});
    // The second column has a КодПодколон, so its line takes П2 and Подколонка and not the X of
    // КодКомпон.
    EXPECT_EQ(Rows(xml, "F8005_0"), (std::vector<std::string>{Line({"1", "3", "K1", "Капитал"}),
                                                              Line({"2", "4", "П2", "Подколонка"})}));
    // A block begins with two rows of its own, the column codes and a "-" row with the year, and
    // the second block repeats them. Amounts are dealt out row by row from place 10: with two
    // columns, 1 and 2 go to the first described row, 3 and 4 to the second. Place 2 joins "1" and
    // ".1" to 1.1, and place 9 joins "8" and "9" to 89. Places 38 to 40 follow the row's kind in
    // place 3; kind 9 leaves them empty.
    const std::vector<std::string> expected = {
        Row40({{3, "*"}, {6, "Код компонента капитала"}, {10, "K1"}, {11, "П2"}, {38, "1"}, {39, "1"}}),
        Row40({{1, "2018"}, {3, "-"}, {38, "2"}, {39, "1"}}),
        Row40({{1, "2018"}, {2, "1.1"}, {3, "1"}, {4, "A"}, {6, "Первая"}, {10, "1"}, {11, "2"}, {38, "5"}, {39, "1"}}),
        // Without a mark the row is of kind 4; "ПГ" stands only between the block's first and last rows.
        Row40({{1, "2018"}, {2, "2"}, {3, "4"}, {5, "ПГ"}, {8, "7"}, {9, "89"}, {10, "3"}, {11, "4"}, {38, "7"},
               {39, "0"}, {40, "1"}}),
        Row40({{1, "2018"}, {2, "3"}, {3, "6"}, {7, "п"}, {10, "5"}, {11, "6"}, {38, "4"}, {39, "1"}}),
        Row40({{3, "*"}, {6, "Код компонента капитала"}, {10, "K1"}, {11, "П2"}, {38, "1"}, {39, "1"}}),
        Row40({{1, "2019"}, {3, "-"}, {38, "2"}, {39, "1"}}),
        // A value count that is no multiple of the columns leaves the rest empty.
        Row40({{1, "2019"}, {2, "4"}, {3, "9"}, {10, "7"}}),
    };
    const std::vector<std::string> rows = Rows(xml, "F8005_1");
    // The sizes must agree before the loop, which uses the same index for both lists.
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i], expected[i]) << i;
    EXPECT_EQ(Rows(xml, "F8005_5"), (std::vector<std::string>{Line({"2018", "01.01.2018", "31.12.2019"}),
                                                              Line({"2019", "01.01.2019", "31.12.2019"})}));
}

// Rows and values are the elements inside their dates, whatever attributes
// they carry: a row without a number stays, a value without сумма keeps its
// place empty, and a name that only stands inside another value counts for
// nothing.
TEST(Form8005, RowsAndValuesAreElementsReadByTheirAttributeNames) {
    const std::vector<std::string> columns(3, "НомерКолонки=\"1\" КодКомпон=\"K\"");
    // Three columns and three rows take nine values. The second has no сумма but still counts, so
    // place 11 of the first row stays empty and 3 lands in place 12. Were it skipped, every later
    // amount would move one place to the left.
    const std::string xml = Xml(columns, {{"2018-01-01",
                                           {"НомерСтатьиВОтч=\"1\" НаименСтатьи=\"Начало\"",
                                            "НаименСтатьи=\"Изменения\" КодСтатьи=\"02\"",
                                            "НомерСтатьиВОтч=\"3\" НаименСтатьи=\"Капитал=5\""},
                                           {"1", "Примечание=\"сумма=2\"", "3", "4", "5", "6", "7", "8", "9"}}});
    const std::vector<std::string> rows = Rows(xml, "F8005_1");
    // Two opening rows and three described ones, so the described rows start at index 2.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[2], Row40({{1, "2018"}, {2, "1"}, {3, "4"}, {6, "Начало"}, {10, "1"}, {12, "3"}, {38, "7"},
                              {39, "0"}, {40, "1"}}));
    // The row without a number leaves place 2 empty but takes its own three amounts, 4 to 6. As
    // the middle row it also gets the ПГ mark.
    EXPECT_EQ(rows[3], Row40({{1, "2018"}, {3, "4"}, {4, "02"}, {5, "ПГ"}, {6, "Изменения"}, {10, "4"}, {11, "5"},
                              {12, "6"}, {38, "7"}, {39, "0"}, {40, "1"}}));
    // Капитал=5 is part of the row's name, so place 9, which a real Капитал attribute would fill,
    // stays empty.
    EXPECT_EQ(rows[4], Row40({{1, "2018"}, {2, "3"}, {3, "4"}, {6, "Капитал=5"}, {10, "7"}, {11, "8"}, {12, "9"},
                              {38, "7"}, {39, "0"}, {40, "1"}}));
}

TEST(Form8005, DatesColumnsAndTheirLimits) {
    // Dates given twice with the same attributes: one line.
    const Block twice = {"2018-01-01", {}, {}};
    EXPECT_EQ(Rows(Xml({}, {twice, twice}), "F8005_5").size(), 1u);
    // Values without columns are not placed; the rows keep their descriptions.
    const std::vector<std::string> noColumns = Rows(Xml({}, {{"2018-01-01", {"НомерСтатьиВОтч=\"1\""}, {"5"}}}), "F8005_1");
    // The two opening rows come even without columns, so the described row is the third.
    ASSERT_EQ(noColumns.size(), 3u);
    EXPECT_EQ(noColumns[2], Row40({{1, "2018"}, {2, "1"}, {3, "4"}, {38, "7"}, {39, "0"}, {40, "1"}}));
    // Row descriptions without dates form no block.
    EXPECT_TRUE(Rows(Xml({}, {{"", {"НомерСтатьиВОтч=\"1\""}, {"5"}}}), "F8005_1").empty());

    // Amounts start at place 10, so 28 columns reach place 37, the last before the kind code in 38
    // to 40. Equal columns are not merged: 28 copies give 28 lines.
    std::vector<std::string> columns(28, "НомерКолонки=\"1\" КодКомпон=\"K\"");
    EXPECT_EQ(Rows(Xml(columns, {}), "F8005_0").size(), 28u);
    columns.push_back(columns.back());
    // One row over the limit of 98. With its two opening rows a full block has 100 lines. This
    // refusal has the code -2222, while the one for too many columns has -1.
    std::vector<std::string> rows(99, "НомерСтатьиВОтч=\"1\"");
    const test::Outcome cases[] = {
        {Xml(columns, {}), "-1", "в XML-file в ОписаниеКолонок более 28 колонок"},
        {Xml({}, {{"2018-01-01", rows, {}}}), "-2222", "F8005_1: a block holds at most 98 rows"},
    };
    test::ExpectOutcomes(cases);
}

TEST(Form8005, NoDataCodes) {
    struct Case {
        const char *element;
        std::vector<std::string> rows;
    };
    const std::string text(300, 'я');
    // Codes 0 to 2 give one line, whose value 3 is the code plus one: code 2 gives 3. Code 3 gives
    // no line. The element's text goes to value 2, cut from 300 to 252 characters.
    const Case cases[] = {
        {"<НетДанных КодНепредставления=\"0\"/>\r\n", {Line({"0", "", "1", "1", ""})}},
        {"<НетДанных КодНепредставления=\"1\"/>\r\n", {Line({"1", "", "2", "1", ""})}},
        {"<НетДанных КодНепредставления=\"2\">",
         {Line({"2", text.substr(0, 252), "3", "1", ""})}},
        {"<НетДанных КодНепредставления=\"3\"/>\r\n", {}},
    };
    for (const Case &c : cases) {
        std::string element = c.element;
        // Only the element left open gets the text and an end tag. The others end with a line
        // break, so the first condition already passes them by.
        if (element.ends_with(">") && !element.ends_with("/>")) element += text + "</НетДанных>\r\n";
        EXPECT_EQ(Rows(Xml({}, {}, element), "F8005_FTX4"), c.rows) << c.element;
    }
}

}  // namespace
}  // namespace quarnxml::form800i
