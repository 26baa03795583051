#include "forms/shared/up_records.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/tokenizer.h"
#include "support/fixtures.h"

namespace quarnxml {
namespace {

constexpr LineKinds kByMarks{.marksAt = 3};

constexpr const char *kHead = "\"1\",\"1\",\"\"", *kMore = "\"1\",\"0\",\"1\"", *kOther = "\"2\",\"1\",\"\"";

// A section of lines as the report holds them, read as a form reads it; a
// line of a key, a name and the three marks from value 3.
struct Section {
    Context ctx = test::MakeContext();
    std::vector<SectionLine> lines;

    explicit Section(std::initializer_list<std::string> body) {
        ctx.FormCode = "KEJ";
        ctx.InputLines.Add("BEGIN_FORM S FULL");
        for (const std::string &l : body) ctx.InputLines.Add(l);
        ctx.InputLines.Add("END_FORM S 0");
        lines = ReadSection(ctx, FormDescriptor{.codeLetters = "EJ"}, "S");
    }
};
std::string L(const char *key, const char *name, const char *marks) {
    return "\"" + std::string(key) + "\",\"" + name + "\"," + marks;
}
constexpr RecordSection kRecords{.section = "S", .keyValue = 1, .keyName = "Ном", .kinds = kByMarks};

std::string Refusal(const Section &s) {
    try {
        KeyedRecords(s.ctx, s.lines, kRecords);
    } catch (const EExternalException &e) {
        return e.what();
    }
    return {};
}

// A line that leaves its key empty (or blank) has the key of the line above;
// a head line has its own, and a line of no value at all is none.
TEST(Records, ALineWithoutKeyTakesTheKeyAboveButAHeadLineHasItsOwn) {
    const Section s{L("7", "a", kHead), L("", "b", kMore), L("   ", "c", kMore), "\"\",\"\",\"\",\"\",\"\"",
                    L("", "d", kOther)};
    const std::vector<LinesOfKey> groups = LinesByKey(s.ctx, s.lines, kRecords);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].key, "7");
    std::string names;
    for (const SectionLine *l : groups[0].lines) names += (*l)[2].str();
    EXPECT_EQ(names, "abcd");
    // Refused with its line: a first line without key, a head line without
    // its own, a second head line of one key.
    EXPECT_EQ(Refusal(Section{L("", "a", kMore)}), "в Quarn-file в строке 2 раздела S нет значения 1 (Ном)");
    EXPECT_EQ(Refusal(Section{L("7", "a", kHead), L("", "b", kHead)}),
              "в Quarn-file в строке 3 раздела S нет значения 1 (Ном)");
    EXPECT_EQ(Refusal(Section{L("7", "a", kHead), L("8", "b", kHead), L("7", "c", kHead)}),
              "в Quarn-file в строке 4 раздела S повторная первая строка записи с Ном=\"7\", первая в строке 2");
}

// Keys in text order; the head line of a key heads it, a line of neither
// kind only brings its key.
TEST(Records, ByKeyOneHeadPerKey) {
    const Section s{L("2", "a", kHead), L("2", "b", kMore), L("10", "c", kMore), L("", "d", kMore),
                    L("1", "e", kOther), L("10", "g", kHead)};
    const std::vector<Record> records = KeyedRecords(s.ctx, s.lines, kRecords);
    struct Expected {
        const char *key;
        const char *head;  // "": none
        std::vector<std::string> more;
    } expected[] = {{"1", "", {}}, {"10", "g", {"c", "d"}}, {"2", "a", {"b"}}};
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

constexpr PartyId kParty{.names = {"О", "Р", "Н", "S", "И"}, .rnkoInTwoParts = true, .numberToXml = true};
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

// Read back from the element's own attributes: SWIFT cut 8 and 3, РНКО at
// its first "-".
TEST(Records, ElementReadsTheIdentifierBack) {
    struct Case {
        const char *attributes;
        std::vector<std::string> values;  // 1 to 6
    } cases[] = {
        {R"(Ном="1" Тип="4" S="SABRRUMMXXX")", {"1", "4", "", "SABRRUMM", "XXX", ""}},
        {R"(Тип="4" S="SABRRUMM")", {"", "4", "", "SABRRUMM", "", ""}},
        {R"(Тип="2" Р="1234 - 5-6")", {"", "2", "", "1234", "5-6", ""}},
        {R"(Тип="2" Р="1234")", {"", "2", "", "1234", "", ""}},
        {R"(Ном="7" Тип="10" О="77" Дата="2019-02-01")", {"7", "10", "", "", "", "01.02.2019"}},
        {R"(Тип="3" Н="9")", {"", "3", "", "9", "", ""}},
    };
    for (const Case &c : cases) {
        TextRow row;
        ReadRecordElement(kElement, c.attributes, row);
        At(row, 6);
        EXPECT_EQ(row, c.values) << c.attributes;
    }
    // Only the texts "1" to "5" pick an identifier, as text to XML writes
    // them: "1a" picks none and converts.
    TextRow row;
    ReadRecordElement(kElement, R"(Тип="1a" О="77")", row);
    EXPECT_EQ(At(row, 2), "1a");
    EXPECT_EQ(At(row, 4), "");
}

// Records in text order of their key, those of one key in document order.
TEST(Records, InKeyOrderOrdersByTheKeyAsText) {
    Context ctx = test::MakeContext();
    ctx.InputLines.Add("<?xml version=\"1.0\" encoding=\"windows-1251\"?>");
    ctx.InputLines.Add(R"(<Ф><Д><Р К="2" Х="a"/><Р К="10"/><Прочее><Р К="0"/></Прочее><Р К="2" Х="b"/><Р К="1"/></Д></Ф>)");
    TokenizeXml(ctx);
    ctx.CurrentRootElement = "Ф";
    static constexpr std::string_view kKey[] = {"К"};
    static constexpr XmlRecordRule kRule{.parent = "Д", .element = "Р", .keys = kKey, .repeatsKept = true};
    std::vector<std::string> order;
    for (const ElementAt &e : InKeyOrder(ctx, kRule)) order.push_back(e.comm.str());
    EXPECT_EQ(order, (std::vector<std::string>{R"(К="1")", R"(К="10")", R"(К="2" Х="a")", R"(К="2" Х="b")"}));
}

}  // namespace
}  // namespace quarnxml
