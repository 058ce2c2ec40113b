#pragma once

#include <array>

#include "sheets/SheetInfo.h"

/// The pieces of the play field: combo banner and badges, light rays, the black hole, the star's core, glow and
/// shield ring, shots, power-ups, the health ring and the challenge wave's star. Whatever the game tints is
/// painted white or grey, because a tint only darkens.
namespace vorlan::infoUtilGameplay {

inline constexpr Sheet SHEET{"images/gameplay/scnUtilGameplay.png", 101};

inline constexpr Frame COMBO_BANNER{&SHEET, 1};
inline constexpr FrameRun LIGHT_RAYS{&SHEET, 2, 5};
inline constexpr Frame VORTEX{&SHEET, 7};
inline constexpr Frame CHALLENGE_GLOW{&SHEET, 8};
inline constexpr Frame CHALLENGE_BASE{&SHEET, 9};
inline constexpr Frame COMBO_BADGE_0{&SHEET, 10};
/// Combo badge of level 1 to 4: its first frame twice and then the other four, 360 ms, once.
constexpr FrameRun comboBadge(int level) {
    return {&SHEET, 6 + 5 * level, 5};
}
/// Untouchable strike marker: whole, then spent.
inline constexpr FrameRun STRIKE_MARKER{&SHEET, 31, 2};
inline constexpr Frame STRIKE{&SHEET, 31};
inline constexpr Frame STRIKE_SPENT{&SHEET, 32};
inline constexpr Frame STAR_CORE{&SHEET, 33};
inline constexpr Frame SHIELD_RING{&SHEET, 34};
inline constexpr Frame SHOT{&SHEET, 35};
inline constexpr Frame CHALLENGE_SHOT{&SHEET, 36};
/// Twelve frames, 1200 ms, endless, tinted by kind.
inline constexpr FrameRun POWERUP{&SHEET, 37, 12};
/// The icons of store items 1 to 5, one at random, tinted in the item's power-up colour.
inline constexpr FrameRun POWERUP_ICONS{&SHEET, 42, 4};
inline constexpr Frame SPECIAL_MOVE{&SHEET, 45};
inline constexpr Frame RING_FULL{&SHEET, 49};
/// From full (position 1) to empty (position 49).
inline constexpr FrameRun RING{&SHEET, 49, 49};
inline constexpr Frame METEOR_WARNING{&SHEET, 98};
inline constexpr Frame SPEED_STREAK{&SHEET, 99};
inline constexpr Frame STAR_GLOW{&SHEET, 100};
inline constexpr Frame CHALLENGE_COLOUR{&SHEET, 101};

/// The ring's position for a health from 0 to 100.
constexpr int ringPosition(double health) {
    return 49 - int(health * 0.48 + 0.5);
}

inline constexpr FrameGroup GROUPS[]{
    {.name = "comboBanner", .box = {128, 32}},
    {.count = 5, .name = "lightRay", .naming = Naming::counted, .first = 1, .box = {240, 48}},
    {.name = "vortex", .box = {128, 128}},
    {.name = "challengeGlow", .box = {96, 96}},
    {.name = "challengeBase", .box = {64, 64}},
    {.name = "comboBadge0", .box = {48, 48}},
    {.count = 5, .name = "comboBadge1/", .naming = Naming::fourDigits, .box = {48, 48}},
    {.count = 5, .name = "comboBadge2/", .naming = Naming::fourDigits, .box = {48, 48}},
    {.count = 5, .name = "comboBadge3/", .naming = Naming::fourDigits, .box = {48, 48}},
    {.count = 5, .name = "comboBadge4/", .naming = Naming::fourDigits, .box = {48, 48}},
    {.name = "strike", .box = {20, 20}},
    {.name = "strikeSpent", .box = {20, 20}},
    {.name = "starCore", .box = {48, 48}},
    {.name = "shieldRing", .box = {128, 128}},
    {.name = "shot", .box = {16, 16}},
    {.name = "challengeShot", .box = {16, 16}},
    {.count = 12, .name = "powerup/", .naming = Naming::fourDigits, .box = {32, 32}},
    {.count = 49, .name = "ring/", .naming = Naming::fourDigits, .box = {64, 64}},
    {.name = "meteorWarning", .box = {24, 24}},
    {.name = "speedStreak", .box = {64, 8}},
    {.name = "starGlow", .box = {64, 64}},
    {.name = "challengeColour", .box = {64, 64}},
};
inline constexpr FrameRun DRAWN[]{{&SHEET, 1, 101}};

inline constexpr SheetInfo INFO{SHEET, GROUPS, DRAWN};
static_assert(INFO.frameCount() == SHEET.frameCount);

}  // namespace vorlan::infoUtilGameplay
