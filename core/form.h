// The description of one form variant. Every variant with a converter is one
// constant FormDescriptor in its form's source file
// (forms/<subsystem>/form0409NNN.cpp, named kForm<number>); its dispatch row
// (forms/catalog.cpp) points at it for each direction it converts, and the
// two drivers (quarn_to_xml.h, xml_to_quarn.h) run the shared steps and call
// back into the form only through the fields below. A field left empty means
// "as every form does".
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/context.h"
#include "core/errors.h"
#include "core/identity.h"
#include "core/report_kind.h"
#include "core/xml_records.h"
#include "platform/calendar.h"

namespace quarnxml {

struct FormDescriptor;
struct FormVersion;
struct NoDataRules;

// A step a form adds to a driver.
using FormStep = void (*)(Context &ctx, const FormDescriptor &form);
// A body writing or reading the form's own data, given the version the
// driver chose for the report.
using FormBody = void (*)(Context &ctx, const FormDescriptor &form, const FormVersion &version);

// A pointer to a version's own table (its layout) that keeps the table's
// type, so that one body serves every version of a form and reads the
// table of the version it runs.
class VersionLayout {
public:
    constexpr VersionLayout() = default;
    template <class T>
    constexpr VersionLayout(const T *layout) : layout_(layout), type_(&kType<T>) {}

    // A version given no table, or a table of another type, is a fault of
    // its form, not of the report.
    template <class T>
    const T &As() const {
        if (!layout_ || type_ != &kType<T>)
            throw std::logic_error("a version's layout is not of the type its body reads");
        return *static_cast<const T *>(layout_);
    }

private:
    template <class T>
    static constexpr char kType = 0;
    const void *layout_ = nullptr;
    const char *type_ = nullptr;
};

enum class Direction : std::uint8_t { ToXml, ToText };

// "DD.MM.YYYY" read at compile time, so a mistyped date fails the build.
consteval platform::Date Dotted(const char (&text)[11]) {
    auto num = [&](int at, int len) {
        int v = 0;
        for (int i = at; i < at + len; ++i) {
            if (text[i] < '0' || text[i] > '9') throw "a date is DD.MM.YYYY";
            v = v * 10 + (text[i] - '0');
        }
        return v;
    };
    if (text[2] != '.' || text[5] != '.') throw "a date is DD.MM.YYYY";
    const platform::Date d{num(6, 4), num(3, 2), num(0, 2)};
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31) throw "no such date";
    return d;
}

// The report dates a metadata version admits in one direction.
struct DateWindow {
    bool accepted = false;    // false: the direction does not know the version
    platform::Date floor{};   // first admitted date; zero: no lower bound
    platform::Date ceiling{}; // first date no longer admitted; zero: none
    // The version is known (its namespace passes and its body runs) but no
    // report date is admitted: the check of the date refuses every report.
    bool noDate = false;

    bool Admits(const platform::Date &date) const;
};

constexpr DateWindow From(platform::Date floor) { return {true, floor, {}}; }
constexpr DateWindow Before(platform::Date ceiling) { return {true, {}, ceiling}; }
constexpr DateWindow Between(platform::Date floor, platform::Date ceiling) { return {true, floor, ceiling}; }
constexpr DateWindow NoDate() { return {.accepted = true, .noDate = true}; }
// Every report date.
constexpr DateWindow AnyDate() { return {.accepted = true}; }

// One metadata version of the regulator's XML: its namespace, the dates it
// admits in each direction and the bodies that write or read its data.
// Versions sharing a namespace have windows that do not overlap in a
// direction, so the report date picks one.
struct FormVersion {
    std::string_view ns;
    DateWindow toXml;
    DateWindow toText;
    FormBody writeData = nullptr;  // text to XML: the data element's content
    FormBody readData = nullptr;   // XML to text: the form's sections into WorkList5
    // Text to XML: the version's own no-data rules, in place of the form's.
    const NoDataRules *noData = nullptr;
    VersionLayout layout;  // the table the bodies read
    // The version has no layout of its data, and no bodies: only a report
    // without data converts, and one with data is refused as of no known
    // version.
    bool onlyWithoutData = false;
    // XML to text: the records the version's body reads, checked before it
    // runs, beside the form's own (ToTextRules::records).
    std::span<const XmlRecordRule> records;

    const DateWindow &Window(Direction d) const { return d == Direction::ToXml ? toXml : toText; }
};

// What the text-to-XML driver does with the no-data section before the
// data test. Its texts go ahead of the FTX body in the explanatory text; in
// every case but None the FTX section is moved to the end of the report.
enum class Ftx4Merge : std::uint8_t {
    MarksNoData,  // merged; a line of it makes the report one without data
    TextOnly,     // merged; what its lines do to the no-data mark: `ftx4Mark`
    FtxOnly,      // not read: only the FTX section moves
    TextWithoutData,  // merged only into a report without data (SodFields[15] "0"), the mark kept
    None,         // no merge step (a form step may merge on its own)
};

// What the lines of a section merged TextOnly do to the no-data mark.
enum class Ftx4Mark : std::uint8_t {
    Kept,       // nothing: the contents record's mark stands
    SetByLine,  // a line makes the report one without data
    Decides,    // the mark is cleared first: the report is without data exactly when the section has a line
};

// What stands in place of the data element; the first five are written when
// the report has no data (SodFields[15] "0").
enum class NoData : std::uint8_t {
    SectionCode,         // НетДанных with the code of a one-line no-data section, else "0"
    SectionCodeOrEmpty,  // the same, else an empty code; sought only under the form's code letters
    ZeroCode,            // НетДанных with code "0", the section not read
    Fixed,               // the line `noDataElement`, as it stands
    Nothing,             // neither the data element nor НетДанных
    DataAlways,          // never: the data element is written whatever the mark
    ByBody,              // the body runs whatever the mark and writes the data element, НетДанных or nothing
};

// The form's no-data section ("BEGIN_FORM F024_FTX4 FULL" .. "END_FORM
// F024_FTX4", found by name): how text to XML reads it and what stands in
// place of the data element, and the name XML to text writes the no-data
// lines under.
struct NoDataRules {
    std::string_view ftx4Section;  // empty: the form has none, and nothing is read
    // Sought in its place when the report holds no section of that name.
    std::string_view ftx4Fallback;
    Ftx4Merge merge = Ftx4Merge::MarksNoData;
    Ftx4Mark ftx4Mark = Ftx4Mark::Kept;  // TextOnly only
    // Sections merged after the FTX section ("PNOTE": "BEGIN_FORM PNOTE" ..
    // "END_FORM PNOTE"): their body lines follow the FTX lines and their own
    // lines become "--", as the FTX section's do.
    std::span<const std::string_view> ftxFollowers;
    NoData element = NoData::SectionCode;
    std::string_view noDataElement;  // Fixed: the whole line
    // A report without data gets neither Пояснение nor ПротоколКонтроля.
    bool bareNoData = false;
};

// What the form's Составитель holds besides what every form writes.
struct PreparerRules {
    // БИК and ОГРН are written only when the report gives them.
    bool codesWhenGiven = false;
    // From this report date on the head signs as ДолжнЛицоУполнПодпОтчет and
    // no chief accountant signs; before it the head signs as Руководитель,
    // with the chief accountant. Zero: the signatories go by the form's root
    // and codes as for every form.
    platform::Date officialSignsFrom{};
    // The head signs as ДолжнЛицоУполнПодпОтчет whatever the date (with
    // `officialSignsFrom` zero).
    bool officialSigns = false;
    // Writes the form's Контролер elements, after the signatories and
    // before Исполнитель.
    FormStep controllers = nullptr;
    // No chief accountant signs a report whose own form code (FormCode, not
    // the identity's) holds these letters.
    std::string_view noChiefAccountantUnder;
    // No chief accountant signs a report dated on or after this day (zero:
    // the date does not matter).
    platform::Date chiefAccountantBefore{};
    // No БИК is written.
    bool withoutBik = false;
    // No ОГРН is written.
    bool withoutOgrn = false;
    // The head of the internal control service signs (СлужбаКонтроля) in
    // place of the chief accountant.
    bool controlServiceSigns = false;
};

// A section whose texts Пояснение holds after those of the FTX section,
// chosen by the report's form code: the entry naming FormCode, else the one
// naming none. A section `later` that begins after the END line of
// `section` is read in its place.
struct ExplanationSection {
    std::string_view formCode;  // empty: every report no other entry names
    std::string_view section;   // found from its "BEGIN_FORM <section>" line
    std::string_view later;
};

// A form code of the contents record that the root's КодФормы carries as
// another (a variant's code with a letter behind it, known to the regulator
// without the letter).
struct CodeAlias {
    std::string_view recorded;
    std::string_view written;
};

// The form code and report kind a root start tag without ОКУД (a contents
// form code listed without one) writes in place of the contents record's;
// empty: the record's.
struct RootNames {
    std::string_view formCode;
    std::string_view reportKind;
};

struct ToXmlRules {
    // The refusal of a text with no "BEGIN_REPORT" line; empty: "Это не Quarn-file".
    std::string_view notQuarnRefusal;
    // The root's start tag, once the version is chosen, in place of the one
    // the contents step writes: a root of the form's own values.
    std::string (*rootTag)(const Context &ctx) = nullptr;
    // Whether the form treats the report apart (a report kind or attributes
    // of its own), asked as the contents step begins, on the header as the
    // header pass read it; the answer stays in ReportMarked for the steps after.
    bool (*marksReport)(const Context &ctx) = nullptr;
    std::string_view dataOpen;     // the data element's start tag, written whole
    // Writes the data element's start tag in place of `dataOpen`, for a tag
    // that carries values of the report.
    FormBody dataOpenHook = nullptr;
    std::string_view dataClose;
    // The body writes the data element's tags itself, or none: the driver
    // writes no start or end tag around it.
    bool bodyWritesDataElement = false;
    // The identity is set again after the header pass with "K" and letters
    // 2-3 of the report's own form code (forms with variants).
    bool identityFromFormCode = false;
    // From the header pass on FormCode is its K twin, "K" and its letters 2
    // and 3: a report coded F.. or G.. converts as the K report, in the
    // form's own steps and the frame's alike.
    bool formCodeAsK = false;
    // False for the older converters that take any namespace and report
    // date: no check, and the first version's body writes the data.
    bool checkVersion = true;
    // A period section ("PERIOD_DD") read before WriteXmlHeader: value 2 and 3
    // of its last line become ReportKindOverride and PeriodicityOverride.
    std::string_view periodSection;
    PreparerRules preparer;
    // Steps a form inserts: right after its identity is set (before the
    // header pass; it may settle the variant from the raw lines), between the
    // no-data merge and the data test, right after the data or no-data element.
    FormStep afterIdentity = nullptr;
    FormStep beforeDataTest = nullptr;
    FormStep afterData = nullptr;
    // On the complete, checked result in ResultText; what it throws fails the
    // call (a side file the form writes).
    FormStep afterResult = nullptr;
    // The result keeps blank output lines, each as an empty line.
    bool keepBlankLines = false;
    std::span<const ExplanationSection> explanationSections;
    // The form's sections whose lines are text, read whole, not values in
    // quotes (FTX, the protocol section and the sections above are text
    // already): a quote inside such a line is no fault of the line.
    std::span<const std::string_view> textSections;
    CodeAlias rootFormCode;
    // The contents form codes whose ОКУД is emptied once the placeholders
    // are set, and those whose root start tag carries no ОКУД.
    std::span<const std::string_view> okudClearedFor;
    std::span<const std::string_view> withoutOkudFor;
    RootNames rootWithoutOkud;
    // The form's rules for ВидОтчета, Периодичность and ОКУД of the root.
    report_kind::FormRules reportKind;
    // A protocol section ("KBL_PROT") read in place of the form's own ("K",
    // letters 2-3 of its code, "_PROT") when the report holds it: its BEGIN
    // and END lines move the bounds the search of the own one left.
    std::string_view protocolSection;
};

// How XML to text reads the namespace from the root's attribute text (the
// last record of the root's path decides).
enum class NamespaceFrom : std::uint8_t {
    Xmlns,       // the value of the attribute `xmlns`
    XmlnsWord,   // the first blank-separated word of that value
    XmlnsToken,  // the value of the last attribute named "xmlns" in any letter case
};

// What XML to text checks once the report is assembled, on the root's whole
// `xmlns` and its report date.
enum class Recheck : std::uint8_t {
    VersionAndDate,  // a version of the namespace must exist and admit the date
    None,
    DateIfKnown,     // the date only when the whole `xmlns` is a version's namespace
};

// The periodicity letter (contents value 14) of the text report; a report
// "по требованию" gets "T" and the periodicity "суточная" unless this says
// otherwise.
enum class PeriodLetter : std::uint8_t {
    OnDemandOnly,        // empty for every other report
    IrregularOrRegular,  // "N" and the periodicity "суточная" for "нерегулярная", otherwise "R"
    Irregular,           // "N" for every report, "по требованию" too (its periodicity still "суточная")
    Regular,             // "R" for every report, "по требованию" too (its periodicity kept as it is)
};

// A report kind and periodicity of the root that make "BNK_TYPE" other than
// "B"; a non-empty `pnkoPeriod` is written as "BNK_PNKO_PERIOD" beside it.
struct BankTypeRule {
    std::string_view kind;
    std::string_view periodicity;
    std::string_view bankType;
    std::string_view pnkoPeriod;
};

// A text the assembler writes for the reports of one form code.
struct CodeText {
    std::string_view formCode;
    std::string_view text;
};

// The contents record's ВидОтчета and Периодичность of the reports whose
// header form code has `letters` as its letters 2 and 3.
struct LettersKind {
    std::string_view letters;
    std::string_view kind;
    std::string_view periodicity;
};

// Where the explanatory text goes: for a report whose contents form code
// (КодФормы) is `contentsCode`, the section of the entry naming the header
// line's form code; the section "FTX" otherwise.
struct ExplanationPlace {
    std::string_view contentsCode;
    std::span<const CodeText> sections;
};

// What the assembler writes by the form into the text report's header.
struct AssemblyRules {
    PeriodLetter periodLetter = PeriodLetter::OnDemandOnly;
    std::span<const BankTypeRule> bankTypes;  // the first that holds counts
    // The contents record's periodicity of the reports of an identity code
    // (CurrentFormCode), whatever the XML says.
    std::span<const CodeText> periodicities;
    // ... and their kind and periodicity, whatever the XML says.
    std::span<const LettersKind> kinds;
    ExplanationPlace explanation;
    // The form code of the header line begins with "G" for a report dated
    // before this day, with "K" otherwise (zero: always "K").
    platform::Date gCodeBefore{};
    // The header line carries the identity code itself (CurrentFormCode: a
    // form whose codes the dispatcher knows with "G" and "F" only).
    bool identityCodeInHeader = false;
    // REKW has no "BNK_BIK" line.
    bool withoutBik = false;
    // The chief accountant's keys BNK_BUHDLG and BNK_BUH_FIO are written
    // only for a report dated before this day (zero: for every report).
    platform::Date chiefAccountantBefore{};
    // The OED's "OKUD"; empty: characters 2 to 8 of the root's name.
    std::string_view okud;
    // What of Пояснение's text (its end) goes to the explanatory section; null:
    // all of it. A form whose text holds the start in a section of its own,
    // which text to XML puts ahead again, leaves that start out.
    std::string_view (*explanationText)(const Context &ctx, std::string_view text) = nullptr;
};

struct ToTextRules {
    // Message when the namespace is not one of the versions; empty:
    // "версии МетаДанных<>" and the namespace of the first version this
    // direction knows.
    std::string_view refusal;
    NamespaceFrom namespaceFrom = NamespaceFrom::Xmlns;
    // The refusal is followed by the namespace that was read.
    bool refusalNamesNamespace = false;
    Recheck recheck = Recheck::VersionAndDate;
    // Message when the assembled report's `xmlns` is no version's; empty:
    // "в XML-file отсутствует версия МетаДанных".
    std::string_view recheckRefusal;
    // Reads a document whose root holds НетДанных in place of the version's
    // body, before the namespace is read: only the check after assembly
    // tests the namespace of such a document.
    FormStep noDataBody = nullptr;
    // The XML is tokenized and the identity set, and nothing else: the
    // result is empty, with code "0".
    bool convertsNothing = false;
    FailureClass tokenizerFailures = FailureClass::Utility;
    // False for the older converters that take any namespace and report
    // date: no check before the body or after assembly, and the first
    // version's body reads the data.
    bool checkVersion = true;
    // Steps a form inserts: right after its identity is set (it may settle
    // the variant from the node table), and right before its body runs.
    FormStep afterIdentity = nullptr;
    FormStep beforeBody = nullptr;
    // The records every version's body reads (core/xml_records.h), checked
    // right before the body runs.
    std::span<const XmlRecordRule> records;
    AssemblyRules assembly;
};

// How recognition tells an XML report of the form by its root "<Ф0409"
// and the form's number.
struct XmlKindRule {
    std::string_view kind;                    // ВидОтчета
    std::array<std::string_view, 2> periods;  // accepted Периодичность; none: not tested
    std::int32_t key = 0;
    bool anyKind = false;                     // ВидОтчета not tested
};
// A mark of an XML report's root element: its name ("Ф" and a form's name),
// or the whole value of its КодФормы or ВидОтчета.
enum class XmlMarkKind : std::uint8_t { None, Root, FormCode, ReportKind };
struct XmlMark {
    XmlMarkKind kind = XmlMarkKind::None;
    std::string_view value;
};
constexpr XmlMark RootMark(std::string_view name) { return {XmlMarkKind::Root, name}; }
constexpr XmlMark FormCodeMark(std::string_view code) { return {XmlMarkKind::FormCode, code}; }    // КодФормы
constexpr XmlMark ReportKindMark(std::string_view kind) { return {XmlMarkKind::ReportKind, kind}; } // ВидОтчета

// A rule on the root element: it holds when the root has its marks.
struct XmlAnywhereRule {
    std::int32_t order = 0;
    XmlMark first;
    XmlMark second;  // None: the first alone decides
};

struct XmlRecognition {
    // A root that begins so is told apart by the first element's ВидОтчета
    // and Периодичность: the last rule that holds gives the key, and none
    // holding leaves the report unrecognised.
    std::span<const XmlKindRule> kinds;
    bool kindsIgnoreCase = false;  // ВидОтчета in any letter case
    // Without kinds, an irregular report gets the key with the digit 1
    // appended, unless this keeps the form's own.
    bool irregularKeepsKey = false;
    // Rules that give this form's key over what the root's window gave.
    // The rules of all dispatched forms are tested together by ascending
    // `order`, and the last that holds wins, so a later order overrides an
    // earlier one. Orders are unique across forms and go in steps of ten,
    // so a new rule can be put between two.
    std::span<const XmlAnywhereRule> anywhere;
};

struct FormDescriptor {
    std::int32_t key = 0;         // the form key; XML to text works under it
    std::string_view number;      // the form's number in paths and section names ("708")
    std::string_view codeLetters; // sections are sought only when FormCode holds these
    // ... and holds them as its letters 2 and 3 ("KUD" for "UD"); the
    // no-data section is still sought wherever FormCode holds them.
    bool codeLettersSecond = false;
    // Its root and form codes (the dispatcher's form code table is the codes
    // of the dispatch lines' text-to-XML descriptors).
    FormIdentity identity;
    // What the drivers set the identity with: the code (CodeSet) or the mark (ByMark).
    std::string_view identityCode;
    std::span<const FormVersion> versions;
    NoDataRules noData;
    ToXmlRules toXml;
    ToTextRules toText;
    XmlRecognition recognition;
};

// The version a conversion runs, the one choice of both drivers: of the
// versions the direction knows under `ns`, the one whose window admits
// `date`, else the last of them. `version` is nullptr when the direction
// knows no version of `ns`; `admitted` tells whether its window admits the
// date (false without one); `shared`, whether the date was needed to choose.
struct VersionChoice {
    const FormVersion *version = nullptr;
    bool admitted = false;
    bool shared = false;
};
// The no-data rules a version runs with: its own, else the form's.
inline const NoDataRules &NoDataOf(const FormDescriptor &form, const FormVersion &version) {
    return version.noData ? *version.noData : form.noData;
}

VersionChoice ChooseVersion(const FormDescriptor &form, Direction direction, std::string_view ns,
                            const std::optional<platform::Date> &date);

}  // namespace quarnxml
