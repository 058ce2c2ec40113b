/*
 * Builds the scene of one run and ties its parts together: star, nebula, HUD, combo meter,
 * power-ups and screen effects. make puts the view into its parent and calls build, start then
 * opens a lesson or a normal run, and showCurrentStage leads from stage to stage. Hits and
 * untouchable strikes come in here and may end in doGameOver, from which offerContinue leads to
 * continueRun or endRun. Game time (game_.trt) drives the play and wall time (game_.engine) the
 * overlays, flashes and score popups. isGameOver, isDestroyed_ and offersPowerups_ decide what
 * late calls may still do.
 */
#include "vorlan/controller/cameras/ViewPort.h"

#include "engine/Engine.h"
#include "engine/input/TouchEvent.h"
#include "sheets/infoUtilGameplay.h"
#include "vorlan/business/Game.h"
#include "vorlan/business/OverlayHost.h"
#include "vorlan/business/RunDirector.h"
#include "vorlan/business/RunOverlayParams.h"
#include "vorlan/controller/cameras/BlackHole.h"
#include "vorlan/controller/cameras/ComboMeter.h"
#include "vorlan/controller/cameras/Freeze.h"
#include "vorlan/controller/cameras/Hud.h"
#include "vorlan/controller/cameras/LowHealthAlert.h"
#include "vorlan/controller/cameras/MultiplierRing.h"
#include "vorlan/controller/cameras/Shake.h"
#include "vorlan/entities/Nebula.h"
#include "vorlan/entities/Powerup.h"
#include "vorlan/entities/PowerupStash.h"
#include "vorlan/entities/Star.h"
#include "vorlan/persistence/Persistence.h"

#include <algorithm>

namespace vorlan {
namespace {

// Layer numbers as layer, add and rem take them, counted from 1.
enum DrawLayer : int {
    LAYER_SHOTS = 3,
    LAYER_STAR = 4,
    LAYER_OBSTACLES = 5,
    LAYER_PICKUPS = 6,
    LAYER_EFFECTS = 7,
};

constexpr int LESSONS = 5;
/// The lesson bar's marks stand side by side, each this wide.
constexpr double LESSON_MARK_WIDTH = 25;
/// The lessons' titles are this stem and the lesson's number.
constexpr std::string_view LESSON_TITLE_STEM = "howToPlay";
constexpr int MAX_MULTIPLIER = 6;
constexpr int MAX_STRIKES = 3;
constexpr double POPUP_MAX_SIZE = 25;
constexpr Point PLAY_CENTRE{240, 160};
constexpr double EFFECT_WIDTH = 500;
constexpr double EFFECT_HEIGHT = 350;
constexpr double BANNER_AWAY = -30;
constexpr Ms FADE_TIME = 300ms;
constexpr Ms GAME_OVER_AFTER_STRIKE = 200ms;
constexpr Ms ASSIST_WAIT = 1ms;
constexpr Ms ZANDREL_CLEAR = 1ms;

std::string storeId(int id) {
    return std::to_string(id);
}

}  // namespace

// Building is a step of its own because it adds children and hands the view to its parts, which
// needs a finished object already in its parent.
ViewPort& ViewPort::make(Game& game, Group& parent, OverlayHost* host, RunDirector* director) {
    auto& view = parent.add<ViewPort>(game, host, director);
    view.build(parent);
    return view;
}

ViewPort::ViewPort(Game& game, OverlayHost* host, RunDirector* director)
    : game_(game), host_(host), director_(director) {
    // Both lifetimes start out ended, since listeningTouchEvents takes a living one to mean that
    // its listener is already in place.
    touchListening_.end();
    tapListening_.end();
}

// Defined here, where the parts held by unique_ptr are complete types, as deleting them requires.
ViewPort::~ViewPort() = default;

// The order matters: the HUD must exist before the parts that add to its group or ask for its
// icon, and the vortex and tints before the effects that hold references to them.
void ViewPort::build(Group& parent) {
    (void)parent;
    codAssist = 0;
    isFrozen = false;
    isGameOver = false;
    numMultiplier = 1;
    game_.trt.timeScaleAll(1);
    game_.isRunEnding = false;

    Persistence& data = game_.controller.getData();
    const std::int64_t best = data.getDecryptedScore();
    const auto& lesson = data.getProfile("nCurrentHowToPlayID");
    // A profile without a lesson number counts as past the lessons: 6, which is above LESSONS, so
    // a normal run is built.
    lesson_ = lesson.is_number() ? lesson.get<int>() : LESSONS + 1;
    isTutorial_ = lesson_ <= LESSONS;
    const StoreItem& hole = data.getStore(storeId(STORE_HOLE));
    if (!isTutorial_) blackHoleRadius_ = double(hole.v);
    // The radius to compare with is the tenth entry of the item's list, the last one if the list
    // is shorter, or 1 if it is empty.
    const double topRadius = hole.s.size() >= 10 ? double(hole.s[9]) : double(hole.s.empty() ? 1 : hole.s.back());
    // Scales from 0.5 up to 1 at the top radius; half the top radius gives 0.75. The max keeps the
    // division away from zero.
    vortexSize_ = 0.5 + blackHoleRadius_ / std::max(topRadius, 1.0) * 0.5;
    introDelay_ = isTutorial_ ? 0ms : 500ms;

    background_ = &Group::add<Group>();
    hudGroup_ = &Group::add<Group>();
    hudGroup_->isVisible = false;
    hudGroup_->alpha = 0;
    layerGroup_ = &Group::add<Group>();
    for (auto& layer : layers_) layer = &layerGroup_->add<Group>();

    hud_ = std::make_unique<Hud>(game_, *hudGroup_, best, isTutorial_);
    hud_->pauseButton().setOnPress([this](PushButton&) {
        // A press is ignored after the game is over or while another status, such as an overlay,
        // holds the screen.
        if (isGameOver || game_.controller.status != STATUS_GAMEPLAY) return;
        game_.controller.showSceneOverlay(STATUS_PAUSE);
        game_.trt.timeScaleAll(1);
    });
    combo_ = std::make_unique<ComboMeter>(*this, *hudGroup_, layer(LAYER_PICKUPS));
    ring_ = std::make_unique<MultiplierRing>(game_, *hudGroup_, Star::positionsAround(PLAY_CENTRE));
    vortex_ = &layer(LAYER_STAR).add<Sprite>(infoUtilGameplay::VORTEX);
    vortex_->isVisible = false;

    blinkRect_ = &Group::add<Rect>(EFFECT_WIDTH, EFFECT_HEIGHT);
    blinkRect_->anchorX = blinkRect_->anchorY = 0;
    blinkRect_->fillColor = {0, 0, 0, 1};
    blinkRect_->alpha = 0;
    blinkRect_->isVisible = false;

    nebula_ = &Nebula::make(game_, *background_, PLAY_CENTRE.x, PLAY_CENTRE.y);
    nebula_->play();
    star_ = &layer(LAYER_STAR).add<Star>(*this, StarParams{PLAY_CENTRE.x, PLAY_CENTRE.y, isTutorial_, lesson_});
    // The star sets a lesson's shots and charges, so the counters read them after it.
    hud_->setCharges(data.getStore(storeId(STORE_ZANDREL)).v);
    hud_->setShots(data.getStore(storeId(STORE_SHOT)).v);
    powerups_ = std::make_unique<PowerupStash>(*this, hud_->zandrelIcon(), isTutorial_);

    // Makes a hidden rectangle over the whole play, clear in the middle and coloured towards the
    // edge. It starts invisible, and the effect that gets it shows it.
    const auto effect = [this](Color outer, double inner, double outerRadius) -> Rect& {
        auto& rect = layer(LAYER_EFFECTS).add<Rect>(EFFECT_WIDTH, EFFECT_HEIGHT);
        rect.x = PLAY_CENTRE.x;
        rect.y = PLAY_CENTRE.y;
        rect.gradient =
            RadialGradient{.inner = {0, 0, 0, 0}, .outer = outer, .innerRadius = inner, .outerRadius = outerRadius};
        rect.isVisible = false;
        return rect;
    };
    freezeTint_ = &effect({1, 1, 1, 1}, 0.2, 1.5);
    freezeTint_->alpha = 0;
    alertVignette_ = &effect({1, 0, 0, 1}, 0.3, 1.0);

    // Made once the view is in place, because Shake takes the view's position at this moment as
    // its rest.
    shake_ = std::make_unique<Shake>(game_, *this);
    alert_ = std::make_unique<LowHealthAlert>(game_, *alertVignette_);
    blackHole_ = std::make_unique<BlackHole>(*this, *vortex_, blackHoleRadius_, vortexSize_);
    freeze_ = std::make_unique<Freeze>(*this, *freezeTint_);
}

// Clamps the number, so layer(0) gives the first layer and too high a number the last. add and rem
// ignore such numbers instead.
Group& ViewPort::layer(int number) {
    return *layers_.at(std::size_t(std::clamp(number, 1, LAYERS) - 1));
}

void ViewPort::add(DisplayObject& object, int number) {
    if (number < 1 || number > LAYERS) return;
    layers_[std::size_t(number - 1)]->insert(object);
}

void ViewPort::rem(DisplayObject& object, int number) {
    if (number < 1 || number > LAYERS) return;
    // An object that has since moved to another layer or left the scene is not touched.
    if (object.parent() == layers_[std::size_t(number - 1)]) object.removeSelf();
}

void ViewPort::reloadLesson() {
    if (host_) host_->reloadLesson();
}

// Unknown names are dropped without a word. The tables are filled in startNormalRun, so in a
// lesson nothing is counted.
void ViewPort::setStat(std::string_view name, std::int64_t value) {
    if (const auto found = stats_.find(std::string(name)); found != stats_.end()) found->second->v = value;
}

void ViewPort::addStat(std::string_view name, std::int64_t delta) {
    if (const auto found = stats_.find(std::string(name)); found != stats_.end()) found->second->v += delta;
}

void ViewPort::addStatProfile(std::string_view name, std::int64_t delta) {
    if (const auto found = statsProfile_.find(std::string(name)); found != statsProfile_.end()) {
        found->second->v += delta;
    }
}

Text& ViewPort::txtScore() {
    return hud_->scoreText();
}

std::int64_t ViewPort::score() const {
    return hud_->score();
}

void ViewPort::addScore(std::int64_t delta) {
    // The score does not go below zero: 30 points and a delta of -50 leave 0.
    hud_->setScore(std::max<std::int64_t>(0, hud_->score() + delta));
}

void ViewPort::updateScore(const ScoreEvent& event) {
    if (isTutorial_) return;
    // Counted before the points are checked, so a destruction worth nothing still extends the
    // chain.
    combo_->count();
    if (event.currentScore <= 0) return;
    const std::int64_t points = std::int64_t(event.currentScore) * numMultiplier;
    addScore(points);
    // The popup grows with the points: 60 points give size 22, and from 75 points on it stays at
    // 25. It removes itself at the end of its chain.
    auto& popup = layer(LAYER_PICKUPS)
                      .add<Text>(" +" + std::to_string(points) + " ",
                                 TextStyle{.size = std::min(10 + double(points) * 0.2, POPUP_MAX_SIZE),
                                           .color = {1, 0.97, 0.88, 1}});
    popup.x = event.x;
    popup.y = event.y;
    popup.xScale = popup.yScale = 0.1;
    popup.alpha = 0;
    game_.engine.transition(popup)
        .to({.xScale = 1,
             .yScale = 1,
             .alpha = ring_->isShowing() ? 0.5 : 0.8,
             .transition = easing::outBack,
             .time = 200ms,
             .delay = 300ms})
        .to({.y = event.y - 15, .alpha = 0, .transition = easing::inQuad, .time = 300ms, .delay = 100ms})
        .remove();
}

void ViewPort::raiseMultiplier() {
    numMultiplier = std::min(numMultiplier + 1, MAX_MULTIPLIER);
    hud_->showMultiplier(numMultiplier);
    // A ring already showing is left alone, as starting it again would throw its opening back to a
    // dot at each raise.
    if (!ring_->isShowing()) {
        ring_->reposition(star_->getCurrentPos());
        ring_->start();
    }
}

// Takes back everything raiseMultiplier did, so that ring, text and number cannot disagree.
void ViewPort::turnoffCombo() {
    ring_->stop();
    numMultiplier = 1;
    hud_->hideMultiplier();
}

// With stay the screen darkens and remains black, as before a new nebula; without it the screen
// goes black at once and clears in 300 ms.
void ViewPort::blink(bool stay) {
    // Over black that still shows, a lasting blink would jump back to clear first, so it becomes
    // one that fades out.
    if (stay && blinkRect_->isVisible && blinkRect_->alpha > 0) stay = false;
    blinkFade_.cancel();
    blinkRect_->isVisible = true;
    if (stay) {
        blinkRect_->alpha = 0;
        blinkFade_ = game_.engine.transition(*blinkRect_).to({.alpha = 1, .time = FADE_TIME});
    } else {
        blinkRect_->alpha = 1;
        blinkFade_ = game_.engine.transition(*blinkRect_).to({.alpha = 0, .time = FADE_TIME}).then([this] {
            blinkRect_->isVisible = false;
        });
    }
}

// Returns false and changes nothing in the view if the view is destroyed or the controller refuses
// the status. Otherwise the held touches are let go and, unless isNotCleanScreen is set, the
// obstacles are swept a little later. The sweep is tied to the view's lifetime, so it does not
// outlive it.
bool ViewPort::openRunOverlay(int status, std::any params, bool isNotCleanScreen, bool force) {
    if (isDestroyed_ || !game_.controller.showSceneOverlay(status, std::move(params), force)) return false;
    star_->touchOffAll();
    if (!isNotCleanScreen) game_.engine.timers().after(CLEAN_DELAY, lifetime(), [this] { screenClean(); });
    return true;
}

// Walks a copy of the layer, last child first, because the action may remove objects and shift the
// indices. The copy holds weak references: an object that an earlier action took away comes back
// as null and is skipped, and one added meanwhile is not visited.
void ViewPort::forEachOf(int number, const std::function<void(DisplayObject&)>& action) {
    Group& group = layer(number);
    std::vector<Ref<DisplayObject>> objects;
    for (std::size_t i = group.numChildren(); i-- > 0;) objects.emplace_back(group.child(i));
    for (const auto& object : objects) {
        if (DisplayObject* alive = object.get()) action(*alive);
    }
}

void ViewPort::screenClean() {
    for (int number = LAYERS; number >= 1; --number) {
        forEachOf(number, [](DisplayObject& object) {
            // Only objects that carry the isObstacle flag go; everything else in the layers stays.
            if (auto* obstacle = dynamic_cast<Obstacle*>(&object); obstacle && obstacle->isObstacle) {
                obstacle->destroy();
            }
        });
    }
}

// Turning on opens only the listeners that are not alive, so repeated calls do not register a
// second one. Turning off also releases every touch the star still holds.
void ViewPort::listeningTouchEvents(bool on, bool touch, bool tap) {
    Input& input = game_.engine.input();
    if (on) {
        if (touch && !touchListening_.isAlive()) {
            touchListening_.renew();
            input.onTouch(touchListening_, [this](const TouchEvent& event) {
                // Only a lifted finger ends the energy touch; a cancelled touch is one more event of it.
                if (event.phase == TouchPhase::ENDED) {
                    star_->touchOff(event.id);
                } else {
                    star_->touchOn(event);
                }
                return false;
            });
        }
        if (tap && !tapListening_.isAlive()) {
            tapListening_.renew();
            input.onTap(tapListening_, [this](const TapEvent& event) {
                const std::int64_t left = star_->shot(event.x, event.y);
                hud_->setShots(left);
                // With the last shot the tap listener ends itself, and objectTap then stops
                // collecting.
                if (left == 0) tapListening_.end();
                return false;
            });
        }
        return;
    }
    if (touch) touchListening_.end();
    if (tap) tapListening_.end();
    star_->touchOffAll();
}

void ViewPort::objectTouch(Obstacle& other) {
    tblStashTouch.emplace_back(other);
}

void ViewPort::objectTap(Obstacle& other) {
    // Only a shot empties the list: without the tap listener nothing would, for the rest of the run.
    if (tapListening_.isAlive()) tblStashTap.emplace_back(other);
}

void ViewPort::starCollision(Obstacle& element) {
    hitStar(element.getDamage(), element.getSize());
}

void ViewPort::hitStar(double damage, int size) {
    // A hit that the star does not take leaves multiplier, view and alert as they are.
    if (!star_->collision(damage)) return;
    turnoffCombo();
    if (star_->health > 0) {
        shake_->start(size);
        verifyAlert();
    } else {
        doGameOver(false);
    }
}

void ViewPort::verifyAlert() {
    alert_->verify(star_->health);
}

Vector2D ViewPort::getTarget() const {
    return {star_->x, star_->y};
}

int ViewPort::getTargetPos() const {
    return star_->getCurrentPos();
}

void ViewPort::addPowerup(double x, double y) {
    powerups_->launch(x, y, star_->zandrelCharges());
}

void ViewPort::powerupTouchOn(DisplayObject& powerup, int kind) {
    // Pickups that come in after endRun or destroy have no effect.
    if (!offersPowerups_) return;
    switch (kind) {
    case POWERUP_SHIELD:
        game_.playSound(SoundId::POWERUP);
        star_->activeShield();
        break;
    case POWERUP_HEALTH:
        star_->recoveryHealth();
        verifyAlert();
        break;
    case POWERUP_HOLE: blackHole_->open({powerup.x, powerup.y}); break;
    case POWERUP_SLOW: {
        const auto length = game_.controller.getData().getStore(storeId(STORE_SLOW)).v;
        // The stored value is the length in milliseconds. Under the ring's dim the tint is weaker,
        // 0.8 instead of 1.
        freeze_->start(Ms(double(length)), ring_->isShowing());
        break;
    }
    case POWERUP_ZANDREL:
        // The counter is rewritten only if the star accepted the charge.
        if (star_->addZandrel(1)) hud_->setCharges(star_->zandrelCharges());
        break;
    default: break;
    }
}

// Clears the obstacle layer for points. The status is checked first, so a refused move costs
// nothing; then the worth is summed while the obstacles still stand, the overlay opens, and they
// are destroyed a moment later.
bool ViewPort::doZandrel() {
    if (!game_.controller.validateNextStatus(STATUS_ZANDREL)) return false;
    addStat("nDoZandrel", 1);
    std::vector<Ref<DisplayObject>> cleared;
    std::int64_t numScore = 0;
    forEachOf(LAYER_OBSTACLES, [&](DisplayObject& object) {
        if (auto* obstacle = dynamic_cast<Obstacle*>(&object)) {
            numScore += obstacle->getCurrentScore();
            cleared.emplace_back(object);
        }
    });
    // Obstacles worth 10, 20 and 30 at multiplier 2 make 120. The sum goes to the overlay in its
    // params and is not added to the score here.
    numScore *= numMultiplier;
    openRunOverlay(STATUS_ZANDREL, ZandrelParams{this, numScore}, false);
    game_.engine.timers().after(ZANDREL_CLEAR, lifetime(), [this, cleared] {
        for (const auto& object : cleared) {
            // An obstacle that went away during the wait gives null here and is passed over.
            auto* obstacle = dynamic_cast<Obstacle*>(object.get());
            if (!obstacle) continue;
            // The power-up is launched from the body's place before destroy, while that place can
            // still be read.
            if (obstacle->isPowerup) addPowerup(obstacle->body().x, obstacle->body().y);
            obstacle->destroy();
        }
    });
    hud_->setCharges(star_->zandrelCharges());
    if (director_) director_->doZandrel();
    return true;
}

void ViewPort::setActiveStar(bool isActive) {
    star_->setActive(isActive);
}

void ViewPort::flame() {
    star_->start();
}

void ViewPort::start() {
    hudGroup_->isVisible = true;
    // Locked, because a stage start calls cancelUnlocked, which would otherwise leave the HUD half
    // faded in.
    game_.trt.to(*hudGroup_, {.alpha = 1, .time = FADE_TIME, .delay = introDelay_, .isLocked = true});
    if (isTutorial_) {
        startTutorialRun();
    } else {
        startNormalRun();
    }
    if (game_.controller.getData().haveAssist()) {
        openRunOverlay(STATUS_ASSIST, AssistParams{this, true}, true);
    }
}

void ViewPort::startTutorialRun() {
    const Constants& screen = game_.constants;
    lessonBar_ = &hudGroup_->add<Group>();
    for (int k = 1; k <= LESSONS; ++k) {
        auto& mark = lessonBar_->add<Rect>(LESSON_MARK_WIDTH, k <= lesson_ ? 5 : 3);
        mark.anchorY = 0;
        // The third mark lies on the centre: with width 25 the five stand at x 190, 215, 240, 265
        // and 290.
        mark.x = PLAY_CENTRE.x + (k - 3) * LESSON_MARK_WIDTH;
        mark.y = screen.TOP;
        // In lesson 3 marks 1 and 2 are at half strength, mark 3 is full, and 4 and 5 are faint
        // and also lower.
        mark.alpha = k == lesson_ ? 1 : k < lesson_ ? 0.5 : 0.1;
    }
    hud_->scoreText().isVisible = false;
    hud_->bestText().isVisible = false;
    hud_->pauseButton().isVisible = false;
    // The HUD grows with the lessons: shots from lesson 3, strike marks from lesson 4,
    // special-move charges in lesson 5.
    for (int number = 1; number <= MAX_STRIKES; ++number) hud_->strikeMark(number).isVisible = lesson_ >= 4;
    hud_->shotCounter().isVisible = lesson_ >= 3;
    hud_->zandrelCounter().isVisible = lesson_ == 5;
    if (director_) director_->startHowToPlay(*this);
    star_->start();
}

void ViewPort::startNormalRun() {
    Persistence& data = game_.controller.getData();
    stats_ = data.getStatsClean();
    statsProfile_ = data.getStatsProfileClean();
    const auto& played = data.getProfile("nPlayedCount");
    // A missing count reads as 0, so the first run writes 1.
    data.setProfile("nPlayedCount", (played.is_number() ? played.get<std::int64_t>() : 0) + 1);
    // The assist's wait is made before the launcher's first one, so that it runs first even when a long first
    // frame makes both fall due together.
    game_.trt.to(*this, {.time = ASSIST_WAIT, .onComplete = [this](DisplayObject&) { applyAssist(); }});
    if (director_) director_->start(*this);
    listeningTouchEvents(true, true, true);
    star_->start();
}

void ViewPort::applyAssist() {
    if (codAssist == STORE_MULTIPLIER2 || codAssist == STORE_MULTIPLIER4) {
        // Set directly rather than through raiseMultiplier, which climbs by one. Later raises go
        // on from here: an assist of 4 becomes 5 and then 6.
        numMultiplier = codAssist == STORE_MULTIPLIER2 ? 2 : 4;
        hud_->showMultiplier(numMultiplier);
        ring_->reposition(star_->getCurrentPos());
        ring_->start();
    } else if (codAssist >= STORE_JUMP2 && codAssist <= STORE_JUMP5) {
        game_.controller.numCurrentNebula = codAssist - 13;
        game_.controller.isPassThrough = true;
    }
}

std::string ViewPort::bannerText() const {
    return game_.i18n.getString("wave") + " " + std::to_string(stage_) + "  /  " +
           std::to_string(Controller::NUM_MAX_STAGES);
}

// Moves the star, ring and nebula to the next stage. The first stage of a later nebula sends all
// three away in the dark and opens the challenge; any other stage slides them to the given station
// and shows the banner. The star is inactive until the move has ended.
void ViewPort::showCurrentStage(int nebula, int stage, int position) {
    star_->setActive(false);
    currentNebula = nebula;
    stage_ = stage;
    // Drops what the last stage left waiting in game time, such as a pending bonus wave; locked
    // transitions go on.
    game_.trt.cancelUnlocked();
    if (nebula > 1 && stage == 1) {
        // Counts for the nebula just finished, so it must come before the flag is set again for
        // the next one.
        if (star_->isPerfectDefense) addStat("nPerfectDefense", 1);
        blink(true);
        star_->jump({.numPos = Star::POS_AWAY, .numTime = 400ms, .easing = easing::inExpo});
        ring_->jump(Star::POS_AWAY, 400ms, easing::inExpo);
        // Takes 100 ms longer than the star and the ring, so they are already away when this
        // callback puts all three at the new station.
        nebula_->jump(Star::POS_AWAY, 500ms, easing::inExpo, [this] {
            alert_->stop();
            showChallenge();
            const int station = director_ ? director_->chooseJumpPos() : Star::POS_CENTRE;
            nebula_->reposition(station);
            // All three get the same station, or the ring would open beside the star.
            ring_->reposition(station);
            star_->reposition(station);
            star_->setActive(true);
            star_->isPerfectDefense = true;
        });
        return;
    }
    star_->jump({.numPos = position, .numTime = 800ms, .easing = easing::outExpo});
    ring_->jump(position, 800ms, easing::outExpo);
    // One millisecond longer than the star's own jump, so the star has landed before it is made
    // active and the launches begin.
    nebula_->jump(position, 801ms, easing::outExpo, [this] {
        nebula_->animate();
        star_->setActive(true);
        if (director_) director_->setActiveLaunch(true);
        showBanner(bannerText(), true);
    });
}

// Drops the banner in from above. In a normal run it waits 500 ms, slides for 300, stays for 2000
// and leaves in 500, 3.3 seconds of game time; with autoHide off it stays.
void ViewPort::showBanner(const std::string& text, bool autoHide) {
    Text& banner = hud_->stageBanner();
    // An earlier banner's chain would otherwise go on to pull up and hide the new text.
    bannerMove_.cancel();
    banner.setText(text);
    banner.isVisible = true;
    banner.y = BANNER_AWAY;
    Chain chain = game_.trt.chain(banner);
    chain.to({.time = introDelay_, .isLocked = true})
        .then([this] { game_.playSound(SoundId::STAGE); })
        .to({.y = hud_->bannerRest(), .transition = easing::outExpo, .time = 300ms, .isLocked = true});
    if (autoHide) {
        chain.to({.y = BANNER_AWAY, .transition = easing::inExpo, .time = 500ms, .delay = 2000ms, .isLocked = true})
            .then([&banner] { banner.isVisible = false; });
    }
    bannerMove_ = chain;
}

void ViewPort::showCurrentHowToPlay(int lesson) {
    const std::string key = std::string(LESSON_TITLE_STEM) + std::to_string(lesson);
    showBanner(game_.i18n.getString(key), false);
}

// Hides the play and opens the challenge overlay. The function in the params begins the wave: it
// resets the star, checks the alert against the new health, lets the launches start and shows the
// banner.
void ViewPort::showChallenge() {
    hide(true);
    blink();
    ChallengeParams params{this, star_, [this] {
                               star_->reset(currentNebula);
                               verifyAlert();
                               if (director_) director_->setActiveLaunch(true);
                               showBanner(bannerText(), true);
                           }};
    openRunOverlay(STATUS_CHALLENGE, std::move(params), false);
}

void ViewPort::updateNebula() {
    setStat("nIdNebula", currentNebula);
    nebula_->setNebula(currentNebula);
}

// Stops everything that moves and plays the explosion, whose end leads to offerContinue.
// fromChallenge is kept for continueRun, which must know where to pick up.
void ViewPort::doGameOver(bool fromChallenge) {
    isFromChallenge_ = fromChallenge;
    shake_->stop();
    alert_->stop();
    combo_->dropBonus();
    forEachOf(LAYER_PICKUPS, [](DisplayObject& object) {
        if (auto* sprite = dynamic_cast<Sprite*>(&object)) sprite->pause();
    });
    // Paused and not cancelled, since a continue may take the run up again; endRun does the
    // cancelling.
    game_.trt.pauseAll();
    star_->touchOffAll();
    alertVignette_->isVisible = false;
    isGameOver = true;
    // A lesson is not marked as an ending run.
    game_.isRunEnding = !isTutorial_;
    listeningTouchEvents(false, true, true);
    star_->explode([this] { offerContinue(); });
}

void ViewPort::offerContinue() {
    if (game_.controller.getData().getStore(storeId(STORE_CONTINUE)).v > 0) {
        // The offer is never refused: a status that came between the fatal hit and now must not strand the run.
        openRunOverlay(STATUS_CONTINUE, ContinueParams{this, true}, true, true);
    } else {
        endRun();
    }
}

// Closes the run for good. The host is told last, when the overlay, the game clock and the pickups
// are already shut down.
void ViewPort::endRun() {
    game_.engine.scenes().hideOverlay();
    game_.trt.cancelAll();
    offersPowerups_ = false;
    star_->isVisible = false;
    if (host_) host_->gameOver();
}

// The answer to the offer: a refusal ends the run, an acceptance undoes what doGameOver switched
// off.
void ViewPort::continueRun(bool ok) {
    game_.engine.scenes().hideOverlay();
    if (!ok) {
        endRun();
        return;
    }
    listeningTouchEvents(true, true, true);
    isGameOver = false;
    game_.isRunEnding = false;
    forEachOf(LAYER_PICKUPS, [](DisplayObject& object) {
        // Power-ups that are hidden stay paused; the other sprites of the layer play on.
        if (auto* powerup = dynamic_cast<Powerup*>(&object); powerup && !powerup->isVisible) return;
        if (auto* sprite = dynamic_cast<Sprite*>(&object)) sprite->play();
    });
    // A fall in the challenge leads back to the challenge with a reset star; a fall in play
    // revives the star where it is and sweeps the obstacles.
    if (isFromChallenge_) {
        star_->reset(currentNebula);
        verifyAlert();
        showChallenge();
    } else {
        // A wave that hid the view may have been swept away by the offer; play goes on in sight.
        hide(false);
        star_->rebirth(currentNebula);
        screenClean();
    }
}

// Touching an untouchable ends a lesson at once. In a normal run it uses up a stored planet if
// there is one, and only otherwise costs the multiplier and a strike.
void ViewPort::untouchable(double x, double y, double touchX, double touchY, double rotation) {
    if (isGameOver) return;
    if (isTutorial_) {
        doGameOver(false);
        return;
    }
    Persistence& data = game_.controller.getData();
    // A copy, so the lower count must be written back. With 2 planets, 1 is stored and shown, and
    // multiplier and obstacles are left alone.
    StoreItem planets = data.getStore(storeId(STORE_PLANET));
    if (planets.v > 0) {
        --planets.v;
        data.setStore(storeId(STORE_PLANET), planets);
        UntouchableParams params{this, x, y, rotation, {x - touchX, y - touchY}, int(planets.v), true, true};
        openRunOverlay(STATUS_UNTOUCHABLE, params, true);
        return;
    }
    turnoffCombo();
    ++untouchableStrikes_;
    // Set as soon as the third strike falls, although the game over itself waits for
    // untouchableEnded.
    if (untouchableStrikes_ >= MAX_STRIKES) game_.isRunEnding = true;
    // Strikes left to show: 2 after the first, 1 after the second, 0 after the third.
    UntouchableParams params{this, x, y, 0, {}, std::max(0, MAX_STRIKES - untouchableStrikes_), false, true};
    openRunOverlay(STATUS_UNTOUCHABLE, params, true);
    // The sweep has its own timer here, so it comes even if the overlay was refused.
    game_.engine.timers().after(CLEAN_DELAY, lifetime(), [this] { screenClean(); });
}

// The first and second strike only mark the HUD, and the third ends the run after 200 ms. If a
// planet paid and there is no strike yet, nothing happens.
void ViewPort::untouchableEnded() {
    if (untouchableStrikes_ >= MAX_STRIKES) {
        pendingGameOver_.cancel();
        pendingGameOver_ = game_.engine.timers().after(GAME_OVER_AFTER_STRIKE, lifetime(), [this] {
            // The star may have fallen during the wait, and a second game over would explode it
            // again.
            if (!isGameOver) doGameOver(false);
        });
    } else if (untouchableStrikes_ > 0) {
        hud_->strike(untouchableStrikes_);
    }
}

// Takes the view down once; further calls only return true.
bool ViewPort::destroy() {
    if (isDestroyed_) return true;
    game_.isRunEnding = false;
    // After a game over the input and the shake have already been stopped, so this part is for a
    // run left in the middle.
    if (!isGameOver) {
        game_.trt.cancelAll();
        listeningTouchEvents(false, true, true);
        offersPowerups_ = false;
        shake_->stop();
    }
    alert_->stop();
    touchListening_.end();
    tapListening_.end();
    // Set before the objects go, so that openRunOverlay refuses whatever their destruction may
    // call for.
    isDestroyed_ = true;
    for (int number = LAYERS; number >= 1; --number) {
        forEachOf(number, [](DisplayObject& object) {
            // Obstacles go through their own destroy, other objects are simply taken out of their
            // layer.
            if (auto* obstacle = dynamic_cast<Obstacle*>(&object)) {
                obstacle->destroy();
            } else {
                object.removeSelf();
            }
        });
    }
    layerGroup_->removeSelf();
    // Comes last, after everything that still reads the view's members.
    removeSelf();
    return true;
}

}  // namespace vorlan
