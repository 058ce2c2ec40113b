#pragma once

#include "engine/display/Geometry.h"

#include <string_view>

namespace vorlan {

class Game;
class Group;
class Rect;
class Scene;
struct LoadingSceneParams;

/// A full screen that hears when an overlay over it has gone: the store counts its coin box to the balance.
class OverlayListener {
public:
    virtual ~OverlayListener() = default;
    virtual void overlayEnded() = 0;
};

/// The centre of the part of the play area that is on screen.
Point screenCentre(const Game& game);
/// An invisible rectangle that still takes touches: the renderer skips what is nearly transparent, input does not.
Rect& touchArea(Group& parent, double width, double height);
/// A rectangle over the whole visible area and beyond, in black at `alpha`, that takes touches so that nothing
/// under it does.
Rect& blackCover(Game& game, Group& parent, double alpha);
/// The overlay protocol: the scene under an overlay hears that it began and that it ended, when it wants to. An
/// overlay that ends after another has taken its place tells nobody.
void tellOverlayBegan(const Scene& overlay);
void tellOverlayEnded(Game& game, const Scene& overlay);
/// Leaves for `params.scene` through the trampoline, with the whole stage hidden so that nothing flashes between.
void leaveThroughTrampoline(Game& game, const LoadingSceneParams& params);

}  // namespace vorlan
