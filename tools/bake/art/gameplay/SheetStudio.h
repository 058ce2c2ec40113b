#pragma once

#include "kit/Studio.h"
#include "sheets/SheetInfo.h"

namespace vorlan::bake {

/// The studio for one frame of a catalogued sheet: its untrimmed box at the scale asked for, in points, so the
/// picture comes out exactly as large as the catalogue says.
inline Studio studioFor(const Noise& noise, const SheetInfo& info, int number, int scale) {
    vorlan::Box pixels = info.box(number, scale);
    return {noise, float(scale), float(pixels.width) / float(scale), float(pixels.height) / float(scale)};
}

}  // namespace vorlan::bake
