// A root without ОтчДата: every XML case of the corpus, and the XML every
// text case converts to, converted again with the attribute taken out of its
// root. A report that converted is refused with the one message of every
// form, naming the root and the attribute; one refused for another fault may
// keep its own refusal; a form that converts nothing of its XML still does.
#include <gtest/gtest.h>

#include <optional>

#include "platform/codepage.h"
#include "support/corpus.h"
#include "support/fixtures.h"

namespace quarnxml {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

struct WithoutDate {
    std::string text, root;
};

// The report with its root's ОтчДата taken out (its line breaks kept, so
// that a refusal names the same line); none where the root has none.
std::optional<WithoutDate> TakeOutReportDate(const std::string &xml) {
    std::size_t start = 0;
    while ((start = xml.find('<', start)) != std::string::npos && start + 1 < xml.size() &&
           (xml[start + 1] == '?' || xml[start + 1] == '!'))
        ++start;
    if (start == std::string::npos) return std::nullopt;
    std::size_t nameEnd = start + 1;
    while (nameEnd < xml.size() && !IsBlank(xml[nameEnd]) && xml[nameEnd] != '>' && xml[nameEnd] != '/') ++nameEnd;
    const std::string name = "ОтчДата";
    char quote = 0;
    for (std::size_t i = nameEnd; i < xml.size(); ++i) {
        const char c = xml[i];
        if (quote) {
            if (c == quote) quote = 0;
            continue;
        }
        if (c == '>') return std::nullopt;
        if (c == '"' || c == '\'') quote = c;
        if (!IsBlank(xml[i - 1]) || xml.compare(i, name.size(), name) != 0) continue;
        std::size_t p = i + name.size();
        while (p < xml.size() && IsBlank(xml[p])) ++p;
        if (p >= xml.size() || xml[p] != '=') continue;
        ++p;
        while (p < xml.size() && IsBlank(xml[p])) ++p;
        if (p >= xml.size() || (xml[p] != '"' && xml[p] != '\'')) return std::nullopt;
        const std::size_t close = xml.find(xml[p], p + 1);
        if (close == std::string::npos) return std::nullopt;
        return WithoutDate{xml.substr(0, i) + xml.substr(close + 1), xml.substr(start + 1, nameEnd - start - 1)};
    }
    return std::nullopt;
}

void RunXml(const std::string &name, const std::string &xml, int &tried) {
    const std::optional<WithoutDate> changed = TakeOutReportDate(xml);
    if (!changed) return;
    ++tried;
    const Conversion own = test::RunConversion(xml);
    const Conversion got = test::RunConversion(changed->text);
    const std::string message = "Not found REP_DATE in XML-file: элемент " + changed->root + " без атрибута ОтчДата";
    const bool refusedOnce = got.code == "-2222" && got.message == message;
    const bool keepsItsOwn = got.code == own.code && got.message == own.message &&
                             (own.code != "0" || (own.result.empty() && got.result.empty()));
    EXPECT_TRUE(refusedOnce || keepsItsOwn)
        << name << ": " << got.code << " " << platform::Cp1251ToUtf8(got.message) << " (as it is: " << own.code
        << " " << platform::Cp1251ToUtf8(own.message) << ")";
}

class ReportDate : public ::testing::TestWithParam<std::string> {};

TEST_P(ReportDate, ARootWithoutItIsRefusedInOneMessage) {
    int tried = 0;
    for (const test::CorpusCase &c : test::CasesOf(GetParam())) {
        if (c.xml) {
            RunXml(c.name, c.input, tried);
            continue;
        }
        const Conversion xml = test::RunConversion(c.input);
        if (xml.code == "0" && xml.result.starts_with("<?xml")) RunXml(c.name + " as XML", xml.result, tried);
    }
    RecordProperty("variants", tried);
}

INSTANTIATE_TEST_SUITE_P(Corpus, ReportDate, ::testing::ValuesIn(test::CorpusForms()),
                         [](const ::testing::TestParamInfo<std::string> &info) { return "F" + info.param; });

TEST(ReportDateTakenOut, FromTheRootAlone) {
    const std::string xml = "<?xml version=\"1.0\"?>\r\n<!-- ОтчДата=\"1\" -->\r\n<Ф1 a=\"ОтчДата='2'\"\r\n ОтчДата = '2019-01-01'>"
                            "<Б ОтчДата=\"3\"/></Ф1>";
    const std::optional<WithoutDate> w = TakeOutReportDate(xml);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->root, "Ф1");
    EXPECT_EQ(w->text, "<?xml version=\"1.0\"?>\r\n<!-- ОтчДата=\"1\" -->\r\n<Ф1 a=\"ОтчДата='2'\"\r\n ><Б ОтчДата=\"3\"/></Ф1>");
    EXPECT_FALSE(TakeOutReportDate("<Ф1 a=\"1\"><Б ОтчДата=\"3\"/></Ф1>"));
}

}  // namespace
}  // namespace quarnxml
