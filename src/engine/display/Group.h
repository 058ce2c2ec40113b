#pragma once

#include "engine/display/DisplayObject.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace vorlan {

/// Holds other display objects and draws them in order, the last on top. Its origin is its own (0, 0) until
/// `anchorChildren` is set; then its anchor applies to the bounds of its children.
class Group : public DisplayObject {
public:
    bool anchorChildren = false;
    /// Clips the children by a picture's alpha; `maskX` and the others place it in the group's space.
    std::optional<MaskPicture> mask;
    double maskX = 0;
    double maskY = 0;
    double maskScaleX = 1;
    double maskScaleY = 1;
    double maskRotation = 0;

    /// Makes a child on top of the others. The group owns it; see `DisplayObject`.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto child = std::make_shared<T>(std::forward<Args>(args)...);
        T& object = *child;
        adopt(std::move(child), children_.size());
        return object;
    }
    /// Moves `child` from where it is to this group, on top or at `index`. Its tweens and listeners go on.
    void insert(DisplayObject& child);
    void insert(std::size_t index, DisplayObject& child);

    std::size_t numChildren() const { return children_.size(); }
    DisplayObject& child(std::size_t index) const { return *children_.at(index); }
    /// Removes every child.
    void clear();

    Bounds localBounds() const override;
    void setWidth(double width) override;
    void setHeight(double height) override;
    bool hits(Point local) const override;
    void draw(Canvas& canvas, const Affine& transform, double parentAlpha, const Mask* mask) override;

    /// The children's transform inside this group: the anchor's offset, when `anchorChildren` is set.
    Affine childOffset() const;
    /// Whether a point of this group's space falls inside its mask (true without one).
    bool isInsideMask(Point local) const;
    Affine maskTransform() const { return Affine::place(maskX, maskY, maskRotation, maskScaleX, maskScaleY); }

protected:
    void onRemoved() override;

private:
    friend class DisplayObject;
    void adopt(std::shared_ptr<DisplayObject> child, std::size_t index);
    /// Takes a child out and hands over its ownership.
    std::shared_ptr<DisplayObject> release(DisplayObject& child);
    Bounds childBounds() const;

    std::vector<std::shared_ptr<DisplayObject>> children_;
    Mask drawnMask_;
};

}  // namespace vorlan
