// Form 0409639, text to XML: the data writers of the three metadata
// versions, one procedure per container over the version's table of
// containers (layout.h). The lines were escaped by the header pass;
// values go into the XML as they stand.
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/dates.h"
#include "core/errors.h"
#include "core/numbers.h"
#include "core/quarn_to_xml.h"
#include "core/text.h"
#include "forms/0409639/form0409639.h"
#include "forms/0409639/layout.h"
#include "forms/shared/shapes.h"

namespace quarnxml::form0409639 {
namespace {

using Attr = std::pair<std::string_view, std::string_view>;

// "<name a="v" b="w">"; with `blank`, one blank before the bracket; with
// `empty`, the empty element (" />").
std::string Tag(std::string_view name, std::initializer_list<Attr> attrs, bool blank = false, bool empty = false) {
    std::string t = "<" + std::string(name);
    for (const auto &[a, v] : attrs) t.append(" ").append(a).append("=\"").append(v).append("\"");
    t.append(empty ? " />" : blank ? " >" : ">");
    return t;
}

// "DD.MM.YYYY" as its parts 3, 2 and 1 joined by "-", "--" for an empty
// date; any other text must give a real date.
std::string DateText(std::string_view dotted) {
    std::string iso =
        ExtractField(dotted, '.', 3) + "-" + ExtractField(dotted, '.', 2) + "-" + ExtractField(dotted, '.', 1);
    return iso == "--" ? iso : CheckedIsoDate(std::move(iso), dotted);
}

struct Writer {
    Context &ctx;
    const FormDescriptor &form;
    const Version &v;
    std::vector<std::pair<std::string, std::string>> rowComments;  // section 1: the row and its comment
    std::string rowName;                   // of the named rows, kept from section 4 into section 5
    // The lines of named rows not written, by section: their comments go neither.
    std::unordered_map<std::string_view, std::vector<bool>> passedOver;

    void Add(std::string line) { ctx.OutputLines.Add(line); }
    void OneLine(std::string_view name, std::string_view value) { Add(StartTag(name) + std::string(value) + EndTag(name)); }
    void ThreeLines(std::string_view name, std::string_view value) {
        Add(StartTag(name));
        Add(std::string(value));
        Add(EndTag(name));
    }
    void Date(std::string_view name, std::string_view value) {
        const std::string iso = DateText(value);
        if (iso != "--") ThreeLines(name, iso);
    }
    void Value(const ValueElement &e, const SectionLine &line) {
        const TextView value = line[e.value];
        if (e.whenNotBlank && Trim(value).empty()) return;
        switch (e.shape) {
            case Shape::OneLine: OneLine(e.name, value); break;
            case Shape::ThreeLines: ThreeLines(e.name, value); break;
            case Shape::Date: Date(e.name, value); break;
        }
    }

    std::vector<SectionLine> Lines(std::string_view section) { return ReadSection(ctx, form, section); }
    // Each body line without its double quotes, a line of its own.
    void FreeLines(const std::vector<SectionLine> &lines) {
        for (const SectionLine &l : lines) Add(RemoveChar(l.text, '"'));
    }

    void Container(const form0409639::Container &c);
    void Transfers();
    void Section1();
    void Section1Comments();
    void FreeText(const form0409639::Container &c);
    void Section2();
    void Section2Comments();
    void Section3Plan();
    std::vector<SectionLine> CheckLines();
    void CheckTotals();
    void CheckBranches();
    void Section3Comments();
    void Report(const SectionLine &line);
    void Reports(const ReportRows &rows);
    void ReportComments(const CommentBlock &block);
    void GeneralComments();
};

void Writer::Container(const form0409639::Container &c) {
    const int at = ctx.OutputLines.Count();
    std::string_view name;
    switch (c.item) {
        case Item::Transfers: name = kTransferBlock; break;
        case Item::Section1: name = kSection1Rows; break;
        case Item::Section1Comments: name = kSection1Comments; break;
        case Item::FreeText: name = c.text->container; break;
        case Item::Section2: name = kSection2Rows; break;
        case Item::Section2Comments: name = kSection2Comments; break;
        case Item::Section3Plan: name = kSection3Plan; break;
        case Item::CheckTotals: name = kTotals; break;
        case Item::CheckBranches: name = kBranches; break;
        case Item::Section3Comments: name = kSection3Comments; break;
        case Item::Reports: name = c.rows->Container(); break;
        case Item::ReportComments: name = c.comments->Container(); break;
        case Item::GeneralComments: name = kGeneral; break;
    }
    Add(StartTag(name));
    switch (c.item) {
        case Item::Transfers: Transfers(); break;
        case Item::Section1: Section1(); break;
        case Item::Section1Comments: Section1Comments(); break;
        case Item::FreeText: FreeText(c); break;
        case Item::Section2: Section2(); break;
        case Item::Section2Comments: Section2Comments(); break;
        case Item::Section3Plan: Section3Plan(); break;
        case Item::CheckTotals: CheckTotals(); break;
        case Item::CheckBranches: CheckBranches(); break;
        case Item::Section3Comments: Section3Comments(); break;
        case Item::Reports: Reports(*c.rows); break;
        case Item::ReportComments: ReportComments(*c.comments); break;
        case Item::GeneralComments: GeneralComments(); break;
    }
    // A container written only with content is taken out again without.
    if (!c.always && ctx.OutputLines.Count() == at + 1)
        ctx.OutputLines.Delete(at);
    else
        Add(EndTag(name));
}

void Writer::Transfers() {
    int n = 0;
    for (const SectionLine &l : Lines(kTransfers)) {
        const std::string number = IntToStr(++n);
        Add(Tag(kTransfer, {{kTransfer, number}, {kTransferKind, l[1]}}));
        Add(Tag(kFacts, {{kFactColumns[0], l[2]}, {kFactColumns[1], l[3]}}, false, true));
        Add(EndTag(kTransfer));
    }
}

// Lines grouped by row number in the order the rows first occur; the n-th
// line of a row is its document n.
void Writer::Section1() {
    const std::vector<SectionLine> lines = Lines(kSection1);
    std::vector<std::string> rows;
    std::unordered_map<std::string, std::vector<std::size_t>> byRow;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string row = lines[i][kRowCode];
        auto [it, fresh] = byRow.try_emplace(row);
        if (fresh) rows.push_back(row);
        it->second.push_back(i);
    }
    for (const std::string &row : rows) {
        int n = 0;
        for (std::size_t i : byRow[row]) {
            const SectionLine &l = lines[i];
            if (++n == 1) {
                std::string code = "1";
                if (v.section1.presenceCodes) code = l[kPresence] == "0" ? std::string("2") : std::string(l[kPresence]);
                Add(Tag(kSection1Row, {{kSection1Key, row}, {kPresenceCode, code}}));
            }
            Add(Tag(kDocument, {{kDocumentNumber, IntToStr(n)}}, true));
            for (const ValueElement &e : kDocumentValues) {
                // The row comment is gathered between the date and the note.
                if (e.value == 7 && v.section1.comments != RowComments::None && !Trim(l[kRowComment]).empty())
                    rowComments.emplace_back(l[kRowCode], l[kRowComment]);
                Value(e, l);
            }
            Add(EndTag(kDocument));
        }
        Add(EndTag(kSection1Row));
    }
}

void Writer::Section1Comments() {
    for (const auto &[code, comment] : rowComments) {
        // Of a row longer than 10 characters the rest leads the comment; the
        // lines are escaped, and a reference is one character.
        const std::string row = CopyHeld(code, 1, 10);
        Add(Tag(kSection1Row, {{kSection1Key, Trim(row)}}, true));
        OneLine(kCommentText, Trim(CopyFrom(code, static_cast<long long>(row.size()) + 1) + comment));
        Add(EndTag(kSection1Row));
    }
}

void Writer::FreeText(const form0409639::Container &c) {
    const std::vector<SectionLine> lines = Lines(c.text->section);
    if (lines.empty() && !c.emptyText) return;
    Add(StartTag(kCommentText));
    FreeLines(lines);
    Add(EndTag(kCommentText));
}

void Writer::Section2() {
    for (const SectionLine &l : Lines(kSection2)) {
        Add(Tag(kSection2Row, {{kSection2Key, l[1]}}));
        for (const ValueElement &e : kSection2Values) Value(e, l);
        Add(EndTag(kSection2Row));
    }
}

void Writer::Section2Comments() {
    for (const SectionLine &l : Lines(kSection2)) {
        if (Trim(l[kSection2Comment]).empty()) continue;
        Add(Tag(kSection2Row, {{kSection2Key, l[1]}}));
        OneLine(kCommentText, l[kSection2Comment]);
        Add(EndTag(kSection2Row));
    }
}

void Writer::Section3Plan() {
    for (const SectionLine &l : Lines(kSection3)) {
        Add(Tag(kSection3Row, {{kPlanKey, l[1]}}));
        OneLine(kPlanValues[0].name, l[kPlanMark] == "1" ? l[kPlanValues[0].value] : TextView());
        OneLine(kPlanValues[1].name, l[kPlanValues[1].value]);
        Add(EndTag(kSection3Row));
    }
}

// The lines of the checks performed: of every check section, in order.
std::vector<SectionLine> Writer::CheckLines() {
    std::vector<SectionLine> all;
    for (const CheckSection &cs : v.checkSections)
        for (SectionLine &l : Lines(cs.section)) all.push_back(std::move(l));
    return all;
}

bool IsBranchRow(const Version &v, std::string_view row) {
    for (const CheckSection &cs : v.checkSections)
        if (row == cs.branches) return true;
    return false;
}

bool IsHeadRow(const Version &v, std::string_view row) {
    for (const CheckSection &cs : v.checkSections)
        if (row == cs.head) return true;
    return false;
}

// What the XML holds as a whole number is refused here when it is none: the
// checks XML to text sums (the head office's and the branches'), a listed
// branch's number.
void CheckNumbers(const Version &v, const SectionLine &l) {
    const TextView count = l[kCheckValues[0].value];
    const bool branch = IsBranchRow(v, l[kCheckRow]);
    const bool summed = branch || IsHeadRow(v, l[kCheckRow]);
    if (v.checks == Checks::Summed && summed && !count.empty()) StrToIntChecked(count);
    if (v.checks == Checks::Listed && branch) StrToIntChecked(l[kCheckBranch]);
}

void Writer::CheckTotals() {
    for (const SectionLine &l : CheckLines()) {
        CheckNumbers(v, l);
        const TextView row = l[kCheckRow];
        bool take = !IsBranchRow(v, row);
        if (v.checks == Checks::Summed) {
            take = false;
            for (const CheckSection &cs : v.checkSections) take = take || row == cs.total || row == cs.head;
        }
        if (!take) continue;
        Add(Tag(kSection3Row, {{kTotalsKey, row}}));
        for (const ValueElement &e : kCheckValues) Value(e, l);
        Add(EndTag(kSection3Row));
    }
}

void Writer::CheckBranches() {
    for (const SectionLine &l : CheckLines()) {
        if (!IsBranchRow(v, l[kCheckRow])) continue;
        // A branch of no checks and no number is no branch.
        if (v.checks == Checks::Summed && l[kCheckBranch] == "0" && l[kCheckValues[0].value] == "0") continue;
        Add(Tag(kSection3Row, {{kBranchesKey, l[kCheckRow]}}));
        Add(Tag(kBranch, {{kBranchNumber, ctx.RegNum + "/" + std::string(l[kCheckBranch])}}));
        for (const ValueElement &e : kCheckValues) Value(e, l);
        Add(EndTag(kBranch));
        Add(EndTag(kSection3Row));
    }
}

void Writer::Section3Comments() {
    for (const CodedText &t : kSection3Texts) {
        const std::vector<SectionLine> lines = Lines(t.section);
        if (lines.empty()) continue;
        Add(Tag(kSection3Comment, {{v.commentCode, t.code}}));
        Add(StartTag(kSection3Text));
        FreeLines(lines);
        Add(EndTag(kSection3Text));
        Add(EndTag(kSection3Comment));
    }
}

// A line names its row when its last values are the naming marks, each
// value as the line holds it (a blank after the last quote is none).
bool IsNamingLine(const SectionLine &l) {
    const std::size_t marks = std::size(kNamingMarks);
    if (l.values.size() < marks) return false;
    for (std::size_t m = 0; m < marks; ++m)
        if (l.values[l.values.size() - marks + m] != kNamingMarks[m]) return false;
    return true;
}

void Writer::Report(const SectionLine &line) {
    Add(Tag(kReport, {{kReportNumber, line[kReportNo]}}));
    for (const ValueElement &e : kReportValues) Value(e, line);
    Add(EndTag(kReport));
}

void Writer::Reports(const ReportRows &rows) {
    const std::vector<SectionLine> lines = Lines(rows.section);
    if (rows.Named()) {
        std::vector<bool> &passed = passedOver[rows.section];
        passed.assign(lines.size(), false);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const SectionLine &l = lines[i];
            // A name given on a line of other closing values names the row
            // all the same: it is no other row's.
            if (IsNamingLine(l) || !l[kRowTitle].empty()) rowName = l[kRowTitle];
            if (v.reportedRowsOnly && rowName.empty()) {
                passed[i] = true;
                continue;
            }
            Add(Tag(rows.Row(), {{rows.Key(), l[kReportRow]}, {kRowName, rowName}}));
            Report(l);
            Add(EndTag(rows.Row()));
        }
        return;
    }
    // Fixed rows in the text order of their numbers, each with its lines in file order.
    for (const KeyGroup &g : GroupByKey(KeysOf(lines, kReportRow))) {
        const int at = ctx.OutputLines.Count();
        Add(Tag(rows.Row(), {{rows.Key(), g.key}}));
        for (std::size_t i : g.members)
            if (!v.reportedRowsOnly || !lines[i][kReportNo].empty()) Report(lines[i]);
        if (v.reportedRowsOnly && ctx.OutputLines.Count() == at + 1)
            ctx.OutputLines.Delete(at);
        else
            Add(EndTag(rows.Row()));
    }
}

void Writer::ReportComments(const CommentBlock &block) {
    for (std::string_view section : block.sections) {
        if (section.empty()) continue;
        const std::vector<SectionLine> lines = Lines(section);
        const auto passed = passedOver.find(section);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const SectionLine &l = lines[i];
            if (l[block.selectedBy].empty()) continue;
            // XML to text finds no named row for it.
            if (passed != passedOver.end() && i < passed->second.size() && passed->second[i]) continue;
            Add(Tag(block.Row(), {{block.Key(), l[kReportRow]}}, true));
            ThreeLines(block.text, l[kReportComment]);
            Add(EndTag(block.Row()));
        }
    }
}

// The general comments of the first two commented lines of the fixed rows
// (the rows' first lines), numbered 1 and 2: each one that holds text.
void Writer::GeneralComments() {
    if (!v.generalComments) return;
    int n = 0;
    for (const SectionLine &l : Lines(v.reports.front().section)) {
        if (l[kRowTitle].empty()) continue;
        if (++n > 2) break;
        const TextView text = l[kGeneralComment];
        if (text.empty()) continue;
        const std::string code = IntToStr(n);
        Add(Tag(kGeneralRow, {{kGeneralCode, code}}, true));
        OneLine(kGeneralText, text);
        Add("</" + std::string(kGeneralRow) + " >");
    }
}

void Write(Context &ctx, const FormDescriptor &form, const Version &v) {
    Writer w{ctx, form, v, {}, {}, {}};
    for (const form0409639::Container &c : v.containers) w.Container(c);
}

}  // namespace

void WriteData(Context &ctx, const FormDescriptor &form, const FormVersion &version) {
    Write(ctx, form, version.layout.As<Version>());
}

}  // namespace quarnxml::form0409639
