#pragma once

#include "sheets/SheetInfo.h"

/// The drifting layers of the nebula background: cloud bands, glows, shapes, and each kind's own three pictures.
/// All but the kinds' own pictures are white with their detail in alpha, because the nebula tints them.
namespace vorlan::infoNebula {

inline constexpr Sheet SHEET{"images/gameplay/bkgNebula.png", 33};

inline constexpr FrameRun CLOUD_BANDS{&SHEET, 1, 5};
inline constexpr Frame GLOW_LARGE{&SHEET, 6};
inline constexpr Frame GLOW_SMALL{&SHEET, 7};
inline constexpr FrameRun SHAPES_BACK{&SHEET, 8, 5};    ///< layer 3
inline constexpr FrameRun SHAPES_FRONT{&SHEET, 13, 6};  ///< layers 4 and 5

/// Nebula kind k's own picture for layer 3, 4 or 5.
constexpr Frame kindPicture(int kind, int layer) {
    return {&SHEET, 13 + 3 * kind + layer};
}

inline constexpr Box SHAPE{128, 128};
inline constexpr Box SHAPE4{513, 513};

inline constexpr FrameGroup GROUPS[]{
    {.count = 5, .name = "bkg_bkgComon1.1/", .naming = Naming::fourDigits, .box = {64, 192}},
    {.name = "bkg_bkgComon1.2", .box = {256, 256}, .trimmed = false},
    {.name = "bkg_bkgComon1.3", .box = {128, 128}, .trimmed = false},
    {.count = 5, .name = "bkg_bkgComon1.4.", .naming = Naming::counted, .first = 1, .box = SHAPE, .box4 = SHAPE4},
    {.count = 6, .name = "bkg_bkgComon1.5.", .naming = Naming::counted, .first = 1, .box = SHAPE, .box4 = SHAPE4},
    {.name = "bkg_bkgNebula1.1.1", .box = SHAPE, .box4 = SHAPE4},
    {.name = "bkg_bkgNebula1.2.1", .box = SHAPE, .box4 = SHAPE4},
    {.name = "bkg_bkgNebula1.2.2", .box = SHAPE},
    {.name = "bkg_bkgNebula2.1.1", .box = SHAPE, .box4 = SHAPE4},
    {.name = "bkg_bkgNebula2.2.1", .box = SHAPE, .box4 = SHAPE4},
    {.name = "bkg_bkgNebula2.2.2", .box = SHAPE, .box4 = SHAPE4},
    {.name = "bkg_bkgNebula3.1.1", .box = SHAPE, .box4 = SHAPE4},
    {.name = "bkg_bkgNebula3.2.1", .box = SHAPE, .box4 = SHAPE4},
    {.name = "bkg_bkgNebula3.2.2", .box = SHAPE, .box4 = SHAPE4},
    {.name = "bkg_bkgNebula4.1.1", .box = SHAPE, .box4 = SHAPE4},
    {.name = "bkg_bkgNebula4.2.1", .box = SHAPE, .box4 = SHAPE4},
    {.name = "bkg_bkgNebula4.2.2", .box = SHAPE, .box4 = SHAPE4},
    {.name = "bkg_bkgNebula5.1.1", .box = SHAPE, .box4 = SHAPE4},
    {.name = "bkg_bkgNebula5.2.1", .box = SHAPE, .box4 = SHAPE4},
    {.name = "bkg_bkgNebula5.2.2", .box = SHAPE, .box4 = SHAPE4},
};
inline constexpr FrameRun DRAWN[]{{&SHEET, 1, 33}};

inline constexpr SheetInfo INFO{SHEET, GROUPS, DRAWN};
static_assert(INFO.frameCount() == SHEET.frameCount);

}  // namespace vorlan::infoNebula
