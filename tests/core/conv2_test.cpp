#include "core/conv2.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>
#include <vector>

#include "core/region_table.h"
#include "platform/codepage.h"
#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/roundtrip.h"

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

// An allocator whose call `gFailAt` fails, and every call from `gFailFrom` on.
int gCalls = 0, gFailAt = 0, gFailFrom = 1000;
void *Allocate(std::size_t size) {
    ++gCalls;
    return gCalls == gFailAt || gCalls >= gFailFrom ? nullptr : std::malloc(size);
}

struct Slots {
    char *result = nullptr, *code = nullptr, *message = nullptr;
    ~Slots() {
        std::free(result);
        std::free(code);
        std::free(message);
    }
};

// The three texts go out together or not at all: never a "0" without its
// result, never a result without its code. The result goes out in its own
// block; only the code and the message are copied.
TEST(HandOutResult, AllThreeOrAnOutOfMemoryResultOrNone) {
    struct Case {
        int failAt, failFrom;
        const char *code;  // nullptr: every slot NULL
    } cases[] = {
        {0, 1000, "0"},
        {1, 1000, "-2222"},  // the code: the small copies fit
        {2, 1000, "-2222"},  // the message
        {2, 4, nullptr},     // the small code too
    };
    for (const Case &c : cases) {
        BufferedConversion converted{platform::TextBuffer("<?xml ...?>"), "0", ""};
        const char *const block = converted.result.data();
        gCalls = 0;
        gFailAt = c.failAt;
        gFailFrom = c.failFrom;
        Slots s;
        HandOutResult(converted, &s.result, &s.code, &s.message, Allocate);
        SCOPED_TRACE(c.failAt);
        if (!c.code) {
            EXPECT_TRUE(!s.result && !s.code && !s.message);
            EXPECT_EQ(converted.result, "<?xml ...?>");  // still the conversion's, freed with it
            continue;
        }
        ASSERT_TRUE(s.result && s.code && s.message);
        EXPECT_STREQ(s.code, c.code);
        EXPECT_STREQ(s.result, c.failAt ? "" : "<?xml ...?>");
        EXPECT_STREQ(s.message, c.failAt ? "Out of memory" : "");
        EXPECT_EQ(s.result == block, !c.failAt);
        if (c.failAt) {
            EXPECT_EQ(converted.result, "<?xml ...?>");
        }
    }
    // A refusal's empty result has no block: it is copied too.
    gCalls = gFailAt = 0;
    gFailFrom = 1000;
    {
        BufferedConversion refused{{}, "-1", "Это не XML и не Quarn"};
        Slots s;
        HandOutResult(refused, &s.result, &s.code, &s.message, Allocate);
        EXPECT_STREQ(s.result, "");
        EXPECT_STREQ(s.code, "-1");
        EXPECT_EQ(gCalls, 3);
    }
    // A NULL slot gets nothing and costs no allocation.
    gCalls = 0;
    BufferedConversion converted{platform::TextBuffer("<?xml ...?>"), "0", ""};
    Slots s;
    HandOutResult(converted, nullptr, &s.code, nullptr, Allocate);
    EXPECT_STREQ(s.code, "0");
    EXPECT_EQ(gCalls, 1);
}

// The C++ entry takes the report with its length: a zero byte inside is
// refused, not taken for the report's end.
TEST(Convert, RefusesAZeroByteInsteadOfCuttingTheReport) {
    const std::string quarn = test::LoadCase("0409024/report.txt").input;
    const std::string xml = test::LoadCase("0409024/template.xml").input;
    const std::string cut = std::string(quarn.substr(0, 40)) + '\0' + quarn.substr(40);
    const std::string xmlCut = std::string(xml.substr(0, 60)) + '\0' + xml.substr(60);
    EXPECT_TRUE(RunConversion(quarn).ok());
    const Conversion a = RunConversion(cut);
    EXPECT_FALSE(a.ok());
    EXPECT_EQ(a.code, "-1");
    EXPECT_EQ(a.message, "в Quarn-file недопустимый символ с кодом 0");
    const Conversion b = RunConversion(xmlCut);
    EXPECT_EQ(b.code, "-1");
    EXPECT_EQ(b.message, "в XML-file недопустимый символ с кодом 0");
    EXPECT_EQ(RunConversion(std::string("x\0y", 3)).message, "Это не XML и не Quarn");
}

// A byte XML cannot carry makes an XML report no XML: refused before it is
// read, with its code and its line, however the lines end.
TEST(Convert, RefusesAnXmlReportHoldingAByteXmlCannotCarry) {
    const std::string xml = test::LoadCase("0409024/template.xml").input;  // lines end in CR LF
    const std::size_t third = xml.find("\r\n", xml.find("\r\n") + 2) + 2;
    struct Case {
        std::string input;
        const char *message;
    } cases[] = {
        {xml.substr(0, third) + "\x01" + xml.substr(third), "в XML-file недопустимый символ с кодом 1 в строке 3"},
        {xml.substr(0, third) + "\x1F" + xml.substr(third), "в XML-file недопустимый символ с кодом 31 в строке 3"},
        {xml.substr(0, third) + "\x98" + xml.substr(third), "в XML-file недопустимый символ с кодом 152 в строке 3"},
        {"<?xml a?>\n\r\r\n\x7F\x0B", "в XML-file недопустимый символ с кодом 11 в строке 4"},
    };
    for (const Case &c : cases) {
        const Conversion r = RunConversion(c.input);
        EXPECT_EQ(r.code, "-1") << c.message;
        EXPECT_EQ(r.message, c.message);
    }
    // A tab is XML's own.
    EXPECT_TRUE(RunConversion(xml.substr(0, third) + "\t" + xml.substr(third)).ok());
}

// A report in another encoding is refused saying so: one its declaration
// names, and a UTF-8 text that the byte check or the recognition refuses.
TEST(Convert, RefusesAnXmlReportOfAnotherEncodingSayingSo) {
    const std::string xml = test::LoadCase("0409024/template.xml").input;
    const std::string utf8 = platform::Cp1251ToUtf8(xml);
    const std::string cause = " (документ в кодировке UTF-8, а читается только windows-1251)";
    struct Case {
        std::string input;
        const char *code;
        std::string message;
    } cases[] = {
        {test::ReplaceFirst(xml, "encoding=\"windows-1251\"", "encoding=\"UTF-8\""), "-1",
         "в XML-file кодировка UTF-8, а читается только windows-1251"},
        {test::ReplaceFirst(xml, "encoding=\"windows-1251\"", "encoding='koi8-r'"), "-1",
         "в XML-file кодировка koi8-r, а читается только windows-1251"},
        // "И" is D0 98 in UTF-8: the byte 152, which windows-1251 lacks.
        {utf8, "-1", "в XML-file недопустимый символ с кодом 152 в строке 4" + cause},
        // "Ф" is D0 A4: "Р" and "¤", which begins no name.
        {platform::Cp1251ToUtf8("<?xml version=\"1.0\"?>\r\n<Ф0409024 ОтчДата=\"2019-01-01\"/>"), "-2222",
         "Некорректный XML-file: недопустимый символ в теге Р, строка 2, позиция 3" + cause},
    };
    for (const Case &c : cases) {
        const Conversion r = RunConversion(c.input);
        EXPECT_EQ(r.code, c.code) << platform::Cp1251ToUtf8(c.message);
        EXPECT_EQ(platform::Cp1251ToUtf8(r.message), platform::Cp1251ToUtf8(c.message));
    }
    // The names of windows-1251, in any letter case, and none, are its own.
    for (const char *declared : {"encoding=\"WINDOWS-1251\"", "encoding='cp1251'", ""})
        EXPECT_TRUE(RunConversion(test::ReplaceFirst(xml, "encoding=\"windows-1251\"", declared)).ok()) << declared;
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
