#pragma once

#include "engine/scenes/Scene.h"
#include "engine/time/Chain.h"
#include "vorlan/business/OverlayHost.h"

#include <cstdint>
#include <memory>

namespace vorlan {

class FrontMenu;
class Game;
class Rect;
class Text;
class ViewPort;

/// The one full scene in which the game is played. It shows either the front-end menu or a run (or a lesson), owns
/// the run's gameplay view in both faces, and hosts every overlay shown over it: it pauses game time and the play
/// clock under them and dims the field. It is built afresh on every visit from its `LoadingSceneParams`.
class GamePlay : public Scene, public OverlayHost {
public:
    explicit GamePlay(Game& game);
    ~GamePlay() override;

    void create(const std::any& params) override;
    void willShow(const std::any& params) override;
    void didShow(const std::any& params) override;
    void destroy() override;

    // OverlayHost
    void overlayBegan(bool noDim) override;
    void overlayEnded(bool noDim) override;
    void doCountDown() override;
    void gameOver() override;
    void reloadLesson() override;

    ViewPort& camera() const { return *camera_; }
    /// Starts the run from the menu's play press: the view starts and the play clock with it.
    void startRun();

    /// The play clock, in whole seconds of the calendar.
    struct PlayClock {
        std::int64_t dTimeStarted = 0;
        std::int64_t dTimePaused = 0;
    };
    const PlayClock& playClock() const { return playClock_; }

private:
    void dimTo(double alpha);
    void countDownFrom(Text& number, int shown);

    Game& game_;
    ViewPort* camera_ = nullptr;
    std::unique_ptr<FrontMenu> menu_;
    Rect* dimLayer_ = nullptr;
    ChainHandle dimFade_;
    PlayClock playClock_;
};

}  // namespace vorlan
