#include <gtest/gtest.h>

#include <string>

#include "support/fixtures.h"
#include "support/reports.h"
#include "support/roundtrip.h"

namespace quarnxml::form0409301 {
namespace {

constexpr const char *kV1 = "urn:cbr-ru:rep0409301:v1.0.4.5";

std::string Report(std::string_view rootAttrs, std::string_view data) {
    return test::XmlReport("Ф0409301", std::string(rootAttrs) + " ОтчДата=\"2018-04-01\"",
                           "<Данные301 Ид=\"1\">\r\n" + std::string(data) + "</Данные301>\r\n");
}

std::string Group(std::string_view container, std::string_view row, std::string_view attr, int from, int count) {
    std::string s = "<" + std::string(container) + ">";
    for (int k = from; k < from + count; ++k)
        s += "<" + std::string(row) + " " + std::string(attr) + "=\"" + std::to_string(k) + "\"/>";
    return s + "</" + std::string(container) + ">\r\n";
}

std::string F301(const Conversion &r) {
    return test::Between(test::OemToAnsi(r.result), "BEGIN_FORM F301 ", "END_FORM F301 ");
}

// Each group's k-th element makes line k: a group without its total row, or
// with a fourth interbank row, moves no other group's values; a fourth
// obligations or claims element, which no line holds, is refused.
TEST(Form0409301, XmlToTextJoinsEachGroupsRowsByTheirOwnOrder) {
    const std::string data = Group("Графы1-15", "ОбязательстваКО", "Об_нфо_р", 1, 2) +
                             Group("Графы16-30", "ТребованияКО", "Тр_фогв_р", 11, 3) +
                             Group("Графы31-38", "МежбанкОперКО", "Мбо_кор_р", 21, 4);
    const Conversion r = test::RunConversion(Report("xmlns=\"" + std::string(kV1) + "\"", data));
    ASSERT_EQ(r.code, "0") << r.message;
    // Values 1, 14, 15, 28 and 29 of a row; each part gives its label.
    auto row = [](std::string ob, std::string cl, std::string ib, std::string label) {
        std::string s = "\"" + ob + "\"";
        for (int k = 2; k <= 13; ++k) s += ",\"\"";
        s += ",\"" + (ob.empty() ? std::string() : label) + "\",\"" + cl + "\"";
        for (int k = 16; k <= 27; ++k) s += ",\"\"";
        s += ",\"" + (cl.empty() ? std::string() : label) + "\",\"" + ib + "\"";
        for (int k = 30; k <= 34; ++k) s += ",\"\"";
        return s + "\r\n";
    };
    EXPECT_EQ(F301(r), "BEGIN_FORM F301 FULL\r\n" + row("1", "11", "21", "До 1 года") +
                           row("2", "12", "22", "Свыше 1 года") + row("", "13", "23", "Итого") + row("", "", "24", "") +
                           "END_FORM F301 ");

    const Conversion four = test::RunConversion(Report(
        "xmlns=\"" + std::string(kV1) + "\"", Group("Графы16-30", "ТребованияКО", "Тр_фогв_р", 11, 4)));
    EXPECT_EQ(four.code, "-1");
    EXPECT_EQ(four.message, "в XML-file более трех элементов ТребованияКО в Графы16-30");
}

// The namespace that picks the layout is the first word of xmlns, wherever
// xmlns stands; the whole of it is checked after assembly.
TEST(Form0409301, XmlToTextReadsTheNamespaceFromTheFirstWordOfXmlns) {
    struct Case {
        std::string attrs;
        const char *code;
        const char *message;
    } cases[] = {
        {"xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:schemaLocation=\"x.xsd\" xmlns=\"" + std::string(kV1) + "\"", "0", ""},
        {"xmlns=\"" + std::string(kV1) + " x.xsd\"", "-1", "в XML-file отсутствует версия МетаДанных"},
        {"xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:schemaLocation=\"" + std::string(kV1) + "\"", "-1",
         "версии МетаДанных<>urn:cbr-ru:rep0409301:v0.1.4.5 ... v1.0.4.5...v2.0.4.5"},
    };
    for (const Case &c : cases) {
        const Conversion r = test::RunConversion(Report(c.attrs, ""));
        EXPECT_EQ(r.code, c.code) << c.attrs;
        EXPECT_EQ(r.message, c.message) << c.attrs;
    }
}

}  // namespace
}  // namespace quarnxml::form0409301
