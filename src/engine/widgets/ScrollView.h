#pragma once

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"

#include <functional>
#include <optional>

namespace vorlan {

class Input;

/// A window of fixed size onto a content group that the finger drags, held within the content's extent: no bounce
/// and no glide. Its origin is its top-left corner, and the content is clipped to the window. Scrolling can be
/// switched off per direction; a screen can still hand it a touch that began elsewhere (on a tile of its own), and
/// the view then drags from there. It lives as long as its parent.
class ScrollView : public Group {
public:
    ScrollView(Input& input, double width, double height);

    /// What scrolls; its origin is the top-left corner of the content.
    Group& content() const { return *content_; }
    /// The window's fill, transparent at first.
    Rect& background() const { return *background_; }
    double viewWidth() const { return width_; }
    double viewHeight() const { return height_; }

    bool isHorizontalScrollDisabled = false;
    bool isVerticalScrollDisabled = false;

    /// Where the content stands against the window: (0, 0) at the top-left end, negative once scrolled.
    Point contentPosition() const { return {content_->x, content_->y}; }
    /// The content's size: from its origin to the far edges of its children.
    double contentWidth() const;
    double contentHeight() const;
    /// Moves the content, held within its extent.
    void scrollTo(Point position);

    /// Lets the view drag with a finger that it has not had so far, from where that finger is now.
    void takeFocus(const TouchEvent& event);
    /// Runs for every touch the view handles, after it has moved the content.
    void setListener(std::function<void(const TouchEvent&)> listener) { listener_ = std::move(listener); }

    void draw(Canvas& canvas, const Affine& transform, double parentAlpha, const Mask* mask) override;

private:
    bool handle(const TouchEvent& event);

    Input& input_;
    double width_;
    double height_;
    Rect* background_;
    Group* content_;
    std::optional<int> finger_;
    Point grabbed_;
    Point grabbedAt_;
    std::function<void(const TouchEvent&)> listener_;
};

}  // namespace vorlan
