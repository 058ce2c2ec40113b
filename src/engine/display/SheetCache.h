#pragma once

#include "engine/display/Canvas.h"
#include "engine/display/Frame.h"

#include <map>
#include <set>
#include <vector>

namespace vorlan {

class Resources;

/// Where one frame lies in its atlas, in base pixels (one a point). Untrimmed frames have their own rectangle as
/// their box.
struct FrameRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int sourceX = 0;
    int sourceY = 0;
    int sourceWidth = 0;
    int sourceHeight = 0;
};

struct SheetData {
    int contentWidth = 0;
    int contentHeight = 0;
    std::vector<FrameRect> frames;
};

/// Reads the frame definitions of the sheets when they are first asked for, and loads their pictures when they are
/// first drawn, at the variant that suits the screen ("@2x" from 1.5 pixels a point, "@4x" from 3). Lives as long as
/// the engine.
class SheetCache {
public:
    explicit SheetCache(const Resources& resources) : resources_(resources) {}

    void setPixelsPerPoint(double pixelsPerPoint) { pixelsPerPoint_ = pixelsPerPoint; }

    /// The frames of a sheet. A missing or broken definition ends the program with one line that names it.
    const SheetData& data(const Sheet& sheet);
    /// The frame's record, or null when the sheet has no such frame.
    const FrameRect* frame(Frame frame);
    /// The sheet's picture, loaded now if it is not yet.
    const Texture* texture(const Sheet& sheet, Canvas& canvas);
    /// Has the canvas read the sheet's picture ahead, when it is not loaded yet: for a picture that will be drawn
    /// soon, while other work goes on.
    void readAhead(const Sheet& sheet, Canvas& canvas);
    /// A plain picture by its path, such as a mask.
    TextureRef picture(std::string_view path, Canvas& canvas);

    /// Marks a large picture of which one of a kind shows at a time, such as a nebula's ground: it is let go once
    /// no frame has drawn it for `UNSEEN_MS`, and loads again when it is next drawn.
    void releaseWhenUnseen(const Sheet& sheet) { unseenSince_.try_emplace(&sheet, 0.0); }
    /// After each drawn frame, at `nowMs` of the frame clock: lets go of the marked pictures gone unseen too long.
    void endFrame(double nowMs);
    static constexpr double UNSEEN_MS = 10000;

    /// Lets go of every picture; they load again when next drawn.
    void purge();
    std::size_t loadedTextures() const { return textures_.size() + pictures_.size(); }

    /// The file of the variant for the current screen: "a/b.png" becomes "a/b@2x.png" at 2 pixels a point.
    std::string variantPath(std::string_view path) const;

private:
    const Resources& resources_;
    double pixelsPerPoint_ = 1;
    std::map<const Sheet*, SheetData> data_;
    std::map<const Sheet*, TextureRef> textures_;
    std::map<std::string, TextureRef, std::less<>> pictures_;
    /// The marked sheets, and since when each has not been drawn.
    std::map<const Sheet*, double> unseenSince_;
    std::set<const Sheet*> drawnThisFrame_;
};

}  // namespace vorlan
