// Helpers for conversions in both directions, and the form-independent views
// of a report's data that the round-trip tests compare.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/identity.h"
#include "quarnxml/convert.hpp"

namespace quarnxml::test {

// One conversion of a report, whether its form key converts both ways (both
// of its entries are connected), and whether its XML-to-text converter is
// one that converts nothing.
struct FormConversion {
    Conversion result;
    bool bothWays = false;
    bool convertsNothing = false;
};
FormConversion ConvertForm(std::string_view input);
// The identity of the form key's descriptor (its text-to-XML one where it has both).
const FormIdentity &IdentityOf(std::int32_t key);

// The documents of an XML result, each from its declaration on: a result may
// hold a second document behind the first.
std::vector<std::string_view> XmlDocuments(std::string_view xml);
// The no-data mark of a Quarn text (value 15 of its contents record's last
// line); "?" when it has no contents record.
std::string ContentsNoDataMark(std::string_view text);

// A Quarn result (code page 866) as the windows-1251 text the other direction reads.
std::string OemToAnsi(std::string_view text);

// A conversion there and back, both results as windows-1251 (a text result
// read from code page 866).
struct Trip {
    std::string there;
    std::string back;
};
// Converts `input`, then its result; a step that does not give "0" fails the
// test fatally, so a caller that must stop there wraps the call in
// ASSERT_NO_FATAL_FAILURE.
void ThereAndBack(std::string_view input, Trip &trip);
// The text between the first `open` and the first `close` after it, both included; empty when absent.
std::string Between(std::string_view text, std::string_view open, std::string_view close);
// Every line of `text` that contains `part`, joined with "\n".
std::string LinesWith(std::string_view text, std::string_view part);
// The text with the first occurrence of `from` replaced by `to`.
std::string ReplaceFirst(std::string_view text, std::string_view from, std::string_view to);

// --- Quarn text -------------------------------------------------------------

// One row of a section: its quoted values in order (a line without quotes is
// one value, the line trimmed).
using QuarnRow = std::vector<std::string>;
// Every section of a Quarn report by name: the lines between "BEGIN_FORM X"
// and the next "END_FORM X", as rows. A name seen twice keeps both bodies.
using QuarnSections = std::map<std::string, std::vector<QuarnRow>>;

QuarnSections ReadQuarnSections(std::string_view text);
// The sections that hold the form's data: all but the frame's own (REKW,
// SOD_*, OED_*, K*_PROT, FTX and the no-data sections *_FTX4).
QuarnSections DataSections(const QuarnSections &all);
bool IsFrameSection(std::string_view name);

// What a round trip did to the data sections, one line per fault (UTF-8); empty when
// every row came back. Rows are matched one to one within their section,
// in any order; a row is kept when the row it is matched with has every
// value the original has, in the same place. A value that comes back where
// the original was empty (a continuation line's key, filled in by the reader)
// is no loss. Of the rows without a match, an original row and a returned
// one that holds at least half of its non-empty values in their places are
// one row changed: each of its values that did not come back is a line
// "<section> "<first value>": value <n> "<was>" -> "<is>"". Any other
// original row without a match is lost ("<section>: lost <row>"), any other
// returned row invented ("<section>: invented <row>").
std::vector<std::string> CompareDataSections(const QuarnSections &before, const QuarnSections &after);

// A value of a report and its place, and where it is written in the report
// (`offset`, `length`: the bytes between its quotes, or a text's bytes).
struct PlacedValue {
    std::string place;
    std::string value;
    std::size_t offset = 0, length = 0;
};

// Every value of the value lines inside sections, as written (escapes kept);
// the place is the section's name and the value's number ("REKW 2").
std::vector<PlacedValue> QuarnValues(std::string_view text);
// A value as the text format means it: "~~" a tilde, "~^" a double quote.
std::string QuarnUnescaped(std::string_view value);

// --- XML ----------------------------------------------------------------------

// Every attribute value and every text of an XML document, decoded (a text
// with its blanks collapsed); the place is the element path from the root
// with "@" and the attribute's name, or "#" for a text
// ("Ф0409708/Составитель@СокрНаимен").
std::vector<PlacedValue> XmlValues(std::string_view xml);

// The root's children a view of an XML report lists: the data element(s)
// (every child but Составитель, НетДанных, Пояснение, ПротоколКонтроля and
// ИнфПК), the frame's Составитель, НетДанных, Пояснение, ПротоколКонтроля and
// ИнфПК (with the root's attributes on a line of the root's own), or both.
enum class ElementView : std::uint8_t { Data, Frame, DataAndFrame };
// Whether a root's child of this name is the frame's (Составитель, НетДанных,
// Пояснение, ПротоколКонтроля, ИнфПК) rather than data.
bool IsFrameElement(std::string_view name);

// The content of the root's children a view lists, one line per element,
// sorted: the element's ancestors from the root's child down and the element
// itself, each as its name and its non-empty attributes in name order
// ("Г[А=1]"), then its text with blanks collapsed; the root's child shows its
// attributes on its own line and its name alone on its descendants'. An
// element that holds nothing (no non-empty attribute, no text, no listed
// child) is not listed, as an empty attribute is not. Predefined entities are
// decoded; attribute order, blanks, quotes and self-closing tags do not show.
std::vector<std::string> XmlElements(std::string_view xml, ElementView view);
// The view of the data element(s).
std::vector<std::string> XmlDataElements(std::string_view xml);
// What a round trip did to the elements of a view, one line per fault
// (UTF-8), sorted; empty when the two views are equal as multisets. Where
// the first document's root has no УникИдОЭС, the second's is that call's
// own and not compared. Where
// one element of a place (its ancestors and name) is lost and one gained,
// it changed: each value that differs is a line "~ <place> @<attribute>: <was>
// -> <is>" ("#" the text; an absent value empty). Other lines lost are
// "- <line>", gained "+ <line>".
std::vector<std::string> CompareXmlElements(std::string_view before, std::string_view after, ElementView view);

// The lines of `a` missing from `b` ("-") and of `b` missing from `a` ("+"),
// as multisets; empty when equal.
std::vector<std::string> CompareLines(const std::vector<std::string> &a, const std::vector<std::string> &b);

}  // namespace quarnxml::test
