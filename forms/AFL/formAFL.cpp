// Form AFL: the persons affiliated with the credit organisation ("F051"),
// each with the bases of its affiliation, and the groups of linked persons
// ("F052"), each link with its grounds. A person's (a link's) own values
// stand on its first line, each further basis (ground) is a continuation
// line.
#include "forms/AFL/formAFL.h"

#include <algorithm>
#include <utility>

#include "core/quarn_out.h"
#include "core/xml_attr.h"
#include "core/xml_out.h"
#include "core/xml_to_quarn.h"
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

constexpr std::string_view kPersonKey = "ИндивидуальныйКод", kLinkKey = "НомерВзаимосвязи";
constexpr RecordSection kPersonRecords{
    .section = kPersons, .keyValue = kKey, .keyName = kPersonKey, .kinds = {.marksAt = kPersonMarks}};
constexpr RecordSection kLinkRecords{
    .section = kLinks, .keyValue = kKey, .keyName = kLinkKey, .kinds = {.marksAt = kLinkMarks}};

void AddBasis(Context &ctx, const SectionLine &line) {
    std::string text = RecordText(kBasis, line);
    if (text.size() != kBasis.opening.size() + kBasis.closing.text.size()) ctx.OutputLines.Add(std::move(text));
}

// Per key in text order, the record's element from its first line, a child
// from every line of it; a key without first line opens with the key alone.
void WriteRecords(Context &ctx, std::span<const SectionLine> lines, const RecordSection &s,
                  const RecordElement &(*element)(const SectionLine &), void (*child)(Context &, const SectionLine &)) {
    for (const Record &r : KeyedRecords(ctx, lines, s)) {
        const SectionLine head = r.head ? *r.head : KeyLine(kKey, r.key);
        const RecordElement &e = element(head);
        AddRecordElement(ctx, e, head);
        if (r.head) child(ctx, *r.head);
        for (const SectionLine *l : r.continuations) child(ctx, *l);
        ctx.OutputLines.Add(EndTag(ElementName(e.opening)));
    }
}

void WriteData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    const std::vector<SectionLine> persons = ReadSection(ctx, form, kPersons);
    ctx.OutputLines.Add("<Форма051>");
    WriteRecords(
        ctx, persons, kPersonRecords,
        [](const SectionLine &l) -> const RecordElement & { return PersonOfType(l[kType]); }, AddBasis);
    ctx.OutputLines.Add("</Форма051>");

    const std::vector<SectionLine> links = ReadSection(ctx, form, kLinks);
    const std::string percentage = links.empty() ? std::string(kNoPercentage) : std::string(links.front()[kPercentage]);
    ctx.OutputLines.Add(percentage.empty() ? "<" + std::string(kLinksElement) + " >"
                                           : SingleAttribute("<" + std::string(kLinksElement) + " ", kPercentageName,
                                                             percentage, ">"));
    WriteRecords(
        ctx, links, kLinkRecords, [](const SectionLine &) -> const RecordElement & { return kLink; },
        [](Context &c, const SectionLine &l) { AddRecordElement(c, kGround, l); });
    ctx.OutputLines.Add(EndTag(kLinksElement));
}

// --- XML to text -------------------------------------------------------------

// Persons and links, each of a key once in the report (the text holds one
// first line per key), with their bases and grounds; the one Форма052 first,
// so that a second one is refused as itself rather than by its links.
constexpr std::string_view kPersonKeys[] = {kPersonKey}, kLinkKeys[] = {kLinkKey};
constexpr XmlRecordRule kLinkForm{.parent = "ДанныеAFL", .element = kLinksElement, .repeatsAnywhere = true, .single = true};
constexpr XmlRecordRule kPersonRule{
    .parent = "ДанныеAFLФорма051", .element = "АффилированноеЛицо", .keys = kPersonKeys, .repeatsAnywhere = true};
constexpr XmlRecordRule kBasisRule{.parent = "ДанныеAFLФорма051АффилированноеЛицо", .element = "Основание"};
constexpr XmlRecordRule kLinkRule{
    .parent = "ДанныеAFLФорма052", .element = "Взаимосвязь", .keys = kLinkKeys, .repeatsAnywhere = true};
constexpr XmlRecordRule kGroundRule{.parent = "ДанныеAFLФорма052Взаимосвязь", .element = "КодОснованияПринадлежности"};
constexpr XmlRecordRule kRules[] = {kLinkForm, kPersonRule, kBasisRule, kLinkRule, kGroundRule};

// The lines of one kind of record: per record in text order of the keys, the
// first line from the record and its first child, a continuation line per
// further child.
template <typename ReadHead, typename ReadChild>
void AddRecordLines(Context &ctx, std::string_view section, const XmlRecordRule &record, const XmlRecordRule &child,
                    int marksAt, ReadHead readHead, ReadChild readChild) {
    const RecordsWithin children(ctx, child);
    ctx.WorkList5.Add(BeginForm(section));
    for (const ElementAt &r : InKeyOrder(ctx, record)) {
        const std::span<const ElementAt> own = children.Of(r);
        for (std::size_t i = 0; i < std::max<std::size_t>(own.size(), 1); ++i) {
            TextRow row;
            if (i == 0) readHead(r.comm, row);
            readChild(i < own.size() ? std::string_view(own[i].comm) : std::string_view(), row);
            PutLineMarks(row, marksAt, i == 0 ? LineKind::Head : LineKind::Continuation);
            ctx.WorkList5.Add(ValueLine(row));
        }
    }
    ctx.WorkList5.Add(EndForm(section));
}

void ReadData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    ReadNoDataMark(ctx);
    AddRecordLines(
        ctx, kPersons, kPersonRule, kBasisRule, kPersonMarks,
        [](std::string_view person, TextRow &row) {
            ReadRecordElement(PersonOfType(ReadXmlAttribute(person, "ТипКодаАффилЛица=")), person, row);
        },
        [](std::string_view basis, TextRow &row) { ReadRecordElement(kBasis, basis, row); });

    // The percentage on the section's first line only.
    const std::vector<ElementAt> linkForm = TakeRecords(ctx, kLinkForm);
    std::string percentage = linkForm.empty() ? std::string() : RecordValue(linkForm.front(), kPercentageName).str();
    AddRecordLines(
        ctx, kLinks, kLinkRule, kGroundRule, kLinkMarks,
        [&percentage](std::string_view link, TextRow &row) {
            ReadRecordElement(kLink, link, row);
            At(row, kPercentage) = std::exchange(percentage, {});
        },
        [](std::string_view ground, TextRow &row) { ReadRecordElement(kGround, ground, row); });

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
    .toText = {.records = kRules, .assembly = {.okud = "0409051"}},
    .recognition = {.anywhere = kAnywhere},
};

}  // namespace quarnxml::formafl
