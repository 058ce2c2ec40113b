#pragma once

#include "sheets/SheetInfo.h"

/// The flags of the country table, frame k for row k; row 1, the no-country row, shows a plain white banner.
namespace vorlan::infoFlags {

/// One frame per row of the country table (lib/CountryTable.h), in its order; the baker checks that they agree.
inline constexpr int COUNTRY_ROWS = 250;

inline constexpr Sheet SHEET{"images/ui/scnFlags.png", COUNTRY_ROWS};

inline constexpr FrameRun FLAGS{&SHEET, 1, COUNTRY_ROWS};
constexpr Frame flag(int row) {
    return FLAGS.at(row);
}
inline constexpr Frame NO_COUNTRY{&SHEET, 1};

inline constexpr FrameGroup GROUPS[]{
    {.count = COUNTRY_ROWS, .name = "flag/", .naming = Naming::fourDigits, .box = {16, 11}, .trimmed = false},
};
inline constexpr FrameRun DRAWN[]{FLAGS};

inline constexpr SheetInfo INFO{SHEET, GROUPS, DRAWN};
static_assert(INFO.frameCount() == SHEET.frameCount);

}  // namespace vorlan::infoFlags
