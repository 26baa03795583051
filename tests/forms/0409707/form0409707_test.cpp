#include <gtest/gtest.h>

#include "core/quarn_out.h"
#include "forms/0409707/grids.h"
#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/reports.h"
#include "support/roundtrip.h"

namespace quarnxml::form0409707 {
namespace {

using test::ReplaceFirst;

constexpr const char *kDateRefusal = "в Quarn-file несовпадение версии МетаДанных и даты отчетности";

TEST(Form0409707, VersionAndDateEdges) {
    const std::string v1 = test::LoadCase("0409707/v1-report.txt").input;
    const std::string v2 = test::LoadCase("0409707/v2-report.txt").input;
    const std::string v3 = test::LoadCase("0409707/v3-report.txt").input;
    const std::string xml1 = test::LoadCase("0409707/v1-regulator.xml").input;
    const std::string xml3 = test::LoadCase("0409707/v3-regulator.xml").input;
    auto dated = [](const std::string &text, const char *from, const char *to) {
        return ReplaceFirst(text, std::string("KOO ") + from, std::string("KOO ") + to);
    };
    auto xmlOf = [&](const char *version, const char *date) {
        return test::WithReportDate(ReplaceFirst(xml3, "v3.0.4.5", version), date);
    };
    const test::Outcome cases[] = {
        {dated(v1, "01.01.2017", "31.12.2016"), "-1", kDateRefusal},
        {v1, "0", ""},
        {dated(v2, "01.02.2018", "31.01.2018"), "-1", kDateRefusal},
        {v2, "0", ""},
        {dated(v3, "01.02.2019", "31.01.2019"), "-1", kDateRefusal},
        {v3, "0", ""},
        {ReplaceFirst(v3, "v3.0.4.5", "v4.0.4.5"), "-1", "в Quarn-file отсутствует версия МетаДанных"},
        {ReplaceFirst(xml1, "ОтчДата=\"2016-11-30\"", "ОтчДата=\"2015-12-31\""), "-1",
         "в XML-file несовпадение версии МетаДанных и даты отчетности"},
        {ReplaceFirst(xml1, "ОтчДата=\"2016-11-30\"", "ОтчДата=\"2016-01-01\""), "0", ""},
        {xmlOf("v2.0.4.5", "2015-01-01"), "0", ""},
        {xmlOf("v3.0.4.5", "2015-01-01"), "0", ""},
        {xmlOf("v4.0.4.5", "2015-01-01"), "0", ""},
        // The namespace is the attribute xmlns, wherever it stands.
        {ReplaceFirst(xml3, "<Ф0409707 ", "<Ф0409707 xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:schemaLocation=\"urn:x Ф0409707.xsd\" "), "0", ""},
        {xmlOf("v5.0.4.5", "2019-04-01"), "-1",
         "версии МетаДанных<>urn:cbr-ru:rep0409707:v1.0.4.5 и <>v2.0.4.5 и <>v4.0.4.5"},
    };
    test::ExpectOutcomes(cases);
}

// The grids hold the rows of the form: codes 1 to n in order, group by
// group, odd codes totals in the grids of two groups.
TEST(Form0409707Grids, RowsInCodeOrderWithTheirWidths) {
    struct Case {
        const RowGrid *grid;
        std::size_t rows, groupOne;
        int width;
    } cases[] = {
        {&kClientsV2, 12, 6, 10}, {&kClientsV3, 12, 6, 15},   {&kManagement, 12, 6, 13}, {&kDepository, 8, 4, 10},
        {&kClientsV4, 15, 15, 18}, {&kManagementV4, 12, 6, 13}, {&kAdvice, 12, 6, 13},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.grid->section);
        ASSERT_EQ(c.grid->rows.size(), c.rows);
        EXPECT_EQ(c.grid->Width(), c.width);
        for (std::size_t i = 0; i < c.rows; ++i) {
            const GridRow &r = c.grid->rows[i];
            EXPECT_EQ(r.code, static_cast<int>(i) + 1);
            EXPECT_EQ(r.group, i < c.groupOne ? "1" : "2");
            EXPECT_FALSE(r.caption.empty());
            EXPECT_EQ(r.kind == GridRowKind::Breakdown, r.caption.starts_with("в том числе")) << r.code;
            if (c.grid != &kClientsV4) {
                EXPECT_EQ(r.kind == GridRowKind::Total, r.code % 2 == 1) << r.code;
            }
        }
    }
    // Advice differs from managed portfolios in two captions only.
    int differ = 0;
    for (std::size_t i = 0; i < kAdvice.rows.size(); ++i) differ += kAdvice.rows[i].caption != kManagement.rows[i].caption;
    EXPECT_EQ(differ, 2);
}

// The grid lines of row elements of these codes (element n: ОКАТО "4n", its first measure "n").
std::vector<std::string> GridLines(const RowGrid &grid, std::initializer_list<const char *> codes) {
    Context ctx = test::MakeContext();
    const std::string path = std::string(grid.elements.parent) + std::string(grid.elements.element);
    int n = 0;
    for (const char *code : codes)
        ctx.XmlNodes.Add(tmas{"", "", ++n, std::string_view(path),
                              std::string_view(std::string(grid.elements.keys[0]) + "=\"" + code + "\" ОКАТО=\"4" +
                                               std::to_string(n) + "\" " + std::string(grid.measures[0]) + "=\"" +
                                               std::to_string(n) + "\""),
                              ""});
    std::vector<std::string> lines;
    for (const TextRow &l : ReadRowGrid(ctx, grid)) lines.push_back(ValueLine(l));
    return lines;
}

TEST(Form0409707Grids, ReaderWritesCodesInOrderAndBreakdownsUnderOneCaption) {
    // Only code "3": the whole first group, code 3 with its measure.
    auto only3 = GridLines(kClientsV3, {"3"});
    ASSERT_EQ(only3.size(), 12u);
    EXPECT_EQ(only3[0], R"("Клиентов - резидентов","","","","","","","","","","","","1","1","")");
    EXPECT_EQ(only3[1], R"("","","","","","","","","","","","1","1","2","")");
    EXPECT_EQ(only3[5], R"("","","","1","","","","","","","","3","1","6","")");
    // Three of code "2": one caption, the later lines marked "0" and the line number.
    auto three2 = GridLines(kClientsV2, {"2", "2", "2"});
    ASSERT_EQ(three2.size(), 14u);
    EXPECT_EQ(three2[2], R"("в том числе по субъектам:","","","","","","","1","3","")");
    EXPECT_EQ(three2[3], R"("","41","","1","","","2","1","4","")");
    EXPECT_EQ(three2[4], R"("","42","","2","","","2","1","0","4")");
    EXPECT_EQ(three2[5], R"("","43","","3","","","2","1","0","4")");
    EXPECT_EQ(three2[6], R"("Активных клиентов - резидентов:","","","","","","","1","5","")");
    // Country rows put their code in value 3.
    EXPECT_EQ(GridLines(kDepository, {"6"})[3], R"("","","41","1","","","6","2","4","")");
    // Two of code "1": caption and data line twice; a total writes no ОКАТО.
    auto two1 = GridLines(kManagement, {"1", "1"});
    ASSERT_EQ(two1.size(), 14u);
    EXPECT_EQ(two1[0], two1[2]);
    EXPECT_EQ(two1[3], R"("","","","2","","","","","","1","1","2","")");
    // Codes that are not exactly a row's number take no part; a padded one is trimmed.
    EXPECT_TRUE(GridLines(kClientsV2, {"13", "01", "16", "0", ""}).empty());
    EXPECT_EQ(GridLines(kClientsV2, {" 7 "}).size(), 12u);
    // Version 4.0: one group of fifteen; a total row's ОКАТО where its code puts it.
    auto v4 = GridLines(kClientsV4, {"8"});
    ASSERT_EQ(v4.size(), 30u);
    EXPECT_EQ(v4[15], R"("","","41","1","","","","","","","","","","","8","1","16","")");
}

TEST(Form0409707Grids, Version4ManagementRowsFallBackToTheAdviceCode) {
    Context ctx = test::MakeContext();
    const std::string_view path = "Данные707Раздел2.1КодСтрР2.1Р2";
    ctx.XmlNodes.Add(tmas{"", "", 1, path, "КодСтрР2.1Р2=\"1\" КолКлиентДогДУВсего=\"5\"", ""});
    ctx.XmlNodes.Add(tmas{"", "", 2, path, "КодСтрР2.1Р4=\"3\" КолКлиентДогДУВсего=\"6\"", ""});
    std::vector<std::string> lines;
    for (const TextRow &l : ReadRowGrid(ctx, kManagementV4)) lines.push_back(ValueLine(l));
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[1], R"("","","","5","","","","","","1","1","2","")");
    EXPECT_EQ(lines[5], R"("","","","6","","","","","","3","1","6","")");
}

// A grid line without its row code holds a caption alone: one that holds a
// value has no element to go to and is refused with its line
// (v3-report.txt: "F707N_3N" holds line 39).
TEST(Form0409707, AGridLineWithoutItsCodeIsRefusedWhereItHoldsAValue) {
    const std::string text = test::LoadCase("0409707/v3-report.txt").input;
    const std::string line = R"("","45","","3","2","1","2","1","4","")";
    const test::Outcome cases[] = {
        {ReplaceFirst(text, line, R"("","45","","3","2","1","","1","4","")"), "-1",
         "в Quarn-file в строке 39 раздела F707N_3N строка без кода строки (значение 7) со значением 2"},
        {ReplaceFirst(text, line, R"("Клиентов - резидентов","","","","","","","1","1","")"), "0", ""},
    };
    test::ExpectOutcomes(cases);
}

// What the XML keys its records by and what text to XML always writes is
// refused where an element leaves it out or gives it twice.
TEST(Form0409707, RecordsWithoutTheirKeysOrGivenTwiceAreRefusedByName) {
    const std::string xml2 = test::LoadCase("0409707/v2-regulator.xml").input;
    const std::string xml3 = test::LoadCase("0409707/v3-regulator.xml").input;
    const test::Outcome cases[] = {
        {ReplaceFirst(xml2, "<КодСтрР3 КодСтрР3=\"1\" ", "<КодСтрР3 "), "-1",
         "в XML-file элемент КодСтрР3 без атрибута КодСтрР3"},
        {ReplaceFirst(xml3, "<НомСтр НомСтр=\"2\"", "<НомСтр НомСтр=\"1\""), "-1",
         "в XML-file элемент НомСтр с НомСтр=\"1\" указан дважды"},
        {ReplaceFirst(xml3, "<НомСтр НомСтр=\"2\"", "<НомСтр НомСтр=\"два\""), "-1",
         "в XML-file элемент НомСтр с НомСтр=\"два\" не целое число"},
        {ReplaceFirst(xml3, " Наименование=\"НАУФОР\"", ""), "-1",
         "в XML-file элемент ДатаВступления без атрибута Наименование"},
    };
    test::ExpectOutcomes(cases);
}

}  // namespace
}  // namespace quarnxml::form0409707
