// The description of one converter entry. Every form variant with a
// converter is one constant FormDescriptor in its form's source file
// (forms/<subsystem>/form0409NNN.cpp, named kForm<number>); the two drivers
// (quarn_to_xml.h, xml_to_quarn.h) run the shared steps and call back into the
// form only through the fields below. A field left empty means "as every
// form does".
#pragma once

#include <cstdint>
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
};

constexpr DateWindow From(platform::Date floor) { return {true, floor, {}}; }
constexpr DateWindow Before(platform::Date ceiling) { return {true, {}, ceiling}; }
constexpr DateWindow Between(platform::Date floor, platform::Date ceiling) { return {true, floor, ceiling}; }

// One metadata version of the regulator's XML: its namespace, the dates it
// admits in each direction and the bodies that write or read its data.
struct FormVersion {
    std::string_view ns;
    DateWindow toXml;
    DateWindow toText;
    FormStep writeData = nullptr;  // text to XML: the data element's content
    FormStep readData = nullptr;   // XML to text: the form's sections into WorkList5
};

// How the no-data (FTX4) section joins the explanatory text before the data.
enum class Ftx4Merge : std::uint8_t {
    Core,    // MergeFtx4Section: its lines also make the report a no-data report
    Inline,  // the same merge of `ftx4Section`, leaving the no-data mark alone
    None,
};

// What stands in place of the data element when the report has no data.
enum class NoData : std::uint8_t {
    Core,    // WriteNoDataElement
    Inline,  // one `ftx4Section` line gives the code, otherwise an empty code
};

struct ToXmlRules {
    bool built = false;            // the form has a text-to-XML entry
    std::string_view dataOpen;     // the data element's start tag, written whole
    // Writes the data element's start tag in place of `dataOpen`, for a tag
    // that carries values of the report.
    FormStep dataOpenHook = nullptr;
    std::string_view dataClose;
    Ftx4Merge merge = Ftx4Merge::Core;
    NoData noData = NoData::Core;
    std::string_view ftx4Section;  // section name for the inline merge and no-data element
    // The identity setter is called again after the header pass with "K" and
    // letters 2-3 of the report's own form code (forms with variants).
    bool identityFromFormCode = false;
    // False for the older converters that take any namespace and report
    // date: no check, and the first version's body writes the data.
    bool checkVersion = true;
    // A period section ("PERIOD_DD") read before WriteXmlHeader: value 2 and 3
    // of its last line become ReportKindOverride and PeriodicityOverride.
    std::string_view periodSection;
    // Steps a form inserts: right after its identity is set (before the
    // header pass; it may settle the variant from the raw lines), before
    // WriteXmlHeader (after the header pass and the Quarn check), between the
    // FTX4 merge and the data test, right after the data or no-data element.
    FormStep afterIdentity = nullptr;
    FormStep beforeXmlHeader = nullptr;
    FormStep beforeDataTest = nullptr;
    FormStep afterData = nullptr;
};

struct ToTextRules {
    bool built = false;
    // Message when the namespace (the first quoted value of the root
    // element's attributes) is not one of the versions; empty: "версии
    // МетаДанных<>" and the namespace of the first version this direction knows.
    std::string_view refusal;
    // Scratch files the body writes; deleted with the core's at the end.
    std::span<const std::string_view> bodyFiles;
    FailureClass tokenizerFailures = FailureClass::Utility;
    // Keep the key the dispatcher gave instead of the form's own.
    bool keepDispatchedKey = false;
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
    std::int32_t key = 0;         // the form key the XML-to-text entry works under
    std::string_view number;      // the form's number in paths and section names ("708")
    std::string_view codeLetters; // sections are sought only when FormCode holds these
    const IdentitySetter *setter = nullptr;
    std::string_view setterCode;
    std::span<const FormVersion> versions;
    ToXmlRules toXml;
    ToTextRules toText;
    const void *extra = nullptr;  // the form's own constants, for its bodies
};

// The version whose namespace is `ns` and whose window in the direction
// admits `date`; nullptr when none. `nsKnown` tells whether some version of
// the direction has the namespace at all.
const FormVersion *FindVersion(const FormDescriptor &form, std::string_view ns, const platform::Date &date,
                               bool toXml, bool &nsKnown);
bool KnowsNamespace(const FormDescriptor &form, std::string_view ns, bool toXml);

}  // namespace quarnxml
