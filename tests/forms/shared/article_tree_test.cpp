// Article tables of forms 0409816 and 0409817: every article element that is
// opened is closed, and none is closed that was not opened.
#include <gtest/gtest.h>

#include "support/fixtures.h"
#include "support/reports.h"

namespace quarnxml {
namespace {

// Converts small hand-written article tables to XML and checks that the article elements nest
// properly and that the data element matches the expected text. Each case supplies only its
// sections; the helper wraps them in a report, and the conversion result then goes through three
// checks in order: code "0", nesting, data text. The cases cover the points where an article may
// end: at once, at the next article, at the end line, or at the next section when the end line is
// absent.
struct Case {
    const char *name;
    // Also selects the form: "KRM" means 0409816, and any other value is run as 0409817.
    const char *code;
    // Each line, the last included, ends in \n. A case that tests an absent END_FORM simply stops
    // after its last row.
    const char *sections;
    // Дата1 is 2019-04-01 in every case though no section holds that date: it comes from the
    // report the helper builds. Дата2 comes from the case's own date section.
    const char *data;  // the data element's lines
};

const char *const k816 = "urn:cbr-ru:rep0409816:v0.3.4.5";
const char *const k817 = "urn:cbr-ru:rep0409817:v0.1.4.5";

// In these rows value 9 is "1" for an article and "0" for a sub-article, and value 8 decides what
// is written. In the first case article "1" has value 8 "1" and closes at once, row "2" with "4"
// gives no element, and "1.1" with "3" therefore stands outside any article. In the third case
// article "1" has "3" and stays open, so "1.1" lands inside it.
const Case kCases[] = {
    {"816: a sub-article after a closed article stands alone and closes nothing", "KRM",
     "BEGIN_FORM F816_1 FULL\n"
     "\"1\",\"А\",\"\",\"1\",\"\",\"\",\"\",\"1\",\"1\"\n"
     "\"2\",\"Б\",\"\",\"\",\"\",\"\",\"\",\"4\",\"1\",\"\"\n"
     "\"1.1\",\"В\",\"\",\"\",\"\",\"\",\"\",\"3\",\"0\",\"\"\n"
     "END_FORM F816_1 0\n",
     "<Данные816 Ид=\"1\">\n<Отчет>\n<дата Дата1=\"2019-04-01\" Дата2=\"\">\n"
     "<строка ПорНомер=\"1\" НомерСтатВОтч=\"1\" КодСтатьи=\"1\" НаименСтатьи=\"А\">\n</строка>\n"
     " <подстатьи ПорНомерПодст=\"1\" КодПодстатьи=\"1.1\" НаименПодстатьи=\"В\"></подстатьи>\n"
     "</дата>\n</Отчет>\n</Данные816>\n"},
    {"816: an article left open by a continuation mark is closed by the next article", "KRM",
     "BEGIN_FORM F816_1S FULL\n"
     "\"1\",\"А\",\"\",\"\",\"\",\"\",\"\",\"3\",\"1\",\"\"\n"
     "\"x\",\"Б\",\"\",\"\",\"\",\"\",\"\",\"2\",\"0\",\"1\"\n"
     "\"2\",\"В\",\"\",\"\",\"\",\"\",\"\",\"1\",\"1\",\"\"\n"
     "END_FORM F816_1S 0\n"
     "BEGIN_FORM F816_2S FULL\n\"31.12.2020\"\nEND_FORM F816_2S 0\n",
     "<Данные816 Ид=\"1\">\n<Отчет>\n<дата Дата1=\"2019-04-01\" Дата2=\"2020-12-31\">\n"
     "<строка ПорНомер=\"1\" КодСтатьи=\"1\" НаименСтатьи=\"А\">\n</строка>\n"
     "<строка ПорНомер=\"2\" КодСтатьи=\"2\" НаименСтатьи=\"В\">\n</строка>\n"
     "</дата>\n</Отчет>\n</Данные816>\n"},
    {"816: a table without its end line ends before the next section", "KRM",
     "BEGIN_FORM F816_1 FULL\n"
     "\"1\",\"А\",\"\",\"\",\"\",\"\",\"\",\"3\",\"1\",\"\"\n"
     "\"1.1\",\"Б\",\"\",\"\",\"\",\"\",\"\",\"3\",\"0\",\"1\"\n",
     "<Данные816 Ид=\"1\">\n<Отчет>\n<дата Дата1=\"2019-04-01\" Дата2=\"\">\n"
     "<строка ПорНомер=\"1\" КодСтатьи=\"1\" НаименСтатьи=\"А\">\n"
     " <подстатьи ПорНомерПодст=\"1\" КодПодстатьи=\"1.1\" НаименПодстатьи=\"Б\"></подстатьи>\n</строка>\n"
     "</дата>\n</Отчет>\n</Данные816>\n"},
    {"817: a sub-article after an article of kind 1 leaves nothing to close", "KSM",
     "BEGIN_FORM F817_1 FULL\n"
     "\"1\",\"А\",\"\",\"\",\"\",\"\",\"\",\"1\",\"1\",\"\"\n"
     "\"1.1\",\"Б\",\"\",\"\",\"\",\"\",\"\",\"3\",\"0\",\"\"\n"
     "\"2\",\"В\",\"\",\"\",\"\",\"\",\"\",\"2\",\"1\",\"\"\n"
     "END_FORM F817_1 0\n",
     "<Данные817 Ид=\"1\">\n <Отчет>\n  <дата Дата1=\"2019-04-01\" Дата2=\"\">\n"
     "   <строка  ПорНомер=\"1\" ПризнакСтатьи=\"\" КодСтатьи=\"1\" НаименСтатьи=\"А\">\n   </строка>\n"
     "    <подстатьи ПорНомерПодст=\"1\" КодПодстатьи=\"1.1\" НаименПодстатьи=\"Б\"></подстатьи>\n"
     "   <строка  ПорНомер=\"2\" ПризнакСтатьи=\"\" КодСтатьи=\"2\" НаименСтатьи=\"В\">\n   </строка>\n"
     "\n  </дата >\n </Отчет>\n</Данные817>\n"},
    {"817: an empty date section gives no date; nothing is read past its end line", "KSM",
     "BEGIN_FORM F817_2 FULL\nEND_FORM F817_2 0\n"
     "BEGIN_FORM F817_1 FULL\n"
     "\"1\",\"А\",\"\",\"\",\"\",\"\",\"\",\"3\",\"1\",\"\"\n"
     "END_FORM F817_1 0\n",
     "<Данные817 Ид=\"1\">\n <Отчет>\n  <дата Дата1=\"2019-04-01\" Дата2=\"\">\n"
     "   <строка  ПорНомер=\"1\" ПризнакСтатьи=\"\" КодСтатьи=\"1\" НаименСтатьи=\"А\">\n   </строка>\n"
     "\n  </дата >\n </Отчет>\n</Данные817>\n"},
    {"817: a table without its end line; the last date section counts", "KSM",
     "BEGIN_FORM F817_2 FULL\n\"01.01.2020\"\nEND_FORM F817_2 0\n"
     "BEGIN_FORM F817_2S FULL\n\"31.12.2020\"\nEND_FORM F817_2S 0\n"
     "BEGIN_FORM F817_1 FULL\n"
     "\"1\",\"А\",\"\",\"\",\"\",\"\",\"\",\"3\",\"1\",\"\"\n",
     "<Данные817 Ид=\"1\">\n <Отчет>\n  <дата Дата1=\"2019-04-01\" Дата2=\"2020-12-31\">\n"
     "   <строка  ПорНомер=\"1\" ПризнакСтатьи=\"\" КодСтатьи=\"1\" НаименСтатьи=\"А\">\n   </строка>\n"
     "\n  </дата >\n </Отчет>\n</Данные817>\n"},
};

TEST(ArticleTables, OpenedElementsAreClosedAndOnlyThose) {
    for (const Case &c : kCases) {
        // Adds the case's name to each failure below, since all cases share the same checks.
        SCOPED_TRACE(c.name);
        const bool f816 = std::string_view(c.code) == "KRM";
        const Conversion r = test::RunConversion(
            test::QuarnReport(c.code, f816 ? "0409816" : "0409817", f816 ? k816 : k817, c.sections));
        // A failed conversion ends the whole test, so the cases after it do not run.
        ASSERT_EQ(r.code, "0") << r.message;
        // Looks at the whole result, whereas the next check sees the data element alone.
        EXPECT_TRUE(test::ElementsNested(r.result));
        // The opening tag is given without its closing bracket because the Ид attribute follows
        // the name.
        EXPECT_EQ(test::DataLines(r.result, f816 ? "<Данные816" : "<Данные817", f816 ? "</Данные816" : "</Данные817"),
                  c.data);
    }
}

}  // namespace
}  // namespace quarnxml
