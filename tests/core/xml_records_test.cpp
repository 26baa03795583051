#include <gtest/gtest.h>

#include <string>

#include "core/errors.h"
#include "core/tokenizer.h"
#include "core/xml_records.h"
#include "support/fixtures.h"

namespace quarnxml {
namespace {

// A loan report in small: loans keyed by number, tranches keyed within
// their loan, and restructurings that name a tranche of their own loan.
constexpr std::string_view kLoanKey[] = {"Ном"};
constexpr std::string_view kTrancheKey[] = {"НомТр"};
constexpr XmlRecordRule kLoan{.parent = "Д", .element = "Заем", .keys = kLoanKey};
constexpr XmlRecordRule kTranche{.parent = "ДЗаем", .element = "Транш", .keys = kTrancheKey};
constexpr XmlLink kToTranche[] = {{.attribute = "НомТр", .target = &kTranche, .within = "ДЗаем"}};
constexpr std::string_view kRestructuringValues[] = {"Сумма"};
constexpr XmlRecordRule kRestructuring{
    .parent = "ДЗаем", .element = "Рестр", .links = kToTranche, .values = kRestructuringValues};
// Rows numbered by a value of the text's lines, which may be empty.
constexpr std::string_view kRowKey[] = {"НомСтр"};
constexpr XmlRecordRule kRow{.parent = "Д", .element = "Стр", .keys = kRowKey, .emptyKeys = kRowKey};
constexpr XmlRecordRule kRules[] = {kLoan, kTranche, kRestructuring, kRow, {.parent = "", .element = "Д", .single = true}};

Context Tokenized(const std::string &body) {
    Context ctx = test::MakeContext();
    ctx.InputLines.Add("<?xml version=\"1.0\" encoding=\"windows-1251\"?>");
    ctx.InputLines.Add("<Ф><Д>" + body + "</Д></Ф>");
    TokenizeXml(ctx);
    ctx.CurrentRootElement = "Ф";
    return ctx;
}

// The message a check of `rules` refuses with; empty where it passes.
std::string Refusal(const std::string &body, std::span<const XmlRecordRule> rules = kRules) {
    const Context ctx = Tokenized(body);
    try {
        CheckXmlRecords(ctx, rules);
    } catch (const EExternalException &e) {
        return e.what();
    }
    return {};
}

TEST(XmlRecords, KeysRepeatsAndLinksAreRefusedNamingElementAttributeAndValue) {
    const std::string tranche1 = "<Транш НомТр=\"1\"/>";
    struct Case {
        std::string body;
        const char *refusal;
    } cases[] = {
        {"<Заем Ном=\"1\">" + tranche1 + "<Рестр НомТр=\"1\"/></Заем><Заем Ном=\"2\"><Транш НомТр=\"1\"/></Заем>", ""},
        // The same tranche number in two loans is two tranches.
        {"<Заем Ном=\"1\">" + tranche1 + "</Заем><Заем Ном=\"2\">" + tranche1 + "<Рестр НомТр=\"1\"/></Заем>", ""},
        {"<Заем Сумма=\"5\"/>", "в XML-file элемент Заем без атрибута Ном"},
        {"<Заем/>", "в XML-file элемент Заем без атрибута Ном"},
        {"<Заем Ном=\" \"/>", "в XML-file элемент Заем с пустым атрибутом Ном"},
        {"<Заем Ном=\"1\"/><Заем Ном=\"1\"/>", "в XML-file элемент Заем с Ном=\"1\" указан дважды"},
        {"<Заем Ном=\"1\">" + tranche1 + tranche1 + "</Заем>", "в XML-file элемент Транш с НомТр=\"1\" указан дважды"},
        // A link to a tranche of another loan names nothing.
        {"<Заем Ном=\"1\">" + tranche1 + "</Заем><Заем Ном=\"2\"><Рестр НомТр=\"1\"/></Заем>",
         "в XML-file элемент Рестр с НомТр=\"1\" не указывает ни на один элемент Транш"},
        {"<Заем Ном=\"1\"><Рестр/></Заем>", "в XML-file элемент Рестр без атрибута НомТр"},
        {"<Заем Ном=\"1\"/></Д><Д>", "в XML-file элемент Д указан дважды"},
        // An element no rule names is no record.
        {"<Заем Ном=\"1\"><Прочее><Заем/></Прочее></Заем>", ""},
        // An empty key is a record of its own, once, one left out too.
        {"<Стр/><Стр НомСтр=\"1\"/>", ""},
        {"<Стр НомСтр=\" \"/><Стр/>", "в XML-file элемент Стр с НомСтр=\"\" указан дважды"},
        // A value once in each record, of two records once each.
        {"<Заем Ном=\"1\">" + tranche1 + "<Рестр НомТр=\"1\"><Сумма>1</Сумма></Рестр><Рестр НомТр=\"1\"><Сумма>2</Сумма></Рестр></Заем>",
         ""},
        {"<Заем Ном=\"1\">" + tranche1 + "<Рестр НомТр=\"1\"><Сумма>1</Сумма><Сумма>1</Сумма></Рестр></Заем>",
         "в XML-file элемент Сумма указан дважды в элементе Рестр"},
    };
    for (const Case &c : cases) EXPECT_EQ(Refusal(c.body), c.refusal) << c.body;
}

TEST(XmlRecords, ARecordNumberIsItsKeysValue) {
    const Context ctx = Tokenized("<Заем Ном=\"07\"/><Заем Ном=\"x\"/><Заем/>");
    const std::vector<ElementAt> loans = TakeRecords(ctx, kLoan);
    ASSERT_EQ(loans.size(), 3u);
    EXPECT_EQ(RecordNumber(loans[0], "Ном"), 7);
    EXPECT_EQ(RecordNumber(loans[1], "Ном"), 0);
    EXPECT_EQ(RecordNumber(loans[2], "Ном"), 0);
    // A whole-number key that may be empty is the empty key where it is.
    static constexpr XmlRecordRule kGroup{.parent = "Д", .element = "Гр", .keys = kLoanKey, .numbers = true,
                                          .emptyKeys = kLoanKey};
    static constexpr XmlRecordRule kGroups[] = {kGroup};
    EXPECT_EQ(Refusal("<Гр/><Гр Ном=\"1\"/>", kGroups), "");
    EXPECT_EQ(Refusal("<Гр/><Гр Ном=\"\"/>", kGroups), "в XML-file элемент Гр с Ном=\"\" указан дважды");
}

// A reader that gathers its records by key from the whole document sees a
// repeat in another element too; a record without key may stand once.
TEST(XmlRecords, RepeatsAcrossElementsAndRecordsThatStandOnce) {
    static constexpr XmlRecordRule kAnywhere{.parent = "ДЗаем", .element = "Транш", .keys = kTrancheKey,
                                             .repeatsAnywhere = true};
    static constexpr XmlRecordRule kOnce{.parent = "ДЗаем", .element = "Итог", .single = true};
    static constexpr XmlRecordRule kOnceInDocument{.parent = "ДЗаем", .element = "Итог", .repeatsAnywhere = true,
                                                   .single = true};
    struct Case {
        const XmlRecordRule *rule;
        std::string body;
        const char *refusal;
    } cases[] = {
        {&kAnywhere, "<Заем><Транш НомТр=\"1\"/></Заем><Заем><Транш НомТр=\"2\"/></Заем>", ""},
        {&kAnywhere, "<Заем><Транш НомТр=\"1\"/></Заем><Заем><Транш НомТр=\"1\"/></Заем>",
         "в XML-file элемент Транш с НомТр=\"1\" указан дважды"},
        {&kOnce, "<Заем><Итог/></Заем><Заем><Итог С=\"1\"/></Заем>", ""},
        {&kOnce, "<Заем><Итог/><Итог С=\"1\"/></Заем>", "в XML-file элемент Итог указан дважды"},
        {&kOnceInDocument, "<Заем><Итог/></Заем><Заем><Итог/></Заем>", "в XML-file элемент Итог указан дважды"},
    };
    for (const Case &c : cases) {
        const Context ctx = Tokenized(c.body);
        std::string refusal;
        try {
            CheckXmlRecords(ctx, {c.rule, 1});
        } catch (const EExternalException &e) {
            refusal = e.what();
        }
        EXPECT_EQ(refusal, c.refusal) << c.body;
    }
}

// Children are taken from the element they stand in, never from the one
// before them; a bare element has its children too.
TEST(XmlRecords, RecordsWithinGivesTheChildrenOfEachElement) {
    const Context ctx = Tokenized("<Заем Ном=\"1\"><Транш НомТр=\"1\"/><Транш НомТр=\"2\"/></Заем>"
                                  "<Заем><Прочее><Транш НомТр=\"9\"/></Прочее><Транш НомТр=\"3\"/></Заем><Заем/>");
    const RecordsWithin tranches(ctx, kTranche);
    const std::vector<ElementAt> loans = TakeRecords(ctx, kLoan);
    ASSERT_EQ(loans.size(), 3u);
    auto numbers = [&](const ElementAt &loan) {
        std::string s;
        for (const ElementAt &t : tranches.Of(loan)) s += RecordValue(t, "НомТр").str();
        return s;
    };
    EXPECT_EQ(numbers(loans[0]), "12");
    EXPECT_EQ(numbers(loans[1]), "3");
    EXPECT_EQ(numbers(loans[2]), "");
}

TEST(XmlRecords, RecordsByKeyFindsTheLinkedRecordInItsScope) {
    const Context ctx = Tokenized("<Заем Ном=\"1\"><Транш НомТр=\"1\" С=\"a\"/></Заем>"
                                  "<Заем Ном=\"2\"><Транш НомТр=\"1\" С=\"b\"/><Рестр НомТр=\"1\"/><Рестр/></Заем>");
    const RecordsByKey tranches(ctx, kTranche, "ДЗаем");
    const std::vector<ElementAt> restructurings = TakeRecords(ctx, kRestructuring);
    ASSERT_EQ(restructurings.size(), 2u);
    const ElementAt named = tranches.Find(restructurings[0], "НомТр");
    ASSERT_TRUE(named);
    EXPECT_EQ(RecordValue(named, "С"), "b");
    EXPECT_FALSE(tranches.Find(restructurings[1], "НомТр"));  // a bare element names nothing
}

// A fault only a body sees is refused in the words of the check.
TEST(XmlRecords, RefuseRecordNamesTheRecordByItsKeys) {
    const Context ctx = Tokenized("<Заем Ном=\"7\"/>");
    const std::vector<ElementAt> loans = TakeRecords(ctx, kLoan);
    ASSERT_EQ(loans.size(), 1u);
    try {
        RefuseRecord(kLoan, loans[0], "указан дважды");
        FAIL();
    } catch (const EExternalException &e) {
        EXPECT_STREQ(e.what(), "в XML-file элемент Заем с Ном=\"7\" указан дважды");
    }
}

// The same report laid out flat, as form 0409117 lays it: tranches in a
// container of their own, keyed by their loan's number and their own, and
// restructurings naming a tranche by both, "0" the loan's own level.
constexpr std::string_view kFlatTrancheKeys[] = {"Ном", "НомТр"};
constexpr std::string_view kAlongLoan[] = {"Ном"};
constexpr XmlRecordRule kFlatTranche{
    .parent = "ДТранши", .element = "Транш", .keys = kFlatTrancheKeys, .numbers = true, .repeatsAnywhere = true};
constexpr XmlLink kToFlatTranche[] = {
    {.attribute = "НомТр", .target = &kFlatTranche, .alongWith = kAlongLoan, .none = "0"}};
constexpr std::string_view kKind[] = {"Вид"};
constexpr XmlRecordRule kFlatRestructuring{
    .parent = "ДРестр", .element = "Рестр", .keys = kLoanKey, .repeatsKept = true, .links = kToFlatTranche,
    .numbers = true, .required = kKind};
constexpr XmlRecordRule kFlatRules[] = {kFlatTranche, kFlatRestructuring};

TEST(XmlRecords, NumberedKeysLinkedByValuesWhereverTheirContainersStand) {
    const std::string tranches = "<Транши><Транш Ном=\"1\" НомТр=\"2\"/><Транш Ном=\"3\" НомТр=\"2\"/></Транши>";
    struct Case {
        std::string body;
        const char *refusal;
    } cases[] = {
        {tranches + "<Рестр><Рестр Ном=\"1\" НомТр=\"02\" Вид=\"а\"/><Рестр Ном=\"1\" НомТр=\"0\" Вид=\"а\"/>"
                    "<Рестр Ном=\"01\" НомТр=\"2\" Вид=\"б\"/></Рестр>",
         ""},
        // A required value is no key: records of one key differ in it, or not.
        {tranches + "<Рестр><Рестр Ном=\"1\" НомТр=\"2\"/></Рестр>", "в XML-file элемент Рестр без атрибута Вид"},
        {tranches + "<Рестр><Рестр Ном=\"1\" НомТр=\"2\" Вид=\" \"/></Рестр>",
         "в XML-file элемент Рестр с пустым атрибутом Вид"},
        // The tranche of one loan is not that of another.
        {tranches + "<Рестр><Рестр Ном=\"2\" НомТр=\"2\" Вид=\"а\"/></Рестр>",
         "в XML-file элемент Рестр с НомТр=\"2\" Ном=\"2\" не указывает ни на один элемент Транш"},
        {tranches + "<Рестр><Рестр Ном=\"1\" НомТр=\"x\" Вид=\"а\"/></Рестр>",
         "в XML-file элемент Рестр с НомТр=\"x\" не целое число"},
        {tranches + "<Рестр><Рестр Ном=\"1\" Вид=\"а\"/></Рестр>", "в XML-file элемент Рестр без атрибута НомТр"},
        {"<Транши><Транш Ном=\"1\" НомТр=\"a\"/></Транши>", "в XML-file элемент Транш с НомТр=\"a\" не целое число"},
        // "02" is tranche 2, and a second container holds no other tranches.
        {"<Д2>" + tranches + "</Д2><Транши><Транш Ном=\"1\" НомТр=\"02\"/></Транши>", ""},
        {tranches + "<Транши><Транш Ном=\"1\" НомТр=\"02\"/></Транши>",
         "в XML-file элемент Транш с Ном=\"1\" НомТр=\"02\" указан дважды"},
    };
    for (const Case &c : cases) EXPECT_EQ(Refusal(c.body, kFlatRules), c.refusal) << c.body;

    const Context ctx = Tokenized(tranches + "<Рестр><Рестр Ном=\"3\" НомТр=\"2\"/><Рестр Ном=\"3\" НомТр=\"0\"/></Рестр>");
    const RecordsByKey byLink(ctx, kToFlatTranche[0]);
    const std::vector<ElementAt> restructurings = TakeRecords(ctx, kFlatRestructuring);
    ASSERT_EQ(restructurings.size(), 2u);
    const ElementAt named = byLink.Find(restructurings[0], kToFlatTranche[0]);
    ASSERT_TRUE(named);
    EXPECT_EQ(RecordValue(named, "Ном"), "3");
    EXPECT_FALSE(byLink.Find(restructurings[1], kToFlatTranche[0]));  // the loan's own level
}

// A key under another name where a record leaves its own out: a row code of
// another version's rows.
TEST(XmlRecords, AKeyStandsUnderItsOtherNamesWhereItsOwnIsLeftOut) {
    static constexpr std::string_view kCode[] = {"Код"}, kOtherNames[] = {"КодСтарый"};
    static constexpr XmlRecordRule kRow{.parent = "Д", .element = "Стр", .keys = kCode, .keyNames = kOtherNames};
    struct Case {
        std::string body;
        const char *refusal;
    } cases[] = {
        {"<Стр Код=\"1\"/><Стр КодСтарый=\"2\"/>", ""},
        {"<Стр Код=\"1\"/><Стр КодСтарый=\"1\"/>", "в XML-file элемент Стр с КодСтарый=\"1\" указан дважды"},
        {"<Стр КодСтарый=\" \"/>", "в XML-file элемент Стр с пустым атрибутом КодСтарый"},
        {"<Стр Прочее=\"1\"/>", "в XML-file элемент Стр без атрибута Код или КодСтарый"},
    };
    for (const Case &c : cases) EXPECT_EQ(Refusal(c.body, {&kRow, 1}), c.refusal) << c.body;
    const Context ctx = Tokenized("<Стр КодСтарый=\"2\"/><Стр Код=\"3\" КодСтарый=\"4\"/>");
    const std::vector<ElementAt> rows = TakeRecords(ctx, kRow);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(KeyName(kRow, rows[0], 0), "КодСтарый");
    EXPECT_EQ(KeyName(kRow, rows[1], 0), "Код");
    const RecordsByKey byCode(ctx, kRow);
    EXPECT_EQ(byCode.Find(0, "2").num, rows[0].num);
}

}  // namespace
}  // namespace quarnxml
