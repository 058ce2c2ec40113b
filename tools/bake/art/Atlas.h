#pragma once

#include <array>
#include <vector>

#include "kit/Image.h"
#include "sheets/SheetInfo.h"

namespace vorlan::bake {

/// The three scales every atlas is written at, and their place in a `Scaled`.
inline constexpr std::array<int, 3> TBL_SCALES{1, 2, 4};

/// A frame painted at one scale, kept as no more than its visible part: `pixels` lie at (`x`, `y`) of the frame's
/// box, and everything around them is transparent. That keeps a sheet of full-screen canvases small in memory.
struct Painted {
    Image pixels;
    int x = 0;
    int y = 0;

    Rgba at(int atX, int atY) const {
        atX -= x;
        atY -= y;
        return atX >= 0 && atY >= 0 && atX < pixels.width() && atY < pixels.height() ? pixels.at(atX, atY) : Rgba{};
    }
};

/// Cuts a frame painted at `scale` down to its visible pixels, on whole base pixels.
Painted cropVisible(Image picture, int scale);

/// One frame painted at each of the three scales.
using Scaled = std::array<Painted, 3>;

/// Where one frame lies in an atlas, in base pixels, as the frame definition writes it.
struct PlacedFrame {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool trimmed = false;
    int sourceX = 0;
    int sourceY = 0;
    Box source;  ///< the untrimmed box at the scale being written
    bool empty = false;
};

/// A packed sheet: the atlas picture at each scale and every frame's place in it. Made by `packAtlas` and kept
/// until its files are written.
struct Atlas {
    Box size;  ///< at base scale
    std::vector<PlacedFrame> frames;
    std::array<Image, 3> pictures;
    int storedPictures = 0;  ///< different rectangles, after identical pictures were merged
};

/// Largest side of an atlas at "@4x", in pixels.
inline constexpr int MAX_ATLAS_SIDE = 4096;
/// Transparent pixels kept between two rectangles at base scale, so that filtering never reaches a neighbour.
inline constexpr int GUTTER = 1;

/// Trims each frame to its visible pixels (the same rectangle at every scale), stores identical pictures once
/// and packs them as tightly as it can. `frames[n - 1]` is frame n painted at the three scales. Throws when
/// the frames cannot fit under `MAX_ATLAS_SIDE`.
Atlas packAtlas(const SheetInfo& info, const std::vector<Scaled>& frames);

}  // namespace vorlan::bake
