#pragma once

#include "engine/display/Frame.h"

#include <array>

/// The painted ground of each nebula palette: one 750 x 450 picture that lies over the gradient disc and follows
/// the star. Only the palette on screen is drawn, and the picture of one no longer drawn is let go, so only the
/// ground in use stays loaded.
namespace vorlan::infoNebulaGround {

inline constexpr int WIDTH = 750;
inline constexpr int HEIGHT = 450;

inline constexpr std::array<Sheet, 5> SHEETS{{
    {"images/gameplay/bkgNebulaGround1.jpg", 1, {WIDTH, HEIGHT, 1}},
    {"images/gameplay/bkgNebulaGround2.jpg", 1, {WIDTH, HEIGHT, 1}},
    {"images/gameplay/bkgNebulaGround3.jpg", 1, {WIDTH, HEIGHT, 1}},
    {"images/gameplay/bkgNebulaGround4.jpg", 1, {WIDTH, HEIGHT, 1}},
    {"images/gameplay/bkgNebulaGround5.jpg", 1, {WIDTH, HEIGHT, 1}},
}};

/// The ground of palette 1 to 5.
constexpr const Sheet& ground(int palette) {
    return SHEETS[std::size_t(palette - 1)];
}

}  // namespace vorlan::infoNebulaGround
