#pragma once

#include "sheets/SheetInfo.h"

/// The pieces of the interface: the title and the emblem, coins and badges, the tutorial's hand, spotlight and
/// swipe trails, and the marks of a shared result picture.
namespace vorlan::infoUtilUi {

inline constexpr Sheet SHEET{"images/ui/scnUtilUi.png", 51};

inline constexpr Frame TITLE{&SHEET, 1};
inline constexpr Frame EMBLEM{&SHEET, 2};
/// Played as lists that run 3, 4, 5 and then hold 6.
inline constexpr FrameRun EMBLEM_GLINT{&SHEET, 3, 4};
/// A toast's check mark: alone, then beside a text.
inline constexpr FrameRun CHECK{&SHEET, 7, 2};
inline constexpr Frame CHECK_ALONE{&SHEET, 7};
inline constexpr Frame CHECK_BESIDE_TEXT{&SHEET, 8};
inline constexpr Frame COIN{&SHEET, 9};
inline constexpr Frame COIN_SMALL{&SHEET, 10};
inline constexpr Frame NEW_RECORD{&SHEET, 11};
inline constexpr Frame NEW_BADGE{&SHEET, 12};
inline constexpr Frame SPARKLE{&SHEET, 13};
/// The tutorial hand's two poses; its fingertip lies 21 points left of and 19 above the frame's centre.
inline constexpr FrameRun HAND{&SHEET, 14, 2};
inline constexpr Frame HAND_THIRD{&SHEET, 16};
inline constexpr Frame SPOTLIGHT{&SHEET, 17};
inline constexpr FrameRun SWIPE_TRAIL{&SHEET, 18, 10};
/// Where the swipe trail's stroke begins and ends across its box, both 3 points below its top: a lesson stretches
/// the trail to the length of its own sweep by these.
inline constexpr double SWIPE_STROKE_FROM = 3;
inline constexpr double SWIPE_STROKE_TO = 182;
inline constexpr FrameRun CIRCLE_TRAIL{&SHEET, 28, 16};
inline constexpr Frame SHADING_BAND{&SHEET, 44};
inline constexpr Frame SHARE_MARK{&SHEET, 51};

inline constexpr FrameGroup GROUPS[]{
    {.name = "spt1.1/0000", .box = {230, 64}, .trimmed = false},
    {.name = "spt1.2", .box = {256, 256}},
    {.count = 4, .name = "spt1.3/", .naming = Naming::fourDigits, .box = {25, 25}},
    {.name = "spt2.1", .box = {32, 32}},
    {.name = "spt2.2", .box = {16, 16}, .trimmed = false},
    {.name = "spt3.1", .box = {32, 32}, .trimmed = false},
    {.name = "spt3.2", .box = {13, 13}, .box4 = {51, 51}},
    {.name = "spt4.1/0000", .box = {64, 64}, .trimmed = false},
    {.name = "spt4.2", .box = {16, 16}, .trimmed = false},
    {.name = "spt4.3", .box = {16, 16}},
    {.count = 3, .name = "spt5.1/", .naming = Naming::fourDigits, .box = {100, 100}},
    {.name = "spt6.1", .box = {256, 256}, .trimmed = false},
    {.count = 10, .name = "spt7.1/", .naming = Naming::fourDigits, .box = {185, 60}, .trimmed = false},
    {.count = 16, .name = "spt7.2/", .naming = Naming::fourDigits, .box = {188, 188}, .box4 = {750, 750}},
    {.name = "spt8.1", .box = {2, 8}, .box4 = {8, 30}},
    {.count = 3, .name = "spt9.scnBuy", .naming = Naming::counted, .box = {35, 35}},
    {.count = 2, .name = "spt9.scnBuy", .naming = Naming::counted, .first = 3, .box = {35, 35}, .trimmed = false},
    {.name = "spt9.scnBuy5/0000", .box = {35, 35}},
    {.name = "spt91", .box = {64, 64}, .trimmed = false},
};

inline constexpr FrameRun DRAWN[]{{&SHEET, 1, 44}, {&SHEET, 51, 1}};

inline constexpr SheetInfo INFO{SHEET, GROUPS, DRAWN};
static_assert(INFO.frameCount() == SHEET.frameCount);

}  // namespace vorlan::infoUtilUi
