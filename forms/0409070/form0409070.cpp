// Form 0409070: the web sites of a credit organisation's filials, with their
// addresses and purposes, the dates of the documents behind them, the client
// services offered through them and the arrangements for internet banking.
// Text to XML writes them per filial and site; XML to text carries back only
// the no-data code (version 1.0.4.5) or nothing (version 2.0.4.5).
#include "forms/0409070/form0409070.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/dates.h"
#include "core/quarn_out.h"
#include "core/quarn_to_xml.h"
#include "core/sections.h"
#include "core/text.h"
#include "core/xml_out.h"
#include "core/xml_to_quarn.h"

namespace quarnxml::form0409070 {
namespace {

// Every site record of F070 opens with this line; lines before the first
// one belong to no record.
constexpr std::string_view kRecordMarker = R"("I. Общие сведения","","","","","1","1","")";
// Value 2 of a line is its printed row number: "2" on the filial's row,
// "3.1" on the site's, whose number is value 3. Value 7 is the row code.
constexpr int kPrintedRow = 2, kRowCode = 7;
constexpr std::string_view kFilialRow = "2", kSiteRow = "3.1";
constexpr int kNumber = 3, kDate = 4, kText = 5;

// An attribute of a site element: the row code of the line that fills it,
// the value of that line it takes, and whether that value is a date
// written as YYYY-MM-DD. No row code: ДатаВозникОснован, one of the
// element's own date rows as КодПредставления chooses it.
struct SiteAttr {
    std::string_view name;
    std::string_view row;
    int value = kNumber;
    bool date = false;
};

// A section element of a site: one element of the attributes whose values
// are not empty, or, for a date list, one element per date of value 5 of
// its one attribute's row (dates apart by ";").
struct SiteElement {
    std::string_view name;
    std::span<const SiteAttr> attrs;  // none: a date list
    SiteAttr dates{};
    // Written for a site with lines also when no attribute is, where the
    // version keeps such elements.
    bool keptEmpty = false;
};

constexpr SiteElement DateList(std::string_view element, std::string_view attr, std::string_view row) {
    return {.name = element, .dates = {attr, row, kText}};
}

constexpr SiteAttr kSiteInfo[] = {
    {"НомерФил", "3"},           {"АдресURL", "5", kText},       {"АдресURLПреж", "6", kText},
    {"АдресIP", "7", kText},     {"АдресIPПреж", "8", kText},    {"ФункцНазнач", "9"},
    {"ПричинаПрекращ", "15", kText}, {"МестоНахождСайта", "18"}, {"ПоддержкаСайта", "19"},
    {"КолФилИспИТ", "25"},
};
constexpr SiteAttr kSiteDates[] = {
    {"КодПредставления", "2"},
    {"ДатаВозникОснован", ""},
    {"ДатаВводаВЭкспл", "10", kDate, true},
    {"ДатаИзмФункцНазнач", "11", kDate, true},
    {"ДатаИзмМестаНахожд", "12", kDate, true},
    {"ДатаПоследИспСайта", "13", kDate, true},
};
constexpr SiteAttr kSoftware[] = {{"НазваниеПП", "23", kText}, {"НаимРазрабПП", "24", kText}};
constexpr SiteAttr kClientServices[] = {
    {"ОткрытиеСчетаБезЯвкиКлиента", "28"}, {"ПереводДСРуб", "29"},       {"ПереводДСВал", "30"},
    {"ПереводДСсБанкКарт", "31"},          {"ПополнениеБанкКарт", "32"}, {"ПокупкаПродажаВал", "33"},
    {"ОбязПродажаВалВыручки", "34"},       {"ПокупкаПродажаЦБ", "35"},   {"ДрВидыОпераций", "36", kText},
    {"ОформКредитДоговоров", "38"},        {"ОбменЭД", "39"},            {"ПредоставВыписокСчета", "40"},
    {"ПредоставВыписокОпер", "41"},        {"НаличиеИнтерактКонсалтСервиса", "42"},
};

// Sections 1 and 2, alike in both versions.
constexpr SiteElement kSections1And2[] = {
    {"Раздел1_СведенияОСайте", kSiteInfo},
    {"Раздел1_СведенияОСайте_1_5", kSiteDates},
    DateList("Раздел1_СведенияОСайте_6", "ДатаДокОбИспСайта", "14"),
    DateList("Раздел1_СведенияОСайте_8", "ДатаДокОПрекращИспСайта", "16"),
    DateList("Раздел1_СведенияОСайте_9", "ДатаДокОбУведПрекращИспСайта", "17"),
    DateList("Раздел1_СведенияОСайте_12", "ДатаДоговСВладельцемСервера", "20"),
    DateList("Раздел1_СведенияОСайте_13", "ДатаДоговСПровайдером", "21"),
    DateList("Раздел1_СведенияОСайте_14", "ДатаДокОПредоставлУслугИБ", "22"),
    {"Раздел1_СведенияОСайте_15_16", kSoftware},
    {.name = "Раздел2_СведКлиентОбслуж", .attrs = kClientServices, .keptEmpty = true},
};

// Section 3 of each version.
constexpr std::string_view kBanking = "Раздел3_ОбИнтерБанкинга";
constexpr SiteAttr kBankingV1[] = {
    {"НаличиеПодраздИТ", "44"},         {"НаличиеСисАдмин", "45"},           {"НаличиеАдминБезопасИТ", "46"},
    {"КолРаботников", "47"},            {"ОгранОбъемаОпераций", "51"},       {"СвязьИнтБанкСБанкСистемой", "55"},
    {"Наличие2УровнМежсетЗащиты", "56"}, {"ИспользПаролей", "57"},           {"ИспользЦифрПодписи", "58", kText},
    {"ИспользСтандартБраузеров", "59"}, {"ИспользСпецПрограмм", "60"},
};
constexpr SiteElement kSection3V1[] = {
    {.name = kBanking, .attrs = kBankingV1, .keptEmpty = true},
    DateList("Раздел3_ОбИнтерБанкинга_36", "ДатаДокСетевогоМониторИАудит", "48"),
    DateList("Раздел3_ОбИнтерБанкинга_37", "ДатаДокБанкРисков", "49"),
    DateList("Раздел3_ОбИнтерБанкинга_38", "ДатаДокПроведМероприятий", "50"),
    DateList("Раздел3_ОбИнтерБанкинга_40", "ДатаДокПроцедурВнКонтроля", "52"),
    DateList("Раздел3_ОбИнтерБанкинга_41", "ДатаПланаОбеспечФункцОпер", "53"),
    DateList("Раздел3_ОбИнтерБанкинга_42", "ДатаДокОпредСетевыхАтак", "54"),
};
constexpr SiteAttr kBankingV2[] = {
    {"НаличиеПодраздИТ", "44"},    {"НаличиеСисАдмин", "45"},          {"КолРаботников", "46"},
    {"ОгранОбъемаОпераций", "49"}, {"ИспользСтандартБраузеров", "52"}, {"ИспользСпецПрограмм", "53"},
};
constexpr SiteElement kSection3V2[] = {
    {.name = kBanking, .attrs = kBankingV2, .keptEmpty = true},
    DateList("Раздел3_ОбИнтерБанкинга_35", "ДатаДокБанкРисков", "47"),
    DateList("Раздел3_ОбИнтерБанкинга_36", "ДатаДокПроведМероприятий", "48"),
    DateList("Раздел3_ОбИнтерБанкинга_38", "ДатаДокПроцедурВнКонтроля", "50"),
    DateList("Раздел3_ОбИнтерБанкинга_39", "ДатаПланаОбеспечФункцОпер", "51"),
};

// Where the two versions' writers differ.
struct SiteLayout {
    // РегНомерФил: the registration number, "/" and the filial number (the
    // registration number alone for filial "0"); else the filial number alone.
    bool regNumWithFilial;
    // The elements marked keptEmpty are written without attributes.
    bool keepsEmpty;
    std::span<const SiteElement> section3;
};
constexpr SiteLayout kLayoutV1{false, false, kSection3V1};
constexpr SiteLayout kLayoutV2{true, true, kSection3V2};

// The last line of each row code among a site's lines.
using RowLines = std::unordered_map<std::string_view, const QuotedLineView *>;

TextView ValueOf(const RowLines &rows, std::string_view row, int value) {
    const auto it = rows.find(row);
    return it == rows.end() ? TextView() : (*it->second)[value];
}

// ДатаВозникОснован, as read: КодПредставления "1" to "4" take rows 10 to
// 13, "5" the smaller text of rows 11 and 12; any other code none.
std::string OriginDate(const RowLines &rows) {
    const TextView code = ValueOf(rows, "2", kNumber);
    constexpr std::string_view kByCode[] = {"10", "11", "12", "13"};
    if (code.size() == 1 && code[0] >= '1' && code[0] <= '4')
        return ValueOf(rows, kByCode[code[0] - '1'], kDate);
    if (code != "5") return {};
    const TextView changed = ValueOf(rows, "11", kDate), moved = ValueOf(rows, "12", kDate);
    return moved < changed ? moved : changed;
}

std::string Opening(std::string_view element) { return "<" + std::string(element) + " "; }

void WriteElement(const SiteElement &e, const RowLines &rows, bool keepsEmpty, std::vector<std::string> &out) {
    if (e.attrs.empty()) {
        // The lines are escaped: a ";" ending a reference separates no dates.
        for (const std::string &piece : SplitEscaped(ValueOf(rows, e.dates.row, e.dates.value), ';')) {
            const std::string date = DottedDateToIso(piece);
            if (!date.empty()) out.push_back(ElementLine(Opening(e.name)).Always(e.dates.name, date).Close("/>"));
        }
        return;
    }
    ElementLine line(Opening(e.name));
    for (const SiteAttr &a : e.attrs) {
        const std::string value = a.row.empty() ? OriginDate(rows) : std::string(ValueOf(rows, a.row, a.value));
        line.Optional(a.name, a.date || a.row.empty() ? DottedDateToIso(value) : value);
    }
    if (line.Written() > 0 || (e.keptEmpty && keepsEmpty)) out.push_back(line.Close("/>"));
}

// The section elements of one site from its lines, in their order.
std::vector<std::string> SiteElements(const SiteLayout &layout, std::span<const QuotedLineView *const> lines) {
    RowLines rows;
    for (const QuotedLineView *l : lines) rows[(*l)[kRowCode]] = l;
    std::vector<std::string> out;
    for (const SiteElement &e : kSections1And2) WriteElement(e, rows, layout.keepsEmpty, out);
    for (const SiteElement &e : layout.section3) WriteElement(e, rows, layout.keepsEmpty, out);
    return out;
}

// The lines of F070 by filial and site: each record's lines go to the last
// filial and site numbers the record names; a record without either feeds
// no site. The lists hold every filial and site number named, in sorted-list
// order ("10" before "9").
struct SiteRecords {
    std::vector<QuotedLineView> lines;
    LineList filials{true}, sites{true};
    // Lines by filial and site number, as the record gives them.
    using BySite = std::map<std::pair<std::string_view, std::string_view>, std::vector<const QuotedLineView *>>;
    using Site = BySite::value_type;
    BySite bySite;
};

void ReadRecords(const Context &ctx, const SectionBody &body, SiteRecords &r) {
    r.lines.reserve(static_cast<std::size_t>(body.Count()));
    std::vector<std::size_t> starts;  // the first line of each record
    for (int i = body.First(); i <= body.Last(); ++i) {
        const TextView text = ctx.InputLines[i];
        const bool marker = StartsWith(text, kRecordMarker);
        if (marker) starts.push_back(r.lines.size());
        if (marker || !starts.empty()) r.lines.emplace_back(std::string_view(text));
    }
    starts.push_back(r.lines.size());
    for (std::size_t k = 0; k + 1 < starts.size(); ++k) {
        TextView filial, site;
        for (std::size_t i = starts[k]; i < starts[k + 1]; ++i) {
            const QuotedLineView &l = r.lines[i];
            if (l[kPrintedRow] == kFilialRow) r.filials.Add(filial = l[kNumber]);
            if (l[kPrintedRow] == kSiteRow) r.sites.Add(site = l[kNumber]);
        }
        if (filial.empty() || site.empty()) continue;
        std::vector<const QuotedLineView *> &to = r.bySite[{filial, site}];
        for (std::size_t i = starts[k]; i < starts[k + 1]; ++i) to.push_back(&r.lines[i]);
    }
}

// One ФилиалКО per filial, each with an ИнформацияОСайте for every site of
// the section that has elements under that filial, in the site list's
// order. Only the sites that hold lines of the filial are visited.
void WriteData(Context &ctx, const FormDescriptor &form, const FormVersion &version) {
    const SiteLayout &layout = version.layout.As<SiteLayout>();
    SiteRecords r;
    ReadRecords(ctx, FindFormSection(ctx, form, "F070"), r);
    std::unordered_map<std::string_view, int> siteRank;
    for (const TextView site : r.sites) siteRank.emplace(site, static_cast<int>(siteRank.size()));
    for (const TextView filial : r.filials) {
        const std::string regNum = !layout.regNumWithFilial ? std::string(filial)
                                   : filial == "0"          ? ctx.RegNum
                                                            : ctx.RegNum + "/" + filial;
        ctx.OutputLines.Add(SingleAttribute("<ФилиалКО ", "РегНомерФил", regNum, ">"));
        std::vector<std::pair<int, const SiteRecords::Site *>> sites;
        for (auto it = r.bySite.lower_bound({filial, {}}); it != r.bySite.end() && it->first.first == filial; ++it)
            if (const auto rank = siteRank.find(it->first.second); rank != siteRank.end())
                sites.emplace_back(rank->second, &*it);
        std::sort(sites.begin(), sites.end());
        for (const auto &[rank, site] : sites) {
            const std::vector<std::string> elements = SiteElements(layout, site->second);
            if (elements.empty()) continue;
            ctx.OutputLines.Add(SingleAttribute("<ИнформацияОСайте ", "ПНомСайта", site->first.second, ">"));
            for (const std::string &e : elements) ctx.OutputLines.Add(e);
            ctx.OutputLines.Add("</ИнформацияОСайте>");
        }
        ctx.OutputLines.Add("</ФилиалКО>");
    }
}

// The header pass takes only the report's own "BEGIN_REPORT KTE" line.
void PresetFormCode(Context &ctx, const FormDescriptor &) { ctx.FormCode = "KTE"; }

// --- XML to text -------------------------------------------------------------

// The data section without rows, then the no-data section.
void ReadDataV1(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    ctx.WorkList5.Add(BeginForm("F070"));
    ctx.WorkList5.Add(EndForm("F070"));
    ReadNoDataSection(ctx, ctx.CurrentRootElement, form.noData.ftx4Section);
}

// No section of the form.
void ReadDataV2(Context &, const FormDescriptor &, const FormVersion &) {}

constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409070:v1.0.4.5", From(Dotted("01.01.2016")), From(Dotted("01.01.2016")), WriteData,
     ReadDataV1, nullptr, &kLayoutV1},
    {"urn:cbr-ru:rep0409070:v2.0.4.5", From(Dotted("01.01.2017")), From(Dotted("01.01.2017")), WriteData,
     ReadDataV2, nullptr, &kLayoutV2},
};

}  // namespace

const FormDescriptor kForm0409070{
    .key = 70,
    .number = "070",
    .codeLetters = "TE",
    .identity = {.kind = IdentityKind::CodeSet, .root = "Ф0409070", .codes = {"KTE"}},
    .identityCode = "KTE",
    .versions = kVersions,
    // Text to XML reads no no-data section: the FTX section moves, and a
    // report without data gets code "0". XML to text writes one.
    .noData = {.ftx4Section = "F070_FTX4", .merge = Ftx4Merge::FtxOnly, .element = NoData::ZeroCode},
    .toXml = {.notQuarnRefusal = "KTE=============== Это не Quarn-file",
              .dataOpen = "<Данные070>",
              .dataClose = "</Данные070 >",
              .afterIdentity = PresetFormCode},
    .toText = {.refusal = "версии МетаДанных<>urn:cbr-ru:rep0409070:v1.0.4.5 ...v2.0.4.5 "},
};

}  // namespace quarnxml::form0409070
