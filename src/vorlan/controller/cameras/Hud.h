#pragma once

#include "engine/display/Group.h"
#include "engine/display/Sprite.h"
#include "engine/display/Text.h"
#include "engine/time/Chain.h"
#include "engine/widgets/PushButton.h"

#include <array>
#include <cstdint>
#include <string>

namespace vorlan {

class Game;

/// What a run shows around the play: the pause button, the stage banner, the score with the best score and the
/// record animation, the multiplier, the untouchable strike marks and the special-move and shot counters. The
/// score is kept as a number and written as " 12,345". Made into the view's HUD group; lives as long as the view.
class Hud {
public:
    /// The score as the HUD writes it: a blank, then the number with "," between thousands.
    static std::string formatScore(std::int64_t score);
    /// What `formatScore` wrote, read back.
    static std::int64_t readScore(const std::string& text);

    Hud(Game& game, Group& hud, std::int64_t best, bool isTutorial);

    std::int64_t score() const { return score_; }
    /// Shows a new score; the first time in a run that it passes the best, the record animation plays.
    void setScore(std::int64_t score);
    Text& scoreText() const { return *scoreText_; }
    Text& bestText() const { return *best_; }
    bool isRecordShown() const { return isRecord_; }

    void showMultiplier(int multiplier);
    void hideMultiplier();
    void setShots(std::int64_t shots);
    void setCharges(std::int64_t charges);
    /// Strike mark `number` (1 to 3) shows as spent.
    void strike(int number);

    PushButton& pauseButton() const { return *pause_; }
    Text& stageBanner() const { return *banner_; }
    double bannerRest() const { return bannerRest_; }
    Text& multiplierText() const { return *multiplier_; }
    Sprite& strikeMark(int number) const { return *strikes_.at(std::size_t(number - 1)); }
    Group& zandrelCounter() const { return *zandrelCounter_; }
    Group& shotCounter() const { return *shotCounter_; }
    Text& shotText() const { return *shotText_; }
    Text& zandrelText() const { return *zandrelText_; }
    /// The special-move icon's point on the stage, where a collected charge flies.
    Point zandrelIcon() const;

private:
    void playRecord();

    Game& game_;
    Group& hud_;
    std::int64_t bestScore_;
    bool isTutorial_;
    std::int64_t score_ = 0;
    bool isRecord_ = false;
    PushButton* pause_;
    Text* banner_;
    double bannerRest_;
    Text* best_;
    Text* scoreText_;
    Text* multiplier_;
    std::array<Sprite*, 3> strikes_{};
    Group* zandrelCounter_;
    Sprite* zandrelIcon_;
    Text* zandrelText_;
    Group* shotCounter_;
    Text* shotText_;
};

}  // namespace vorlan
