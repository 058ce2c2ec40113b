#pragma once

#include "SheetPainter.h"

namespace vorlan::bake {

/// Paints the window's icon, 256 pixels square: the emblem on a tile of deep nebula colour.
class WindowIconPainter : public PicturePainter {
public:
    static constexpr int SIZE = 256;
    int version() const override { return 1; }
    Image paint(int scale) const override;
};

}  // namespace vorlan::bake
