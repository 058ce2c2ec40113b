#pragma once

#include "SheetPainter.h"

namespace vorlan::bake {

/// Paints the interface pieces: title, emblem and its glint, check marks, coins, badges, sparkle, the tutorial's
/// hand, warning sign, spotlight and swipe trails, the shading band and the share mark.
class UtilUiPainter : public SheetPainter {
public:
    int version() const override { return 6; }
    Image paint(int number, int scale) const override;
};

}  // namespace vorlan::bake
