#pragma once

#include <array>

#include "sheets/SheetInfo.h"

/// The icons of the buttons: every rock button's face, the store's tiles and pips, the assists' icons and the flags
/// of the interface languages. Icons for a corner slot are painted turned against the slot, so that they stand
/// upright on screen.
namespace vorlan::infoButtons {

inline constexpr Sheet SHEET{"images/ui/scnButtons.png", 64};

inline constexpr Frame PLAY{&SHEET, 1};
inline constexpr Frame SPINNER{&SHEET, 2};
inline constexpr Frame SHARE_FACEBOOK{&SHEET, 3};
inline constexpr Frame NO{&SHEET, 4};
inline constexpr Frame SOCIAL{&SHEET, 5};
inline constexpr Frame SHARE_TWITTER{&SHEET, 6};
inline constexpr Frame PAUSE{&SHEET, 7};
inline constexpr Frame OPTIONS{&SHEET, 9};
inline constexpr Frame ABOUT{&SHEET, 10};
inline constexpr Frame YES{&SHEET, 11};
inline constexpr Frame SOUND{&SHEET, 12};
inline constexpr Frame MUSIC{&SHEET, 13};
inline constexpr Frame BACK{&SHEET, 14};
inline constexpr Frame RESTART{&SHEET, 15};
inline constexpr Frame MENU{&SHEET, 16};
inline constexpr Frame PROFILE{&SHEET, 17};
inline constexpr Frame SHARE_TOGGLE{&SHEET, 18};
inline constexpr Frame STORE{&SHEET, 19};
inline constexpr Frame TILE{&SHEET, 20};
inline constexpr Frame CONTINUE{&SHEET, 21};
inline constexpr FrameRun LEVEL_PIP{&SHEET, 22, 2};  ///< empty, then full
inline constexpr Frame HELP{&SHEET, 24};
inline constexpr Frame RANKING{&SHEET, 25};
inline constexpr Frame NEXT{&SHEET, 27};
inline constexpr Frame PADLOCK{&SHEET, 28};
inline constexpr Frame MISSIONS{&SHEET, 29};
inline constexpr Frame RANK_WEEK{&SHEET, 30};
inline constexpr Frame RANK_ALL_TIME{&SHEET, 31};
inline constexpr Frame RANK_TODAY{&SHEET, 32};
inline constexpr Frame RANK_COUNTRY{&SHEET, 33};
inline constexpr FrameRun ASSISTS{&SHEET, 34, 10};  ///< store items 9 to 18
inline constexpr Frame SHARE{&SHEET, 44};
inline constexpr Frame SKIP{&SHEET, 45};
inline constexpr Frame UNLOCK{&SHEET, 46};
inline constexpr Frame VIDEO{&SHEET, 47};
/// The interface languages "pt", "en", "es", "ja", "zh", "de", "ru", "fr", in that order.
inline constexpr FrameRun LANGUAGE_FLAGS{&SHEET, 57, 8};

/// Ranking types 1 (today) to 4 (own country).
inline constexpr std::array<Frame, 4> TBL_RANK_ICONS{RANK_TODAY, RANK_WEEK, RANK_ALL_TIME, RANK_COUNTRY};

/// The icon of store item 8 to 18; items 1 to 7 have theirs on the gameplay sheet.
constexpr Frame storeItemIcon(int item) {
    return item == 8 ? CONTINUE : Frame{&SHEET, item + 25};
}

inline constexpr Box ICON{64, 64};
inline constexpr Box FLAG{24, 16};

inline constexpr FrameGroup GROUPS[]{
    {.count = 19, .name = "scnButtons/", .naming = Naming::fourDigits, .box = ICON},
    {.count = 1, .name = "scnButtons/", .naming = Naming::fourDigits, .first = 19, .box = {56, 56}},
    {.count = 1, .name = "scnButtons/", .naming = Naming::fourDigits, .first = 20, .box = ICON},
    {.count = 2, .name = "scnButtons/", .naming = Naming::fourDigits, .first = 21, .box = {12, 12}},
    {.count = 33, .name = "scnButtons/", .naming = Naming::fourDigits, .first = 23, .box = ICON},
    {.name = "spt92.1.Brazil", .box = FLAG},
    {.name = "spt92.2.United States", .box = FLAG},
    {.name = "spt92.3.Spain", .box = FLAG},
    {.name = "spt92.4.Japan", .box = FLAG},
    {.name = "spt92.5.China", .box = FLAG},
    {.name = "spt92.6.Germany", .box = FLAG},
    {.name = "spt92.7.Russia", .box = FLAG},
    {.name = "spt92.8.France", .box = FLAG},
};

inline constexpr FrameRun DRAWN[]{
    {&SHEET, 1, 7},
    {&SHEET, 9, 17},
    {&SHEET, 27, 21},
    LANGUAGE_FLAGS,
};

inline constexpr SheetInfo INFO{SHEET, GROUPS, DRAWN};
static_assert(INFO.frameCount() == SHEET.frameCount);

}  // namespace vorlan::infoButtons
