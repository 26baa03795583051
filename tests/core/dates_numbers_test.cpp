#include <gtest/gtest.h>

#include "core/dates.h"
#include "core/errors.h"
#include "core/numbers.h"

namespace quarnxml {
namespace {

const Date kToday{2026, 12, 27};

TEST(DateTexts, ConvertBetweenForms) {
    EXPECT_EQ(DottedDateToIso("05.01.2019"), "2019-01-05");
    EXPECT_EQ(DottedDateToIso(" 5.1.2019"), "YYYY-MM-DD");
    EXPECT_EQ(DottedDateToIso(" 5.01.2019"), "YYYY-MM-DD");
    EXPECT_EQ(DottedDateToIso("   "), "");
    EXPECT_EQ(DottedDateToIso("xx.xx.xxxx"), "xxxx-xx-xx");
    EXPECT_EQ(IsoDateToDotted("2019-01-05"), "05.01.2019");
    EXPECT_EQ(IsoDateToDotted("2019-1-5"), "DD.MM.YYYY");
    EXPECT_EQ(IsoDateToDotted(""), "");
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
        if (c.ok) { EXPECT_EQ(d, c.date) << c.text; }
    }
    EXPECT_THROW(ParseReportDate("bad", kToday), platform::EConvertError);
    try {
        ParseReportDate("bad", kToday);
    } catch (const std::exception &e) {
        EXPECT_STREQ(e.what(), "'bad' is not a valid date");
    }
    EXPECT_EQ(ParseFlexibleDate("05/01/2019", kToday), ParseReportDate("05.01.2019", kToday));
    try {
        ParseFlexibleDate("2019-01-05", kToday);
        ADD_FAILURE();
    } catch (const EMalformedReport &e) {
        EXPECT_STREQ(e.what(), "Ошибка преобразования строки 2019-01-05 в дату");
    }
}

TEST(DateArithmetic, AddsMonthsAndPrints) {
    EXPECT_EQ(AddMonths({2019, 1, 31}, 1), (Date{2019, 2, 28}));
    EXPECT_EQ(AddMonths({2020, 1, 31}, 1), (Date{2020, 2, 29}));
    EXPECT_EQ(AddMonths({2019, 12, 15}, 1), (Date{2020, 1, 15}));
    EXPECT_EQ(AddMonths({2019, 3, 31}, -1), (Date{2019, 2, 28}));
    EXPECT_EQ(AddMonths({2019, 1, 10}, -13), (Date{2017, 12, 10}));
    EXPECT_EQ(DateToDotted({2019, 1, 5}), "05.01.2019");
}

TEST(Integers, ConvertStrictly) {
    struct Case {
        const char *text;
        bool ok;
        int value;
    } cases[] = {
        {"12", true, 12},     {"  -7", true, -7},   {"+3", true, 3},      {"$1F", true, 31},
        {"0x10", true, 16},   {"X10", true, 16},    {"-$10", true, -16},  {"12 ", false, 0},
        {"", false, 0},       {"1.5", false, 0},    {"2147483647", true, 2147483647},
        {"2147483648", false, 0}, {"-2147483648", true, -2147483647 - 1}, {"$FFFFFFFF", false, 0},
        {"\t5", false, 0},
    };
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
    for (const char *t : {"0.0", "00", "abc", "1"}) EXPECT_TRUE(IsNonZeroNumber(t)) << t;
    for (const char *t : {"1", "-1.5", " 2.", ".5", "1e5", "1.5E-3"}) EXPECT_TRUE(IsFloatText(t)) << t;
    for (const char *t : {"", ".", "1,5", "1.2.3", "e5", "1e", "abc", "1 2"}) EXPECT_FALSE(IsFloatText(t)) << t;
}

}  // namespace
}  // namespace quarnxml
