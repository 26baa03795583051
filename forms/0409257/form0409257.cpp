// Form 0409257: two tables with fixed row codes and the preparer's comments
// for the regulator's control; XML to text reads them back after the
// sections of the shared template body.
#include "forms/0409257/form0409257.h"

#include "core/quarn_to_xml.h"
#include "core/xml_attr.h"
#include "core/xml_out.h"
#include "core/xml_to_quarn.h"
#include "forms/shared/shapes.h"
#include "forms/shared/xml_template.h"

namespace quarnxml::form0409257 {
namespace {

constexpr std::string_view kCodes1[] = {"1", "1.1", "1.1.1", "1.2"};
constexpr Column kColumns1[] = {{"КолЕд", 2}};
constexpr std::string_view kCodes2[] = {"1", "1.1", "1.1.1", "1.1.2", "1.2", "2", "2.1", "2.2"};
constexpr Column kColumns2[] = {{"КолРуб", 2}, {"КолИнВал", 3}, {"СуммаРуб", 4}, {"СуммаИнВал", 5}};

constexpr CodedTableSpec kSection1{"Раздел1", kCodes1, kColumns1, "/>"};
constexpr CodedTableSpec kSection2{"Раздел2", kCodes2, kColumns2, " />"};

// The comments: one element per line, its code an attribute and its text
// the content of a child.
constexpr std::string_view kCommentsContainer = "КомДляПнКонт";
constexpr std::string_view kComment = "Комментарии";
constexpr std::string_view kCommentCode = "КодПК";
constexpr std::string_view kCommentText = "КоммПК";

void WriteComments(Context &ctx, const std::vector<SectionLine> &lines) {
    if (lines.empty()) return;
    ctx.OutputLines.Add(StartTag(kCommentsContainer));
    for (const SectionLine &l : lines) {
        ctx.OutputLines.Add(SingleAttribute("<" + std::string(kComment) + " ", kCommentCode, l[1], ">"));
        ctx.OutputLines.Add(StartTag(kCommentText) + l[2] + EndTag(kCommentText));
        ctx.OutputLines.Add(EndTag(kComment));
    }
    ctx.OutputLines.Add(EndTag(kCommentsContainer));
}

void WriteData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    WriteCodedTable(ctx, kSection1, ReadSection(ctx, form, "F257_R1"));
    WriteCodedTable(ctx, kSection2, ReadSection(ctx, form, "F257_R2"));
    WriteComments(ctx, ReadSection(ctx, form, "F257_PZ"));
}

// A comment element starts a line, its code empty where it carries none;
// the text of its child is value 2 (the records rule lets none hold two).
std::vector<TextRow> ReadComments(const Context &ctx, const std::string &data) {
    const std::string comment = data + std::string(kCommentsContainer) + std::string(kComment);
    const std::string code = std::string(kCommentCode) + "=";
    const std::vector<ElementAt> comments = ctx.XmlNodes.ElementsWithPath(comment);
    std::vector<TextRow> lines;
    std::size_t next = 0;  // the first comment not yet started
    for (int i : ctx.XmlNodes.RecordsWithPath(comment + std::string(kCommentText))) {
        const tmas &r = ctx.XmlNodes[i];
        if (r.uzel.empty()) continue;
        for (; next < comments.size() && comments[next].num < r.num; ++next)
            lines.push_back({ReadXmlAttribute(comments[next].comm, code)});
        if (lines.empty() || !At(lines.back(), 2).empty()) lines.push_back({});
        At(lines.back(), 2) = r.uzel;
    }
    for (; next < comments.size(); ++next) lines.push_back({ReadXmlAttribute(comments[next].comm, code)});
    return lines;
}

void ReadData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    ReadSpecialistSections(ctx, form);
    const std::string data = DataPath(ctx, form);
    AddTextSection(ctx, "F257_R1", ReadCodedTable(ctx, data, kSection1));
    AddTextSection(ctx, "F257_R2", ReadCodedTable(ctx, data, kSection2));
    AddTextSection(ctx, "F257_PZ", ReadComments(ctx, data));
    ReadFormNoDataSection(ctx, form);
}

// A comment holds one text: the text has one line per comment, its code and
// its text.
constexpr XmlRecordRule kRecords[] = {
    {.parent = "Данные257КомДляПнКонтКомментарии", .element = "КоммПК", .single = true},
};

constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409257:v1.1.4.5", From(Dotted("01.01.2016")), From(Dotted("01.01.2016")), WriteData,
     ReadData},
};

}  // namespace

const FormDescriptor kForm0409257{
    .key = 257,
    .number = "257",
    .codeLetters = "HM",
    .identity = {.kind = IdentityKind::CodeSet, .root = "Ф0409257", .codes = {"KHM"}},
    .identityCode = "KHM",
    .versions = kVersions,
    .noData = {.ftx4Section = "F257_FTX4"},
    .toXml = {.dataOpen = "<Данные257 Ид=\"1\">", .dataClose = "</Данные257 >",
              .preparer = {.noChiefAccountantUnder = "HM"}},
    .toText = {.records = kRecords},
};

}  // namespace quarnxml::form0409257
