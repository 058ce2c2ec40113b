#pragma once

#include <memory>

#include "SheetPainter.h"
#include "kit/Noise.h"

namespace vorlan::bake {

/// Paints the drifting pieces of the nebula background: cloud bands, glows, wisps and each kind's own pieces.
/// Lives as long as the baker's run and shares its noise with the other gameplay painters.
class NebulaPiecesSheet : public SheetPainter {
public:
    explicit NebulaPiecesSheet(std::shared_ptr<const Noise> noise) : noise_(std::move(noise)) {}

    int version() const override { return 2; }
    Image paint(int number, int scale) const override;

private:
    std::shared_ptr<const Noise> noise_;
};

/// Paints the five full-screen pictures of the nebulas, each with its star.
class NebulaIntroSheet : public SheetPainter {
public:
    explicit NebulaIntroSheet(std::shared_ptr<const Noise> noise) : noise_(std::move(noise)) {}

    int version() const override { return 2; }
    Image paint(int number, int scale) const override;

private:
    std::shared_ptr<const Noise> noise_;
};

/// Paints the two backdrops of the boot scenes and of the store, ranking and missions screens.
class ScenarioSheet : public SheetPainter {
public:
    explicit ScenarioSheet(std::shared_ptr<const Noise> noise) : noise_(std::move(noise)) {}

    int version() const override { return 2; }
    Image paint(int number, int scale) const override;

private:
    std::shared_ptr<const Noise> noise_;
};

/// Paints the plain ground picture of one nebula kind, 750 by 450 points, that the game lays over its disc.
class NebulaGround : public PicturePainter {
public:
    NebulaGround(std::shared_ptr<const Noise> noise, int kind) : noise_(std::move(noise)), kind_(kind) {}

    int version() const override { return 2; }
    Image paint(int scale) const override;

private:
    std::shared_ptr<const Noise> noise_;
    int kind_;
};

}  // namespace vorlan::bake
