// The layout of form 0409250 in both formats, one row per metadata version:
// which XML elements each line of the sections F250_1, F250_2 and F250_3
// comes from, how many figure columns it carries, its labels and its tag
// columns (the trailing values that tell every kind of line apart). The
// XML-to-text reader walks this description; the text-to-XML writer picks
// lines by the same tags and writes the same elements.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace quarnxml::form0409250 {

// --- What every version shares ---------------------------------------------

inline constexpr std::string_view kRoot = "Ф0409250";
inline constexpr std::string_view kData = "Ф0409250Данные250";  // path of the data element
inline constexpr std::string_view kNamespacePrefix = "urn:cbr-ru:rep0409250:";

// Section 1 elements under the data element; the territory element (ОКАТО2 or
// ОКАТО5, named in the version's row) stands inside the first two.
inline constexpr std::string_view kS1Territories = "Раздел1";
inline constexpr std::string_view kS1TerritoryTotals = "Раздел1_Итого_КО_по_ОКАТО";
inline constexpr std::string_view kPhysical = "ФЛ";
inline constexpr std::string_view kLegal = "ЮЛ";
inline constexpr std::string_view kPaymentSystem = "КодПС";
inline constexpr std::string_view kKoLeaf = "Раздел_ИтогоКО";  // the credit organisation's total, sections 1 to 3
// The credit organisation's totals by card kind; its settlement-card element
// stands right after the territory totals.
inline constexpr std::string_view kS1ByCardKind = "Раздел1_Итого_КО_по_видам_карт";
inline constexpr std::string_view kSettlementElement = "РАСЧ";
inline constexpr std::string_view kCreditElement = "КРЕДИТ";
inline constexpr std::string_view kPrepaidElement = "ПРЕДОПЛАЧ";

// Section 2 and 3 elements under the data element.
inline constexpr std::string_view kS2Territories = "Раздел2";
inline constexpr std::string_view kS2Ko = "Раздел2_Итого_КО";
inline constexpr std::string_view kS2Contactless = "Раздел2_Беск_Техн";
inline constexpr std::string_view kS2ContactlessLeaf = "БескТехнРаздел2";
inline constexpr std::string_view kS3Territories = "Раздел3_П1-3";
inline constexpr std::string_view kS3Subsection = "ПодразделРаздела3";  // the element marked by its value
inline constexpr std::string_view kS3ElementPrefix = "Подраздел";       // "Подраздел1" .. "Подраздел3"
inline constexpr std::string_view kS3Sub4 = "Раздел3_П4";
inline constexpr std::string_view kS3Sub4Total = "Раздел3_П4_Итого";
inline constexpr std::string_view kS3Sub4TotalLeaf = "Подраздел4_Итого";
inline constexpr std::string_view kS3Ko = "Раздел3_Итого_КО";

// Section names.
inline constexpr std::string_view kF1 = "F250_1";
inline constexpr std::string_view kF2 = "F250_2";
inline constexpr std::string_view kF3 = "F250_3";
inline constexpr std::string_view kTip = "TIP_250";
inline constexpr std::string_view kPeriod = "PERIOD_AZ";
// The kind that TIP_250 "Квартальная" stands for.
inline constexpr std::string_view kQuarterlyKind = "Отчет КО(Ф)";
inline constexpr std::string_view kNote = "F250_PZ";
inline constexpr std::string_view kFtx4 = "F250_FTX4";

// F250_1 labels and blocks (the block is the third tag column).
inline constexpr std::string_view kPhysicalLabel = "Физические лица.";
inline constexpr std::string_view kLegalLabel = "Юридические лица.";
inline constexpr std::string_view kPhysicalTotalLabel = "Итого по физическим лицам";
inline constexpr std::string_view kLegalTotalLabel = "Итого по юридическим лицам";
inline constexpr std::string_view kTerritoryTotalLabel = "Итого по территории";
inline constexpr std::string_view kNoIssuerLabel = "КО не является эмитентом";
enum Block1 : char {
    kB1Heading = '1',
    kB1PhysicalRows = '2',
    kB1PhysicalTotal = '3',
    kB1LegalRows = '4',
    kB1LegalTotal = '5',
    kB1TerritoryTotals = '6',
    kB1Ko = '7',
    kB1NoIssuer = '8',
};
// Person types (the second tag column of F250_1).
inline constexpr std::string_view kPhysicalType = "1";
inline constexpr std::string_view kLegalType = "2";

// A tag column of one character ('1') as the value it is.
constexpr std::string_view Tag(char c) {
    constexpr std::string_view kDigits = "0123456789";
    return kDigits.substr(static_cast<std::size_t>(c - '0'), 1);
}

// The line kind, the tag after the block: a block's main or first line, a
// further line (its continuation mark "1"), a total.
inline constexpr std::string_view kMainLine = "1";
inline constexpr std::string_view kFurtherLine = "0";
inline constexpr std::string_view kTotalLine = "2";
inline constexpr std::string_view kContinued = "1";

// F250_2 labels; tags are block, line kind and continuation mark. A
// territory's first payment system stands on its heading line, its total
// has line kind "2"; the credit organisation's contactless line follows its
// total with line kind "2".
inline constexpr std::string_view kS2ContactlessLabel = "из них устройства с использованием бесконтактных технологий";
inline constexpr std::string_view kS2NoDataLabel = "Отсутствует информация по второму разделу";
enum Block2 : char {
    kB2Territory = '1',
    kB2Ko = '2',
    kB2NoData = '3',
};
inline constexpr std::string_view kS2ContactlessLine = "2";

// F250_3 labels; tags are subsection, block, line kind and continuation mark.
// Subsection s (1 to 3) of a territory has block s + 1, subsection 4 block 6.
enum Block3 : char {
    kB3Heading = '1',
    kB3TerritoryTotal = '5',
    kB3Sub4 = '6',
    kB3Ko = '7',
    kB3NoData = '8',
};
constexpr char SubsectionBlock(int s) { return static_cast<char>('1' + s); }
inline constexpr std::array<std::string_view, 3> kS3SubsectionLabels = {"Подраздел 1.", "Подраздел 2.",
                                                                         "Подраздел 3."};
inline constexpr std::array<std::string_view, 4> kS3SubsectionTotalLabels = {
    "Итого по подразделу 1", "Итого по подразделу 2", "Итого по подразделу 3", "Итого по подразделу 4"};
inline constexpr std::string_view kS3NoDataLabel = "Отсутствует информация по третьему разделу";

// The empty-section lines of a section-1 width of 33 values, 19 and 25: a
// text report that holds each once, anywhere in its lines, has no data.
inline constexpr std::array<std::string_view, 3> kNoDataMarkers = {
    R"("","","","","КО не является эмитентом","","","","","","","","","","","","","","","","","","","","","","","","","","8","1","")",
    R"("","","","","Отсутствует информация по второму разделу","","","","","","","","","","","","3","1","")",
    R"("","","","","Отсутствует информация по третьему разделу","","","","","","","","","","","","","","","","","","8","1","")",
};

// The credit organisation's elements of section 1 in the order the XML holds
// them (a version writes those its credit-organisation lines name).
inline constexpr std::array<std::string_view, 4> kS1KoWrappers = {kS1ByCardKind, "Раздел1_Итого_КО",
                                                                   "Раздел_1_Справочно", "Раздел1_Беск_Техн"};

// The fixed explanatory-note line of F250_PZ.
inline constexpr std::array<std::string_view, 6> kNoteLine = {
    "PR", "000", "Пояснение смотри пояснительную записку", "5", "1", ""};

// --- What differs by version -----------------------------------------------

// One card kind of a card block (a payment system, a territory total, the
// credit organisation): the element its figures come from, the line's label
// and two of its tags. Lines follow in table order.
struct CardKind {
    std::string_view element;    // "РАСЧ", under the block's element
    std::string_view label;      // value 5
    std::string_view cardKind;   // first tag column
    std::string_view lineKind;   // fourth tag column
    bool onlyIfPresent = false;  // a line only where the element exists
};

// One line of the credit organisation's totals at the end of F250_1.
struct KoLine {
    std::string_view wrapper;  // element in the data element
    std::string_view leaf;     // element in the wrapper
    std::string_view label;
    std::string_view cardKind;
    std::string_view lineKind;
    bool onlyIfPresent = false;
};

struct Section1 {
    int figures = 0;  // Р1_Графа4 onward
    std::span<const CardKind> physical;  // per payment system of physical persons
    std::span<const CardKind> legal;     // per payment system of legal persons
    // Children of a territory-total element; its own line (card kind "0",
    // line kind "1") comes first.
    std::span<const CardKind> territory;
    std::span<const KoLine> ko;
    // The territory's ЮЛ node closes the range of the last payment system of
    // physical persons (otherwise the territory's last node does).
    bool legalClosesPhysical = false;
    int noIssuerValues = 0;  // the no-issuer line need not have the section's width
    // Text to XML: each credit-card row of legal persons is followed by an
    // empty ПРЕДОПЛАЧ, which XML to text does not read.
    bool legalFixedPrepaid = false;
};

struct Section2 {
    int figures = 0;           // Р2_Графа4 onward
    std::string_view koLabel;  // the credit organisation's total
    bool contactless = false;  // the line of Раздел2_Беск_Техн
    // Text to XML: a territory's line is the one where its tags first occur
    // at the line's end, not any line ending with them.
    bool territoryByFirstOccurrence = false;
};

struct Section3 {
    int figures = 0;  // Р3_Графа4 onward
    // Subsections 1 to 3 are ПодразделРаздела3 elements told apart by their
    // value; otherwise elements Подраздел1 to Подраздел3.
    bool subsectionsByMark = false;
    std::string_view sub4Label;  // value 3 of subsection 4's first row
    std::string_view koLabel;
    // Text to XML: values written as no attribute, like an empty one, in the
    // territory element and in the rows of subsections 1 to 3 and of the
    // credit organisation (empty: none but the empty value).
    std::string_view territoryOmits = "___";
    std::string_view rowsOmit;
};

// The sections after F250_3.
struct Closing {
    bool tip = false;     // TIP_250, the periodicity word
    bool period = false;  // PERIOD_AZ, report kind and periodicity
    bool note = false;    // F250_PZ, the fixed note line
    bool noData = false;  // F250_FTX4, why the report has no data
};

struct Layout {
    std::string_view ns;         // the whole namespace
    std::string_view territory;  // the territory element of every section
    Section1 s1;
    Section2 s2;
    Section3 s3;
    Closing closing;
    // Text to XML: a section of no more than one line gives its empty
    // wrapper element, not nothing.
    bool shortSectionWrappers = false;
    // Text to XML: the version is written as the version of this namespace.
    std::string_view writtenAs;
};

// Values of one line, tags included.
constexpr int Section1Values(const Layout &l) { return 5 + l.s1.figures + 5; }
constexpr int Section2Values(const Layout &l) { return 5 + l.s2.figures + 3; }
constexpr int Section3Values(const Layout &l) { return 5 + l.s3.figures + 4; }

// The line of each section without data in a version's widths: section 1's
// no-issuer line, then sections 2 and 3 their no-information lines.
std::array<std::string, 3> NoDataLines(const Layout &l);

// Every row, oldest version first: a version's row is its layout.
extern const Layout kLayoutRows[8];
std::span<const Layout> Layouts();
// The row of a namespace; nullptr when none.
const Layout *FindLayout(std::string_view ns);

}  // namespace quarnxml::form0409250
