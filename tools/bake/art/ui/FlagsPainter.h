#pragma once

#include "SheetPainter.h"

namespace vorlan::bake {

/// Paints the flags sheet: the flag of every row of the country table, in its order.
class FlagsPainter : public SheetPainter {
public:
    int version() const override { return 1; }
    Image paint(int number, int scale) const override;
    std::vector<std::filesystem::path> inputs() const override;
};

}  // namespace vorlan::bake
