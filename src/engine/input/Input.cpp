/*
 * Turns finger samples into touch and tap events and finds who gets them. A finger is kept in
 * `fingers_` from its first sample to its last; each sample goes to the object holding its focus,
 * or else through the layers and then to the screen-wide listeners. Lifting a finger that stayed
 * near its start also sends a tap, which takes no notice of focus. Handlers may remove objects,
 * end fingers or add listeners midway, so the walks look again instead of trusting what they held.
 */
#include "engine/input/Input.h"

#include "engine/display/Group.h"
#include "engine/display/Stage.h"

#include <algorithm>
#include <cmath>

namespace vorlan {
namespace {

double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

bool takesInput(const DisplayObject& object) {
    return object.isHitTestable || (object.isVisible && object.alpha > 0);
}

/// Offers `position` (in the parent's space of `object`) to `object` and what lies under it, topmost first; a group
/// comes after the children of its that were hit. Returns true once a handler has taken it; `hit` tells whether
/// anything was under the point at all.
bool visit(DisplayObject& object, Point position, const std::function<bool(DisplayObject&)>& handle, bool& hit) {
    if (!takesInput(object) || object.isRemoved()) return false;
    const Point local = object.localTransform().inverse().apply(position);
    bool isHit = false;
    if (auto* group = dynamic_cast<Group*>(&object)) {
        if (group->isHitTestMasked && !group->isInsideMask(local)) return false;
        const Point inner = group->childOffset().inverse().apply(local);
        // A handler may destroy this group or drop some of its children, so the watch is asked
        // before each child and the index is checked against the present count.
        const auto alive = object.watch();
        for (std::size_t i = group->numChildren(); i-- > 0 && alive.isAlive();) {
            if (i >= group->numChildren()) continue;
            bool childHit = false;
            if (visit(group->child(i), inner, handle, childHit)) return true;
            isHit = isHit || childHit;
        }
        if (!alive.isAlive()) return true;
    } else {
        isHit = object.hits(local);
    }
    hit = hit || isHit;
    // A group is hit only through a child, so an empty one is never offered the event. With
    // children 0 and 1 under the point and nobody taking it, the order is 1, 0, group.
    return isHit && handle(object);
}

}  // namespace

template <class Event>
bool Input::runAll(std::vector<Listener<Event>>& listeners, const Event& event) {
    // Dead owners are pruned, then the calls run over a copy, so a listener may add others without
    // upsetting the loop; those wait for the next event. An earlier call may end a later owner,
    // hence the second check.
    std::erase_if(listeners, [](const auto& listener) { return !listener.owner.isAlive(); });
    const auto copy = listeners;
    for (const auto& listener : copy) {
        if (listener.owner.isAlive() && listener.call(event)) return true;
    }
    return false;
}

bool Input::dispatchAt(Point position, const std::function<bool(DisplayObject&)>& handle, bool& swallowed) const {
    swallowed = false;
    for (const auto& layer : layers_) {
        if (!layer.group || layer.group->isRemoved() || !takesInput(*layer.group)) continue;
        bool hit = false;
        const Point inParent = layer.group->parent() ? layer.group->parent()->toLocal(position) : position;
        if (visit(*layer.group, inParent, handle, hit)) return true;
        // An empty modal layer lets the touch through. One with children stops it even if none was
        // hit, and `swallowed` makes the callers skip the screen-wide listeners too.
        if (layer.isModal && layer.group->numChildren() > 0) {
            swallowed = true;
            return false;
        }
    }
    return false;
}

void Input::touch(int id, TouchPhase phase, Point position, double nowMs) {
    if (phase == TouchPhase::BEGAN) {
        // Stored before delivery, so a handler of this very event can already set the focus. A
        // repeated BEGAN starts the finger anew, without focus.
        fingers_[id] = Finger{position, position, {}, true};
        deliver(id, phase, position, fingers_[id]);
        return;
    }
    const auto found = fingers_.find(id);
    if (found == fingers_.end()) return;  // a finger we never saw go down
    if (phase == TouchPhase::MOVED) {
        // Fill in a fast swipe so that nothing between two samples is passed over.
        const Point from = found->second.last;
        const double length = distance(from, position);
        // A move of 30 points gives ceil(30 / 12) = 3 steps of 10 points; a move of 0 still gives
        // one event.
        const int steps = std::max(1, static_cast<int>(std::ceil(length / MAX_STEP)));
        for (int step = 1; step <= steps; ++step) {
            const double f = double(step) / steps;
            const Point p{from.x + (position.x - from.x) * f, from.y + (position.y - from.y) * f};
            // Looked up afresh at each step, because a handler may have removed the finger through
            // `cancelAll`.
            auto finger = fingers_.find(id);
            if (finger == fingers_.end()) return;
            finger->second.last = p;
            if (distance(finger->second.start, p) > TAP_SLOP) finger->second.isTap = false;
            deliver(id, phase, p, finger->second);
        }
        return;
    }
    // Copied and erased before the last event: the copy still carries the focus, and a handler
    // that calls `cancelAll` cannot end this finger twice.
    Finger finger = found->second;
    if (distance(finger.start, position) > TAP_SLOP) finger.isTap = false;
    finger.last = position;
    fingers_.erase(found);
    deliver(id, phase, position, finger);
    if (phase == TouchPhase::ENDED && finger.isTap) deliverTap(id, position, nowMs);
}

void Input::deliver(int id, TouchPhase phase, Point position, Finger& finger) {
    TouchEvent event{id, phase, position.x, position.y, finger.start.x, finger.start.y, nullptr};
    // The focused object gets the event wherever the finger is, and its answer is ignored. Once it
    // has died or been removed, hit-testing takes over again.
    if (auto focus = finger.focus.lock(); focus && !focus->isRemoved()) {
        event.target = focus.get();
        focus->dispatchTouch(event);
        return;
    }
    bool swallowed = false;
    const bool taken = dispatchAt(
        position,
        [&](DisplayObject& object) {
            if (!object.hasTouchListeners()) return false;
            event.target = &object;
            return object.dispatchTouch(event);
        },
        swallowed);
    if (taken || swallowed) return;
    event.target = nullptr;
    runAll(touchListeners_, event);
}

void Input::deliverTap(int id, Point position, double nowMs) {
    // Taps at 1000 and 1200 ms, 20 points apart, make the second a double. The stored time is then
    // set far back, so a third at 1400 ms counts as single.
    const bool isDouble = nowMs - lastTapMs_ <= DOUBLE_TAP_MS && distance(lastTap_, position) <= DOUBLE_TAP_DISTANCE;
    TapEvent event{id, position.x, position.y, isDouble ? 2 : 1, nullptr};
    lastTapMs_ = isDouble ? -1e9 : nowMs;
    lastTap_ = position;
    bool swallowed = false;
    const bool taken = dispatchAt(
        position,
        [&](DisplayObject& object) {
            if (!object.hasTapListeners()) return false;
            event.target = &object;
            return object.dispatchTap(event);
        },
        swallowed);
    if (taken || swallowed) return;
    event.target = nullptr;
    runAll(tapListeners_, event);
}

void Input::cancelAll(double) {
    // Cleared before delivery, so handlers find no finger down and a nested call has nothing left
    // to cancel.
    const auto fingers = fingers_;
    fingers_.clear();
    for (auto [id, finger] : fingers) deliver(id, TouchPhase::CANCELLED, finger.last, finger);
}

void Input::key(const KeyEvent& event) {
    runAll(keyListeners_, event);
}

void Input::setFocus(DisplayObject* object, int id) {
    if (const auto found = fingers_.find(id); found != fingers_.end()) {
        found->second.focus = object ? object->weak_from_this() : std::weak_ptr<DisplayObject>{};
    }
}

void Input::onTouch(const Lifetime& owner, std::function<bool(const TouchEvent&)> listener) {
    touchListeners_.push_back({owner.watch(), std::move(listener)});
}

void Input::onTap(const Lifetime& owner, std::function<bool(const TapEvent&)> listener) {
    tapListeners_.push_back({owner.watch(), std::move(listener)});
}

void Input::onKey(const Lifetime& owner, std::function<bool(const KeyEvent&)> listener) {
    keyListeners_.push_back({owner.watch(), std::move(listener)});
}

std::size_t Input::listenerCount() const {
    const auto alive = [](const auto& list) {
        return std::count_if(list.begin(), list.end(), [](const auto& l) { return l.owner.isAlive(); });
    };
    return static_cast<std::size_t>(alive(touchListeners_) + alive(tapListeners_) + alive(keyListeners_));
}

}  // namespace vorlan
