/*
 * Describes a five-picture sheet and maps each nebula kind to its opening frame, with compile-time
 * tables that list how the frames are named, sized and used.
 */
#pragma once

#include "sheets/SheetInfo.h"

/// The full-screen picture that opens each of the five nebula kinds.
namespace vorlan::infoNebulaIntro {

inline constexpr Sheet SHEET{"images/gameplay/bkgNebulaIntro.jpg", 5};

inline constexpr FrameRun INTROS{&SHEET, 1, 5};
// Kinds count from 1, as frames do: kind 1 gives frame 1 and kind 5 gives frame 5.
constexpr Frame intro(int kind) {
    return INTROS.at(kind);
}

inline constexpr FrameGroup GROUPS[]{
    {.name = "bkgSceneario1 (4)", .box = {480, 320}, .trimmed = false},
    {.name = "bkgSceneario2 (2)", .box = {480, 320}, .trimmed = false},
    {.name = "bkgSceneario3 (2)", .box = {480, 320}, .trimmed = false},
    {.name = "bkgSceneario4 (1)", .box = {480, 320}, .trimmed = false},
    {.name = "bkgSceneario5 (1)", .box = {480, 320}, .trimmed = false},
};
inline constexpr FrameRun DRAWN[]{INTROS};

inline constexpr SheetInfo INFO{SHEET, GROUPS, DRAWN};
// Adding a picture to GROUPS without raising the sheet's count, or the reverse, stops the build.
static_assert(INFO.frameCount() == SHEET.frameCount);

}  // namespace vorlan::infoNebulaIntro
