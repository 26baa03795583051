// Whole frames of small reports, driven as a converter drives the writers.
#include <gtest/gtest.h>

#include <vector>

#include "core/dispatch_table.h"
#include "core/identity.h"
#include "core/text.h"
#include "core/xml_frame.h"
#include "platform/codepage.h"
#include "support/fixtures.h"

namespace quarnxml {
namespace {

using Lines = std::vector<std::string>;

// Readable in a failure message.
std::string Shown(const std::string &xml) { return platform::Cp1251ToUtf8(test::ShowBreaks(xml)); }

// Ends every line with CR LF, the last one too, as BuildFrame does, so that the two texts can be
// compared whole.
std::string Joined(const Lines &lines) {
    std::string out;
    for (const std::string &l : lines) out += l + "\r\n";
    return out;
}

// The expected lines stand without breaks and without blank lines, because BuildFrame drops blank
// ones. A test that makes its own comparison may leave them empty.
struct FrameCase {
    const char *what;
    const char *code;
    int formKey;
    Lines input;
    Lines expected;
};

// The converter's steps around the frame writers; the data element is an
// empty pair of tags.
std::string BuildFrame(const FrameCase &c) {
    const FormDescriptor &form = *ConverterOf(c.formKey, Direction::ToXml);
    Context ctx = test::MakeContext();
    ctx.FormKey = c.formKey;
    SetIdentity(ctx, form.identity, c.code);
    for (const std::string &l : c.input) ctx.InputLines.Add(l);
    // Escapes each line in place and reads the BEGIN_REPORT line on the way: "01.01.2019
    // 10.01.2019 12:30" gives ОтчДата 2019-01-01 and the time of forming 2019-01-10T12:30:00. The
    // pass has to end before WriteXmlHeader puts these values into the root tag.
    for (int i = 0; i < ctx.InputLines.Count(); ++i)
        ctx.InputLines.Set(i, EscapeLineAndReadHeader(ctx, ctx.InputLines[i]));
    EXPECT_TRUE(ctx.ReportLineRead);
    // WriteXmlHeader adds the XML declaration to OutputLines itself and returns the root tag. The
    // call runs before Add does, so the declaration comes first. It also fills the SodFields read
    // further down.
    ctx.OutputLines.Add(WriteXmlHeader(ctx));
    WritePreparerElement(ctx, form);
    // Has to run before field 15 is looked at: the FTX4 case has an empty field 15 in its contents
    // line and still ends in НетДанных, so the field must have become "0" by then. The section's
    // text goes into Пояснение ahead of the FTX text.
    MergeFtx4Section(ctx, form);
    if (ctx.SodFields[15] != "0") {
        // Copy counts from 1: of "Ф0409024" the three characters from the sixth on are "024",
        // which gives Данные024. The blank before ">" in the end tag belongs to the expected
        // output.
        ctx.OutputLines.Add("<Данные" + Copy(ctx.CurrentRootElement, 6, 3) + ">");
        ctx.OutputLines.Add("</Данные" + Copy(ctx.CurrentRootElement, 6, 3) + " >");
    } else {
        WriteNoDataElement(ctx, form);
    }
    WriteExplanationAndProtocol(ctx);
    ctx.OutputLines.Add(BuildSoftwareInfoElement(ctx));
    ctx.OutputLines.Add("</" + ctx.CurrentRootElement + ">");
    std::string out;
    // Blank lines are left out, so an empty line from one of the writers does not count as a
    // difference.
    for (const TextView l : ctx.OutputLines)
        if (!TrimView(l).empty()) out += l + "\r\n";
    return out;
}

// The id, the version 18.1 and the date 15.01.2019 are all given, so this frame has no generated
// or x-filled values. The last value is empty, not "0", so the data element is written.
const char *const kSod024 =
    R"("0409024","0409024","urn:cbr-ru:rep0409024:v0.1.4.5","Отчетность КО","регулярный отчет","месячная",)"
    R"("QUARN","1.4.5","01.01.2016","18.1","15.01.2019","","11111111-2222-3333-4444-555555555555","R","")";

// The expected frame shows how these values are converted: 0012 and 0003 become "12/3",
// organisation kind "2" becomes "ТУ", "~^" becomes &quot; and "&" becomes &amp;.
const Lines kFullHeader = {
    R"("BNK_REGN","0012")",          R"("BNK_FILN","0003")",
    R"("BNK_VID_ORG","2")",          R"("BNK_KOD_KP","45")",
    R"("BNK_BIK","044525000")",      R"("BNK_SOATO","45286")",
    R"("BNK_OKPO","12345678")",      R"("BNK_MNSNUM","1027700000000")",
    R"("BNK_SNAME","Банк ~^Пример~^ & Co")", R"("BNK_ADRF","Москва")",
    R"("BNK_RUKDLG","Председатель")", R"("BNK_RUK_FIO","Иванов И.И.")",
    R"("BNK_BUHDLG","Главбух")",     R"("BNK_BUH_FIO","Петрова П.П.")",
    R"("REP_OI_DOLG","Экономист")",  R"("REP_OI_FIO","Сидоров С.С.")",
    R"("REP_OI_PHONE","1234567")",   R"("BNK_FAX","7654321")",
    R"("BNK_EMAIL_IS","a@b.ru")",
};

// The header values go into a REKW section right after the first line. The body has to bring its
// own BEGIN_FORM and END_FORM lines.
Lines Report(const char *headerLine, const Lines &header, const Lines &body) {
    Lines out = {headerLine, "BEGIN_FORM REKW FULL"};
    out.insert(out.end(), header.begin(), header.end());
    out.push_back("END_FORM REKW 0");
    out.insert(out.end(), body.begin(), body.end());
    out.push_back("END_REPORT 0");
    return out;
}

// Gives the number and the signers alone. Most of what is missing shows up as empty attributes,
// but КодОрг has no "/" part without BNK_FILN, and ВидОрг is "КО".
const Lines kMinimalHeader = {R"("BNK_REGN","1481")", R"("BNK_RUKDLG","Председатель")",
                              R"("BNK_RUK_FIO","Иванов")", R"("BNK_BUHDLG","Главбух")",
                              R"("BNK_BUH_FIO","Петрова")"};

// Составитель of kMinimalHeader up to ДатаПодписания, for a report signed on `signed`.
Lines MinimalPreparer(const std::string &signDate, bool bikAndOgrn = true) {
    Lines out = {"<Составитель ВидОрг=\"КО\"", " КодОрг=\"1481\"", " КодТУ=\"\""};
    // The 0409316 cases pass false, because their Составитель has no БИК and no ОГРН; the other
    // forms here write both even when empty. Two separate checks keep each attribute at its place
    // in the order.
    if (bikAndOgrn) out.push_back(" БИК=\"\"");
    out.insert(out.end(), {" ОКАТО=\"\"", " ОКПО=\"\""});
    if (bikAndOgrn) out.push_back(" ОГРН=\"\"");
    out.insert(out.end(), {" СокрНаимен=\"\"", " Адрес=\"\"", " ДатаПодписания=\"" + signDate + "\" >"});
    return out;
}

Lines Concat(std::initializer_list<Lines> parts) {
    Lines out;
    for (const Lines &p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

const Lines kHead = {"<Руководитель ", " Должность=\"Председатель\"", " ФИО=\"Иванов\"/>"};
// The post and name of kHead under another element: from 01.04.2018 form 0409316 writes this one
// and leaves out the chief accountant.
const Lines kOfficial = {"<ДолжнЛицоУполнПодпОтчет ", " Должность=\"Председатель\"", " ФИО=\"Иванов\"/>"};
const Lines kChief = {"<ГлавБух ", " Должность=\"Главбух\"", " ФИО=\"Петрова\"/>"};
// kMinimalHeader has no REP_OI values, so Исполнитель is written with empty attributes. The list
// also closes Составитель, which MinimalPreparer opened, so it has to follow the signers.
const Lines kEmptyPreparerTail = {"<Исполнитель ", " Должность=\"\"", " ФИО=\"\"", " Телефон=\"\"", " Факс=\"\"",
                                  " ЭлПочта=\"\"/>", "</Составитель>"};
// Expected where a report has no protocol section: the element is still written, with status 0.
const Lines kNoErrors = {"<ПротоколКонтроля>", "<Сообщение Статус=\"0\">Отчет без ошибок</Сообщение>",
                         "</ПротоколКонтроля>"};

// Nine lines, with one code for both КодФормы and ОКУД. Dates are passed as the tag writes them:
// 05.07.2020 09:05 in the report is 2020-07-05T09:05:00 here.
Lines RootTag(const std::string &root, const std::string &ns, const std::string &id, const std::string &code,
              const std::string &date, const std::string &kind, const std::string &periodicity,
              const std::string &formed) {
    return {"<" + root + " xmlns=\"" + ns + "\"", " УникИдОЭС=\"" + id + "\"", " ВидОЭС=\"Отчетность КО\"",
            " КодФормы=\"" + code + "\"", " ОКУД=\"" + code + "\"", " ОтчДата=\"" + date + "\"",
            " ВидОтчета=\"" + kind + "\"", " Периодичность=\"" + periodicity + "\"",
            " ДатаВремяФормирования=\"" + formed + "\">"};
}

// Leaves values 10 and 11 empty, the program's version and its date, which is why kInfo has x's
// for them. An empty id makes the header generate one.
std::string Sod(const std::string &code, const std::string &ns, const std::string &id) {
    return "\"" + code + "\",\"" + code + "\",\"" + ns +
           "\",\"Отчетность КО\",\"регулярный отчет\",\"месячная\",\"QUARN\",\"1.0\",\"01.01.2016\",\"\",\"\",\"\",\"" +
           id + "\",\"R\",\"\"";
}

const std::string kId = "AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE";
const std::string kInfo =
    "<ИнфПК ИмяПК=\"QUARN\" НомерВерсииМета=\"1.0\" ДатаВерсииМета=\"2016-01-01\" "
    "НомерВерсииПК=\"xxxxxxxxxxxxxx\" ДатаВерсииПК=\"xxxx-xx-xx\" />";

// Has to stand below the constants it uses: objects at namespace scope are initialised in the
// order of their definition within a file, so above kId or kInfo it would read them unbuilt. The
// protocol messages show that W gives status 1 and E status 2, that a continuation line is joined
// to its message, and that W155001 is dropped for KME. The two 0409316 inputs differ in their
// dates alone.
const FrameCase kFrames[] = {
    {"form 0409024: no chief accountant, data, explanation, a warning",
     "KME", 24,
     Report("BEGIN_REPORT KME 01.01.2019 10.01.2019 12:30 01.01.2016 0012 0003 Bank", kFullHeader,
            {"BEGIN_FORM SOD_ME FULL", kSod024, "END_FORM SOD_ME 0",
             "BEGIN_FORM KME_PROT FULL", R"("1: W155999 Предупреждение")", R"(" продолжение")",
             R"("2: W155001 пропускается")", "END_FORM KME_PROT 0",
             "BEGIN_FORM FTX FULL", R"("Текст <пояснения>")", "END_FORM FTX 0"}),
     {"<?xml version=\"1.0\" encoding=\"windows-1251\"?>",
      "<Ф0409024 xmlns=\"urn:cbr-ru:rep0409024:v0.1.4.5\"",
      " УникИдОЭС=\"11111111-2222-3333-4444-555555555555\"",
      " ВидОЭС=\"Отчетность КО\"",
      " КодФормы=\"0409024\"",
      " ОКУД=\"0409024\"",
      " ОтчДата=\"2019-01-01\"",
      " ВидОтчета=\"регулярный отчет\"",
      " Периодичность=\"месячная\"",
      " ДатаВремяФормирования=\"2019-01-10T12:30:00\">",
      "<Составитель ВидОрг=\"ТУ\"",
      " КодОрг=\"12/3\"",
      " КодТУ=\"45\"",
      " БИК=\"044525000\"",
      " ОКАТО=\"45286\"",
      " ОКПО=\"12345678\"",
      " ОГРН=\"1027700000000\"",
      " СокрНаимен=\"Банк &quot;Пример&quot; &amp; Co\"",
      " Адрес=\"Москва\"",
      " ДатаПодписания=\"2019-01-10\" >",
      "<Руководитель ",
      " Должность=\"Председатель\"",
      " ФИО=\"Иванов И.И.\"/>",
      "<Исполнитель ",
      " Должность=\"Экономист\"",
      " ФИО=\"Сидоров С.С.\"",
      " Телефон=\"1234567\"",
      " Факс=\"7654321\"",
      " ЭлПочта=\"a@b.ru\"/>",
      "</Составитель>",
      "<Данные024>",
      "</Данные024 >",
      "<Пояснение>",
      "Текст &lt;пояснения&gt;",
      "</Пояснение>",
      "<ПротоколКонтроля>",
      "<Сообщение Код=\"155999\" Статус=\"1\">",
      "1: W155999 Предупреждение продолжение",
      "</Сообщение>",
      "</ПротоколКонтроля>",
      "<ИнфПК ИмяПК=\"QUARN\" НомерВерсииМета=\"1.4.5\" ДатаВерсииМета=\"2016-01-01\" НомерВерсииПК=\"18.1\" "
      "ДатаВерсииПК=\"2019-01-15\" />",
      "</Ф0409024>"}},

    {"form 0409816: with chief accountant, an error message",
     "", 816,
     Report("BEGIN_REPORT KRM 01.07.2020 05.07.2020 09:05", kMinimalHeader,
            {"BEGIN_FORM SOD_RM FULL", Sod("0409816", "urn:cbr-ru:rep0409816:v1", kId), "END_FORM SOD_RM 0",
             "BEGIN_FORM KRM_PROT FULL", R"("7: E816001 Ошибка")", "END_FORM KRM_PROT 0"}),
     Concat({{"<?xml version=\"1.0\" encoding=\"windows-1251\"?>"},
             RootTag("Ф0409816", "urn:cbr-ru:rep0409816:v1", kId, "0409816", "2020-07-01", "регулярный отчет",
                     "месячная", "2020-07-05T09:05:00"),
             MinimalPreparer("2020-07-05"), kHead, kChief, kEmptyPreparerTail,
             {"<Данные816>", "</Данные816 >", "<ПротоколКонтроля>", "<Сообщение Код=\"816001\" Статус=\"2\">",
              "7: E816001 Ошибка", "</Сообщение>", "</ПротоколКонтроля>", kInfo, "</Ф0409816>"}})},

    {"form 0409316 before 01.04.2018: the head opens its element, the chief accountant follows",
     "", 3161,
     Report("BEGIN_REPORT KVI 01.03.2018 05.03.2018 10:00", kMinimalHeader,
            {"BEGIN_FORM SOD_VI FULL", Sod("0409316", "urn:cbr-ru:rep0409316:v1", kId), "END_FORM SOD_VI 0"}),
     Concat({{"<?xml version=\"1.0\" encoding=\"windows-1251\"?>"},
             RootTag("Ф0409316", "urn:cbr-ru:rep0409316:v1", kId, "0409316", "2018-03-01", "регулярный отчет",
                     "месячная", "2018-03-05T10:00:00"),
             MinimalPreparer("2018-03-05", false), kHead, kChief, kEmptyPreparerTail,
             {"<Данные316>", "</Данные316 >"}, kNoErrors, {kInfo, "</Ф0409316>"}})},

    {"form 0409316 from 01.04.2018: an authorised official signs, no chief accountant",
     "", 3161,
     Report("BEGIN_REPORT KVI 01.04.2018 05.04.2018 10:00", kMinimalHeader,
            {"BEGIN_FORM SOD_VI FULL", Sod("0409316", "urn:cbr-ru:rep0409316:v1", kId), "END_FORM SOD_VI 0"}),
     Concat({{"<?xml version=\"1.0\" encoding=\"windows-1251\"?>"},
             RootTag("Ф0409316", "urn:cbr-ru:rep0409316:v1", kId, "0409316", "2018-04-01", "регулярный отчет",
                     "месячная", "2018-04-05T10:00:00"),
             MinimalPreparer("2018-04-05", false), kOfficial, kEmptyPreparerTail,
             {"<Данные316>", "</Данные316 >"}, kNoErrors, {kInfo, "</Ф0409316>"}})},

    {"form 0409024 without data: the FTX4 text once, before the old explanation",
     "KME", 24,
     Report("BEGIN_REPORT KME 01.02.2019 10.02.2019 08:00", kMinimalHeader,
            {"BEGIN_FORM SOD_ME FULL", Sod("0409024", "urn:cbr-ru:rep0409024:v0.1.4.5", kId), "END_FORM SOD_ME 0",
             "BEGIN_FORM F024_FTX4 FULL", R"("2","Нет оснований")", "END_FORM F024_FTX4 0",
             "BEGIN_FORM FTX FULL", R"("Прочее")", "END_FORM FTX 0"}),
     Concat({{"<?xml version=\"1.0\" encoding=\"windows-1251\"?>"},
             RootTag("Ф0409024", "urn:cbr-ru:rep0409024:v0.1.4.5", kId, "0409024", "2019-02-01",
                     "регулярный отчет", "месячная", "2019-02-10T08:00:00"),
             MinimalPreparer("2019-02-10"), kHead, kEmptyPreparerTail,
             {"<НетДанных КодНепредставления=\"2\" />", "<Пояснение>", "Нет оснований", "Прочее", "</Пояснение>"},
             kNoErrors, {kInfo, "</Ф0409024>"}})},
};

TEST(XmlFrame, SmallReportsByteForByte) {
    for (const FrameCase &c : kFrames) EXPECT_EQ(Shown(BuildFrame(c)), Shown(Joined(c.expected))) << c.what;
}

// A generated id cannot be compared with a fixed text. So the test checks its place and form and
// that it changes between calls, then puts kId in its place and compares the whole frame.
TEST(XmlFrame, MissingReportIdIsANewGuid) {
    const FrameCase c{"form 0409024 without УникИдОЭС", "KME", 24,
                      Report("BEGIN_REPORT KME 01.01.2019 10.01.2019 12:30", kMinimalHeader,
                             {"BEGIN_FORM SOD_ME FULL", Sod("0409024", "urn:x", ""), "END_FORM SOD_ME 0"}),
                      {}};
    const std::string first = BuildFrame(c);
    const std::size_t id = test::FindGuidValue(first, "\r\n УникИдОЭС");
    // id is the position of the GUID's first character. The test has to stop here if there is
    // none, because substr throws when it starts at npos.
    ASSERT_NE(id, std::string::npos) << first;
    // A GUID's text is 36 characters long; the quote and CR LF right behind it show that the value
    // holds nothing more.
    ASSERT_EQ(first.substr(id + 36, 3), "\"\r\n") << first;
    // The text before the id is the same in both builds, so the same position finds the second id.
    EXPECT_NE(first.substr(id, 36), BuildFrame(c).substr(id, 36)) << "a fresh id per call";
    const std::string shown = first.substr(0, id) + kId + first.substr(id + 36);
    const Lines expected = Concat(
        {{"<?xml version=\"1.0\" encoding=\"windows-1251\"?>"},
         RootTag("Ф0409024", "urn:x", kId, "0409024", "2019-01-01", "регулярный отчет", "месячная",
                 "2019-01-10T12:30:00"),
         MinimalPreparer("2019-01-10"), kHead, kEmptyPreparerTail, {"<Данные024>", "</Данные024 >"}, kNoErrors,
         {kInfo, "</Ф0409024>"}});
    EXPECT_EQ(Shown(shown), Shown(Joined(expected)));
}

}  // namespace
}  // namespace quarnxml
