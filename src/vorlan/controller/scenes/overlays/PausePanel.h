#pragma once

#include "engine/display/DisplayObject.h"

#include <functional>

namespace vorlan {

class Game;
class Group;
class RockButton;

/// How a special wave pauses: the tag of its game tweens, the status it plays under, the scale its row of
/// buttons grows from, and what it does itself around a pause.
struct PausePanelSpec {
    int tag = 0;
    int status = 0;
    double startScale = 0.1;
    /// Stops what the tag does not reach; restarts it on resume.
    std::function<void()> onPause;
    std::function<void()> onResume;
    /// True once the wave has ended; a resume then only takes the panel away.
    std::function<bool()> isOver;
};

/// The pause panel of the challenge and the bonus waves: sound and music switches, restart, home and resume, over
/// a black screen, with status 2 while it shows. It lives in the wave's view and goes with it.
class PausePanel {
public:
    PausePanel(Game& game, Group& waveView, PausePanelSpec spec)
        : game_(game), view_(waveView), spec_(std::move(spec)) {}

    /// Opens the panel when status 2 may follow; true in every case, as the pause button and the suspend want.
    bool open();
    void resumeWave();
    bool isOpen() const { return panel_.get() != nullptr; }

private:
    RockButton& toggle(Group& holder, bool isMusic);
    void leave(bool isRestart);

    Game& game_;
    Group& view_;
    PausePanelSpec spec_;
    Ref<Group> panel_;
};

}  // namespace vorlan
