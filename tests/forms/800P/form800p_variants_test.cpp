// The single-sub-form variants of form 800P: their entries, versions and
// first dates in both directions, and the tables their readers share with
// form 800P's. What the bodies write is in tests/corpus/800P (bg*).
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "core/dispatch_table.h"
#include "forms/800P/reader_templates.h"
#include "forms/800P/section5_rows.h"
#include "forms/800P/form8008.h"
#include "forms/800P/form8013.h"
#include "support/fixtures.h"
#include "support/reports.h"

namespace quarnxml::form800p {
namespace {

std::string Ns(std::string_view v) { return "urn:cbr-ru:rep800P:" + std::string(v) + ".4.5"; }

struct Variant {
    std::int32_t key;
    const FormDescriptor *form;
    const char *code, *kind, *refusal;
    std::size_t readFrom;  // the first version read from XML: 0 v0.1, 1 v1.0
};
const Variant kVariants[] = {
    {8013, &kForm8013, "KXP", "813БГ", "версии МетаДанных<>urn:cbr-ru:rep800P:v0.1.4.5 ...v5.0.4.5 ", 0},
    {8008, &kForm8008, "KWP", "808БГ", "версии МетаДанных<>urn:cbr-ru:rep800P:v0.1.4.5 ...v4.0.4.5 ", 0},
};

std::string Text(const Variant &v, std::string_view version, std::string_view date) {
    return test::QuarnReport(v.code, "0409800", Ns(version), "", date);
}

std::string Xml(const Variant &v, std::string_view version, std::string_view date, std::string_view first = {}) {
    const std::string ns = "xmlns=\"" + Ns(version) + "\"";
    return test::XmlReport("Ф800P",
                           (first.empty() ? ns : std::string(first) + " " + ns) + " КодФормы=\"800P\" ОтчДата=\"" +
                               std::string(date) + "\" ВидОтчета=\"" + v.kind + "\"",
                           "<Данные800P  Ид=\"1\">\r\n</Данные800P >\r\n");
}

TEST(Form800PVariants, KeysReachTheirDescriptorsBothWays) {
    for (const Variant &v : kVariants) {
        SCOPED_TRACE(v.key);
        const DispatchRow *row = FindDispatchRow(v.key);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->toXml, v.form);
        EXPECT_EQ(row->toText, v.form);
        const Conversion xml = test::RunConversion(Text(v, "v5.0", "01.07.2021"));
        ASSERT_EQ(xml.code, "0") << xml.message;
        EXPECT_NE(xml.result.find("<Данные800P  Ид=\"1\">\r\n</Данные800P >"), std::string::npos);
        const Conversion text = test::RunConversion(Xml(v, "v5.0", "2021-07-01"));
        ASSERT_EQ(text.code, "0") << text.message;
        EXPECT_TRUE(text.result.starts_with("BEGIN_REPORT " + std::string(v.code) + " 01.07.2021"));
    }
}

// Each version from its first day on in each direction, with no ceiling;
// v1.0 is written from 01.10.2017 but read from 01.01.2018.
TEST(Form800PVariants, VersionsFromTheirFirstDaysInEachDirection) {
    struct Edge {
        const char *version, *textBefore, *textFirst, *xmlBefore, *xmlFirst;
    };
    const Edge edges[] = {
        {"v0.1", "31.12.2015", "01.01.2016", "2015-12-31", "2016-01-01"},
        {"v1.0", "30.09.2017", "01.10.2017", "2017-12-31", "2018-01-01"},
        {"v2.0", "31.03.2018", "01.04.2018", "2018-03-31", "2018-04-01"},
        {"v3.0", "31.03.2019", "01.04.2019", "2019-03-31", "2019-04-01"},
        {"v4.0", "31.12.2019", "01.01.2020", "2019-12-31", "2020-01-01"},
        {"v5.0", "30.06.2021", "01.07.2021", "2021-06-30", "2021-07-01"},
    };
    constexpr const char *kTextDate = "в Quarn-file несовпадение версии МетаДанных и даты отчетности";
    constexpr const char *kXmlDate = "в XML-file несовпадение версии МетаДанных и даты отчетности";
    for (const Variant &v : kVariants) {
        SCOPED_TRACE(v.key);
        std::vector<test::Outcome> cases;
        for (std::size_t i = 0; i < std::size(edges); ++i) {
            const Edge &e = edges[i];
            cases.push_back({Text(v, e.version, e.textBefore), "-1", kTextDate});
            cases.push_back({Text(v, e.version, e.textFirst), "0", ""});
            if (i < v.readFrom) {
                // A version the variant does not read is refused by its namespace.
                cases.push_back({Xml(v, e.version, e.xmlFirst), "-1", v.refusal});
                continue;
            }
            cases.push_back({Xml(v, e.version, e.xmlBefore), "-1", kXmlDate});
            cases.push_back({Xml(v, e.version, e.xmlFirst), "0", ""});
        }
        cases.push_back({Text(v, "v6.0", "01.07.2021"), "-1", "в Quarn-file отсутствует версия МетаДанных"});
        cases.push_back({Text(v, "v0.1", "01.10.2023"), "0", ""});
        cases.push_back({Xml(v, "v2.0", "2023-04-01"), "0", ""});
        cases.push_back({Xml(v, "v6.0", "2021-07-01"), "-1", v.refusal});
        // The namespace is the attribute xmlns, wherever it stands.
        cases.push_back({Xml(v, "v5.0", "2021-07-01", "ВидОЭС=\"ОЭС\""), "0", ""});
        test::ExpectOutcomes(cases);
    }
}

// The 813БГ ratio names replace form 800P's where the group's differ.
TEST(Form800PVariants, RatioTemplatesOf813) {
    struct Case {
        std::span<const TemplateRow> rows;
        std::size_t count;
        std::vector<std::pair<std::string_view, std::string_view>> named;
    } cases[] = {
        {kF813BGV01, 19, {{"1", "Н20.1"}, {"3", "Н20.0"}, {"8.1", "Н6МИН"}, {"18", "Н21"}}},
        {kF813BGV10, 19, {{"1", "Н20.1"}, {"2", "Н20.2"}, {"9", "Н7"}, {"18", "Н25"}}},
        {kF813BGV20, 20, {{"5", "Н20.4"}, {"10", "Н22"}, {"13", "Н23"}, {"19", "Н21"}}},
        {kF813BGV30,
         52,
         {{"5", "Н20.1"}, {"6", "Н20.2"}, {"7", "Н20.0"}, {"14", "Н20.4"}, {"17", "Н26"}, {"20", "Н29"},
          {"24", "Н21"}, {"25", "Н22"}, {"26", "Н10.1"}, {"27", "Н23"}, {"28", "Н25"}}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.rows.size(), c.count);
        for (const auto &[code, name] : c.named) {
            const auto it = std::find_if(c.rows.begin(), c.rows.end(), [&](const TemplateRow &r) { return r.code == code; });
            ASSERT_NE(it, c.rows.end()) << code;
            EXPECT_EQ(it->name, name) << code;
        }
    }
    // v0.1 names the extreme of rows 8 and 8.1 in values 6 and 10.
    for (const TemplateRow &r : kF813BGV01)
        EXPECT_EQ(r.fixed.size(), r.code == "8" || r.code == "8.1" ? 2u : 0u) << r.code;
    // v3.0 and v4.0 zero section 2.1's row 2 as every other.
    for (const TemplateRow &r : kF813R21Zeroed) EXPECT_EQ(r.noFill, 0u) << r.code;
}

// The v0.1 rows of 808БГ section 2.1 that form 800P's differ from: 2.1.2
// with its flags, 2.1.3 as v1.0's without 3.6 (and without v1.0's rows kept
// from zeros, which v0.1 never writes).
TEST(Form800PVariants, TemplatesOf808V01) {
    std::string codes, flags;
    for (const TemplateRow &r : kF808BGR212V01) {
        codes += std::string(r.code) + " ";
        for (const FixedValue &f : r.fixed) flags += std::to_string(f.value) + "=" + std::string(f.text) + ",";
        flags += " ";
    }
    EXPECT_EQ(codes, "1.4 1.4.1 1.4.2 1.4.3 ");
    EXPECT_EQ(flags, "10=1,11=1,12=, 10=1,11=0,12=1, 10=1,11=0,12=1, 10=1,11=0,12=1, ");
    std::string rows213;
    for (const TemplateRow &r : kF808BGR213V01) {
        rows213 += std::string(r.code) + " ";
        EXPECT_EQ(r.noFill, 0u) << r.code;
    }
    EXPECT_EQ(rows213, "1.5 2 2.1 2.1.1 2.1.2 2.1.3 2.2 2.2.1 2.2.2 2.2.3 2.2.4 2.2.5 2.2.5.1 3 3.1 3.2 3.3 3.4 3.5 4 4.1 "
                       "4.2 4.3 4.4 5 ");
}

// The characteristics of the three 808БГ designs of section 5, against
// their rules: A k -> k + 3 (rows 1 to 3 their own), B by four ranges, C the
// writer's two lists.
TEST(Form800PVariants, Section5DesignTables) {
    std::string labels, cells;
    for (const Section5Row &r : kSection5DesignCRows) {
        labels += (labels.empty() ? "" : ",") + std::string(r.label);
        cells += (cells.empty() ? "" : ",") + std::to_string(r.value);
    }
    EXPECT_EQ(labels, "1,2,4,5,6,7,8,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,34а,"
                      "35,36,37");
    EXPECT_EQ(cells, "6,7,12,13,14,15,16,20,21,22,23,24,25,26,27,28,30,31,32,33,34,35,36,37,38,39,40,41,42,43,44,45,46,"
                     "47,48,49");
    ASSERT_EQ(kSection5DesignARows.size(), 37u);
    EXPECT_EQ(kSection5DesignARows[2].second, Section5Second::Joined);
    for (std::size_t k = 1; k <= 37; ++k) {
        const Section5Row &r = kSection5DesignARows[k - 1];
        EXPECT_EQ(r.label, std::to_string(k));
        EXPECT_EQ(r.value, k <= 3 ? static_cast<int>(k) + 2 : static_cast<int>(k) + 3) << k;
    }
    ASSERT_EQ(kSection5DesignBRows.size(), 34u);
    for (const Section5Row &r : kSection5DesignBRows) {
        const int k = std::stoi(std::string(r.label));
        const int shift = k == 2 ? 5 : k <= 8 ? 6 : k <= 18 ? 8 : 9;
        EXPECT_NE(k, 3);
        EXPECT_NE(k, 9);
        EXPECT_EQ(r.value, k + shift) << k;
        EXPECT_EQ(r.second == Section5Second::RateIndex, k == 18) << k;
    }
    for (const Section5Row &r : kSection5DesignCRows) EXPECT_EQ(r.second == Section5Second::RateIndex, r.label == "18");
}

}  // namespace
}  // namespace quarnxml::form800p
