// The losses of the corpus's round trips that are by design: each row names
// a form, a direction and optionally its cases, the fault lines it explains,
// what is lost in the words of the README's list of what the system does not
// do, and why.
#include "support/roundtrip_judge.h"

namespace quarnxml::test {
namespace {

// Two fault-line patterns in one string, split at "|", with `*` for the part that varies. Nothing
// follows "-> ", which is how CompareXmlElements prints an absent value: a fax number that is gone
// fits, one that comes back as another number does not. The blank that ends the string belongs to
// the line and has to stay.
constexpr std::string_view kPreparerContacts =
    "~ Составитель / Исполнитель @Факс: * -> |~ Составитель / Исполнитель @ЭлПочта: * -> ";
// Shared by the From::Text and the From::Xml row for every form: whichever side a trip starts
// from, it passes once through XML to text, the step that drops the two contacts. The backticks
// are part of the quoted wording.
constexpr std::string_view kPreparerContactsLost = "`Факс` and `ЭлПочта` of `Исполнитель` are not written";
// Adjacent literals are joined with nothing between them, so the blank at the end of the first
// piece is what keeps "text" and "writes" apart. The other split texts below rely on the same
// blank; a piece that is cut anew has to keep one on one side of the cut.
constexpr std::string_view kPreparerContactsWhy =
    "text to XML writes them from the header keys BNK_FAX and BNK_EMAIL_IS, which the REKW section XML to text "
    "writes does not hold";
// The codes 3 to 9 are spelled out one by one instead of as `КодНепредставления=*`, so that a lost
// code "0", "1" or "2" is not excused here. The lines begin with "- ", a НетДанных gone
// altogether; one that comes back with another code would be a "~ НетДанных" line, which this
// string does not hold.
constexpr std::string_view kOtherNoDataCodes =
    "- НетДанных[КодНепредставления=3]|- НетДанных[КодНепредставления=4]|- НетДанных[КодНепредставления=5]|"
    "- НетДанных[КодНепредставления=6]|- НетДанных[КодНепредставления=7]|- НетДанных[КодНепредставления=8]|"
    "- НетДанных[КодНепредставления=9]";
// Goes with the pattern list above in the rows for both directions. The three codes named here are
// exactly those missing from that list: "- НетДанных[КодНепредставления=1]" finds no pattern
// there, and form 0409815 has a row of its own for it.
constexpr std::string_view kOtherNoDataCodesLost = "a no-data code other than \"0\", \"1\" and \"2\" is not written";
// Explains why the whole element goes and not just its code: the element is made from the no-data
// line, so a code 5 that gives no line in the text leaves nothing on the way back from which a
// НетДанных could be written.
constexpr std::string_view kOtherNoDataCodesWhy =
    "XML to text writes a no-data line for the codes \"0\", \"1\" and \"2\" only, and text to XML writes НетДанных "
    "from that line";
// The value after "->" is written out while the one before it is open: any original date may turn
// into this one, but a change to another date remains a fault. The "~" form also means that
// `ИнфПК` itself came back and just this attribute of it differs.
constexpr std::string_view kOtherProductsMetaDate = "~ ИнфПК @ДатаВерсииМета: * -> 2099-12-31";
// The condition on `ИмяПК` stands in these words alone. The pattern above sees one line about one
// attribute and cannot tell which product wrote the report, so the two have to be read together.
constexpr std::string_view kOtherProductsMetaDateLost =
    "`ДатаВерсииМета` of `ИнфПК` comes back as \"2099-12-31\" where `ИмяПК` is not \"QUARN\"";
// Places the loss in the XML-to-text step, which is why the rows of both directions can give the
// same reason: a trip that starts from text reaches that step second, one that starts from XML
// reaches it first.
constexpr std::string_view kOtherProductsMetaDateWhy =
    "XML to text writes that date into the contents record for another product's report";
// A list of one case, named by its form's folder and its file. It ties the row on `Сведения` to
// this report, so an unread element that disappears in another report of form 0409024 is not
// explained by that row.
constexpr std::string_view k024FrameElement[] = {"0409024/preparer-after-an-element.xml"};
// Kept apart from the case above because other faults are meant: here the frame's own elements
// come back, but without what they hold beyond their text. The row lists a `Примечание` under
// `Пояснение`, a `Прочее` under a `Сообщение`, and the attribute `Вид` of `Пояснение`.
constexpr std::string_view k024FrameTexts[] = {"0409024/texts-with-attributes-and-children.xml"};
// For the row "~ Составитель #: * -> ", where "#" marks an element's text. The text of
// `Составитель` has to vanish entirely to fit, as nothing follows the arrow; its attributes are no
// part of this row.
constexpr std::string_view k202PreparerText[] = {"0409202/xml-nodata-text-in-preparer.xml"};
// Quoted by the From::Text row of form 0409815 that admits lost rows in F815_1S and F815_2S.
// Further rows for the form quote parts of the same wording, such as the number "99987" that comes
// back empty, so a change of words here concerns them too.
constexpr std::string_view k815Lost =
    "lines without a kind and all but the last retrospective line are not written to XML, and a number \"99987\" "
    "comes back empty";
// Two separate causes: the first sentence part explains why a line without a kind, or a second
// line for one place, has nowhere to go in the XML; the second explains the numbers, which are
// rebuilt from the sub-article list and not copied.
constexpr std::string_view k815Why =
    "the XML has an element per retrospective and kind of line; XML to text writes the sub-article numbers as it "
    "splits them";
// One wording serves both directions. Seen from text, the full table shows as invented rows in
// F102D, F102R and Ф_102; seen from XML, it shows as "+" lines for `Символ`, while a symbol
// outside the table is a "-" line.
constexpr std::string_view k102Lost =
    "writes a line for each of the 1,765 symbols of the form's table, \"0\" where the XML has none; a `Символ` whose "
    "code is not in the table, and an amount in a column the form does not carry for its symbol, are not written";
// The section names in the matching row look alike and are not: F_102 begins with a Latin letter
// and Ф_102 with a Cyrillic one. The first is admitted as lost only, since its lines come back in
// the layout of another section, the second also as changed and invented.
constexpr std::string_view k102Why =
    "the text report lists the form's table, symbol by symbol, in the layout of its variant: a line without a code, "
    "a section F_102 and a Символ outside ДоходыРасходы come back in that layout; an XML report with НетДанных "
    "beside its symbols is a report without data, which text to XML writes no symbols for";
// Explains values 36 to 38 of F117B in the one case of k117TextLost. The empty columns go in
// before the trailing values, so what stood at value 36 is found further right, and
// CompareDataSections, which compares place by place, reports those places as changed.
constexpr std::string_view k117TextReason =
    "key 1174 before 01.02.2017 has no prolongation columns from text but gets them, empty, on the way back, "
    "before the trailing values";
// Covers the long From::Text row for F250_1, F250_2 and F250_3. Dropped start lines and unlisted
// codes are lost rows there; the values listed beside them differ because territories are numbered
// in code order when they are written back.
constexpr std::string_view k250TextLost =
    "a territory's later start lines and the lines of a code no key line lists are not written";
// Its pattern, "~ Ф0409250 @ВидОтчета: *", leaves both the old and the new kind open, though the
// words name one result. The reason in that row tells the second case, a quarterly kind that comes
// back from the contents record.
constexpr std::string_view k250KindLost =
    "a half-yearly report of v0.1.4. to v0.3.4. comes back with the report kind \"Отчет платеж. НКО\"";
// Stands for the whole From::Xml row of form 0409250, whose first two patterns are the ones these
// words describe: a `Пояснение` gained where the report had none, and a changed text where it had
// one. The many figure patterns after them are explained by that row's reason.
constexpr std::string_view k250XmlLost = "the fixed line of F250_PZ comes back ahead of the report's `Пояснение`";
// The one report whose F250_PZ line has a text of its own. The row covers the two places where
// that shows: value 3 of the F250_PZ line and the text of `Пояснение`.
constexpr std::string_view k250PzText[] = {"0409250/pz-own-text.txt"};
// The line's own text is moved, not dropped: it goes to XML inside the explanation, and XML to
// text then writes its fixed line to F250_PZ and the whole explanation to FTX. So one cause gives
// a changed value in the section and a changed text in the frame.
constexpr std::string_view k250PzLost = "F250_PZ comes back as its fixed line, its own text in the explanation";
// Three causes for the two cases of k251TextLost. The last one is behind the "back: -1 *" pattern:
// a v0.1.4. report dated between the two directions' limits converts to XML and is then refused.
// The others give the lost and invented rows of F251 and F251_2.
constexpr std::string_view k251TextReason =
    "of two reference rows the first is written, and rows outside F251 come back in it; each "
    "direction admits v0.1.4. by its own dates";
// Two quotations joined by "|". The first gives the elements that are not read, which show as "-"
// lines; the second gives the zero grid written for a report without data, which shows as "+"
// lines and as a no-data code that becomes "0".
constexpr std::string_view k251XmlLostText =
    "reads no row the version's table lacks, no comment with an attribute besides `КодПК` or without it, and no "
    "`ОКАТО` of "
    "`Данные251`|a report without data comes back with every row of the version's table (\"0\" values)";
// The range rule is the least obvious part: text to XML takes everything between the line of a
// range's first code and that of its last, so a row that stands out of order in the document falls
// into whichever range surrounds its line, and is lost in one element and gained in another.
constexpr std::string_view k251XmlReason =
    "rows come back in document order, and text to XML takes a range of rows from the line of its first code to "
    "that of its last: rows of a range given out of order come back in the ranges around them; the earlier of an "
    "attribute given twice is not read, and ОКАТО is written for a territorial office's report only; text to XML "
    "writes НетДанных with code \"0\" for the zero grid XML to text writes for a report without data";
// The "F501_R3: lost *" pattern of its row goes with these words: for a report date before the one
// named, the lines have no counterpart in the XML. The case that shows it, in k501TextLost, is
// dated one day before that date.
constexpr std::string_view k501TextLostText =
    "the deals with the central counterparty are written only from 01.05.2020";
// The grouping is lost, not the deals. A `КОДанные` with three deals comes back as three elements
// with one deal apiece, so the fault lines are two more `КОДанные` of the same attributes, gained
// as "+" lines while the deals under them match.
constexpr std::string_view k501XmlLostText = "a `КОДанные` of several deals comes back as one per deal";
// Two quotations joined by "|", one per cause. The order rule explains dropped "P" rows in F603A;
// the LORO rule explains whole rows lost from reports of the older layout. The second wording
// returns in the constant for the other direction.
constexpr std::string_view k603TextLostText =
    "a \"P\" row not right after its account's run is dropped|writes the LORO accounts only";
// The counterpart for trips that start from XML. The first quotation explains the gained
// `КОДанные` under the LORO groups: an element with two accounts comes back as two elements. The
// second explains the lost `РезидентыНОСТРО` and `КоррСчетБР` branches.
constexpr std::string_view k603XmlLostText = "each account gets a `КОДанные` of its own|writes the LORO accounts only";
// Explains the "F608: lost *" pattern for the two cases of k608TextLost. The other pattern of that
// row, value 1 of a line, comes from the labels that XML to text writes by a row's position within
// its country.
constexpr std::string_view k608TextLostText = "From text, rows of kind \"3\" are dropped";
// Covers three different reports: operations of another code disappear as "-" lines of
// `ДанныеОперации`, while a no-data code such as 5 takes the `НетДанных` element with it and
// leaves a data element in its place, hence the "+ Данные608[*]" pattern beside "- НетДанных[*]".
constexpr std::string_view k608XmlLostText =
    "from XML, operations of codes other than 1 and 2 and no-data codes other than 0, 1 and 2";
// Five quotations joined by "|", one for each kind of difference the long From::Text row of form
// 0409639 admits. What they have in common is that the values are derived again on the way back,
// from positions, sums or titles, instead of being read from the XML.
constexpr std::string_view k639TextLostText =
    "named-row lines before the first naming line are not written|a section 1 line's ordinal comes back as its row's "
    "place|the totals of checks performed as the sum|the values XML to text derives come back derived|the first lines "
    "carry its comments back";
// For a number given as "007" in third place the document comes back as "3": the value is counted
// from the line's position, and neither the digits nor the leading zeros are copied. Used with the
// cases of k639XmlLost.
constexpr std::string_view k639XmlLostText = "each number coming back as the document's place (leading zeros dropped)";
// Explains "+" lines alone: nothing the report held is lost, but a fixed row it lacked comes back
// as a `СтрРаздел1` with an empty `Документ`. The row has no case list, as the table of fixed rows
// is written for any report of that version.
constexpr std::string_view k639EveryRowLost =
    "a fixed row of section 1 that the report does not hold, or holds with a comment alone, comes back as a row of "
    "an empty document";
// Two quotations joined by "|". The first fits a total whose own value disagrees with the sum and
// is replaced by it; the second fits a report without a total, which gains one. So the row needs
// "~", "-" and "+" patterns for the same element.
constexpr std::string_view k639TotalsLost = "the XML's own total is not carried|a total of checks comes back";
// A row that holds two branches comes back as two rows holding one apiece. The matching pattern is
// the gained `СтрРаздел3` alone, because the branches themselves are found again under rows of the
// same attributes.
constexpr std::string_view k639BranchRowsLost = "a row of the checks of several branches comes back as a row per branch";
// Facts are kept and the element around them is split: a transfer with three facts becomes three
// transfers, numbered 1, 2 and 3. The running number is part of each line's path, so the facts
// under a renumbered `ПорНом` show as lost and gained as well.
constexpr std::string_view k639TransfersLost = "a transfer of several facts comes back as a transfer per fact";
// The same splitting as for branches and transfers, here for the named rows of sections 4 and 5.
// Its patterns are "+" lines for `СтрРаздел4` and `СтрРаздел5`: the first copy of the row matches
// the original and the further copies are extra.
constexpr std::string_view k639NamedRowsLost = "a named row of several reports comes back as a row per report";
// A comment needs a titled line in the text to stand on, and text to XML makes a row with a report
// from any such line. The comment therefore brings a `СтрРаздел4` with it that the original XML
// did not have.
constexpr std::string_view k639GeneralRowLost =
    "a general comment of a row the report does not hold comes back with a row of an empty report";
// For the From::Text row of form 0409652. The From::Xml row spells the same words out again, since
// it adds a second quotation on the periodicity behind a "|", so the two have to be kept alike by
// hand.
constexpr std::string_view k652Lost = "neither comes back from the other";
// Holds for both directions: the two converters work on different data elements, Данные0409652 and
// Данные652, whose names differ in the form number's prefix. What one writes the other does not
// look for, so the data branches are lost as a whole and no values are compared.
constexpr std::string_view k652Why =
    "text to XML writes the cash movements by currency (Данные0409652), XML to text reads the funds placed and "
    "attracted (Данные652)";
// A totals head between two ordinary funds is the usual loss: the next fund's own head closes the
// one before it, so the XML gives no sign that a totals line stood there. Goes with the one case
// of k709Lost.
constexpr std::string_view k709LostText =
    "a totals head \"Итого:\" comes back only before a fund line outside every fund";
// Written once for forms 0409906 and 0409907, whose rows carry the same patterns under their own
// section names, F0409906 and F0409907. The bracket marks the exception: under v0.2.4. a code
// outside the layout reaches the XML and is dropped one step later, on the way back.
constexpr std::string_view kAccountsTextLost =
    "write no element for the rows \"4.1\" and \"4.2\" nor, but under v0.2.4., for a code outside the layout (under "
    "v0.2.4. such a code and other accounts of code \"23\" are written to XML and do not come back)";
// The bracket is opened and not closed: the quotation stops in the middle of a sentence. Used by
// the From::Xml rows of forms 0409906 and 0409907, where the rows that come back empty are "+"
// lines under `ОтчКолСчетов` and `ОтчОстНаСчет`.
constexpr std::string_view kAccountsXmlLost = "write every row of the layout (an absent one with empty values";
// Quoted for the one case of k AFL text reports that holds lines of both person types. The row
// names the values by number: 5, 6, 9, 15 and 16 of F051 and value 8 of F052, and lost lines of
// F051 for those of neither kind.
constexpr std::string_view kAflTextLostText =
    "lines of neither kind, the values of the other person type and value 9 of a legal person are not written to XML";
// The mirror of the wording above: there values in the columns of the other type stay out of the
// XML, here attributes of the other type stay out of the text. Either way a person's type decides
// which half of the fields travels.
constexpr std::string_view kAflXmlLostText =
    "from XML the attributes of the other person type are not written to text";
// A report dated between the two starting dates converts to XML without trouble and is refused on
// the way back, so the fault is a "back: -1" line and no row is compared. UP3 and UP4 have one
// such case each.
constexpr std::string_view kUpEarlyLost =
    "UP3 and UP4 from text to XML for report dates from 01.01.2010, from XML to text only from 01.01.2016";
// Applies to the case in kUp3TextLost. Since a dropped line leaves a gap in the numbering and
// activities are numbered anew without gaps, one lost line also changes the numbers of the lines
// after it, which is why the row lists so many single values beside "lost" and "invented".
constexpr std::string_view kUp3TextLostText =
    "UP3 writes no line of neither kind and no asset code of a character other than \"1\" or \"2\"";
// Four quotations joined by "|". They meet in one list of patterns because they act on the same
// elements: a new counterparty number changes the path of every deal under it, and a counterparty
// that gains an activity also gains a `СделкиКонтрагентаКО`.
constexpr std::string_view kUp3XmlLostText =
    "\"UP3B\" the counterparties numbered anew|an empty `КолЦБ` as \"0\"|\"UP3A\" no `ДатаПринРешения`, "
    "`ПНомКонтрагентаА` and `ПНомСделкиА`|a counterparty without activity or deals comes back with an activity of "
    "`ПНомВД` \"1\" alone and a `СделкиКонтрагентаКО` of its own";
// Shared by the rows of UP3, UP4, UP5B and UP6. Each has two patterns: "~ ... @Ид:  -> 1" where
// the element was listed before, and "+ ...[Ид=1]" where removing its attributes left it with
// nothing to list, so that it seems to be new.
constexpr std::string_view kUpDataIdLost = "a data element's `Ид` comes back \"1\"";
// The value is a constant of the writer, so a report that had "1" to begin with shows no fault. It
// becomes visible when a variant takes the attribute away, and for that reason the rows quoting
// this reason are limited by kUpAttributeRemoved.
constexpr std::string_view kUpDataIdWhy = "the text holds no identifier of the data element, and text to XML writes \"1\"";
// Names variants of a case, joined by "|", and stands in the last field of a row. The `{}` written
// before it there leaves the case list empty. With this field set, the row does not speak for the
// reports as they stand. Other rows spell the same two names out in place.
constexpr std::string_view kUpAttributeRemoved = "(a) an attribute removed|(f) every attribute removed";
// Five quotations shared by the From::Text rows of UP3, UP4, UPN1, UP5B and AFL. Two of them name
// UP3 and have no bearing on the others; the rest follow from the layout the forms have in common,
// with one record spread over several lines.
constexpr std::string_view kUpLinesLost =
    "a line of neither kind is not written, and the marks come back as the kind of the line|the record values a "
    "continuation line holds|an identifier comes back only with the type that picks it|a UP3 deal's asset kind only "
    "with a `ТипСд` of \"П\" or \"Р\", and its asset code and count of securities only with the `КодХарБА` that "
    "picks them|a UP3 activity without code past a counterparty's first line is none";
// Example: a client with three balances stands on three lines. The first holds its name and
// identifier, the other two a balance alone; a name typed on the second line has no place in the
// XML and comes back empty, and the marks are written anew from the kind of line.
constexpr std::string_view kUpLinesWhy =
    "a record stands on several lines, its values on the first: the marks tell the lines apart, a continuation "
    "line carries a child alone, and the type picks the one attribute of its values";
// Goes with a row that admits any value, lost or invented line of UP5_21. The number of a row is
// not stored but follows from the place of an item, so an item on row "05" that is the borrower's
// second comes back on row "02".
constexpr std::string_view kUp5bRowsLost =
    "the rows of `Раздел2` come back numbered by the place of their items in their `Заемщик`";
// The kinds are counted independently: with two asset items and one result item, row 1 holds the
// first of each and row 2 the second asset beside an empty result. Items that shared a line in the
// original may therefore end on different lines.
constexpr std::string_view kUp5bRowsWhy =
    "the XML holds a borrower's items by kind, and XML to text puts the k-th of each kind on row k";
// Two quotations joined by "|"; the second repeats words of kUpLinesLost, as the rule on the kind
// of a line holds for UP6 too. The first explains reordering and merging, which is why the UP6 row
// lists nearly all values of a line beside lost and invented ones.
constexpr std::string_view kUp6LinesLost =
    "a borrower's kinds of activity come back on the lines of each loan in text order, loans and collateral in the "
    "order of their values, and a line given twice, of one record, once|a line of neither kind is not written, "
    "and the marks come back as the kind of the line";
// A borrower with two loans and two kinds of activity has no record of which kind stood beside
// which loan. Both kinds are written again for each loan in text order, so the pairing of the
// lines can differ although no kind, loan or collateral is missing.
constexpr std::string_view kUp6LinesWhy =
    "the XML holds the kinds on the borrower and the collateral on the loan, without their lines";
// For UPN2_OV, whose row admits any change of the section. An amount can be lost outright here: of
// two lines with the same row code the earlier one's amount is replaced, not added. The captions
// and marks, in contrast, are written from a fixed list.
constexpr std::string_view kUpn2RowsLost =
    "of several lines of one row code the last one's amount is written, and the 13 fixed lines come back with "
    "their captions, line numbers and marks";
// Explains both halves of the wording above: one amount per code leaves no room for the second
// line, and the absence of captions means that those in the text come from XML to text and not
// from the report.
constexpr std::string_view kUpn2RowsWhy = "the XML holds one amount per row code and no captions";
// Three quotations for the From::Xml rows of UP3, UP4 and UPN1; the two that name UP3 do not
// concern the others. An attribute that its type does not pick is gone on return, so most of the
// patterns end in "-> " with nothing behind it.
constexpr std::string_view kUpXmlLost =
    "From XML, only the identifier its type picks is read|a UP3 deal's asset kind, asset code and count of "
    "securities as its `ТипСд` and `КодХарБА` pick them|a UP3 activity without code past a counterparty's first "
    "line is none";
// A creditor given with two identifiers has to leave one behind: the line has one value for it,
// beside the type that says which it is. The same holds for the asset kind and the asset code of a
// UP3 deal.
constexpr std::string_view kUpXmlWhy = "the text holds one identifier, one asset kind and one asset code a line";
// The first quotation is the one kUpXmlLost has; the others belong to `Раздел2` of UP5B. They
// explain the lost `ОсновСтАктБал`, `ОсновСтПасБал` and `ОсновСтОтчФР` elements and, with the "56"
// row, a gained `ОсновСтОтчФР`.
constexpr std::string_view kUp5bXmlItemsLost =
    "From XML, only the identifier its type picks is read|items past the sixteenth of a kind are left out|a "
    "`Заемщик` without children as a \"56\" row with its totals";
// With eighteen items of one kind, sixteen find a row and two are left out. A borrower without
// items needs no numbered row but still has totals, which go on a "56" row; that row is read back
// as a result item.
constexpr std::string_view kUp5bXmlItemsWhy = "the text holds rows \"01\" to \"16\" and one result per \"56\" row";
// Begins with "and" because it quotes the rest of a sentence. Two causes in one row: attributes of
// the type not picked come back empty, and a percentage given on another link moves to the first
// one, so that the `Основание` lines change in pairs.
constexpr std::string_view kAflXmlTypeLost =
    "and the attributes its person type picks, of AFL|`СуммарныйПроцент` stands on the first link in key order "
    "(none without links)";
// A percentage is stored once per section in the text and its line is chosen by key order. If it
// stood on the third link, the third comes back without it and the first with it; with no link at
// all there is no line to carry it.
constexpr std::string_view kAflXmlTypeWhy =
    "the text holds a person's values by its type, and the percentage on the first link's line";
// Used for the cases with a `Прочее` element in UP3 and UP4. The patterns begin "*Прочее", so that
// the element is found under any parent, and a second pattern ending in "/ *" takes in what lies
// below it.
constexpr std::string_view kUpUnreadText = "an element the form does not read is passed over with all it holds";
// Unlike the losses above, nothing of the element reaches the text, not even its values under
// another name, so the fault lines are plain "-" lines with no "+" or "~" to match them.
constexpr std::string_view kUpUnreadWhy = "the text has no place for an element of a name the form does not read";
// Explains value 5 of UP4A in kUp4TextLost: without the type that picks it, the value stays out of
// the XML and comes back empty. The other values of the row come from a continuation line that
// stands before any creditor.
constexpr std::string_view kUp4TextLostText = "no value 5 of another type than \"4\"";
// Goes with value 4 of UP5_11 in the one case listed. A value such as "12-" comes back as "12":
// the dash is kept only if something stands behind it.
constexpr std::string_view kUp5bTextLostText = "From text, a РНКО loses its trailing \"-\"";
// Two quotations for the From::Xml row of UP5B that has no case list. They are unrelated: one
// concerns `Раздел2` borrowers, whose totals come back as an item, the other an attribute of the
// root, which changes in a report of any content.
constexpr std::string_view kUp5bXmlLostText =
    "a `Заемщик` without children as a \"56\" row with its totals|a report comes back with the periodicity "
    "\"нерегулярная\"";
// Two quotations joined by "|", used with the cases of kUp6TextLost. An identifier of, say, 10
// characters has no attribute to go to, since the length alone names it; kinds given twice
// collapse to one, and the later ones move up.
constexpr std::string_view kUp6TextLostText =
    "gives a repeated kind of activity once, the kinds numbered anew (`ВидЭД1`, `ВидЭД2` and on) in their text "
    "order|from text it writes no identifier of a value 6 of another length than 2, 13 or 15 characters";
// Despite its name, quoted by a From::Text row, the one limited to kUp6TextNoLoan. A line without
// value 20 is taken as the continuation of the loan before it, so its own values 2, 4 and 13 do
// not come back.
constexpr std::string_view kUp6XmlLostText =
    "from text a loan is read only from a line with `ДатаВыдачиСсуды` (value 20), so a loan without that date does "
    "not come back";
// The wording above with a second quotation on repeated kinds, for the From::Xml row, which also
// admits changes of the numbered attributes by "@ВидЭД*". The first part is a copy, so both
// constants need the same change when the words change.
constexpr std::string_view kUp6XmlLostKindsText =
    "from text a loan is read only from a line with `ДатаВыдачиСсуды` (value 20), so a loan without that date does "
    "not come back|gives a repeated kind of activity once, the kinds numbered anew (`ВидЭД1`, `ВидЭД2` and on) in "
    "their text order";
// Explains the "UPN1_PP: lost *" pattern, the period section of the text. The row's further values
// belong to another loss, a continuation line without a first line, which comes back as the first
// line of its client.
constexpr std::string_view kUpn1TextLostText =
    "UPN1 writes no period section (`ДатаНач`, `ДатаОконч`)";
// The same words as the constant before it, kept as a second name for the From::Xml row. Here the
// loss is seen on the attributes `ДатаНач` and `ДатаОконч` of the data element, which come back
// empty.
constexpr std::string_view kUpn1XmlLostText = "UPN1 writes no period section (`ДатаНач`, `ДатаОконч`)";
// For the case in kUpn2TextLost. The fixed lines are written under UPN2_OV whatever section an
// amount was read from, so amounts that stood in UPN2_X are lost there and turn up as invented
// rows in UPN2_OV.
constexpr std::string_view kUpn2TextLostText = "from XML it writes the 13 fixed lines with their captions";
// Two quotations joined by "|". The first explains why whole F634 sections are lost: one text
// report gives two XML documents, and the way back converts the first. The second explains the
// invented participant rows in sections such as F802KK_1 and F805R2_L.
constexpr std::string_view k800ITextLost =
    "the form 0409634 document, which has no conversion of its own back to text|the group columns of the column tables come back as participant rows";
// A participant's values are placed by category, so one that is unlisted or has an unknown
// category has no column to go to. Its `Участник` elements are then "-" lines under Ф802, Ф803 and
// Ф805, while the rows around them may come back.
constexpr std::string_view k800IXmlLost =
    "the values of a participant that `НаимУчастников` does not list, or lists under a category other than the six, "
    "are not written";
// Serves five From::Text rows of 800P: the template sections, F806_UN, the audit organisations,
// FPRS and section 5. Each quotes its own words for what is lost and shares this text for why, so
// a change here has to stay true for all five.
constexpr std::string_view k800PTextReason =
    "XML to text writes every template row, \"0\" where the XML has no value, and no row outside a version's "
    "templates (nor 810 and sub-rows before the versions that have them); F806_1, PNOTE, the marks of 808 and 813, "
    "reason code 3 and values a writer has no column for are not carried; notes come back joined per row and cut "
    "anew, FPRS with one \"DP\" date, only the first audit organisation; section 5 columns and sub-rows come "
    "back numbered by their order; text to XML writes no heading row, and F806_UN comes back as F806 unless the "
    "setting names the bank";
// The counterpart for trips from XML, shared by seven rows. The later of two `Данные` of one row
// wins, as for form 0409345, while form 0409126 keeps the first. A heading row is written to text
// but not read back, so its values are lost in the second step.
constexpr std::string_view k800PXmlReason =
    "XML to text writes every template row and \"0\" where the XML has no value, which come back as rows and "
    "values; rows outside a version's templates, КодПричины 3, ДатаПубликации (read back from ДатаИздания), "
    "audit organisations after the first and values a writer has no column for do not come back; section 5 "
    "columns and sub-rows come back numbered by their order, row 3 split at its first blank, the Ф808_Р4 dates "
    "computed from the report date; of two Данные of one row the later's values come back, and a heading row's "
    "values do not (text to XML writes no heading row)";
// One short wording for both directions of the 808БГ reports. The detail is in the two long
// reasons that go with it, k808BGTextReason and k808BGXmlReason, as the versions differ in what
// they read back.
constexpr std::string_view k808BGLost = "From XML every template row is written";
// Used for both directions of the 813БГ reports. It adds the "0" because an empty `ЗначГр4` comes
// back filled there, a change of an existing element and not just an additional row; the reason
// for XML trips excepts v0.1 from it.
constexpr std::string_view k813BGLost = "From XML every template row is written, with \"0\" for an empty `ЗначГр4`";
// The last "999" row matters in v0.1: one table line is written with its number alone, so of
// several such rows the earlier numbers are lost. Sub-rows of section 5 are joined by suffix, and
// columns count from 1 in the text order of their graphs, where 10 comes before 2.
constexpr std::string_view k808BGTextReason =
    "808БГ: the readers write every template row, \"0\" where their version's rule says; the values of the "
    "\"999\" row but НомерТабл and МестоРаскр, and section 5 values outside design C's cells, are not read back; the "
    "v0.1 reader writes of F808BG_R1 only its headings, rows with data and one table line of the last \"999\" row's "
    "number, a row without a code nowhere, no flags of F808BG_R2_1_2, and section 5 with its columns numbered anew "
    "from 1 in the text order of their graphs and a sub-row line joined to the main line of its suffix";
// Numbering starts from 3 in the older versions, so a report whose columns begin elsewhere comes
// back shifted. The order differs by direction: the v0.1 reader sorts graphs as numbers, while the
// text trip numbers them in text order. Both can move whole columns and the `Описание` and
// `Подстрока` elements under them.
constexpr std::string_view k808BGXmlReason =
    "808БГ: the readers write every template row and \"0\" where their version's rule says, which v3.0 on leave "
    "out again with rows of zeros; Ф808_Р1_ББЛ is not read, a description without a cell or a number is "
    "dropped, a graph of reference elements alone comes back with an empty Данные, and the F808BG_R2_1_2 rows "
    "of v5.0 come back from its risk rules; v1.0 and v2.0 number the columns anew from 3, read no sub-row 1 nor "
    "the sub-rows after a missing number, no column of reference elements alone, and write the fixed name of row "
    "1.4; the v0.1 writer takes the explanation number of the table from the last \"999\" row only, its reader "
    "reads no row outside its templates (\"1.4.x\", \"2.1.4\", \"3.6\", a Ф808_Р3.1) and section 5 with its "
    "graphs numbered anew from 3 in numeric order, of a line past a column's first only its row 11, a description "
    "without a suffix or past characteristic 37 dropped, characteristic 3 split at its first blank and joined "
    "again";
// The two kinds of rows keep different halves of a line: a Н6 row holds the values of `Ф813_Р1_Н6`
// and drops those of the ordinary element, and the other way round. The row numbers that count as
// Н6 depend on the report date, which is why cases on both sides of the change are listed.
constexpr std::string_view k813BGTextReason =
    "813БГ: the writers of v1.0 and v2.0 select some rows of F813BG_R1 only, v0.1 writes rows 8 and 8.1 as one "
    "line of Ф813_Р1_Н6, from v3.0 the Н6 rows (24 and 28, from 01.07.2021 24 and 27) keep only the values of their "
    "element and the other rows only those of theirs; v3.0 keeps blanks inside values, the readers trim them; rows "
    "without a code are not written; the readers write every template row";
// In v0.1 the Н6 line depends on an ordinary row: a report with `Ф813_Р1_Н6` alone loses it
// entirely, while one that has both comes back with rows 8 and 8.1 on a single line. v1.0 does not
// read the element at all and keeps rows 1, 2, 3, 9 and 12.
constexpr std::string_view k813BGXmlReason =
    "813БГ: the v0.1 reader writes no F813BG_R1 without a Ф813_Р1 row, so its Ф813_Р1_Н6 is lost, and with one "
    "its rows 8 and 8.1 (those of the first Ф813_Р1_Н6 and of Ф813_Р1) come back as one Ф813_Р1_Н6 line; the "
    "v1.0 reader does not read Ф813_Р1_Н6 and its writer selects rows 1, 2, 3, 9 and 12 only; the readers write "
    "every template row, \"0\" for an empty ЗначГр4 of section 2 (but in v0.1) and only quarters of the report's "
    "dates; rows outside a template, Приз of other codes and all but the last of \"813\" do not come back; from "
    "01.07.2021 row 27 is a Н6 row";
// For the From::Text rows of forms 0409906 and 0409907. Values 2 to 4 change because labels are
// shortened to their first word; rows are invented from the layout; of a code given twice the
// earlier line is lost. For v0.1.4. the table does not travel at all.
constexpr std::string_view kAccountsTextReason =
    "XML to text writes every row of the layout with its heading lines, and of two lines of one code the last; the "
    "rows \"4.1\" and \"4.2\" and (from v1.1.4.) codes outside the layout are not written to XML; under v0.2.4. "
    "codes outside the layout and other accounts of code \"23\" are written to XML but XML to text writes the "
    "layout's rows only; other-account labels go as their first word, and v0.1.4. carries no table";
// The no-data element behaves differently by version: without a code it comes back with "0", and
// under v0.2.4. the element is gone and a data element full of empty rows stands in its place. The
// two From::Xml rows therefore treat `НетДанных` in different ways.
constexpr std::string_view kAccountsXmlReason =
    "the way back writes an element for every row of the layout, empty where the XML had none, never \"_4.1\" nor "
    "\"_4.2\"; a НетДанных without attributes or code comes back with code \"0\", and one under v0.2.4. as a table of "
    "empty rows";
// Form 0409401 borrows the reader of another form's XML, so its own rows are not found. Shared by
// the From::Text row, where its six sections are lost, and by the From::Xml row for the variants
// (a) to (f), which admits any change below `Данные401`.
constexpr std::string_view kTemplateReason =
    "XML to text reads only the element structure of form 0409708 under this form's number: a row line needs the "
    "row's number in the form, which the XML does not carry";
// Joins two losses in one quotation, and both directions use it. The note explains values 18 and
// 20 and `ПримНазнПл`; the renumbering explains values 1 and 2 and the many `НомЗаписи` patterns.
constexpr std::string_view k402Lost =
    "the note (values 16 to 18) travels as one attribute and is split back by rule, and the annulling and "
    "correcting lines are numbered anew";
// Three values become one attribute and are separated again by rule, so the joined text is kept
// while the borders between the parts may move. The record numbers are counted from the link
// records, so a pair that was numbered 7 and 9 can come back as 1 and 2.
constexpr std::string_view k402Reason =
    "the note (values 16 to 18) travels as one attribute and is split back by rule; record numbers are not "
    "stored and the pairs of annulling and correcting lines are numbered anew from the link records";
constexpr std::string_view k070Reason =
    "XML to text writes F070 without rows (v1.0.4.5) or no section of the form (v2.0.4.5): the XML carries neither "
    "the row codes nor values 1, 6 and 8 of the filial, site and attribute rows, and ДатаВозникОснован is derived "
    "from the date rows, not read; text to XML does not read F070_FTX4, so a no-data code comes back as \"0\"";
// Used by two rows. The first takes the report as it is, where `РашифИнПриз` of one of two paired
// elements changes; the second takes the variant with an element given twice, where several
// elements of one place differ at once and are told as whole "+" and "-" lines.
constexpr std::string_view k801InfluencePair[] = {"0409801/influence-pair.xml"};
// Here the description has lines that are passed over. Their amounts leave a gap that is closed
// when columns are numbered, so the amounts behind it move to lower values: the row lists values
// 10 to 13 of F818_1 for this.
constexpr std::string_view k818PassedOver[] = {"0409818/tm-passed-over.txt"};
// Ten is the smallest count at which text order and number order part. Sorted as texts the columns
// run 1, 10, 2, 3 and on to 9, so column 10 is numbered 2, column 2 becomes 3 and column 9 becomes
// 10; up to nine columns the numbers stay as they are.
constexpr std::string_view k818TenColumns[] = {"0409818/tm-ten-columns.xml"};
// Two rows use it, one for the report as it stands and one for the variant with its children
// reversed. A row of the text knows its year but not its period, so with two periods of one year
// the first takes all rows and the second `Дата` is lost.
constexpr std::string_view k818YearTwice[] = {"0409818/tm-year-twice-regulator.xml"};
// In these reports the given `ПорНомер` differs from the line's place. The number is part of the
// path of each `подстатьи`, so a renumbered `строка` takes the lines below it along, as lost and
// gained ones.
constexpr std::string_view k815Renumbered[] = {"0409815/regulator.xml", "0409815/regulator-articles-by-number.xml"};
// A text report that is also named by a From::Xml row, for the variants (a) to (f). The worker's
// number begins with a letter that code page 866 lacks: "Ђ1" comes back as "?1". The text row
// expects that value exactly, so another substitution would remain a fault.
constexpr std::string_view k708OutOfCp866[] = {"0409708/workers-out-of-cp866.txt"};
// Serves two rows: one for the `Прочее` element inside a table row, and one, for the variants (a)
// and (f), for the table row itself. With its attributes removed the row holds nothing that the
// form reads, and it is then lost together with what it contains.
constexpr std::string_view k257RowHoldingAnElement[] = {"0409257/from-row-holding-an-element.xml"};
// The same situation in form 0409404: a `Прочее` inside a row. One pattern is enough here, for the
// element itself; nothing below it is listed, and the row around it has to come back.
constexpr std::string_view k404RowHoldingAnElement[] = {"0409404/regulator-rows-by-number.xml"};
// Also a member of k815Renumbered. The two rows excuse different lines of the same report: there
// the changed numbers of `строка` and `подстатьи`, here the `Прочее` element that stands inside an
// article.
constexpr std::string_view k815ArticleHoldingAnElement[] = {"0409815/regulator-articles-by-number.xml"};
// The one report in which the renumbering of `УнКлючПИФ` shows without any variant. The row
// repeats pattern, words and reason of the row above it in the table and differs in its last two
// fields: a case list here, variants there.
constexpr std::string_view k801NumbersLeftOut[] = {"0409801/from-numbers-left-out.xml"};
// Three patterns for one cause. If one element of a place differs, CompareXmlElements tells its
// changed value, the "~" line. If two elements swap the keys 1 and 2 while their other values
// differ, two lines are lost and two gained in one place, and they are told whole, as "-" and "+".
constexpr std::string_view k801FundKeyRenumbered =
    "~ Данные801 / ВлияниеСПИФ[] / ВлияниеСПИФДанные @УнКлючПИФ: * -> *|"
    "+ Данные801 / ВлияниеСПИФ[] / ВлияниеСПИФДанные[*]|- Данные801 / ВлияниеСПИФ[] / ВлияниеСПИФДанные[*]";
// Shared by the two rows that use k801FundKeyRenumbered. The number ties an element to nothing
// outside the influence part in these patterns: no other element of form 0409801 is admitted to
// change with it.
constexpr std::string_view k801FundKeyLost = "the running number `УнКлючПИФ` of form 0409801 is numbered anew";
// Numbers follow the order of writing, not the order in the document. If the second participant's
// fund stood first with key 1, it comes back with key 2, after the funds of the first participant;
// reversing the children therefore brings the change out, hence variant (d) in the row.
constexpr std::string_view k801FundKeyWhy =
    "text to XML numbers the influence elements with funds in the order it writes them, participant by participant";
// Quoted for the forms 0409257, 0409404 and 0409815, each time with a `Прочее` element in a row of
// the table. UP3 and UP4 have a similar wording of their own, kUpUnreadText.
constexpr std::string_view kNotReadLost =
    "an element of a name the form does not read, with all it holds, is passed over wherever it stands and does "
    "not come back";
// The element is dropped in XML to text, the first step of the trip, and leaves no trace in the
// text from which the second step could tell that something was missing. So there is no gained or
// changed line to go with the lost one.
constexpr std::string_view kNotReadWhy = "the text report has no place for what the form does not read";
// For the pattern `F709: lost "Итого:",*`, which is tied to the row's first value: a lost line
// that begins otherwise is not excused, even in this report.
constexpr std::string_view k709Lost[] = {"0409709/repeated-head.txt"};
// A report that begins with a continuation row. As no participant stands before it, it opens one,
// and what comes back is a first row: values 15, 17 and 18, which tell the kinds of row apart,
// change while the rest has to match.
constexpr std::string_view k710Lost[] = {"0409710/continuation-first.txt"};
// Contains a participant without rows in any section. Since the text writes participants on those
// rows, there is no line for this one, and its `Графы_1-6` element is lost in the first step.
constexpr std::string_view k710XmlLost[] = {"0409710/regulator.xml"};
// Explains a refusal in both directions and thus no loss of values: whatever version one direction
// writes, the other rejects. The two rows have the pattern "back: -1 *" and differ in their case
// lists.
constexpr std::string_view kSection5Reason =
    "key 8005 writes the versions v1.0 to v2.0 to XML and reads only v0.1 from XML: its two directions share no "
    "version";
// Holds characters written as numeric references. Two causes meet: a character that windows-1251
// lacks becomes "?", and a tab or line break in `Пояснение` becomes a blank. The changed name of
// an audit organisation is part of the path of all elements below it, which explains the long list
// of "+" and "-" patterns.
constexpr std::string_view k024CharacterReferences[] = {"0409024/character-references.xml"};
// The text side of the section 5 refusals. It is written to XML in one of the versions v1.0 to
// v2.0, none of which the way back accepts, so the trip ends there and no section is compared.
constexpr std::string_view kSection5Text[] = {"800I/section5.txt"};
// The XML side of the same refusal: v0.1 reports that XML to text reads, and whose text is then
// written in a later version. The cases differ in how the values are given, which has no influence
// on the outcome.
constexpr std::string_view kSection5Xml[] = {"800I/section5-regulator.xml", "800I/section5-elements.xml",
                                            "800I/section5-blanks-around-equals.xml", "800I/section5-bare-value.xml"};
// An XML input that holds a second document behind the first. The row admits "-" lines for the
// whole second document, its `Ф0409634` root and its frame elements included, since the header's
// XmlDocuments and XmlElements tell apart the documents but not their fault lines.
constexpr std::string_view k800IDocumentBehind[] = {"800I/with-0409634.xml"};
constexpr std::string_view k117Refused[] = {
    "0409117/1171-20170701.txt", "0409117/1172-20221001.txt", "0409117/1172-20221002.txt",
    "0409117/1173-20170630.txt", "0409117/1173-20221001.txt", "0409117/1173-20221002.txt",
    "0409117/1174-20220701.txt", "0409117/1174-20221002.txt", "0409117/1175-20170701.txt",
    "0409117/1175-20221001.txt", "0409117/1175-20221002.txt",
};
// A key 1174 report of the last day before text to XML begins to read the prolongation columns.
// One day later the same columns would travel both ways and the values 36 to 38 would not be
// shifted.
constexpr std::string_view k117TextLost[] = {"0409117/1174-20170131.txt"};
// Shared by five From::Text rows. A table row absent from the report comes back with zero amounts;
// a weighted value such as 12.75 comes back as 12; and a report without data comes back as one
// with empty sections, because neither its mark nor its rows reach the XML.
constexpr std::string_view k122TextReason =
    "section-1 weighted values travel as their integer part; the text side writes every row of the form's tables, "
    "which come back to XML with zero amounts; section 3 of a v1.0.4.5 report is not written to XML, nor the rows "
    "of a report without data, which comes back with empty sections and without its no-data mark";
// The counterpart for three From::Xml rows. It adds two losses that a text report does not have in
// this form: a row number unknown to the tables, and two rows of one number, of which the later is
// written.
constexpr std::string_view k122XmlReason =
    "section-1 weighted values travel as their integer part; the text side writes every row of the form's tables, "
    "which come back to XML with zero amounts; section 3 of a v1.0.4.5 report is not written to XML; a row the "
    "tables lack and the earlier of two rows of one number are not written to text";
constexpr std::string_view k122EarlyText[] = {"0409122/report-v0-2016.txt"};
constexpr std::string_view k122EarlyXml[] = {"0409122/daily-regulator.xml"};
// Two reports with different outcomes under one row. The first is refused on the way back, which
// fits "back: -1 *". The second is taken for another kind of report, so F123D, F123DS and F123_PR
// are lost and F123B and F123BS are invented in their place.
constexpr std::string_view k123TextLost[] = {"0409123/text-v0142-early.txt", "0409123/kln-pnko.txt"};
constexpr std::string_view k123LateXml[] = {"0409123/xml-v0142-late.xml"};
// Two rows of one code, of which the first is kept. Other forms decide otherwise: 0409345 and
// 0409122 keep the later one, so the rule cannot be carried over from one form to the next.
constexpr std::string_view k126Duplicates[] = {"0409126/duplicates.xml"};
// Four v0.1 reports and two of v1.0. The latter are dated in the quarter in which text to XML
// already takes v1.0 and XML to text does not yet. An 813БГ report is among them, as the same two
// dates hold for it.
constexpr std::string_view k800PRefusedText[] = {"800P/articles-v01.txt", "800P/notes-v01.txt", "800P/s808-v01.txt",
                                                 "800P/subforms-v01.txt", "800P/refused-v10-2017.txt",
                                                 "800P/bg813-v10.txt"};
// One or more cases per version, with a pair of v3.0 reports on both sides of the date from which
// row 27 takes the place of row 28 as a Н6 row. The v1.0 report here is another than the one in
// k800PRefusedText, which does not convert back.
constexpr std::string_view k813BGLostText[] = {"800P/bg813-v01.txt", "800P/bg813-v10-unselected.txt",
                                               "800P/bg813-v20.txt", "800P/bg813-v30-0630.txt",
                                               "800P/bg813-v30-0701.txt", "800P/bg813-v40.txt",
                                               "800P/bg813-v50.txt", "800P/bg813-v50-nosign.txt",
                                               "800P/bg813-merge.txt"};
// The second case holds `Ф813_Р1_Н6` without any `Ф813_Р1` row. In v0.1 that leaves the report
// without an F813BG_R1 section, so the element is lost as a whole, the "- Данные800P /
// Ф813_Р1_Н6[*]" pattern, and not just a row of it.
constexpr std::string_view k813BGLostXml[] = {"800P/bg813-read-v01.xml", "800P/bg813-read-v01-h6only.xml",
                                              "800P/bg813-read-v10.xml", "800P/bg813-read-v20.xml",
                                              "800P/bg813-read-v30.xml", "800P/bg813-read-v40.xml",
                                              "800P/bg813-read-v50.xml"};
// Includes cases without data rows for v1.0 and v2.0, where what comes back is the template alone,
// and a v0.1 case with an empty sub-row. For v3.0 there are two report dates, as for 813БГ.
constexpr std::string_view k808BGLostText[] = {"800P/bg808-v01.txt",      "800P/bg808-v01-empty-subrow.txt",
                                               "800P/bg808-v10.txt",
                                               "800P/bg808-v10-none.txt",
                                               "800P/bg808-v10-codes.txt",
                                               "800P/bg808-v20.txt",      "800P/bg808-v20-none.txt",
                                               "800P/bg808-v30-0630.txt", "800P/bg808-v30-0701.txt",
                                               "800P/bg808-v40.txt",      "800P/bg808-v50.txt"};
// The "empty" cases for v1.0 and v3.0 bring out the difference the reason names: the readers write
// the full template in both, but from v3.0 on, rows of zeros are left out again when the text goes
// back to XML.
constexpr std::string_view k808BGLostXml[] = {"800P/bg808-read-v01.xml",       "800P/bg808-read-empty-v10.xml",
                                              "800P/bg808-read-v10.xml",
                                              "800P/bg808-read-v20.xml",       "800P/bg808-read-empty-v30.xml",
                                              "800P/bg808-read-v30.xml",       "800P/bg808-read-v40.xml",
                                              "800P/bg808-read-v50.xml"};
constexpr std::string_view k110TextLost[] = {"0409110/k7-v0.1-month05.txt", "0409110/k7-v3.0-feb2020.txt"};
// Again one case per cause: a May report loses `Раздел2` with its codes, as it is not in the first
// month of a quarter, and a KDO report loses its `НетДанных`, as no no-data section is written for
// text to XML to read.
constexpr std::string_view k110XmlLost[] = {"0409110/k7-v3.0-2021-05-02.xml", "0409110/kdo-nodata-code0.xml"};
// The first two cases concern sections and row codes given twice, where the first section counts
// but the last line. In the v0.1 and v0.2 cases no row element is recognized on the way back, so
// all their rows are lost and the empty rows of the lists are invented.
constexpr std::string_view k115TextLost[] = {"0409115/ktd-v2.1-sections.txt", "0409115/ktd-v0.4-sections.txt",
                                             "0409115/ktd-v0.1.txt", "0409115/ktd-v0.2.txt"};
constexpr std::string_view k115XmlLost[] = {"0409115/xml-ktd-v2.1-2022-10-01.xml", "0409115/xml-ktd-v0.1.xml",
                                            "0409115/xml-ktd-v0.2.xml"};
// An example of the naming: row 1.2 of section 1 is written by text to XML as "_1.2" inside
// `Раздел1`, while XML to text looks for `Раздел1_1.2` right under the data element in v0.1.4. So
// the patterns lose `Раздел1_1.2` and gain "_*" elements for the same row.
constexpr std::string_view k115XmlReason =
    "XML to text writes those cells empty, and text to XML writes an element per row code of its lists; the row "
    "elements of v0.1.4. and v0.2.4. are named \"_\" and the row code inside their section; XML to text reads v0.1.4. "
    "rows as \"<section>_<code>\" right under the data element and v0.2.4. rows as those of v0.3.4.";
// Limits the row on document numbers to three v0.2.4. reports. The last of them is also in
// k639OlderComments, whose row excuses another fault of the same report, the empty comment that a
// row of section 4 gains.
constexpr std::string_view k639XmlLost[] = {"0409639/regulator-v024.xml", "0409639/regulator-v024-report-2-first.xml",
                                           "0409639/regulator-v024-general-without-row-1.xml"};
// A version that XML to text takes without a check, so the trip starts; text to XML then finds no
// version it knows and refuses. The message in the pattern says that the version is missing, not
// that it disagrees with the date.
constexpr std::string_view k406OtherNamespace[] = {"0409406/from-other-namespace.xml"};
// For the variants (a) and (e) of this report. As it stands it loses `ОКАТО` of a total row, a "~"
// line. When a variant changes a second element of the same place, two are lost and two gained,
// and CompareXmlElements can no longer pair them: the same loss is then told by "-" and "+" lines.
constexpr std::string_view k707Regulator2[] = {"0409707/v2-regulator.xml"};
// The v3 reports have the same effect in two other places: a code padded with blanks in `Раздел1`
// and empty values in `Раздел2.2`. The variant that removes every attribute is included here and
// not for the v2 report.
constexpr std::string_view k707Regulator3[] = {"0409707/v3-regulator.xml",
                                               "0409707/v3-investments-out-of-order.xml"};
// All three hold an F707_4 line without a name, which is lost as they stand. When a variant puts a
// value of another line into it, the line comes through, and the comparison may pair it with a
// neighbour, so that values 2 and 3 seem to have changed.
constexpr std::string_view k707NamelessMembership[] = {"0409707/v1-report.txt", "0409707/v2-report.txt",
                                                       "0409707/v3-report.txt"};
// The two reports with F707N grids. They share one row for the captions, codes and `ОКАТО`; the
// closing values of F707N_1 need a row per version, with the two lists below, because they stand
// at different places.
constexpr std::string_view k707GridReports[] = {"0409707/v2-report.txt", "0409707/v3-report.txt"};
// In v2 a line of F707N_1 ends with the values 8 to 10. Admitting the same numbers for v3 would
// excuse measures there, which is why the lists are separate.
constexpr std::string_view k707GridV2[] = {"0409707/v2-report.txt"};
// In v3 the three closing values of F707N_1 are 13 to 15. A second row uses this list for one
// exact change, value 12 from "4" to "1" in a line with an empty first value: a group number told
// of a line that was matched with its neighbour.
constexpr std::string_view k707GridV3[] = {"0409707/v3-report.txt"};
// The v1 reports with tables of a fixed number of lines: four in F707_2N and two in F707_3N. If a
// variant doubles a full F707_2N block, eight lines go in and the last four are lost, so the row
// is limited to the variants (c) and (d).
constexpr std::string_view k707CellGrids[] = {"0409707/v1-report.txt", "0409707/v1-two-lines.txt"};
// Two v1 reports dated before text to XML takes that version, and two of v4, which it does not
// write at all. XML to text reads all four, so the refusal comes in the second step, as "back:
// -1".
constexpr std::string_view k707Refused[] = {"0409707/v1-regulator.xml", "0409707/v1-nodata-2.xml",
                                            "0409707/v4-regulator.xml", "0409707/v4-nodata-5.xml"};
// The v3 report shows the changed reference rows and comments. The v1 report without data is
// refused on the way back, as v0.1.4. is admitted for a shorter time in that direction, which is
// what the first pattern of the row is for.
constexpr std::string_view k251TextLost[] = {"0409251/v3-report.txt", "0409251/v1-nodata.txt"};
// Covers both versions, each with comments that lose their code or an additional attribute, and a
// v1 report without data. The last is the one that gains the full table, with a no-data code that
// becomes "0".
constexpr std::string_view k251XmlLost[] = {"0409251/v1-regulator.xml", "0409251/v3-regulator.xml",
                                            "0409251/comment-code-single-quotes.xml",
                                            "0409251/v1-regulator-nodata.xml",
                                            "0409251/v3-regulator-comment-without-code.xml"};
// Given for UP3 and UP4, with the words of kUpEarlyLost. The window is narrower in the second
// direction, so a trip from text can fail on the way back, while one from XML is refused at its
// first step and gives no row here.
constexpr std::string_view kUpEarlyReason =
    "text to XML takes reports from 01.01.2010, XML to text only from 01.01.2016";
// Dated within the years that text to XML takes and XML to text does not. The XML it gives is
// complete; there is simply no text to compare it with, so nothing is said about single values.
constexpr std::string_view kUp3Early[] = {"UP3/early.txt"};
// Collects the edge lines of UP3A: lines of neither kind, asset codes other than "1" and "2", a
// counterparty without a head line. Other UP3 texts fall under the wider row of kUpLinesLost,
// which has no case list.
constexpr std::string_view kUp3TextLost[] = {"UP3/planned-edges.txt"};
// Reports of both sections, UP3A and UP3B. In the UP3B ones the counterparties are numbered anew
// and three deal attributes go; the last case has activities whose numbers have gaps, which close
// on the way back.
constexpr std::string_view kUp3XmlLost[] = {"UP3/regulator-planned-edges.xml", "UP3/regulator-done.xml",
                                            "UP3/regulator-done-many.xml", "UP3/type-1a.xml",
                                            "UP3/regulator-activity-numbers.xml"};
// Holds `Прочее` elements at several depths. The row's pattern begins with "*" before the name, so
// the depth makes no difference, and the list keeps it from excusing a `Прочее` in other UP3
// reports.
constexpr std::string_view kUp3Unread[] = {"UP3/regulator-unread-elements.xml"};
// The UP4 counterpart of the list above; its row has the same patterns under `ДанныеUP4` and
// shares the words and the reason.
constexpr std::string_view kUp4Unread[] = {"UP4/regulator-unread-elements.xml"};
// Also in kUpn1TextLost. Here it stands for an identifier whose type is none of "1" to "5": values
// 4 and 5, the type and the identifier, go together, since without the type no attribute can hold
// the second.
constexpr std::string_view kUpn1Type[] = {"UPN1/type-4a.txt"};
// Used with the same words and reason as the UP3 case; the two rows are separate because a row
// names one form.
constexpr std::string_view kUp4Early[] = {"UP4/early.txt"};
// Two texts with unlike faults: a value 5 of another type than "4", and a report that begins with
// a continuation line. In the second the obligation belongs to a creditor without a number and
// does not come back.
constexpr std::string_view kUp4TextLost[] = {"UP4/planned-edges.txt", "UP4/continuation-first.txt"};
// Three reports with a UPN1_PP section or a continuation line without its first line. In the
// latter the marks in values 15 and 16 change, because the line comes back as the first of its
// client.
constexpr std::string_view kUpn1TextLost[] = {"UPN1/report.txt", "UPN1/v11.txt", "UPN1/type-4a.txt"};
constexpr std::string_view k501RefusedText[] = {"0409501/planned-2017-02-01.txt"};
// The last day on which XML to text takes v2.0.4.5. Text to XML does not write that version, so
// the trip fails in the second step; one more day and the input would be refused at the start.
constexpr std::string_view k501RefusedXml[] = {"0409501/regulator-v2-2015-12-31.xml"};
// Dated the day before central counterparty deals are written to XML, so that F501_R3 is lost. Two
// rows name it: one for the edge lines of F501, the other for a value 20 that is not three
// characters long.
constexpr std::string_view k501TextLost[] = {"0409501/ko-edges-2020-04-30.txt"};
// One cause is common to these reports, a `КОДанные` with several deals that comes back divided.
// The other is the date of an on-demand deal, which is dropped, so that `ДатаИсполнОбяз` changes
// or an `Обременение` is lost.
constexpr std::string_view k501XmlLost[] = {"0409501/regulator-ko.xml", "0409501/swift-reference.xml", "0409501/regulator-planned-early.xml",
                                           "0409501/regulator-term-zone.xml"};
// The date with its zone is an attribute of `Дата`, and the accounts stand below it, so every line
// of that branch changes its path: "2020-01-31+03:00" comes back as "2020-01-31", and the row
// needs "+" and "-" patterns for `Дата` and for the "_*" elements under it.
constexpr std::string_view k345DateZone[] = {"0409345/regulator-date-zone.xml"};
// Three reports of the newer layout and two of the older one. In the older layout only the LORO
// groups are written back, so there whole rows are lost, while in the newer one single values and
// the "P" rows change.
constexpr std::string_view k603TextLost[] = {"0409603/603-new.txt", "0409603/6031-new.txt", "0409603/6032-new.txt",
                                             "0409603/603-old.txt", "0409603/6031-first-day.txt"};
// Gains come from the division of `КОДанные` by account, losses from the older layout, where the
// NOSTRO and `КоррСчетБР` branches are missing in the text. A report can show one of the two or
// both.
constexpr std::string_view k603XmlLost[] = {"0409603/regulator-ko.xml", "0409603/swift-reference.xml", "0409603/regulator-term-zone.xml",
                                            "0409603/regulator-nko-old.xml"};
// A report of key 6032 or 6033 with an early date: XML to text does not look at the date, text to
// XML does. So the text is written and then refused, with no comparison of the data.
constexpr std::string_view k603OldRefused[] = {"0409603/regulator-done-old.xml"};
// One report with rows of kind "3", which are dropped, and one with a no-data row among the data.
// The row also admits a changed value 1, the label given by the place of a row within its country.
constexpr std::string_view k608TextLost[] = {"0409608/kind3-rows.txt", "0409608/nodata-row.txt"};
// A no-data code outside 0 to 2, a report that has both `НетДанных` and data, and an operation of
// another code. For the second, the text is written as one without data, so all of `Данные608` is
// lost.
constexpr std::string_view k608XmlLost[] = {"0409608/nodata-5.xml", "0409608/regulator-both.xml",
                                            "0409608/regulator-other-code.xml"};
// Contains amounts outside UPN2_OV and row codes given more than once. For other UPN2 texts the
// row of kUpn2RowsLost applies, which admits changes within UPN2_OV but not the loss of UPN2_X
// lines.
constexpr std::string_view kUpn2TextLost[] = {"UPN2/edges.txt"};
// The row for this case names fewer values than the general AFL row and gives a more exact reason:
// values of the other person type, and a percentage that moves to the first line of its section.
constexpr std::string_view kAflTextLost[] = {"AFL/report.txt"};
// A person of another type keeps its identity and loses the attributes that depend on the type. As
// these are attributes of the person and part of the path of each `Основание` below, both levels
// appear with "+" and "-" lines.
constexpr std::string_view kAflXmlLost[] = {"AFL/regulator.xml"};
// The case for an identifier with a dash and nothing behind it, and for types outside "1" to "5".
// The same report is in kUp5bItemRows, where it stands for the empty rows of UP5_21.
constexpr std::string_view kUp5bTextLost[] = {"UP5B/report.txt"};
constexpr std::string_view kUp5bXmlLost[] = {"UP5B/regulator.xml"};
constexpr std::string_view kUp5bOldVersion[] = {"UP5B/regulator-v10.xml"};
// The second report has a borrower without a year. A registration date goes to XML as its year, so
// it comes back as the first of January, and value 7 differs for any other day of the year.
constexpr std::string_view kUp6TextLost[] = {"UP6/report.txt", "UP6/borrower-without-year.txt"};
// One of the two reports above, named again for a narrower row: a line without the date in value
// 20 becomes a continuation line, and its values 2, 4 and 13 go.
constexpr std::string_view kUp6TextNoLoan[] = {"UP6/report.txt"};
// Example: values of 8 and 4 characters join to a code of 12, of which 11 come back, so the second
// value is one character short. Shared by rows of form 0409406, UP3 and UP5B, each with its own
// section and value number.
constexpr std::string_view kSwiftLost =
    "a SWIFT code of more than 11 characters comes back as its first 11 (values of 8 and 3 characters)";
// The cut at 8 and 3 reverses the joining exactly for a code of 8 or 11 characters. A first value
// of 8 with a second of 3 gives back the same pair, so the row is needed just for the cases with
// longer codes.
constexpr std::string_view kSwiftWhy =
    "the text holds a SWIFT code as two values of 8 and 3 characters, which text to XML joins and XML to text cuts "
    "again at those lengths: a longer code, which no SWIFT code is, has no place in them";
// Example: value 15 with 8 characters and value 16 with 3 make eleven and are cut at the same
// place again. With a value 16 of 2 characters nothing would tell where to cut, so it is not
// written to XML. Two of these reports are also in k603TextLost, for other values.
constexpr std::string_view k603Identifier[] = {"0409603/603-lost.txt", "0409603/603-new.txt",
                                               "0409603/6031-new.txt"};
// Reports with free text of several lines or with one empty line. The lines are joined to one text
// and cut anew at the first blank past 100 characters, so a text of two short lines comes back as
// one line: two rows lost and one invented.
constexpr std::string_view k639FreeText[] = {"0409639/report-v0245.txt", "0409639/report-v0245-comments.txt",
                                            "0409639/row-code-references.txt",
                                            "0409639/report-v0245-document-without-values.txt",
                                            "0409639/report-v0245-long-row-code.txt"};
// v0.2.4. reports in which a fixed row of section 4 has no comment. On the way back the title on
// the row's first line is enough for a comment element to be written, so an empty one is gained.
constexpr std::string_view k639OlderComments[] = {"0409639/regulator-v024-general-without-row-1-title.xml",
                                                 "0409639/regulator-v024-general-without-row-1.xml"};
// The name in the pattern, `ПорНомОтяета`, is spelled as the report has it and must not be
// corrected: the point is an attribute XML to text does not know. The report then has no number,
// and the path of its `РезРассм` changes with it.
constexpr std::string_view k639MisspeltReport[] = {"0409639/regulator-v0245-report-number-misspelt.xml"};
// Two elements of one row number with an explanation each. The text ties an explanation to the row
// number, so both elements come back with both texts joined, and the patterns look for a changed
// `Расшифровка` among the attributes.
constexpr std::string_view k155Explanations[] = {"0409155/regulator-v1.xml"};
// The code stands in value 10 of F406 here. The first value of 8 characters is unharmed; what is
// reported is the second one, cut to three characters.
constexpr std::string_view k406Swift[] = {"0409406/swift-long.txt"};
// For UP3A the value is number 5. The general UP3 row admits changes of value 5 as well, but for
// identifiers without a matching type; here the type is right and the code too long.
constexpr std::string_view kUp3Swift[] = {"UP3/planned-swift.txt"};
// Used by two rows. One is for the long code in value 5 of UP5_11; the other for items on the rows
// "13" to "16", where asset items end at row "12" and result items at "15", and for a borrower
// with neither a "01" nor a "56" row.
constexpr std::string_view kUp5bLost[] = {"UP5B/lost.txt"};
// A borrower always takes sixteen lines of UP5_21. If its longest kind has two items, fourteen
// lines come back empty, and if the original text had left them out they are rows invented.
constexpr std::string_view kUp5bItemRows[] = {"UP5B/report.txt", "UP5B/items-two-blocks.txt"};
// The two patterns name an empty first value, `F808_R5 ""`, which marks the sub-row lines, and an
// empty result. A change of values 6 or 8 in a main line, or to another value, stays a fault.
constexpr std::string_view k808SubRows[] = {"800P/s808-v50-lost.txt"};

// Quoted for the forms 0409501 and 0409603. Form 0409345 gives the same words in its own row. The
// attributes concerned stand on the element itself, so the rows need "~" patterns alone, unlike
// the case where the date is on an element that has others below it.
constexpr std::string_view kTimeZoneWhy =
    "the text holds a date as its day";
// Shared by two rows for F024B and F024P. The group number is not copied but follows from the
// element a line was put in, so a line of group 7 has no element and is lost, and value 19 of
// other lines is written from the element's place.
constexpr std::string_view k024TextWhy =
    "the XML carries the document kind and reason as codes and an auditor's identity once, and has no element for "
    "another group; XML to text gives each line the group number of its element";
// Shared by three rows for form 0409714. Since the layout written is that of form 0409708, F714_02
// appears as an invented section, and the lines of F714_01 that have no element are lost.
constexpr std::string_view k714TextWhy =
    "the XML has no element for them; XML to text writes the sections of the form 0409708 template";
// Shared by three rows for form 0409801. One element for two kinds of shares means that the kind
// cannot be told on return: "300" comes back as "200". One element for a pair means that several
// F801SV lines come back as one.
constexpr std::string_view k801TextWhy =
    "the XML has no attribute for them, and one element for both kinds of shares and for a pair";

// Shared by three From::Text rows. The first clause explains invented rows, a table line the
// report had left out; the last explains lost ones. The explanation lines follow the `Расшифровка`
// attributes, so their number can differ from that in the original section.
constexpr std::string_view k155TextWhy =
    "XML to text writes every row of the form's tables under the table's labels, a missing one as \"0\" values, "
    "and an explanation line per Расшифровка; a section 1 row of v1.0.4.5 without amounts or decode text, and a "
    "row the tables lack, are not written";
// The counterpart for two From::Xml rows: rows with "0" values are gained as "+" lines in
// `Раздел1` and `Раздел2`, and an element of an unknown row number is a "-" line of
// `Раздел1Данные`.
constexpr std::string_view k155XmlWhy =
    "XML to text writes every row of the form's tables, a missing one as \"0\" values, which come back; an "
    "element of a row the tables lack is not written";

// The reason of several From::Text rows of form 0409707, each picking one part of it. Dropped
// lines and rewritten grids go together: a line without values is left out in the first step and
// written again, with captions and numbers of the grid, in the second, so it appears as changed
// and not as lost.
constexpr std::string_view k707TextWhy =
    "text to XML writes no caption lines, lines without values (a breakdown line of F707N_2_1 with amounts only "
    "among them), grid codes outside the grid or written otherwise than as their number, a country code beside a "
    "region code, F707_1 of other than three lines, all but the last F707_1_2 line, F707_4 lines without date or "
    "name and value 1 of those not marked \"A\"; XML to text writes every grid row and cell, the grid lines of "
    "absent codes, and marks the first F707_4 line";
// Shared by three From::Xml rows. A code " 5 " comes back as "5", which changes the `КодСтр`
// attribute but not the row; a code outside the grid loses the element. The zeros differ in form
// because a count is written as "0" and an amount as "0.00".
constexpr std::string_view k707XmlWhy =
    "row elements of codes outside a grid or not written as their number, and the ОКАТО of total rows, are not "
    "written to text; a blank-padded code comes back trimmed; empty Раздел2.2 values come back as \"0\" and "
    "\"0.00\"";


constexpr std::string_view k118TextV0[] = {"0409118/report-fl-v0.txt", "0409118/report-ko-v0.txt",
                                          "0409118/report-ud-v0.txt"};

// One row per loss: form, direction, fault-line patterns, the words for what is lost, the reason,
// then optionally cases and variants; `{}` in place of the cases leaves them open when variants
// follow. Patterns and words are lists joined by "|". The blank behind a number matters: "value 1
// *" does not take "value 16". A root's child has brackets on its own line but none on those of
// its descendants, so "- Данные070[*]" and "- Данные070 / ФилиалКО[*]" are both needed.
constexpr Exception kExceptions[] = {
    // The frame.
    {kEveryForm, From::Text, kPreparerContacts, kPreparerContactsLost, kPreparerContactsWhy},
    {kEveryForm, From::Xml, kPreparerContacts, kPreparerContactsLost, kPreparerContactsWhy},
    {kEveryForm, From::Xml,
     "~ Составитель @КодТУ:  -> *|~ Составитель @ДатаПодписания:  -> *|"
     "+ Составитель / ГлавБух[Должность=Должность Главбуха, ФИО=Ф.И.О. Главбуха]|"
     "+ Составитель / Руководитель[Должность=Должность руководителя, ФИО=Ф.И.О. руководителя]|"
     "+ Составитель / Исполнитель[Должность=Должность Исполнителя, ФИО=Ф.И.О. Исполнителя]|"
     "+ Составитель / СлужбаКонтроля[Должность=Должность руководителя СВК, ФИО=Ф.И.О. руководителя СВК]",
     "an empty `КодТУ` comes back as the first two digits of `ОКАТО`, an absent `ДатаПодписания` as the date of "
     "`ДатаВремяФормирования`, and a signatory the XML lacks as the text's placeholders",
     "XML to text fills the header keys the XML leaves empty (BNK_KOD_KP from ОКАТО, the signing date from the "
     "formation time, a signatory's placeholder position and name), and text to XML writes them"},
    {kEveryForm, From::Xml,
     "- Составитель / ГлавБух[*]|- Составитель / Контролер[*]|- Составитель / Руководитель[*]|"
     "+ Составитель / ДолжнЛицоУполнПодпОтчет[*]",
     "Text to XML writes the signatories by the form and its code",
     "XML to text reads every signatory the XML names, but text to XML writes the chief accountant only for the "
     "codes and report dates that have one, the head as the element its form signs with, and controllers only for "
     "forms 0409706 to 0409708"},
    {kEveryForm, From::Xml, "~ Ф* @Периодичность: суточная -> нерегулярная",
     "a periodicity \"суточная\" comes back as \"нерегулярная\"",
     "XML to text writes a daily report with the letter \"R\" and its periodicity, which text to XML writes as "
     "\"нерегулярная\""},
    {kEveryForm, From::Xml, "~ Ф* @ДатаВремяФормирования: * -> *",
     "`ДатаВремяФормирования` comes back with the date of `ДатаПодписания`",
     "the text report's header holds one date, the signing date, and the formation time; text to XML writes "
     "ДатаВремяФормирования from both"},
    {kEveryForm, From::Xml, kOtherProductsMetaDate, kOtherProductsMetaDateLost, kOtherProductsMetaDateWhy},
    {kEveryForm, From::Text, kOtherProductsMetaDate, kOtherProductsMetaDateLost, kOtherProductsMetaDateWhy},
    {kEveryForm, From::Xml,
     "~ ИнфПК @НомерВерсииПК:  -> xxxxxxxxxxxxxx|~ Ф* @ВидОЭС:  -> xxxxxxxxxxxxx|~ Ф* @ОКУД:  -> xxxxxxx",
     "An absent `ВидОЭС`, `ОКУД` or `НомерВерсииПК` comes back as the placeholder text to XML writes",
     "XML to text writes the absent value as an empty contents value, for which text to XML writes its placeholder"},
    {kEveryForm, From::Xml, "~ Ф* @xmlns:xsi: * -> |~ Ф* @xsi:schemaLocation: * -> ",
     "The root's `xmlns:xsi` and `xsi:schemaLocation` are not written to text",
     "the contents record has no value for them"},
    {kEveryForm, From::Xml, "~ ПротоколКонтроля / Сообщение #: *\"* -> *",
     "the double quotes of a `Сообщение` do not come back",
     "the protocol section's lines carry a message without its double quotes"},
    {kEveryForm, From::Xml, "+ ПротоколКонтроля[]|+ ПротоколКонтроля / Сообщение[Статус=0] = Отчет без ошибок",
     "An absent `ПротоколКонтроля` comes back with its one message \"Отчет без ошибок\"",
     "the text report always has a protocol section, and text to XML writes that message for one without messages"},
    {kEveryForm, From::Text, kOtherNoDataCodes, kOtherNoDataCodesLost, kOtherNoDataCodesWhy},
    {kEveryForm, From::Xml, kOtherNoDataCodes, kOtherNoDataCodesLost, kOtherNoDataCodesWhy},
    {kEveryForm, From::Xml,
     "~ Ф* @КодФормы:  -> *|~ Ф* @ВидОтчета:  -> *|~ Ф* @Периодичность:  -> *|~ Составитель @ВидОрг:  -> КО|"
     "~ ИнфПК @*:  -> *|+ ИнфПК[*]|~ ПротоколКонтроля / Сообщение @Код:  -> *|"
     "~ ПротоколКонтроля / Сообщение @Статус:  -> *|+ НетДанных[КодНепредставления=0]|~ Данные* @Ид:  -> 1|"
     "+ Данные*[Ид=1]",
     "that the XML leaves out or gives empty comes back as text to XML writes it for an empty value",
     "XML to text writes the absent value as an empty value of the text report, for which text to XML writes its "
     "placeholder, the value it derives from the others or its default",
     {}, "(a) an attribute removed|(f) every attribute removed"},

    // First-generation forms.
    {"0409024", From::Xml, "- Сведения[*]|- Сведения / *",
     "An element the frame does not read, with all it holds, is passed over and does not come back",
     "the text report has no place for what the frame does not read", k024FrameElement},
    {"0409024", From::Xml, "- Пояснение / Примечание[*] = *|- ПротоколКонтроля / Сообщение[*] / Прочее[] = *|"
     "~ Пояснение @Вид: * -> ",
     "An element the frame does not read, with all it holds, is passed over and does not come back, nor does an "
     "attribute of `Пояснение`",
     "the FTX and protocol sections hold the texts alone", k024FrameTexts},
    {"0409024", From::Xml,
     "~ Данные024 / СведАудОрг @Наименование: *|~ Пояснение #: *|"
     "+ Данные024 / СведАудОрг[*] / ДоговораиПроверки[*]|"
     "+ Данные024 / СведАудОрг[*] / ДоговораиПроверки[*] / Договор[*]|"
     "+ Данные024 / СведАудОрг[*] / ДоговораиПроверки[*] / Договор[*] / ПроверкипоДоговору[*]|"
     "+ Данные024 / СведАудОрг[*] / ДоговораиПроверки[*] / Договор[*] / ПроверкипоДоговору[*] / ПредоставлУслуги[*]|"
     "+ Данные024 / СведАудОрг[*] / ДоговораиПроверки[*] / ПримечаниеГр14[*]|"
     "+ Данные024 / СведАудОрг[*] / СведоСРО[*]|- Данные024 / СведАудОрг[*] / ДоговораиПроверки[*]|"
     "- Данные024 / СведАудОрг[*] / ДоговораиПроверки[*] / Договор[*]|"
     "- Данные024 / СведАудОрг[*] / ДоговораиПроверки[*] / Договор[*] / ПроверкипоДоговору[*]|"
     "- Данные024 / СведАудОрг[*] / ДоговораиПроверки[*] / Договор[*] / ПроверкипоДоговору[*] / ПредоставлУслуги[*]|"
     "- Данные024 / СведАудОрг[*] / ДоговораиПроверки[*] / ПримечаниеГр14[*]|"
     "- Данные024 / СведАудОрг[*] / СведоСРО[*]",
     "one windows-1251 lacks (`&#233;`) is written as the substitute \"?\"",
     "the text report is in code page 866, which has no place for them; a tab or line break of Пояснение goes "
     "back as a blank", k024CharacterReferences},
    {"0409024", From::Text,
     "F024B *: value 2 *|F024B *: value 13 *|F024B: lost *|F024P: invented *|F024P: lost *",
     "a document kind past its first two characters, a reason past its first word, an auditor's values 2 to 6 on "
     "its later lines and the lines of a group outside 1 to 5 are not written to XML",
     k024TextWhy},
    {"0409024", From::Text,
     "F024B *: value 19 *",
     "the group numbers come back from the elements",
     k024TextWhy},
    {"0409257", From::Text, "F257_R1: lost *|F257_R2: lost *",
     "lines of row codes the form does not have, and lines without values, are not written to XML",
     "the XML has an element only for a row code of the form that holds a value"},
    {"0409258", From::Text,
     "PERIOD_XM * value 1 *|F258_13 * value 20 *|SPR_258: lost *|F258_PS: lost *|- Пояснение[] = *|"
     "+ Пояснение[] = *|F258_2 *: value 1 *|F258_11 *: value 1 *|F258_12 *: value 1 *|F258_13 *: value 1 *",
     "the line numbers (value 1), value 20 of F258_13, SPR_258 and lines without a territory or payment system are "
     "not written to XML; F258_PS goes to XML as a `Пояснение` ahead of the report's own, and the texts of two "
     "`Пояснение` come back in one",
     "the XML has no attribute for them and one Пояснение per explanatory section; XML to text writes its own lines, "
     "a territory's total line of its own, and the texts of every Пояснение, in order, as FTX"},
    {"0409258", From::Text,
     "F258_11 *: value 5 *|F258_11: invented *",
     "write the sections their text-to-XML direction reads, from what the XML holds",
     "XML to text writes a territory's total line of its own, with its own label; a line of a payment system "
     "labelled as a total comes back as the system's line and the total apart"},
    {"0409258", From::Xml, "- Пояснение[] = *|+ Пояснение[] = *",
     "F258_PS goes to XML as a `Пояснение` ahead of the report's own, and the texts of two `Пояснение` come back in "
     "one",
     "the text has one explanatory section for both: their texts come back, in order, as one Пояснение"},
    {"0409401", From::Text,
     "61_N: lost *|62_N: lost *|F401_R1: lost *|F401_R2: lost *|KDD_OKOPF: lost *|PERIOD_DD: lost *",
     "its other data is not carried into the text report", kTemplateReason},
    {"0409402", From::Text,
     "F402_DOP *: value 1 *|F402_DOP *: value 2 *|F402_R2D *: value 1 *|F402_R2D *: value 2 *|"
     "F402_R2D *: value 18 *|F402_R2D *: value 20 *", k402Lost, k402Reason},
    {"0409402", From::Xml,
     "+ Данные402 / Раздел1Аннулирующ[*] / Запись[*]|+ Данные402 / Раздел1Связь[*] / Запись[*]|"
     "+ Данные402 / Раздел1Уточняющ[*] / Запись[*]|- Данные402 / Раздел1Аннулирующ[*] / Запись[*]|"
     "- Данные402 / Раздел1Связь[*] / Запись[*]|- Данные402 / Раздел1Уточняющ[*] / Запись[*]|"
     "~ Данные402 / Раздел1[*] / Запись @ПримНазнПл: * -> *|"
     "~ Данные402 / Раздел1Аннулирующ[*] / Запись @НомЗаписи: * -> *|"
     "~ Данные402 / Раздел1Уточняющ[*] / Запись @НомЗаписи: * -> *|"
     "~ Данные402 / Раздел2Аннулирующ[*] / Запись @НомЗаписи: * -> *|"
     "~ Данные402 / Раздел2Связь[*] / Запись @НомЗапР2Аннулирующ: * -> *|"
     "~ Данные402 / Раздел2Связь[*] / Запись @НомЗапР2Уточняющ: * -> *|"
     "~ Данные402 / Раздел2Уточняющ[*] / Запись @НомЗаписи: * -> *",
     k402Lost,
     k402Reason},
    {"0409402", From::Xml,
     "~ Данные402 / Раздел1Связь[*] / Запись @НомЗапР1Аннулирующ: * -> *|"
     "~ Данные402 / Раздел1Связь[*] / Запись @НомЗапР1Уточняющ: * -> *|"
     "~ Данные402 / Раздел1Связь[*] / Запись @РегнКОФил: * -> *",
     "A link record whose annulling or correcting record is missing does not come back from XML",
     "text to XML writes the link records anew from the pairs of lines, and the text holds no pair for a link "
     "whose annulling record is missing"},
    {"0409714", From::Text,
     "F714_01: lost *|F714_02: invented *|F714_1: lost *|F714_2 *: value 15 *|F714_2 *: value 16 *|"
     "F714_2 *: value 17 *|F714_2 *: value 18 *|F714_2 *: value 19 *",
     "lines without marks or of other kinds are not written to XML, nor a licence without its number; F714_2 comes "
     "back in the layout XML to text writes, Latin unit letters Cyrillic, and XML to text adds the template's "
     "licence section F714_02",
     k714TextWhy},
    {"0409714", From::Text,
     "F714_1 *: value 17 *",
     "the 0409714 obligation marks \"S\" and \"P\"",
     k714TextWhy},
    {"0409714", From::Text,
     "F714_1 *: value 19 *|F714_1 *: value 20 *",
     "write the sections their text-to-XML direction reads, from what the XML holds",
     k714TextWhy},
    {"0409715", From::Xml, "~ Ф0409715 @Периодичность: * -> еженедельная",
     "form 0409715 writes its periodicity as \"еженедельная\" whatever the report's", "its report-kind rule says so"},
    {"0409715", From::Xml, "~ НетДанных @КодНепредставления: * -> 0",
     "its no-data code as \"0\" whatever F715_FTX4 holds, whose text is not written", "its text to XML reads no no-data section"},
    {"0409715", From::Text, "F715_0: lost *|F715_1: lost *|F715_2 * value 2 *|PERIOD_YP: lost *|F715_02: invented *",
     "lines of other kinds or without values, the period section and value 2 of F715_2 are not written to XML; XML "
     "to text adds the template's licence section F715_02",
     "the XML has no element for them; XML to text writes the sections of the form 0409708 template"},
    {"0409801", From::Text,
     "PERIOD_EF: lost *|F801B *: value 3 *|F801B: invented *|F801B: lost *|F801O *: value 9 *|F801O *: value 10 *|"
     "F801PR *: value 1 *|F801PR: invented *|F801PR: lost *|F801SV *: value 4 *|F801SV: lost *",
     "the period section, line 1 of F801PR, value 10 of a participant line and a split НомерЮЛ are not written to "
     "XML; shares of the third kind come back as of the second, F801SV lines of one pair as one line",
     k801TextWhy},
    {"0409801", From::Text,
     "F801_R3 *: value 14 *|F801_R3 *: value 15 *",
     "the 0409801 shares \"200\" and \"300\"",
     k801TextWhy},
    {"0409801", From::Text,
     "F801SV *: value 1 *",
     "writes its no-data code as \"0\" and no line number of F801SV (value 1)",
     k801TextWhy},
    {"0409801", From::Xml, "~ НетДанных @КодНепредставления: * -> 0",
     "form 0409801 writes its no-data code as \"0\"",
     "its text to XML reads no no-data section"},
    {"0409801", From::Xml, "~ Данные801 / ВлияниеБезПИФ[] / ВлияниеБезПИФДанные @РашифИнПриз: * -> *|"
     "~ Данные801 / ВлияниеСПИФ[] / ВлияниеСПИФДанные @РашифИнПриз: * -> *",
     "of two influence elements of one participant and `НомУчаст` both come back with the pair's first `РашифИнПриз`",
     "text to XML gives every influence element of a participant and НомУчаст the one text of their F801SV lines",
     k801InfluencePair},
    {"0409815", From::Text, "F815_1S: lost *|F815_2S: lost *", k815Lost, k815Why},
    {"0409815", From::Xml, "- НетДанных[КодНепредставления=1]", "of two `НетДанных` the first is read",
     "XML to text writes one no-data line, from the first НетДанных"},
    {"0409815", From::Xml,
     "+ Данные815 / Отчет[*] / Ретроспектива[*] / строка[*]|"
     "+ Данные815 / Отчет[*] / Ретроспектива[*] / строка[*] / подстатьи[*]|"
     "- Данные815 / Отчет[*] / Ретроспектива[*] / строка[*]|"
     "- Данные815 / Отчет[*] / Ретроспектива[*] / строка[*] / подстатьи[*]",
     "a number \"99987\" comes back empty|`ПорНомер` comes back as the line's place in the text XML to text writes, "
     "its heading lines counted, and `ПорНомерПодст` as the place under its article; a code list comes back without "
     "blanks after its commas",
     "text to XML numbers the lines of the text, and XML to text writes the form's heading lines and the codes "
     "bracketed one by one",
     k815Renumbered},
    {"0409818", From::Text, "F818_0: lost *|F818_1 * value 6 *|F818_1: invented *|F818_1S: invented *|F818_5: lost *",
     "XML to text adds a header line and a period line to each block and rebuilds the period section from the "
     "description periods; rows marked \"-\" and the sections of the other variant are not written to XML",
     "the XML has no element for them"},
    {"0409818", From::Text,
     "F818_1 *: value 10 *|F818_1 *: value 11 *|F818_1 *: value 12 *|F818_1 *: value 13 *",
     "component lines the column description passes over (a kind other than 1, 2, 3, 5 and 6, a sub-component not "
     "after its component) are not written to XML, nor their amounts, so later amounts come back in other values",
     "the amounts are written under the columns the description numbers, and XML to text writes the described "
     "columns only",
     k818PassedOver},
    {"0409818", From::Xml,
     "~ Данные818 / ЗначенияКомпоненты[*] / Дата[*] / НомерСтроки[*] / НомерПодстроки[*] / НомерКолонки[*] / НомерПодколонки @сумма: * -> *|"
     "+ Данные818 / ОписаниеКолонок[*] / Колонка[*]|- Данные818 / ОписаниеКолонок[*] / Колонка[*]",
     "text to XML numbers ten or more columns (`НомерКолонки`) in the text order of their numbers (1, 10, 11, 2, ...)",
     "text to XML sorts the component lines as texts", k818TenColumns},
    {"0409818", From::Xml,
     "+ Данные818 / ЗначенияКомпоненты[*] / Дата[*] / НомерСтроки[*]|"
     "+ Данные818 / ЗначенияКомпоненты[*] / Дата[*] / НомерСтроки[*] / НомерПодстроки[*]|"
     "+ Данные818 / ЗначенияКомпоненты[*] / Дата[*] / НомерСтроки[*] / НомерПодстроки[*] / НомерКолонки[*]|"
     "+ Данные818 / ЗначенияКомпоненты[*] / Дата[*] / НомерСтроки[*] / НомерПодстроки[*] / НомерКолонки[*] / НомерПодколонки[*]|"
     "+ Данные818 / ОписаниеСтрок[*] / Дата[*] / Строка[*]|- Данные818 / ЗначенияКомпоненты[*] / Дата[*]|"
     "- Данные818 / ЗначенияКомпоненты[*] / Дата[*] / НомерСтроки[*]|"
     "- Данные818 / ЗначенияКомпоненты[*] / Дата[*] / НомерСтроки[*] / НомерПодстроки[*]|"
     "- Данные818 / ЗначенияКомпоненты[*] / Дата[*] / НомерСтроки[*] / НомерПодстроки[*] / НомерКолонки[*]|"
     "- Данные818 / ЗначенияКомпоненты[*] / Дата[*] / НомерСтроки[*] / НомерПодстроки[*] / НомерКолонки[*] / НомерПодколонки[*]|"
     "- Данные818 / ОписаниеСтрок[*] / Дата[*]|- Данные818 / ОписаниеСтрок[*] / Дата[*] / Строка[*]",
     "of periods of one year, the rows of all come back under the first",
     "the text's rows carry the year of their period, and text to XML gives a year's rows to its first period line",
     k818YearTwice},

    {"0409708", From::Text, "F708 *: value 1 \"*\" -> \"?1\"",
     "and so are Ђ Ѓ ѓ † ‡ € ‰ Љ Њ Ќ Ћ Џ ђ ™ љ њ ќ ћ џ § © ® µ ¶ of windows-1251",
     "the text report is in code page 866, which has no place for them", k708OutOfCp866},
    {"0409708", From::Xml,
     "~ Данные708 / * @Номер_Работника: * -> ?1|+ Данные708 / *Номер_Работника=?1*|"
     "- Данные708 / *Номер_Работника=Ђ1*|- Данные708 / *Номер_Работника=Љ1*",
     "and so are Ђ Ѓ ѓ † ‡ € ‰ Љ Њ Ќ Ћ Џ ђ ™ љ њ ќ ћ џ § © ® µ ¶ of windows-1251",
     "the text report is in code page 866, which has no place for them", k708OutOfCp866,
     "(a) an attribute removed|(b) an attribute added|(c) an element inserted|(d) the children reversed|"
     "(e) an element given twice|(f) every attribute removed"},
    {"0409257", From::Xml, "- Данные257 / * / Прочее[*]|- Данные257 / * / Прочее[*] / *", kNotReadLost, kNotReadWhy,
     k257RowHoldingAnElement},
    {"0409257", From::Xml, "- Данные257 / Раздел*[] / _*[]",
     "lines of row codes the form does not have, and lines without values, are not written to XML",
     "a row without values holds only what the form does not read, which does not come back",
     k257RowHoldingAnElement, "(a) an attribute removed|(f) every attribute removed"},
    {"0409401", From::Xml, "- Данные401 / *|+ Данные401 / *|~ Данные401 / *|~ Данные401 @*",
     "its other data is not carried into the text report", kTemplateReason, {},
     "(a) an attribute removed|(b) an attribute added|(c) an element inserted|(d) the children reversed|"
     "(e) an element given twice|(f) every attribute removed"},
    {"0409801", From::Xml, "~ Данные801 @ОтчетнаяДата: * -> *",
     "`ОтчетнаяДата` of the data element of form 0409801 comes back as the report date",
     "text to XML writes it from the report date, the text having no place of its own for it", {},
     "(a) an attribute removed|(f) every attribute removed"},
    {"0409801", From::Xml,
     "~ Данные801 / Справочно[] / Участник_БГ[*] / ОблКонтрУчастник_ @*: * -> *|"
     "+ Данные801 / Справочно[] / Участник_БГ[*] / ОблКонтрУчастник_[*]",
     "a value that direction fills down from the line above, and left empty in the text, comes back filled",
     "text to XML fills an empty НомУчастЭмит, its value 3 and КодТипаЦБ of a F801B line down from the line above", {},
     "(a) an attribute removed|(f) every attribute removed"},
    {"0409801", From::Xml, k801FundKeyRenumbered, k801FundKeyLost, k801FundKeyWhy, {},
     "(a) an attribute removed|(d) the children reversed|(f) every attribute removed"},
    {"0409801", From::Xml, k801FundKeyRenumbered, k801FundKeyLost, k801FundKeyWhy, k801NumbersLeftOut},
    {"0409801", From::Xml, "- Данные801 / СправочноР.III.2[] / ПорНомерПИФ[*]",
     "a `ПорНомерПИФ` without shares comes back only where a `ПИФ` of its number stands",
     "the text holds a fund's group of shares without shares as the fund's own line", {},
     "(a) an attribute removed|(f) every attribute removed"},
    {"0409801", From::Xml,
     "+ Данные801 / ВлияниеБезПИФ[] / ВлияниеБезПИФДанные[*]|- Данные801 / ВлияниеБезПИФ[] / ВлияниеБезПИФДанные[*]",
     "of two influence elements of one participant and `НомУчаст` both come back with the pair's first `РашифИнПриз`",
     "text to XML gives every influence element of a participant and НомУчаст the one text of their F801SV lines",
     k801InfluencePair, "(e) an element given twice"},
    {"0409815", From::Xml, "- Данные815 / * / Прочее[*]", kNotReadLost, kNotReadWhy, k815ArticleHoldingAnElement},
    {"0409815", From::Xml, "+ Данные815 / *|- Данные815 / *|~ Данные815 / *",
     "`ПорНомер` comes back as the line's place in the text XML to text writes, its heading lines counted, and "
     "`ПорНомерПодст` as the place under its article|`Дата1` of `Ретроспектива` comes back as the report date",
     "text to XML numbers the lines of the text, and XML to text writes the form's heading lines by the codes of "
     "the articles around them; Дата1 is written from the report date", {},
     "(a) an attribute removed|(d) the children reversed|(f) every attribute removed"},
    {"0409815", From::Xml, "~ НетДанных @КодНепредставления: * -> *|- НетДанных[*]",
     "of two `НетДанных` the first is read", "XML to text writes one no-data line, from the first НетДанных", {},
     "(a) an attribute removed|(d) the children reversed"},
    {"0409818", From::Xml,
     "+ Данные818 / ЗначенияКомпоненты[*] / *|- Данные818 / ЗначенияКомпоненты[*] / *|"
     "~ Данные818 / ЗначенияКомпоненты[*] / *|+ Данные818 / ОписаниеКолонок[*] / *|"
     "- Данные818 / ОписаниеКолонок[*] / *|~ Данные818 / ОписаниеКолонок[*] / *",
     "text to XML numbers the columns and sub-columns in the text order of their F818_0 lines, which begin with "
     "`НомерКомпонВОтч`, and writes a column's sub-column amounts only where its code holds \"-\"",
     "text to XML sorts the component lines as texts, and numbers the amounts by the description it makes of them",
     {}, "(a) an attribute removed|(f) every attribute removed"},
    {"0409818", From::Xml,
     "+ Данные818 / ОписаниеСтрок[*] / *|- Данные818 / ОписаниеСтрок[*] / *|~ Данные818 / ОписаниеСтрок[*] / *|"
     "+ Данные818 / ЗначенияКомпоненты[*] / *|- Данные818 / ЗначенияКомпоненты[*] / *|"
     "~ Данные818 / ЗначенияКомпоненты[*] / *",
     "of periods of one year, the rows of all come back under the first",
     "the text's rows carry the year of their period, and text to XML gives a year's rows to its first period line",
     k818YearTwice, "(d) the children reversed"},
    {"0409404", From::Xml, "- Данные404 / * / Прочее[*]", kNotReadLost, kNotReadWhy, k404RowHoldingAnElement},
    // First-generation forms, the losses their variants show.
    {"0409258", From::Text,
     "F258_11 *: value * -> *|F258_12 *: value * -> *|F258_13 *: value * -> *|F258_2 *: value * -> *|"
     "F258_11: lost *|F258_12: lost *|F258_13: lost *|F258_2: lost *|F258_12: invented *|F258_13: invented *|"
     "F258_2: invented *|SPR_258 *: value * -> \"\"",
     "a line's territory, payment system, label and card kind decide the elements it goes to, and a value none of "
     "them holds is not written to XML (a line without a territory or payment system, the territory of a section's "
     "total, a card kind other than the five the form names, a value its code does not read in SPR_258)|a line of a "
     "payment system labelled as a total comes back as the system's line and the total apart",
     "the XML groups the lines by territory and payment system, with a row name for each card kind and the totals "
     "by their labels", {}, "(a) a value emptied|(b) a value of blanks|(e) a value of another line"},
    {"0409258", From::Text, "PERIOD_XM: lost *", "of two lines of PERIOD_XM the last is written to XML",
     "the root has one report kind and one periodicity", {}, "(c) a line given twice|(d) a block given twice"},
    {"0409801", From::Text,
     "F801O *: value * -> *|F801O: lost *|F801O: invented *|F801_R3 *: value * -> *|F801_R3: lost *|"
     "F801_R3: invented *|F801B *: value * -> *|F801B: lost *|F801B: invented *",
     "a line of F801O, F801B or F801_R3 of no kind the form names (its kind in value 22, its marks or its last "
     "values) is not written to XML, nor a value its kind does not read",
     "the XML has an element for each kind of line, with the values of its kind", {},
     "(a) a value emptied|(b) a value of blanks|(e) a value of another line"},
    {"0409801", From::Text, "F801PS: lost *|F801PR: lost *",
     "a facts section without a value does not come back, nor its lines past those the facts take",
     "the XML has one element of facts, each from one value of one line", {},
     "(a) a value emptied|(b) a value of blanks|(c) a line given twice|(d) a block given twice"},
    {"0409801", From::Text, "~ Ф0409801 @ВидОтчета: * -> *|~ Ф0409801 @Периодичность: * -> *",
     "that the XML leaves out or gives empty comes back as text to XML writes it for an empty value",
     "an empty value of PERIOD_EF goes to the root as an empty report kind or periodicity, which XML to text writes "
     "as an empty value of the text report", {}, "(a) a value emptied|(b) a value of blanks"},
    {"0409815", From::Text,
     "F815_1 *: value * -> *|F815_1: lost *|F815_1: invented *|F815_1S *: value * -> *|F815_1S: lost *|"
     "F815_1S: invented *|F815_2: lost *|F815_2S: lost *",
     "lines without a kind and all but the last retrospective line are not written to XML|the heading lines and "
     "values 9 to 11 of the table come back as XML to text writes them, by the codes and kinds of the articles",
     "the XML has an element per article and sub-article only; XML to text writes the headings and the codes of "
     "each kind", {},
     "(a) a value emptied|(b) a value of blanks|(c) a line given twice|(d) a block given twice|"
     "(e) a value of another line"},
    {"0409818", From::Text, "F818_* *: value * -> *|F818_*: lost *|F818_*: invented *",
     "a row whose year no period line of F818_5 gives, or of a kind other than 1 to 6, is not written to XML, nor a "
     "period line of another line's year; the rows come back with the year of their period's start date, their "
     "values 5 and 38 to 40 as XML to text writes them from their place and kind|text to XML numbers the columns and "
     "sub-columns in the text order of their F818_0 lines, which begin with `НомерКомпонВОтч`, and writes a column's "
     "sub-column amounts only where its code holds \"-\"",
     "the XML has the rows by period and the amounts by the columns the description numbers, and XML to text writes "
     "the period section and each row's codes anew", {},
     "(a) a value emptied|(b) a value of blanks|(c) a line given twice|(d) a block given twice|"
     "(e) a value of another line"},
    {"0409708", From::Text, "F708_01 *: value * -> *|F708_01: lost *|F708_01: invented *",
     "F708_01 comes back as its fixed line, the first controller's line and the further controllers' lines, each "
     "with its `ФИО` and `Должность` alone",
     "text to XML writes a Контролер for every line of another kind than \"П\", with its name and position; XML to "
     "text writes the section's fixed line and the controllers' lines in their fixed layout", {},
     "(a) a value emptied|(b) a value of blanks|(c) a line given twice|(d) a block given twice|"
     "(e) a value of another line"},
    {"0409708", From::Text, "F708_02 *: value * -> \"\"|F708_02 *: value 7 *|F708_02: lost *|F708_02: invented *",
     "a F708_02 line of another kind than \"L\" and \"S\" is not written to XML, nor a value its kind does not read, "
     "and values 7 to 9 come back as its kind gives them",
     "the XML has an element for a licence and one for an organisation, with their own values", {},
     "(a) a value emptied|(b) a value of blanks|(e) a value of another line"},
    {"0409708", From::Text,
     "F708 *: value * -> \"\"|F708 *: value 20 *|F708 *: value 21 *|F708 *: value 22 *|F708: lost *|"
     "F708: invented *",
     "a F708 line whose value 19 is none of the seven kinds is not written to XML, nor a value its kind does not read "
     "(a staff line's value 1 among them), and values 20 to 22 come back as its kind gives them",
     "the XML has an element for a worker, a certificate, a function and the staff, each with its own values", {},
     "(a) a value emptied|(b) a value of blanks|(e) a value of another line"},
    {"0409715", From::Text,
     "F715_0 *: value * -> \"\"|F715_0: invented *|F715_0: lost *|F715_1 *: value * -> \"\"",
     "a value its line's kind does not read is not written to XML",
     "the XML has an element for each kind of line, with the values of its kind", {},
     "(a) a value emptied|(b) a value of blanks|(e) a value of another line"},

    // Forms 0409110 to 0409127.
    {"0409102", From::Text,
     "F_102: lost *|F102D *: value 5 *|F102D *: value 6 *|F102D: invented *|F102D: lost *|F102R *: value 5 *|"
     "F102R *: value 6 *|F102R: invented *|F102R: lost *|Ф_102 *: value 5 *|Ф_102 *: value 6 *|Ф_102: invented *|"
     "Ф_102: lost *", k102Lost, k102Why},
    {"0409102", From::Xml,
     "- Данные102 / ДоходыРасходы[*]|- Данные102 / ДоходыРасходы[*] / Символ[*]|- Данные102 / Символ[*]|"
     "- Данные102[*]|+ Данные102 / ДоходыРасходы[*]|+ Данные102 / ДоходыРасходы[*] / Символ[*]", k102Lost, k102Why},
    {"0409110", From::Text, "F110_2: lost *|back: -1 в XML-file несовпадение версии МетаДанных и даты отчетности",
     "XML to text writes sections 2 and 3.1 of key 110 only in the months 01, 04, 07 and 10|Version v3.0.4.5 is "
     "admitted from 01.02.2020 to XML but from 01.03.2020 to text",
     "XML to text writes sections 2 and 3.1 of the regular report only in the first month of a quarter; each "
     "direction admits v3.0.4.5 from its own date",
     k110TextLost},
    {"0409110", From::Xml,
     "- НетДанных[КодНепредставления=*]|- Данные110 / Раздел2[*]|- Данные110 / Раздел2[*] / Код[*]",
     "XML to text writes sections 2 and 3.1 of key 110 only in the months 01, 04, 07 and 10|has no no-data section, "
     "so its no-data code comes back empty",
     "XML to text writes sections 2 and 3.1 of the regular report only in the first month of a quarter; the KDO "
     "reader writes no no-data section, and text to XML writes НетДанных only from one",
     k110XmlLost},
    {"0409115", From::Text,
     "F115A_1 *: value 2 *|F115A_1: invented *|F115A_1: lost *|F115A_2 *: value 2 *|F115A_2 *: value 3 *|"
     "F115A_2: invented *|F115A_2: lost *|F115A_3: invented *|F115A_4 *: value 2 *|F115A_4: invented *|"
     "F115A_4: lost *|F115A_SP5: invented *|F115A_SP5: lost *|F115A_SP6: invented *|F115A_SP123 *: value 2 *|"
     "F115A_SP123: invented *|F115A_SP123: lost *",
     "From text, of a section given twice the first counts, and of a row code given twice in a section the last "
     "line|neither version reads what the other direction writes",
     "reference row 3 of v2.0.4.5 and later is not written to XML; a section absent from the text comes back with "
     "its rows, as XML to text writes every code of the report date's lists; the row elements of v0.1.4. and "
     "v0.2.4. are named \"_\" and the row code inside their section, which XML to text reads otherwise",
     k115TextLost},
    {"0409115", From::Xml,
     "+ Данные115 / Раздел1[*]|+ Данные115 / Раздел1[*] / _*[*]|+ Данные115 / Раздел1[*] / КачествоАктивов[*]|"
     "+ Данные115 / Раздел2[*]|+ Данные115 / Раздел2[*] / _*[*]|+ Данные115 / Раздел3[*]|"
     "+ Данные115 / Раздел3[*] / _*[*]|+ Данные115 / Раздел4[*] / _*[*]|+ Данные115 / Справочно[*]|"
     "+ Данные115 / Справочно[*] / _*[*]|- Данные115 / Раздел1[*] / КачествоАктивов[*]|"
     "- Данные115 / Раздел1_1.1[*]|- Данные115 / Раздел1_1.2[*]|- Данные115 / Раздел1_1.3[*]|"
     "- Данные115 / Раздел1_1.4[*]|- Данные115 / Раздел1_1.5[*]|- Данные115 / Раздел1_1.6[*]|"
     "- Данные115 / Раздел1_1.7[*]|- Данные115 / Раздел1_1.8[*]|- Данные115 / Раздел1_1[*]|"
     "- Данные115 / Раздел1_2.1[*]|- Данные115 / Раздел1_2.2[*]|- Данные115 / Раздел1_2.3[*]|"
     "- Данные115 / Раздел1_2.4[*]|- Данные115 / Раздел1_2.5[*]|- Данные115 / Раздел1_2.6[*]|"
     "- Данные115 / Раздел1_2.7[*]|- Данные115 / Раздел1_2.8.1[*]|- Данные115 / Раздел1_2.8[*]|"
     "- Данные115 / Раздел1_2[*]|- Данные115 / Раздел1_3.1[*]|- Данные115 / Раздел1_3.2[*]|"
     "- Данные115 / Раздел1_3.3[*]|- Данные115 / Раздел1_3.4[*]|- Данные115 / Раздел1_3.5[*]|"
     "- Данные115 / Раздел1_3.6[*]|- Данные115 / Раздел1_3[*]|- Данные115 / Раздел1_4.1.1.1[*]|"
     "- Данные115 / Раздел1_4.1.1[*]|- Данные115 / Раздел1_4.1.2.1[*]|- Данные115 / Раздел1_4.1.2[*]|"
     "- Данные115 / Раздел1_4.1[*]|- Данные115 / Раздел1_4[*]|- Данные115 / Раздел2[*] / ПортфелиСсудЮЛ[*]|"
     "- Данные115 / Раздел2_1.1[*]|- Данные115 / Раздел2_1.2[*]|- Данные115 / Раздел2_1.4[*]|"
     "- Данные115 / Раздел2_1.5[*]|- Данные115 / Раздел2_1[*]|- Данные115 / Раздел2_2.1.2[*]|"
     "- Данные115 / Раздел2_2.1.3[*]|- Данные115 / Раздел2_2.1.4[*]|- Данные115 / Раздел2_2.1.5[*]|"
     "- Данные115 / Раздел2_2.1[*]|- Данные115 / Раздел2_2.2.1[*]|- Данные115 / Раздел2_2.2.2[*]|"
     "- Данные115 / Раздел2_2.2.3[*]|- Данные115 / Раздел2_2.2.4[*]|- Данные115 / Раздел2_3.2[*]|"
     "- Данные115 / Раздел2_3.3[*]|- Данные115 / Раздел2_4.1[*]|- Данные115 / Раздел2_4.2[*]|"
     "- Данные115 / Раздел2_4.4[*]|- Данные115 / Раздел2_4.5[*]|- Данные115 / Раздел2_4[*]|"
     "- Данные115 / Раздел2_5.1[*]|- Данные115 / Раздел2_5.3[*]|- Данные115 / Раздел2_5.4[*]|"
     "- Данные115 / Раздел2_5.5[*]|- Данные115 / Раздел2_5[*]|- Данные115 / Раздел2_6[*]|"
     "- Данные115 / Раздел3[*] / ПортфелиСсудФЛ[*]|- Данные115 / Раздел3_1.1.1.1[*]|- Данные115 / Раздел3_1.1.1[*]|"
     "- Данные115 / Раздел3_1.1.3[*]|- Данные115 / Раздел3_1.1.4[*]|- Данные115 / Раздел3_1.1.5[*]|"
     "- Данные115 / Раздел3_1.1.6[*]|- Данные115 / Раздел3_1.1[*]|- Данные115 / Раздел3_1.2.1.1[*]|"
     "- Данные115 / Раздел3_1.2.2[*]|- Данные115 / Раздел3_1.2.3[*]|- Данные115 / Раздел3_1.2.4[*]|"
     "- Данные115 / Раздел3_1.2.5[*]|- Данные115 / Раздел3_1.2.7.1.1[*]|- Данные115 / Раздел3_1.2.7.2[*]|"
     "- Данные115 / Раздел3_1.2.7.3[*]|- Данные115 / Раздел3_1.2.7.5[*]|- Данные115 / Раздел3_1.2.7.6[*]|"
     "- Данные115 / Раздел3_1.2.7[*]|- Данные115 / Раздел3_1.2[*]|- Данные115 / Раздел3_1.3.1[*]|"
     "- Данные115 / Раздел3_1.3.2[*]|- Данные115 / Раздел3_1.3.3[*]|- Данные115 / Раздел3_1.3.4[*]|"
     "- Данные115 / Раздел3_1.3.6[*]|- Данные115 / Раздел3_1.4.1.1[*]|- Данные115 / Раздел3_1.4.1[*]|"
     "- Данные115 / Раздел3_1.4.2[*]|- Данные115 / Раздел3_1.4.3[*]|- Данные115 / Раздел3_1.4.5[*]|"
     "- Данные115 / Раздел3_1.4.6[*]|- Данные115 / Раздел3_1.4[*]|- Данные115 / Раздел3_1[*]|"
     "- Данные115 / Раздел3_2.1[*]|- Данные115 / Раздел3_2.3[*]|- Данные115 / Раздел3_2.4[*]|"
     "- Данные115 / Раздел3_3.2[*]|- Данные115 / Раздел3_3.3[*]|- Данные115 / Раздел3_3.5[*]|"
     "- Данные115 / Раздел3_3[*]|- Данные115 / Раздел3_4.1[*]|- Данные115 / Раздел3_4[*]|"
     "- Данные115 / Раздел4[*] / НомСтрокиР4[*]|- Данные115 / Справочно[*] / НомСтрокиСпр[*]|"
     "- Данные115 / Справочно_1.2[*]|- Данные115 / Справочно_1[*]|- Данные115 / Справочно_2.1[*]|"
     "- Данные115 / Справочно_2.2.1[*]|- Данные115 / Справочно_2.4[*]|- Данные115 / Справочно_3.3[*]|"
     "- Данные115 / СправочноСтр6[*]|- Данные115 / СправочноСтр6[*] / НомСтрокиСпр6[*]|"
     "~ Данные115 / СправочноСтр4[*] / НомСтрокиСпр4 @НомерЛиц: * -> *",
     "From XML to text it writes values 7, 11 and 18 of section 1 rows 4.1.1.2.1, 4.1.2.1 and 4.3.1 "
     "empty|neither version reads what the other direction writes",
     k115XmlReason, k115XmlLost},
    {"0409117", From::Xml, "~ Данные117 @Ид:  -> 1|+ Данные117[Ид=1]|+ Составитель[*]|- Составитель[*]",
     "that the XML leaves out or gives empty comes back as text to XML writes it for an empty value",
     "text to XML writes the data element's Ид \"1\" and Составитель's values from the header, which a bare "
     "Составитель leaves empty",
     {}, "(a) an attribute removed|(f) every attribute removed"},
    {"0409118", From::Xml, "~ Данные118 @Ид:  -> 1|+ Данные118[Ид=1]|+ Составитель[*]|- Составитель[*]",
     "that the XML leaves out or gives empty comes back as text to XML writes it for an empty value",
     "text to XML writes the data element's Ид \"1\" and Составитель's values from the header, which a bare "
     "Составитель leaves empty",
     {}, "(a) an attribute removed|(f) every attribute removed"},
    {"0409157", From::Xml, "~ Данные157 @Ид:  -> 1|+ Данные157[Ид=1]|+ Составитель[*]|- Составитель[*]",
     "that the XML leaves out or gives empty comes back as text to XML writes it for an empty value",
     "text to XML writes the data element's Ид \"1\" and Составитель's values from the header, which a bare "
     "Составитель leaves empty",
     {}, "(a) an attribute removed|(f) every attribute removed"},
    {"0409117", From::Text, "back: -1 версии МетаДанных<>*",
     "the other reports converted to XML do not come back",
     "text to XML writes v2.1.4.5 for keys 1171 to 1175 and the new layout's v3.0.4.5 and v4.0.4.5, which XML to "
     "text does not read",
     k117Refused},
    {"0409117", From::Text,
     "F117B *: value 36 *|F117B *: value 37 *|F117B *: value 38 *",
     "writes key 1174's prolongation columns 36 to 40 also before 01.02.2017, when text to XML reads none",
     k117TextReason, k117TextLost},
    {"0409117", From::Text, "F117A: lost \"\",\"\",\"\",\"_\",*|"
     "F117*: lost \"\",\"\",\"\",\"_\",*",
     "each once",
     "a tranche's КодВал names a currency once, so a \"_\" row whose currency the list already holds has none to "
     "bring back"},
    {"0409117", From::Xml,
     "+ Данные117 / Обременение[] / Обременение[*]|~ Данные117 / ЗаемСсуда[] / Заемщик @ПризКредЛин: * -> -|"
     "~ Данные117 / ЗаемСсуда[] / Заемщик @ПризКредЛин: * -> .|+ Данные117 / ЗаемСсуда[] / Заемщик[*]|- Данные117 / ЗаемСсуда[] / Заемщик[*]",
     "writes the later of two borrowers of one loan on a \"-\" row, whose mark text to XML writes as its "
     "`ПризКредЛин`|writes an `Обременение` for every borrower row",
     "the text has one head row per loan: a further borrower stands on a continuation row, and text to XML writes "
     "an encumbrance element for every borrower row"},
    {"0409117", From::Xml,
     "~ Данные117 / ЗаемСсуда[] / Заемщик @ПризКредЛин: * -> |~ Данные117 / ЗаемСсуда[] / Заемщик @КодВал: * -> *",
     "writes a borrower's `ПризКредЛин` that is the mark of a tranche's or a continuation row|on a \".\" row, whose "
     "currency text to XML does not gather",
     "such a mark in the text would make the loan's head a tranche's or a continuation row; the head without a mark "
     "is an ordinary loan, whose further currencies stand on \".\" rows"},
    {"0409117", From::Xml,
     "+ Данные117 / Обременение[] / Обременение[*]|~ Данные117 / ЗаемСсуда[] / Заемщик @ПризКредЛин: * -> -|"
     "~ Данные117 / ЗаемСсуда[] / Заемщик @КодВал: * -> *|~ Данные117 / Транш[] / Транш @КодВал: * -> *",
     "and none an earlier tranche has as its own|a further currency the earlier gave, as its own too, not",
     "text to XML gives every borrower the loan's \"-\" rows' currencies and every tranche its \"_\" rows', so a "
     "currency an earlier element has as its own cannot stand again as a later one's"},
    {"0409117", From::Xml,
     "+ Данные117 / Обременение[] / Обременение[*]|~ Данные117 / ЗаемСсуда[] / Заемщик @ПризКредЛин: * -> -|"
     "~ Данные117 / ЗаемСсуда[] / Заемщик @КодВал: * -> *",
     "writes the later of two borrowers of one loan on a \"-\" row, whose mark text to XML writes as its "
     "`ПризКредЛин`|writes an `Обременение` for every borrower row|comes back with it twice",
     "the later borrower stands on a \"-\" row below the earlier one's further currency, which text to XML gives "
     "every borrower of the loan after its own"},
    {"0409117", From::Xml,
     "+ Данные117 / Транш[*] / Транш[*]|- Данные117 / Транш[*] / Транш[*]|"
     "~ Данные117 / Транш[] / Транш @КодВал: * -> *",
     "gives each tranche's `КодВал` the currencies of all the loan's \"_\" rows",
     "each tranche's КодВал gathers the currencies of all the loan's \"_\" rows"},
    {"0409117", From::Xml,
     "+ Данные117 / Обременение[*] / Обременение[*]",
     "writes an `Обременение` holding several numbered encumbrances as one row each, which come back each in an "
     "`Обременение` of its own",
     "the text holds an encumbrance on a loan's row"},
    {"0409117", From::Xml, "- Данные117 / Обременение[] / Обременение[*]",
     "of a borrower's several `Обременение` only the first comes back",
     "before 01.07.2017 the layout of type A holds one encumbrance on each borrower row, the only row text to XML "
     "reads one from; XML to text writes the further ones on \"-\" rows, and a further borrower row would be a loan "
     "of its own"},
    {"0409117", From::Text,
     "F117A *: value 38 *|F117A *: value 39 *|F117A *: value 40 *|F117A *: value 46 *|F117A *: value 47 *|"
     "F117A *: value 48 *|F117A *: value 49 *|F117D *: value 38 *|F117D *: value 39 *|F117D *: value 40 *|"
     "F117D *: value 46 *|F117D *: value 47 *|F117D *: value 48 *|F117D *: value 49 *|F117BG *: value 38 *|"
     "F117BG *: value 39 *|F117BG *: value 40 *|F117BG *: value 46 *|F117BG *: value 47 *|"
     "F117BG *: value 48 *|F117BG *: value 49 *|F117BG *: value 50 *|F117BG *: value 51 *|"
     "F117AA *: value 36 *|F117AA *: value 37 *|F117AA *: value 38 *|F117AA *: value 45 *|"
     "F117AA *: value 46 *|F117AA *: value 47 *|F117AA *: value 48 *|F117AA *: value 49 *|"
     "F117B *: value 41 *|F117B *: value 42 *|F117B *: value 43 *|F117B *: value 50 *|F117B *: value 51 *|"
     "F117B *: value 52 *|F117B *: value 53 *|F117B *: value 54 *|F117C *: value 36 *|F117C *: value 37 *|"
     "F117C *: value 38 *|F117C *: value 45 *|F117C *: value 46 *|F117C *: value 47 *|F117C *: value 48 *|"
     "F117C *: value 49 *",
     "the values after a row's columns (its row group and marks) come back as XML to text derives them from the "
     "row's kind",
     "text to XML reads no marks; XML to text writes those of the kind it gives each row"},
    {"0409117", From::Text,
     "F117A *: value 1 \"*\" -> \"\"|F117D *: value 1 \"*\" -> \"\"|F117BG *: value 1 \"*\" -> \"\"|"
     "F117AA *: value 1 \"*\" -> \"\"|F117B *: value 1 \"*\" -> \"\"|F117C *: value 1 \"*\" -> \"\"|"
     "F117A *: value 2 \"*\" -> \"\"|F117D *: value 2 \"*\" -> \"\"|F117BG *: value 2 \"*\" -> \"\"|"
     "F117AA *: value 2 \"*\" -> \"\"|F117B *: value 2 \"*\" -> \"\"|F117C *: value 2 \"*\" -> \"\"|F117A *: value 4 *|"
     "F117D *: value 4 *|F117BG *: value 4 *|F117AA *: value 4 *|F117B *: value 4 *|F117C *: value 4 *|"
     "F117A: lost *|F117D: lost *|F117BG: lost *|F117AA: lost *|F117B: lost *|F117C: lost *|"
     "F117A: invented *|F117D: invented *|F117BG: invented *|F117AA: invented *|F117B: invented *|"
     "F117C: invented *|F117A *: value 16 *|F117D *: value 16 *|F117BG *: value 16 *|F117AA *: value 15 *|"
     "F117B *: value 15 *|F117C *: value 15 *",
     "comes back laid out as XML to text writes a loan's elements",
     "the text lays a loan out in rows of its elements; XML to text writes each loan's elements in its layers, "
     "the loan and tranche numbers on head rows alone and each row's mark by its kind, so rows laid out otherwise "
     "come back so laid out"},
    {"0409117", From::Text,
     "F117A *: value *|F117D *: value *|F117BG *: value *|"
     "F117AA *: value *|F117B *: value *|F117C *: value *",
     "comes back laid out as XML to text writes a loan's elements",
     "a value on a row of another layer than its element's comes back on the row of its element's layer, and an "
     "encumbrance's on a row neither form of Обременение takes not at all",
     {}, "(a) a value emptied|(b) a value of blanks|(c) a line given twice|(d) a block given twice|"
     "(e) a value of another line"},
    {"0409117", From::Xml,
     "- Данные117 / Обременение[*] / Обременение[*]|- Данные117 / Обременение[*] / Обременение[*] / "
     "НомерПоПорядкуОбременения[*]|+ Данные117 / Обременение[*] / Обременение[*] / НомерПоПорядкуОбременения[*]|"
     "~ Данные117 / Обременение[*] / Обременение[*] / НомерПоПорядкуОбременения @*: * -> *",
     "an encumbrance without `КодОбрем` beyond a borrower's first is not written back|an encumbrance of "
     "`КодОбрем` \"0\" without its `НомПоПорОбрем` comes back numbered \"1\"",
     "text to XML writes an encumbrance for a row with a borrower's name or a `КодОбрем`, and numbers one of "
     "`КодОбрем` \"0\" without its number \"1\""},
    {"0409118", From::Text,
     "F118*_T1_KOD *: value 3 *|F118*_T1_KOD *: value 7 *|F118*_T1_KOD *: value 8 *|"
     "F118*_T1_KOD *: value 9 *|F118*_T1_KOD *: value 10 *|F118*_T2_KOD *: value 3 *|"
     "F118*_T2_KOD *: value 7 *|F118*_T2_KOD *: value 8 *|F118*_T2_KOD *: value 9 *|"
     "F118*_T2_KOD *: value 10 *|F118*_T1_KOD_DR *: value 3 *|F118*_T1_KOD_DR *: value 7 *|"
     "F118*_T1_KOD_DR *: value 8 *|F118*_T1_KOD_DR *: value 9 *|F118*_T1_KOD_DR *: value 10 *|"
     "F118*_T2_KOD_DR *: value 3 *|F118*_T2_KOD_DR *: value 7 *|F118*_T2_KOD_DR *: value 8 *|"
     "F118*_T2_KOD_DR *: value 9 *|F118*_T2_KOD_DR *: value 10 *|F118*_T1_KOD *: value 1 \"*\" -> \"\"|"
     "F118*_T2_KOD *: value 1 \"*\" -> \"\"|F118*_T1_KOD_DR *: value 1 \"*\" -> \"\"|"
     "F118*_T2_KOD_DR *: value 1 \"*\" -> \"\"",
     "variant KO numbers its other participants' violations, and KO and FL in v0.1.4.5 their violations, from "
     "value 5 (КодНар)|a violation line's counter and marks come back as XML to text counts and marks the lines "
     "of its date",
     "XML to text counts and marks the violations of each date as it writes them, and writes the date on its first "
     "line alone"},
    {"0409118", From::Text,
     "F118*_T1_1 *: value 10 *|F118*_T2_1 *: value 9 *|F118*_T3 *: value 10 *|F118*_T4 *: value 9 *",
     "Text to XML writes ХарОтнош as its code before the \"-\" (XML to text writes \"14\" as \"14-прочие "
     "заемщики\")",
     "ХарОтнош goes to XML as its code before the \"-\", and \"14\" comes back as \"14-прочие заемщики\""},
    {"0409118", From::Text,
     "F118*_T1_1 *: value 7 *|F118*_T2_1 *: value 7 *|F118*_T3 *: value 7 *|F118*_T4 *: value 7 *|"
     "F118*_T1_DR *: value 7 *|F118*_T2_DR *: value 7 *",
     "the ИНЗ of Код \"1\" without its part after the \"-\" in v2.1.4.5 and v3.0.4.5|value 7 of a "
     "participant's line goes to XML only as part of the ИНЗ of Код \"2\", and of Код \"1\" in v0.1.4.5",
     "ИНЗ is value 6 alone but for those codes"},
    {"0409118", From::Xml,
     "+ Данные118 / ДатаНарушенияДр2[*] / Дата2[*] / Нарушение2[*]|"
     "- Данные118 / ДатаНарушенияДр2[*] / Дата2[*] / Нарушение2[*]|"
     "~ Данные118 / ДатаНарушенияДр1[*] / Дата1[*] / Нарушение1 @НомПоПорРазд1: * -> *|"
     "+ Данные118 / Раздел2Нарушения[*] / ДатаНаруш[*] / Нарушение[*] / ВидНорматива[*]|"
     "- Данные118 / Раздел2Нарушения[*] / ДатаНаруш[*] / Нарушение[*] / ВидНорматива[*]|"
     "~ Данные118 / Раздел2Нарушения[*] / ДатаНаруш[*] / Нарушение @НомПоПорРазд2: * -> *|"
     "+ Данные118 / Раздел1Нарушения[*] / ДатаНаруш[*] / Нарушение[*]|- Данные118 / Раздел1Нарушения[*] / ДатаНаруш[*] / Нарушение[*]|+ Данные118 / Раздел1Нарушения[*] / ДатаНаруш[*] / Нарушение[*] / ВидНорматива[*]|- Данные118 / Раздел1Нарушения[*] / ДатаНаруш[*] / Нарушение[*] / ВидНорматива[*]|+ Данные118 / Раздел2Нарушения[*] / ДатаНаруш[*] / Нарушение[*]|- Данные118 / Раздел2Нарушения[*] / ДатаНаруш[*] / Нарушение[*]|+ Данные118 / ДатаНарушенияДр1[*] / Дата1[*] / Нарушение1[*]|- Данные118 / ДатаНарушенияДр1[*] / Дата1[*] / Нарушение1[*]",
     "variant KO numbers its other participants' violations, and KO and FL in v0.1.4.5 their violations, from "
     "value 5 (КодНар)|one Нарушение per standard in part 1 and one per date in part 2",
     "KO (and FL in v0.1.4.5) number violations from value 5, КодНар, so their numbers come back from those "
     "values; text to XML writes one Нарушение per standard in part 1 and one per date in part 2"},
    {"0409118", From::Xml,
     "~ Данные118 / Раздел1 @ПризнакРаскр: * -> *|~ Данные118 / Раздел2 @ПризнакРаскр: * -> *|"
     "+ Данные118 / Раздел1[*] / Участник[*]|- Данные118 / Раздел1[*] / Участник[*]|"
     "+ Данные118 / Раздел1[*] / Участник[*] / Характеристика[*]|"
     "- Данные118 / Раздел1[*] / Участник[*] / Характеристика[*]|"
     "~ Данные118 / Раздел2 @ПризнакРаскр: * -> *|+ Данные118 / Раздел2[*] / Участник[*]|- Данные118 / Раздел2[*] / Участник[*]|+ Данные118 / Раздел2[*] / Участник[*] / Характеристика[*]|- Данные118 / Раздел2[*] / Участник[*] / Характеристика[*]|+ Данные118 / Раздел2[*]|- Данные118 / Раздел2[*]|"
     "~ Данные118 / Раздел3 @ПризнакРаскр: * -> *|+ Данные118 / Раздел3[*] / Участник[*]|- Данные118 / Раздел3[*] / Участник[*]|+ Данные118 / Раздел3[*] / Участник[*] / Характеристика[*]|- Данные118 / Раздел3[*] / Участник[*] / Характеристика[*]|+ Данные118 / Раздел3[*]|- Данные118 / Раздел3[*]|"
     "~ Данные118 / Раздел4 @ПризнакРаскр: * -> *|+ Данные118 / Раздел4[*] / Участник[*]|- Данные118 / Раздел4[*] / Участник[*]|+ Данные118 / Раздел4[*] / Участник[*] / Характеристика[*]|- Данные118 / Раздел4[*] / Участник[*] / Характеристика[*]|+ Данные118 / Раздел4[*]|- Данные118 / Раздел4[*]|"
     "+ Данные118 / Раздел1[*]|- Данные118 / Раздел1[*]",
     "in v0.1.4.5 ПризнакРаскр \"0\" (for UD's part 2 the number of its lines)",
     "ПризнакРаскр comes back as v0.1.4.5 writes it, \"0\", for UD's part 2 the count of its lines; the "
     "participants under it show the change of their section"},
    {"0409118", From::Xml,
     "~ Данные118 / Раздел1[*] / Участник @ИНЗ: * -> *|+ Данные118 / Раздел1[*] / Участник[*] / Характеристика[*]|"
     "- Данные118 / Раздел1[*] / Участник[*] / Характеристика[*]|"
     "~ Данные118 / Раздел2[*] / Участник @ИНЗ: * -> *|+ Данные118 / Раздел2[*] / Участник[*] / Характеристика[*]|- Данные118 / Раздел2[*] / Участник[*] / Характеристика[*]|"
     "~ Данные118 / Раздел3[*] / Участник @ИНЗ: * -> *|+ Данные118 / Раздел3[*] / Участник[*] / Характеристика[*]|- Данные118 / Раздел3[*] / Участник[*] / Характеристика[*]|"
     "~ Данные118 / Раздел4[*] / Участник @ИНЗ: * -> *|+ Данные118 / Раздел4[*] / Участник[*] / Характеристика[*]|- Данные118 / Раздел4[*] / Участник[*] / Характеристика[*]",
     "the ИНЗ of Код \"1\" without its part after the \"-\" in v2.1.4.5 and v3.0.4.5",
     "ИНЗ of Код \"1\" comes back without the part after its \"-\" in v2.1.4.5 and v3.0.4.5; the characteristics "
     "under it show the change of their participant"},
    {"0409118", From::Xml,
     "- Данные118 / Раздел1НарушенияДр[*] / УчастникДр[*]|"
     "+ Данные118 / Раздел1НарушенияДр[*] / УчастникДр[*] / Характеристика[*]|"
     "- Данные118 / Раздел1НарушенияДр[*] / УчастникДр[*] / Характеристика[*]|"
     "- Данные118 / Раздел2НарушенияДр[*] / УчастникДр[*]|+ Данные118 / Раздел2НарушенияДр[*] / УчастникДр[*] / Характеристика[*]|- Данные118 / Раздел2НарушенияДр[*] / УчастникДр[*] / Характеристика[*]|"
     "~ Данные118 / Раздел1НарушенияДр[*] / УчастникДр @*: * -> *|~ Данные118 / Раздел2НарушенияДр[*] / УчастникДр @*: * -> *",
     "an other participant given as two elements of one number as one, with the characteristics of both",
     "the text holds a participant's values and characteristics on the lines of its number"},
    {"0409118", From::Xml,
     "- Данные118 / Раздел2[*] / Участник[*]|+ Данные118 / Раздел2[*] / Участник[*] / Характеристика[*]|"
     "- Данные118 / Раздел2[*] / Участник[*] / Характеристика[*]|"
     "- Данные118 / Раздел1[*] / Участник[*]|+ Данные118 / Раздел1[*] / Участник[*] / Характеристика[*]|- Данные118 / Раздел1[*] / Участник[*] / Характеристика[*]|"
     "- Данные118 / Раздел3[*] / Участник[*]|+ Данные118 / Раздел3[*] / Участник[*] / Характеристика[*]|- Данные118 / Раздел3[*] / Участник[*] / Характеристика[*]|"
     "- Данные118 / Раздел4[*] / Участник[*]|+ Данные118 / Раздел4[*] / Участник[*] / Характеристика[*]|- Данные118 / Раздел4[*] / Участник[*] / Характеристика[*]",
     "gives its characteristics to the participant element of its number before it",
     "the text holds a participant's characteristics on the lines of its number"},
    {"0409118", From::Xml,
     "+ Данные118 / Раздел1[*] / Участник[*]|+ Данные118 / Раздел1[*] / Участник[*] / Характеристика[*]|"
     "- Данные118 / Раздел1[*] / Участник[*]|- Данные118 / Раздел1[*] / Участник[*] / Характеристика[*]|"
     "+ Данные118 / Раздел2[*] / Участник[*]|+ Данные118 / Раздел2[*] / Участник[*] / Характеристика[*]|- Данные118 / Раздел2[*] / Участник[*]|- Данные118 / Раздел2[*] / Участник[*] / Характеристика[*]|"
     "+ Данные118 / Раздел3[*] / Участник[*]|+ Данные118 / Раздел3[*] / Участник[*] / Характеристика[*]|- Данные118 / Раздел3[*] / Участник[*]|- Данные118 / Раздел3[*] / Участник[*] / Характеристика[*]|"
     "+ Данные118 / Раздел4[*] / Участник[*]|+ Данные118 / Раздел4[*] / Участник[*] / Характеристика[*]|- Данные118 / Раздел4[*] / Участник[*]|- Данные118 / Раздел4[*] / Участник[*] / Характеристика[*]|"
     "+ Данные118 / Раздел1НарушенияДр[*] / УчастникДр[*]|+ Данные118 / Раздел1НарушенияДр[*] / УчастникДр[*] / Характеристика[*]|- Данные118 / Раздел1НарушенияДр[*] / УчастникДр[*] / Характеристика[*]|"
     "+ Данные118 / Раздел2НарушенияДр[*] / УчастникДр[*]|+ Данные118 / Раздел2НарушенияДр[*] / УчастникДр[*] / Характеристика[*]|- Данные118 / Раздел2НарушенияДр[*] / УчастникДр[*] / Характеристика[*]",
     "comes back with a participant of its number alone for each further characteristic|a number without a dot "
     "comes back with a second part",
     "XML to text writes each further characteristic on a line of its own, which the classifier marks as a "
     "participant's first line for a Код beginning with \"7\" and not at all where no rule classifies, so text "
     "to XML reads a participant there; the text holds a number as its two parts, and text to XML fills an empty "
     "second part down from the line above"},
    {"0409118", From::Text,
     "F118*_T1_1: lost *|F118*_T1_1: invented *|F118*_T2_1: lost *|F118*_T2_1: invented *|F118*_T3: lost *|"
     "F118*_T3: invented *|F118*_T4: lost *|F118*_T4: invented *|F118*_T1_DR: lost *|"
     "F118*_T1_DR: invented *|F118*_T2_DR: lost *|F118*_T2_DR: invented *",
     "the further characteristic lines of a participant no rule classifies come back without their marks|a "
     "further characteristic's line with an empty value 4 is not written",
     "a further characteristic's marks come from the classifier, which has no rule for the participant's Код; a "
     "characteristic without its kind adds nothing to the XML"},
    {"0409118", From::Text,
     "F118*_T1_1 *: value 5 *|F118*_T1_1 *: value 8 *|F118*_T1_1 *: value 21 *|F118*_T1_1 *: value 22 *|"
     "F118*_T1_1 *: value 23 *|F118*_T2_1 *: value 5 *|F118*_T2_1 *: value 8 *|F118*_T2_1 *: value 20 *|"
     "F118*_T2_1 *: value 21 *|F118*_T2_1 *: value 22 *|F118*_T3 *: value 5 *|F118*_T3 *: value 8 *|"
     "F118*_T3 *: value 22 *|F118*_T3 *: value 23 *|F118*_T3 *: value 24 *|F118*_T4 *: value 5 *|"
     "F118*_T4 *: value 8 *|F118*_T4 *: value 21 *|F118*_T4 *: value 22 *|F118*_T4 *: value 23 *|"
     "F118*_T1_DR *: value 5 *|F118*_T1_DR *: value 8 *|F118*_T1_DR *: value 9 *|F118*_T1_DR *: value 10 *|"
     "F118*_T1_DR *: value 11 *|F118*_T2_DR *: value 5 *|F118*_T2_DR *: value 8 *|F118*_T2_DR *: value 9 *|"
     "F118*_T2_DR *: value 10 *|F118*_T2_DR *: value 11 *",
     "values 8 and the last three of a participant's line, and value 5 of a further characteristic's line, come "
     "back as the classifier gives them",
     "text to XML reads none of them; XML to text writes them from the participant's Код and number"},
    {"0409118", From::Text,
     "F118*_PR*: lost *",
     "a disclosure line whose values are all empty is not written",
     "text to XML writes ПризнакРаскр empty, which XML to text writes no disclosure line for"},
    {"0409118", From::Text, "F118*_T2_KOD *: value 2 *|F118*_T2_KOD: invented *|F118*_T2_KOD: lost *",
     "one Нарушение per standard in part 1 and one per date in part 2",
     "v0.1.4.5 writes part 2's violations of a date as one, numbered from its first line",
     k118TextV0, "(a) a value emptied|(b) a value of blanks|(e) a value of another line"},
    {"0409122", From::Text, "back: -1 в XML-file несовпадение версии МетаДанных и даты отчетности",
     "a report outside the other direction's window does not convert back",
     "text to XML takes v0.1.4.2 from 01.01.2016, XML to text only from 01.02.2016", k122EarlyText},
    {"0409122", From::Text,
     "F122M2: invented *|F122M: invented *|F122M *: value 2 *",
     "From XML, every row of the tables is written, empty where the XML has none",
     k122TextReason},
    {"0409122", From::Text,
     "F122M *: value 6 *",
     "section-1 weighted values are written as their integer part",
     k122TextReason},
    {"0409122", From::Text,
     "F122M *: value 1 *|F122M *: value 3 *|F122M *: value 4 *|F122M *: value 8 *",
     "The text holds one line per row of the form's tables for every currency, and a line's currency is known by "
     "its position alone",
     k122TextReason},
    {"0409122", From::Text,
     "F122M3: lost *",
     "v1.0.4.5 writes no section 3",
     k122TextReason},
    {"0409122", From::Text,
     "F122M: lost *",
     "a report without data writes neither data nor `НетДанных`, so it comes back with empty sections",
     k122TextReason},
    {"0409122", From::Xml, "back: -1 в Quarn-file несовпадение версии МетаДанных и даты отчетности",
     "a report outside the other direction's window does not convert back",
     "XML to text takes v1.0.4.5 at any report date, text to XML only from 01.02.2019", k122EarlyXml},
    {"0409122", From::Xml,
     "+ Данные122 / Раздел1[*] / КодВалюты[*] / НомСтрокиР1[*]|"
     "+ Данные122 / Раздел2[*] / КодВалюты[*] / НомСтрокиР2[*]|"
     "+ Данные122 / Раздел3[*] / КодВалюты[*] / НомСтрокиР3[*]",
     "From XML, every row of the tables is written, empty where the XML has none (section 1 comes back to XML with "
     "\"0\" there)",
     k122XmlReason},
    {"0409122", From::Xml,
     "- Данные122 / Раздел1[*] / КодВалюты[*] / НомСтрокиР1[*]",
     "section-1 weighted values are written as their integer part|of two rows of one number in a currency the "
     "later counts",
     k122XmlReason},
    {"0409122", From::Xml,
     "- НетДанных[КодНепредставления=*]",
     "a report without data writes neither data nor `НетДанных`",
     k122XmlReason},
    {"0409123", From::Text,
     "back: -1 *|F123B: invented *|F123BS: invented *|F123D: lost *|F123DS: lost *|F123_PR: lost *",
     "a report outside the other direction's window does not convert back|comes back as a KAN report (key 1231)",
     "text to XML takes v0.1.4.2 at any report date before 02.01.2017, XML to text only from 02.01.2015; the report "
     "kind text to XML writes for a KLN report by F123_PR, \"ПНКО\", is the one XML to text reads as key 1231, and "
     "F123_PR has no attribute of its own",
     k123TextLost},
    {"0409123", From::Xml, "back: -1 *",
     "a report outside the other direction's window does not convert back",
     "XML to text takes v0.1.4.2 at any report date from 02.01.2015, text to XML only before 02.01.2017",
     k123LateXml},
    {"0409126", From::Text, "F126D: lost *|F126D: invented *",
     "writes no heading row and leaves out a full cost of \"0.000\" and a total of \"0\"",
     "the XML has no element for a heading row and no attribute for those values, which XML to text writes empty"},
    {"0409126", From::Xml,
     "- Данные126 / СтоимПотребКредит[*] / НомерСтр[*]", "of two rows of one code XML to text keeps the first",
     "the text holds one line per row code", k126Duplicates},

    // Forms 0409070 to 0409410.
    {"0409070", From::Text, "F070: lost *", "form 0409070 carries no filial or site data back", k070Reason},
    {"0409070", From::Xml,
     "~ НетДанных @КодНепредставления: * -> 0|- Данные070 / ФилиалКО[*]|"
     "- Данные070 / ФилиалКО[*] / ИнформацияОСайте[*]|"
     "- Данные070 / ФилиалКО[*] / ИнформацияОСайте[*] / Раздел1_СведенияОСайте[*]|"
     "- Данные070 / ФилиалКО[*] / ИнформацияОСайте[*] / Раздел1_СведенияОСайте_1_5[*]|"
     "- Данные070 / ФилиалКО[*] / ИнформацияОСайте[*] / Раздел1_СведенияОСайте_6[*]|"
     "- Данные070 / ФилиалКО[*] / ИнформацияОСайте[*] / Раздел1_СведенияОСайте_8[*]|"
     "- Данные070 / ФилиалКО[*] / ИнформацияОСайте[*] / Раздел1_СведенияОСайте_15_16[*]|"
     "- Данные070 / ФилиалКО[*] / ИнформацияОСайте[*] / Раздел2_СведКлиентОбслуж[*]|"
     "- Данные070 / ФилиалКО[*] / ИнформацияОСайте[*] / Раздел3_ОбИнтерБанкинга[*]|"
     "- Данные070 / ФилиалКО[*] / ИнформацияОСайте[*] / Раздел3_ОбИнтерБанкинга_35[*]|"
     "- Данные070 / ФилиалКО[*] / ИнформацияОСайте[*] / Раздел3_ОбИнтерБанкинга_36[*]|"
     "- Данные070 / ФилиалКО[*] / ИнформацияОСайте[*] / Раздел3_ОбИнтерБанкинга_37[*]|"
     "- Данные070 / ФилиалКО[*] / ИнформацияОСайте[*] / Раздел3_ОбИнтерБанкинга_38[*]|"
     "- Данные070 / ФилиалКО[*] / ИнформацияОСайте[*] / Раздел3_ОбИнтерБанкинга_39[*]|"
     "- Данные070 / ФилиалКО[*] / ИнформацияОСайте[*] / Раздел3_ОбИнтерБанкинга_40[*]|"
     "- Данные070 / ФилиалКО[*] / ИнформацияОСайте[*] / Раздел3_ОбИнтерБанкинга_41[*]|"
     "- Данные070 / ФилиалКО[*] / ИнформацияОСайте[*] / Раздел3_ОбИнтерБанкинга_42[*]|- Данные070[*]",
     "form 0409070 carries no filial or site data back|reads no no-data section (a report without data gets code "
     "\"0\")",
     k070Reason},
    {"0409155", From::Text,
     "F155D1: invented *|F155D2: invented *|NF1551: invented *|NF1552: invented *",
     "forms 0409155 and 0409354 write a line for every row of their fixed row tables, \"0\" values where the XML "
     "has none",
     k155TextWhy},
    {"0409155", From::Text,
     "NF1551: lost *|NF1552: lost *|NF15541: lost *|NF1555: lost *",
     "nothing for an element of a row the tables lack|form 0409155 leaves out a v1.0.4.5 section 1 row without "
     "amounts or decode text",
     k155TextWhy},
    {"0409155", From::Text,
     "F155D_FTX2: invented *|F155_FTX1 *: value 1 *|F155_FTX1 *: value 2 *|F155_FTX1 *: value 3 *|"
     "F155_FTX1: invented *|F155_FTX1: lost *|F155_FTX2 *: value 3 *|F155_FTX2: invented *",
     "form 0409155 writes an explanation line for every `Расшифровка`, an empty one too, and none for an element "
     "without one, and of equal texts of one row one",
     k155TextWhy},
    {"0409155", From::Xml,
     "+ Данные155 / Раздел1[*] / НомСтрР1[*]|+ Данные155 / Раздел1[*] / Раздел1Данные[*]|+ Данные155 / Раздел2[*]|"
     "+ Данные155 / Раздел2[*] / НомСтрокиР2[*]|+ Данные155 / Раздел2[*] / Раздел2Данные[*]",
     "forms 0409155 and 0409354 write a line for every row of their fixed row tables, \"0\" values where the XML "
     "has none",
     k155XmlWhy},
    {"0409155", From::Xml,
     "- Данные155 / Раздел1[*] / Раздел1Данные[*]",
     "nothing for an element of a row the tables lack|two elements of one row come back each with the "
     "`Расшифровка` texts of both joined",
     k155XmlWhy},
    {"0409155", From::Xml,
     "~ Данные155 / Раздел1 #: * -> *",
     "no text between the elements of a section",
     "XML to text reads the section's row elements, not a text beside them"},
    {"0409155", From::Xml,
     "~ Данные155 / Справочно[*] / СправочноДанные @ИНН: * -> *",
     "a reference row given both `ИНН` and `КодСтр` comes back with `КодСтр` alone",
     "the text holds one code of a reference row, value 4, and value 2 tells which"},
    {"0409155", From::Xml,
     "+ Данные155 / Раздел1[] / Раздел1Данные[*Расшифровка=*]|- Данные155 / Раздел1[] / Раздел1Данные[*Расшифровка=*]",
     "two elements of one row come back each with the `Расшифровка` texts of both joined",
     "XML to text writes each Расшифровка as an explanation line under its row's number, and text to XML gives "
     "every element of a row the explanation lines of its number joined: the text ties an explanation to a row "
     "number, not to one of the row's lines",
     k155Explanations},
    {"0409157", From::Text,
     "F157D * value 13 *|F157 *: value 8 *|F157D *: value 8 *",
     "its reference amount is written as its integer part",
     "the XML attribute holds an integer"},
    {"0409157", From::Text,
     "F157 *: value 12 \"1\" -> \"2\"|F157 *: value 12 \"2\" -> \"1\"|F157 *: value 13 \"1\" -> \"2\"|"
     "F157 *: value 13 \"2\" -> \"1\"|F157D *: value 13 \"1\" -> \"2\"|F157D *: value 13 \"2\" -> \"1\"|"
     "F157D *: value 14 \"1\" -> \"2\"|F157D *: value 14 \"2\" -> \"1\"",
     "the first of a line's last values comes back as its value 1 gives it",
     "text to XML reads no marks: XML to text marks a creditor's line \"1\" and the total's \"2\""},
    {"0409157", From::Text,
     "F157 \"\": value 4 \"*\" -> \"Справочно: Общая сумма обязательств КО\"|"
     "F157D \"\": value 4 \"*\" -> \"Справочно: Общая сумма обязательств КО\"",
     "a total line's value 4 comes back as its fixed title",
     "the XML holds the total alone, and XML to text titles its line so", {},
     "(a) a value emptied|(b) a value of blanks|(e) a value of another line"},
    {"0409157", From::Xml,
     "~ Данные157 / Справочно[*] / Факты @ДатаКапитала: * -> |+ Данные157 / Справочно[*] / Факты[*]|"
     "- Данные157 / Справочно[*] / Факты[*]|+ Данные157 / Справочно[*]|- Данные157 / Справочно[*]",
     "a `ДатаКапитала` of a report of key 157 is not written",
     "key 157's text has no column for the capital's date, which key 1571's has"},
    {"0409301", From::Text,
     "F301: lost *|"
     "F301: invented \"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",*",
     "a line past the third comes back with its interbank values alone",
     "XML to text writes a fourth interbank element on a line of its own, and text to XML writes of a line past "
     "the third the interbank operations only"},
    {"0409301", From::Text,
     "F301_PR: lost *",
     "F301_PR comes back as the report's explanation",
     "text to XML writes F301_PR as Пояснение, which XML to text writes as FTX"},
    {"0409301", From::Text,
     "F301 *: value 11 *|F301 *: value 12 *|F301 *: value 13 *|F301 *: value 27 *",
     "`Ден_ср` and `Соб_ср` on the total row only and, from 10.01.2018, the certificates too",
     "text to XML writes Ден_ср and Соб_ср on the total line only and, from 10.01.2018, the certificates too"},
    {"0409301", From::Text,
     "F301 *: value 18 *",
     "From text, a value of blanks comes back empty",
     "text to XML trims a value of blanks to an empty attribute, which XML to text writes empty"},
    {"0409301", From::Xml,
     "+ Данные301 / Графы1-15[*] / ОбязательстваКО[*]|- Данные301 / Графы1-15[*] / ОбязательстваКО[*]|"
     "+ Данные301 / Графы16-30[*] / ТребованияКО[*]|- Данные301 / Графы16-30[*] / ТребованияКО[*]",
     "0409301 writes an empty value as \"0\", `Ден_ср` and `Соб_ср` on the total row only and, from 10.01.2018, "
     "the certificates too",
     "text to XML writes Ден_ср on the total row only and, from 10.01.2018, the certificates too, and an empty "
     "value of a total row the XML lacks as \"0\"; XML to text reads Соб_ср of the total row only"},
    {"0409301", From::Xml,
     "~ Данные301 / Графы16-30[*] / ТребованияКО @Ин_пасc: * -> *|"
     "~ Данные301 / Графы16-30[*] / ТребованияКО @Ин_пасс: * -> *",
     "one spelt with a Cyrillic \"с\" does not come back",
     "XML to text reads Ин_пасc by its name, whose last letter is a Latin \"c\", and writes an empty value that "
     "goes back as \"0\""},
    {"0409345", From::Text,
     "F345_SPRAV: invented *|F345: invented *|F345: lost *",
     "form 0409345 writes the nine reference lines 1 to 9 and no other number",
     "XML to text writes the nine reference rows 1 to 9, empty where the XML has none; a row code of blanks comes "
     "back as XML to text writes it"},
    {"0409345", From::Xml,
     "- Данные345 / ОстаткиПоСчетам[*] / Дата[*]|- Данные345 / ОстаткиПоСчетам[*] / Дата[*] / _*[*]|"
     "- Данные345 / Справочно[*] / НомерСтр[*]",
     "form 0409345 writes the nine reference lines 1 to 9 and no other number|of an account given twice under one "
     "date the later",
     "XML to text writes the reference rows 1 to 9 only, of two of one number the later, and of an account given "
     "twice under one date the later"},
    {"0409345", From::Xml,
     "+ Данные345 / ОстаткиПоСчетам[*] / Дата[*]|+ Данные345 / ОстаткиПоСчетам[*] / Дата[*] / _*[*]|"
     "- Данные345 / ОстаткиПоСчетам[*] / Дата[*]|- Данные345 / ОстаткиПоСчетам[*] / Дата[*] / _*[*]",
     "the time zone does not come back", "the text holds a date as its day", k345DateZone},
    {"0409354", From::Text,
     "F354 *: value 1 *|F354 *: value 2 *|F354 *: value 3 *|F354 *: value 4 *|F354 *: value 6 *|F354 *: value 7 *|"
     "F354 *: value 11 *|F354: invented *|F354: lost *",
     "form 0409354 lays out its lines otherwise than its text-to-XML direction reads them",
     "the two F354 layouts differ in value 1, and XML to text writes a line for every row of the table; a line "
     "without sizes, results, dates and note is not written to XML, nor is a report without data"},
    {"0409406", From::Text, "F406 * value 13 *|F406 * value 14 *|F406 * value 15 *|F406_FL: invented *",
     "cuts a `КодРез` with a dash and writes `ПокупПрод` in lower case behind a capital \"П\", which do not come "
     "back",
     "text to XML writes ВидРез 1 to 4 by name, which come back as codes; an F406_FL of fewer than three lines "
     "comes back with three"},
    {"0409406", From::Text, "F406 * value 10 *", kSwiftLost, kSwiftWhy, k406Swift},
    {"0409406", From::Xml, "back: -1 в Quarn-file отсутствует версия МетаДанных",
     "The XML-to-text conversion of form 0409406 checks neither the metadata version nor the report date",
     "text to XML takes only v1.0.4.5 from 01.08.2016", k406OtherNamespace},

    // Forms 0409202, 0409212, 0409251, 0409260, 0409901.
    {"0409202", From::Xml, "~ Составитель #: * -> ", "a text directly inside `Составитель`",
     "the text report has no place for it: REKW holds the attributes of Составитель alone", k202PreparerText},
    {"0409202", From::Text,
     "F202R1: invented *|F202R1: lost *|F202R1K: invented *|F202R2: invented *|F202R2: lost *|F202R2K: invented *",
     "none for a line of no row (value 6 not \"1\", a row number with a leading zero) nor for a block without a "
     "\"ПРИХОД\" line|XML to text writes all 37 rows of every block",
     "XML to text writes every row of the grid, empty cells where the XML has no element, of a row given on several "
     "lines the last; lines of no grid row and a block without a \"ПРИХОД\" line are not written to XML"},
    {"0409202", From::Text,
     "+ Пояснение[] = *|~ Пояснение #: *|NOTEK: invented *|NOTEK: lost *|NOTEKK *: value 2 *|NOTEKK: invented *|"
     "PRIZ_IH: invented *|PRIZ_JH: invented *",
     "the variant's fixed notes block in place of the report's notes",
     "the XML holds the notes in Пояснение, ahead of the explanatory text and not told apart from it; XML to text "
     "writes the variant's fixed notes block and the whole Пояснение as FTX, and text to XML puts the fixed notes "
     "the FTX lines do not begin with ahead of them"},
    {"0409202", From::Xml,
     "+ Данные202 / Раздел1.2[*]|+ Данные202 / Раздел1.2[*] / _*[*]|+ Данные202 / Раздел1.2[*] / БалансРасход[*]|"
     "+ Данные202 / Раздел1.2[*] / ИтогоРасход[*]|+ Данные202 / Раздел1.3[*]|+ Данные202 / Раздел2.1[*] / _*[*]|"
     "+ Данные202 / Раздел2.2[*]|+ Данные202 / Раздел2.2[*] / _*[*]|+ Данные202 / Раздел2.3[*]|"
     "- Данные202 / Раздел1.1[*] / _*[*]|- Данные202 / Раздел1.2[*] / _*[*]|"
     "- Данные202 / Раздел1.2[*] / БалансРасход[*]|- Данные202 / Раздел1.2[*] / ИтогоРасход[*]|"
     "- Данные202 / Раздел2.1[*]|- Данные202 / Раздел2.2[*] / _*[*]|~ Данные202 / Раздел1.2 @ОКАТО: * -> *|"
     "~ Данные202 / Раздел2.1[*] / _* @Сумма: * -> *|~ Данные202 / Раздел2.2 @ОКАТО: * -> *",
     "empty cells where the XML has no element (so they come back as empty elements)|nothing of a `Раздел2.x` "
     "whose code no `Раздел2.1` has",
     "the text grid holds every symbol, absent ones come back as empty elements; a Раздел2.x without its Раздел2.1 "
     "is not read, and a code given in two Раздел2.1 comes back as one"},
    {"0409202", From::Xml, "- ПротоколКонтроля[]|- ПротоколКонтроля / Сообщение[Статус=0] = Отчет без ошибок",
     "Text to XML writes no `ПротоколКонтроля` for a report without data",
     "its text to XML writes a report without data as НетДанных alone"},
    {"0409202", From::Xml, "+ Пояснение[] = *|~ Пояснение #: *",
     "`Пояснение` comes back with the variant's fixed note lines ahead of its text",
     "XML to text writes the variant's fixed notes block, as the text always holds one, and the whole Пояснение as "
     "FTX; text to XML writes the notes ahead of the FTX lines, but those the FTX lines begin with, and the XML does "
     "not tell notes from the explanatory text"},
    {"0409212", From::Text, "F212: lost *", "a range whose last row the text lacks (row 9 of form 0409212",
     "a text without row 9 gives no rows"},
    {"0409212", From::Xml,
     "+ Данные212[Ид=1]|- НетДанных[КодНепредставления=*]|- Данные212 / Раздел1[*] / _*[*]",
     "always write their data element (`НетДанных` never)",
     "of an attribute given twice the later comes back, elements of other codes are not read, and a report without "
     "data comes back with an empty data element"},
    {"0409901", From::Text,
     "F901 *: value 2 *|F901 *: value 3 *|F901: invented *|F901: lost *", "form 0409901 writes all eleven rows, the later of two equal elements",
     "text to XML writes no row of a group whose last code has no line, and of the total lines the first"},
    {"0409901", From::Xml,
     "- Данные901 / ОперОтчет[*] / БалСч40301[*]|- Данные901 / ОперОтчет[*] / БалСч99999[*]", "form 0409901 writes all eleven rows, the later of two equal elements",
     "elements of other names are not read"},

    // Form 0409250.
    {"0409250", From::Text,
     "F250_1 *: value 1 *|F250_1 *: value 2 *|F250_1 *: value 3 *|F250_1 *: value 6 *|F250_1 *: value 7 *|"
     "F250_1 *: value 23 *|F250_1 *: value 24 *|F250_1 *: value 25 *|F250_1 *: value 26 *|F250_1 *: value 29 *|"
     "F250_1 *: value 30 *|F250_1 *: value 31 *|F250_1 *: value 32 *|F250_1: invented *|F250_1: lost *|"
     "F250_2 *: value 1 *|F250_2 *: value 2 *|F250_2 *: value 3 *|F250_2 *: value 5 *|F250_2 *: value 6 *|"
     "F250_2 *: value 17 *|F250_2 *: value 18 *|F250_2 *: value 19 *|F250_2: invented *|F250_2: lost *|"
     "F250_3 *: value 1 *|F250_3 *: value 5 *|F250_3 *: value 6 *|F250_3 *: value 7 *|F250_3 *: value 22 *|"
     "F250_3 *: value 23 *|F250_3 *: value 24 *|F250_3 *: value 25 *|F250_3: invented *|F250_3: lost *", k250TextLost,
     "territories are numbered in code order; XML to text writes every card line and the contactless line, and "
     "\"0\" for an absent section-3 figure; a line without values whose element holds nothing does not come back, "
     "nor a territory's or person type's later start lines, the lines of a duplicate or unlisted territory code, "
     "a section of fewer than two lines; values of blanks come back empty; a "
     "no-data report comes back with the empty-section lines; v0.3.4. is written as v0.3.4.2 and read as v0.2.4."},
    {"0409250", From::Text, "F250_PZ *: value 3 *|~ Пояснение #: *", k250PzLost,
     "XML to text writes the fixed note line, which text to XML puts ahead of the explanation again, and the whole "
     "explanation in FTX",
     k250PzText},
    {"0409250", From::Xml, "~ Ф0409250 @ВидОтчета: *", k250KindLost,
     "without PERIOD_AZ TIP_250 \"Полугодовая\" gives the kind \"Отчет платеж. НКО\"; \"Квартальная\" is written "
     "for a quarterly \"Отчет КО(Ф)\" alone, another quarterly kind coming back from the contents record"},
    {"0409250", From::Xml,
     "+ Пояснение[] = *|~ Пояснение #: *|+ Данные250 / Раздел1[*] / ОКАТО2[*] / ФЛ[*] / КодПС[*]|"
     "+ Данные250 / Раздел1[*] / ОКАТО2[*] / ФЛ[*] / КодПС[*] / КРЕДИТ[*]|"
     "+ Данные250 / Раздел1[*] / ОКАТО2[*] / ФЛ[*] / КодПС[*] / ПРЕДОПЛАЧ[*]|"
     "+ Данные250 / Раздел1[*] / ОКАТО2[*] / ФЛ[*] / КодПС[*] / РАСЧ[*]|"
     "+ Данные250 / Раздел1[*] / ОКАТО2[*] / ФЛ[*] / КодПС[*] / РАСЧ_ОВЕРДРАФТ[*]|"
     "+ Данные250 / Раздел1[*] / ОКАТО2[*] / ЮЛ[*] / КодПС[*]|"
     "+ Данные250 / Раздел1[*] / ОКАТО2[*] / ЮЛ[*] / КодПС[*] / КРЕДИТ[*]|"
     "+ Данные250 / Раздел1[*] / ОКАТО2[*] / ЮЛ[*] / КодПС[*] / РАСЧ[*]|+ Данные250 / Раздел1_Итого_КО_по_ОКАТО[*]|"
     "+ Данные250 / Раздел1_Итого_КО_по_ОКАТО[*] / ОКАТО2[*]|"
     "+ Данные250 / Раздел1_Итого_КО_по_ОКАТО[*] / ОКАТО2[*] / КРЕДИТ[*]|"
     "+ Данные250 / Раздел1_Итого_КО_по_ОКАТО[*] / ОКАТО2[*] / ПРЕДОПЛАЧ[*]|"
     "+ Данные250 / Раздел1_Итого_КО_по_ОКАТО[*] / ОКАТО2[*] / РАСЧ[*]|"
     "+ Данные250 / Раздел1_Итого_КО_по_ОКАТО[*] / ОКАТО2[*] / РАСЧ_ОВЕРДРАФТ[*]|"
     "+ Данные250 / Раздел1_Итого_КО_по_ОКАТО[*] / ОКАТО5[*]|+ Данные250 / Раздел3_Итого_КО[*]|"
     "+ Данные250 / Раздел3_Итого_КО[*] / Раздел_ИтогоКО[*]|+ Данные250 / Раздел3_П1-3[*] / ОКАТО2[*]|"
     "+ Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / Подраздел1[*] / КодПС[*]|"
     "+ Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / Подраздел2[*] / КодПС[*]|"
     "+ Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / Подраздел3[*] / КодПС[*]|"
     "+ Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / ПодразделРаздела3[*]|"
     "+ Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / ПодразделРаздела3[*] / КодПС[*]|"
     "+ Данные250 / Раздел3_П1-3[*] / ОКАТО5[*]|+ Данные250 / Раздел3_П1-3[*] / ОКАТО5[*] / ПодразделРаздела3[*]|"
     "+ Данные250 / Раздел3_П1-3[*] / ОКАТО5[*] / ПодразделРаздела3[*] / КодПС[*]|"
     "+ Данные250 / Раздел3_П4[*] / КодПС[*]|+ Данные250 / Раздел3_П4_Итого[*]|"
     "+ Данные250 / Раздел3_П4_Итого[*] / Подраздел4_Итого[*]|"
     "- Данные250 / Раздел1[*] / ОКАТО2[*] / ФЛ[*] / КодПС[*]|"
     "- Данные250 / Раздел1[*] / ОКАТО2[*] / ФЛ[*] / КодПС[*] / КРЕДИТ[*]|"
     "- Данные250 / Раздел1[*] / ОКАТО2[*] / ФЛ[*] / КодПС[*] / ПРЕДОПЛАЧ[*]|"
     "- Данные250 / Раздел1[*] / ОКАТО2[*] / ФЛ[*] / КодПС[*] / РАСЧ[*]|"
     "- Данные250 / Раздел1[*] / ОКАТО2[*] / ФЛ[*] / КодПС[*] / РАСЧ_ОВЕРДРАФТ[*]|"
     "- Данные250 / Раздел1[*] / ОКАТО2[*] / ЮЛ[*] / КодПС[*]|"
     "- Данные250 / Раздел1[*] / ОКАТО2[*] / ЮЛ[*] / КодПС[*] / КРЕДИТ[*]|"
     "- Данные250 / Раздел1[*] / ОКАТО2[*] / ЮЛ[*] / КодПС[*] / ПРЕДОПЛАЧ[*]|"
     "- Данные250 / Раздел1[*] / ОКАТО2[*] / ЮЛ[*] / КодПС[*] / РАСЧ[*]|"
     "- Данные250 / Раздел1_Итого_КО_по_ОКАТО[*] / ОКАТО2[*]|"
     "- Данные250 / Раздел1_Итого_КО_по_ОКАТО[*] / ОКАТО2[*] / КРЕДИТ[*]|"
     "- Данные250 / Раздел1_Итого_КО_по_ОКАТО[*] / ОКАТО2[*] / ПРЕДОПЛАЧ[*]|"
     "- Данные250 / Раздел1_Итого_КО_по_ОКАТО[*] / ОКАТО2[*] / РАСЧ[*]|"
     "- Данные250 / Раздел1_Итого_КО_по_ОКАТО[*] / ОКАТО2[*] / РАСЧ_ОВЕРДРАФТ[*]|"
     "- Данные250 / Раздел3_П1-3[*] / ОКАТО2[*]|- Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / Подраздел1[*]|"
     "- Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / Подраздел1[*] / КодПС[*]|"
     "- Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / Подраздел2[*]|"
     "- Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / Подраздел2[*] / КодПС[*]|"
     "- Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / Подраздел3[*]|"
     "- Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / Подраздел3[*] / КодПС[*]|"
     "- Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / ПодразделРаздела3[*]|"
     "- Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / ПодразделРаздела3[*] / КодПС[*]|"
     "- Данные250 / Раздел3_П1-3[*] / ОКАТО5[*]|- Данные250 / Раздел3_П1-3[*] / ОКАТО5[*] / ПодразделРаздела3[*]|"
     "- Данные250 / Раздел3_П1-3[*] / ОКАТО5[*] / ПодразделРаздела3[*] / КодПС[*]|"
     "- Данные250 / Раздел3_П1-3[*] / ОКАТО5[*] / ПодразделРаздела3[*] / КодПС[*] = *|"
     "- Данные250 / Раздел3_П1-3[*] / ОКАТО5[*] / ПодразделРаздела3[*] = *|- Данные250 / Раздел3_П4[*] / КодПС[*]|"
     "~ Данные250 / Раздел1[*] / ОКАТО2[*] / ФЛ @Р1_Графа21: * -> *|"
     "~ Данные250 / Раздел1[*] / ОКАТО2[*] / ФЛ @Р1_Графа27: * -> *|"
     "~ Данные250 / Раздел1[*] / ОКАТО2[*] / ФЛ @Р1_Графа29: * -> *|"
     "~ Данные250 / Раздел1[*] / ОКАТО2[*] / ЮЛ @Р1_Графа21: * -> *|"
     "~ Данные250 / Раздел1[*] / ОКАТО2[*] / ЮЛ @Р1_Графа27: * -> *|"
     "~ Данные250 / Раздел1[*] / ОКАТО2[*] / ЮЛ @Р1_Графа29: * -> *|~ Данные250 / Раздел1[*] / ОКАТО5 #: * -> *|"
     "~ Данные250 / Раздел1[*] / ОКАТО5[*] / ФЛ[*] / КодПС #: * -> *|"
     "~ Данные250 / Раздел1[*] / ОКАТО5[*] / ЮЛ[*] / КодПС #: * -> *|"
     "~ Данные250 / Раздел1_Итого_КО[*] / Раздел_ИтогоКО @Р1_Графа21: * -> *|"
     "~ Данные250 / Раздел1_Итого_КО[*] / Раздел_ИтогоКО @Р1_Графа27: * -> *|"
     "~ Данные250 / Раздел1_Итого_КО[*] / Раздел_ИтогоКО @Р1_Графа29: * -> *|"
     "~ Данные250 / Раздел1_Итого_КО_по_ОКАТО[*] / ОКАТО5 #: * -> *|"
     "~ Данные250 / Раздел1_Итого_КО_по_видам_карт[*] / КРЕДИТ @Р1_Графа21: * -> *|"
     "~ Данные250 / Раздел1_Итого_КО_по_видам_карт[*] / КРЕДИТ @Р1_Графа27: * -> *|"
     "~ Данные250 / Раздел1_Итого_КО_по_видам_карт[*] / КРЕДИТ @Р1_Графа29: * -> *|"
     "~ Данные250 / Раздел1_Итого_КО_по_видам_карт[*] / ПРЕДОПЛАЧ @Р1_Графа21: * -> *|"
     "~ Данные250 / Раздел1_Итого_КО_по_видам_карт[*] / ПРЕДОПЛАЧ @Р1_Графа27: * -> *|"
     "~ Данные250 / Раздел1_Итого_КО_по_видам_карт[*] / ПРЕДОПЛАЧ @Р1_Графа29: * -> *|"
     "~ Данные250 / Раздел1_Итого_КО_по_видам_карт[*] / РАСЧ @Р1_Графа21: * -> *|"
     "~ Данные250 / Раздел1_Итого_КО_по_видам_карт[*] / РАСЧ @Р1_Графа27: * -> *|"
     "~ Данные250 / Раздел1_Итого_КО_по_видам_карт[*] / РАСЧ @Р1_Графа29: * -> *|"
     "~ Данные250 / Раздел1_Итого_КО_по_видам_карт[*] / РАСЧ_ОВЕРДРАФТ @Р1_Графа21: * -> *|"
     "~ Данные250 / Раздел1_Итого_КО_по_видам_карт[*] / РАСЧ_ОВЕРДРАФТ @Р1_Графа27: * -> *|"
     "~ Данные250 / Раздел1_Итого_КО_по_видам_карт[*] / РАСЧ_ОВЕРДРАФТ @Р1_Графа29: * -> *|"
     "~ Данные250 / Раздел2[*] / ОКАТО5 #: * -> *|~ Данные250 / Раздел2[*] / ОКАТО5[*] / КодПС #: * -> *|"
     "~ Данные250 / Раздел2_Итого_КО[*] / Раздел_ИтогоКО #: * -> *|"
     "~ Данные250 / Раздел3_Итого_КО[*] / Раздел_ИтогоКО @Р3_Графа5: * -> *|"
     "~ Данные250 / Раздел3_Итого_КО[*] / Раздел_ИтогоКО @Р3_Графа6: * -> *|"
     "~ Данные250 / Раздел3_Итого_КО[*] / Раздел_ИтогоКО @Р3_Графа7: * -> *|"
     "~ Данные250 / Раздел3_Итого_КО[*] / Раздел_ИтогоКО @Р3_Графа8: * -> *|"
     "~ Данные250 / Раздел3_Итого_КО[*] / Раздел_ИтогоКО @Р3_Графа9: * -> *|"
     "~ Данные250 / Раздел3_Итого_КО[*] / Раздел_ИтогоКО @Р3_Графа10: * -> *|"
     "~ Данные250 / Раздел3_Итого_КО[*] / Раздел_ИтогоКО @Р3_Графа11: * -> *|"
     "~ Данные250 / Раздел3_Итого_КО[*] / Раздел_ИтогоКО @Р3_Графа12: * -> *|"
     "~ Данные250 / Раздел3_Итого_КО[*] / Раздел_ИтогоКО @Р3_Графа13: * -> *|"
     "~ Данные250 / Раздел3_Итого_КО[*] / Раздел_ИтогоКО @Р3_Графа14: * -> *|"
     "~ Данные250 / Раздел3_Итого_КО[*] / Раздел_ИтогоКО @Р3_Графа15: * -> *|"
     "~ Данные250 / Раздел3_Итого_КО[*] / Раздел_ИтогоКО @Р3_Графа16: * -> *|"
     "~ Данные250 / Раздел3_Итого_КО[*] / Раздел_ИтогоКО @Р3_Графа17: * -> *|"
     "~ Данные250 / Раздел3_Итого_КО[*] / Раздел_ИтогоКО @Р3_Графа18: * -> *|"
     "~ Данные250 / Раздел3_Итого_КО[*] / Раздел_ИтогоКО @Р3_Графа19: * -> *|"
     "~ Данные250 / Раздел3_Итого_КО[*] / Раздел_ИтогоКО @Р3_Графа20: * -> *|"
     "~ Данные250 / Раздел3_Итого_КО[*] / Раздел_ИтогоКО @Р3_Графа21: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2 @Р3_Графа5: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2 @Р3_Графа6: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2 @Р3_Графа7: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2 @Р3_Графа8: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2 @Р3_Графа9: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2 @Р3_Графа11: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2 @Р3_Графа12: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2 @Р3_Графа13: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2 @Р3_Графа14: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2 @Р3_Графа15: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2 @Р3_Графа16: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2 @Р3_Графа17: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2 @Р3_Графа18: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / Подраздел1 @Р3_Графа5: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / Подраздел1 @Р3_Графа6: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / Подраздел1 @Р3_Графа7: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / Подраздел1 @Р3_Графа8: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / Подраздел1 @Р3_Графа9: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / Подраздел1 @Р3_Графа11: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / Подраздел1 @Р3_Графа12: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / Подраздел1 @Р3_Графа13: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / Подраздел1 @Р3_Графа14: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / Подраздел1 @Р3_Графа15: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / Подраздел1 @Р3_Графа16: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / Подраздел1 @Р3_Графа17: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / Подраздел1 @Р3_Графа18: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / Подраздел2 @Р3_Графа5: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / Подраздел2 @Р3_Графа6: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / Подраздел2 @Р3_Графа7: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / Подраздел2 @Р3_Графа8: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / Подраздел2 @Р3_Графа9: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / Подраздел2 @Р3_Графа11: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / Подраздел2 @Р3_Графа12: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / Подраздел2 @Р3_Графа13: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / Подраздел2 @Р3_Графа14: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / Подраздел2 @Р3_Графа15: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / Подраздел2 @Р3_Графа16: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / Подраздел2 @Р3_Графа17: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / Подраздел2 @Р3_Графа18: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / Подраздел3 @Р3_Графа5: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / Подраздел3 @Р3_Графа6: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / Подраздел3 @Р3_Графа7: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / Подраздел3 @Р3_Графа8: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / Подраздел3 @Р3_Графа9: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / Подраздел3 @Р3_Графа11: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / Подраздел3 @Р3_Графа12: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / Подраздел3 @Р3_Графа13: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / Подраздел3 @Р3_Графа14: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / Подраздел3 @Р3_Графа15: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / Подраздел3 @Р3_Графа16: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / Подраздел3 @Р3_Графа17: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО2[*] / Подраздел3 @Р3_Графа18: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО5 #: * -> *|~ Данные250 / Раздел3_П1-3[*] / ОКАТО5 @Р3_Графа5: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО5 @Р3_Графа6: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО5 @Р3_Графа7: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО5 @Р3_Графа8: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО5 @Р3_Графа9: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО5 @Р3_Графа10: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО5 @Р3_Графа11: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО5 @Р3_Графа12: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО5 @Р3_Графа13: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО5 @Р3_Графа14: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО5 @Р3_Графа15: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО5 @Р3_Графа16: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО5 @Р3_Графа17: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО5 @Р3_Графа18: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО5 @Р3_Графа19: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО5 @Р3_Графа20: * -> *|"
     "~ Данные250 / Раздел3_П1-3[*] / ОКАТО5 @Р3_Графа21: * -> *|~ Данные250 / Раздел3_П4[*] / КодПС #: * -> *|"
     "~ Данные250 / Раздел3_П4[*] / КодПС @Р3_Графа5: * -> *|"
     "~ Данные250 / Раздел3_П4[*] / КодПС @Р3_Графа6: * -> *|"
     "~ Данные250 / Раздел3_П4[*] / КодПС @Р3_Графа7: * -> *|"
     "~ Данные250 / Раздел3_П4[*] / КодПС @Р3_Графа8: * -> *|"
     "~ Данные250 / Раздел3_П4[*] / КодПС @Р3_Графа9: * -> *|"
     "~ Данные250 / Раздел3_П4[*] / КодПС @Р3_Графа10: * -> *|"
     "~ Данные250 / Раздел3_П4[*] / КодПС @Р3_Графа11: * -> *|"
     "~ Данные250 / Раздел3_П4[*] / КодПС @Р3_Графа12: * -> *|"
     "~ Данные250 / Раздел3_П4[*] / КодПС @Р3_Графа13: * -> *|"
     "~ Данные250 / Раздел3_П4[*] / КодПС @Р3_Графа14: * -> *|"
     "~ Данные250 / Раздел3_П4[*] / КодПС @Р3_Графа15: * -> *|"
     "~ Данные250 / Раздел3_П4[*] / КодПС @Р3_Графа16: * -> *|"
     "~ Данные250 / Раздел3_П4[*] / КодПС @Р3_Графа17: * -> *|"
     "~ Данные250 / Раздел3_П4[*] / КодПС @Р3_Графа18: * -> *|"
     "~ Данные250 / Раздел3_П4[*] / КодПС @Р3_Графа19: * -> *|"
     "~ Данные250 / Раздел3_П4[*] / КодПС @Р3_Графа20: * -> *|"
     "~ Данные250 / Раздел3_П4[*] / КодПС @Р3_Графа21: * -> *|"
     "~ Данные250 / Раздел3_П4_Итого[*] / Подраздел4_Итого @Р3_Графа5: * -> *|"
     "~ Данные250 / Раздел3_П4_Итого[*] / Подраздел4_Итого @Р3_Графа6: * -> *|"
     "~ Данные250 / Раздел3_П4_Итого[*] / Подраздел4_Итого @Р3_Графа7: * -> *|"
     "~ Данные250 / Раздел3_П4_Итого[*] / Подраздел4_Итого @Р3_Графа8: * -> *|"
     "~ Данные250 / Раздел3_П4_Итого[*] / Подраздел4_Итого @Р3_Графа9: * -> *|"
     "~ Данные250 / Раздел3_П4_Итого[*] / Подраздел4_Итого @Р3_Графа11: * -> *|"
     "~ Данные250 / Раздел3_П4_Итого[*] / Подраздел4_Итого @Р3_Графа12: * -> *|"
     "~ Данные250 / Раздел3_П4_Итого[*] / Подраздел4_Итого @Р3_Графа13: * -> *|"
     "~ Данные250 / Раздел3_П4_Итого[*] / Подраздел4_Итого @Р3_Графа14: * -> *|"
     "~ Данные250 / Раздел3_П4_Итого[*] / Подраздел4_Итого @Р3_Графа15: * -> *|"
     "~ Данные250 / Раздел3_П4_Итого[*] / Подраздел4_Итого @Р3_Графа16: * -> *|"
     "~ Данные250 / Раздел3_П4_Итого[*] / Подраздел4_Итого @Р3_Графа17: * -> *|"
     "~ Данные250 / Раздел3_П4_Итого[*] / Подраздел4_Итого @Р3_Графа18: * -> *|"
     "~ Данные250 / Раздел3_П4_Итого[*] / Подраздел4_Итого @Р3_Графа19: * -> *|"
     "~ Данные250 / Раздел3_П4_Итого[*] / Подраздел4_Итого @Р3_Графа20: * -> *",
     k250XmlLost,
     "XML to text writes every card line and \"0\" for an absent section-3 figure; it reads no figure past a "
     "version's last nor the legal persons' ПРЕДОПЛАЧ of v0.1.4.; duplicate territory codes merge; the section-3 "
     "elements of v0.2.4. and v0.1.4. leave out \"0\" values; v0.3.4. is read as v0.2.4. and written as v0.3.4.2; "
     "XML to text always writes the fixed F250_PZ line, whose text text to XML puts ahead of the explanation"},

    // Form 0409251.
    {"0409251", From::Text,
     "back: -1 *|F251: invented *|F251: lost *|F251_2 *: value 2 *|F251_2: invented *|F251_2: lost *|F251_4: lost *",
     "comments travel joined per code and come back cut at the first blank past 100 characters|admits v0.1.4. to "
     "XML before 01.04.2013 but to text before 01.01.2013",
     k251TextReason, k251TextLost},
    {"0409251", From::Xml,
     "~ НетДанных @КодНепредставления: * -> 0|+ Данные251 / Раздел2[*] / _*[*]|"
     "+ Данные251 / Раздел2[*] / _Справочно[*]|- Данные251 / КомДляПнКонт[*] / Комментарии[*]|"
     "- Данные251 / КомДляПнКонт[*] / Комментарии[*] / КоммПК[*] = *|- Данные251 / Раздел1[*] / _*[*]|"
     "- Данные251 / Раздел2[*] / _*[*]|~ Данные251 @ОКАТО: * -> *",
     k251XmlLostText, k251XmlReason, k251XmlLost},

    // Forms 0409501 to 0409908.
    {"0409501", From::Xml,
     "~ Данные501 / НерезидентыРазмещ[*] / КОДанные[*] / ДанныеБС[*] / Обременение @СрокПогашения: * -> *|"
     "~ Данные501 / РезидентыПривлеч[*] / КОДанные[*] / ДанныеБС @ДатаИсполнОбяз: * -> *|"
     "~ Данные501 / РезидентыРазмещ[*] / КОДанные[*] / ДанныеБС[*] / Обременение @СрокПогашения: * -> *",
     "the time zone does not come back",
     kTimeZoneWhy},
    {"0409603", From::Xml,
     "~ Данные603 / РезидентыНОСТРО[*] / КОДанные[*] / Счет[*] / Обременение @СрокПогашения: * -> *",
     "the time zone does not come back",
     kTimeZoneWhy},
    {"0409501", From::Text, "back: -1 *", "a report outside the other direction's window does not convert back",
     "planned and completed deals go to XML under v1.0.4.5, which XML to text does not read", k501RefusedText},
    {"0409501", From::Text, "F501: lost *|F501_R3: lost *|F501 * value 2 *|F501 * value 5 *", k501TextLostText,
     "deals with the central counterparty are written to XML only from 01.05.2020; a РегНом \"м\" of placed "
     "residents comes back \"М\", a flag other than \"*\" empty; encumbrance lines without an account line of "
     "their group before them and lines of a kind other than \"S\" and \"P\" are not written; an account line "
     "without encumbrance values of its own comes back with its first encumbrance line's values (an empty "
     "Обременение has no node)",
     k501TextLost},
    {"0409501", From::Text, "F501 * value 20 * -> \"\"",
     "a value 20 of other than three characters is not written to XML",
     "ИдентификаторЛица holds value 19 followed by a value 20 of three characters, and XML to text cuts an "
     "identifier of eleven characters 8 + 3 and takes any other whole as value 19: the XML keeps no boundary "
     "between the two values",
     k501TextLost},
    {"0409501", From::Xml, "back: -1 *", "a report outside the other direction's window does not convert back",
     "XML to text takes v2.0.4.5 before 01.01.2016, text to XML does not", k501RefusedXml},
    {"0409501", From::Xml,
     "+ Данные501 / РезидентыПривлеч[*] / КОДанные[*]|+ Данные501 / РезидентыРазмещ[*] / КОДанные[*]|"
     "+ Данные501 / РезидентыРазмещ[*] / КОДанные[*] / ДанныеБС[*] / Обременение[*]|"
     "- Данные501 / РезидентыРазмещ[*] / КОДанные[*] / ДанныеБС[*] / Обременение[*]|"
     "~ Данные501 / НерезидентыРазмещ[*] / КОДанные[*] / ДанныеБС[*] / Обременение @СрокПогашения: * -> *|"
     "~ Данные501 / РезидентыПривлеч[*] / КОДанные[*] / ДанныеБС @ДатаИсполнОбяз: * -> *|"
     "~ Данные501 / РезидентыРазмещ[*] / КОДанные[*] / ДанныеБС @ДатаИсполнОбяз: * -> *|"
     "~ Данные501 / РезидентыРазмещ[*] / КОДанные[*] / ДанныеБС[*] / Обременение @СрокПогашения: * -> *", k501XmlLostText,
     "text to XML writes one КОДанные per deal, and no ДатаИсполнОбяз for a deal whose ДоВостреб is \"1\"",
     k501XmlLost},
    {"0409603", From::Text,
     "F603A *: value 1 *|F603A *: value 2 *|F603A *: value 6 *|F603A *: value 21 *|F603A: invented *|F603A: lost *|"
     "F603D *: value 5 *|F603D *: value 6 *|F603D *: value 7 *|F603D *: value 8 *|F603D *: value 10 *|"
     "F603D *: value 23 *|F603D: lost *|F603M *: value 5 *|F603M *: value 6 *|F603M *: value 7 *|"
     "F603M *: value 8 *|F603M *: value 10 *|F603M *: value 11 *|F603M *: value 23 *|F603M: lost *",
     k603TextLostText,
     "a \"P\" row before its group's first account or after a row its pass does not take, and a NOSTRO row of "
     "another type, are not written to XML; a non-resident LORO account's \"*\" comes back \"1\"; a Bank of "
     "Russia row comes back with the head \"БАНК РОССИИ\", "
     "a \"P\" row with a nine-character value 2 also as a Bank of Russia row; before 01.02.2017 XML to text writes "
     "the LORO groups only: a resident's ПС, account and balances, a non-resident's eleven account values by name",
     k603TextLost},
    {"0409603", From::Text,
     "F603D *: value 16 *|F603M *: value 16 *",
     "a value 16 without a value 15, or of other than three characters, is not written to XML",
     "ИдентификаторЛица holds value 15 followed by a value 16 of three characters, and XML to text cuts an "
     "identifier of eleven characters 8 + 3 and takes any other whole as value 15: the XML keeps no boundary "
     "between the two values",
     k603Identifier},
    {"0409603", From::Xml,
     "+ Данные603 / НерезидентыЛОРО[*] / КОДанные[*]|+ Данные603 / НерезидентыЛОРО[*] / КОДанные[*] / Счет[*]|"
     "+ Данные603 / РезидентыЛОРО[*] / КОДанные[*]|- Данные603 / КоррСчетБР[*]|"
     "- Данные603 / КоррСчетБР[*] / БРДанные[*]|- Данные603 / НерезидентыЛОРО[*] / КОДанные[*] / Счет[*]|"
     "- Данные603 / РезидентыНОСТРО[*]|- Данные603 / РезидентыНОСТРО[*] / КОДанные[*]|"
     "- Данные603 / РезидентыНОСТРО[*] / КОДанные[*] / Счет[*]", k603XmlLostText,
     "text to XML writes one КОДанные per account; before 01.02.2017 XML to text writes the LORO groups only: a "
     "resident's ПС, account and balances, a non-resident's eleven account values by name",
     k603XmlLost},
    {"0409603", From::Xml, "back: -1 *", "a report outside the other direction's window does not convert back",
     "XML to text takes any version and report date, text to XML keys 6032 and 6033 only from 01.02.2017",
     k603OldRefused},
    {"0409608", From::Text,
     "F608 *: value 1 *|F608: lost *", k608TextLostText,
     "a row comes back with the label and marks of its country's first or later row", k608TextLost},
    {"0409608", From::Xml,
     "- НетДанных[*]|+ Данные608 / Данные608[*] / ДанныеОперации[*]|+ Данные608[*]|- Данные608 / Данные608[*]|"
     "- Данные608 / Данные608[*] / ДанныеОперации[*]|- Данные608[*]", k608XmlLostText,
     "the text is a report without data when the XML has НетДанных; an amount comes back with the blank text to "
     "XML puts after it",
     k608XmlLost},
    {"0409639", From::Text,
     "F639_1 *: value 1 *|F639_1 *: value 2 *|F639_1 *: value 3 *|F639_1 *: value 4 *|F639_1 *: value 5 *|"
     "F639_1 *: value 8 *|F639_1 *: value 10 *|"
     "F639_1 *: value 11 *|F639_1: invented *|F639_1: lost *|F639_2 *: value 5 *|F639_3 *: value 2 *|F639_3 *: value 3 *|"
     "F639_3_1 *: value 1 *|F639_3_1 *: value 2 *|F639_3_1 *: value 3 *|F639_3_1 *: value 4 *|"
     "F639_3_1 *: value 5 *|F639_3_1 *: value 6 *|F639_3_1 *: value 7 *|F639_3_1 *: value 8 *|"
     "F639_3_1: invented *|F639_3_1: lost *|F639_3_2 *: value 1 *|F639_3_2 *: value 2 *|"
     "F639_3_2 *: value 3 *|F639_3_2 *: value 4 *|F639_3_2 *: value 5 *|F639_3_2 *: value 6 *|"
     "F639_3_2 *: value 7 *|F639_3_2 *: value 8 *|F639_3_2: invented *|F639_3_2: lost *|"
     "F639_4 *: value 1 *|F639_4 *: value 2 *|F639_4 *: value 3 *|F639_4 *: value 4 *|F639_4 *: value 5 *|"
     "F639_4 *: value 6 *|F639_4 *: value 7 *|F639_4 *: value 8 *|F639_4 *: value 9 *|"
     "F639_4 *: value 10 *|F639_4 *: value 11 *|F639_4 *: value 12 *|F639_4: invented *|F639_4: lost *|"
     "F639_5 *: value 1 *|F639_5 *: value 2 *|F639_5 *: value 3 *|F639_5 *: value 4 *|F639_5 *: value 5 *|"
     "F639_5 *: value 6 *|F639_5 *: value 7 *|F639_5 *: value 8 *|F639_5 *: value 9 *|"
     "F639_5 *: value 10 *|F639_5 *: value 11 *|F639_5 *: value 12 *|F639_5: invented *|F639_5: lost *|"
     "F639_4_1 *: value 1 *|F639_4_1 *: value 2 *|F639_4_1 *: value 3 *|F639_4_1 *: value 4 *|F639_4_1 *: value 5 *|"
     "F639_4_1 *: value 6 *|F639_4_1 *: value 7 *|F639_4_1 *: value 8 *|F639_4_1 *: value 9 *|"
     "F639_4_1 *: value 10 *|F639_4_1 *: value 11 *|F639_4_1 *: value 12 *|F639_4_1: invented *|"
     "F639_4_1: lost *|F639_5_1 *: value 1 *|F639_5_1 *: value 2 *|"
     "F639_5_1 *: value 8 *|"
     "F639_5_1 *: value 9 *|F639_5_1 *: value 10 *|F639_5_1 *: value 11 *|F639_5_1 *: value 12 *|"
     "F639_5_1: invented *|F639_5_1: lost *",
     k639TextLostText,
     "XML to text writes the fixed rows of sections 1, 4 and 5 of v0.2.4.5 from its own table, a row without data "
     "too, with the table's titles, ordinals and closing values; the presence flag of the older versions comes from "
     "the row's record count, section 3's mark from its text, the totals of checks from the head office and the "
     "branches with the head office's note; text to XML writes no report of a line without its number, no line of "
     "the checks of another row and no named-row line before the first that names its row, and a line goes to the "
     "row its code names"},
    {"0409639", From::Text,
     "F639_FTX1: invented *|F639_FTX1: lost *|F639_FTX2: lost *",
     "a free text of several lines goes to XML as one text and comes back as one line, cut anew at the first blank "
     "past 100 characters|a free text of one empty line comes back without it",
     "text to XML writes a free text section's lines as the lines of one ТекстКомм, an empty line as no text; XML "
     "to text reads an element's text as one run, its line breaks as blanks, cuts it anew, and writes no line for "
     "an empty one, as for a section without lines",
     k639FreeText},
    {"0409639", From::Xml, "+ Данные639 / Раздел4КоммСтр1_2[*] / СтрРаздел4[*]",
     "a fixed row of section 4 without a comment comes back with an empty one",
     "v0.2.4. text to XML writes a row comment, an empty one too, for every titled line, and the first line of a "
     "row carries its title",
     k639OlderComments},
    {"0409639", From::Xml,
     "+ Данные639 / Раздел4Стр5_998[*] / СтрРаздел4[*] / Отчет[*] / РезРассм[*] = *|"
     "- Данные639 / Раздел4Стр5_998[*] / СтрРаздел4[*] / Отчет[*] / РезРассм[*] = *|"
     "+ Данные639 / Раздел4Стр5_998[*] / СтрРаздел4[*] / Отчет[*]|- Данные639 / Раздел4Стр5_998[*] / СтрРаздел4[*] / Отчет[*]|"
     "~ Данные639 / Раздел4Стр5_998[*] / СтрРаздел4[*] / Отчет @ПорНомОтяета: * -> ",
     "a report attribute other than ПорНомОтчета",
     "the text carries a report's number alone; a report without one comes back with an empty number",
     k639MisspeltReport},
    {"0409639", From::Xml,
     "+ Данные639 / Раздел1ИнфСтр[*] / СтрРаздел1[*]|+ Данные639 / Раздел1ИнфСтр[*] / СтрРаздел1[*] / Документ[*]",
     k639EveryRowLost,
     "XML to text lists every fixed row of section 1 of v0.2.4.5, a row the report does not hold too, and a row's "
     "comment where the row has no document; text to XML writes a row with a document for every line"},
    {"0409639", From::Xml,
     "+ Данные639 / Раздел3ПровВсегоиГол[*]|+ Данные639 / Раздел3ПровВсегоиГол[*] / СтрРаздел3[*]|"
     "+ Данные639 / Раздел3ПровВсегоиГол[*] / СтрРаздел3[*] / *|- Данные639 / Раздел3ПровВсегоиГол[*] / СтрРаздел3[*]|"
     "- Данные639 / Раздел3ПровВсегоиГол[*] / СтрРаздел3[*] / *|~ Данные639 / Раздел3ПровВсегоиГол[*] / СтрРаздел3 @*|"
     "~ Данные639 / Раздел3ПровВсегоиГол[*] / СтрРаздел3[*] / КолПров #: * -> *|"
     "~ Данные639 / Раздел3ПровВсегоиГол[*] / СтрРаздел3[*] / Примеч #: * -> *",
     k639TotalsLost,
     "v0.2.4.5 XML to text writes one total of each kind of checks, the sum of the head office's and the "
     "branches' with the head office's note, else its own, and the head office's lines without a note; text to XML "
     "writes a total row for the total's line"},
    {"0409639", From::Xml, "~ Данные639 @Ид:  -> 1|+ Данные639[Ид=1]", "the data element's `Ид` comes back \"1\"",
     "text to XML writes the data element with `Ид` \"1\"", {}, "(a) an attribute removed"},
    {"0409639", From::Xml,
     "+ Данные639 / Раздел3ПровФил[*] / СтрРаздел3[*] / Филиал[*]|"
     "+ Данные639 / Раздел3ПровФил[*] / СтрРаздел3[*] / Филиал[*] / *|"
     "- Данные639 / Раздел3ПровФил[*] / СтрРаздел3[*] / Филиал[*]|"
     "- Данные639 / Раздел3ПровФил[*] / СтрРаздел3[*] / Филиал[*] / *|"
     "~ Данные639 / Раздел3ПровФил[*] / СтрРаздел3[*] / Филиал @РегНомФил: * -> *",
     "a branch's `РегНомФил` comes back with the report's own registration number",
     "the text holds a branch's number alone, and text to XML puts the report's registration number (`КодОрг`) in "
     "front of it",
     {}, "(a) an attribute removed|(f) every attribute removed"},
    {"0409639", From::Xml, "+ Данные639 / Раздел3ПровФил[*] / СтрРаздел3[*]", k639BranchRowsLost,
     "text to XML writes a row of its own for each branch's line"},
    {"0409639", From::Xml,
     "+ Данные639 / ПередачаФункцБГ[*] / ПорНом[*]|+ Данные639 / ПередачаФункцБГ[*] / ПорНом[*] / Факты[*]|"
     "- Данные639 / ПередачаФункцБГ[*] / ПорНом[*]|- Данные639 / ПередачаФункцБГ[*] / ПорНом[*] / Факты[*]|"
     "~ Данные639 / ПередачаФункцБГ[*] / ПорНом*",
     k639TransfersLost, "the text holds a line per fact, and text to XML numbers a transfer per line"},
    {"0409639", From::Xml,
     "+ Данные639 / Раздел4Стр5_998[*] / СтрРаздел4[*]|+ Данные639 / Раздел5Стр7_998[*] / СтрРаздел5[*]|"
     "+ Данные639 / Раздел4Стр3_998[*] / СтрРаздел4[*]",
     k639NamedRowsLost, "text to XML writes a named row's element for each of its lines"},
    {"0409639", From::Xml, "+ Данные639 / Раздел4Стр1_2[*] / СтрРаздел4[*]", k639GeneralRowLost,
     "v0.2.4. text to XML numbers the general comments by the titled lines of section 4, and writes a row, of an "
     "empty report, for each line"},
    {"0409639", From::Xml,
     "~ Данные639 / Раздел1ИнфСтр[*] / СтрРаздел1[*] / Документ @ПорНомДок: * -> *|"
     "+ Данные639 / Раздел1ИнфСтр[*] / СтрРаздел1[*] / Документ[*] / *|"
     "- Данные639 / Раздел1ИнфСтр[*] / СтрРаздел1[*] / Документ[*] / *",
     k639XmlLostText, "text to XML numbers a row's documents by their lines", k639XmlLost},
    {"0409652", From::Text,
     "- НетДанных[*]|F652N3: lost *", k652Lost, k652Why},
    {"0409652", From::Xml,
     "~ Ф0409652 @Периодичность: * -> суточная|+ Данные0409652[*]|- Данные652 / Нерезиденты[*]|"
     "- Данные652 / Нерезиденты[*] / Привлеч[*]|- Данные652 / Нерезиденты[*] / Привлеч[*] / КодСВИФТ[*]|"
     "- Данные652 / Нерезиденты[*] / Размещ[*]|- Данные652 / Нерезиденты[*] / Размещ[*] / КодСВИФТ[*]|"
     "- Данные652 / Нерезиденты[*] / Размещ[*] / КодСВИФТ[*] / Сделка[*]|- Данные652 / Резиденты[*]|"
     "- Данные652 / Резиденты[*] / Привлеч[*]|- Данные652 / Резиденты[*] / Привлеч[*] / РегНом[*]|"
     "- Данные652 / Резиденты[*] / Привлеч[*] / РегНом[*] / Сделка[*]|- Данные652 / Резиденты[*] / Размещ[*]|"
     "- Данные652 / Резиденты[*] / Размещ[*] / Запись[*]|"
     "- Данные652 / Резиденты[*] / Размещ[*] / Запись[*] / Сделка[*]|- Данные652[*]",
     "neither comes back from the other|text to XML writes the periodicity \"суточная\" whatever the report's",
     k652Why},
    {"0409707", From::Text,
     "F707N_1: invented *|F707N_2_1: invented *|F707N_3N: invented *|F707_1: invented *|F707_2N: invented *|"
     "F707_3N: invented *",
     "every grid row is written in code order (absent codes as empty lines)",
     k707TextWhy},
    {"0409707", From::Text,
     "F707N_1 *: value 4 *|F707N_1 *: value 7 *|F707N_1 *: value 9 *|F707N_1 *: value 10 *|F707N_1: lost *|"
     "F707N_2_1 *: value 7 *|F707N_2_1 *: value 8 *|F707N_2_1 *: value 9 *",
     "caption lines, lines without values and codes outside a grid are not written|a breakdown line writes one "
     "`ОКАТО` (the region, else the country)",
     k707TextWhy},
    {"0409707", From::Text,
     "F707_1: lost *|F707_1_2: lost *",
     "nor \"F707_1\" of other than three lines, an F707_1_2 line of two empty counts",
     k707TextWhy},
    {"0409707", From::Text,
     "F707_4 *: value 1 *|F707_4 *: value 6 *|F707_4 *: value 7 *|F707_4: lost *",
     "F707_4 lines without date or name and value 1 of those not marked \"A\"|the first F707_4 line marked \"A\"",
     k707TextWhy},
    {"0409707", From::Text,
     "F707_4: invented \"*\",\"*\",\"*\",\"*\",\"*\",\"A\",\"1\",\"1\",\"\"|F707_4 *: value 8 *",
     "the first F707_4 line marked \"A\"", k707TextWhy, {},
     "(a) a value emptied|(b) a value of blanks|(e) a value of another line"},
    {"0409707", From::Text, "F707_4 *: value 2 *|F707_4 *: value 3 *",
     "F707_4 lines without date or name and value 1 of those not marked \"A\"",
     "the line without a name these reports hold is not written, and what comes back is told apart from the lines "
     "of the variant by their marks",
     k707NamelessMembership, "(e) a value of another line"},
    {"0409707", From::Text,
     "F707N_1 *: value 1 *|F707N_1 *: value 2 *|F707N_1 *: value 3 *|F707N_2_1 *: value 1 *|"
     "F707N_2_1 *: value 2 *|F707N_2_1 *: value 3 *|F707N_3N *: value 1 *|F707N_3N *: value 2 *|"
     "F707N_3N *: value 3 *|F707N_2_1 *: value 11 *|F707N_2_1 *: value 12 *|F707N_2_1 *: value 13 *|"
     "F707N_3N *: value 8 *|F707N_3N *: value 9 *|F707N_3N *: value 10 *|F707N_2_1: lost *|F707N_3N: lost *",
     "caption lines, lines without values and codes outside a grid are not written|a breakdown line writes one "
     "`ОКАТО` (the region, else the country)|a total line none|the last three values of a grid line come back as XML "
     "to text numbers the grid",
     "text to XML reads a grid line's code, its measures and the ОКАТО of a breakdown line; XML to text writes the "
     "captions, the ОКАТО in the value of its row, the group, the line numbers and repeat marks of its own",
     k707GridReports,
     "(a) a value emptied|(b) a value of blanks|(c) a line given twice|(d) a block given twice|"
     "(e) a value of another line"},
    {"0409707", From::Text, "F707N_1 *: value 8 *|F707N_1 *: value 9 *|F707N_1 *: value 10 *",
     "the last three values of a grid line come back as XML to text numbers the grid", k707TextWhy, k707GridV2,
     "(a) a value emptied|(b) a value of blanks|(c) a line given twice|(d) a block given twice|"
     "(e) a value of another line"},
    {"0409707", From::Text, "F707N_1 *: value 13 *|F707N_1 *: value 14 *|F707N_1 *: value 15 *",
     "the last three values of a grid line come back as XML to text numbers the grid", k707TextWhy, k707GridV3,
     "(a) a value emptied|(b) a value of blanks|(c) a line given twice|(d) a block given twice|"
     "(e) a value of another line"},
    {"0409707", From::Text, "F707N_1 \"\": value 12 \"4\" -> \"1\"",
     "caption lines, lines without values and codes outside a grid are not written",
     "the second data line of code 4 without values is not written and what comes back is told apart from it by "
     "the group it shares with another line",
     k707GridV3, "(a) a value emptied|(b) a value of blanks"},
    {"0409707", From::Text, "F707_2N: lost *|F707_3N: lost *",
     "F707_2N lines past the fourth and F707_3N lines past the second", k707TextWhy, k707CellGrids,
     "(c) a line given twice|(d) a block given twice"},
    {"0409707", From::Xml, "back: -1 *", "text to XML from 01.01.2017, 01.02.2018 and 01.02.2019",
     "version 1.0 is written to XML only from 01.01.2017 and version 4.0 not at all", k707Refused},
    {"0409707", From::Xml,
     "- Данные707 / Раздел1[*] / КодСтр[*]|~ Данные707 / Раздел1[*] / КодСтр @КодСтр: * -> *",
     "every grid row is written in code order (absent codes as empty lines)|a blank-padded code trimmed",
     k707XmlWhy},
    {"0409707", From::Xml,
     "~ Данные707 / Раздел2.1[*] / КодСтр @ОКАТО: * -> *",
     "no total row's `ОКАТО`",
     k707XmlWhy},
    {"0409707", From::Xml,
     "~ Данные707 / Раздел2.2[*] / НомСтр @Доходность: * -> *|"
     "~ Данные707 / Раздел2.2[*] / НомСтр @ИнвестГор: * -> *|"
     "~ Данные707 / Раздел2.2[*] / НомСтр @КоличЮрЛиц: * -> *|"
     "~ Данные707 / Раздел2.2[*] / НомСтр @СтоимостьФизЛиц: * -> *|"
     "~ Данные707 / Раздел2.2[*] / НомСтр @СтоимостьЮрЛиц: * -> *|"
     "~ Данные707 / Раздел2.2[*] / НомСтр @КоличФизЛиц: * -> *",
     "an empty `Раздел2.2` value as \"0\"",
     k707XmlWhy},
    {"0409707", From::Xml,
     "~ Данные707 / Раздел1.2[*] / КолДоговор @Графа1:  -> 0|~ Данные707 / Раздел1.2[*] / КолДоговор @Графа2:  -> 0",
     "an empty count of `КолДоговор` as \"0\"",
     "text to XML writes an empty count beside a filled one as \"0\"", {},
     "(a) an attribute removed|(f) every attribute removed"},
    {"0409707", From::Xml,
     "- Данные707 / Раздел2.1[*] / КодСтр[*]|+ Данные707 / Раздел2.1[*] / КодСтр[*]|"
     "- Данные707 / Раздел3[*] / КодСтрР3[*]",
     "no total row's `ОКАТО`|a grid row without measures",
     "where a variant changes another element of the place of the total row this report loses the ОКАТО of, both "
     "are told as whole elements; a grid row without measures is a line XML to text writes for an absent row too",
     k707Regulator2, "(a) an attribute removed|(e) an element given twice"},
    {"0409707", From::Xml,
     "+ Данные707 / Раздел1[*] / КодСтр[*]|- Данные707 / Раздел2.2[*] / НомСтр[*]|"
     "+ Данные707 / Раздел2.2[*] / НомСтр[*]",
     "a blank-padded code trimmed|an empty `Раздел2.2` value as \"0\"",
     "where a variant changes another element of the place of an element this report loses a value of, both are "
     "told as whole elements",
     k707Regulator3, "(a) an attribute removed|(e) an element given twice|(f) every attribute removed"},
    {"0409709", From::Text, "F709: lost \"Итого:\",*", k709LostText,
     "a totals head closes a fund and opens none, which the XML does not show; XML to text writes one only where it "
     "must close a fund before a Данные_по_строке outside every fund",
     k709Lost},
    {"0409709", From::Text, "F709 *: value 11 *|F709 *: value 12 *|F709 *: value 13 *|F709 *: value 2 * -> \"Итого:\"",
     "values 11 to 13 of F709 come back as XML to text writes them for the line's kind, and value 2 of the totals "
     "line as \"Итого:\"",
     "text to XML reads a line's kind from value 10 alone, and the totals line's amounts alone",
     {}, "(e) a value of another line"},
    {"0409710", From::Text,
     "F710 *: value 15 *|F710 *: value 17 *|F710 *: value 18 *", "a continuation row with no participant before it opens one of its own",
     "it comes back as the participant's first row", k710Lost},
    {"0409710", From::Text,
     "F710 *: value 12 * -> \"\"|F710 *: value 15 \"П\" -> \"С\"|F710 *: value 16 *|F710 *: value 17 *|"
     "F710 *: value 18 *",
     "drops value 12 of a participant row|value 15 of the totals row and values 16 to 18 of every row come back as "
     "XML to text writes them",
     "text to XML tells a continuation by value 15 and the totals by value 7 alone; a participant row has no "
     "Клиринг_организация in the XML",
     {}, "(a) a value emptied|(b) a value of blanks|(e) a value of another line"},
    {"0409710", From::Xml,
     "- Данные710 / Участники_клиринга[*] / Графы_1-6[*]", "a participant of form 0409710 without section rows is not written",
     "the text holds a participant on its section rows", k710XmlLost},
    {"0409906", From::Text,
     "F0409906 *: value 2 *|F0409906 *: value 3 *|F0409906 *: value 4 *|F0409906: invented *|F0409906: lost *", kAccountsTextLost, kAccountsTextReason},
    {"0409906", From::Xml,
     "+ Данные906[Ид=1]|~ НетДанных @КодНепредставления: * -> 0|+ НетДанных[КодНепредставления=0]|"
     "+ Данные906 / ОтчКолСчетов[*] / _*[*]|- Данные906 / ОтчКолСчетов[*] / _*[*]",
     kAccountsXmlLost, kAccountsXmlReason},
    {"0409907", From::Text,
     "F0409907 *: value 2 *|F0409907 *: value 3 *|F0409907 *: value 4 *|F0409907: invented *|F0409907: lost *", kAccountsTextLost, kAccountsTextReason},
    {"0409907", From::Xml,
     "+ Данные907[Ид=1]|- НетДанных[*]|+ Данные907 / ОтчОстНаСчет[*] / _*[*]|- Данные907 / ОтчОстНаСчет[*] / _*[*]", kAccountsXmlLost,
     kAccountsXmlReason},
    {"0409908", From::Text,
     "F908R *: value 1 *|F908R: lost *|F908V *: value 7 *", "Form 0409908 numbers its rows through from text and each section anew from XML",
     "XML numbers the rows through and XML to text numbers each section anew, so the running numbers of the text "
     "come back renumbered; v0.1.4. carries no rows at all"},
    {"0409908", From::Xml,
     "- НетДанных[*]|+ Данные908 / ОтчетОбОстатНаСчетах[*] / НомСтр[*]|"
     "+ Данные908 / ОтчетОбОстатНаСчетах[*] / ОтчетОбОстатНаСчетахДанные[*]|"
     "- Данные908 / ОтчетОбОстатНаСчетах[*] / НомСтр[*]|"
     "- Данные908 / ОтчетОбОстатНаСчетах[*] / ОтчетОбОстатНаСчетахДанные[*]",
     "Form 0409908 numbers its rows through from text and each section anew from XML",
     "the text holds the rouble rows apart from the others and numbers each section anew, so НомСтр comes back "
     "numbered through, roubles first; a report without rows comes back without its no-data code"},

    // UP-series and AFL forms.
    {"UP3", From::Xml, "~ ДанныеUP3 @Ид:  -> 1|+ ДанныеUP3[Ид=1]", kUpDataIdLost, kUpDataIdWhy, {}, kUpAttributeRemoved},
    {"UP4", From::Xml, "~ ДанныеUP4 @Ид:  -> 1|+ ДанныеUP4[Ид=1]", kUpDataIdLost, kUpDataIdWhy, {}, kUpAttributeRemoved},
    {"UP5B", From::Xml, "~ ДанныеUP5B @Ид:  -> 1|+ ДанныеUP5B[Ид=1]", kUpDataIdLost, kUpDataIdWhy, {}, kUpAttributeRemoved},
    {"UP6", From::Xml, "~ ДанныеUP6 @Ид:  -> 1|+ ДанныеUP6[Ид=1]", kUpDataIdLost, kUpDataIdWhy, {}, kUpAttributeRemoved},
    {"AFL", From::Xml, "+ ДанныеAFL[]",
     "a `НетДанных` without a code \"0\", \"1\" or \"2\" comes back as a report with an empty data element",
     "the text holds no no-data line for another code, and only a \"F051_FTX4\" line makes an AFL report one without "
     "data",
     {}, kUpAttributeRemoved},
    // What the layouts of their records cannot carry, whatever the case:
    // lines of neither kind, the marks and the record values of a
    // continuation line; an identifier, a UP3 asset, an AFL person's values
    // their type does not pick; the positional rows of UP5B and UPN2.
    {"UP3", From::Text,
     "UP3A *: value 1 *|UP3A *: value 2 *|UP3A *: value 3 *|UP3A *: value 4 *|UP3A *: value 5 *|UP3A *: value 7 *|"
     "UP3A *: value 13 *|UP3A *: value 16 *|UP3A *: value 17 *|UP3A *: value 22 *|UP3A *: value 23 *|"
     "UP3A *: value 24 *|UP3A: lost *|UP3A: invented *|"
     "UP3B *: value 1 *|UP3B *: value 2 *|UP3B *: value 3 *|UP3B *: value 4 *|UP3B *: value 5 *|UP3B *: value 7 *|"
     "UP3B *: value 13 *|UP3B *: value 16 *|UP3B *: value 17 *|UP3B *: value 25 *|UP3B *: value 26 *|"
     "UP3B *: value 27 *|UP3B: lost *|UP3B: invented *",
     kUpLinesLost, kUpLinesWhy},
    {"UP4", From::Text,
     "UP4A *: value 1 *|UP4A *: value 2 *|UP4A *: value 3 *|UP4A *: value 4 *|UP4A *: value 5 *|UP4A *: value 13 *|"
     "UP4A *: value 14 *|UP4A *: value 15 *|UP4B *: value 1 *|UP4B *: value 2 *|UP4B *: value 3 *|"
     "UP4B *: value 4 *|UP4B *: value 5 *|UP4B *: value 16 *|UP4B *: value 17 *|UP4B *: value 18 *",
     kUpLinesLost, kUpLinesWhy},
    {"UPN1", From::Text,
     "UPN1_OV *: value 1 *|UPN1_OV *: value 2 *|UPN1_OV *: value 3 *|UPN1_OV *: value 4 *|UPN1_OV *: value 5 *|"
     "UPN1_OV *: value 6 *|UPN1_OV *: value 7 *|UPN1_OV *: value 11 *|UPN1_OV *: value 12 *|"
     "UPN1_OV *: value 13 *|UPN1_OV *: value 14 *|UPN1_OV *: value 15 *|UPN1_OV *: value 16 *|UPN1_OV: lost *|"
     "UPN1_OV: invented *",
     kUpLinesLost, kUpLinesWhy},
    {"UP5B", From::Text,
     "UP5_11 *: value 1 *|UP5_11 *: value 2 *|UP5_11 *: value 3 *|UP5_11 *: value 4 *|UP5_11 *: value 5 *|"
     "UP5_11 *: value 6 *|UP5_11 *: value 7 *|UP5_11 *: value 8 *|UP5_11 *: value 9 *|UP5_11 *: value 10 *|"
     "UP5_11 *: value 11 *|UP5_11 *: value 14 *|UP5_11 *: value 15 *|UP5_11 *: value 16 *|UP5_11 *: value 17 *|"
     "UP5_11 *: value 18 *|UP5_11 *: value 19 *|UP5_11 *: value 20 *|UP5_11: lost *|UP5_11: invented *|"
     "UP5_31 *: value 1 *|UP5_31 *: value 7 *|UP5_31 *: value 8 *|UP5_31 *: value 9 *|UP5_31 *: value 10 *|"
     "UP5_31: lost *|UP5_31: invented *",
     kUpLinesLost, kUpLinesWhy},
    {"UP5B", From::Text, "UP5_21 *: value * *|UP5_21: lost *|UP5_21: invented *", kUp5bRowsLost, kUp5bRowsWhy},
    {"UP6", From::Text,
     "UP6 *: value 1 *|UP6 *: value 2 *|UP6 *: value 3 *|UP6 *: value 4 *|UP6 *: value 5 *|UP6 *: value 6 *|"
     "UP6 *: value 7 *|UP6 *: value 8 *|UP6 *: value 9 *|UP6 *: value 12 *|UP6 *: value 13 *|UP6 *: value 14 *|"
     "UP6 *: value 15 *|UP6 *: value 16 *|UP6 *: value 17 *|UP6 *: value 18 *|UP6 *: value 19 *|UP6 *: value 20 *|"
     "UP6 *: value 21 *|UP6 *: value 22 *|UP6 *: value 23 *|UP6 *: value 24 *|UP6 *: value 25 *|UP6 *: value 26 *|"
     "UP6 *: value 27 *|UP6 *: value 28 *|UP6 *: value 29 *|UP6 *: value 30 *|UP6 *: value 31 *|UP6 *: value 32 *|"
     "UP6 *: value 33 *|UP6 *: value 34 *|UP6 *: value 35 *|UP6 *: value 36 *|UP6 *: value 37 *|UP6 *: value 38 *|"
     "UP6: lost *|UP6: invented *",
     kUp6LinesLost, kUp6LinesWhy},
    {"UPN2", From::Text, "UPN2_OV *: value * *|UPN2_OV: lost *|UPN2_OV: invented *", kUpn2RowsLost, kUpn2RowsWhy},
    {"AFL", From::Text,
     "F051 *: value 1 *|F051 *: value 2 *|F051 *: value 3 *|F051 *: value 4 *|F051 *: value 5 *|F051 *: value 6 *|"
     "F051 *: value 7 *|F051 *: value 8 *|F051 *: value 9 *|F051 *: value 10 *|F051 *: value 11 *|"
     "F051 *: value 15 *|F051 *: value 16 *|F051 *: value 17 *|F051 *: value 18 *|F051 *: value 19 *|F051: lost *|"
     "F051: invented *|F052 *: value 1 *|F052 *: value 2 *|F052 *: value 3 *|F052 *: value 4 *|F052 *: value 5 *|"
     "F052 *: value 6 *|F052 *: value 7 *|F052 *: value 8 *|F052 *: value 9 *|F052 *: value 10 *|"
     "F052 *: value 11 *|F052: lost *|F051 *: value 12 *|F051 *: value 13 *|F051 *: value 14 *|"
     "F052: invented *",
     kUpLinesLost, kUpLinesWhy},
    {"UP3", From::Xml,
     "~ ДанныеUP3 / КонтрагентыКО[*] / Контрагент @*_Контрагента: * -> |"
     "+ ДанныеUP3 / КонтрагентыКО[*] / Контрагент[*]|- ДанныеUP3 / КонтрагентыКО[*] / Контрагент[*]|"
     "+ ДанныеUP3 / КонтрагентыКО[*] / Контрагент[*] / ВидЭкономДеят[*]|"
     "- ДанныеUP3 / КонтрагентыКО[*] / Контрагент[*] / ВидЭкономДеят[*]|"
     "~ ДанныеUP3 / КонтрагентыКО[*] / Контрагент[*] / ВидЭкономДеят @*: * -> *|"
     "~ ДанныеUP3 / СделкиКонтрагентаКО[*] / Сделка @СдП_ВидБА: * -> |"
     "~ ДанныеUP3 / СделкиКонтрагентаКО[*] / Сделка @СдР_ВидБА: * -> |"
     "~ ДанныеUP3 / СделкиКонтрагентаКО[*] / Сделка @КодВалюты: * -> |"
     "~ ДанныеUP3 / СделкиКонтрагентаКО[*] / Сделка @КодДрагМет: * -> |"
     "~ ДанныеUP3 / СделкиКонтрагентаКО[*] / Сделка @ЦБКод_ХарБА: * -> |"
     "~ ДанныеUP3 / СделкиКонтрагентаКО[*] / Сделка @КолЦБ: * -> *|"
     "+ ДанныеUP3 / СделкиКонтрагентаКО[*] / Сделка[*]|- ДанныеUP3 / СделкиКонтрагентаКО[*] / Сделка[*]",
     kUpXmlLost, kUpXmlWhy},
    {"UP4", From::Xml,
     "~ ДанныеUP4 / Сделки[*] / Кредитор @*_Кредитора: * -> |+ ДанныеUP4 / Сделки[*] / Кредитор[*]|"
     "- ДанныеUP4 / Сделки[*] / Кредитор[*]|+ ДанныеUP4 / Сделки[*] / Кредитор[*] / Обязательства[*]|"
     "- ДанныеUP4 / Сделки[*] / Кредитор[*] / Обязательства[*]",
     kUpXmlLost, kUpXmlWhy},
    {"UPN1", From::Xml,
     "~ ДанныеUPN1 / Сведения100ЮрЛиц[*] / Клиент @*_Клиента: * -> |+ ДанныеUPN1 / Сведения100ЮрЛиц[*] / Клиент[*]|"
     "- ДанныеUPN1 / Сведения100ЮрЛиц[*] / Клиент[*]|+ ДанныеUPN1 / Сведения100ЮрЛиц[*] / Клиент[*] / ОстаткиСредств[*]|"
     "- ДанныеUPN1 / Сведения100ЮрЛиц[*] / Клиент[*] / ОстаткиСредств[*]",
     kUpXmlLost, kUpXmlWhy},
    {"UP5B", From::Xml,
     "~ ДанныеUP5B / Раздел1[*] / Заемщик @*_Заемщ: * -> |+ ДанныеUP5B / Раздел1[*] / Заемщик[*]|"
     "- ДанныеUP5B / Раздел1[*] / Заемщик[*]|+ ДанныеUP5B / Раздел1[*] / Заемщик[*] / ИсточникиПогКр[*]|"
     "- ДанныеUP5B / Раздел1[*] / Заемщик[*] / ИсточникиПогКр[*]|"
     "+ ДанныеUP5B / Раздел2[*] / Заемщик[*]|- ДанныеUP5B / Раздел2[*] / Заемщик[*]|"
     "- ДанныеUP5B / Раздел2[*] / Заемщик[*] / ОсновСтАктБал[*]|- ДанныеUP5B / Раздел2[*] / Заемщик[*] / ОсновСтПасБал[*]|"
     "- ДанныеUP5B / Раздел2[*] / Заемщик[*] / ОсновСтОтчФР[*]|+ ДанныеUP5B / Раздел2[*] / Заемщик[*] / ОсновСтОтчФР[*]",
     kUp5bXmlItemsLost, kUp5bXmlItemsWhy},
    {"AFL", From::Xml,
     "~ ДанныеAFL / Форма051[*] / АффилированноеЛицо @*: * -> |+ ДанныеAFL / Форма051[*] / АффилированноеЛицо[*]|"
     "- ДанныеAFL / Форма051[*] / АффилированноеЛицо[*]|+ ДанныеAFL / Форма051[*] / АффилированноеЛицо[*] / Основание[*]|"
     "- ДанныеAFL / Форма051[*] / АффилированноеЛицо[*] / Основание[*]|+ ДанныеAFL / Форма052[*]",
     kAflXmlTypeLost, kAflXmlTypeWhy},
    {"AFL", From::Text,
     "F051 *: value 5 *|F051 *: value 6 *|F051 *: value 9 *|F051 *: value 15 *|F051 *: value 16 *|F051: lost *|"
     "F052 *: value 8 *", kAflTextLostText,
     "the percentage comes back on the section's first line in key order", kAflTextLost},
    {"AFL", From::Xml,
     "+ ДанныеAFL / Форма051[*] / АффилированноеЛицо[*]|"
     "+ ДанныеAFL / Форма051[*] / АффилированноеЛицо[*] / Основание[*]|"
     "- ДанныеAFL / Форма051[*] / АффилированноеЛицо[*]|"
     "- ДанныеAFL / Форма051[*] / АффилированноеЛицо[*] / Основание[*]", kAflXmlLostText,
     "a person of another type keeps its identity alone", kAflXmlLost},
    {"UP3", From::Text, "back: -1 *", kUpEarlyLost, kUpEarlyReason, kUp3Early},
    {"UP3", From::Text,
     "UP3A *: value 1 *|UP3A *: value 2 *|UP3A *: value 3 *|UP3A *: value 4 *|UP3A *: value 5 *|UP3A *: value 6 *|"
     "UP3A *: value 7 *|UP3A *: value 8 *|UP3A *: value 12 *|UP3A *: value 13 *|UP3A *: value 15 *|"
     "UP3A *: value 16 *|UP3A *: value 17 *|UP3A *: value 23 *|UP3A *: value 24 *|UP3A: invented *|UP3A: lost *",
     kUp3TextLostText,
     "activities come back numbered without gaps, each with the deal of its place, a counterparty without head "
     "line with a head line",
     kUp3TextLost},
    {"UP3", From::Text,
     "UP3A *: value 5 *", kSwiftLost, kSwiftWhy, kUp3Swift},
    {"UP3", From::Xml,
     "+ ДанныеUP3 / КонтрагентыКО[*] / Контрагент[*]|"
     "+ ДанныеUP3 / КонтрагентыКО[*] / Контрагент[*] / ВидЭкономДеят[*]|+ ДанныеUP3 / СделкиКонтрагентаКО[*]|"
     "+ ДанныеUP3 / СделкиКонтрагентаКО[*] / Сделка[*]|- ДанныеUP3 / КонтрагентыКО[*] / Контрагент[*]|"
     "- ДанныеUP3 / КонтрагентыКО[*] / Контрагент[*] / ВидЭкономДеят[*]|- ДанныеUP3 / СделкиКонтрагентаКО[*]|"
     "- ДанныеUP3 / СделкиКонтрагентаКО[*] / Сделка[*]|"
     "~ ДанныеUP3 / СделкиКонтрагентаКО[*] / Сделка @КодХарБА: * -> *|"
     "~ ДанныеUP3 / СделкиКонтрагентаКО[*] / Сделка @КолЦБ: * -> *|"
     "~ ДанныеUP3 / СделкиКонтрагентаКО[*] / Сделка @ПНомСделки: * -> *|"
     "~ ДанныеUP3 / СделкиКонтрагентаКО[*] / Сделка @СуммаТр: * -> *|"
     "~ ДанныеUP3 / СделкиКонтрагентаКО[*] / Сделка @ЦБКод_ХарБА: * -> *|"
     "~ ДанныеUP3 / СделкиКонтрагентаКО @ПНомКонтрагента: * -> *|"
     "~ ДанныеUP3 / СделкиКонтрагентаКО[*] / Сделка @ДатаПринРешения: * -> |"
     "~ ДанныеUP3 / СделкиКонтрагентаКО[*] / Сделка @ПНомКонтрагентаА: * -> |"
     "~ ДанныеUP3 / СделкиКонтрагентаКО[*] / Сделка @ПНомСделкиА: * -> ", kUp3XmlLostText,
     "UP3B numbers its head lines anew; a counterparty without activity comes back with an activity of its number "
     "alone; UP3B's КолЦБ comes back \"0\"; the text of UP3A has no values for the three deal attributes of UP3B",
     kUp3XmlLost},
    {"UP4", From::Text, "back: -1 *", kUpEarlyLost, kUpEarlyReason, kUp4Early},
    {"UP4", From::Text,
     "UP4A *: value 4 *|UP4A *: value 5 *|UP4B *: value 2 *|UP4B *: value 17 *|UP4B *: value 18 *", kUp4TextLostText,
     "a continuation line before any creditor opens a creditor without number, whose obligation does not come "
     "back",
     kUp4TextLost},
    {"UP4", From::Xml, "- ДанныеUP4 / *Прочее[*]|- ДанныеUP4 / *Прочее[*] / *", kUpUnreadText, kUpUnreadWhy, kUp4Unread},
    {"UP3", From::Xml, "- ДанныеUP3 / *Прочее[*]|- ДанныеUP3 / *Прочее[*] / *", kUpUnreadText, kUpUnreadWhy, kUp3Unread},
    {"UP5B", From::Text, "~ ФUP5B @Периодичность: * -> нерегулярная",
     "a report comes back with the periodicity \"нерегулярная\"",
     "XML to text writes the periodicity letter \"N\" for every report, which text to XML writes as "
     "\"нерегулярная\""},
    {"UP5B", From::Text,
     "UP5_11 *: value 4 *", kUp5bTextLostText,
     "text to XML writes no identifier of a type other than \"1\" to \"5\", and a РНКО without a part after its "
     "\"-\" without the \"-\"",
     kUp5bTextLost},
    {"UP5B", From::Text, "UP5_21: invented \"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"",
     "a borrower's items are written as rows \"01\" to \"16\"",
     "XML to text writes sixteen lines for every borrower of Раздел2 with items, those without an item empty",
     kUp5bItemRows},
    {"UP5B", From::Text, "UP5_11 * value 5 *", kSwiftLost, kSwiftWhy, kUp5bLost},
    {"UP5B", From::Text,
     "UP5_21: lost *,\"13\",\"1\",\"13\",\"\"|UP5_21: lost *,\"14\",\"1\",\"14\",\"\"|UP5_21: lost *,\"15\",\"1\",\"15\",\"\"|"
     "UP5_21: lost *,\"16\",\"1\",\"16\",\"\"|UP5_21: lost \"6\",*|UP5_21: invented *,\"13\",\"1\",\"13\",\"\"|"
     "UP5_21: invented *,\"14\",\"1\",\"14\",\"\"|UP5_21: invented *,\"15\",\"1\",\"15\",\"\"|"
     "UP5_21: invented *,\"16\",\"1\",\"16\",\"\"",
     "the asset items of rows \"13\" to \"16\" and the result item of row \"16\" are not written to XML, nor a "
     "`Раздел2` borrower with neither a \"01\" nor a \"56\" row",
     "text to XML writes the asset items of rows \"01\" to \"12\" and the result items of rows \"01\" to \"15\", and "
     "a Заемщик of Раздел2 only from a \"01\" or a \"56\" row; the XML has no place for the others, so rows "
     "\"13\" to \"16\" come back with the items the XML holds in their places (here none)",
     kUp5bLost},
    {"UP5B", From::Xml,
     "~ ФUP5B @Периодичность: * -> нерегулярная|+ ДанныеUP5B / Раздел1[*] / Заемщик[*] / ИсточникиПогКр[*]|"
     "+ ДанныеUP5B / Раздел2[*] / Заемщик[*] / ОсновСтОтчФР[*]|"
     "- ДанныеUP5B / Раздел1[*] / Заемщик[*] / ИсточникиПогКр[*]|"
     "~ ДанныеUP5B / Раздел1[*] / Заемщик @ОГРН_Заемщ: * -> *|"
     "~ ДанныеUP5B / Раздел2[*] / Заемщик @ЧАктНОтчПер: * -> *|"
     "~ ДанныеUP5B / Раздел2[*] / Заемщик @ЧАктОДОтчПер: * -> *",
     kUp5bXmlLostText,
     "a Заемщик of Раздел2 without children comes back with its totals as a result item without code; XML to text "
     "writes the periodicity letter \"N\" for every report, which text to XML writes as \"нерегулярная\""},
    {"UP5B", From::Xml, "back: -1 *", "a v1.0.4.5 report does not convert back",
     "text to XML knows v1.1.4.5 only", kUp5bOldVersion},
    {"UP6", From::Text,
     "UP6 *: value 7 *|UP6 *: value 10 *|UP6 *: value 11 *|UP6: lost *|UP6 *: value 6 *", kUp6TextLostText,
     "the registration date comes back as 1 January of its year, the links on the borrower's first loan in order; "
     "the identifier's attribute is named by the value's length",
     kUp6TextLost},
    {"UP6", From::Text, "UP6 *: value 2 *|UP6 *: value 4 *|UP6 *: value 13 *", kUp6XmlLostText,
     "a line without ДатаВыдачиСсуды gives no loan", kUp6TextNoLoan},
    {"UP6", From::Xml,
     "+ ДанныеUP6 / ЗаемщикиПросрСсуд[*] / Заемщик[*]|"
     "+ ДанныеUP6 / ЗаемщикиПросрСсуд[*] / Заемщик[*] / СсудаЗаемщика[*]|"
     "- ДанныеUP6 / ЗаемщикиПросрСсуд[*] / Заемщик[*]|"
     "- ДанныеUP6 / ЗаемщикиПросрСсуд[*] / Заемщик[*] / СсудаЗаемщика[*]|"
     "- ДанныеUP6 / ЗаемщикиПросрСсуд[*] / Заемщик[*] / СсудаЗаемщика[*] / ОбеспечениеСсуды[*]|"
     "+ ДанныеUP6 / ЗаемщикиПросрСсуд[*] / Заемщик[*] / СсудаЗаемщика[*] / ОбеспечениеСсуды[*]|"
     "- ДанныеUP6 / СвязиПрочихЗаемщ[*] / СвязиЗаемщиков[*]|~ ДанныеUP6 / ЗаемщикиПросрСсуд[*] / Заемщик @ВидЭД*: * -> *",
     kUp6XmlLostKindsText,
     "XML to text writes a loan without ДатаВыдачиСсуды on a line with an empty value 20, which the text direction "
     "takes for a continuation line; the text holds a borrower on the lines of its loans"},
    {"UPN1", From::Text,
     "UPN1_OV *: value 2 *|UPN1_OV *: value 4 *|UPN1_OV *: value 15 *|UPN1_OV *: value 16 *|UPN1_PP: lost *", kUpn1TextLostText,
     "a continuation line without first line comes back as its client's first line",
     kUpn1TextLost},
    {"UPN1", From::Text, "UPN1_OV *: value 4 *|UPN1_OV *: value 5 *",
     "An identifier of a type other than \"1\" to \"5\" is not written to XML",
     "the type picks the identifier's attribute, and a type that is none of the five picks none", kUpn1Type},
    {"UPN1", From::Xml,
     "~ ДанныеUPN1 @ДатаНач: * -> |~ ДанныеUPN1 @ДатаОконч: * -> |"
     "+ ДанныеUPN1 / Сведения100ЮрЛиц[*] / Клиент[*] / ОстаткиСредств[*]|"
     "- ДанныеUPN1 / Сведения100ЮрЛиц[*] / Клиент[*]|"
     "- ДанныеUPN1 / Сведения100ЮрЛиц[*] / Клиент[*] / ОстаткиСредств[*]",
     kUpn1XmlLostText,
     "the period stands in UPN1_PP, which XML to text does not write"},
    {"UPN2", From::Text,
     "UPN2_OV: invented *|UPN2_OV: lost *|UPN2_X: lost *", kUpn2TextLostText,
     "the text to XML reads them from any section", kUpn2TextLost},

    // Banking-group forms.
    {"800I", From::Text, "back: -1 *", "neither direction reads what the other writes", kSection5Reason,
     kSection5Text},
    {"800I", From::Xml, "back: -1 *", "neither direction reads what the other writes", kSection5Reason,
     kSection5Xml},
    {"800I", From::Text,
     "F634_D4K: lost *|F634_K4K: lost *|F634_S4K: lost *|F634_SD4K: lost *|F634_V4K: lost *|F801PK *: value 3 *|"
     "F801PK: lost *|F802KK *: value 3 *|F802KK *: value 4 *|F802KK: invented *|F802KK: lost *|"
     "F802KK_1: invented *|F803KK *: value 3 *|F803KK *: value 4 *|F803KK: invented *|F803KK: lost *|"
     "F803KK_1 *: value 2 *|F803KK_1 *: value 3 *|F803KK_1 *: value 4 *|F803KK_1: invented *|"
     "F803KK_R2 *: value 4 *|F803KK_R2_1: invented *|F805R1_1: invented *|F805R1_1: lost *|F805R1_B *: value 1 *|"
     "F805R1_B: invented *|F805R1_B: lost *|F805R1_K: lost *|F805R2_1 *: value 3 *|F805R2_1 *: value 4 *|"
     "F805R2_1 *: value 9 *|F805R2_1: lost *|F805R2_B *: value 1 *|F805R2_B *: value 2 *|F805R2_B *: value 3 *|"
     "F805R2_B: invented *|F805R2_B: lost *|F805R2_K: invented *|F805R2_L: invented *|F805R3_1 *: value 2 *|"
     "F805R3_1 *: value 3 *|F805R3_1: invented *|F805R3_1: lost *|F805R3_K *: value 3 *|F805R3_K *: value 5 *|"
     "F805R3_K: invented *|F805R3_S *: value 1 *|F805R3_S *: value 3 *|F805R6: invented *|F805R6: lost *|"
     "F805R6_CM *: value 2 *|F805R6_CM: invented *|F805R6_CM: lost *|F805R6_RN: invented *|F805R6_S: lost *|"
     "FS801 *: value 5 *|PPKO *: value 4 *|PPKO *: value 5 *|PPKO: lost *",
     k800ITextLost,
     "the group columns of the column tables come back as participant rows, participants without a category in "
     "НаимУчастников are not written back, and section 805 values lose their fractions in sections 2 and 3; "
     "country rows are numbered anew, and F805R6 comes back from an absent Ф805_Р6 as blanks; the second document "
     "of the result does not go back, so its sections come back from none"},
    {"800I", From::Xml,
     "- ИнфПК[*]|- ПротоколКонтроля[]|- Данные634 / БалансПоз[*]|- Данные634 / БалансПоз[*] / Факты[*]|"
     "- Данные634 / Валюта[*]|- Данные634 / Валюта[*] / КодВал[*]|"
     "- Данные634 / Валюта[*] / КодВал[*] / ВТомЧисле[*]|- Данные634 / Валюта[*] / КодВал[*] / ОбщСтрока[*]|"
     "- Данные634 / ДрагМеталл[*]|- Данные634 / ДрагМеталл[*] / КодДрагМет[*]|"
     "- Данные634 / ДрагМеталл[*] / КодДрагМет[*] / ВТомЧисле[*]|"
     "- Данные634 / ДрагМеталл[*] / КодДрагМет[*] / ОбщСтрока[*]|- Данные634 / Итого[*]|"
     "- Данные634 / Итого[*] / Факты[*]|- Данные634 / ОткрВалПоз[*]|- Данные634 / ОткрВалПоз[*] / Факты[*]|"
     "- Данные634 / СобствСред[*]|- Данные634 / СобствСред[*] / Факты[*]|- Данные634 / Справочно[*]|"
     "- Данные634 / Справочно[*] / ФинИнстр[*]|- Данные634 / Справочно[*] / ФинИнстр[*] / Факты[*]|- Данные634[*]|"
     "- Ф0409634[*]|- Пояснение[*] = *|- ПротоколКонтроля / Сообщение[*] = *|- Составитель / ГлавБух[*]|"
     "- Составитель / Исполнитель[*]|- Составитель / Руководитель[*]|- Составитель[*]",
     "the form 0409634 document, which has no conversion of its own back to text",
     "XML to text passes over the document behind the form's own, and the way back writes that one from a text "
     "that holds none of its data", k800IDocumentBehind},
    {"800I", From::Xml,
     "+ Данные800I / Ф805[*] / РазделДанные[*] / СтрокаДанные[*] / Участник[*]|+ Данные800I / Ф805_Р6[*]|"
     "+ Данные800I / Ф805_Р6[*] / СтрокаДанные[*]|+ Данные800I / Ф805_Р6_Справочно[*] / СтрокаДанные[*]|"
     "- Данные800I / Ф802[*] / Данные[*] / Участник[*]|- Данные800I / Ф803[*] / РазделДанные[*] / СтрокаДанные[*]|"
     "- Данные800I / Ф803[*] / РазделДанные[*] / СтрокаДанные[*] / Участник[*]|- Данные800I / Ф805[*]|"
     "- Данные800I / Ф805[*] / РазделДанные[*]|- Данные800I / Ф805[*] / РазделДанные[*] / СтрокаДанные[*]|"
     "- Данные800I / Ф805[*] / РазделДанные[*] / СтрокаДанные[*] / Участник[*]|"
     "- Данные800I / Ф805_Р6[*] / СтрокаДанные[*]|- Данные800I / Ф805_Р6_Справочно[*] / СтрокаДанные[*]|"
     "~ Данные800I / НаимУчастников[*] / Участник @КатегорияГруппы: * -> *|"
     "~ Данные800I / Ф805[*] / РазделДанные[*] / СтрокаДанные @Итого: * -> *|"
     "~ Данные800I / Ф805[*] / РазделДанные[*] / СтрокаДанные @КонсКорр: * -> *|"
     "~ Данные800I / Ф805[*] / РазделДанные[*] / СтрокаДанные[*] / Участник @Значение: * -> *|"
     "~ Данные800I / Ф805_Гр[*] / РазделДанные[*] / Данные[*] / СтрокаДанные @Значение: * -> *|"
     "~ Данные800I / Ф805_Р6 @РасчетНадбавки: * -> *", k800IXmlLost,
     "values of participants without a category in НаимУчастников, rows of codes the form does not have and "
     "categories outside the six are not written to text; Ф805_Р6 is written back with blanks when absent"},
    {"800P", From::Text, "back: -1 *",
     "a v0.1 report, or a v1.0 one of the last quarter of 2017, does not convert back",
     "text to XML writes v0.1, and v1.0 from 01.10.2017 (813БГ too); XML to text reads no v0.1, and v1.0 from "
     "01.01.2018",
     k800PRefusedText},
    {"800P", From::Text,
     "F806 *: value 4 *|F806: invented *|F806: lost *|F806_1: invented *|F806_R: lost *|F807 *: value 4 *|"
     "F807: invented *|F807: lost *|F807_1R: lost *|F807_R2_2: invented *|F808SP: invented *|F808SP: lost *|"
     "F808_R1 *: value 1 *|F808_R1 *: value 2 *|F808_R1: invented *|F808_R1: lost *|F808_R1_1 *: value 2 *|"
     "F808_R1_1: invented *|F808_R1_1: lost *|F808_R2_1_1 *: value 2 *|F808_R2_1_1: invented *|"
     "F808_R2_1_1_1: invented *|F808_R2_1_2: invented *|F808_R2_1_2: lost *|F808_R2_1_3: invented *|"
     "F808_R2_2: invented *|F808_R2_2: lost *|F808_R2_3: invented *|F808_R2_3: lost *|F808_R3: invented *|"
     "F808_R3_2: invented *|F808_R3_3: invented *|F808_R3_4: invented *|F808_R3_4: lost *|F808_R4: invented *|"
     "F808_R4: lost *|F810 *: value 14 *|F810 *: value 15 *|F810: invented *|F810: lost *|F813: invented *|"
     "F813: lost *|F813_R2_1: invented *|F813_R2_1: lost *|F813_R2_2: invented *|F813_R2_2: lost *|"
     "F813_R3 *: value 2 *|F813_R3: invented *|F814 *: value 4 *|F814: invented *|F814: lost *|FRBB *: value 2 *|"
     "FRBB: lost *|FRDDS: lost *|PNOTE: lost *|PUBL_PR: invented *|PUBL_PR: lost *|F813 *: value 3 *|"
     "F813 *: value 5 *|F813 *: value 7 *|F813 *: value 8 *|F813 *: value 9 *|F813 *: value 11 *|"
     "F813 *: value 13 *|F813 *: value 20 *",
     "From XML every template row of a section is written",
     k800PTextReason},
    {"800P", From::Text,
     "F806_1_UN: lost *|F806_UN: lost *",
     "a text's \"F806_UN\" comes back as \"F806\" unless `QUARNXML_800P_UN_REGN` names the bank",
     k800PTextReason},
    {"800P", From::Text,
     "FPRS_AO: lost *",
     "audit organisations after the first are not written back",
     k800PTextReason},
    {"800P", From::Text,
     "FPRS *: value 2 *|FPRS: invented *|FPRS: lost *",
     "From XML every template row of a section is written, \"0\" where the XML has no value, and no row outside a "
     "version's templates|`ДатаПубликации` (the text holds one date for it and `ДатаИздания`)",
     k800PTextReason},
    {"800P", From::Text,
     "F808_R5 *: value 1 *|F808_R5 *: value 2 *|F808_R5 *: value 42 *|F808_R5 *: value 44 *|F808_R5 *: value 45 *|"
     "F808_R5: invented *|F808_R5: lost *",
     "From XML every template row of a section is written, \"0\" where the XML has no value, and no row outside a "
     "version's templates|section 5 columns and sub-rows come back numbered by their order",
     k800PTextReason},
    {"800P", From::Text, "F808_R5 \"\": value 6 * -> \"\"|F808_R5 \"\": value 8 * -> \"\"",
     "values 6 and 8 of a section 5 sub-row line are not written to XML",
     "the column layout writes a sub-row of rows 3 and 3а as its value 5 or 7 alone, and the XML has no place for "
     "values 6 and 8 of a sub-row",
     k808SubRows},
    {"800P", From::Xml,
     "+ Данные800P / ПризнакОтчета[*]|+ Данные800P / ПризнакОтчета[*] / Приз[*]|+ Данные800P / Ф806[*]|"
     "+ Данные800P / Ф806[*] / Данные[*]|+ Данные800P / Ф807_Р1[*]|+ Данные800P / Ф807_Р1[*] / Данные[*]|"
     "+ Данные800P / Ф807_Р2[*]|+ Данные800P / Ф807_Р2[*] / Данные[*]|+ Данные800P / Ф808_Р1[*]|"
     "+ Данные800P / Ф808_Р1[*] / Данные[*]|+ Данные800P / Ф808_Р2.1[*]|+ Данные800P / Ф808_Р2.1[*] / Данные[*]|"
     "+ Данные800P / Ф808_Р2.2[*]|+ Данные800P / Ф808_Р2.2[*] / Данные[*]|+ Данные800P / Ф808_Р2.3[*]|"
     "+ Данные800P / Ф808_Р2.3[*] / Данные[*]|+ Данные800P / Ф808_Р2.4[*]|+ Данные800P / Ф808_Р2.4[*] / Данные[*]|"
     "+ Данные800P / Ф808_Р3.1[*]|+ Данные800P / Ф808_Р3.1[*] / Данные[*]|+ Данные800P / Ф808_Р3.2[*]|"
     "+ Данные800P / Ф808_Р3.2[*] / Данные[*]|+ Данные800P / Ф808_Р3.3[*]|+ Данные800P / Ф808_Р3.3[*] / Данные[*]|"
     "+ Данные800P / Ф808_Р3[*]|+ Данные800P / Ф808_Р3[*] / Данные[*]|+ Данные800P / Ф808_Справочно[*]|"
     "+ Данные800P / Ф808_Справочно[*] / Данные[*]|+ Данные800P / Ф810[*]|+ Данные800P / Ф810[*] / Данные[*]|"
     "+ Данные800P / Ф813_Р2.1[*]|+ Данные800P / Ф813_Р2.1[*] / Данные[*]|+ Данные800P / Ф813_Р2.2[*]|"
     "+ Данные800P / Ф813_Р2.2[*] / Данные[*]|+ Данные800P / Ф813_Р3[*] / Данные[*] / ДатаКвартала[*]|"
     "+ Данные800P / Ф814[*]|+ Данные800P / Ф814[*] / Данные[*]|- Данные800P / ПризнакОтчета[*] / Приз[*]|"
     "- Данные800P / Ф806[*] / Данные[*]|- Данные800P / Ф807_Р1[*] / Данные[*]|"
     "- Данные800P / Ф807_Р2[*] / Данные[*]|- Данные800P / Ф808_Р1[*] / Данные[*]|- Данные800P / Ф808_Р1_ББЛ[*]|"
     "- Данные800P / Ф808_Р1_ББЛ[*] / Данные[*]|- Данные800P / Ф808_Р2.1[*] / Данные[*]|"
     "- Данные800P / Ф808_Р2.2[*] / Данные[*]|- Данные800P / Ф808_Р2.3[*] / Данные[*]|"
     "- Данные800P / Ф808_Р2.4[*] / Данные[*]|- Данные800P / Ф808_Р3.1[*] / Данные[*]|- Данные800P / Ф808_Р3.2[*]|"
     "- Данные800P / Ф808_Р3.2[*] / Данные[*]|- Данные800P / Ф808_Р3.3[*]|- Данные800P / Ф808_Р3.3[*] / Данные[*]|"
     "- Данные800P / Ф808_Р3.4[*]|- Данные800P / Ф808_Р3.4[*] / Данные[*]|"
     "- Данные800P / Ф808_Справочно[*] / Данные[*]|- Данные800P / Ф810[*]|- Данные800P / Ф810[*] / Данные[*]|"
     "- Данные800P / Ф813_Р1[*] / Данные[*]|- Данные800P / Ф813_Р1_Н6[*] / Данные[*]|"
     "- Данные800P / Ф813_Р2.1[*] / Данные[*]|- Данные800P / Ф813_Р2.2[*] / Данные[*]|"
     "- Данные800P / Ф813_Р3[*] / Данные[*]|- Данные800P / Ф813_Р3[*] / Данные[*] / ДатаКвартала[*]|"
     "- Данные800P / Ф814[*] / Данные[*]",
     "From XML every template row of a section is written, \"0\" where the XML has no value, and no row outside a "
     "version's templates; of two `Данные` of one row the later's values are written, and the values of a heading "
     "row of 806 (\"I\" to \"IV\") are not written back to XML",
     k800PXmlReason},
    {"800P", From::Xml,
     "- Данные800P / Корректировка[*] / СтрокаДанные[*]",
     "From XML every template row of a section is written, \"0\" where the XML has no value, and no row outside a "
     "version's templates",
     k800PXmlReason},
    {"800P", From::Xml,
     "- Данные800P / АудитОрг[*] / ОрганизацияДанные[*]",
     "audit organisations after the first are not written back",
     k800PXmlReason},
    {"800P", From::Xml,
     "~ Данные800P / ДатаПодпис[*] / Данные @ДатаПубликации: * -> *",
     "`ДатаПубликации` (the text holds one date for it and `ДатаИздания`)",
     k800PXmlReason},
    {"800P", From::Xml,
     "+ Данные800P / НеопублСтатьи[*] / ФормаДанные[*] / РазделДанные[*]|"
     "+ Данные800P / НеопублСтатьи[*] / ФормаДанные[*] / РазделДанные[*] / СтрокаДанные[*]|"
     "- Данные800P / НеопублСтатьи[*] / ФормаДанные[*] / РазделДанные[*]|"
     "- Данные800P / НеопублСтатьи[*] / ФормаДанные[*] / РазделДанные[*] / СтрокаДанные[*]",
     "`КодПричины` 3|an unpublished article comes back under the form of its `НомерФормы`",
     k800PXmlReason},
    {"800P", From::Xml,
     "+ Данные800P / Ф808_Р5[*] / Данные[*]|+ Данные800P / Ф808_Р5[*] / Данные[*] / Описание[*]|"
     "+ Данные800P / Ф808_Р5[*] / Данные[*] / Описание[*] / Подстрока[*]|+ Данные800P / Ф808_Р5_С1[*] / Данные[*]|"
     "+ Данные800P / Ф808_Р5_С9[*] / Данные[*]|- Данные800P / Ф808_Р5[*] / Данные[*] / Описание[*]|"
     "- Данные800P / Ф808_Р5[*] / Данные[*] / Описание[*] / Подстрока[*]|"
     "~ Данные800P / Ф808_Р5[*] / Данные[*] / Описание[*] / Подстрока @НомПодстроки: * -> *",
     "From XML every template row of a section is written, \"0\" where the XML has no value, and no row outside a "
     "version's templates|section 5 columns and sub-rows come back numbered by their order",
     k800PXmlReason},
    {"800P", From::Xml,
     "+ Данные800P / Ф808_Р4[*]|+ Данные800P / Ф808_Р4[*] / Данные[*]|- Данные800P / Ф808_Р4[*]|"
     "- Данные800P / Ф808_Р4[*] / Данные[*]",
     "From XML every template row of a section is written, \"0\" where the XML has no value, and no row outside a "
     "version's templates|the `Ф808_Р4` dates from the report date",
     k800PXmlReason},
    {"800P", From::Text,
     "F808BGSP: invented *|F808BG_R1 *: value 6 *|F808BG_R1 *: value 7 *|F808BG_R1: invented *|F808BG_R1: lost *|"
     "F808BG_R2_1_1: invented *|F808BG_R2_1_1_1: invented *|F808BG_R2_1_2: invented *|F808BG_R2_1_2: lost *|"
     "F808BG_R2_1_3: invented *|F808BG_R2_2 *: value 3 *|F808BG_R2_2: invented *|F808BG_R2_3: invented *|"
     "F808BG_R3: invented *|F808BG_R3_2: invented *|F808BG_R3_3: invented *|F808BG_R3_4 *: value 2 *|"
     "F808BG_R3_4: invented *|F808BG_R4: invented *|F808BG_R4: lost *|F808BG_R5 *: value 1 *|F808BG_R5: invented *|"
     "F808BG_R5: lost *", k808BGLost, k808BGTextReason, k808BGLostText},
    {"800P", From::Xml,
     "+ Данные800P / Ф808_Р1[*]|+ Данные800P / Ф808_Р1[*] / Данные[*]|+ Данные800P / Ф808_Р2.1[*]|"
     "+ Данные800P / Ф808_Р2.1[*] / Данные[*]|+ Данные800P / Ф808_Р2.2[*]|+ Данные800P / Ф808_Р2.2[*] / Данные[*]|"
     "+ Данные800P / Ф808_Р2.3[*]|+ Данные800P / Ф808_Р2.3[*] / Данные[*]|+ Данные800P / Ф808_Р2.4[*]|"
     "+ Данные800P / Ф808_Р2.4[*] / Данные[*]|+ Данные800P / Ф808_Р3.1[*]|+ Данные800P / Ф808_Р3.1[*] / Данные[*]|"
     "+ Данные800P / Ф808_Р3.2[*]|+ Данные800P / Ф808_Р3.2[*] / Данные[*]|+ Данные800P / Ф808_Р3.3[*]|"
     "+ Данные800P / Ф808_Р3.3[*] / Данные[*]|+ Данные800P / Ф808_Р3[*] / Данные[*]|+ Данные800P / Ф808_Р4[*]|"
     "+ Данные800P / Ф808_Р4[*] / Данные[*]|+ Данные800P / Ф808_Р5[*] / Данные[*]|"
     "+ Данные800P / Ф808_Р5[*] / Данные[*] / Описание[*]|"
     "+ Данные800P / Ф808_Р5[*] / Данные[*] / Описание[*] / Подстрока[*]|+ Данные800P / Ф808_Р5_С1[*] / Данные[*]|"
     "+ Данные800P / Ф808_Р5_С3[*] / Данные[*]|+ Данные800P / Ф808_Р5_С9[*] / Данные[*]|"
     "+ Данные800P / Ф808_Справочно[*]|+ Данные800P / Ф808_Справочно[*] / Данные[*]|"
     "- Данные800P / ПризнакОтчета[*] / Приз[*]|- Данные800P / Ф808_Р1[*]|- Данные800P / Ф808_Р1[*] / Данные[*]|"
     "- Данные800P / Ф808_Р1_ББЛ[*]|- Данные800P / Ф808_Р1_ББЛ[*] / Данные[*]|"
     "- Данные800P / Ф808_Р2.1[*] / Данные[*]|- Данные800P / Ф808_Р2.3[*] / Данные[*]|- Данные800P / Ф808_Р3.1[*]|"
     "- Данные800P / Ф808_Р3.1[*] / Данные[*]|- Данные800P / Ф808_Р3.3[*]|- Данные800P / Ф808_Р3.3[*] / Данные[*]|"
     "- Данные800P / Ф808_Р4[*] / Данные[*]|- Данные800P / Ф808_Р5[*] / Данные[*]|"
     "- Данные800P / Ф808_Р5[*] / Данные[*] / Описание[*]|"
     "- Данные800P / Ф808_Р5[*] / Данные[*] / Описание[*] / Подстрока[*]|- Данные800P / Ф808_Р5_С1[*] / Данные[*]|"
     "- Данные800P / Ф808_Р5_С3[*] / Данные[*]|- Данные800P / Ф808_Р5_Сайт[*]|"
     "- Данные800P / Ф808_Р5_Сайт[*] / Данные[*]|~ Данные800P / Ф808_Р1 @НомерПоясн: * -> *|"
     "~ Данные800P / Ф808_Р2.1[*] / Данные @КоэфициентРискаПроцент: * -> *", k808BGLost, k808BGXmlReason, k808BGLostXml},
    {"800P", From::Text,
     "F813BG_R1 *: value 3 *|F813BG_R1 *: value 4 *|F813BG_R1 *: value 5 *|F813BG_R1 *: value 6 *|"
     "F813BG_R1 *: value 7 *|F813BG_R1 *: value 8 *|F813BG_R1 *: value 12 *|F813BG_R1 *: value 13 *|"
     "F813BG_R1 *: value 21 *|F813BG_R1: invented *|F813BG_R1: lost *|F813BG_R2_1 *: value 1 *|"
     "F813BG_R2_1: invented *|F813BG_R2_1: lost *|F813BG_R2_2: invented *|F813BG_R3: invented *|F813BG_R3: lost *|"
     "PNOTE: lost *|PUBL_PR_813 *: value 2 *|PUBL_PR_813: invented *|PUBL_PR_813: lost *", k813BGLost, k813BGTextReason, k813BGLostText},
    {"800P", From::Xml,
     "+ Данные800P / Ф813_Р1[*] / Данные[*]|+ Данные800P / Ф813_Р1_Н6[*] / Данные[*]|+ Данные800P / Ф813_Р2.1[*]|"
     "+ Данные800P / Ф813_Р2.1[*] / Данные[*]|+ Данные800P / Ф813_Р2.2[*]|+ Данные800P / Ф813_Р2.2[*] / Данные[*]|"
     "- Данные800P / ПризнакОтчета[*] / Приз[*]|- Данные800P / Ф813_Р1[*] / Данные[*]|- Данные800P / Ф813_Р1_Н6[*]|"
     "- Данные800P / Ф813_Р1_Н6[*] / Данные[*]|- Данные800P / Ф813_Р2.1[*] / Данные[*]|"
     "- Данные800P / Ф813_Р3[*] / Данные[*] / ДатаКвартала[*]", k813BGLost, k813BGXmlReason, k813BGLostXml},
};

}  // namespace

// A view of the table, not a copy: the array and the case lists above it have static storage, so
// the span stays valid for the whole run. Its length comes from the array itself, so a new row
// needs no change here.
std::span<const Exception> RoundTripExceptions() { return kExceptions; }

}  // namespace quarnxml::test
