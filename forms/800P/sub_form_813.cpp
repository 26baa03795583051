/*
 * Builds the two parts of 813 that need more than a row table, reading lines through the
 * SectionWriter and adding XML to it. One function gathers attributes from several lines before
 * writing a single element; the other writes tags as it goes and takes back those that stayed
 * empty.
 */
#include "forms/800P/sub_form_813.h"

#include "core/dates.h"
#include "core/text.h"

namespace quarnxml::form800p {

void Write813H6V10(SectionWriter &w) {
    std::string pieces[std::size(kH6V10Pieces)];
    bool any = false;
    for (const SectionLine &l : w.Read("F813")) {
        for (std::string_view row : kH6RowsV10) {
            // The closing quote and comma belong to the prefix, so row "8" does not also match a
            // line of "8.1".
            if (!StartsWith(l.text, "\"" + std::string(row) + "\",\"")) continue;
            any = true;
            for (std::size_t p = 0; p < std::size(kH6V10Pieces); ++p)
                if (kH6V10Pieces[p].row == row && !l[kH6V10Pieces[p].value].empty())
                    pieces[p] = AttrText(kH6V10Pieces[p].name, l[kH6V10Pieces[p].value]);
        }
    }
    if (!any) return;
    std::string line = "<Данные ";
    // Attributes follow the order of kH6V10Pieces, whatever the order of the lines.
    for (const std::string &p : pieces) line += p;
    w.Add("<Ф813_Р1_Н6>");
    w.Add(line + "/>");
    w.Add("</Ф813_Р1_Н6>");
}

void Write813Part3(SectionWriter &w) {
    const std::vector<SectionLine> lines = w.Read("F813_R3");
    if (lines.empty()) return;
    const Date report = ParseReportDate(IsoDateToDotted(w.ctx.ReportDate), w.ctx.Today);
    const bool lastYear = w.version.quartersOfLastYearInJanuary && report.month == 1 && report.day == 1;
    // With lastYear set, a report of 01.01.2021 gives 01.04.2020, 01.07.2020, 01.10.2020 and
    // 01.01.2021.
    const Date base{lastYear ? report.year - 1 : report.year, 4, 1};
    std::string quarters[4];
    for (int q = 0; q < 4; ++q) quarters[q] = DottedDateToIso(DateToDotted(AddMonths(base, 3 * q)));
    const int before = w.Lines();
    w.Add("<Ф813_Р3>");
    for (const SectionLine &l : lines) {
        if (l[1].empty()) continue;
        const int rowStart = w.Lines();
        std::string open = "<Данные НомСтроки=\"" + l[1] + "\"";
        if (!l[2].empty()) open += " НомПоясн=\"" + l[2] + "\"";
        w.Add(open + " >");
        for (int q = 0; q < 4; ++q) {
            // Each quarter takes a pair of values: 3 and 4 for q = 0, up to 9 and 10 for q = 3.
            const std::string &v4 = l[3 + 2 * q];
            const std::string &v5 = l[4 + 2 * q];
            if (v4.empty() && v5.empty()) continue;
            std::string line = "<ДатаКвартала " + AttrText("Дата", quarters[q]);
            if (!v4.empty()) line += AttrText("ЗначГр4", v4);
            if (!v5.empty()) line += AttrText("ЗначГр5", v5);
            w.Add(line + "/>");
        }
        // Only the opening tag was added, so the row has no quarter and is dropped.
        if (w.Lines() == rowStart + 1) {
            w.TakeBack(rowStart);
            continue;
        }
        w.Add("</Данные>");
    }
    if (w.Lines() == before + 1) {
        w.TakeBack(before);
        return;
    }
    w.Add("</Ф813_Р3>");
}

}  // namespace quarnxml::form800p
