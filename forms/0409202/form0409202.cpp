// Form 0409202: amounts by cash symbol, in receipts, expenditures and a
// third block, once for the bank (section 1) and once per region (section
// 2), in two variants: IH, and JH, whose sections carry the suffix "K". Both
// directions walk one grid (grid.h); XML to text writes every row of
// it, and a fixed skeleton for a report without data.
#include "forms/0409202/form0409202.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/assembler.h"
#include "core/dates.h"
#include "core/quarn_out.h"
#include "core/sections.h"
#include "core/text.h"
#include "core/xml_attr.h"
#include "core/xml_frame.h"
#include "forms/0409202/grid.h"
#include "forms/shared/shapes.h"

namespace quarnxml::form0409202 {
namespace {

// A variant: its code letters, the mark its identity is set with, the
// suffix of its sections, its report sign and the notes block XML to text
// writes for it.
struct Variant {
    std::string_view letters;
    std::string_view mark;
    std::string_view suffix;
    std::string_view sign;
    std::vector<std::string> (*notes)();
    std::string_view (*afterNotes)(std::string_view);
};
constexpr Variant kIH{"IH", "", "", "1", &NotesBlockIH, &AfterNotesIH};
constexpr Variant kJH{"JH", "K", "K", "2", &NotesBlockJH, &AfterNotesJH};
constexpr const Variant *kVariants[] = {&kIH, &kJH};

constexpr GridNames kNamesV1{"ИтогоПриход", "ИтогоРасход", "БалансПриход", "БалансРасход"};
constexpr GridNames kNamesV0{"Итого1", "Итого2", "Баланс1", "Баланс2"};

// From this report date on the data element carries the bank's ОКАТО in
// place of the report sign.
constexpr platform::Date kOkatoFrom = Dotted("01.12.2016");
constexpr int kReceiptAmount = 3, kOtherAmount = 5;
constexpr std::string_view kData = "Данные202";

const Variant &VariantOf(const Context &ctx) { return Copy(ctx.CurrentFormCode, 2, 2) == kJH.letters ? kJH : kIH; }

std::string SectionName(std::string_view name, const Variant &v) { return Joined(name, v.suffix); }

// "Раздел1.1" .. "Раздел2.3".
std::string SubsectionName(int section, GridColumn column) {
    return "Раздел" + IntToStr(section) + "." + IntToStr(static_cast<int>(column) + 1);
}

int AmountValue(GridColumn column) { return column == GridColumn::Receipt ? kReceiptAmount : kOtherAmount; }

// --- Text to XML -------------------------------------------------------------

// The variant is letters 2 and 3 of the header line's form code; of several
// header lines the last counts.
void SettleTextVariant(Context &ctx, const FormDescriptor &form) {
    const Variant *variant = nullptr;
    for (const TextView line : ctx.InputLines) {
        if (!StartsWith(line, "BEGIN_REPORT")) continue;
        for (const Variant *v : kVariants)
            if (Copy(line, 15, 2) == v->letters) variant = v;
    }
    if (variant) SetIdentity(ctx, form.identity, variant->mark);
}

// The report sign before 01.12.2016, the bank's ОКАТО from then on, by the
// report date whatever the version.
void OpenData(Context &ctx, const FormDescriptor &, const FormVersion &) {
    std::string tag = "<" + std::string(kData) + " Ид=\"" + ctx.CurrentDataId + "\"";
    if (ParseReportDate(IsoDateToDotted(ctx.ReportDate), ctx.Today) < kOkatoFrom)
        tag += " ПризнакОтчета=\"" + std::string(VariantOf(ctx).sign) + "\"";
    else
        tag += " ОКАТО=\"" + ctx.Header.BNK_SOATO + "000\"";
    ctx.OutputLines.Add(tag + ">");
}

// The grid row a line's value 7 names: its number written without leading
// zeros; 0 for none.
int RowNumber(std::string_view text) {
    if (text.empty() || text.size() > 2 || text[0] == '0') return 0;
    int n = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n <= static_cast<int>(Grid().size()) ? n : 0;
}

// The lines of one block by grid row (a line is of row n when its value 6
// is "1" and its value 7 names n), and its region: value 1 of the last line
// holding "ПРИХОД". A block without one is not written; nor is one whose
// region is the marker the region starts as.
struct Block {
    static constexpr std::string_view kNoRegion = "1234567890";
    std::string region{kNoRegion};
    std::array<std::vector<QuotedLineView>, 38> rows;

    void Add(TextView line) {
        QuotedLineView l(line);
        if (Contains(line, "ПРИХОД")) region = l[1];
        if (l[6] != "1") return;
        if (const int n = RowNumber(l[7])) rows[static_cast<std::size_t>(n)].push_back(std::move(l));
    }
    bool Written() const { return region != kNoRegion; }
};

// A subsection: its column's elements in grid order, one per line of the
// element's row, in line order.
void WriteSubsection(Context &ctx, const Block &b, int section, GridColumn column, const GridNames &names) {
    const std::string name = SubsectionName(section, column);
    ctx.OutputLines.Add("<" + name + " ОКАТО=\"" + b.region + "\">");
    const int amount = AmountValue(column);
    for (const GridRow &r : Grid()) {
        const std::string_view element = ElementOf(r.Cell(column), column, names);
        if (element.empty()) continue;
        for (const QuotedLineView &l : b.rows[static_cast<std::size_t>(r.number)])
            ctx.OutputLines.Add("<" + std::string(element) + " Сумма=\"" + l[amount] + "\" />");
    }
    ctx.OutputLines.Add("</" + name + ">");
}

void WriteSection1(Context &ctx, const Variant &v, const GridNames &names) {
    const SectionBody body = FindNamedSection(ctx, SectionName("F202R1", v));
    Block block;
    for (int i = body.First(); i <= body.Last(); ++i) block.Add(ctx.InputLines[i]);
    if (!block.Written()) return;
    for (const GridColumn c : kGridColumns) WriteSubsection(ctx, block, 1, c, names);
}

// A line with nothing in values 1 to 5: the empty row XML to text writes for
// an absent element, whatever the block it stands in. By value 1 it would
// join the region without a code, whose rows then came twice and swapped
// places with another block's on the next trip.
bool CarriesNothing(TextView line) {
    const QuotedLineView l(line);
    for (int i = 1; i <= 5; ++i)
        if (!l[i].empty()) return false;
    return true;
}

// Regions by value 1 in code order; every region's Раздел2.1, then every
// Раздел2.2, then every Раздел2.3. An empty row gives no element.
void WriteSection2(Context &ctx, const Variant &v, const GridNames &names) {
    const SectionBody body = FindNamedSection(ctx, SectionName("F202R2", v));
    std::vector<std::string> keys;
    for (int i = body.First(); i <= body.Last(); ++i) keys.push_back(QuotedValue(ctx.InputLines[i], 1));
    std::vector<Block> blocks;
    for (const KeyGroup &g : GroupByKey(keys)) {
        Block &b = blocks.emplace_back();
        for (const std::size_t m : g.members)
            if (const TextView line = ctx.InputLines[body.First() + static_cast<int>(m)]; !CarriesNothing(line))
                b.Add(line);
    }
    for (const GridColumn c : kGridColumns)
        for (const Block &b : blocks)
            if (b.Written()) WriteSubsection(ctx, b, 2, c, names);
}

// The notes go into a rebuilt FTX section ahead of the former FTX lines, so
// that Пояснение holds them first; notes the FTX lines begin with (XML to
// text writes the whole Пояснение there) are not written twice.
void MergeNotes(Context &ctx, const Variant &v) {
    const SectionBody notes = FindNamedSection(ctx, SectionName("NOTEK", v));
    if (!notes) return;
    ctx.ScratchLines.Clear();
    for (int i = notes.First(); i <= notes.Last(); ++i) ctx.ScratchLines.Add(QuotedValue(ctx.InputLines[i], 2));
    MoveFtxSectionToEnd(ctx, {}, ctx.ScratchLines.Count());
}

void WriteData(Context &ctx, const FormDescriptor &, const FormVersion &version) {
    const GridNames &names = version.layout.As<GridNames>();
    const Variant &v = VariantOf(ctx);
    WriteSection1(ctx, v, names);
    WriteSection2(ctx, v, names);
    MergeNotes(ctx, v);
}

// --- XML to text -------------------------------------------------------------

std::string DataPath(const Context &ctx) { return ctx.CurrentRootElement + std::string(kData); }

// The report sign by name, "1" IH and "2" JH; a document without one (from
// 01.12.2016 the data element carries ОКАТО instead) is JH when Составитель
// names a chief accountant, as only JH reports do.
void SettleXmlVariant(Context &ctx, const FormDescriptor &form) {
    const Variant *variant = nullptr;
    for (const int i : ctx.XmlNodes.RecordsWithPath(DataPath(ctx))) {
        const std::string sign = ReadXmlAttribute(ctx.XmlNodes[i].comm, "ПризнакОтчета=");
        for (const Variant *v : kVariants)
            if (sign == v->sign) variant = v;
    }
    if (!variant)
        variant = ctx.XmlNodes.ElementsWithPath(ctx.CurrentRootElement + "СоставительГлавБух").empty() ? &kIH : &kJH;
    SetIdentity(ctx, form.identity, variant->mark);
}

std::string_view ExplanationText(const Context &ctx, std::string_view text) { return VariantOf(ctx).afterNotes(text); }

// The two cells of a grid line: the receipt cell, and the expenditure or
// third-block cell, each with its label and amount when its element was
// found. The region is that of the element found last, the other one's
// when both were.
struct Found {
    bool found = false;
    std::string region, amount;
};
struct LineCells {
    Found receipt, other;
};

std::string GridLine(const GridRow &r, const LineCells &cells) {
    const GridCell &receipt = r.receipt;
    const GridCell &other = r.third.kind != CellKind::None ? r.third : r.expenditure;
    std::string region;
    std::string_view receiptLabel, otherLabel;
    if (cells.receipt.found) region = cells.receipt.region, receiptLabel = LabelOf(receipt);
    if (cells.other.found) region = cells.other.region, otherLabel = LabelOf(other);
    return ValueLine({region, receiptLabel, cells.receipt.amount, otherLabel, cells.other.amount, "1",
                      IntToStr(r.number), ""});
}

std::string HeaderLine(std::string_view region) {
    const GridRow &h = Grid().front();
    return ValueLine({region, LabelOf(h.receipt), "", LabelOf(h.expenditure), "", "1", IntToStr(h.number), ""});
}

// The found elements of one block, by grid row.
using BlockCells = std::array<LineCells, 38>;

// A slot of the grid: the cell of one row and column in one section.
struct Slot {
    int section;  // 1 or 2; 0: the subsection element itself
    GridColumn column;
    int row;
};

// The elements of both sections, read in one pass over the node table.
//
// A subsection's ОКАТО reaches its elements by carrying: the ОКАТО of a
// subsection element (empty where it has none) is carried to every later
// record, and an element's region is the carried one, its amount its own
// Сумма. The records carrying one region code make that region's table,
// which holds at most 10,000 of them.
struct Reading {
    static constexpr int kRegionCapacity = 10000;

    std::string region1;                 // of the last Раздел1.1
    BlockCells section1{};
    std::vector<std::string> regions;    // of every Раздел2.1, in document order
    std::unordered_map<std::string, std::string> header2;  // region code: of its last Раздел2.1
    std::unordered_map<std::string, BlockCells> section2;
    std::unordered_map<std::string, int> tableSize;
};

Reading ReadElements(const Context &ctx, const GridNames &names) {
    const NodeTable &nodes = ctx.XmlNodes;
    const std::string data = DataPath(ctx);
    std::unordered_map<int, Slot> slots;
    std::unordered_set<int> subsections;  // path numbers
    auto slot = [&](const std::string &path, Slot s) {
        const int number = nodes.PathNumber(path);
        if (number >= 0) slots.emplace(number, s);
    };
    for (const int section : {1, 2}) {
        slot(data + SubsectionName(section, GridColumn::Receipt), {section, GridColumn::Receipt, 0});
        for (const GridColumn c : kGridColumns) {
            if (const int number = nodes.PathNumber(data + SubsectionName(section, c)); number >= 0)
                subsections.insert(number);
            for (const GridRow &r : Grid())
                if (const std::string_view e = ElementOf(r.Cell(c), c, names); !e.empty())
                    slot(data + SubsectionName(section, c) + std::string(e), {section, c, r.number});
        }
    }

    // Every record, and the subsection and cell elements without
    // attributes, which have none, in document order.
    struct Entry {
        std::int32_t num;
        int record;  // 0: a subsection element without attributes
        int path;
    };
    std::vector<Entry> entries;
    entries.reserve(static_cast<std::size_t>(nodes.Count()));
    for (int i = 1; i <= nodes.Count(); ++i) entries.push_back({nodes[i].num, i, nodes.PathOf(i)});
    auto bare = [&](int path) {
        for (const ElementAt &e : nodes.ElementsWithPath(nodes.PathText(path)))
            if (!e.record) entries.push_back({e.num, 0, path});
    };
    for (const int path : subsections) bare(path);
    for (const auto &[path, s] : slots)
        if (!subsections.contains(path)) bare(path);
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.num < b.num; });

    Reading out;
    std::optional<std::string> key;  // the region carried
    int *tableSize = nullptr;        // of the region `key` names
    for (const Entry &e : entries) {
        const std::string_view own = e.record ? std::string_view(nodes[e.record].comm) : std::string_view();
        const int path = e.path;
        if (subsections.contains(path) && (!e.record || nodes[e.record].uzel.empty())) {
            key = ReadXmlAttribute(own, "ОКАТО=");
            tableSize = &out.tableSize[*key];
        }
        if (tableSize && e.record) ++*tableSize;
        const auto it = slots.find(path);
        if (it == slots.end()) continue;
        const Slot &s = it->second;
        std::string first = key.value_or(std::string());
        if (s.row == 0) {
            if (s.section == 1) {
                out.region1 = std::move(first);
            } else {
                if (key) out.header2[*key] = first;
                out.regions.push_back(std::move(first));
            }
            continue;
        }
        if (s.section == 2 && !key) continue;
        BlockCells &cells = s.section == 1 ? out.section1 : out.section2[*key];
        LineCells &line = cells[static_cast<std::size_t>(s.row)];
        // Not within the braces below: GCC 12 passes a literal argument there as garbage.
        std::string amount = ReadXmlAttribute(own, "Сумма=");
        (s.column == GridColumn::Receipt ? line.receipt : line.other) = {true, std::move(first), std::move(amount)};
    }
    return out;
}

void AddBlock(Context &ctx, std::string_view region, const BlockCells &cells) {
    ctx.WorkList5.Add(HeaderLine(region));
    for (const GridRow &r : Grid().subspan(1)) ctx.WorkList5.Add(GridLine(r, cells[static_cast<std::size_t>(r.number)]));
}

// Section 1, the variant's notes block, then a block per Раздел2.1 in
// document order, a code given twice twice; a Раздел2.2 or 2.3 of a code no
// Раздел2.1 has is not read.
void ReadData(Context &ctx, const FormDescriptor &, const FormVersion &version) {
    const GridNames &names = version.layout.As<GridNames>();
    const Variant &v = VariantOf(ctx);
    const Reading r = ReadElements(ctx, names);
    for (const std::string &c : r.regions) {
        const auto size = r.tableSize.find(c);
        if (size != r.tableSize.end() && size->second > Reading::kRegionCapacity)
            throw ECapacityError("F202R2: the records of region " + c + " are more than " +
                                 IntToStr(Reading::kRegionCapacity));
    }

    const std::string section1 = SectionName("F202R1", v), section2 = SectionName("F202R2", v);
    ctx.WorkList5.Add(BeginForm(section1));
    AddBlock(ctx, r.region1, r.section1);
    ctx.WorkList5.Add(EndForm(section1));
    for (const std::string &line : v.notes()) ctx.WorkList5.Add(line);
    ctx.WorkList5.Add(BeginForm(section2));
    static const BlockCells kNoCells{};
    for (const std::string &c : r.regions) {
        const auto header = r.header2.find(c);
        const auto cells = r.section2.find(c);
        AddBlock(ctx, header != r.header2.end() ? header->second : std::string(),
                 cells != r.section2.end() ? cells->second : kNoCells);
    }
    ctx.WorkList5.Add(EndForm(section2));
}

// A document without data, whatever its variant and version (its namespace
// is checked only once the report is assembled): section 1 of
// zeros under the ОКАТО of Составитель and "000", then the fixed sections
// of variant IH.
void ReadNoData(Context &ctx, const FormDescriptor &form) {
    SetIdentity(ctx, form.identity, kIH.mark);
    const std::string region = ReadXmlAttribute(PreparerOf(ctx).comm, "ОКАТО=") + "000";
    BlockCells zeros{};
    for (const GridRow &r : Grid()) {
        LineCells &cells = zeros[static_cast<std::size_t>(r.number)];
        if (r.receipt.kind != CellKind::None) cells.receipt = {true, region, "0"};
        if (r.expenditure.kind != CellKind::None || r.third.kind != CellKind::None)
            cells.other = {true, region, "0"};
    }
    ctx.WorkList5.Add(BeginForm("F202R1"));
    AddBlock(ctx, region, zeros);
    ctx.WorkList5.Add(EndForm("F202R1", "1690"));
    for (const std::string_view line : NoDataSections()) ctx.WorkList5.Add(line);
}

// Version v0.2.4. has no layout of its data: only a report without data converts.
constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409202:v0.1.4.", From(Dotted("01.01.2012")), From(Dotted("01.01.2012")), WriteData, ReadData,
     nullptr, &kNamesV0},
    {.ns = "urn:cbr-ru:rep0409202:v0.2.4.", .toXml = AnyDate(), .toText = AnyDate(), .onlyWithoutData = true},
    {"urn:cbr-ru:rep0409202:v1.3.4.5", From(kOkatoFrom), From(kOkatoFrom), WriteData, ReadData, nullptr, &kNamesV1},
};

}  // namespace

const FormDescriptor kForm0409202{
    .key = 202,
    .number = "202",
    .identity = {.kind = IdentityKind::ByMark, .root = "Ф0409202", .codes = {"GIH", "GJH"}},
    .identityCode = "",
    .versions = kVersions,
    .noData = {.merge = Ftx4Merge::None,
               .element = NoData::Fixed,
               .noDataElement = "<НетДанных КодНепредставления=\"0\"/>",
               .bareNoData = true},
    .toXml = {.dataOpenHook = OpenData, .dataClose = "</Данные202>", .preparer = {.noChiefAccountantUnder = "IH"},
              .afterIdentity = SettleTextVariant},
    .toText = {.refusal = "версии МетаДанных<> urn:cbr-ru:rep0409202:v0.1.4. или urn:cbr-ru:rep0409202:v0.2.4. или "
                          "urn:cbr-ru:rep0409202:v1.3.4.5",
               .noDataBody = ReadNoData,
               .afterIdentity = SettleXmlVariant,
               .assembly = {.periodLetter = PeriodLetter::Regular, .identityCodeInHeader = true,
                            .explanationText = ExplanationText}},
};

}  // namespace quarnxml::form0409202
