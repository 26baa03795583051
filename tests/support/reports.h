// Small Quarn reports for focused tests, and a check of element nesting.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "quarnxml/convert.hpp"

namespace quarnxml::test {

// A Quarn report of form code `code` ("KRM") dated `date`, with the given
// sections between its header and its contents section; `noData` is the
// contents record's no-data mark. Lines end with CR LF.
std::string QuarnReport(std::string_view code, std::string_view okud, std::string_view ns, std::string_view sections,
                        std::string_view date = "01.04.2019", std::string_view noData = "");

// An XML report of root `root` ("Ф0409157") with the root's attributes
// `rootAttrs` (its namespace among them), a bare Составитель, the elements
// `content` and ИнфПК. Lines end with CR LF.
std::string XmlReport(std::string_view root, std::string_view rootAttrs, std::string_view content);

// `report` with another report date: the third word of a text report's first
// line, or the value of an XML report's first ОтчДата; throws where there is none.
std::string WithReportDate(std::string_view report, std::string_view date);

// Whether every end tag in `xml` closes the element opened last (the
// declaration and empty elements aside) and every element is closed.
bool ElementsNested(std::string_view xml);

// The data element of a converted report: from the line holding `open` to
// the line holding `close`, lines joined with "\n".
std::string DataLines(std::string_view xml, std::string_view open, std::string_view close);
// The data element of `report` converted to XML, as DataLines gives it; the
// conversion must give "0".
std::string ConvertedDataLines(std::string_view report, std::string_view open, std::string_view close);

// A Quarn section of these body lines (each ending in CR LF).
std::string QuarnSection(std::string_view name, std::string_view lines);
// The same of these lines, each given without its line end.
std::string QuarnSectionWith(std::string_view name, const std::vector<std::string> &lines);
// The value lines (those that start with a quote) of section `name` of a
// windows-1251 text report.
std::vector<std::string> SectionRows(std::string_view text, std::string_view name);
// The body lines of a section of a converted text report, in windows-1251,
// each followed by "\n"; "absent" when the report has no such section.
std::string SectionOf(const Conversion &c, std::string_view name);
// A section of a converted text report in windows-1251, from its BEGIN_FORM
// line to its END_FORM line, line ends kept; empty when it has none.
std::string SectionText(const Conversion &c, std::string_view name);

}  // namespace quarnxml::test
