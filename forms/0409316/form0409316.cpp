// Form 0409316: credits granted, debts and repayments, most tables grouped
// by territory (ОКАТО). Variant 3161 carries section 1, variant 3162
// sections 2 to 4; each section is written by its own writer as the scan of
// the report meets its first line.
//
// The writers copy the values of a line with their quotes, so every
// attribute they name is written, empty or not.
#include "forms/0409316/form0409316.h"

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "core/numbers.h"
#include "core/quarn_to_xml.h"
#include "core/sections.h"
#include "core/text.h"
#include "core/xml_out.h"
#include "forms/shared/shapes.h"
#include "platform/codepage.h"

namespace quarnxml::form0409316 {
namespace {

// Value k of a line with its quotes, as it stands; a value the line lacks
// is the empty quoted value.
std::string QuotedForm(const std::string &line, int k) {
    const std::string v = GetCsvField(line, k, true);
    if (v.size() >= 2 && v.front() == '"' && v.find('"', 1) == v.size() - 1) return v;
    return "\"" + QuotedValue(line, k) + "\"";
}
std::string PlainForm(const std::string &line, int k) {
    const std::string v = QuotedForm(line, k);
    return v.substr(1, v.size() - 2);
}
bool IsCode(const std::string &line, int k, std::string_view code) {
    const std::string v = QuotedForm(line, k);
    return v.size() == code.size() + 2 && std::string_view(v).substr(1, code.size()) == code;
}

// Attributes written as name (with its leading blank and "=") and value.
struct QuotedAttr {
    const char *name;
    int value;
};

std::string Attrs(const std::string &line, std::span<const QuotedAttr> attrs) {
    std::string s;
    for (const QuotedAttr &a : attrs) s += a.name + QuotedForm(line, a.value);
    return s;
}

// Reporting rules by report date: before 01.04.2018, before 01.04.2019, from then on.
enum class Era { Before2018, Before2019, From2019 };

class Scan {
public:
    Scan(Context &ctx, const FormDescriptor &form, Era era) : ctx(ctx), form(form), era(era) {}

    Context &ctx;
    const FormDescriptor &form;
    const Era era;
    SectionBody body;  // the section being written
    int cursor = 0;    // the line of it the writers read

    // A line outside the section is empty.
    TextView Line(int offset = 0) const { return BodyLine(ctx, body, cursor + offset - body.start); }
    bool InSection() const { return cursor <= body.Last(); }
    void Out(std::string line) { ctx.OutputLines.Add(std::move(line)); }

    // Sections read once, whoever asks first.
    struct Explanation1 {
        std::string attribute;
        std::string sentence;
    };
    const Explanation1 &Section1P();
    const std::string &Section2PP();
    const std::vector<SectionLine> &Body(std::string_view name);

    std::optional<Explanation1> section1P;

private:
    std::optional<std::string> section2PP_;
    std::map<std::string, std::vector<SectionLine>, std::less<>> bodies_;
};

using Writer = void (*)(Scan &);
struct SectionWriter {
    std::string_view section;
    Writer write;
};

// The walk over the report: each section, in input order, goes to its
// writer, which starts on the section's first line.
void RunScan(Scan &s, std::span<const SectionWriter> writers) {
    std::vector<std::string_view> names;
    for (const SectionWriter &w : writers) names.push_back(w.section);
    for (const WalkedSection &walked : WalkSections(s.ctx, names)) {
        s.body = walked.body;
        s.cursor = walked.body.First();
        for (const SectionWriter &w : writers)
            if (w.section == walked.name) w.write(s);
    }
}

// --- Section 1 (variant 3161) ----------------------------------------------

const Scan::Explanation1 &Scan::Section1P() {
    if (section1P) return *section1P;
    Explanation1 e;
    std::vector<std::string> currencies;
    // The sentence on the first line, the currencies on the lines after it.
    const SectionBody body = FindNamedSection(ctx, "F316_1P");
    if (platform::SameText(Trim(PlainForm(BodyLine(ctx, body, 1), 2)),
                           "В связи со снижением на отчетную дату курса валют")) {
        e.attribute = "ПризПоясР1Данные=\"1\"";
        for (int k = 2; k <= body.Count(); ++k) currencies.push_back(PlainForm(BodyLine(ctx, body, k), 2));
    }
    if (!currencies.empty()) {
        e.sentence =
            "Уменьшение значения показателя графы 7 строки 1 по сравнению с предыдущей отчетной датой - "
            "в связи со снижением на отчетную дату курса ";
        for (std::size_t c = 0; c < currencies.size(); ++c) e.sentence += (c ? "," : "") + currencies[c];
        e.sentence += "\r\n";
        ctx.ExplanationWithoutFtx = true;
    }
    section1P = std::move(e);
    return *section1P;
}

constexpr QuotedAttr kSection1Rub[] = {{" КолПредКр=", 4},      {" ОбПредКр=", 5},    {" ЗадолПредКр=", 8},
                                       {" ПрЗадолПредКр=", 10}, {" СредСрокКр=", 12}, {" СредСтавкаКр= ", 14}};
constexpr QuotedAttr kSection1Foreign[] = {{" КолПредКр=", 6},      {" ОбПредКр=", 7},    {" ЗадолПредКр=", 9},
                                           {" ПрЗадолПредКр=", 11}, {" СредСрокКр=", 13}, {" СредСтавкаКр=", 15}};

// A region opens at row "1" and closes after row "1.1.1".
void WriteSection1(Scan &s) {
    if (platform::SameText(Trim(PlainForm(s.Line(), 2)), "Данные по Разделу 1 отсутствуют")) return;
    s.Out("<Раздел1 " + s.Section1P().attribute + ">");
    bool region = false;
    for (; s.InSection(); ++s.cursor) {
        const TextView l = s.Line();
        if (IsCode(l, 1, "1")) {
            if (region) s.Out(" </ОКАТОДанные>");
            s.Out(" <ОКАТОДанные ОКАТО=" + QuotedForm(l, 3) + ">");
            region = true;
        }
        s.Out("  <Раздел1Данные НомерСтроки=" + QuotedForm(l, 1) + ">");
        s.Out("   <Руб" + Attrs(l, kSection1Rub) + " />");
        s.Out("   <ИнВал" + Attrs(l, kSection1Foreign) + " />");
        s.Out("  </Раздел1Данные>");
        if (IsCode(l, 1, "1.1.1") && region) {
            s.Out(" </ОКАТОДанные>");
            region = false;
        }
    }
    if (region) s.Out(" </ОКАТОДанные>");
    s.Out("</Раздел1>");
}

// --- The reference parts: one line of a rouble and a foreign-currency value --

struct ReferenceSection {
    const char *element;
    const char *attribute;
    bool everyLine;  // or the first line only
};

constexpr ReferenceSection kSection1S{"Раздел1Справочно", "ПриобрПрТреб=", true};
constexpr ReferenceSection kSection2S{"Раздел2Справочно", "ПрПогТреб=", false};
constexpr ReferenceSection kSection3S{"Раздел3Справочно", "ОбРефПрТреб=", false};

void WriteReference(Scan &s, const ReferenceSection &r) {
    s.Out("<" + std::string(r.element) + ">");
    auto write = [&](const std::string &l) {
        s.Out(std::string(" <Руб ") + r.attribute + QuotedForm(l, 1) + "/>");
        s.Out(std::string(" <ИнВал ") + r.attribute + QuotedForm(l, 2) + "/>");
    };
    if (!r.everyLine) {
        write(s.Line());
    } else {
        for (; s.InSection(); ++s.cursor) write(s.Line());
    }
    s.Out("</" + std::string(r.element) + ">");
}

// --- Section 2 (variant 3162) ----------------------------------------------

const std::string &Scan::Section2PP() {
    if (section2PP_) return *section2PP_;
    const bool marked = Trim(BodyLine(ctx, FindNamedSection(ctx, "F316_2PP"), 1)) == "\"1\"";
    section2PP_ = marked ? "ПризПоясР2Данные=\"1\"" : "";
    return *section2PP_;
}

// The repayment sums, in roubles from value 5 and in foreign currency right
// after them; the row kind follows.
struct Section2Layout {
    std::span<const char *const> sums;
    int Foreign() const { return 5 + static_cast<int>(sums.size()); }
    int Kind() const { return 5 + 2 * static_cast<int>(sums.size()); }
};

constexpr const char *kSums[] = {"СумПогКрСредЗаем", "СумПогКрВыдКр",     "СумПогКрРеалИм",
                                 "СумПогКрОтст",     "СумПогКрГосСубсид", "СумПогКрПрочСр"};
constexpr const char *kSumsBefore2018[] = {"СумПогКрСредЗаем", "СумПогКрВыдКр", "СумПогКрРеалИм", "СумПогКрОтст",
                                           "СумПогКрПрочСр"};
constexpr Section2Layout kSection2{kSums};
constexpr Section2Layout kSection2Before2018{kSumsBefore2018};

std::string Sums(const std::string &line, const Section2Layout &layout, int first) {
    std::string s;
    for (std::size_t i = 0; i < layout.sums.size(); ++i)
        s += std::string(" ") + layout.sums[i] + "=" + QuotedForm(line, first + static_cast<int>(i));
    return s;
}

// Region rows (kind "0") go to Раздел2, a region opening at row "1" and
// closing after row "1.1"; credit-organisation rows (kind "1") go to
// Раздел2КО, grouped under the region and the row they follow.
void WriteSection2(Scan &s) {
    const Section2Layout &layout = s.era == Era::Before2018 ? kSection2Before2018 : kSection2;
    std::vector<std::string> regions, organisations;
    bool regionOpen = false;                         // in the region list
    bool organisationRegion = false, block = false;  // in the organisation list
    auto closeOrganisations = [&](bool region) {
        if (block) organisations.push_back("  </Раздел2КОДанные>");
        block = false;
        if (region && organisationRegion) organisations.push_back(" </ОКАТОДанные>");
        if (region) organisationRegion = false;
    };
    for (; s.InSection(); ++s.cursor) {
        const TextView l = s.Line();
        if (IsCode(l, layout.Kind(), "1")) {
            if (!organisationRegion) organisations.push_back(" <ОКАТОДанные ОКАТО=" + QuotedForm(l, 3) + ">");
            organisationRegion = true;
            if (!block) organisations.push_back("  <Раздел2КОДанные НомерСтроки=" + QuotedForm(l, 1) + ">");
            block = true;
            organisations.push_back("   <КО РегНом=" + QuotedForm(l, 4) + ">");
            organisations.push_back("    <Руб СумПогКрВыдКр=" + QuotedForm(l, 6) + "/>");
            organisations.push_back("    <ИнВал СумПогКрВыдКр=" + QuotedForm(l, layout.Foreign() + 1) + "/>");
            organisations.push_back("   </КО>");
        } else if (IsCode(l, layout.Kind(), "0")) {
            const bool opensRegion = IsCode(l, 1, "1");
            closeOrganisations(opensRegion);
            if (opensRegion) {
                if (regionOpen) regions.push_back("</ОКАТОДанные>");
                regions.push_back("<ОКАТОДанные ОКАТО=" + QuotedForm(l, 3) + ">");
                regionOpen = true;
            }
            regions.push_back(" <Раздел2Данные НомерСтроки=" + QuotedForm(l, 1) + ">");
            regions.push_back("  <Руб" + Sums(l, layout, 5) + "/>");
            regions.push_back("  <ИнВал" + Sums(l, layout, layout.Foreign()) + "/>");
            regions.push_back(" </Раздел2Данные>");
            if (IsCode(l, 1, "1.1") && regionOpen) {
                regions.push_back("</ОКАТОДанные>");
                regionOpen = false;
            }
        }
    }
    if (regionOpen) regions.push_back("</ОКАТОДанные>");
    if (!regions.empty()) {
        s.Out("<Раздел2>");
        for (std::string &line : regions) s.Out(std::move(line));
        s.Out("</Раздел2>");
    }
    if (!organisations.empty()) {
        s.Out("<Раздел2КО " + s.Section2PP() + ">");
        closeOrganisations(true);
        for (std::string &line : organisations) s.Out(std::move(line));
        s.Out("</Раздел2КО>");
    }
}

// --- Section 3 (variant 3162) ----------------------------------------------

struct Section3Layout {
    bool (*inListA)(const std::string &code);
    bool (*inListB)(const std::string &code);  // asked after list A
    const char *listA;  // "Раздел3Строки" + this: the list; + "Данные": its groups
    const char *listB;
    const char *party;  // Организация or Контрагент, with its number and name attributes
    const char *partyNumber;
    const char *partyName;
};

bool StartsWithOneOf(const std::string &code, const char *digits) {
    return !code.empty() && std::string_view(digits).find(code[0]) != std::string_view::npos;
}

constexpr Section3Layout kSection3Before2018{[](const std::string &c) { return StartsWithOneOf(c, "24"); },
                                             [](const std::string &c) { return StartsWithOneOf(c, "35"); },
                                             "2_4",
                                             "3_5",
                                             "Организация",
                                             "ПорНомОрг",
                                             "ПолнНаимОрг"};
constexpr Section3Layout kSection3{
    [](const std::string &c) { return c == "2" || c == "2.1" || c == "2.2" || c == "2.4"; },
    [](const std::string &c) { return StartsWith(c, "2.3") || StartsWithOneOf(c, "3"); },
    "2_2.4",
    "2.3_3",
    "Контрагент",
    "ПорНомКА",
    "ПолнНаимКА"};

// A row is written only when its serial number (value 11 for row "1",
// value 3 otherwise) is a number other than zero.
bool Counts(const std::string &line) {
    const int k = IsCode(line, 1, "1") ? 11 : 3;
    return IsFloatText(PlainForm(line, k)) && QuotedForm(line, k) != "\"0\"";
}

// The line after an organiser that only adds another organiser.
bool IsContinuation(const std::string &line) {
    for (int k : {2, 3, 4, 6})
        if (GetCsvField(line, k, true) != "\"\"") return false;
    return true;
}

void WriteOrganiser(std::vector<std::string> &out, const std::string &l, int indent) {
    const std::string pad(static_cast<std::size_t>(indent), ' ');
    out.push_back(pad + "<ОрганизаторВыпуска ПорНомОргВып=" + QuotedForm(l, 11) + " НаимОргВып=" + QuotedForm(l, 12) +
                  " СредСрокПривл=" + QuotedForm(l, 13) + " СредСтавкаПривл=" + QuotedForm(l, 14) + ">");
    out.push_back(pad + " <Руб ОбРефКр=" + QuotedForm(l, 7) + " ОбПривлСред=" + QuotedForm(l, 9) + "/>");
    out.push_back(pad + " <ИнВал ОбРефКр=" + QuotedForm(l, 8) + " ОбПривлСред=" + QuotedForm(l, 10) + "/>");
    out.push_back(pad + "</ОрганизаторВыпуска>");
}

// A group of rows with one row code: opened by its first written row,
// closed after the last line of that code.
struct Group {
    std::vector<std::string> *out;
    std::string element;  // empty for Раздел3Строка1, whose lines are fixed
    std::string attribute;
    bool isOpen = false;

    void Open(const std::string &code) {
        if (element.empty()) {
            out->push_back("<Раздел3Строка1>");
            out->push_back(" <_1>");
        } else {
            out->push_back(" <" + element + " " + attribute + "=" + code + ">");
        }
        isOpen = true;
    }
    void Close() {
        if (!isOpen) return;
        if (element.empty()) {
            out->push_back(" </_1>");
            out->push_back("</Раздел3Строка1>");
        } else {
            out->push_back(" </" + element + ">");
        }
        isOpen = false;
    }
};

void WriteSection3(Scan &s) {
    const Section3Layout &layout = s.era == Era::Before2018 ? kSection3Before2018 : kSection3;
    const bool from2019 = s.era == Era::From2019;
    std::vector<std::string> first, listA, listB;
    const std::string a = std::string("Раздел3Строки") + layout.listA, b = std::string("Раздел3Строки") + layout.listB;
    Group groups[] = {{&first, "", ""},
                      {&listA, a + "Данные", std::string("НомерСтроки") + layout.listA},
                      {&listB, b + "Данные", std::string("НомерСтроки") + layout.listB}};

    auto partyOpening = [&](const std::string &l) {
        std::string ident;
        if (IsCode(l, 5, "1"))
            ident = " ОГРН=" + QuotedForm(l, 6);
        else if (IsCode(l, 5, "2"))
            ident = " РегНомерКО=" + QuotedForm(l, 6);
        else if (IsCode(l, 5, "4"))
            ident = " КодСтраныЦифр=" + QuotedForm(l, 6);
        else if (IsCode(l, 5, "6") && from2019)
            ident = " ОГРНИП=" + QuotedForm(l, 6);
        return "  <" + std::string(layout.party) + " " + layout.partyNumber + "=" + QuotedForm(l, 3) + " " +
               layout.partyName + "=" + QuotedForm(l, 4) + " КодИдент=" + QuotedForm(l, 5) + ident + ">";
    };
    const std::string partyClosing = "  </" + std::string(layout.party) + ">";

    for (; s.InSection(); ++s.cursor) {
        const std::string l = s.Line();
        const std::string code = PlainForm(l, 1);
        const int target = code == "1" ? 0 : layout.inListA(code) ? 1 : layout.inListB(code) ? 2 : -1;
        if (target >= 0 && Counts(l)) {
            Group &g = groups[target];
            if (!g.isOpen || QuotedForm(s.Line(-1), 1) != QuotedForm(l, 1)) {
                g.Close();
                g.Open(QuotedForm(l, 1));
            }
            std::vector<std::string> &out = *g.out;
            if (target == 0) {
                WriteOrganiser(out, l, 2);
            } else if (target == 1) {
                out.push_back(partyOpening(l));
                if (from2019 && code != "2") {
                    out.push_back("   <Руб ОбРефКр=" + QuotedForm(l, 7) + " ОбПривлСред=" + QuotedForm(l, 9) + "/>");
                    out.push_back("    <ИнВал ОбРефКр=" + QuotedForm(l, 8) + " ОбПривлСред=" + QuotedForm(l, 10) +
                                  "/>");
                } else {
                    out.push_back("   <Руб ОбРефКр=" + QuotedForm(l, 7) + "/>");
                    out.push_back("   <ИнВал ОбРефКр=" + QuotedForm(l, 8) + "/>");
                }
                out.push_back(partyClosing);
            } else {
                out.push_back(partyOpening(l));
                WriteOrganiser(out, l, 3);
                while (s.cursor + 1 <= s.body.Last() && IsContinuation(s.Line(1))) {
                    ++s.cursor;
                    WriteOrganiser(out, s.Line(), 3);
                }
                out.push_back(partyClosing);
            }
        }
        // A group ends with the last line of its code.
        if (QuotedForm(s.Line(), 1) != QuotedForm(s.Line(1), 1))
            for (Group &g : groups) g.Close();
    }
    for (Group &g : groups) g.Close();
    for (std::string &line : first) s.Out(std::move(line));
    for (const auto &[lines, name] : {std::pair{&listA, &a}, std::pair{&listB, &b}}) {
        if (lines->empty()) continue;
        s.Out("<" + *name + ">");
        for (std::string &line : *lines) s.Out(std::move(line));
        s.Out("</" + *name + ">");
    }
}

// --- Section 4 (variant 3162): read by its own search, once however often it begins

const std::vector<SectionLine> &Scan::Body(std::string_view name) {
    if (const auto it = bodies_.find(name); it != bodies_.end()) return it->second;
    return bodies_.emplace(std::string(name), ReadSection(ctx, form, name)).first->second;
}

constexpr const char *kSection4[] = {
    "КодВалюты",      "КолКредитов",    "КолКредРестр",    "КолКредПроср",     "КолКред4_5Кат", "ЗадолКред",
    "ЗадолКредРестр", "ЗадолКредПроср", "ЗадолКред4_5Кат", "СуммаТребПроцДох", "РезПот",        "РезПотРестр",
    "РезПот4_5Кат",   "КолЗаем",        "КолЗаемНеПроср",  "КолИскПредКО",     "КолИскПредЗаем"};

void WriteSection4(Scan &s) {
    const std::vector<SectionLine> &body = s.Body("F316_4");
    if (body.empty()) return;
    s.Out("<Раздел4>");
    for (const SectionLine &l : body) {
        ElementLine e("<Раздел4Данные ");
        int k = 0;
        for (const char *name : kSection4) {
            // The interest claims are reported until 01.04.2019 only.
            if (s.era == Era::From2019 && std::string_view(name) == "СуммаТребПроцДох") continue;
            e.Always(name, l[++k]);
        }
        s.Out(e.Close("/>"));
    }
    s.Out("</Раздел4>");
}

// Section 4S: an entry is a line marked "S" and the lines marked "P" right after it.
struct MarkedLayout {
    int mark;
    std::string (*open)(const SectionLine &line);
    // The element of the entry's line `part` (1 for the "S" line).
    std::string (*part)(const SectionLine &line, int part);
    const char *close;
};

constexpr MarkedLayout kSection4SBefore2019{
    7,
    [](const SectionLine &l) {
        ElementLine e("<ПорНомер ");
        e.Always("ПорНомер", l[2]).Always("КодВалюты", l[3]);
        e.Always("КолКред", l[4]).Always("ОбКред", l[5]);
        return e.Optional("Примечание", l[6]).Close(">");
    },
    [](const SectionLine &l, int) { return SingleAttribute("<КодОперации ", "КодОпер", l[1], "></КодОперации>"); },
    "</ПорНомер>"};

constexpr MarkedLayout kSection4S{
    9, [](const SectionLine &l) { return "<СтрДанн НомСтр=\"" + l[2] + "\" КолКред=\"" + l[1] + "\">"; },
    [](const SectionLine &l, int part) {
        ElementLine e("<ПодСтрДанн ");
        e.Always("НомПодСтр", IntToStr(part));
        // Continuation lines repeat the amount before restructuring only when they have one.
        if (part == 1) {
            e.Always("КодВалКрДоРестр", l[3]).Always("ОбКрДоРестр", l[4]);
        } else {
            e.Optional("КодВалКрДоРестр", l[3]).Optional("ОбКрДоРестр", l[4]);
        }
        e.Always("КодОпер", l[5]).Always("КодВалКрДатаРестр", l[6]);
        e.Always("ОбКрДатаРестр", l[7]).Optional("Примечание", l[8]);
        return e.Close("></ПодСтрДанн>");
    },
    "</СтрДанн>"};

void WriteSection4S(Scan &s) {
    const MarkedLayout &layout = s.era == Era::From2019 ? kSection4S : kSection4SBefore2019;
    const std::vector<SectionLine> &body = s.Body("F316_4S");
    if (body.empty()) return;
    s.Out("<Раздел4Справочно>");
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (body[i][layout.mark] != "S") continue;
        s.Out(layout.open(body[i]));
        s.Out(layout.part(body[i], 1));
        for (std::size_t j = i + 1; j < body.size() && body[j][layout.mark] == "P"; ++j)
            s.Out(layout.part(body[j], static_cast<int>(j - i) + 1));
        s.Out(layout.close);
    }
    s.Out("</Раздел4Справочно>");
}

// --- The two variants ----------------------------------------------------------

constexpr SectionWriter kSections3161[] = {
    {"F316_1", WriteSection1},
    {"F316_1S", [](Scan &s) { WriteReference(s, kSection1S); }},
};

constexpr SectionWriter kSections3162[] = {
    {"F316_2", WriteSection2},
    {"F316_2S", [](Scan &s) { WriteReference(s, kSection2S); }},
    {"F316_3", WriteSection3},
    {"F316_3S", [](Scan &s) { WriteReference(s, kSection3S); }},
    {"F316_4", WriteSection4},
    {"F316_4S", WriteSection4S},
};

void WriteData3161(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    Scan s(ctx, form, Era::From2019);  // section 1 does not change with the date
    RunScan(s, kSections3161);
    // The currency sentence for Пояснение, when section 1 built one; only a
    // report of the form's own code "KVI" carries it.
    if (s.section1P && ctx.FormCode == "KVI") ctx.ExtraExplanation = s.section1P->sentence;
}

void WriteData3162(Context &ctx, const FormDescriptor &form, const FormVersion &version) {
    Scan s(ctx, form, version.layout.As<Era>());
    RunScan(s, kSections3162);
}

// A report whose contents section says it has data keeps its data element,
// even when its no-data section has lines; the merged no-data texts then
// stay in the explanatory text only.
void LookAgainAtContents(Context &ctx, const FormDescriptor &) {
    if (ctx.SodFields[15] != "0") return;
    const SectionBody body = FindNamedSection(ctx, ctx.CurrentSodName, 10000);
    for (int i = body.First(); i <= body.Last(); ++i) {
        if (QuotedValue(ctx.InputLines[i], 15) == "0") continue;
        ctx.SodFields[15].clear();
        ctx.FtxMergedFlag.clear();
        ctx.ScratchLines.Clear();
        return;
    }
}

constexpr platform::Date k2016 = Dotted("01.01.2016"), k2018 = Dotted("01.04.2018"), k2019 = Dotted("01.04.2019"),
                         k2021 = Dotted("01.07.2021");

constexpr FormVersion kVersions3161[] = {
    {"urn:cbr-ru:rep0409316:v0.1.4.5", From(k2016), {}, WriteData3161},
    {"urn:cbr-ru:rep0409316:v1.0.4.5", From(k2018), {}, WriteData3161},
};

// The namespace sets the first admitted date; the report date alone chooses the writers.
constexpr Era kBefore2018 = Era::Before2018, kBefore2019 = Era::Before2019, kFrom2019 = Era::From2019;
constexpr FormVersion kVersions3162[] = {
    {"urn:cbr-ru:rep0409316:v0.1.4.5", Between(k2016, k2018), {}, WriteData3162, nullptr, nullptr, &kBefore2018},
    {"urn:cbr-ru:rep0409316:v0.1.4.5", Between(k2018, k2019), {}, WriteData3162, nullptr, nullptr, &kBefore2019},
    {"urn:cbr-ru:rep0409316:v0.1.4.5", From(k2019), {}, WriteData3162, nullptr, nullptr, &kFrom2019},
    {"urn:cbr-ru:rep0409316:v1.0.4.5", Between(k2018, k2019), {}, WriteData3162, nullptr, nullptr, &kBefore2019},
    {"urn:cbr-ru:rep0409316:v1.0.4.5", From(k2019), {}, WriteData3162, nullptr, nullptr, &kFrom2019},
    {"urn:cbr-ru:rep0409316:v2.0.4.5", From(k2019), {}, WriteData3162, nullptr, nullptr, &kFrom2019},
    {"urn:cbr-ru:rep0409316:v3.0.4.5", From(k2021), {}, WriteData3162, nullptr, nullptr, &kFrom2019},
};

constexpr ToXmlRules kRules{.dataOpen = "<Данные316 Ид=\"1\">",
                            .dataClose = "</Данные316>",
                            .preparer = {.codesWhenGiven = true, .officialSignsFrom = k2018},
                            .beforeDataTest = LookAgainAtContents};

constexpr KeyedCode kCodes[] = {{3161, "KVI"}, {3162, "KKN"}};
constexpr FormIdentity kIdentity{.kind = IdentityKind::ByKey, .root = "Ф0409316", .byKey = kCodes};

}  // namespace

const FormDescriptor kForm0409316{
    .key = 3161,
    .number = "316",
    .codeLetters = "VI",
    .identity = kIdentity,
    .versions = kVersions3161,
    .noData = {.ftx4Section = "F316R1_FTX4"},
    .toXml = kRules,
};

const FormDescriptor kForm0409316KN{
    .key = 3162,
    .number = "316",
    .codeLetters = "KN",
    .identity = kIdentity,
    .versions = kVersions3162,
    .noData = {.ftx4Section = "F316R23_FTX4"},
    .toXml = kRules,
};

}  // namespace quarnxml::form0409316
