#pragma once

#include <memory>

#include "SheetPainter.h"
#include "kit/Noise.h"

namespace vorlan::bake {

/// Paints the obstacle sheet: stones and ice in three sizes with their bursts, the spaceships with their lights
/// and shots, the boss in its parts, the bots, and the smoke, streaks, flashes and debris around them. Lives as
/// long as the baker's run and shares its noise with the other gameplay painters.
class ObstacleSheet : public SheetPainter {
public:
    explicit ObstacleSheet(std::shared_ptr<const Noise> noise) : noise_(std::move(noise)) {}

    int version() const override { return 1; }
    Image paint(int number, int scale) const override;

private:
    std::shared_ptr<const Noise> noise_;
};

}  // namespace vorlan::bake
