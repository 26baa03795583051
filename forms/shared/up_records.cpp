/*
 * Turns section lines into keyed records and record elements, and turns the elements back into row
 * values. Towards XML, KindOf sorts the lines, LinesByKey or line order groups them into records,
 * and RecordText writes one element from one line. Towards text, InKeyOrder orders the elements,
 * ReadRecordElement fills a row from the same column tables, and PutLineMarks adds the marks that
 * KindOf tests. Groups and records hold pointers into the caller's lines, so those lines must
 * outlive them and must not move. Lines that break the key rules end in an EExternalException
 * naming the report line.
 */
#include "forms/shared/up_records.h"

#include "core/errors.h"
#include "core/numbers.h"
#include "core/report_lines.h"
#include "core/text.h"
#include "core/xml_attr.h"
#include "core/xml_value.h"
#include "core/xml_out.h"

namespace quarnxml {
namespace {

// The identifier (1 to 5) a type picks, 0 for none, kNoNumber for a type
// that must be a number, lies between "1" and "5" as text and is none.
constexpr int kNoNumber = -1;
int PartyKind(std::string_view type, bool asNumber) {
    if (!asNumber) {
        for (int k = 1; k <= 5; ++k)
            if (type.size() == 1 && type[0] == '0' + k) return k;
        return 0;
    }
    // Compared as text first: "10" and "1a" lie between "1" and "5".
    if (type < std::string_view("1") || type > std::string_view("5")) return 0;
    std::int32_t n = 0;
    // "10" passes the text test, converts to 10 and picks none by the range below; "1a" passes it
    // too but does not convert.
    if (!TryStrToInt(type, n)) return kNoNumber;
    return n >= 1 && n <= 5 ? n : 0;
}

std::string PartyValue(const PartyId &p, const SectionLine &line, int kind) {
    const TextView first = line[p.first], second = line[p.second];
    if (kind == 4) return first + second;
    if (kind != 2) return std::string(first);
    std::string rnko(first);
    // Dropped before the parts are joined, so "1234-" and "5" give "1234-5" and not a double dash.
    if (p.rnkoDropsTrailingDash && rnko.ends_with('-')) rnko.pop_back();
    if (p.rnkoInTwoParts && !second.empty()) rnko.append("-").append(second);
    return rnko;
}

// The type is read from the row, not from the attributes, so the columns must have filled it
// first. For a type that picks none, both identifier values stay as the columns left them.
void ReadParty(const RecordElement &element, std::string_view attributes, TextRow &row) {
    const PartyId &p = *element.party;
    const int kind = PartyKind(At(row, p.type), false);
    if (kind == 0) return;
    std::string value = ReadXmlAttribute(attributes, std::string(p.names[static_cast<std::size_t>(kind - 1)]) + "=");
    if (kind == 4) {
        CharacterSplit parts = SplitCharacters(value, 8, 3);
        At(row, p.first) = std::move(parts.head);
        At(row, p.second) = std::move(parts.tail);
        return;
    }
    const std::size_t dash = value.find('-');
    // Only the first dash splits: "1234-5-6" gives "1234" and "5-6". A value without a dash goes
    // whole into the first part, and the second is not touched.
    if (kind == 2 && p.rnkoInTwoParts && dash != std::string::npos) {
        At(row, p.first) = Trim(std::string_view(value).substr(0, dash));
        At(row, p.second) = Trim(std::string_view(value).substr(dash + 1));
        return;
    }
    At(row, p.first) = std::move(value);
}

bool HoldsNoValue(const SectionLine &line) {
    for (const TextView v : line.values)
        if (!v.empty()) return false;
    return true;
}

}  // namespace

LineKind KindOf(const SectionLine &line, const LineKinds &kinds) {
    // Told by the letter, a line is never Other.
    if (kinds.marksAt == 0) return line[kinds.continuedAt] == "K" ? LineKind::Continuation : LineKind::Head;
    const TextView a = line[kinds.marksAt], b = line[kinds.marksAt + 1], c = line[kinds.marksAt + 2];
    // A value the line lacks reads as empty, so a line that ends after its second mark is a head
    // line too.
    if (a == "1" && b == "1" && c.empty()) return LineKind::Head;
    if (a == "1" && b == "0" && c == "1") return LineKind::Continuation;
    return LineKind::Other;
}

int ReportLineOf(const Context &ctx, const SectionLine &line) {
    // Compares addresses, not contents, so equal lines are told apart; a line that keeps its own
    // copy of the text is not found and gives 0.
    for (int i = 0; i < ctx.InputLines.Count(); ++i)
        if (ctx.InputLines[i].data() == line.text.data()) return InputLineNumber(ctx, i);
    return 0;
}

void RefuseLine(const Context &ctx, const SectionLine &line, std::string_view section, std::string_view what) {
    throw EExternalException("в Quarn-file в строке " + IntToStr(ReportLineOf(ctx, line)) + " раздела " +
                             std::string(section) + " " + std::string(what));
}

std::vector<LinesOfKey> LinesByKey(const Context &ctx, std::span<const SectionLine> lines, const RecordSection &s) {
    std::vector<const SectionLine *> counted;
    std::vector<std::string> keys;
    std::string above;
    for (const SectionLine &l : lines) {
        // Skipped before the key is looked at, so a blank line between two lines of a record
        // neither fails nor breaks the carried key.
        if (HoldsNoValue(l)) continue;
        const TextView own = l[s.keyValue];
        const bool opens = s.opens ? s.opens(l) : KindOf(l, s.kinds) == LineKind::Head;
        // Lines of kind Other pass their key on as well. Own keys "7", "", "9", "" become "7",
        // "7", "9", "9", provided the empty ones do not open a record.
        if (!own.empty()) above = own.str();
        if (above.empty() || (own.empty() && opens))
            RefuseLine(ctx, l, s.section, "нет значения " + IntToStr(s.keyValue) + " (" + std::string(s.keyName) + ")");
        // Grows in step with the keys, because the group members below are indexes into both.
        counted.push_back(&l);
        keys.push_back(above);
    }
    std::vector<LinesOfKey> groups;
    for (KeyGroup &g : GroupByKey(keys)) {
        LinesOfKey &of = groups.emplace_back();
        of.key = std::move(g.key);
        for (const std::size_t m : g.members) of.lines.push_back(counted[m]);
    }
    return groups;
}

std::vector<Record> KeyedRecords(const Context &ctx, std::span<const SectionLine> lines, const RecordSection &s) {
    std::vector<Record> records;
    for (LinesOfKey &g : LinesByKey(ctx, lines, s)) {
        // Made for each key, so a key found only on lines of kind Other still gives a record, with
        // a null head and no continuations.
        Record &r = records.emplace_back();
        r.key = std::move(g.key);
        for (const SectionLine *l : g.lines) {
            const LineKind kind = KindOf(*l, s.kinds);
            if (kind == LineKind::Head && r.head)
                RefuseLine(ctx, *l, s.section,
                           "повторная первая строка записи с " + std::string(s.keyName) + "=" +
                               Quoted(AsReportHolds(r.key)) + ", первая в строке " +
                               IntToStr(ReportLineOf(ctx, *r.head)));
            if (kind == LineKind::Head) r.head = l;
            if (kind == LineKind::Continuation) r.continuations.push_back(l);
        }
    }
    return records;
}

std::vector<Record> RecordsInLineOrder(std::span<const SectionLine> lines, int keyValue, const LineKinds &kinds) {
    std::vector<Record> records;
    for (const SectionLine &l : lines) {
        const LineKind kind = KindOf(l, kinds);
        if (kind == LineKind::Head) {
            // The key is the line's own value with nothing carried down, and a repeated key opens
            // a separate record.
            records.push_back({std::string(l[keyValue]), &l, {}});
        } else if (kind == LineKind::Continuation) {
            // This record has an empty key and a null head, which callers must expect; further
            // continuation lines join it until a head line comes.
            if (records.empty()) records.emplace_back();
            records.back().continuations.push_back(&l);
        }
    }
    return records;
}

SectionLine KeyLine(int keyValue, std::string_view key) {
    SectionLine line;
    line.Set(keyValue, std::string(key));
    return line;
}

std::string RecordText(const RecordElement &element, const SectionLine &line) {
    ElementLine out(element.opening);
    auto party = [&] {
        const int kind = PartyKind(line[element.party->type], element.party->numberToXml);
        // A type that is no whole number fails the conversion, naming the value and its line.
        if (kind == kNoNumber) StrToInt(line[element.party->type]);
        if (kind > 0)
            out.Optional(element.party->names[static_cast<std::size_t>(kind - 1)],
                         PartyValue(*element.party, line, kind));
    };
    for (std::size_t i = 0; i < element.columns.size(); ++i) {
        // With three columns, 0 puts the identifier before the first and 2 before the third; 3 or
        // more is left to the call after the loop.
        if (element.party && static_cast<int>(i) == element.partyAt) party();
        const Column &c = element.columns[i];
        const TextView value = line[c.value];
        // The conversion is called for an empty value too, so it must accept one.
        out.Optional(c.name, c.map && c.map->toXml ? c.map->toXml(value) : std::string(value));
    }
    if (element.party && element.partyAt >= static_cast<int>(element.columns.size())) party();
    std::string text = out.Close({});
    if (element.closing.trimmed) text = TrimRight(text);
    text += element.closing.text;
    return text;
}

void AddRecordElement(Context &ctx, const RecordElement &element, const SectionLine &line) {
    ctx.OutputLines.Add(RecordText(element, line));
}

std::vector<ElementAt> InKeyOrder(const Context &ctx, const XmlRecordRule &rule) {
    const std::vector<ElementAt> records = TakeRecords(ctx, rule);
    std::vector<std::string> keys;
    keys.reserve(records.size());
    // Key i belongs to record i, which lets the group members index the records. The rule must
    // have at least one key attribute.
    for (const ElementAt &e : records) keys.push_back(RecordValue(e, rule.keys.front()).str());
    std::vector<ElementAt> ordered;
    ordered.reserve(records.size());
    for (const KeyGroup &g : GroupByKey(keys))
        for (const std::size_t m : g.members) ordered.push_back(records[m]);
    return ordered;
}

void ReadRecordElement(const RecordElement &element, std::string_view attributes, TextRow &row) {
    std::string name;
    for (const Column &c : element.columns) {
        name.assign(c.name).push_back('=');
        std::string value = ReadXmlAttribute(attributes, name);
        // Replaces whatever the row held there, so of two columns naming the same value the later
        // one wins.
        At(row, c.value) = c.map && c.map->toText ? c.map->toText(value) : std::move(value);
    }
    // Has to follow the columns: they supply the type, and a column sharing an identifier value
    // would otherwise overwrite it.
    if (element.party) ReadParty(element, attributes, row);
}

// Any kind but Head is written as a continuation line. Values count from 1, so marksAt must be at
// least 1.
void PutLineMarks(TextRow &row, int marksAt, LineKind kind) {
    const bool head = kind == LineKind::Head;
    At(row, marksAt) = "1";
    At(row, marksAt + 1) = head ? "1" : "0";
    // Set even when empty, so the row reaches its third mark and an earlier value there is
    // cleared.
    At(row, marksAt + 2) = head ? "" : "1";
}

}  // namespace quarnxml
