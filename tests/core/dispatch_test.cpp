/*
 * Follows a report from its raw text to the converter that answers it. Text opening with
 * BEGIN_REPORT gets its key from the form code table, XML from its root element and attributes,
 * and the key then picks a row of the dispatch list, which holds a converter or none for each
 * direction. Small builders make bare reports without a metadata version, so a converter's own
 * complaint about version or date proves that it was reached. Recognition and conversion write
 * FormKey and CurrentFormCode into the context, which is why each report gets a new one.
 */
#include "core/dispatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/conv2.h"
#include "core/dispatch_table.h"
#include "core/errors.h"
#include "support/fixtures.h"

namespace quarnxml {
namespace {

// Every form key with its text-to-XML and XML-to-text entry ("" for none).
struct KeyRow {
    // Numeric form of the form number, so leading zeros are gone: the row "024" of the form code
    // table has key 24 here.
    std::int32_t key;
    // Compared only for being empty or not, here and in the next field. The name itself documents
    // which entry a key uses; keys 110, 1101 and 1102, for example, share one.
    const char *quarnToXml;
    const char *xmlToQuarn;
};
// The number of rows must equal that of the dispatch list, so connecting a new key means adding a
// row here too. Key 6521 is the one row without a text-to-XML entry; eight others lack the way
// back.
const KeyRow kKeyRows[] = {
    {24,    "QuarnToXml24",     "XmlToQuarn24"},
    {25,    "QuarnToXml25",     ""},
    {51,    "QuarnToXml51",     "XmlToQuarn51"},
    {70,    "QuarnToXml70",     "XmlToQuarn70"},
    {102,   "QuarnToXml102",    "XmlToQuarn102"},
    {110,   "QuarnToXml110",    "XmlToQuarn110"},
    {115,   "QuarnToXml115",    "XmlToQuarn115"},
    {117,   "QuarnToXml117",    "XmlToQuarn117"},
    {118,   "QuarnToXml118",    "XmlToQuarn118"},
    {119,   "QuarnToXml119",    "XmlToQuarn119"},
    {122,   "QuarnToXml122",    "XmlToQuarn122"},
    {123,   "QuarnToXml123",    "XmlToQuarn123"},
    {126,   "QuarnToXml126",    "XmlToQuarn126"},
    {127,   "QuarnToXml127",    "XmlToQuarn127"},
    {155,   "QuarnToXml155",    "XmlToQuarn155"},
    {157,   "QuarnToXml157",    "XmlToQuarn157"},
    {202,   "QuarnToXml202",    "XmlToQuarn202"},
    {212,   "QuarnToXml212",    "XmlToQuarn212"},
    {250,   "QuarnToXml250",    "XmlToQuarn250"},
    {251,   "QuarnToXml251",    "XmlToQuarn251"},
    {257,   "QuarnToXml257",    "XmlToQuarn257"},
    {258,   "QuarnToXml258",    "XmlToQuarn258"},
    {260,   "QuarnToXml260",    "XmlToQuarn260"},
    {301,   "QuarnToXml301",    "XmlToQuarn301"},
    {302,   "QuarnToXml302",    "XmlToQuarn302"},
    {345,   "QuarnToXml345",    "XmlToQuarn345"},
    {354,   "QuarnToXml354",    "XmlToQuarn354"},
    {401,   "QuarnToXml401",    "XmlToQuarn401"},
    {402,   "QuarnToXml402",    "XmlToQuarn402"},
    {404,   "QuarnToXml404",    "XmlToQuarn404"},
    {406,   "QuarnToXml406",    "XmlToQuarn406"},
    {410,   "QuarnToXml410",    "XmlToQuarn410"},
    {501,   "QuarnToXml501",    "XmlToQuarn501"},
    {603,   "QuarnToXml603",    "XmlToQuarn603"},
    {608,   "QuarnToXml608",    "XmlToQuarn608"},
    {639,   "QuarnToXml639",    "XmlToQuarn639"},
    {652,   "QuarnToXml652",    "XmlToQuarn652"},
    {703,   "QuarnToXml703",    "XmlToQuarn703"},
    {706,   "QuarnToXml706",    ""},
    {707,   "QuarnToXml707",    "XmlToQuarn707"},
    {708,   "QuarnToXml708",    "XmlToQuarn708"},
    {709,   "QuarnToXml709",    "XmlToQuarn709"},
    {710,   "QuarnToXml710",    "XmlToQuarn710"},
    {714,   "QuarnToXml714",    "XmlToQuarn714"},
    {715,   "QuarnToXml715",    "XmlToQuarn715"},
    {801,   "QuarnToXml801",    "XmlToQuarn801"},
    {815,   "QuarnToXml815",    "XmlToQuarn815"},
    {816,   "QuarnToXml816",    ""},
    {817,   "QuarnToXml817",    ""},
    {818,   "QuarnToXml818",    "XmlToQuarn818"},
    {901,   "QuarnToXml901",    "XmlToQuarn901"},
    {906,   "QuarnToXml906",    "XmlToQuarn906"},
    {907,   "QuarnToXml907",    "XmlToQuarn907"},
    {908,   "QuarnToXml908",    "XmlToQuarn908"},
    {1021,  "QuarnToXml1021",   "XmlToQuarn1021"},
    {1022,  "QuarnToXml1022",   "XmlToQuarn1022"},
    {1101,  "QuarnToXml110",    "XmlToQuarn110"},
    {1102,  "QuarnToXml110",    "XmlToQuarn110"},
    {1119,  "QuarnToXml1119",   "XmlToQuarn1119"},
    {1151,  "QuarnToXml115",    "XmlToQuarn115"},
    {1152,  "QuarnToXml115",    "XmlToQuarn115"},
    {1171,  "QuarnToXml1171",   "XmlToQuarn1171"},
    {1172,  "QuarnToXml1172",   "XmlToQuarn1172"},
    {1173,  "QuarnToXml1173",   "XmlToQuarn1173"},
    {1174,  "QuarnToXml1174",   "XmlToQuarn1174"},
    {1175,  "QuarnToXml1175",   "XmlToQuarn1175"},
    {1181,  "QuarnToXml1181",   "XmlToQuarn1181"},
    {1182,  "QuarnToXml1182",   "XmlToQuarn1182"},
    {1231,  "QuarnToXml123",    "XmlToQuarn123"},
    {1232,  "QuarnToXml123",    "XmlToQuarn123"},
    {1551,  "QuarnToXml155",    "XmlToQuarn155"},
    {1571,  "QuarnToXml1571",   "XmlToQuarn1571"},
    {2229,  "QuarnToXml2229",   "XmlToQuarn2229"},
    {3161,  "QuarnToXml3161",   ""},
    {3162,  "QuarnToXml3162",   ""},
    {3339,  "QuarnToXml3339",   "XmlToQuarn3339"},
    {3340,  "QuarnToXml3340",   "XmlToQuarn3340"},
    {4444,  "QuarnToXml4444",   "XmlToQuarn4444"},
    {4449,  "QuarnToXml4449",   "XmlToQuarn4449"},
    {4450,  "QuarnToXml4450",   "XmlToQuarn4450"},
    {5011,  "QuarnToXml501",    "XmlToQuarn501"},
    {5012,  "QuarnToXml5012",   "XmlToQuarn501"},
    {5013,  "QuarnToXml5013",   "XmlToQuarn501"},
    {5555,  "QuarnToXml5555",   "XmlToQuarn5555"},
    {5559,  "QuarnToXml5559",   "XmlToQuarn5559"},
    {5560,  "QuarnToXml5560",   "XmlToQuarn5560"},
    {6031,  "QuarnToXml603",    "XmlToQuarn603"},
    {6032,  "QuarnToXml6032",   "XmlToQuarn603"},
    {6033,  "QuarnToXml6032",   "XmlToQuarn603"},
    {6521,  "",                 "XmlToQuarn652"},
    {6666,  "QuarnToXml6666",   "XmlToQuarn6666"},
    {8000,  "QuarnToXml8000",   "XmlToQuarn8000"},
    {8002,  "QuarnToXml8002",   "XmlToQuarn8002"},
    {8005,  "QuarnToXml8005",   "XmlToQuarn8005"},
    {8008,  "QuarnToXml8008",   "XmlToQuarn8008"},
    {8013,  "QuarnToXml8013",   "XmlToQuarn8013"},
    {8151,  "QuarnToXml815",    "XmlToQuarn815"},
    {8161,  "QuarnToXml816",    ""},
    {29393, "QuarnToXml29393",  ""},
};

// "BEGIN_REPORT " is 13 characters long, which puts the code at characters 14 to 16, where
// recognition reads it; after a code of two letters the blank that follows fills the third place
// and is trimmed. No metadata version is written, so a converter that demands one refuses the
// report with a message the dispatcher does not use.
std::string Quarn(std::string_view code) {
    return "BEGIN_REPORT " + std::string(code) + " 01.01.2024 01.01.2024 10:00\r\nEND_REPORT 0\r\n";
}

// An XML report with the root `root` ("Ф0409024") and its attributes.
std::string Xml(std::string_view root, std::string_view attrs = {}, std::string_view body = {}) {
    // The declaration with its line break takes 47 characters, so the root begins at position 48,
    // well inside the window that ends at 79. The namespace names neither form nor version, which
    // makes version-checking converters answer with their refusal. The attributes need no leading
    // blank, as one already follows the namespace.
    return "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<" + std::string(root) +
           " xmlns=\"urn:cbr-ru:rep\" " + std::string(attrs) + ">\r\n" + std::string(body) + "</" +
           std::string(root) + ">\r\n";
}

// `head` padded with "x" to `length` characters, then `tail`.
std::string At(std::string head, std::size_t length, std::string_view tail, char pad = 'x') {
    // With positions counted from 1 the tail begins at length + 1, so a length of 78 puts it at
    // 79. The head must not be longer than the length, because resizing would then cut it.
    head.resize(length, pad);
    return head + std::string(tail);
}

// Recognition alone, without running a converter, so keys that have no converter can be tested as
// well. The result 0 stands for a text that gives no key.
std::int32_t XmlKey(std::string_view text) {
    Context ctx = test::MakeContext();
    return RecognizeXmlKey(ctx, text);
}

std::int32_t QuarnKey(std::string_view text) {
    Context ctx = test::MakeContext();
    return RecognizeQuarnKey(ctx, text);
}

// The table's shape as the regulator's codes have it: each row one code
// with the first letters K, F and G (the G code also first for forms 0409212
// and 0409202), no code in two rows, every row a number.
TEST(FormCodeTable, RowsAreOneCodeUnderThreeLettersEachInOneRow) {
    const auto rows = FormCodeRows();
    // Stops the test on a wrong count, since the first and last rows are read below and would not
    // exist in an empty table.
    ASSERT_EQ(rows.size(), 102u);
    std::set<std::string_view> codes;
    for (const FormCodeRow &r : rows) {
        SCOPED_TRACE(r.number);
        const bool gFirst = r.number == "212" || r.number == "202";
        EXPECT_EQ(r.kCode.substr(0, 1), gFirst ? "G" : "K");
        // The three codes of a row differ in the first letter alone, as in KZE, FZE and GZE, so
        // the F and G codes are checked by putting their letter before the rest of the first
        // column.
        EXPECT_EQ(r.fCode, "F" + std::string(r.kCode.substr(1)));
        EXPECT_EQ(r.gCode, "G" + std::string(r.kCode.substr(1)));
        // Only the F and G codes go into the set. In the rows of 212 and 202 the first column
        // repeats the G code, so inserting that column as well would report a row as clashing with
        // itself. Where the first column starts with K, the checks above tie its uniqueness to
        // that of the F code.
        EXPECT_TRUE(codes.insert(r.fCode).second);
        EXPECT_TRUE(codes.insert(r.gCode).second);
        EXPECT_FALSE(r.number.empty());
        EXPECT_EQ(r.number.find_first_not_of("0123456789"), std::string_view::npos);
    }
    EXPECT_EQ(rows.front().kCode, "KZE");
    EXPECT_EQ(rows.back().kCode, "KTO");
}

TEST(FormCodeTable, NumberListNamesEveryRowInOrder) {
    // The refusal of an unknown XML report ends with this list, so its order, repeated numbers and
    // last blank are part of a message that other tests compare letter by letter.
    const std::string list = FormNumberList();
    EXPECT_TRUE(list.starts_with("345 115 1151 1152 119 155 1551 652 354 707 "));
    EXPECT_TRUE(list.ends_with(" 3161 3162 6666 816 8161 801 706 29393 817 817 "));
    // Leading zeros stay, repeated numbers are repeated.
    for (const char *part : {" 070 ", " 024 ", " 051 025 ", " 818 818 ", " 5555 5555 ", " 202 202 "})
        EXPECT_NE(list.find(part), std::string::npos) << part;
    // One blank after each of the 102 numbers and none elsewhere: a doubled or dropped separator
    // changes the count.
    EXPECT_EQ(std::count(list.begin(), list.end(), ' '), 102);
}

TEST(QuarnRecognition, CodesOfEveryKindOfRowGiveTheirKey) {
    struct Case {
        const char *code;
        // Zero is expected where a row has no code with that first letter. Form 212 has GEA and
        // FEA but not KEA, form 202 has GIH but not KIH, and X is none of the three letters.
        std::int32_t key;
    } cases[] = {
        {"KZE", 345},  {"FZE", 345},  {"GZE", 345},     // the first row, each letter
        {"KTO", 817},  {"KSM", 817},                    // the last row and its twin
        {"KME", 24},   {"FME", 24},   {"GME", 24},      // a number with a leading zero
        {"KTE", 70},   {"KHC", 51},   {"KVP", 25},
        {"K8", 501},   {"F7", 110},   {"G4", 301},      // codes of two letters
        {"KK", 302},   {"FK", 302},
        {"GEA", 212},  {"FEA", 212},                    // the G code in the first column
        {"GIH", 202},  {"GJH", 202},  {"FJH", 202},
        {"KEL", 1151}, {"KVO", 8151}, {"KSO", 8161},    // form keys of four digits
        {"KGL", 29393},                                 // and of five
        {"KTM", 818},  {"KWO", 818},  {"KAJ", 5555},    // two rows of one number
        {"KBJ", 5555}, {"KCJ", 4444}, {"KDJ", 4444},
        {"KEA", 0},    {"KIH", 0},    {"XME", 0},       // no such code
    };
    for (const Case &c : cases) {
        Context ctx = test::MakeContext();
        EXPECT_EQ(RecognizeQuarnKey(ctx, Quarn(c.code)), c.key) << c.code;
        // The key is returned and also left in the context, where the converters and the later
        // tests read it. For an unknown code both are 0.
        EXPECT_EQ(ctx.FormKey, c.key) << c.code;
    }
}

TEST(QuarnRecognition, ReadsCharacters14To16Trimmed) {
    struct Case {
        const char *text;
        std::int32_t key;
    } cases[] = {
        {"BEGIN_REPORT  KME 01.01.2024", 0},  // the code is "KM"
        {"BEGIN_REPORT", 0},
        {"BEGIN_REPORT\r\n", 0},
        {"BEGIN_REPORTxKME", 24},  // character 13 is not examined
        {"BEGIN_REPORT KMEX", 24},
        {"BEGIN_REPORT\tK7\t01.01.2024", 110},
        {"BEGIN_REPORT K8", 501},
        {"BEGIN_REPORT KK 01.01.2024", 302},
        {"BEGIN_REPORT kme", 0},
        {"BEGIN_REPORT KEA", 0},  // form 0409212 has no K code
        {"BEGIN_REPORT XXX", 0},
    };
    // In "BEGIN_REPORT  KME" characters 14 to 16 are " KM", trimmed to "KM", which is no code,
    // hence 0. In "BEGIN_REPORT KMEX" they are "KME" and the X is not looked at, hence 24. A tab
    // is trimmed like a blank, letters must be capitals, and an input that ends before character
    // 14 yields an empty code and so 0.
    for (const Case &c : cases) EXPECT_EQ(QuarnKey(c.text), c.key) << c.text;
}

bool HasKindRules(std::string_view number) {
    // Compared as prefixes, so the longer numbers built on these forms, such as 1151, 1175 or
    // 8151, are left out together with them.
    for (const char *p : {"115", "118", "117", "815", "123", "102"})
        if (number.starts_with(p)) return true;
    return false;
}

TEST(XmlRecognition, EveryNumberedRootGivesItsKey) {
    for (const FormCodeRow &r : FormCodeRows()) {
        // In these forms the report kind takes part in choosing the key, so a root with nothing
        // but a periodicity need not give the form's own number: form 0409123 without a kind gives
        // 1231. They are covered by KindRulesOfTheSixForms.
        if (HasKindRules(r.number)) continue;
        const std::string root = "Ф0409" + std::string(r.number);
        // The root keeps the number's leading zeros while the key drops them: "Ф0409024" must give
        // 24. The conversion works in base 10, so the zero does not make the number octal.
        const std::int32_t n = std::stoi(std::string(r.number));
        EXPECT_EQ(XmlKey(Xml(root, "Периодичность=\"месячная\"")), n) << r.number;
        EXPECT_EQ(XmlKey(Xml(root)), n) << r.number;
        // An irregular report gets the number with a 1 appended: 119 becomes 119 * 10 + 1 = 1191.
        // Forms 714, 25 and 801 keep their number. The rule holds whether or not the result has a
        // converter, since recognition does not ask for one.
        const std::int32_t irregular = (n == 714 || n == 25 || n == 801) ? n : n * 10 + 1;
        EXPECT_EQ(XmlKey(Xml(root, "Периодичность=\"нерегулярная\"")), irregular) << r.number;
    }
}

TEST(XmlRecognition, IrregularReportsOfTheNumberedForms) {
    struct Case {
        const char *root;
        std::int32_t key;
    } cases[] = {
        {"Ф0409119", 1191}, {"Ф0409652", 6521}, {"Ф0409155", 1551}, {"Ф0409157", 1571}, {"Ф0409501", 5011},
        {"Ф0409110", 1101}, {"Ф0409603", 6031}, {"Ф0409070", 701},  {"Ф0409714", 714},  {"Ф0409025", 25},
        {"Ф0409801", 801},
    };
    for (const Case &c : cases) EXPECT_EQ(XmlKey(Xml(c.root, "Периодичность=\"нерегулярная\"")), c.key) << c.root;
    // The mark is the attribute of the first element that carries one, as XML writes it.
    EXPECT_EQ(XmlKey(Xml("Ф0409119", "Периодичность = 'нерегулярная'")), 1191);
    // The periodicity stands inside the value of another attribute here, and in the next check
    // inside the text of an element. Neither is an attribute of its own, so the key stays 119; a
    // plain search for the words would find both and give 1191.
    EXPECT_EQ(XmlKey(Xml("Ф0409119", "А='Периодичность=\"нерегулярная\"'")), 119);
    EXPECT_EQ(XmlKey(Xml("Ф0409119", "", "<Пояснение>Периодичность=\"нерегулярная\"</Пояснение>")), 119);
}

TEST(XmlRecognition, AnyControlByteEndsTheRootName) {
    const std::string head = "<?xml version=\"1.0\"?>\r\n<Ф0409024";
    // The byte under test is all that separates the root name from the namespace attribute. It is
    // printed as a number because control bytes would not show in a failure message.
    for (const char *after : {" ", "\r\n", "\n", "\t", "\x01"})
        EXPECT_EQ(XmlKey(head + after + "xmlns=\"urn:cbr-ru:rep\">"), 24) << int(after[0]);
    // A name followed at once by ">" or "/" is not recognised, so a bare "<Ф0409024>" gives 0, and
    // a further digit makes it a different name.
    for (const char *after : {">", "5 ", "/"})
        EXPECT_EQ(XmlKey(head + after + " xmlns=\"urn:cbr-ru:rep\">"), 0) << after;
    // At the end of the input the line break that ends every input follows.
    EXPECT_EQ(XmlKey("<?xml version=\"1.0\"?>\r\n<Ф0409024"), 24);
    // Attributes on lines of their own, as valid XML may be written.
    EXPECT_EQ(XmlKey("<?xml version=\"1.0\"?>\r\n<Ф0409117\r\n  xmlns=\"urn:cbr-ru:rep\"\r\n"
                     "  ВидОтчета=\"регулярный отчет\"\r\n\tПериодичность=\"квартальная\">"),
              117);
}

TEST(XmlRecognition, WindowsCountPositionsFrom1) {
    // The root element must begin at position 79 at the latest.
    EXPECT_EQ(XmlKey(At("<?xml ", 78, "<Ф0409024 xmlns=\"u\">")), 24);
    // One character further than the check above: a length of 79 puts the root at position 80,
    // outside the window, and with no other rule holding the key is 0.
    EXPECT_EQ(XmlKey(At("<?xml ", 79, "<Ф0409024 xmlns=\"u\">")), 0);
    EXPECT_EQ(XmlKey(At("<?xml ", 78, "<Ф0409024\r\nxmlns=\"u\">")), 24);
    // A closed declaration padded with blanks keeps the text well-formed up to the root, which the
    // padding with "x" inside an open declaration does not.
    const std::string declaration = "<?xml version=\"1.0\"?>";
    EXPECT_EQ(XmlKey(At(declaration, 78, "<Ф0409801 xmlns=\"u\">", ' ')), 801);
    EXPECT_EQ(XmlKey(At(declaration, 79, "<Ф0409801 xmlns=\"u\">", ' ')), 801);  // its root anywhere

    // The irregular mark counts when it begins at position 379 at the latest.
    const std::string root119 = "<?xml <Ф0409119 xmlns=\"u\" ";
    // The mark begins at 379 here and at 380 in the next check. Missing that window does not make
    // the report unknown; it falls back to the regular key 119.
    EXPECT_EQ(XmlKey(At(root119, 378, "Периодичность=\"нерегулярная\">", ' ')), 1191);
    EXPECT_EQ(XmlKey(At(root119, 379, "Периодичность=\"нерегулярная\">", ' ')), 119);

    // The kind rules of a form apply when its root name begins at 79 at the latest.
    const std::string root345 = "<?xml <Ф0409345 xmlns=\"u\" ";
    // Two numbered roots stand in one text. At position 79 the second, whose form has kind rules,
    // takes over from 345; at 80 it is out of reach and 345 stays. The last two checks repeat the
    // limit without the first root, where being out of reach leaves 0.
    EXPECT_EQ(XmlKey(At(root345, 78, "<Ф0409115 ВидОтчета=\"регулярный отчет\">")), 115);
    EXPECT_EQ(XmlKey(At(root345, 79, "<Ф0409115 ВидОтчета=\"регулярный отчет\">")), 345);
    EXPECT_EQ(XmlKey(At("<?xml ", 78, "<Ф0409115 ВидОтчета=\"регулярный отчет\">")), 115);
    EXPECT_EQ(XmlKey(At("<?xml ", 79, "<Ф0409115 ВидОтчета=\"регулярный отчет\">")), 0);
}

// The six forms weigh kind and periodicity differently. For 118 both count: "регулярный отчет" is
// accepted monthly and quarterly but gives 0 half-yearly. For 815 the kind is compared without
// regard to case and decides alone in these cases. For 123 the exact spelling "ПоТребТУ" gives
// 123, while other kinds, the same word in small letters, or no kind give 1231.
TEST(XmlRecognition, KindRulesOfTheSixForms) {
    struct Case {
        const char *root;
        const char *kind;  // nullptr: no ВидОтчета
        const char *period;
        // Zero means that the root is known but no rule of its form accepts the pair, so the
        // report counts as unrecognised instead of falling back to the plain form number.
        std::int32_t key;
    } cases[] = {
        {"Ф0409115", "регулярный отчет", "месячная", 115},
        {"Ф0409115", "нерегулярный отчет", "нерегулярная", 1151},
        {"Ф0409115", "регулярный отчет по банковской группе", "квартальная", 1152},
        {"Ф0409115", "иной отчет", "месячная", 0},
        {"Ф0409118", "регулярный отчет по банковской группе", "квартальная", 1181},
        {"Ф0409118", "регулярный отчет по банковской группе", "месячная", 0},
        {"Ф0409118", "регулярный отчет", "месячная", 118},
        {"Ф0409118", "регулярный отчет", "квартальная", 118},
        {"Ф0409118", "регулярный отчет", "полугодовая", 0},
        {"Ф0409118", "нерегулярный отчет", "нерегулярная", 1182},
        {"Ф0409118", "Отчет по требованию", "нерегулярная", 1182},
        {"Ф0409118", "Отчет по нарушениям", "нерегулярная", 1182},
        {"Ф0409118", "Отчет по требованию", "месячная", 0},
        {"Ф0409117", "регулярный отчет", "квартальная", 117},
        {"Ф0409117", "регулярный отчет", "месячная", 117},
        {"Ф0409117", "нерегулярный отчет", "нерегулярная", 1171},
        {"Ф0409117", "нерегулярный отчет по запросу", "нерегулярная", 1171},
        {"Ф0409117", "регулярный отчет по банковской группе", "квартальная", 1172},
        {"Ф0409117", "нерегулярный отчет о сделках, планируемых к совершению", "нерегулярная", 1173},
        {"Ф0409117", "нерегулярный отчет о совершенных сделках", "нерегулярная", 1174},
        {"Ф0409117", "нерегулярный отчет по юр.лицам-некредитным организациям и физ.лицам", "нерегулярная", 1175},
        {"Ф0409117", "нерегулярный отчет", "квартальная", 0},
        {"Ф0409815", "Консолидированный отчет", "квартальная", 815},
        {"Ф0409815", "консолидированный ОТЧЕТ", "квартальная", 815},
        {"Ф0409815", "Неконсолидированный отчет", "нерегулярная", 8151},
        {"Ф0409815", "НЕКОНСОЛИДИРОВАННЫЙ ОТЧЕТ", "квартальная", 8151},
        {"Ф0409815", "Отчет", "квартальная", 0},
        {"Ф0409123", "ПоТребТУ", "нерегулярная", 123},
        {"Ф0409123", "потребту", "месячная", 1231},
        {"Ф0409123", "любой", "месячная", 1231},
        {"Ф0409123", nullptr, "месячная", 1231},
        {"Ф0409102", "Сводный по реорганизуемой КО", "нерегулярная", 1022},
        {"Ф0409102", "Сводный по КО (по требованию ТУ)", "нерегулярная", 1021},
        {"Ф0409102", "Сводный по НКО", "полугодовая", 102},
        {"Ф0409102", "Сводный по КО", "квартальная", 102},
        {"Ф0409102", "Сводный по КО", "полугодовая", 0},
    };
    for (const Case &c : cases) {
        // The periodicity must be given in every row, since a null pointer must not be appended to
        // a string; only the kind may be null, and then its attribute is left out altogether.
        std::string attrs = std::string("Периодичность=\"") + c.period + "\"";
        if (c.kind) attrs = std::string("ВидОтчета=\"") + c.kind + "\" " + attrs;
        EXPECT_EQ(XmlKey(Xml(c.root, attrs)), c.key) << c.root << " " << (c.kind ? c.kind : "-") << " " << c.period;
    }
    // The first ВидОтчета of the text counts, wherever it stands.
    EXPECT_EQ(XmlKey(Xml("Ф0409115", "", "<Данные ВидОтчета=\"нерегулярный отчет\"/>\r\n")), 1151);
}

// Named roots follow rules apart from the numbered ones. Some have a fallback: Ф800I with an
// unknown kind still gives 8002, and ФUP5 with form code UP5 gives 4450. Others have none: ФUP3
// and ФUP4 without a known kind give 0. A root name must match whole, so Ф800IX is unknown.
TEST(XmlRecognition, TestsOnTheRootElement) {
    struct Case {
        std::string text;
        std::int32_t key;
    } cases[] = {
        {Xml("Ф800I"), 8002},
        {Xml("Ф800I", "ВидОтчета=\"Раздел 5 формы 805\""), 8005},
        {Xml("Ф800I", "ВидОтчета=\"иной\""), 8002},
        {Xml("Ф800P"), 8000},
        {Xml("Ф800P", "ВидОтчета=\"813БГ\""), 8013},
        {Xml("Ф800P", "ВидОтчета=\"808БГ\""), 8008},
        {Xml("ФAFL"), 51},
        {Xml("ФUP1"), 5555},
        {Xml("ФUP6"), 6666},
        {Xml("ФUP2"), 4444},
        {Xml("ФUPN2", "КодФормы=\"UPN2\""), 2229},
        {Xml("ФUPN1", "КодФормы=\"UPN1\""), 1119},
        {Xml("ФUP3", "КодФормы=\"UP3\" ВидОтчета=\"Сделки, предполагаемые к совершению\""), 3339},
        {Xml("ФUP3", "КодФормы=\"UP3\" ВидОтчета=\"Совершенные сделки\""), 3340},
        {Xml("ФUP3", "КодФормы=\"UP3\" ВидОтчета=\"Иные сделки\""), 0},
        {Xml("ФUP4", "КодФормы=\"UP4\" ВидОтчета=\"Обязательства, предполагаемые к исполнению\""), 5559},
        {Xml("ФUP4", "КодФормы=\"UP4\" ВидОтчета=\"Исполненные обязательства\""), 5560},
        {Xml("ФUP4", "КодФормы=\"UP4\""), 0},
        {Xml("ФUP5", "КодФормы=\"UP5A\""), 4449},
        {Xml("ФUP5", "КодФормы=\"UP5B\""), 4450},
        {Xml("ФUP5", "КодФормы=\"UP5\""), 4450},
        {Xml("ФBICSW"), 0},
        {Xml("Ф800IX"), 0},
        {"<?xml version=\"1.0\"?>\r\n<Ф800I\r\nxmlns=\"u\">", 8002},
        // They hold over the root element's window rules and the last that holds decides.
        {Xml("Ф0409024", "КодФормы=\"UPN1\""), 1119},
        {Xml("ФUP2", "КодФормы=\"UPN1\""), 4444},
        {At("<?xml version=\"1.0\"?>", 500, "<Ф800P xmlns=\"u\">", ' '), 8000},
        // Attributes as XML writes them, whatever the quotes and blanks.
        {Xml("Ф800P", "ВидОтчета='808БГ'"), 8008},
        {Xml("Ф800I", "ВидОтчета = \"Раздел 5 формы 805\""), 8005},
        {Xml("ФUP4", "КодФормы\r\n=\t'UP4' ВидОтчета='Исполненные обязательства'"), 5560},
        {Xml("ФUP5", "КодФормы=\"UP&#53;A\""), 4449},
        // Only the root counts: a mark inside another element, a value, a text or a CDATA section is none.
        {Xml("Ф800I", "", "<Ф800P />"), 8002},
        {Xml("Ф0409118", "ВидОтчета=\"регулярный отчет\" Периодичность=\"месячная\"", "<Ф0409801 />"), 118},
        {Xml("ФUP5", "КодФормы=\"UP5A\"", "<Данные КодФормы=\"UP5B\"/>"), 4449},
        {Xml("Ф800P", "", "<Пояснение>ВидОтчета=\"813БГ\"</Пояснение>"), 8000},
        {Xml("Ф800P", "", "<Пояснение><![CDATA[<Ф800I ВидОтчета=\"808БГ\">]]></Пояснение>"), 8000},
        {Xml("ФUP4", "КодФормы=\"UP4\" ВидОтчета=\"Исполненные обязательства\" РасшИО='Прочее, КодФормы=\"UP5A\"'"),
         5560},
    };
    // Values are compared after the XML is read, not as raw text: "UP&#53;A" holds a character
    // reference for the digit 5, so it equals "UP5A" and gives 4449. A form code can also overrule
    // a numbered root, as UPN1 on Ф0409024 gives 1119 and not 24.
    for (const Case &c : cases) EXPECT_EQ(XmlKey(c.text), c.key) << c.text;
}

// When rules of several forms hold, the later order wins.
TEST(XmlRecognition, TheOrderOfTheRulesDecidesBetweenForms) {
    // More than one rule can hold for a text. Ф800I gives 8002 even with an unknown kind, so the
    // rule of 8002 still holds when the kind is "Раздел 5 формы 805"; the result 8005 shows that
    // the narrower rule has the later order. Giving a broad rule a later order than a narrow one
    // would hide the narrow one.
    struct Case {
        std::string text;
        std::int32_t key;
    } cases[] = {
        {Xml("ФUP2", "КодФормы=\"UP5\""), 4444},
        {Xml("ФUP5", "КодФормы=\"UP5\""), 4450},
        {Xml("Ф800P", "ВидОтчета=\"813БГ\""), 8013},
        {Xml("Ф800I", "ВидОтчета=\"Раздел 5 формы 805\""), 8005},
        {Xml("Ф0409801", "КодФормы=\"UPN2\""), 2229},
        {Xml("ФUP2", "КодФормы=\"UP5A\""), 4444},
    };
    for (const Case &c : cases) EXPECT_EQ(XmlKey(c.text), c.key) << c.text;
}

// Two rules of one order would leave the winner to the dispatch list.
TEST(XmlRecognition, RuleOrdersAreUniqueAcrossForms) {
    std::vector<std::pair<std::int32_t, std::int32_t>> orders;  // order, key
    for (const DispatchRow &r : DispatchRows()) {
        // The rules are read from the XML-to-text converter of a row; a row without one has
        // nothing to contribute.
        if (!r.toText) continue;
        for (const XmlAnywhereRule &rule : r.toText->recognition.anywhere) orders.emplace_back(rule.order, r.key);
    }
    // Sorting brings equal orders next to each other, so comparing neighbours is enough to find a
    // duplicate. Equal orders are then sorted by key, which lets the message name both forms.
    std::sort(orders.begin(), orders.end());
    for (std::size_t i = 1; i < orders.size(); ++i)
        EXPECT_NE(orders[i - 1].first, orders[i].first)
            << "order " << orders[i].first << " of keys " << orders[i - 1].second << " and " << orders[i].second;
}

// A rule gives the key of the descriptor that holds it: a text of its
// marks alone is recognised as that form.
TEST(XmlRecognition, EachRuleGivesTheKeyOfItsForm) {
    // Counted so that the test cannot pass by finding no rules; the check after the loops needs at
    // least one.
    int rules = 0;
    for (const DispatchRow &r : DispatchRows()) {
        if (!r.toText) continue;
        for (const XmlAnywhereRule &rule : r.toText->recognition.anywhere) {
            ++rules;
            // The descriptor's own key must agree with the row that points to it. A descriptor
            // with such rules that is shared by rows of different keys would fail here, as its
            // rules could name just one of them.
            EXPECT_EQ(r.toText->key, r.key) << "order " << rule.order;
            // A neutral root name for rules made of attributes alone. It must not be a root that
            // another rule knows, or that rule could decide instead.
            std::string root = "Документ", attrs, body;
            bool rooted = false;
            for (const XmlMark &mark : {rule.first, rule.second}) {
                // A document has one root, so the first root mark names it and a second one
                // becomes an element inside the body.
                if (mark.kind == XmlMarkKind::Root && !rooted) {
                    root.assign(mark.value);
                    rooted = true;
                } else if (mark.kind == XmlMarkKind::Root) {
                    body.append("<").append(mark.value).append(" />\r\n");
                } else if (mark.kind != XmlMarkKind::None) {
                    // Whatever is neither a root, nor empty, nor a form code is written as
                    // ВидОтчета. A new kind of mark needs a branch here, otherwise it would be
                    // tested under the wrong attribute.
                    attrs.append(mark.kind == XmlMarkKind::FormCode ? "КодФормы=\"" : "ВидОтчета=\"");
                    attrs.append(mark.value).append("\" ");
                }
            }
            EXPECT_EQ(XmlKey(Xml(root, attrs, body)), r.key) << "order " << rule.order;
        }
    }
    EXPECT_GT(rules, 0);
}

// Code "-1" covers input that is neither format and XML of no convertible form, "-2" a text report
// whose code gives no key, and "-2222" XML that cannot be read. The opening must be exactly "<?xml
// " at the very start: a blank before it, capital letters or a tab after it make the input neither
// format.
TEST(Dispatch, RefusalMessagesAreExact) {
    const std::string xmlRefusal = "Это XML, но не ф.ф. " + FormNumberList();
    struct Case {
        std::string input;
        const char *code;
        std::string message;
    } cases[] = {
        {"hello", "-1", "Это не XML и не Quarn"},
        {" <?xml version=\"1.0\"?>", "-1", "Это не XML и не Quarn"},
        {"<?XML version=\"1.0\"?>", "-1", "Это не XML и не Quarn"},
        {"<?xml\tversion=\"1.0\"?>", "-1", "Это не XML и не Quarn"},
        {Xml("Ф0409999"), "-1", xmlRefusal},
        {Xml("ФBICSW"), "-1", xmlRefusal},
        {Xml("Ф0409118", "ВидОтчета=\"регулярный отчет\" Периодичность=\"полугодовая\""), "-1", xmlRefusal},
        {Xml("Ф0409119", "Периодичность=\"нерегулярная\""), "-1", xmlRefusal},     // key 1191
        {Xml("Ф0409025", "Периодичность=\"нерегулярная\""), "-1", xmlRefusal},     // key 25
        {At("<?xml version=\"1.0\"?>", 79, "<Ф0409024 xmlns=\"u\"/>", ' '), "-1", xmlRefusal},
        // An XML report is read only when it is XML.
        {"<?xml version=\"1.0\"?>\r\n<Ф0409024 a=1/>", "-2222",
         "Некорректный XML-file: значение атрибута без кавычек a, строка 2, позиция 13"},
        {"<?xml version/\"1.0\"?>\r\n<Ф0409024/>", "-2222",
         "Некорректный XML-file: атрибут без значения version, строка 1, позиция 14"},
        {"BEGIN_REPORT", "-2", "Это Quarn, но не ф.ф. "},
        {Quarn("XXX"), "-2", "Это Quarn, но не ф.ф. "},
        {"BEGIN_REPORT  KME", "-2", "Это Quarn, но не ф.ф. "},
    };
    for (const Case &c : cases) {
        // Positions in the messages count characters from 1 within a line. In "<Ф0409024 a=1/>"
        // the name takes 2 to 9, the blank 10, "a" 11 and "=" 12, so the unquoted value stands at
        // 13. In the broken declaration "version" takes 7 to 13 and the slash stands at 14.
        const Conversion r = test::RunConversion(c.input);
        EXPECT_EQ(r.code, c.code) << c.input;
        EXPECT_EQ(r.message, c.message) << c.input;
        // A refusal hands back no partial output, only the code and the message.
        EXPECT_EQ(r.result, "") << c.input;
    }
}

// A key whose converter is not built yet is refused exactly like a key
// without one: every form code of such a key, and a few XML reports, among
// them those of the keys that have no converter at all.
TEST(Dispatch, KeyWithoutABuiltConverterIsRefusedLikeAKeyWithout) {
    int refused = 0;
    for (const FormCodeRow &r : FormCodeRows()) {
        const std::int32_t key = std::stoi(std::string(r.number));
        // Keys with a converter are passed over, so the loop follows the state of the dispatch
        // list and needs no change when a converter is connected.
        if (ConverterOf(key, Direction::ToXml)) continue;
        const Conversion c = test::RunConversion(Quarn(r.kCode));
        EXPECT_EQ(c.code, "-2") << r.kCode;
        EXPECT_EQ(c.message, "Это Quarn, но не ф.ф. ") << r.kCode;
        ++refused;
    }
    const std::string xmlRefusal = "Это XML, но не ф.ф. " + FormNumberList();
    struct Case {
        std::int32_t key;
        std::string input;
    } cases[] = {
        {117, Xml("Ф0409117", "ВидОтчета=\"регулярный отчет\" Периодичность=\"квартальная\"")},
        {354, Xml("Ф0409354")},
        {4444, Xml("ФUP2")},
        // Irregular reports of these forms make keys no converter has.
        {6391, Xml("Ф0409639", "Периодичность=\"нерегулярная\"")},
        {9061, Xml("Ф0409906", "Периодичность=\"нерегулярная\"")},
        {9071, Xml("Ф0409907", "Периодичность=\"нерегулярная\"")},
        {9081, Xml("Ф0409908", "Периодичность=\"нерегулярная\"")},
    };
    for (const Case &c : cases) {
        // Keys 117, 354 and 4444 are skipped when their converters stand in the list. Those made
        // by appending 1 to an irregular report's number, such as 906 to 9061, belong to no row,
        // so they keep the final count above zero even when every form code has its converter.
        if (ConverterOf(c.key, Direction::ToText)) continue;
        // The context is made here, not inside a helper, because FormKey is read afterwards: it
        // shows that the report was recognised and refused only for want of a converter.
        Context ctx = test::MakeContext();
        const Conversion r = ConvertInContext(ctx, {}, c.input);
        EXPECT_EQ(ctx.FormKey, c.key);
        EXPECT_EQ(r.code, "-1") << c.key;
        EXPECT_EQ(r.message, xmlRefusal) << c.key;
        ++refused;
    }
    EXPECT_GT(refused, 0);
}

// Each key of these forms reaches its own converters from its three codes
// and from its root's attributes: the converter, not the dispatcher, answers
// (the report names no version). XML to text may settle the key itself:
// form 0409155 from the root's periodicity, whichever row led there.
TEST(DispatchList, FormKeysReachTheirConvertersBothWays) {
    // Expected refusals of the individual converters, compared to the letter, including doubled
    // blanks and the differing words between the versions. They are wanted results, so they change
    // together with the message of the converter.
    constexpr const char *k155 = "версии МетаДанных<>urn:cbr-ru:rep0409155:v0.1.4.2  или v1.0.4.5";
    constexpr const char *k102 = "версии МетаДанных<>urn:cbr-ru:rep0409102:v1.0.4.3";
    constexpr const char *k122 = "версии МетаДанных<>urn:cbr-ru:rep0409122:v0.1.4.2 и <> v1.0.4.5";
    constexpr const char *k117A = "версии МетаДанных<>urn:cbr-ru:rep0409117:v0.1.4.5 или <> v1.0.4.5";
    constexpr const char *k117C = "версии МетаДанных<>urn:cbr-ru:rep0409117:v0.1.4.5";
    constexpr const char *k501 = "версии МетаДанных<>urn:cbr-ru:rep0409501:v2.0.4.5";
    struct Case {
        std::int32_t key;
        // The letters are the form code without its first one: "GE" is tested as KGE, FGE and GGE,
        // and "8" as K8, F8 and G8.
        const char *letters, *root, *attrs;
        std::int32_t xmlKey;  // 0: the key
        const char *xmlLetters;  // nullptr: the letters
        const char *xmlRefusal;
    } cases[] = {
        {102, "GE", "Ф0409102", "ВидОтчета=\"Сводный по КО\" Периодичность=\"квартальная\"", 0, nullptr, k102},
        {102, "GE", "Ф0409102", "ВидОтчета=\"Сводный по НКО\" Периодичность=\"полугодовая\"", 0, nullptr, k102},
        {1021, "ZJ", "Ф0409102", "ВидОтчета=\"Сводный по КО (по требованию ТУ)\" Периодичность=\"нерегулярная\"", 0,
         nullptr, k102},
        {1022, "JS", "Ф0409102", "ВидОтчета=\"Сводный по реорганизуемой КО\" Периодичность=\"нерегулярная\"", 0,
         nullptr, k102},
        {122, "UN", "Ф0409122", "", 0, nullptr, k122},
        {122, "UN", "Ф0409122", "Периодичность=\"суточная\"", 0, nullptr, k122},
        {155, "LE", "Ф0409155", "Периодичность=\"месячная\"", 0, nullptr, k155},
        // Form 0409501 takes its variant from ВидОтчета; another kind keeps the dispatcher's key.
        {501, "8", "Ф0409501", "ВидОтчета=\"КО\" Периодичность=\"месячная\"", 0, nullptr, k501},
        {5011, "IM", "Ф0409501", "ВидОтчета=\"ПоТребТУ\" Периодичность=\"нерегулярная\"", 0, nullptr, k501},
        {5012, "PJ", "Ф0409501", "ВидОтчета=\"Планируемые сделки\" Периодичность=\"нерегулярная\"", 0, nullptr, k501},
        {5013, "RJ", "Ф0409501", "ВидОтчета=\"Совершенные сделки\" Периодичность=\"месячная\"", 0, nullptr, k501},
        {501, "8", "Ф0409501", "ВидОтчета=\"Иной\" Периодичность=\"нерегулярная\"", 5011, "IM", k501},
        {1551, "BL", "Ф0409155", "Периодичность=\"нерегулярная\"", 0, nullptr, k155},
        {155, "LE", "Ф0409155", "Периодичность=\"суточная\"", 1551, "BL", k155},
        {345, "ZE", "Ф0409345", "", 0, nullptr,
         "версии МетаДанных<>urn:cbr-ru:rep0409345:v0.1.4.2 или urn:cbr-ru:rep0409345:v0.1.4.5"},
        {354, "AB", "Ф0409354", "", 0, nullptr, "версии МетаДанных<>urn:cbr-ru:rep0409354:v0.1.4.5"},
        {117, "SI", "Ф0409117", "ВидОтчета=\"регулярный отчет\" Периодичность=\"месячная\"", 0, nullptr, k117A},
        {1171, "XK", "Ф0409117", "ВидОтчета=\"нерегулярный отчет по запросу\" Периодичность=\"нерегулярная\"", 0,
         nullptr, k117A},
        {1172, "KR", "Ф0409117",
         "ВидОтчета=\"регулярный отчет по банковской группе\" Периодичность=\"квартальная\"", 0, nullptr, k117A},
        {1173, "NJ", "Ф0409117",
         "ВидОтчета=\"нерегулярный отчет о сделках, планируемых к совершению\" Периодичность=\"нерегулярная\"", 0,
         nullptr, k117C},
        {1174, "OJ", "Ф0409117",
         "ВидОтчета=\"нерегулярный отчет о совершенных сделках\" Периодичность=\"нерегулярная\"", 0, nullptr,
         k117C},
        {1175, "BK", "Ф0409117",
         "ВидОтчета=\"нерегулярный отчет по юр.лицам-некредитным организациям и физ.лицам\" "
         "Периодичность=\"нерегулярная\"",
         0, nullptr, k117C},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.key) + " " + c.attrs);
        const DispatchRow *row = FindDispatchRow(c.key);
        // A missing row or converter ends the whole test here, because the lines below read
        // through the pointers.
        ASSERT_NE(row, nullptr);
        ASSERT_NE(row->toXml, nullptr);
        // In these forms one descriptor serves both directions, so the row must hold the same
        // pointer twice.
        EXPECT_EQ(row->toText, row->toXml);
        for (const char *first : {"K", "F", "G"}) {
            Context ctx = test::MakeContext();
            const Conversion r = ConvertInContext(ctx, {}, Quarn(first + std::string(c.letters)));
            EXPECT_EQ(ctx.FormKey, c.key);
            // Whichever of the three letters the report used, the context holds the code with K,
            // so later steps meet one spelling per form variant.
            EXPECT_EQ(ctx.CurrentFormCode, "K" + std::string(c.letters));
            EXPECT_EQ(r.message, "в Quarn-file отсутствует версия МетаДанных");
        }
        Context ctx = test::MakeContext();
        const Conversion r = ConvertInContext(ctx, {}, Xml(c.root, c.attrs));
        // The key is read after the conversion because the converter may replace the one it was
        // called with. Form 0409155 with periodicity "суточная" is recognised as 155 and ends as
        // 1551. An irregular 0409501 is recognised as 501 * 10 + 1 = 5011; the kind "Планируемые
        // сделки" turns that into 5012, while an unknown kind leaves 5011.
        EXPECT_EQ(ctx.FormKey, c.xmlKey ? c.xmlKey : c.key);
        EXPECT_EQ(ctx.CurrentFormCode, "K" + std::string(c.xmlLetters ? c.xmlLetters : c.letters));
        EXPECT_EQ(r.message, c.xmlRefusal);
    }
}

TEST(DispatchList, HoldsEveryKeyWithItsEntryNames) {
    // The rows stand in the order of the form code table, the keys here by number.
    ASSERT_EQ(DispatchRows().size(), std::size(kKeyRows));
    for (const KeyRow &want : kKeyRows) {
        ASSERT_NE(FindDispatchRow(want.key), nullptr) << want.key;
        const DispatchRow &got = *FindDispatchRow(want.key);
        EXPECT_EQ(got.key, want.key);
        // A converter stands exactly where the key has an entry.
        EXPECT_EQ(got.toXml != nullptr, *want.quarnToXml != '\0') << want.key;
        EXPECT_EQ(got.toText != nullptr, *want.xmlToQuarn != '\0') << want.key;
        // The direct lookup by key and direction must give the same pointer as the row, so callers
        // may use either way.
        EXPECT_EQ(ConverterOf(want.key, Direction::ToXml), got.toXml) << want.key;
        EXPECT_EQ(ConverterOf(want.key, Direction::ToText), got.toText) << want.key;
    }
    for (std::int32_t key : {25, 706, 816, 817, 3161, 3162, 8161, 29393}) {
        ASSERT_NE(FindDispatchRow(key), nullptr) << key;
        EXPECT_EQ(ConverterOf(key, Direction::ToText), nullptr) << key;
    }
    ASSERT_NE(FindDispatchRow(6521), nullptr);
    EXPECT_EQ(ConverterOf(6521, Direction::ToXml), nullptr);
    // Keys that recognition can produce without a row: 0 for an unknown report, 1191 and 8181 for
    // irregular ones. The lookup must answer null for these and for numbers outside the range of
    // the list, negative ones included, and the converter lookup must cope with the absent row.
    for (std::int32_t key : {0, 1, 1191, 8181, 99999, -24}) {
        EXPECT_EQ(FindDispatchRow(key), nullptr) << key;
        EXPECT_EQ(ConverterOf(key, Direction::ToXml), nullptr) << key;
        EXPECT_EQ(ConverterOf(key, Direction::ToText), nullptr) << key;
    }
}

TEST(DispatchList, TextPathReachesEveryTextEntryButThatOf4449) {
    std::set<std::int32_t> fromCodes;
    for (const FormCodeRow &r : FormCodeRows()) fromCodes.insert(std::stoi(std::string(r.number)));
    std::set<std::int32_t> withTextEntry;
    // Key 4449 has a text-to-XML converter but no form code leads to it, so it is left out before
    // the sets are compared. Key 6521 drops out by itself, having no such converter.
    for (const DispatchRow &r : DispatchRows())
        if (r.toXml && r.key != 4449) withTextEntry.insert(r.key);
    // The set merges numbers that have two rows. The 102 code rows less the second ones of 202,
    // 817, 818, 4444 and 5555 make 97 keys, and so do the 99 dispatch rows less 4449 and 6521. A
    // code without a converter or a converter without a code breaks the equality.
    EXPECT_EQ(fromCodes, withTextEntry);
}

// Every key of the first-generation converters, with a form code that gives
// it. A key is marked landed once its converters are connected; the engineer
// who connects one marks it here.
struct FirstGenerationKey {
    std::int32_t key;
    // A code with K that leads to the key. Keys 817 and 818 are reached from two codes each and
    // therefore stand in the table twice.
    const char *code;
    bool toText;  // the key has an XML-to-text converter too
    bool landed;
};
const FirstGenerationKey kFirstGeneration[] = {
    {24, "KME", true, true},     {257, "KHM", true, true},    {258, "KXM", true, true},
    {3161, "KVI", false, true},  {3162, "KKN", false, true}, {401, "KDD", true, true},
    {402, "KOA", true, true},    {404, "KPB", true, true},   {708, "KDP", true, true},
    {714, "KTP", true, true},    {715, "KYP", true, true},    {801, "KEF", true, true},
    {815, "KPM", true, true},   {8151, "KVO", true, true},  {816, "KRM", false, true},
    {8161, "KSO", false, true},  {817, "KSM", false, true},   {817, "KTO", false, true},
    {818, "KTM", true, true},    {818, "KWO", true, true},
};

TEST(DispatchList, EveryFirstGenerationKeyReachesItsConverter) {
    for (const FirstGenerationKey &k : kFirstGeneration) {
        SCOPED_TRACE(k.code);
        const DispatchRow *row = FindDispatchRow(k.key);
        ASSERT_NE(row, nullptr);
        // For a key not yet marked, only the presence of its row is demanded. Setting the mark
        // turns on the checks of both directions and of the conversion itself.
        if (!k.landed) continue;
        EXPECT_NE(row->toXml, nullptr);
        EXPECT_EQ(row->toText != nullptr, k.toText);
        // The report reaches the converter, not the dispatcher's refusal.
        const Conversion r = test::RunConversion(Quarn(k.code));
        // Code "-2" is the dispatcher's refusal of a text report. Whatever else comes back was
        // decided by the converter, even when it is a refusal too.
        EXPECT_NE(r.code, "-2") << r.message;
    }
}

// A report that reaches a converter: the key it works under, and the
// converter's own answer.
struct Reached {
    std::string input;
    // Key found in the context after the conversion, which can differ from the recognised one
    // where a converter settles the variant itself.
    std::int32_t key;
    const char *code;
    std::string message;
};

// Runs each report in a context of its own, so a key left by one case cannot pass for the result
// of the next. The checks do not stop at a failure, and since they all fail at the same place in
// this helper, the input is printed to tell the cases apart.
void ExpectReached(std::span<const Reached> cases) {
    for (const Reached &c : cases) {
        Context ctx = test::MakeContext();
        const Conversion r = ConvertInContext(ctx, {}, c.input);
        EXPECT_EQ(ctx.FormKey, c.key) << c.input;
        EXPECT_EQ(r.code, c.code) << c.input;
        EXPECT_EQ(r.message, c.message) << c.input;
    }
}

// The keys of forms 0409118, 0409119, 0409123, 0409126 and 0409127 reach
// their converters both ways: each answers with its own result or refusal.
TEST(DispatchList, KeysOfForms118To127ReachTheirConverters) {
    // Shared by the three keys of form 0409118: the root's attributes choose the key, but the
    // version check and its message are the same for all three.
    const char *refusal118 =
        "версии МетаДанных не равна urn:cbr-ru:rep0409118:v0.1.4.5 или urn:cbr-ru:rep0409118:v2.1.4.5 или "
        "urn:cbr-ru:rep0409118:v3.0.4.5";
    // An answer of "0" with an empty message, as for the XML of 0409127, is success: that
    // direction demands no version. Key 1232 is tested from its text code alone, because the XML
    // of form 0409123 leads to 123 or 1231.
    const Reached cases[] = {
        {Quarn("KUD"), 118, "-1", "в Quarn-file отсутствует версия МетаДанных"},
        {Quarn("KKO"), 1181, "-1", "в Quarn-file отсутствует версия МетаДанных"},
        {Quarn("KFL"), 1182, "-1", "в Quarn-file отсутствует версия МетаДанных"},
        {Xml("Ф0409118", "ВидОтчета=\"регулярный отчет\" Периодичность=\"месячная\""), 118, "-1", refusal118},
        {Xml("Ф0409118", "ВидОтчета=\"регулярный отчет по банковской группе\" Периодичность=\"квартальная\""), 1181,
         "-1", refusal118},
        {Xml("Ф0409118", "ВидОтчета=\"Отчет по нарушениям\" Периодичность=\"нерегулярная\""), 1182, "-1",
         refusal118},
        {Quarn("KIP"), 119, "-1", "в Quarn-file отсутствует версия МетаДанных"},
        {Quarn("KLN"), 123, "-1", "в Quarn-file отсутствует версия МетаДанных"},
        {Quarn("KAN"), 1231, "-1", "в Quarn-file отсутствует версия МетаДанных"},
        {Quarn("KSP"), 1232, "-1", "в Quarn-file отсутствует версия МетаДанных"},
        {Quarn("KYN"), 126, "-1", "в Quarn-file отсутствует версия МетаДанных"},
        {Quarn("KXN"), 127, "-1", "в Quarn-file отсутствует версия МетаДанных"},
        {Xml("Ф0409119"), 119, "-1", "версии МетаДанных<>urn:cbr-ru:rep0409119:v0.1.4.5"},
        {Xml("Ф0409123", "ВидОтчета=\"ПоТребТУ\""), 123, "-1",
         "версии МетаДанных<>urn:cbr-ru:rep0409123:v0.1.4.2  or v1.0.4.5 or v2.1.4.5"},
        {Xml("Ф0409123"), 1231, "-1", "версии МетаДанных<>urn:cbr-ru:rep0409123:v0.1.4.2  or v1.0.4.5 or v2.1.4.5"},
        {Xml("Ф0409126"), 126, "-1", "версии МетаДанных<> urn:cbr-ru:rep0409126:v0.1.4.3"},
        {Xml("Ф0409127"), 127, "0", ""},
    };
    ExpectReached(cases);
}

// The keys of forms 0409157, 0409301 and 0409406 reach their converters
// both ways: each answers with its own refusal (form 0409406, whose way
// back checks nothing, fails in assembly); a report of form 0409157 works
// under the key its root gives.
TEST(DispatchList, KeysOfForms157301And406ReachTheirConverters) {
    const std::string kNs157 = "версии МетаДанных<>urn:cbr-ru:rep0409157:v0.1.4.3 или <>urn:cbr-ru:rep0409157:v1.0.4.5";
    // A root without periodicity keeps 157. "нерегулярная" gives 1571 in recognition by appending
    // 1, whereas "суточная" is recognised as 157 and becomes 1571 in the converter. Form 0409406
    // gets as far as assembling the report and fails there for want of the attribute ОтчДата,
    // which is why its code is "-2222" and not "-1".
    const Reached cases[] = {
        {Quarn("KRE"), 157, "-1", "в Quarn-file отсутствует версия МетаДанных"},
        {Quarn("GEM"), 1571, "-1", "в Quarn-file отсутствует версия МетаДанных"},
        {Quarn("F4"), 301, "-1", "в Quarn-file отсутствует версия МетаДанных"},
        {Quarn("KTL"), 406, "-1", "в Quarn-file отсутствует версия МетаДанных"},
        {Xml("Ф0409157"), 157, "-1", kNs157},
        {Xml("Ф0409157", "Периодичность=\"нерегулярная\""), 1571, "-1", kNs157},
        {Xml("Ф0409157", "Периодичность=\"суточная\""), 1571, "-1", kNs157},
        {Xml("Ф0409301"), 301, "-1", "версии МетаДанных<>urn:cbr-ru:rep0409301:v0.1.4.5 ... v1.0.4.5...v2.0.4.5"},
        {Xml("Ф0409406"), 406, "-2222", "Not found REP_DATE in XML-file: элемент Ф0409406 без атрибута ОтчДата"},
    };
    ExpectReached(cases);
}

// The keys of forms 0409202, 0409260 and 0409025 reach their converters:
// the four codes of 0409202 under key 202 with the identity of their
// variant, each form's root but that of 0409025, which has no XML-to-text
// converter, and form 0409260's XML, which converts to nothing.
TEST(DispatchList, KeysOfForms202260And025ReachTheirConverters) {
    const char *refusal202 = "версии МетаДанных<> urn:cbr-ru:rep0409202:v0.1.4. или urn:cbr-ru:rep0409202:v0.2.4. или "
                             "urn:cbr-ru:rep0409202:v1.3.4.5";
    const char *noVersion = "в Quarn-file отсутствует версия МетаДанных";
    // The XML of 0409025 is recognised as key 25 and then refused with the text used for unknown
    // forms, since that key has no XML-to-text converter. The sender sees no difference between
    // the two situations.
    const Reached cases[] = {
        {Quarn("GIH"), 202, "-1", noVersion}, {Quarn("FIH"), 202, "-1", noVersion},
        {Quarn("GJH"), 202, "-1", noVersion}, {Quarn("FJH"), 202, "-1", noVersion},
        {Quarn("KZM"), 260, "-1", noVersion}, {Quarn("KVP"), 25, "-1", noVersion},
        {Xml("Ф0409202"), 202, "-1", refusal202}, {Xml("Ф0409260"), 260, "0", ""},
        {Xml("Ф0409025"), 25, "-1", "Это XML, но не ф.ф. " + FormNumberList()},
    };
    ExpectReached(cases);
    // Both rows of form 0409202 share key 202, so FormKey cannot tell the variants apart and
    // CurrentFormCode has to. These rows have no K code, so the G code in the first column serves
    // as the identity: FIH becomes GIH and FJH becomes GJH.
    for (const auto &[code, identity] : {std::pair{"FIH", "GIH"}, {"GJH", "GJH"}, {"FJH", "GJH"}}) {
        Context ctx = test::MakeContext();
        // The answer is dropped on purpose: these reports are refused for lack of a version, as
        // checked above, yet the identity is already in the context by then.
        ConvertInContext(ctx, {}, Quarn(code));
        EXPECT_EQ(ctx.CurrentFormCode, identity) << code;
    }
}

// The keys of forms 0409212, 0409251 and 0409901 reach their converters
// both ways, from each code of their rows and from their roots: form 0409251
// answers with its own refusal; the other two check no version, so their
// text converts and their XML fails in assembly without a report date.
TEST(DispatchList, KeysOfForms212251And901ReachTheirConverters) {
    const std::string k251 =
        "версии МетаДанных<> urn:cbr-ru:rep0409251:v0.1.4. или urn:cbr-ru:rep0409251:v0.2.4. или "
        "urn:cbr-ru:rep0409251:v0.3.4. или urn:cbr-ru:rep0409251:v1.1.4. или urn:cbr-ru:rep0409251:v1.1.4.5";
    // The bare text reports of 0409212 and 0409901 convert with code "0", as nothing asks them for
    // a version. Their XML has a root without ОтчДата, so assembly cannot fill in the report date
    // and ends with "-2222".
    const Reached cases[] = {
        {Quarn("KHA"), 251, "-1", "в Quarn-file отсутствует версия МетаДанных"},
        {Quarn("FHA"), 251, "-1", "в Quarn-file отсутствует версия МетаДанных"},
        {Quarn("GHA"), 251, "-1", "в Quarn-file отсутствует версия МетаДанных"},
        {Quarn("GEA"), 212, "0", ""},
        {Quarn("FEA"), 212, "0", ""},
        {Quarn("KVB"), 901, "0", ""},
        {Quarn("FVB"), 901, "0", ""},
        {Quarn("GVB"), 901, "0", ""},
        {Xml("Ф0409251"), 251, "-1", k251},
        {Xml("Ф0409212"), 212, "-2222", "Not found REP_DATE in XML-file: элемент Ф0409212 без атрибута ОтчДата"},
        {Xml("Ф0409901"), 901, "-2222", "Not found REP_DATE in XML-file: элемент Ф0409901 без атрибута ОтчДата"},
    };
    ExpectReached(cases);
}

// The keys of forms 0409070, 0409302 and 0409410 reach their converters
// both ways; the XML of the last two converts to nothing.
TEST(DispatchList, KeysOfForms070302And410ReachTheirConverters) {
    // FTE leads to key 70 just as KTE does, but this converter then refuses the text itself and
    // names the code it expects. Recognition accepting a code therefore does not promise that the
    // converter does. Form 0409302, by contrast, answers KK and GK alike.
    const Reached cases[] = {
        {Quarn("KTE"), 70, "-1", "в Quarn-file отсутствует версия МетаДанных"},
        {Quarn("FTE"), 70, "-1", "KTE=============== Это не Quarn-file"},
        {Xml("Ф0409070"), 70, "-1", "версии МетаДанных<>urn:cbr-ru:rep0409070:v1.0.4.5 ...v2.0.4.5 "},
        {Quarn("KK"), 302, "-1", "в Quarn-file отсутствует версия МетаДанных"},
        {Quarn("GK"), 302, "-1", "в Quarn-file отсутствует версия МетаДанных"},
        {Xml("Ф0409302"), 302, "0", ""},
        {Quarn("KRX"), 410, "-1", "в Quarn-file отсутствует версия МетаДанных"},
        {Xml("Ф0409410"), 410, "0", ""},
    };
    ExpectReached(cases);
}

// The keys of forms 0409603, 0409608 and 0409652 reach their converters
// both ways; XML of form 0409603 checks no version and works under the key
// its report kind gives, XML of form 0409652 under the key its periodicity
// gives, an on-demand report refused as a key without a converter.
TEST(DispatchList, KeysOfForms603608And652ReachTheirConverters) {
    const std::string noDate = "Not found REP_DATE in XML-file: элемент Ф0409603 без атрибута ОтчДата";
    const std::string noVersion = "в Quarn-file отсутствует версия МетаДанных";
    // The variant of 0409603 is settled by the converter. "Планируемые сделки" without a
    // periodicity is recognised as 603 and ends as 6032; "Совершенные сделки" in an irregular
    // report is recognised as 6031 and ends as 6033. For 0409652 an irregular report gives 6521, a
    // key with an XML-to-text converter, while "по требованию" gives 6522, which has no row in the
    // list and so gets the refusal of an unknown form.
    const Reached cases[] = {
        {Quarn("KJN"), 603, "-1", noVersion},
        {Quarn("FJM"), 6031, "-1", noVersion},
        {Quarn("KSJ"), 6032, "-1", noVersion},
        {Quarn("GTJ"), 6033, "-1", noVersion},
        {Xml("Ф0409603"), 603, "-2222", noDate},
        {Xml("Ф0409603", "ВидОтчета=\"ПоТребТУ\""), 6031, "-2222", noDate},
        {Xml("Ф0409603", "ВидОтчета=\"Планируемые сделки\""), 6032, "-2222", noDate},
        {Xml("Ф0409603", "Периодичность=\"нерегулярная\" ВидОтчета=\"Совершенные сделки\""), 6033, "-2222", noDate},
        {Quarn("KPG"), 608, "-1", noVersion},
        {Xml("Ф0409608"), 608, "-1", "версии МетаДанных<>urn:cbr-ru:rep0409608:v0.1.4.5"},
        {Quarn("KNC"), 652, "-1", noVersion},
        {Xml("Ф0409652"), 652, "-1", "версии МетаДанных<>urn:cbr-ru:rep0409652:v0.1.4.3"},
        {Xml("Ф0409652", "Периодичность=\"нерегулярная\""), 6521, "-1",
         "версии МетаДанных<>urn:cbr-ru:rep0409652:v0.1.4.3"},
        {Xml("Ф0409652", "Периодичность=\"по требованию\""), 6522, "-1", "Это XML, но не ф.ф. " + FormNumberList()},
    };
    ExpectReached(cases);
}

}  // namespace
}  // namespace quarnxml

namespace quarnxml {
namespace {

// Key 639 reaches its converters: each refuses the report on its namespace.
TEST(DispatchList, KeyOfForm639ReachesItsConverters) {
    // The XML refusal names the accepted versions in full, so adding one to the converter changes
    // the text expected here.
    const Reached cases[] = {
        {Quarn("KLF"), 639, "-1", "в Quarn-file отсутствует версия МетаДанных"},
        {Xml("Ф0409639"), 639, "-1",
         "версии МетаДанных<> urn:cbr-ru:rep0409639:v0.1.4. или urn:cbr-ru:rep0409639:v0.2.4. или "
         "urn:cbr-ru:rep0409639:v0.2.4.5"},
    };
    ExpectReached(cases);
}

// Keys 906, 907 and 908 reach their converters from each of their codes and
// their roots; each refuses the report on its namespace.
TEST(DispatchList, KeysOfForms906907And908ReachTheirConverters) {
    const char *noVersion = "в Quarn-file отсутствует версия МетаДанных";
    // The three first letters are written out for each form because these converters must accept
    // K, F and G alike, unlike the one for key 70, which turns the F code away. The XML refusals
    // differ in spelling and punctuation from form to form and are compared as they stand.
    const Reached cases[] = {
        {Quarn("KLM"), 906, "-1", noVersion}, {Quarn("FLM"), 906, "-1", noVersion},
        {Quarn("GLM"), 906, "-1", noVersion}, {Quarn("KMM"), 907, "-1", noVersion},
        {Quarn("FMM"), 907, "-1", noVersion}, {Quarn("GMM"), 907, "-1", noVersion},
        {Quarn("KEG"), 908, "-1", noVersion}, {Quarn("FEG"), 908, "-1", noVersion},
        {Quarn("GEG"), 908, "-1", noVersion},
        {Xml("Ф0409906"), 906, "-1",
         "версии МетаДанных<> urn:cbr-ru:rep0409906:v0.1.4. или urn:cbr-ru:rep0409906:v0.2.4. или "
         "urn:cbr-ru:rep0409906:v1.1.4. или urn:cbr-ru:rep0409906:v1.2.4.3"},
        {Xml("Ф0409907"), 907, "-1",
         "версии МетаДанных<> urn:cbr-ru:rep0409907:v0.1.4. или v0.2.4. или :v1.2.4. или :v1.2.4.5"},
        {Xml("Ф0409908"), 908, "-1",
         "версии МетаДанных<> urn:cbr-ru:rep0409908:v0.1.4. или urn:cbr-ru:rep0409908:v0.2.4. или "
         "urn:cbr-ru:rep0409908:v1.1.4.или urn:cbr-ru:rep0409908:v1.1.4.5"},
    };
    ExpectReached(cases);
}

}  // namespace
}  // namespace quarnxml
