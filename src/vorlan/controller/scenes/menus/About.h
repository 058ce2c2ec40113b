#pragma once

#include "engine/scenes/Scene.h"
#include "engine/time/Tween.h"

#include <string>

namespace vorlan {

class Game;
class Group;

/// The credits over the menu: the emblem, the title, the version and what the game is made of, scrolling up without
/// end on game time, six times as fast while a finger rests on them. It links to the privacy page. Built for each
/// opening, gone when it hides; closing it always puts game time back to normal speed.
class About : public Scene {
public:
    /// The first pass takes this long at normal speed; every pass runs at its speed.
    static constexpr double FIRST_PASS_MS = 50000;
    static constexpr double FAST_SCALE = 6;

    explicit About(Game& game);

    void create(const std::any& params) override;
    void willShow(const std::any& params) override;
    void didHide() override;

    Group& credits() const { return *credits_; }
    double creditsHeight() const { return height_; }
    double speed() const { return speed_; }
    /// The scene that opened the credits, where going back returns.
    const std::string& source() const { return source_; }

private:
    void back();
    void addLine(const std::string& text, int style, double gap);
    void scroll();

    Game& game_;
    std::string source_;
    Group* credits_ = nullptr;
    double lastTop_ = 0;
    double height_ = 0;
    /// Where the origin of the credits stands at the end of each pass.
    double passEnd_ = 0;
    double speed_ = 0;
    TweenHandle pass_;
};

}  // namespace vorlan
