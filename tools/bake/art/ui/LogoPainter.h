#pragma once

#include "SheetPainter.h"

namespace vorlan::bake {

/// Paints the maker's logo drawing itself: sixteen frames of 128 points in a grid of four by four, on white. A
/// brush stroke circles round, a gold star opens in it, and a small moon settles into its orbit; the last frame
/// is the whole logo, which the boot scene also uses as its shadow.
class LogoPainter : public PicturePainter {
public:
    int version() const override { return 1; }
    Image paint(int scale) const override;
};

}  // namespace vorlan::bake
