// The row grids of form 0409707, one per section and version.
#pragma once

#include "forms/0409707/row_grid.h"

namespace quarnxml::form0409707 {

// Versions 2.0 and 3.0 ("F707N_1" differs in its measures), read by 4.0 too
// where 4.0 has the same section.
extern const RowGrid kClientsV2;       // "F707N_1", Раздел1
extern const RowGrid kClientsV3;       // "F707N_1", Раздел1
extern const RowGrid kManagement;      // "F707N_2_1", Раздел2.1
extern const RowGrid kDepository;      // "F707N_3N", Раздел3
// Version 4.0, XML to text only.
extern const RowGrid kClientsV4;       // "F707N_1", Раздел1
extern const RowGrid kManagementV4;    // "F707N_2_1", Раздел2.1
extern const RowGrid kAdvice;          // "F707N_4", Раздел4

}  // namespace quarnxml::form0409707
