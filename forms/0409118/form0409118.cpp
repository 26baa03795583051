// Form 0409118: the participants of a bank's large exposures, their
// violations of the standards, and the other participants with theirs, in
// three variants (UD, KO, FL) and three metadata versions. One writer and
// one reader over the description in layout.h serve every variant and
// version: the layout of a variant in a version says how many parts of
// participants each direction carries and which generation's rules hold.
#include "forms/0409118/form0409118.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "core/bounded_table.h"
#include "core/dates.h"
#include "core/errors.h"
#include "core/numbers.h"
#include "core/quarn_out.h"
#include "core/sections.h"
#include "core/text.h"
#include "core/xml_attr.h"
#include "core/xml_value.h"
#include "core/xml_out.h"
#include "core/xml_to_quarn.h"
#include "forms/0409118/layout.h"
#include "forms/shared/node_walk.h"
#include "forms/shared/shapes.h"

namespace quarnxml::form0409118 {
namespace {

// A participant row ending in these values continues the participant above it.
constexpr std::string_view kContinuation = "\",\"0\",\"1\"";
constexpr std::string_view kCloseViolation = "           </Нарушение>";

bool IsViolations(const Section &s) { return s.family == Family::Violations || s.family == Family::OtherViolations; }
std::string PartName(std::string_view name, int part) { return std::string(name) + IntToStr(part); }

// --- Text to XML ---------------------------------------------------------------

std::string NumberOf(const SectionLine &l, Number rule, int part) {
    switch (rule) {
        case Number::Part: return IntToStr(part) + "." + l[2];
        case Number::FromValue1: return l[1] + "." + l[2];
        case Number::FromValue5: return l[5] + "." + l[2];
    }
    return {};
}

// A section's rows, their numbers filled down from the row above: the date
// of a violation, the second part of a participant's number (the first row's
// from its own first part).
std::vector<SectionLine> ReadRows(Context &ctx, const FormDescriptor &form, const Layout &layout, const Section &s) {
    std::vector<SectionLine> rows = ReadSection(ctx, form, std::string(layout.variant->prefix) + std::string(s.name));
    if (rows.empty()) return rows;
    if (IsViolations(s)) {
        FillDown(rows, 1);
    } else {
        if (rows.front()[2].empty()) rows.front().Set(2, rows.front()[1]);
        FillDown(rows, 2);
    }
    return rows;
}

std::string_view NameOf(const Attribute &a, Generation g) {
    return g == Generation::V0 && !a.v0Name.empty() ? a.v0Name : a.name;
}

std::string Written(const SectionLine &l, const Attribute &a, Generation g) {
    const TextView v = l[a.value];
    switch (a.rule) {
        case Rule::AsIs: return v;
        case Rule::Relation: return Trim(v.substr(0, v.find('-')));
        case Rule::Inz:
            if (l[5] == "2") return l[6] + l[7];
            if (g == Generation::V0 && l[5] == "1" && !l[7].empty()) return l[6] + "-" + l[7];
            return l[6];
    }
    return v;
}

std::string Characteristic(std::string_view kind) { return "      <Характеристика ВидУч=\"" + std::string(kind) + "\" />"; }

std::string PaddedKey(std::string_view number);

// The participants of a part or the other participants: a participant with
// its Характеристика, closed where the next one begins; a continuation row
// adds a Характеристика to the participant above it, and without one in its
// element it adds nothing.
std::vector<std::string> ParticipantLines(const std::vector<SectionLine> &rows, const Section &s, Generation g,
                                          std::string_view element, Number rule) {
    std::vector<std::string> lines;
    const std::string opening = "      <" + std::string(element) + " ", closing = "</" + std::string(element) + ">";
    const std::string numberName = PartName("НомПоПорРазд", s.part);
    bool open = false;
    for (const SectionLine &l : rows) {
        if (l.text.ends_with(kContinuation)) {
            if (open && !l[4].empty()) lines.push_back(Characteristic(l[4]));
            continue;
        }
        if (open) lines.push_back(closing);
        ElementLine e(opening);
        const std::string number = NumberOf(l, rule, s.part);
        // A participant's number XML to text reads part by part, each a whole number.
        if (element == "Участник") PaddedKey(number);
        e.Optional(numberName, number);
        for (const Attribute &a : s.attributes) e.Optional(NameOf(a, g), Written(l, a, g));
        lines.push_back(e.Close(">\r\n"));
        if (!l[4].empty()) lines.push_back(Characteristic(l[4]));
        open = true;
    }
    if (open) lines.push_back(closing);
    return lines;
}

// An element with its content; one without content is left out unless it
// is written also empty.
void AddElement(Context &ctx, std::string start, const std::vector<std::string> &content, std::string end,
                bool evenEmpty) {
    if (content.empty() && !evenEmpty) return;
    ctx.OutputLines.Add(std::move(start));
    for (const std::string &line : content) ctx.OutputLines.Add(line);
    ctx.OutputLines.Add(std::move(end));
}

using Disclosure = std::array<std::string, 4>;

// The ПризнакРаскр of each part: from v2.1.4.5 on values 2 to 5 of the first
// line of the variant's disclosure section (the last such section counts);
// in v0.1.4.5 "0", or for UD's part 2 the number of lines of its section.
Disclosure DisclosureOf(Context &ctx, const FormDescriptor &form, const Layout &layout) {
    Disclosure d;
    if (layout.generation == Generation::V0) {
        d[0] = "0";
        d[1] = layout.variant->v0CountsPart2
                   ? IntToStr(static_cast<long long>(ReadSection(ctx, form, std::string(layout.variant->prefix) + "T2_1").size()))
                   : std::string("0");
        return d;
    }
    const std::string_view name = layout.variant->disclosureSection;
    const std::vector<WalkedSection> walked = WalkSections(ctx, {&name, 1});
    if (!walked.empty() && walked.back().body) {
        const QuotedLineView line(ctx.InputLines[walked.back().body.First()]);
        for (int k = 0; k < 4; ++k) d[static_cast<std::size_t>(k)] = std::string(line[k + 2]);
    }
    return d;
}

void WriteParticipants(Context &ctx, const FormDescriptor &form, const Layout &layout, const Section &s,
                       const Disclosure &disclosure) {
    const std::vector<SectionLine> rows = ReadRows(ctx, form, layout, s);
    // The later versions write a part only for a section with lines;
    // v0.1.4.5 writes parts 1 and 2 always. Part 2 is written also empty.
    if (rows.empty() && layout.generation != Generation::V0) return;
    const std::string element(s.element);
    AddElement(ctx, "<" + element + " ПризнакРаскр=\"" + disclosure[static_cast<std::size_t>(s.part - 1)] + "\">",
               ParticipantLines(rows, s, layout.generation, "Участник", Number::FromValue1), "</" + element + ">",
               s.part == 2);
}

void WriteOthers(Context &ctx, const FormDescriptor &form, const Layout &layout, const Section &s) {
    const std::vector<SectionLine> rows = ReadRows(ctx, form, layout, s);
    const Number rule = NumberRuleOf(layout, s);
    // A number of the part with nothing after its dot reads back as value 1
    // the part and value 2 empty, which the first row fills from value 1:
    // the number would change on the next trip.
    if (rule == Number::Part)
        for (const SectionLine &l : rows)
            if (l[2].empty() && !l.text.ends_with(kContinuation))
                throw EValueFault<EExternalException>("в Quarn-file в " + std::string(layout.variant->prefix) +
                                                          std::string(s.name) +
                                                          " нет второй части номера участника: ",
                                                      l.text, "");
    const std::string element(s.element);
    AddElement(ctx, "<" + element + ">", ParticipantLines(rows, s, layout.generation, "УчастникДр", rule),
               "</" + element + ">", false);
}

std::string Standard(const SectionLine &l) {
    return "           <ВидНорматива ВидНорм=\"" + l[4] + "\" КодНар=\"" + l[5] + "\" ЗначНорм=\"" + l[6] + "\"/>";
}

// Violations by date, dates in the order of their texts: each date a group
// from its first row to its last, holding the rows' violations.
void WriteViolations(Context &ctx, const FormDescriptor &form, const Layout &layout, const Section &s) {
    const std::vector<SectionLine> rows = ReadRows(ctx, form, layout, s);
    std::map<std::string, std::vector<const SectionLine *>> byDate;
    for (const SectionLine &l : rows) byDate[l[1]].push_back(&l);
    const Number rule = NumberRuleOf(layout, s);
    const std::string number = PartName(" НомПоПорРазд", s.part) + "=\"";
    const std::string group(s.group), violation(s.violation);
    const Grouping grouping = layout.generation == Generation::V0 ? s.v0 : s.later;
    std::vector<std::string> lines;
    auto open = [&](const SectionLine &l) {
        lines.push_back("           <" + violation + number + NumberOf(l, rule, s.part) + "\">");
    };
    for (const auto &[date, dated] : byDate) {
        lines.push_back("         <" + group + " ДатаНар=\"" + DottedDateToIso(date) + "\">");
        if (s.family == Family::OtherViolations) {
            for (const SectionLine *l : dated)
                lines.push_back("           <" + violation + number + NumberOf(*l, rule, s.part) + "\" ВидНорм=\"" +
                                (*l)[4] + "\" КодНар=\"" + (*l)[5] + "\" ЗначНорм=\"" + (*l)[6] + "\"/>");
        } else if (grouping == Grouping::Consecutive) {
            std::string current;
            for (const SectionLine *l : dated) {
                const std::string n = NumberOf(*l, rule, s.part);
                if (n != current) {
                    if (!current.empty()) lines.emplace_back(kCloseViolation);
                    open(*l);
                    current = n;
                }
                lines.push_back(Standard(*l));
            }
            lines.emplace_back(kCloseViolation);
        } else if (grouping == Grouping::EachRow) {
            for (const SectionLine *l : dated) {
                open(*l);
                lines.push_back(Standard(*l));
                lines.emplace_back(kCloseViolation);
            }
        } else {
            open(*dated.front());
            for (const SectionLine *l : dated) lines.push_back(Standard(*l));
            lines.emplace_back(kCloseViolation);
        }
        lines.push_back("         </" + group + ">");
    }
    const std::string element(s.element);
    AddElement(ctx, "    <" + element + ">", lines, "    </" + element + ">", false);
}

void WriteData(Context &ctx, const FormDescriptor &form, const FormVersion &version) {
    const Layout &layout = version.layout.As<Layout>();
    const Disclosure disclosure = DisclosureOf(ctx, form, layout);
    for (const Section &s : Sections()) {
        if (s.part > layout.xmlParts) continue;
        switch (s.family) {
            case Family::Participants: WriteParticipants(ctx, form, layout, s, disclosure); break;
            case Family::Others: WriteOthers(ctx, form, layout, s); break;
            case Family::Violations:
            case Family::OtherViolations: WriteViolations(ctx, form, layout, s); break;
        }
    }
}

// --- XML to text ---------------------------------------------------------------

TextView Attr(const NodeTable &nodes, int i, std::string_view name) { return ReadXmlAttribute(nodes[i].comm, name); }

// Every part's number attribute is read as НомПоПор: the attribute is
// renamed where it stands, the rest of the text kept as it is.
void NormaliseNumbers(NodeTable &nodes, int parts) {
    static constexpr std::string_view kNames[] = {"НомПоПорРазд1", "НомПоПорРазд2", "НомПоПорРазд3", "НомПоПорРазд4"};
    const std::span<const std::string_view> renamed(kNames, static_cast<std::size_t>(parts));
    for (int i = 1; i <= nodes.Count(); ++i) {
        const TextView comm = nodes[i].comm;
        if (!Contains(comm, "НомПоПорРазд")) continue;  // the names share it
        std::string text;
        std::size_t copied = 0;
        for (const XmlAttribute &a : XmlAttributes(comm)) {
            if (std::find(renamed.begin(), renamed.end(), a.name) == renamed.end()) continue;
            const auto at = static_cast<std::size_t>(a.name.data() - comm.data());
            text.append(comm.substr(copied, at - copied)).append("НомПоПор");
            copied = at + a.name.size();
        }
        if (copied == 0) continue;
        text.append(comm.substr(copied));
        nodes.Mutable(i).comm = std::move(text);
    }
}

// A value of record i: its own where not empty, else that of the nearest
// element around it that holds one not empty (none: empty).
std::string OwnOrAround(const NodeTable &nodes, int i, std::string_view name) {
    std::string value = Attr(nodes, i, name);
    for (ElementAt e = nodes.ElementOfToken(nodes[i].parent); value.empty() && e; e = nodes.ElementOfToken(e.parent))
        value = ReadXmlAttribute(e.comm, name);
    return value;
}

// A child element carries only its own attributes: each Характеристика gets
// the number of its participant, each standard and other violation the
// date and number of the elements around it, each Характеристика of an
// other participant that participant's Код, never those of an element
// before it. An attribute put in front is the one read.
void PrepareNodes(NodeTable &nodes, const std::string &data) {
    const std::string others1 = data + "Раздел1НарушенияДрУчастникДрХарактеристика";
    const std::string others2 = data + "Раздел2НарушенияДрУчастникДрХарактеристика";
    for (int i = 1; i <= nodes.Count(); ++i) {
        if (!nodes[i].uzel.empty()) continue;  // a text, not an element
        const bool kind = !Attr(nodes, i, "ВидУч=").empty(), standard = !Attr(nodes, i, "ВидНорм=").empty();
        const bool other = nodes[i].tagb == others1 || nodes[i].tagb == others2;
        if (!kind && !standard && !other) continue;
        const std::string number = OwnOrAround(nodes, i, "НомПоПор="), date = OwnOrAround(nodes, i, "ДатаНар="),
                          code = OwnOrAround(nodes, i, "Код=");
        if (kind) PrefixAttribute(nodes, i, "НомПоПор", number);
        if (standard) {
            PrefixAttribute(nodes, i, "НомПоПор", number);
            PrefixAttribute(nodes, i, "ДатаНар", date);
        }
        if (other) PrefixAttribute(nodes, i, "Код", code);
    }
}

constexpr int kMaxNumberParts = 1000;

// A participant's number as its key: each part padded to five digits, so the
// keys sort part by part, 1.2 before 1.10 before 2. A part that is no
// integer fails the conversion.
std::string PaddedKey(std::string_view number) {
    BoundedTable<std::string> parts("НомПоПор", kMaxNumberParts);
    for (std::size_t from = 0;;) {
        const std::size_t dot = number.find('.', from);
        parts.Add(PadLeft(number.substr(from, dot == std::string_view::npos ? dot : dot - from), 5, '0'));
        if (dot == std::string_view::npos) break;
        from = dot + 1;
    }
    std::string key;
    for (const std::string &p : parts) {
        StrToIntChecked(p);
        if (!key.empty()) key += '.';
        key += p;
    }
    return key;
}

std::string FirstPart(std::string_view number) { return std::string(number.substr(0, number.find('.'))); }

Row EmptyRow(const Section &s) { return Row(static_cast<std::size_t>(s.width)); }
std::string &At(Row &row, int k) { return row[static_cast<std::size_t>(k - 1)]; }

// The values of a participant from its element: the number split at its
// first dot, ИНЗ split by the participant's Код.
void ReadParticipantValues(const NodeTable &nodes, int i, const Section &s, Generation g, Row &row) {
    const std::string number = Attr(nodes, i, "НомПоПор=");
    const std::size_t dot = number.find('.');
    At(row, 1) = number.substr(0, dot);
    At(row, 2) = dot == std::string::npos ? std::string() : number.substr(dot + 1);
    for (const Attribute &a : s.attributes) {
        std::string v = Attr(nodes, i, std::string(a.name) + "=");
        if (v.empty() && g == Generation::V0 && !a.v0Name.empty()) v = Attr(nodes, i, std::string(a.v0Name) + "=");
        switch (a.rule) {
            case Rule::AsIs: At(row, a.value) = v; break;
            case Rule::Relation: At(row, a.value) = v == "14" ? std::string("14-прочие заемщики") : v; break;
            case Rule::Inz: {
                const std::string &code = At(row, 5);
                if (code == "2") {
                    CharacterSplit parts = SplitCharacters(v, 8);
                    At(row, 6) = std::move(parts.head);
                    At(row, 7) = std::move(parts.tail);
                } else if (code == "1") {
                    At(row, 6) = ExtractField(v, '-', 1);
                    At(row, 7) = ExtractField(v, '-', 2);
                } else {
                    At(row, 6) = v;
                }
                break;
            }
        }
    }
}

void ReadParticipants(Context &ctx, const Layout &layout, const Section &s, const std::string &data) {
    const NodeTable &nodes = ctx.XmlNodes;
    const ClassifierInstance &instance = *InstanceOf(layout.variant->key, s.name);
    const std::string participant = data + std::string(s.element) + "Участник";
    const std::string characteristic = participant + "Характеристика";
    std::map<std::string, std::vector<int>> groups;  // by padded key, records in table order
    for (int i : nodes.RecordsWithPathPrefix(participant))
        if (nodes[i].uzel.empty()) groups[PaddedKey(Attr(nodes, i, "НомПоПор="))].push_back(i);
    const std::string name = std::string(layout.variant->prefix) + std::string(s.name);
    ctx.WorkList5.Add(BeginForm(name));
    for (const auto &[key, records] : groups) {
        // A participant element without a name (text to XML makes one of a
        // further characteristic's line) gives no line: its characteristics
        // are its number's, and a line of its own would make one more on
        // every trip.
        std::vector<int> participants;
        for (int i : records)
            if (nodes[i].tagb != characteristic && !Attr(nodes, i, "НаимУч=").empty()) participants.push_back(i);
        if (participants.empty()) continue;
        // Each participant element its own characteristics; those of another
        // element of the number go to the participant before it (text to XML
        // made that element of the participant's further line), or without
        // one to the first.
        std::vector<std::pair<std::int32_t, std::size_t>> starts;  // start tag, place; by start tag
        for (std::size_t k = 0; k < participants.size(); ++k) starts.emplace_back(nodes[participants[k]].num, k);
        std::sort(starts.begin(), starts.end());
        std::vector<std::vector<int>> own(participants.size());
        for (int i : records) {
            if (nodes[i].tagb != characteristic) continue;
            const auto after = std::upper_bound(starts.begin(), starts.end(), nodes[i].parent,
                                                [](std::int32_t n, const auto &x) { return n < x.first; });
            own[after == starts.begin() ? 0 : std::prev(after)->second].push_back(i);
        }
        for (std::size_t k = 0; k < participants.size(); ++k) {
            const int p = participants[k];
            const std::vector<int> &characteristics = own[k];
            Row row = EmptyRow(s);
            ReadParticipantValues(nodes, p, s, layout.generation, row);
            if (!characteristics.empty()) At(row, 4) = Attr(nodes, characteristics.front(), "ВидУч=");
            const std::string number = Attr(nodes, p, "НомПоПор="), code = Attr(nodes, p, "Код=");
            ClassifyRow(row, number, code, true, instance);
            ctx.WorkList5.Add(ValueLine(row));
            for (std::size_t c = 1; c < characteristics.size(); ++c) {
                // A further line without a kind adds nothing on the way back.
                if (Attr(nodes, characteristics[c], "ВидУч=").empty()) continue;
                Row more = EmptyRow(s);
                At(more, 1) = FirstPart(Attr(nodes, characteristics[c], "НомПоПор="));
                At(more, 4) = Attr(nodes, characteristics[c], "ВидУч=");
                ClassifyRow(more, number, code, false, instance);
                ctx.WorkList5.Add(ValueLine(more));
            }
        }
    }
    ctx.WorkList5.Add(EndForm(name));
}

// Other participants by their number as read, in text order (1.10 before
// 1.2); a number that only Характеристика elements carry still gives its row.
void ReadOthers(Context &ctx, const Layout &layout, const Section &s, const std::string &data) {
    const NodeTable &nodes = ctx.XmlNodes;
    const ClassifierInstance &instance = *InstanceOf(layout.variant->key, s.name);
    const std::string path = data + std::string(s.element) + "УчастникДр", characteristic = path + "Характеристика";
    std::map<std::string, std::vector<int>> groups;
    for (int i : nodes.RecordsWithPathPrefix(path))
        if (nodes[i].uzel.empty()) groups[Attr(nodes, i, "НомПоПор=")].push_back(i);
    const std::string name = std::string(layout.variant->prefix) + std::string(s.name);
    ctx.WorkList5.Add(BeginForm(name));
    for (const auto &[key, records] : groups) {
        std::vector<int> participants, characteristics;
        for (int i : records) (StartsWith(nodes[i].tagb, characteristic) ? characteristics : participants).push_back(i);
        const std::size_t dot = key.find('.');
        Row row = EmptyRow(s);
        At(row, 1) = key.substr(0, dot);
        At(row, 2) = dot == std::string::npos ? key : key.substr(dot + 1);
        // The row is the first participant's: its characteristics are
        // classified by its Код, not by that of a further element of the number.
        std::string code;
        if (!participants.empty()) {
            At(row, 3) = Attr(nodes, participants.front(), "НаимУч=");
            At(row, 6) = Attr(nodes, participants.front(), "ИНЗ=");
            code = Attr(nodes, participants.front(), "Код=");
        }
        auto codeOf = [&](int c) { return code.empty() ? Attr(nodes, c, "Код=") : code; };
        if (!characteristics.empty()) {
            const int c = characteristics.front();
            At(row, 4) = Attr(nodes, c, "ВидУч=");
            ClassifyRow(row, Attr(nodes, c, "НомПоПор="), codeOf(c), true, instance);
        }
        ctx.WorkList5.Add(ValueLine(row));
        // Further Характеристика: values 8 on stay as the row before left them.
        for (std::size_t k = 1; k < characteristics.size(); ++k) {
            const int c = characteristics[k];
            At(row, 1) = key.substr(0, dot);
            for (int v : {2, 3, 5, 6, 7}) At(row, v).clear();
            At(row, 4) = Attr(nodes, c, "ВидУч=");
            ClassifyRow(row, Attr(nodes, c, "НомПоПор="), codeOf(c), false, instance);
            ctx.WorkList5.Add(ValueLine(row));
        }
    }
    ctx.WorkList5.Add(EndForm(name));
}

// A violation's number within its section: what follows its first part,
// which is `lead` where the number begins with it and a dot (a КодНар may
// hold dots itself), else the number up to its first dot.
std::string NumberWithin(std::string_view number, std::string_view lead) {
    if (!lead.empty() && number.size() > lead.size() && number.starts_with(lead) && number[lead.size()] == '.')
        return std::string(number.substr(lead.size() + 1));
    const std::size_t dot = number.find('.');
    return std::string(dot == std::string_view::npos ? number : number.substr(dot + 1));
}

void ReadViolations(Context &ctx, const Layout &layout, const Section &s, const std::string &data) {
    NodeTable &nodes = ctx.XmlNodes;
    const std::string group = data + std::string(s.element) + std::string(s.group);
    const std::string rows = group + std::string(s.violation) + (s.family == Family::Violations ? "ВидНорматива" : "");
    if (s.datesOfGroups) {
        // Standards without ВидНорм were passed over when the nodes were
        // prepared: they take the date and number of the elements around them.
        for (int i : nodes.RecordsWithPathPrefix(group + std::string(s.violation))) {
            InheritAttribute(nodes, i, "ДатаНар");
            if (StartsWith(nodes[i].tagb, rows)) InheritAttribute(nodes, i, "НомПоПор");
        }
    }
    // Dates in text order, "YYYY-MM-DD" in date order; each the view of the
    // first that holds it, so that a refusal names where it stands.
    std::map<TextView, std::vector<int>> byDate;
    for (int i : nodes.RecordsWithPath(s.datesOfGroups ? group : rows)) byDate[Attr(nodes, i, "ДатаНар=")];
    for (int i : nodes.RecordsWithPath(rows))
        if (const auto it = byDate.find(Attr(nodes, i, "ДатаНар=")); it != byDate.end()) it->second.push_back(i);

    const Number rule = NumberRuleOf(layout, s);
    const std::string name = std::string(layout.variant->prefix) + std::string(s.name);
    ctx.WorkList5.Add(BeginForm(name));
    for (const auto &[date, records] : byDate) {
        int run = 0;
        std::string previous;
        for (std::size_t k = 0; k < records.size(); ++k) {
            const int i = records[k];
            const bool first = k == 0;
            const std::string number = Attr(nodes, i, "НомПоПор=");
            std::string counter = "1";
            if (s.counter == Counter::Position) counter = IntToStr(static_cast<long long>(k) + 1);
            if (s.counter == Counter::Run) {
                run = !first && number == previous ? run + 1 : 0;
                counter = IntToStr(run + 1);
                previous = number;
            }
            const std::string code = Attr(nodes, i, "КодНар=");
            ctx.WorkList5.Add(ValueLine({first ? IsoDateToDotted(date) : std::string(),
                                         NumberWithin(number, rule == Number::FromValue5 ? code : ""), counter,
                                         Attr(nodes, i, "ВидНорм="), code,
                                         Attr(nodes, i, "ЗначНорм="), first ? "С" : "П", "1", first ? "1" : "0",
                                         first ? "" : "1"}));
        }
    }
    ctx.WorkList5.Add(EndForm(name));
}

// From v2.1.4.5 on, the ПризнакРаскр of the parts go to the variant's
// disclosure section, values 2 on, for text to XML to write them back.
void ReadDisclosure(Context &ctx, const Layout &layout, const std::string &data) {
    std::vector<std::string> values{""};
    bool any = false;
    for (int part = 1; part <= layout.textParts; ++part) {
        const std::vector<int> records = ctx.XmlNodes.RecordsWithPath(data + PartName("Раздел", part));
        values.push_back(records.empty() ? std::string() : Attr(ctx.XmlNodes, records.front(), "ПризнакРаскр="));
        any = any || !values.back().empty();
    }
    if (!any) return;
    ctx.WorkList5.Add(BeginForm(layout.variant->disclosureSection));
    ctx.WorkList5.Add(ValueLine(values));
    ctx.WorkList5.Add(EndForm(layout.variant->disclosureSection));
}

void ReadData(Context &ctx, const FormDescriptor &form, const FormVersion &version) {
    const Layout &layout = version.layout.As<Layout>();
    const std::string data = DataPath(ctx, form);
    NormaliseNumbers(ctx.XmlNodes, layout.textParts);
    PrepareNodes(ctx.XmlNodes, data);
    ctx.WorkList5.Clear();
    for (const Section *s : TextOrder()) {
        if (s->part > layout.textParts) continue;
        switch (s->family) {
            case Family::Participants: ReadParticipants(ctx, layout, *s, data); break;
            case Family::Others: ReadOthers(ctx, layout, *s, data); break;
            case Family::Violations:
            case Family::OtherViolations: ReadViolations(ctx, layout, *s, data); break;
        }
    }
    if (layout.generation == Generation::Later) ReadDisclosure(ctx, layout, data);
    ReadNoDataSection(ctx, ctx.CurrentRootElement, layout.variant->noDataSection);
}

// The layouts of a variant's versions point to the variant, which holds its versions.
extern const Variant kUd, kKo, kFl;

// variant, generation, parts to XML, parts to text
constexpr Layout kUd0{&kUd, Generation::V0, 2, 2}, kUd2{&kUd, Generation::Later, 2, 2},
    kUd3{&kUd, Generation::Later, 4, 4};
constexpr Layout kKo0{&kKo, Generation::V0, 2, 4}, kKo2{&kKo, Generation::Later, 4, 4},
    kKo3{&kKo, Generation::Later, 4, 4};
constexpr Layout kFl0{&kFl, Generation::V0, 2, 2}, kFl2{&kFl, Generation::Later, 2, 2},
    kFl3{&kFl, Generation::Later, 2, 2};

constexpr DateWindow kV0 = From(Dotted("01.10.2016")), kV2 = From(Dotted("02.06.2017")),
                     kV3 = From(Dotted("01.02.2019"));
constexpr std::string_view kNs0 = "urn:cbr-ru:rep0409118:v0.1.4.5", kNs2 = "urn:cbr-ru:rep0409118:v2.1.4.5",
                           kNs3 = "urn:cbr-ru:rep0409118:v3.0.4.5";

using Versions = std::array<FormVersion, 3>;
constexpr Versions VersionsOf(const Layout &v0, const Layout &v2, const Layout &v3) {
    return {{{kNs0, kV0, kV0, WriteData, ReadData, nullptr, &v0},
             {kNs2, kV2, kV2, WriteData, ReadData, nullptr, &v2},
             {kNs3, kV3, kV3, WriteData, ReadData, nullptr, &v3}}};
}
constexpr Versions kUdVersions = VersionsOf(kUd0, kUd2, kUd3), kKoVersions = VersionsOf(kKo0, kKo2, kKo3),
                   kFlVersions = VersionsOf(kFl0, kFl2, kFl3);

// key, identity code, letters, prefix, no-data and disclosure sections; the
// varying numbers of the later versions and of v0.1.4.5; the versions
constexpr Variant kUd{118, "KUD", "UD", "F118_", "F118_FTX4", "F118D_PRD",
                      {Number::Part, Number::Part, Number::Part, Number::Part},
                      {Number::Part, Number::Part, Number::Part, Number::Part}, kUdVersions, true};
constexpr Variant kKo{1181, "KKO", "KO", "F118K_", "F118K_FTX4", "F118K_PRR",
                      {Number::Part, Number::FromValue5, Number::FromValue1, Number::Part},
                      {Number::FromValue5, Number::FromValue5, Number::FromValue1, Number::FromValue5}, kKoVersions};
constexpr Variant kFl{1182, "KFL", "FL", "F118D_", "F118D_FTX4", "F118D_PRR",
                      {Number::Part, Number::Part, Number::FromValue1, Number::Part},
                      {Number::FromValue5, Number::FromValue5, Number::FromValue1, Number::FromValue5}, kFlVersions};

// The form's rules for ВидОтчета, Периодичность and ОКУД of the root, in
// the order they run.
namespace kind_rules {
using report_kind::Rule, report_kind::Is, report_kind::IsNot, report_kind::Val, report_kind::LowerVal,
      report_kind::KindPer, report_kind::When;
using enum report_kind::Subject;
constexpr Rule kEarly[] = {
    {.when = {Is(IdentityCode, "KFL")}, .section = "PERIOD_FL", .sectionEnd = "END_FORM PERIOD_FL ",
     .cases = {When(IsNot(LastLine, ""), KindPer(Val(2), LowerVal(3)))}},
};
}  // namespace kind_rules

// The variants a root of the form is told apart by, the last that holds deciding.
constexpr XmlKindRule kKinds[] = {
    {"регулярный отчет по банковской группе", {"квартальная"}, 1181},
    {"регулярный отчет", {"месячная", "квартальная"}, 118},
    {"нерегулярный отчет", {"нерегулярная"}, 1182},
    {"Отчет по требованию", {"нерегулярная"}, 1182},
    {"Отчет по нарушениям", {"нерегулярная"}, 1182},
};

constexpr FormDescriptor Describe(const Variant &v) {
    return {
        .key = v.key,
        .number = "118",
        .codeLetters = v.letters,
        .codeLettersSecond = true,
        .identity = {.root = "Ф0409118", .codes = {v.identityCode}},
        .versions = v.versions,
        // The explanatory-code section's texts lead the explanation; its one
        // line's code, or an empty one, goes to НетДанных.
        .noData = {.ftx4Section = v.noDataSection, .merge = Ftx4Merge::TextOnly,
                   .element = NoData::SectionCodeOrEmpty},
        .toXml = {.dataOpen = "<Данные118 Ид=\"1\">", .dataClose = "</Данные118>",
                  .reportKind = {.early = kind_rules::kEarly}},
        .toText = {.refusal = "версии МетаДанных не равна urn:cbr-ru:rep0409118:v0.1.4.5 или "
                              "urn:cbr-ru:rep0409118:v2.1.4.5 или urn:cbr-ru:rep0409118:v3.0.4.5",
                   .namespaceFrom = NamespaceFrom::XmlnsWord,
                   .recheck = Recheck::DateIfKnown},
        .recognition = {.kinds = kKinds},
    };
}

}  // namespace

constinit const FormDescriptor kForm0409118 = Describe(kUd);
constinit const FormDescriptor kForm0409118KO = Describe(kKo);
constinit const FormDescriptor kForm0409118FL = Describe(kFl);

}  // namespace quarnxml::form0409118
