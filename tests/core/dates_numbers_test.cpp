/*
 * Checks the text helpers that turn report dates and numbers from one written form into another.
 * The converters between dotted, ISO and slashed dates and the strict number readers are fed
 * literal texts, and results, refusals and exact error messages are compared. Date parsing is
 * handed its own notion of today, so the outcome does not hang on the clock. The tests share just
 * that constant and can run in any order.
 */
#include <gtest/gtest.h>

#include "core/dates.h"
#include "core/errors.h"
#include "core/numbers.h"

namespace quarnxml {
namespace {

// Fixed because short years depend on it: with 2026 as the current year two digits fall in the
// window 1976 to 2075, so "75" reads 2075 and "76" reads 1976, and a date without a year takes
// 2026.
const Date kToday{2026, 12, 27};

TEST(DateTexts, ConvertBetweenForms) {
    EXPECT_EQ(DottedDateToIso("05.01.2019"), "2019-01-05");
    EXPECT_EQ(DottedDateToIso("29.02.2024"), "2024-02-29");
    EXPECT_EQ(DottedDateToIso("   "), "");
    EXPECT_EQ(IsoDateToDotted("2019-01-05"), "05.01.2019");
    EXPECT_EQ(IsoDateToDotted(" 2019-01-05 "), "05.01.2019");
    EXPECT_EQ(IsoDateToDotted("2019-03-29+07:00"), "29.03.2019");
    EXPECT_EQ(IsoDateToDotted("2022-02-14Z"), "14.02.2022");
    // A zone suffix is dropped without moving the day, up to an offset of 14 hours; 15 hours is
    // refused in the next test.
    EXPECT_EQ(IsoDateToDotted("2022-02-14-14:00"), "14.02.2022");
    EXPECT_EQ(IsoDateToDotted(""), "");
    EXPECT_EQ(PositionalDateToIso("31/12/2021"), "2021-12-31");
    EXPECT_EQ(PositionalDateToIso(""), "");
}

// No placeholder stands in for a date: a text that is none fails, naming itself.
TEST(DateTexts, ATextThatIsNoDateFails) {
    // The converter is a generic parameter so that plain functions and the lambda at the end both
    // fit. An exception of another type leaves the handler and fails the test.
    auto fails = [](auto convert, const char *text) {
        try {
            convert(text);
            ADD_FAILURE() << text;
        } catch (const EInvalidDate &e) {
            EXPECT_EQ(e.Value(), text);
            EXPECT_EQ(e.what(), "недопустимая дата " + std::string(text));
        }
    };
    // The right length is not enough: " 5.01.2019" has ten characters but a blank for a digit, and
    // "31.02.2016" has the right shape but names no day of the calendar.
    for (const char *t : {" 5.1.2019", " 5.01.2019", "5.1.2019", "xx.xx.xxxx", "31.02.2016", "00.01.2019",
                          "01.13.2019", "01.01.0000", "31.12.20&lt;21", "2019-01-05", "01/01/2019"})
        fails(DottedDateToIso, t);
    for (const char *t : {"2019-1-5", "2019-3-29", "DD.MM.YYYY", "2019-02-29", "2019-03-29+7:00", "2019-03-29+15:00",
                          "2019-03-29Z+01:00", "2019-03-29T10:00:00", "29.03.2019", "2019/03/29"})
        fails(IsoDateToDotted, t);
    for (const char *t : {"31.12.20&lt;21", "31.02.2021", "1.1.2021"}) fails(PositionalDateToIso, t);
    // The text checked and the text blamed differ here: "2021-1-1" fails, but the error carries
    // the source text "1.1.2021".
    fails([](const char *t) { return CheckedIsoDate("2021-1-1", t); }, "1.1.2021");
}

TEST(DateTexts, DateTimesAndTimesOfDay) {
    std::string date, time;
    // Fraction and zone are cut off and the clock time is not shifted. The assertion stops the
    // test on failure, since the two strings are read next.
    ASSERT_TRUE(SplitDateTime("2019-04-10T12:30:00.123+03:00", date, time));
    EXPECT_EQ(date + " " + time, "2019-04-10 12:30:00");
    for (const char *t : {"2019-04-10T12:30", "2019-04-31T12:30:00", "2019-04-10T24:00:00", "2019-04-10T12:30:00.",
                          "2019-04-10T12:30:00+15:00", "2019-04-10 12:30:00"})
        EXPECT_FALSE(SplitDateTime(t, date, time)) << t;
    for (const char *t : {"00:00", "23:59", "09:05"}) EXPECT_TRUE(IsTimeOfDay(t)) << t;
    for (const char *t : {"", "24:00", "12:60", "9:30", "12:30:00", "12-30", "1a:30"}) EXPECT_FALSE(IsTimeOfDay(t)) << t;
    EXPECT_EQ(CompactDate("05.01.2019"), "20190105");
}

TEST(ParseDates, ReadDayMonthYear) {
    struct Case {
        const char *text;
        bool ok;
        Date date;
    } cases[] = {
        {"05.01.2019", true, {2019, 1, 5}},
        {" 5 . 1 . 2019 ", true, {2019, 1, 5}},
        {"29.02.2024", true, {2024, 2, 29}},
        {"29.02.2023", false, {}},
        {"31.04.2020", false, {}},
        {"01.02.75", true, {2075, 2, 1}},
        {"01.02.76", true, {1976, 2, 1}},
        {"01.02.5", true, {2005, 2, 1}},
        {"01.02", true, {2026, 2, 1}},
        {"", false, {}},
        {"1", false, {}},
        {"01.02.2019.", false, {}},
        {"2019.01.05", false, {}},
        {"0a.01.2019", false, {}},
    };
    for (const auto &c : cases) {
        Date d;
        EXPECT_EQ(TryParseDate(c.text, kToday, d), c.ok) << c.text;
        // The date is compared only after a successful parse; what a failed one leaves in it is
        // not fixed here.
        if (c.ok) { EXPECT_EQ(d, c.date) << c.text; }
    }
    EXPECT_THROW(ParseReportDate("bad", kToday), platform::EConvertError);
    try {
        ParseReportDate("bad", kToday);
    } catch (const std::exception &e) {
        EXPECT_STREQ(e.what(), "'bad' is not a valid date");
    }
    // Slashes are accepted as well as dots, but an ISO text is refused with an error type and
    // message of its own.
    EXPECT_EQ(ParseFlexibleDate("05/01/2019", kToday), ParseReportDate("05.01.2019", kToday));
    try {
        ParseFlexibleDate("2019-01-05", kToday);
        ADD_FAILURE();
    } catch (const EMalformedReport &e) {
        EXPECT_STREQ(e.what(), "Ошибка преобразования строки 2019-01-05 в дату");
    }
}

TEST(DateArithmetic, AddsMonthsAndPrints) {
    // The day is cut to the last one of the target month: 31 January plus one month gives 28
    // February, or 29 in 2020.
    EXPECT_EQ(AddMonths({2019, 1, 31}, 1), (Date{2019, 2, 28}));
    EXPECT_EQ(AddMonths({2020, 1, 31}, 1), (Date{2020, 2, 29}));
    EXPECT_EQ(AddMonths({2019, 12, 15}, 1), (Date{2020, 1, 15}));
    EXPECT_EQ(AddMonths({2019, 3, 31}, -1), (Date{2019, 2, 28}));
    // Thirteen months back from January 2019 crosses two year borders and lands in December 2017.
    EXPECT_EQ(AddMonths({2019, 1, 10}, -13), (Date{2017, 12, 10}));
    EXPECT_EQ(DateToDotted({2019, 1, 5}), "05.01.2019");
}

TEST(Integers, ConvertStrictly) {
    struct Case {
        const char *text;
        bool ok;
        // The lowest value is spelled -2147483647 - 1 in the table because 2147483648 does not fit
        // an int before the minus is applied.
        int value;
    } cases[] = {
        {"12", true, 12},     {"  -7", true, -7},   {"+3", true, 3},      {"$1F", true, 31},
        {"0x10", true, 16},   {"X10", true, 16},    {"-$10", true, -16},  {"12 ", false, 0},
        {"", false, 0},       {"1.5", false, 0},    {"2147483647", true, 2147483647},
        {"2147483648", false, 0}, {"-2147483648", true, -2147483647 - 1}, {"$FFFFFFFF", false, 0},
        {"\t5", false, 0},
    };
    // Leading blanks pass, a trailing blank or a tab does not. The sign stands before a hex
    // prefix, so "-$10" is -16, and "$FFFFFFFF" is refused instead of wrapping to -1.
    for (const auto &c : cases) {
        std::int32_t v = 0;
        EXPECT_EQ(TryStrToInt(c.text, v), c.ok) << c.text;
        if (c.ok) { EXPECT_EQ(v, c.value) << c.text; }
    }
    try {
        StrToIntChecked("");
        ADD_FAILURE();
    } catch (const EExternalException &e) {
        EXPECT_STREQ(e.what(), "Ошибка преобразования строки  в число");
    }
    try {
        StrToInt("x1y");
        ADD_FAILURE();
    } catch (const platform::EConvertError &e) {
        EXPECT_STREQ(e.what(), "'x1y' is not a valid integer value");
    }
}

TEST(Numbers, ZeroAndFloatTests) {
    for (const char *t : {"", "  ", "0", "-0", "0.00", " -0.00 "}) EXPECT_FALSE(IsNonZeroNumber(t)) << t;
    // True means only that the trimmed text is not one of the accepted spellings of zero, so
    // "0.0", "00" and even "abc" pass.
    for (const char *t : {"0.0", "00", "abc", "1"}) EXPECT_TRUE(IsNonZeroNumber(t)) << t;
    for (const char *t : {"1", "-1.5", " 2.", ".5", "1e5", "1.5E-3"}) EXPECT_TRUE(IsFloatText(t)) << t;
    for (const char *t : {"", ".", "1,5", "1.2.3", "e5", "1e", "abc", "1 2"}) EXPECT_FALSE(IsFloatText(t)) << t;
}

}  // namespace
}  // namespace quarnxml
