// The fixed rows of the template sections of the form 800P readers, one row
// a line in reader_templates.cpp (a version that shares rows with another as
// that one's changes): the code (empty: a heading or spacer), the name
// written beside it, the values written as read on the row.
#pragma once

#include <array>

#include "forms/800P/section_reader.h"

namespace quarnxml::form800p {

// 806, v1.0 and v2.0
extern const std::array<TemplateRow, 45> kF806V20;
// 806, v1.0, the special layout: 34.1 in place of 33 and 34
extern const std::array<TemplateRow, 44> kF806Special;
// 806, v3.0 and v4.0
extern const std::array<TemplateRow, 53> kF806V30;
// 806, v5.0
extern const std::array<TemplateRow, 52> kF806V50;
// 807 section 1, v1.0 and v2.0
extern const std::array<TemplateRow, 34> kF807V20;
// 807 section 1, v3.0 and v4.0
extern const std::array<TemplateRow, 38> kF807V30;
// 807 section 1, v5.0
extern const std::array<TemplateRow, 33> kF807V50;
// 807 section 2, v2.0
extern const std::array<TemplateRow, 14> kF807R22V20;
// 807 section 2, v1.0: as v2.0, row 2 without zeros
extern const std::array<TemplateRow, 14> kF807R22V10;
// 807 section 2, v3.0 and v4.0
extern const std::array<TemplateRow, 16> kF807R22V30;
// 807 section 2, v5.0
extern const std::array<TemplateRow, 15> kF807R22V50;
// 808 section 1, v2.0 (headings at rows 1, 12, 36, 44, 54, 61, 78, 87, 91, 96, 101)
extern const std::array<TemplateRow, 108> kF808R1V20;
// 808 section 1, v3.0 to v5.0: as v2.0 with 54а after 54 (headings at rows 1, 12, 36, 44, 54, 61, 79, 88, 92, 97, 102)
extern const std::array<TemplateRow, 109> kF808R1V30;
// 808 section 1, v1.0 (eleven spacers)
extern const std::array<TemplateRow, 119> kF808R1V10;
// 808 section 1.1, v2.0 to v5.0
extern const std::array<TemplateRow, 32> kF808R11;
// 808 section 2.1.1, v2.0
extern const std::array<TemplateRow, 32> kF808R211V20;
// 808 section 2.1.1, v3.0 and v4.0: as v2.0 with 2.2.6 and 2.2.6.1 in place of 2.2.5.1, 3.6 and 3.7 after 3.5
extern const std::array<TemplateRow, 35> kF808R211V30;
// 808 sections 2.1.1 (rows 1 to 13) and 2.1.3 (rows 14 to 19), v5.0
extern const std::array<TemplateRow, 19> kF808R21V50;
// 808 section 2.1.1, v1.0
extern const std::array<TemplateRow, 13> kF808R211V10;
// 808 section 2.1.3, v1.0: row 2 without zeros, row 5 without them in values 3 and 6
extern const std::array<TemplateRow, 26> kF808R213V10;
// 808 section 2.1.1.1, v1.0
extern const std::array<TemplateRow, 2> kF808R2111V10;
// 808БГ section 2.1.2, v0.1: rows 1.4 to 1.4.3 with their three flags in values 10 to 12
extern const std::array<TemplateRow, 4> kF808BGR212V01;
// 808БГ section 2.1.3, v0.1: as v1.0 without 3.6
extern const std::array<TemplateRow, 25> kF808BGR213V01;
// 808 section 2.2, every version
extern const std::array<TemplateRow, 5> kF808R22;
// 808 section 2.3, v2.0 to v5.0
extern const std::array<TemplateRow, 5> kF808R23;
// 808 section 2.3, v1.0
extern const std::array<TemplateRow, 15> kF808R23V10;
// 808 section 3.1, every version
extern const std::array<TemplateRow, 5> kF808R3;
// 808 section 3.2, every version
extern const std::array<TemplateRow, 10> kF808R32;
// 808 section 3.3, every version
extern const std::array<TemplateRow, 6> kF808R33;
// 808 section 3.4, v2.0 to v5.0
extern const std::array<TemplateRow, 13> kF808R34;
// 808 section 4, v1.0 and v2.0
extern const std::array<TemplateRow, 3> kF808R4;
// 808 reference rows, every version
extern const std::array<TemplateRow, 13> kF808SP;
// 810, every version
extern const std::array<TemplateRow, 40> kF810;
// 813 section 1, v1.0: code and ratio
extern const std::array<TemplateRow, 19> kF813V10;
// 813 section 1, v2.0: code and ratio
extern const std::array<TemplateRow, 20> kF813V20;
// 813 section 1, v3.0 and v4.0: code and ratio
extern const std::array<TemplateRow, 52> kF813V30;
// 813 section 1, v5.0: as v3.0 with the ratios of rows 41 to 47 (codes 26 to 32) of their own
extern const std::array<TemplateRow, 52> kF813V50;
// 813 section 2.1, every version: row 2 without zeros
extern const std::array<TemplateRow, 8> kF813R21;
// 813 section 2.2, every version: row 6 (the 8th) without zeros
extern const std::array<TemplateRow, 28> kF813R22;
// 814, v1.0 to v4.0
extern const std::array<TemplateRow, 43> kF814V20;
// 814, v5.0: as v1.0 to v4.0 with 3.4а after 3.4
extern const std::array<TemplateRow, 44> kF814V50;

// 813БГ section 1, v0.1: code and ratio; rows 8 and 8.1 with their extreme in values 6 and 10
extern const std::array<TemplateRow, 19> kF813BGV01;
// 813БГ section 1, v1.0: code and ratio
extern const std::array<TemplateRow, 19> kF813BGV10;
// 813БГ section 1, v2.0: code and ratio
extern const std::array<TemplateRow, 20> kF813BGV20;
// 813БГ section 1, v3.0 and v4.0: code and ratio
extern const std::array<TemplateRow, 52> kF813BGV30;
// 813 section 2.1, every row zero-filled (813БГ v3.0 and v4.0)
extern const std::array<TemplateRow, 8> kF813R21Zeroed;

}  // namespace quarnxml::form800p
