// Every corpus case that converts there and back settles: round once more,
// the result of the second trip is that of the third, byte for byte.
#include <gtest/gtest.h>

#include "fuzz/settle.h"
#include "platform/codepage.h"
#include "support/corpus.h"
#include "support/fixtures.h"

namespace quarnxml {
namespace {

TEST(FixedPoint, EveryCaseSettlesAfterOneTrip) {
    int round = 0;
    for (const test::CorpusCase &c : test::CorpusCases()) {
        const fuzz::Settling s = fuzz::Settle(c.input, [](std::string_view in) { return test::RunConversion(in); });
        round += s.wentRound;
        if (s.wentRound && !s.settled)
            ADD_FAILURE() << c.name << ": step " << s.step << ": " << platform::Cp1251ToUtf8(s.what);
    }
    EXPECT_GT(round, 0);
}

// The oracle: growth on every trip is seen; an identifier the input does
// not hold, which every call makes anew, is not.
TEST(FixedPoint, TheOracleSeesGrowthButNotAFreshIdentifier) {
    int calls = 0;
    auto grows = [](std::string_view in) { return Conversion{std::string(in) + "x", "0", ""}; };
    const fuzz::Settling grown = fuzz::Settle("<?xml", grows);
    EXPECT_TRUE(grown.wentRound);
    EXPECT_FALSE(grown.settled);
    EXPECT_EQ(grown.step, 5);
    auto fresh = [&calls](std::string_view) {
        return Conversion{"<?xml УникИдОЭС=\"" + std::to_string(++calls) + "\"", "0", ""};
    };
    EXPECT_TRUE(fuzz::Settle("r", fresh).settled);
    auto refusedLater = [&calls](std::string_view) {
        return ++calls > 3 ? Conversion{"", "-1", "no"} : Conversion{"<?xml a", "0", ""};
    };
    calls = 0;
    const fuzz::Settling refused = fuzz::Settle("r", refusedLater);
    EXPECT_FALSE(refused.settled);
    EXPECT_EQ(refused.step, 4);
}

}  // namespace
}  // namespace quarnxml
