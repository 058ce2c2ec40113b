#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kit/Image.h"
#include "sheets/SheetInfo.h"

namespace vorlan::bake {

/// Paints the frames of one sheet of the catalogue. The baker asks for every frame at every scale, on many
/// threads at once, so `paint` is const and keeps no state between calls; the same frame and scale always give
/// the same pixels. A painter lives as long as the baker's run.
///
/// To add the painters of a folder, define its `add...Painters` function below and register one painter per
/// sheet there: `painters.add(infoStar::INFO, std::make_unique<StarPainter>());`, and one per plain picture:
/// `painters.add({"images/gameplay/bkgNebulaGround1.jpg", {750, 450}}, std::make_unique<GroundPainter>(1));`.
class SheetPainter {
public:
    virtual ~SheetPainter() = default;

    /// Raised whenever the pictures change; the baker repaints a sheet whose versions or inputs changed.
    virtual int version() const = 0;
    /// Frame `number` (1 to the sheet's count) at `scale` (1, 2 or 4), as a picture of exactly the frame's
    /// untrimmed box at that scale (`SheetInfo::box`), centred on what the game takes as the frame's centre. The
    /// baker trims transparent borders itself. A frame that no screen draws may come back empty.
    virtual Image paint(int number, int scale) const = 0;
    /// Files that the pictures are made from (SVG icons, flags); a change in one repaints the sheet.
    virtual std::vector<std::filesystem::path> inputs() const { return {}; }
};

/// Paints one plain picture that is no sheet of the catalogue: a backdrop, the logo's grid, the list mask, the
/// window icon. The same promises hold as for a `SheetPainter`.
class PicturePainter {
public:
    virtual ~PicturePainter() = default;

    virtual int version() const = 0;
    /// The whole picture at `scale`: exactly its `Picture::box` times the scale.
    virtual Image paint(int scale) const = 0;
    virtual std::vector<std::filesystem::path> inputs() const { return {}; }
};

/// Where a plain picture goes and how large it is.
struct Picture {
    std::string path;      ///< from the resource folder, such as "images/ui/scnListMask.png"; ".jpg" writes a JPEG
    Box box;               ///< in points, or in pixels when `variants` is false
    bool variants = true;  ///< whether "@2x" and "@4x" pictures stand beside it
};

/// Which painter paints which sheet. Filled once before the baker starts; lives as long as its run.
class PainterRegistry {
public:
    void add(const SheetInfo& info, std::unique_ptr<SheetPainter> painter) {
        painters_[&info.sheet] = std::move(painter);
    }
    const SheetPainter* find(const Sheet& sheet) const {
        auto found = painters_.find(&sheet);
        return found == painters_.end() ? nullptr : found->second.get();
    }
    void add(Picture picture, std::unique_ptr<PicturePainter> painter) {
        pictures_.push_back({std::move(picture), std::move(painter)});
    }

    struct PictureEntry {
        Picture picture;
        std::unique_ptr<PicturePainter> painter;
    };
    const std::vector<PictureEntry>& pictures() const { return pictures_; }

private:
    std::map<const Sheet*, std::unique_ptr<SheetPainter>> painters_;
    std::vector<PictureEntry> pictures_;
};

/// The interface sheets: buttons, interface pieces, missions, help, flags (tools/bake/art/ui).
void addInterfacePainters(PainterRegistry& painters);
/// The gameplay sheets: star, obstacles, play-field pieces, nebula, intros and backdrops
/// (tools/bake/art/gameplay/Gameplay.cpp).
void addGameplayPainters(PainterRegistry& painters);

}  // namespace vorlan::bake
