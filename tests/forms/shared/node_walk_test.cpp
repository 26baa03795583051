#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tokenizer.h"
#include "core/xml_attr.h"
#include "forms/shared/node_walk.h"
#include "support/fixtures.h"

namespace quarnxml {
namespace {

NodeTable Table(std::initializer_list<std::pair<const char *, const char *>> records) {
    NodeTable t;
    int n = 0;
    for (auto [path, attrs] : records) t.Add({.num = ++n, .tagb = path, .comm = attrs});
    return t;
}

// A value given on an enclosing element reaches every record below it, in
// place; a record's own value stays and reaches no record beside it, and an
// enclosing element without attributes gives none.
TEST(NodeWalk, InheritanceRunsDownFromTheEnclosingElements) {
    Context ctx = test::MakeContext();
    for (const char *line : {"<?xml version=\"1.0\" encoding=\"windows-1251\"?>",
                             "<Р a=\"1\"><Ф НомерСтроки=\"7\"><У Значение=\"1\"/><У Значение=\"2\"/></Ф>",
                             "<Ф НомерСтроки=\"8\"><У НомерСтроки=\"9\" Значение=\"3\"/><У ПНомерСтроки=\"5\"/></Ф>",
                             "<Ф><У Значение=\"4\"/></Ф></Р>"})
        ctx.InputLines.Add(line);
    TokenizeXml(ctx);
    NodeTable &t = ctx.XmlNodes;
    InheritAttributeUnder(t, "РФУ", "НомерСтроки");
    std::vector<std::string> got;
    for (int i : t.RecordsWithPath("РФУ")) got.push_back(t[i].comm);
    EXPECT_EQ(got, (std::vector<std::string>{"НомерСтроки=\"7\" Значение=\"1\"", "НомерСтроки=\"7\" Значение=\"2\"",
                                             "НомерСтроки=\"9\" Значение=\"3\"",
                                             // a longer name that ends in it is another attribute
                                             "НомерСтроки=\"8\" ПНомерСтроки=\"5\"", "НомерСтроки=\"\" Значение=\"4\""}));
    EXPECT_EQ(ReadXmlAttribute(t[3].comm, "НомерСтроки="), "7");
}

// A text's attributes are its element's, or those of the nearest element
// around it that has any; never those of the element before it, which the
// table gives the text's record.
TEST(NodeWalk, ATextHasTheAttributesAroundIt) {
    Context ctx = test::MakeContext();
    for (const char *line : {"<?xml version=\"1.0\" encoding=\"windows-1251\"?>",
                             "<Р a=\"1\"><С к=\"2\"><Т>x</Т></С><С><Т>y</Т></С><С к=\"3\">z</С></Р>"})
        ctx.InputLines.Add(line);
    TokenizeXml(ctx);
    const NodeTable &t = ctx.XmlNodes;
    std::vector<std::string> got;
    for (int i = 1; i <= t.Count(); ++i)
        if (!t[i].uzel.empty()) got.push_back(t[i].uzel + ": " + AttributesOf(t, i).str());
    EXPECT_EQ(got, (std::vector<std::string>{"x: к=\"2\"", "y: a=\"1\"", "z: к=\"3\""}));
    EXPECT_EQ(AttributesOf(t, 1), "a=\"1\"");
}

TEST(NodeWalk, TheFirstRecordInheritsAnEmptyValueAndATakenRecordLeavesTheWalks) {
    NodeTable t = Table({{"А", ""}, {"АБ", "Б=\"1\""}, {"АБ", "Б=\"2\""}});
    EXPECT_TRUE(InheritAttribute(t, 1, "Код"));
    EXPECT_EQ(t[1].comm, "Код=\"\" ");
    TakeRecord(t, 2);
    EXPECT_EQ(RecordsMatching(t, {{"АБ"}, {"А", true}}), (std::vector<int>{1, 3}));
    EXPECT_EQ(RecordsMatching(t, {{"А"}}), (std::vector<int>{1, 3}));
}

}  // namespace
}  // namespace quarnxml
