#pragma once

#include "engine/display/Group.h"
#include "engine/time/Tween.h"

namespace vorlan {

/// The challenge wave's boss ship: a group whose origin is the ship's top centre, holding the inner group that takes
/// the taps, with its parts and its blinking core, half the ship's height below it. The wave moves it and counts its
/// hits; it lives in the wave's top group until the win screen clears the arena.
class Boss final : public Group {
public:
    Boss() = default;

    Group& inner() const { return *inner_; }
    void setInner(Group& inner) { inner_ = &inner; }

    /// The wall-clock second from which its visible period counts.
    double numTimeToHide = 0;
    /// Its current move, hop or leave.
    TweenHandle trtCancel1;
    /// A tap counts: cleared for 200 ms of game time after each hit.
    bool isActive = true;
    bool isSmokeActive = false;

private:
    Group* inner_ = nullptr;
};

}  // namespace vorlan
