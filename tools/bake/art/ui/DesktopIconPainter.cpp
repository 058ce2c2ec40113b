/*
 * Draws the game's icon at three times its base size and averages it down: 768 / 48 gives blocks
 * of 16.
 */
#include "ui/DesktopIconPainter.h"

#include "kit/Filters.h"
#include "ui/WindowIconPainter.h"

namespace vorlan::bake {

namespace {
constexpr int DRAWING_SCALE = 3;
}  // namespace

Image DesktopIconPainter::paint(int) const {
    return downsample(paintGameIcon(DRAWING_SCALE), WindowIconPainter::SIZE * DRAWING_SCALE / pixels_);
}

}  // namespace vorlan::bake
