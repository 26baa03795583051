#include "core/conv2.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "support/fixtures.h"

namespace quarnxml {
namespace {

using test::RunConversion;

TEST(Conv2, RefusesWhatIsNeitherXmlNorQuarn) {
    for (const char *input : {"", "hello", "\xEF\xBB\xBF<?xml version=\"1.0\"?>", "<?XML ", " BEGIN_REPORT"}) {
        const Conversion c = RunConversion(input);
        EXPECT_EQ(c.code, "-1") << input;
        EXPECT_EQ(c.message, "Это не XML и не Quarn") << input;
        EXPECT_EQ(c.result, "") << input;
    }
}

TEST(StripXmlComments, RemovesEachCommentWithItsMarkers) {
    struct Case {
        const char *in;
        const char *out;
    } cases[] = {
        {"a<!-- x -->b", "ab"},
        {"<!--1--><!--2-->z", "z"},
        {"<e a=\"v<!--c-->w\"/>", "<e a=\"vw\"/>"},
        {"x --> y <!-- c --> z", "x --> y  z"},  // a stray closer stays
        {"<!-- a --> b -->", " b -->"},
        {"keep <!-- open", "keep <!-- open"},
        {"<!-- a <!-- b --> c", " c"},
        {"<!-->x-->y", "y"},  // the closer must follow the opener
        {"", ""},
    };
    for (const auto &c : cases) EXPECT_EQ(StripXmlComments(c.in), c.out) << c.in;
}

TEST(SplitInputLines, EndsLinesAtCrLfCrOrLf) {
    // As if each input ended with the CR LF every input gets.
    struct Case {
        const char *in;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {""}},
        {"a\r\nb\r\n", {"a", "b", ""}},
        {"a\nb\n", {"a", "b", ""}},
        {"a\rb", {"a", "b"}},
        {"a\r", {"a", ""}},
    };
    for (const auto &c : cases) {
        LineList l;
        SplitInputLines(c.in, l);
        EXPECT_EQ(std::vector<std::string>(l.begin(), l.end()), c.lines) << c.in;
    }
}

TEST(RegionTable, LooksUpByCode) {
    Context ctx = test::MakeContext();
    FillRegionTable(ctx);
    EXPECT_EQ(RegionName(ctx, "45"), "Г. МОСКВА");
    EXPECT_EQ(RegionName(ctx, "99"), "ЕВРЕЙСКАЯ АВТОНОМНАЯ ОБЛАСТЬ");
    EXPECT_EQ(RegionName(ctx, "02"), "");
    EXPECT_EQ(RegionName(ctx, ""), "");
    EXPECT_EQ(ctx.RegionTable[80].first, "99");
    EXPECT_EQ(ctx.RegionTable[81].first, "");
}

TEST(Conv2, CallsOnSeveralThreadsDoNotInterfere) {
    std::vector<std::thread> threads;
    std::vector<Conversion> results(8);
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&results, i] { results[i] = Convert("", i % 2 ? "x" : ""); });
    for (auto &t : threads) t.join();
    for (const auto &r : results) EXPECT_EQ(r.code, "-1");
}

}  // namespace
}  // namespace quarnxml
