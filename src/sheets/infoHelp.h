#pragma once

#include "sheets/SheetInfo.h"

/// The pictures of the help pages, each cut out of a full-screen canvas so that it keeps its place on screen.
namespace vorlan::infoHelp {

inline constexpr Sheet SHEET{"images/ui/scnHelp.png", 21};

/// Page p's picture is frame p: pages 1 to 3 are general, page i + 3 belongs to store item i.
inline constexpr FrameRun PAGES{&SHEET, 1, 21};
constexpr Frame page(int number) {
    return PAGES.at(number);
}
constexpr Frame storeItemPage(int item) {
    return PAGES.at(item + 3);
}

inline constexpr FrameGroup GROUPS[]{
    {.count = 21, .name = "01_help/", .naming = Naming::fourDigits, .box = {480, 320}},
};
inline constexpr FrameRun DRAWN[]{PAGES};

inline constexpr SheetInfo INFO{SHEET, GROUPS, DRAWN};
static_assert(INFO.frameCount() == SHEET.frameCount);

}  // namespace vorlan::infoHelp
