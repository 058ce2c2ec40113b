#pragma once

#include <string_view>

namespace vorlan {

/// Names one sprite sheet. Sheets are constants of the program (src/sheets), so a pointer to one never dangles.
///
/// The picture lies at `image`, with "@2x" and "@4x" variants. Where the frames lie in it is known only once the
/// art is packed, so that stands beside it in a file with the extension ".json", in base pixels:
///
///     {"sheetContentWidth": 89, "sheetContentHeight": 127, "frames": [{"x": 0, "y": 103, "width": 22,
///      "height": 24, "sourceX": 5, "sourceY": 4, "sourceWidth": 32, "sourceHeight": 32}, ...]}
///
/// An untrimmed frame has no source fields. A plain picture is a sheet of one frame. Beside the frames stands
/// "frameIndex", each frame's name and number (`{"scnAchievements/0000": 1, ...}`); the game draws by number only. A
/// uniform grid of frames needs no definition: it names the size of its frames and how many stand in a row, left to
/// right, then down.
struct Sheet {
    std::string_view image;  ///< From the resource folder, such as "images/ui/scnButtons.png".
    int frameCount = 1;
    struct Grid {
        int frameWidth = 0;
        int frameHeight = 0;
        int columns = 0;
    } grid{};

    constexpr bool isGrid() const { return grid.columns > 0; }
};

/// One picture of a sheet. Numbers count from 1.
struct Frame {
    const Sheet* sheet = nullptr;
    int number = 1;

    friend constexpr bool operator==(Frame, Frame) = default;
};

/// Neighbouring frames of a sheet: an animation, or the variants of one thing.
struct FrameRun {
    const Sheet* sheet = nullptr;
    int start = 1;
    int count = 1;

    /// The frame at `position`, counting from 1.
    constexpr Frame at(int position) const { return {sheet, start + position - 1}; }
    constexpr FrameRun first(int frames) const { return {sheet, start, frames}; }
    constexpr bool contains(Frame frame) const {
        return frame.sheet == sheet && frame.number >= start && frame.number < start + count;
    }
};

}  // namespace vorlan
