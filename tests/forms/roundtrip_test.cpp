// Round trips over the whole corpus: every input of a form that converts in
// both directions (a dispatch key with both entries connected) and that
// converts with code "0" is converted there and back, and its data must come
// back. What "the data" is does not depend on the form:
//
// - text -> XML -> text: the rows of the data sections, i.e. every section
//   but the frame's (REKW, SOD_*, OED_*, K*_PROT, FTX, and the no-data
//   sections *_FTX4, whose lines the frame turns into НетДанных or Пояснение
//   and the reader writes anew). Rows are compared one to one within their
//   section, in any order (readers regroup rows by element kind and sort them
//   by key); a row comes back when its match holds each of its values in the
//   same place. A value may come back where the input had none (the reader
//   fills a continuation line's key), but none may change or go missing, and
//   no row may be lost or invented. A report that the frame writes as a
//   no-data report (НетДанных, no data element) keeps no rows by design: then
//   none may come back.
// - XML -> text -> XML: the elements inside the root's data element, each
//   with its chain of ancestors, its non-empty attributes and its text, as a
//   multiset; attribute order, blanks and the element order among siblings
//   do not count, values and nesting do.
//
// What every trip must also do: a text report without data must come back
// marked without data (value 15 of its contents record "0"), whatever rows
// its reader writes; a result holding a second document goes back from the
// first; a result that is empty with code "0", there or on the way back,
// ends the trip only for a form whose XML-to-text converter converts
// nothing, and is a fault elsewhere.
//
// Trips that lose data or whose way back the other direction's version
// rules refuse by design are in kExceptions, per form and direction, with
// the kind and the reason, narrowed to named cases where given. A listed
// refusal must be a "-1" on a metadata version or report date, or a "-2222"
// on a value that is no date where the reader writes one; once every
// case of an entry converts back whole, the entry must go: the table only
// shrinks.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>

#include "platform/codepage.h"
#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/roundtrip.h"

namespace quarnxml {
namespace {

// The side a round trip starts from.
enum class From : std::uint8_t {
    Text,  // text -> XML -> text
    Xml,   // XML -> text -> XML
};

enum class Kind : std::uint8_t {
    DataLost,  // data does not come back whole
    Refused,   // the other direction's version rules refuse the way back
    NoDate,    // the way back refuses what the reader writes where a date stands, as no date
};

struct Exception {
    std::string_view form;
    From from;
    Kind kind;
    std::string_view reason;
    std::span<const std::string_view> cases = {};  // the case names ("0409024/x.txt"); none: every case
};

constexpr std::string_view k345FirstAttributeCases[] = {"0409345/regulator.xml"};

constexpr std::string_view kAccountsTextReason =
    "XML to text writes every row of the layout with its heading lines, and of two lines of one code the last; rows "
    "\"4.1\" and \"4.2\", codes outside the layout and (under v0.2.4.) other accounts of code \"23\" are not "
    "written to XML, other-account labels go as their first word, and v0.1.4. carries no table";
constexpr std::string_view kAccountsXmlReason =
    "the way back writes an element for every row of the layout, empty where the XML had none, never \"_4.1\" nor "
    "\"_4.2\"; a НетДанных without attributes reads as data, and one under v0.2.4. as a table of empty rows";
constexpr std::string_view kTemplateReason =
    "XML to text reads only the element structure of form 0409708 under this form's number: a row line needs the "
    "row's number in the form, which the XML does not carry";
constexpr std::string_view k402Reason =
    "the note (values 16 to 18) travels as one attribute and is split back by rule; record numbers are not "
    "stored and the pairs of annulling and correcting lines are numbered anew from the link records";
constexpr std::string_view k070Reason =
    "XML to text writes F070 without rows (v1.0.4.5) or no section of the form (v2.0.4.5): the XML carries neither "
    "the row codes nor values 1, 6 and 8 of the filial, site and attribute rows, and ДатаВозникОснован is derived "
    "from the date rows, not read; text to XML does not read F070_FTX4, so a no-data code comes back as \"0\"";
constexpr std::string_view k709Lost[] = {"0409709/no-heads.txt", "0409709/repeated-head.txt"};
constexpr std::string_view k710Lost[] = {"0409710/continuation-first.txt"};
constexpr std::string_view k710XmlLost[] = {"0409710/regulator.xml"};
constexpr std::string_view kSection5Reason =
    "key 8005 writes the versions v1.0 to v2.0 to XML and reads only v0.1 from XML: its two directions share no "
    "version";
constexpr std::string_view kSection5Text[] = {"800I/section5.txt"};
constexpr std::string_view kSection5Xml[] = {"800I/section5-regulator.xml", "800I/section5-elements.xml"};
constexpr std::string_view k117Refused[] = {
    "0409117/1171-20170701.txt", "0409117/1172-20221001.txt", "0409117/1172-20221002.txt",
    "0409117/1173-20170630.txt", "0409117/1173-20221001.txt", "0409117/1173-20221002.txt",
    "0409117/1174-20220701.txt", "0409117/1174-20221002.txt", "0409117/1175-20170701.txt",
    "0409117/1175-20221001.txt", "0409117/1175-20221002.txt",
};
constexpr std::string_view k117TextLost[] = {"0409117/117-two-tranche-currencies.txt", "0409117/1174-20170131.txt"};
constexpr std::string_view k117XmlLost[] = {"0409117/117-two-tranche-currencies-regulator.xml",
                                            "0409117/117-nested-encumbrances.xml",
                                            "0409117/1172-nested-encumbrances.xml"};
constexpr std::string_view k118TextChanges[] = {"0409118/changes-ud-v3.txt", "0409118/report-ko-v0.txt",
                                                 "0409118/report-ko-v2.txt", "0409118/report-ko-v3.txt",
                                                 "0409118/report-fl-v0.txt",
                                                 "0409118/sections-without-end-ko-v3.txt"};
constexpr std::string_view k118XmlChanges[] = {
    "0409118/changes-regulator-ud-v0.xml", "0409118/changes-regulator-ud-v3.xml", "0409118/regulator-ko-v0.xml",
    "0409118/regulator-ko-v2.xml",         "0409118/regulator-ko-v3.xml",         "0409118/regulator-fl-v0.xml"};
constexpr std::string_view k122TextReason =
    "section-1 weighted values travel as their integer part; the text side writes every row of the form's tables, "
    "which come back to XML with zero amounts; section 3 of a v1.0.4.5 report is not written to XML, nor the rows "
    "of a report without data, which comes back with empty sections and without its no-data mark";
constexpr std::string_view k122XmlReason =
    "section-1 weighted values travel as their integer part; the text side writes every row of the form's tables, "
    "which come back to XML with zero amounts; section 3 of a v1.0.4.5 report is not written to XML; a row the "
    "tables lack and the earlier of two rows of one number are not written to text";
constexpr std::string_view k122EarlyText[] = {"0409122/report-v0-2016.txt"};
constexpr std::string_view k122EarlyXml[] = {"0409122/daily-regulator.xml"};
constexpr std::string_view k123EarlyText[] = {"0409123/text-v0142-early.txt"};
constexpr std::string_view k123LateXml[] = {"0409123/xml-v0142-late.xml"};
constexpr std::string_view k126Duplicates[] = {"0409126/duplicates.xml"};
constexpr std::string_view k800PRefusedText[] = {"800P/articles-v01.txt", "800P/notes-v01.txt", "800P/s808-v01.txt",
                                                 "800P/subforms-v01.txt", "800P/refused-v10-2017.txt"};
constexpr std::string_view k813BGRefusedText[] = {"800P/bg813-v10.txt"};
constexpr std::string_view k813BGLostText[] = {"800P/bg813-v01.txt", "800P/bg813-v10-unselected.txt",
                                               "800P/bg813-v20.txt", "800P/bg813-v30-0630.txt",
                                               "800P/bg813-v30-0701.txt", "800P/bg813-v40.txt",
                                               "800P/bg813-v50.txt", "800P/bg813-merge.txt"};
constexpr std::string_view k813BGLostXml[] = {"800P/bg813-read-v01.xml", "800P/bg813-read-v01-h6only.xml",
                                              "800P/bg813-read-v10.xml", "800P/bg813-read-v20.xml",
                                              "800P/bg813-read-v30.xml", "800P/bg813-read-v40.xml",
                                              "800P/bg813-read-v50.xml"};
constexpr std::string_view k808BGV01Text[] = {"800P/bg808-v01.txt"};
constexpr std::string_view k808BGV01Xml[] = {"800P/bg808-read-v01.xml"};
constexpr std::string_view k808BGLostText[] = {"800P/bg808-v10.txt",      "800P/bg808-v10-none.txt",
                                               "800P/bg808-v20.txt",      "800P/bg808-v20-none.txt",
                                               "800P/bg808-v30-0630.txt", "800P/bg808-v30-0701.txt",
                                               "800P/bg808-v40.txt",      "800P/bg808-v50.txt"};
constexpr std::string_view k808BGLostXml[] = {"800P/bg808-read-empty-v10.xml", "800P/bg808-read-v10.xml",
                                              "800P/bg808-read-v20.xml",       "800P/bg808-read-empty-v30.xml",
                                              "800P/bg808-read-v30.xml",       "800P/bg808-read-v40.xml",
                                              "800P/bg808-read-v50.xml"};
constexpr std::string_view k110Quarter[] = {"0409110/k7-v0.1-month05.txt"};
constexpr std::string_view k110QuarterXml[] = {"0409110/k7-v3.0-2021-05-02.xml"};
constexpr std::string_view k110Window[] = {"0409110/k7-v3.0-feb2020.txt"};
constexpr std::string_view k110QuarterReason =
    "XML to text writes sections 2 and 3.1 of the regular report only in the first month of a quarter";
constexpr std::string_view k115Sections[] = {"0409115/ktd-v2.1-sections.txt", "0409115/ktd-v0.4-sections.txt"};
constexpr std::string_view k115Named[] = {"0409115/ktd-v0.1.txt", "0409115/ktd-v0.2.txt"};
constexpr std::string_view k115NamedXml[] = {"0409115/xml-ktd-v0.1.xml", "0409115/xml-ktd-v0.2.xml"};
constexpr std::string_view k115ForcedXml[] = {"0409115/xml-ktd-v2.1-2022-10-01.xml"};
constexpr std::string_view k115NamedReason =
    "the row elements of v0.1.4. and v0.2.4. are named \"_\" and the row code inside their section; XML to text "
    "reads v0.1.4. rows as \"<section>_<code>\" right under the data element and v0.2.4. rows as those of v0.3.4.";
constexpr std::string_view k639TextLost[] = {"0409639/report-v0245.txt", "0409639/report-v0245-empty.txt",
                                            "0409639/report-v024.txt", "0409639/row-code-references.txt"};
constexpr std::string_view k639XmlLost[] = {"0409639/regulator-v0245.xml", "0409639/regulator-v0245-bare.xml",
                                           "0409639/regulator-v024.xml"};
constexpr std::string_view k406OtherNamespace[] = {"0409406/from-other-namespace.xml"};
constexpr std::string_view k707Refused[] = {"0409707/v1-regulator.xml", "0409707/v1-nodata-2.xml",
                                            "0409707/v4-regulator.xml", "0409707/v4-nodata-5.xml"};
constexpr std::string_view k251TextLost[] = {"0409251/v1-report.txt", "0409251/v3-report.txt"};
constexpr std::string_view k251TextRefused[] = {"0409251/v1-nodata.txt"};
constexpr std::string_view k251XmlLost[] = {"0409251/v1-regulator.xml", "0409251/v2-regulator.xml",
                                            "0409251/v3-regulator.xml"};
constexpr std::string_view kUpEarlyReason =
    "text to XML takes reports from 01.01.2010, XML to text only from 01.01.2016";
constexpr std::string_view kUp3Early[] = {"UP3/early.txt"};
constexpr std::string_view kUp3TextLost[] = {"UP3/planned-edges.txt"};
constexpr std::string_view kUp3XmlLost[] = {"UP3/regulator-planned-edges.xml", "UP3/regulator-done.xml"};
constexpr std::string_view kUp4Early[] = {"UP4/early.txt"};
constexpr std::string_view kUp4TextLost[] = {"UP4/planned-edges.txt", "UP4/continuation-first.txt"};
constexpr std::string_view kUp4XmlLost[] = {"UP4/regulator-edges.xml"};
constexpr std::string_view kUpn1TextLost[] = {"UPN1/report.txt", "UPN1/v11.txt"};
constexpr std::string_view kUpn1XmlLost[] = {"UPN1/regulator-repeated.xml"};
constexpr std::string_view k501RefusedText[] = {"0409501/planned-2017-02-01.txt"};
constexpr std::string_view k501RefusedXml[] = {"0409501/regulator-v2-2015-12-31.xml"};
constexpr std::string_view k501TextLost[] = {"0409501/ko-edges-2020-04-30.txt"};
constexpr std::string_view k501XmlLost[] = {"0409501/regulator-ko.xml", "0409501/regulator-planned-early.xml",
                                           "0409501/regulator-term-zone.xml"};
constexpr std::string_view k603TextLost[] = {"0409603/603-new.txt", "0409603/6031-new.txt", "0409603/6032-new.txt"};
constexpr std::string_view k603OldText[] = {"0409603/603-old.txt", "0409603/6031-first-day.txt"};
constexpr std::string_view k603OldReason =
    "before 01.02.2017 XML to text writes the LORO groups only: a resident's ПС, account and balances, a "
    "non-resident's eleven account values by name";
constexpr std::string_view k603XmlLost[] = {"0409603/regulator-ko.xml", "0409603/regulator-term-zone.xml"};
constexpr std::string_view k603OldXml[] = {"0409603/regulator-nko-old.xml"};
constexpr std::string_view k603OldRefused[] = {"0409603/regulator-done-old.xml"};
constexpr std::string_view k608TextLost[] = {"0409608/kind3-rows.txt", "0409608/nodata-row.txt"};
constexpr std::string_view k608XmlLost[] = {"0409608/nodata-5.xml", "0409608/regulator-both.xml",
                                            "0409608/regulator-other-code.xml"};
constexpr std::string_view kUpn2TextLost[] = {"UPN2/edges.txt"};
constexpr std::string_view kAflTextLost[] = {"AFL/report.txt"};
constexpr std::string_view kAflXmlLost[] = {"AFL/regulator.xml"};
constexpr std::string_view kUp5bTextLost[] = {"UP5B/report.txt"};
constexpr std::string_view kUp5bXmlLost[] = {"UP5B/regulator.xml"};
constexpr std::string_view kUp5bOldVersion[] = {"UP5B/regulator-v10.xml"};
constexpr std::string_view kUp6TextLost[] = {"UP6/report.txt"};
constexpr std::string_view kUp6XmlLost[] = {"UP6/regulator.xml"};
constexpr Exception kExceptions[] = {
    {"0409024", From::Text, Kind::DataLost,
     "groups 3 and 4 come back as 2, a document kind past its first two characters, a reason past its first word, "
     "an auditor's values 2 to 6 on its later lines and the notes of continuation lines are not written to XML"},
    {"0409070", From::Text, Kind::DataLost, k070Reason},
    {"0409070", From::Xml, Kind::DataLost, k070Reason},
    {"0409102", From::Text, Kind::DataLost,
     "XML to text writes every symbol of the form's table, zeros where the XML has none, and none outside it (a "
     "code the table lacks, an empty code)"},
    {"0409102", From::Xml, Kind::DataLost,
     "XML to text writes every symbol of the form's table, zeros where the XML has none, and none outside it; each "
     "comes back as a Символ"},
    {"0409117", From::Text, Kind::Refused,
     "text to XML writes v2.1.4.5 for keys 1171 to 1175 and the new layout's v3.0.4.5 and v4.0.4.5, which XML to "
     "text does not read",
     k117Refused},
    {"0409117", From::Text, Kind::DataLost,
     "each tranche's КодВал gathers the currencies of all the loan's \"_\" rows, so a loan with two tranches of "
     "several currencies comes back with more \"_\" rows; key 1174 before 01.02.2017 has no prolongation columns "
     "from text but gets them, empty, on the way back, before the trailing values",
     k117TextLost},
    {"0409117", From::Xml, Kind::DataLost,
     "each tranche's КодВал gathers the currencies of all the loan's \"_\" rows; an Обременение holding several "
     "numbered encumbrances comes back as one around each, and one without НомПоПор belongs to no loan",
     k117XmlLost},
    {"0409155", From::Text, Kind::DataLost,
     "XML to text writes every row of the form's tables under the table's labels, a missing one as \"0\" values, "
     "and an explanation line per Расшифровка; a section 1 row of v1.0.4.5 without amounts or decode text, and a "
     "row the tables lack, are not written"},
    {"0409155", From::Xml, Kind::DataLost,
     "XML to text writes every row of the form's tables, a missing one as \"0\" values, and an explanation line per "
     "Расшифровка, which all come back; an element of a row the tables lack is not written"},
    {"0409345", From::Text, Kind::DataLost,
     "XML to text writes the nine reference rows 1 to 9, empty where the XML has none, other numbers dropped"},
    {"0409345", From::Xml, Kind::NoDate,
     "XML to text reads a date as the element's first attribute, by its positions: of a Дата whose total comes "
     "first the total, which the way back refuses as a date (and of the reference rows it writes 1 to 9 only, "
     "other numbers dropped; an empty one comes back as an element)",
     k345FirstAttributeCases},
    {"0409354", From::Text, Kind::DataLost,
     "the two F354 layouts differ in value 1 and in the line of a row without element; a line without sizes, "
     "results, dates and note is not written to XML, nor is a report without data"},
    {"0409354", From::Xml, Kind::NoDate,
     "the two F354 layouts differ in value 1 and in the line of a row without element, seven \"0\" and its "
     "number, which the way back reads as dates that are none"},
    {"0409257", From::Text, Kind::DataLost,
     "lines of row codes the form does not have, and lines without values, are not written to XML"},
    {"0409118", From::Text, Kind::DataLost,
     "ХарОтнош goes to XML as its code before the \"-\", and \"14\" comes back as \"14-прочие заемщики\"; ИНЗ of Код "
     "\"1\" goes to XML without its second part in v2.1.4.5 and v3.0.4.5; KO (and FL in v0.1.4.5) number "
     "violations from value 5, so their counters come back by those numbers",
     k118TextChanges},
    {"0409118", From::Xml, Kind::DataLost,
     "ИНЗ of Код \"1\" comes back without the part after its \"-\" in v2.1.4.5 and v3.0.4.5; ПризнакРаскр comes "
     "back as v0.1.4.5 writes it (\"0\", for UD's part 2 the count of its lines); KO (and FL in v0.1.4.5) number "
     "violations from value 5, КодНар",
     k118XmlChanges},
    {"0409122", From::Text, Kind::Refused,
     "text to XML takes v0.1.4.2 from 01.01.2016, XML to text only from 01.02.2016", k122EarlyText},
    {"0409122", From::Text, Kind::DataLost, k122TextReason},
    {"0409122", From::Xml, Kind::Refused,
     "XML to text takes v1.0.4.5 at any report date, text to XML only from 01.02.2019", k122EarlyXml},
    {"0409122", From::Xml, Kind::DataLost, k122XmlReason},
    {"0409123", From::Text, Kind::Refused,
     "text to XML takes v0.1.4.2 at any report date before 02.01.2017, XML to text only from 02.01.2015",
     k123EarlyText},
    {"0409123", From::Xml, Kind::Refused,
     "XML to text takes v0.1.4.2 at any report date from 02.01.2015, text to XML only before 02.01.2017",
     k123LateXml},
    {"0409126", From::Xml, Kind::DataLost, "of two rows of one code XML to text keeps the first", k126Duplicates},
    {"0409127", From::Text, Kind::DataLost, "XML to text converts nothing"},
    {"0409202", From::Text, Kind::DataLost,
     "XML to text writes every row of the grid, empty cells where the XML has no element, of a row given on several "
     "lines the last, and the variant's fixed notes block; lines of no grid row and a block without a \"ПРИХОД\" "
     "line are not written to XML"},
    {"0409202", From::Xml, Kind::DataLost,
     "the text grid holds every symbol, absent ones come back as empty elements; a Раздел2.x without its Раздел2.1 "
     "is not read, and a code given in two Раздел2.1 comes back as one; a report without data comes back as the IH "
     "skeleton"},
    {"0409260", From::Text, Kind::DataLost, "XML to text converts nothing"},
    {"0409906", From::Text, Kind::DataLost, kAccountsTextReason},
    {"0409906", From::Xml, Kind::DataLost, kAccountsXmlReason},
    {"0409907", From::Text, Kind::DataLost, kAccountsTextReason},
    {"0409907", From::Xml, Kind::DataLost, kAccountsXmlReason},
    {"0409908", From::Text, Kind::DataLost,
     "XML numbers the rows through and XML to text numbers each section anew, so the running numbers of the text "
     "come back renumbered; a report without rows comes back without its no-data code under v0.2.4. and v1.1.4., "
     "and v0.1.4. carries no rows at all"},
    {"0409908", From::Xml, Kind::DataLost,
     "the text holds the rouble rows apart from the others and numbers each section anew, so НомСтр comes back "
     "numbered through, roubles first"},
    {"0409110", From::Text, Kind::DataLost, k110QuarterReason, k110Quarter},
    {"0409110", From::Xml, Kind::DataLost, k110QuarterReason, k110QuarterXml},
    {"0409110", From::Text, Kind::Refused,
     "v3.0.4.5 is admitted from 01.02.2020 to XML and from 01.03.2020 to text", k110Window},
    {"0409115", From::Text, Kind::DataLost,
     "reference row 3 of v2.0.4.5 and later is not written to XML; of a section given twice the first counts, of a "
     "row code given twice in a section the last line; a section absent from the text comes back with its rows",
     k115Sections},
    {"0409115", From::Text, Kind::DataLost, k115NamedReason, k115Named},
    {"0409115", From::Xml, Kind::DataLost, k115NamedReason, k115NamedXml},
    {"0409115", From::Xml, Kind::DataLost,
     "XML to text writes values 7, 11 and 18 of section 1 rows 4.1.1.2.1, 4.1.2.1 and 4.3.1 empty; of an element "
     "code given twice in a section the last counts, and a code the section's list has not is not written",
     k115ForcedXml},
    {"0409302", From::Text, Kind::DataLost, "XML to text converts nothing"},
    {"0409410", From::Text, Kind::DataLost, "XML to text converts nothing"},
    {"0409639", From::Text, Kind::DataLost,
     "XML to text writes the fixed rows of sections 1, 4 and 5 of v0.2.4.5 from its own table, a row without data "
     "too, with the table's titles; the presence flag comes from the row's record count, the totals of checks "
     "from the head office and the branches with the head office's note; dates travel by positions, unvalidated; "
     "a row keeps its last comment of section 1; named-row lines before the first naming line, a further "
     "report's closing values of the older layout, and a total row of any other number are not written back",
     k639TextLost},
    {"0409639", From::Xml, Kind::DataLost,
     "the text holds one line per Факты, a document or report with no text, or (older versions) a row without "
     "documents or a document numbered otherwise than 1, 2, ... is not written to text; ОтсНал comes back from the "
     "row's record count, the totals of checks as the sum of the head office and the branches; each text line of "
     "a named row is an element of its own",
     k639XmlLost},
    {"0409250", From::Text, Kind::DataLost,
     "territories are numbered in code order; XML to text writes every card line and the contactless line, and "
     "\"0\" for an absent section-3 figure; a line without values whose element holds nothing does not come back, "
     "nor a territory's or person type's later start lines, the lines of a duplicate or unlisted territory code, "
     "the credit organisation's totals of a section without territories; values of blanks come back empty; a "
     "no-data report comes back with the empty-section lines; v0.3.4. is written as v0.3.4.2 and read as v0.2.4."},
    {"0409250", From::Xml, Kind::DataLost,
     "XML to text writes every card line and \"0\" for an absent section-3 figure; it reads no figure past a "
     "version's last nor the legal persons' ПРЕДОПЛАЧ of v0.1.4., and no credit-organisation totals (nor "
     "subsection 4) of a section without territories; duplicate territory codes merge; the section-3 elements of "
     "v0.2.4. and v0.1.4. leave out \"0\" values; v0.3.4. is read as v0.2.4. and written as v0.3.4.2"},
    {"0409212", From::Text, Kind::DataLost,
     "a text without row 9 gives no rows; a row without a value is written as an element without attributes, "
     "which does not come back"},
    {"0409212", From::Xml, Kind::DataLost,
     "of an attribute given twice the later comes back, elements of other codes are not read, and a report without "
     "data comes back with an empty data element: text to XML writes it whatever the no-data mark"},
    {"0409251", From::Text, Kind::DataLost,
     "comments travel joined per code and come back cut at the first blank past 100 characters; a report without "
     "data comes back as the zero grid; a row without values is written as an element without attributes, which "
     "does not come back, nor does a heading row after it; of two reference rows the first is written, and rows "
     "outside F251 come back in it",
     k251TextLost},
    {"0409251", From::Text, Kind::Refused,
     "v0.1.4. is admitted from text to XML before 01.04.2013, from XML to text before 01.01.2013", k251TextRefused},
    {"0409251", From::Xml, Kind::DataLost,
     "rows come back in document order, and text to XML takes a range of rows from the line of its first code to "
     "that of its last: rows of a range the XML gives without its first or last row, or out of order, do not come "
     "back; a comment with an attribute besides КодПК, rows the version's table lacks and the earlier of an "
     "attribute given twice are not read",
     k251XmlLost},
    {"0409901", From::Text, Kind::DataLost,
     "XML to text writes all eleven rows, the later of two equal elements; text to XML writes no row of a group "
     "whose last code has no line, and of the total lines the first"},
    {"0409901", From::Xml, Kind::DataLost,
     "XML to text writes all eleven rows, the later of two equal elements; elements of other names are not read"},
    {"0409157", From::Text, Kind::DataLost, "a reference amount travels as its integer part"},
    {"0409301", From::Text, Kind::DataLost,
     "F301_PR comes back as the report's explanation; text to XML writes Ден_ср and Соб_ср on the total line only "
     "and, from 10.01.2018, the certificates too; a value of blanks comes back empty"},
    {"0409301", From::Xml, Kind::DataLost,
     "text to XML writes Ден_ср on the total row only and, from 10.01.2018, the certificates too; XML to text reads "
     "Соб_ср of the total row only and no Ин_пасс spelt with two Cyrillic letters, and its empty value goes back as "
     "\"0\""},
    {"0409406", From::Text, Kind::DataLost,
     "text to XML cuts a КодРез with a dash, writes ПокупПрод in lower case behind a capital П and ВидРез 1 to 4 by "
     "name, which come back as codes; an F406_FL of fewer than three lines comes back with three"},
    {"0409406", From::Xml, Kind::Refused,
     "XML to text takes any namespace and report date, text to XML only v1.0.4.5 from 01.08.2016",
     k406OtherNamespace},
    {"0409258", From::Text, Kind::DataLost,
     "F258_PS comes back as the report's explanation; value 20 of F258_13, value 1 of PERIOD_XM and lines without "
     "a territory or payment system are not written to XML"},
    {"0409401", From::Text, Kind::DataLost, kTemplateReason},
    {"0409401", From::Xml, Kind::DataLost, kTemplateReason},
    {"0409402", From::Text, Kind::DataLost, k402Reason},
    {"0409402", From::Xml, Kind::DataLost, k402Reason},
    {"0409714", From::Text, Kind::DataLost,
     "lines without marks or of other kinds are not written to XML, nor a licence without its number; Latin unit "
     "letters come back Cyrillic; XML to text adds the template's licence section F714_02"},
    {"0409715", From::Text, Kind::DataLost,
     "lines of other kinds or without values, the period section and value 2 of F715_2 are not written to XML; "
     "XML to text adds the template's licence section F715_02"},
    {"0409801", From::Text, Kind::DataLost,
     "the period section, line 1 of F801PR, value 10 of a participant line and a split НомерЮЛ are not written to "
     "XML; shares of the third kind come back as of the second, F801SV lines of one pair as one line"},
    {"0409815", From::Text, Kind::DataLost,
     "lines without a kind and all but the last retrospective line are not written to XML; a number \"99987\" "
     "comes back empty"},
    {"0409815", From::Xml, Kind::DataLost,
     "lines without a kind and all but the last retrospective line are not written to XML; a number \"99987\" "
     "comes back empty"},
    {"0409818", From::Text, Kind::DataLost,
     "XML to text adds a header line and a period line to each block and rebuilds the period section from the "
     "description periods; rows marked \"-\" and the sections of the other variant are not written to XML"},
    {"0409603", From::Text, Kind::DataLost,
     "a \"P\" row before its group's first account or after a row its pass does not take, and a NOSTRO row of "
     "another type, are not written to XML; a non-resident LORO account's \"*\" comes back \"1\", a value 16 of "
     "other than three characters inside value 15; a Bank of Russia row comes back with the head \"БАНК РОССИИ\", "
     "a \"P\" row with a nine-character value 2 also as a Bank of Russia row",
     k603TextLost},
    {"0409603", From::Text, Kind::DataLost, k603OldReason, k603OldText},
    {"0409603", From::Xml, Kind::DataLost,
     "text to XML writes one КОДанные per account: two accounts of one bank come back under a КОДанные each; a "
     "date comes back without its time zone (the text holds the day alone)",
     k603XmlLost},
    {"0409603", From::Xml, Kind::DataLost, k603OldReason, k603OldXml},
    {"0409603", From::Xml, Kind::Refused,
     "XML to text takes any version and report date, text to XML keys 6032 and 6033 only from 01.02.2017",
     k603OldRefused},
    {"0409608", From::Text, Kind::DataLost,
     "rows of kind \"3\" (\"Данные отсутствуют\") are not written to XML; a row comes back with the label and "
     "marks of its country's first or later row",
     k608TextLost},
    {"0409608", From::Xml, Kind::DataLost,
     "operations of codes other than 1 and 2 and no-data codes other than 0, 1 and 2 are not written to text; "
     "operations beside НетДанных do not come back, the text being a report without data; an amount comes back "
     "with the blank text to XML puts after it",
     k608XmlLost},
    {"0409652", From::Text, Kind::DataLost,
     "text to XML writes the cash movements by currency (Данные0409652), XML to text reads the funds placed and "
     "attracted (Данные652): the two directions share no layout"},
    {"0409652", From::Xml, Kind::DataLost,
     "XML to text reads the funds placed and attracted (Данные652), text to XML writes the cash movements by "
     "currency (Данные0409652): the two directions share no layout"},
    {"0409707", From::Text, Kind::DataLost,
     "caption lines, lines without values (a breakdown line of F707N_2_1 with amounts only among them), grid codes "
     "outside the grid or written otherwise than as their number, a country code beside a region code, F707_1 of "
     "other than three lines, all but the last F707_1_2 line, F707_4 lines without date or name and value 1 of "
     "those not marked \"A\" are not written to XML; XML to text writes every grid row and cell, the grid lines of "
     "absent codes, and marks the first F707_4 line"},
    {"0409707", From::Xml, Kind::Refused,
     "version 1.0 is written to XML only from 01.01.2017 and version 4.0 not at all", k707Refused},
    {"0409707", From::Xml, Kind::DataLost,
     "row elements of codes outside a grid or not written as their number, and the ОКАТО of total rows, are not "
     "written to text; a blank-padded code comes back trimmed; empty Раздел2.2 values come back as \"0\" and "
     "\"0.00\""},
    {"0409709", From::Text, Kind::DataLost,
     "a fund line before the first fund head, a totals head \"Итого:\" and every totals line but the last are not "
     "written to XML",
     k709Lost},
    {"0409710", From::Text, Kind::DataLost,
     "a continuation row that opens a participant comes back as the participant's first row",
     k710Lost},
    {"0409710", From::Xml, Kind::DataLost, "a participant without section rows is not written to text", k710XmlLost},
    {"0409501", From::Text, Kind::Refused,
     "planned and completed deals go to XML under v1.0.4.5, which XML to text does not read", k501RefusedText},
    {"0409501", From::Text, Kind::DataLost,
     "deals with the central counterparty are written to XML only from 01.05.2020; a РегНом \"м\" of placed "
     "residents comes back \"М\", a flag other than \"*\" empty; encumbrance lines without an account line of "
     "their group before them and lines of a kind other than \"S\" and \"P\" are not written; an account line "
     "without encumbrance values of its own comes back with its first encumbrance line's values (an empty "
     "Обременение has no node)",
     k501TextLost},
    {"0409501", From::Xml, Kind::Refused, "XML to text takes v2.0.4.5 before 01.01.2016, text to XML does not",
     k501RefusedXml},
    {"0409501", From::Xml, Kind::DataLost,
     "a КОДанные of several deals comes back as one КОДанные per deal; a deal whose ДоВостреб is \"1\" comes back "
     "without its ДатаИсполнОбяз; a date comes back without its time zone (the text holds the day alone)",
     k501XmlLost},
    {"UP3", From::Text, Kind::Refused, kUpEarlyReason, kUp3Early},
    {"UP3", From::Text, Kind::DataLost,
     "lines of neither kind, a first line without number, an identifier of a type other than \"1\" to \"5\", an "
     "asset code of a character other than \"1\" or \"2\" and a further head line's counterparty values are not "
     "written to XML; activities come back numbered without gaps, each with the deal of its place, a counterparty "
     "without head line with a head line; a malformed date comes back as the date pattern",
     kUp3TextLost},
    {"UP3", From::Xml, Kind::DataLost,
     "UP3A writes no deal past a counterparty's activities and no ДатаПринРешения, ПНомКонтрагентаА or ПНомСделкиА; "
     "UP3B no activity past its deals, each further deal on a head line of its own, and numbers its head lines "
     "anew; a counterparty without activity, or a number only deals carry, comes back with an activity of its "
     "number alone; UP3B's КолЦБ comes back \"0\"",
     kUp3XmlLost},
    {"UP4", From::Text, Kind::Refused, kUpEarlyReason, kUp4Early},
    {"UP4", From::Text, Kind::DataLost,
     "creditors of one number (one filled down from the line above among them) come back as one, the last one's "
     "values on every obligation of the number; an identifier of a type other than \"1\" to \"5\" and value 5 of "
     "another type than \"4\" are not written to XML; a continuation line before any creditor opens a creditor "
     "without number, whose obligation does not come back; a malformed date comes back as the date pattern",
     kUp4TextLost},
    {"UP4", From::Xml, Kind::DataLost,
     "the creditor's values come back only on an obligation numbered \"1\": a creditor whose first obligation is "
     "numbered otherwise loses them, and its obligations join the creditor before it; a repeated creditor comes "
     "back with every obligation of its number each time",
     kUp4XmlLost},
    {"UP1", From::Text, Kind::DataLost, "XML to text converts nothing"},
    {"UP2", From::Text, Kind::DataLost, "XML to text converts nothing"},
    {"AFL", From::Text, Kind::DataLost,
     "lines of neither kind, a person without key, the values of the other person type and value 9 of a legal "
     "person are not written to XML; the percentage comes back on the section's first line in key order",
     kAflTextLost},
    {"AFL", From::Xml, Kind::DataLost,
     "a person without key and the attributes of the other person type are not written to text; a person of "
     "another type keeps its identity alone",
     kAflXmlLost},
    {"UP5B", From::Text, Kind::DataLost,
     "a first line without number and an identifier of a type other than \"1\" to \"5\" are not written to XML, "
     "a РНКО loses its trailing \"-\"; a \"56\" row comes back as row \"01\" of its result item, and a "
     "borrower's items always as rows \"01\" to \"16\", the rows without item empty",
     kUp5bTextLost},
    {"UP5B", From::Xml, Kind::DataLost,
     "an identifier of a type other than \"1\" to \"5\" is not written to text; a Заемщик of Раздел2 without "
     "children comes back with its totals as a result item without code",
     kUp5bXmlLost},
    {"UP5B", From::Xml, Kind::Refused, "text to XML knows v1.1.4.5 only: a v1.0.4.5 report comes back refused",
     kUp5bOldVersion},
    {"UP6", From::Text, Kind::DataLost,
     "a borrower without loan is left out of the text with its links, a repeated kind of activity comes back once "
     "and ВидЭД6 on not at all; the registration date comes back as 1 January of its year, the links on the "
     "borrower's first loan in order",
     kUp6TextLost},
    {"UP6", From::Xml, Kind::DataLost,
     "a borrower without loan is left out of the text with its links; ВидЭД6 on and a repeated kind of activity are "
     "not read; a borrower without ГодНачКИ comes back without its values (the text reads them only from a line "
     "with value 12)",
     kUp6XmlLost},
    {"UPN2", From::Text, Kind::DataLost,
     "XML to text writes the 13 fixed lines with their captions whatever the text held, the last line of a row code "
     "for each (the text to XML reads them from any section)",
     kUpn2TextLost},
    {"UPN1", From::Text, Kind::DataLost,
     "XML to text writes no UPN1_PP: the period does not come back; an identifier of a type other than \"1\" to "
     "\"5\" is not written to XML; a continuation line without first line comes back as its client's first line; a "
     "malformed date comes back as the date pattern",
     kUpn1TextLost},
    {"UPN1", From::Xml, Kind::DataLost,
     "two clients of one number come back as one, with the later one's values and the balances of both",
     kUpn1XmlLost},
    {"800I", From::Text, Kind::Refused, kSection5Reason, kSection5Text},
    {"800I", From::Xml, Kind::Refused, kSection5Reason, kSection5Xml},
    {"800I", From::Text, Kind::DataLost,
     "the group columns of the column tables come back as participant rows, participants without a category in "
     "НаимУчастников are not written back, and section 805 values lose their fractions in sections 2 and 3; "
     "country rows are numbered anew, and F805R6 comes back from an absent Ф805_Р6 as blanks"},
    {"800P", From::Text, Kind::Refused,
     "813БГ: text to XML writes v1.0 from 01.10.2017, XML to text reads it from 01.01.2018", k813BGRefusedText},
    {"800P", From::Text, Kind::DataLost,
     "808БГ v0.1: the reader writes every template row but those of F808BG_R1 (its headings, rows with data and "
     "one table line of the last \"999\" row's number), a row without a code nowhere, the flags of F808BG_R2_1_2; "
     "section 5 comes back with its columns numbered anew from 1 in the text order of their graphs and a sub-row "
     "line joined to the main line of its suffix",
     k808BGV01Text},
    {"800P", From::Xml, Kind::DataLost,
     "808БГ v0.1: the writer takes the explanation number of the table from the last \"999\" row only; a row "
     "outside the reader's templates (\"1.4.x\", \"2.1.4\", \"3.6\", a Ф808_Р3.1) is not read; section 5 comes "
     "back with its graphs numbered anew from 3 in numeric order, of a line past a column's first only its row "
     "11, a description without a suffix or past characteristic 37 dropped, characteristic 3 split at its first "
     "blank and joined again",
     k808BGV01Xml},
    {"800P", From::Text, Kind::DataLost,
     "808БГ: the readers write every template row, \"0\" where their version's rule says; the values of the "
     "\"999\" row but НомерТабл and МестоРаскр, and section 5 values outside design C's cells, are not read back",
     k808BGLostText},
    {"800P", From::Xml, Kind::DataLost,
     "808БГ: the readers write every template row and \"0\" where their version's rule says, which v3.0 on leave "
     "out again with rows of zeros; Ф808_Р1_ББЛ is not read, a description without a cell or a number is "
     "dropped, a graph of reference elements alone comes back with an empty Данные, and the F808BG_R2_1_2 rows "
     "of v5.0 come back from its risk rules; v1.0 and v2.0 number the columns anew from 3, read no sub-row 1 nor "
     "the sub-rows after a missing number, no column of reference elements alone, and write the fixed name of row "
     "1.4",
     k808BGLostXml},
    {"800P", From::Text, Kind::DataLost,
     "813БГ: the writers of v1.0 and v2.0 select some rows of F813BG_R1 only, v0.1 writes rows 8 and 8.1 as one "
     "line of Ф813_Р1_Н6, from v3.0 the Н6 rows (24 and 28, from 01.07.2021 24 and 27) keep only the values of their "
     "element and the other rows only those of theirs; v3.0 keeps blanks inside values, the readers trim them; rows "
     "without a code are not written; the readers write every template row",
     k813BGLostText},
    {"800P", From::Xml, Kind::DataLost,
     "813БГ: the v0.1 reader writes no F813BG_R1 without a Ф813_Р1 row, so its Ф813_Р1_Н6 is lost, and with one "
     "its rows 8 and 8.1 (those of the first Ф813_Р1_Н6 and of Ф813_Р1) come back as one Ф813_Р1_Н6 line; the "
     "v1.0 reader does not read Ф813_Р1_Н6 and its writer selects rows 1, 2, 3, 9 and 12 only; the readers write "
     "every template row, \"0\" for an empty ЗначГр4 of section 2 (but in v0.1) and only quarters of the report's "
     "dates; rows outside a template, Приз of other codes and all but the last of \"813\" do not come back; from "
     "01.07.2021 row 27 is a Н6 row",
     k813BGLostXml},
    {"800P", From::Text, Kind::Refused,
     "text to XML writes v0.1, and v1.0 from 01.10.2017; XML to text reads no v0.1, and v1.0 from 01.01.2018",
     k800PRefusedText},
    {"800P", From::Text, Kind::DataLost,
     "XML to text writes every template row, \"0\" where the XML has no value, and no row outside a version's "
     "templates (nor 810 and sub-rows before the versions that have them); F806_1, PNOTE, the marks of 808 and 813, "
     "reason code 3 and values a writer has no column for are not carried; notes come back joined per row and cut "
     "anew, FPRS with one \"DP\" date, only the first audit organisation; section 5 columns and sub-rows come "
     "back numbered by their order"},
    {"800P", From::Xml, Kind::DataLost,
     "XML to text writes every template row and \"0\" where the XML has no value, which come back as rows and "
     "values; rows outside a version's templates, КодПричины 3, ДатаПубликации (read back from ДатаИздания), "
     "audit organisations after the first and values a writer has no column for do not come back; section 5 "
     "columns and sub-rows come back numbered by their order, row 3 split at its first blank, the Ф808_Р4 dates "
     "computed from the report date"},
    {"800I", From::Xml, Kind::DataLost,
     "values of participants without a category in НаимУчастников, rows of codes the form does not have and "
     "categories outside the six are not written to text; Ф805_Р6 is written back with blanks when absent"},
};

std::string FormOf(const test::CorpusCase &c) { return c.name.substr(0, c.name.find('/')); }

// The entry that covers a case, or nullptr.
const Exception *ExceptionOf(const test::CorpusCase &c) {
    for (const Exception &e : kExceptions) {
        if (e.form != FormOf(c) || e.from != (c.xml ? From::Xml : From::Text)) continue;
        if (e.cases.empty() || std::find(e.cases.begin(), e.cases.end(), c.name) != e.cases.end()) return &e;
    }
    return nullptr;
}

std::string Joined(const std::vector<std::string> &faults) {
    std::string s;
    for (const std::string &f : faults) s += "  " + f + "\n";
    return s;
}

// One case's round trip: whether it applies, whether the input has any data
// to lose, and what came of it.
struct Trip {
    bool ran = false;
    bool hasData = false;
    bool emptyResult = false;         // the first conversion or the way back gave "0" and nothing
    bool convertsNothing = false;     // ... for a form whose XML to text converts nothing
    Conversion back;                  // the way back
    bool unmarkedNoData = false;      // a text report without data came back with data
    std::vector<std::string> faults;  // data that did not come back
};

Trip RoundTrip(const test::CorpusCase &c) {
    Trip t;
    const test::FormConversion first = test::ConvertForm(c.input);
    if (first.result.code != "0" || !first.bothWays) return t;
    t.ran = true;
    if (first.result.result.empty()) {
        t.emptyResult = true;
        t.convertsNothing = first.convertsNothing;
        return t;
    }
    const std::string there = c.xml ? test::OemToAnsi(first.result.result)
                                    : std::string(test::XmlDocuments(first.result.result).front());
    t.back = test::RunConversion(there);
    if (t.back.code != "0") return t;
    if (t.back.result.empty()) {
        t.emptyResult = true;
        t.convertsNothing = first.convertsNothing;
        return t;
    }
    if (c.xml) {
        const auto before = test::XmlDataElements(c.input);
        t.hasData = !before.empty();
        t.faults = test::CompareLines(before, test::XmlDataElements(t.back.result));
    } else if (test::XmlDataElements(there).empty() && there.find("<НетДанных") != std::string::npos) {
        // Without data no rows are kept: the mark must survive, the reader's rows do not count.
        t.unmarkedNoData = test::ContentsNoDataMark(test::OemToAnsi(t.back.result)) != "0";
    } else {
        const auto before = test::DataSections(test::ReadQuarnSections(c.input));
        t.hasData = !before.empty();
        t.faults = test::CompareDataSections(
            before, test::DataSections(test::ReadQuarnSections(test::OemToAnsi(t.back.result))));
    }
    return t;
}

// A refusal the version rules of the other direction give.
bool IsVersionRefusal(const Conversion &c) {
    return c.code == "-1" && (c.message.starts_with("версии МетаДанных") || c.message.starts_with("версия МетаДанных") ||
                              c.message.find("отсутствует версия МетаДанных") != std::string::npos ||
                              c.message.find("несовпадение версии МетаДанных и даты отчетности") != std::string::npos);
}

// A refusal of a value that is no date.
bool IsDateRefusal(const Conversion &c) {
    return c.code == "-2222" && c.message.find("недопустимая дата") != std::string::npos;
}

// What is wrong with a trip under its entry (nullptr: none).
std::vector<std::string> Judge(const Trip &t, const Exception *e) {
    std::vector<std::string> wrong;
    if (t.emptyResult) {
        if (!t.convertsNothing) wrong.push_back("an empty result with code 0");
        return wrong;
    }
    if (t.back.code != "0") {
        const std::string back = t.back.code + ": " + platform::Cp1251ToUtf8(t.back.message);
        if (!e || (e->kind != Kind::Refused && e->kind != Kind::NoDate))
            wrong.push_back("its result does not convert back: " + back);
        else if (e->kind == Kind::Refused && !IsVersionRefusal(t.back))
            wrong.push_back("refused on the way back, not by the version rules: " + back);
        else if (e->kind == Kind::NoDate && !IsDateRefusal(t.back))
            wrong.push_back("refused on the way back, not for a date: " + back);
        return wrong;
    }
    if (t.unmarkedNoData) wrong.push_back("a report without data came back marked with data");
    if (!t.faults.empty() && !(e && e->kind == Kind::DataLost))
        wrong.push_back("loses data on its round trip:\n" + Joined(t.faults));
    return wrong;
}

TEST(RoundTrip, EveryFormThatConvertsBothWaysKeepsItsData) {
    int ran = 0;
    // Entries whose cases came back whole / did not.
    std::set<const Exception *> whole, kept;
    for (const test::CorpusCase &c : test::CorpusCases()) {
        SCOPED_TRACE(c.name);
        const Trip t = RoundTrip(c);
        if (!t.ran) continue;
        ++ran;
        const Exception *e = ExceptionOf(c);
        for (const std::string &w : Judge(t, e)) ADD_FAILURE() << c.name << ": " << w;
        if (!e) continue;
        const bool cameBack = t.back.code == "0" && t.faults.empty();
        if (e->kind != Kind::DataLost || t.hasData) (cameBack ? whole : kept).insert(e);
    }
    EXPECT_GT(ran, 0) << "no corpus case went round";
    for (const Exception *e : whole)
        EXPECT_TRUE(kept.contains(e)) << e->form << (e->from == From::Xml ? " from XML" : " from text")
                                      << " now comes back whole on every round trip: remove it from kExceptions";
}

// The judge of a trip fails what it must.
TEST(RoundTrip, TheJudgeFailsWhatIsWrong) {
    constexpr Exception kRefused{"f", From::Text, Kind::Refused, "r"};
    constexpr Exception kLost{"f", From::Text, Kind::DataLost, "l"};
    constexpr Exception kNoDate{"f", From::Xml, Kind::NoDate, "d"};
    auto back = [](const char *code, const char *message) {
        Trip t;
        t.ran = true;
        t.back = Conversion{"", code, message};
        return t;
    };
    Trip lost = back("0", "");
    lost.faults = {"- row"};
    Trip unmarked = back("0", "");
    unmarked.unmarkedNoData = true;
    Trip empty;
    empty.emptyResult = true;
    Trip nothing = empty;
    nothing.convertsNothing = true;
    struct Case {
        const char *what;
        Trip trip;
        const Exception *entry;
        bool wrong;
    } cases[] = {
        {"a listed refusal by the version rules", back("-1", "в XML-file несовпадение версии МетаДанных и даты отчетности"),
         &kRefused, false},
        {"a listed refusal with another message", back("-1", "Это не Quarn-file"), &kRefused, true},
        {"a listed refusal of another code", back("-2222", "в XML-file отсутствует версия МетаДанных"), &kRefused,
         true},
        {"an unlisted refusal", back("-1", "в XML-file отсутствует версия МетаДанных"), nullptr, true},
        {"a refusal where a loss is listed", back("-1", "версии МетаДанных<>urn"), &kLost, true},
        {"a listed loss", lost, &kLost, false},
        {"a listed date refusal", back("-2222", "в Quarn-file недопустимая дата 0 в строке 24"), &kNoDate, false},
        {"a date refusal where a version refusal is listed", back("-2222", "в Quarn-file недопустимая дата 0"),
         &kRefused, true},
        {"another failure where a date refusal is listed", back("-1", "в Quarn-file недопустимый код строки 1"),
         &kNoDate, true},
        {"an unlisted loss", lost, nullptr, true},
        {"an unlisted empty result", empty, nullptr, true},
        {"the empty result of a form that converts nothing", nothing, nullptr, false},
        {"an unmarked no-data report", unmarked, &kLost, true},
    };
    for (const Case &c : cases) EXPECT_EQ(!Judge(c.trip, c.entry).empty(), c.wrong) << c.what;
}

TEST(RoundTrip, ExceptionsAreCorpusFormsAndCases) {
    std::set<std::string> forms, names;
    for (const test::CorpusCase &c : test::CorpusCases()) {
        forms.insert(FormOf(c));
        names.insert(c.name);
    }
    std::set<std::pair<std::string_view, From>> entries;
    for (const Exception &e : kExceptions) {
        EXPECT_TRUE(forms.contains(std::string(e.form))) << e.form;
        EXPECT_FALSE(e.reason.empty()) << e.form;
        if (e.cases.empty()) {
            EXPECT_TRUE(entries.emplace(e.form, e.from).second) << e.form << ": listed twice for one direction";
        }
        for (std::string_view n : e.cases) EXPECT_TRUE(names.contains(std::string(n))) << n;
    }
}

// The comparisons themselves: they must see a loss where there is one.
TEST(RoundTripComparison, DataSectionsSeeLostChangedAndInventedValues) {
    const std::string before =
        "BEGIN_REPORT KDP 01.04.2019\r\nBEGIN_FORM REKW FULL\r\n\"BNK_REGN\",\"12\"\r\nEND_FORM REKW 0\r\n"
        "BEGIN_FORM F1 FULL\r\n\"7\",\"a\",\"\"\r\n\"\",\"b\",\"x\"\r\nEND_FORM F1 0\r\n"
        "BEGIN_FORM F1_FTX4 FULL\r\n\"3\",\"none\"\r\nEND_FORM F1_FTX4 0\r\nEND_REPORT 0\r\n";
    const auto original = test::DataSections(test::ReadQuarnSections(before));
    ASSERT_EQ(original.size(), 1u);
    struct Case {
        const char *rows;
        std::size_t faults;
    } cases[] = {
        {"\"7\",\"b\",\"x\"\r\n\"7\",\"a\",\"\"", 0},   // reordered, the empty key filled in
        {"\"7\",\"a\",\"\"\r\n\"7\",\"b\",\"\"", 2},    // a value gone: one row lost, one invented
        {"\"7\",\"a\",\"\"\r\n\"\",\"c\",\"x\"", 2},    // a value changed
        {"\"7\",\"a\",\"\"", 1},                        // a row lost
        {"\"7\",\"a\",\"\"\r\n\"\",\"b\",\"x\"\r\n\"8\",\"\",\"\"", 1},  // a row invented
    };
    for (const Case &c : cases) {
        const std::string after = std::string("BEGIN_FORM F1 FULL\r\n") + c.rows + "\r\nEND_FORM F1 0\r\n";
        EXPECT_EQ(test::CompareDataSections(original, test::DataSections(test::ReadQuarnSections(after))).size(),
                  c.faults)
            << c.rows;
    }
}

TEST(RoundTripComparison, DataElementsIgnoreLayoutButNotValuesOrNesting) {
    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<Ф1 xmlns=\"u\"><Составитель КодОрг=\"1\"/>"
        "<Данные1 Ид=\"1\"><Г А=\"1\"><Р Б=\"x\" В=\"&quot;y&quot;\"/></Г><Г А=\"2\"><Т>a  b</Т></Г></Данные1>"
        "<ИнфПК ИмяПК=\"Q\"/></Ф1>";
    const auto lines = test::XmlDataElements(xml);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Данные1");
    struct Case {
        std::string other;
        bool same;
    } cases[] = {
        {test::ReplaceFirst(xml, "<Р Б=\"x\" В=\"&quot;y&quot;\"/>", "<Р  В = '\"y\"' Б=\"x\" Е=\"\"></Р>"), true},
        {test::ReplaceFirst(xml, "<Т>a  b</Т>", "<Т>\r\na b\r\n</Т>"), true},
        {test::ReplaceFirst(xml, "</Г></Данные1>", "<П/><П А=\"\"><Р/></П></Г></Данные1>"), true},  // holds nothing
        {test::ReplaceFirst(xml, "</Г></Данные1>", "<П><Р>0</Р></П></Г></Данные1>"), false},
        {test::ReplaceFirst(test::ReplaceFirst(xml, "<Г А=\"1\">", "<Г А=\"2\">"), "<Г А=\"2\"><Т>", "<Г А=\"1\"><Т>"),
         false},  // the same rows under the other group
        {test::ReplaceFirst(xml, "Б=\"x\"", "Б=\"z\""), false},
        {test::ReplaceFirst(xml, "<ИнфПК ИмяПК=\"Q\"/>", "<ИнфПК ИмяПК=\"R\"/>"), true},  // frame
    };
    for (const Case &c : cases) EXPECT_EQ(test::CompareLines(lines, test::XmlDataElements(c.other)).empty(), c.same) << c.other;
}

}  // namespace
}  // namespace quarnxml
