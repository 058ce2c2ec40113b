#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/display/Frame.h"

namespace vorlan {

/// A size in whole points, or in pixels where a scale is named.
struct Box {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(Box, Box) = default;
};

/// How the frames of a group are named.
enum class Naming {
    exact,       ///< the group's one frame carries `name` itself
    fourDigits,  ///< `name` and the frame's place, counting from `first`, in four digits: "scnButtons/0007"
    counted,     ///< `name` and the frame's place, counting from `first`: "bkg_bkgComon1.4.3"
};

/// Neighbouring frames of a sheet that share a naming rule and an untrimmed box.
struct FrameGroup {
    int count = 1;
    std::string_view name;
    Naming naming = Naming::exact;
    int first = 0;
    Box box;              ///< the untrimmed box in points
    bool trimmed = true;  ///< whether the packer may cut away transparent borders
    /// The untrimmed box in pixels of the "@4x" picture where it is not four times `box`; the smaller pictures
    /// then take it divided and rounded half up, which is how those few boxes came out of the art.
    Box box4{};
};

/// The catalogue's entry for one sheet: every frame's name and untrimmed box, and the frames that the game draws.
/// The baker paints from it, the game and the tests read it; it is constant data that lives as long as the
/// program.
struct SheetInfo {
    const Sheet& sheet;
    std::span<const FrameGroup> groups;
    /// Every frame that some screen draws. A frame outside them may stay empty.
    std::span<const FrameRun> drawn;

    constexpr int frameCount() const {
        int count = 0;
        for (const FrameGroup& group : groups) count += group.count;
        return count;
    }
    /// The group that holds frame `number` and the frame's place in it, counting from 0.
    constexpr std::pair<const FrameGroup*, int> locate(int number) const {
        int place = number - 1;
        for (const FrameGroup& group : groups) {
            if (place < group.count) return {&group, place};
            place -= group.count;
        }
        return {nullptr, 0};
    }
    constexpr bool isDrawn(int number) const {
        for (const FrameRun& run : drawn)
            if (run.contains({&sheet, number})) return true;
        return false;
    }

    /// The name of frame `number` (1 to frameCount), as the frame definition's index holds it.
    std::string frameName(int number) const;
    /// The untrimmed box of frame `number` in pixels of the picture at `scale` (1, 2 or 4).
    Box box(int number, int scale) const;
    bool trimmed(int number) const;
};

}  // namespace vorlan
