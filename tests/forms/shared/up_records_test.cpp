#include "forms/shared/up_records.h"

#include <gtest/gtest.h>

#include "support/fixtures.h"

namespace quarnxml {
namespace {

constexpr LineKinds kByMarks{.marksAt = 3};

// Lines of a key, a name and the three marks from value 3.
SectionLine Line(const char *key, const char *name, const char *marks) {
    return ParseSectionLine("\"" + std::string(key) + "\",\"" + name + "\"," + marks);
}
constexpr const char *kHead = "\"1\",\"1\",\"\"", *kMore = "\"1\",\"0\",\"1\"", *kOther = "\"2\",\"1\",\"\"";

// The key of a blank or empty value is the key above, as a value: the other
// values of the line stay where they are; the first line has none above.
TEST(Records, FillDownSetsTheKeyValue) {
    Context ctx = test::MakeContext();
    ctx.FormCode = "KEJ";
    for (const char *l : {"BEGIN_FORM S FULL", "\"\",\"a\"", "\"7\",\"b\"", "\"   \",\"c\"", "\"\",\"d\"", "END_FORM S 0"})
        ctx.InputLines.Add(l);
    const FormDescriptor form{.codeLetters = "EJ"};
    const std::vector<SectionLine> lines = ReadRecordLines(ctx, form, "S", 1);
    ASSERT_EQ(lines.size(), 4u);
    const char *keys[] = {"", "7", "7", "7"}, *names[] = {"a", "b", "c", "d"};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i][1], keys[i]) << i;
        EXPECT_EQ(lines[i][2], names[i]) << i;
    }
    ctx.FormCode = "KFJ";  // another form's code: the section is not read
    EXPECT_TRUE(ReadRecordLines(ctx, form, "S", 1).empty());
}

// Keys in text order; the first head line of a key heads it, a further one
// counts as a continuation line, a line of neither kind only brings its key.
TEST(Records, ByKeyOneHeadPerKey) {
    const std::vector<SectionLine> lines = {
        Line("2", "a", kHead), Line("2", "b", kMore), Line("10", "c", kMore), Line("2", "d", kHead),
        Line("1", "e", kOther), Line("", "f", kHead), Line("10", "g", kHead)};
    const std::vector<Record> records = RecordsByKey(lines, 1, kByMarks);
    struct Expected {
        const char *key;
        const char *head;  // "": none
        std::vector<std::string> more;
    } expected[] = {{"1", "", {}}, {"10", "g", {"c"}}, {"2", "a", {"b", "d"}}};
    ASSERT_EQ(records.size(), std::size(expected));
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Record &r = records[i];
        EXPECT_EQ(r.key, expected[i].key);
        EXPECT_EQ(r.head ? std::string((*r.head)[2]) : std::string(), expected[i].head) << r.key;
        std::vector<std::string> more;
        for (const SectionLine *l : r.continuations) more.push_back(std::string((*l)[2]));
        EXPECT_EQ(more, expected[i].more) << r.key;
    }
}

// In line order by the letter K: a repeated key makes a second record, a
// continuation line before any head one without head.
TEST(Records, InLineOrderByTheLetter) {
    const std::vector<SectionLine> lines = {ParseSectionLine("\"\",\"K\",\"x\""), ParseSectionLine("\"1\",\"2\",\"y\""),
                                            ParseSectionLine("\"\",\"K\",\"z\""), ParseSectionLine("\"1\",\"5\",\"w\"")};
    const std::vector<Record> records = RecordsInLineOrder(lines, 1, {});
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].head, nullptr);
    EXPECT_EQ(records[0].continuations.size(), 1u);
    EXPECT_EQ(records[1].head, &lines[1]);
    EXPECT_EQ(records[1].continuations, std::vector<const SectionLine *>{&lines[2]});
    EXPECT_EQ(records[2].key, "1");
}

constexpr PartyId kParty{.names = {"О", "Р", "Н", "S", "И"}, .rnkoInTwoParts = true, .numberToText = true};
constexpr Column kColumns[] = {{"Ном", 1}, {"Тип", 2}, {"Дата", 6, &kIsoDate}};
constexpr RecordElement kElement{"<Э ", kColumns, kStartTagClose, &kParty, 2};

// The identifier by its type, its two parts joined; the closings.
TEST(Records, ElementWritesTheIdentifierOfItsType) {
    struct Case {
        const char *line;
        const char *text;
    } cases[] = {
        {R"("1","4","","SABRRUMM","XXX","01.02.2019")", R"(<Э Ном="1" Тип="4" S="SABRRUMMXXX" Дата="2019-02-01">)"},
        {R"("1","2","","1234","5")", R"(<Э Ном="1" Тип="2" Р="1234-5">)"},
        {R"("1","2","","1234","")", R"(<Э Ном="1" Тип="2" Р="1234">)"},
        {R"("1","1","","77","8")", R"(<Э Ном="1" Тип="1" О="77">)"},
        {R"("1","6","","77","8")", R"(<Э Ном="1" Тип="6">)"},
        {R"("1","10","","77","8")", R"(<Э Ном="1" Тип="10">)"},
        {R"("","","","","")", "<Э>"},
    };
    for (const Case &c : cases) EXPECT_EQ(RecordText(kElement, ParseSectionLine(c.line)), c.text) << c.line;
    static constexpr PartyId kWhole{.names = {"О", "Р", "Н", "S", "И"}};
    static constexpr RecordElement kEmpty{"<Э ", kColumns, kEmptyElementClose, &kWhole, 3};
    EXPECT_EQ(RecordText(kEmpty, ParseSectionLine(R"("1","2","","1234","5")")), R"(<Э Ном="1" Тип="2" Р="1234" />)");
    EXPECT_EQ(RecordText(kEmpty, ParseSectionLine("")), "<Э />");
    // A РНКО given with a trailing "-" loses that one "-".
    static constexpr PartyId kDash{.names = {"О", "Р", "Н", "S", "И"}, .rnkoInTwoParts = true, .rnkoDropsTrailingDash = true};
    static constexpr RecordElement kDashed{"<Э ", kColumns, kStartTagClose, &kDash, 2};
    for (const auto &[line, text] : {std::pair{R"("1","2","","1234-","5")", R"(<Э Ном="1" Тип="2" Р="1234-5">)"},
                                     std::pair{R"("1","2","","1234-","")", R"(<Э Ном="1" Тип="2" Р="1234">)"},
                                     std::pair{R"("1","2","","12--","")", R"(<Э Ном="1" Тип="2" Р="12-">)"}})
        EXPECT_EQ(RecordText(kDashed, ParseSectionLine(line)), text) << line;
}

// Read back: from the child first, then the record; SWIFT cut 8 and 3, РНКО
// at its first "-"; a type between "1" and "5" as text must be a number.
TEST(Records, ElementReadsTheIdentifierBack) {
    struct Case {
        const char *child, *record;
        std::vector<std::string> values;  // 1 to 6
    } cases[] = {
        {"", R"(Ном="1" Тип="4" S="SABRRUMMXXX")", {"1", "4", "", "SABRRUMM", "XXX", ""}},
        {"", R"(Тип="4" S="SABRRUMM")", {"", "4", "", "SABRRUMM", "", ""}},
        {"", R"(Тип="2" Р="1234 - 5-6")", {"", "2", "", "1234", "5-6", ""}},
        {"", R"(Тип="2" Р="1234")", {"", "2", "", "1234", "", ""}},
        {R"(Ном="7" Дата="2019-02-01")", R"(Ном="1" Тип="10" О="77")", {"7", "10", "", "", "", "01.02.2019"}},
        {"", R"(Тип="3" Н="9")", {"", "3", "", "9", "", ""}},
    };
    for (const Case &c : cases) {
        TextRow row;
        ReadRecordElement(kElement, {c.child, c.record}, row);
        At(row, 6);
        EXPECT_EQ(row, c.values) << c.record;
    }
    TextRow row;
    EXPECT_THROW(ReadRecordElement(kElement, {"", R"(Тип="1a")"}, row), std::exception);
    static constexpr PartyId kByText{.names = {"О", "Р", "Н", "S", "И"}};
    static constexpr RecordElement kExact{"<Э ", kColumns, kStartTagClose, &kByText, 2};
    ReadRecordElement(kExact, {"", R"(Тип="1a" О="77")"}, row);
    EXPECT_EQ(At(row, 4), "");
}

TEST(Records, NodesByKeyInTextOrder) {
    Context ctx = test::MakeContext();
    NodeTable &t = ctx.XmlNodes;
    const int r = t.InternPath("Р"), c = t.InternPath("РЧ"), o = t.InternPath("РО");
    t.AddRecord(1, r, R"(К="2")", "");
    t.AddRecord(2, c, R"(К="2" Х="a")", "");
    t.AddRecord(3, r, R"(К="10")", "");
    t.AddRecord(4, c, R"(К="2" Х="b")", "");
    t.AddRecord(5, c, R"(К="2" Х="b")", "text");
    t.AddRecord(6, o, R"(К="1")", "");
    EXPECT_EQ(KeysInTextOrder(t, "Р", "К="), (std::vector<std::string>{"1", "10", "2"}));
    const int bare = t.InternPath("РЧ");
    t.AddBareElement(7, bare, 3);  // an element without attributes has the key of the one around it
    const KeyIndex index(t, "К=", {"Р", "РЧ"});
    EXPECT_EQ(std::vector<std::string>(index.Of(1, "2").begin(), index.Of(1, "2").end()),
              (std::vector<std::string>{R"(К="2" Х="a")", R"(К="2" Х="b")"}));
    EXPECT_EQ(std::vector<std::string>(index.Of(1, "10").begin(), index.Of(1, "10").end()),
              (std::vector<std::string>{""}));
    EXPECT_TRUE(index.Of(0, "1").empty());
}

}  // namespace
}  // namespace quarnxml
