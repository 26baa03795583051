// Dates on their way between the formats, in the forms that read them each
// their own way: a value that is no date is refused, naming the value and
// where the report holds it, and never written as a placeholder.
#include <gtest/gtest.h>

#include <string>

#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/roundtrip.h"

namespace quarnxml {
namespace {

// A corpus case with one of its dates replaced by a text that is none.
test::Outcome Undated(const char *name, const char *date, const char *none, const char *message) {
    return {test::ReplaceFirst(test::LoadCase(name).input, date, none), "-2222", message};
}

TEST(Dates, AValueThatIsNoDateIsRefusedInEveryReader) {
    const test::Outcome cases[] = {
        // Text to XML: by the date map of a column, of a list, of a quoted row, by the form's own rule.
        Undated("0409070/report-v2.txt", "\"03.03.2016;;04.03.2016\"", "\"03.03.2016;;x\"",
                "в Quarn-file недопустимая дата x в строке 38"),
        Undated("0409157/kem-v1.txt", "\"02.01.2018\"", "\"1.1.2018\"",
                "в Quarn-file недопустимая дата 1.1.2018 в строке 26"),
        Undated("0409260/report.txt", "\"4\",\"1\",\"01.04.2016\"", "\"4\",\"1\",\"04.2016\"",
                "в Quarn-file недопустимая дата 04.2016 в строке 40"),
        Undated("0409354/report.txt", "\"31.12.2016\",\"01.02.2017\"", "\"2016-12-31\",\"01.02.2017\"",
                "в Quarn-file недопустимая дата 2016-12-31 в строке 26"),
        Undated("0409639/report-v0245.txt", "\"03.02.2016\"", "\"abc\"",
                "в Quarn-file недопустимая дата abc в строке 26"),
        Undated("800P/publication-dates.txt", "\"DP\",\"\",\"02.08.2021\"", "\"DP\",\"\",\"1.08.2021\"",
                "в Quarn-file недопустимая дата 1.08.2021 в строке 24"),
        Undated("UP3/planned-edges.txt", "\"15\",\"15.03.2019\"", "\"15\",\"15/03/2019\"",
                "в Quarn-file недопустимая дата 15/03/2019 в строке 24"),
        Undated("UP4/planned-edges.txt", "\"30.06.2019\"", "\"31/06/2019\"",
                "в Quarn-file недопустимая дата 31/06/2019 в строке 23"),
        Undated("UPN1/v11.txt", "\"31.12.2001\"", "\"31/12/2001\"",
                "в Quarn-file недопустимая дата 31/12/2001 в строке 26"),
        // XML to text.
        Undated("0409354/regulator.xml", "ПланСрок=\"2016-12-31\"", "ПланСрок=\"2016/12/31\"",
                "в XML-file недопустимая дата 2016/12/31 в ПланСрок элемента Ф0409354Данные354СведенияСтрокаДанные"),
        Undated("0409707/v1-regulator.xml", "ДатаВступления=\"2016-05-01\"", "ДатаВступления=\"2016-5-1\"",
                "в XML-file недопустимая дата 2016-5-1 в ДатаВступления элемента "
                "Ф0409707Данные707СаморегОргДатаВступления"),
        Undated("800P/read-rest-v10.xml", "ДатаИздания=\"2021-07-15\"", "ДатаИздания=\"2021/07/15\"",
                "в XML-file недопустимая дата 2021/07/15 в ДатаИздания элемента "
                "Ф800PДанные800PИзданиеИзданиеДанные"),
        Undated("0409024/from-report.xml", "ОтчДата=\"2019-01-01\"", "ОтчДата=\"2019-01-01T00:00:00\"",
                "в XML-file недопустимая дата 2019-01-01T00:00:00 в ОтчДата элемента Ф0409024"),
    };
    test::ExpectOutcomes(cases);
}

// A refusal names the attribute the reader read the value from, not the
// first that holds the same text.
TEST(Dates, ARefusalNamesTheAttributeReadNotOneOfTheSameText) {
    const std::string xml = test::ReplaceFirst(test::LoadCase("800P/read-rest-v10.xml").input, "ЗначГр4=\"51\"",
                                               "ЗначГр4=\"01.07.2021\"");
    const test::Outcome cases[] = {
        {test::ReplaceFirst(xml, "ДатаПодписания=\"2021-07-10\"", "ДатаПодписания=\"01.07.2021\""), "-2222",
         "в XML-file недопустимая дата 01.07.2021 в ДатаПодписания элемента Ф800PДанные800PДатаПодписДанные"},
    };
    test::ExpectOutcomes(cases);
}

}  // namespace
}  // namespace quarnxml
