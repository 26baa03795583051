// Form AFL: the persons affiliated with the credit organisation ("F051"),
// each with the bases of its affiliation, and the groups of linked persons
// ("F052"), each link with its grounds. A person's (a link's) own values
// stand on its first line, each further basis (ground) is a continuation
// line.
#include "forms/AFL/formAFL.h"

#include <utility>

#include "core/quarn_out.h"
#include "core/xml_attr.h"
#include "core/xml_out.h"
#include "core/xml_to_quarn.h"
#include "forms/shared/node_walk.h"
#include "forms/shared/sectioned_reader.h"
#include "forms/shared/up_records.h"

namespace quarnxml::formafl {
namespace {

constexpr int kKey = 3;

// --- The persons, "F051" / Форма051 ------------------------------------------

constexpr std::string_view kPersons = "F051";
constexpr int kPersonMarks = 17;

// The attributes of a person by its type: "1" legal, "2" natural, any other
// its identity alone.
constexpr Column kLegalColumns[] = {
    {"ИндивидуальныйКод", kKey},        {"КодИзмененийАЛ", 1},    {"ДатаИзмененийАЛ", 2, &kIsoDate},
    {"ТипКодаАффилЛица", 4},            {"ПолноеНаименованиеЮрЛица", 6}, {"КраткоеНаименованиеЮрЛица", 5},
    {"ЮрАдрес", 7},                     {"ПочтАдрес", 8},         {"КодОКПО", 10},
    {"КодИНН", 11},                     {"АкцииАффЛица", 15},     {"АкцииКО", 16},
};
constexpr Column kNaturalColumns[] = {
    {"ИндивидуальныйКод", kKey}, {"КодИзмененийАЛ", 1},   {"ДатаИзмененийАЛ", 2, &kIsoDate},
    {"ТипКодаАффилЛица", 4},     {"ФамилияФизЛица", 5},   {"ИмяОтчФизЛица", 6},
    {"Гражданство", 7},          {"МестоЖительства", 8},  {"КодДокумента", 9},
    {"СерияДокумента", 10},      {"НомерДокумента", 11},  {"АкцииАффЛица", 15},
    {"АкцииКО", 16},
};
constexpr std::span<const Column> kOtherColumns{kLegalColumns, 4};
constexpr std::string_view kPersonOpening = "<АффилированноеЛицо ";
constexpr RecordElement kLegal{kPersonOpening, kLegalColumns, kStartTagClose};
constexpr RecordElement kNatural{kPersonOpening, kNaturalColumns, kStartTagClose};
constexpr RecordElement kOther{kPersonOpening, kOtherColumns, kStartTagClose};
constexpr int kType = 4;

const RecordElement &PersonOfType(std::string_view type) {
    return type == "1" ? kLegal : type == "2" ? kNatural : kOther;
}

// A basis is written only with an attribute, and ends in two blanks before "/>".
constexpr Column kBasisColumns[] = {
    {"ДатаНаступленияОснования", 12, &kIsoDate}, {"КодОснования", 13}, {"Примечания", 14}};
constexpr RecordElement kBasis{"<Основание ", kBasisColumns, {false, " />"}};

// --- The links, "F052" / Форма052 --------------------------------------------

constexpr std::string_view kLinks = "F052";
constexpr int kLinkMarks = 9, kPercentage = 8;
constexpr std::string_view kLinksElement = "Форма052", kPercentageName = "СуммарныйПроцент";
// A "F052" without lines.
constexpr std::string_view kNoPercentage = "xxxxxxxxxxx";

constexpr Column kLinkColumns[] = {
    {"НомерВзаимосвязи", kKey}, {"КодИзмененийГЛ", 1}, {"ДатаИзмененийГЛ", 2, &kIsoDate},
    {"КодАффЛица2", 4},         {"КодАффЛица3", 5},    {"ПроцентГолосов", 6},
};
constexpr RecordElement kLink{"<Взаимосвязь ", kLinkColumns, kStartTagClose};
// A ground is written also without its attribute.
constexpr Column kGroundColumns[] = {{"КодОснованияГруппа", 7}};
constexpr RecordElement kGround{"<КодОснованияПринадлежности ", kGroundColumns, kEmptyElementClose};

// --- Text to XML -------------------------------------------------------------

void AddBasis(Context &ctx, const SectionLine &line) {
    std::string text = RecordText(kBasis, line);
    if (text.size() != kBasis.opening.size() + kBasis.closing.text.size()) ctx.OutputLines.Add(std::move(text));
}

// Per key in text order, the record's element from its first line, a child
// from every line of it; a key without first line opens with the key alone.
void WriteRecords(Context &ctx, std::span<const SectionLine> lines, int marksAt,
                  const RecordElement &(*element)(const SectionLine &), void (*child)(Context &, const SectionLine &)) {
    for (const Record &r : RecordsByKey(lines, kKey, {.marksAt = marksAt})) {
        const SectionLine head = r.head ? *r.head : KeyLine(kKey, r.key);
        const RecordElement &e = element(head);
        AddRecordElement(ctx, e, head);
        if (r.head) child(ctx, *r.head);
        for (const SectionLine *l : r.continuations) child(ctx, *l);
        ctx.OutputLines.Add(EndTag(ElementName(e.opening)));
    }
}

void WriteData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    const std::vector<SectionLine> persons = ReadRecordLines(ctx, form, kPersons, kKey);
    ctx.OutputLines.Add("<Форма051>");
    WriteRecords(
        ctx, persons, kPersonMarks, [](const SectionLine &l) -> const RecordElement & { return PersonOfType(l[kType]); },
        AddBasis);
    ctx.OutputLines.Add("</Форма051>");

    const std::vector<SectionLine> links = ReadRecordLines(ctx, form, kLinks, kKey);
    const std::string percentage = links.empty() ? std::string(kNoPercentage) : std::string(links.front()[kPercentage]);
    ctx.OutputLines.Add(percentage.empty() ? "<" + std::string(kLinksElement) + " >"
                                           : SingleAttribute("<" + std::string(kLinksElement) + " ", kPercentageName,
                                                             percentage, ">"));
    WriteRecords(
        ctx, links, kLinkMarks, [](const SectionLine &) -> const RecordElement & { return kLink; },
        [](Context &c, const SectionLine &l) { AddRecordElement(c, kGround, l); });
    ctx.OutputLines.Add(EndTag(kLinksElement));
}

// --- XML to text -------------------------------------------------------------

// The lines of one kind of record under `record` (the path of its element):
// per key in text order, the first line from the record's last element and
// its first child, a continuation line per further child. A record without
// children takes its first line, and one line per further element of its
// key, from its own elements. Children without the key take it from the
// element before them; a record without key stays without, and is left out.
template <typename ReadHead, typename ReadChild>
void AddRecordLines(Context &ctx, std::string_view section, const std::string &record, std::string_view child,
                    std::string_view key, int marksAt, ReadHead readHead, ReadChild readChild) {
    NodeTable &nodes = ctx.XmlNodes;
    std::string keyName(key);
    keyName += '=';
    const std::string childPath = record + std::string(child);
    InheritAttributeUnder(nodes, childPath, key);
    const KeyIndex index(nodes, keyName, {record, childPath});
    ctx.WorkList5.Add(BeginForm(section));
    for (const std::string &k : KeysInTextOrder(nodes, record, keyName)) {
        const std::span<const TextView> records = index.Of(0, k), children = index.Of(1, k);
        const std::string_view own = records.empty() ? std::string_view() : std::string_view(records.back());
        const std::span<const TextView> entries = children.empty() ? records : children;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const ChildOfRecord attrs{entries[i], own};
            TextRow row;
            if (i == 0) readHead(attrs, row);
            readChild(attrs, row);
            PutLineMarks(row, marksAt, i == 0 ? LineKind::Head : LineKind::Continuation);
            ctx.WorkList5.Add(ValueLine(row));
        }
    }
    ctx.WorkList5.Add(EndForm(section));
}

void ReadData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    ReadNoDataMark(ctx);
    const std::string data = DataPath(ctx, form);
    AddRecordLines(
        ctx, kPersons, data + "Форма051" + std::string(ElementName(kPersonOpening)), "Основание", "ИндивидуальныйКод",
        kPersonMarks,
        [](const ChildOfRecord &attrs, TextRow &row) {
            ReadRecordElement(PersonOfType(attrs.Read("ТипКодаАффилЛица=")), attrs, row);
        },
        [](const ChildOfRecord &attrs, TextRow &row) { ReadRecordElement(kBasis, attrs, row); });

    // The percentage of the last Форма052, on the section's first line only.
    const std::string links = data + std::string(kLinksElement);
    std::string percentage;
    for (int i : ctx.XmlNodes.RecordsWithPath(links))
        if (ctx.XmlNodes[i].uzel.empty()) percentage = ReadXmlAttribute(ctx.XmlNodes[i].comm, "СуммарныйПроцент=");
    AddRecordLines(
        ctx, kLinks, links + std::string(ElementName(kLink.opening)), ElementName(kGround.opening), "НомерВзаимосвязи",
        kLinkMarks,
        [&percentage](const ChildOfRecord &attrs, TextRow &row) {
            ReadRecordElement(kLink, attrs, row);
            At(row, kPercentage) = std::exchange(percentage, {});
        },
        [](const ChildOfRecord &attrs, TextRow &row) { ReadRecordElement(kGround, attrs, row); });

    ReadNoDataSection(ctx, ctx.CurrentRootElement, form.noData.ftx4Section, {.leadSection = kPersons});
}

constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:repAFL:v1.1.4.5", From(Dotted("01.01.2016")), From(Dotted("01.01.2016")), WriteData, ReadData},
};

constexpr XmlAnywhereRule kAnywhere[] = {
    {70, RootMark("ФAFL")},
};

}  // namespace

// The lines of "F051_FTX4" alone decide whether the report has data.
const FormDescriptor kFormAFL{
    .key = 51,
    .number = "AFL",
    .codeLetters = "HC",
    .identity = {.kind = IdentityKind::CodeSet, .root = "ФAFL", .codes = {"KHC"}},
    .identityCode = "KHC",
    .versions = kVersions,
    .noData = {.ftx4Section = "F051_FTX4",
               .merge = Ftx4Merge::TextOnly,
               .ftx4Mark = Ftx4Mark::Decides,
               .element = NoData::SectionCodeOrEmpty},
    .toXml = {.dataOpen = "<ДанныеAFL>", .dataClose = "</ДанныеAFL>", .preparer = {.noChiefAccountantUnder = "HC"}},
    .toText = {.assembly = {.okud = "0409051"}},
    .recognition = {.anywhere = kAnywhere},
};

}  // namespace quarnxml::formafl
