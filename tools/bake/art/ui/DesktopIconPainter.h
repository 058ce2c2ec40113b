#pragma once

#include <array>

#include "SheetPainter.h"

namespace vorlan::bake {

/// Paints the game's icon for the desktop's menu at one of the sizes of its icon theme. Each is drawn large and
/// averaged down, so that the small ones keep the emblem's shape rather than a smear of its outlines.
class DesktopIconPainter : public PicturePainter {
public:
    /// Every size divides the drawing's 768 pixels, so each pixel averages a whole square of them.
    static constexpr std::array<int, 7> TBL_SIZES{16, 24, 32, 48, 64, 128, 256};

    explicit DesktopIconPainter(int pixels) : pixels_(pixels) {}
    int version() const override { return 1; }
    Image paint(int) const override;

private:
    int pixels_;
};

}  // namespace vorlan::bake
