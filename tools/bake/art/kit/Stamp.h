#pragma once

#include "kit/Image.h"

namespace vorlan::bake {

/// Lays a small picture over a larger one, centred on pixel (cx, cy), at `scale` and `alpha`, turned by `angle`
/// radians: how pieces are thrown into explosions and parts are set together. Reads the small picture bilinearly.
void stamp(Image& onto, const Image& piece, float cx, float cy, float scale, float alpha = 1, float angle = 0);

}  // namespace vorlan::bake
