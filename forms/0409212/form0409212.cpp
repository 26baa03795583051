// Form 0409212: one table of numbered rows of one value, under the heading
// rows I, 8 and II, which the XML does not hold.
#include "forms/0409212/form0409212.h"

#include "forms/shared/coded_rows.h"

namespace quarnxml::form0409212 {
namespace {

constexpr Column kColumns[] = {{"ПровПровед", 2}};
constexpr std::string_view kCodes[] = {"1",   "2",   "2.1", "3",   "4",   "5",   "6",   "7",
                                       "7.1", "7.2", "7.3", "8.1", "8.2", "8.3", "8.4", "9"};
constexpr HeadingRow kHeadings[] = {{"I", ""}, {"8", "7.3"}, {"II", "8.4"}};
static_assert(std::size(kCodes) == 16);

// The rows from the line of "I" to the line of "9", each written as `"I","`.
void WriteData(Context &ctx, const FormDescriptor &, const FormVersion &) {
    ctx.OutputLines.Add(StartTag("Раздел1"));
    for (const SectionLine &line : CodeRangeLines(ctx, {"I", "9"}, ",\"")) {
        const std::string_view code = line[1];
        bool heading = false;
        for (const HeadingRow &h : kHeadings) heading = heading || code == h.code;
        if (!heading) AddCodedRow(ctx, CodeElementName(code), kColumns, line);
    }
    ctx.OutputLines.Add(EndTag("Раздел1"));
}

void ReadData(Context &ctx, const FormDescriptor &, const FormVersion &) {
    const std::string data = ctx.CurrentRootElement + "Данные212Раздел1_";
    std::vector<CodedPath> paths;
    for (std::string_view code : kCodes) paths.push_back({data + std::string(code), code});
    const std::vector<TextRow> rows = ReadCodedRows(ctx, paths, kColumns);
    AddTextSection(ctx, "F212", WithHeadingRows(rows, kHeadings, 1), true);
}

constexpr FormVersion kVersions[] = {
    {"", AnyDate(), AnyDate(), WriteData, ReadData},
};

}  // namespace

const FormDescriptor kForm0409212{
    .key = 212,
    .number = "212",
    .codeLetters = "EA",
    .identity = {.root = "Ф0409212", .codes = {"GEA"}},
    .versions = kVersions,
    .noData = {.merge = Ftx4Merge::None, .element = NoData::DataAlways},
    .toXml = {.dataOpen = "<Данные212 Ид=\"1\">", .dataClose = "</Данные212>", .checkVersion = false},
    .toText = {.tokenizerFailures = FailureClass::Refusal,
               .checkVersion = false,
               .assembly = {.identityCodeInHeader = true}},
};

}  // namespace quarnxml::form0409212
