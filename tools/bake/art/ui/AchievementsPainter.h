#pragma once

#include "SheetPainter.h"

namespace vorlan::bake {

/// Paints the icons of the sixteen mission types: each a white symbol of what the mission counts, set in a dark
/// medallion with a gold rim.
class AchievementsPainter : public SheetPainter {
public:
    int version() const override { return 1; }
    Image paint(int number, int scale) const override;
    std::vector<std::filesystem::path> inputs() const override;
};

}  // namespace vorlan::bake
