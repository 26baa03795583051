// Составитель, ИнфПК, Комментарии, the FTX4 merge, НетДанных, Пояснение and
// ПротоколКонтроля, each on a small context.
#include <gtest/gtest.h>

#include <vector>

#include "core/dispatch_table.h"
#include "core/identity.h"
#include "core/xml_frame.h"
#include "platform/errors.h"
#include "support/fixtures.h"

namespace quarnxml {
namespace {

using Lines = std::vector<std::string>;

// Copies the written lines out of the context, so a test can compare them whole with one EXPECT_EQ
// and still hold them after OutputLines is cleared.
Lines Output(const Context &ctx) { return {ctx.OutputLines.begin(), ctx.OutputLines.end()}; }

// Puts the lines into InputLines in the given order and sets nothing else. Form codes, report date
// and header values are left to the test, which sets them before it calls a writer.
Context WithInput(const Lines &lines) {
    Context ctx = test::MakeContext();
    for (const std::string &l : lines) ctx.InputLines.Add(l);
    return ctx;
}

// Составитель of a context with the given identity and report; returns the
// lines after ДатаПодписания up to Исполнитель.
struct Preparer {
    // Goes to CurrentFormCode. It also serves as FormCode when formCode below is empty, as in most
    // of the cases.
    std::string identity;
    std::string root;
    std::string formCode;
    // Cases that turn on a date give their own, the last day of the old rule or the first day of
    // the new one.
    std::string reportDate = "2019-01-01";
    Lines input;
    const FormDescriptor *form = nullptr;  // none: a form of no preparer rules of its own
};

const FormDescriptor kPlainForm{};
// A form whose head signs as an official from 01.04.2018, and whose БИК and
// ОГРН are written only when given.
const FormDescriptor kSignsByDate{
    .toXml = {.preparer = {.codesWhenGiven = true, .officialSignsFrom = Dotted("01.04.2018")}}};

// Runs the whole preparer writer on a fresh context and cuts the signatory lines out of its
// output, so the cases need not list the organisation attributes or what comes from Исполнитель
// on.
Lines Signatories(const Preparer &p) {
    Context ctx = WithInput(p.input);
    ctx.CurrentFormCode = p.identity;
    ctx.CurrentRootElement = p.root;
    // The two codes can differ: the "0409302 under its F code" case keeps the identity KK but
    // gives FK here, and that alone adds the chief accountant to the expected lines.
    ctx.FormCode = p.formCode.empty() ? p.identity : p.formCode;
    ctx.ReportDate = p.reportDate;
    // Three different one-letter titles, so the expected lines show which header field each
    // element took its Должность from.
    ctx.Header.BNK_RUKDLG = "Р";
    ctx.Header.BNK_BUHDLG = "Б";
    ctx.Header.BNK_RUKSVK = "С";
    WritePreparerElement(ctx, p.form ? *p.form : kPlainForm);
    const Lines all = Output(ctx);
    Lines out;
    bool in = false;
    for (const std::string &l : all) {
        // The order of the three steps sets the bounds. The end mark is tested before the push and
        // the start flag is set after it, so neither the Исполнитель line nor the ДатаПодписания
        // line gets into the result. Without a ДатаПодписания line the result is empty.
        if (l == "<Исполнитель ") break;
        if (in) out.push_back(l);
        in = in || l.starts_with(" ДатаПодписания=");
    }
    return out;
}

// Each attribute is an output line of its own, with its leading blank. ФИО is empty because
// Signatories fills in titles but no names.
const Lines kHead = {"<Руководитель ", " Должность=\"Р\"", " ФИО=\"\"/>"};
// The same title "Р" as in kHead under another element name: the official takes the place of the
// head and is not added to him.
const Lines kOfficial = {"<ДолжнЛицоУполнПодпОтчет ", " Должность=\"Р\"", " ФИО=\"\"/>"};
const Lines kChief = {"<ГлавБух ", " Должность=\"Б\"", " ФИО=\"\"/>"};

Lines Concat(std::initializer_list<Lines> parts) {
    Lines out;
    for (const Lines &p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The list is compared whole and in order, so an extra, missing or misplaced signatory fails the
// case. The date cases come in pairs around the change: 2014-12-31 still has the chief accountant
// for 0409906 and 2015-01-01 does not; with kSignsByDate, 2018-03-31 gives head and chief
// accountant, and 2018-04-01 the official alone.
TEST(WritePreparerElement, SignatoriesByForm) {
    struct Case {
        const char *what;
        // Filled by position: identity, root, form code, date, input, form. A case that stops
        // early gets the defaults, so one without a form runs on kPlainForm.
        Preparer preparer;
        // Controllers come from different places in a row. For 0409707 value 4 is the ФИО and
        // value 5 the Должность; for 0409706 these are values 6 and 5; for 0409708 values 3 and 4.
        // A begin line with no row after it adds no controller, so the three F706_3 begin lines
        // give two.
        Lines expected;
    } cases[] = {
        {"0409118", {"KUD", "Ф0409118"}, Concat({kHead, kChief})},
        {"0409402: no chief accountant", {"KOA", "Ф0409402", "", "2019-01-01", {}, ConverterOf(402, Direction::ToXml)}, kHead},
        {"0409404: an authorised official", {"KPB", "Ф0409404", "", "2019-01-01", {}, ConverterOf(404, Direction::ToXml)},
         kOfficial},
        {"0409906 before 2015", {"KLM", "Ф0409906", "", "2014-12-31", {}, ConverterOf(906, Direction::ToXml)},
         Concat({kHead, kChief})},
        {"0409906 from 2015", {"KLM", "Ф0409906", "", "2015-01-01", {}, ConverterOf(906, Direction::ToXml)}, kHead},
        {"0409117 with KK in the report code", {"KKR", "Ф0409117", "KKR"}, Concat({kHead, kChief})},
        {"0409302 KK", {"KK", "Ф0409302", "", "2019-01-01", {}, ConverterOf(302, Direction::ToXml)}, kOfficial},
        {"0409302 under its F code", {"KK", "Ф0409302", "FK", "2019-01-01", {}, ConverterOf(302, Direction::ToXml)},
         Concat({kOfficial, kChief})},
        {"BICSW: no chief accountant", {"KGL", "ФBICSW", "", "2019-01-01", {}, ConverterOf(29393, Direction::ToXml)},
         kHead},
        {"0409639: the control service", {"KLF", "Ф0409639", "", "2019-01-01", {}, ConverterOf(639, Direction::ToXml)},
         Concat({kHead, {"<СлужбаКонтроля ", " Должность=\"С\"", " ФИО=\"\"/>"}})},
        {"by date: before", {"KVI", "Ф0409316", "", "2018-03-31", {}, &kSignsByDate}, Concat({kHead, kChief})},
        {"by date: from", {"KVI", "Ф0409316", "", "2018-04-01", {}, &kSignsByDate}, kOfficial},
        {"by date, whatever the root's table says", {"KPB", "Ф0409404", "", "2018-03-31", {}, &kSignsByDate},
         Concat({kHead, kChief})},
        {"0409316 itself", {"KKN", "Ф0409316", "", "2018-03-31", {}, ConverterOf(3162, Direction::ToXml)},
         Concat({kHead, kChief})},
        {"0409707 controllers, the last begin line has none",
         {"KOO", "Ф0409707", "", "2019-01-01",
          {"BEGIN_FORM F707_4 FULL", R"("1","2","3","Фамилия","Контролер")", "BEGIN_FORM F707_4 FULL"},
          ConverterOf(707, Direction::ToXml)},
         Concat({kHead, {"<Контролер ", " Должность=\"Контролер\"", " ФИО=\"Фамилия\"/>"}})},
        {"0409706 controllers keep their quotes; a missing value is empty",
         {"KCP", "Ф0409706", "", "2019-01-01",
          {"BEGIN_FORM F706_3 FULL", R"("1","2","3","4"," Должн ","ФИО")", "BEGIN_FORM F706_3 FULL", R"("1")",
           "BEGIN_FORM F706_3 FULL"},
          ConverterOf(706, Direction::ToXml)},
         Concat({kHead,
                 {"<Контролер ", " Должность=\" Должн \"", " ФИО=\"ФИО\"/>", "<Контролер ", " Должность=\"\"",
                  " ФИО=\"\"/>"}})},
        {"0409708 controllers from F708_01",
         {"KDP", "Ф0409708", "", "2019-01-01",
          {"BEGIN_FORM F708_01 FULL", R"("1","2","Иванов","Контролер","")", R"("1","2","Петров","Зам","П")",
           "END_FORM F708_01 0"},
          ConverterOf(708, Direction::ToXml)},
         Concat({kHead, {"<Контролер Должность= \"Контролер\" ФИО= \"Иванов\"/>"}})},
        {"0409708 without F708_01, after another section",
         {"KDP", "Ф0409708", "", "2019-01-01", {"BEGIN_FORM X FULL", "\"1\"", "END_FORM X 0"},
          ConverterOf(708, Direction::ToXml)},
         kHead},
    };
    // The label is printed on failure, as the table's cases share this one line.
    for (const auto &c : cases) EXPECT_EQ(Signatories(c.preparer), c.expected) << c.what;
}

// Checks the attributes that open Составитель: how the kind, the registration number and the
// branch number are turned into text, and which attributes a form leaves out.
TEST(WritePreparerElement, OrganisationAttributes) {
    struct Case {
        const char *what;
        const char *root;
        // "1" gives КО, "2" ТУ and "3" УБР. The empty kind and the "9" in the last two cases also
        // come out as КО.
        const char *orgKind;
        const char *regNum;
        // Joined to the registration number after a slash once its leading zeros are gone: "0012"
        // and "0003" give "12/3". If nothing but zeros was there, the slash goes too, and "0012"
        // with "0000" gives "12".
        const char *filial;
        // The " " of the kSignsByDate case counts as not given, so the БИК attribute is left out
        // there, while a plain form writes БИК="" for an empty one.
        const char *bik;
        Lines expected;
        const FormDescriptor *form = &kPlainForm;
        // What the call leaves in ctx.FilialNum, for the cases other than "0003".
        const char *filialLeft = "";
    } cases[] = {
        {"zeros stripped", "Ф0409024", "1", "0012", "0003", "",
         {"<Составитель ВидОрг=\"КО\"", " КодОрг=\"12/3\"", " КодТУ=\"\"", " БИК=\"\"", " ОКАТО=\"\"", " ОКПО=\"\"",
          " ОГРН=\"\""}},
        {"filial of zeros", "Ф0409024", "2", "0012", "0000", "1",
         {"<Составитель ВидОрг=\"ТУ\"", " КодОрг=\"12\"", " КодТУ=\"\"", " БИК=\"1\"", " ОКАТО=\"\"", " ОКПО=\"\"",
          " ОГРН=\"\""}},
        {"empty БИК and ОГРН left out", "Ф0409316", "3", "12", "0", " ",
         {"<Составитель ВидОрг=\"УБР\"", " КодОрг=\"12\"", " КодТУ=\"\"", " ОКАТО=\"\"", " ОКПО=\"\"",
          " СокрНаимен=\"\""},
         &kSignsByDate},
        // The blank would open the value, which XML to text cannot carry back.
        {"zeros a blank follows kept", "Ф0409024", "1", "0012", "0000 АО", "",
         {"<Составитель ВидОрг=\"КО\"", " КодОрг=\"12/0000 АО\""},
         &kPlainForm, "0000 АО"},
        {"0409639 has neither", "Ф0409639", "", "12", "", "1",
         {"<Составитель ВидОрг=\"КО\"", " КодОрг=\"12\"", " КодТУ=\"\"", " ОКАТО=\"\"", " ОКПО=\"\"",
          " СокрНаимен=\"\""},
         ConverterOf(639, Direction::ToXml)},
        {"0409119 has no ОГРН", "Ф0409119", "9", "12", "", "1",
         {"<Составитель ВидОрг=\"КО\"", " КодОрг=\"12\"", " КодТУ=\"\"", " БИК=\"1\"", " ОКАТО=\"\"", " ОКПО=\"\"",
          " СокрНаимен=\"\""},
         ConverterOf(119, Direction::ToXml)},
    };
    for (const auto &c : cases) {
        Context ctx = test::MakeContext();
        ctx.CurrentRootElement = c.root;
        ctx.CurrentFormCode = "KME";
        // Has to be a date that converts, because kSignsByDate compares it with 01.04.2018.
        ctx.ReportDate = "2019-01-01";
        ctx.OrgKind = c.orgKind;
        ctx.RegNum = c.regNum;
        ctx.FilialNum = c.filial;
        ctx.Bik = c.bik;
        WritePreparerElement(ctx, *c.form);
        const Lines out = Output(ctx);
        // Only as many leading lines as the case lists are compared, so a case can stop at the
        // attribute it is about. The blank case ends after КодОрг.
        EXPECT_EQ(Lines(out.begin(), out.begin() + static_cast<long>(c.expected.size())), c.expected) << c.what;
        // The writer changes the context itself: "0003" is "3" afterwards, and "0000" or "0" is
        // empty. "0000 АО" stays as it was, since its zeros are kept.
        EXPECT_EQ(ctx.FilialNum, std::string(c.filial) == "0003" ? "3" : c.filialLeft) << c.what;
    }
    // A second document of the same conversion gets the same Составитель.
    Context twice = test::MakeContext();
    twice.OrgKind = "2";
    twice.RegNum = "0012";
    twice.FilialNum = "0003";
    // This call already strips the zeros in the context, so the second one starts from "3" instead
    // of "0003" and must still write the same lines.
    WritePreparerElement(twice, kPlainForm);
    const Lines first = Output(twice);
    // Without this the second Output would hold both documents and could not equal the first.
    twice.OutputLines.Clear();
    WritePreparerElement(twice, kPlainForm);
    EXPECT_EQ(Output(twice), first);
    EXPECT_EQ(first[0], "<Составитель ВидОрг=\"ТУ\"");

    Context quoted = test::MakeContext();
    quoted.ShortName = "Банк \"А\"";
    WritePreparerElement(quoted, kPlainForm);
    // Seven lines come before it for a plain form: ВидОрг, КодОрг, КодТУ, БИК, ОКАТО, ОКПО and
    // ОГРН, at 0 to 6. A form that leaves out БИК or ОГРН would move СокрНаимен up.
    EXPECT_EQ(quoted.OutputLines[7], " СокрНаимен=\"Банк &quot;А&quot;\"");
    EXPECT_EQ(quoted.OutputLines[quoted.OutputLines.Count() - 1], "</Составитель>");
}

// Two separate rules read the report date: the officialSignsFrom of kSignsByDate, used for KVI,
// and the 2015 change of 0409906, used for KLM. Each must let the conversion error through and not
// fall back to one side of its date.
TEST(WritePreparerElement, ReportDateThatDoesNotConvert) {
    for (const char *identity : {"KVI", "KLM"}) {
        Context ctx = test::MakeContext();
        ctx.CurrentFormCode = identity;
        ctx.CurrentRootElement = std::string(identity) == "KVI" ? "Ф0409316" : "Ф0409906";
        ctx.ReportDate = "";
        try {
            WritePreparerElement(ctx, std::string(identity) == "KVI" ? kSignsByDate : *ConverterOf(906, Direction::ToXml));
            // Reached only when nothing was thrown. An exception of another type is not caught
            // here and fails the test by itself.
            ADD_FAILURE() << identity;
        } catch (const platform::EConvertError &e) {
            // The quotes enclose the value that did not convert, here the empty string.
            EXPECT_STREQ(e.what(), "'' is not a valid date");
        }
    }
    // The counterpart: a form with no rule that depends on the date is written without the test
    // giving a ReportDate.
    Context other = test::MakeContext();
    other.CurrentFormCode = "KME";
    other.CurrentRootElement = "Ф0409024";
    EXPECT_NO_THROW(WritePreparerElement(other, kPlainForm));
}

TEST(BuildSoftwareInfoElement, WritesTheVersionsWithIsoDates) {
    // Fields 7, 8, 9 and 11 become ИмяПК, НомерВерсииМета, ДатаВерсииМета and ДатаВерсииПК.
    // НомерВерсииПК, for which the test sets nothing, comes out as "_".
    Context ctx = test::MakeContext();
    ctx.SodFields[7] = "QUARN";
    ctx.SodFields[8] = "1.4.5";
    // Not a date at all, yet it becomes "xxxx-xx-xx": the parts are reordered as text and not
    // checked, so a placeholder passes without an error.
    ctx.SodFields[9] = "xx.xx.xxxx";
    ctx.SodFields[11] = "15.01.2019";
    EXPECT_EQ(BuildSoftwareInfoElement(ctx),
              "<ИнфПК ИмяПК=\"QUARN\" НомерВерсииМета=\"1.4.5\" ДатаВерсииМета=\"xxxx-xx-xx\" НомерВерсииПК=\"_\" "
              "ДатаВерсииПК=\"2019-01-15\" />");
}

TEST(WriteCommentsElement, JoinsTheCodesLines) {
    Context ctx = test::MakeContext();
    // Quotes go after each text is trimmed, so the blanks they held stay.
    for (const char *l : {R"("1001","Первая "часть"")", R"("1002","Другой")", R"("1001"," вторая ")"})
        ctx.ScratchLines.Add(l);
    // Rows 1 and 3 carry this code and are joined into one КоммПК; the row for 1002 between them
    // is passed over. Of the two blanks before "вторая" one is put in by the join and the other
    // was inside the quotes. The blank after it is not in the result.
    WriteCommentsElement(ctx, "1001");
    EXPECT_EQ(Output(ctx), (Lines{"<Комментарии КодПК=\"1001\">", "<КоммПК>", "Первая часть  вторая", "</КоммПК>",
                                  "</Комментарии>"}));
    WriteCommentsElement(ctx, "1004");
    // Still the five lines of the first call: a code with no rows adds nothing, not even an empty
    // element.
    EXPECT_EQ(ctx.OutputLines.Count(), 5);
}

// A form whose no-data section is "F1_FTX4", read as `rules` says.
FormDescriptor NoDataForm(Ftx4Merge merge, NoData element = NoData::SectionCode, std::string_view section = "F1_FTX4") {
    // The letters ME fit the form code KME and not KDP, which the "another form code" case of
    // WriteNoDataElement depends on.
    return FormDescriptor{.codeLetters = "ME", .noData = {.ftx4Section = section, .merge = merge, .element = element}};
}

TEST(MergeFtx4Section, RebuildsTheFtxSectionAtTheEnd) {
    // The first value of the row is the no-data code and the second the text. Only the text moves
    // on to FTX.
    const Lines ftx4 = {"BEGIN_FORM F1_FTX4 FULL", R"("2","нет")", "END_FORM F1_FTX4 0"};
    // The input has no FTX section, so one is made at the end for the text. The F1_FTX4 section
    // itself stays where it was.
    const Lines ftx4Moved = {"BEGIN_FORM F1_FTX4 FULL", R"("2","нет")", "END_FORM F1_FTX4 0", "BEGIN_FORM FTX",
                             "\"нет\"", "END_FORM FTX 0"};
    const Lines ftx4Kept = {"BEGIN_FORM F1_FTX4 FULL", R"("2","нет")", "END_FORM F1_FTX4 0", "BEGIN_FORM FTX",
                            "END_FORM FTX 0"};
    struct Case {
        const char *what;
        FormDescriptor form;
        Lines input;
        // An FTX section that was moved is not deleted. Its lines are overwritten with "BEGIN_FORM
        // --" and "--", so the lines around it keep their positions. In "FTX only" the line "b" is
        // still the fourth one, and the rebuilt section follows it.
        Lines expected;
        // Expected in SodFields[15]. It is "0" even though the section's code is "2", so it is a
        // mark and not a copy of the code. It is set only when the section is found and the form
        // has MarksNoData.
        const char *noDataMark;
        const char *mergedFlag;
    } cases[] = {
        {"neither section", NoDataForm(Ftx4Merge::MarksNoData), {"a"}, {"a", "BEGIN_FORM FTX", "END_FORM FTX 0"},
         "", ""},
        {"FTX only", NoDataForm(Ftx4Merge::MarksNoData), {"BEGIN_FORM FTX FULL", "\"т1\"", "END_FORM FTX 0", "b"},
         {"BEGIN_FORM --", "--", "--", "b", "BEGIN_FORM FTX", "\"т1\"", "END_FORM FTX 0"}, "", ""},
        {"FTX4 then FTX", NoDataForm(Ftx4Merge::MarksNoData),
         {"BEGIN_FORM F1_FTX4 FULL", R"("2","нет")", "END_FORM F1_FTX4 0", "BEGIN_FORM FTX FULL", "\"т1\"",
          "END_FORM FTX 0"},
         {"BEGIN_FORM F1_FTX4 FULL", R"("2","нет")", "END_FORM F1_FTX4 0", "BEGIN_FORM --", "--", "--", "BEGIN_FORM FTX",
          "\"нет\"", "\"т1\"", "END_FORM FTX 0"},
         "0", "s_ftx4"},
        {"two FTX sections, both in order", NoDataForm(Ftx4Merge::MarksNoData),
         {"BEGIN_FORM F1_FTX4 FULL", R"("2","нет")", "END_FORM F1_FTX4 0", "BEGIN_FORM FTX", "\"т1\"",
          "END_FORM FTX 0", "BEGIN_FORM FTX", "\"т2\"", "END_FORM FTX 0"},
         {"BEGIN_FORM F1_FTX4 FULL", R"("2","нет")", "END_FORM F1_FTX4 0", "BEGIN_FORM --", "--", "--", "BEGIN_FORM --",
          "--", "--", "BEGIN_FORM FTX", "\"нет\"", "\"т1\"", "\"т2\"", "END_FORM FTX 0"},
         "0", "s_ftx4"},
        {"texts only: the mark stays", NoDataForm(Ftx4Merge::TextOnly), ftx4, ftx4Moved, "", ""},
        {"not read", NoDataForm(Ftx4Merge::FtxOnly), ftx4, ftx4Kept, "", ""},
        {"no section name reads nothing", NoDataForm(Ftx4Merge::MarksNoData, NoData::SectionCode, ""), ftx4,
         ftx4Kept, "", ""},
        {"no merge step at all", NoDataForm(Ftx4Merge::None), ftx4, ftx4, "", ""},
    };
    for (const auto &c : cases) {
        Context ctx = WithInput(c.input);
        // Every merge kind but None ends with exactly one live FTX section, empty if there were no
        // texts. None leaves the input as it came.
        MergeFtx4Section(ctx, c.form);
        EXPECT_EQ(Lines(ctx.InputLines.begin(), ctx.InputLines.end()), c.expected) << c.what;
        EXPECT_EQ(ctx.SodFields[15], c.noDataMark) << c.what;
        EXPECT_EQ(ctx.FtxMergedFlag, c.mergedFlag) << c.what;
    }
}

// The texts put ahead of the FTX body that it repeats, whole or as their cut
// first part (XML to text writes a whole explanation there), are left out.
TEST(MoveFtxSectionToEnd, LeavesOutLeadingTextsTheFtxSectionBeginsWith) {
    struct Case {
        const char *what;
        // `leading` goes into ScratchLines, `ftx` is the body of the section in the input, and
        // `merged` is the body expected at the end. The cut text "заметка те" counts as repeated
        // because the FTX texts joined with a blank, "заметка текст", begin with it. An empty text
        // is kept and does not count as a repeat.
        Lines leading, ftx, merged;
        int count;  // of the leading texts that may be left out
    } cases[] = {
        {"its own text", {"\"заметка\""}, {"\"текст\""}, {"\"заметка\"", "\"текст\""}, 1},
        {"repeated", {"\"заметка\""}, {"\"заметка\"", "\"текст\""}, {"\"заметка\"", "\"текст\""}, 1},
        {"a note and a cut no-data text, both repeated", {"\"заметка\"", "\"заметка те\""},
         {"\"заметка\"", "\"текст\""}, {"\"заметка\"", "\"текст\""}, 2},
        {"a note kept, the no-data text repeated", {"\"заметка\"", "\"текст\""}, {"\"текст\""},
         {"\"заметка\"", "\"текст\""}, 2},
        {"texts it may not leave out", {"\"заметка\""}, {"\"заметка\""}, {"\"заметка\"", "\"заметка\""}, 0},
        {"an empty text", {"\"\""}, {"\"текст\""}, {"\"\"", "\"текст\""}, 1},
    };
    for (const Case &c : cases) {
        Lines input = {"BEGIN_FORM FTX"};
        input.insert(input.end(), c.ftx.begin(), c.ftx.end());
        input.push_back("END_FORM FTX 0");
        Context ctx = WithInput(input);
        for (const std::string &l : c.leading) ctx.ScratchLines.Add(l);
        // The result tells whether a leading text was left out.
        const bool left = MoveFtxSectionToEnd(ctx, {}, c.count);
        // The old section becomes as many placeholder lines as it had, the first of them
        // "BEGIN_FORM --". One FTX text makes three such lines ahead of the new section.
        Lines expected(input.size(), "--");
        expected.front() = "BEGIN_FORM --";
        expected.push_back("BEGIN_FORM FTX");
        expected.insert(expected.end(), c.merged.begin(), c.merged.end());
        expected.push_back("END_FORM FTX 0");
        EXPECT_EQ(Lines(ctx.InputLines.begin(), ctx.InputLines.end()), expected) << c.what;
        // Fewer merged texts than went in means that some were left out. The cut case has 2 + 2
        // going in and 2 coming out, so true; "its own text" has 1 + 1 and 2, so false.
        EXPECT_EQ(left, c.leading.size() + c.ftx.size() > c.merged.size()) << c.what;
    }
}

TEST(WriteNoDataElement, CodeOfAOneLineSection) {
    const Lines code2 = {"BEGIN_FORM F1_FTX4 FULL", R"("2","нет")", "END_FORM F1_FTX4 0"};
    const Lines twoLines = {"BEGIN_FORM F1_FTX4 FULL", R"("2","а")", R"("1","б")", "END_FORM F1_FTX4 0"};
    const FormDescriptor code = NoDataForm(Ftx4Merge::MarksNoData, NoData::SectionCode);
    // Differs from `code` when the section gives no single code: two lines give an empty
    // КодНепредставления instead of "0". A form code that does not fit the letters gives the empty
    // one as well.
    const FormDescriptor orEmpty = NoDataForm(Ftx4Merge::MarksNoData, NoData::SectionCodeOrEmpty);
    struct Case {
        const char *what;
        FormDescriptor form;
        const char *formCode;
        Lines input;
        const char *element;
        // True only where the element carries code 2. Code 1 is written to the element too, but
        // asks for no explanation.
        bool explanation;  // Пояснение gathers its texts without FTX
    } cases[] = {
        {"one line of code 2", code, "KME", code2, "<НетДанных КодНепредставления=\"2\" />", true},
        {"one line of code 1", code, "KME", {"BEGIN_FORM F1_FTX4 FULL", R"("1","нет")", "END_FORM F1_FTX4 0"},
         "<НетДанных КодНепредставления=\"1\" />", false},
        {"two lines", code, "KME", twoLines, "<НетДанных КодНепредставления=\"0\" />", false},
        {"no section", code, "KME", {"x"}, "<НетДанных КодНепредставления=\"0\" />", false},
        {"no section name", NoDataForm(Ftx4Merge::MarksNoData, NoData::SectionCode, ""), "KME", code2,
         "<НетДанных КодНепредставления=\"0\" />", false},
        {"the section not read", NoDataForm(Ftx4Merge::MarksNoData, NoData::ZeroCode), "KME", code2,
         "<НетДанных КодНепредставления=\"0\" />", false},
        {"or empty: one line", orEmpty, "KME", code2, "<НетДанных КодНепредставления=\"2\" />", true},
        {"or empty: two lines", orEmpty, "KME", twoLines, "<НетДанных КодНепредставления=\"\" />", false},
        {"or empty: another form code", orEmpty, "KDP", code2, "<НетДанных КодНепредставления=\"\" />", false},
    };
    for (const auto &c : cases) {
        Context ctx = WithInput(c.input);
        ctx.FormCode = c.formCode;
        // Starts as true, so the cases that expect false show that the call clears a value left
        // over from before.
        ctx.ExplanationWithoutFtx = true;
        ctx.PeriodicityOverride = "2";
        WriteNoDataElement(ctx, c.form);
        EXPECT_EQ(Output(ctx), Lines{c.element}) << c.what;
        EXPECT_EQ(ctx.ExplanationWithoutFtx, c.explanation) << c.what;
        // The period section's periodicity is no concern of the no-data element.
        EXPECT_EQ(ctx.PeriodicityOverride, "2") << c.what;
    }
}

// The Пояснение lines written (ПротоколКонтроля cut off).
Lines Explanation(Context &ctx, std::span<const ExplanationSection> own = {}) {
    // One call writes both elements, Пояснение first. When there is nothing to explain,
    // ПротоколКонтроля is the first line and the result is empty. The context is taken by
    // reference so that a test can look at its flags afterwards.
    WriteExplanationAndProtocol(ctx, {}, own);
    Lines out;
    for (const TextView l : ctx.OutputLines) {
        if (l == "<ПротоколКонтроля>") break;
        out.push_back(l);
    }
    return out;
}

// The FTX texts come first and the form's own section after them, whatever their order in the
// input: KEL gives "т" and then "д" although FTX stands last. The own section is only an addition,
// so without FTX texts it is not written at all.
TEST(WriteExplanationAndProtocol, ExplanationSources) {
    // A form's own sections by form code, one read in place of another when it comes after it.
    constexpr ExplanationSection kOwn[] = {
        {"", "F115A_FTX"}, {"KEL", "F115A_FTX", "F115D_FTX"}, {"KMN", "F115BG_FTX"}};
    struct Case {
        const char *what;
        const char *formCode;
        Lines input;
        Lines expected;
    } cases[] = {
        {"FTX texts without quotes", "KME",
         {"BEGIN_FORM FTX FULL", "\"а\"", "\"\"", "\"б\"", "END_FORM FTX 0"},
         {"<Пояснение>", "а", "б", "</Пояснение>"}},
        {"no FTX", "KME", {"x"}, {}},
        {"every FTX section in its order, one without its END line too", "KME",
         {"BEGIN_FORM FTX", "\"а\"", "END_FORM FTX 0", "BEGIN_FORM FTX", "\"б\"", "BEGIN_FORM X FULL", "\"х\"",
          "END_FORM X 0", "BEGIN_FORM FTX", "\"в\"", "END_FORM FTX 0"},
         {"<Пояснение>", "а", "б", "в", "</Пояснение>"}},
        {"KEL: F115D_FTX after F115A_FTX replaces it", "KEL",
         {"BEGIN_FORM F115A_FTX FULL", "\"а\"", "END_FORM F115A_FTX 0", "BEGIN_FORM F115D_FTX FULL", "\"д\"",
          "END_FORM F115D_FTX 0", "BEGIN_FORM FTX FULL", "\"т\"", "END_FORM FTX 0"},
         {"<Пояснение>", "т", "д", "</Пояснение>"}},
        {"KEL: F115D_FTX before F115A_FTX does not count", "KEL",
         {"BEGIN_FORM F115D_FTX FULL", "\"д\"", "END_FORM F115D_FTX 0", "BEGIN_FORM F115A_FTX FULL", "\"а\"",
          "END_FORM F115A_FTX 0", "BEGIN_FORM FTX FULL", "\"т\"", "END_FORM FTX 0"},
         {"<Пояснение>", "т", "а", "</Пояснение>"}},
        {"KMN: F115BG_FTX", "KMN",
         {"BEGIN_FORM F115A_FTX FULL", "\"а\"", "END_FORM F115A_FTX 0", "BEGIN_FORM F115BG_FTX FULL", "\"г\"",
          "END_FORM F115BG_FTX 0", "BEGIN_FORM FTX FULL", "\"т\"", "END_FORM FTX 0"},
         {"<Пояснение>", "т", "г", "</Пояснение>"}},
        {"F115A_FTX alone is not a reason to write", "KTD",
         {"BEGIN_FORM F115A_FTX FULL", "\"а\"", "END_FORM F115A_FTX 0"}, {}},
    };
    for (const auto &c : cases) {
        Context ctx = WithInput(c.input);
        // Both codes get the same value, as the table of own sections is chosen by form code.
        ctx.FormCode = c.formCode;
        ctx.CurrentFormCode = c.formCode;
        EXPECT_EQ(Explanation(ctx, kOwn), c.expected) << c.what;
    }
    // A form without own sections reads none of them.
    Context ctx = WithInput({"BEGIN_FORM F115A_FTX FULL", "\"а\"", "END_FORM F115A_FTX 0", "BEGIN_FORM FTX FULL",
                             "\"т\"", "END_FORM FTX 0"});
    ctx.FormCode = ctx.CurrentFormCode = "KTD";
    EXPECT_EQ(Explanation(ctx), (Lines{"<Пояснение>", "т", "</Пояснение>"}));
}

TEST(WriteExplanationAndProtocol, ExtraTextsAndTheNoDataMark) {
    {
        Context ctx = WithInput({"x"});
        ctx.ExtraExplanation = "доп";
        // The extra text is reason enough to write the element, even with no FTX section in the
        // input.
        EXPECT_EQ(Explanation(ctx), (Lines{"<Пояснение>", "доп", "</Пояснение>"}));
        // Used up by the writing, so a later document of the same context does not repeat it.
        EXPECT_EQ(ctx.ExtraExplanation, "");
    }
    {
        // Prepared for the no-data code 2 but without text: not written.
        Context ctx = WithInput({"x"});
        ctx.ExplanationWithoutFtx = true;
        ctx.FtxMergedFlag = "s_ftx4";
        EXPECT_EQ(Explanation(ctx), Lines{});
        // Cleared even though nothing was written, so the mark of one document does not reach the
        // next.
        EXPECT_EQ(ctx.FtxMergedFlag, "");
    }
    // Merged texts still in ScratchLines are written once, in their place;
    // a no-data text the FTX section repeats, whole or as its first part, only there.
    struct Case {
        const char *what;
        // A no-data text of its own opens the element, before the FTX texts, with the extra "316"
        // last. When the FTX section begins with it, the leading copy is dropped and "316" moves
        // ahead of the FTX texts. "нетто" begins with "нет", so it counts as a repeat; "т нет"
        // only contains it and does not.
        Lines ftx, expected;
    } cases[] = {
        {"a text of its own", {"\"т\""}, {"<Пояснение>", "нет", "т", "316", "</Пояснение>"}},
        {"repeated whole", {"\"нет\""}, {"<Пояснение>", "316", "нет", "</Пояснение>"}},
        {"repeated as its first part", {"\"нет\"", "\"т\""}, {"<Пояснение>", "316", "нет", "т", "</Пояснение>"}},
        {"repeated as its cut first part", {"\"нетто\""}, {"<Пояснение>", "316", "нетто", "</Пояснение>"}},
        {"inside another text", {"\"т нет\""}, {"<Пояснение>", "нет", "т нет", "316", "</Пояснение>"}},
    };
    for (const Case &c : cases) {
        Lines input = {"BEGIN_FORM F024_FTX4 FULL", R"("1","нет")", "END_FORM F024_FTX4 0", "BEGIN_FORM FTX FULL"};
        input.insert(input.end(), c.ftx.begin(), c.ftx.end());
        input.push_back("END_FORM FTX 0");
        Context ctx = WithInput(input);
        ctx.ExtraExplanation = "316";
        // Has to run before Explanation: it rebuilds FTX with "нет" in front and leaves the merged
        // texts in ScratchLines, which the writer then must not write a second time.
        MergeFtx4Section(ctx, NoDataForm(Ftx4Merge::MarksNoData, NoData::SectionCode, "F024_FTX4"));
        EXPECT_EQ(Explanation(ctx), c.expected) << c.what;
    }
}

// The ПротоколКонтроля lines written.
Lines Protocol(const Lines &body, const std::string &identity = "KME", std::string_view instead = {}) {
    // The identity decides which section is read, KME_PROT for KME. `instead` names a section to
    // be preferred to it. The bodies used here have no FTX section, so the output starts with
    // ПротоколКонтроля.
    Context ctx = WithInput(body);
    ctx.CurrentFormCode = identity;
    WriteExplanationAndProtocol(ctx, instead);
    return Output(ctx);
}

// Takes the body by value because it adds the begin and end lines around it.
Lines Prot(const std::string &name, Lines body) {
    body.insert(body.begin(), "BEGIN_FORM " + name + "_PROT FULL");
    body.push_back("END_FORM " + name + "_PROT 0");
    return body;
}

// Also expected when there is a section but none of its rows gives a message.
const Lines kNoErrors = {"<ПротоколКонтроля>", "<Сообщение Статус=\"0\">Отчет без ошибок</Сообщение>",
                         "</ПротоколКонтроля>"};

TEST(WriteExplanationAndProtocol, ProtocolMessages) {
    // A row with a number and a code starts a message: W gives Статус 1, E gives 2, and Код is
    // what follows the letter, so W155999 becomes 155999. Rows without a code are added to the
    // open message with no blank put in, hence "серединаконец", and the text is escaped. In WE1
    // both letters are found, so the same text is written twice, each time with Код "E1".
    struct Case {
        const char *what;
        Lines input;
        Lines expected;
    } cases[] = {
        {"no section", {"x"}, kNoErrors},
        {"skipped codes only",
         Prot("KME", {R"("1: W155001 а")", R"("2: E110004 б")", R"("3: E155816 в")", R"("** итог")"}), kNoErrors},
        {"a warning with continuations",
         Prot("KME", {R"("1: W155999 начало")", R"(" середина")", R"("конец <x>")"}),
         {"<ПротоколКонтроля>", "<Сообщение Код=\"155999\" Статус=\"1\">", "1: W155999 начало серединаконец &lt;x&gt;",
          "</Сообщение>", "</ПротоколКонтроля>"}},
        {"an error, lines with \"** skipped",
         Prot("KME", {R"("**********")", R"("12: E024001 ошибка")"}),
         {"<ПротоколКонтроля>", "<Сообщение Код=\"024001\" Статус=\"2\">", "12: E024001 ошибка", "</Сообщение>",
          "</ПротоколКонтроля>"}},
        {"a code with both letters gives both; one with neither, none",
         Prot("KME", {R"("1: WE1 а")", R"("2: X1 б")"}),
         {"<ПротоколКонтроля>", "<Сообщение Код=\"E1\" Статус=\"1\">", "1: WE1 а", "</Сообщение>",
          "<Сообщение Код=\"E1\" Статус=\"2\">", "1: WE1 а", "</Сообщение>", "</ПротоколКонтроля>"}},
        {"neither letter only", Prot("KME", {R"("2: X1 б")"}), kNoErrors},
    };
    for (const auto &c : cases) EXPECT_EQ(Protocol(c.input), c.expected) << c.what;

    // A section read in place of the own one when there is one, the own one otherwise.
    const Lines own = Prot("KLE", {R"("1: W1 своя")"});
    // The own section stands first here, so the KBL case shows that the choice goes by name and
    // not by position.
    Lines both = own;
    const Lines kbl = Prot("KBL", {R"("1: W2 чужая")"});
    both.insert(both.end(), kbl.begin(), kbl.end());
    EXPECT_EQ(Protocol(own, "KLE", "KBL_PROT")[2], "1: W1 своя");
    EXPECT_EQ(Protocol(both, "KLE", "KBL_PROT")[2], "1: W2 чужая");
    // With no other section named, KBL_PROT is ignored even though it is in the input.
    EXPECT_EQ(Protocol(both, "KLE")[2], "1: W1 своя");
}

TEST(WriteExplanationAndProtocol, LeavesNoScratchFile) {
    Context ctx = WithInput(Prot("KME", {R"("1: W1 а")"}));
    ctx.CurrentFormCode = "KME";
    WriteExplanationAndProtocol(ctx);
    // Looked up through the context's own Files after a run that had a real message to write.
    EXPECT_FALSE(ctx.Files.Exists("temp22"));
}

}  // namespace
}  // namespace quarnxml
