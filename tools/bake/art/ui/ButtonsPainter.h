#pragma once

#include "SheetPainter.h"

namespace vorlan::bake {

/// Paints the buttons sheet: white bevelled symbols for the rock buttons (turned for their corner slots), the
/// store's tile and level pips, the busy spinner and the flags of the interface languages.
class ButtonsPainter : public SheetPainter {
public:
    int version() const override { return 1; }
    Image paint(int number, int scale) const override;
    std::vector<std::filesystem::path> inputs() const override;
};

}  // namespace vorlan::bake
