#pragma once

#include <memory>

#include "SheetPainter.h"
#include "kit/Noise.h"

namespace vorlan::bake {

/// Paints the star sheet: the star's flame burst, halo loop, blast, body loop, and the untouchable planet with the
/// shards of a hit one. Lives as long as the baker's run and shares its noise with the other gameplay painters.
class StarSheet : public SheetPainter {
public:
    explicit StarSheet(std::shared_ptr<const Noise> noise) : noise_(std::move(noise)) {}

    int version() const override { return 2; }
    Image paint(int number, int scale) const override;

private:
    std::shared_ptr<const Noise> noise_;
};

}  // namespace vorlan::bake
