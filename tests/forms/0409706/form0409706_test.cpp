/*
 * Changes one string at a time in three stored text reports, one per metadata version, and checks
 * the code and message each conversion gives, so the first permitted date of each version is
 * pinned from both sides.
 */
#include <gtest/gtest.h>

#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/roundtrip.h"

namespace quarnxml::form0409706 {
namespace {

using test::ReplaceFirst;

// Each version from its first date on, with no last date.
TEST(Form0409706, VersionAndDateEdges) {
    const std::string v0 = test::LoadCase("0409706/v01-report.txt").input;
    const std::string v21 = test::LoadCase("0409706/v21-only-12.txt").input;
    const std::string v22 = test::LoadCase("0409706/v22-reverse.txt").input;
    constexpr const char *kDate = "в Quarn-file несовпадение версии МетаДанных и даты отчетности";
    // The v0 report still passes when dated 01.03.2019, after v21 (from 01.02.2018) and v22 (from
    // 01.01.2019) have begun, so a newer version does not end an older one.
    const test::Outcome cases[] = {
        {ReplaceFirst(v0, "KCP 01.04.2019", "KCP 31.12.2015"), "-1", kDate},
        {ReplaceFirst(v0, "KCP 01.04.2019", "KCP 01.01.2016"), "0", ""},
        {ReplaceFirst(v0, "KCP 01.04.2019", "KCP 01.03.2019"), "0", ""},
        {ReplaceFirst(v21, "KCP 01.02.2018", "KCP 31.01.2018"), "-1", kDate},
        {v21, "0", ""},
        {ReplaceFirst(v22, "KCP 01.01.2019", "KCP 31.12.2018"), "-1", kDate},
        {v22, "0", ""},
        {ReplaceFirst(v22, "v2.2.4.5", "v2.3.4.5"), "-1", "в Quarn-file отсутствует версия МетаДанных"},
    };
    test::ExpectOutcomes(cases);
}

}  // namespace
}  // namespace quarnxml::form0409706
