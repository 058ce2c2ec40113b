/*
 * Places display objects in a tree, ends them and passes touches to their listeners. Coordinates
 * climb from an object to the stage through `parent_`, and each group on the way adds its own
 * transform and child offset; `stage` and `isShown` climb the same links. Removal detaches an
 * object, marks it removed and ends its lifetime before handing it to the stage. Dispatch watches
 * that lifetime to notice that a listener has removed its own object.
 */
#include "engine/display/DisplayObject.h"

#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchEvent.h"

#include <algorithm>
#include <array>

namespace vorlan {

Bounds Bounds::transformed(const Affine& transform) const {
    const std::array<Point, 4> corners{{{xMin, yMin}, {xMax, yMin}, {xMax, yMax}, {xMin, yMax}}};
    // Starts inside out, so that the first corner replaces every side.
    Bounds result{1e300, 1e300, -1e300, -1e300};
    for (const auto corner : corners) {
        const Point p = transform.apply(corner);
        result.xMin = std::min(result.xMin, p.x);
        result.yMin = std::min(result.yMin, p.y);
        result.xMax = std::max(result.xMax, p.x);
        result.yMax = std::max(result.yMax, p.y);
    }
    return result;
}

Bounds Bounds::unite(const Bounds& other) const {
    return {std::min(xMin, other.xMin), std::min(yMin, other.yMin), std::max(xMax, other.xMax),
            std::max(yMax, other.yMax)};
}

Stage* DisplayObject::stage() const {
    const DisplayObject* object = this;
    while (object->parent_) object = object->parent_;
    // A removed group keeps its children's `parent_`, so their climb ends at that group and its
    // flag answers for them. A tree not yet on a stage ends at an object that is no `Stage`, and
    // the cast gives null.
    return object->removed_ ? nullptr : dynamic_cast<Stage*>(const_cast<DisplayObject*>(object));
}

void DisplayObject::removeSelf() {
    if (removed_) return;
    // Must come before `release`, which clears `parent_` and with it the way to the stage.
    Stage* root = stage();
    // Holds the object for the rest of this method; the parent's reference, perhaps the last, is
    // gone from here on.
    std::shared_ptr<DisplayObject> self = parent_ ? parent_->release(*this) : nullptr;
    // Set before `onRemoved`, so a second removal from in there returns at once.
    removed_ = true;
    lifetime_.end();
    touchListeners_.clear();
    tapListeners_.clear();
    onRemoved();
    // The stage takes the reference over, so the object outlives the callback that removed it.
    // Without a stage the reference ends with this method.
    if (root && self) root->bury(std::move(self));
}

void DisplayObject::toFront() {
    if (parent_) parent_->insert(*this);
}

void DisplayObject::toBack() {
    // Children are drawn from index 0 up, so the first lies below the rest.
    if (parent_) parent_->insert(0, *this);
}

double DisplayObject::get(Property property) const {
    const auto* group = dynamic_cast<const Group*>(this);
    switch (property) {
    case Property::X: return x;
    case Property::Y: return y;
    case Property::WIDTH: return width();
    case Property::HEIGHT: return height();
    case Property::X_SCALE: return xScale;
    case Property::Y_SCALE: return yScale;
    case Property::ALPHA: return alpha;
    case Property::ROTATION: return rotation;
    // An object that is no group answers with an unmoved, unscaled mask, and `set` ignores these
    // properties for it.
    case Property::MASK_X: return group ? group->maskX : 0;
    case Property::MASK_Y: return group ? group->maskY : 0;
    case Property::MASK_SCALE_X: return group ? group->maskScaleX : 1;
    case Property::MASK_SCALE_Y: return group ? group->maskScaleY : 1;
    case Property::MASK_ROTATION: return group ? group->maskRotation : 0;
    }
    return 0;
}

void DisplayObject::set(Property property, double value) {
    auto* group = dynamic_cast<Group*>(this);
    switch (property) {
    case Property::X: x = value; break;
    case Property::Y: y = value; break;
    case Property::WIDTH: setWidth(value); break;
    case Property::HEIGHT: setHeight(value); break;
    case Property::X_SCALE: xScale = value; break;
    case Property::Y_SCALE: yScale = value; break;
    case Property::ALPHA: alpha = value; break;
    case Property::ROTATION: rotation = value; break;
    case Property::MASK_X:
        if (group) group->maskX = value;
        break;
    case Property::MASK_Y:
        if (group) group->maskY = value;
        break;
    case Property::MASK_SCALE_X:
        if (group) group->maskScaleX = value;
        break;
    case Property::MASK_SCALE_Y:
        if (group) group->maskScaleY = value;
        break;
    case Property::MASK_ROTATION:
        if (group) group->maskRotation = value;
        break;
    }
}

void DisplayObject::setWidth(double width) {
    const double own = localBounds().width();
    // The scale is relative to the unscaled size: 50 on a box 100 wide gives 0.5, whatever the
    // scale was before. An empty box has no such ratio and keeps its scale.
    if (own > 0) xScale = width / own;
}

void DisplayObject::setHeight(double height) {
    const double own = localBounds().height();
    if (own > 0) yScale = height / own;
}

Affine DisplayObject::stageTransform() const {
    Affine transform = localTransform();
    for (const Group* up = parent_; up; up = up->parent_) {
        // Reads from right to left: the child's point is shifted by the parent's anchor offset
        // first, then placed by the parent. The object's own child offset is not part of this, as
        // it applies to its children.
        transform = up->localTransform() * up->childOffset() * transform;
    }
    return transform;
}

Bounds DisplayObject::stageBounds() const {
    return localBounds().transformed(stageTransform());
}

bool DisplayObject::isShown() const {
    for (const DisplayObject* object = this; object; object = object->parent_) {
        if (!object->isVisible || object->alpha <= 0) return false;
    }
    return !removed_;
}

bool DisplayObject::dispatchTouch(const TouchEvent& event) {
    // A listener may remove the object, and with it the list, so each runs from a copy.
    const auto listeners = touchListeners_;
    // The watch is taken before the first listener runs and asked after each, since one of them
    // may remove the object.
    const auto alive = watch();
    for (const auto& listener : listeners) {
        if (listener(event)) return true;
        // Once removed, the object counts as having taken the touch: its remaining listeners do
        // not run.
        if (!alive.isAlive()) return true;
    }
    return false;
}

bool DisplayObject::dispatchTap(const TapEvent& event) {
    const auto listeners = tapListeners_;
    const auto alive = watch();
    for (const auto& listener : listeners) {
        if (listener(event)) return true;
        if (!alive.isAlive()) return true;
    }
    return false;
}

Color DisplayObject::drawColor(double parentAlpha) const {
    const auto unit = [](double v) { return std::clamp(v, 0.0, 1.0); };
    // The parents' alpha arrives already multiplied together: a fill alpha of 0.5, an own alpha of
    // 0.5 and a parent's 0.5 give 0.125.
    return {unit(fillColor.r), unit(fillColor.g), unit(fillColor.b), unit(fillColor.a) * unit(alpha) * parentAlpha};
}

}  // namespace vorlan
