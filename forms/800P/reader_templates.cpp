#include "forms/800P/reader_templates.h"

#include "forms/shared/revised_rows.h"

namespace quarnxml::form800p {
namespace {

// The bits of values k written as read.
template <typename... K>
constexpr std::uint32_t Values(K... k) {
    return ((1u << k) | ...);
}

// The row with its code and name alone: each value as its zero fill says, none fixed.
constexpr TemplateRow ZeroFilled(const TemplateRow &r) { return {r.code, r.name}; }

// A version's rows as another's with the names of some rows changed.
struct NewName {
    std::string_view code, name;
};
template <std::size_t N, std::size_t M>
constexpr std::array<TemplateRow, N> Renamed(const std::array<TemplateRow, N> &from, const NewName (&names)[M]) {
    Revision<TemplateRow, N> out = Revised(from);
    for (const NewName &n : names) out.rows[out.PlaceOf(n.code)].name = n.name;
    return out.rows;
}

// The v0.1 ratio Н6 names its maximum and minimum rows in values 6 and 10.
constexpr FixedValue kMaximum[] = {{6, "Максимальное"}, {10, "Максимальное"}};
constexpr FixedValue kMinimum[] = {{6, "Минимальное"}, {10, "Минимальное"}};

// The flags of the v0.1 rows of section 2.1.2 of 808БГ.
constexpr FixedValue kTotalFlags[] = {{10, "1"}, {11, "1"}, {12, ""}};
constexpr FixedValue kPartFlags[] = {{10, "1"}, {11, "0"}, {12, "1"}};

}  // namespace

// 806, v1.0 and v2.0
constexpr std::array<TemplateRow, 45> kF806V20 = {{
    {"I", "", kNoFill},
    {"1"},
    {"2"},
    {"2.1"},
    {"3"},
    {"4"},
    {"5"},
    {"6"},
    {"6.1"},
    {"7"},
    {"8"},
    {"9"},
    {"10"},
    {"11"},
    {"12"},
    {"13"},
    {"II", "", kNoFill},
    {"14"},
    {"15"},
    {"16"},
    {"16.1"},
    {"17"},
    {"18"},
    {"19"},
    {"20"},
    {"21"},
    {"22"},
    {"23"},
    {"III", "", kNoFill},
    {"24"},
    {"25"},
    {"26"},
    {"27"},
    {"28"},
    {"29"},
    {"30"},
    {"31"},
    {"32"},
    {"33"},
    {"34"},
    {"35"},
    {"IV", "", kNoFill},
    {"36"},
    {"37"},
    {"38"},
}};

// 806, v1.0, the special layout: 34.1 in place of 33 and 34
constexpr std::array<TemplateRow, 44> kF806Special = Revised(kF806V20).Replace<2>("33", {{"34.1"}}).rows;

// 806, v3.0 and v4.0: as v1.0 and v2.0 with 5а, 6а in place of 6.1, 7а, 14 at the end of part I, 16.2,
// 16.2.1, 17.1, 18.1, 18.2, and 36 at the end of part III
constexpr std::array<TemplateRow, 53> kF806V30 = Revised(kF806V20)
                                                     .After("5", {{"5а"}})
                                                     .Replace<1>("6.1", {{"6а"}})
                                                     .After("7", {{"7а"}})
                                                     .Drop<1>("14")
                                                     .Before("II", {{"14"}})
                                                     .After("16.1", {{"16.2"}, {"16.2.1"}})
                                                     .After("17", {{"17.1"}})
                                                     .After("18", {{"18.1"}, {"18.2"}})
                                                     .Replace<3>("36", {{"37"}, {"38"}, {"39"}})
                                                     .After("35", {{"36"}})
                                                     .rows;

// 806, v5.0: as v3.0 and v4.0 with 4а and 17а, without 5а, 6а and 7а
constexpr std::array<TemplateRow, 52> kF806V50 =
    Revised(kF806V30).After("4", {{"4а"}}).Without({"5а", "6а", "7а"}).After("17.1", {{"17а"}}).rows;

// 807 section 1, v1.0 and v2.0: these rows, then 5 to 26
constexpr TemplateRow kF807V20Head[] = {
    {"1"},
    {"1.1"},
    {"1.2"},
    {"1.3"},
    {"1.4"},
    {"2"},
    {"2.1"},
    {"2.2"},
    {"2.3"},
    {"3"},
    {"4"},
    {"4.1"},
};
constexpr std::array<TemplateRow, 34> kF807V20 = Revised(kF807V20Head).Append(Numbered<TemplateRow, 5, 26>()).rows;

// 807 section 1, v3.0 and v4.0: as v1.0 and v2.0 with 8а, 9а, 16а and 17а
constexpr std::array<TemplateRow, 38> kF807V30 = Revised(kF807V20)
                                                     .After("8", {{"8а"}})
                                                     .After("9", {{"9а"}})
                                                     .After("16", {{"16а"}})
                                                     .After("17", {{"17а"}})
                                                     .rows;

// 807 section 1, v5.0: as v3.0 and v4.0 without 1.4 and the а rows
constexpr std::array<TemplateRow, 33> kF807V50 = Revised(kF807V30).Without({"1.4", "8а", "9а", "16а", "17а"}).rows;

// 807 section 2, v2.0
constexpr std::array<TemplateRow, 14> kF807R22V20 = {{
    {"1"},
    {"2"},
    {"3"},
    {"3.1"},
    {"3.2"},
    {"4"},
    {"5"},
    {"6"},
    {"6.1"},
    {"6.2"},
    {"7"},
    {"8"},
    {"9"},
    {"10"},
}};

// 807 section 2, v1.0: as v2.0, row 2 without zeros
constexpr std::array<TemplateRow, 14> kF807R22V10 = Revised(kF807R22V20).Replace<1>("2", {{"2", "", kNoFill}}).rows;

// 807 section 2, v3.0 and v4.0: as v2.0 with 6.1а and 6.3
constexpr std::array<TemplateRow, 16> kF807R22V30 =
    Revised(kF807R22V20).After("6.1", {{"6.1а"}}).After("6.2", {{"6.3"}}).rows;

// 807 section 2, v5.0: as v3.0 and v4.0 without 6.1а
constexpr std::array<TemplateRow, 15> kF807R22V50 = Revised(kF807R22V30).Without({"6.1а"}).rows;

// 808 section 1, v1.0 (eleven spacers)
constexpr std::array<TemplateRow, 119> kF808R1V10 = {{
    {""},
    {"1"},
    {"1.1"},
    {"1.2"},
    {"2"},
    {"2.1"},
    {"2.2"},
    {"3"},
    {"4"},
    {"5"},
    {"6"},
    {""},
    {"7"},
    {"8"},
    {"9"},
    {"10"},
    {"11"},
    {"12"},
    {"13"},
    {"14"},
    {"15"},
    {"16"},
    {"17"},
    {"18"},
    {"19"},
    {"20"},
    {"21"},
    {"22"},
    {"23"},
    {"24"},
    {"25"},
    {"26"},
    {"26.1"},
    {"27"},
    {"28"},
    {"29"},
    {""},
    {"30"},
    {"31"},
    {"32"},
    {"33"},
    {"34"},
    {"35"},
    {"36"},
    {""},
    {"37"},
    {"38"},
    {"39"},
    {"40"},
    {"41"},
    {"41.1"},
    {"41.1.1"},
    {"41.1.2"},
    {"41.1.3"},
    {"41.1.4"},
    {"41.1.5"},
    {"42"},
    {"43"},
    {"44"},
    {"45"},
    {""},
    {"46"},
    {"47"},
    {"48"},
    {"49"},
    {"50"},
    {"51"},
    {""},
    {"52"},
    {"53"},
    {"54"},
    {"55"},
    {"56"},
    {"56.1"},
    {"56.1.1"},
    {"56.1.2"},
    {"56.1.3"},
    {"56.1.4"},
    {"56.1.5"},
    {"56.1.6"},
    {"57"},
    {"58"},
    {"59"},
    {"60"},
    {"60.1"},
    {"60.2"},
    {"60.3"},
    {"60.4"},
    {""},
    {"61"},
    {"62"},
    {"63"},
    {"64"},
    {"65"},
    {"66"},
    {"67"},
    {"68"},
    {""},
    {"69"},
    {"70"},
    {"71"},
    {""},
    {"72"},
    {"73"},
    {"74"},
    {"75"},
    {""},
    {"76"},
    {"77"},
    {"78"},
    {"79"},
    {""},
    {"80"},
    {"81"},
    {"82"},
    {"83"},
    {"84"},
    {"85"},
    {"999"},
}};

// 808 section 1, v2.0: as v1.0 without 26.1, 41.1 to 41.1.5 and 60.4, with 56.2 to 56.4 in place of 56.1.1 to 56.1.6
// (headings at rows 1, 12, 36, 44, 54, 61, 78, 87, 91, 96, 101)
constexpr std::array<TemplateRow, 108> kF808R1V20 = Revised(kF808R1V10)
                                                        .Drop<1>("26.1")
                                                        .Drop<6>("41.1")
                                                        .Replace<6>("56.1.1", {{"56.2"}, {"56.3"}, {"56.4"}})
                                                        .Drop<1>("60.4")
                                                        .rows;

// 808 section 1, v3.0 to v5.0: as v2.0 with 54а after 54 (headings at rows 1, 12, 36, 44, 54, 61, 79, 88, 92, 97, 102)
constexpr std::array<TemplateRow, 109> kF808R1V30 = Revised(kF808R1V20).After("54", {{"54а"}}).rows;

// 808 section 1.1, v2.0 to v5.0
constexpr std::array<TemplateRow, 32> kF808R11 = {{
    {"1"},
    {"1.1"},
    {"1.2"},
    {"2"},
    {"2.1"},
    {"2.2"},
    {"3"},
    {"4"},
    {"5"},
    {"5.1"},
    {"5.2"},
    {"5.3"},
    {"6"},
    {"7"},
    {"8"},
    {"8.1"},
    {"8.2"},
    {"9"},
    {"10"},
    {"11"},
    {"11.1"},
    {"12"},
    {"12.1"},
    {"12.2"},
    {"12.3"},
    {"12.4"},
    {"12.5"},
    {"13"},
    {"14"},
    {"15"},
    {"15.1"},
    {"15.2"},
}};

// 808 section 2.1.3, v1.0: row 2 without zeros, row 5 without them in values 3 and 6
constexpr std::array<TemplateRow, 26> kF808R213V10 = {{
    {"1.5"},
    {"2", "", kNoFill},
    {"2.1"},
    {"2.1.1"},
    {"2.1.2"},
    {"2.1.3"},
    {"2.2"},
    {"2.2.1"},
    {"2.2.2"},
    {"2.2.3"},
    {"2.2.4"},
    {"2.2.5"},
    {"2.2.5.1"},
    {"3"},
    {"3.1"},
    {"3.2"},
    {"3.3"},
    {"3.4"},
    {"3.5"},
    {"3.6"},
    {"4"},
    {"4.1"},
    {"4.2"},
    {"4.3"},
    {"4.4"},
    {"5", "", Values(3, 6)},
}};

// 808 section 2.1.1, v2.0: rows 1 to 1.4, then the v1.0 rows of section 2.1.3 with 2.1.4 and 2.1.5, without 3.6, all
// zero-filled
constexpr std::array<TemplateRow, 32> kF808R211V20 = Revised(kF808R213V10)
                                                         .Before("1.5", {{"1"}, {"1.1"}, {"1.2"}, {"1.3"}, {"1.4"}})
                                                         .Replace<1>("2", {{"2"}})
                                                         .After("2.1.3", {{"2.1.4"}, {"2.1.5"}})
                                                         .Drop<1>("3.6")
                                                         .Replace<1>("5", {{"5"}})
                                                         .rows;

// 808 section 2.1.1, v3.0 and v4.0: as v2.0 with 2.2.6 and 2.2.6.1 in place of 2.2.5.1, 3.6 and 3.7 after 3.5
constexpr std::array<TemplateRow, 35> kF808R211V30 = Revised(kF808R211V20)
                                                         .Replace<1>("2.2.5.1", {{"2.2.6"}, {"2.2.6.1"}})
                                                         .After("3.5", {{"3.6"}, {"3.7"}})
                                                         .rows;

// 808 sections 2.1.1 (rows 1 to 13) and 2.1.3 (rows 14 to 19), v5.0: as 2.1.1 of v3.0 and v4.0 without 2.2 to 3.7
constexpr std::array<TemplateRow, 19> kF808R21V50 = Revised(kF808R211V30).Drop<16>("2.2").rows;

// 808 section 2.1.1, v1.0
constexpr std::array<TemplateRow, 13> kF808R211V10 = {{
    {"1"},
    {"1.1"},
    {"1.1.1"},
    {"1.1.2"},
    {"1.1.3"},
    {"1.2"},
    {"1.2.1"},
    {"1.2.2"},
    {"1.2.3"},
    {"1.3"},
    {"1.3.1"},
    {"1.3.2"},
    {"1.3.3"},
}};

// 808 section 2.1.1.1, v1.0
constexpr std::array<TemplateRow, 2> kF808R2111V10 = {{
    {"1"},
    {"2"},
}};

// 808БГ section 2.1.2, v0.1: rows 1.4 to 1.4.3 with their three flags in values 10 to 12
constexpr std::array<TemplateRow, 4> kF808BGR212V01 = {{
    {"1.4", "", 0, kTotalFlags},
    {"1.4.1", "", 0, kPartFlags},
    {"1.4.2", "", 0, kPartFlags},
    {"1.4.3", "", 0, kPartFlags},
}};

// 808БГ section 2.1.3, v0.1: as v1.0 without 3.6, every row zero-filled
constexpr std::array<TemplateRow, 25> kF808BGR213V01 = Revised(kF808R213V10).Without({"3.6"}).Changed(ZeroFilled).rows;

// 808 section 2.2, every version
constexpr std::array<TemplateRow, 5> kF808R22 = {{
    {"6"},
    {"6.1"},
    {"6.1.1"},
    {"6.1.2"},
    {"6.2"},
}};

// 808 section 2.3, v2.0 to v5.0
constexpr std::array<TemplateRow, 5> kF808R23 = {{
    {"7"},
    {"7.1"},
    {"7.2"},
    {"7.3"},
    {"7.4"},
}};

// 808 section 2.3, v1.0
constexpr std::array<TemplateRow, 15> kF808R23V10 = {{
    {"7"},
    {"7.1"},
    {"7.1.1"},
    {"7.1.2"},
    {"7.1.3"},
    {"7.2"},
    {"7.2.1"},
    {"7.2.2"},
    {"7.2.3"},
    {"7.3"},
    {"7.3.1"},
    {"7.4"},
    {"7.4.1"},
    {"7.4.2"},
    {"7.4.3"},
}};

// 808 section 3.1, every version
constexpr std::array<TemplateRow, 5> kF808R3 = {{
    {"1"},
    {"1.1"},
    {"1.2"},
    {"1.3"},
    {"1.4"},
}};

// 808 section 3.2, every version
constexpr std::array<TemplateRow, 10> kF808R32 = {{
    {"1"},
    {"1.1"},
    {"2"},
    {"3"},
    {"4"},
    {"4.1"},
    {"5"},
    {"6"},
    {"7"},
    {"8"},
}};

// 808 section 3.3, every version
constexpr std::array<TemplateRow, 6> kF808R33 = {{
    {"1"},
    {"1.1"},
    {"2"},
    {"2.1"},
    {"3"},
    {"3.1"},
}};

// 808 section 3.4, v2.0 to v5.0
constexpr std::array<TemplateRow, 13> kF808R34 = {{
    {"1"},
    {"2"},
    {"2.1"},
    {"2.2"},
    {"3"},
    {"3.1"},
    {"3.2"},
    {"4"},
    {"5"},
    {"6"},
    {"7"},
    {"8"},
    {"9"},
}};

// 808 section 4, v1.0 and v2.0
constexpr std::array<TemplateRow, 3> kF808R4 = {{
    {"1"},
    {"2"},
    {"3"},
}};

// 808 reference rows, every version
constexpr std::array<TemplateRow, 13> kF808SP = {{
    {"1"},
    {""},
    {"1.1"},
    {"1.2"},
    {"1.3"},
    {"1.4"},
    {"2"},
    {""},
    {"2.1"},
    {"2.2"},
    {"2.3"},
    {"2.4"},
    {"2.5"},
}};

// 810, every version
constexpr std::array<TemplateRow, 40> kF810 = {{
    {"1"},
    {"2"},
    {"3"},
    {"4"},
    {"5"},
    {"5.1"},
    {"5.2"},
    {"6"},
    {"6.1"},
    {"6.2"},
    {"7"},
    {"7.1"},
    {"7.2"},
    {"8"},
    {"9"},
    {"9.1"},
    {"9.2"},
    {"10"},
    {"11"},
    {"12"},
    {"13"},
    {"14"},
    {"15"},
    {"16"},
    {"17"},
    {"17.1"},
    {"17.2"},
    {"18"},
    {"18.1"},
    {"18.2"},
    {"19"},
    {"19.1"},
    {"19.2"},
    {"20"},
    {"21"},
    {"21.1"},
    {"21.2"},
    {"22"},
    {"23"},
    {"24"},
}};

// 813 section 1, v1.0: code and ratio
constexpr std::array<TemplateRow, 19> kF813V10 = {{
    {"1", "Н1.1"},
    {"2", "Н1.2"},
    {"3", "Н1.0"},
    {"4", "Н1.3"},
    {"5", "Н2"},
    {"6", "Н3"},
    {"7", "Н4"},
    {"8", "Н6МАКС"},
    {"8.1", "Н6МИН"},
    {"9", "Н7"},
    {"10", "Н9.1"},
    {"11", "Н10.1"},
    {"12", "Н12"},
    {"13", "Н15"},
    {"14", "Н15.1"},
    {"15", "Н16"},
    {"16", "Н16.1"},
    {"17", "Н18"},
    {"18", "Н25"},
}};

// 813 section 1, v2.0: code and ratio
constexpr std::array<TemplateRow, 20> kF813V20 = {{
    {"1", "Н1.1"},
    {"2", "Н1.2"},
    {"3", "Н1.0"},
    {"4", "Н1.3"},
    {"5", "Н1.4"},
    {"6", "Н2"},
    {"7", "Н3"},
    {"8", "Н4"},
    {"9", "Н6"},
    {"10", "Н7"},
    {"11", "Н9.1"},
    {"12", "Н10.1"},
    {"13", "Н12"},
    {"14", "Н15"},
    {"15", "Н15.1"},
    {"16", "Н16"},
    {"17", "Н16.1"},
    {"18", "Н18"},
    {"19", "Н21"},
    {"20", "Н25"},
}};

// 813 section 1, v3.0 and v4.0: code and ratio
constexpr std::array<TemplateRow, 52> kF813V30 = {{
    {""},
    {"1"},
    {"1а"},
    {"2"},
    {"2а"},
    {"3"},
    {"3а"},
    {""},
    {"4"},
    {""},
    {"5", "Н1.1"},
    {"5а"},
    {"6", "Н1.2"},
    {"6а"},
    {"7", "Н1.0"},
    {"7а"},
    {""},
    {"8"},
    {"9"},
    {"10"},
    {"11"},
    {"12"},
    {""},
    {"13"},
    {"14", "Н1.4"},
    {"14а"},
    {""},
    {"15"},
    {"16"},
    {"17", "Н26"},
    {""},
    {"18"},
    {"19"},
    {"20", "Н28"},
    {""},
    {"21", "Н2"},
    {"22", "Н3"},
    {"23", "Н4"},
    {"24", "Н6"},
    {"25", "Н7"},
    {"26", "Н10.1"},
    {"27", "Н12"},
    {"28", "Н25"},
    {"29", "Н2цк"},
    {"30", "Н3цк"},
    {"31", "Н4цк"},
    {"32", "Н5цк"},
    {"33", "Н15.1"},
    {"34", "Н16"},
    {"35", "Н16.1"},
    {"36", "Н16.2"},
    {"37", "Н18"},
}};

// 813 section 1, v5.0: as v3.0 with the ratios of rows 41 to 47 (codes 26 to 32) of their own
constexpr std::array<TemplateRow, 52> kF813V50 =
    Revised(kF813V30)
        .Replace<7>("26",
                    {{"26", "Н12"}, {"27", "Н25"}, {"28", "Н2цк"}, {"29", "Н3цк"}, {"30", "Н4цк"}, {"31", "Н5цк"}, {"32", "Н15"}})
        .rows;

// 813 section 2.1, every version: row 2 without zeros
constexpr std::array<TemplateRow, 8> kF813R21 = {{
    {"1"},
    {"2", "", kNoFill},
    {"3"},
    {"4"},
    {"5"},
    {"6"},
    {"7"},
    {"8"},
}};

// 813 section 2.2, every version: row 6 (the 8th) without zeros
constexpr std::array<TemplateRow, 28> kF813R22 = {{
    {""},
    {"1"},
    {"2"},
    {"3"},
    {""},
    {"4"},
    {"5"},
    {"6", "", kNoFill},
    {"7"},
    {"8"},
    {"9"},
    {"10"},
    {"11"},
    {""},
    {"12"},
    {"13"},
    {"14"},
    {"15"},
    {"16"},
    {""},
    {"17"},
    {"18"},
    {"19"},
    {""},
    {"20"},
    {"21"},
    {""},
    {"22"},
}};

// 814, v1.0 to v4.0
constexpr std::array<TemplateRow, 43> kF814V20 = {{
    {"1"},
    {"1.1"},
    {"1.1.1"},
    {"1.1.2"},
    {"1.1.3"},
    {"1.1.4"},
    {"1.1.5"},
    {"1.1.6"},
    {"1.1.7"},
    {"1.1.8"},
    {"1.1.9"},
    {"1.1.10"},
    {"1.2"},
    {"1.2.1"},
    {"1.2.2"},
    {"1.2.3"},
    {"1.2.4"},
    {"1.2.5"},
    {"1.2.6"},
    {"1.2.7"},
    {"1.2.8"},
    {"1.2.9"},
    {"1.2.10"},
    {"1.3"},
    {"2"},
    {"2.1"},
    {"2.2"},
    {"2.3"},
    {"2.4"},
    {"2.5"},
    {"2.6"},
    {"2.7"},
    {"2.8"},
    {"3"},
    {"3.1"},
    {"3.2"},
    {"3.3"},
    {"3.4"},
    {"3.5"},
    {"4"},
    {"5"},
    {"5.1"},
    {"5.2"},
}};

// 814, v5.0: as v1.0 to v4.0 with 3.4а after 3.4
constexpr std::array<TemplateRow, 44> kF814V50 = Revised(kF814V20).After("3.4", {{"3.4а"}}).rows;

// 813БГ section 1, v1.0: as 800P's v1.0 with the group's ratios Н20.1, Н20.2 and Н20.0
constexpr std::array<TemplateRow, 19> kF813BGV10 =
    Renamed(kF813V10, {{"1", "Н20.1"}, {"2", "Н20.2"}, {"3", "Н20.0"}});

// 813БГ section 1, v0.1: as v1.0 with Н21 in row 18; rows 8 and 8.1 name their extreme
constexpr std::array<TemplateRow, 19> kF813BGV01 = [] {
    std::array<TemplateRow, 19> rows = Renamed(kF813BGV10, {{"18", "Н21"}});
    for (TemplateRow &r : rows) {
        if (r.code == "8") r.fixed = kMaximum;
        if (r.code == "8.1") r.fixed = kMinimum;
    }
    return rows;
}();

// 813БГ section 1, v2.0: as 800P's v2.0 with six ratios of the group
constexpr std::array<TemplateRow, 20> kF813BGV20 = Renamed(
    kF813V20,
    {{"1", "Н20.1"}, {"2", "Н20.2"}, {"3", "Н20.0"}, {"5", "Н20.4"}, {"10", "Н22"}, {"13", "Н23"}});

// 813БГ section 1, v3.0 and v4.0: as 800P's v3.0 with eight ratios of the group
constexpr std::array<TemplateRow, 52> kF813BGV30 =
    Renamed(kF813V30, {{"5", "Н20.1"},
                       {"6", "Н20.2"},
                       {"7", "Н20.0"},
                       {"14", "Н20.4"},
                       {"20", "Н29"},
                       {"24", "Н21"},
                       {"25", "Н22"},
                       {"27", "Н23"}});

// 813 section 2.1 without the row whose empty value stays empty (813БГ v3.0 and v4.0)
constexpr std::array<TemplateRow, 8> kF813R21Zeroed = Revised(kF813R21).Changed(ZeroFilled).rows;

}  // namespace quarnxml::form800p
