#pragma once

#include "engine/scenes/Scene.h"
#include "engine/time/Timers.h"
#include "vorlan/business/RunOverlayParams.h"

namespace vorlan {

class Game;
class Group;
class RockButton;
class Sprite;
class Text;

/// The offer to spend a continue after the star has exploded: ten seconds to accept, and the run goes on where
/// it stopped; a decline or the end of the countdown ends the run. The view hears the answer exactly once. Made
/// for one death and gone when the view hides it.
class Continue final : public Scene {
public:
    static constexpr int NUM_SECONDS = 10;

    explicit Continue(Game& game) : game_(game) {}

    void create(const std::any& params) override;
    void willShow(const std::any& params) override;
    void didShow(const std::any& params) override;
    void willHide() override;

    /// The player's answers; only the first one counts.
    void accept();
    void decline();

private:
    bool answer();

    Game& game_;
    ContinueParams params_;
    int previousStatus_ = 1;
    int secondsLeft_ = NUM_SECONDS;
    bool isDone_ = false;
    Group* content_ = nullptr;
    Text* seconds_ = nullptr;
    Sprite* ring_ = nullptr;
    RockButton* yes_ = nullptr;
    RockButton* no_ = nullptr;
    TimerHandle countdown_;
    TimerHandle timeout_;
};

}  // namespace vorlan
