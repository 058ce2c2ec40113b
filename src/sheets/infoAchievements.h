#pragma once

#include "sheets/SheetInfo.h"

/// The icons of the sixteen mission types, on the missions screen and in the results.
namespace vorlan::infoAchievements {

inline constexpr Sheet SHEET{"images/ui/scnAchievements.png", 16};

/// Frame t is the icon of mission type t.
inline constexpr FrameRun MISSION_ICONS{&SHEET, 1, 16};
constexpr Frame missionIcon(int type) {
    return MISSION_ICONS.at(type);
}

inline constexpr FrameGroup GROUPS[]{
    {.count = 16, .name = "scnAchievements/", .naming = Naming::fourDigits, .box = {32, 32}},
};
inline constexpr FrameRun DRAWN[]{MISSION_ICONS};

inline constexpr SheetInfo INFO{SHEET, GROUPS, DRAWN};
static_assert(INFO.frameCount() == SHEET.frameCount);

}  // namespace vorlan::infoAchievements
