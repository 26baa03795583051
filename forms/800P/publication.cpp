/*
 * Writes the parts of form 800P that follow its sub-forms, from text sections to XML. Each step
 * reads its section through the SectionWriter, whose line values are counted from 1, and adds
 * finished lines to it. Notes pass through JoinNotes first. Rows parked in the writer come out in
 * WriteUnpublishedRows, so the parking has to be done before that step. FormBlock groups notes and
 * parked rows by form and division. An element that would stay empty is left out: a step tests its
 * data first or takes its start tag back.
 */
#include "forms/800P/publication.h"

#include "core/dates.h"
#include "core/text.h"
#include "core/xml_out.h"

namespace quarnxml::form800p {
namespace {

// A line carries a code when the code stands in it in its quotes; the last
// line of a code counts.
bool Carries(const SectionLine &line, std::string_view code) {
    // The quotes keep a short code such as DP from being found inside a longer value. The search
    // covers the whole line, not just value 1, so a quoted value elsewhere that equals the code
    // matches too.
    return Contains(line.text, "\"" + std::string(code) + "\"");
}

std::string NumberedTag(std::string_view element, std::string_view attr, std::string_view value) {
    return "<" + std::string(element) + " " + std::string(attr) + "=\"" + std::string(value) + "\">";
}

constexpr std::string_view kFormEnd = "</ФормаДанные>   ";

// The rows of one ФормаДанные, division by division; the element is opened
// with the first division that has rows. `leading` stands before each
// РазделДанные start tag.
class FormBlock {
public:
    FormBlock(SectionWriter &w, std::string_view form, std::string_view leading)
        : w_(w), form_(form), leading_(leading) {}
    // Nothing is written for an empty division, so the ФормаДанные start tag waits for the first
    // one with rows. Divisions come out in the order of the calls, which is why callers go through
    // them in ascending order.
    void Division(int d, const std::vector<std::string> &rows) {
        if (rows.empty()) return;
        if (!open_) w_.Add(NumberedTag("ФормаДанные", "НомерФормы", form_));
        open_ = true;
        w_.Add(std::string(leading_) + NumberedTag("РазделДанные", "НомерРаздела", IntToStr(d)));
        for (const std::string &r : rows) w_.Add(r);
        w_.Add("</РазделДанные>");
    }
    // No destructor does this, so each block needs the call after its last division. If no start
    // tag was written it adds nothing.
    void Close() {
        if (open_) w_.Add(std::string(kFormEnd));
    }

private:
    SectionWriter &w_;
    std::string_view form_;
    std::string_view leading_;
    bool open_ = false;
};

std::string NoteLine(const NoteRow &row) {
    return "<СтрокаДанные НомСтроки=\"" + row.number + "\" Пояснение=\"" + row.text + "\" />";
}

std::vector<std::string> NoteLines(const std::vector<NoteRow> &rows) {
    std::vector<std::string> lines;
    lines.reserve(rows.size());
    for (const NoteRow &r : rows) lines.push_back(NoteLine(r));
    return lines;
}

}  // namespace

void WriteSigningDates(SectionWriter &w) {
    std::string published, signed_;
    for (const SectionLine &l : w.Read("FPRS")) {
        if (Carries(l, "DP")) published = DottedDateToIso(l[3]);
        if (Carries(l, "DAZ")) signed_ = DottedDateToIso(l[3]);
    }
    if (published.empty() && signed_.empty()) return;
    std::string line = "  <Данные ";
    if (!published.empty()) line += "ДатаПубликации=\"" + published + "\"";
    // With a signing date alone the line gets two blanks after Данные, since the opening text and
    // this attribute each bring one.
    if (!signed_.empty()) line += " ДатаПодписания=\"" + signed_ + "\"";
    w.Add("<ДатаПодпис>");
    w.Add(line + " />");
    w.Add("</ДатаПодпис>");
}

// Parked rows that belong to no division leave no empty element.
void WriteUnpublishedRows(SectionWriter &w) {
    if (w.ParkedRows.empty()) return;
    const std::string indent(w.version.unpublishedIndent);
    // The count lets the start tag be taken back: before + 1 lines at the end mean that it alone
    // was added.
    const int before = w.Lines();
    w.Add(indent + "<НеопублСтатьи>");
    auto rowsOf = [&](auto picks) {
        std::vector<std::string> rows;
        for (const ParkedRow &p : w.ParkedRows)
            if (picks(p)) rows.push_back(p.line);
        return rows;
    };
    FormBlock f806(w, "806", " ");
    // A row whose number Division806 puts outside 1 to 4 is not written.
    for (int d = 1; d <= 4; ++d)
        f806.Division(d, rowsOf([&](const ParkedRow &p) {
                          return p.form == ParkedForm::F806 && Division806(p.number, w.version.divisions) == d;
                      }));
    f806.Close();
    FormBlock f807(w, "807", " ");
    f807.Division(1, rowsOf([](const ParkedRow &p) { return p.form == ParkedForm::F807Part1; }));
    f807.Division(2, rowsOf([](const ParkedRow &p) { return p.form == ParkedForm::F807Part2; }));
    f807.Close();
    if (w.Lines() == before + 1) {
        w.TakeBack(before);
        return;
    }
    w.Add(indent + "</НеопублСтатьи>");
}

std::vector<NoteRow> JoinNotes(SectionWriter &w, std::string_view section) {
    const std::vector<SectionLine> lines = w.Read(section);
    const std::vector<std::string> numbers = KeysOf(lines, 1);
    std::vector<NoteRow> rows;
    for (const KeyGroup &g : GroupByKey(numbers)) {
        std::string text;
        // Two lines numbered 5 with "first" and "second" become one row 5 with "first second"; the
        // blank after the last piece goes with Trim.
        for (std::size_t i : g.members) text.append(lines[i][2]).push_back(' ');
        rows.push_back({g.key, Trim(text)});
    }
    return rows;
}

void WriteReclassification(SectionWriter &w) {
    const int before = w.Lines();
    w.Add("<Реклассификация>");
    const std::vector<NoteRow> f806 = JoinNotes(w, "FRBB");
    FormBlock b806(w, "806", "");
    for (int d = 1; d <= 4; ++d) {
        std::vector<NoteRow> picked;
        for (const NoteRow &r : f806)
            if (Division806(r.number, w.version.divisions) == d) picked.push_back(r);
        b806.Division(d, NoteLines(picked));
    }
    b806.Close();
    FormBlock b807(w, "807", "");
    b807.Division(1, NoteLines(JoinNotes(w, "FROPU")));
    b807.Division(2, NoteLines(JoinNotes(w, "FROPU_2")));
    b807.Close();
    if (w.Lines() == before + 1) {
        w.TakeBack(before);
        return;
    }
    w.Add("</Реклассификация>");
}

void WriteAdjustments(SectionWriter &w) {
    const std::vector<NoteRow> rows = JoinNotes(w, "FRDDS");
    if (rows.empty()) return;
    w.Add("<Корректировка>");
    for (const NoteRow &r : rows) w.Add(NoteLine(r));
    w.Add("</Корректировка>");
}

void WriteAuditOrganisation(SectionWriter &w) {
    const std::vector<SectionLine> lines = w.Read("FPRS_AO");
    if (lines.empty()) return;
    // Just the first line is used; further organisations in the section are not written.
    const SectionLine &first = lines.front();
    ElementLine org("<ОрганизацияДанные ");
    org.Optional("ОРНЗ", first[1]).Optional("ОГРН", first[2]).Optional("НаимАО", first[3]);
    // When none of the three attributes was written, the wrapper is left out as well.
    if (org.Written() == 0) return;
    w.Add("<АудитОрг>");
    w.Add(org.Close("/>"));
    w.Add("</АудитОрг>");
}

void WriteAuditors(SectionWriter &w) {
    const std::vector<SectionLine> lines = w.Read("FPRS_AU");
    if (lines.empty()) return;
    w.Add("<Аудиторы>");
    // Auditors are numbered from 1 in line order.
    int number = 0;
    for (const SectionLine &l : lines)
        w.Add("<АудиторДанные НомерАудитора=\"" + IntToStr(++number) + "\" ОРНЗ=\"" + l[1] + "\" Фамилия=\"" + l[2] +
              "\" Имя=\"" + l[3] + "\" Отчество=\"" + l[4] + "\" />");
    w.Add("</Аудиторы>");
}

void WriteEditionAndSite(SectionWriter &w) {
    const std::vector<SectionLine> lines = w.Read("FPRS");
    std::string date, number, name;
    for (const SectionLine &l : lines) {
        if (Carries(l, "DP")) date = DottedDateToIso(l[3]);
        if (Carries(l, "NIZD")) number = l[2];
        if (Carries(l, "NAIZD")) name = l[2];
    }
    // The date alone decides: an edition number or name without it is dropped, while a missing
    // number or name beside a date gives an empty attribute.
    if (!date.empty()) {
        w.Add("<Издание>");
        w.Add("  <ИзданиеДанные ДатаИздания=\"" + date + "\" НомерИздания=\"" + number + "\" НаимИздания=\"" + name +
              "\" />");
        w.Add("</Издание>");
    }
    std::string disclosed, address;
    for (const SectionLine &l : lines) {
        if (Carries(l, "DSITE")) disclosed = DottedDateToIso(l[3]);
        if (Carries(l, "ADRSITE")) address = l[2];
    }
    // The site address likewise needs the DSITE date to be written.
    if (!disclosed.empty()) {
        w.Add("<АдресСайта>");
        w.Add("  <АдресДанные ДатаРаскрытия=\"" + disclosed + "\" АдресСайта=\"" + address + "\" />");
        w.Add("</АдресСайта>");
    }
}

}  // namespace quarnxml::form800p
