#pragma once

#include "SheetPainter.h"

namespace vorlan::bake {

/// Paints the mask that clips the scrolling lists: white where rows show, black around, with soft top and
/// bottom edges so that rows fade as they leave. Its window is 300 points high.
class ListMaskPainter : public PicturePainter {
public:
    static constexpr Box BOX{512, 308};
    int version() const override { return 1; }
    Image paint(int scale) const override;
};

}  // namespace vorlan::bake
