/*
 * Pins down what these forms accept at their limits: which keys have a converter in each
 * direction, and which report dates and metadata versions convert or are refused. A date or
 * version case is a corpus report with one substring replaced, paired with the code and message it
 * must give; the table then goes to test::ExpectOutcomes in one call. The search strings repeat
 * the corpus text exactly, so a change to a corpus report's date or version has to be made here
 * too.
 */
#include <gtest/gtest.h>

#include "core/dispatch_table.h"
#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/roundtrip.h"

namespace quarnxml {
namespace {

using test::ReplaceFirst;

TEST(FormsUP1UP2BICSWUPN2, KeysReachTheirConverters) {
    // toText says whether the key has a descriptor for XML to text, convertsNothing what that
    // descriptor's flag must be. Key 29393 has no such descriptor, so its convertsNothing is never
    // compared.
    struct Case {
        std::int32_t key;
        bool toText;
        bool convertsNothing;
    } cases[] = {{5555, true, true}, {4444, true, true}, {29393, false, false}, {2229, true, false}};
    for (const Case &c : cases) {
        EXPECT_NE(ConverterOf(c.key, Direction::ToXml), nullptr) << c.key;
        const FormDescriptor *back = ConverterOf(c.key, Direction::ToText);
        // ASSERT ends the test at the first key that fails here, leaving later keys unchecked. An
        // expected null passes it, hence the test of back before the flag is read.
        ASSERT_EQ(back != nullptr, c.toText) << c.key;
        if (back) {
            EXPECT_EQ(back->toText.convertsNothing, c.convertsNothing) << c.key;
        }
    }
}

TEST(FormsUP1UP2BICSWUPN2, VersionAndDateEdges) {
    const std::string up1 = test::LoadCase("UP1/variant-a.txt").input, up2 = test::LoadCase("UP2/variant-a.txt").input,
                      bicsw = test::LoadCase("BICSW/report.txt").input, upn2 = test::LoadCase("UPN2/report.txt").input,
                      upn2x = test::LoadCase("UPN2/regulator.xml").input;
    const char *lateText = "в Quarn-file несовпадение версии МетаДанных и даты отчетности";
    const char *noVersion = "в Quarn-file отсутствует версия МетаДанных";
    // Dates come in pairs, the last day refused and the first day accepted: 31.12.2009 and
    // 01.01.2010 for UP1 and UP2, 31.12.2015 and 01.01.2016 for BICSW, 30.06.2016 and 01.07.2016
    // for UPN2, the last both from text and from XML.
    const test::Outcome cases[] = {
        {ReplaceFirst(up1, "KAJ 01.04.2019", "KAJ 31.12.2009"), "-1", lateText},
        {ReplaceFirst(up1, "KAJ 01.04.2019", "KAJ 01.01.2010"), "0", ""},
        {ReplaceFirst(up1, "repUP1:v1.1.4.5", "repUP1:v1.0.4.5"), "-1", noVersion},
        {ReplaceFirst(up2, "KCJ 01.04.2019", "KCJ 31.12.2009"), "-1", lateText},
        {ReplaceFirst(up2, "KCJ 01.04.2019", "KCJ 01.01.2010"), "0", ""},
        {ReplaceFirst(up2, "repUP2:v1.1.4.5", "repUP2:v1.0.4.5"), "-1", noVersion},
        {ReplaceFirst(bicsw, "KGL 01.04.2019", "KGL 31.12.2015"), "-1", lateText},
        {ReplaceFirst(bicsw, "KGL 01.04.2019", "KGL 01.01.2016"), "0", ""},
        {ReplaceFirst(bicsw, "repBICSW:v0.1.4.5", "repBICSW:v0.2.4.5"), "-1", noVersion},
        {ReplaceFirst(upn2, "KEK 01.10.2016", "KEK 30.06.2016"), "-1", lateText},
        {ReplaceFirst(upn2, "KEK 01.10.2016", "KEK 01.07.2016"), "0", ""},
        {ReplaceFirst(upn2, "repUPN2:v1.0.4.5", "repUPN2:v1.1.4.5"), "-1", noVersion},
        {ReplaceFirst(upn2x, "ОтчДата=\"2016-10-01\"", "ОтчДата=\"2016-06-30\""), "-1",
         "в XML-file несовпадение версии МетаДанных и даты отчетности"},
        {ReplaceFirst(upn2x, "ОтчДата=\"2016-10-01\"", "ОтчДата=\"2016-07-01\""), "0", ""},
        {ReplaceFirst(upn2x, "repUPN2:v1.0.4.5", "repUPN2:v1.1.4.5"), "-1",
         "версии МетаДанных<>urn:cbr-ru:repUPN2:v1.0.4.5"},
    };
    test::ExpectOutcomes(cases);
}

}  // namespace
}  // namespace quarnxml
