#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/0409202/grid.h"
#include "support/fixtures.h"
#include "support/reports.h"
#include "support/roundtrip.h"

namespace quarnxml::form0409202 {
namespace {

constexpr const char *kV0 = "urn:cbr-ru:rep0409202:v0.1.4.";
constexpr const char *kV1 = "urn:cbr-ru:rep0409202:v1.3.4.5";

// The grid's columns hold 21 receipt, 22 expenditure and 14 third-block
// elements; the symbols' labels are their names without the underscore.
TEST(Form0409202, GridHoldsTheRowsOfTheForm) {
    const auto grid = Grid();
    ASSERT_EQ(grid.size(), 37u);
    const GridNames names{"RT", "ET", "RB", "EB"};
    int counts[3] = {};
    for (std::size_t i = 0; i < grid.size(); ++i) {
        EXPECT_EQ(grid[i].number, static_cast<int>(i) + 1);
        for (const GridColumn c : kGridColumns)
            counts[static_cast<int>(c)] += !ElementOf(grid[i].Cell(c), c, names).empty();
    }
    EXPECT_EQ(counts[0], 21);
    EXPECT_EQ(counts[1], 22);
    EXPECT_EQ(counts[2], 14);
    EXPECT_EQ(LabelOf(grid[0].receipt), "ПРИХОД");
    EXPECT_EQ(LabelOf(grid[1].receipt), "02");
    EXPECT_EQ(grid[16].receipt.kind, CellKind::None);
    EXPECT_EQ(ElementOf(grid[17].expenditure, GridColumn::Expenditure, names), "ET");
    EXPECT_EQ(ElementOf(grid[22].receipt, GridColumn::Receipt, names), "RB");
    EXPECT_EQ(LabelOf(grid[22].expenditure), "Баланс 40-77");
    EXPECT_EQ(ElementOf(grid[36].third, GridColumn::Third, names), "_100");
    EXPECT_EQ(LabelOf(grid[36].third), "100");
}

// A block as XML to text writes it: every grid row, each cell's amount made
// of the region and the row, so that any mix-up shows.
std::string Block(const std::string &region, int base) {
    std::string lines = "\"" + region + "\",\"ПРИХОД\",\"\",\"РАСХОД\",\"\",\"1\",\"1\",\"\"\r\n";
    for (const GridRow &r : Grid().subspan(1)) {
        const GridCell &other = r.third.kind != CellKind::None ? r.third : r.expenditure;
        const bool receipt = r.receipt.kind != CellKind::None;
        auto amount = [&](int k) { return std::to_string(base + 10 * r.number + k); };
        lines += "\"" + region + "\",\"" + std::string(receipt ? LabelOf(r.receipt) : "") + "\",\"" +
                 (receipt ? amount(1) : "") + "\",\"" + std::string(LabelOf(other)) + "\",\"" + amount(2) +
                 "\",\"1\",\"" + std::to_string(r.number) + "\",\"\"\r\n";
    }
    return lines;
}

std::string Sections(std::string_view suffix, const std::vector<std::string> &notes) {
    const std::string s(suffix);
    std::string text = test::QuarnSection("F202R1" + s, Block("45", 0));
    for (const std::string &line : notes) text += line + "\r\n";
    return text + test::QuarnSection("F202R2" + s, Block("45", 1000) + Block("46", 2000));
}

// Reports laid out as XML to text writes them go round both ways unchanged:
// amounts, regions and variant, whether the variant travels as the report
// sign (before 01.12.2016) or by the chief accountant only JH reports name.
TEST(Form0409202, ReportsGoRoundBothWaysKeepingAmountsRegionsAndVariant) {
    struct Case {
        const char *code, *ns, *date, *suffix;
        std::vector<std::string> notes;
    } cases[] = {
        {"GIH", kV1, "01.01.2017", "", NotesBlockIH()},
        {"GJH", kV1, "01.01.2017", "K", NotesBlockJH()},
        {"GIH", kV0, "30.11.2016", "", NotesBlockIH()},
        {"GJH", kV0, "30.11.2016", "K", NotesBlockJH()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.date);
        const std::string text = test::QuarnReport(c.code, "0409202", c.ns, Sections(c.suffix, c.notes), c.date);
        test::Trip trip;
        ASSERT_NO_FATAL_FAILURE(test::ThereAndBack(text, trip));
        const std::string &backText = trip.back;
        EXPECT_TRUE(backText.starts_with("BEGIN_REPORT " + std::string(c.code) + " "));
        const std::string first = "BEGIN_FORM F202R1" + std::string(c.suffix) + " FULL";
        const std::string last = "END_FORM F202R2" + std::string(c.suffix) + " 0";
        const std::string sections = test::Between(text, first, last);
        ASSERT_NE(sections.find("\"46\",\"\",\"\",\"100\",\"2372\",\"1\",\"37\""), std::string::npos);
        EXPECT_EQ(test::Between(backText, first, last), sections);

        const Conversion again = test::RunConversion(backText);
        ASSERT_EQ(again.code, "0") << again.message;
        const std::string data = test::DataLines(trip.there, "<Данные202", "</Данные202>");
        ASSERT_NE(data.find("<Раздел2.3 ОКАТО=\"46\">"), std::string::npos);
        EXPECT_EQ(test::DataLines(again.result, "<Данные202", "</Данные202>"), data);
    }
}

std::string Document(std::string_view dataAttrs, std::string_view signatories, std::string_view data = {},
                     std::string_view after = {}) {
    return "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<Ф0409202 xmlns=\"" + std::string(kV1) +
           "\" ОтчДата=\"2017-01-01\">\r\n<Составитель ВидОрг=\"КО\" КодОрг=\"12\">\r\n" + std::string(signatories) +
           "</Составитель>\r\n<Данные202 " + std::string(dataAttrs) + ">\r\n" + std::string(data) + "</Данные202>\r\n" +
           std::string(after) +
           "<ИнфПК ИмяПК=\"QUARN\" ДатаВерсииМета=\"2016-01-01\" ДатаВерсииПК=\"2018-12-01\"/>\r\n</Ф0409202>\r\n";
}

constexpr const char *kChief = "<ГлавБух Должность=\"Главный бухгалтер\" ФИО=\"Петрова П.П.\"/>\r\n";

// The report sign is read by its name wherever it stands and decides; a
// document without one is JH when a chief accountant signs it.
TEST(Form0409202, XmlToTextTakesTheVariantFromTheSignElseFromTheChiefAccountant) {
    struct Case {
        const char *dataAttrs, *signatories, *code;
    } cases[] = {
        {"ПризнакОтчета=\"2\" Ид=\"1\"", "", "GJH"},
        {"Ид=\"1\" ПризнакОтчета=\"1\"", kChief, "GIH"},
        {"Ид=\"1\" ОКАТО=\"45000\"", kChief, "GJH"},
        {"Ид=\"1\" ОКАТО=\"45000\"", "", "GIH"},
        {"Ид=\"1\" ПризнакОтчета=\"3\"", kChief, "GJH"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dataAttrs);
        const Conversion r = test::RunConversion(Document(c.dataAttrs, c.signatories));
        ASSERT_EQ(r.code, "0") << r.message;
        const std::string text = test::OemToAnsi(r.result);
        EXPECT_TRUE(text.starts_with("BEGIN_REPORT " + std::string(c.code) + " "));
        EXPECT_NE(text.find("BEGIN_FORM F202R1" + std::string(c.code[1] == 'J' ? "K" : "") + " FULL"),
                  std::string::npos);
    }
}

// XML to text writes the variant's fixed notes ahead of the explanation,
// which comes back holding them; a further trip must not add them again.
TEST(Form0409202, FixedNotesComeBackOnceHoweverOftenAReportGoesRound) {
    for (const char *signatories : {"", kChief}) {
        SCOPED_TRACE(signatories);
        std::string xml = Document("Ид=\"1\" ОКАТО=\"45000\"", signatories, {},
                                   "<Пояснение>Пояснение к отчету</Пояснение>\r\n");
        std::vector<std::string> trips;
        for (int trip = 0; trip < 3; ++trip) {
            test::Trip once;
            ASSERT_NO_FATAL_FAILURE(test::ThereAndBack(xml, once));
            xml = trips.emplace_back(once.back);
        }
        const std::string explanation = test::Between(trips[0], "<Пояснение>", "</Пояснение>");
        EXPECT_NE(explanation.find("Смотри пояснительную записку"), std::string::npos);
        EXPECT_NE(explanation.find("Пояснение к отчету"), std::string::npos);
        EXPECT_EQ(test::CompareXmlElements(trips[0], trips[1], test::ElementView::Frame), std::vector<std::string>());
        EXPECT_EQ(test::CompareXmlElements(trips[0], trips[2], test::ElementView::Frame), std::vector<std::string>());
    }
}

// The records that carry one region code are at most 10,000: here the
// subsection, its elements and ИнфПК after them.
TEST(Form0409202, XmlToTextRefusesARegionOfMoreRecordsThanItsTableHolds) {
    auto region = [](int elements) {
        std::string s = "<Раздел2.1 ОКАТО=\"45\">\r\n";
        for (int i = 0; i < elements; ++i) s += "<_02 Сумма=\"1\" />\r\n";
        return s + "</Раздел2.1>\r\n";
    };
    EXPECT_EQ(test::RunConversion(Document("Ид=\"1\"", "", region(9998))).code, "0");
    const Conversion r = test::RunConversion(Document("Ид=\"1\"", "", region(9999)));
    EXPECT_EQ(r.code, "-2222");
    EXPECT_EQ(r.message, "F202R2: the records of region 45 are more than 10000");
}

}  // namespace
}  // namespace quarnxml::form0409202
