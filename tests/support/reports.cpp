/*
 * Builds small reports in both formats and cuts pieces out of converted ones, so that a test can
 * state just the rows it is about. QuarnReport and XmlReport put the given content into a fixed
 * frame, and QuarnSection and QuarnSectionWith make sections fit to go into QuarnReport. SectionOf
 * and SectionText take a whole conversion and pass its result through OemToAnsi first, while
 * SectionRows expects text that is already in windows-1251.
 */
#include "support/reports.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/line_list.h"
#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/roundtrip.h"

namespace quarnxml::test {

std::string QuarnReport(std::string_view code, std::string_view okud, std::string_view ns, std::string_view sections,
                        std::string_view date, std::string_view noData) {
    // The contents section is named by the code without its first character: "KRM" gives SOD_RM.
    // An empty code makes substr throw.
    const std::string c(code), letters(code.substr(1)), o(okud);
    std::string text = "BEGIN_REPORT " + c + " " + std::string(date) + " " + std::string(date) +
                       " 09:15 01.01.2016 0012/0000 Банк\r\n"
                       "BEGIN_FORM REKW FULL\r\n\"BNK_REGN\",\"0012\"\r\nEND_FORM REKW 0\r\n";
    // The sections are split and written back line by line, so that the lines get CR LF here.
    platform::LineList body;
    body.SetText(sections);
    for (const platform::TextView l : body) text += l + "\r\n";
    // noData is the record's 15th value, the one ContentsNoDataMark reads at index 14; a value
    // added or removed before it would shift it.
    text += "BEGIN_FORM SOD_" + letters + " FULL\r\n\"" + o + "\",\"" + o + "\",\"" + std::string(ns) +
            "\",\"ОЭС\",\"Отчет\",\"месячная\",\"QUARN\",\"1.0\",\"01.01.2016\",\"4.17\",\"01.12.2018\",\"\","
            "\"1A2B3C4D-0000-1111-2222-333344445555\",\"R\",\"" + std::string(noData) + "\"\r\n"
            "END_FORM SOD_" + letters + " 0\r\nEND_REPORT 0\r\n";
    return text;
}

std::string XmlReport(std::string_view root, std::string_view rootAttrs, std::string_view content) {
    const std::string r(root);
    // No line end is added after the content, so it has to bring its own if ИнфПК is to start a
    // line.
    return "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<" + r + " " + std::string(rootAttrs) +
           ">\r\n<Составитель ВидОрг=\"КО\" КодОрг=\"12\"/>\r\n" + std::string(content) +
           "<ИнфПК ИмяПК=\"QUARN\" ДатаВерсииМета=\"2016-01-01\" ДатаВерсииПК=\"2018-12-01\"/>\r\n</" + r + ">\r\n";
}

std::string WithReportDate(std::string_view report, std::string_view date) {
    std::size_t from = std::string_view::npos, to = std::string_view::npos;
    if (report.starts_with("BEGIN_REPORT ")) {
        // In "BEGIN_REPORT KRM 01.04.2019 ..." the second blank is at 16, so the date runs from 17
        // up to the blank at 27.
        from = report.find(' ', report.find(' ') + 1);
        if (from != std::string_view::npos) to = report.find(' ', ++from);
    } else if (constexpr std::string_view attr = "ОтчДата=\""; (from = report.find(attr)) != std::string_view::npos) {
        from += attr.size();
        to = report.find('"', from);
    }
    // `to` is still npos when the date has no start as well as when it has no end, so one test
    // covers both formats.
    if (to == std::string_view::npos) throw std::invalid_argument("a report without a report date");
    std::string out(report);
    return out.replace(from, to - from, date);
}

bool ElementsNested(std::string_view xml) {
    std::vector<std::string_view> open;
    for (std::size_t p = xml.find('<'); p != std::string_view::npos; p = xml.find('<', p + 1)) {
        const std::size_t e = xml.find('>', p);
        if (e == std::string_view::npos) return false;
        const std::string_view tag = xml.substr(p + 1, e - p - 1);
        if (tag.starts_with('?') || tag.ends_with('/')) continue;
        const bool closing = tag.starts_with('/');
        std::string_view name = closing ? tag.substr(1) : tag;
        name = name.substr(0, name.find_first_of(" \t\r\n"));
        if (!closing) {
            open.push_back(name);
        } else {
            // An end tag with nothing open fails too; back() on an empty vector would be
            // undefined.
            if (open.empty() || open.back() != name) return false;
            open.pop_back();
        }
    }
    // Names left here were never closed. A text without tags passes.
    return open.empty();
}

std::string DataLines(std::string_view xml, std::string_view open, std::string_view close) {
    platform::LineList lines;
    lines.SetText(xml);
    std::string out;
    bool in = false;
    for (const platform::TextView l : lines) {
        // Both marks are tested on the same line, so an element written on one line gives just
        // that line. Without `open` the result is empty; without `close` it runs to the end.
        if (l.find(open) != std::string::npos) in = true;
        if (!in) continue;
        out += l + "\n";
        if (l.find(close) != std::string::npos) break;
    }
    return out;
}

std::string ConvertedDataLines(std::string_view report, std::string_view open, std::string_view close) {
    const Conversion r = RunConversion(report);
    // EXPECT rather than ASSERT, which needs a function returning void; after a failure the lines
    // are still cut from whatever came out.
    EXPECT_EQ(r.code, "0") << r.message;
    return DataLines(r.result, open, close);
}

std::string QuarnSection(std::string_view name, std::string_view lines) {
    return "BEGIN_FORM " + std::string(name) + " FULL\r\n" + std::string(lines) + "END_FORM " + std::string(name) +
           " 0\r\n";
}

std::string QuarnSectionWith(std::string_view name, const std::vector<std::string> &lines) {
    std::string body;
    for (const std::string &l : lines) body += l + "\r\n";
    return QuarnSection(name, body);
}

std::vector<std::string> SectionRows(std::string_view text, std::string_view name) {
    platform::LineList lines;
    // A missing section makes Between return an empty text, and so no rows.
    lines.SetText(Between(text, "BEGIN_FORM " + std::string(name) + " FULL", "END_FORM " + std::string(name)));
    std::vector<std::string> rows;
    for (const platform::TextView l : lines)
        if (l.starts_with("\"")) rows.push_back(l);
    return rows;
}

std::string SectionOf(const Conversion &c, std::string_view name) {
    const std::string text = OemToAnsi(c.result);
    const std::string begin = "BEGIN_FORM " + std::string(name) + " FULL\r\n";
    const std::size_t from = text.find(begin);
    // A word of its own, since a section that is there without lines gives an empty text.
    if (from == std::string::npos) return "absent";
    const std::size_t to = text.find("END_FORM " + std::string(name) + " 0", from);
    return WithLf(text.substr(from + begin.size(), to - from - begin.size()));
}

std::string SectionText(const Conversion &c, std::string_view name) {
    const std::string n(name);
    return Between(OemToAnsi(c.result), "BEGIN_FORM " + n + " FULL", "END_FORM " + n + " 0");
}

}  // namespace quarnxml::test
