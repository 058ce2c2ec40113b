#pragma once

#include "engine/core/Lifetime.h"
#include "engine/display/DisplayObject.h"
#include "engine/input/TouchEvent.h"

#include <functional>
#include <map>
#include <vector>

namespace vorlan {

class Group;
class Stage;

/// Delivers fingers and keys. A touch goes to every listening object under it, topmost first and up through its
/// parents, then to the screen-wide listeners, until a handler takes it; "moved" is hit-tested afresh unless an
/// object holds the focus. A jump of more than 12 points between two samples is filled in with "moved" events, so
/// that a fast swipe cannot pass over a stone. A modal layer swallows what reaches it. Lives as long as the engine.
class Input {
public:
    static constexpr double MAX_STEP = 12;
    static constexpr double TAP_SLOP = 10;
    static constexpr double DOUBLE_TAP_MS = 300;
    static constexpr double DOUBLE_TAP_DISTANCE = 30;

    explicit Input(Stage& stage) : stage_(stage) {}

    /// The layers that take touches, topmost first. A modal layer that is shown takes every touch that reaches it.
    struct Layer {
        Group* group = nullptr;
        bool isModal = false;
    };
    void setLayers(std::vector<Layer> layers) { layers_ = std::move(layers); }

    /// A finger in the play area's points, at the wall clock's `nowMs`.
    void touch(int id, TouchPhase phase, Point position, double nowMs);
    void key(const KeyEvent& event);
    /// Lifts every finger that is down, as when the application is suspended.
    void cancelAll(double nowMs);

    /// Only `object` gets finger `id` from now on, until it lifts or the focus is cleared with null.
    void setFocus(DisplayObject* object, int id = 0);

    /// Listeners for the whole screen, after the objects; each lives as long as its owner.
    void onTouch(const Lifetime& owner, std::function<bool(const TouchEvent&)> listener);
    void onTap(const Lifetime& owner, std::function<bool(const TapEvent&)> listener);
    /// Key listeners run in the order they were added; one that returns true ends the key's way.
    void onKey(const Lifetime& owner, std::function<bool(const KeyEvent&)> listener);
    std::size_t listenerCount() const;

private:
    struct Finger {
        Point start;
        Point last;
        std::weak_ptr<DisplayObject> focus;
        bool isTap = true;
    };
    template <class Event>
    struct Listener {
        Lifetime::Watch owner;
        std::function<bool(const Event&)> call;
    };

    void deliver(int id, TouchPhase phase, Point position, Finger& finger);
    void deliverTap(int id, Point position, double nowMs);
    /// Walks the layers and gives `handle` each object under `position`, topmost first, then its parents.
    bool dispatchAt(Point position, const std::function<bool(DisplayObject&)>& handle, bool& swallowed) const;
    template <class Event>
    static bool runAll(std::vector<Listener<Event>>& listeners, const Event& event);

    Stage& stage_;
    std::vector<Layer> layers_;
    std::map<int, Finger> fingers_;
    std::vector<Listener<TouchEvent>> touchListeners_;
    std::vector<Listener<TapEvent>> tapListeners_;
    std::vector<Listener<KeyEvent>> keyListeners_;
    double lastTapMs_ = -1e9;
    Point lastTap_;
};

}  // namespace vorlan
