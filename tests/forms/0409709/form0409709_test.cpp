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
        EXPECT_EQ(ConverterOf(c.key, Direction::ToText) != nullptr, c.toText) << c.key;
    }
}

// Both forms have one version from 01.01.2016 on, the namespace read by name.
TEST(Forms0409709And710, VersionAndDateEdgesBothWays) {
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

}  // namespace
}  // namespace quarnxml::form0409709
