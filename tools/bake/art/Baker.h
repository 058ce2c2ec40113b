#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "SheetPainter.h"

namespace vorlan::bake {

struct BakeOptions {
    std::filesystem::path out;     ///< the resource folder; atlases go to their paths under it
    std::filesystem::path stamps;  ///< where the baker remembers what it painted
    int threads = 1;
    bool force = false;                   ///< repaint even what has not changed
    std::vector<std::string> only;        ///< paint only the atlases whose names hold one of these; all if empty
    std::filesystem::path contactSheets;  ///< when set, a contact sheet of every atlas is written here
};

/// Paints every sheet of the catalogue and every plain picture that has a painter, packs the sheets and writes
/// them at the three scales, skipping what its stamp shows to be unchanged. Progress goes to standard output.
/// Returns the number of sheets that have no painter.
int bake(const PainterRegistry& painters, const BakeOptions& options);

/// The files that stand for `image` at `scale`: "images/ui/scnButtons@2x.png" for scale 2.
std::filesystem::path variantPath(std::string_view image, int scale, std::string_view extension = {});

}  // namespace vorlan::bake
