/*
 * Checks how AssembleTextReport turns a tokenized XML report into the text report, and how
 * DecodeReportLine and the chunkers prepare single lines. Most tests change a field of Report and
 * pass it to Assembled, which tokenizes the XML, sets form and identity, saves the FORMS section
 * and assembles. They then read the returned Context: its fields hold windows-1251 text, while
 * ResultText is in code page 866. Assembled also splits ResultText into WorkList4, where FindLine
 * looks lines up, so Cyrillic expectations for those lines go through AnsiToOem first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/assembler.h"
#include "core/dispatch_table.h"
#include "core/errors.h"
#include "core/identity.h"
#include "core/text.h"
#include "core/tokenizer.h"
#include "forms/800P/form800p.h"
#include "forms/800P/form8013.h"
#include "support/fixtures.h"
#include "support/roundtrip.h"

namespace quarnxml {
namespace {

// A small form 0409708 report; `root`, `preparer` and `inner` replace parts of it.
struct Report {
    // The formation time gives the signing date 05.01.2016 and the time 10:20. Its 30 seconds are
    // dropped, not rounded: DTMF ends in 102000.
    std::string root = "xmlns=\"urn:cbr-ru:rep0409708:v0.1.4.5\" ОтчДата=\"2016-01-01\" КодФормы=\"0409708\" "
                       "ОКУД=\"0409708\" ВидОЭС=\"1\" ВидОтчета=\"регулярный отчет\" Периодичность=\"месячная\" "
                       "ДатаВремяФормирования=\"2016-01-05T10:20:30.123+03:00\" УникИдОЭС=\"ABC\"";
    // КодОрг is split at the slash into 1234 and 56, which the BEGIN_REPORT line pads to
    // 1234/0056. The short name carries a quote reference and a tilde, so both escapes, ~^ and ~~,
    // show up in the output.
    std::string preparer = "ВидОрг=\"КО\" КодОрг=\"1234/56\" КодТУ=\"45\" БИК=\"044525000\" ОКАТО=\"45286\" "
                           "ОКПО=\"12345678\" ОГРН=\"1027700000000\" СокрНаимен=\"АО &quot;Банк&quot; ~1\" "
                           "Адрес=\"Москва, ул. Мира, 1\"";
    // There is no ГлавБух here, so a report built from the defaults shows the placeholder texts
    // for the chief accountant.
    std::string signatories = "<Руководитель Должность=\"Председатель\" ФИО=\"Иванов И.И.\"/>\n"
                              "<Исполнитель Должность=\"Экономист\" ФИО=\"Петров П.П.\" Телефон=\"123-45-67\"/>";
    std::string inner = "<НетДанных КодНепредставления=\"0\"/>\n"
                        "<Пояснение>Текст пояснения &amp; ещё</Пояснение>\n"
                        "<ПротоколКонтроля>\n<Сообщение Код=\"1\" Статус=\"0\">Отчет без ошибок</Сообщение>\n"
                        "</ПротоколКонтроля>";
    // The two dates differ so that they can be told apart in the output: ДатаВерсииМета ends up in
    // BEGIN_REPORT, ДатаВерсииПК in EXE_DATE.
    std::string software = "<ИнфПК ИмяПК=\"QUARN\" НомерВерсииМета=\"1.0\" ДатаВерсииМета=\"2015-12-01\" "
                           "НомерВерсииПК=\"2.3\" ДатаВерсииПК=\"2015-12-20\"/>";
    std::string rootName = "Ф0409708";
    // A test puts look-alike elements here, where a search by bare name would meet them before the
    // real ones.
    std::string before;  // ahead of Составитель

    // Joins the parts in a fixed order: before, Составитель with its signatories, inner, software.
    // An emptied part leaves a blank line, which is harmless between elements.
    std::string Xml() const {
        return "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<" + rootName + " " + root + ">\n" + before +
               "<Составитель " + preparer + ">\n" + signatories + "\n</Составитель>\n" + inner + "\n" + software +
               "\n</" + rootName + ">";
    }
};

// Tokenizes the report under the form's root, sets the form and assembles
// it with `forms` as "FORMS".
Context Assembled(const Report &r, const std::vector<std::string> &forms = {}, int formKey = 708,
                  const FormIdentity &identity = test::IdentityOf(708), std::string_view code = "KDP",
                  const AssemblyRules &rules = {}) {
    Context ctx = test::MakeContext();
    // The root element is named after the identity, so a rootName set by the caller has no effect
    // here; the copy leaves the caller's report as it was.
    Report named = r;
    named.rootName = std::string(identity.root);
    ctx.InputLines.SetText(named.Xml());
    TokenizeXml(ctx);
    ctx.FormKey = formKey;
    SetIdentity(ctx, identity, code);
    LineList sections;
    for (const std::string &l : forms) sections.Add(l);
    // Saved even when `forms` is empty, because assembling without a FORMS section throws
    // EFileError, as the test of failures shows.
    ctx.Files.Save("FORMS", sections);
    AssembleTextReport(ctx, rules);
    // The report's lines, for the look-ups below.
    ctx.WorkList4.SetText(ctx.ResultText);
    return ctx;
}

// The expected report: windows-1251 lines, each followed by CR LF, in code page 866.
std::string Expected(const std::vector<std::string> &lines) {
    std::string text;
    for (const std::string &l : lines) text += l + "\r\n";
    return AnsiToOem(text);
}

// The first line of the assembled report that starts with `start`; -1 when none.
int FindLine(const Context &ctx, std::string_view start) {
    // Only `start` is converted, the lines being in code page 866 already. An ASCII start such as
    // "RNKO" comes out unchanged. Callers that use the result as an index have to rule out -1
    // first.
    for (int i = 0; i < ctx.WorkList4.Count(); ++i)
        if (StartsWith(ctx.WorkList4[i], AnsiToOem(start))) return i;
    return -1;
}

TEST(AssembleTextReport, WritesTheWholeReportInCodePage866) {
    // The FORMS lines must come out between REKW and SOD_DP. The line of blanks is dropped, and
    // &amp;lt; is decoded once, to &lt; and not to a bare <.
    const Context ctx = Assembled(Report{}, {"BEGIN_FORM 708_01 FULL",
                                              "\"Контролер\",\"\",\"Сидоров &amp;lt; С.С.\",\"Контролер\",\"Л\"",
                                              "   ", "END_FORM 708_01 0"});
    // The whole text is compared, so a line that is missing, added or out of order fails the test,
    // not just a wrong value.
    EXPECT_EQ(test::ShowBreaks(ctx.ResultText), test::ShowBreaks(Expected({
        "BEGIN_REPORT KDP 01.01.2016 05.01.2016 10:20 01.12.2015 1234/0056 АО ~^Банк~^ ~~1",
        "BEGIN_FORM REKW FULL",
        "\"BNK_VID_ORG\",\"1\"",
        "\"BNK_KOD_KP\",\"45\"",
        "\"BNK_MNSNUM\",\"1027700000000\"",
        "\"BNK_REGN\",\"1234\"",
        "\"BNK_FILN\",\"56\"",
        "\"BNK_BIK\",\"044525000\"",
        "\"BNK_NAME\",\"\"",
        "\"BNK_SNAME\",\"АО ~^Банк~^ ~~1\"",
        "\"BNK_ADRJ\",\"\"",
        "\"BNK_ADRF\",\"Москва, ул. Мира, 1\"",
        "\"BNK_OKPO\",\"12345678\"",
        "\"BNK_SOATO\",\"45286\"",
        "\"BNK_TYPE\",\"B\"",
        "\"BNK_STATE\",\"D\"",
        "\"BNK_RUKDLG\",\"Председатель\"",
        "\"BNK_RUK_FIO\",\"Иванов И.И.\"",
        "\"BNK_BUHDLG\",\"Должность Главбуха\"",
        "\"BNK_BUH_FIO\",\"Ф.И.О. Главбуха\"",
        "\"REP_OI_DOLG\",\"Экономист\"",
        "\"REP_OI_FIO\",\"Петров П.П.\"",
        "\"REP_OI_PHONE\",\"123-45-67\"",
        "\"BNK_NFIL_P\",\"0\"",
        "\"BNK_NFIL\",\"0\"",
        "\"BNK_RUKSVK\",\"Должность руководителя СВК\"",
        "\"BNK_RUKSVK_FIO\",\"Ф.И.О. руководителя СВК\"",
        "\"EXE_DATE\",\"20.12.2015\"",
        "\"EXE_VERS\",\"0.17RTV\"",
        "\"BNK_TASK\",\"ЛУНДРАКЕ\"",
        "END_FORM REKW 0",
        "BEGIN_FORM 708_01 FULL",
        "\"Контролер\",\"\",\"Сидоров &lt; С.С.\",\"Контролер\",\"Л\"",
        "END_FORM 708_01 0",
        "BEGIN_FORM SOD_DP FULL",
        "\"0409708\",\"0409708\",\"urn:cbr-ru:rep0409708:v0.1.4.5\",\"1\",\"регулярный отчет\",\"месячная\","
        // The no-data mark is the driver's: the assembler writes it as it finds it.
        "\"QUARN\",\"1.0\",\"01.12.2015\",\"2.3\",\"20.12.2015\",\"\",\"ABC\",\"\",\"\"",
        "END_FORM SOD_DP 0",
        "BEGIN_FORM OED_DP FULL",
        "\"OKUD\",\"0409708\"",
        "\"OKATO\",\"45\"",
        "\"OKPO\",\"12345678\"",
        "\"RNKO\",\"1234/56\"",
        "\"BIKKO\",\"044525000\"",
        "\"DTMO\",\"20160101\"",
        "\"DTME\",\"20160101\"",
        "\"DTMF\",\"20160105102000\"",
        "END_FORM OED_DP 0",
        "BEGIN_FORM KDP_PROT FULL",
        "\"Отчет без ошибок\"",
        "END_FORM KDP_PROT 0",
        "BEGIN_FORM FTX",
        "\"Текст пояснения & ещё\"",
        "END_FORM FTX 0",
        "END_REPORT 0",
    })));
    // Assembling uses up the FORMS section and leaves no section of its own behind.
    EXPECT_TRUE(ctx.Files.Names().empty());
    EXPECT_EQ(ctx.ReportDate, "01.01.2016");
    // SodFields is counted from 1 in the order of the SOD_DP line: [3] is its third value, the
    // namespace, [6] the periodicity and [14] the letter.
    EXPECT_EQ(ctx.SodFields[3], "urn:cbr-ru:rep0409708:v0.1.4.5");
    EXPECT_EQ(ctx.FormCode, "KDP");
}

// The time is taken as written: a zone shifts nothing, so 23:59:59Z stays 23:59 on the same day,
// and fractions of a second are ignored whatever their length. A missing attribute and an empty
// one both give the fixed 24.11.2011 19:56.
TEST(AssembleTextReport, FormationDateTimeInAnyValidForm) {
    struct Case {
        const char *value;  // nullptr: no attribute
        const char *signDate, *time;
    } cases[] = {
        {"2016-01-05T10:20:30", "05.01.2016", "10:20"},
        {"2016-01-05T10:20:30.5", "05.01.2016", "10:20"},
        {"2016-01-05T23:59:59Z", "05.01.2016", "23:59"},
        {"2016-01-05T10:20:30.123456+03:00", "05.01.2016", "10:20"},
        {"2016-01-05T08:07:00-05:00", "05.01.2016", "08:07"},
        {nullptr, "24.11.2011", "19:56"},
        {"", "24.11.2011", "19:56"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(absent)");
        Report r;
        // Single quotes and blanks around the equals sign are valid XML, so the report date has to
        // be found in this spelling too.
        r.root = "xmlns=\"urn:x\" ОтчДата = '2016-01-01'";
        if (c.value) r.root += std::string(" ДатаВремяФормирования=\"") + c.value + "\"";
        const Context ctx = Assembled(r);
        EXPECT_EQ(ctx.SignDate, c.signDate);
        // 44 characters reach exactly to the end of the time: "BEGIN_REPORT KDP " is 17, each date
        // with its blank 11, and the time 5.
        EXPECT_EQ(ctx.WorkList4[0].substr(0, 44),
                  AnsiToOem(std::string("BEGIN_REPORT KDP 01.01.2016 ") + c.signDate + " " + c.time));
        // Rebuilds the expected stamp from the two texts: 05.01.2016 and 10:20 give 2016, 01, 05
        // and then 1020, skipping the colon at time[2]. The seconds are added below as 00.
        const std::string dtmf = std::string(c.signDate).substr(6, 4) + std::string(c.signDate).substr(3, 2) +
                                 std::string(c.signDate).substr(0, 2) + c.time[0] + c.time[1] + c.time[3] + c.time[4];
        EXPECT_EQ(ctx.WorkList4[FindLine(ctx, "\"DTMF\"")], "\"DTMF\",\"" + dtmf + "00\"");
    }
    // A signing date of Составитель wins over either.
    Report r;
    // The formation time is still in the root, so 07.01.2016 can come only from the attribute
    // added here.
    r.preparer += " ДатаПодписания=\"2016-01-07\"";
    EXPECT_EQ(Assembled(r).SignDate, "07.01.2016");
}

TEST(AssembleTextReport, SignatoriesAndTheirDefaults) {
    Report r;
    // Without a Руководитель, the authorised person fills the head's fields. ГлавБух has a name
    // but no post, and Исполнитель is missing altogether, which are two different cases: an absent
    // attribute gives an empty text, an absent element gives the placeholders.
    r.signatories = "<ДолжнЛицоУполнПодпОтчет Должность=\"Зам\" ФИО=\"Сидоров\"/>\n<ГлавБух ФИО=\"Бух\"/>";
    Context ctx = Assembled(r);
    EXPECT_EQ(ctx.Header.BNK_RUKDLG, "Зам");
    EXPECT_EQ(ctx.Header.BNK_RUK_FIO, "Сидоров");
    EXPECT_EQ(ctx.Header.BNK_BUHDLG, "");  // present without the attribute
    EXPECT_EQ(ctx.Header.BNK_BUH_FIO, "Бух");
    EXPECT_EQ(ctx.Header.REP_OI_DOLG, "Должность Исполнителя");
    EXPECT_EQ(ctx.Header.REP_OI_FIO, "Ф.И.О. Исполнителя");
    // The phone has no placeholder; it stays empty even when the whole element is missing.
    EXPECT_EQ(ctx.Header.REP_OI_PHONE, "");

    // With both elements present, Руководитель takes precedence over the authorised person.
    r.signatories = "<Руководитель Должность=\"Пред\" ФИО=\"Иванов\"/>\n"
                    "<ДолжнЛицоУполнПодпОтчет Должность=\"Зам\" ФИО=\"Сидоров\"/>";
    ctx = Assembled(r);
    EXPECT_EQ(ctx.Header.BNK_RUK_FIO, "Иванов");

    // With neither element present, both of the head's fields fall back to their placeholders.
    r.signatories = "";
    ctx = Assembled(r);
    EXPECT_EQ(ctx.Header.BNK_RUKDLG, "Должность руководителя");
    EXPECT_EQ(ctx.Header.BNK_RUK_FIO, "Ф.И.О. руководителя");
}

TEST(AssembleTextReport, PreparerWithoutFilialNumber) {
    Report r;
    // КодОрг has no slash, so the number is all of it and the branch is empty. BEGIN_REPORT still
    // writes both parts padded to four digits, 0077/0000, while RNKO repeats the attribute as it
    // stands.
    r.preparer = "ВидОрг=\"ЦБ\" КодОрг=\"77\" ОКАТО=\"45286\" СокрНаимен=\"Банк\"";
    const Context ctx = Assembled(r);
    EXPECT_EQ(ctx.RegNum, "77");
    EXPECT_EQ(ctx.FilialNum, "");
    // No КодТУ is given here; the value agrees with the first two digits of ОКАТО, 45286.
    EXPECT_EQ(ctx.TuCode, "45");
    // The kind ЦБ gives an empty value, where the КО of the default report is written as 1 in
    // BNK_VID_ORG.
    EXPECT_EQ(ctx.OrgKind, "");
    EXPECT_EQ(ctx.WorkList4[0], AnsiToOem("BEGIN_REPORT KDP 01.01.2016 05.01.2016 10:20 01.12.2015 0077/0000 Банк"));
    EXPECT_EQ(ctx.WorkList4[FindLine(ctx, "\"RNKO\"")], "\"RNKO\",\"77\"");
}

TEST(AssembleTextReport, HeaderFormCodeAndChiefAccountantByFormAndDate) {
    // Each case pairs a form key and identity with the rules under test. The days in the rules are
    // exclusive bounds: with gCodeBefore at 01.05.2018, a report of 2018-04-30 gets GIP and one of
    // 2018-05-01 gets KIP. A rule left unset changes nothing, so the same April date then gives
    // KIP, and the chief accountant is written for 2016 as well.
    struct Case {
        const char *what;
        const FormIdentity *identity;
        std::string_view code;
        int key;
        const char *date;
        const char *formCode;
        bool chiefAccountant;
        AssemblyRules rules{};
    } cases[] = {
        {"a G code before its day", &test::IdentityOf(119), "", 119, "2018-04-30", "GIP", true,
         {.gCodeBefore = Dotted("01.05.2018")}},
        {"a K code from its day", &test::IdentityOf(119), "", 119, "2018-05-01", "KIP", true,
         {.gCodeBefore = Dotted("01.05.2018")}},
        {"a K code without a G day", &test::IdentityOf(119), "", 119, "2018-04-30", "KIP", true},
        {"the identity's own code", &test::IdentityOf(202), "K", 202, "2018-01-01", "GJH", true,
         {.identityCodeInHeader = true}},
        {"the identity code kept", &test::IdentityOf(212), "", 212, "2018-01-01", "GEA", true,
         {.identityCodeInHeader = true}},
        {"the chief accountant before its day", &test::IdentityOf(251), "", 251, "2015-03-31", "KHA", true,
         {.chiefAccountantBefore = Dotted("01.04.2015")}},
        {"no chief accountant from its day", &test::IdentityOf(251), "", 251, "2016-02-01", "KHA", false,
         {.chiefAccountantBefore = Dotted("01.04.2015")}},
        {"the chief accountant without a day", &test::IdentityOf(251), "", 251, "2016-02-01", "KHA", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Report r;
        // Replaces the whole root, so that the namespace and the report date are its only
        // attributes and the date alone decides between the cases.
        r.root = std::string("xmlns=\"urn:x\" ОтчДата=\"") + c.date + "\"";
        const Context ctx = Assembled(r, {}, c.key, *c.identity, c.code, c.rules);
        EXPECT_EQ(ctx.FormCode, c.formCode);
        EXPECT_TRUE(StartsWith(ctx.WorkList4[0], std::string("BEGIN_REPORT ") + c.formCode + " "));
        // The post and the name of the chief accountant appear or vanish together; a rule that
        // removed just one would fail here or on the next line.
        EXPECT_EQ(FindLine(ctx, "\"BNK_BUHDLG\"") >= 0, c.chiefAccountant);
        EXPECT_EQ(FindLine(ctx, "\"BNK_BUH_FIO\"") >= 0, c.chiefAccountant);
    }
}

TEST(AssembleTextReport, ContentsValuesAdjustedByFormAndPeriod) {
    // The rule decides two things at once, the letter and whether the periodicity is rewritten. By
    // default an on-demand report gets T and is written as суточная. IrregularOrRegular also
    // rewrites нерегулярная to суточная, with the letter N. Regular sets R and leaves the
    // periodicity alone, even on demand, whereas Irregular sets N and rewrites the on-demand one
    // but keeps месячная.
    struct Case {
        const char *what;
        const char *period;
        int key;
        const char *letter;
        const char *periodWritten;
        PeriodLetter rule = PeriodLetter::OnDemandOnly;
    } cases[] = {
        {"on demand", "По требованию", 708, "T", "суточная"},
        {"on demand, letter by periodicity", "По требованию", 708, "T", "суточная", PeriodLetter::IrregularOrRegular},
        {"irregular, letter by periodicity", "нерегулярная", 708, "N", "суточная", PeriodLetter::IrregularOrRegular},
        {"regular, letter by periodicity", "месячная", 708, "R", "месячная", PeriodLetter::IrregularOrRegular},
        {"regular whatever the periodicity", "нерегулярная", 708, "R", "нерегулярная", PeriodLetter::Regular},
        {"regular on demand too, its periodicity kept", "по требованию", 708, "R", "по требованию",
         PeriodLetter::Regular},
        {"irregular whatever the periodicity", "месячная", 708, "N", "месячная", PeriodLetter::Irregular},
        {"irregular on demand too", "по требованию", 708, "N", "суточная", PeriodLetter::Irregular},
        {"none", "месячная", 708, "", "месячная"},
        {"irregular", "нерегулярная", 708, "", "нерегулярная"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Report r;
        r.root = std::string("xmlns=\"urn:x\" ОтчДата=\"2016-01-01\" Периодичность=\"") + c.period + "\"";
        // Removes НетДанных together with the explanation and the protocol, which the last check
        // of the loop relies on.
        r.inner = "";
        const Context ctx = Assembled(r, {}, c.key, test::IdentityOf(708), "KDP", {.periodLetter = c.rule});
        EXPECT_EQ(ctx.SodFields[14], c.letter);
        EXPECT_EQ(ctx.SodFields[6], c.periodWritten);
        EXPECT_EQ(ctx.SodFields[15], "");  // no НетДанных
    }
    // The form code's letters set the report kind; some contents names the letter.
    Report r;
    r.inner = "";
    {
        // A form may fix the periodicity of an identity code.
        constexpr CodeText kPeriods[] = {{"K7", "месячная"}, {"KDO", "по требованию"}};
        // The entries are chosen by the form code that results from the key: 110 takes the K7
        // entry, 1102 the KDO entry, and 1101 matches neither, so the XML's value stands.
        const AssemblyRules fixed{.periodicities = kPeriods};
        Report q = r;
        // The XML's periodicity becomes a value that no entry names; otherwise месячная in the
        // result would not show whether the rule or the XML had supplied it.
        q.root.replace(q.root.find("месячная"), std::string_view("месячная").size(), "квартальная");
        EXPECT_EQ(Assembled(q, {}, 110, test::IdentityOf(110), {}, fixed).SodFields[6], "месячная");
        EXPECT_EQ(Assembled(q, {}, 1102, test::IdentityOf(110), {}, fixed).SodFields[6], "по требованию");
        EXPECT_EQ(Assembled(q, {}, 1101, test::IdentityOf(110), {}, fixed).SodFields[6], "квартальная");
        EXPECT_EQ(Assembled(q, {}, 110, test::IdentityOf(110)).SodFields[6], "квартальная");
    }
    // Takes the rules from the real converter of 1171 rather than building them here, so this part
    // also fails when that form's own tables change. The same rules serve both codes below, KNJ
    // and KBK.
    const AssemblyRules &of117 = ConverterOf(1171, Direction::ToText)->toText.assembly;
    Context ctx = Assembled(r, {}, 117, test::IdentityOf(117), "KNJ", of117);
    EXPECT_EQ(ctx.SodFields[5], "нерегулярный отчет о сделках, планируемых к совершению");
    // The report says месячная and регулярный отчет; for the code KNJ the form's rules replace
    // both.
    EXPECT_EQ(ctx.SodFields[6], "нерегулярная");
    // The text report spells this kind as the XML does not.
    EXPECT_EQ(Assembled(r, {}, 117, test::IdentityOf(117), "KBK", of117).SodFields[5],
              "нерегулярный отчет по юр.лицам - некредитным организациям и физ.лицам");
    // Without the form's rules, the XML's kind stands.
    EXPECT_EQ(Assembled(r, {}, 117, test::IdentityOf(117), "KXK").SodFields[5], "регулярный отчет");
    // Form 800P's letter is empty, its variants' "R".
    ctx = Assembled(r, {}, 8000, test::IdentityOf(8000), "KJF", form800p::kForm800P.toText.assembly);
    EXPECT_EQ(ctx.SodFields[14], "");
    ctx = Assembled(r, {}, 8013, test::IdentityOf(8013), "KXP", form800p::kForm8013.toText.assembly);
    EXPECT_EQ(ctx.SodFields[14], "R");
}

TEST(AssembleTextReport, BankTypeByTheFormsRules) {
    // A rule holds the kind, the periodicity, the type to write and the value of BNK_PNKO_PERIOD.
    // Kind and periodicity must both match: Сводный по НКО with квартальная falls back to B. An
    // empty last value, as in the second rule, writes no BNK_PNKO_PERIOD line.
    constexpr BankTypeRule kRules[] = {{"Сводный по НКО", "полугодовая", "P", "2"}, {"Отчет", "месячная", "N", ""}};
    struct Case {
        const char *kind, *period, *type;
        bool pnko;  // "BNK_PNKO_PERIOD","2" right after "BNK_TYPE"
        bool rules = true;
    } cases[] = {
        {"Сводный по НКО", "полугодовая", "P", true},
        {"Сводный по НКО", "квартальная", "B", false},
        {"Отчет", "месячная", "N", false},
        {"Сводный по НКО", "полугодовая", "B", false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.period);
        Report r;
        r.root = std::string("xmlns=\"urn:x\" ОтчДата=\"2019-04-01\" ВидОтчета=\"") + c.kind + "\" Периодичность=\"" +
                 c.period + "\"";
        AssemblyRules rules;
        // Left unset for the last case, which repeats the first one's report and must then get the
        // plain B.
        if (c.rules) rules.bankTypes = kRules;
        const Context ctx = Assembled(r, {}, 708, test::IdentityOf(708), "KDP", rules);
        const int type = FindLine(ctx, "\"BNK_TYPE\"");
        // Stops the test here, since -1 would be used as an index below.
        ASSERT_GE(type, 0);
        EXPECT_EQ(ctx.WorkList4[type], std::string("\"BNK_TYPE\",\"") + c.type + "\"");
        // The first check fixes the place of the line, right behind the type; the second makes
        // sure that it does not turn up elsewhere when it is not wanted.
        EXPECT_EQ(ctx.WorkList4[type + 1] == "\"BNK_PNKO_PERIOD\",\"2\"", c.pnko);
        EXPECT_EQ(FindLine(ctx, "\"BNK_PNKO_PERIOD\"") >= 0, c.pnko);
    }
}

TEST(AssembleTextReport, ProtocolAndExplanationSections) {
    Report r;
    const std::string longText(95, 'x');
    // The first message is cut because 95 characters and the blank exceed the limit of 90. The
    // second has no text and must add no line, and the message inside Другой does not belong to
    // the protocol. So three lines stand between the section's first and last.
    r.inner = "<ПротоколКонтроля>\n<Сообщение>" + longText + " один</Сообщение>\n<Сообщение Код=\"2\"/>\n"
              "<Сообщение>два</Сообщение>\n</ПротоколКонтроля>\n<Другой><Сообщение>нет</Сообщение></Другой>";
    Context ctx = Assembled(r);
    int p = FindLine(ctx, "BEGIN_FORM KDP_PROT FULL");
    ASSERT_GE(p, 0);
    // Each message on lines of its own; the blank of a cut begins the next line.
    EXPECT_EQ(ctx.WorkList4[p + 1], "\"" + longText + "\"");
    EXPECT_EQ(ctx.WorkList4[p + 2], AnsiToOem("\" один\""));
    EXPECT_EQ(ctx.WorkList4[p + 3], AnsiToOem("\"два\""));
    EXPECT_EQ(ctx.WorkList4[p + 4], "END_FORM KDP_PROT 0");
    // The report has no Пояснение, and unlike the protocol its section is then left out.
    EXPECT_EQ(FindLine(ctx, "BEGIN_FORM FTX"), -1);
    EXPECT_EQ(ctx.SodFields[15], "");

    // An empty protocol still has its section; a form may name its explanation's section by form code.
    r.inner = "<Пояснение>Текст</Пояснение>";
    r.root += " КодФормы=\"0409115\"";
    constexpr CodeText kSections[] = {{"KTD", "F115A_FTX"}, {"KMN", "F115BG_FTX"}};
    // The rule asks for two matches, the contents code 0409115 and an entry for the form code: the
    // key 1152 takes KMN and F115BG_FTX, the key 115 takes KTD and F115A_FTX.
    const AssemblyRules named{.explanation = {"0409115", kSections}};
    ctx = Assembled(r, {}, 1152, test::IdentityOf(115), {}, named);
    // No ПротоколКонтроля is in the report, so the section's end follows its beginning directly.
    // Its name is made from the form code, here KMN.
    p = FindLine(ctx, "BEGIN_FORM KMN_PROT FULL");
    ASSERT_GE(p, 0);
    EXPECT_EQ(ctx.WorkList4[p + 1], "END_FORM KMN_PROT 0");
    EXPECT_EQ(ctx.WorkList4[p + 2], "BEGIN_FORM F115BG_FTX FULL");
    // Leaves one line, p + 3, for the text of the explanation.
    EXPECT_EQ(ctx.WorkList4[p + 4], "END_FORM F115BG_FTX 0");
    ctx = Assembled(r, {}, 115, test::IdentityOf(115), {}, named);
    EXPECT_GE(FindLine(ctx, "BEGIN_FORM F115A_FTX FULL"), 0);
    // A code no entry names, another contents code, or no rules: the section FTX.
    ctx = Assembled(r, {}, 1151, test::IdentityOf(115), {}, named);
    // The shortened start catches either of the two named sections, so neither may appear for this
    // key.
    EXPECT_EQ(FindLine(ctx, "BEGIN_FORM F115"), -1);
    EXPECT_GE(FindLine(ctx, "BEGIN_FORM FTX"), 0);
    ctx = Assembled(r, {}, 115, test::IdentityOf(115));
    EXPECT_GE(FindLine(ctx, "BEGIN_FORM FTX"), 0);
    // Same key and rules as in the case that gave F115A_FTX, but with another contents code, so
    // the entry no longer applies.
    r.root.replace(r.root.find("0409115"), 7, "0409116");
    ctx = Assembled(r, {}, 115, test::IdentityOf(115), {}, named);
    EXPECT_GE(FindLine(ctx, "BEGIN_FORM FTX"), 0);
}

// Составитель, its signatories, ИнфПК, the protocol's messages and
// Пояснение are read by their names under the root wherever they stand; an
// element the frame does not read changes nothing, whatever it holds, and a
// text is the element's own, not its children's.
TEST(AssembleTextReport, TheFrameByNameWhereverItStands) {
    Report r;
    // Look-alikes of the frame's elements, one level too deep and with other values. Taking any of
    // them would show below as the date 2000-01-01, the number 99 or the name Не.
    r.before = "<Сведения ДатаПодписания=\"2000-01-01\" КодОрг=\"99\">текст\n<Руководитель Должность=\"Не\" ФИО=\"Не\"/>\n"
               "<Исполнитель Должность=\"Не\" ФИО=\"Не\"/><ИнфПК ИмяПК=\"Не\"/><Пояснение>не то</Пояснение></Сведения>\n";
    r.preparer += " ДатаПодписания=\"2016-01-07\"";
    // Two explanations at the root are joined into one text. Left out are the text of the child
    // Прочее and the loose text in the root, and the blanks on either side of the child come out
    // as one.
    r.inner = "<Пояснение Код=\"1\">первый <Прочее а=\"1\">не пояснение</Прочее> текст</Пояснение>\nв корне\n"
              "<ПротоколКонтроля><Сообщение Код=\"1\"><Прочее/>сообщение</Сообщение></ПротоколКонтроля>\n"
              "<Пояснение><Прочее/>второй</Пояснение>";
    const Context ctx = Assembled(r);
    EXPECT_EQ(ctx.SignDate, "07.01.2016");
    EXPECT_EQ(ctx.RegNum, "1234");
    EXPECT_EQ(ctx.Header.BNK_RUK_FIO, "Иванов И.И.");
    EXPECT_EQ(ctx.Header.REP_OI_FIO, "Петров П.П.");
    EXPECT_EQ(ctx.SodFields[7], "QUARN");
    EXPECT_EQ(ctx.SodFields[3], "urn:cbr-ru:rep0409708:v0.1.4.5");
    const int protocol = FindLine(ctx, "BEGIN_FORM KDP_PROT FULL");
    ASSERT_GE(protocol, 0);
    EXPECT_EQ(ctx.WorkList4[protocol + 1], AnsiToOem("\"сообщение\""));
    const int ftx = FindLine(ctx, "BEGIN_FORM FTX");
    ASSERT_GE(ftx, 0);
    EXPECT_EQ(ctx.WorkList4[ftx + 1], AnsiToOem("\"первый текст второй\""));
    // The section ends after a single line, so nothing of the nested Пояснение or the children has
    // been added.
    EXPECT_EQ(ctx.WorkList4[ftx + 2], "END_FORM FTX 0");

    // An element of Пояснение without its own text still gives the section; none, no section.
    r = Report{};
    r.inner = "<Пояснение/>";
    EXPECT_GE(FindLine(Assembled(r), "BEGIN_FORM FTX"), 0);
    // A Пояснение inside another element is not the report's own and gives no section.
    r.inner = "<Прочее><Пояснение>не то</Пояснение></Прочее>";
    EXPECT_EQ(FindLine(Assembled(r), "BEGIN_FORM FTX"), -1);
}

TEST(AssembleTextReport, LeavesOutTheBikByTheFormsRule) {
    // The second check assembles the same report without the rule, which shows that the line is
    // missing because of the rule and not for want of a value.
    EXPECT_EQ(FindLine(Assembled(Report{}, {}, 708, test::IdentityOf(708), "KDP", {.withoutBik = true}), "\"BNK_BIK\""), -1);
    EXPECT_GE(FindLine(Assembled(Report{}), "\"BNK_BIK\""), 0);
}

// The frame's dates: an xs:date with a time zone is its day, the text the
// other direction writes for a software date left out is none.
TEST(AssembleTextReport, DatesOfTheFrame) {
    Report r;
    // The zone is cut off without moving the day: 2016-01-01+03:00 stays 01.01.2016 rather than
    // becoming the last day of December.
    r.root = test::ReplaceFirst(r.root, "ОтчДата=\"2016-01-01\"", "ОтчДата=\"2016-01-01+03:00\"");
    // The placeholder date must give an empty field instead of the failure that other invalid
    // dates cause, and the Z of the second date is dropped like the offset above.
    r.software = "<ИнфПК ИмяПК=\"QUARN\" НомерВерсииМета=\"1.0\" ДатаВерсииМета=\"xxxx-xx-xx\" "
                 "НомерВерсииПК=\"2.3\" ДатаВерсииПК=\"2015-12-20Z\"/>";
    const Context ctx = Assembled(r);
    EXPECT_EQ(ctx.ReportDate, "01.01.2016");
    EXPECT_EQ(ctx.SodFields[9], "");
    EXPECT_EQ(ctx.SodFields[11], "20.12.2015");
}

TEST(AssembleTextReport, Failures) {
    // `forms` tells whether a FORMS section is saved; without one another exception type is
    // expected and `message` is not looked at. In the first case the words ОтчДата=... stand
    // inside the value of another attribute, where they must not be taken for the attribute
    // itself.
    struct Case {
        const char *what;
        Report report;
        bool forms;
        const char *message;
    } cases[] = {
        {"no report date", [] { Report r; r.root = "xmlns=\"urn:x\" А=\"ОтчДата=&quot;2016-01-01&quot;\""; return r; }(),
         true, "Not found REP_DATE in XML-file: элемент Ф0409708 без атрибута ОтчДата"},
        // Not the attributes of the element after it.
        {"a root without attributes", [] { Report r; r.root = ""; r.preparer += " ОтчДата=\"2016-01-01\""; return r; }(),
         true, "Not found REP_DATE in XML-file: элемент Ф0409708 без атрибута ОтчДата"},
        {"an empty report date", [] { Report r; r.root = "ОтчДата=\"\""; return r; }(), true, "недопустимая дата"},
        {"no software element", [] { Report r; r.software = ""; return r; }(), true, "Not found InfPK "},
        {"report date no date", [] { Report r; r.root = "ОтчДата=\"01-01\""; return r; }(), true,
         "недопустимая дата 01-01"},
        {"no FORMS", Report{}, false, ""},
    };
    // Copied into a vector because the loop below adds the formation times. `what` keeps a
    // pointer, which is fine as it points to string literals.
    std::vector<Case> all(std::begin(cases), std::end(cases));
    // A formation time that is there but no xs:dateTime; the fixed one stands only for a missing one.
    for (const char *formed : {"2016-01-05", "2016-02-30T10:20:30", "2016-01-05T25:20:30", "2016-01-05 10:20:30",
                               "2016-01-05T10:20:30+3", "2016-01-05T10:20:30.", "2019-01-10T12:30", "вчера"}) {
        // The values fail for different reasons, among them a missing time, a day that February
        // lacks, the hour 25, a blank in place of the T, a zone of one digit, a dot without digits
        // and missing seconds.
        Report r;
        r.root = std::string("ОтчДата=\"2016-01-01\" ДатаВремяФормирования=\"") + formed + "\"";
        all.push_back({formed, r, true, nullptr});
    }
    for (const Case &c : all) {
        SCOPED_TRACE(c.what);
        // For the added cases `what` is also the rejected value, so the expected message can be
        // built from it. An empty report date has its message spelled out in the table, without a
        // blank at the end.
        const std::string message = c.message ? c.message : std::string("недопустимая дата ") + c.what;
        // The steps of Assembled are repeated here because it would save FORMS in any case, and
        // because ctx has to outlive the exception for the check of ResultText.
        Context ctx = test::MakeContext();
        ctx.InputLines.SetText(c.report.Xml());
        TokenizeXml(ctx);
        ctx.FormKey = 708;
        SetIdentity(ctx, test::IdentityOf(708), "KDP");
        if (c.forms) ctx.Files.Save("FORMS", LineList{});
        if (c.forms) {
            try {
                AssembleTextReport(ctx);
                // Unlike FAIL, this does not leave the function, so the remaining cases still run.
                ADD_FAILURE() << "no failure";
            } catch (const EMalformedReport &e) {
                EXPECT_EQ(e.what(), message);
            }
        } else {
            EXPECT_THROW(AssembleTextReport(ctx), platform::EFileError);
        }
        // A failed run hands out no half-written report.
        EXPECT_EQ(ctx.ResultText, "");
    }
}

TEST(DecodeReportLine, DecodesEachReferenceOnce) {
    // Names are matched whatever their letter case, and numbers may be decimal or hexadecimal with
    // leading zeros. The output of one reference is not read again: &amp;amp; gives &amp;. What is
    // no proper reference, such as &#12a; or a number too large, stays as written. Since a quote
    // becomes ~^, a tilde has to be doubled to keep the two apart: ~&quot; gives ~~~^.
    struct Case {
        const char *line, *decoded;
    } cases[] = {
        {"&GT;&lt;&Amp;&apos;", "><&'"},
        {"&AMP;lt;", "&lt;"},
        {"&amp;amp;", "&amp;"},
        {"&#62;&#X0026;&#60;&#X003C;&#38;&#39;&#X0027;", ">&<<&''"},
        {"&quot;&QUOT;&#34;&#X0022;&#x22;&#034;", "~^~^~^~^~^~^"},
        {"&#1040;&#x410;&#x0451;&#8470;", "\xC0\xC0\xB8\xB9"},
        // a line break is a blank, a tab stays, what windows-1251 lacks is code page 866's substitute
        {"&#10;&#13;&#xA;&#9;&#0;&#x4E00;&#233;&#xFFFFFFFFF;", "   \t???&#xFFFFFFFFF;"},
        {"&nbsp; a & b &#; &#x; &#12a; &;", "&nbsp; a & b &#; &#x; &#12a; &;"},
        {"a~b ~^ ~~ &#126;", "a~~b ~~^ ~~~~ ~~"},  // every tilde doubled, a caret after it too
        {"~&quot;", "~~~^"},
    };
    for (const Case &c : cases) EXPECT_EQ(DecodeReportLine(c.line), c.decoded) << c.line;
}

// Code page 866 has no guillemets nor typographic quotes and writes them as
// a double quote, which inside a value would end it.
TEST(DecodeReportLine, WritesQuoteLikeCharactersOfValueLinesEscaped) {
    // The three double quotation marks and both guillemets become ~^, written directly or as
    // references, while single ones are left alone. The BEGIN_REPORT line is no line of quoted
    // values, so its guillemets are kept.
    struct Case {
        const char *line, *decoded;
    } cases[] = {
        {"\"BNK_SNAME\",\"АО «Банк» „1“ ”\"", "\"BNK_SNAME\",\"АО ~^Банк~^ ~^1~^ ~^\""},
        {"\"&#171;&#xBB;&#8222;&#8220;&#8221;\",\"&quot;\"", "\"~^~^~^~^~^\",\"~^\""},
        {"\"‚a‘ ’ ‹b› –\"", "\"‚a‘ ’ ‹b› –\""},  // look-alikes of other characters stay
        {"BEGIN_REPORT KDP 01.01.2016 05.01.2016 10:20 01.12.2015 1234/0056 АО «Банк»",
         "BEGIN_REPORT KDP 01.01.2016 05.01.2016 10:20 01.12.2015 1234/0056 АО «Банк»"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(DecodeReportLine(c.line), c.decoded) << c.line;
        // A guillemet left unescaped beside a closing quote would become a second quote in code
        // page 866, and the pair would show here. A line with an empty value therefore cannot be
        // added to this table, as it holds such a pair by itself.
        EXPECT_EQ(AnsiToOem(DecodeReportLine(c.line)).find("\"\""), std::string::npos) << c.line;
    }
}

// --- Chunkers ------------------------------------------------------------------

std::vector<std::string> LinesOf(const LineList &list) { return {list.begin(), list.end()}; }

TEST(TextChunkers, CutAtTheFirstBlankPastTheLimit) {
    // The lengths sit on the limits, 90 for quoted lines and 100 for the others. A blank cuts when
    // it makes the piece longer than the limit: 90 characters and a blank are 91 and cut, 89 and a
    // blank are 90 and do not. A text without blanks stays whole however long it is. In the
    // reference case 88 characters, the quote and the blank count as 90; counting the six
    // characters of &quot; would give 95 and a cut.
    const std::string x90(90, 'x'), x89(89, 'x'), z100(100, 'z'), z250(250, 'z');
    struct Case {
        const char *what;
        int chunker;  // 0 quoted, 1 keyed, 2 plain
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"quoted: a blank making 91 characters cuts", 0, x90 + " y", {"\"" + x90 + "\"", "\"y\""}},
        {"quoted: a blank making 90 does not", 0, x89 + " y", {"\"" + x89 + " y\""}},
        {"quoted: CR, LF and quotes dropped, tabs as blanks", 0, "a\tb\"c\r\nd ", {"\"a bcd\""}},
        {"quoted: a blank rest adds nothing", 0, "   ", {}},
        {"quoted: a reference counts as its one character", 0, x89.substr(1) + "&quot; y",
         {"\"" + x89.substr(1) + "&quot; y\""}},
        {"keyed: no blank, one line", 1, z250, {"\"1001\",\"" + z250 + "\""}},
        {"keyed: a rest of blanks gives an empty piece", 1, z100 + "    ", {"\"1001\",\"" + z100 + "\"", "\"1001\",\"\""}},
        {"keyed: empty text adds nothing", 1, "", {}},
        {"keyed: a quote is kept as a reference", 1, "a \"b\"\tc", {"\"1001\",\"a &quot;b&quot; c\""}},
        {"plain: the count restarts after each piece", 2, std::string(100, 'a') + " " + std::string(100, 'b') + " c",
         {"\"" + std::string(100, 'a') + "\"", "\"" + std::string(100, 'b') + "\"", "\"c\""}},
        {"plain: a blank at position 100 does not cut", 2, std::string(99, 'a') + " b",
         {"\"" + std::string(99, 'a') + " b\""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Context ctx = test::MakeContext();
        if (c.chunker == 0) AddQuotedTextLines(ctx, c.text);
        // The key is repeated at the head of every piece, which is why the blank rest still gives
        // a line with "1001" and an empty text.
        if (c.chunker == 1) AddKeyedTextChunks(ctx, c.text, "1001");
        if (c.chunker == 2) AddTextChunks(ctx, c.text);
        // Quoted lines go to WorkList4, the pieces of the other two chunkers to WorkList5.
        EXPECT_EQ(LinesOf(c.chunker == 0 ? ctx.WorkList4 : ctx.WorkList5), c.lines);
    }
}

// The options of the one chunker the others stand on.
TEST(TextChunkers, OptionsOfTheOneChunker) {
    // kFirst stands behind the first piece and kLater behind those after it, while kPP stands in
    // front of both. In the first case 200 letters and a blank make 201, so the text is cut there,
    // and "b c" is far too short for another cut.
    constexpr std::string_view kPP[] = {"PP"}, kFirst[] = {"1", "1", ""}, kLater[] = {"1", "0", "1"};
    const std::string a200(200, 'a');
    // The limit does not break words: with a limit of 1, "ab cd" is cut at its blank into "ab" and
    // "cd". With a limit of 3, "abcd   " leaves a rest of blanks, which is an empty line or none,
    // depending on blankRestIsALine.
    struct Case {
        const char *what;
        ChunkOptions options;
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"a limit of 200, values around, the first piece's own", {.limit = 200, .blankRestIsALine = false,
          .before = kPP, .after = kLater, .afterFirst = kFirst},
         a200 + " b c", {"\"PP\",\"" + a200 + "\",\"1\",\"1\",\"\"", "\"PP\",\"b c\",\"1\",\"0\",\"1\""}},
        {"tabs kept", {.tabsAsBlanks = false}, "a\tb", {"\"a\tb\""}},
        {"tabs blanked", {}, "a\tb", {"\"a b\""}},
        {"a blank rest no line", {.limit = 3, .blankRestIsALine = false}, "abcd   ", {"\"abcd\""}},
        {"a blank rest a line", {.limit = 3}, "abcd   ", {"\"abcd\"", "\"\""}},
        {"values behind every piece", {.limit = 1, .after = kPP}, "ab cd", {"\"ab\",\"PP\"", "\"cd\",\"PP\""}},
    };
    for (const Case &c : cases) {
        // A new list for each case, so lines of an earlier one cannot slip into the comparison.
        LineList out;
        AddChunks(out, c.text, c.options);
        EXPECT_EQ(LinesOf(out), c.lines) << c.what;
    }
}

}  // namespace
}  // namespace quarnxml
