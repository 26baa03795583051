/*
 * Checks which namespaces and report dates forms 0409345 and 0409354 admit, in both directions.
 * Each test edits the date or version of a stored report or XML document and lists the expected
 * code and message, and test::ExpectOutcomes checks the list. The first form has a starting date
 * for each version, the second takes widely spread dates under one namespace.
 */
#include <gtest/gtest.h>

#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/roundtrip.h"

namespace quarnxml {
namespace {

using test::ReplaceFirst;

TEST(Form0409345, FloorsAndRefusals) {
    const std::string v5 = test::LoadCase("0409345/report.txt").input;       // v0.1.4.5, 01.08.2016
    const std::string v2 = test::LoadCase("0409345/nodata-mark.txt").input;  // v0.1.4.2, 02.01.2015
    const std::string xml5 = test::LoadCase("0409345/regulator.xml").input;  // 2016-08-01
    const std::string xml2 = test::LoadCase("0409345/empty-regulator.xml").input;  // 2015-01-02
    const char *dates = "в Quarn-file несовпадение версии МетаДанных и даты отчетности";
    const char *xmlDates = "в XML-file несовпадение версии МетаДанных и даты отчетности";
    const test::Outcome cases[] = {
        {v5, "0", ""},
        {ReplaceFirst(v5, "KZE 01.08.2016", "KZE 31.07.2016"), "-1", dates},
        {v2, "0", ""},
        {ReplaceFirst(v2, "KZE 02.01.2015", "KZE 01.01.2015"), "-1", dates},
        {ReplaceFirst(v5, "v0.1.4.5", "v0.1.4.3"), "-1", "в Quarn-file отсутствует версия МетаДанных"},
        {xml5, "0", ""},
        {ReplaceFirst(xml5, "ОтчДата=\"2016-08-01\"", "ОтчДата=\"2016-07-31\""), "-1", xmlDates},
        {xml2, "0", ""},
        {ReplaceFirst(xml2, "ОтчДата=\"2015-01-02\"", "ОтчДата=\"2015-01-01\""), "-1", xmlDates},
        {ReplaceFirst(xml5, "v0.1.4.5", "v0.1.4.3"), "-1",
         "версии МетаДанных<>urn:cbr-ru:rep0409345:v0.1.4.2 или urn:cbr-ru:rep0409345:v0.1.4.5"},
    };
    test::ExpectOutcomes(cases);
}

TEST(Form0409354, AnyDateOneNamespace) {
    const std::string text = test::LoadCase("0409354/report.txt").input;  // 01.01.2017
    const std::string xml = test::LoadCase("0409354/empty-regulator.xml").input;  // 2001-01-01
    // Dates as far apart as 1990 and 2099 pass, so "-1" comes here from the namespace alone.
    const test::Outcome cases[] = {
        {ReplaceFirst(text, "KAB 01.01.2017", "KAB 01.01.1990"), "0", ""},
        {ReplaceFirst(text, "KAB 01.01.2017", "KAB 31.12.2099"), "0", ""},
        {ReplaceFirst(text, "v0.1.4.5", "v0.1.4.2"), "-1", "в Quarn-file отсутствует версия МетаДанных"},
        {xml, "0", ""},
        {ReplaceFirst(xml, "ОтчДата=\"2001-01-01\"", "ОтчДата=\"2099-12-31\""), "0", ""},
        {ReplaceFirst(xml, "v0.1.4.5", "v0.1.4.2"), "-1", "версии МетаДанных<>urn:cbr-ru:rep0409354:v0.1.4.5"},
        // The namespace is xmlns's value, not another attribute's.
        {ReplaceFirst(xml, "xmlns=\"urn:cbr-ru:rep0409354:v0.1.4.5\"",
                      "В=\"urn:cbr-ru:rep0409354:v0.1.4.5\" xmlns=\"urn:x\""),
         "-1", "версии МетаДанных<>urn:cbr-ru:rep0409354:v0.1.4.5"},
    };
    test::ExpectOutcomes(cases);
}

}  // namespace
}  // namespace quarnxml
