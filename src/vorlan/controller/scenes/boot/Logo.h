#pragma once

#include "engine/display/Frame.h"
#include "engine/display/Sprite.h"

namespace vorlan::logo {

/// The maker's logo drawing itself: 16 frames of 128 x 128 points in a 512 x 512 picture.
inline constexpr Sheet SHEET{"images/ui/aniLogoMk.png", 16, {128, 128, 4}};
inline constexpr int LAST_FRAME = 16;

/// The logo drawing itself in `ms`, forwards or backwards, once.
inline std::vector<Sequence> drawing(double ms, bool isBackward) {
    Sequence sequence{"logo", {}, ms, 1};
    for (int i = 1; i <= LAST_FRAME; ++i) sequence.frames.push_back(isBackward ? LAST_FRAME + 1 - i : i);
    return {sequence};
}

}  // namespace vorlan::logo
