// Large reports for the benchmarks, as the library takes them (windows-1251,
// CR LF), built from the shape of the corpus reports.
#pragma once

#include <string>

namespace quarnxml::bench {

// A form 0409024 text report with `lines` auditor lines ("F024B"): auditors
// of all five groups, every second one with a continuation line.
std::string Report024Text(int lines);
// A form 0409708 text report with `lines` specialist lines ("F708"): workers,
// each followed by a certificate line that continues it and a function line.
std::string Report708Text(int lines);
// A form 0409708 XML report whose node table holds `records` records: the
// frame and data rows (licences, workers, certificates, functions).
std::string Report708Xml(int records);
// A form 0409250 text report of version v4.0.4.5 with `territories`
// territories of 20 payment systems in each section (physical and legal
// persons with their cards in section 1, subsection 1 in section 3), in
// descending code order.
std::string Report250Text(int territories);
// A form 0409250 XML report of version v4.0.4.5 with `territories`
// territories in each section: payment systems of physical and legal persons
// with their cards, territory totals, subsections 1 and 2 of section 3.
std::string Report250Xml(int territories);
// A form UP4 text report of planned obligations ("UP4A") with `lines`
// lines: creditors of three obligations each, a first line and two
// continuation lines.
std::string ReportUP4Text(int lines);
// A form UP5B text report whose "UP5_21" holds `lines` rows: borrowers of a
// hundred blocks each, a block the rows "01" to "16" and a "56" row (the
// last borrower as many as the rows make), beside one "UP5_11" and one
// "UP5_31" line per borrower: a borrower's items go to its blocks alone.
std::string ReportUP5BText(int lines);
// A form 800I XML report of `participants` participants (at most 1,000), each
// with a value in every row of sections 1 to 3 of sub-form 805, and the
// category totals of those sections.
std::string Report800IXml(int participants);

}  // namespace quarnxml::bench
