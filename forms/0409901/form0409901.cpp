// Form 0409901: the operational report of ten balance-account rows and their
// total, each with a sum in roubles and one in foreign currency.
#include "forms/0409901/form0409901.h"

#include "core/codes.h"
#include "core/text.h"
#include "forms/shared/coded_rows.h"

namespace quarnxml::form0409901 {
namespace {

constexpr Column kColumns[] = {{"СуммаРуб", 2}, {"СуммаИнВал", 3}};

// The rows in the order of the text's section: code and element.
struct Row {
    std::string_view code, element;
};
constexpr Row kRows[] = {
    {"4010100", "БалСч40101"},        {"4010500", "БалСч40105"},        {"4010600", "БалСч40106"},
    {"4011600", "БалСч40116"},        {"4030100", "БалСч40301"},        {"4050112", "БалСч40501Приз1_2"},
    {"4060112", "БалСч40601Приз1_2"}, {"4060134", "БалСч40601Приз3_4"}, {"4070112", "БалСч40701Приз1_2"},
    {"4070134", "БалСч40701Приз3_4"}, {"itogo", "Итого"},
};
static_assert(std::size(kRows) == 11);

// The element of an account row: "БалСч" and the account's five digits,
// with the marks of characters 6 and 7 where the group has them.
std::string AccountElement(std::string_view code, bool marks) {
    const std::string_view c = CheckedRowCode(code);
    std::string name = "БалСч" + Copy(c, 1, 5);
    if (marks) name += "Приз" + Copy(c, 6, 1) + "_" + Copy(c, 7, 1);
    return name;
}

// Three groups, each found by its codes as `"4010100","`: the accounts, the
// accounts with marks, and the first total line alone.
void WriteData(Context &ctx, const FormDescriptor &, const FormVersion &) {
    ctx.OutputLines.Add(StartTag("ОперОтчет"));
    constexpr std::string_view mark = ",\"";
    for (const SectionLine &line : CodeRangeLines(ctx, {"4010100", "4030100"}, mark))
        AddCodedRow(ctx, AccountElement(line[1], false), kColumns, line);
    for (const SectionLine &line : CodeRangeLines(ctx, {"4050112", "4070134"}, mark))
        AddCodedRow(ctx, AccountElement(line[1], true), kColumns, line);
    for (const SectionLine &line : CodeRangeLines(ctx, {"itogo", "itogo"}, mark))
        AddCodedRow(ctx, "Итого", kColumns, line);
    ctx.OutputLines.Add(EndTag("ОперОтчет"));
}

// Every row, in table order, from the last element of its kind.
void ReadData(Context &ctx, const FormDescriptor &, const FormVersion &) {
    const std::string data = ctx.CurrentRootElement + "Данные901ОперОтчет";
    std::vector<CodedPath> paths;
    for (const Row &r : kRows) paths.push_back({data + std::string(r.element), r.code});
    const std::vector<TextRow> found = ReadCodedRows(ctx, paths, kColumns);
    AddTextSection(ctx, "F901", CodedGrid(paths, found, 2), true);
}

constexpr FormVersion kVersions[] = {
    {"", AnyDate(), AnyDate(), WriteData, ReadData},
};

}  // namespace

const FormDescriptor kForm0409901{
    .key = 901,
    .number = "901",
    .codeLetters = "VB",
    .identity = {.root = "Ф0409901", .codes = {"KVB"}},
    .versions = kVersions,
    .noData = {.merge = Ftx4Merge::None, .element = NoData::DataAlways},
    .toXml = {.dataOpen = "<Данные901 Ид=\"1\">", .dataClose = "</Данные901>", .checkVersion = false},
    .toText = {.tokenizerFailures = FailureClass::Refusal, .checkVersion = false},
};

}  // namespace quarnxml::form0409901
