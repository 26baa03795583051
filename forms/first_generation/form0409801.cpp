// Form 0409801: a banking group: general facts, its participants, their
// influence on the group without and with unit investment funds, and
// reference blocks on controlled participants, participants' shares and the
// funds; XML to text through the shared template body.
#include "forms/first_generation/form0409801.h"

#include <map>
#include <utility>

#include "core/quarn_to_xml.h"
#include "core/text.h"
#include "core/xml_out.h"
#include "core/xml_to_quarn.h"
#include "forms/shared/shapes.h"
#include "forms/first_generation/xml_template.h"

namespace quarnxml {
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

// Lines of F801_R3 are told by their last four values; a controlled
// participant's line of F801B holds four values after its first.
constexpr std::string_view kFormerNameTail = R"(","110","1","0","1")";
constexpr std::string_view kFundTail = R"(","100","1","1","")";
constexpr std::string_view kShare2Tail = R"(","200","2","1","")";
constexpr std::string_view kShare3Tail = R"(","300","3","1","")";
constexpr std::string_view kControlledMarks = R"(","Г","3","0","1")";

bool Controlled(const SectionLine &l) { return Contains(l.text, kControlledMarks); }
bool EndsWith(const SectionLine &l, std::string_view tail) { return EndsWithText(tail, l.text); }

void WriteFacts(Context &ctx, const FormDescriptor &form) {
    const std::vector<SectionLine> reason = ReadSection(ctx, form, "F801PR");
    const std::vector<SectionLine> state = ReadSection(ctx, form, "F801PS");
    // Lines the sections lack give empty values.
    const std::string count = reason.size() > 1 ? reason[1][1] : "";
    const std::string cause = reason.size() > 2 ? reason[2][2] : "";
    const std::string sign = !state.empty() ? state[0][1] : "";
    ctx.OutputLines.Add("<ОбщаяИнформация>");
    ctx.OutputLines.Add("<Факты КолОрг=" + Quoted(count) + " ПризнакСост=" + Quoted(sign) + " Причина=" +
                        Quoted(cause) + "/>");
    ctx.OutputLines.Add("</ОбщаяИнформация>");
}

// Value 4 of the F801SV lines of one participant and НомУчаст, each followed
// by a blank.
using JoinedTexts = std::map<std::pair<std::string, std::string>, std::string>;

JoinedTexts JoinInfluenceTexts(Context &ctx, const FormDescriptor &form) {
    std::vector<SectionLine> lines = ReadSection(ctx, form, "F801SV");
    FillDown(lines, 2);
    FillDown(lines, 3);
    JoinedTexts joined;
    for (const SectionLine &l : lines) joined[{l[2], l[3]}] += l[4] + " ";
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
    ctx.OutputLines.Add("<Участники>");
    for (const KeyGroup &g : p.groups)
        for (std::size_t i : g.members) {
            if (p.lines[i][kLineKind] != "100") continue;
            SectionLine l = p.lines[i];
            if (l[2] == "3") l.Set(9, l[9] + l[10]);
            AddRow(ctx, kParticipantRow, l);
        }
    ctx.OutputLines.Add("</Участники>");
}

// The influence blocks: lines of kind 200 without funds, of kind 300 with
// them; a block without lines is left out.
void WriteInfluence(Context &ctx, const Participants &p, const JoinedTexts &joined, bool withFunds) {
    const std::string kind = withFunds ? "300" : "200";
    const std::string block = withFunds ? "ВлияниеСПИФ" : "ВлияниеБезПИФ";
    std::vector<std::string> rows;
    for (const KeyGroup &g : p.groups)
        for (std::size_t i : g.members) {
            const SectionLine &l = p.lines[i];
            if (l[kLineKind] != kind) continue;
            ElementLine e("<" + block + "Данные ");
            e.Always("НомерОрг", g.key).Optional("НомУчаст", l[11]).Optional("УдВес", l[14]);
            e.Optional("СтоимостьЦБ", l[16]).Optional("Признак", l[17]);
            if (withFunds) e.Optional("ПорНомерПИФ", l[13]).Optional("Вложения_ПИФ", l[12]);
            e.Optional("РашифИнПриз", JoinedText(joined, g.key, l[11]));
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
    ctx.OutputLines.Add("<Справочно>");
    for (const KeyGroup &g : GroupByKey(KeysOf(lines, 1))) {
        ctx.OutputLines.Add("<Участник_БГ НомерОрг=" + Quoted(g.key) + ">");
        std::vector<std::size_t> members;
        for (std::size_t i : g.members)
            if (Controlled(lines[i])) members.push_back(i);
        OrderByRank(members, rank);
        for (std::size_t i : members) AddRow(ctx, kControlledRow, lines[i]);
        ctx.OutputLines.Add("</Участник_БГ>");
    }
    ctx.OutputLines.Add("</Справочно>");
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
    ctx.OutputLines.Add("<СправочноР.III>");
    for (const KeyGroup &g : GroupByKey(KeysOf(lines, 1))) {
        bool open = false;
        for (std::size_t i : g.members) {
            if (EndsWith(lines[i], kFundTail)) {
                if (open) ctx.OutputLines.Add("</ПИФ>");
                AddRow(ctx, kFundRow, lines[i]);
                open = true;
            } else {
                AddRow(ctx, kFormerNameRow, lines[i]);
            }
        }
        if (open) ctx.OutputLines.Add("</ПИФ>");
    }
    ctx.OutputLines.Add("</СправочноР.III>");
}

void WriteFundShares(Context &ctx, const std::vector<SectionLine> &section) {
    const std::vector<SectionLine> lines = FundLines(section, {kShare2Tail, kFundTail, kShare3Tail});
    const std::vector<KeyGroup> funds = GroupByKey(KeysOf(lines, 1), true);
    if (funds.empty()) return;
    const std::vector<std::size_t> rank = GroupRanks(GroupByKey(KeysOf(lines, 7)), lines.size());
    ctx.OutputLines.Add("<СправочноР.III.2>");
    for (const KeyGroup &g : funds) {
        ctx.OutputLines.Add("<ПорНомерПИФ ПорНомПИФ=" + Quoted(g.key) + ">");
        std::vector<std::size_t> members;
        for (std::size_t i : g.members)
            if (EndsWith(lines[i], kShare2Tail) || EndsWith(lines[i], kShare3Tail)) members.push_back(i);
        OrderByRank(members, rank);
        for (std::size_t i : members) AddRow(ctx, kFundShareRow, lines[i]);
        ctx.OutputLines.Add("</ПорНомерПИФ>");
    }
    ctx.OutputLines.Add("</СправочноР.III.2>");
}

void WriteData801(Context &ctx, const FormDescriptor &form) {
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

// The data element carries the report date.
void OpenData801(Context &ctx, const FormDescriptor &form) {
    std::string tag(form.toXml.dataOpen);
    tag.insert(tag.size() - 1, " ОтчетнаяДата=" + Quoted(ctx.ReportDate));
    ctx.OutputLines.Add(std::move(tag));
}

constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409801:v2.0.4.5", From(Dotted("01.01.2016")), From(Dotted("01.01.2016")), WriteData801,
     ReadSpecialistsTemplate},
};

}  // namespace

const FormDescriptor kForm0409801{
    .key = 801,
    .number = "801",
    .codeLetters = "EF",
    .setter = &SetFormIdentity801,
    .setterCode = "KEF",
    .versions = kVersions,
    // Text to XML reads no no-data section; XML to text writes one.
    .noData = {.section = "F801_FTX4", .merge = Ftx4Merge::FtxOnly, .element = NoData::ZeroCode},
    .toXml = {.dataOpen = "<Данные801 Ид=\"1\">",
              .dataOpenHook = OpenData801,
              .dataClose = "</Данные801 >"},
};

}  // namespace quarnxml
