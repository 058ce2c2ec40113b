#pragma once

#include <array>

#include "sheets/SheetInfo.h"

/// What flies at the star and what it leaves behind: stones and ice in three sizes with their explosions, the
/// spaceships with their lights, shots and explosion, the challenge boss in its parts and its bots, smoke, streaks
/// and debris. The large ice blocks are also the rocks behind every rock button.
namespace vorlan::infoObstacles {

inline constexpr Sheet SHEET{"images/gameplay/aniObstacles.png", 145};

/// Three looks of a stone or an ice block of size 1 to 3.
constexpr FrameRun stones(int size) {
    return {&SHEET, 3 * size - 2, 3};
}
constexpr FrameRun ices(int size) {
    return {&SHEET, 48 + 3 * size + 1, 3};
}
inline constexpr FrameRun STONE_EXPLOSION_A{&SHEET, 10, 23};
inline constexpr FrameRun STONE_EXPLOSION_B{&SHEET, 33, 19};
inline constexpr FrameRun ICE_EXPLOSION_A{&SHEET, 61, 23};
inline constexpr FrameRun ICE_EXPLOSION_B{&SHEET, 84, 19};
/// The rocks of a rock button: three stills and the two short bursts.
inline constexpr FrameRun BUTTON_ROCKS{&SHEET, 58, 3};
inline constexpr FrameRun BUTTON_BURST_A = ICE_EXPLOSION_A.first(10);
inline constexpr FrameRun BUTTON_BURST_B = ICE_EXPLOSION_B.first(12);
inline constexpr Frame SHIP_SHOT{&SHEET, 103};
inline constexpr Frame SHIP_SMALL{&SHEET, 104};
inline constexpr Frame SHIP_SMALL_LIGHT{&SHEET, 105};
inline constexpr Frame SHIP_MEDIUM{&SHEET, 106};
inline constexpr Frame SHIP_MEDIUM_LIGHT{&SHEET, 107};
inline constexpr Frame SHIP_LARGE{&SHEET, 108};
inline constexpr Frame SHIP_LARGE_LIGHT{&SHEET, 109};
/// One part for each nebula passed, from the first up.
inline constexpr FrameRun BOSS_PARTS{&SHEET, 110, 5};
inline constexpr Frame BOSS_TOP{&SHEET, 115};
/// Played as the list 116, 116, 116, 117, 118, 119, 120 in 300 ms; a bot bursts with the first two to four of
/// 117 to 120.
inline constexpr FrameRun SHIP_EXPLOSION{&SHEET, 116, 5};
inline constexpr FrameRun BOT_EXPLOSION{&SHEET, 117, 4};
inline constexpr Frame BLAST{&SHEET, 118};
inline constexpr Frame WIN_BURST{&SHEET, 121};
/// Ten frames, 800 ms, endless.
inline constexpr FrameRun BOT{&SHEET, 127, 10};
inline constexpr Frame STREAK{&SHEET, 137};
inline constexpr Frame SHIP_FLASH{&SHEET, 138};
inline constexpr FrameRun SMOKE{&SHEET, 139, 3};
inline constexpr FrameRun DEBRIS{&SHEET, 142, 4};

inline constexpr std::array<Frame, 3> TBL_SHIP_BODIES{SHIP_SMALL, SHIP_MEDIUM, SHIP_LARGE};
inline constexpr std::array<Frame, 3> TBL_SHIP_LIGHTS{SHIP_SMALL_LIGHT, SHIP_MEDIUM_LIGHT, SHIP_LARGE_LIGHT};

inline constexpr Box EXPLOSION{96, 96};

inline constexpr FrameGroup GROUPS[]{
    {.count = 3, .name = "stone1/", .naming = Naming::fourDigits, .box = {28, 28}},
    {.count = 3, .name = "stone2/", .naming = Naming::fourDigits, .box = {42, 42}},
    {.count = 3, .name = "stone3/", .naming = Naming::fourDigits, .box = {64, 64}},
    {.count = 23, .name = "stoneExplosionA/", .naming = Naming::fourDigits, .box = EXPLOSION},
    {.count = 19, .name = "stoneExplosionB/", .naming = Naming::fourDigits, .box = EXPLOSION},
    {.count = 3, .name = "ice1/", .naming = Naming::fourDigits, .box = {28, 28}},
    {.count = 3, .name = "ice2/", .naming = Naming::fourDigits, .box = {42, 42}},
    {.count = 3, .name = "ice3/", .naming = Naming::fourDigits, .box = {64, 64}},
    {.count = 23, .name = "iceExplosionA/", .naming = Naming::fourDigits, .box = EXPLOSION},
    {.count = 19, .name = "iceExplosionB/", .naming = Naming::fourDigits, .box = EXPLOSION},
    {.name = "shipShot", .box = {12, 12}},
    {.name = "ship1", .box = {40, 40}},
    {.name = "ship1Light", .box = {40, 40}},
    {.name = "ship2", .box = {52, 52}},
    {.name = "ship2Light", .box = {52, 52}},
    {.name = "ship3", .box = {64, 64}},
    {.name = "ship3Light", .box = {64, 64}},
    {.count = 5, .name = "bossPart", .naming = Naming::counted, .first = 1, .box = {160, 160}},
    {.name = "bossTop", .box = {160, 160}},
    {.count = 5, .name = "shipExplosion/", .naming = Naming::fourDigits, .box = {96, 96}},
    {.name = "winBurst", .box = {192, 192}},
    {.count = 5, .name = "spare", .naming = Naming::counted, .first = 1, .box = {8, 8}},
    {.count = 10, .name = "bot/", .naming = Naming::fourDigits, .box = {40, 40}},
    {.name = "streak", .box = {64, 8}},
    {.name = "shipFlash", .box = {96, 96}},
    {.count = 3, .name = "smoke", .naming = Naming::counted, .first = 1, .box = {32, 32}},
    {.count = 4, .name = "debris", .naming = Naming::counted, .first = 1, .box = {24, 24}},
};
inline constexpr FrameRun DRAWN[]{{&SHEET, 1, 121}, {&SHEET, 127, 19}};

inline constexpr SheetInfo INFO{SHEET, GROUPS, DRAWN};
static_assert(INFO.frameCount() == SHEET.frameCount);

}  // namespace vorlan::infoObstacles
