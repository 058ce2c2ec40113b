#pragma once

#include "SheetPainter.h"

namespace vorlan::bake {

/// Paints the help pictures: for each page a card in the middle of a full-screen canvas with a small scene of the
/// game's own sprites that shows, without words, what the page explains. Reads the other sheets through their
/// painters, so it must outlive nothing but the registry it is given.
class HelpPainter : public SheetPainter {
public:
    explicit HelpPainter(const PainterRegistry& painters) : painters_(painters) {}
    int version() const override;
    Image paint(int number, int scale) const override;
    std::vector<std::filesystem::path> inputs() const override;

private:
    const PainterRegistry& painters_;
};

}  // namespace vorlan::bake
