// The pieces the form 800I writers and readers share: empty-pair removal,
// column tables, the group codes and the fixed row lists.
#include <gtest/gtest.h>

#include "forms/800I/groups.h"
#include "forms/800I/row_codes.h"
#include "forms/800I/writer_frame.h"
#include "platform/codepage.h"

namespace quarnxml::form800i {
namespace {

// Adds line by line, so the cases below can be written as plain literals.
LineList Lines(std::initializer_list<const char *> lines) {
    LineList l;
    for (const char *s : lines) l.Add(s);
    return l;
}

// Copies into a vector so that the result can be compared with the expected lines in one step.
std::vector<std::string> Texts(const LineList &l) { return {l.begin(), l.end()}; }

TEST(EmptyPairs, GoUntilNoneIsLeftButThoseWithAttributesStay) {
    struct Case {
        const char *what;
        LineList in;
        std::vector<std::string> out;
    };
    // In the first case the Группы pair goes first, which brings the two Ф802 tags together for
    // the next pass; Данные800I stays because its end tag is not in the list. In the third case
    // "<Группа >" goes, since a blank before the bracket is no attribute, while an attribute with
    // an empty value keeps its pair.
    const Case cases[] = {
        {"a wrapper emptied by the removal goes in the next pass",
         Lines({"<Данные800I ИД=\"1\">", "<Ф802>", "<Группы>", "</Группы>", "</Ф802>"}), {"<Данные800I ИД=\"1\">"}},
        {"attributes hold data: the pair and its wrapper stay",
         Lines({"<Ф802>", "<Данные НомерСтроки=\"36\" КонсКорр=\"1\" Итого=\"2\">", "</Данные>", "</Ф802>"}),
         {"<Ф802>", "<Данные НомерСтроки=\"36\" КонсКорр=\"1\" Итого=\"2\">", "</Данные>", "</Ф802>"}},
        {"an attribute of an empty value is an attribute too",
         Lines({"<Ф805_Р6_Справочно СовТребования=\"\" >", "</Ф805_Р6_Справочно>", "<Группа >", "</Группа>"}),
         {"<Ф805_Р6_Справочно СовТребования=\"\" >", "</Ф805_Р6_Справочно>"}},
        {"a self-closing line has no end tag of its own",
         Lines({"<Ф805_Р4>", "<СтрокаДанные />", "</Ф805_Р4>", "<СтрокаДанные/>", "</СтрокаДанные>"}),
         {"<Ф805_Р4>", "<СтрокаДанные />", "</Ф805_Р4>", "<СтрокаДанные/>", "</СтрокаДанные>"}},
        {"an end tag does not open a pair", Lines({"</Ф803>", "</Ф803>"}), {"</Ф803>", "</Ф803>"}},
    };
    for (const Case &c : cases) {
        // The removal works in place and the case is const, hence the copy.
        LineList lines = c.in;
        RemoveEmptyPairs(lines);
        EXPECT_EQ(Texts(lines), c.out) << c.what;
    }
}

SectionLine Line(std::string_view text) { return ParseSectionLine(text); }

std::vector<SectionLine> Body(std::initializer_list<const char *> lines) {
    std::vector<SectionLine> body;
    for (const char *l : lines) body.push_back(Line(l));
    return body;
}

TEST(ColumnTable, ColumnsBecomeRecordsOfOneLinePerGroup) {
    // Fields 2 to 10 of the lines become nine records. Field 3 shows the path: 5 from the number
    // line, nothing from the heading "I" and 11 from row "1" give "KO","5","","11". The first
    // record has the number "0" whatever the line holds, here "x", and fields 9 and 10 get the
    // codes "8" and "9".
    const auto records = TransposeColumnTable(
        Body({R"("NUM","x","5","999","","","","7","n9","n10")", R"("I","a","b","","","","","c","d","e")",
              R"("1","10","11","12","","","","13","14","15")"}),
        {});
    ASSERT_EQ(records.size(), 9u);
    // A heading gives no value; every record ends with three empty values and `,"`.
    EXPECT_EQ(records[0], R"("GO","0","","10","","","",")");
    EXPECT_EQ(records[1], R"("KO","5","","11","","","",")");
    EXPECT_EQ(records[2], R"("LO","999","","12","","","",")");
    EXPECT_EQ(records[6], R"("IU","7","","13","","","",")");
    EXPECT_EQ(records[7], R"("8","n9","","14","","","",")");
    EXPECT_EQ(records[8], R"("9","n10","","15","","","",")");
}

TEST(ColumnTable, RulesOfTheSectionsThatCutAndNameTheLastGroupBB) {
    // With numbers cut, "12.0" becomes 12 and "7.5" becomes 7, both as the record's number and as
    // its first value. GO still gets "0" and an empty value although its field holds 9, and record
    // "8" stays without number and value although its field holds 8.
    const ColumnTableRules rules{
        .last = LastGroup::BB, .digitTest = false, .cutNumbers = true, .numberLine = NumberLine::Value};
    const auto records = TransposeColumnTable(
        Body({R"("Ариск0","1","2","","","","","3","4","5")", R"("NUM","9","12.0","","","","","7.5","8","9")"}), rules);
    ASSERT_EQ(records.size(), 9u);
    // The first line is passed over whatever it is; the number line, cut, is also a row line.
    EXPECT_EQ(records[0], R"("GO","0","","","","",")");
    EXPECT_EQ(records[1], R"("KO","12","12","","","",")");
    EXPECT_EQ(records[6], R"("BB","7","7","","","",")");
    EXPECT_EQ(records[7], R"("8","","","","","",")");
}

TEST(ColumnTable, TheFirstNumberLineInTextOrderCountsAndNoneGivesNoRecords) {
    // "a" wins although "B" stands first and has the smaller byte value, so the order ignores
    // case. The "NUM" line that loses still leaves an empty value ahead of "w".
    const auto records = TransposeColumnTable(
        Body({R"("NUM","","B")", R"("NUM","","a")", R"("1","v","w")"}), {});
    ASSERT_EQ(records.size(), 9u);
    EXPECT_EQ(records[1], R"("KO","a","","w","","","",")");
    // A line with NUM behind a stray quote is not a number line, and without one the result is
    // empty, not a set of records lacking numbers.
    EXPECT_TRUE(TransposeColumnTable(Body({R"("1","2")", R"(" "NUM","")"}), {}).empty());
}

TEST(ColumnTable, HoldsAtMost396Lines) {
    // The number line counts towards the limit: with the 395 rows of the loop it makes 396 lines.
    std::vector<SectionLine> body = Body({R"("NUM","","1")"});
    for (int i = 1; i < 396; ++i) body.push_back(Line(R"("1","2","3")"));
    EXPECT_EQ(TransposeColumnTable(body, {}).size(), 9u);
    body.push_back(Line(R"("1","2","3")"));
    // Caught by hand because the message is compared as well as the type.
    try {
        TransposeColumnTable(body, {});
        FAIL() << "397 lines were taken";
    } catch (const ECapacityError &e) {
        EXPECT_STREQ(e.what(), "ValueSlots: the table holds at most 400 entries");
    }
}

TEST(Groups, CodesCategoriesAndColumns) {
    EXPECT_EQ(CategoryOfCode("KO"), "КО");
    EXPECT_EQ(CategoryOfCode("IU"), "ИУ");
    // Codes match exactly: lower case and a trailing blank both give "0". BB is unknown unless the
    // caller asks for LastGroup::BB, whereas IU is accepted under both settings.
    for (const char *other : {"BB", "GO", "", "ko", "KO "}) EXPECT_EQ(CategoryOfCode(other), "0") << other;
    EXPECT_EQ(CategoryOfCode("BB", LastGroup::BB), "ИУ");
    EXPECT_EQ(CategoryOfCode("IU", LastGroup::BB), "ИУ");
    EXPECT_EQ(CodeOfCategory("СК"), "SK");
    EXPECT_EQ(CodeOfCategory("ск"), "0");
    // Columns count from 1, so the array is read at c - 1. Columns 1 and 9 belong to no group and
    // give "0".
    const char *columns[] = {"0", "GO", "KO", "LO", "UK", "PU", "SK", "IU", "0"};
    for (int c = 1; c <= 9; ++c) EXPECT_EQ(CodeOfColumn(c, LastGroup::IU), columns[c - 1]) << c;
    EXPECT_EQ(CodeOfColumn(8, LastGroup::BB), "BB");
}

TEST(RowLists, CountsAndOrderOfTheFixedRows) {
    EXPECT_EQ(std::size(kRows802), 64u);
    EXPECT_EQ(kRows802[0], "I");
    // The section headings are entries of the list too, so positions 0, 27 and 48 are fixed along
    // with the rows between them.
    EXPECT_EQ(kRows802[27], "II");
    EXPECT_EQ(kRows802[48], "III");
    EXPECT_EQ(kRows802[63], "36");
    EXPECT_EQ(std::size(kRows803Section1), 41u);
    EXPECT_EQ(kRows803Section1[40], "26.2");
    EXPECT_EQ(std::size(kRows803Section2), 14u);
    EXPECT_EQ(kRows803Section2[13], "10");
    EXPECT_EQ(std::size(kRows805Section1), 134u);
    EXPECT_EQ(kRows805Section1[0], "000");
    EXPECT_EQ(kRows805Section1[133], "206");
    EXPECT_EQ(std::size(kRows805Section2), 206u);
    EXPECT_EQ(kRows805Section2[2], "8700.0");
    EXPECT_EQ(kRows805Section2[205], "9060");
    ASSERT_EQ(std::size(kRows805Section3), 62u);
    int data = 0;
    // Counts the rows that have an XML code: 62 rows less 59 leaves three, and the next check
    // names them as 53, 54 and 58.
    for (const Row805s3 &r : kRows805Section3) data += !r.xml.empty();
    EXPECT_EQ(data, 59);
    for (int heading : {53, 54, 58}) EXPECT_TRUE(kRows805Section3[heading].xml.empty()) << heading;
    // Codes byte for byte: a Cyrillic "А" and "Н", a Latin "H".
    EXPECT_EQ(platform::Cp1251ToUtf8(kRows805Section3[0].xml), "\xD0\x90RISK");
    // The literal is split because a hex escape takes in the hex digits that follow it: written in
    // one piece, \x9D20 would be read as a single escape.
    EXPECT_EQ(platform::Cp1251ToUtf8(kRows805Section3[55].xml), "Ak\xD0\x9D" "20_0");
    EXPECT_EQ(kRows805Section3[59].xml, "AkkH20_0");
    // Two rows with different XML codes share one text code, so the text code alone does not tell
    // which of them is meant.
    EXPECT_EQ(kRows805Section3[55].quarn, kRows805Section3[59].quarn);
}

}  // namespace
}  // namespace quarnxml::form800i
