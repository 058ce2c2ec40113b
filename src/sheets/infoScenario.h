#pragma once

#include "sheets/SheetInfo.h"

/// The two full-screen backdrops: the boot scenes', and the one behind the store, the ranking and the missions.
namespace vorlan::infoScenario {

inline constexpr Sheet SHEET{"images/ui/bkgScenario.jpg", 2};

inline constexpr Frame BOOT{&SHEET, 1};
inline constexpr Frame SCREENS{&SHEET, 2};

inline constexpr FrameGroup GROUPS[]{
    {.name = "bkgScenario0", .box = {480, 320}, .trimmed = false},
    {.name = "bkgScenario1.fw", .box = {480, 320}, .trimmed = false},
};
inline constexpr FrameRun DRAWN[]{{&SHEET, 1, 2}};

inline constexpr SheetInfo INFO{SHEET, GROUPS, DRAWN};
static_assert(INFO.frameCount() == SHEET.frameCount);

}  // namespace vorlan::infoScenario
