// Every form key with its converters, one line per key. A form is one
// descriptor in forms/<subsystem>/form0409NNN.cpp (for a form without a
// number, the form's name in place of 0409NNN), declared in its header; to
// connect it, include that header here and put the descriptor in place of
// nullptr on its key's line, in each direction it converts. Keys that share
// an entry name it on each of their lines.
#include "core/dispatch_table.h"

#include "forms/first_generation/form0409024.h"
#include "forms/first_generation/form0409257.h"
#include "forms/first_generation/form0409258.h"
#include "forms/first_generation/form0409316.h"
#include "forms/first_generation/form0409401.h"
#include "forms/first_generation/form0409402.h"
#include "forms/first_generation/form0409404.h"
#include "forms/first_generation/form0409708.h"
#include "forms/first_generation/form0409714.h"
#include "forms/first_generation/form0409715.h"
#include "forms/first_generation/form0409801.h"
#include "forms/first_generation/form0409815.h"
#include "forms/first_generation/form0409816.h"
#include "forms/first_generation/form0409817.h"
#include "forms/first_generation/form0409818.h"
#include "forms/form0409025_901/form0409025.h"
#include "forms/form0409025_901/form0409122.h"
#include "forms/form0409025_901/form0409202.h"
#include "forms/form0409025_901/form0409260.h"
#include "forms/form0409070_410/form0409070.h"
#include "forms/form0409070_410/form0409155.h"
#include "forms/form0409070_410/form0409157.h"
#include "forms/form0409070_410/form0409301.h"
#include "forms/form0409070_410/form0409302.h"
#include "forms/form0409070_410/form0409345.h"
#include "forms/form0409070_410/form0409354.h"
#include "forms/form0409070_410/form0409406.h"
#include "forms/form0409070_410/form0409410.h"
#include "forms/form0409025_901/form0409212.h"
#include "forms/form0409025_901/form0409251.h"
#include "forms/form0409025_901/form0409901.h"
#include "forms/form0409102/form0409102.h"
#include "forms/form0409110_127/form0409110.h"
#include "forms/form0409110_127/form0409115.h"
#include "forms/form0409110_127/form0409119.h"
#include "forms/form0409118/form0409118.h"
#include "forms/form0409110_127/form0409123.h"
#include "forms/form0409110_127/form0409126.h"
#include "forms/form0409110_127/form0409127.h"
#include "forms/form0409117/form0409117.h"
#include "forms/form0409250/form0409250.h"
#include "forms/form0409501_908/form0409501.h"
#include "forms/form0409603_652/form0409603.h"
#include "forms/form0409603_652/form0409608.h"
#include "forms/form0409603_652/form0409639.h"
#include "forms/form0409603_652/form0409652.h"
#include "forms/form0409703_710/form0409703.h"
#include "forms/form0409703_710/form0409706.h"
#include "forms/form0409703_710/form0409707.h"
#include "forms/form0409703_710/form0409709.h"
#include "forms/form0409703_710/form0409710.h"
#include "forms/form800i/form800i.h"
#include "forms/form800i/form8005.h"
#include "forms/form800p/form800p.h"
#include "forms/form800p_variants/form8008.h"
#include "forms/form800p_variants/form8013.h"
#include "forms/up_afl_bicsw/formAFL.h"
#include "forms/up_afl_bicsw/formBICSW.h"
#include "forms/up_afl_bicsw/formUP1.h"
#include "forms/up_afl_bicsw/formUP2.h"
#include "forms/up_afl_bicsw/formUP3.h"
#include "forms/up_afl_bicsw/formUP4.h"
#include "forms/up_afl_bicsw/formUP5B.h"
#include "forms/up_afl_bicsw/formUP6.h"
#include "forms/up_afl_bicsw/formUPN1.h"
#include "forms/up_afl_bicsw/formUPN2.h"

#include <algorithm>
#include <iterator>

namespace quarnxml {
namespace {

// key, text-to-XML entry and descriptor, XML-to-text entry and descriptor.
constexpr DispatchRow kDispatchRows[] = {
    {24,     "QuarnToXml24",    &kForm0409024,    "XmlToQuarn24",   &kForm0409024},
    {25,     "QuarnToXml25",    &kForm0409025,    "",               nullptr},
    {51,     "QuarnToXml51",    &kFormAFL,        "XmlToQuarn51",   &kFormAFL},
    {70,     "QuarnToXml70",    &kForm0409070,    "XmlToQuarn70",   &kForm0409070},
    {102,    "QuarnToXml102",   &kForm0409102,    "XmlToQuarn102",  &kForm0409102},
    {110,    "QuarnToXml110",   &kForm0409110,    "XmlToQuarn110",  &kForm0409110},
    {115,    "QuarnToXml115",   &kForm0409115,    "XmlToQuarn115",  &kForm0409115},
    {117,    "QuarnToXml117",   &kForm0409117,    "XmlToQuarn117",  &kForm0409117},
    {118,    "QuarnToXml118",   &kForm0409118,    "XmlToQuarn118",  &kForm0409118},
    {119,    "QuarnToXml119",   &kForm0409119,    "XmlToQuarn119",  &kForm0409119},
    {122,    "QuarnToXml122",   &kForm0409122,    "XmlToQuarn122",  &kForm0409122},
    {123,    "QuarnToXml123",   &kForm0409123,    "XmlToQuarn123",  &kForm0409123},
    {126,    "QuarnToXml126",   &kForm0409126,    "XmlToQuarn126",  &kForm0409126},
    {127,    "QuarnToXml127",   &kForm0409127,    "XmlToQuarn127",  &kForm0409127},
    {155,    "QuarnToXml155",   &kForm0409155,    "XmlToQuarn155",  &kForm0409155},
    {157,    "QuarnToXml157",   &kForm0409157,    "XmlToQuarn157",  &kForm0409157},
    {202,    "QuarnToXml202",   &kForm0409202,    "XmlToQuarn202",  &kForm0409202},
    {212,    "QuarnToXml212",   &kForm0409212,    "XmlToQuarn212",  &kForm0409212},
    {250,    "QuarnToXml250",   &kForm0409250,    "XmlToQuarn250",  &kForm0409250},
    {251,    "QuarnToXml251",   &kForm0409251,    "XmlToQuarn251",  &kForm0409251},
    {257,    "QuarnToXml257",   &kForm0409257,    "XmlToQuarn257",  &kForm0409257},
    {258,    "QuarnToXml258",   &kForm0409258,    "XmlToQuarn258",  &kForm0409258},
    {260,    "QuarnToXml260",   &kForm0409260,    "XmlToQuarn260",  &kForm0409260},
    {301,    "QuarnToXml301",   &kForm0409301,    "XmlToQuarn301",  &kForm0409301},
    {302,    "QuarnToXml302",   &kForm0409302,    "XmlToQuarn302",  &kForm0409302},
    {345,    "QuarnToXml345",   &kForm0409345,    "XmlToQuarn345",  &kForm0409345},
    {354,    "QuarnToXml354",   &kForm0409354,    "XmlToQuarn354",  &kForm0409354},
    {401,    "QuarnToXml401",   &kForm0409401,    "XmlToQuarn401",  &kForm0409401},
    {402,    "QuarnToXml402",   &kForm0409402,    "XmlToQuarn402",  &kForm0409402},
    {404,    "QuarnToXml404",   &kForm0409404,    "XmlToQuarn404",  &kForm0409404},
    {406,    "QuarnToXml406",   &kForm0409406,    "XmlToQuarn406",  &kForm0409406},
    {410,    "QuarnToXml410",   &kForm0409410,    "XmlToQuarn410",  &kForm0409410},
    {501,    "QuarnToXml501",   &kForm0409501,    "XmlToQuarn501",  &kForm0409501},
    {603,    "QuarnToXml603",   &kForm0409603,    "XmlToQuarn603",  &kForm0409603},
    {608,    "QuarnToXml608",   &kForm0409608,    "XmlToQuarn608",  &kForm0409608},
    {639,    "QuarnToXml639",   &kForm0409639,    "XmlToQuarn639",  &kForm0409639},
    {652,    "QuarnToXml652",   &kForm0409652,    "XmlToQuarn652",  &kForm0409652},
    {703,    "QuarnToXml703",   &kForm0409703,    "XmlToQuarn703",  &kForm0409703},
    {706,    "QuarnToXml706",   &kForm0409706,    "",               nullptr},
    {707,    "QuarnToXml707",   &kForm0409707,    "XmlToQuarn707",  &kForm0409707},
    {708,    "QuarnToXml708",   &kForm0409708,    "XmlToQuarn708",  &kForm0409708},
    {709,    "QuarnToXml709",   &kForm0409709,    "XmlToQuarn709",  &kForm0409709},
    {710,    "QuarnToXml710",   &kForm0409710,    "XmlToQuarn710",  &kForm0409710},
    {714,    "QuarnToXml714",   &kForm0409714,    "XmlToQuarn714",  &kForm0409714},
    {715,    "QuarnToXml715",   &kForm0409715,    "XmlToQuarn715",  &kForm0409715},
    {801,    "QuarnToXml801",   &kForm0409801,    "XmlToQuarn801",  &kForm0409801},
    {815,    "QuarnToXml815",   &kForm0409815,    "XmlToQuarn815",  &kForm0409815},
    {816,    "QuarnToXml816",   &kForm0409816,    "",               nullptr},
    {817,    "QuarnToXml817",   &kForm0409817,    "",               nullptr},
    {818,    "QuarnToXml818",   &kForm0409818,    "XmlToQuarn818",  &kForm0409818},
    {901,    "QuarnToXml901",   &kForm0409901,    "XmlToQuarn901",  &kForm0409901},
    {906,    "QuarnToXml906",   nullptr,          "XmlToQuarn906",  nullptr},
    {907,    "QuarnToXml907",   nullptr,          "XmlToQuarn907",  nullptr},
    {908,    "QuarnToXml908",   nullptr,          "XmlToQuarn908",  nullptr},
    {1021,   "QuarnToXml1021",  &kForm0409102ZJ,  "XmlToQuarn1021", &kForm0409102ZJ},
    {1022,   "QuarnToXml1022",  &kForm0409102JS,  "XmlToQuarn1022", &kForm0409102JS},
    {1101,   "QuarnToXml110",   &kForm0409110SK,  "XmlToQuarn110",  &kForm0409110SK},
    {1102,   "QuarnToXml110",   &kForm0409110DO,  "XmlToQuarn110",  &kForm0409110DO},
    {1119,   "QuarnToXml1119",  &kFormUPN1,       "XmlToQuarn1119", &kFormUPN1},
    {1151,   "QuarnToXml115",   &kForm0409115EL,  "XmlToQuarn115",  &kForm0409115EL},
    {1152,   "QuarnToXml115",   &kForm0409115MN,  "XmlToQuarn115",  &kForm0409115MN},
    {1171,   "QuarnToXml1171",  &kForm0409117XK,  "XmlToQuarn1171", &kForm0409117XK},
    {1172,   "QuarnToXml1172",  &kForm0409117KR,  "XmlToQuarn1172", &kForm0409117KR},
    {1173,   "QuarnToXml1173",  &kForm0409117NJ,  "XmlToQuarn1173", &kForm0409117NJ},
    {1174,   "QuarnToXml1174",  &kForm0409117OJ,  "XmlToQuarn1174", &kForm0409117OJ},
    {1175,   "QuarnToXml1175",  &kForm0409117BK,  "XmlToQuarn1175", &kForm0409117BK},
    {1181,   "QuarnToXml1181",  &kForm0409118KO,  "XmlToQuarn1181", &kForm0409118KO},
    {1182,   "QuarnToXml1182",  &kForm0409118FL,  "XmlToQuarn1182", &kForm0409118FL},
    {1231,   "QuarnToXml123",   &kForm0409123AN,  "XmlToQuarn123",  &kForm0409123AN},
    {1232,   "QuarnToXml123",   &kForm0409123SP,  "XmlToQuarn123",  &kForm0409123SP},
    {1551,   "QuarnToXml155",   &kForm0409155D,   "XmlToQuarn155",  &kForm0409155D},
    {1571,   "QuarnToXml1571",  &kForm0409157EM,  "XmlToQuarn1571", &kForm0409157EM},
    {2229,   "QuarnToXml2229",  &kFormUPN2,       "XmlToQuarn2229", &kFormUPN2},
    {3161,   "QuarnToXml3161",  &kForm0409316,    "",               nullptr},
    {3162,   "QuarnToXml3162",  &kForm0409316KN,  "",               nullptr},
    {3339,   "QuarnToXml3339",  &kFormUP3A,       "XmlToQuarn3339", &kFormUP3A},
    {3340,   "QuarnToXml3340",  &kFormUP3B,       "XmlToQuarn3340", &kFormUP3B},
    {4444,   "QuarnToXml4444",  &kFormUP2,        "XmlToQuarn4444", &kFormUP2},
    {4449,   "QuarnToXml4449",  &kFormUP4Key4449, "XmlToQuarn4449", &kFormUP4Key4449},
    {4450,   "QuarnToXml4450",  &kFormUP5B,       "XmlToQuarn4450", &kFormUP5B},
    {5011,   "QuarnToXml501",   &kForm0409501DD,  "XmlToQuarn501",  &kForm0409501DD},
    {5012,   "QuarnToXml5012",  &kForm0409501A,   "XmlToQuarn501",  &kForm0409501A},
    {5013,   "QuarnToXml5013",  &kForm0409501B,   "XmlToQuarn501",  &kForm0409501B},
    {5555,   "QuarnToXml5555",  &kFormUP1,        "XmlToQuarn5555", &kFormUP1},
    {5559,   "QuarnToXml5559",  &kFormUP4A,       "XmlToQuarn5559", &kFormUP4A},
    {5560,   "QuarnToXml5560",  &kFormUP4B,       "XmlToQuarn5560", &kFormUP4B},
    {6031,   "QuarnToXml603",   &kForm0409603D,   "XmlToQuarn603",  &kForm0409603D},
    {6032,   "QuarnToXml6032",  &kForm0409603A,   "XmlToQuarn603",  &kForm0409603A},
    {6033,   "QuarnToXml6032",  &kForm0409603B,   "XmlToQuarn603",  &kForm0409603B},
    {6521,   "",                nullptr,          "XmlToQuarn652",  &kForm0409652D},
    {6666,   "QuarnToXml6666",  &kFormUP6,        "XmlToQuarn6666", &kFormUP6},
    {8000,   "QuarnToXml8000",  &kForm800P,       "XmlToQuarn8000", &kForm800P},
    {8002,   "QuarnToXml8002",  &kForm800I,       "XmlToQuarn8002", &kForm800I},
    {8005,   "QuarnToXml8005",  &kForm8005,       "XmlToQuarn8005", &kForm8005},
    {8008,   "QuarnToXml8008",  &kForm8008,       "XmlToQuarn8008", &kForm8008},
    {8013,   "QuarnToXml8013",  &kForm8013,       "XmlToQuarn8013", &kForm8013},
    {8151,   "QuarnToXml815",   &kForm0409815S,   "XmlToQuarn815",  &kForm0409815S},
    {8161,   "QuarnToXml816",   &kForm0409816S,   "",               nullptr},
    {29393,  "QuarnToXml29393", &kFormBICSW,      "",               nullptr},
};

constexpr bool SortedAndUnique() {
    for (std::size_t i = 1; i < std::size(kDispatchRows); ++i)
        if (kDispatchRows[i - 1].key >= kDispatchRows[i].key) return false;
    return true;
}
static_assert(SortedAndUnique(), "the dispatch rows must be sorted by key, each key once");
}  // namespace

std::span<const DispatchRow> DispatchRows() { return kDispatchRows; }

const DispatchRow *FindDispatchRow(std::int32_t key) {
    const auto it = std::lower_bound(std::begin(kDispatchRows), std::end(kDispatchRows), key,
                                     [](const DispatchRow &r, std::int32_t k) { return r.key < k; });
    return it != std::end(kDispatchRows) && it->key == key ? &*it : nullptr;
}

const FormDescriptor *ConverterOf(std::int32_t key, Direction direction) {
    const DispatchRow *r = FindDispatchRow(key);
    if (!r) return nullptr;
    return direction == Direction::ToXml ? r->toXml : r->toText;
}

}  // namespace quarnxml
