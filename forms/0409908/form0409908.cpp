// Form 0409908: organisations with the balances of four accounts. The text
// report carries the rouble rows (section F908R, currency "643" implied) and
// the rows in other currencies (F908V); the XML one table numbered through.
// Its writers run whatever the no-data mark says.
#include "forms/0409908/form0409908.h"

#include <string>
#include <vector>

#include "core/errors.h"
#include "core/sections.h"
#include "core/text.h"
#include "core/xml_frame.h"
#include "core/xml_to_quarn.h"
#include "forms/shared/shapes.h"

namespace quarnxml::form0409908 {
namespace {

// A row as both directions see it: the number, the organisation, the
// currency and the four balances, at these values.
constexpr Column kColumns[] = {{"НомСтр", 1},   {"НаимОрг", 2},  {"КодВал", 3},  {"Ост40108", 4},
                               {"Ост40109", 5}, {"Ост40110", 6}, {"Ост40111", 7}};
constexpr int kName = 2, kCurrency = 3, kBalances = 4, kBalanceCount = 4;
constexpr std::string_view kRoubles = "643";
constexpr std::string_view kRoubleSection = "F908R", kOtherSection = "F908V";
constexpr std::string_view kTable = "ОтчетОбОстатНаСчетах";
constexpr std::size_t kMaxRows = 2000;

// Where a section's lines hold the row's values (0: not held).
struct SectionValues {
    std::string_view section;
    int name, currency, balances;
};
constexpr SectionValues kRoubleValues{kRoubleSection, 2, 0, 3};
constexpr SectionValues kOtherValues{kOtherSection, 1, 2, 3};

// --- Text to XML -------------------------------------------------------------

// The rows of both sections, the rouble rows first, numbered through.
std::vector<SectionLine> BalanceRows(const Context &ctx) {
    std::vector<SectionLine> rows;
    for (const SectionValues &s : {kRoubleValues, kOtherValues}) {
        const SectionBody body = FindNamedSection(ctx, s.section, 100);
        for (int i = body.First(); i <= body.Last(); ++i) {
            if (rows.size() == kMaxRows)
                throw ECapacityError("F908R, F908V: more than " + IntToStr(kMaxRows) + " rows");
            const QuotedLineView l(ctx.InputLines[i]);
            std::vector<std::string> values{IntToStr(static_cast<long long>(rows.size()) + 1), std::string(l[s.name]),
                                            s.currency ? std::string(l[s.currency]) : std::string(kRoubles)};
            for (int k = 0; k < kBalanceCount; ++k) values.emplace_back(l[s.balances + k]);
            rows.emplace_back(std::string(ctx.InputLines[i]), std::move(values));
        }
    }
    return rows;
}

// What a version writes for a report without rows.
enum class NoRows { EmptyTable, ZeroCodeUnlessTu45, FormsNoData };

// What the versions differ in: the row element, what stands for no rows and
// whether XML to text reads the no-data section after the two.
struct Version {
    std::string_view row;
    NoRows noRows;
    bool noDataSection = false;
};

void WriteData(Context &ctx, const FormDescriptor &form, const FormVersion &version) {
    const Version &v = version.layout.As<Version>();
    const std::vector<SectionLine> rows = BalanceRows(ctx);
    if (rows.empty() && v.noRows == NoRows::FormsNoData) {
        MergeAndWriteNoDataElement(ctx, form);
        return;
    }
    if (rows.empty() && v.noRows == NoRows::ZeroCodeUnlessTu45) {
        if (ctx.TuCode != "45") ctx.OutputLines.Add("<НетДанных КодНепредставления=\"0\"/>");
        return;
    }
    const std::string opening = "<" + std::string(v.row) + " ";
    ctx.OutputLines.Add(std::string(form.toXml.dataOpen));
    ctx.OutputLines.Add(StartTag(kTable));
    for (const SectionLine &l : rows) AddRow(ctx, RowSpec{opening, kColumns}, l);
    ctx.OutputLines.Add(EndTag(kTable));
    ctx.OutputLines.Add(std::string(form.toXml.dataClose));
}


// --- XML to text -------------------------------------------------------------

// Each row element read by name into F908R (currency "643") or F908V, each
// section numbered from 1 in document order; one without attributes is a
// row of F908V.
void ReadData(Context &ctx, const FormDescriptor &form, const FormVersion &version) {
    const Version &v = version.layout.As<Version>();
    std::vector<TextRow> roubles, others;
    const std::string path = DataPath(ctx, form) + std::string(kTable) + std::string(v.row);
    for (const ElementAt &e : ctx.XmlNodes.ElementsWithPath(path)) {
        TextRow v;
        ReadColumns(e.comm, kColumns, v);
        const bool rouble = v[kCurrency - 1] == kRoubles;
        std::vector<TextRow> &lines = rouble ? roubles : others;
        const std::string number = IntToStr(static_cast<long long>(lines.size()) + 1);
        TextRow &line = lines.emplace_back();
        if (rouble) line = {number, v[kName - 1]};
        else line = {v[kName - 1], v[kCurrency - 1]};
        for (int k = 0; k < kBalanceCount; ++k) line.push_back(v[kBalances - 1 + k]);
        if (!rouble) line.push_back(number);
        for (const char *tail : {"1", "1", ""}) line.emplace_back(tail);
    }
    AddTextSection(ctx, kRoubleSection, roubles, true);
    AddTextSection(ctx, kOtherSection, others, true);
    if (v.noDataSection) ReadNoDataSection(ctx, ctx.CurrentRootElement, form.noData.ftx4Section);
}

constexpr std::string_view kOlderRow = "НомСтр", kRow = "ОтчетОбОстатНаСчетахДанные";
constexpr Version kV02{kOlderRow, NoRows::EmptyTable}, kV114{kOlderRow, NoRows::ZeroCodeUnlessTu45},
    kV1145{kRow, NoRows::FormsNoData, true};

constexpr platform::Date k2013 = Dotted("01.01.2013");
constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409908:v0.1.4.", Before(k2013), Before(k2013), EmptyBody, EmptyBody},
    {"urn:cbr-ru:rep0409908:v0.2.4.", From(k2013), From(k2013), WriteData, ReadData, nullptr, &kV02},
    {"urn:cbr-ru:rep0409908:v1.1.4.", From(Dotted("01.01.2015")), From(Dotted("01.01.2015")), WriteData, ReadData,
     nullptr, &kV114},
    {"urn:cbr-ru:rep0409908:v1.1.4.5", From(Dotted("01.01.2016")), From(Dotted("01.01.2016")), WriteData, ReadData,
     nullptr, &kV1145},
};

}  // namespace

const FormDescriptor kForm0409908{
    .key = 908,
    .number = "908",
    .codeLetters = "EG",
    .identity = {.root = "Ф0409908", .codes = {"KEG"}},
    .versions = kVersions,
    .noData = {.ftx4Section = "KEG_FTX4", .merge = Ftx4Merge::None, .element = NoData::ByBody},
    .toXml = {.dataOpen = "<Данные908 Ид=\"1\">", .dataClose = "</Данные908>",
              .preparer = {.chiefAccountantBefore = Dotted("01.01.2015")}},
    .toText = {.refusal = "версии МетаДанных<> urn:cbr-ru:rep0409908:v0.1.4. или urn:cbr-ru:rep0409908:v0.2.4. или "
                          "urn:cbr-ru:rep0409908:v1.1.4.или urn:cbr-ru:rep0409908:v1.1.4.5",
               .assembly = {.periodLetter = PeriodLetter::Regular}},
};

}  // namespace quarnxml::form0409908
