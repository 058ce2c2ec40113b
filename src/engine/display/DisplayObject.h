#pragma once

#include "engine/core/Lifetime.h"
#include "engine/display/Canvas.h"
#include "engine/display/Geometry.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vorlan {

class Group;
class Stage;
struct TouchEvent;
struct TapEvent;

/// An axis-aligned box: where something lies, in whatever space its user says.
struct Bounds {
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;

    double width() const { return xMax - xMin; }
    double height() const { return yMax - yMin; }
    Point centre() const { return {(xMin + xMax) / 2, (yMin + yMax) / 2}; }
    bool isEmpty() const { return xMax <= xMin || yMax <= yMin; }
    bool contains(Point p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
    /// This box with `by` added on every side.
    Bounds grown(double by) const { return {xMin - by, yMin - by, xMax + by, yMax + by}; }
    /// The box around this one after `transform`.
    Bounds transformed(const Affine& transform) const;
    Bounds unite(const Bounds& other) const;
};

/// The properties that animations can move.
enum class Property : std::uint8_t {
    X,
    Y,
    WIDTH,
    HEIGHT,
    X_SCALE,
    Y_SCALE,
    ALPHA,
    ROTATION,
    MASK_X,
    MASK_Y,
    MASK_SCALE_X,
    MASK_SCALE_Y,
    MASK_ROTATION,
};

/// A picture that clips a group's children by its alpha. It is placed in the group's own space.
struct MaskPicture {
    TextureRef texture;
    /// A picture of the resources that is loaded when the group is first drawn, when `texture` is not given.
    std::string path;
    double width = 0;   ///< In points.
    double height = 0;  ///< In points.
};

/// One thing on screen: a group, a sprite, a shape or a text. Position, scale, rotation and alpha pass down to the
/// children of a group. Its anchor starts at (0.5, 0.5).
///
/// An object belongs to its parent, which made it with `Group::add`; others hold a `Ref`. `removeSelf` takes it out
/// of the picture and ends its lifetime at once (its timers, transitions, tweens and listeners stop), but the memory
/// is freed only at the end of the frame, so it is safe to remove anything from inside any callback.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject() = default;

    double x = 0;
    double y = 0;
    double xScale = 1;
    double yScale = 1;
    double rotation = 0;  ///< Degrees, clockwise on screen.
    double alpha = 1;
    bool isVisible = true;
    double anchorX = 0.5;
    double anchorY = 0.5;
    /// Multiplies the picture; each channel is held to 0..1 when drawn.
    Color fillColor;
    /// A monotone filter after the fill colour, when set.
    std::optional<Monotone> monotone;
    /// Touches outside the mask do not reach a masked group's children.
    bool isHitTestMasked = true;
    /// Hit even while invisible or at alpha 0 (the platform's hit-test for invisible touch catchers).
    bool isHitTestable = false;

    Group* parent() const { return parent_; }
    /// The stage it belongs to, or null once removed.
    Stage* stage() const;
    bool isRemoved() const { return removed_; }
    const Lifetime& lifetime() const { return lifetime_; }
    Lifetime::Watch watch() const { return lifetime_.watch(); }

    /// Takes it out of the picture for good; see the class. Removing it twice is harmless.
    void removeSelf();
    /// Draws it above or below its siblings.
    void toFront();
    void toBack();

    double get(Property property) const;
    void set(Property property, double value);

    /// The size of its own picture before scaling; for a group, that of its children.
    virtual double width() const { return localBounds().width(); }
    virtual double height() const { return localBounds().height(); }
    /// A shape or a text takes a new size; a picture or a group scales to it.
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    /// Its box in its own space, anchor applied.
    virtual Bounds localBounds() const = 0;
    /// From its own space to its parent's.
    Affine localTransform() const { return Affine::place(x, y, rotation, xScale, yScale); }
    /// From its own space to the stage's points.
    Affine stageTransform() const;
    /// Its box on the stage, in points.
    Bounds stageBounds() const;
    /// From the stage's points to its own space.
    Point toLocal(Point stagePoint) const { return stageTransform().inverse().apply(stagePoint); }
    Point toStage(Point local) const { return stageTransform().apply(local); }

    /// Seen: visible and not fully transparent, itself and every parent.
    bool isShown() const;

    /// Touch listeners run topmost object first and then up through its parents; one that returns true takes the
    /// touch. The same for taps. A listener lives as long as the object.
    void onTouch(std::function<bool(const TouchEvent&)> listener) { touchListeners_.push_back(std::move(listener)); }
    void onTap(std::function<bool(const TapEvent&)> listener) { tapListeners_.push_back(std::move(listener)); }
    void clearTouchListeners() { touchListeners_.clear(); }
    void clearTapListeners() { tapListeners_.clear(); }
    bool hasTouchListeners() const { return !touchListeners_.empty(); }
    bool hasTapListeners() const { return !tapListeners_.empty(); }
    bool dispatchTouch(const TouchEvent& event);
    bool dispatchTap(const TapEvent& event);

    /// Whether a point of its own space hits it. A box by default; a circle hits inside its circle.
    virtual bool hits(Point local) const { return localBounds().contains(local); }

    /// Emits its quads, with `transform` from its own space to screen pixels and the alpha of its parents.
    virtual void draw(Canvas& canvas, const Affine& transform, double parentAlpha, const Mask* mask) = 0;

protected:
    /// The colour it is drawn with: fill colour held to 0..1, times its alpha and its parents'.
    Color drawColor(double parentAlpha) const;
    virtual void onRemoved() {}

private:
    friend class Group;
    Group* parent_ = nullptr;
    bool removed_ = false;
    Lifetime lifetime_;
    std::vector<std::function<bool(const TouchEvent&)>> touchListeners_;
    std::vector<std::function<bool(const TapEvent&)>> tapListeners_;
};

/// A handle on a display object that knows when the object is gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& object) : object_(std::static_pointer_cast<T>(object.shared_from_this())) {}  // NOLINT: a handle of it

    /// The object, or null once it has been removed.
    T* get() const {
        auto object = object_.lock();
        return object && !object->isRemoved() ? object.get() : nullptr;
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { object_.reset(); }

private:
    std::weak_ptr<T> object_;
};

}  // namespace vorlan
