#pragma once

#include "sheets/SheetInfo.h"

/// The star and the untouchables: the star's flame burst, halo, body, explosion and rebirth, the untouchable planet
/// and the shards of a hit one.
namespace vorlan::infoStar {

inline constexpr Sheet SHEET{"images/gameplay/aniStar.png", 156};

/// 1000 ms, once.
inline constexpr FrameRun FLAME{&SHEET, 1, 12};
/// Two sprites, one running forwards and one backwards, so the run loops from its last frame to its first.
inline constexpr FrameRun HALO{&SHEET, 13, 24};
/// 600 ms, once.
inline constexpr FrameRun EXPLOSION{&SHEET, 37, 5};
/// Played as the list 39, 38 in 250 ms.
inline constexpr Frame REBIRTH_FIRST{&SHEET, 39};
inline constexpr Frame REBIRTH_SECOND{&SHEET, 38};
inline constexpr Frame UNTOUCHABLE{&SHEET, 42};
/// 110 frames, 14 s a loop.
inline constexpr FrameRun BODY{&SHEET, 43, 110};
inline constexpr FrameRun SHARDS{&SHEET, 153, 4};

inline constexpr FrameGroup GROUPS[]{
    {.count = 12, .name = "flame/", .naming = Naming::fourDigits, .box = {128, 128}},
    {.count = 24, .name = "halo/", .naming = Naming::fourDigits, .box = {96, 96}},
    {.count = 5, .name = "explosion/", .naming = Naming::fourDigits, .box = {96, 96}},
    {.name = "untouchable", .box = {72, 40}},
    {.count = 110, .name = "body/", .naming = Naming::fourDigits, .box = {64, 64}},
    {.count = 4, .name = "shard", .naming = Naming::counted, .first = 1, .box = {24, 24}},
};
inline constexpr FrameRun DRAWN[]{{&SHEET, 1, 156}};

inline constexpr SheetInfo INFO{SHEET, GROUPS, DRAWN};
static_assert(INFO.frameCount() == SHEET.frameCount);

}  // namespace vorlan::infoStar
