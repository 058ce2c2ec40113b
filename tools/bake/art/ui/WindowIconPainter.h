#pragma once

#include "SheetPainter.h"

namespace vorlan::bake {

/// The game's icon, SIZE points square at `scale`: the emblem on a rounded tile of deep nebula colour. The window
/// and the desktop's menu show the same drawing.
Image paintGameIcon(int scale);

/// Paints the window's icon, 256 pixels square.
class WindowIconPainter : public PicturePainter {
public:
    static constexpr int SIZE = 256;
    int version() const override { return 1; }
    Image paint(int) const override { return paintGameIcon(1); }
};

}  // namespace vorlan::bake
