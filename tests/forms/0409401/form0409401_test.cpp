#include <gtest/gtest.h>

#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/roundtrip.h"

namespace quarnxml::form0409401 {
namespace {

using test::ReplaceFirst;

constexpr const char *kNoVersion = "в Quarn-file отсутствует версия МетаДанных";
constexpr const char *kWrongDate = "в Quarn-file несовпадение версии МетаДанных и даты отчетности";

// Each metadata version on its first date and the day before, and the body
// each date gets: row 22 is written from 01.02.2017 on.
TEST(Form0409401, VersionsTheirFloorsAndBodies) {
    const std::string v1 = test::LoadCase("0409401/v1-2017.txt").input;
    const std::string v2 = test::LoadCase("0409401/v2.txt").input;
    auto dated = [](const std::string &report, const char *from, const char *to) {
        return ReplaceFirst(report, from, to);
    };
    struct Case {
        std::string input;
        const char *code;
        const char *message;
        bool row22;
    } cases[] = {
        {dated(v1, "KDD 01.02.2017", "KDD 01.01.2016"), "0", "", false},
        {dated(v1, "KDD 01.02.2017", "KDD 31.12.2015"), "-1", kWrongDate, false},
        {dated(v1, "KDD 01.02.2017", "KDD 31.01.2017"), "0", "", false},
        {v1, "0", "", true},
        {dated(v2, "KDD 01.02.2018", "KDD 31.01.2018"), "-1", kWrongDate, false},
        {dated(v1, "v1.0.4.5", "V1.0.4.5"), "-1", kNoVersion, false},
        {dated(v2, "v2.0.4.5", "v3.0.4.5"), "-1", kNoVersion, false},
    };
    for (const Case &c : cases) {
        const Conversion r = test::RunConversion(c.input);
        EXPECT_EQ(r.code, c.code) << c.message;
        EXPECT_EQ(r.message, c.message);
        if (r.code == "0") {
            EXPECT_EQ(r.result.find("НомСтр=\"П22\"") != std::string::npos, c.row22) << c.message;
        }
    }
}

// Every line of a non-resident group must carry a row number; lines before
// the first group are not read.
TEST(Form0409401, RowNumbersMustBeIntegersInsideGroups) {
    const std::string v2 = test::LoadCase("0409401/v2.txt").input;
    const Conversion r = test::RunConversion(ReplaceFirst(
        v2, "\"А20\",\"\",\"\",\"\",\"\",\"\",\"\",\"2\",\"26\"", "\"А20\",\"\",\"\",\"\",\"\",\"\",\"\",\"2\",\"\""));
    EXPECT_EQ(r.code, "-1");
    // The number's message, with the line it stands in.
    EXPECT_EQ(r.message, "Ошибка преобразования строки  в число в строке 33");
}

// The data start tag takes ОКОПФ only from a section of exactly one line,
// also when its value is empty.
TEST(Form0409401, OrganisationalFormOnTheDataElement) {
    const std::string v2 = test::LoadCase("0409401/v2.txt").input;
    const struct {
        const char *section;
        const char *tag;
    } cases[] = {
        {"\"12267\"", "<Данные401 Ид=\"1\" ОКОПФ=\"12267\">"},
        {"\"\"", "<Данные401 Ид=\"1\" ОКОПФ=\"\">"},
        {"\"1\"\r\n\"2\"", "<Данные401 Ид=\"1\">"},
        {"", "<Данные401 Ид=\"1\">"},
    };
    for (const auto &c : cases) {
        std::string input = ReplaceFirst(v2, "\"12267\"\r\n", std::string(c.section) + (*c.section ? "\r\n" : ""));
        const Conversion r = test::RunConversion(input);
        ASSERT_EQ(r.code, "0") << r.message;
        EXPECT_NE(r.result.find(std::string(c.tag) + "\r\n<Раздел1 "), std::string::npos) << c.section;
    }
}

// XML to text admits both namespaces from 01.01.2016.
TEST(Form0409401, XmlFloors) {
    const std::string xml = test::LoadCase("0409401/template.xml").input;
    for (const char *ns : {"v1.0.4.5", "v2.0.4.5"}) {
        const std::string input = ReplaceFirst(xml, "v2.0.4.5", ns);
        const Conversion on =
            test::RunConversion(ReplaceFirst(input, "ОтчДата=\"2019-07-01\"", "ОтчДата=\"2016-01-01\""));
        EXPECT_EQ(on.code, "0") << ns << on.message;
        const Conversion before =
            test::RunConversion(ReplaceFirst(input, "ОтчДата=\"2019-07-01\"", "ОтчДата=\"2015-12-31\""));
        EXPECT_EQ(before.code, "-1") << ns;
        EXPECT_EQ(before.message, "в XML-file несовпадение версии МетаДанных и даты отчетности");
    }
    const Conversion other = test::RunConversion(ReplaceFirst(xml, "v2.0.4.5", "v2.0.4.6"));
    EXPECT_EQ(other.message, "версии МетаДанных<>urn:cbr-ru:rep0409401:v1.0.4.5");
}

}  // namespace
}  // namespace quarnxml::form0409401
