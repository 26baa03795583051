// Form 0409639, XML to text: the reader bodies of the three metadata
// versions, one procedure per section over the version's profile
// (layout.h). Every record is an element of the form's records
// (records.h), the driver having checked their keys; a record's values are
// the texts of its value elements, and records that carry a row or a
// number are placed by it. The sections are joined in the order the report
// holds them.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/assembler.h"
#include "core/bounded_table.h"
#include "core/dates.h"
#include "core/numbers.h"
#include "core/quarn_out.h"
#include "core/text.h"
#include "core/xml_records.h"
#include "core/xml_value.h"
#include "forms/0409639/form0409639.h"
#include "forms/0409639/layout.h"
#include "forms/0409639/records.h"
#include "forms/shared/shapes.h"
#include "platform/codepage.h"

namespace quarnxml::form0409639 {
namespace {

constexpr int kRowCapacity = 10'000;

// The sections in the order the report holds them.
enum Slot : std::uint8_t {
    kS1, kFtx1, kFtx2, kS2, kS3, kS3_1, kS4, kS4_1, kFtx3_1, kFtx3_2, kFtx4, kS5, kS5_1, kBg, kFtx5, kSlots
};

// A row holds at most so many texts: past it, the error of the table that
// would hold them (a document or a report holds each of its values once).
void WithinCapacity(const char *table, int capacity, int count) {
    if (count > capacity) BoundedTable<char>(table, capacity).At(count);
}

// The value elements of one kind of record: of each record (by its start
// tag) the last text of each value element, and how many texts they hold.
class Values {
public:
    Values(const Context &ctx, const XmlRecordRule &rule, std::span<const std::string_view> names)
        : names_(names.size()) {
        const std::string path = RecordPath(ctx, rule);
        for (std::size_t p = 0; p < names.size(); ++p) {
            const std::string valuePath = path + std::string(names[p]);
            std::unordered_map<std::int32_t, std::int32_t> owner;  // a value element's record
            for (const ElementAt &e : ctx.XmlNodes.ElementsWithPath(valuePath)) owner.emplace(e.num, e.parent);
            for (int i : ctx.XmlNodes.RecordsWithPath(valuePath)) {
                const tmas r = ctx.XmlNodes[i];
                if (r.uzel.empty()) continue;
                const auto o = owner.find(r.parent);
                if (o == owner.end()) continue;
                Entry &entry = byRecord_[o->second];
                entry.values.resize(names_);
                entry.values[p] = r.uzel.str();
                ++entry.texts;
            }
        }
    }

    const std::string &Of(const ElementAt &record, std::size_t p) const {
        static const std::string kNone;
        const auto it = byRecord_.find(record.num);
        return it == byRecord_.end() ? kNone : it->second.values[p];
    }
    int Texts(const ElementAt &record) const {
        const auto it = byRecord_.find(record.num);
        return it == byRecord_.end() ? 0 : it->second.texts;
    }

private:
    struct Entry {
        std::vector<std::string> values;
        int texts = 0;
    };
    std::size_t names_;
    std::unordered_map<std::int32_t, Entry> byRecord_;
};

// A number as a row or a document carries it: digits alone, leading zeros
// aside, at most nine of them.
bool WholeNumber(std::string_view text, int &n) {
    std::size_t i = text.find_first_not_of('0');
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return false;
    const std::string_view digits = i == std::string_view::npos ? std::string_view() : text.substr(i);
    if (digits.size() > 9) return false;
    n = 0;
    for (const char c : digits) n = n * 10 + (c - '0');
    return true;
}

// A whole number the XML holds, refused naming where it stands ("элементе
// КолПров").
std::int32_t NumberIn(std::string_view text, std::string_view place) {
    std::int32_t n = 0;
    if (!TryStrToInt(text, n))
        throw EExternalException("Ошибка преобразования строки " + std::string(text) + " в число в " +
                                 std::string(place));
    return n;
}
std::int32_t CountIn(std::string_view text) { return NumberIn(text, "элементе КолПров"); }

std::string Key(std::string_view name, std::string_view value) {
    return std::string(name) + "=\"" + std::string(value) + "\"";
}

// Text order of numbers as the report holds them ("10" before "2").
bool TextBefore(std::string_view a, std::string_view b) {
    return platform::CompareText(AsReportHolds(a), AsReportHolds(b)) < 0;
}

// The comments of a block's rows by row number, each taken by the row's
// lines in turn; a comment no line takes is refused once every part that
// reads the block has taken its own.
struct CommentsByRow {
    std::vector<ElementAt> records;  // document order
    std::unordered_map<std::string, std::vector<std::size_t>> byRow;
    std::unordered_map<std::string, std::size_t> taken;
    std::vector<std::string> texts;

    CommentsByRow(const Context &ctx, const XmlRecordRule &rule, std::string_view text) {
        records = TakeRecords(ctx, rule);
        const std::string_view names[] = {text};
        const Values values(ctx, rule, names);
        for (std::size_t c = 0; c < records.size(); ++c) {
            byRow[std::string(RecordValue(records[c], rule.keys.front()))].push_back(c);
            texts.push_back(values.Of(records[c], 0));
        }
    }
    std::size_t Count(const std::string &row) const {
        const auto it = byRow.find(row);
        return it == byRow.end() ? 0 : it->second.size();
    }
    // The row's next comment; empty where none is left.
    std::string Take(const std::string &row) {
        const auto it = byRow.find(row);
        if (it == byRow.end()) return {};
        std::size_t &n = taken[row];
        return n < it->second.size() ? texts[it->second[n++]] : std::string();
    }
    // Refuses the first comment no line took: one past a row's lines given
    // twice, one of a row without a line naming nothing.
    void RefuseLeft(const XmlRecordRule &rule, std::string_view rowElement, std::string_view rowKeys = {}) const {
        for (std::size_t c = 0; c < records.size(); ++c) {
            const std::string row(RecordValue(records[c], rule.keys.front()));
            const auto t = taken.find(row);
            const std::size_t n = t == taken.end() ? 0 : t->second;
            const std::vector<std::size_t> &all = byRow.at(row);
            if (n >= all.size() || all[n] != c) continue;
            RefuseRecord(rule, records[c],
                         n == 0 ? "не указывает ни на один элемент " + std::string(rowElement) + std::string(rowKeys)
                                : "указан дважды");
        }
    }
};

// A branch: its number (the part of РегНомФил after "/"), count and note.
struct Branch {
    std::string number, count, note;
};

// One body's run: the node table, the version's profile and the sections.
struct Reader {
    Context &ctx;
    const Version &v;
    std::array<std::vector<std::string>, kSlots> out;
    std::unordered_map<const CommentBlock *, CommentsByRow> reportComments;

    NodeTable &Nodes() { return ctx.XmlNodes; }

    void Open(Slot s, std::string_view name) { out[s].push_back(BeginForm(name)); }
    void Close(Slot s, std::string_view name) { out[s].push_back(EndForm(name)); }
    void Line(Slot s, std::initializer_list<std::string_view> values) { out[s].push_back(ValueLine(values)); }
    void Line(Slot s, const std::vector<std::string> &values) { out[s].push_back(ValueLine(std::span(values))); }

    // The texts of the elements at `path` below Данные639, each cut into
    // lines; framed, or (`framed` false) left out when there is none.
    void Text(Slot s, std::string_view section, std::string_view path, const ChunkOptions &options = {},
              bool framed = true) {
        LineList lines;
        bool any = false;
        for (int i : Nodes().RecordsWithPath(std::string(kRoot) + std::string(kData) + std::string(path))) {
            if (Nodes()[i].uzel.empty()) continue;
            any = true;
            AddChunks(lines, Nodes()[i].uzel, options);
        }
        if (!any && !framed) return;
        Open(s, section);
        for (const TextView l : lines) out[s].emplace_back(l);
        Close(s, section);
    }

    void Section1();
    void Section2();
    void Section3();
    void ChecksSummed();
    void ChecksListed();
    void BranchLines(const CheckSection &cs, std::span<const Branch> branches);
    void Section3Texts();
    void Reports(const ReportRows &part, Slot s);
    void Transfers();
    void Run();
};

// --- Section 1 -----------------------------------------------------------------

// The row code and the text of a row comment: text to XML puts what follows
// the code's tenth character in front of the text, and it comes back there.
void CommentOfCode(std::string_view key, std::string_view text, std::string &code, std::string &comment) {
    const std::string entry = PadHeldLeft(key, 10, ' ') + std::string(text);
    code = Trim(CopyCharacters(entry, 1, 10));
    comment = Trim(CopyCharacters(entry, 11, static_cast<long long>(entry.size())));
}

// Row codes by their bytes, for the code a key and the front of a text make.
class CodeTrie {
public:
    void Add(std::string_view code) {
        int at = 0;
        for (const char c : code) {
            auto [it, fresh] = nodes_[static_cast<std::size_t>(at)].next.try_emplace(c, static_cast<int>(nodes_.size()));
            const int next = it->second;
            if (fresh) nodes_.emplace_back();
            at = next;
        }
        nodes_[static_cast<std::size_t>(at)].code = true;
    }
    // The length of the longest front of `text` that makes a code after
    // `key`; 0 where none does.
    std::size_t LongestAfter(std::string_view key, std::string_view text) const {
        int at = Walk(0, key);
        std::size_t longest = 0;
        for (std::size_t i = 0; at >= 0 && i < text.size(); ++i) {
            at = Walk(at, text.substr(i, 1));
            if (at >= 0 && nodes_[static_cast<std::size_t>(at)].code) longest = i + 1;
        }
        return longest;
    }

private:
    struct Node {
        std::unordered_map<char, int> next;
        bool code = false;
    };
    int Walk(int at, std::string_view bytes) const {
        for (const char c : bytes) {
            const auto it = nodes_[static_cast<std::size_t>(at)].next.find(c);
            if (it == nodes_[static_cast<std::size_t>(at)].next.end()) return -1;
            at = it->second;
        }
        return at;
    }
    std::vector<Node> nodes_{1};
};

void Reader::Section1() {
    const bool later = v.section1.olderRows == 0 && RootReportDate(ctx) >= platform::Date{2019, 1, 1};
    const std::string_view rowKey = rule::kSection1Rows.keys.front();

    // The rows, their documents and their comments, by row code.
    std::vector<std::string> codes;  // in the order the report holds them
    std::unordered_map<std::string, ElementAt> rows;
    for (const ElementAt &e : TakeRecords(ctx, *v.section1Rows)) {
        const std::string code(RecordValue(e, rowKey));
        if (!rows.emplace(code, e).second) RefuseRecord(*v.section1Rows, e, "указан дважды");
        codes.push_back(code);
    }
    const RecordsWithin documentsOf(ctx, rule::kDocuments);
    const Values values(ctx, rule::kDocuments, kDocumentNames);

    std::unordered_map<std::string, std::vector<std::string>> comments;
    std::unordered_map<std::string, std::vector<ElementAt>> commentRecords;
    if (v.section1.comments != RowComments::None) {
        const std::string_view names[] = {kCommentText};
        const Values texts(ctx, rule::kSection1Comments, names);
        // Text to XML writes a row code past its tenth character in front of
        // the comment: such a comment is the row's whose code begins with its
        // key and goes on with the front of its text (the longest of them).
        CodeTrie longCodes;
        for (const std::string &code : codes)
            if (CharacterCount(code) > 10) longCodes.Add(code);
        for (const ElementAt &e : TakeRecords(ctx, rule::kSection1Comments)) {
            std::string code, comment;
            CommentOfCode(RecordValue(e, rowKey), texts.Of(e, 0), code, comment);
            if (!rows.contains(code))
                if (const std::size_t rest = longCodes.LongestAfter(code, comment); rest > 0) {
                    code += comment.substr(0, rest);
                    comment = Trim(std::string_view(comment).substr(rest));
                }
            if (!rows.contains(code) && !comments.contains(code)) codes.push_back(code);
            comments[code].push_back(std::move(comment));
            commentRecords[code].push_back(e);
        }
    }

    // The table's rows, then the report's others in the order it holds them.
    std::vector<FixedRow> table = Section1Rows(v, later);
    std::unordered_set<std::string_view> inTable;
    for (const FixedRow &r : table) inTable.insert(r.code);
    const std::size_t tableRows = table.size();
    for (const std::string &code : codes)
        if (!inTable.contains(code)) table.push_back({code, {}});

    Open(kS1, kSection1);
    for (std::size_t ordinal = 0; ordinal < table.size(); ++ordinal) {
        const FixedRow &row = table[ordinal];
        const std::string k = IntToStr(static_cast<std::int64_t>(ordinal) + 1);
        const std::string code(row.code);
        const auto r = rows.find(code);
        const auto c = comments.find(code);
        static const std::vector<std::string> kNoComments;
        const std::vector<std::string> &rowComments = c == comments.end() ? kNoComments : c->second;
        if (r == rows.end() && rowComments.empty() && !(v.everyFixedRow && ordinal < tableRows)) continue;

        // The documents in the order of their numbers, each the line of its
        // place: a number given twice or out of turn has no line.
        std::vector<std::pair<int, ElementAt>> numbered;
        if (r != rows.end())
            for (const ElementAt &doc : documentsOf.Of(r->second)) {
                const TextView given = RecordValue(doc, kDocumentNumber);
                const std::string number =
                    v.section1.numbers == DocNumbers::FirstFour ? CopyCharacters(given, 1, 4) : std::string(given);
                int n = 0;
                if (!WholeNumber(number, n) || n < 1) RefuseRecord(rule::kDocuments, doc, "не является номером документа");
                numbered.emplace_back(n, doc);
            }
        std::stable_sort(numbered.begin(), numbered.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        for (std::size_t n = 0; n < numbered.size(); ++n) {
            if (numbered[n].first == static_cast<int>(n) + 1) continue;
            if (n > 0 && numbered[n].first == numbered[n - 1].first) RefuseRecord(rule::kDocuments, numbered[n].second, "указан дважды");
            RefuseRecord(*v.section1Rows, r->second,
                         "без элемента Документ с " + Key(kDocumentNumber, IntToStr(static_cast<std::int64_t>(n) + 1)));
        }
        // Each comment stands on a line of the row, in turn.
        const std::size_t lines = std::max<std::size_t>(numbered.size(), 1);
        if (rowComments.size() > lines) RefuseRecord(rule::kSection1Comments, commentRecords[code][lines], "указан дважды");

        int texts = v.section1.comments == RowComments::AsFirstDocument ? static_cast<int>(rowComments.size()) : 0;
        for (const auto &[n, doc] : numbered) texts += values.Texts(doc);
        WithinCapacity("RowRecords", kRowCapacity, texts);
        // The presence flag: the row's own ОтсНал where text to XML writes it
        // from the flag ("2" of "0"), so that it comes back as the report gives
        // it; otherwise from the row's record count.
        std::string presence = texts >= v.section1.presentFrom ? "1" : "0";
        if (v.section1.presenceCodes && r != rows.end()) {
            presence = RecordValue(r->second, kPresenceCode);
            if (presence == "2") presence = "0";
        }
        auto comment = [&](std::size_t n) { return n < rowComments.size() ? rowComments[n] : std::string(); };
        if (numbered.empty()) {
            Line(kS1, {row.title, row.code, presence, "", "", "", "", comment(0), "1", k, ""});
            continue;
        }
        for (std::size_t n = 0; n < numbered.size(); ++n) {
            const ElementAt &doc = numbered[n].second;
            const std::string date = IsoDateToDotted(values.Of(doc, 2));
            if (n == 0)
                Line(kS1, {row.title, row.code, presence, values.Of(doc, 0), values.Of(doc, 1), date, values.Of(doc, 3),
                           comment(0), "1", k, ""});
            else
                Line(kS1, {"", row.code, "", values.Of(doc, 0), values.Of(doc, 1), date, values.Of(doc, 3), comment(n),
                           "1", "0", k});
        }
    }
    Close(kS1, kSection1);
}

// --- Sections 2 and 3 ------------------------------------------------------------

// A line per row, in document order; a row number given on several rows is
// several lines. A comment of section 2 stands on the rows of its number in
// turn.
void Reader::Section2() {
    const std::string_view key = rule::kSection2Rows.keys.front();
    CommentsByRow comments(ctx, rule::kSection2Comments, kCommentText);
    const Values values(ctx, rule::kSection2Rows, kSection2Names);
    Open(kS2, kSection2);
    for (const ElementAt &row : TakeRecords(ctx, rule::kSection2Rows)) {
        const std::string number(RecordValue(row, key));
        Line(kS2, {number, values.Of(row, 0), values.Of(row, 1), values.Of(row, 2), comments.Take(number)});
    }
    Close(kS2, kSection2);
    comments.RefuseLeft(rule::kSection2Comments, kSection2Row);
}

void Reader::Section3() {
    const Values values(ctx, rule::kPlanRows, kPlanNames);
    Open(kS3, kSection3);
    for (const ElementAt &row : TakeRecords(ctx, rule::kPlanRows)) {
        const std::string &present = values.Of(row, 0);
        Line(kS3, {RecordValue(row, rule::kPlanRows.keys.front()), Trim(present).empty() ? "0" : "1", present,
                   values.Of(row, 1)});
    }
    Close(kS3, kSection3);
}

// --- Checks performed: totals, head office and branches -------------------------

// The branches of the rows of number `row`, in document order; with
// `whole`, each number must be a whole number.
std::vector<Branch> BranchesOf(const Context &ctx, std::string_view row, bool whole) {
    const Values values(ctx, rule::kBranches, kCheckNames);
    const RecordsWithin branchesOf(ctx, rule::kBranches);
    std::vector<Branch> branches;
    for (const ElementAt &r : TakeRecords(ctx, rule::kBranchRows)) {
        if (RecordValue(r, rule::kBranchRows.keys.front()) != row) continue;
        for (const ElementAt &branch : branchesOf.Of(r)) {
            const std::string regNum(RecordValue(branch, kBranchNumber));
            const std::string number = CopyFrom(regNum, Pos("/", regNum) + 1);
            if (whole) NumberIn(number, "элементе Филиал с " + Key(kBranchNumber, regNum));
            branches.push_back({number, values.Of(branch, 0), values.Of(branch, 1)});
        }
    }
    return branches;
}

// The branches' lines, the first with the title.
void Reader::BranchLines(const CheckSection &cs, std::span<const Branch> branches) {
    for (std::size_t b = 0; b < branches.size(); ++b) {
        const Branch &branch = branches[b];
        if (b == 0) Line(kS3_1, {cs.branchesTitle, cs.branches, branch.number, branch.count, branch.note, "1", "3", ""});
        else Line(kS3_1, {"", cs.branches, branch.number, branch.count, branch.note, "1", "0", "3"});
    }
}

void Reader::ChecksSummed() {
    const Values totals(ctx, *v.totals, kCheckNames);
    const std::vector<ElementAt> rows = TakeRecords(ctx, *v.totals);
    const std::string_view key = v.totals->keys.front();
    for (const CheckSection &cs : v.checkSections) {
        Open(kS3_1, cs.section);
        const std::string under = std::string(cs.total) + ".";
        // The total: the counts of the lines written below it, the head
        // office's and each branch's, so that it stays what the way back
        // reads again; its note the head office's, else its own (the way
        // back puts the head office's note there, and none on its line).
        long long sum = 0;
        std::string note, ownNote;
        std::vector<std::string> heads;
        for (const ElementAt &r : rows) {
            const TextView row = RecordValue(r, key);
            const std::string &count = totals.Of(r, 0), &remark = totals.Of(r, 1);
            if (row.starts_with(under) && !count.empty()) CountIn(count);
            if (row == cs.head && !count.empty()) {
                sum += CountIn(count);
                heads.push_back(count);
            }
            if (row == cs.head && !remark.empty()) note = remark;
            if (row == cs.total && !remark.empty()) ownNote = remark;
        }
        // Branches in the text order of their numbers, each on a line of its own.
        std::vector<Branch> branches = BranchesOf(ctx, cs.branches, false);
        for (const Branch &b : branches)
            if (!b.count.empty()) sum += CountIn(b.count);
        std::stable_sort(branches.begin(), branches.end(),
                         [](const Branch &a, const Branch &b) { return TextBefore(a.number, b.number); });
        Line(kS3_1, {cs.totalTitle, cs.total, "", IntToStr(sum), note.empty() ? ownNote : note, "1", "1", ""});
        for (const std::string &count : heads) Line(kS3_1, {cs.headTitle, cs.head, "", count, "", "1", "2", ""});
        BranchLines(cs, branches);
        Close(kS3_1, cs.section);
    }
}

// Every row as it stands, in document order: the total's and the head
// office's with their titles, a row of another number too; then the
// branches in document order.
void Reader::ChecksListed() {
    const CheckSection &cs = v.checkSections.front();
    const Values totals(ctx, *v.totals, kCheckNames);
    Open(kS3_1, cs.section);
    for (const ElementAt &r : TakeRecords(ctx, *v.totals)) {
        const std::string row(RecordValue(r, kTotalsKey));
        const std::string &count = totals.Of(r, 0), &note = totals.Of(r, 1);
        if (row == cs.total) Line(kS3_1, {cs.totalTitle, row, "", count, note, "1", "1", ""});
        else if (row == cs.head) Line(kS3_1, {cs.headTitle, row, "", count, note, "1", "2", ""});
        else Line(kS3_1, {"", row, "", count, note, "1", "0", ""});
    }
    BranchLines(cs, BranchesOf(ctx, cs.branches, true));
    Close(kS3_1, cs.section);
}

// Section 3's two texts, each of its code's Комментарии.
void Reader::Section3Texts() {
    std::unordered_map<std::int32_t, std::size_t> textOf;  // a Комментарии's text by its start tag
    for (const ElementAt &e : TakeRecords(ctx, rule::kSection3Comments)) {
        const TextView code = RecordValue(e, rule::kSection3Comments.keys.front());
        std::size_t t = 0;
        while (t < 2 && code != kSection3Texts[t].code) ++t;
        if (t == 2) RefuseRecord(rule::kSection3Comments, e, "не предусмотрен");
        textOf.emplace(e.num, t);
    }
    const std::string path = RecordPath(ctx, rule::kSection3Comments) + std::string(kSection3Text);
    std::unordered_map<std::int32_t, std::int32_t> owner;  // a text element's Комментарии
    for (const ElementAt &e : Nodes().ElementsWithPath(path)) owner.emplace(e.num, e.parent);
    std::array<LineList, 2> lines;
    for (int i : Nodes().RecordsWithPath(path)) {
        const tmas r = Nodes()[i];
        const auto o = owner.find(r.parent);
        if (r.uzel.empty() || o == owner.end()) continue;
        if (const auto t = textOf.find(o->second); t != textOf.end()) AddChunks(lines[t->second], r.uzel, {});
    }
    for (std::size_t t = 0; t < 2; ++t) {
        const Slot s = t == 0 ? kFtx3_1 : kFtx3_2;
        Open(s, kSection3Texts[t].section);
        for (const TextView l : lines[t]) out[s].emplace_back(l);
        Close(s, kSection3Texts[t].section);
    }
}

// --- Sections 4 and 5 -------------------------------------------------------------

// A report line of a row before its values: the report's element, number
// and the row element it stands in.
struct ReportAt {
    ElementAt report;  // none: a row without reports
    std::string number;
    ElementAt row;
};

// A row of a part of section 4 or 5 and its reports: report 1 first, the
// others in the order of their numbers, as the way back holds them, ties in
// document order; a named row without reports keeps a line, and its name.
struct RowOfReports {
    std::string number;
    std::string_view title;  // a fixed row's of the table
    bool present = false;    // the report holds an element of the row
    std::vector<ReportAt> reports;
    std::size_t Lines() const { return std::max<std::size_t>(reports.size(), 1); }
};

// The rows of a part: the table's (fixed rows) or those numbered first to
// last in the order of their numbers (named rows), then the others in the
// order the report holds them.
std::vector<RowOfReports> RowsOfPart(const Context &ctx, const ReportRows &part) {
    const std::vector<ElementAt> rows = TakeRecords(ctx, *part.rows);
    const RecordsWithin reportsOf(ctx, *part.reports);
    std::unordered_map<std::string, std::vector<ElementAt>> rowsOf;
    for (const ElementAt &r : rows) rowsOf[std::string(RecordValue(r, part.Key()))].push_back(r);

    std::vector<RowOfReports> out;
    std::unordered_set<std::string> listed;
    auto list = [&](const std::string &n, std::string_view title) {
        if (listed.insert(n).second) out.push_back({n, title, false, {}});
    };
    if (part.Named()) {
        std::vector<std::pair<int, std::string>> inRange;
        for (const auto &[n, elements] : rowsOf) {
            int number = 0;
            if (WholeNumber(n, number) && IntToStr(number) == n && number >= part.first && number <= part.last)
                inRange.emplace_back(number, n);
        }
        std::sort(inRange.begin(), inRange.end());
        for (const auto &[number, n] : inRange) list(n, {});
    } else {
        for (int row = part.first; row <= part.last; ++row)
            list(IntToStr(row), static_cast<std::size_t>(row - part.first) < part.titles.size()
                                    ? part.titles[static_cast<std::size_t>(row - part.first)]
                                    : std::string_view());
    }
    for (const ElementAt &r : rows) list(std::string(RecordValue(r, part.Key())), {});

    for (RowOfReports &row : out) {
        const auto found = rowsOf.find(row.number);
        if (found == rowsOf.end()) continue;
        row.present = true;
        for (const ElementAt &element : found->second) {
            const std::span<const ElementAt> reports = reportsOf.Of(element);
            if (reports.empty() && part.Named()) row.reports.push_back({{}, {}, element});
            for (const ElementAt &report : reports)
                row.reports.push_back({report, std::string(RecordValue(report, kReportNumber)), element});
        }
        std::stable_sort(row.reports.begin(), row.reports.end(),
                         [](const ReportAt &a, const ReportAt &b) { return TextBefore(a.number, b.number); });
        std::stable_partition(row.reports.begin(), row.reports.end(), [](const ReportAt &r) { return r.number == "1"; });
    }
    return out;
}

void Reader::Reports(const ReportRows &part, Slot s) {
    const Values values(ctx, *part.reports, kReportNames);
    CommentsByRow *comments = nullptr;
    if (part.comments) {
        auto it = reportComments.find(part.comments);
        if (it == reportComments.end())
            it = reportComments.try_emplace(part.comments, ctx, *part.comments->rule, part.comments->ReadText()).first;
        comments = &it->second;
    }
    const bool fixed = !part.Named();
    std::vector<RowOfReports> rows = RowsOfPart(ctx, part);
    const std::size_t tableRows = fixed ? static_cast<std::size_t>(part.last - part.first + 1) : 0;

    // A named part reading the same comments takes as many of a row as it
    // has lines; the fixed part takes the others, the first in the report,
    // on lines of its own where it must (a comment-only row among them), as
    // text to XML writes the fixed part's comments first.
    // The version's text to XML reads a fixed row's comment from a titled
    // line, a named row's from a line that names it (older versions), or
    // from any line: then a comment of a row the report does not hold has a
    // line of its own too.
    const bool commentsOnTitled = part.comments && part.comments->selectedBy == kRowTitle;
    std::unordered_map<std::string, std::size_t> namedLines;
    if (fixed && comments && !commentsOnTitled) {
        for (const ReportRows &other : v.reports)
            if (other.Named() && other.comments == part.comments)
                for (const RowOfReports &row : RowsOfPart(ctx, other)) namedLines[row.number] += row.Lines();
        std::unordered_set<std::string> listed;
        for (const RowOfReports &row : rows) listed.insert(row.number);
        for (const ElementAt &c : comments->records) {
            const std::string n(RecordValue(c, part.comments->Key()));
            if (comments->Count(n) > namedLines[n] && listed.insert(n).second) rows.push_back({n, {}, false, {}});
        }
    }

    // General comments of the fixed rows 1 and 2 (value 9 of a titled line).
    std::array<std::string, 3> general;
    std::size_t generalRows = 0;
    if (v.generalComments && fixed) {
        const std::string_view names[] = {kGeneralText};
        const Values texts(ctx, rule::kGeneralComments, names);
        for (const ElementAt &e : TakeRecords(ctx, rule::kGeneralComments)) {
            const TextView code = RecordValue(e, kGeneralCode);
            if (code != "1" && code != "2") RefuseRecord(rule::kGeneralComments, e, "не предусмотрен");
            const std::size_t n = code == "1" ? 1 : 2;
            general[n] = texts.Of(e, 0);
            generalRows = std::max(generalRows, n);
        }
    }

    Open(s, part.section);
    std::size_t titled = 0;  // text to XML numbers the general comments by the titled lines
    for (std::size_t at = 0; at < rows.size(); ++at) {
        const RowOfReports &row = rows[at];
        const std::string &n = row.number;
        const std::size_t count = comments ? comments->Count(n) : 0;
        const std::size_t own = fixed ? count - std::min(count, namedLines[n]) : count;
        // A table's row the report does not hold: a line of its own for every
        // row, for its comments, or for the general comment of a row below it.
        if (at < tableRows && !row.present && !v.everyFixedRow && (own == 0 || commentsOnTitled) && at >= generalRows)
            continue;

        int texts = 0;
        for (const ReportAt &r : row.reports) texts += values.Texts(r.report);
        WithinCapacity("RowRecords", kRowCapacity, texts);

        std::size_t lineCount = row.Lines();
        if (fixed && v.commentsInTurn) lineCount = std::max(lineCount, own);
        // v0.1.4. gives every line of a fixed row the row's one comment.
        const std::string single = comments && !v.commentsInTurn ? comments->Take(n) : std::string();
        std::size_t taken = 0;
        auto take = [&]() { return taken < own ? (++taken, comments->Take(n)) : std::string(); };
        std::string name;  // the name the lines so far leave current
        for (std::size_t l = 0; l < lineCount; ++l) {
            const ReportAt none{};
            const ReportAt &r = l < row.reports.size() ? row.reports[l] : none;
            std::vector<std::string> line{n, "", r.number};
            for (std::size_t p = 0; p < 4; ++p) {
                const std::string &value = values.Of(r.report, p);
                line.push_back(kReportValues[p].shape == Shape::Date ? IsoDateToDotted(value) : value);
            }
            if (fixed) {
                // The row's first line carries its title, and so do as many
                // as it has comments where text to XML reads them from titled
                // lines; a row outside the table has its number for a title
                // there.
                const bool carrier = commentsOnTitled && l < own;
                if (l == 0 || carrier) line[1] = at < tableRows ? std::string(row.title) : carrier ? n : std::string();
                std::string comment = single;
                if (comments && v.commentsInTurn && (!commentsOnTitled || carrier)) comment = take();
                line.push_back(comment);
                if (v.generalComments) {
                    const bool carries = !line[1].empty() && ++titled < general.size();
                    line.push_back(carries ? general[titled] : std::string());
                }
                // Report 1's line, or the line of a row without reports.
                const bool rowLine = l < row.reports.size() ? r.number == "1" : l == 0;
                if (rowLine) line.insert(line.end(), {"1", n, ""});
                else line.insert(line.end(), {"1", "0", n});
            } else {
                // A line names its row where the row begins or its name
                // changes, text to XML giving every later line that name; and
                // so do as many as it has comments where text to XML reads
                // them from naming lines (of a name).
                const std::string rowName(RecordValue(r.row, kRowName));
                const bool naming = l == 0 || rowName != name || (commentsOnTitled && l < own);
                name = rowName;
                if (naming) line[1] = rowName;
                const bool carries = !commentsOnTitled || (naming && !rowName.empty());
                line.push_back(comments && carries ? take() : std::string());
                if (naming)
                    line.insert(line.end(), std::begin(kNamingMarks), std::end(kNamingMarks));
                else
                    for (std::string_view t : v.namedTail) line.emplace_back(t == "n" ? std::string_view(n) : t);
            }
            Line(s, line);
        }
    }
    Close(s, part.section);
}

void Reader::Transfers() {
    const RecordsWithin factsOf(ctx, rule::kFacts);
    // The transfers in the order of their numbers, which text to XML gives
    // its lines in turn; one of another number after them.
    std::vector<std::pair<int, ElementAt>> transfers;
    for (const ElementAt &transfer : TakeRecords(ctx, rule::kTransfers)) {
        int n = 0;
        transfers.emplace_back(WholeNumber(RecordValue(transfer, kTransfer), n) ? n : 1'000'000'000, transfer);
    }
    std::stable_sort(transfers.begin(), transfers.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<std::vector<std::string>> lines;
    for (const auto &[number, transfer] : transfers) {
        const std::string kind(RecordValue(transfer, kTransferKind));
        const std::span<const ElementAt> facts = factsOf.Of(transfer);
        // A transfer without facts keeps its line, of its kind alone.
        if (facts.empty()) lines.push_back({kind, "", ""});
        for (const ElementAt &fact : facts) {
            // A fact's own kind, where it carries one, before its transfer's.
            const TextView own = RecordValue(fact, kTransferKind);
            lines.push_back({own.empty() ? kind : std::string(own),
                             std::string(RecordValue(fact, kFactColumns[0])),
                             std::string(RecordValue(fact, kFactColumns[1]))});
        }
    }
    if (lines.empty()) return;
    Open(kBg, kTransfers);
    for (const std::vector<std::string> &line : lines) Line(kBg, line);
    Close(kBg, kTransfers);
}

void Reader::Run() {
    Section1();
    Text(kFtx1, kFreeText1.section, Joined(kFreeText1.container, kCommentText));
    Text(kFtx2, kFreeText2.section, Joined(kFreeText2.container, kCommentText));
    Section2();
    Section3();
    if (v.checks == Checks::Summed) ChecksSummed();
    else ChecksListed();
    Section3Texts();
    const Slot slots[] = {kS4, kS4_1, kS5, kS5_1};
    for (std::size_t p = 0; p < v.reports.size(); ++p) {
        Reports(v.reports[p], slots[p]);
        if (p == 1) Text(kFtx4, kFreeText4.section, Joined(kFreeText4.container, kCommentText));
    }
    for (const ReportRows &part : v.reports)
        if (part.comments)
            reportComments.at(part.comments)
                .RefuseLeft(*part.comments->rule, part.Row(),
                            part.Named() && part.comments->selectedBy == kRowTitle ? " с НаимСтр" : "");
    if (v.groupBlocks) {
        Transfers();
        // Section 5's comment keeps its TABs, and there is no section without one.
        Text(kFtx5, kFreeText5.section, Joined(kFreeText5.container, kCommentText), {.tabsAsBlanks = false}, false);
    }
    for (const std::vector<std::string> &section : out)
        for (const std::string &line : section) ctx.WorkList5.Add(line);
}

}  // namespace

void ReadData(Context &ctx, const FormDescriptor &, const FormVersion &version) {
    ctx.WorkList5.Clear();
    Reader{ctx, version.layout.As<Version>(), {}, {}}.Run();
}

}  // namespace quarnxml::form0409639
