/*
 * Runs conversions of form 800I in both directions and checks the returned code, the message and
 * pieces of the result. Report builds a text report, Document and Xml build an XML document, and
 * Text converts XML to a text that the literals here can be compared with. Tables of input, code
 * and message go through ExpectOutcomes, while other tests convert by themselves and search the
 * result. Text reports carry dates as dd.mm.yyyy and XML as yyyy-mm-dd, so the builders take
 * different date strings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dispatch_table.h"
#include "forms/800I/form8005.h"
#include "forms/800I/form800i.h"
#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/reports.h"
#include "support/roundtrip.h"

namespace quarnxml::form800i {
namespace {

using test::Between;
using test::SectionRows;

constexpr std::string_view kNs = "urn:cbr-ru:rep800I:v0.1.4.5";

std::string Report(std::string_view sections, std::string_view date = "01.04.2019", std::string_view ns = kNs) {
    return test::QuarnReport("KOH", "800I", ns, sections, date);
}

// A form 800I document of the given content of its root after Составитель;
// the namespace is its root's last attribute.
std::string Document(std::string_view content, std::string_view date = "2019-04-01", std::string_view ns = kNs) {
    return "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<Ф800I ВидОЭС=\"ОЭС\""
           " УникИдОЭС=\"1A2B3C4D-0000-1111-2222-333344445555\" КодФормы=\"800I\" ОтчДата=\"" + std::string(date) +
           "\" xmlns=\"" + std::string(ns) + "\">\r\n<Составитель КодОрг=\"12\"/>\r\n" + std::string(content) +
           "<ИнфПК ИмяПК=\"Q\"/>\r\n</Ф800I>\r\n";
}

// The same with `data` as the content of Данные800I.
std::string Xml(std::string_view data, std::string_view date = "2019-04-01", std::string_view ns = kNs) {
    // Empty data still leaves the Данные800I element in place, which the readers treat differently
    // from a document with НетДанных.
    return Document("<Данные800I ИД=\"1\">\r\n" + std::string(data) + "</Данные800I>\r\n", date, ns);
}

// A failure is reported with EXPECT because ASSERT needs a function that returns void; the result
// is returned even then. Text comes out of the conversion in the OEM code page, so it is recoded
// before Cyrillic literals can match it.
std::string Text(std::string_view xml) {
    const Conversion r = test::RunConversion(xml);
    EXPECT_EQ(r.code, "0") << r.message;
    return test::OemToAnsi(r.result);
}

TEST(Form800I, KeysReachTheirDescriptorsBothWays) {
    for (auto [key, form] : {std::pair{8002, &kForm800I}, std::pair{8005, &kForm8005}}) {
        const DispatchRow *row = FindDispatchRow(key);
        // Stops the test before a missing key is dereferenced below.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->toXml, form) << key;
        EXPECT_EQ(row->toText, form) << key;
    }
}

TEST(Form800I, OneVersionFromTheFirstDayOf2016BothWays) {
    // The dates lie on both sides of the first accepted day: 31.12.2015 is refused with -1 and
    // 01.01.2016 converts. The wrong namespaces come with a date that passes, so there the refusal
    // is due to the version alone.
    const test::Outcome cases[] = {
        {Report("", "31.12.2015"), "-1", "в Quarn-file несовпадение версии МетаДанных и даты отчетности"},
        {Report("", "01.01.2016"), "0", ""},
        {Report("", "01.04.2019", "urn:cbr-ru:rep800I:v1.0.4.5"), "-1", "в Quarn-file отсутствует версия МетаДанных"},
        {Xml("", "2015-12-31"), "-1", "в XML-file несовпадение версии МетаДанных и даты отчетности"},
        {Xml("", "2016-01-01"), "0", ""},
        {Xml("", "2019-04-01", "urn:cbr-ru:rep800I:v0.1.4.6"), "-1", "версии МетаДанных<>urn:cbr-ru:rep800I:v0.1.4.5"},
    };
    test::ExpectOutcomes(cases);
}

// The count includes the "NUM" line, as the loop starts at 1: ColumnTable(396) has that line and
// 395 rows. The END_FORM number stays the same for 396 and 397 lines, so the line count alone
// makes the outcomes differ.
std::string ColumnTable(int lines) {
    std::string s = "BEGIN_FORM F802KK FULL\n\"NUM\",\"\",\"1\"\n";
    for (int i = 1; i < lines; ++i) s += "\"1\",\"2\",\"3\",\"\",\"\",\"\",\"\",\"\",\"4\",\"5\"\n";
    return s + "END_FORM F802KK 3241\n";
}

// The number is taken as text so that values such as "1.5" and "N1" can be listed too.
std::string Participants(std::string_view number) {
    return "<НаимУчастников><Участник НомерОрганизации=\"" + std::string(number) +
           "\" КатегорияГруппы=\"КО\"/></НаимУчастников>\r\n";
}

TEST(Form800I, CapacitiesAndParticipantNumbers) {
    // The limits are tested at the last value that fits and the first that does not: 396 and 397
    // lines, participants 999 and 1000. "1.5" already fails in the list with -1, whereas "N1"
    // passes there and fails with -2222 once a value of Ф802 refers to it.
    const test::Outcome cases[] = {
        {Report(ColumnTable(396)), "0", ""},
        {Report(ColumnTable(397)), "-2222", "ValueSlots: the table holds at most 400 entries"},
        {Xml(Participants("999")), "0", ""},
        {Xml(Participants("1000")), "-2222", "ParticipantCategories: participant numbers run from 0 to 999, not 1000"},
        {Xml(Participants("10000")), "-2222", "ParticipantCategories: participant numbers run from 0 to 999, not 10000"},
        {Xml(Participants("1.5")), "-1", "Ошибка преобразования строки 1.5 в число"},
        // A number that is no number names no category but is still listed.
        {Xml(Participants("N1")), "0", ""},
        {Xml(Participants("N1") + "<Ф802><Данные НомерСтроки=\"1\" КонсКорр=\"1\"><Участник НомерОрганизации=\"N1\" "
                                  "Значение=\"1\"/></Данные></Ф802>"),
         "-2222", "'N1' is not a valid integer value"},
    };
    test::ExpectOutcomes(cases);
}

// The participant table of sub-forms 802 and 803: participants in text
// order, the head organisation only as "0", no place for a participant
// НаимУчастников does not list.
TEST(Form800I, ParticipantsComeInTextOrderAndOnlyZeroIsTheHead) {
    // Listed as 1, 2, 10, so that text order (1, 10, 2) differs from both the numeric order and
    // the order of the list.
    const std::string listed =
        "<НаимУчастников><Участник НомерОрганизации=\"1\" КатегорияГруппы=\"КО\"/><Участник "
        "НомерОрганизации=\"2\" КатегорияГруппы=\"КО\"/><Участник НомерОрганизации=\"10\" "
        "КатегорияГруппы=\"КО\"/><Участник НомерОрганизации=\"0\" КатегорияГруппы=\"0\"/></НаимУчастников>\r\n";
    // The values come in a third order, and participant 5 is missing from the list, so its "x"
    // must not show up.
    const std::string values = "<Участник НомерОрганизации=\"2\" Значение=\"b\"/><Участник НомерОрганизации=\"10\" "
                               "Значение=\"c\"/><Участник НомерОрганизации=\"1\" Значение=\"a\"/><Участник "
                               "НомерОрганизации=\"5\" Значение=\"x\"/>";
    const std::string totals =
        "<Ф802_Гр><Данные КатегорияГруппы=\"КО\"><СтрокаДанные НомерСтроки=\"1\" Значение=\"t\"/></Данные></Ф802_Гр>";
    const std::string head = "<Участник НомерОрганизации=\"0\" Значение=\"h\"/>";
    auto document = [&](bool withHead) {
        return Xml(listed + "<Ф802><Данные НомерСтроки=\"1\" КонсКорр=\"k\" Итого=\"s\">" + values +
                   (withHead ? head : "") + "</Данные></Ф802>" + totals);
    };
    // The head's value takes the second place of the column line; the correction and the total
    // take the last two. Without a head the second place stays as an empty value, so the later
    // ones do not shift.
    const std::string row = "\"1\",\"h\",\"\",\"\",\"\",\"\",\"\",\"\",\"k\",\"s\"";
    auto participant = [](std::string_view number, std::string_view value) {
        return "\"KO\",\"" + std::string(number) + "\",\"\",\"" + std::string(value) + "\",";
    };
    for (bool withHead : {true, false}) {
        SCOPED_TRACE(withHead ? "with a head organisation" : "without one");
        const std::string text = Text(document(withHead));
        EXPECT_NE(text.find(withHead ? row : "\"1\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"k\",\"s\""), std::string::npos);
        const std::vector<std::string> lines = SectionRows(text, "F802KK_1");
        // Four lines in both runs: the head organisation goes to the column table and participant
        // 5 gets no line. The assertion also guards the indexing below.
        ASSERT_EQ(lines.size(), 4u);
        // The total of the category comes last, under the number 999.
        const char *order[][2] = {{"1", "a"}, {"10", "c"}, {"2", "b"}, {"999", "t"}};
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_TRUE(lines[i].starts_with(participant(order[i][0], order[i][1]))) << lines[i];
    }
    // Category totals alone: no row element, so the column table holds no lines.
    const std::string text = Text(Xml(listed + totals));
    EXPECT_TRUE(SectionRows(text, "F802KK").empty());
    // The listed participants have no values here and so get no lines; the total's line is the one
    // left.
    const std::vector<std::string> totalsOnly = SectionRows(text, "F802KK_1");
    ASSERT_EQ(totalsOnly.size(), 1u);
    EXPECT_TRUE(totalsOnly[0].starts_with(participant("999", "t"))) << totalsOnly[0];
}

// Form 0409634 goes behind the form 800I document with a report identifier
// of its own, new on every conversion.
TEST(Form800I, TheSecondDocumentHasAFreshIdentifier) {
    const std::string report = Report("BEGIN_FORM F634_K4K FULL\n\"5\"\n\"\",\"01.04.2019\"\nEND_FORM F634_K4K 0\n");
    std::vector<std::string> ids;
    // The same report is converted twice, so a difference between the two identifiers cannot come
    // from the input.
    for (int call = 0; call < 2; ++call) {
        const Conversion r = test::RunConversion(report);
        ASSERT_EQ(r.code, "0") << r.message;
        const std::vector<std::string_view> docs = test::XmlDocuments(r.result);
        ASSERT_EQ(docs.size(), 2u);
        // Gives the position where the value starts, or npos. A GUID takes 36 characters: 32
        // digits and 4 hyphens.
        const std::size_t first = test::FindGuidValue(docs[0], "УникИдОЭС");
        const std::size_t second = test::FindGuidValue(docs[1], "УникИдОЭС");
        ASSERT_NE(first, std::string_view::npos);
        ASSERT_NE(second, std::string_view::npos) << docs[1];
        EXPECT_NE(docs[1].substr(second, 36), docs[0].substr(first, 36));
        EXPECT_TRUE(docs[1].starts_with("<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<Ф0409634 xmlns="));
        EXPECT_NE(docs[1].find("<Факты ДатаКап=\"2019-04-01\" ЗначКап=\"5\"/>"), std::string_view::npos);
        // Copied into a string, because the views must not outlive the result of this loop turn.
        ids.emplace_back(docs[1].substr(second, 36));
    }
    EXPECT_NE(ids[0], ids[1]);
}

// A first line that continues the line before it has none to continue: its
// number or name stays empty.
TEST(Form800I, AFirstContinuationLineKeepsItsEmptyKey) {
    const Conversion r = test::RunConversion(Report(
        "BEGIN_FORM F801PK FULL\n\"U\",\"\",\"Пояснение\"\nEND_FORM F801PK 4512\n"
        "BEGIN_FORM F634_SD4K FULL\n\"1\",\"\",\"10\"\n\"2\",\"Акции\",\"20\"\nEND_FORM F634_SD4K 0\n"));
    ASSERT_EQ(r.code, "0") << r.message;
    // The result is searched without recoding, as XML comes out in windows-1251 and not in the OEM
    // code page.
    EXPECT_NE(r.result.find("<Данные НомерОрганизации=\"\" Пояснение=\"Пояснение\"/>"), std::string::npos);
    EXPECT_NE(r.result.find("<ФинИнстр НаимФинИнстр=\"\" >\r\n<Факты СтоимСделки=\"10\"/>"), std::string::npos);
}

// НетДанных makes the text report one without data; the form's text has no
// section for its code.
TEST(Form800I, NoDataElementMarksTheTextReport) {
    // The mark is "0" for each of the three codes, so it tells that there are no data and does not
    // repeat the code.
    for (const char *code : {"0", "1", "2"}) {
        const std::string text =
            Text(Document(std::string("<НетДанных КодНепредставления=\"") + code + "\">Причина</НетДанных>\r\n"));
        EXPECT_EQ(test::ContentsNoDataMark(text), "0") << code;
        EXPECT_EQ(text.find("_FTX4"), std::string::npos) << code;
    }
    // The counterpart: an empty Данные800I is not a report without data. It keeps the checks above
    // from passing on a mark that is "0" everywhere.
    EXPECT_NE(test::ContentsNoDataMark(Text(Xml(""))), "0");
}

// The rows of Ф802 come back from their text, also one whose data are its
// attributes alone (a correction and a total, no participant).
TEST(Form800I, RowsOfAttributesAloneComeBackFromText) {
    const test::CorpusCase c = test::LoadCase("800I/regulator.xml");
    const Conversion back = test::RunConversion(Text(c.input));
    ASSERT_EQ(back.code, "0") << back.message;
    // Picks elements by their path, leaving out the participants under a row, so what remains are
    // the rows with their attributes.
    auto rows802 = [](std::string_view xml) {
        std::vector<std::string> rows;
        for (std::string &e : test::XmlDataElements(xml))
            if (e.find(" / Ф802[] / ") != std::string::npos && e.find(" / Участник") == std::string::npos)
                rows.push_back(e);
        return rows;
    };
    const std::vector<std::string> before = rows802(c.input);
    // Without this count a filter that matched nothing would compare two empty lists and pass.
    ASSERT_EQ(before.size(), 3u);
    // An empty list means no differences. The front document is the form 800I one, since form
    // 0409634 goes behind it.
    EXPECT_EQ(test::CompareLines(before, rows802(test::XmlDocuments(back.result).front())),
              std::vector<std::string>{});
}

}  // namespace
}  // namespace quarnxml::form800i
