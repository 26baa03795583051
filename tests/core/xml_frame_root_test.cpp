// The contents record, the report-kind rules and the root start tag.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/dispatch_table.h"
#include "core/identity.h"
#include "core/text.h"
#include "core/xml_frame.h"
#include "platform/errors.h"
#include "support/fixtures.h"

namespace quarnxml {
namespace {

// What one case varies, with defaults for the rest. No case expects a rule to write "вид" or
// "пер", so a case that expects these defaults shows that the rules left kind and periodicity
// alone. The designated initialisers of the cases must follow the order of declaration: with
// section moved behind body they no longer compile.
struct Report {
    std::string_view sodCode = "0409999";
    std::string_view okud = "0409999";
    std::string_view kind = "вид";
    std::string_view periodicity = "пер";
    std::string_view letter = "R";
    std::string_view formCode = "KXX";  // of the text report
    std::string_view identity = "KXX";  // CurrentFormCode
    int formKey = 0;
    std::string_view bankType;
    std::string_view pnkoPeriod;
    std::string_view reportDate = "2019-01-01";
    // A section after the contents section: its name and its body lines,
    // each ended by "\n" but the last.
    std::string_view section;
    std::string_view body;
};

// Joins the values into the one quoted line of the contents section. Counted from 1, as in
// SodFields, the code is value 1, the ОКУД 2, the kind 5, the periodicity 6, the id 13 and the
// letter 14. A value put in or taken out here shifts all later ones, and with them what the tests
// read.
std::string SodLine(const Report &r) {
    const std::string_view parts[] = {"\"", r.sodCode, "\",\"", r.okud, "\",\"urn:x\",\"ОЭС\",\"", r.kind, "\",\"",
                                      r.periodicity, "\",\"QUARN\",\"1\",\"01.01.2016\",\"2\",\"01.01.2017\",\"\",\"ID\",\"",
                                      r.letter, "\",\"\""};
    std::string line;
    for (std::string_view part : parts) line += part;
    return line;
}

// Sets by hand the state the header writer starts from and lays out the text report. SodFields is
// not filled here; that happens when WriteXmlHeader runs on the result.
Context Prepared(const Report &r) {
    Context ctx = test::MakeContext();
    ctx.FormCode = r.formCode;
    // Set apart from FormCode because the cases vary the two separately: KFL changes the identity
    // alone, KSK the form code alone.
    ctx.CurrentFormCode = r.identity;
    ctx.CurrentSodName = SodNameOf(r.identity);
    ctx.CurrentRootElement = std::string("Ф").append(r.sodCode);
    ctx.FormKey = r.formKey;
    ctx.Header.BNK_TYPE = r.bankType;
    ctx.Header.BNK_PNKO_PERIOD = r.pnkoPeriod;
    ctx.ReportDate = r.reportDate;
    ctx.InputLines.Add("BEGIN_FORM SOD_XX FULL");
    ctx.InputLines.Add(SodLine(r));
    ctx.InputLines.Add("END_FORM SOD_XX 0");
    // Without a name no section lines are added at all, as the cases "without section" need: there
    // the section is absent, not present and empty.
    if (!r.section.empty()) {
        ctx.InputLines.Add(std::string("BEGIN_FORM ").append(r.section).append(" FULL"));
        // Splits the body at its breaks. For "1" and "2" in quotes with a break between them,
        // seven characters, the first round ends at 3; the next starts at 4, where find gives npos
        // and min turns it into 7; from is then 8 and the loop ends. Because of <= an empty body
        // still gives one empty line.
        for (std::size_t from = 0, end; from <= r.body.size(); from = end + 1) {
            end = std::min(r.body.find('\n', from), r.body.size());
            ctx.InputLines.Add(r.body.substr(from, end - from));
        }
        ctx.InputLines.Add(std::string("END_FORM ").append(r.section).append(" 0"));
    }
    return ctx;
}

// The rules of the form of the report's key (none: the frame's alone).
const ToXmlRules &RulesOf(const Report &r) {
    // Static, because the function returns a reference and this object has to outlive the call.
    static const ToXmlRules kNone{};
    // Key 0 does not reach the table, and a key for which ConverterOf gives null ends the same
    // way, so a case may carry a key that has no converter.
    const FormDescriptor *form = r.formKey ? ConverterOf(r.formKey, Direction::ToXml) : nullptr;
    return form ? form->toXml : kNone;
}

// Hands back the changed context instead of the tag: the rules write their results into SodFields,
// where the tests can read them directly.
Context Header(const Report &r) {
    Context ctx = Prepared(r);
    WriteXmlHeader(ctx, RulesOf(r));
    return ctx;
}

// Where a form has rules of its own they win over those of the letter: with ОКУД 0409652 and
// letter T the periodicity is "суточная" under key 652, but "по требованию" without a form. A
// missing section has different results too: key 801 leaves both values as they were, key 250 from
// 01.04.2017 empties them.
TEST(WriteXmlHeader, ReportKindRules) {
    struct Case {
        const char *what;
        Report report;
        const char *kind;
        const char *periodicity;
    } cases[] = {
        {"letter T", {.letter = "T"}, "вид", "по требованию"},
        {"letter N", {.letter = "N"}, "вид", "нерегулярная"},
        {"letter T, then 0409652", {.okud = "0409652", .letter = "T", .formKey = 652}, "вид", "суточная"},
        {"0409715", {.okud = "0409715", .formKey = 715}, "вид", "еженедельная"},
        {"0409123 SP: daily becomes irregular", {.okud = "0409123", .formCode = "KSP", .formKey = 1232},
         "ПоКапиталу", "нерегулярная"},
        {"0409123 half-yearly", {.okud = "0409123", .formCode = "KLN", .formKey = 123, .section = "F123_PR",
          .body = "\"3\""},
         "ПНКО", "полугодовая"},
        {"0409123 section value with blanks counts as other",
         {.okud = "0409123", .formCode = "KLN", .formKey = 123, .section = "F123_PR", .body = "\"3\" "}, "вид", "пер"},
        {"0409155 quarterly", {.okud = "0409155", .formKey = 155, .section = "NF1555", .body = "\"1\"\n\"2\""},
         "СводПоНКО", "квартальная"},
        {"0409126", {.okud = "0409126", .formKey = 126, .section = "F126P", .body = "\"2 - Квартальная\""},
         "КО, НКО", "квартальная"},
        {"0409801 last line",
         {.okud = "0409801", .formKey = 801, .section = "PERIOD_EF", .body = R"("1","В1","П1")" "\n" R"("2","В2","П2")"},
         "В2", "П2"},
        {"0409801 without section", {.okud = "0409801", .formKey = 801}, "вид", "пер"},
        {"0409115 KEL", {.okud = "0409115", .formCode = "KEL", .formKey = 1151, .section = "F115A_PRP",
          .body = "\"2\""},
         "нерегулярный отчет", "нерегулярная"},
        {"0409115 KTD", {.okud = "0409115", .formCode = "KTD", .formKey = 115, .section = "F115A_PRP", .body = "\"3\""},
         "регулярный отчет", "полугодовая"},
        {"0409115 KMN", {.okud = "0409115", .formCode = "KMN", .formKey = 1152},
         "регулярный отчет по банковской группе", "квартальная"},
        {"0409406 without PERIOD_TL", {.okud = "0409406", .formKey = 406}, "", "пер"},
        {"0409406", {.okud = "0409406", .formKey = 406, .section = "PERIOD_TL", .body = R"("1","Уточненный")"},
         "Уточненный", "пер"},
        {"JN", {.formCode = "KJN", .formKey = 603, .section = "F603_PR", .body = "\"2\""}, "НКО", "квартальная"},
        {"0409501", {.okud = "0409501", .formKey = 501}, "вид", "месячная"},
        {"AZ", {.formCode = "KAZ", .formKey = 250, .section = "TIP_250", .body = "\"Полугодовая\""},
         "Отчет платеж. НКО", "полугодовая"},
        {"0409250 before 01.04.2017 ignores PERIOD_AZ",
         {.okud = "0409250", .formKey = 250, .reportDate = "2017-03-31", .section = "PERIOD_AZ",
          .body = R"("1","В","годовая")"},
         "вид", "пер"},
        {"0409250 from 01.04.2017",
         {.okud = "0409250", .formKey = 250, .reportDate = "2017-04-01", .section = "PERIOD_AZ",
          .body = R"("1","В","годовая")"},
         "В", "годовая"},
        {"0409250 without PERIOD_AZ", {.okud = "0409250", .formKey = 250, .reportDate = "2017-04-01"}, "", ""},
        {"0409260 without F260_PRIZN", {.okud = "0409260", .formKey = 260}, "ПНКО", ""},
        {"0409260 quarterly", {.okud = "0409260", .formKey = 260, .section = "F260_PRIZN", .body = "\"КВАРТАЛЬНАЯ\""},
         "КО", "квартальная"},
        {"KFL", {.identity = "KFL", .formKey = 1182, .section = "PERIOD_FL", .body = R"("1","К","МЕСЯЧНАЯ")"},
         "К", "месячная"},
        {"KFL without PERIOD_FL", {.identity = "KFL", .formKey = 1182}, "вид", "пер"},
        {"SOD_EK", {.identity = "KEK", .formKey = 2229}, "вид", "нерегулярная"},
        {"KRJ", {.identity = "KRJ", .formKey = 5013}, "вид", "нерегулярная"},
        {"SK", {.formCode = "KSK", .formKey = 1101}, "вид", "нерегулярная"},
        {"DO", {.formCode = "KDO", .formKey = 1102}, "вид", "по требованию"},
        {"0409117 SI N", {.okud = "0409117", .formCode = "KSI", .formKey = 117, .bankType = "N"},
         "регулярный отчет", "квартальная"},
        {"0409117 SI B", {.okud = "0409117", .formCode = "KSI", .formKey = 117, .bankType = "B"},
         "регулярный отчет", "месячная"},
        {"0409117 BK", {.okud = "0409117", .formCode = "KBK", .formKey = 1175},
         "нерегулярный отчет по юр.лицам-некредитным организациям и физ.лицам", "нерегулярная"},
        {"0409102 GE P 2", {.okud = "0409102", .formCode = "KGE", .formKey = 102, .bankType = "P", .pnkoPeriod = "2"},
         "Сводный по НКО", "полугодовая"},
        {"0409102 GE P, April", {.okud = "0409102", .formCode = "KGE", .formKey = 102, .bankType = "P",
          .reportDate = "2019-04-01"},
         "Сводный по КО", "квартальная"},
        {"0409102 GE P, July", {.okud = "0409102", .formCode = "KGE", .formKey = 102, .bankType = "P",
          .reportDate = "2019-07-01"},
         "Сводный по НКО", "полугодовая"},
        {"0409102 GE P, May", {.okud = "0409102", .formCode = "KGE", .formKey = 102, .bankType = "P",
          .reportDate = "2019-05-01"},
         "вид", "пер"},
        {"0409102 GE not P", {.okud = "0409102", .formCode = "KGE", .formKey = 102, .bankType = "B", .pnkoPeriod = "2"},
         "Сводный по КО", "квартальная"},
        {"0409102 ZJ", {.okud = "0409102", .formCode = "KZJ", .formKey = 1021},
         "Сводный по КО (по требованию ТУ)", "нерегулярная"},
        {"0409110 K7 not P", {.okud = "0409110", .formCode = "K7", .formKey = 110}, "вид", "месячная"},
        {"0409110 K7 P 2", {.okud = "0409110", .formCode = "K7", .formKey = 110, .bankType = "P", .pnkoPeriod = "2"},
         "вид", "полугодовая"},
        {"0409110 other code", {.okud = "0409110", .formCode = "KSK", .formKey = 1101}, "вид", "нерегулярная"},
        {"0409402 OA", {.okud = "0409402", .formCode = "KOA", .formKey = 402}, "Основной", "месячная"},
        {"key 258, empty overrides", {.formKey = 258}, "", ""},
        // A form's rules run for that form alone.
        {"another form's ОКУД", {.okud = "0409715", .formKey = 24}, "вид", "пер"},
        {"no form: the frame's rules alone", {.okud = "0409652", .letter = "T"}, "вид", "по требованию"},
    };
    for (const auto &c : cases) {
        const Context ctx = Header(c.report);
        EXPECT_EQ(ctx.SodFields[5], c.kind) << c.what;
        EXPECT_EQ(ctx.SodFields[6], c.periodicity) << c.what;
    }

    // Report has no members for the overrides, so this case is set up by hand. Key 258 takes both
    // values from the context as they are; the table above shows that empty overrides empty the
    // fields.
    Context withOverrides = Prepared({.formKey = 258});
    withOverrides.ReportKindOverride = "К258";
    withOverrides.PeriodicityOverride = "П258";
    // The temporary Report may end with this statement, since RulesOf returns a reference to the
    // form's rules or to its own static, not into its argument.
    WriteXmlHeader(withOverrides, RulesOf({.formKey = 258}));
    EXPECT_EQ(withOverrides.SodFields[5], "К258");
    EXPECT_EQ(withOverrides.SodFields[6], "П258");
}

// The root tag's lines, each without its CR LF.
std::vector<std::string> TagLines(const std::string &tag) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // p is the position of the next break, and p + 2 skips its CR and LF. For "a", a break and "b"
    // the loop adds "a" and moves start to 3.
    for (std::size_t p; (p = tag.find("\r\n", start)) != std::string::npos; start = p + 2)
        out.push_back(tag.substr(start, p - start));
    // The rest after the last break is added even when it is empty, so the result holds at least
    // one line and back() may be called on it.
    out.push_back(tag.substr(start));
    return out;
}

std::vector<std::string> TagLines(const Report &r) {
    Context ctx = Prepared(r);
    return TagLines(WriteXmlHeader(ctx, RulesOf(r)));
}

// Checks the tag by position. The root with its xmlns, УникИдОЭС and ВидОЭС come first, so index 3
// is КодФормы; index 4 is ОКУД or, where a form leaves that out, ОтчДата. An ОКУД written empty is
// not the same as one left out: the UP3A and 800P cases keep the two apart.
TEST(WriteXmlHeader, FormCodeAndOkudOfTheTag) {
    struct Case {
        const char *what;
        Report report;
        std::string_view codeLines[2];       // lines 4 and 5 of the tag (КодФормы, ОКУД or ОтчДата)
        const char *kind;                    // ВидОтчета written
    } cases[] = {
        {"0409155D", {.sodCode = "0409155D", .okud = "", .formKey = 1551},
         {" КодФормы=\"0409155\"", " ОКУД=\"0409155\""},
         "вид"},
        {"800I keeps 0409805", {.sodCode = "800I", .okud = "0409805", .formKey = 8002},
         {" КодФормы=\"800I\"", " ОКУД=\"0409805\""},
         "вид"},
        {"800I other", {.sodCode = "800I", .okud = "0409801", .formKey = 8002},
         {" КодФормы=\"800I\"", " ОКУД=\"0409802\""}, "вид"},
        {"800I placeholder", {.sodCode = "800I", .okud = "", .formKey = 8002},
         {" КодФормы=\"800I\"", " ОКУД=\"0409802\""}, "вид"},
        {"UP1", {.sodCode = "UP1", .okud = "", .formKey = 5555}, {" КодФормы=\"UP1\"", " ОКУД=\"0409999\""}, "вид"},
        {"UP3A: ОКУД cleared", {.sodCode = "UP3A", .okud = "0409999", .formKey = 3339},
         {" КодФормы=\"UP3A\"", " ОКУД=\"\""}, "вид"},
        {"renamed without ОКУД", {.sodCode = "UP3B", .formKey = 3340}, {" КодФормы=\"UP3\"", " ОтчДата=\"2019-01-01\""},
         "Совершенные сделки"},
        {"not renamed with ОКУД", {.sodCode = "UP3A", .okud = "0409999", .formKey = 3340},
         {" КодФормы=\"UP3A\"", " ОКУД=\"\""}, "вид"},
        {"a form that renames nothing: the contents' code", {.sodCode = "UP4B", .formKey = 5560},
         {" КодФормы=\"UP4B\"", " ОтчДата=\"2019-01-01\""}, "вид"},
        {"no form: ОКУД kept and written", {.sodCode = "800P", .okud = "0409999"},
         {" КодФормы=\"800P\"", " ОКУД=\"0409999\""}, "вид"},
        {"800P: no ОКУД", {.sodCode = "800P", .formKey = 8000},
         {" КодФормы=\"800P\"", " ОтчДата=\"2019-01-01\""}, "вид"},
    };
    for (const auto &c : cases) {
        const std::vector<std::string> lines = TagLines(c.report);
        // Guards the indexes below: a tag without ОКУД has eight lines, one with it nine. ASSERT
        // leaves the whole test, so the cases after a short tag do not run.
        ASSERT_GE(lines.size(), 8u) << c.what;
        EXPECT_EQ(lines[3], c.codeLines[0]) << c.what;
        EXPECT_EQ(lines[4], c.codeLines[1]) << c.what;
        // Counted from the end, because a missing ОКУД moves the lines behind it: ВидОтчета has
        // index 6 of nine lines but 5 of eight.
        EXPECT_EQ(lines[lines.size() - 3], " ВидОтчета=\"" + std::string(c.kind) + "\"") << c.what;
    }
    EXPECT_EQ(Header({.sodCode = "0409155D"}).SodFields[1], "0409155D");
    // A form's alias changes the code of the tag alone, and only the code it names.
    for (const char *code : {"0409155D", "0409155E"}) {
        Context aliased = Prepared({.sodCode = code});
        // The pair gives the code to match and the code to write. "0409155E" shares all but its
        // last letter with the first and goes out unchanged, so the whole code has to match. The
        // std::string makes the comparison one of text; two const char pointers would compare
        // addresses.
        EXPECT_EQ(TagLines(WriteXmlHeader(aliased, {.rootFormCode = {"0409155D", "0409155"}}))[3],
                  code == std::string("0409155D") ? " КодФормы=\"0409155\"" : " КодФормы=\"0409155E\"");
        EXPECT_EQ(aliased.SodFields[1], code);
    }
    // A stray quote in the report line stays inside its attribute.
    Context quoted = Prepared({});
    quoted.SignDate = "2019-01-10";
    quoted.FormTime = "12\"30:00";
    EXPECT_EQ(TagLines(WriteXmlHeader(quoted)).back(), " ДатаВремяФормирования=\"2019-01-10T12&quot;30:00\">");
    EXPECT_EQ(TagLines(Report{.sodCode = "UP6", .formKey = 6666}).size(), 8u);
    EXPECT_EQ(TagLines(Report{.sodCode = "0409024"}).size(), 9u);
}

// Of two records in the contents section the last one counts, as a whole: what it leaves empty or
// out is filled with x's, not taken from the record before it, so field 5 does not come out as
// "вид".
TEST(WriteXmlHeader, ContentsRecordAndPlaceholders) {
    Context ctx = test::MakeContext();
    ctx.CurrentRootElement = "Ф0409024";
    ctx.InputLines.Add("BEGIN_FORM SOD_ME FULL");
    ctx.InputLines.Add(R"("0409024","0409024","urn:first","ОЭС","вид","пер","QUARN","1","01.01.2016","2","01.01.2017","","ID","R","0")");
    // The second value is there but empty, and those from the fourth on are missing; fields 2 and
    // 5 show that both kinds of gap are filled.
    ctx.InputLines.Add(R"("0409024","","urn:second")");
    ctx.InputLines.Add("END_FORM SOD_ME 0");
    const std::string tag = WriteXmlHeader(ctx);
    EXPECT_EQ(ctx.SodFields[2], "xxxxxxx");
    EXPECT_EQ(ctx.SodFields[3], "urn:second");
    EXPECT_EQ(ctx.SodFields[5], "xxxxxxxxxxxxxxxxxxxxxx");
    EXPECT_EQ(ctx.SodFields[9], "xx.xx.xxxx");
    EXPECT_EQ(ctx.SodFields[14], "xxxxxxxxxxxxxx");
    // This field gets no x's. Nor may it keep the "0" of the first record, since a "0" here marks
    // a report without data.
    EXPECT_EQ(ctx.SodFields[15], "");
    EXPECT_EQ(ctx.ScratchLines.Count(), 2);
    EXPECT_EQ(TagLines(tag)[3], " КодФормы=\"0409024\"");
    // A missing id becomes a new GUID instead of x's; the "ID" of the first record would fail this
    // check.
    EXPECT_TRUE(test::IsGuid(ctx.SodFields[13])) << ctx.SodFields[13];

    // Without any contents section the header is still written, with x's and a generated id.
    Context empty = test::MakeContext();
    WriteXmlHeader(empty);
    EXPECT_EQ(empty.SodFields[1], "xxxxxxx");
    EXPECT_EQ(empty.SodFields[3], "xxxxxxxxxxxxxxxxxxxxxxxxxxxxx");
    EXPECT_EQ(empty.SodFields[13].size(), 36u);

    // Each call writes its own declaration: form 800I writes two documents.
    WriteXmlHeader(empty);
    // Two calls leave exactly two lines, both declarations. The root tag is not among them:
    // WriteXmlHeader returns it, and the caller has to add it.
    EXPECT_EQ(empty.OutputLines.Count(), 2);
    EXPECT_EQ(empty.OutputLines[1], "<?xml version=\"1.0\" encoding=\"windows-1251\"?>");
}

// The form's answer stays for the later steps; a form without the hook
// marks no report, also after one that marked it.
TEST(WriteXmlHeader, AsksTheFormWhetherItMarksTheReport) {
    ToXmlRules rules;
    // Compares text, so "12" does not match "0012" although the numbers are equal.
    rules.marksReport = [](const Context &ctx) { return ctx.RegNum == "0012"; };
    for (const char *regNum : {"0012", "12"}) {
        Context ctx = Prepared({});
        ctx.RegNum = regNum;
        WriteXmlHeader(ctx, rules);
        EXPECT_EQ(ctx.ReportMarked, regNum == std::string_view("0012")) << regNum;
        // With the number the hook would accept, a false answer can come only from the missing
        // hook. In the first round the flag is true before this second call, so the call has to
        // reset it.
        ctx.RegNum = "0012";
        WriteXmlHeader(ctx);
        EXPECT_FALSE(ctx.ReportMarked) << regNum;
    }
}

// Under key 250 the result depends on whether the report date lies before 01.04.2017, so the date
// has to be converted, and one that does not convert ends the header with an exception. A
// malformed date and an empty one give different messages.
TEST(WriteXmlHeader, ReportDatesThatDoNotConvert) {
    struct Case {
        const char *what;
        Report report;
        const char *message;
    } cases[] = {
        {"0409250, malformed date", {.okud = "0409250", .formKey = 250, .reportDate = "2019-1-1"},
         "недопустимая дата 2019-1-1"},
        {"0409250, no date", {.okud = "0409250", .formKey = 250, .reportDate = ""}, "'' is not a valid date"},
    };
    for (const auto &c : cases) {
        Context ctx = Prepared(c.report);
        ctx.RegNum = "1481";
        // A try block instead of EXPECT_THROW, because the text of the exception is checked too.
        // ADD_FAILURE marks a call that returned normally.
        try {
            WriteXmlHeader(ctx, RulesOf(c.report));
            ADD_FAILURE() << c.what << ": no failure";
        } catch (const std::exception &e) {
            EXPECT_STREQ(e.what(), c.message) << c.what;
        }
    }
    // Other forms never read the date here.
    EXPECT_NO_THROW(Header({.okud = "0409251", .formKey = 251, .reportDate = "2019-1-1"}));
    EXPECT_NO_THROW(Header({.okud = "0409024", .reportDate = ""}));
}

}  // namespace
}  // namespace quarnxml
