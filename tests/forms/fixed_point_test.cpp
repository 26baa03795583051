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

}  // namespace
}  // namespace quarnxml
