// Form 0409707: a professional participant's licences and memberships, its
// clients by kind and region or country, the portfolios it manages, its
// investments and its depository clients, in four metadata versions; the
// last one is read from XML only.
#include "forms/0409707/form0409707.h"

#include <algorithm>
#include <functional>
#include <span>
#include <string>

#include "core/assembler.h"
#include "core/dates.h"
#include "core/quarn_out.h"
#include "core/text.h"
#include "core/xml_attr.h"
#include "core/xml_frame_text.h"
#include "core/xml_out.h"
#include "core/xml_records.h"
#include "core/xml_to_quarn.h"
#include "forms/0409707/grids.h"
#include "forms/shared/elements.h"
#include "forms/shared/sectioned_reader.h"
#include "forms/shared/shapes.h"
#include "forms/shared/up_records.h"

namespace quarnxml::form0409707 {
namespace {

constexpr std::string_view kData = "Данные707";

// The licences: "F707_3", one licence number a line.
constexpr std::string_view kLicenceSection = "F707_3", kLicences = "Лицензия", kLicence = "НомЛиц";
// The memberships: "F707_4", entry date (value 2) and organisation (value 3).
// Its first line also gives the presentation mark (value 1) and the
// controller's name and position (values 4 and 5); value 6 "A" marks the
// line of the presentation mark.
constexpr std::string_view kMembershipSection = "F707_4", kMemberships = "СаморегОрг";
constexpr std::string_view kMembership = "ДатаВступления", kMembershipName = "Наименование";
constexpr std::string_view kMarkLine = "A";
// The investments: "F707_2N2", eight values a line, numbered by position in the XML.
constexpr std::string_view kInvestmentSection = "F707_2N2", kInvestments = "Раздел2.2", kInvestment = "НомСтр";
constexpr std::string_view kInvestmentValues[] = {"НаименованиеСтр", "КоличФизЛиц",    "СтоимостьФизЛиц",
                                                  "КоличЮрЛиц",      "СтоимостьЮрЛиц", "ИнвестГор",
                                                  "Доходность",      "Риск"};

// Version 1.0 grids: a line per row, five cells a line, each cell an element
// "_c" in the row element "_r".
struct CellGrid {
    std::string_view section;
    std::string_view container;
    int rows;
    bool onlyWhole;  // written only when the section has exactly `rows` lines
};
constexpr CellGrid kClientCells{"F707_1", "Раздел1.1", 3, true};
constexpr CellGrid kManagementCells{"F707_2N", "Раздел2.1", 4, false};
constexpr CellGrid kDepositoryCells{"F707_3N", "Раздел3", 2, false};
constexpr int kCells = 5;
// Version 1.0 contracts: "F707_1_2", two counts.
constexpr std::string_view kContractSection = "F707_1_2", kContracts = "Раздел1.2", kContract = "КолДоговор";

// --- Text to XML -------------------------------------------------------------

void AddContainer(Context &ctx, std::string_view container, const std::vector<std::string> &elements) {
    if (elements.empty()) return;
    ctx.OutputLines.Add(StartTag(container));
    for (const std::string &e : elements) ctx.OutputLines.Add(e);
    ctx.OutputLines.Add(EndTag(container));
}

void WriteLicences(Context &ctx, const FormDescriptor &form) {
    std::vector<std::string> elements;
    for (const SectionLine &l : ReadSection(ctx, form, kLicenceSection))
        elements.push_back(SingleAttribute("<НомЛиц ", kLicence, l[1], "></НомЛиц>"));
    AddContainer(ctx, kLicences, elements);
}

void WriteMemberships(Context &ctx, const FormDescriptor &form) {
    std::vector<std::string> elements;
    for (const SectionLine &l : ReadSection(ctx, form, kMembershipSection)) {
        if (l[2].empty() || l[3].empty()) continue;
        elements.push_back("<ДатаВступления" + AttrLine(kMembership, DottedDateToIso(l[2])) +
                           AttrLine(kMembershipName, l[3]) + "></ДатаВступления>");
    }
    AddContainer(ctx, kMemberships, elements);
}

// Every line, also an empty one; empty counts and amounts are written as zeros.
void WriteInvestments(Context &ctx, const FormDescriptor &form) {
    std::vector<std::string> elements;
    const std::vector<SectionLine> lines = ReadSection(ctx, form, kInvestmentSection);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const SectionLine &l = lines[i];
        ElementLine e("<НомСтр ");
        e.Always(kInvestment, IntToStr(static_cast<long long>(i) + 1));
        e.Optional(kInvestmentValues[0], l[1]);
        for (int k = 2; k <= 6; ++k) e.Always(kInvestmentValues[k - 1], l[k].empty() ? "0" : l[k]);
        e.Always(kInvestmentValues[6], l[7].empty() ? "0.00" : l[7]);
        e.Optional(kInvestmentValues[7], l[8]);
        elements.push_back(e.Close("></НомСтр>"));
    }
    AddContainer(ctx, kInvestments, elements);
}

// Each row element with the row's non-empty cells; nothing when no cell is.
// Lines past the grid's rows are not read.
void WriteCellGrid(Context &ctx, const FormDescriptor &form, const CellGrid &grid) {
    const std::vector<SectionLine> lines = ReadSection(ctx, form, grid.section);
    if (grid.onlyWhole && static_cast<int>(lines.size()) != grid.rows) return;
    std::vector<std::string> elements;
    bool anyCell = false;
    for (int r = 1; r <= grid.rows; ++r) {
        const std::string row = "_" + IntToStr(r);
        elements.push_back(StartTag(row));
        for (int c = 1; c <= kCells && r <= static_cast<int>(lines.size()); ++c) {
            const std::string &value = lines[static_cast<std::size_t>(r - 1)][c];
            if (value.empty()) continue;
            const std::string cell = "_" + IntToStr(c);
            elements.push_back(SingleAttribute("<" + cell + " ", "Значение", value, "></" + cell + ">"));
            anyCell = true;
        }
        elements.push_back(EndTag(row));
    }
    if (anyCell) AddContainer(ctx, grid.container, elements);
}

// An empty count beside a filled one is written as "0"; a line of two empty counts gives nothing.
void WriteContracts(Context &ctx, const FormDescriptor &form) {
    std::vector<std::string> elements;
    for (const SectionLine &l : ReadSection(ctx, form, kContractSection)) {
        if (l[1].empty() && l[2].empty()) continue;
        elements.push_back("<КолДоговор" + AttrLine("Графа1", l[1].empty() ? "0" : l[1]) +
                           AttrLine("Графа2", l[2].empty() ? "0" : l[2]) + " ></КолДоговор>");
    }
    AddContainer(ctx, kContracts, elements);
}

void WriteDataV1(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    WriteLicences(ctx, form);
    WriteMemberships(ctx, form);
    WriteCellGrid(ctx, form, kClientCells);
    WriteContracts(ctx, form);
    WriteCellGrid(ctx, form, kManagementCells);
    WriteInvestments(ctx, form);
    WriteCellGrid(ctx, form, kDepositoryCells);
}

// The row grids of a version from v2.0: the client grid text to XML writes,
// and every grid XML to text reads, in order.
struct RowGrids {
    const RowGrid *clients;
    std::span<const RowGrid *const> read;
};

void WriteDataV2(Context &ctx, const FormDescriptor &form, const FormVersion &version) {
    WriteLicences(ctx, form);
    WriteMemberships(ctx, form);
    WriteRowGrid(ctx, form, *version.layout.As<RowGrids>().clients);
    WriteRowGrid(ctx, form, kManagement);
    WriteInvestments(ctx, form);
    WriteRowGrid(ctx, form, kDepository);
}


// The presentation mark: value 1 of the last membership line marked "A",
// written also when there is none.
void OpenData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    std::string mark;
    for (const SectionLine &l : ReadSection(ctx, form, kMembershipSection))
        if (l[6] == kMarkLine) mark = l[1];
    ctx.OutputLines.Add("<Данные707" + AttrLine("Ид", ctx.CurrentDataId) + AttrLine("ПризнакПредст", mark) + ">");
}

// Составитель's controller: values 5 and 4 of the line after each BEGIN line of the memberships.
void WriteControllers(Context &ctx, const FormDescriptor &) {
    for (const TextView line : LinesAfterEachBegin(ctx, kMembershipSection)) {
        const QuotedLineView l(line);
        AddController(ctx, AttrLine("Должность", l[5]), AttrLine("ФИО", l[4]));
    }
}

// --- XML to text -------------------------------------------------------------

// The records every version reads: licences and memberships in document
// order, the investments placed by their row number; version 1.0 its
// contracts, each a line, and its cell grids, a row element once with each
// cell once in it; the other versions their row grids, two elements of one
// code both kept.
constexpr std::string_view kMembershipValues[] = {kMembership, kMembershipName}, kInvestmentKey[] = {kInvestment};
constexpr std::string_view kCellNames[] = {"_1", "_2", "_3", "_4", "_5"};
constexpr XmlRecordRule kLicenceRule{.parent = "Данные707Лицензия", .element = kLicence};
constexpr XmlRecordRule kMembershipRule{
    .parent = "Данные707СаморегОрг", .element = kMembership, .required = kMembershipValues};
constexpr XmlRecordRule kInvestmentRule{.parent = "Данные707Раздел2.2",
                                        .element = kInvestment,
                                        .keys = kInvestmentKey,
                                        .numbers = true,
                                        .repeatsAnywhere = true};
constexpr XmlRecordRule kContractRule{.parent = "Данные707Раздел1.2", .element = kContract};
constexpr XmlRecordRule CellRow(std::string_view grid, std::string_view row) {
    return {.parent = grid, .element = row, .repeatsAnywhere = true, .single = true, .values = kCellNames};
}
constexpr XmlRecordRule kRecordsV1[] = {
    kLicenceRule,
    kMembershipRule,
    kInvestmentRule,
    kContractRule,
    CellRow("Данные707Раздел1.1", "_1"),
    CellRow("Данные707Раздел1.1", "_2"),
    CellRow("Данные707Раздел1.1", "_3"),
    CellRow("Данные707Раздел2.1", "_1"),
    CellRow("Данные707Раздел2.1", "_2"),
    CellRow("Данные707Раздел2.1", "_3"),
    CellRow("Данные707Раздел2.1", "_4"),
    CellRow("Данные707Раздел3", "_1"),
    CellRow("Данные707Раздел3", "_2"),
};
constexpr XmlRecordRule kRecordsV2[] = {kLicenceRule, kMembershipRule, kInvestmentRule, kClientsV3.elements,
                                        kManagement.elements, kDepository.elements};
constexpr XmlRecordRule kRecordsV4[] = {kLicenceRule,          kMembershipRule,        kInvestmentRule,
                                        kClientsV4.elements,   kManagementV4.elements, kAdvice.elements,
                                        kDepository.elements};

void AddSection(Context &ctx, std::string_view name, std::span<const TextRow> lines) {
    ctx.WorkList5.Add(BeginForm(name));
    for (const TextRow &l : lines) ctx.WorkList5.Add(ValueLine(l));
    ctx.WorkList5.Add(EndForm(name));
}

// From this report date on, the first membership line carries the marks of
// the line of the presentation mark.
bool MarksFirstLine(const Context &ctx) {
    return !(ParseReportDate(ctx.ReportDate, ctx.Today) < Dotted("01.12.2016"));
}

// The last presentation mark the data element gives.
std::string PresentationMark(const Context &ctx) {
    std::string mark;
    for (const ElementAt &e : ctx.XmlNodes.ElementsWithPath(ctx.CurrentRootElement + std::string(kData)))
        if (TextView m = RecordValue(e, "ПризнакПредст"); !m.empty()) mark = m.str();
    return mark;
}

// The first line takes the presentation mark and the controller.
TextRow FirstMembershipLine(const Context &ctx, std::string mark, std::string date, std::string name) {
    TextRow l{std::move(mark), std::move(date), std::move(name), ctx.ControllerName, ctx.ControllerPosition};
    if (MarksFirstLine(ctx)) l.insert(l.end(), {"A", "1", "1", ""});
    return l;
}

// A line per membership, the first with the presentation mark and the
// controller. Without memberships these two still have their line, one
// without date and name, which text to XML reads them from and writes no
// membership for.
void ReadMemberships(Context &ctx) {
    std::vector<TextRow> lines;
    for (const ElementAt &e : TakeRecords(ctx, kMembershipRule)) {
        std::string date = IsoDateToDotted(RecordValue(e, kMembership));
        std::string name = RecordValue(e, kMembershipName).str();
        if (lines.empty())
            lines.push_back(FirstMembershipLine(ctx, PresentationMark(ctx), std::move(date), std::move(name)));
        else
            lines.push_back({"", std::move(date), std::move(name), "", "", "B", "2", "1", ""});
    }
    if (std::string mark = PresentationMark(ctx);
        lines.empty() && !(mark.empty() && ctx.ControllerName.empty() && ctx.ControllerPosition.empty()))
        lines.push_back(FirstMembershipLine(ctx, std::move(mark), "", ""));
    AddSection(ctx, kMembershipSection, lines);
}

// The investments in the order of their row numbers, which text to XML
// counts anew from 1; the licences in document order.
void ReadLists(Context &ctx) {
    std::vector<ElementAt> rows = TakeRecords(ctx, kInvestmentRule);
    std::stable_sort(rows.begin(), rows.end(), [](const ElementAt &a, const ElementAt &b) {
        return RecordNumber(a, kInvestment) < RecordNumber(b, kInvestment);
    });
    std::vector<TextRow> investments, licences;
    for (const ElementAt &e : rows) {
        TextRow &l = investments.emplace_back();
        for (std::string_view name : kInvestmentValues) l.push_back(RecordValue(e, name).str());
    }
    AddSection(ctx, kInvestmentSection, investments);
    for (const ElementAt &e : TakeRecords(ctx, kLicenceRule)) licences.push_back({RecordValue(e, kLicence).str()});
    AddSection(ctx, kLicenceSection, licences);
    ReadMemberships(ctx);
}

// Every row, also one without cells; a cell stands once in its row.
void ReadCellGrid(Context &ctx, const std::string &data, const CellGrid &grid) {
    std::vector<TextRow> lines;
    for (int r = 1; r <= grid.rows; ++r) {
        TextRow &l = lines.emplace_back();
        for (int c = 1; c <= kCells; ++c) {
            const std::vector<ElementAt> cells = ctx.XmlNodes.ElementsWithPath(
                data + std::string(grid.container) + "_" + IntToStr(r) + "_" + IntToStr(c));
            l.push_back(cells.empty() ? std::string() : RecordValue(cells.front(), "Значение").str());
        }
    }
    AddSection(ctx, grid.section, lines);
}

// A line per contract element; one of two empty counts without any.
void ReadContracts(Context &ctx) {
    std::vector<TextRow> lines;
    for (const ElementAt &e : TakeRecords(ctx, kContractRule))
        lines.push_back({RecordValue(e, "Графа1").str(), RecordValue(e, "Графа2").str()});
    if (lines.empty()) lines.emplace_back(2);
    AddSection(ctx, kContractSection, lines);
}

// In place of the data sections of a report without data.
void ReadPlaceholders(Context &ctx) {
    auto empty = [](int lines, int values) { return std::vector<TextRow>(lines, TextRow(values)); };
    AddSection(ctx, kClientCells.section, empty(kClientCells.rows, kCells));
    AddSection(ctx, kContractSection, empty(1, 2));
    AddSection(ctx, kManagementCells.section, empty(kManagementCells.rows, kCells));
    AddSection(ctx, kDepositoryCells.section, empty(kDepositoryCells.rows, kCells));
    AddSection(ctx, kInvestmentSection, {});
    const TextRow membership = FirstMembershipLine(ctx, "0", "", "");
    AddSection(ctx, kMembershipSection, {&membership, 1});
}

using DataSections = std::function<void(Context &ctx, const std::string &data)>;

// Every version: the no-data mark, the report date the membership lines go
// by, the version's sections or the placeholders, and the no-data section.
void ReadReport(Context &ctx, const DataSections &sections) {
    const std::string &root = ctx.CurrentRootElement;
    const bool withData = ReadNoDataMark(ctx);
    ctx.ReportDate = IsoDateToDotted(RecordValue(ReportRoot(ctx), "ОтчДата"));
    if (withData)
        sections(ctx, root + std::string(kData));
    else
        ReadPlaceholders(ctx);
    ReadNoDataSection(ctx, root, "F707_FTX4");
}

void ReadDataV1(Context &ctx, const FormDescriptor &, const FormVersion &) {
    ReadReport(ctx, [](Context &c, const std::string &data) {
        ReadCellGrid(c, data, kClientCells);
        ReadContracts(c);
        ReadCellGrid(c, data, kManagementCells);
        ReadCellGrid(c, data, kDepositoryCells);
        ReadLists(c);
    });
}

void ReadDataV2(Context &ctx, const FormDescriptor &, const FormVersion &version) {
    const RowGrids &grids = version.layout.As<RowGrids>();
    ReadReport(ctx, [&grids](Context &c, const std::string &) {
        for (const RowGrid *g : grids.read) AddSection(c, g->section, ReadRowGrid(c, *g));
        ReadLists(c);
    });
}

// The controller of Составитель, for the first membership line (the last
// controller element counts; none: empty).
void KeepController(Context &ctx, const FormDescriptor &) {
    ctx.ControllerPosition.clear();
    ctx.ControllerName.clear();
    for (const ElementAt &e : ctx.XmlNodes.ElementsWithPath(ctx.CurrentRootElement + "СоставительКонтролер")) {
        ctx.ControllerPosition = RecordValue(e, "Должность").str();
        ctx.ControllerName = RecordValue(e, "ФИО").str();
    }
}

constexpr DateWindow kAnyDate{.accepted = true};

constexpr const RowGrid *kReadV2[] = {&kClientsV2, &kManagement, &kDepository};
constexpr const RowGrid *kReadV3[] = {&kClientsV3, &kManagement, &kDepository};
constexpr const RowGrid *kReadV4[] = {&kClientsV4, &kManagementV4, &kAdvice, &kDepository};
constexpr RowGrids kV2{&kClientsV2, kReadV2}, kV3{&kClientsV3, kReadV3}, kV4{nullptr, kReadV4};

constexpr FormVersion kVersions[] = {
    {.ns = "urn:cbr-ru:rep0409707:v1.0.4.5",
     .toXml = From(Dotted("01.01.2017")),
     .toText = From(Dotted("01.01.2016")),
     .writeData = WriteDataV1,
     .readData = ReadDataV1,
     .records = kRecordsV1},
    {.ns = "urn:cbr-ru:rep0409707:v2.0.4.5",
     .toXml = From(Dotted("01.02.2018")),
     .toText = kAnyDate,
     .writeData = WriteDataV2,
     .readData = ReadDataV2,
     .layout = &kV2,
     .records = kRecordsV2},
    {.ns = "urn:cbr-ru:rep0409707:v3.0.4.5",
     .toXml = From(Dotted("01.02.2019")),
     .toText = kAnyDate,
     .writeData = WriteDataV2,
     .readData = ReadDataV2,
     .layout = &kV3,
     .records = kRecordsV2},
    {.ns = "urn:cbr-ru:rep0409707:v4.0.4.5",
     .toText = kAnyDate,
     .readData = ReadDataV2,
     .layout = &kV4,
     .records = kRecordsV4},
};

}  // namespace

const FormDescriptor kForm0409707{
    .key = 707,
    .number = "707",
    .codeLetters = "OO",
    .identity = {.kind = IdentityKind::CodeSet, .root = "Ф0409707", .codes = {"KOO"}, .everyLetter = true},
    .identityCode = "KOO",
    .versions = kVersions,
    .noData = {.ftx4Section = "F707_FTX4", .merge = Ftx4Merge::TextOnly, .element = NoData::SectionCodeOrEmpty},
    .toXml = {.dataOpenHook = OpenData,
              .dataClose = "</Данные707>",
              .preparer = {.controllers = WriteControllers, .noChiefAccountantUnder = "OO"}},
    .toText = {.refusal = "версии МетаДанных<>urn:cbr-ru:rep0409707:v1.0.4.5 и <>v2.0.4.5 и <>v4.0.4.5",
               .beforeBody = KeepController},
};

}  // namespace quarnxml::form0409707
