// Form 0409250 from text to XML: the row writer, the entry's merge and
// no-data decision, the version edges, what differs between the versions'
// bodies, and every element kind of the XML-to-text direction written back
// from the line it becomes. Whole reports are golden cases in
// tests/corpus/0409250/ (full-*, territories-*, nodata-*).
#include <gtest/gtest.h>

#include <tuple>
#include <map>
#include <string>
#include <vector>

#include "core/conv2.h"
#include "core/text.h"
#include "forms/0409250/form0409250.h"
#include "forms/0409250/layout.h"
#include "forms/0409250/writer.h"
#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/reports.h"
#include "support/roundtrip.h"

namespace quarnxml::form0409250 {
namespace {

using test::ReplaceFirst;

constexpr auto Section = test::QuarnSectionWith;

// A quoted line: `head`, then `count` figures by column number (4 is the
// first), then `tags`.
std::string Line(std::vector<std::string_view> head, std::map<int, std::string_view> figures, int count,
                 std::vector<std::string_view> tags) {
    // The head usually holds five values, so figure k becomes value k + 2 of the line: column 4 is
    // value 6, and column 15 is value 17. Only a four-value head would shift that.
    std::vector<std::string> values(head.begin(), head.end());
    // The width depends on count alone: a column missing from the map becomes an empty value, and
    // a key outside 4 to count + 3 is dropped silently. The count() test comes first so that
    // figures[k] never inserts a key.
    for (int k = 4; k < 4 + count; ++k) values.emplace_back(figures.count(k) ? figures[k] : "");
    values.insert(values.end(), tags.begin(), tags.end());
    std::string line;
    // An empty line marks the first value. This works even when that value is empty, because its
    // two quotes already make the line non-empty. Values go in as they are, so a caller must pass
    // quotes and ampersands already escaped.
    for (const std::string &v : values) line += (line.empty() ? "\"" : ",\"") + v + "\"";
    return line;
}

// A text report of `version` ("v4.0.4.5") dated `date` (DD.MM.YYYY).
std::string Text(std::string_view version, std::string_view date, std::string_view sections,
                 std::string_view mark = "") {
    // An empty version leaves the bare namespace prefix, which the version edges below use as a
    // report without a version.
    return test::QuarnReport("KAZ", "0409250", "urn:cbr-ru:rep0409250:" + std::string(version), sections, date,
                             mark);
}
std::string V4(std::string_view sections) { return Text("v4.0.4.5", "01.04.2023", sections); }

// The lines after Составитель up to ПротоколКонтроля: the data or no-data
// element and Пояснение.
std::vector<std::string> Written(const std::string &text) {
    const Conversion c = test::RunConversion(text);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and this
    // function must return its lines. After a failure the caller therefore still gets whatever was
    // collected, possibly nothing, and has to check the size before indexing.
    EXPECT_EQ(c.code, "0") << c.message;
    EXPECT_TRUE(test::ElementsNested(c.result));
    std::vector<std::string> lines;
    platform::LineList all;
    all.SetText(c.result);
    // The order of the three steps keeps both border lines out: the end is tested before a line is
    // stored, and the flag is set only after the closing Составитель line has passed the store
    // step.
    bool in = false;
    for (const TextView l : all) {
        if (l == "<ПротоколКонтроля>") break;
        if (in) lines.push_back(l);
        if (l == "</Составитель>") in = true;
    }
    return lines;
}

// --- The row writer ----------------------------------------------------------------

TEST(Form0409250Writer, RowWriter) {
    const Figures r1("Р1_Графа", 25);
    // The two sets differ only in their first part, the payment system columns, which are written
    // ahead of the figures. With 25 figures the columns run from Р1_Графа4 to Р1_Графа28.
    const ColumnSet plain{{}, r1.Columns()}, withPs{kPaymentSystemColumns, r1.Columns()};
    // Only the figures and the payment system values are empty here. The code 45 and the tags are
    // filled, yet no column set names them, so they must not make the row count as one with a
    // value.
    const std::string empty = Line({"", "45", "", "", ""}, {}, 25, {"1", "1", "2", "2", ""});
    struct Case {
        const char *what;
        std::string line;
        std::string_view opening;
        const ColumnSet *columns;
        std::string_view closing;
        // A value equal to this text is skipped as if it were empty, while "0" is a real value:
        // "___" in column 4 and "0" in column 5 leave Р1_Графа5 alone.
        std::string_view omitted;
        // False means that a row without any value writes no line at all; true writes the element
        // with no attributes from the columns.
        bool always;
        std::vector<std::string> written;
    } cases[] = {
        {"values 6 and 8", Line({"", "45", "", "01", "x"}, {{4, "12"}, {6, "3"}}, 25, {"1", "1", "2", "2", ""}),
         "<РАСЧ ", &plain, "/>", {}, true, {"<РАСЧ Р1_Графа4=\"12\" Р1_Графа6=\"3\" />"}},
        {"no value: an empty element", empty, "<РАСЧ ", &plain, "/>", {}, true, {"<РАСЧ />"}},
        {"no value: an open element", empty, "<ФЛ ", &plain, ">", {}, true, {"<ФЛ >"}},
        {"blanks only count as empty; values stand trimmed and as escaped",
         Line({"", "45", "", " 01 ", " "}, {{4, "  "}, {28, " a&amp;b "}}, 25, {"0", "1", "2", "1", ""}), "<КодПС ",
         &withPs, ">", {}, true, {"<КодПС КодПС=\"01\" Р1_Графа28=\"a&amp;b\" >"}},
        {"a value left out", Line({"", "45", "", "", ""}, {{4, "___"}, {5, "0"}}, 25, {}), "<ОКАТО5 ОКАТО5=\"45\" ", &plain, ">",
         "___", true, {"<ОКАТО5 ОКАТО5=\"45\" Р1_Графа5=\"0\" >"}},
        {"only with a value", empty, "<КодПС ", &withPs, "/>", {}, false, {}},
        {"a short line: values past its end are empty", "\"\",\"45\",\"\",\"01\"", "<КодПС ", &withPs, "/>", {},
         true, {"<КодПС КодПС=\"01\" />"}},
    };
    for (const Case &c : cases) {
        LineList to;
        const bool wrote = WriteAttrRow(to, c.opening, *c.columns, ParseSectionLine(c.line), c.closing,
                                        c.omitted, c.always);
        EXPECT_EQ(to.Lines(), c.written) << c.what;
        // The return value reports whether a line was written, so it has to be false exactly when
        // the expected list is empty.
        EXPECT_EQ(wrote, !c.written.empty()) << c.what;
    }
}

// --- Entry: merge, no-data decision, refusals ----------------------------------------

const std::string kMarker1 =
    Line({"", "", "", "", "КО не является эмитентом"}, {}, 25, {"8", "1", ""});
const std::string kMarker2 = Line({"", "", "", "", "Отсутствует информация по второму разделу"}, {}, 11, {"3", "1", ""});
const std::string kMarker3 = Line({"", "", "", "", "Отсутствует информация по третьему разделу"}, {}, 17, {"8", "1", ""});

// The index is the section number less one. A comma gained or lost on either side changes the
// width and fails here, before the cases below that put these markers into reports.
TEST(Form0409250Writer, EmptySectionMarkersAreTheLinesOfTheirWidths) {
    EXPECT_EQ(kNoDataMarkers[0], kMarker1);
    EXPECT_EQ(kNoDataMarkers[1], kMarker2);
    EXPECT_EQ(kNoDataMarkers[2], kMarker3);
}

// Taken together the marker cases fix the rule as a count of exactly three occurrences: one of
// each, or one marker on three lines, gives no data with code 0, while two or four give data. Two
// markers on one line count as two. The contents record's mark does not settle it alone, since "1"
// appears with both outcomes.
TEST(Form0409250Writer, NoDataDecision) {
    // The input has FTX ahead of F250_FTX4, but the expected explanation lists the F250_PZ text,
    // then F250_FTX4, then FTX, so the order comes from the merge. Each ~^ pair comes out as an
    // escaped quote.
    const std::string texts = Section("F250_PZ", {"\"PR\",\"000\",\"Записка\",\"5\",\"1\",\"\""}) +
                              Section("FTX", {"\"Текст ~^в кавычках~^\""});
    // A real figure, 5 in column 4, stands beside the no-data signs, so those cases also prove
    // that filled rows do not turn the decision back to data.
    const std::string rows =
        Section("F250_2", {Line({"", "45", "", "", "Итого по территории"}, {{4, "5"}}, 12, {"1", "2", ""}),
                           Line({"", "", "", "", "Итого"}, {}, 12, {"2", "1", ""})});
    const std::string kData = "<Данные250 Ид=\"1\">";
    struct Case {
        const char *what;
        std::string sections;
        std::string mark;
        std::vector<std::string> written;  // the first lines after Составитель
    } cases[] = {
        {"one F250_FTX4 line: its code, the texts in the merge's order, whatever the sections hold",
         rows + texts + Section("F250_FTX4", {"\"2\",\"Не выпускались\",\"3\",\"1\",\"\""}), "1",
         {"<НетДанных КодНепредставления=\"2\" />", "<Пояснение>", "Записка", "Не выпускались",
          "Текст &quot;в кавычках&quot;", "</Пояснение>"}},
        {"an empty code", Section("F250_FTX4", {"\"\",\"\",\"3\",\"1\",\"\""}), "1",
         {"<НетДанных КодНепредставления=\"\" />"}},
        {"the contents record's mark \"0\" without F250_FTX4: data", rows, "0", {kData}},
        {"two F250_FTX4 lines: data",
         rows + Section("F250_FTX4", {"\"2\",\"a\",\"3\",\"1\",\"\"", "\"1\",\"\",\"2\",\"1\",\"\""}), "0", {kData}},
        {"the three markers once each, wherever they stand",
         rows + Section("F250_1", {kMarker1}) + Section("X", {kMarker2 + "," + kMarker3}), "1",
         {"<НетДанных КодНепредставления=\"0\" />"}},
        {"the three markers, one of them twice",
         rows + Section("F250_1", {kMarker1, kMarker1}) + Section("F250_2", {kMarker2}) + Section("F250_3", {kMarker3}),
         "1", {kData}},
        {"one marker on three lines", rows + Section("F250_1", {kMarker1, kMarker1, kMarker1}), "1",
         {"<НетДанных КодНепредставления=\"0\" />"}},
        {"two markers", Section("F250_1", {kMarker1}) + Section("F250_2", {kMarker2}), "1", {kData}},
        {"the empty-section lines of the version's own widths",
         Section("F250_1", {Line({"", "", "", "", "КО не является эмитентом"}, {}, 27, {"8", "1", ""})}) +
             Section("F250_2", {Line({"", "", "", "", "Отсутствует информация по второму разделу"}, {}, 12, {"3", "1", ""})}) +
             Section("F250_3", {Line({"", "", "", "", "Отсутствует информация по третьему разделу"}, {}, 18,
                                     {"", "8", "1", ""})}),
         "1", {"<НетДанных КодНепредставления=\"0\" />"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> lines = Written(Text("v4.0.4.5", "01.04.2023", c.sections, c.mark));
        // Guards the iterator arithmetic below, which would run past the end of a shorter list. A
        // failure here leaves the whole test, so later cases are not run.
        ASSERT_GE(lines.size(), c.written.size());
        // Only the leading lines are compared; what follows them is left open.
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(c.written.size())),
                  c.written);
    }
}

TEST(Form0409250Writer, EmptyFtxSectionIsAppendedAndOldLinesBlanked) {
    Context ctx = test::MakeContext();
    ctx.InputLines.SetText("a\r\nBEGIN_FORM FTX\r\n\"t\"\r\nEND_FORM FTX 0\r\nb\r\n");
    MergeFtx(ctx, kForm0409250);
    // The old section is overwritten in place instead of being removed, so "b" remains the fifth
    // line and line positions before the appended section do not shift. The text itself moves to
    // the new FTX section at the end.
    EXPECT_EQ(ctx.InputLines.Lines(), (std::vector<std::string>{"a", "BEGIN_FORM --", "--", "--", "b", "BEGIN_FORM FTX", "\"t\"",
                                                                "END_FORM FTX 0"}));
    ctx.InputLines.SetText("a\r\n");
    MergeFtx(ctx, kForm0409250);
    // Without any text the section is still appended, as its two border lines.
    EXPECT_EQ(ctx.InputLines.Lines(), (std::vector<std::string>{"a", "BEGIN_FORM FTX", "END_FORM FTX 0"}));
}

TEST(Form0409250Writer, VersionAndDateEdges) {
    const char *unknown = "в Quarn-file отсутствует версия МетаДанных";
    const char *mismatch = "в Quarn-file несовпадение версии МетаДанных и даты отчетности";
    auto at = [](std::string_view version, std::string_view date) { return Text(version, date, ""); };
    const test::Outcome cases[] = {
        // The dispatcher finds the form code, the header pass no "BEGIN_REPORT " line.
        {ReplaceFirst(at("v4.0.4.5", "01.04.2023"), "BEGIN_REPORT KAZ", "BEGIN_REPORTXKAZ"), "-1", "Это не Quarn-file"},
        {at("", "01.04.2023"), "-1", unknown},
        {at("v5.0.4.5", "01.04.2023"), "-1", unknown},
        {ReplaceFirst(at("v4.0.4.5", "01.04.2023"), "\"urn:cbr-ru:rep0409250:v4.0.4.5\"", "\"\""), "-1", unknown},
        {at("v4.0.4.5", "31.03.2023"), "-1", mismatch},
        {at("v4.0.4.5", "01.04.2023"), "0", ""},
        {at("v3.0.4.5", "31.03.2019"), "-1", mismatch},
        {at("v3.0.4.5", "01.04.2019"), "0", ""},
        {at("v2.0.4.5", "31.03.2018"), "-1", mismatch},
        {at("v2.0.4.5", "01.04.2018"), "0", ""},
        {at("v1.0.4.5", "31.03.2017"), "-1", mismatch},
        {at("v1.0.4.5", "01.04.2017"), "0", ""},
        {at("v0.3.4.2", "30.09.2013"), "-1", mismatch},
        {at("v0.3.4.2", "01.10.2013"), "0", ""},
        {at("v0.3.4.2", "31.03.2017"), "0", ""},
        {at("v0.3.4.2", "01.04.2017"), "-1", mismatch},
        {at("v0.3.4.", "30.09.2013"), "-1", mismatch},
        {at("v0.3.4.", "01.10.2013"), "0", ""},
        {at("v0.2.4.", "31.03.2013"), "-1", mismatch},
        {at("v0.2.4.", "01.04.2013"), "0", ""},
        {at("v0.2.4.", "01.04.2016"), "0", ""},
        {at("v0.1.4.", "31.03.2013"), "0", ""},
        {at("v0.1.4.", "01.04.2013"), "-1", mismatch},
    };
    test::ExpectOutcomes(cases);
    // A head date that is no date.
    const Conversion bad = test::RunConversion(at("v4.0.4.5", "-2222"));
    // A date that cannot be read gives another code than the -1 of the version refusals; the
    // overfull territory list below ends with the same one.
    EXPECT_EQ(bad.code, "-2222") << bad.message;
}

// --- What the versions' bodies differ in --------------------------------------------

// The data element of `text` with its namespace and date replaced.
std::vector<std::string> DataAs(const std::string &text, std::string_view version, std::string_view date) {
    std::string t = ReplaceFirst(text, "urn:cbr-ru:rep0409250:v4.0.4.5", "urn:cbr-ru:rep0409250:" + std::string(version));
    t = ReplaceFirst(t, "BEGIN_REPORT KAZ 01.04.2023 01.04.2023",
                     "BEGIN_REPORT KAZ " + std::string(date) + " " + std::string(date));
    std::vector<std::string> lines = Written(t);
    while (!lines.empty() && lines.back() != "</Данные250>") lines.pop_back();
    // Cutting back to the closing Данные250 line drops the explanation. If no such line exists the
    // result is empty, so a comparison of two results needs a size check to mean anything.
    return lines;
}

TEST(Form0409250Writer, VersionsDifferOnlyWhereTheirRowsSay) {
    const std::string full = test::LoadCase("0409250/full-v4.0.4.5.txt").input;
    // v3.0.4.5: ОКАТО2 for ОКАТО5, nothing else.
    std::vector<std::string> v4 = DataAs(full, "v4.0.4.5", "01.04.2023");
    for (std::string &l : v4) l = ReplaceAll(l, "ОКАТО5", "ОКАТО2");
    // Without this, two empty lists would compare as equal.
    ASSERT_GT(v4.size(), 50u);
    EXPECT_EQ(DataAs(full, "v3.0.4.5", "01.04.2019"), v4);

    // Values 22 and 23 of section 3 (Р3_Графа20, 21) from v3.0.4.5 on, value 17
    // of section 2 (Р2_Графа15) from v2.0.4.5 on, in every row that has them.
    auto count = [](const std::vector<std::string> &lines, std::string_view name) {
        int n = 0;
        // Counts lines, not occurrences, which here means elements. The names are passed with
        // their "=" so that a column number cannot match the beginning of a longer one.
        for (const std::string &l : lines) n += Contains(l, name) ? 1 : 0;
        return n;
    };
    const std::vector<std::string> v3 = DataAs(full, "v3.0.4.5", "01.04.2019"),
                                   v2 = DataAs(full, "v2.0.4.5", "01.04.2018"),
                                   v1 = DataAs(full, "v1.0.4.5", "01.04.2017");
    EXPECT_EQ(count(v3, "Р3_Графа20="), 17);  // every element of section 3, subsection 4 and its total included
    EXPECT_EQ(count(v3, "Р3_Графа21=\"8\""), 1);
    EXPECT_EQ(count(v2, "Р3_Графа20="), 0);
    EXPECT_EQ(count(v2, "Р3_Графа21="), 0);
    EXPECT_EQ(count(v2, "Р2_Графа15="), 5);
    EXPECT_EQ(count(v1, "Р2_Графа15="), 0);
    EXPECT_EQ(count(v1, "Р2_Графа14="), count(v2, "Р2_Графа14="));

    // A payment system of section 2 whose only value is its value 17.
    const std::string onlyLast = Text("v2.0.4.5", "01.04.2018",
                                      Section("F250_2", {Line({"1", "45", "", "", ""}, {{15, "7"}}, 12, {"1", "1", ""}),
                                                         Line({"", "45", "", "", ""}, {{15, "7"}}, 12, {"1", "0", "1"}),
                                                         Line({"", "45", "", "", "Итого по территории"}, {}, 12, {"1", "2", ""})}));
    const std::vector<std::string> psRows = {"<ОКАТО2 ОКАТО2=\"45\" >", "<КодПС Р2_Графа15=\"7\" />",
                                             "<КодПС Р2_Графа15=\"7\" />", "</ОКАТО2>"};
    std::vector<std::string> got = Written(onlyLast);
    // The offset 2 skips the opening lines of the data element and of its section.
    EXPECT_EQ(std::vector<std::string>(got.begin() + 2, got.begin() + 6), psRows);
    got = Written(ReplaceFirst(ReplaceFirst(onlyLast, "v2.0.4.5", "v1.0.4.5"), "01.04.2018 01.04.2018", "01.04.2017 01.04.2017"));
    EXPECT_EQ(std::vector<std::string>(got.begin() + 2, got.begin() + 5),
              (std::vector<std::string>{"<ОКАТО2 ОКАТО2=\"45\" >", "<КодПС />", "</ОКАТО2>"}));

    // v0.3.4. is written as v0.3.4.2.
    const std::string older = test::LoadCase("0409250/full-v0.3.4.2.txt").input;
    EXPECT_EQ(DataAs(ReplaceFirst(older, "v0.3.4.2", "v4.0.4.5"), "v0.3.4.", "01.10.2013"),
              DataAs(ReplaceFirst(older, "v0.3.4.2", "v4.0.4.5"), "v0.3.4.2", "01.10.2013"));
}

// A line is read by its own width where the form has that width, no further
// than the version's last column; a line of any other width is refused.
TEST(Form0409250Writer, LinesOfAnotherWidth) {
    auto section2 = [](int figures) {
        return Text("v2.0.4.5", "01.04.2018",
                    Section("F250_2", {Line({"", "", "", "", "Итого"}, {{4, "5"}, {figures + 3, "9"}}, figures,
                                            {"2", "1", ""}),
                                       Line({"", "", "", "", "Итого"}, {}, 12, {"2", "1", ""})}));
    };
    struct Case {
        int figures;
        std::string row;  // the first Раздел_ИтогоКО written, or the refusal
    } cases[] = {
        {12, "<Раздел_ИтогоКО Р2_Графа4=\"5\" Р2_Графа15=\"9\" />"},
        {11, "<Раздел_ИтогоКО Р2_Графа4=\"5\" Р2_Графа14=\"9\" />"},  // v1.0.4.5's width: its tags are no figures
        {13, "-1 в Quarn-file в строке 6 раздела F250_2 число значений 21 не соответствует версии МетаДанных (20)"},
        {10, "-1 в Quarn-file в строке 6 раздела F250_2 число значений 18 не соответствует версии МетаДанных (20)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.figures);
        const Conversion r = test::RunConversion(section2(c.figures));
        // One field holds either outcome. Should a line that must be refused be accepted, the
        // check below fails, because the refusal text is not in the XML.
        if (r.code != "0") {
            EXPECT_EQ(r.code + " " + r.message, c.row);
            continue;
        }
        EXPECT_TRUE(Contains(r.result, "<Раздел2_Итого_КО>\r\n" + c.row + "\r\n")) << r.result;
    }
}

TEST(Form0409250Writer, TerritoryListHoldsAThousandCodes) {
    auto section2 = [](int territories) {
        std::vector<std::string> lines;
        // Every code is different, so the number of lines equals the number of list entries.
        for (int t = 0; t < territories; ++t)
            lines.push_back(Line({"", IntToStr(t), "", "", "Итого по территории"}, {}, 12, {"1", "2", ""}));
        return V4(Section("F250_2", lines));
    };
    EXPECT_EQ(test::RunConversion(section2(1000)).code, "0");
    // One code too many fails the whole conversion; the list is not cut short.
    const Conversion over = test::RunConversion(section2(1001));
    EXPECT_EQ(over.code, "-2222");
    EXPECT_EQ(over.message, "F250_2: the territory list holds at most 1000 codes");
}

// --- Every line kind selects the element it came from -------------------------------

// A document of every element kind the layout row names, each element with a
// value of its own in every figure, two territories, two payment systems
// where a block has several.
std::string EveryElement(const Layout &l) {
    int next = 10;
    auto figures = [&](std::string_view stem, int count) {
        // One number per call, repeated in all columns of the element: the first call for section
        // 1 gives Р1_Графа4="10", Р1_Графа5="10" and so on, the next call 11. A line returned as
        // the wrong element shows up by its number.
        const std::string v = IntToStr(next++);
        std::string s;
        for (int k = 4; k < 4 + count; ++k) s += " " + std::string(stem) + IntToStr(k) + "=\"" + v + "\"";
        return s;
    };
    auto r1 = [&] { return figures("Р1_Графа", l.s1.figures); };
    auto r2 = [&] { return figures("Р2_Графа", l.s2.figures); };
    auto r3 = [&] { return figures("Р3_Графа", l.s3.figures); };
    // Reads the counter without advancing it. C++ leaves the order in which the operands of + are
    // evaluated open, so the number in the name need not match the element's figures. The test
    // does not depend on it, as the document is compared with itself after the trip.
    auto ps = [&](std::string_view code) { return "КодПС=\"" + std::string(code) + "\" НаимПС=\"П" + IntToStr(next) + "\""; };
    const std::string t(l.territory);
    // The territory element and its attribute share one name, taken from the layout. The attrs
    // text must bring its own leading space, as the output of figures() does.
    auto open = [&](std::string_view code, const std::string &attrs) {
        return "<" + t + " " + t + "=\"" + std::string(code) + "\"" + attrs + ">";
    };
    const std::string close = "</" + t + ">";
    const std::vector<std::string> codes = {"45", "46"};

    std::string x = "<Раздел1>";
    for (const std::string &code : codes) {
        // No figures on the territory here: in this block they belong to the person, payment
        // system and card elements, whereas the totals by territory below put them on the
        // territory itself.
        x += open(code, "");
        for (const auto &[person, cards, systems] :
             {std::tuple{kPhysical, l.s1.physical, std::vector<std::string_view>{"01", "02"}},
              std::tuple{kLegal, l.s1.legal, std::vector<std::string_view>{"03"}}}) {
            x += "<" + std::string(person) + r1() + ">";
            for (std::string_view s : systems) {
                x += "<КодПС " + ps(s) + r1() + ">";
                for (const CardKind &c : cards) x += "<" + std::string(c.element) + r1() + "/>";
                x += "</КодПС>";
            }
            x += "</" + std::string(person) + ">";
        }
        x += close;
    }
    x += "</Раздел1><Раздел1_Итого_КО_по_ОКАТО>";
    for (const std::string &code : codes) {
        x += open(code, r1());
        for (const CardKind &c : l.s1.territory) x += "<" + std::string(c.element) + r1() + "/>";
        x += close;
    }
    x += "</Раздел1_Итого_КО_по_ОКАТО>";
    // Leaves are gathered per wrapper so that each wrapper is opened once, whatever the order of
    // the layout's lines. One that has no leaf in this version is left out entirely.
    for (std::string_view wrapper : kS1KoWrappers) {
        std::string rows;
        for (const KoLine &k : l.s1.ko)
            if (k.wrapper == wrapper) rows += "<" + std::string(k.leaf) + r1() + "/>";
        if (!rows.empty()) x += "<" + std::string(wrapper) + ">" + rows + "</" + std::string(wrapper) + ">";
    }

    x += "<Раздел2>";
    for (const std::string &code : codes)
        x += open(code, r2()) + "<КодПС " + ps("01") + r2() + "/><КодПС " + ps("02") + r2() + "/>" + close;
    x += "</Раздел2><Раздел2_Итого_КО><Раздел_ИтогоКО" + r2() + "/></Раздел2_Итого_КО>";
    if (l.s2.contactless) x += "<Раздел2_Беск_Техн><БескТехнРаздел2" + r2() + "/></Раздел2_Беск_Техн>";

    x += "<Раздел3_П1-3>";
    for (const std::string &code : codes) {
        x += open(code, r3());
        for (int sub = 1; sub <= 3; ++sub) {
            const std::string name = "Подраздел" + IntToStr(sub);
            // Depending on the layout, subsection 2 is either an element named Подраздел2 or a
            // ПодразделРаздела3 element whose attribute of the same name holds "Подраздел2".
            const std::string element = l.s3.subsectionsByMark ? "ПодразделРаздела3" : name;
            const std::string mark = l.s3.subsectionsByMark ? " ПодразделРаздела3=\"" + name + "\"" : "";
            x += "<" + element + mark + r3() + "><КодПС " + ps("01") + r3() + "/><КодПС " + ps("02") + r3() + "/></" +
                 element + ">";
        }
        x += close;
    }
    x += "</Раздел3_П1-3><Раздел3_П4><КодПС " + ps("01") + r3() + "/><КодПС " + ps("02") + r3() +
         "/></Раздел3_П4><Раздел3_П4_Итого><Подраздел4_Итого" + r3() +
         "/></Раздел3_П4_Итого><Раздел3_Итого_КО><Раздел_ИтогоКО" + r3() + "/></Раздел3_Итого_КО>";
    return x;
}

TEST(Form0409250Writer, EveryLineKindSelectsTheElementItCameFrom) {
    // Every date must lie in its version's accepted period, or the trip back is refused. A layout
    // added without an entry makes at() throw, and the count of seven at the end has to grow with
    // it.
    const std::map<std::string_view, std::string_view> dates = {
        {"v0.1.4.", "2013-01-01"},  {"v0.2.4.", "2013-04-01"},  {"v0.3.4.2", "2013-10-01"}, {"v1.0.4.5", "2017-04-01"},
        {"v2.0.4.5", "2018-04-01"}, {"v3.0.4.5", "2019-04-01"}, {"v4.0.4.5", "2023-04-01"}};
    int checked = 0;
    for (const Layout &l : Layouts()) {
        if (!l.writtenAs.empty()) continue;  // read and written as two other versions
        const std::string version(l.ns.substr(kNamespacePrefix.size()));
        SCOPED_TRACE(version);
        const std::string date(dates.at(version));
        const std::string xml = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<Ф0409250 xmlns=\"" +
                                std::string(l.ns) + "\" ОтчДата=\"" + date +
                                "\">\r\n<Составитель КодОрг=\"1\"/>\r\n<Данные250 Ид=\"1\">\r\n" + EveryElement(l) +
                                "\r\n</Данные250>\r\n<ИнфПК ИмяПК=\"Q\" ДатаВерсииМета=\"" + date + "\"/>\r\n</Ф0409250>\r\n";
        test::Trip trip;
        // A fatal gtest failure inside a helper returns only from that helper; this wrapper stops
        // the test too, so an unfilled trip is not compared.
        ASSERT_NO_FATAL_FAILURE(test::ThereAndBack(xml, trip));
        const std::vector<std::string> elements = test::XmlDataElements(xml);
        // Makes sure that the comparison below has elements to work on.
        EXPECT_GT(elements.size(), 60u);
        EXPECT_EQ(test::CompareLines(elements, test::XmlDataElements(trip.back)), std::vector<std::string>{});
        ++checked;
    }
    // Shows that the skip above did not pass over a version that should have been tested.
    EXPECT_EQ(checked, 7);
}

}  // namespace
}  // namespace quarnxml::form0409250
