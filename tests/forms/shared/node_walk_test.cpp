#include <gtest/gtest.h>

#include "core/xml_attr.h"
#include "forms/shared/node_walk.h"

namespace quarnxml {
namespace {

NodeTable Table(std::initializer_list<std::pair<const char *, const char *>> records) {
    NodeTable t;
    int n = 0;
    for (auto [path, attrs] : records) t.Add({.num = ++n, .tagb = path, .comm = attrs});
    return t;
}

// A value given on an enclosing element reaches every record below it, in
// place, through the records completed before; a record's own value stays.
TEST(NodeWalk, InheritanceRunsDownTheRecordsInTableOrder) {
    NodeTable t = Table({{"РФ", "НомерСтроки=\"7\""},
                         {"РФУ", "Значение=\"1\""},
                         {"РФУ", "Значение=\"2\""},
                         {"РФ", "НомерСтроки=\"8\""},
                         {"РФУ", "НомерСтроки=\"9\" Значение=\"3\""},
                         {"РФУ", "ПНомерСтроки=\"5\""}});
    InheritAttributeUnder(t, "РФУ", "НомерСтроки");
    EXPECT_EQ(t[2].comm, "НомерСтроки=\"7\" Значение=\"1\"");
    EXPECT_EQ(t[3].comm, "НомерСтроки=\"7\" Значение=\"2\"");
    EXPECT_EQ(t[5].comm, "НомерСтроки=\"9\" Значение=\"3\"");
    // A longer name that ends in it is another attribute.
    EXPECT_EQ(t[6].comm, "НомерСтроки=\"9\" ПНомерСтроки=\"5\"");
    EXPECT_EQ(ReadXmlAttribute(t[3].comm, "НомерСтроки="), "7");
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
