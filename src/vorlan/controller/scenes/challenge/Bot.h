#pragma once

#include "engine/display/Sprite.h"
#include "engine/time/Tween.h"

namespace vorlan {

/// One of the small ships that the boss drops: it hops down towards the star and costs it 10 health when it ends
/// its dive. It flies ("s") until it is tapped or dives, then plays its explosion ("e") and fades. The wave keeps
/// every bot it spawned in its list; the bot lives in the wave's play group until it has faded.
class Bot final : public Sprite {
public:
    Bot(const Sheet& sheet, std::vector<Sequence> sequences) : Sprite(sheet, std::move(sequences)) {}

    /// Its place in the wave's list, from 1.
    int index = 0;
    TweenHandle trtCancel;
    bool isDestroyed = false;
};

}  // namespace vorlan
