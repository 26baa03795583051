// Form 0409639, XML to text: the reader bodies of the three metadata
// versions, one procedure per section over the version's profile
// (layout.h). Sections are built in the order the marking passes
// carry the current row and group attributes, and joined in the order the
// report holds them.
#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/assembler.h"
#include "core/bounded_table.h"
#include "core/dates.h"
#include "core/numbers.h"
#include "core/quarn_out.h"
#include "core/text.h"
#include "core/xml_attr.h"
#include "core/xml_value.h"
#include "forms/0409639/form0409639.h"
#include "forms/0409639/layout.h"
#include "forms/shared/node_walk.h"
#include "forms/shared/shapes.h"
#include "platform/codepage.h"

namespace quarnxml::form0409639 {
namespace {

constexpr std::string_view kDataPath = "Ф0409639Данные639";
constexpr int kRowCapacity = 10'000;
constexpr int kGroupCapacity = 1'000;

std::string Path(std::string_view a, std::string_view b = {}, std::string_view c = {}, std::string_view d = {}) {
    std::string p(kDataPath);
    p.append(a).append(b).append(c).append(d);
    return p;
}

// The sections in the order the report holds them.
enum Slot : std::uint8_t {
    kS1, kFtx1, kFtx2, kS2, kS3, kS3_1, kS4, kS4_1, kFtx3_1, kFtx3_2, kFtx4, kS5, kS5_1, kBg, kFtx5, kSlots
};


// The value of attribute `name` ("НомерСтрРаздел41") of an attribute text.
std::string Value(std::string_view attrs, std::string_view name) { return ReadXmlAttribute(attrs, Joined(name, "=")); }

// Whether the attribute text carries `name` and nothing else, and its value.
bool SoleValue(std::string_view attrs, std::string_view name, std::string_view &value) {
    int count = 0;
    for (const XmlAttribute &a : XmlAttributes(attrs)) {
        if (++count > 1 || a.name != name) return false;
        value = a.value;
    }
    return count == 1;
}

bool HoldsSole(std::string_view attrs, std::string_view name, std::string_view value) {
    std::string_view v;
    return SoleValue(attrs, name, v) && v == value;
}

// Whether an attribute named `name` of the text has the value `value`, or
// (`prefix`) one that begins with it.
bool HoldsValue(std::string_view attrs, std::string_view name, std::string_view value, bool prefix = false) {
    for (const XmlAttribute &a : XmlAttributes(attrs))
        if (a.name == name && (prefix ? a.value.starts_with(value) : a.value == value)) return true;
    return false;
}

std::string Key(std::string_view name, std::string_view value) {
    return std::string(name) + "=\"" + std::string(value) + "\"";
}

// An attribute text by its values, as the attribute reader reads them: the
// same attributes in any quotes and spacing give the same key.
std::string ValuesKey(std::string_view attrs) {
    std::string key;
    for (const XmlAttribute &a : XmlAttributes(attrs)) key += Key(a.name, a.value) + " ";
    return key;
}

// One body's run: the node table, the version's profile, the current row
// and group attributes the marking passes carry, and the sections.
struct Reader {
    Context &ctx;
    const Version &v;
    std::string rowAttrs, groupAttrs;
    std::array<std::vector<std::string>, kSlots> out;

    NodeTable &Nodes() { return ctx.XmlNodes; }

    // Every record under `rowPath` in table order gets the current row and
    // group attributes, which each row or group element sets first (one
    // without attributes to none).
    void Mark(std::string_view rowPath, std::string_view groupPath) {
        std::vector<ElementAt> bare;  // rows and groups without records, in document order
        for (const ElementAt &e : Nodes().ElementsWithPathPrefix(rowPath))
            if (!e.record && (e.tagb == rowPath || e.tagb == groupPath)) bare.push_back(e);
        std::size_t next = 0;
        for (int i : Nodes().RecordsWithPathPrefix(rowPath)) {
            const tmas &r = Nodes()[i];
            for (; next < bare.size() && bare[next].num < r.num; ++next)
                (bare[next].tagb == rowPath ? rowAttrs : groupAttrs).clear();
            if (r.uzel.empty()) {
                if (r.tagb == rowPath) rowAttrs = r.comm.str();
                else if (r.tagb == groupPath) groupAttrs = r.comm.str();
            }
            NodeRecord m = Nodes().Mutable(i);
            m.comm1 = rowAttrs;
            m.comm2 = groupAttrs;
        }
    }

    void Open(Slot s, std::string_view name) { out[s].push_back(BeginForm(name)); }
    void Close(Slot s, std::string_view name) { out[s].push_back(EndForm(name)); }
    void Line(Slot s, std::initializer_list<std::string_view> values) { out[s].push_back(ValueLine(values)); }
    void Line(Slot s, const std::vector<std::string> &values) { out[s].push_back(ValueLine(std::span(values))); }

    // The texts of the records at `path` through the chunker, framed.
    void Text(Slot s, const FreeText &text) {
        Open(s, text.section);
        LineList lines;
        for (int i : Nodes().RecordsWithPath(Path(text.container, kCommentText)))
            if (!Nodes()[i].uzel.empty()) AddChunks(lines, Nodes()[i].uzel, {});
        for (const TextView l : lines) out[s].emplace_back(l);
        Close(s, text.section);
    }

    void Section1();
    void RowsInFirstOccurrence(Slot s, std::string_view section, std::string_view rowPath, std::string_view key,
                               std::span<const ValueElement> values, std::string_view commentPath, bool plan);
    void ChecksSummed();
    void ChecksListed();
    void Section3Texts();
    void Reports(const ReportRows &part, Slot s);
    void Transfers();
    void Section5Text();
    void Run();
};

// --- Section 1 -----------------------------------------------------------------

// The document number of a record: of its group attributes' ПорНомДок the
// first four characters, leading zeros dropped; or the group must carry
// ПорНомДок alone, its value the number.
std::string DocumentNumber(std::string_view groupAttrs, DocNumbers rule) {
    if (rule == DocNumbers::Exact) {
        std::string_view n;
        return SoleValue(groupAttrs, kDocumentNumber, n) ? std::string(n) : std::string();
    }
    std::string n = CopyCharacters(Value(groupAttrs, kDocumentNumber), 1, 4);
    const std::size_t digit = n.find_first_not_of('0');
    return digit == std::string::npos ? std::string() : n.substr(digit);
}

void Reader::Section1() {
    const bool later = v.section1.olderRows == 0 && RootReportDate(ctx) >= platform::Date{2019, 1, 1};
    const std::string rowPath = Path(kSection1Rows, kSection1Row);
    const std::string commentPath = Path(kSection1Comments, kSection1Row, kCommentText);

    // Row comments by row code, the last one of a code counting.
    std::unordered_map<std::string, std::string> comments;
    std::unordered_map<std::string, int> commentRecords;  // the record of each comment carried
    if (v.section1.comments != RowComments::None)
        for (int i : Nodes().RecordsWithPath(commentPath)) {
            const std::string entry = PadLeft(Value(AttributesOf(Nodes(), i), kSection1Key), 10, ' ') + Nodes()[i].uzel;
            const std::string code = Trim(Copy(entry, 1, 10));
            comments[code] = Trim(CopyFrom(entry, 11));
            commentRecords[code] = i;
        }

    Mark(rowPath, rowPath + std::string(kDocument));
    std::vector<int> withText = Nodes().RecordsWithPathPrefix(rowPath);
    // The records of each row code, in table order.
    std::unordered_map<std::string, std::vector<int>> byRow;
    for (int i : withText) {
        const tmas &r = Nodes()[i];
        if (r.uzel.empty() || !HasXmlAttribute(r.comm1, Joined(kSection1Key, "="))) continue;
        byRow[Value(r.comm1, kSection1Key)].push_back(i);
    }
    // The comment a row carries counts as one record of its first document:
    // only that one comes back, so a row's other comments count for nothing.
    if (v.section1.comments == RowComments::AsFirstDocument) {
        const std::string first = Key(kDocumentNumber, "1");
        for (const auto &[code, i] : commentRecords) {
            if (comments[code].empty()) continue;
            NodeRecord m = Nodes().Mutable(i);
            m.comm2 = first;
            std::vector<int> &records = byRow[code];
            records.insert(std::upper_bound(records.begin(), records.end(), i), i);
        }
    }

    const std::string paths[] = {Path(kSection1Rows, kSection1Row, kDocument, kDocumentValues[0].name),
                                 Path(kSection1Rows, kSection1Row, kDocument, kDocumentValues[1].name),
                                 Path(kSection1Rows, kSection1Row, kDocument, kDocumentValues[2].name),
                                 Path(kSection1Rows, kSection1Row, kDocument, kDocumentValues[3].name)};
    Open(kS1, kSection1);
    int ordinal = 0;
    for (const FixedRow &row : Section1Rows(v, later)) {
        const std::string k = IntToStr(++ordinal);
        const auto c = comments.find(std::string(row.code));
        const std::string comment = c == comments.end() ? std::string() : c->second;
        const auto found = byRow.find(std::string(row.code));
        if (found == byRow.end()) {
            // The fixed table lists every row of this version, one without documents too.
            if (v.everyFixedRow) Line(kS1, {row.title, row.code, "0", "", "", "", "", comment, "1", k, ""});
            continue;
        }
        BoundedTable<int> records("RowRecords", kRowCapacity);
        for (int i : found->second) records.Add(i);
        std::map<std::string, std::vector<int>> documents;
        for (int i : records) documents[DocumentNumber(Nodes()[i].comm2, v.section1.numbers)].push_back(i);
        // The documents written: 1, 2, ... up to the first missing one. A
        // first document of empty values has no records, but its line
        // carries the row to the documents after it.
        std::vector<const std::vector<int> *> written;
        int counted = 0;  // the records of the documents written
        for (int n = 1; n <= records.Count() + 1; ++n) {
            const auto doc = documents.find(IntToStr(n));
            if (doc == documents.end() && n > 1) break;
            written.push_back(doc == documents.end() ? nullptr : &doc->second);
            if (doc != documents.end()) counted += static_cast<int>(doc->second.size());
        }
        if (counted == 0) {
            // No document to write: as a row without any.
            if (v.everyFixedRow) Line(kS1, {row.title, row.code, "0", "", "", "", "", comment, "1", k, ""});
            continue;
        }
        const std::string presence = counted >= v.section1.presentFrom ? "1" : "0";
        for (std::size_t n = 0; n < written.size(); ++n) {
            BoundedTable<int> group("GroupRecords", kGroupCapacity);
            std::array<std::string, 4> value;
            if (written[n])
                for (int i : *written[n]) {
                    group.Add(i);
                    for (int p = 0; p < 4; ++p)
                        if (Nodes()[i].tagb == paths[p]) value[static_cast<std::size_t>(p)] = Nodes()[i].uzel.str();
                }
            value[2] = IsoDateToDotted(value[2]);
            if (n == 0)
                Line(kS1, {row.title, row.code, presence, value[0], value[1], value[2], value[3], comment, "1", k, ""});
            else
                Line(kS1, {"", row.code, "", value[0], value[1], value[2], value[3], "", "1", "0", k});
        }
    }
    Close(kS1, kSection1);
}

// --- Sections 2 and 3 ------------------------------------------------------------

// Rows in the order their numbers first occur: each row's values from the
// records of its attribute text, the last one counting; section 2 has a
// comment, section 3 (`plan`) the mark whether НалДанПров holds text.
void Reader::RowsInFirstOccurrence(Slot s, std::string_view section, std::string_view rowPath, std::string_view key,
                                   std::span<const ValueElement> values, std::string_view commentPath, bool plan) {
    rowAttrs.clear();
    groupAttrs.clear();
    std::unordered_map<std::string, std::string> comments;  // by the comment's attributes
    if (!commentPath.empty())
        for (int i : Nodes().RecordsWithPath(commentPath))
            comments[ValuesKey(AttributesOf(Nodes(), i))] = Nodes()[i].uzel.str();

    BoundedTable<int> records("RowRecords", kRowCapacity);
    std::vector<std::string> order;                               // row attribute texts, first occurrence
    std::unordered_map<std::string, bool> numbers;                // row numbers met
    std::unordered_map<std::string, std::vector<std::string>> rowValues;  // by the row's attributes
    std::vector<std::int32_t> bareRows;  // a row without attributes carries none
    for (const ElementAt &e : Nodes().ElementsWithPath(rowPath))
        if (!e.record) bareRows.push_back(e.num);
    std::size_t nextBare = 0;
    for (int i : Nodes().RecordsWithPathPrefix(rowPath)) {
        const tmas &r = Nodes()[i];
        for (; nextBare < bareRows.size() && bareRows[nextBare] < r.num; ++nextBare) rowAttrs.clear();
        if (r.tagb == rowPath && !TrimView(r.comm).empty()) rowAttrs = r.comm.str();
        records.Add(i);
        if (numbers.emplace(Value(rowAttrs, key), true).second) order.push_back(rowAttrs);
        std::vector<std::string> &row = rowValues[ValuesKey(rowAttrs)];
        row.resize(values.size());
        if (r.uzel.empty()) continue;
        for (std::size_t p = 0; p < values.size(); ++p)
            if (r.tagb == std::string(rowPath) + std::string(values[p].name)) row[p] = r.uzel.str();
    }

    Open(s, section);
    for (const std::string &attrs : order) {
        const std::vector<std::string> &row = rowValues[ValuesKey(attrs)];
        std::vector<std::string> line{Value(attrs, key)};
        if (plan) line.push_back(Trim(row[0]).empty() ? "0" : "1");
        line.insert(line.end(), row.begin(), row.end());
        if (!commentPath.empty()) {
            const auto c = comments.find(ValuesKey(attrs));
            line.push_back(c == comments.end() ? std::string() : c->second);
        }
        Line(s, line);
    }
    Close(s, section);
}

// --- Checks performed: totals, head office and branches -------------------------

void Reader::ChecksSummed() {
    // A line per КолПров and Примеч text, with the row's and the branch's
    // attributes carried down to it: an element carries its own where they
    // hold a row number, else those of the element around it and its own; a
    // text those of the element that holds it.
    const std::string prefix = Path("Раздел3Пров");
    std::vector<std::string> lines;
    std::unordered_map<std::int32_t, std::string> carried;  // by an element's start tag
    auto around = [&](std::int32_t parent) {
        const auto it = carried.find(parent);
        return it == carried.end() ? std::string() : it->second;
    };
    const std::vector<ElementAt> elements = Nodes().ElementsWithPathPrefix(prefix);
    std::size_t next = 0;  // the first element not yet carried
    auto carry = [&](const ElementAt &e) {
        std::string attrs = e.comm.str();
        if (!HasXmlAttributeNameHolding(attrs, "НомерСтрРаздел"))
            attrs = attrs.empty() ? around(e.parent) : around(e.parent) + " $ " + attrs;
        carried[e.num] = std::move(attrs);
    };
    for (int i : Nodes().RecordsWithPathPrefix(prefix)) {
        const tmas &r = Nodes()[i];
        for (; next < elements.size() && elements[next].num <= r.num; ++next) carry(elements[next]);
        if (r.uzel.empty()) continue;
        const std::string attrs = around(r.parent);
        if (Contains(r.tagb, "КолПров")) lines.push_back(attrs + " " + Key("КолПров", r.uzel));
        else if (Contains(r.tagb, "Примеч")) lines.push_back(attrs + "  " + Key("Примеч", r.uzel));
    }

    for (const CheckSection &cs : v.checkSections) {
        Open(kS3_1, cs.section);
        const std::string anyRow = std::string(cs.total) + ".";
        // The head office's and the branches' lines: a row number under the total.
        auto underTotal = [&](std::string_view line) {
            return HoldsValue(line, kTotalsKey, anyRow, true) || HoldsValue(line, kBranchesKey, anyRow, true);
        };
        auto head = [&](std::string_view line) { return HoldsValue(line, kTotalsKey, cs.head); };
        auto total = [&](std::string_view line) { return HoldsValue(line, kTotalsKey, cs.total); };
        auto branch = [&](std::string_view line) { return HoldsValue(line, kBranchesKey, cs.branches); };
        // The total: the counts of the lines written below it, the head
        // office's and each branch's, so that it stays what the way back
        // reads again.
        long long sum = 0;
        // The total's note: the head office's, else the total's own (the
        // way back puts the head office's note there, and none on its line).
        std::string note, ownNote;
        std::vector<std::string> branchNumbers;
        std::vector<std::size_t> branchLines;
        for (std::size_t l = 0; l < lines.size(); ++l) {
            const std::string &line = lines[l];
            const std::string count = ReadXmlAttribute(line, "КолПров=");
            if (underTotal(line) && !count.empty()) StrToIntChecked(count);
            if (head(line) && !count.empty()) sum += StrToIntChecked(count);
            if (head(line) || total(line)) {
                const std::string n = ReadXmlAttribute(line, "Примеч=");
                if (!n.empty()) (head(line) ? note : ownNote) = n;
            }
            if (branch(line)) {
                const std::string regNum = ReadXmlAttribute(line, "РегНомФил=");
                // One branch per number: the way back writes each under the
                // report's own registration number.
                if (!regNum.empty()) {
                    branchNumbers.push_back(CopyFrom(regNum, Pos("/", regNum) + 1));
                    branchLines.push_back(l);
                }
            }
        }
        const std::vector<KeyGroup> branches = GroupByKey(branchNumbers);
        std::vector<std::pair<std::string, std::string>> branchValues;  // count, remark
        for (const KeyGroup &g : branches) {
            std::string count, remark;
            for (std::size_t m : g.members) {
                const std::string &line = lines[branchLines[m]];
                if (HasXmlAttribute(line, "КолПров=")) count = ReadXmlAttribute(line, "КолПров=");
                if (HasXmlAttribute(line, "Примеч=")) remark = ReadXmlAttribute(line, "Примеч=");
            }
            if (!count.empty()) sum += StrToIntChecked(count);
            branchValues.emplace_back(std::move(count), std::move(remark));
        }
        Line(kS3_1, {cs.totalTitle, cs.total, "", IntToStr(sum), note.empty() ? ownNote : note, "1", "1", ""});
        for (const std::string &line : lines) {
            const std::string count = ReadXmlAttribute(line, "КолПров=");
            if (head(line) && !count.empty()) Line(kS3_1, {cs.headTitle, cs.head, "", count, "", "1", "2", ""});
        }
        bool first = true;
        for (std::size_t b = 0; b < branches.size(); ++b) {
            const std::string &number = branches[b].key;
            const auto &[count, remark] = branchValues[b];
            if (first)
                Line(kS3_1, {cs.branchesTitle, cs.branches, number, count, remark, "1", "3", ""});
            else
                Line(kS3_1, {"", cs.branches, number, count, remark, "1", "0", "3"});
            first = false;
        }
        Close(kS3_1, cs.section);
    }
}

// The number of a branch: the part of its РегНомФил after "/", an integer
// of 1 to 100.
int BranchNumber(std::string_view regNum) {
    const std::int32_t n = StrToIntChecked(CopyFrom(regNum, Pos("/", regNum) + 1));
    if (n < 1 || n > 100) throw ECapacityError("Branch number " + IntToStr(n) + " out of bounds (1..100)");
    return n;
}

void Reader::ChecksListed() {
    const CheckSection &cs = v.checkSections.front();
    const std::string totalPath = Path(kTotals, kSection3Row);
    const std::string branchRow = Path(kBranches, kSection3Row), branchPath = branchRow + std::string(kBranch);
    std::string totalNote, headNote;
    std::map<int, std::string> branchNotes;
    // A text's row or branch is the one around it, never the element before.
    for (int i : Nodes().RecordsWithPath(totalPath + "Примеч")) {
        const tmas &r = Nodes()[i];
        if (r.uzel.empty()) continue;
        const TextView row = AttributesAround(Nodes(), r.parent);
        if (HoldsSole(row, kTotalsKey, cs.total)) totalNote = r.uzel.str();
        if (HoldsSole(row, kTotalsKey, cs.head)) headNote = r.uzel.str();
    }
    for (int i : Nodes().RecordsWithPath(branchPath + "Примеч"))
        branchNotes[BranchNumber(Value(AttributesAround(Nodes(), Nodes()[i].parent), kBranchNumber))] =
            Nodes()[i].uzel.str();

    Open(kS3_1, cs.section);
    for (int i : Nodes().RecordsWithPath(totalPath + "КолПров")) {
        const tmas &r = Nodes()[i];
        if (r.uzel.empty()) continue;
        const TextView row = AttributesAround(Nodes(), r.parent);
        if (HoldsSole(row, kTotalsKey, cs.total))
            Line(kS3_1, {cs.totalTitle, cs.total, "", r.uzel, totalNote, "1", "1", ""});
        if (HoldsSole(row, kTotalsKey, cs.head)) Line(kS3_1, {cs.headTitle, cs.head, "", r.uzel, headNote, "1", "2", ""});
    }
    Mark(branchRow, branchPath);
    BoundedTable<int> records("RowRecords", kRowCapacity);
    for (int i : Nodes().RecordsWithPathPrefix(branchRow))
        if (!Nodes()[i].uzel.empty()) records.Add(i);
    bool first = true;
    for (int i : records) {
        const tmas &r = Nodes()[i];
        if (r.tagb != branchPath + "КолПров") continue;
        const std::string regNum = Value(r.comm2, kBranchNumber);
        const int n = BranchNumber(regNum);
        const std::string number = CopyFrom(regNum, Pos("/", regNum) + 1);
        const auto note = branchNotes.find(n);
        const std::string remark = note == branchNotes.end() ? std::string() : note->second;
        if (first)
            Line(kS3_1, {cs.branchesTitle, cs.branches, number, r.uzel, remark, "1", "3", ""});
        else
            Line(kS3_1, {"", cs.branches, number, r.uzel, remark, "1", "0", "3"});
        first = false;
    }
    Close(kS3_1, cs.section);
}

void Reader::Section3Texts() {
    const std::string path = Path(kSection3Comments, kSection3Comment, kSection3Text);
    for (std::size_t t = 0; t < 2; ++t) {
        const CodedText &text = kSection3Texts[t];
        const Slot s = t == 0 ? kFtx3_1 : kFtx3_2;
        Open(s, text.section);
        LineList lines;
        for (int i : Nodes().RecordsWithPath(path))
            if (!Nodes()[i].uzel.empty() && HoldsSole(AttributesOf(Nodes(), i), v.readCommentCode, text.code))
                AddChunks(lines, Nodes()[i].uzel, {});
        for (const TextView l : lines) out[s].emplace_back(l);
        Close(s, text.section);
    }
}

// --- Sections 4 and 5 -------------------------------------------------------------

// The row comments of a part by row number, in document order; the last of
// a row is used first.
using CommentsByRow = std::unordered_map<std::string, std::vector<std::string>>;

void Reader::Reports(const ReportRows &part, Slot s) {
    const std::string rowPath = Path(part.container, part.row);
    const std::string reportPath = rowPath + std::string(kReport);
    Mark(rowPath, reportPath);
    std::array<std::string, 4> paths;
    for (std::size_t p = 0; p < 4; ++p) paths[p] = reportPath + std::string(kReportValues[p].name);

    CommentsByRow comments;
    if (part.comments)
        for (int i : Nodes().RecordsWithPath(Path(part.comments->container, part.comments->row, part.comments->ReadText())))
            comments[ReadXmlAttribute(AttributesOf(Nodes(), i), std::string(part.comments->key) + "=")].push_back(
                Nodes()[i].uzel.str());
    // General comments of the fixed rows 1 and 2 (first value the row).
    std::array<std::string, 3> general;
    if (v.generalComments && !part.Named())
        for (int i : Nodes().RecordsWithPath(Path(kGeneral, kGeneralRow, kGeneralText))) {
            const std::int32_t n = StrToIntChecked(Value(AttributesOf(Nodes(), i), kGeneralCode));
            if (n < 1 || n > 2) throw ECapacityError("General comment row " + IntToStr(n) + " out of bounds (1..2)");
            general[static_cast<std::size_t>(n)] = Nodes()[i].uzel.str();
        }

    // The records with text of each row number.
    std::unordered_map<std::string, std::vector<int>> byRow;
    for (int i : Nodes().RecordsWithPathPrefix(rowPath)) {
        const tmas &r = Nodes()[i];
        if (r.uzel.empty()) continue;
        // A fixed row's element carries its number alone.
        std::string_view n;
        if (part.Named() ? !HasXmlAttribute(r.comm1, Joined(part.key, "=")) : !SoleValue(r.comm1, part.key, n)) continue;
        byRow[part.Named() ? Value(r.comm1, part.key) : std::string(n)].push_back(i);
    }

    Open(s, part.section);
    // Text to XML numbers the general comments by the titled lines, whichever
    // rows they stand on: the n-th titled line carries comment n.
    std::size_t titled = 0;
    for (int row = part.first; row <= part.last; ++row) {
        const std::string n = IntToStr(row);
        const std::string_view title =
            part.Named() || row - part.first >= static_cast<int>(part.titles.size())
                ? std::string_view()
                : part.titles[static_cast<std::size_t>(row - part.first)];
        std::vector<std::string> *rowComments = nullptr;
        if (const auto c = comments.find(n); c != comments.end()) rowComments = &c->second;
        // The comment of a line: the row's comment of the report's place
        // among the row's reports in the document (the first stands on a row
        // without reports), as text to XML writes them; a version that
        // repeats it gives every line the row's last.
        auto comment = [&](std::size_t place) -> std::string {
            if (!rowComments || rowComments->empty()) return {};
            if (!v.commentOnFirstLine) return rowComments->back();
            return place < rowComments->size() ? (*rowComments)[place] : std::string();
        };
        auto generalOf = [&](std::vector<std::string> &line) {
            if (!v.generalComments || part.Named()) return;
            const bool carries = !line[1].empty() && ++titled < general.size();
            line.insert(line.begin() + 8, carries ? general[titled] : "");
        };

        const auto found = byRow.find(n);
        if (found == byRow.end()) {
            if (v.everyFixedRow && !part.Named()) Line(s, {n, title, "", "", "", "", "", comment(0), "1", n, ""});
            continue;
        }
        BoundedTable<int> records("RowRecords", kRowCapacity);
        std::vector<std::string> reportKeys;
        for (int i : found->second) {
            records.Add(i);
            reportKeys.push_back(ValuesKey(Nodes()[i].comm2));
        }
        std::vector<KeyGroup> reports = GroupByKey(reportKeys);
        // In the order of the reports' numbers, as the way back holds them,
        // so that the next trip writes the lines, and so places the row's
        // comments, the same; other attributes only break ties.
        auto number = [&](const KeyGroup &g) {
            return AsReportHolds(Key(kReportNumber, Value(Nodes()[found->second[g.members.back()]].comm2, kReportNumber)));
        };
        std::stable_sort(reports.begin(), reports.end(), [&](const KeyGroup &a, const KeyGroup &b) {
            return platform::CompareText(number(a), number(b)) < 0;
        });
        // Report 1 first: its line names the row, and text to XML drops the
        // lines of a row before its naming line.
        std::stable_partition(reports.begin(), reports.end(), [&](const KeyGroup &g) {
            return Value(Nodes()[found->second[g.members.back()]].comm2, kReportNumber) == "1";
        });
        // Each report's place in the document: the order of the first records.
        std::vector<std::size_t> firsts;
        for (const KeyGroup &g : reports) firsts.push_back(g.members.front());
        std::sort(firsts.begin(), firsts.end());
        for (const KeyGroup &g : reports) {
            const std::size_t place = static_cast<std::size_t>(
                std::lower_bound(firsts.begin(), firsts.end(), g.members.front()) - firsts.begin());
            BoundedTable<int> group("GroupRecords", kGroupCapacity);
            std::array<std::string, 4> value;
            for (std::size_t m : g.members) {
                const int i = found->second[m];
                group.Add(i);
                for (std::size_t p = 0; p < 4; ++p)
                    if (Nodes()[i].tagb == paths[p]) value[p] = Nodes()[i].uzel.str();
            }
            value[0] = IsoDateToDotted(value[0]);
            value[3] = IsoDateToDotted(value[3]);
            const tmas &last = Nodes()[group[group.Count()]];
            const std::string m = Value(last.comm2, kReportNumber);
            const bool one = m == "1";
            std::vector<std::string> line{n,        "",       m,        value[0], value[1],
                                          value[2], value[3], comment(place)};
            if (part.Named()) {
                // The row's first line names it whatever its report's number:
                // text to XML drops a row that has no naming line.
                const bool naming = one || &g == &reports.front();
                if (naming) line[1] = Value(last.comm1, kRowName);
                if (naming) line.insert(line.end(), {"S", "1", "1", ""});
                else
                    for (std::string_view t : v.namedTail) line.emplace_back(t == "n" ? std::string_view(n) : t);
            } else {
                if (one) line[1] = title;
                if (one) line.insert(line.end(), {"1", n, ""});
                else line.insert(line.end(), {"1", "0", n});
                generalOf(line);
            }
            Line(s, line);
        }
    }
    Close(s, part.section);
}

void Reader::Transfers() {
    const std::string prefix = Path(kTransferBlock, kTransfer);
    InheritAttributeUnder(Nodes(), prefix, kTransferKind);
    std::vector<std::string> facts;
    for (int i : Nodes().RecordsWithPathPrefix(prefix + std::string(kFacts))) facts.push_back(Nodes()[i].comm.str());
    if (facts.empty()) return;
    Open(kBg, kTransfers);
    for (const std::string &f : facts)
        Line(kBg, {ReadXmlAttribute(f, "ПередачаФункц="), ReadXmlAttribute(f, "РегНомКО="),
                   ReadXmlAttribute(f, "ТекстПередФункц=")});
    Close(kBg, kTransfers);
}

// Section 5's comment keeps its TABs, and there is no section without one.
void Reader::Section5Text() {
    const std::vector<int> texts = Nodes().RecordsWithPathPrefix(Path(kFreeText5.container, kCommentText));
    if (texts.empty()) return;
    LineList lines;
    for (int i : texts) AddChunks(lines, Nodes()[i].uzel, {.tabsAsBlanks = false});
    Open(kFtx5, kFreeText5.section);
    for (const TextView l : lines) out[kFtx5].emplace_back(l);
    Close(kFtx5, kFreeText5.section);
}

void Reader::Run() {
    Section1();
    Text(kFtx1, kFreeText1);
    Text(kFtx2, kFreeText2);
    RowsInFirstOccurrence(kS2, kSection2, Path(kSection2Rows, kSection2Row), kSection2Key, kSection2Values,
                          Path(kSection2Comments, kSection2Row, kCommentText), false);
    RowsInFirstOccurrence(kS3, kSection3, Path(kSection3Plan, kSection3Row), kPlanKey, kPlanValues, {}, true);
    if (v.checks == Checks::Summed) ChecksSummed();
    else ChecksListed();
    Section3Texts();
    const Slot slots[] = {kS4, kS4_1, kS5, kS5_1};
    for (std::size_t p = 0; p < v.reports.size(); ++p) {
        Reports(v.reports[p], slots[p]);
        if (p == 1) Text(kFtx4, kFreeText4);
    }
    if (v.groupBlocks) {
        Transfers();
        Section5Text();
    }
    for (const std::vector<std::string> &section : out)
        for (const std::string &line : section) ctx.WorkList5.Add(line);
}

void Read(Context &ctx, const Version &v) {
    ctx.WorkList5.Clear();
    Reader{ctx, v}.Run();
}

}  // namespace

void ReadData(Context &ctx, const FormDescriptor &, const FormVersion &version) {
    Read(ctx, version.layout.As<Version>());
}

}  // namespace quarnxml::form0409639
