// Form 0409402: settlements between residents and non-residents, for works,
// services and other non-trade operations (section 1) and for goods that do
// not cross the border (section 2). Each section has its records and its
// annulling and correcting records, which come in linked pairs or alone.
//
// In the text a correction line is a record line behind two values: its kind
// ("111" annulling and "121" correcting, of a pair; "11" and "12" alone) and,
// in a pair, the position of its partner line within the section.
#include "forms/0409402/form0409402.h"

#include <algorithm>
#include <array>
#include <span>
#include <unordered_map>
#include <vector>

#include "core/dates.h"
#include "core/numbers.h"
#include "core/quarn_out.h"
#include "core/quarn_to_xml.h"
#include "core/sections.h"
#include "core/text.h"
#include "core/xml_attr.h"
#include "core/xml_value.h"
#include "core/xml_frame.h"
#include "core/xml_to_quarn.h"
#include "forms/shared/xml_template.h"
#include "forms/shared/records.h"

namespace quarnxml::form0409402 {
namespace {

// --- Layouts -----------------------------------------------------------------

enum class Field : std::uint8_t { Date, Plain, Swift, Note };

// One attribute of a record and the line value(s) it is made of.
struct Attr {
    Field field;
    int value;  // the first value it takes (10 and 11 for СВИФТ, 16 to 18 for a note)
    std::string_view name;
};

constexpr Attr kLayout1[] = {
    {Field::Date, 2, "ДатаОпер"},          {Field::Plain, 3, "КодВал"},
    {Field::Plain, 4, "СуммаПл"},          {Field::Plain, 5, "КодВидВалОпер"},
    {Field::Plain, 6, "КодВидРабот"},      {Field::Plain, 7, "КодНапрПл"},
    {Field::Plain, 8, "КодСтраны"},        {Field::Plain, 9, "БИК"},
    {Field::Swift, 10, "СВИФТ"},           {Field::Plain, 12, "КодСтрБНрзд"},
    {Field::Plain, 13, "ИННрзд"},          {Field::Plain, 14, "Клиент"},
    {Field::Plain, 15, "НаимНрздПолучПлатДС"}, {Field::Note, 16, "ПримНазнПл"},
    {Field::Plain, 18, "ПримНаимБанкаНрзд"}, {Field::Plain, 19, "ПримНаимБКАНрзд"},
};

constexpr Attr kLayout2[] = {
    {Field::Date, 2, "ДатаОпер"},          {Field::Plain, 3, "КодВал"},
    {Field::Plain, 4, "СуммаПл"},          {Field::Plain, 5, "КодВидВалОпер"},
    {Field::Plain, 6, "КодВидОпер"},       {Field::Plain, 7, "КодНапрПл"},
    {Field::Plain, 8, "КодСтраны"},        {Field::Plain, 9, "БИК"},
    {Field::Swift, 10, "СВИФТ"},           {Field::Plain, 12, "КодСтрБНрзд"},
    {Field::Plain, 13, "ИННрзд"},          {Field::Plain, 14, "Клиент"},
    {Field::Plain, 15, "НаимНрздПолучПлатДС"}, {Field::Note, 16, "ПримНаимТов"},
    {Field::Plain, 19, "ПримКодСтрПокуп"},
};

static_assert(std::size(kLayout1) == 16 && std::size(kLayout2) == 15);

// One section of the form in both formats.
struct Section {
    std::string_view element;         // "Раздел1"; its corrections "Раздел1Аннулирующ" ...
    std::string_view linkAnnulling;   // the link record's attributes
    std::string_view linkCorrecting;
    std::string_view records;         // the Quarn section of its records
    std::string_view corrections;     // the Quarn section of its corrections
    std::span<const Attr> layout;
    bool goods;                       // section 2: the goods note
};

constexpr Section kSection1{"Раздел1", "НомЗапР1Аннулирующ", "НомЗапР1Уточняющ", "F402", "F402_DOP", kLayout1, false};
constexpr Section kSection2{"Раздел2", "НомЗапР2Аннулирующ", "НомЗапР2Уточняющ", "F402_R2", "F402_R2D", kLayout2, true};

constexpr std::string_view kDataPath = "Ф0409402Данные402";
constexpr std::string_view kAggregation = "агрегация";

// Values 1..19 of a record line (index 0 unused).
using Values = std::array<std::string, 20>;

std::string Text(std::string_view a, std::string_view b) {
    std::string s(a);
    s += b;
    return s;
}

// --- Text to XML -------------------------------------------------------------

// The kinds of a correction line, told by the line's exact beginning.
enum class Kind : std::uint8_t { None, PairedAnnulling, PairedCorrecting, Annulling, Correcting };

Kind KindOf(std::string_view line) {
    if (StartsWith(line, "\"111\",\"")) return Kind::PairedAnnulling;
    if (StartsWith(line, "\"121\",\"")) return Kind::PairedCorrecting;
    if (StartsWith(line, "\"11\",\"")) return Kind::Annulling;
    if (StartsWith(line, "\"12\",\"")) return Kind::Correcting;
    return Kind::None;
}

// A correction line without its kind and link value: a record line.
std::string_view CorrectionRecord(std::string_view line) {
    std::size_t at = 0;
    for (int quote = 0; quote < 4; ++quote) {
        at = line.find('"', at);
        if (at == std::string_view::npos) return {};
        ++at;
    }
    return line.substr(std::min(at + 1, line.size()));  // the comma after the link value
}

Values ReadValues(std::string_view line) {
    const QuotedLineView q(line);
    Values v;
    for (int k = 1; k <= 19; ++k) v[static_cast<std::size_t>(k)] = q[k];
    return v;
}

// КодСтроки from the kind of client and the tax number; none when no rule gives one.
std::string_view LineCode(const Values &v) {
    if (v[14] == "КО") return "1";
    if (v[14] == "ИП") return "5";
    if (!v[13].empty() && !v[14].empty()) return "2";
    return {};
}

std::string PaymentNote(const Values &v) {
    std::string note = v[16] + "/" + v[17];
    return note.size() >= 2 ? note : std::string();
}

// The goods note; a main record's aggregated goods get "агрегация/".
std::string GoodsNote(const Values &v, bool mainRecord) {
    std::string note = !v[16].empty() && !v[17].empty() ? v[16] + "/" + v[17] : v[16] + v[17];
    note = Trim(note + " " + v[18]);
    if (mainRecord && Contains(note, kAggregation) && !Contains(note, "агрегация/"))
        note = ReplaceAll(note, kAggregation, "агрегация/");
    return note;
}

// One record element, its attributes on lines of their own.
std::string RecordElement(const Context &ctx, const Section &s, std::string_view line, int number, bool mainRecord) {
    const Values v = ReadValues(line);
    RecordLines e;
    if (const std::string regn = RegnKoFil(ctx, v[1]); !regn.empty()) e.Add("РегнКОФил", regn);
    e.Add("НомЗаписи", IntToStr(number), " \r\n");
    if (const std::string_view code = LineCode(v); !code.empty()) e.Add("КодСтроки", code, " \r\n");
    for (const Attr &a : s.layout) {
        const std::string &first = v[static_cast<std::size_t>(a.value)];
        std::string value;
        switch (a.field) {
            case Field::Date: e.Add(a.name, DottedDateToIso(first)); continue;
            case Field::Plain: value = first; break;
            case Field::Swift: value = v[10] + v[11]; break;
            case Field::Note: value = s.goods ? GoodsNote(v, mainRecord) : PaymentNote(v); break;
        }
        if (!value.empty()) e.Add(a.name, value);
    }
    return e.Close();
}

// Adds the lines between an element's start and end tag; nothing when there are none.
void AddElement(Context &ctx, std::string_view name, const std::vector<std::string> &content) {
    if (content.empty()) return;
    ctx.OutputLines.Add(Text(Text("<", name), ">"));
    for (const std::string &line : content) ctx.OutputLines.Add(line);
    ctx.OutputLines.Add(Text(Text("</", name), ">"));
}

SectionBody FindNamed(Context &ctx, const FormDescriptor &form, std::string_view name) {
    return FindFormSection(ctx, form, name, 10000);
}

void WriteFilials(Context &ctx, const FormDescriptor &form) {
    CopySectionBody(ctx, FindNamed(ctx, form, "F402_FL"), ctx.ScratchLines);
    if (ctx.ScratchLines.Empty()) return;
    // Each line is one quoted value; a missing second line is an empty one.
    ctx.OutputLines.Add("<КоличествоФил>");
    ctx.OutputLines.Add("<КолФилКО КолФил=\"" + QuotedValue(ctx.ScratchLines[0], 1) + "\" КолФилВкл=\"" +
                        QuotedValue(ctx.ScratchLines[1], 1) + "\" />");
    ctx.OutputLines.Add("</КоличествоФил>");
}

// The section's records; false when it has none.
bool WriteRecords(Context &ctx, const FormDescriptor &form, const Section &s) {
    CopySectionBody(ctx, FindNamed(ctx, form, s.records), ctx.ScratchLines);
    std::vector<std::string> records;
    records.reserve(static_cast<std::size_t>(ctx.ScratchLines.Count()));
    for (const TextView line : ctx.ScratchLines)
        records.push_back(RecordElement(ctx, s, line, static_cast<int>(records.size()) + 1, true));
    AddElement(ctx, s.element, records);
    return !records.empty();
}

// One pair of the pair table: the annulling line, its correcting partner and
// the pair's РегнКОФил.
struct ddd {
    std::string annulling;
    std::string correcting;
    std::string regnKoFil;
};

void WriteCorrections(Context &ctx, const FormDescriptor &form, const Section &s) {
    LineList body;
    CopySectionBody(ctx, FindNamed(ctx, form, s.corrections), body);
    const int count = body.Count();

    BoundedTable<ddd> pairs("PairTable", 10000);
    std::vector<bool> reached(static_cast<std::size_t>(count), false);
    for (int i = 0; i < count; ++i) {
        const TextView line = body[i];
        if (KindOf(line) != Kind::PairedAnnulling) continue;
        // The partner is the "121" line at the link value's position. A link
        // that is no number, reaches no such line, or one another link already
        // took, would pair a record the section does not hold: the report is
        // refused.
        std::int32_t at = 0;
        const bool number = TryStrToInt(QuotedValue(line, 2), at);
        const std::string where = IntToStr(i + 1) + " раздела " + std::string(s.corrections);
        if (!number || at < 1 || at > count || KindOf(body[at - 1]) != Kind::PairedCorrecting)
            throw EExternalException("в Quarn-file ссылка строки " + where + " не найдена");
        if (reached[static_cast<std::size_t>(at - 1)])
            throw EExternalException("в Quarn-file ссылка строки " + where + " ведет к строке " + IntToStr(at) +
                                     ", уже связанной");
        reached[static_cast<std::size_t>(at - 1)] = true;
        pairs.Add({line, body[static_cast<int>(at - 1)], RegnKoFil(ctx, QuotedValue(line, 3))});
    }

    std::vector<std::string> annulling, correcting, links;
    for (const ddd &p : pairs) {
        const int k = static_cast<int>(annulling.size()) + 1;
        annulling.push_back(RecordElement(ctx, s, CorrectionRecord(p.annulling), k, false));
        correcting.push_back(RecordElement(ctx, s, CorrectionRecord(p.correcting), k, false));
        const std::string n = "\"" + IntToStr(k) + "\"";
        links.push_back("<Запись НомЗаписи=" + n);
        links.push_back("РегнКОФил=\"" + p.regnKoFil + "\"");
        links.push_back(Text(Text("        ", s.linkAnnulling), "=") + n);
        links.push_back(Text(Text("        ", s.linkCorrecting), "=") + n);
        links.push_back("/>");
    }
    // Lone records follow, numbered on; a correcting line of a pair that no
    // annulling line points to counts as a lone one.
    for (int i = 0; i < count; ++i) {
        const Kind kind = KindOf(body[i]);
        std::vector<std::string> *to = nullptr;
        if (kind == Kind::Annulling) to = &annulling;
        if (kind == Kind::Correcting || (kind == Kind::PairedCorrecting && !reached[static_cast<std::size_t>(i)]))
            to = &correcting;
        if (to) to->push_back(RecordElement(ctx, s, CorrectionRecord(body[i]), static_cast<int>(to->size()) + 1, false));
    }
    AddElement(ctx, Text(s.element, "Аннулирующ"), annulling);
    AddElement(ctx, Text(s.element, "Уточняющ"), correcting);
    AddElement(ctx, Text(s.element, "Связь"), links);
}

// Fixed sentences for a section without records.
constexpr std::string_view kNoSettlementsA[] = {
    "Расчеты между резидентами и нерезидентами за выполнение работ, оказание услуг, ",
    "передачу информации, результатов интеллектуальной деятельности, операции неторгового ",
    "характера и за товары, не пересекающие границу Российской Федерации, в отчетном периоде не проводились",
};
constexpr std::string_view kNoSettlementsB[] = {
    kNoSettlementsA[0],
    kNoSettlementsA[1],
    "характера в отчетном периоде не проводились",
};
constexpr std::string_view kNoSettlementsC[] = {
    "Расчеты между резидентами и нерезидентами за товары, не пересекающие границу Российской ",
    "Федерации, в отчетном периоде не проводились",
};

// Where the explanation's lines [0, n) end with `sentence` as
// JoinedExplanationTexts reads them (quotes passed over, a run of blanks,
// tabs and line breaks one blank, the end trimmed): the line and position
// of its first character. False when they do not end with it or a word runs
// into its start.
bool FindEndingSentence(const LineList &lines, int n, std::string_view sentence, int &line, std::size_t &pos) {
    int i = n - 1;
    std::size_t p = i >= 0 ? lines[i].size() : 0;
    // The character before (i, p), a line break read as a blank.
    auto previous = [&](char &c) {
        for (;;) {
            if (i < 0) return false;
            if (p == 0) {
                if (--i < 0) return false;
                p = lines[i].size();
                c = ' ';
                return true;
            }
            c = lines[i][--p];
            if (c != '"') return true;
        }
    };
    auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    char c = ' ';
    bool more = previous(c);
    while (more && static_cast<unsigned char>(c) <= 32) more = previous(c);
    for (std::size_t k = sentence.size(); k > 0; --k) {
        if (!more) return false;
        if (sentence[k - 1] == ' ') {
            if (!isBlank(c)) return false;
            while (more && isBlank(c)) more = previous(c);
            continue;
        }
        if (c != sentence[k - 1]) return false;
        line = i;
        pos = p;
        more = previous(c);
    }
    return !more || isBlank(c);
}

// The explanatory text, with a sentence for each empty section, becomes the
// report's last section, behind which the report ends with "END_REPORT 999".
void RewriteExplanation(Context &ctx, bool noSection1, bool noSection2) {
    ctx.ScratchLines.Clear();
    const SectionBody ftx = FindSection(ctx, "BEGIN_FORM FTX", "END_FORM FTX ", 10000);
    CopySectionBody(ctx, ftx, ctx.ScratchLines);
    if (ftx.end > ftx.start) ctx.InputLines.Delete(ftx.start, ftx.LastTaken() - ftx.start + 1);
    std::span<const std::string_view> sentence;
    if (noSection1 && noSection2)
        sentence = kNoSettlementsA;
    else if (noSection1)
        sentence = kNoSettlementsB;
    else if (noSection2)
        sentence = kNoSettlementsC;
    const int ftxLines = ctx.ScratchLines.Count();
    for (std::string_view line : sentence) ctx.ScratchLines.Add(std::string(line));
    // An explanation that already ends with the sentence (the report's own
    // XML taken back to text) does not get it twice. Where the sentence
    // begins on a line break or a blank, its own lines stand for it, not the
    // lines XML to text cut it into, so that it goes to XML as it went first.
    const std::string added = JoinedExplanationTexts(ctx.ScratchLines, ftxLines, ctx.ScratchLines.Count());
    if (ftxLines > 0 && !added.empty() && EndsWithText(added, JoinedExplanationTexts(ctx.ScratchLines, 0, ftxLines))) {
        int line = 0;
        std::size_t pos = 0;
        if (FindEndingSentence(ctx.ScratchLines, ftxLines, added, line, pos)) {
            const std::string head = TrimRight(RemoveChar(ctx.ScratchLines[line].substr(0, pos), '"'));
            const int from = head.empty() ? line : line + 1;
            if (!head.empty()) ctx.ScratchLines.Set(line, "\"" + head + "\"");
            ctx.ScratchLines.Delete(from, ftxLines - from);
        } else {
            ctx.ScratchLines.Delete(ftxLines, ctx.ScratchLines.Count() - ftxLines);
        }
    }
    if (ctx.ScratchLines.Empty()) return;

    for (int i = ctx.InputLines.Count() - 1; i >= 0; --i) {
        if (StartsWith(ctx.InputLines[i], "END_REPORT")) {
            ctx.InputLines.Delete(i);
            break;
        }
    }
    ctx.InputLines.Add("BEGIN_FORM FTX");
    for (const TextView line : ctx.ScratchLines) ctx.InputLines.Add(line);
    ctx.InputLines.Add("END_FORM FTX");
    ctx.InputLines.Add("END_REPORT 999");
}

void WriteData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    WriteFilials(ctx, form);
    const bool records1 = WriteRecords(ctx, form, kSection1);
    WriteCorrections(ctx, form, kSection1);
    const bool records2 = WriteRecords(ctx, form, kSection2);
    WriteCorrections(ctx, form, kSection2);
    RewriteExplanation(ctx, !records1, !records2);
}

// The no-data texts join the explanatory text only when a line gives code
// 2; any line at all makes the report one without data.
void MergeNoDataSection(Context &ctx, const FormDescriptor &form) {
    const std::string_view name = form.noData.ftx4Section;
    ctx.ScratchLines.Clear();
    if (const SectionBody body = CollectFtx4Texts(ctx, FindNamedSection(ctx, name, 10000))) {
        bool code2 = false;
        for (int i = body.First(); i <= body.Last(); ++i)
            code2 = code2 || QuotedValue(ctx.InputLines[i], 1) == "2";
        if (!code2) ctx.ScratchLines.Clear();
    }
    MoveFtxSectionToEnd(ctx, {}, ctx.ScratchLines.Count());
    ctx.ScratchLines.Clear();
    if (FindNamed(ctx, form, name)) ctx.SodFields[15] = "0";
}

// --- XML to text -------------------------------------------------------------

// Section 1: the payment note's two parts, split at its first "/".
void SplitPaymentNote(const std::string &note, Values &v) {
    const std::size_t slash = note.find('/');
    v[16] = note.substr(0, slash);
    v[17] = slash == std::string::npos ? std::string() : note.substr(slash + 1);
}

// Section 2: "агрегация/ <unit>", "агрегация/<goods>" or the goods alone.
void SplitGoodsNote(const std::string &note, Values &v) {
    v[16].clear();
    v[17].clear();
    v[18].clear();
    const std::size_t slash = note.find('/');
    if (slash == std::string::npos) {
        (Contains(note, kAggregation) ? v[16] : v[17]) = note;
        return;
    }
    v[16] = Trim(std::string_view(note).substr(0, slash));
    const std::string_view rest = std::string_view(note).substr(slash + 1);
    if (rest.starts_with(' '))
        v[18] = Trim(rest);
    else
        v[17] = std::string(rest);
}

// A record's 19 values as a quoted line.
std::string RecordLine(const Section &s, std::string_view attrs) {
    Values v;
    XmlAttributeReader reader(attrs);
    if (TextView filial; reader.Find("РегнКОФил=", filial)) v[1] = FilialOf(filial);
    for (const Attr &a : s.layout) {
        const TextView value = reader.Value(Text(a.name, "="));
        std::string &first = v[static_cast<std::size_t>(a.value)];
        switch (a.field) {
            case Field::Date: first = IsoDateToDotted(value); break;
            case Field::Plain: first = value; break;
            case Field::Swift: {
                CharacterSplit parts = SplitCharacters(value, 8, 3);
                v[10] = std::move(parts.head);
                v[11] = std::move(parts.tail);
                break;
            }
            case Field::Note:
                if (s.goods)
                    SplitGoodsNote(value, v);
                else
                    SplitPaymentNote(value, v);
                break;
        }
    }
    return ValueLine(std::span<const std::string>(v).subspan(1));
}

// The attribute texts of the elements on `path`, those without any too.
std::vector<TextView> AttributeTexts(const Context &ctx, const std::string &path) {
    std::vector<TextView> out;
    for (const ElementAt &e : ctx.XmlNodes.ElementsWithPath(path)) out.push_back(e.comm);
    return out;
}

void ReadFilials(Context &ctx) {
    for (const TextView a : AttributeTexts(ctx, Text(kDataPath, "КоличествоФилКолФилКО"))) {
        ctx.WorkList5.Add(BeginForm("F402_FL"));
        ctx.WorkList5.Add(ValueLine({ReadXmlAttribute(a, "КолФил=")}));
        ctx.WorkList5.Add(ValueLine({ReadXmlAttribute(a, "КолФилВкл=")}));
        ctx.WorkList5.Add(EndForm("F402_FL"));
    }
}

void ReadRecords(Context &ctx, const Section &s) {
    ctx.WorkList5.Add(BeginForm(s.records));
    for (const TextView a : AttributeTexts(ctx, Text(Text(kDataPath, s.element), "Запись")))
        ctx.WorkList5.Add(RecordLine(s, a));
    ctx.WorkList5.Add(EndForm(s.records));
}

// The corrections of a section. A link record pairs the correcting and
// annulling records it names by number (its own НомЗаписи where it names
// none) under its РегнКОФил: the correcting line first, pointing to the
// annulling line behind it, which points back. Several records under one
// named key pair in document order, and what a link leaves of a key no later
// link pairs. Where the link's РегнКОФил holds no record of the number, the
// one record that carries the number, if only one does, is taken. Records
// that no link pairs follow alone, annulling ones first.
void ReadCorrections(Context &ctx, const Section &s) {
    const std::string base = Text(kDataPath, s.element);
    const auto links = AttributeTexts(ctx, base + "СвязьЗапись");
    const auto annulling = AttributeTexts(ctx, base + "АннулирующЗапись");
    const auto correcting = AttributeTexts(ctx, base + "УточняющЗапись");
    if (links.empty() && annulling.empty() && correcting.empty()) return;

    // The records of one kind by РегнКОФил and НомЗаписи, and by НомЗаписи alone.
    struct Records {
        std::unordered_map<std::string, std::vector<std::size_t>> byKey, byNumber;
        std::vector<bool> used;

        explicit Records(std::span<const TextView> a) : used(a.size(), false) {
            for (std::size_t i = 0; i < a.size(); ++i) {
                const std::string number = ReadXmlAttribute(a[i], "НомЗаписи=");
                byKey[ReadXmlAttribute(a[i], "РегнКОФил=") + '\0' + number].push_back(i);
                byNumber[number].push_back(i);
            }
        }
        std::vector<std::size_t> Take(const std::string &regn, const std::string &number) {
            std::vector<std::size_t> found;
            if (auto it = byKey.find(regn + '\0' + number); it != byKey.end()) {
                for (std::size_t i : it->second)
                    if (!used[i]) found.push_back(i);
                byKey.erase(it);
            } else if (auto one = byNumber.find(number);
                       one != byNumber.end() && one->second.size() == 1 && !used[one->second.front()]) {
                found = one->second;
            }
            for (std::size_t i : found) used[i] = true;
            return found;
        }
    };
    Records annulled(annulling), corrected(correcting);
    std::vector<bool> annullingPaired(annulling.size(), false), correctingPaired(correcting.size(), false);

    std::vector<std::string> lines;
    auto add = [&](std::string_view kind, std::string_view link, std::string_view attrs) {
        lines.push_back(ValueLine({kind, link}) + "," + RecordLine(s, attrs));
    };
    const std::string annullingName = Text(s.linkAnnulling, "="), correctingName = Text(s.linkCorrecting, "=");
    for (const TextView link : links) {
        const std::string own = ReadXmlAttribute(link, "НомЗаписи="), regn = ReadXmlAttribute(link, "РегнКОФил=");
        auto named = [&](const std::string &name) {
            std::string n = ReadXmlAttribute(link, name);
            return n.empty() ? own : n;
        };
        const auto c = corrected.Take(regn, named(correctingName)), a = annulled.Take(regn, named(annullingName));
        for (std::size_t i = 0; i < std::min(c.size(), a.size()); ++i) {
            const int at = static_cast<int>(lines.size()) + 1;
            add("121", IntToStr(at + 1), correcting[c[i]]);
            add("111", IntToStr(at), annulling[a[i]]);
            correctingPaired[c[i]] = true;
            annullingPaired[a[i]] = true;
        }
    }
    for (std::size_t i = 0; i < annulling.size(); ++i)
        if (!annullingPaired[i]) add("11", "", annulling[i]);
    for (std::size_t i = 0; i < correcting.size(); ++i)
        if (!correctingPaired[i]) add("12", "", correcting[i]);

    ctx.WorkList5.Add(BeginForm(s.corrections));
    for (std::string &line : lines) ctx.WorkList5.Add(std::move(line));
    ctx.WorkList5.Add(EndForm(s.corrections));
}

void ReadData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    ctx.WorkList5.Clear();
    ReadFilials(ctx);
    ReadCorrections(ctx, kSection2);
    ReadRecords(ctx, kSection2);
    ReadRecords(ctx, kSection1);
    ReadCorrections(ctx, kSection1);
    // The no-data code goes where the text direction looks for it.
    ReadNoDataSection(ctx, ctx.CurrentRootElement, form.noData.ftx4Section);
}

// The form takes any namespace and any report date.
constexpr FormVersion kVersions[] = {
    {"", DateWindow{.accepted = true}, DateWindow{.accepted = true}, WriteData, ReadData},
};

// The form's rules for ВидОтчета, Периодичность and ОКУД of the root, in
// the order they run.
namespace kind_rules {
using report_kind::Rule, report_kind::Is, report_kind::OkudIs, report_kind::KindPer, report_kind::Always;
using enum report_kind::Subject;
constexpr Rule kLate[] = {
    {.when = {OkudIs("0409402"), Is(ReportLetters, "OA")},
     .cases = {Always(KindPer("Основной", "месячная"))}},
};
}  // namespace kind_rules

}  // namespace

const FormDescriptor kForm0409402{
    .key = 402,
    .number = "402",
    .codeLetters = "OA",
    .identity = {.root = "Ф0409402", .codes = {"KOA"}},
    .identityCode = "KOA",
    .versions = kVersions,
    .noData = {.ftx4Section = "F402_FTX4", .merge = Ftx4Merge::None, .element = NoData::SectionCodeOrEmpty},
    .toXml = {.dataOpen = "<Данные402 Ид=\"1\">",
              .dataClose = "</Данные402>",
              .checkVersion = false,
              .preparer = {.noChiefAccountantUnder = "OA"},
              .beforeDataTest = MergeNoDataSection,
              .reportKind = {.late = kind_rules::kLate}},
    .toText = {.checkVersion = false},
};

}  // namespace quarnxml::form0409402
