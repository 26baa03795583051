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
#include <optional>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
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

// A number whose first part its row lacks (value 1, or value 5 where the
// number is built from it) has no place in the XML: ".1" would come back as
// another number. The row is refused with its line.
std::string RowNumber(const SectionLine &l, Number rule, int part, std::string_view section) {
    if ((rule == Number::FromValue1 && l[1].empty()) || (rule == Number::FromValue5 && l[5].empty()))
        throw EValueFault<EExternalException>("в Quarn-file в " + std::string(section) + " нет первой части номера: ",
                                              l.text, "");
    return NumberOf(l, rule, part);
}

// A continuation line adds a characteristic (value 4) to the participant
// above it; what else it holds is its number's first part and the
// classifier's sign and marks (values 5, 8 and the last three). A value
// beyond those, or a characteristic without a participant above it, has no
// place in the XML: the line is refused with it, never sent without it.
void RefuseUncarried(const SectionLine &l, const Section &s, bool open, std::string_view openFirstPart,
                     std::string_view section) {
    const SectionLine raw = ViewSectionLine(l.text);
    auto refuse = [&](std::string_view what) {
        throw EValueFault<EExternalException>("в Quarn-file в " + std::string(section) + " " + std::string(what) + ": ",
                                              l.text, "");
    };
    if (!open) {
        if (!raw[4].empty()) refuse("строка продолжения без участника над ней");
        return;
    }
    if (!raw[1].empty() && raw[1] != openFirstPart) refuse("строка продолжения с номером другого участника");
    for (int k = 2; k <= s.width - 3; ++k)
        if (k != 4 && k != 5 && k != 8 && !raw[k].empty()) refuse("строка продолжения со значением, которого XML не несет");
}

// An other participant's line without the second part of its number would
// take that of the line above, and XML to text, which gives a number one
// line, would merge the two: it is refused with its line. A line holding
// nothing but its first part, its characteristic and the classifier's values
// is a further characteristic's, which takes the number above by design.
// Whether a line holds a participant's values: beyond its number's first
// part, its characteristic and the classifier's sign, letter and marks.
bool HoldsParticipantValues(const SectionLine &raw, const Section &s) {
    for (int k = 3; k <= s.width - 3; ++k)
        if (k != 4 && k != 8 && !raw[k].empty() && !(k == 5 && IsContinuationSign(raw[k]))) return true;
    return false;
}

void RefuseBorrowedNumber(const SectionLine &l, const Section &s, std::string_view section) {
    const SectionLine raw = ViewSectionLine(l.text);
    if (raw[2].empty() && HoldsParticipantValues(raw, s))
        throw EValueFault<EExternalException>(
            "в Quarn-file в " + std::string(section) + " строка участника без второй части номера: ", l.text, "");
}

std::string SectionName(const Layout &layout, const Section &s) {
    return std::string(layout.variant->prefix) + std::string(s.name);
}

std::string Characteristic(std::string_view kind) { return "      <Характеристика ВидУч=\"" + std::string(kind) + "\" />"; }

std::string PaddedKey(std::string_view number, std::string_view element = {}, std::string_view attribute = {});
std::string FirstPart(std::string_view number) { return std::string(number.substr(0, number.find('.'))); }

// The participants of a part or the other participants: a participant with
// its Характеристика, closed where the next one begins; a continuation row
// adds a Характеристика to the participant above it, and without one in its
// element it adds nothing.
std::vector<std::string> ParticipantLines(const std::vector<SectionLine> &rows, const Section &s, Generation g,
                                          std::string_view element, Number rule, std::string_view section) {
    std::vector<std::string> lines;
    const std::string opening = "      <" + std::string(element) + " ", closing = "</" + std::string(element) + ">";
    const std::string numberName = PartName("НомПоПорРазд", s.part);
    bool open = false;
    std::string openFirstPart;  // as XML to text writes it on a further line: the number's first part
    std::set<std::string> numbers;
    for (const SectionLine &l : rows) {
        if (l.text.ends_with(kContinuation)) {
            RefuseUncarried(l, s, open, openFirstPart, section);
            if (open && !l[4].empty()) lines.push_back(Characteristic(l[4]));
            continue;
        }
        openFirstPart = FirstPart(RowNumber(l, rule, s.part, section));
        if (s.family == Family::Others && &l != &rows.front()) RefuseBorrowedNumber(l, s, section);
        // XML to text gives an other participant's number one line: a second
        // line of one number with values of its own would be merged into it.
        if (s.family == Family::Others && !numbers.insert(RowNumber(l, rule, s.part, section)).second &&
            HoldsParticipantValues(ViewSectionLine(l.text), s))
            throw EValueFault<EExternalException>(
                "в Quarn-file в " + std::string(section) + " вторая строка участника с тем же номером: ", l.text, "");
        if (open) lines.push_back(closing);
        ElementLine e(opening);
        const std::string number = RowNumber(l, rule, s.part, section);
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
               ParticipantLines(rows, s, layout.generation, "Участник", Number::FromValue1, SectionName(layout, s)),
               "</" + element + ">",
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
    AddElement(ctx, "<" + element + ">",
               ParticipantLines(rows, s, layout.generation, "УчастникДр", rule, SectionName(layout, s)),
               "</" + element + ">", false);
}

std::string Standard(const SectionLine &l) {
    return "           <ВидНорматива ВидНорм=\"" + l[4] + "\" КодНар=\"" + l[5] + "\" ЗначНорм=\"" + l[6] + "\"/>";
}

// Violations by date, dates in the order of their texts: each date a group
// from its first row to its last, holding the rows' violations.
void WriteViolations(Context &ctx, const FormDescriptor &form, const Layout &layout, const Section &s) {
    const std::vector<SectionLine> rows = ReadRows(ctx, form, layout, s);
    const Number rule = NumberRuleOf(layout, s);
    // A date group carries its date: rows before the first dated one have
    // none to give it.
    const std::string section = SectionName(layout, s);
    for (const SectionLine &l : rows) {
        if (l[1].empty())
            throw EValueFault<EExternalException>("в Quarn-file в " + section + " строка нарушения без даты: ",
                                                  l.text, "");
        RowNumber(l, rule, s.part, section);
    }
    std::map<std::string, std::vector<const SectionLine *>> byDate;
    for (const SectionLine &l : rows) byDate[l[1]].push_back(&l);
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

// Each record is read from its own element, and a record inside another
// (a characteristic, a violation, a standard) takes its participant's, its
// date's and its violation's values from the elements it stands in, never
// from an element beside it.

TextView Attr(const ElementAt &e, std::string_view name) { return ReadXmlAttribute(e.comm, name); }

// The number attribute of a part: НомПоПорРазд1 .. НомПоПорРазд4.
std::string NumberName(const Section &s) { return PartName("НомПоПорРазд", s.part) + "="; }

constexpr int kMaxNumberParts = 1000;

// A participant's number as its key: each part padded to five digits, so the
// keys sort part by part, 1.2 before 1.10 before 2. A part that is no
// integer is refused: in XML naming the element and its number attribute,
// in text with the part as the line holds it.
std::string PaddedKey(std::string_view number, std::string_view element, std::string_view attribute) {
    BoundedTable<std::string> parts("НомПоПор", kMaxNumberParts);
    for (std::size_t from = 0;;) {
        const std::size_t at = number.find('.', from);
        const std::string_view part = number.substr(from, at == std::string_view::npos ? at : at - from);
        std::int32_t n = 0;
        if (!element.empty() && !TryStrToInt(part, n))
            throw EExternalException("в XML-file элемент " + std::string(element) + " с " + std::string(attribute) +
                                     "\"" + std::string(number) + "\": часть номера не целое число");
        StrToIntChecked(part);
        parts.Add(PadLeft(part, 5, '0'));
        if (at == std::string_view::npos) break;
        from = at + 1;
    }
    std::string key;
    for (const std::string &p : parts) {
        if (!key.empty()) key += '.';
        key += p;
    }
    return key;
}

Row EmptyRow(const Section &s) { return Row(static_cast<std::size_t>(s.width)); }
std::string &At(Row &row, int k) { return row[static_cast<std::size_t>(k - 1)]; }

// The values of a participant from its element: the number split at its
// first dot, ИНЗ split by the participant's Код.
void ReadParticipantValues(const ElementAt &p, const Section &s, Generation g, Row &row) {
    const std::string number = Attr(p, NumberName(s));
    const std::size_t dot = number.find('.');
    At(row, 1) = number.substr(0, dot);
    At(row, 2) = dot == std::string::npos ? std::string() : number.substr(dot + 1);
    for (const Attribute &a : s.attributes) {
        std::string v = Attr(p, std::string(a.name) + "=");
        if (v.empty() && g == Generation::V0 && !a.v0Name.empty()) v = Attr(p, std::string(a.v0Name) + "=");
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

// Whether a participant element holds a value of its own: one of the
// attributes its section reads beside its number, but a Код that is a
// continuation row's sign (text to XML makes such an element of a further
// line it does not take for one).
bool HoldsValues(const ElementAt &e, const Section &s) {
    for (const Attribute &a : s.attributes)
        for (const std::string_view name : {a.name, a.v0Name}) {
            if (name.empty()) continue;
            const std::string value = Attr(e, std::string(name) + "=");
            if (!value.empty() && !(name == "Код" && IsContinuationSign(value))) return true;
        }
    return false;
}

void ReadParticipants(Context &ctx, const Layout &layout, const Section &s) {
    const ClassifierInstance &instance = *InstanceOf(layout.variant->key, s.name);
    const SectionRecords &records = RecordsOf(s);
    const std::string numberName = NumberName(s);
    const std::vector<ElementAt> elements = TakeRecords(ctx, *records.main);
    const RecordsWithin characteristicsOf(ctx, *records.inner);
    std::map<std::string, std::vector<std::size_t>> groups;  // by padded key, elements in document order
    for (std::size_t k = 0; k < elements.size(); ++k)
        groups[PaddedKey(Attr(elements[k], numberName), records.main->element, numberName)].push_back(k);
    const std::string name = std::string(layout.variant->prefix) + std::string(s.name);
    ctx.WorkList5.Add(BeginForm(name));
    for (const auto &[key, members] : groups) {
        // A participant element that holds no value of its own (text to XML
        // makes one of a further characteristic's line) gives no line:
        // its characteristics go to the participant of its number before it
        // (text to XML made it of that participant's further line), or
        // without one to the first. A line of its own would make one more on
        // every trip.
        std::vector<std::size_t> participants;
        for (std::size_t k : members)
            if (HoldsValues(elements[k], s)) participants.push_back(k);
        if (participants.empty()) continue;
        std::vector<std::vector<ElementAt>> own(participants.size());
        std::size_t at = 0;
        for (std::size_t k : members) {
            while (at + 1 < participants.size() && participants[at + 1] <= k) ++at;
            for (const ElementAt &c : characteristicsOf.Of(elements[k])) own[at].push_back(c);
        }
        for (std::size_t n = 0; n < participants.size(); ++n) {
            const ElementAt &p = elements[participants[n]];
            const std::vector<ElementAt> &characteristics = own[n];
            Row row = EmptyRow(s);
            ReadParticipantValues(p, s, layout.generation, row);
            if (!characteristics.empty()) At(row, 4) = Attr(characteristics.front(), "ВидУч=");
            const std::string number = Attr(p, numberName), code = Attr(p, "Код=");
            ClassifyRow(row, number, code, true, instance);
            ctx.WorkList5.Add(ValueLine(row));
            for (std::size_t c = 1; c < characteristics.size(); ++c) {
                // A further line without a kind adds nothing on the way back.
                if (Attr(characteristics[c], "ВидУч=").empty()) continue;
                Row more = EmptyRow(s);
                At(more, 1) = FirstPart(number);
                At(more, 4) = Attr(characteristics[c], "ВидУч=");
                ClassifyRow(more, number, code, false, instance);
                ctx.WorkList5.Add(ValueLine(more));
            }
        }
    }
    ctx.WorkList5.Add(EndForm(name));
}

// Other participants by their number as read, in text order (1.10 before
// 1.2); the elements of one number give one line, the first element's, and
// further lines for the characteristics of all of them.
void ReadOthers(Context &ctx, const Layout &layout, const Section &s) {
    const ClassifierInstance &instance = *InstanceOf(layout.variant->key, s.name);
    const SectionRecords &records = RecordsOf(s);
    const std::string numberName = NumberName(s);
    const RecordsWithin characteristicsOf(ctx, *records.inner);
    std::map<std::string, std::vector<ElementAt>> groups;
    for (const ElementAt &e : TakeRecords(ctx, *records.main)) groups[Attr(e, numberName)].push_back(e);
    const std::string name = std::string(layout.variant->prefix) + std::string(s.name);
    ctx.WorkList5.Add(BeginForm(name));
    for (const auto &[key, participants] : groups) {
        const std::size_t dot = key.find('.');
        Row row = EmptyRow(s);
        At(row, 1) = key.substr(0, dot);
        At(row, 2) = dot == std::string::npos ? key : key.substr(dot + 1);
        // The row is the first participant's: its characteristics are
        // classified by its Код, not by that of a further element of the number.
        const ElementAt &first = participants.front();
        At(row, 3) = Attr(first, "НаимУч=");
        At(row, 6) = Attr(first, "ИНЗ=");
        const std::string code = Attr(first, "Код=");
        std::vector<std::pair<ElementAt, std::string>> characteristics;  // each with its classifying Код
        for (const ElementAt &p : participants)
            for (const ElementAt &c : characteristicsOf.Of(p))
                characteristics.emplace_back(c, code.empty() ? Attr(p, "Код=") : code);
        // The line carries the Код, which the classifier cuts to its first
        // character where a rule holds for it, characteristics or none.
        At(row, 5) = code;
        if (!characteristics.empty()) At(row, 4) = Attr(characteristics.front().first, "ВидУч=");
        ClassifyRow(row, key, characteristics.empty() ? code : characteristics.front().second, true, instance);
        ctx.WorkList5.Add(ValueLine(row));
        // Further Характеристика: values 8 on stay as the row before left them.
        for (std::size_t k = 1; k < characteristics.size(); ++k) {
            At(row, 1) = key.substr(0, dot);
            for (int v : {2, 3, 5, 6, 7}) At(row, v).clear();
            At(row, 4) = Attr(characteristics[k].first, "ВидУч=");
            ClassifyRow(row, key, characteristics[k].second, false, instance);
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

// Violations by date, dates in the order of their texts ("YYYY-MM-DD" in date
// order), each date's standards in document order: a standard of section 1
// or 2 stands in its violation, which carries the number; an other
// violation carries its number and standard itself.
void ReadViolations(Context &ctx, const Layout &layout, const Section &s) {
    const SectionRecords &records = RecordsOf(s);
    const std::string numberName = NumberName(s);
    const RecordsWithin violationsOf(ctx, *records.inner);
    std::optional<RecordsWithin> standardsOf;
    if (records.standards) standardsOf.emplace(ctx, *records.standards);
    struct Standard {
        ElementAt values;  // ВидНорм, КодНар, ЗначНорм
        std::string number;
    };
    // Each date the view of its element's value, so that a refusal names
    // where it stands.
    std::map<TextView, std::vector<Standard>> byDate;
    for (const ElementAt &group : TakeRecords(ctx, *records.main)) {
        std::vector<Standard> &dated = byDate[Attr(group, "ДатаНар=")];
        for (const ElementAt &violation : violationsOf.Of(group)) {
            const std::string number = Attr(violation, numberName);
            if (!records.standards) {
                dated.push_back({violation, number});
                continue;
            }
            for (const ElementAt &standard : standardsOf->Of(violation)) dated.push_back({standard, number});
        }
    }

    const Number rule = NumberRuleOf(layout, s);
    const std::string name = std::string(layout.variant->prefix) + std::string(s.name);
    ctx.WorkList5.Add(BeginForm(name));
    for (const auto &[date, standards] : byDate) {
        int run = 0;
        std::string previous;
        for (std::size_t k = 0; k < standards.size(); ++k) {
            const ElementAt &e = standards[k].values;
            const std::string &number = standards[k].number;
            const bool first = k == 0;
            std::string counter = "1";
            if (s.counter == Counter::Position) counter = IntToStr(static_cast<long long>(k) + 1);
            if (s.counter == Counter::Run) {
                run = !first && number == previous ? run + 1 : 0;
                counter = IntToStr(run + 1);
                previous = number;
            }
            const std::string code = Attr(e, "КодНар=");
            ctx.WorkList5.Add(ValueLine({first ? IsoDateToDotted(date) : std::string(),
                                         NumberWithin(number, rule == Number::FromValue5 ? code : ""), counter,
                                         Attr(e, "ВидНорм="), code, Attr(e, "ЗначНорм="), first ? "С" : "П", "1",
                                         first ? "1" : "0", first ? "" : "1"}));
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
        const std::vector<ElementAt> parts = ctx.XmlNodes.ElementsWithPath(data + PartName("Раздел", part));
        values.push_back(parts.empty() ? std::string() : Attr(parts.front(), "ПризнакРаскр="));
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
    ctx.WorkList5.Clear();
    for (const Section *s : TextOrder()) {
        if (s->part > layout.textParts) continue;
        switch (s->family) {
            case Family::Participants: ReadParticipants(ctx, layout, *s); break;
            case Family::Others: ReadOthers(ctx, layout, *s); break;
            case Family::Violations:
            case Family::OtherViolations: ReadViolations(ctx, layout, *s); break;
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

// The varying numbers of each variant, in the later versions and in v0.1.4.5.
constexpr Numbering kUdLater{Number::Part, Number::Part, Number::Part, Number::Part},
    kUdV0{Number::Part, Number::Part, Number::Part, Number::Part},
    kKoLater{Number::Part, Number::FromValue5, Number::FromValue1, Number::Part},
    kKoV0{Number::FromValue5, Number::FromValue5, Number::FromValue1, Number::FromValue5},
    kFlLater{Number::Part, Number::Part, Number::FromValue1, Number::Part},
    kFlV0{Number::FromValue5, Number::FromValue5, Number::FromValue1, Number::FromValue5};

// The records of a numbering: a violation numbered from its КодНар (value
// 5) carries it, as text to XML writes it, with a value.
constexpr std::string_view kViolationCode[] = {"КодНар"};
using Records = std::array<XmlRecordRule, std::size(kRecords)>;
constexpr std::size_t IndexOf(std::string_view parent, std::string_view element) {
    for (std::size_t i = 0; i < std::size(kRecords); ++i)
        if (kRecords[i].parent == parent && kRecords[i].element == element) return i;
    throw "no such record";
}
constexpr Records RecordsOf(const Numbering &n) {
    Records out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = kRecords[i];
    const auto require = [&](Number rule, std::string_view parent, std::string_view element) {
        if (rule == Number::FromValue5) out[IndexOf(parent, element)].required = kViolationCode;
    };
    require(n.violation2, "Данные118Раздел2НарушенияДатаНарушНарушение", "ВидНорматива");
    require(n.otherViolation1, "Данные118ДатаНарушенияДр1Дата1", "Нарушение1");
    require(n.otherViolation2, "Данные118ДатаНарушенияДр2Дата2", "Нарушение2");
    return out;
}
constexpr Records kUdLaterRecords = RecordsOf(kUdLater), kUdV0Records = RecordsOf(kUdV0),
                  kKoLaterRecords = RecordsOf(kKoLater), kKoV0Records = RecordsOf(kKoV0),
                  kFlLaterRecords = RecordsOf(kFlLater), kFlV0Records = RecordsOf(kFlV0);
// The records of the sections of a layout's parts.
constexpr std::span<const XmlRecordRule> OfParts(const Records &records, int parts) {
    return std::span<const XmlRecordRule>(records).first(parts > 2 ? records.size() : kRecordsOfTwoParts);
}

using Versions = std::array<FormVersion, 3>;
constexpr Versions VersionsOf(const Layout &v0, const Layout &v2, const Layout &v3, const Records &v0Records,
                              const Records &laterRecords) {
    return {{{kNs0, kV0, kV0, WriteData, ReadData, nullptr, &v0, false, OfParts(v0Records, v0.textParts)},
             {kNs2, kV2, kV2, WriteData, ReadData, nullptr, &v2, false, OfParts(laterRecords, v2.textParts)},
             {kNs3, kV3, kV3, WriteData, ReadData, nullptr, &v3, false, OfParts(laterRecords, v3.textParts)}}};
}
constexpr Versions kUdVersions = VersionsOf(kUd0, kUd2, kUd3, kUdV0Records, kUdLaterRecords),
                   kKoVersions = VersionsOf(kKo0, kKo2, kKo3, kKoV0Records, kKoLaterRecords),
                   kFlVersions = VersionsOf(kFl0, kFl2, kFl3, kFlV0Records, kFlLaterRecords);

// key, identity code, letters, prefix, no-data and disclosure sections; the
// varying numbers of the later versions and of v0.1.4.5; the versions
constexpr Variant kUd{118, "KUD", "UD", "F118_", "F118_FTX4", "F118D_PRD", kUdLater, kUdV0, kUdVersions, true};
constexpr Variant kKo{1181, "KKO", "KO", "F118K_", "F118K_FTX4", "F118K_PRR", kKoLater, kKoV0, kKoVersions};
constexpr Variant kFl{1182, "KFL", "FL", "F118D_", "F118D_FTX4", "F118D_PRR", kFlLater, kFlV0, kFlVersions};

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
