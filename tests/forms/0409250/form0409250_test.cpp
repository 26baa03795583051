/*
 * Checks how form 0409250 reports turn from XML into text of named sections with quoted values,
 * and the layout table that gives each version its line widths. Most tests build a small report as
 * a string with Report, V4 or Old, convert it, and cut one section out of the result with
 * SectionLines. The expected lines come from Line and its wrappers L1, L2 and L3, which fill a row
 * from a head, a sparse map of figures and closing tags. The layout tests read the table directly,
 * then measure the converted corpus against it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/dispatch_table.h"
#include "core/text.h"
#include "forms/0409250/form0409250.h"
#include "forms/0409250/layout.h"
#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/roundtrip.h"

namespace quarnxml::form0409250 {
namespace {

using test::ReplaceFirst;

// A form 0409250 report of `version` ("v4.0.4.5") dated `date` (YYYY-MM-DD)
// whose root holds `body` after Составитель; `attrs` replaces the root's
// attributes after the namespace.
std::string Report(std::string_view version, std::string_view date, std::string_view body,
                   std::string_view attrs = {}) {
    // One argument dates the whole report: it goes into ОтчДата, ДатаВремяФормирования and the
    // ДатаВерсииМета of the closing ИнфПК.
    const std::string d(date);
    // An empty `attrs` selects this default list, not a root without attributes. Tests below
    // search for pieces of the list literally, such as УникИдОЭС directly after the namespace or "
    // ВидОтчета=", so its order and spacing matter to them.
    const std::string rootAttrs = attrs.empty() ? " УникИдОЭС=\"1\" ВидОЭС=\"ОЭС\" КодФормы=\"0409250\" ОКУД=\"0409250\""
                                                  " ОтчДата=\"" + d + "\" ВидОтчета=\"Отчет КО(Ф)\""
                                                  " Периодичность=\"квартальная\" ДатаВремяФормирования=\"" + d +
                                                  "T09:15:00\""
                                                : std::string(attrs);
    // `body` lands between Составитель and ИнфПК just as given, so it brings its own line ends.
    return "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<Ф0409250 xmlns=\"urn:cbr-ru:rep0409250:" +
           std::string(version) + "\"" + rootAttrs + ">\r\n<Составитель ВидОрг=\"КО\" КодОрг=\"1234\" КодТУ=\"45\"/>\r\n" +
           std::string(body) +
           "<ИнфПК ИмяПК=\"QUARN\" НомерВерсииМета=\"1\" ДатаВерсииМета=\"" + d + "\" />\r\n</Ф0409250>\r\n";
}

// 2023-04-01 is the first date accepted for v4.0.4.5. The data goes inside Данные250; an element
// that stands beside it, such as НетДанных or Пояснение, needs Report itself.
std::string V4(std::string_view data) { return Report("v4.0.4.5", "2023-04-01", "<Данные250 Ид=\"1\">\r\n" + std::string(data) + "</Данные250>\r\n"); }

// The body lines of one section of a converted report, in windows-1251.
std::vector<std::string> SectionLines(const Conversion &c, std::string_view name) {
    std::vector<std::string> lines;
    const std::string text = test::OemToAnsi(c.result);
    // The blank and FULL after the name keep a name from matching a longer one that begins with
    // it.
    const std::string begin = "BEGIN_FORM " + std::string(name) + " FULL\r\n";
    std::size_t p = text.find(begin);
    // An absent section gives the same empty list as a section without lines, so a test that
    // expects {} cannot tell the two apart.
    if (p == std::string::npos) return lines;
    p += begin.size();
    const std::string end = "END_FORM " + std::string(name) + " 0";
    // Goes line by line up to the section's end marker. The next start is two bytes past the CRLF
    // found, so each line before the marker has to end with one.
    while (p < text.size() && text.compare(p, end.size(), end) != 0) {
        const std::size_t e = text.find("\r\n", p);
        lines.push_back(text.substr(p, e - p));
        p = e + 2;
    }
    return lines;
}

std::vector<std::string> Converted(const std::string &xml, std::string_view section) {
    const Conversion c = test::RunConversion(xml);
    // A fatal assertion needs a function returning void, so a refused report is only recorded
    // here, with its message, and the caller still gets a list to compare.
    EXPECT_EQ(c.code, "0") << c.message;
    return SectionLines(c, section);
}

// A line of `width` values: the given head, the figures by column number
// (4 is the first) after it, then the tags.
std::string Line(std::vector<std::string_view> head, std::map<int, std::string_view> figures, int count,
                 std::vector<std::string_view> tags) {
    std::vector<std::string> values(head.begin(), head.end());
    // Every column in the range is written, a missing one as an empty value: a count of 12 gives
    // columns 4 to 15. A figure whose key lies outside the range is dropped silently.
    for (int k = 4; k < 4 + count; ++k) values.emplace_back(figures.count(k) ? figures[k] : "");
    values.insert(values.end(), tags.begin(), tags.end());
    std::string line;
    // The comma depends on the line being empty, not on the value: even an empty first value
    // leaves two quotes behind, so the second one gets its comma.
    for (const std::string &v : values) line += (line.empty() ? "\"" : ",\"") + v + "\"";
    return line;
}
std::string L1(std::vector<std::string_view> head, std::map<int, std::string_view> figures,
               std::vector<std::string_view> tags) {
    // 25 figures are columns 4 to 28. With five head values and five tags the line has 35 values,
    // the width of section 1 in v4.0.4.5.
    return Line(head, figures, 25, tags);
}

// --- The layout description -----------------------------------------------------

TEST(Form0409250Layout, RowsHoldEachVersionsWidthsAndLines) {
    struct Want {
        std::string_view version, territory;
        int s1, s2, s3;  // values per line
        std::size_t physical, legal, territoryLines, koLines;
        bool period;
    };
    // Typed out rather than computed from the table, so a changed width or line count fails here
    // until it is repeated. The rows must stand in the table's order, as they are compared by
    // index.
    const Want want[] = {
        {"v0.1.4.", "ОКАТО2", 27, 19, 25, 4, 3, 4, 5, false},
        {"v0.2.4.", "ОКАТО2", 33, 19, 25, 4, 3, 4, 5, false},
        {"v0.3.4.", "ОКАТО2", 33, 19, 25, 4, 3, 4, 5, false},
        {"v0.3.4.2", "ОКАТО2", 35, 19, 25, 4, 3, 4, 5, false},
        {"v1.0.4.5", "ОКАТО2", 35, 19, 25, 3, 2, 3, 5, true},
        {"v2.0.4.5", "ОКАТО2", 35, 20, 25, 3, 2, 3, 5, true},
        {"v3.0.4.5", "ОКАТО2", 35, 20, 27, 3, 2, 3, 5, true},
        {"v4.0.4.5", "ОКАТО5", 35, 20, 27, 3, 2, 3, 5, true},
    };
    const auto rows = Layouts();
    // Fatal, because the loop indexes `want` by the size of `rows`.
    ASSERT_EQ(rows.size(), std::size(want));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Layout &l = rows[i];
        const Want &w = want[i];
        SCOPED_TRACE(w.version);
        EXPECT_EQ(l.ns, std::string("urn:cbr-ru:rep0409250:") + std::string(w.version));
        EXPECT_EQ(l.territory, w.territory);
        EXPECT_EQ(Section1Values(l), w.s1);
        EXPECT_EQ(l.s1.noIssuerValues, std::max(w.s1, 33));
        EXPECT_EQ(Section2Values(l), w.s2);
        EXPECT_EQ(Section3Values(l), w.s3);
        EXPECT_EQ(l.s1.physical.size(), w.physical);
        EXPECT_EQ(l.s1.legal.size(), w.legal);
        EXPECT_EQ(l.s1.territory.size(), w.territoryLines);
        EXPECT_EQ(l.s1.ko.size(), w.koLines);
        EXPECT_EQ(l.closing.period, w.period);
        EXPECT_EQ(FindLayout(l.ns), &l);
    }
}

// Both directions pick lines by their tags: within one card block no two
// kinds share a card kind or a line kind.
TEST(Form0409250Layout, CardKindsAreTellApartByTheirTags) {
    for (const Layout &l : Layouts()) {
        SCOPED_TRACE(l.ns);
        // Each block is checked by itself, since a kind may recur in another block: the debit card
        // lines expected below carry card kind 1 and line kind 2 for persons, territories and the
        // credit organisation alike.
        for (auto cards : {l.s1.physical, l.s1.legal, l.s1.territory}) {
            for (std::size_t a = 0; a < cards.size(); ++a)
                for (std::size_t b = a + 1; b < cards.size(); ++b) {
                    EXPECT_NE(cards[a].cardKind, cards[b].cardKind);
                    EXPECT_NE(cards[a].lineKind, cards[b].lineKind);
                }
            for (const CardKind &c : cards) EXPECT_NE(c.lineKind, "1");  // the block's main line
        }
        // The credit organisation's lines are held apart by line kind alone; their card kinds are
        // not compared.
        for (std::size_t a = 0; a < l.s1.ko.size(); ++a)
            for (std::size_t b = a + 1; b < l.s1.ko.size(); ++b) EXPECT_NE(l.s1.ko[a].lineKind, l.s1.ko[b].lineKind);
    }
}

// Every version the reader accepts carries the layout row of its own
// namespace, and every row has a version.
TEST(Form0409250Layout, EveryVersionHasItsRow) {
    std::size_t toText = 0;
    // The namespace is checked for every version, also for one not accepted towards text, so each
    // needs a layout. Only the accepted ones are counted against the rows, so a row added without
    // its version, or the reverse, makes the counts differ.
    for (const FormVersion &v : kForm0409250.versions) {
        EXPECT_EQ(v.layout.As<Layout>().ns, v.ns);
        if (!v.toText.accepted) continue;
        ++toText;
    }
    EXPECT_EQ(toText, Layouts().size());
}

// Every data line of the corpus has its version's width.
TEST(Form0409250Layout, CorpusLinesHaveTheirVersionsWidth) {
    int checked = 0;
    for (const test::CorpusCase &c : test::CorpusCases()) {
        if (!c.name.starts_with("0409250/")) continue;
        const Conversion r = test::RunConversion(c.input);
        // A refused case has no sections to measure.
        if (r.code != "0") continue;
        const std::string text = test::OemToAnsi(r.result);
        // The namespace is read back from the converted text, not from the input: it runs from the
        // known prefix to the closing quote.
        const std::size_t at = text.find(kNamespacePrefix);
        const std::string ns = text.substr(at, text.find('"', at) - at);
        const Layout *l = FindLayout(ns);
        ASSERT_NE(l, nullptr) << c.name << " " << ns;
        const std::pair<std::string_view, int> sections[] = {
            {"F250_1", Section1Values(*l)}, {"F250_2", Section2Values(*l)},
            {"F250_3", Section3Values(*l)}};
        for (const auto &[name, width] : sections) {
            for (const std::string &line : SectionLines(r, name)) {
                // The no-issuer line is told by its wording and has its own width; in v0.1.4. it
                // would fail against the 27 values of the other lines.
                const int want = line.find("КО не является эмитентом") != std::string::npos ? l->s1.noIssuerValues : width;
                EXPECT_EQ(QuotedLine(line).Count(), want) << c.name << " " << line;
                ++checked;
            }
        }
    }
    // Without this floor the test would also pass when no corpus name has the prefix or no section
    // has lines.
    EXPECT_GT(checked, 100);
}

// --- Entry, versions and dates ----------------------------------------------------

TEST(Form0409250, KeyReachesItsConverter) {
    ASSERT_NE(FindDispatchRow(250), nullptr);
    // Both directions must lead to the same form object, compared by address.
    EXPECT_EQ(ConverterOf(250, Direction::ToText), &kForm0409250);
    EXPECT_EQ(ConverterOf(250, Direction::ToXml), &kForm0409250);
    EXPECT_EQ(test::RunConversion(V4("")).code, "0");
}

TEST(Form0409250, NamespaceAndDateEdges) {
    const char *refused =
        "версия МетаДанных не равна urn:cbr-ru:rep0409250:v0.1.4. или urn:cbr-ru:rep0409250:v0.2.4. или "
        "urn:cbr-ru:rep0409250:v0.3.4. или urn:cbr-ru:rep0409250:v1.0.4.5 или urn:cbr-ru:rep0409250:v2.0.4.5 или "
        "urn:cbr-ru:rep0409250:v3.0.4.5 или urn:cbr-ru:rep0409250:v4.0.4.5";
    const char *mismatch = "в XML-file несовпадение версии МетаДанных и даты отчетности";
    // A report without data, so that the outcome hangs on the root's namespace and date alone.
    const std::string data = "<НетДанных КодНепредставления=\"0\"/>\r\n";
    auto at = [&](std::string_view version, std::string_view date) { return Report(version, date, data); };
    const std::string v4 = at("v4.0.4.5", "2023-04-01");
    const test::Outcome cases[] = {
        {at("v1.0.4.5", "2017-04-01"), "0", ""},
        {at("v1.0.4.5", "2017-03-31"), "-1", mismatch},
        {at("v2.0.4.5", "2018-04-01"), "0", ""},
        {at("v2.0.4.5", "2018-03-31"), "-1", mismatch},
        {at("v3.0.4.5", "2019-04-01"), "0", ""},
        {at("v3.0.4.5", "2019-03-31"), "-1", mismatch},
        {at("v4.0.4.5", "2023-04-01"), "0", ""},
        {at("v4.0.4.5", "2023-03-31"), "-1", mismatch},
        {at("v0.3.4", "2017-04-01"), "-1", refused},
        {at("V4.0.4.5", "2023-04-01"), "-1", refused},
        {at("v5.0.4.5", "2023-04-01"), "-1", refused},
        // Blanks inside the quotes are trimmed by both reads.
        {ReplaceFirst(v4, "\"urn:cbr-ru:rep0409250:v4.0.4.5\"", "\" urn:cbr-ru:rep0409250:v4.0.4.5 \""), "0", ""},
        // The namespace is the attribute xmlns, wherever it stands; "xmlns:n" is another attribute.
        {ReplaceFirst(v4, "<Ф0409250 xmlns=\"urn:cbr-ru:rep0409250:v4.0.4.5\" УникИдОЭС=\"1\"",
                      "<Ф0409250 УникИдОЭС=\"1\" xmlns=\"urn:cbr-ru:rep0409250:v4.0.4.5\""),
         "0", ""},
        {ReplaceFirst(v4, "<Ф0409250 xmlns=", "<Ф0409250 xmlns:n="), "-1", refused},
        // Blanks around "=" as XML allows them.
        {ReplaceFirst(v4, "<Ф0409250 xmlns=", "<Ф0409250 xmlns ="), "0", ""},
    };
    test::ExpectOutcomes(cases);
}

// --- Section 1 --------------------------------------------------------------------

struct SectionCase {
    const char *what;
    std::string data;                // inside Данные250
    // A view, so it has to name something that outlives the case, such as a literal.
    std::string_view section;
    std::vector<std::string> lines;  // the section's lines, all of them
};

void ExpectSections(std::span<const SectionCase> cases) {
    for (const SectionCase &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Converted(V4(c.data), c.section), c.lines);
    }
}

// The closing tags expected here are, in order: the card kind, 1 for physical or 2 for legal
// persons, the block, the line within the block, and an empty value. Blocks run from 1, the
// territory's heading, through 2 and 3 for physical and 4 and 5 for legal persons, to 6 for the
// territory's totals and 7 for the credit organisation.
TEST(Form0409250, Section1Edges) {
    // The XML holds only the code 45; the converter adds the region's name. For 123, which has no
    // region, the value stays empty.
    const std::string_view m = "Г. МОСКВА";
    const auto heading = [&](std::string_view n, std::string_view code, std::string_view region) {
        return L1({n, code, region, "", ""}, {}, {"", "", "1", "1", ""});
    };
    // The figures go to the first line only. A case that expects figures on a card line replaces
    // that line in the returned list.
    const auto territoryTotals = [&](std::string_view code, std::string_view region,
                                     std::map<int, std::string_view> figures = {}) {
        return std::vector<std::string>{L1({"", code, region, "", "Итого по территории"}, figures, {"0", "", "6", "1", ""}),
                                        L1({"", code, "", "", "расчетные карты"}, {}, {"1", "", "6", "2", ""}),
                                        L1({"", code, "", "", "кредитные карты"}, {}, {"2", "", "6", "3", ""})};
    };
    // These five lines close the section even when the report has no totals for the credit
    // organisation, so each case below ends with them.
    std::vector<std::string> ko = {
        L1({"", "", "", "", "Итого по КО"}, {}, {"0", "", "7", "1", ""}),
        L1({"", "", "", "", "расчетные карты"}, {}, {"1", "", "7", "2", ""}),
        L1({"", "", "", "", "кредитные карты"}, {}, {"2", "", "7", "3", ""}),
        L1({"", "", "", "", "Справочно: бесконтактные платежные карты"}, {}, {"10", "", "7", "4", ""}),
        L1({"", "", "", "", "Операции с использованием бесконтактной технологии"}, {}, {"20", "", "7", "5", ""}),
    };
    // `a` is taken by value, so a list passed in, such as the territory totals used twice below,
    // stays unchanged for its next use.
    auto with = [](std::vector<std::string> a, const std::vector<std::string> &b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The blanks in " 01 " and " 6 " must be gone from the output. ФЛ has no attributes of its
    // own, so no total for physical persons is expected.
    const std::string psFl = "<Раздел1><ОКАТО5 ОКАТО5=\"45\"><ФЛ>"
                             "<КодПС НаимПС=\"МИР\" КодПС=\" 01 \" Р1_Графа4=\" 6 \"/></ФЛ></ОКАТО5></Раздел1>";
    // In the first case ФЛ and ЮЛ carry figures but no payment systems: 7 and 3 appear in the two
    // totals, with no payment-system lines before them.
    const SectionCase cases[] = {
        {"the physical persons' total without a payment system (and no totals element)",
         "<Раздел1><ОКАТО5 ОКАТО5=\"45\"><ФЛ Р1_Графа4=\"7\"/><ЮЛ Р1_Графа4=\"3\"/></ОКАТО5></Раздел1>\r\n",
         "F250_1",
         with(with({heading("1", "45", m),
                    L1({"", "45", "", "", "Итого по физическим лицам"}, {{4, "7"}}, {"", "1", "3", "1", ""}),
                    L1({"", "45", "", "", "Итого по юридическим лицам"}, {{4, "3"}}, {"", "2", "5", "1", ""})},
                   territoryTotals("45", m)),
              ko)},
        {"a payment system whose name comes before its code, read by name for its card rows too; without card "
         "elements; values trimmed; no ФЛ node",
         psFl, "F250_1",
         with(with({heading("1", "45", m),
                    L1({"", "45", "Физические лица.", "01", "МИР"}, {{4, "6"}}, {"0", "1", "2", "1", ""}),
                    L1({"", "45", "", "01", "расчетные карты"}, {}, {"1", "1", "2", "2", ""}),
                    L1({"", "45", "", "01", "кредитные карты"}, {}, {"2", "1", "2", "3", ""})},
                   territoryTotals("45", m)),
              ko)},
        {"the last territory-total element is read without the credit organisation's РАСЧ; two territories share a "
         "code; prepaid cards of the credit organisation have no line",
         "<Раздел1><ОКАТО5 ОКАТО5=\"45\"/><ОКАТО5 ОКАТО5=\"123\"/><ОКАТО5 ОКАТО5=\"45\"/></Раздел1>"
         "<Раздел1_Итого_КО_по_ОКАТО><ОКАТО5 ОКАТО5=\"123\" Р1_Графа4=\"1\"/>"
         "<ОКАТО5 ОКАТО5=\"45\" Р1_Графа4=\"2\"><РАСЧ Р1_Графа5=\"3\"/></ОКАТО5></Раздел1_Итого_КО_по_ОКАТО>"
         "<Раздел1_Итого_КО_по_видам_карт><ПРЕДОПЛАЧ Р1_Графа4=\"9\"/></Раздел1_Итого_КО_по_видам_карт>\r\n",
         "F250_1", [&] {
             // Totals are found by territory code, not by position: the XML lists 123 before 45,
             // and both territories with code 45 get the same three lines with the figure 2.
             std::vector<std::string> t45 = territoryTotals("45", m, {{4, "2"}});
             // Index 1 is the debit card line: РАСЧ inside the total element puts 3 into column 5.
             // The 9 of the credit organisation's ПРЕДОПЛАЧ appears nowhere.
             t45[1] = L1({"", "45", "", "", "расчетные карты"}, {{5, "3"}}, {"1", "", "6", "2", ""});
             std::vector<std::string> lines = {heading("1", "45", m)};
             lines = with(lines, t45);
             lines.push_back(heading("2", "123", ""));
             lines = with(lines, territoryTotals("123", "", {{4, "1"}}));
             lines.push_back(heading("3", "45", m));
             return with(with(lines, t45), ko);
         }()},
        {"prepaid cards of a legal persons' payment system have no line",
         "<Раздел1><ОКАТО5 ОКАТО5=\"45\"><ЮЛ><КодПС КодПС=\"01\"><ПРЕДОПЛАЧ Р1_Графа4=\"9\"/></КодПС></ЮЛ>"
         "</ОКАТО5></Раздел1>\r\n",
         "F250_1",
         with(with({heading("1", "45", m),
                    L1({"", "45", "Юридические лица.", "01", ""}, {}, {"0", "2", "4", "1", ""}),
                    L1({"", "45", "", "01", "расчетные карты"}, {}, {"1", "2", "4", "2", ""}),
                    L1({"", "45", "", "01", "кредитные карты"}, {}, {"2", "2", "4", "3", ""})},
                   territoryTotals("45", m)),
              ko)},
    };
    ExpectSections(cases);
}

// --- Sections 2 and 3 -----------------------------------------------------------------

std::string L2(std::vector<std::string_view> head, std::map<int, std::string_view> figures,
               std::vector<std::string_view> tags) {
    // Columns 4 to 15; five head values and three tags make the 20 values of section 2.
    return Line(head, figures, 12, tags);
}
std::string L3(std::vector<std::string_view> head, std::map<int, std::string_view> figures,
               std::vector<std::string_view> tags) {
    // Columns 4 to 21; five head values and four tags make the 27 values of section 3.
    return Line(head, figures, 18, tags);
}
std::map<int, std::string_view> Zeros3(std::map<int, std::string_view> figures = {}) {
    // emplace leaves an existing key alone, so the given figures win over the zeros: {{21, ""}}
    // keeps column 21 empty and sets columns 4 to 20 to "0".
    for (int k = 4; k <= 21; ++k) figures.emplace(k, "0");
    return figures;
}

TEST(Form0409250, Section2Edges) {
    // Both lines are expected although the report has no totals for the credit organisation.
    const std::vector<std::string> koLines = {
        L2({"", "", "", "", "Итого по кредитной организации"}, {}, {"2", "1", ""}),
        L2({"", "", "", "", "из них устройства с использованием бесконтактных технологий"}, {}, {"2", "2", ""}),
    };
    // Unlike section 3, a missing figure stays empty here instead of becoming "0". The first
    // territory's own Р2_Графа4 supplies the 5 of its total; the second has no figures and still
    // gets both lines.
    std::vector<std::string> bare = {L2({"1", "45", "Г. МОСКВА", "", ""}, {}, {"1", "1", ""}),
                                     L2({"", "45", "Г. МОСКВА", "", "Итого по территории"}, {{4, "5"}}, {"1", "2", ""}),
                                     L2({"2", "123", "", "", ""}, {}, {"1", "1", ""}),
                                     L2({"", "123", "", "", "Итого по территории"}, {}, {"1", "2", ""})};
    bare.insert(bare.end(), koLines.begin(), koLines.end());
    const SectionCase cases[] = {
        {"territories without payment systems; a code of no region",
         "<Раздел2><ОКАТО5 ОКАТО5=\"45\" Р2_Графа4=\"5\"/><ОКАТО5 ОКАТО5=\"123\"/></Раздел2>\r\n", "F250_2", bare},
    };
    ExpectSections(cases);
}

TEST(Form0409250, Section3Edges) {
    const std::string_view m = "Г. МОСКВА";
    // Only the heading has empty figures; the total lines show "0" for each figure the XML leaves
    // out.
    const std::string heading = L3({"1", "45", m, "", ""}, {}, {"", "1", "1", ""});
    const std::string total = L3({"", "45", m, "", "Итого по территории"}, Zeros3(), {"", "5", "1", ""});
    const std::string ko = L3({"", "", "", "", "Итого по кредитной организации"}, Zeros3(), {"", "7", "1", ""});
    // The last character of the value doubles as the figure: "Подраздел2" gets Р3_Графа4="2",
    // which shows in the result which subsection a total came from. The value must not be empty.
    const auto sub = [](std::string_view value, std::string_view rows) {
        return "<ПодразделРаздела3 ПодразделРаздела3=\"" + std::string(value) + "\" Р3_Графа4=\"" +
               std::string(value.substr(value.size() - 1)) + "\">" + std::string(rows) + "</ПодразделРаздела3>";
    };
    // Left open so that a case can put subsections inside; each use has to add `end`.
    const std::string territory = "<Раздел3_П1-3><ОКАТО5 ОКАТО5=\"45\">";
    const std::string end = "</ОКАТО5></Раздел3_П1-3>\r\n";
    // A subsection without rows still gets its total, while Подраздел5 leaves neither row nor
    // total. An attribute that is present but empty stays empty, and an absent name or code
    // becomes "0". Subsection 4 comes first in the XML, yet its lines follow the territory's
    // total. Its row without a code ends in "0","1", where the coded row has "1","".
    const SectionCase cases[] = {
        {"a territory without subsections", territory + end, "F250_3", {heading, total, ko}},
        {"a subsection without rows; a subsection of another value",
         territory + sub("Подраздел1", "") + sub("Подраздел5", "<КодПС КодПС=\"05\"/>") +
             sub("Подраздел2", "<КодПС КодПС=\"01\" НаимПС=\"\" Р3_Графа21=\"\"/>") + end,
         "F250_3",
         {heading, L3({"", "45", "", "", "Итого по подразделу 1"}, Zeros3({{4, "1"}}), {"1", "2", "2", ""}),
          L3({"", "45", "Подраздел 2.", "01", ""}, Zeros3({{21, ""}}), {"2", "3", "1", ""}),
          L3({"", "45", "", "", "Итого по подразделу 2"}, Zeros3({{4, "2"}}), {"2", "3", "2", ""}), total, ko}},
        {"subsection 4 with a total whose last figure is \"0\"",
         "<Раздел3_П4><КодПС КодПС=\"01\"/><КодПС НаимПС=\"Б\"/></Раздел3_П4><Раздел3_П4_Итого><Подраздел4_Итого Р3_Графа4=\"7\" "
         "Р3_Графа21=\"0\"/></Раздел3_П4_Итого>" +
             territory + end,
         "F250_3",
         {heading, total, L3({"", "", "Подраздел 4.", "01", "0"}, Zeros3(), {"4", "6", "1", ""}),
          L3({"", "", "", "0", "Б"}, Zeros3(), {"4", "6", "0", "1"}),
          L3({"", "", "", "", "Итого по подразделу 4"}, Zeros3({{4, "7"}}), {"4", "6", "2", ""}), ko}},
    };
    ExpectSections(cases);
}

// --- Closing sections ------------------------------------------------------------------

TEST(Form0409250, ClosingSections) {
    // The percent sign only holds the place of the code, which `coded` puts in.
    const std::string noData = "<НетДанных КодНепредставления=\"%\"/>\r\n<Пояснение>Текст</Пояснение>\r\n";
    auto coded = [&](std::string_view code) {
        return Report("v4.0.4.5", "2023-04-01", ReplaceFirst(noData, "%", code));
    };
    // Holds whole reports instead of section data, because НетДанных, Пояснение and the root's
    // attributes lie outside Данные250.
    struct Case {
        const char *what;
        std::string xml;
        std::string_view section;
        std::vector<std::string> lines;
    };
    const std::string withData = Report("v4.0.4.5", "2023-04-01", "<Данные250 Ид=\"1\"/>\r\n<Пояснение>Текст</Пояснение>\r\n");
    // The third value follows the code: "2" for code 1, "3" for code 2, and empty for code 5 or an
    // empty code. НетДанных without attributes counts as an empty code, and a report with data
    // gets no line even if it has a Пояснение.
    const Case cases[] = {
        {"code 1", coded("1"), "F250_FTX4", {"\"1\",\"\",\"2\",\"1\",\"\""}},
        // Every code comes back, a code without Пояснение too.
        {"code 5", coded("5"), "F250_FTX4", {"\"5\",\"\",\"\",\"1\",\"\""}},
        {"an empty code", coded(""), "F250_FTX4", {"\"\",\"\",\"\",\"1\",\"\""}},
        {"code 2 without Пояснение",
         Report("v4.0.4.5", "2023-04-01", "<НетДанных КодНепредставления=\"2\"/>\r\n"), "F250_FTX4",
         {"\"2\",\"\",\"3\",\"1\",\"\""}},
        {"a report with data and an explanation", withData, "F250_FTX4", {}},
        {"НетДанных without attributes: its code is empty",
         Report("v4.0.4.5", "2023-04-01", "<НетДанных/>\r\n<Пояснение>Текст</Пояснение>\r\n"), "F250_FTX4",
         {"\"\",\"\",\"\",\"1\",\"\""}},
        {"report kind and periodicity by name, with a declaration before them",
         ReplaceFirst(withData, " ВидОтчета=", " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" ВидОтчета="),
         "PERIOD_AZ", {"\"2\",\"Отчет КО(Ф)\",\"квартальная\",\"\""}},
        {"the periodicity word is compared exactly",
         ReplaceFirst(withData, "\"квартальная\"", "\"Квартальная\""), "TIP_250", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Converted(c.xml, c.section), c.lines);
    }
    // The counterpart of the last case: with the word in lower case the section does have its
    // line, so the empty list above comes from the capital letter and not from a wrong section
    // name.
    EXPECT_EQ(Converted(withData, "TIP_250"), std::vector<std::string>{"\"Квартальная\""});
}

// --- The readers of the older versions ---------------------------------------------

TEST(Form0409250Older, NamespaceAndDateEdges) {
    const char *mismatch = "в XML-file несовпадение версии МетаДанных и даты отчетности";
    auto at = [](std::string_view version, std::string_view date) {
        return Report(version, date, "<НетДанных КодНепредставления=\"0\"/>\r\n");
    };
    const test::Outcome cases[] = {
        {at("v0.1.4.", "2013-03-31"), "0", ""},
        {at("v0.1.4.", "2013-04-01"), "-1", mismatch},
        {at("v0.2.4.", "2013-04-01"), "0", ""},
        {at("v0.2.4.", "2013-09-30"), "0", ""},
        {at("v0.2.4.", "2013-03-31"), "-1", mismatch},
        {at("v0.2.4.", "2013-10-01"), "-1", mismatch},
        {at("v0.3.4.", "2013-10-01"), "0", ""},
        {at("v0.3.4.", "2013-09-30"), "-1", mismatch},
        {at("v0.3.4.2", "2013-10-01"), "0", ""},
        {at("v0.3.4.2", "2017-03-31"), "0", ""},
        {at("v0.3.4.2", "2013-09-30"), "-1", mismatch},
        {at("v0.3.4.2", "2017-04-01"), "-1", mismatch},
    };
    test::ExpectOutcomes(cases);
}

// v0.3.4. is read as v0.2.4.: the same data gives the same sections.
TEST(Form0409250Older, TwoNamespacesOneReader) {
    const std::string v024 = test::LoadCase("0409250/v0.2.4.xml").input;
    const std::string v034 = test::LoadCase("0409250/v0.3.4.xml").input;
    // Two equal inputs would make the comparison below prove nothing.
    ASSERT_NE(v024, v034);
    for (std::string_view section : {"F250_1", "F250_2", "F250_3", "TIP_250", "F250_FTX4"}) {
        const std::vector<std::string> lines = Converted(v024, section);
        // Only the names F250_1, F250_2 and F250_3 have six characters, so the data sections must
        // have lines, while TIP_250 and F250_FTX4 may be empty in both reports.
        EXPECT_FALSE(lines.empty() && section.size() == 6) << section;
        EXPECT_EQ(Converted(v034, section), lines) << section;
    }
}

std::string Old(std::string_view version, std::string_view data) {
    const std::string date = version == "v0.1.4." ? "2013-01-01" : version == "v0.2.4." ? "2013-04-01" : "2013-10-01";
    return Report(version, date, "<Данные250 Ид=\"1\">\r\n" + std::string(data) + "</Данные250>\r\n");
}

// The lines of section 1 with value 5 `label`, as the values 4, 6 and the card kind.
std::vector<std::string> Labelled(const std::vector<std::string> &lines, std::string_view label) {
    std::vector<std::string> out;
    for (const std::string &line : lines) {
        const QuotedLine l(line);
        if (l[5] != label) continue;
        // Values are numbered from 1. The card kind is the fifth from the end, counted that way
        // because the width varies: it is value 23 of 27, 29 of 33 or 31 of 35.
        out.push_back(std::string(l[4]) + "|" + std::string(l[6]) + "|" + std::string(l[l.Count() - 4]));
    }
    return out;
}

TEST(Form0409250Older, Section1Edges) {
    struct Case {
        const char *what;
        std::string_view version;
        std::string data;
        std::string_view label;
        std::vector<std::string> lines;  // payment-system code, first figure, card kind
    };
    // Leaves ФЛ, ОКАТО2 and Раздел1 open, so each case closes them itself. The 9 is the physical
    // persons' own figure.
    const std::string physical = "<Раздел1><ОКАТО2 ОКАТО2=\"45\"><ФЛ Р1_Графа4=\"9\">";
    // For "01|3|3" the payment system 01 has the figure 3 in column 4 and card kind 3. With the
    // same data v0.1.4. adds two prepaid lines without code or figure, and v0.2.4. adds none. The
    // case with a ЮЛ total expects "|9|", so the 2 of ЮЛ must not replace the physical persons' 9.
    const Case cases[] = {
        {"only prepaid cards (v0.1.4.)", "v0.1.4.",
         physical + "<КодПС КодПС=\"01\"><ПРЕДОПЛАЧ Р1_Графа4=\"3\"/></КодПС></ФЛ></ОКАТО2></Раздел1>",
         "предоплаченные карты", {"01|3|3", "||3", "||3"}},
        {"no prepaid element: v0.2.4. writes no line", "v0.2.4.",
         physical + "<КодПС КодПС=\"01\"/></ФЛ></ОКАТО2></Раздел1>", "предоплаченные карты", {}},
        {"prepaid cards of a payment system (v0.2.4.)", "v0.2.4.",
         physical + "<КодПС КодПС=\"01\"><ПРЕДОПЛАЧ Р1_Графа4=\"3\"/></КодПС></ФЛ></ОКАТО2></Раздел1>",
         "предоплаченные карты", {"01|3|3"}},
        {"a ЮЛ without attributes: the last payment system runs to the territory's end", "v0.3.4.2",
         physical + "<КодПС КодПС=\"01\"/></ФЛ><ЮЛ><КодПС КодПС=\"02\"/></ЮЛ></ОКАТО2></Раздел1>",
         "расчетные карты", {"01||1", "02||1", "||1", "||1"}},
        {"a ЮЛ without physical persons' payment systems keeps the physical persons' total", "v0.2.4.",
         physical + "</ФЛ><ЮЛ Р1_Графа4=\"2\"/></ОКАТО2></Раздел1>", "Итого по физическим лицам", {"|9|"}},
        {"a territory without totals gets its four lines", "v0.2.4.",
         "<Раздел1><ОКАТО2 ОКАТО2=\"45\"/></Раздел1>", "из них: расч.карты с овердрафтом", {"||11", "||11"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Labelled(Converted(Old(c.version, c.data), "F250_1"), c.label), c.lines);
    }
}

// By element path, a ПодразделРаздела3 of the later versions is no subsection.
TEST(Form0409250Older, Section3ReadsSubsectionElements) {
    // The same subsection is given in both spellings with different codes, so the code in the
    // result tells which element was read: 01 for ПодразделРаздела3, 02 for Подраздел1.
    const std::string data = "<Раздел3_П1-3><ОКАТО2 ОКАТО2=\"45\"><ПодразделРаздела3 ПодразделРаздела3=\"Подраздел1\">"
                             "<КодПС КодПС=\"01\"/></ПодразделРаздела3><Подраздел1><КодПС КодПС=\"02\"/></Подраздел1>"
                             "</ОКАТО2></Раздел3_П1-3>";
    for (std::string_view version : {"v0.2.4.", "v0.1.4."}) {
        SCOPED_TRACE(version);
        const std::vector<std::string> lines = Converted(Old(version, data), "F250_3");
        // Fatal, because the checks after it index into the list. Four lines also mean that code
        // 01 left no row of its own.
        ASSERT_EQ(lines.size(), 4u) << ::testing::PrintToString(lines);  // heading, one row, territory total, credit organisation
        EXPECT_EQ(QuotedLine(lines[1])[4], "02");
        EXPECT_EQ(QuotedLine(lines[1])[3], "Подраздел 1.");
    }
    const std::vector<std::string> marked = Converted(Old("v0.3.4.2", data), "F250_3");
    ASSERT_EQ(marked.size(), 5u);  // and the marked element's own total
    EXPECT_EQ(QuotedLine(marked[1])[4], "01");
    EXPECT_EQ(QuotedLine(marked[2])[5], "Итого по подразделу 1");
}

}  // namespace
}  // namespace quarnxml::form0409250
