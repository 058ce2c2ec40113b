/*
 * Owns the children of a group and carries bounds, hits and drawing down to them. A move between
 * groups is a `release` followed by an `adopt`, neither of which ends the child's lifetime. The
 * children's coordinates pass through `childOffset`, worked out afresh from their bounds, while
 * the mask lies in the group's own space, outside that offset. The order of `children_` is the
 * drawing order, the last on top.
 */
#include "engine/display/Group.h"

#include "engine/display/SheetCache.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"

#include <algorithm>

namespace vorlan {

namespace {

/// Starts the sprites of a tree that were played before it reached the stage.
void joinStage(DisplayObject& object) {
    if (auto* sprite = dynamic_cast<Sprite*>(&object)) {
        sprite->joinStage();
    } else if (auto* group = dynamic_cast<Group*>(&object)) {
        for (std::size_t i = 0; i < group->numChildren(); ++i) joinStage(group->child(i));
    }
}

}  // namespace

void Group::adopt(std::shared_ptr<DisplayObject> child, std::size_t index) {
    child->parent_ = this;
    // Taken now because the pointer is moved into the list below. An index past the end appends.
    DisplayObject& adopted = *child;
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())),
                     std::move(child));
    // A group still off the stage skips this; its sprites start when the tree it belongs to is
    // adopted by a group on the stage.
    if (stage()) joinStage(adopted);
}

std::shared_ptr<DisplayObject> Group::release(DisplayObject& child) {
    const auto found =
        std::find_if(children_.begin(), children_.end(), [&](const auto& owned) { return owned.get() == &child; });
    if (found == children_.end()) return nullptr;
    auto owned = std::move(*found);
    children_.erase(found);
    child.parent_ = nullptr;
    return owned;
}

void Group::insert(DisplayObject& child) {
    insert(children_.size(), child);
}

void Group::insert(std::size_t index, DisplayObject& child) {
    if (child.isRemoved() || &child == this) return;
    for (const Group* up = this; up; up = up->parent_) {
        if (up == &child) return;  // a group cannot hold its own parent
    }
    // The child leaves its old place first, so within one group `index` counts the list without
    // it: moving A to 2 in A, B, C gives B, C, A. A child without a parent has no owner to take it
    // from and is left alone.
    auto owned = child.parent_ ? child.parent_->release(child) : nullptr;
    if (!owned) return;
    adopt(std::move(owned), index);
}

void Group::clear() {
    while (!children_.empty()) children_.back()->removeSelf();
}

void Group::onRemoved() {
    // The children go with their group: their lifetimes end now, and they are freed with it.
    for (const auto& child : children_) {
        if (child->removed_) continue;
        child->removed_ = true;
        child->lifetime_.end();
        child->touchListeners_.clear();
        child->tapListeners_.clear();
        // A nested group does the same for its own children, so the end reaches the whole tree.
        child->onRemoved();
    }
}

Bounds Group::childBounds() const {
    // Starts with no box instead of an empty one at the origin, which would stretch children at
    // 10..20 to 0..20. A group without children gets the empty box.
    std::optional<Bounds> bounds;
    for (const auto& child : children_) {
        const Bounds box = child->localBounds().transformed(child->localTransform());
        bounds = bounds ? bounds->unite(box) : box;
    }
    return bounds.value_or(Bounds{});
}

Affine Group::childOffset() const {
    if (!anchorChildren || children_.empty()) return {};
    const Bounds box = childBounds();
    // Shifts the children so that the anchor point of their box lands on the group's origin.
    // Children spanning 10..30 with `anchorX` 0.5 move by -20 and span -10..10.
    return {1, 0, 0, 1, -(box.xMin + anchorX * box.width()), -(box.yMin + anchorY * box.height())};
}

Bounds Group::localBounds() const {
    const Bounds box = childBounds();
    if (!anchorChildren) return box;
    const Affine offset = childOffset();
    return {box.xMin + offset.tx, box.yMin + offset.ty, box.xMax + offset.tx, box.yMax + offset.ty};
}

void Group::setWidth(double width) {
    // The child offset only shifts, so this width equals that of `localBounds`.
    const double own = childBounds().width();
    if (own > 0) xScale = width / own;
}

void Group::setHeight(double height) {
    const double own = childBounds().height();
    if (own > 0) yScale = height / own;
}

bool Group::isInsideMask(Point local) const {
    if (!mask) return true;
    const Point p = maskTransform().inverse().apply(local);
    // The mask picture is centred on the origin of its own space, hence half its size to each
    // side.
    return std::abs(p.x) <= mask->width / 2 && std::abs(p.y) <= mask->height / 2;
}

bool Group::hits(Point local) const {
    if (isHitTestMasked && !isInsideMask(local)) return false;
    // The mask was tested in the group's own space; the children lie behind the anchor offset,
    // which has to be undone first.
    const Point inner = childOffset().inverse().apply(local);
    return std::any_of(children_.begin(), children_.end(), [&](const auto& child) {
        return child->isVisible && child->hits(child->localTransform().inverse().apply(inner));
    });
}

void Group::draw(Canvas& canvas, const Affine& transform, double parentAlpha, const Mask* parentMask) {
    const double groupAlpha = std::clamp(alpha, 0.0, 1.0) * parentAlpha;
    const Mask* activeMask = parentMask;
    // Loaded here because this is where a canvas is at hand. If no texture comes back, the next
    // draw asks again, and until then the children are drawn under the parent's mask.
    if (mask && !mask->texture && !mask->path.empty() && stage() != nullptr) {
        mask->texture = stage()->sheets().picture(mask->path, canvas);
    }
    if (mask && mask->texture) {
        // The mask picture spans -w/2..w/2 in its own space; the canvas wants screen pixels to 0..1.
        const Affine toMask =
            transform * maskTransform() * Affine{mask->width, 0, 0, mask->height, -mask->width / 2, -mask->height / 2};
        // Unit space is stretched over the picture and then inverted: for a mask 200 wide, 0..1
        // covers -100..100. The result is kept in a member because the children get a pointer to
        // it, which has to stay valid after this method returns.
        drawnMask_ = {mask->texture, toMask.inverse()};
        // Takes the place of the parent's mask for these children; the two are not combined.
        activeMask = &drawnMask_;
    }
    const Affine inner = transform * childOffset();
    for (std::size_t i = 0; i < children_.size(); ++i) {
        DisplayObject& child = *children_[i];
        // Skips the whole subtree of a hidden child.
        if (!child.isVisible || child.alpha <= 0) continue;
        // The group's alpha is handed down as a product, and the child multiplies its own into it.
        child.draw(canvas, inner * child.localTransform(), groupAlpha, activeMask);
    }
}

}  // namespace vorlan
