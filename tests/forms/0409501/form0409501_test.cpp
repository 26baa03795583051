/*
 * Checks form 0409501 on small reports built in code and on one corpus report. Text and Xml
 * assemble a report around a version and a date; the tests then convert it and compare code,
 * message and result. The four variants run through the same version table, and the first of them
 * also carries the capacity test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/reports.h"
#include "support/roundtrip.h"

namespace quarnxml::form0409501 {
namespace {

// Holds the namespace without its version; Text and Xml append one, giving for example
// urn:cbr-ru:rep0409501:v2.0.4.5.
constexpr const char *kNs = "urn:cbr-ru:rep0409501:";
constexpr const char *kDates = "в Quarn-file несовпадение версии МетаДанных и даты отчетности";
constexpr const char *kNoVersion = "в Quarn-file отсутствует версия МетаДанных";

struct Variant {
    const char *code;
    const char *section;
};
// The capacity test takes entry 0, whose section must accept the lines it builds, so keep K8
// first.
constexpr Variant kVariants[] = {{"K8", "F501"}, {"KIM", "F501DD"}, {"KPJ", "F501A"}, {"KRJ", "F501B"}};

std::string Text(const Variant &v, const std::string &version, const char *date, const std::string &lines = "") {
    return test::QuarnReport(v.code, "0409501", kNs + version, test::QuarnSection(v.section, lines), date);
}

std::string Xml(const std::string &version, const char *date, const char *kind) {
    return test::XmlReport("Ф0409501",
                           "xmlns=\"" + std::string(kNs) + version + "\" ОтчДата=\"" + date + "\" ВидОтчета=\"" +
                               kind + "\"",
                           "<НетДанных КодНепредставления=\"0\" />");
}

// Every variant takes every version from 01.01.2016 to XML, v1.0.4.5 only
// planned and completed deals; back to text v0.2.4.5 from 01.01.2016 (checked
// after assembly), v2.0.4.5 and v3.0.4.5 at any date, v1.0.4.5 never.
TEST(Form0409501, VersionsAndDatesEachDirection) {
    std::vector<test::Outcome> cases;
    for (const Variant &v : kVariants) {
        // The codes are C strings; wrapping them in std::string compares characters, where == on
        // the pointers would compare addresses.
        const bool planned = std::string(v.code) == "KPJ" || std::string(v.code) == "KRJ";
        for (const char *version : {"v0.2.4.5", "v1.0.4.5", "v2.0.4.5", "v3.0.4.5"}) {
            const bool known = std::string(version) != "v1.0.4.5" || planned;
            cases.push_back({Text(v, version, "01.01.2016"), known ? "0" : "-1", known ? "" : kNoVersion});
            cases.push_back({Text(v, version, "31.12.2015"), "-1", known ? kDates : kNoVersion});
        }
    }
    const char *refusal = "версии МетаДанных<>urn:cbr-ru:rep0409501:v2.0.4.5";
    for (const char *kind : {"КО", "Планируемые сделки"}) {
        cases.push_back({Xml("v0.2.4.5", "2016-01-01", kind), "0", ""});
        cases.push_back(
            {Xml("v0.2.4.5", "2015-12-31", kind), "-1", "в XML-file несовпадение версии МетаДанных и даты отчетности"});
        cases.push_back({Xml("v2.0.4.5", "2015-12-31", kind), "0", ""});
        cases.push_back({Xml("v3.0.4.5", "2010-01-01", kind), "0", ""});
        cases.push_back({Xml("v1.0.4.5", "2017-01-01", kind), "-1", refusal});
    }
    test::ExpectOutcomes(cases);
}

// A further encumbrance line of key 501 in the later layout.
std::string Encumbrance(int n) {
    // The last digit of n varies the code: n = 12 gives "02". The leading values stay empty, so
    // the line continues the account above it.
    return "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"0" + std::to_string(n % 10) +
           "\",\"1\",\"\",\"\",\"\",\"\",\"\",\"1\",\"\",\"1\",\"\",\"P\",\"1\",\"0\",\"1\"\r\n";
}

// A placed group keeps at most 10,000 further encumbrances; one more fails
// the conversion, without a result.
TEST(Form0409501, PlacedGroupHoldsAtMostTenThousandEncumbrances) {
    const std::string account =
        "\"Банк\",\"1000\",\"\",\"643\",\"\",\"\",\"\",\"32002\",\"32002810000000000001\",\"1\",\"\",\"\",\"1\",\"\","
        "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"1\",\"1\",\"S\",\"1\",\"1\",\"\"\r\n";
    // One account line followed by the given number of further lines puts them all in a single
    // group.
    auto report = [&](int encumbrances) {
        std::string lines = account;
        for (int n = 0; n < encumbrances; ++n) lines += Encumbrance(n);
        return Text(kVariants[0], "v2.0.4.5", "01.02.2017", lines);
    };
    const Conversion full = test::RunConversion(report(10000));
    ASSERT_EQ(full.code, "0") << full.message;
    std::size_t written = 0;
    // The trailing space in the search text matches opening tags with attributes and skips closing
    // tags and longer element names.
    for (std::size_t at = full.result.find("<Обременение "); at != std::string::npos;
         at = full.result.find("<Обременение ", at + 1))
        ++written;
    EXPECT_EQ(written, 10001u);  // the account line's own and every further one
    const Conversion over = test::RunConversion(report(10001));
    EXPECT_EQ(over.code, "-2222");
    EXPECT_NE(over.message.find("10000"), std::string::npos) << over.message;
    // The limit must not leave a partial result behind.
    EXPECT_EQ(over.result, "");
}

// ИдентификаторЛица joins a value 20 of three characters as the report holds
// them ("9&1", not its escaped text).
TEST(Form0409501, IdentifierPartOfThreeCharactersAsTheReportHoldsThem) {
    const std::string report = test::LoadCase("0409501/done-2017-02-01.txt").input;
    // The escaped form 9&amp;1 has seven characters, so a length taken after escaping would not be
    // three. Joined as held, "12345678" and "9&1" give 123456789&1, and the ampersand is escaped
    // only in the written attribute.
    const std::string changed = test::ReplaceFirst(report, "\"12345678\",\"901\"", "\"12345678\",\"9&1\"");
    ASSERT_NE(changed, report);
    const Conversion r = test::RunConversion(changed);
    ASSERT_EQ(r.code, "0") << r.message;
    EXPECT_NE(r.result.find("ИдентификаторЛица=\"123456789&amp;1\""), std::string::npos);
}

}  // namespace
}  // namespace quarnxml::form0409501
