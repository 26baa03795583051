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
constexpr XmlRecordRule kRules[] = {kLoan, kTranche, kRestructuring, kRow};

Context Tokenized(const std::string &body) {
    Context ctx = test::MakeContext();
    ctx.InputLines.Add("<?xml version=\"1.0\" encoding=\"windows-1251\"?>");
    ctx.InputLines.Add("<Ф><Д>" + body + "</Д></Ф>");
    TokenizeXml(ctx);
    ctx.CurrentRootElement = "Ф";
    return ctx;
}

// The message a check refuses with; empty where it passes.
std::string Refusal(const std::string &body) {
    const Context ctx = Tokenized(body);
    try {
        CheckXmlRecords(ctx, kRules);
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

}  // namespace
}  // namespace quarnxml
