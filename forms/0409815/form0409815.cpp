// Form 0409815: the retrospective, a table of articles with up to three data
// values, some broken down into sub-articles. Two variants, consolidated
// (815) and not (8151), share both converters; they differ only in their
// section names.
#include "forms/0409815/form0409815.h"

#include <algorithm>
#include <cstdint>
#include <array>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "core/dates.h"
#include "core/numbers.h"
#include "core/quarn_out.h"
#include "core/quarn_to_xml.h"
#include "core/sections.h"
#include "core/text.h"
#include "core/xml_attr.h"
#include "core/xml_out.h"
#include "core/xml_to_quarn.h"
#include "forms/shared/xml_template.h"

namespace quarnxml::form0409815 {
namespace {

struct Variant {
    std::int32_t key;
    std::string_view letters;  // letters 2-3 of the form code
    std::string_view table;
    std::string_view retrospective;
};

constexpr Variant kVariants[] = {
    {815, "PM", "F815_1", "F815_2"},
    {8151, "VO", "F815_1S", "F815_2S"},
};

// The variant of the report's own form code; none when its letters are neither.
const Variant *VariantOfFormCode(const Context &ctx) {
    const std::string letters = Copy(ctx.FormCode, 2, 2);
    for (const Variant &v : kVariants)
        if (v.letters == letters) return &v;
    return nullptr;
}

const Variant &VariantOfKey(std::int32_t key) {
    for (const Variant &v : kVariants)
        if (v.key == key) return v;
    return kVariants[0];
}

// The body lines of a section of the variant; none without a variant.
std::vector<QuotedLineView> SectionLines(Context &ctx, const Variant *v, std::string_view Variant::*section) {
    std::vector<QuotedLineView> lines;
    if (!v) return lines;
    const std::string name(v->*section);
    const SectionBody body = FindNamedSection(ctx, name);
    for (int i = body.First(); i <= body.Last(); ++i) lines.emplace_back(ctx.InputLines[i]);
    return lines;
}

std::string WithoutBrackets(std::string_view code) { return RemoveChar(RemoveChar(code, '['), ']'); }

std::string ArticleLine(const QuotedLineView &l, int number) {
    // XML to text reads the kind as a whole number: one that is none is refused.
    if (!l[3].empty()) StrToIntChecked(l[3]);
    ElementLine tag("<строка ");
    tag.Always("ПорНомер", IntToStr(number))
        .Optional("ПризнакСтатьи", l[3])
        .Optional("НомерСтатВОтч", l[4])
        .Optional("КодСтатьи", WithoutBrackets(l[1]))
        .Optional("НаименСтатьи", l[2])
        .Optional("НомерПрим", l[5])
        .Optional("Данные1", l[6])
        .Optional("Данные2", l[7])
        .Optional("Данные3", l[8]);
    return tag.Close(l[3] == "3" ? ">" : "/>");
}

std::string SubArticleLine(const QuotedLineView &l, int number) {
    ElementLine tag("<подстатьи ");
    tag.Always("ПорНомерПодст", IntToStr(number))
        .Optional("НомерПодстатВОтч", l[4])
        .Optional("КодПодстатьи", WithoutBrackets(l[1]))
        .Optional("НаименПодстатьи", l[2])
        .Optional("НомерПримПодст", l[5])
        .Optional("Данные1Подст", l[6])
        .Optional("Данные2Подст", l[7])
        .Optional("Данные3Подст", l[8]);
    return tag.Close("/>");
}

std::string DatePart(std::string_view name, std::string_view dotted) {
    if (dotted.empty()) return {};
    return " " + std::string(name) + "=\"" + DottedDateToIso(dotted) + "\"";
}

void WriteData(Context &ctx, const FormDescriptor &, const FormVersion &) {
    const Variant *variant = VariantOfFormCode(ctx);
    std::string name, date2, date3;  // the last line counts
    for (const QuotedLineView &l : SectionLines(ctx, variant, &Variant::retrospective)) {
        name = l[1];
        date2 = l[2];
        date3 = l[3];
    }
    const std::vector<QuotedLineView> table = SectionLines(ctx, variant, &Variant::table);
    ctx.ScratchLines.Clear();
    if (table.empty()) return;

    ctx.OutputLines.Add("<Отчет>");
    ctx.OutputLines.Add("<Ретроспектива Ретроспектива=\"" + name + "\" Дата1=\"" + ctx.ReportDate + "\" " +
                        DatePart("Дата2", date2) + " " + DatePart("Дата3", date3) + ">");
    // An article of kind "3" stays open for the sub-article lines that follow
    // it; only what was opened is closed, and nothing is left open.
    bool open = false;
    auto close = [&] {
        if (open) ctx.OutputLines.Add("</строка>");
        open = false;
    };
    const std::size_t n = table.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::string_view kind = table[i][3];
        if (kind.empty() || kind == ".") continue;
        if (kind == "4") {
            int sub = 0;
            for (; i < n && table[i][3] == "4"; ++i) ctx.OutputLines.Add(SubArticleLine(table[i], ++sub));
            --i;
            close();
            continue;
        }
        close();
        ctx.OutputLines.Add(ArticleLine(table[i], static_cast<int>(i + 1)));
        open = kind == "3";
    }
    close();
    ctx.OutputLines.Add("</Ретроспектива>");
    ctx.OutputLines.Add("</Отчет>");
}

// XML to text.

// Each part of a list of codes in square brackets; an article's range
// a-b becomes [a]-[b].
std::string Bracketed(std::string_view code, bool article) {
    std::string out;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = code.find(',', from);
        if (from > 0) out += ',';
        out += "[" + Trim(code.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from)) +
               "]";
        if (comma == std::string_view::npos) break;
        from = comma + 1;
    }
    return article ? ReplaceAll(out, "-", "]-[") : out;
}

// The headings the text report holds between the articles, each with its
// row code in value 9.
struct Heading {
    std::string_view code;
    std::string_view name;
    std::string_view row;
};

std::string HeadingLine(const Heading &h) {
    return ValueLine({h.code, h.name, ".", "", "", "", "", "", h.row, "1", ""});
}

constexpr Heading kAssets{"[81501]", "Активы", "1"};

// A trigger is set by an article whose code begins with `after` and writes
// its headings before the first later article whose code begins with `before`.
struct HeadingTrigger {
    std::string_view after;
    std::string_view before;
    std::array<Heading, 2> headings;  // an empty name ends the list
};

constexpr HeadingTrigger kTriggers[] = {
    {"[81501", "[81502",
     {{{"[81502]", "Обязательства и собственные средства", "2"}, {"[81502.1]", "Обязательства", "3"}}}},
    {"[81502.1", "[81502.2", {{{"[81502.2]", "Собственные средства", "4"}}}},
    {"[81502.3", "[81503]", {{{"", "Примечания", "8"}}}},
};

std::string NumberInReport(std::string number) { return number == "99987" ? std::string() : number; }

// The records in the order of the text's lines, which their numbers give:
// articles by ПорНомер, each followed by its sub-articles by ПорНомерПодст
// and then by the run of sub-articles that stands after it beside the
// articles. `records` is in document order.
void PlaceByNumbers(std::vector<ElementAt> &records, const std::string &article) {
    struct Placed {
        std::int32_t article, part, sub;
        ElementAt e;
    };
    std::vector<Placed> placed;
    placed.reserve(records.size());
    std::unordered_map<std::int32_t, std::int32_t> articleAt;  // an article's start tag: its number
    std::int32_t last = INT32_MIN;  // the number of the article before, in document order
    for (const ElementAt &e : records) {
        if (e.tagb == article) {
            last = RecordNumber(e, "ПорНомер");
            articleAt.emplace(e.num, last);
            placed.push_back({last, 0, 0, e});
            continue;
        }
        const auto inside = articleAt.find(e.parent);
        placed.push_back({inside == articleAt.end() ? last : inside->second, inside == articleAt.end() ? 2 : 1,
                          RecordNumber(e, "ПорНомерПодст"), e});
    }
    std::stable_sort(placed.begin(), placed.end(), [](const Placed &a, const Placed &b) {
        return std::tie(a.article, a.part, a.sub) < std::tie(b.article, b.part, b.sub);
    });
    for (std::size_t i = 0; i < placed.size(); ++i) records[i] = placed[i].e;
}

// An article is a "строка", a sub-article a "подстатьи" inside one or, as
// text to XML writes a run of sub-articles that follows no article of kind
// "3", beside them; each by its element whatever it carries. An element of
// another name inside them is none.
void ReadTable(Context &ctx, const std::string &data, const Variant &v) {
    const std::string retrospective = data + "ОтчетРетроспектива", article = retrospective + "строка";
    std::vector<ElementAt> records = ctx.XmlNodes.ElementsWithPath(article);
    for (const std::string &sub : {article + "подстатьи", retrospective + "подстатьи"})
        for (const ElementAt &e : ctx.XmlNodes.ElementsWithPath(sub)) records.push_back(e);
    if (records.empty()) return;
    std::sort(records.begin(), records.end(), [](const ElementAt &a, const ElementAt &b) { return a.num < b.num; });
    PlaceByNumbers(records, article);
    ctx.WorkList5.Add(BeginForm(v.table));
    ctx.WorkList5.Add(HeadingLine(kAssets));
    std::array<bool, std::size(kTriggers)> armed{};
    for (const ElementAt &e : records) {
        const TextView a = e.comm;
        XmlAttributeReader attrs(a);
        auto get = [&attrs](const char *name) { return std::string(attrs.Value(name)); };
        if (e.tagb == article) {
            const std::string code = Bracketed(get("КодСтатьи="), true);
            const std::string kind = get("ПризнакСтатьи=");
            std::array<std::string, 3> codes;
            switch (StrToIntChecked(kind)) {
                case 1: codes = {"5", "1", ""}; break;
                case 2: codes = {"6", "1", ""}; break;
                case 3: codes = {"7", "1", ""}; break;
                default: break;
            }
            for (std::size_t t = 0; t < std::size(kTriggers); ++t) {
                if (!armed[t] || !StartsWith(code, kTriggers[t].before)) continue;
                for (const Heading &h : kTriggers[t].headings)
                    if (!h.name.empty()) ctx.WorkList5.Add(HeadingLine(h));
                armed[t] = false;
            }
            for (std::size_t t = 0; t < std::size(kTriggers); ++t)
                if (StartsWith(code, kTriggers[t].after)) armed[t] = true;
            ctx.WorkList5.Add(ValueLine({code, get("НаименСтатьи="), kind, NumberInReport(get("НомерСтатВОтч=")),
                                         get("НомерПрим="), get("Данные1="), get("Данные2="), get("Данные3="),
                                         codes[0], codes[1], codes[2]}));
        } else {
            ctx.WorkList5.Add(ValueLine({Bracketed(get("КодПодстатьи="), false), get("НаименПодстатьи="), "4",
                                         NumberInReport(get("НомерПодстатВОтч=")), get("НомерПримПодст="),
                                         get("Данные1Подст="), get("Данные2Подст="), get("Данные3Подст="), "7",
                                         "0", "1"}));
        }
    }
    ctx.WorkList5.Add(EndForm(v.table));
}

void ReadData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    const Variant &v = VariantOfKey(form.key);
    const std::string root = "Ф0409" + std::string(form.number);
    const std::string data = root + "Данные" + std::string(form.number);
    ctx.WorkList5.Clear();
    ReadTable(ctx, data, v);
    const std::vector<ElementAt> retrospective = ctx.XmlNodes.ElementsWithPath(data + "ОтчетРетроспектива");
    if (!retrospective.empty()) {
        const TextView a = retrospective.front().comm;
        ctx.WorkList5.Add(BeginForm(v.retrospective));
        ctx.WorkList5.Add(ValueLine({ReadXmlAttribute(a, "Ретроспектива="),
                                     IsoDateToDotted(ReadXmlAttribute(a, "Дата2=")),
                                     IsoDateToDotted(ReadXmlAttribute(a, "Дата3="))}));
        ctx.WorkList5.Add(EndForm(v.retrospective));
    }
    ReadNoDataSection(ctx, root, form.noData.ftx4Section);
}

// The report once, one retrospective in it, its articles by their numbers
// and an article's sub-articles by theirs, which text to XML always writes.
constexpr std::string_view kArticleNumber[] = {"ПорНомер"};
constexpr std::string_view kSubArticleNumber[] = {"ПорНомерПодст"};
constexpr XmlRecordRule kRecords[] = {
    {.parent = "Данные815", .element = "Отчет", .single = true},
    {.parent = "Данные815Отчет", .element = "Ретроспектива", .single = true},
    {.parent = "Данные815ОтчетРетроспектива", .element = "строка", .keys = kArticleNumber, .numbers = true},
    {.parent = "Данные815ОтчетРетроспективастрока", .element = "подстатьи", .keys = kSubArticleNumber,
     .numbers = true},
    {.parent = "Данные815ОтчетРетроспектива", .element = "подстатьи", .keys = kSubArticleNumber, .numbers = true},
};

constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409815:v0.2.4.5", From(Dotted("01.01.2016")), From(Dotted("01.01.2016")), WriteData,
     ReadData},
};

// The variants differ in their key, identity and no-data section; text to
// XML reads the no-data section only for the no-data element.
constexpr ToXmlRules kRules815{.dataOpen = "<Данные815 Ид=\"1\">",
                               .dataClose = "</Данные815 >",
                               .identityFromFormCode = true};

// Each variant sets the code of either.
constexpr std::string_view kCodes[] = {"KPM", "KVO"};

// The variants a root of the form is told apart by, in any letter case.
constexpr XmlKindRule kKinds[] = {
    {"Консолидированный отчет", {}, 815},
    {"Неконсолидированный отчет", {}, 8151},
};

}  // namespace

const FormDescriptor kForm0409815{
    .key = 815,
    .number = "815",
    .identity = {.kind = IdentityKind::CodeSet, .root = "Ф0409815", .codes = {kCodes[0]}, .accepted = kCodes},
    .identityCode = kCodes[0],
    .versions = kVersions,
    .noData = {.ftx4Section = "F815_FTX4", .merge = Ftx4Merge::FtxOnly},
    .toXml = kRules815,
    .toText = {.records = kRecords},
    .recognition = {.kinds = kKinds, .kindsIgnoreCase = true},
};

const FormDescriptor kForm0409815S{
    .key = 8151,
    .number = "815",
    .identity = {.kind = IdentityKind::CodeSet, .root = "Ф0409815", .codes = {kCodes[1]}, .accepted = kCodes},
    .identityCode = kCodes[1],
    .versions = kVersions,
    .noData = {.ftx4Section = "F815S_FTX4", .merge = Ftx4Merge::FtxOnly},
    .toXml = kRules815,
    .toText = {.records = kRecords},
};

}  // namespace quarnxml::form0409815
