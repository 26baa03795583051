// Form 0409801: a banking group: general facts, its participants, their
// influence on the group without and with unit investment funds, and
// reference blocks on controlled participants, participants' shares and the
// funds; XML to text reads them back after the sections of the shared
// template body.
#include "forms/0409801/form0409801.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "core/errors.h"
#include "core/quarn_to_xml.h"
#include "core/text.h"
#include "core/xml_attr.h"
#include "core/xml_out.h"
#include "core/xml_to_quarn.h"
#include "forms/shared/shapes.h"
#include "forms/shared/xml_template.h"

namespace quarnxml::form0409801 {
namespace {

constexpr Column kParticipant[] = {
    {"НомерОрг", 1},  {"ТипЮЛ", 2},         {"ПолноеНаим", 3},  {"ПрежнееНаим", 4},    {"Место", 5},
    {"КодСтраны", 6}, {"ФактМесто", 7},      {"ФактКодСтраны", 8}, {"НомерЮЛ", 9},     {"ДоляУчастия", 15},
    {"Статус", 18},   {"ВидДеят", 19},       {"ПризнакВключ", 20}, {"ПояснениеГр13", 21},
};
constexpr RowSpec kParticipantRow{"<УчастникБанГр ", kParticipant};
constexpr Column kControlled[] = {{"НомУчастЭмит", 2}, {"КодТипаЦБ", 4},    {"ЦБПоЦенеПриобр", 5},
                                  {"ЦБПоТекСтоим", 6}, {"КатегорияКач", 7}, {"ФактРезервНаВозмПотери", 8}};
constexpr RowSpec kControlledRow{"<ОблКонтрУчастник_ ", kControlled};
constexpr Column kShare[] = {{"НомУчаст", 1}, {"УдВес", 5}, {"СтоимостьЦБ", 6}, {"Пояснения", 7}};
constexpr TableSpec kReference2{"СправочноР.II", {}, {"<Участник_БГ ", kShare}};
constexpr Column kFund[] = {
    {"ПорНомПИФ", 1}, {"ПолноеНаимПИФ", 2}, {"РегНомПИФ", 5}, {"ТипПИФ", 6}, {"Пояснения", 13}};
constexpr RowSpec kFundRow{"<ПИФ ", kFund, {}, true, ">"};
constexpr Column kFormerName[] = {
    {"ПрежнПолнНаимПИФ", 2}, {"ДатаНачНаименПИФ", 3, &kIsoDate}, {"ДатаОкончНаимПИФ", 4, &kIsoDate}};
constexpr RowSpec kFormerNameRow{"<ПИФНаим ", kFormerName};
constexpr Column kFundShare[] = {{"НомерОрг", 7}, {"УдВесАк", 11}, {"СтоимостьПИФ", 12}};
constexpr RowSpec kFundShareRow{"<УчастникБГ ", kFundShare};

constexpr int kLineKind = 22;
constexpr std::string_view kParticipants = "Участники", kParticipantKind = "100";
// Groups of rows under a key of their own: controlled participants by
// participant, fund shares by fund.
constexpr std::string_view kControlledBlock = "Справочно", kControlledGroup = "Участник_БГ", kControlledKey = "НомерОрг";
constexpr std::string_view kFunds = "СправочноР.III";
constexpr std::string_view kFundShares = "СправочноР.III.2", kFundGroup = "ПорНомерПИФ", kFundKey = "ПорНомПИФ";
// The value the lines of F801B and F801_R3 hold their group's key in, and the
// first of the marks or tails after their values.
constexpr int kGroupKey = 1, kControlledMarksAt = 9, kFundTailAt = 14;


// Lines of F801_R3 are told by their last four values; a controlled
// participant's line of F801B holds four values after its first.
constexpr std::string_view kFormerNameTail = R"(","110","1","0","1")";
constexpr std::string_view kFundTail = R"(","100","1","1","")";
constexpr std::string_view kShare2Tail = R"(","200","2","1","")";
constexpr std::string_view kShare3Tail = R"(","300","3","1","")";
constexpr std::string_view kControlledMarks = R"(","Г","3","0","1")";

bool Controlled(const SectionLine &l) { return Contains(l.text, kControlledMarks); }
bool EndsWith(const SectionLine &l, std::string_view tail) { return EndsWithText(tail, l.text); }

// The facts: each attribute from one value of one line of its section.
struct Fact {
    std::string_view name;
    std::string_view section;
    int line;   // counted from 1
    int value;
};
constexpr Fact kFacts[] = {{"КолОрг", "F801PR", 2, 1}, {"ПризнакСост", "F801PS", 1, 1}, {"Причина", "F801PR", 3, 2}};
constexpr std::string_view kFactSections[] = {"F801PR", "F801PS"};
constexpr std::string_view kFactsPath = "ОбщаяИнформацияФакты";

void WriteFacts(Context &ctx, const FormDescriptor &form) {
    std::map<std::string_view, std::vector<SectionLine>> sections;
    for (std::string_view name : kFactSections) sections[name] = ReadSection(ctx, form, name);
    std::string facts = "<Факты";
    for (const Fact &f : kFacts) {
        // Lines the sections lack give empty values.
        const std::vector<SectionLine> &lines = sections[f.section];
        const std::size_t at = static_cast<std::size_t>(f.line) - 1;
        facts += " " + std::string(f.name) + "=" + Quoted(at < lines.size() ? lines[at][f.value] : "");
    }
    ctx.OutputLines.Add("<ОбщаяИнформация>");
    ctx.OutputLines.Add(facts + "/>");
    ctx.OutputLines.Add("</ОбщаяИнформация>");
}

// Value 4 of the F801SV lines of one participant and НомУчаст, each followed
// by a blank.
using JoinedTexts = std::map<std::pair<std::string, std::string>, std::string>;

// An F801SV line: the participant, the НомУчаст and a piece of the text.
constexpr int kJoinedParticipant = 2, kJoinedMember = 3, kJoinedPiece = 4;

JoinedTexts JoinInfluenceTexts(Context &ctx, const FormDescriptor &form) {
    std::vector<SectionLine> lines = ReadSection(ctx, form, "F801SV");
    FillDown(lines, kJoinedParticipant);
    FillDown(lines, kJoinedMember);
    JoinedTexts joined;
    for (const SectionLine &l : lines) joined[{l[kJoinedParticipant], l[kJoinedMember]}] += l[kJoinedPiece] + " ";
    return joined;
}

std::string JoinedText(const JoinedTexts &joined, const std::string &participant, const std::string &member) {
    const auto it = joined.find({participant, member});
    return it == joined.end() ? std::string() : Trim(it->second);
}

struct Participants {
    std::vector<SectionLine> lines;
    std::vector<std::string> numbers;  // of each line
    std::vector<KeyGroup> groups;
};

// A line with an empty number belongs to the participant of the line before.
Participants ReadParticipants(Context &ctx, const FormDescriptor &form) {
    Participants p{ReadSection(ctx, form, "F801O"), {}, {}};
    for (const SectionLine &l : p.lines)
        p.numbers.push_back(l[1].empty() && !p.numbers.empty() ? p.numbers.back() : l[1]);
    p.groups = GroupByKey(p.numbers);
    return p;
}

void WriteParticipants(Context &ctx, const Participants &p) {
    ctx.OutputLines.Add(StartTag(kParticipants));
    for (const KeyGroup &g : p.groups)
        for (std::size_t i : g.members) {
            if (p.lines[i][kLineKind] != kParticipantKind) continue;
            SectionLine l = p.lines[i];
            if (l[2] == "3") l.Set(9, l[9] + l[10]);
            AddRow(ctx, kParticipantRow, l);
        }
    ctx.OutputLines.Add(EndTag(kParticipants));
}

// The influence blocks: lines of kind 200 without funds, of kind 300 with
// them; a block without lines is left out.
constexpr Column kInfluenceKey{"НомерОрг", 1};
constexpr Column kInfluence[] = {{"НомУчаст", 11}, {"УдВес", 14}, {"СтоимостьЦБ", 16}, {"Признак", 17}};
constexpr Column kFundInfluence[] = {{"ПорНомерПИФ", 13}, {"Вложения_ПИФ", 12}};
constexpr std::string_view kJoinedText = "РашифИнПриз";
constexpr int kMemberValue = 11;  // НомУчаст, which the joined texts of F801SV are matched with
constexpr std::string_view kWithoutFunds = "ВлияниеБезПИФ", kWithFunds = "ВлияниеСПИФ";
constexpr std::string_view kWithoutFundsKind = "200", kWithFundsKind = "300";

void WriteInfluence(Context &ctx, const Participants &p, const JoinedTexts &joined, bool withFunds) {
    const std::string kind(withFunds ? kWithFundsKind : kWithoutFundsKind);
    const std::string block(withFunds ? kWithFunds : kWithoutFunds);
    std::vector<std::string> rows;
    for (const KeyGroup &g : p.groups)
        for (std::size_t i : g.members) {
            const SectionLine &l = p.lines[i];
            if (l[kLineKind] != kind) continue;
            ElementLine e("<" + block + "Данные ");
            e.Always(kInfluenceKey.name, g.key);
            for (const Column &c : kInfluence) e.Optional(c.name, l[c.value]);
            if (withFunds)
                for (const Column &c : kFundInfluence) e.Optional(c.name, l[c.value]);
            e.Optional(kJoinedText, JoinedText(joined, g.key, l[kMemberValue]));
            // The funds' element counts itself across the report.
            if (withFunds) e.Always("УнКлючПИФ", IntToStr(static_cast<long long>(rows.size()) + 1));
            rows.push_back(e.Close("/>"));
        }
    if (rows.empty()) return;
    ctx.OutputLines.Add(StartTag(block));
    for (std::string &row : rows) ctx.OutputLines.Add(std::move(row));
    ctx.OutputLines.Add(EndTag(block));
}

void WriteControlled(Context &ctx, const FormDescriptor &form) {
    std::vector<SectionLine> lines = ReadSection(ctx, form, "F801B");
    if (lines.empty()) return;
    for (int value = 1; value <= 3; ++value) FillDown(lines, value);
    FillDown(lines, 4, Controlled);
    const std::vector<KeyGroup> issuers = GroupByKey(KeysOf(lines, 2));
    const std::vector<std::size_t> rank = GroupRanks(issuers, lines.size());
    ctx.OutputLines.Add(StartTag(kControlledBlock));
    for (const KeyGroup &g : GroupByKey(KeysOf(lines, 1))) {
        ctx.OutputLines.Add(KeyTag(kControlledGroup, kControlledKey, g.key));
        std::vector<std::size_t> members;
        for (std::size_t i : g.members)
            if (Controlled(lines[i])) members.push_back(i);
        OrderByRank(members, rank);
        for (std::size_t i : members) AddRow(ctx, kControlledRow, lines[i]);
        ctx.OutputLines.Add(EndTag(kControlledGroup));
    }
    ctx.OutputLines.Add(EndTag(kControlledBlock));
}

// The lines of F801_R3 with one of the tails, their fund numbers filled down.
std::vector<SectionLine> FundLines(const std::vector<SectionLine> &section,
                                   std::initializer_list<std::string_view> tails) {
    std::vector<SectionLine> taken;
    for (const SectionLine &l : section)
        for (std::string_view tail : tails)
            if (EndsWith(l, tail)) {
                taken.push_back(l);
                break;
            }
    FillDown(taken, 1);
    return taken;
}

// A fund line opens ПИФ, which holds the former names that follow it; a
// fund's ПИФ is closed at the end of its lines or by its next fund line.
void WriteFunds(Context &ctx, const std::vector<SectionLine> &section) {
    const std::vector<SectionLine> lines = FundLines(section, {kFormerNameTail, kFundTail});
    if (lines.empty()) return;
    ctx.OutputLines.Add(StartTag(kFunds));
    for (const KeyGroup &g : GroupByKey(KeysOf(lines, 1))) {
        bool open = false;
        for (std::size_t i : g.members) {
            if (EndsWith(lines[i], kFundTail)) {
                if (open) ctx.OutputLines.Add(EndTag(ElementName(kFundRow.opening)));
                AddRow(ctx, kFundRow, lines[i]);
                open = true;
            } else {
                AddRow(ctx, kFormerNameRow, lines[i]);
            }
        }
        if (open) ctx.OutputLines.Add(EndTag(ElementName(kFundRow.opening)));
    }
    ctx.OutputLines.Add(EndTag(kFunds));
}

void WriteFundShares(Context &ctx, const std::vector<SectionLine> &section) {
    const std::vector<SectionLine> lines = FundLines(section, {kShare2Tail, kFundTail, kShare3Tail});
    const std::vector<KeyGroup> funds = GroupByKey(KeysOf(lines, 1), true);
    if (funds.empty()) return;
    const std::vector<std::size_t> rank = GroupRanks(GroupByKey(KeysOf(lines, 7)), lines.size());
    ctx.OutputLines.Add(StartTag(kFundShares));
    for (const KeyGroup &g : funds) {
        ctx.OutputLines.Add(KeyTag(kFundGroup, kFundKey, g.key));
        std::vector<std::size_t> members;
        for (std::size_t i : g.members)
            if (EndsWith(lines[i], kShare2Tail) || EndsWith(lines[i], kShare3Tail)) members.push_back(i);
        OrderByRank(members, rank);
        for (std::size_t i : members) AddRow(ctx, kFundShareRow, lines[i]);
        ctx.OutputLines.Add(EndTag(kFundGroup));
    }
    ctx.OutputLines.Add(EndTag(kFundShares));
}

void WriteData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    WriteFacts(ctx, form);
    const Participants participants = ReadParticipants(ctx, form);
    if (!participants.lines.empty()) {
        WriteParticipants(ctx, participants);
        const JoinedTexts joined = JoinInfluenceTexts(ctx, form);
        WriteInfluence(ctx, participants, joined, false);
        WriteInfluence(ctx, participants, joined, true);
    }
    WriteControlled(ctx, form);
    WriteTable(ctx, kReference2, ReadSection(ctx, form, "F801_R2"));
    const std::vector<SectionLine> funds = ReadSection(ctx, form, "F801_R3");
    WriteFunds(ctx, funds);
    WriteFundShares(ctx, funds);
}

// --- XML to text -------------------------------------------------------------

std::string Under(std::string_view a, std::string_view b) {
    std::string s(a);
    s.append(b);
    return s;
}

// The attributes of the elements of a path, those without any too.
std::vector<TextView> Rows(const Context &ctx, const std::string &path) {
    std::vector<TextView> rows;
    for (const ElementAt &e : ctx.XmlNodes.ElementsWithPath(path)) rows.push_back(e.comm);
    return rows;
}

// Text to XML gives a line without its group's number (value `value`) the
// number of the line above: the lines without one stand first, where none is
// above, in their order.
void WithoutNumberFirst(std::vector<TextRow> &lines, int value) {
    std::stable_partition(lines.begin(), lines.end(), [value](TextRow &l) { return At(l, value).empty(); });
}

// Each section of the facts that has a value: its lines up to the last fact's.
void ReadFacts(Context &ctx, const std::string &data) {
    const std::vector<TextView> rows = Rows(ctx, Under(data, kFactsPath));
    if (rows.empty()) return;
    const TextView attrs = rows.front();
    for (std::string_view section : kFactSections) {
        std::vector<TextRow> lines;
        bool filled = false;
        for (const Fact &f : kFacts) {
            if (f.section != section) continue;
            const std::string value = ReadXmlAttribute(attrs, Under(f.name, "="));
            filled = filled || !value.empty();
            if (lines.size() < static_cast<std::size_t>(f.line)) lines.resize(static_cast<std::size_t>(f.line), {""});
            At(lines[static_cast<std::size_t>(f.line) - 1], f.value) = value;
        }
        if (filled) AddTextSection(ctx, section, lines);
    }
}

// The participants and the two influence blocks, each line with its kind;
// the joined texts of the influence elements, one F801SV line per pair.
void ReadParticipants(Context &ctx, const std::string &data) {
    std::vector<TextRow> lines, joined;
    std::set<std::pair<std::string, std::string>> pairs;
    for (const TextView attrs : Rows(ctx, Under(Under(data, kParticipants), ElementName(kParticipantRow.opening)))) {
        ReadRow(attrs, kParticipantRow, lines.emplace_back());
        At(lines.back(), kLineKind) = kParticipantKind;
    }
    for (bool withFunds : {false, true}) {
        const std::string block(withFunds ? kWithFunds : kWithoutFunds);
        for (const TextView attrs : Rows(ctx, Under(data, Under(block, Under(block, "Данные"))))) {
            TextRow &l = lines.emplace_back();
            ReadColumns(attrs, {&kInfluenceKey, 1}, l);
            ReadColumns(attrs, kInfluence, l);
            if (withFunds) ReadColumns(attrs, kFundInfluence, l);
            At(l, kLineKind) = withFunds ? kWithFundsKind : kWithoutFundsKind;
            const std::string text = ReadXmlAttribute(attrs, Under(kJoinedText, "="));
            if (text.empty() || !pairs.emplace(l[kInfluenceKey.value - 1], At(l, kMemberValue)).second) continue;
            TextRow &j = joined.emplace_back();
            At(j, kJoinedParticipant) = l[kInfluenceKey.value - 1];
            At(j, kJoinedMember) = At(l, kMemberValue);
            At(j, kJoinedPiece) = text;
        }
    }
    WithoutNumberFirst(lines, kInfluenceKey.value);
    // Both values of a pair are filled down: a pair without a participant
    // stands before every pair that has one, a pair without a member before
    // every pair that has one; with both kinds the text has no order for them.
    auto empty = [](TextRow &j, int value) { return At(j, value).empty(); };
    bool withoutParticipant = false, withoutMember = false;
    for (TextRow &j : joined) {
        withoutParticipant = withoutParticipant || (empty(j, kJoinedParticipant) && !empty(j, kJoinedMember));
        withoutMember = withoutMember || (!empty(j, kJoinedParticipant) && empty(j, kJoinedMember));
    }
    if (withoutParticipant && withoutMember)
        throw EExternalException("в XML-file элементы влияния с " + std::string(kJoinedText) + " без " +
                                 std::string(kInfluenceKey.name) + " и без " + std::string(kInfluence[0].name) +
                                 ": F801SV не вмещает обоих");
    WithoutNumberFirst(joined, kJoinedMember);
    WithoutNumberFirst(joined, kJoinedParticipant);
    AddTextSection(ctx, "F801O", lines);
    AddTextSection(ctx, "F801SV", joined);
}

void ReadReferences(Context &ctx, const std::string &data) {
    std::vector<TextRow> controlled;
    ReadGroupedRows(ctx, Under(data, kControlledBlock),
                    {kControlledGroup, kControlledKey, kGroupKey, &kControlledRow, kControlledMarks, kControlledMarksAt,
                     GroupedRows::Empty::Key},
                    controlled);
    WithoutNumberFirst(controlled, kGroupKey);
    AddTextSection(ctx, "F801B", controlled);
    AddTextSection(ctx, "F801_R2", ReadTable(ctx, data, kReference2));

    // A fund's line, then its former names, each with the fund's number.
    // A former name the text had no fund line for stands outside any fund.
    std::vector<TextRow> funds;
    const std::string block = Under(data, kFunds), fund = Under(block, ElementName(kFundRow.opening));
    const std::string former = Under(fund, ElementName(kFormerNameRow.opening));
    const std::string alone = Under(block, ElementName(kFormerNameRow.opening));
    std::string number;
    for (const ElementAt &r : ctx.XmlNodes.ElementsWithPathPrefix(block)) {
        const bool isFund = r.tagb == fund;
        if (!isFund && r.tagb != former && r.tagb != alone) continue;
        TextRow &l = funds.emplace_back();
        ReadRow(r.comm, isFund ? kFundRow : kFormerNameRow, l);
        if (isFund) number = At(l, kGroupKey);
        At(l, kGroupKey) = r.tagb == alone ? std::string() : number;
        PutMarks(isFund ? kFundTail : kFormerNameTail, kFundTailAt, l);
    }
    WithoutNumberFirst(funds, kGroupKey);
    // A fund's group without shares has its fund's line above.
    ReadGroupedRows(ctx, Under(data, kFundShares),
                    {kFundGroup, kFundKey, kGroupKey, &kFundShareRow, kShare2Tail, kFundTailAt,
                     GroupedRows::Empty::Nothing},
                    funds);
    AddTextSection(ctx, "F801_R3", funds);
}

void ReadData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    ReadSpecialistSections(ctx, form);
    const std::string data = DataPath(ctx, form);
    ReadFacts(ctx, data);
    ReadParticipants(ctx, data);
    ReadReferences(ctx, data);
    ReadFormNoDataSection(ctx, form);
}

// The data element carries the report date.
void OpenData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    std::string tag(form.toXml.dataOpen);
    tag.insert(tag.size() - 1, " ОтчетнаяДата=" + Quoted(ctx.ReportDate));
    ctx.OutputLines.Add(std::move(tag));
}

// The records of the XML as the text holds them. Each block once; the facts
// once; an influence element with funds by its running number, once; a
// controlled participant's group by its number, once, an empty one too (text
// to XML writes it so for the lines before the first that has one); a fund's
// group of shares by its fund's number, once.
constexpr std::string_view kParticipantNumber[] = {"НомерОрг"};
constexpr std::string_view kFundInfluenceKey[] = {"УнКлючПИФ"};
constexpr std::string_view kFundNumber[] = {"ПорНомПИФ"};
constexpr XmlRecordRule kRecords[] = {
    {.parent = "Данные801", .element = "ОбщаяИнформация", .single = true},
    {.parent = "Данные801ОбщаяИнформация", .element = "Факты", .single = true},
    {.parent = "Данные801", .element = "Участники", .single = true},
    {.parent = "Данные801", .element = "ВлияниеБезПИФ", .single = true},
    {.parent = "Данные801", .element = "ВлияниеСПИФ", .single = true},
    {.parent = "Данные801ВлияниеСПИФ", .element = "ВлияниеСПИФДанные", .keys = kFundInfluenceKey},
    {.parent = "Данные801", .element = "Справочно", .single = true},
    {.parent = "Данные801Справочно", .element = "Участник_БГ", .keys = kParticipantNumber,
     .emptyKeys = kParticipantNumber},
    {.parent = "Данные801", .element = "СправочноР.II", .single = true},
    {.parent = "Данные801", .element = "СправочноР.III", .single = true},
    {.parent = "Данные801", .element = "СправочноР.III.2", .single = true},
    {.parent = "Данные801СправочноР.III.2", .element = "ПорНомерПИФ", .keys = kFundNumber},
};

constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409801:v2.0.4.5", From(Dotted("01.01.2016")), From(Dotted("01.01.2016")), WriteData,
     ReadData},
};

// The form's rules for ВидОтчета, Периодичность and ОКУД of the root, in
// the order they run.
namespace kind_rules {
using report_kind::Rule, report_kind::OkudIs, report_kind::kHasBody, report_kind::Val, report_kind::KindPer,
      report_kind::When;
constexpr Rule kEarly[] = {
    {.when = {OkudIs("0409801")}, .section = "PERIOD_EF", .sectionEnd = "END_FORM PERIOD_EF",
     .copiesBody = false, .cases = {When(kHasBody, KindPer(Val(2), Val(3)))}},
};
}  // namespace kind_rules

constexpr XmlAnywhereRule kAnywhere[] = {
    {10, RootMark("Ф0409801")},
};

}  // namespace

const FormDescriptor kForm0409801{
    .key = 801,
    .number = "801",
    .codeLetters = "EF",
    .identity = {.kind = IdentityKind::CodeSet, .root = "Ф0409801", .codes = {"KEF"}},
    .identityCode = "KEF",
    .versions = kVersions,
    // Text to XML reads no no-data section; XML to text writes one.
    .noData = {.ftx4Section = "F801_FTX4", .merge = Ftx4Merge::FtxOnly, .element = NoData::ZeroCode},
    .toXml = {.dataOpen = "<Данные801 Ид=\"1\">",
              .dataOpenHook = OpenData,
              .dataClose = "</Данные801 >",
              .reportKind = {.early = kind_rules::kEarly}},
    .toText = {.records = kRecords},
    .recognition = {.anywhere = kAnywhere},
};

}  // namespace quarnxml::form0409801
