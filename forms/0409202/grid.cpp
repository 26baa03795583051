/*
 * Holds the constant grid of report rows that both conversion directions read, and turns a grid
 * cell into an XML element name or a text label. It also builds each variant's notes and
 * report-sign blocks, and strips those same notes from the front of an explanation text. Writing
 * and stripping share one list per variant, so a changed note text changes both together. Nothing
 * here keeps state, so calls need no order.
 */
#include "forms/0409202/grid.h"

#include <iterator>

#include "core/quarn_out.h"
#include "core/text.h"

namespace quarnxml::form0409202 {
namespace {

// A header has a label but no XML element: ElementOf gives an empty name for it.
constexpr GridCell Header(std::string_view word) { return {CellKind::Header, word}; }
// The text is the element name itself, underscore included; LabelOf drops the underscore for the
// text form.
constexpr GridCell Sym(std::string_view element) { return {CellKind::Symbol, element}; }
// The label serves text output only. The element name depends on the format version and comes from
// GridNames.
constexpr GridCell Total(std::string_view label) { return {CellKind::Total, label}; }
constexpr GridCell Balance(std::string_view label) { return {CellKind::Balance, label}; }
constexpr GridCell kNone{};

// row, receipt cell, expenditure cell, third-block cell
constexpr GridRow kGrid[] = {
    {1, Header("ПРИХОД"), Header("РАСХОД"), kNone},
    {2, Sym("_02"), Sym("_40"), kNone},
    {3, Sym("_11"), Sym("_41"), kNone},
    {4, Sym("_12"), Sym("_42"), kNone},
    {5, Sym("_13"), Sym("_46"), kNone},
    {6, Sym("_14"), Sym("_47"), kNone},
    {7, Sym("_15"), Sym("_50"), kNone},
    {8, Sym("_16"), Sym("_51"), kNone},
    {9, Sym("_17"), Sym("_53"), kNone},
    {10, Sym("_19"), Sym("_54"), kNone},
    {11, Sym("_20"), Sym("_55"), kNone},
    {12, Sym("_21"), Sym("_56"), kNone},
    {13, Sym("_22"), Sym("_57"), kNone},
    {14, Sym("_30"), Sym("_58"), kNone},
    {15, Sym("_31"), Sym("_59"), kNone},
    {16, Sym("_32"), Sym("_60"), kNone},
    {17, kNone, Sym("_61"), kNone},
    {18, Total("Итого 02-32"), Total("Итого 40-61"), kNone},
    {19, Sym("_33"), Sym("_70"), kNone},
    {20, Sym("_35"), Sym("_72"), kNone},
    {21, Sym("_37"), Sym("_75"), kNone},
    {22, Sym("_39"), Sym("_77"), kNone},
    {23, Balance("Баланс 02-39"), Balance("Баланс 40-77"), kNone},
    {24, kNone, kNone, Sym("_80")},
    {25, kNone, kNone, Sym("_81")},
    {26, kNone, kNone, Sym("_82")},
    {27, kNone, kNone, Sym("_83")},
    {28, kNone, kNone, Sym("_85")},
    {29, kNone, kNone, Sym("_86")},
    {30, kNone, kNone, Sym("_87")},
    {31, kNone, kNone, Sym("_88")},
    {32, kNone, kNone, Sym("_89")},
    {33, kNone, kNone, Sym("_96")},
    {34, kNone, kNone, Sym("_97")},
    {35, kNone, kNone, Sym("_98")},
    {36, kNone, kNone, Sym("_99")},
    {37, kNone, kNone, Sym("_100")},
};

// Row n must stand at index n - 1: form0409202.cpp checks row numbers against the grid's size,
// takes the front row as the header and indexes its arrays by number.
constexpr bool NumberedInOrder() {
    for (std::size_t i = 0; i < std::size(kGrid); ++i)
        if (kGrid[i].number != static_cast<int>(i) + 1) return false;
    return true;
}
// Those arrays have 38 slots, 0 unused and 1 to 37 for the rows, so a new row means enlarging them
// too.
static_assert(std::size(kGrid) == 37 && NumberedInOrder());

// The explanations a notes section offers, the corrective report's first.
// Each is listed twice under its place in the section: with its own text,
// and as a pointer to the explanatory note.
struct Note {
    std::string_view code, text;
};
// Order matters: a note's place in the list is written out as its number, and variant IH leaves
// out the first entry by position.
constexpr Note kNotes[] = {
    {"00", "Пояснение при представлении корректирующего отчета"},
    {"01", "Значение по символу из раздела 1 равно сумме значений данного символа из раздела 2"},
    {"02", "Пояснение предупреждений по разделу 2"},
    {"03", "Пояснение, если БАЛАНС ПРИХОД не равен БАЛАНС РАСХОД"},
};

// A variant's notes section and report-sign section, and the numbers their
// ends carry.
struct NotesLayout {
    // The end numbers are written as given, not counted from the lines.
    std::string_view notes, notesEnd, sign, signEnd;
    std::span<const Note> list;
};
constexpr NotesLayout kNotesIH{"NOTEK", "0", "PRIZ_IH", "0", std::span(kNotes).subspan(1)};
constexpr NotesLayout kNotesJH{"NOTEKK", "62646", "PRIZ_JH", "73", kNotes};

constexpr std::string_view kSeeNote = "Смотри пояснительную записку";

// Comparing with four literals avoids std::isspace, which is undefined for the negative char
// values non-ASCII bytes may have.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Where `words` ends when `text` holds it from `at` on, as a whole, a blank
// of it matching any run of blanks and line breaks; npos when it does not.
std::size_t EndOfWords(std::string_view text, std::size_t at, std::string_view words) {
    for (std::size_t w = 0; w < words.size(); ++w) {
        if (at >= text.size()) return std::string_view::npos;
        // At least one blank is required, so words run together in the text do not match. The
        // whole run is consumed here, and a line break inside a note does no harm.
        if (words[w] == ' ') {
            if (!IsBlank(text[at])) return std::string_view::npos;
            while (at < text.size() && IsBlank(text[at])) ++at;
            continue;
        }
        if (text[at++] != words[w]) return std::string_view::npos;
    }
    // The match must end at a blank or at the end of the text: a note ending in "разделу 2" is not
    // found in "разделу 21".
    return at == text.size() || IsBlank(text[at]) ? at : std::string_view::npos;
}

// The text after the lines of a notes block it begins with, in their order
// (a line it lacks passed over).
std::string_view AfterNotes(std::string_view text, const NotesLayout &layout) {
    std::size_t at = 0;
    auto skipBlanks = [&] {
        while (at < text.size() && IsBlank(text[at])) ++at;
    };
    skipBlanks();
    // One pass, moving on only at a match. With note 02 ahead of 01, 01 fails first, 02 is cut
    // off, and 01 stays in the result. Under IH a text starting with note 00 matches nothing and
    // loses only its leading blanks.
    for (const Note &note : layout.list)
        for (const std::string_view line : {note.text, kSeeNote})
            if (const std::size_t end = EndOfWords(text, at, line); end != std::string_view::npos) {
                at = end;
                skipBlanks();
            }
    // The result is a view into the caller's text, empty when the notes were all it held.
    return text.substr(at);
}

std::vector<std::string> NotesBlock(const NotesLayout &layout) {
    std::vector<std::string> lines{BeginForm(layout.notes)};
    int place = 0;
    for (const Note &note : layout.list) {
        // The place counts from 1 within the variant's own list: code "01" is number 1 for IH but
        // 2 for JH.
        const std::string number = IntToStr(++place);
        lines.push_back(ValueLine({note.code, note.text, number, "1", ""}));
        lines.push_back(ValueLine({note.code, kSeeNote, number, "0", "1"}));
    }
    lines.push_back(EndForm(layout.notes, layout.notesEnd));
    lines.push_back(BeginForm(layout.sign));
    lines.push_back(ValueLine({"0"}));
    lines.push_back(EndForm(layout.sign, layout.signEnd));
    return lines;
}

// Written out line by line as it stands, so the quotes and the blanks inside them belong to the
// output.
constexpr std::string_view kNoData[] = {
    "BEGIN_FORM F202R2 FULL",
    "END_FORM F202R2 0",
    "BEGIN_FORM NOTEK FULL",
    "END_FORM NOTEK 0",
    "BEGIN_FORM PRIZ_IH FULL",
    R"("0")",
    "END_FORM PRIZ_IH 125",
    "BEGIN_FORM KIH_PROT FULL",
    R"("**Раздел 1. Заполнение поля ОКАТО")",
    R"("**Раздел 1. Контроль - символ 35  c символом 70 предыдущего месяца ")",
    R"("**Раздел 1. Контроль 2 арифметический")",
    R"("**Раздел 1. Контроль ОКАТО по коду ТУ")",
    R"("**Раздел 2. Заполнение поля ОКАТО")",
    R"("**Раздел 2. Контроль 2 арифметический")",
    R"("**Контроль заполнения формы пояснений")",
    R"("**Заполнение реквизитов ОЭС")",
    R"("**Контроль Признак контроля формы или расчет показателей")",
    R"("**Контроль формата Реквизиты формата СОД ЕИСПД")",
    "END_FORM KIH_PROT 9120",
};
static_assert(std::size(kNoData) == 19);

}  // namespace

std::span<const GridRow> Grid() { return kGrid; }

// An empty result tells callers to skip the cell. Every column but Receipt takes the expenditure
// names, which the third block never needs, as it holds only symbols.
std::string_view ElementOf(const GridCell &cell, GridColumn column, const GridNames &names) {
    const bool receipt = column == GridColumn::Receipt;
    switch (cell.kind) {
        case CellKind::Symbol: return cell.text;
        case CellKind::Total: return receipt ? names.receiptTotal : names.expenditureTotal;
        case CellKind::Balance: return receipt ? names.receiptBalance : names.expenditureBalance;
        case CellKind::None:
        case CellKind::Header: break;
    }
    return {};
}

// "_02" becomes "02" and "_100" becomes "100"; other kinds give their text unchanged.
std::string_view LabelOf(const GridCell &cell) {
    return cell.kind == CellKind::Symbol ? cell.text.substr(1) : cell.text;
}

// These wrappers bind a layout, giving the plain function signatures that Variant's pointers need.
std::vector<std::string> NotesBlockIH() { return NotesBlock(kNotesIH); }
std::vector<std::string> NotesBlockJH() { return NotesBlock(kNotesJH); }
std::string_view AfterNotesIH(std::string_view text) { return AfterNotes(text, kNotesIH); }
std::string_view AfterNotesJH(std::string_view text) { return AfterNotes(text, kNotesJH); }
std::span<const std::string_view> NoDataSections() { return kNoData; }

}  // namespace quarnxml::form0409202
