// Every form key with its converters, one line per key: the one place a
// form is connected. A form lives in a folder of its own, forms/<form>/
// (named as its corpus folder: 0409024, 800I), its descriptor in
// forms/<form>/form<form>.cpp in the namespace quarnxml::form<form> (lower
// case), declared in its header; its variants and sub-forms are in the same
// folder, and what several forms share is in forms/shared/. To connect a
// form, include its header here and add its key's line at the end, with the
// descriptor in each direction it converts.
//
// The lines stand in the order the forms came: the form code table is the
// codes of each line's text-to-XML descriptor in this order, and the refusal
// of an unknown XML report names their numbers so.
#include "core/dispatch_table.h"

#include "forms/0409024/form0409024.h"
#include "forms/0409257/form0409257.h"
#include "forms/0409258/form0409258.h"
#include "forms/0409316/form0409316.h"
#include "forms/0409401/form0409401.h"
#include "forms/0409402/form0409402.h"
#include "forms/0409404/form0409404.h"
#include "forms/0409708/form0409708.h"
#include "forms/0409714/form0409714.h"
#include "forms/0409715/form0409715.h"
#include "forms/0409801/form0409801.h"
#include "forms/0409815/form0409815.h"
#include "forms/0409816/form0409816.h"
#include "forms/0409817/form0409817.h"
#include "forms/0409818/form0409818.h"
#include "forms/0409025/form0409025.h"
#include "forms/0409122/form0409122.h"
#include "forms/0409202/form0409202.h"
#include "forms/0409260/form0409260.h"
#include "forms/0409070/form0409070.h"
#include "forms/0409155/form0409155.h"
#include "forms/0409157/form0409157.h"
#include "forms/0409301/form0409301.h"
#include "forms/0409302/form0409302.h"
#include "forms/0409345/form0409345.h"
#include "forms/0409354/form0409354.h"
#include "forms/0409406/form0409406.h"
#include "forms/0409410/form0409410.h"
#include "forms/0409212/form0409212.h"
#include "forms/0409251/form0409251.h"
#include "forms/0409901/form0409901.h"
#include "forms/0409102/form0409102.h"
#include "forms/0409110/form0409110.h"
#include "forms/0409115/form0409115.h"
#include "forms/0409119/form0409119.h"
#include "forms/0409118/form0409118.h"
#include "forms/0409123/form0409123.h"
#include "forms/0409126/form0409126.h"
#include "forms/0409127/form0409127.h"
#include "forms/0409117/form0409117.h"
#include "forms/0409250/form0409250.h"
#include "forms/0409501/form0409501.h"
#include "forms/0409906/form0409906.h"
#include "forms/0409907/form0409907.h"
#include "forms/0409908/form0409908.h"
#include "forms/0409603/form0409603.h"
#include "forms/0409608/form0409608.h"
#include "forms/0409639/form0409639.h"
#include "forms/0409652/form0409652.h"
#include "forms/0409703/form0409703.h"
#include "forms/0409706/form0409706.h"
#include "forms/0409707/form0409707.h"
#include "forms/0409709/form0409709.h"
#include "forms/0409710/form0409710.h"
#include "forms/800I/form0409634.h"
#include "forms/800I/form800i.h"
#include "forms/800I/form8005.h"
#include "forms/800P/form800p.h"
#include "forms/800P/form8008.h"
#include "forms/800P/form8013.h"
#include "forms/AFL/formAFL.h"
#include "forms/BICSW/formBICSW.h"
#include "forms/UP1/formUP1.h"
#include "forms/UP2/formUP2.h"
#include "forms/UP3/formUP3.h"
#include "forms/UP4/formUP4.h"
#include "forms/UP5B/formUP5B.h"
#include "forms/UP6/formUP6.h"
#include "forms/UPN1/formUPN1.h"
#include "forms/UPN2/formUPN2.h"

#include <iterator>

namespace quarnxml {
namespace {

// key, text-to-XML descriptor, XML-to-text descriptor, the document behind; in the order the forms
// came, not by key.
constexpr DispatchRow kDispatchRows[] = {
    {345,    &form0409345::kForm0409345,   &form0409345::kForm0409345},
    {115,    &form0409115::kForm0409115,   &form0409115::kForm0409115},
    {1151,   &form0409115::kForm0409115EL, &form0409115::kForm0409115EL},
    {1152,   &form0409115::kForm0409115MN, &form0409115::kForm0409115MN},
    {119,    &form0409119::kForm0409119,   &form0409119::kForm0409119},
    {155,    &form0409155::kForm0409155,   &form0409155::kForm0409155},
    {1551,   &form0409155::kForm0409155D,  &form0409155::kForm0409155D},
    {652,    &form0409652::kForm0409652,   &form0409652::kForm0409652},
    {6521,   nullptr,                      &form0409652::kForm0409652D},
    {354,    &form0409354::kForm0409354,   &form0409354::kForm0409354},
    {707,    &form0409707::kForm0409707,   &form0409707::kForm0409707},
    {709,    &form0409709::kForm0409709,   &form0409709::kForm0409709},
    {710,    &form0409710::kForm0409710,   &form0409710::kForm0409710},
    {102,    &form0409102::kForm0409102,   &form0409102::kForm0409102},
    {1021,   &form0409102::kForm0409102ZJ, &form0409102::kForm0409102ZJ},
    {1022,   &form0409102::kForm0409102JS, &form0409102::kForm0409102JS},
    {70,     &form0409070::kForm0409070,   &form0409070::kForm0409070},
    {117,    &form0409117::kForm0409117,   &form0409117::kForm0409117},
    {1171,   &form0409117::kForm0409117XK, &form0409117::kForm0409117XK},
    {1172,   &form0409117::kForm0409117KR, &form0409117::kForm0409117KR},
    {1173,   &form0409117::kForm0409117NJ, &form0409117::kForm0409117NJ},
    {1174,   &form0409117::kForm0409117OJ, &form0409117::kForm0409117OJ},
    {1175,   &form0409117::kForm0409117BK, &form0409117::kForm0409117BK},
    {157,    &form0409157::kForm0409157,   &form0409157::kForm0409157},
    {1571,   &form0409157::kForm0409157EM, &form0409157::kForm0409157EM},
    {501,    &form0409501::kForm0409501,   &form0409501::kForm0409501},
    {5011,   &form0409501::kForm0409501DD, &form0409501::kForm0409501DD},
    {5012,   &form0409501::kForm0409501A,  &form0409501::kForm0409501A},
    {5013,   &form0409501::kForm0409501B,  &form0409501::kForm0409501B},
    {110,    &form0409110::kForm0409110,   &form0409110::kForm0409110},
    {1101,   &form0409110::kForm0409110SK, &form0409110::kForm0409110SK},
    {1102,   &form0409110::kForm0409110DO, &form0409110::kForm0409110DO},
    {251,    &form0409251::kForm0409251,   &form0409251::kForm0409251},
    {250,    &form0409250::kForm0409250,   &form0409250::kForm0409250},
    {212,    &form0409212::kForm0409212,   &form0409212::kForm0409212},
    {639,    &form0409639::kForm0409639,   &form0409639::kForm0409639},
    {901,    &form0409901::kForm0409901,   &form0409901::kForm0409901},
    {402,    &form0409402::kForm0409402,   &form0409402::kForm0409402},
    {708,    &form0409708::kForm0409708,   &form0409708::kForm0409708},
    {24,     &form0409024::kForm0409024,   &form0409024::kForm0409024},
    {401,    &form0409401::kForm0409401,   &form0409401::kForm0409401},
    {714,    &form0409714::kForm0409714,   &form0409714::kForm0409714},
    {818,    &form0409818::kForm0409818,   &form0409818::kForm0409818},
    {8002,   &form800i::kForm800I,         &form800i::kForm800I, &form800i::kForm0409634},
    {8005,   &form800i::kForm8005,         &form800i::kForm8005},
    {258,    &form0409258::kForm0409258,   &form0409258::kForm0409258},
    {715,    &form0409715::kForm0409715,   &form0409715::kForm0409715},
    {404,    &form0409404::kForm0409404,   &form0409404::kForm0409404},
    {257,    &form0409257::kForm0409257,   &form0409257::kForm0409257},
    {815,    &form0409815::kForm0409815,   &form0409815::kForm0409815},
    {8151,   &form0409815::kForm0409815S,  &form0409815::kForm0409815S},
    {8000,   &form800p::kForm800P,         &form800p::kForm800P},
    {8013,   &form800p::kForm8013,         &form800p::kForm8013},
    {8008,   &form800p::kForm8008,         &form800p::kForm8008},
    {608,    &form0409608::kForm0409608,   &form0409608::kForm0409608},
    {406,    &form0409406::kForm0409406,   &form0409406::kForm0409406},
    {906,    &form0409906::kForm0409906,   &form0409906::kForm0409906},
    {907,    &form0409907::kForm0409907,   &form0409907::kForm0409907},
    {908,    &form0409908::kForm0409908,   &form0409908::kForm0409908},
    {202,    &form0409202::kForm0409202,   &form0409202::kForm0409202},
    {603,    &form0409603::kForm0409603,   &form0409603::kForm0409603},
    {6031,   &form0409603::kForm0409603D,  &form0409603::kForm0409603D},
    {6032,   &form0409603::kForm0409603A,  &form0409603::kForm0409603A},
    {6033,   &form0409603::kForm0409603B,  &form0409603::kForm0409603B},
    {123,    &form0409123::kForm0409123,   &form0409123::kForm0409123},
    {1231,   &form0409123::kForm0409123AN, &form0409123::kForm0409123AN},
    {1232,   &form0409123::kForm0409123SP, &form0409123::kForm0409123SP},
    {122,    &form0409122::kForm0409122,   &form0409122::kForm0409122},
    {126,    &form0409126::kForm0409126,   &form0409126::kForm0409126},
    {301,    &form0409301::kForm0409301,   &form0409301::kForm0409301},
    {302,    &form0409302::kForm0409302,   &form0409302::kForm0409302},
    {703,    &form0409703::kForm0409703,   &form0409703::kForm0409703},
    {410,    &form0409410::kForm0409410,   &form0409410::kForm0409410},
    {118,    &form0409118::kForm0409118,   &form0409118::kForm0409118},
    {1181,   &form0409118::kForm0409118KO, &form0409118::kForm0409118KO},
    {1182,   &form0409118::kForm0409118FL, &form0409118::kForm0409118FL},
    {127,    &form0409127::kForm0409127,   &form0409127::kForm0409127},
    {5555,   &formup1::kFormUP1,           &formup1::kFormUP1},
    {260,    &form0409260::kForm0409260,   &form0409260::kForm0409260},
    {4444,   &formup2::kFormUP2,           &formup2::kFormUP2},
    {5559,   &formup4::kFormUP4A,          &formup4::kFormUP4A},
    {5560,   &formup4::kFormUP4B,          &formup4::kFormUP4B},
    {4449,   &formup4::kFormUP5A,          &formup4::kFormUP5A},
    {4450,   &formup5b::kFormUP5B,         &formup5b::kFormUP5B},
    {3339,   &formup3::kFormUP3A,          &formup3::kFormUP3A},
    {3340,   &formup3::kFormUP3B,          &formup3::kFormUP3B},
    {2229,   &formupn2::kFormUPN2,         &formupn2::kFormUPN2},
    {1119,   &formupn1::kFormUPN1,         &formupn1::kFormUPN1},
    {51,     &formafl::kFormAFL,           &formafl::kFormAFL},
    {25,     &form0409025::kForm0409025,   nullptr},
    {3161,   &form0409316::kForm0409316,   nullptr},
    {3162,   &form0409316::kForm0409316KN, nullptr},
    {6666,   &formup6::kFormUP6,           &formup6::kFormUP6},
    {816,    &form0409816::kForm0409816,   nullptr},
    {8161,   &form0409816::kForm0409816S,  nullptr},
    {801,    &form0409801::kForm0409801,   &form0409801::kForm0409801},
    {706,    &form0409706::kForm0409706,   nullptr},
    {29393,  &formbicsw::kFormBICSW,       nullptr},
    {817,    &form0409817::kForm0409817,   nullptr},
};

// Gives false at the first pair of rows with an equal key. The function and the table it reads are
// both constexpr, so the static_assert below can run it in the compiler and it costs nothing at
// run time. Only the numbers in the key column are compared: 115, 1151 and 1152 stand for related
// documents, yet each counts as a key of its own. The key field inside a descriptor is not
// compared with the key of its row, so the two have to be kept in step by hand, as 2229 is here
// and in kFormUPN2.
constexpr bool EachKeyOnce() {
    // A row is compared only with the rows after it, so a pair is looked at once and a row never
    // meets itself; with j starting at 0, row i would equal itself and any table would be refused.
    // Traced from the top: i = 0 has key 345 and meets 115, 1151, 1152 and so on down to 817, then
    // i = 1 has key 115 and starts at 1151. For the last row j begins at the size of the table, so
    // the inner loop does not run and no index leaves the array. The work grows with the square of
    // the row count.
    for (std::size_t i = 0; i < std::size(kDispatchRows); ++i)
        for (std::size_t j = i + 1; j < std::size(kDispatchRows); ++j)
            if (kDispatchRows[i].key == kDispatchRows[j].key) return false;
    // Reached only when no pair matched, so true speaks for the whole table and not just for
    // neighbouring rows. The answer does not depend on the order of the rows, which matters
    // because they are not sorted: 70 stands after 1022, and 51 after 1119. A binary search by key
    // would therefore not work on this table as it stands. Null descriptors play no part in the
    // check either: row 6521, with no text-to-XML descriptor, and rows such as 25 and 816, with no
    // XML-to-text one, occupy their keys like the others.
    return true;
}
// A repeated key stops the build here, before a lookup by key could become ambiguous. The message
// does not say which key it was, so look first at the row added last. Because a key has a single
// row, both directions of a form belong on that row: to give key 25 a conversion from XML to text,
// replace its nullptr with the descriptor. A second row such as 25 with nullptr and a descriptor
// would fail this check, even though the two rows would not overlap in what they convert.
static_assert(EachKeyOnce(), "each key has one dispatch row");
}  // namespace

// Hands out a view of the table, not a copy. The array has static storage, so the span stays valid
// for the whole run and may be kept, and its elements are const, so a caller cannot change a row
// through it. The rows come in table order, starting with key 345. Either descriptor pointer may
// be null and has to be tested before use: the first is null for 6521, the second for 25, 3161,
// 3162, 816, 8161, 706, 29393 and 817. Only row 8002 names a fourth value, the document behind;
// the other rows leave it at its default.
std::span<const DispatchRow> DispatchRows() { return kDispatchRows; }

}  // namespace quarnxml
