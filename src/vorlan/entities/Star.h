#pragma once

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Sprite.h"
#include "engine/display/Text.h"
#include "engine/time/Chain.h"
#include "engine/time/Timers.h"
#include "engine/time/Tween.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace vorlan {

class Camera;
class Game;
struct StoreItem;
struct TouchEvent;
struct TapEvent;

/// How a view makes its star.
struct StarParams {
    double x = 240;
    double y = 160;
    bool isHowToPlay = false;
    int currentHowToPlay = 0;
};

/// The star the player defends, one a run, in draw layer 4 of its view: its health and shield rings, its five
/// stations and the jumps between them, the health gauge around it, its tint per nebula, its life (start,
/// explosion, rebirth, reset), and the player's three attacks through it: the energy touch, the tap shots and the
/// special move on a double tap. It lives as long as the view that made it.
class Star : public Group {
public:
    static constexpr int NUM_POSITIONS = 6;
    static constexpr int POS_CENTRE = 5;
    static constexpr int POS_AWAY = 6;
    static constexpr double HEALTH_LIMIT = 30;
    static constexpr double HEALTH_MAX = 100;

    /// The tint of each nebula palette 1 to 5; palette 1 has none.
    static constexpr std::array<std::optional<Monotone>, 5> TBL_COLORS{{
        std::nullopt,
        Monotone{{0.7, 1, 0}, 0.4},
        Monotone{{1, 0.7, 0}, 0.4},
        Monotone{{1, 0.5, 0.7}, 0.4},
        Monotone{{0.5, 0.4, 1}, 0.4},
    }};
    /// The palette of nebula n: n mod 5, with 0 read as 5.
    static constexpr int palette(int nebula) { return (nebula % 5 + 5) % 5 == 0 ? 5 : (nebula % 5 + 5) % 5; }
    /// The six points of the stations (up, down, right, left, centre, away) around the creation point.
    static std::array<Point, NUM_POSITIONS> positionsAround(Point origin);

    /// Made in draw layer 4 of its view: `camera.layer(4).add<Star>(camera, params)`.
    Star(Camera& camera, const StarParams& params);

    double health = HEALTH_MAX;
    bool isActive = false;
    bool isPerfectDefense = true;
    int numQttShieldsMax = 0;
    int numQttShieldsActive = 0;
    double numHealthRecovery = 0;
    double numHealthAccumlated = 0;
    bool canDoZandrel = true;
    std::array<Point, NUM_POSITIONS> TBL_POSITIONS{};

    struct JumpParams {
        int numPos = POS_CENTRE;
        Ms numTime = 800ms;
        Easing easing = easing::outExpo;
        std::function<void()> onComplete;
    };
    void jump(JumpParams params);
    void reposition(int position);
    int getCurrentPos() const { return currentPos_; }

    /// True when the health changed, false when a shield took the hit.
    bool addHealth(double delta, bool silent = false);
    /// A hit by something of this damage (negative).
    bool collision(double damage);
    void recoveryHealth();
    void activeShield(bool on = true);
    void explode(std::function<void()> callback);
    void rebirth(int nebula);
    void reset(int nebula);
    void start();
    void flame();
    void setActive(bool on);
    void destroy();

    /// The view's screen-wide touch: energy dots to the finger and an energy hit on what lies under it.
    void touchOn(const TouchEvent& event);
    void touchOff(int id);
    /// Forgets every touch: the energy touch ends, as when an overlay opens.
    void touchOffAll();
    /// Fires a shot at the tap point and at the tapped obstacles; the shots left afterwards.
    std::int64_t shot(double x, double y);
    /// Spends (-1) or wins (+1) a special-move charge; true when the count changed.
    bool addZandrel(int delta);
    std::int64_t shotsLeft() const;
    std::int64_t zandrelCharges() const;

    bool isExplodingNow() const { return body_->sequence() == "e"; }
    const Sprite& body() const { return *body_; }

private:
    Game& game() const;
    void animateGauge(double change);
    void sendEnergyDot(double x, double y);
    bool onTap(const TapEvent& event);
    void tint(const std::optional<Monotone>& colour);
    StoreItem& storeItem(int id) const;

    Camera& camera_;
    bool isHowToPlay_;
    int currentPos_ = POS_CENTRE;
    int numIdNebulaCurrent_ = 1;
    std::function<void()> doCallback_;

    Group* gauge_ = nullptr;
    Sprite* ring_ = nullptr;
    Text* txtHealth_ = nullptr;
    Text* txtHealthAnim_ = nullptr;
    std::vector<Sprite*> shields_;
    std::vector<ChainHandle> shieldMoves_;
    Group* halo_ = nullptr;
    std::array<Sprite*, 2> haloLoops_{};
    Sprite* core_ = nullptr;
    Sprite* body_ = nullptr;
    Sprite* flame_ = nullptr;
    Circle* tapCircle_ = nullptr;

    ChainHandle gaugeFade_;
    ChainHandle healthTextMove_;
    ChainHandle resize_;
    TweenHandle jumpMove_;
    TweenHandle refusal_;
    TimerHandle zandrelLock_;

    std::map<int, Point> tblTouch_;
    std::map<int, double> tblDist_;
};

}  // namespace vorlan
