#pragma once

#include <memory>

#include "SheetPainter.h"
#include "kit/Noise.h"

namespace vorlan::bake {

/// Paints the play field's pieces: combo banner and badges, light rays, the black hole, the star's core, glow and
/// shields, the shots, the power-up, the health ring, the strike marks, the meteor's warning and the challenge
/// wave's star. Lives as long as the baker's run and shares its noise with the other gameplay painters.
class UtilGameplaySheet : public SheetPainter {
public:
    explicit UtilGameplaySheet(std::shared_ptr<const Noise> noise) : noise_(std::move(noise)) {}

    int version() const override { return 7; }
    Image paint(int number, int scale) const override;

private:
    std::shared_ptr<const Noise> noise_;
};

}  // namespace vorlan::bake
