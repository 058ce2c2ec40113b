/*
 * Builds and times the overlay that follows a hit. create copies the parameters and builds one of
 * two pictures: a planet flung away among sparks, or an explosion with fragments and a penalty
 * figure. Both builders set left_, which willShow parks above the top line and didShow drops into
 * view; penalty_ stays null for a reflect, so didShow tests it. The chain in didShow is the clock
 * of the whole scene: its last step changes the score, tells the camera, puts the saved status
 * back and starts the fade.
 */
#include "vorlan/controller/scenes/overlays/Untouchable.h"

#include "engine/Engine.h"
#include "engine/display/Sprite.h"
#include "engine/display/Text.h"
#include "sheets/infoObstacles.h"
#include "sheets/infoStar.h"
#include "sheets/infoUtilUi.h"
#include "vorlan/business/Camera.h"
#include "vorlan/business/Game.h"
#include "vorlan/business/OverlayHost.h"

#include <array>

namespace vorlan {
namespace {

constexpr Color WHITE{1, 1, 1, 1};
constexpr double CENTRE_X = 240;
constexpr double REFLECT_REACH = 100;
constexpr int SPARKS = 10;

struct Fragment {
    Point start;
    Point end;
};
// Offsets from the centre of the explosion: the third piece flies from (0, 0) to (-30, -50).
// buildHit turns the group that holds them by a random angle, so the same ten paths seldom look
// alike.
constexpr std::array<Fragment, 10> TBL_FRAGMENTS{{
    {{0, 0}, {-30, 0}},
    {{0, -5}, {0, -40}},
    {{0, 0}, {-30, -50}},
    {{-10, 0}, {-40, 20}},
    {{0, 0}, {-50, -20}},
    {{5, 0}, {60, 20}},
    {{5, -5}, {40, -40}},
    {{0, 0}, {40, 0}},
    {{0, 5}, {0, 30}},
    {{0, 15}, {30, 70}},
}};

}  // namespace

// Zero, one and all other counts have a text key each: leftKey(true, 1) gives "leftPlanet" and
// leftKey(false, 3) gives "leftN". A negative count would take the N form too.
std::string UntouchableHit::leftKey(bool isReflect, int numLeft) {
    if (numLeft == 0) return isReflect ? "leftPlanetOver" : "leftOver";
    if (numLeft == 1) return isReflect ? "leftPlanet" : "left";
    return isReflect ? "leftPlanetN" : "leftN";
}

void UntouchableHit::create(const std::any& params) {
    // The pointer form of any_cast returns null for another type instead of throwing; params_ then
    // keeps its default values.
    if (const auto* given = std::any_cast<UntouchableParams>(&params)) params_ = *given;
    if (params_.isReflect) {
        buildReflect();
    } else {
        buildHit();
    }
}

void UntouchableHit::buildReflect() {
    Random& random = game_.random;
    Vector2D reach = params_.vecDir;
    // The way flown grows with the length of vecDir: a vector of length 1 carries the planet 100
    // points in its 3 s.
    reach.mult(REFLECT_REACH);

    auto& planet = view().add<Sprite>(infoStar::UNTOUCHABLE);
    planet.x = params_.x;
    planet.y = params_.y;
    planet.rotation = params_.rotation;
    game_.engine.transition(planet).to({.x = params_.x + reach.x, .y = params_.y + reach.y, .time = 3000ms});

    for (int i = 0; i < SPARKS; ++i) {
        auto& spark = view().add<Sprite>(infoUtilUi::SPARKLE);
        spark.rotation = double(random.draw(90));
        spark.x = params_.x + double(random.draw(-10, 10));
        spark.y = params_.y + double(random.draw(-10, 10));
        // Each spark draws its own duration in steps of 100 ms, so they tend to go out at
        // different moments.
        game_.engine.transition(spark).to(
            {.alpha = 0, .rotation = double(random.draw(90)), .time = Ms(100 * random.draw(8))});
    }

    left_ = &view().add<Text>(
        I18N::fill(game_.i18n.getString(leftKey(true, params_.numLeft)), "xx", std::to_string(params_.numLeft)),
        TextStyle{.size = 25, .color = WHITE, .align = TextAlign::CENTER});
    game_.playSound(SoundId::REFLECT);
}

void UntouchableHit::buildHit() {
    Random& random = game_.random;
    const Constants& screen = game_.constants;

    // Blast and fragments hang in a group placed at the hit, so their own coordinates are offsets
    // from it.
    auto& explosion = view().add<Group>();
    explosion.x = params_.x;
    explosion.y = params_.y;
    auto& blast = explosion.add<Sprite>(infoObstacles::BLAST);
    blast.xScale = blast.yScale = 0.7;
    blast.rotation = double(random.draw(360));
    blast.fillColor = {1, 0.7, 0.4, 1};
    game_.engine.transition(blast).to({.xScale = 1.5, .yScale = 1.5, .transition = easing::outQuad, .time = 2000ms});

    auto& fragments = explosion.add<Group>();
    fragments.rotation = double(random.draw(360));
    for (const Fragment& piece : TBL_FRAGMENTS) {
        auto& fragment = fragments.add<Sprite>(infoStar::SHARDS.at(int(random.draw(1, 4))));
        fragment.rotation = double(random.draw(-360, 360));
        fragment.x = piece.start.x;
        fragment.y = piece.start.y;
        double startX = double(random.draw(1, 3)) / 10;
        double startY = double(random.draw(1, 3)) / 10;
        double endX = double(random.draw(4, 10)) / 10;
        double endY = double(random.draw(5, 10)) / 10;
        // The start sizes drawn above are at most 0.3 and the end sizes at least 0.4, so a
        // fragment normally grows. Now and then the ends are swapped, on both axes together: one
        // drawn as 0.2 to 0.8 then shrinks from 0.8 to 0.2.
        if (random.draw(5) == 1) {
            std::swap(startX, endX);
            std::swap(startY, endY);
        }
        fragment.xScale = startX;
        fragment.yScale = startY;
        const Easing ease = random.draw(2) == 1 ? easing::outQuad : easing::outExpo;
        game_.engine.transition(fragment).to({.x = piece.end.x,
                                              .y = piece.end.y,
                                              .xScale = endX,
                                              .yScale = endY,
                                              .alpha = double(random.draw(0, 10)) / 10,
                                              .rotation = double(random.draw(-100, 100)),
                                              .transition = ease,
                                              .time = 2000ms});
    }

    penalty_ = &view().add<Text>(" -" + std::to_string(NUM_PENALTY),
                                 TextStyle{.size = 60, .color = WHITE, .align = TextAlign::CENTER});
    // The text is placed by its middle, so half its size is added to keep it, once at full scale,
    // flush with LEFT and BOTTOM.
    penalty_->x = screen.LEFT + penalty_->width() / 2;
    penalty_->y = screen.BOTTOM - penalty_->height() / 2;
    penalty_->alpha = 0;
    penalty_->xScale = penalty_->yScale = 0.1;

    left_ = &view().add<Text>(
        I18N::fill(game_.i18n.getString(leftKey(false, params_.numLeft)), "xx", std::to_string(params_.numLeft)),
        TextStyle{.size = 35, .color = WHITE, .align = TextAlign::CENTER});
    game_.playSound(SoundId::UNTOUCHABLE);
}

void UntouchableHit::willShow(const std::any&) {
    // With the anchor on the upper edge, y is the top of the text. A text 30 high starts at TOP -
    // 60 and ends at TOP - 30, wholly above the line.
    left_->anchorY = 0;
    left_->x = CENTRE_X;
    left_->y = game_.constants.TOP - 2 * left_->height();
    if (auto* host = dynamic_cast<OverlayHost*>(parentScene())) host->overlayBegan(false);
}

void UntouchableHit::didShow(const std::any&) {
    // Read before the next line overwrites it; the other way round, the scene would save and
    // restore STATUS_UNTOUCHABLE itself.
    savedStatus_ = game_.controller.getStatus();
    game_.controller.setStatus(STATUS_UNTOUCHABLE, true);
    if (penalty_) {
        game_.engine.transition(*penalty_).to(
            {.xScale = 1, .yScale = 1, .alpha = 1, .transition = easing::outBack, .time = 400ms, .delay = 100ms});
    }
    // The delay of 100 ms, the drop of 600 ms and the wait of 300 ms add up to 1 s; the fade then
    // takes 500 ms more. The status is back before that fade starts.
    game_.engine.transition(*left_)
        .to({.y = game_.constants.TOP + 5, .alpha = 1, .transition = easing::outElastic, .time = 600ms, .delay = 100ms})
        .wait(300ms)
        .then([this] {
            // A reflect costs no points. The camera may be null, in which case the status is still
            // restored and the overlay still hides.
            if (!params_.isReflect && params_.camera) params_.camera->addScore(-NUM_PENALTY);
            if (params_.camera) params_.camera->untouchableEnded();
            game_.controller.setStatus(savedStatus_, true);
            game_.engine.scenes().hideOverlay(this, SceneEffect::FADE, 500ms);
        });
}

void UntouchableHit::willHide() {
    // Pairs with overlayBegan in willShow. A parent that is no OverlayHost makes the cast null,
    // and both calls are left out.
    if (auto* host = dynamic_cast<OverlayHost*>(parentScene())) host->overlayEnded(false);
}

}  // namespace vorlan
