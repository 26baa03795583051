// The round trip of one report and its judge: what a trip there and back
// did to the report's data, and the table of the losses that are by design.
// The corpus round trip and the tests that vary corpus reports judge their
// trips with the same table.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "quarnxml/convert.hpp"
#include "support/corpus.h"
#include "support/roundtrip.h"

namespace quarnxml::test {

// The side a round trip starts from.
enum class From : std::uint8_t {
    Text,  // text -> XML -> text
    Xml,   // XML -> text -> XML
};

// The fault lines of a trip (UTF-8):
//   "<section>: lost <row>", "<section>: invented <row>",
//   "<section> "<first value>": value <n> "<was>" -> "<is>""  a data row of a text trip (CompareDataSections);
//   "- <element line>", "+ <element line>",
//   "~ <place> @<attribute>: <was> -> <is>"                     an element of an XML trip, or of the frame of a
//                                                               text trip (CompareXmlElements);
//   "back: <code> <message>"                                    the way back refused by the version rules, or
//                                                               for a value that is no date;
//   "again: <code> <message>"                                   the text that came back refused on its way to XML.
struct Exception {
    std::string_view form;
    From from;
    // The fault lines it explains: patterns separated by "|", each matching a
    // whole line, "*" any run of characters and "[*]" one element's attributes.
    // A pattern names what it covers: an element's place and attribute, or the
    // element kind lost or gained; a section and value number, or the section's
    // lost or invented lines.
    std::string_view faults;
    // What does not come back, as the README's list of what the system does not do says it (phrases separated
    // by "|", each of them in the list).
    std::string_view lost;
    std::string_view why;
    std::span<const std::string_view> cases = {};  // the case names ("0409024/x.txt"); none: every case
    // The changes of the variation tests whose variants show the loss (their names, "(a) an attribute removed",
    // separated by "|"): a loss of what no corpus report leaves out, explained only on those variants' trips and
    // not asked of the corpus round trip. Empty: a loss of the corpus's own trips.
    std::string_view variations = {};
};

// The form of a row whose loss is the frame's, which every form shares.
inline constexpr std::string_view kEveryForm = "*";

// The losses of the corpus's round trips that are by design, each with the
// README's words for it.
std::span<const Exception> RoundTripExceptions();

// A whole line against one pattern: "*" is any run of characters, but in
// "[*]" (an element's attributes) a run without " / ": it names one element,
// not its descendants.
bool Matches(std::string_view pattern, std::string_view line);

// A report's round trip: the fault lines it shows, and what no row can excuse.
struct JudgedTrip {
    std::string name;  // the corpus case it comes from
    From from = From::Text;
    std::vector<std::string> faults;  // UTF-8
    std::vector<std::string> wrong;   // UTF-8
    std::string variation;            // the change of the variant it is the trip of; empty: a corpus report's
};

// The trip of a variant made by the change `change` (its name).
std::optional<JudgedTrip> OfVariant(std::optional<JudgedTrip> trip, std::string_view change);
// Whether a row's `variations` names `change`.
bool NamesVariation(const Exception &e, std::string_view change);

// A refusal the version rules of the other direction give.
bool IsVersionRefusal(const Conversion &c);
// A refusal of a value that is no date.
bool IsDateRefusal(const Conversion &c);

// The conversions the trips of one report and its variants share, each by
// the text it converts: many a variant goes back from the very text the
// report itself goes back from. It keeps the first few it makes.
class SharedConversions {
public:
    Conversion Of(const std::string &input);

private:
    std::vector<std::pair<std::string, Conversion>> known_;
};

// The round trip of `input` (XML when `xml`), whose first conversion gave
// `first`; nothing when its form does not convert both ways or `first` is
// no "0". What comes back is compared with `before`, the input where none
// is given: XML -> text -> XML compares every element; text -> XML -> text
// the rows of the data sections, and the frame of the XML once more from
// the text that came back. A result holding a second document goes back
// from the first. The conversions after the first are taken from `shared`
// where one is given.
std::optional<JudgedTrip> RoundTripOf(std::string name, bool xml, std::string_view input, const FormConversion &first,
                                      std::optional<std::string_view> before = std::nullopt,
                                      SharedConversions *shared = nullptr);
// The same of a corpus case.
std::optional<JudgedTrip> RoundTrip(const CorpusCase &c);

// A table of exceptions as trips use it: which fault lines its rows explain,
// and which rows have explained one.
class ExceptionTable {
public:
    explicit ExceptionTable(std::span<const Exception> rows);

    // The fault lines of `t` that no row explains; every row that explains
    // one is noted as used for the trip's case.
    std::vector<std::string> Unexplained(const JudgedTrip &t);
    // Each row that explained no fault line of a case it names (or none at
    // all, when it names none), as a line saying so.
    std::vector<std::string> Unused() const;

private:
    std::span<const Exception> rows_;
    std::vector<std::vector<std::string>> patterns_;  // of each row, UTF-8
    std::set<std::pair<const Exception *, std::string>> used_;
};

// What is wrong with a set of trips under a table: what a trip may not do,
// every fault line no row explains, and every row that explains no fault
// line of a case it names (or none at all, when it names none).
std::vector<std::string> Judge(std::span<const JudgedTrip> trips, std::span<const Exception> table);

}  // namespace quarnxml::test
