// The description of one form variant. Every variant with a converter is one
// constant FormDescriptor in its form's source file
// (forms/<subsystem>/form0409NNN.cpp, named kForm<number>); its dispatch row
// (dispatch_table.cpp) points at it for each direction it converts, and the
// two drivers (quarn_to_xml.h, xml_to_quarn.h) run the shared steps and call
// back into the form only through the fields below. A field left empty means
// "as every form does".
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/context.h"
#include "core/errors.h"
#include "core/identity.h"
#include "platform/calendar.h"

namespace quarnxml {

struct FormDescriptor;

// A step a form adds to a driver, or a body writing the form's own data.
using FormStep = void (*)(Context &ctx, const FormDescriptor &form);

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

    bool Admits(const platform::Date &date) const;
};

constexpr DateWindow From(platform::Date floor) { return {true, floor, {}}; }
constexpr DateWindow Before(platform::Date ceiling) { return {true, {}, ceiling}; }
constexpr DateWindow Between(platform::Date floor, platform::Date ceiling) { return {true, floor, ceiling}; }

// One metadata version of the regulator's XML: its namespace, the dates it
// admits in each direction and the bodies that write or read its data.
// Versions sharing a namespace have windows that do not overlap in a
// direction, so the report date picks one.
struct FormVersion {
    std::string_view ns;
    DateWindow toXml;
    DateWindow toText;
    FormStep writeData = nullptr;  // text to XML: the data element's content
    FormStep readData = nullptr;   // XML to text: the form's sections into WorkList5

    const DateWindow &Window(Direction d) const { return d == Direction::ToXml ? toXml : toText; }
};

// What the text-to-XML driver does with the no-data section before the
// data test. Its texts go ahead of the FTX body in the explanatory text; in
// every case but None the FTX section is moved to the end of the report.
enum class Ftx4Merge : std::uint8_t {
    MarksNoData,  // merged; a line of it makes the report one without data
    TextOnly,     // merged; the no-data mark stays as the contents record says
    FtxOnly,      // not read: only the FTX section moves
    None,         // no merge step (a form step may merge on its own)
};

// What stands in place of the data element when the report has no data.
enum class NoData : std::uint8_t {
    SectionCode,         // НетДанных with the code of a one-line no-data section, else "0"
    SectionCodeOrEmpty,  // the same, else an empty code; sought only under the form's code letters
    ZeroCode,            // НетДанных with code "0", the section not read
};

// The form's no-data section ("BEGIN_FORM F024_FTX4 FULL" .. "END_FORM
// F024_FTX4"): how text to XML reads it, and the name XML to text writes
// the no-data lines under.
struct NoDataRules {
    std::string_view section;  // empty: the form has none, and nothing is read
    Ftx4Merge merge = Ftx4Merge::MarksNoData;
    NoData element = NoData::SectionCode;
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
    // Writes the form's Контролер elements, after the signatories and
    // before Исполнитель.
    FormStep controllers = nullptr;
};

struct ToXmlRules {
    std::string_view dataOpen;     // the data element's start tag, written whole
    // Writes the data element's start tag in place of `dataOpen`, for a tag
    // that carries values of the report.
    FormStep dataOpenHook = nullptr;
    std::string_view dataClose;
    // The identity setter is called again after the header pass with "K" and
    // letters 2-3 of the report's own form code (forms with variants).
    bool identityFromFormCode = false;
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
};

struct ToTextRules {
    // Message when the namespace (the first quoted value of the root
    // element's attributes) is not one of the versions; empty: "версии
    // МетаДанных<>" and the namespace of the first version this direction knows.
    std::string_view refusal;
    FailureClass tokenizerFailures = FailureClass::Utility;
    // False for the older converters that take any namespace and report
    // date: no check before the body or after assembly, and the first
    // version's body reads the data.
    bool checkVersion = true;
    // Steps a form inserts: right after its identity is set (it may settle
    // the variant from the node table), and right before its body runs.
    FormStep afterIdentity = nullptr;
    FormStep beforeBody = nullptr;
};

struct FormDescriptor {
    std::int32_t key = 0;         // the form key; XML to text works under it
    std::string_view number;      // the form's number in paths and section names ("708")
    std::string_view codeLetters; // sections are sought only when FormCode holds these
    const IdentitySetter *setter = nullptr;
    std::string_view setterCode;
    std::span<const FormVersion> versions;
    NoDataRules noData;
    ToXmlRules toXml;
    ToTextRules toText;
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
VersionChoice ChooseVersion(const FormDescriptor &form, Direction direction, std::string_view ns,
                            const std::optional<platform::Date> &date);

}  // namespace quarnxml
