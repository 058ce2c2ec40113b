/*
 * Puts the start menu over the play scene and clears it away when a run begins. The constructor
 * hangs everything under group_ and starts the entry animations, shifted by the given delay.
 * Handles of timers and transitions are kept in members so that play can stop them before it
 * animates the same objects out. leave and play set isLeaving_, which the buttons, the title and
 * the tickers test, so the first choice wins. In play the emblem's chain leads: it shrinks, starts
 * the run, flies to the star and finally removes the group.
 */
#include "vorlan/controller/scenes/play/FrontMenu.h"

#include "engine/Engine.h"
#include "engine/display/Shapes.h"
#include "engine/display/Sprite.h"
#include "engine/display/Text.h"
#include "engine/input/TouchEvent.h"
#include "sheets/infoButtons.h"
#include "sheets/infoUtilUi.h"
#include "vorlan/business/Game.h"
#include "vorlan/business/PositionTexts.h"
#include "vorlan/controller/cameras/ViewPort.h"
#include "vorlan/controller/scenes/boot/LoadingSceneParams.h"
#include "vorlan/controller/scenes/kit/FitWidth.h"
#include "vorlan/controller/scenes/kit/PositionTicker.h"
#include "vorlan/controller/scenes/kit/Screen.h"
#include "vorlan/controller/scenes/menus/AboutParams.h"
#include "vorlan/controller/scenes/play/GamePlay.h"
#include "vorlan/entities/Star.h"
#include "vorlan/persistence/Persistence.h"

namespace vorlan {
namespace {

constexpr Color BLACK{0, 0, 0, 1};
constexpr Color YELLOW{1, 1, 0.2, 1};
constexpr Ms SWAP_PERIOD = 7000ms;
constexpr Ms FADE = 250ms;
// Lies between the record's first swap at 4000 ms and that of the missions at 5000 ms. With the
// shared period the three tickers change half a second apart and not all at once.
constexpr Ms FIRST_RANKING_TURN = 4500ms;
constexpr double RANKING_X = -2;
/// The share of the visible height that the emblem takes.
constexpr double EMBLEM_SHARE = 0.6;

/// The three tickers along the bottom share one look: a black title over a yellow value.
const PositionTicker::Look TICKER_LOOK{
    .title = {.size = 12, .color = BLACK, .align = TextAlign::CENTER},
    .value = {.size = 11, .color = YELLOW, .align = TextAlign::CENTER},
    .titleY = -22,
    .valueY = -8,
    // The tickers stand some 95 points apart; a long text is set smaller rather than run into its neighbour.
    .maxWidth = 88,
};

/// The flare that glints over the emblem: three frames of light, then a long rest on the last.
std::vector<Sequence> flare() {
    Sequence sequence{"flare", {3, 3, 4, 5}, 5000, 0};
    // The 4 + 57 = 61 frames share 5000 ms, about 82 ms each: a glint of a third of a second, then
    // some 4.7 s of rest.
    sequence.frames.insert(sequence.frames.end(), 57, 6);
    return {sequence};
}

}  // namespace

FrontMenu::FrontMenu(Game& game, GamePlay& scene, Group& view, Ms delay)
    : game_(game), scene_(scene), group_(&view.add<Group>()) {
    buildTickers(delay);
    title_ = &group_->add<Sprite>(infoUtilUi::TITLE);
    title_->x = 240;
    title_->anchorY = 0;
    // Starts 100 points higher than the top line, and the transition brings it down to 2 points
    // below it.
    title_->y = game_.constants.TOP - 100;
    titleIn_ = game_.engine.transition(*title_).to(
        {.y = game_.constants.TOP + 2, .transition = easing::outBack, .time = 600ms, .delay = delay + 700ms});
    title_->onTouch([this](const TouchEvent& event) {
        // Each phase is reported as handled, but only the lift of the finger opens the overlay.
        if (event.phase != TouchPhase::ENDED || isLeaving_) return true;
        game_.playSound(SoundId::BUTTON);
        game_.engine.scenes().showOverlay(std::string(scene::ABOUT), true, SceneEffect::FADE, 250ms,
                                          AboutParams{.source = std::string(scene::GAME_PLAY)});
        return true;
    });
    buildEmblem(delay);
    buildCorners(delay);
}

FrontMenu::~FrontMenu() {
    // After play these have been stopped once already, so cancel and stop must bear being called
    // again.
    for (auto& timer : tickerTimers_) timer.cancel();
    if (ranking_) ranking_->stop();
}

void FrontMenu::makeTicker(Ticker& ticker, double x, const std::string& title, const std::string& value) {
    ticker.group = &tickers_->add<Group>();
    ticker.group->x = x;
    ticker.title = &ticker.group->add<Text>(title, TICKER_LOOK.title);
    ticker.title->y = TICKER_LOOK.titleY;
    ticker.value = &ticker.group->add<Text>(value, TICKER_LOOK.value);
    ticker.value->y = TICKER_LOOK.valueY;
    fitWidth(*ticker.title, TICKER_LOOK.maxWidth);
    fitWidth(*ticker.value, TICKER_LOOK.maxWidth);
}

// Fades the ticker out, runs change while nothing can be seen, and fades it in again. The 250 +
// 250 ms have to stay well below SWAP_PERIOD, or two swaps would overlap on one ticker.
void FrontMenu::swap(Group& ticker, std::function<void()> change) {
    game_.engine.transition(ticker)
        .to({.alpha = 0, .time = FADE})
        .then(std::move(change))
        .to({.alpha = 1, .time = FADE});
}

void FrontMenu::buildTickers(Ms delay) {
    Persistence& data = game_.controller.getData();
    const Constants& c = game_.constants;
    tickers_ = &group_->add<Group>();
    tickers_->x = game_.engine.stage().visibleArea().centre().x - 10;
    tickers_->y = c.BOTTOM + 8;
    tickers_->alpha = 0;
    tickersIn_ = game_.engine.transition(*tickers_).to({.alpha = 1, .time = 800ms, .delay = delay + 1200ms});

    // Both texts are formatted once and copied into the timer below, so the ticker does not follow
    // a score that changes while the menu is open.
    const std::string last = formatNumber(data.getDecryptedScoreLast());
    const std::string best = formatNumber(data.getDecryptedScore());
    makeTicker(record_, -95, game_.i18n.getString("lastFrontend"), last);
    buildRanking();
    makeTicker(missions_, 95, game_.i18n.getString("achievements"), "");

    const AchievementsProgress progress = data.getAchievementsProgress();
    bar_ = &missions_.group->add<Group>();
    bar_->y = -8;
    auto& frame = bar_->add<Rect>(30, 9);
    frame.fillColor = {0, 0, 0, 0.7};
    frame.x = -10;
    auto& fill = bar_->add<Rect>(26, 4);
    fill.fillColor = YELLOW;
    fill.anchorX = 0;
    // The frame, 30 wide around -10, spans -25 to 5. The fill starts at -23 and is 26 wide when
    // full, so it ends at 3 and leaves a rim of 2 points on both sides.
    fill.x = -23;
    // Anchored on its left edge, the fill grows to the right: 50 % gives 0.501, about 13 of 26
    // points. The extra 0.001 keeps the scale above zero at 0 %.
    fill.xScale = progress.numProgress / 100.0 + 0.001;
    auto& percent =
        bar_->add<Text>(" " + std::to_string(progress.numProgress) + "%", TextStyle{.size = 11, .color = YELLOW});
    percent.anchorX = 0;
    percent.x = 6;
    missions_.value->setText(" " + std::to_string(progress.numQttUnlocked) + " / " + std::to_string(progress.numQttT));
    // makeTicker fitted an empty string, so the width has to be fitted again for the real text.
    fitWidth(*missions_.value, TICKER_LOOK.maxWidth);
    // The bar and the count share one spot, so only one of them may be visible at a time.
    missions_.value->isVisible = false;

    tickerTimers_[0] = game_.engine.timers().after(4000ms, lifetime_, [this, last, best] {
        // Held by value, because the repeating timer set below takes a copy that has to outlive
        // this callback.
        const auto swapRecord = [this, last, best] {
            swap(*record_.group, [this, last, best] {
                isShowingLast_ = !isShowingLast_;
                record_.title->setText(game_.i18n.getString(isShowingLast_ ? "lastFrontend" : "bestFrontend"));
                record_.value->setText(isShowingLast_ ? last : best);
                fitWidth(*record_.title, TICKER_LOOK.maxWidth);
                fitWidth(*record_.value, TICKER_LOOK.maxWidth);
            });
        };
        swapRecord();
        // The repeating timer takes over the slot of the single one, so a cancel of
        // tickerTimers_[0] stops whichever of the two is pending. The record thus swaps at 4 s, 11
        // s, 18 s and so on.
        tickerTimers_[0] = game_.engine.timers().every(SWAP_PERIOD, 0, lifetime_, [swapRecord](int) { swapRecord(); });
    });
    tickerTimers_[1] = game_.engine.timers().after(5000ms, lifetime_, [this] {
        const auto swapMissions = [this] {
            swap(*missions_.group, [this] {
                isShowingBar_ = !isShowingBar_;
                bar_->isVisible = isShowingBar_;
                missions_.value->isVisible = !isShowingBar_;
            });
        };
        swapMissions();
        tickerTimers_[1] =
            game_.engine.timers().every(SWAP_PERIOD, 0, lifetime_, [swapMissions](int) { swapMissions(); });
    });
    const auto addTouchArea = [this](Group& ticker, const Text& title, bool isMissions) {
        // Measured once from the title as it is drawn, scale included: 100 wide at a scale of 0.8
        // gives 100 * 0.8 - 20 = 60. The lower bound of 10 keeps the width positive for a very
        // short title.
        auto& area = touchArea(ticker, std::max(10.0, title.width() * title.xScale - 20), 60);
        area.anchorY = 0;
        area.y = -40;
        area.onTouch([this, isMissions](const TouchEvent& event) {
            if (event.phase != TouchPhase::ENDED || isLeaving_) return true;
            game_.playSound(SoundId::BUTTON);
            if (isMissions) {
                leave(scene::ACHIEVEMENT);
            } else {
                // The type is read at the moment of the touch, not when the area is built.
                leave(scene::RANKING, ranking_->type());
            }
            return true;
        });
    };
    addTouchArea(*missions_.group, *missions_.title, true);
    addTouchArea(ranking_->group(), ranking_->title(), false);
}

void FrontMenu::buildRanking() {
    // Needs tickers_ to exist, and has to run before buildTickers asks ranking_ for its group and
    // title.
    ranking_ = std::make_unique<PositionTicker>(game_, *tickers_, TICKER_LOOK);
    ranking_->group().x = RANKING_X;
    ranking_->start(FIRST_RANKING_TURN, SWAP_PERIOD);
    game_.ranking.getRanking(
        [this, alive = lifetime_.watch()](const RankingAnswer& answer) {
            // The answer may come after the menu is gone, so the watch is checked before any
            // member is used.
            if (!alive.isAlive()) return;
            const auto read = positionTexts(answer.response, game_.i18n);
            ranking_->setPositions(read.texts);
            // A failure shows at the ticker's next turn; ranks show at once.
            if (read.isRead) ranking_->showCurrent();
        },
        {.type = ranking_->type(), .positions = true});
}

void FrontMenu::buildEmblem(Ms delay) {
    emblem_ = &group_->add<Group>();
    emblem_->x = 240;
    emblem_->y = 160;
    touchArea(*emblem_, 250, 200);
    layerA_ = &emblem_->add<Sprite>(infoUtilUi::EMBLEM);
    layerA_->alpha = 0.5;
    // The back layers start a quarter and a half turn away and unwind to 0, so all three lie on
    // one another at the end of the entry.
    layerA_->rotation = 90;
    layerB_ = &emblem_->add<Sprite>(infoUtilUi::EMBLEM);
    layerB_->alpha = 0.25;
    layerB_->rotation = 180;
    emblemFront_ = &emblem_->add<Sprite>(infoUtilUi::EMBLEM);
    auto& flareSprite = emblem_->add<Sprite>(infoUtilUi::SHEET, flare());
    flareSprite.x = -16;
    flareSprite.y = -60;
    flareSprite.play();

    emblem_->xScale = emblem_->yScale = 0.1;
    emblem_->rotation = 720;
    emblem_->alpha = 0;
    // The emblem grows with the screen's height, the title does not: on a screen shorter than the play area the
    // emblem would grow into the title. Its top keeps the distance from the top safe line that it has on the whole
    // play area, and it shrinks towards its bottom to fit.
    const auto size = [](double height) { return (height + 12) * EMBLEM_SHARE; };
    // Takes the emblem's top on the full play area and moves it with the safe line. With a
    // CONTENT_HEIGHT of 320 the emblem is (320 + 12) * 0.6 = 199.2 high and begins (320 - 199.2) /
    // 2 = 60.4 down; the difference between TOP and its default is added to that.
    const double highest =
        game_.constants.TOP + (Stage::CONTENT_HEIGHT - size(Stage::CONTENT_HEIGHT)) / 2 - Constants{}.TOP;
    const double shown = size(game_.engine.stage().visibleArea().height());
    const double bottom = emblem_->y + shown / 2;
    // With a visible height of 270, shown is 169.2 and bottom 160 + 84.6 = 244.6, so the top would
    // be 75.4. If highest is 85.4, that wins: the emblem becomes 159.2 high and its middle moves
    // to 165.
    const double top = std::max(bottom - shown, highest);
    emblem_->y = (top + bottom) / 2;
    // The front sprite has no scale of its own, so its height is the unscaled one and the ratio
    // can go straight to the group.
    const double scale = (bottom - top) / emblemFront_->height();
    emblemTurns_[0] = game_.engine.transition(*emblem_)
                          .to({.xScale = scale,
                               .yScale = scale,
                               .alpha = 1,
                               .rotation = 0,
                               .transition = easing::outExpo,
                               .time = 2000ms,
                               .delay = delay + 1000ms})
                          .then([this] {
                              rotateLogo(11700ms);
                              // Touches count only from here. rotateLogo cancels emblemTurns_, so
                              // an earlier one would stop the chain that brings the emblem to its
                              // full size.
                              isEmblemListening_ = true;
                          });
    emblemTurns_[1] = game_.engine.transition(*layerA_).to(
        {.rotation = 0, .transition = easing::outExpo, .time = 2000ms, .delay = delay + 900ms});
    emblemTurns_[2] = game_.engine.transition(*layerB_).to(
        {.rotation = 0, .transition = easing::outExpo, .time = 2000ms, .delay = delay + 1100ms});
    emblem_->onTouch([this](const TouchEvent& event) {
        if (!isEmblemListening_ || event.phase != TouchPhase::BEGAN) return false;
        game_.playSound(SoundId::VORLAN);
        rotateLogo(10ms);
        return true;
    });
}

// Waits, turns the three layers once and calls itself again, which makes the idle loop. Cancelling
// the turns and the pending wait first keeps it to a single loop when a touch comes in between.
void FrontMenu::rotateLogo(Ms wait) {
    for (auto& turn : emblemTurns_) turn.cancel();
    logoWait_.cancel();
    logoWait_ = game_.engine.transition(*emblemFront_).wait(wait).then([this] {
        // In another status the chain ends without setting the next wait; a touch on the emblem
        // can start the loop again.
        if (game_.controller.getStatus() != STATUS_MENU) return;
        emblemFront_->rotation = 0;
        layerA_->rotation = 90;
        layerB_->rotation = 180;
        // The layers follow the front by 75 and 150 ms, so the turn fans out before it closes.
        emblemTurns_[1] = game_.engine.transition(*layerA_).to(
            {.rotation = -360, .transition = easing::outExpo, .time = 1200ms, .delay = 75ms});
        emblemTurns_[2] = game_.engine.transition(*layerB_).to(
            {.rotation = -360, .transition = easing::outExpo, .time = 1200ms, .delay = 150ms});
        emblemTurns_[0] = game_.engine.transition(*emblemFront_)
                              .to({.rotation = -360, .transition = easing::outExpo, .time = 1200ms})
                              .then([this] {
                                  // A rotation of -360 looks the same as 0, so the front's reset
                                  // cannot be seen. The layers, still up to 150 ms behind, are
                                  // lined up with it, and the next call cancels what is left of
                                  // their turns.
                                  emblemFront_->rotation = layerA_->rotation = layerB_->rotation = 0;
                                  rotateLogo(15000ms);
                              });
    });
}

void FrontMenu::buildCorners(Ms delay) {
    Persistence& data = game_.controller.getData();
    Wgt& wgt = game_.wgt;
    auto& social = wgt.newButton(*group_, {infoButtons::SOCIAL, "social", [this](PushButton&) {
                                               if (!isLeaving_) game_.openLink(game_.settings.socialUrl);
                                           }});
    RockButton* store = nullptr;
    const auto& seenStore = data.getProfile("isSeenHelpStore");
    // The store button needs a stored true. A missing or non-boolean value leaves store null, and
    // generateFrame is then given null for that corner.
    if (seenStore.is_boolean() && seenStore.get<bool>()) {
        store = &wgt.newButton(*group_, {infoButtons::STORE, "store", [this](PushButton&) {
                                             if (!isLeaving_) leave(scene::STORE);
                                         }});
    }
    auto& options = wgt.newButton(*group_, {infoButtons::OPTIONS, "options", [this](PushButton&) {
                                                if (isLeaving_) return;
                                                game_.engine.scenes().showOverlay(std::string(scene::OPTIONS), true,
                                                                                  SceneEffect::FADE, 200ms);
                                            }});
    playButton_ = &wgt.newButton(*group_, {infoButtons::PLAY, "play", [this](PushButton&) { play(); }});
    game_.engine.transition(playButton_->icon().face()).to({.alpha = 0, .time = 1000ms, .iterations = 0});

    // With nothing new, badge_ stays null, which is why play tests it.
    if (const int fresh = data.getStoreQttNew(); fresh > 0) {
        badge_ = &group_->add<Group>();
        badge_->x = game_.constants.RIGHT - 8;
        badge_->y = game_.constants.TOP + 10;
        badge_->add<Sprite>(infoUtilUi::NEW_BADGE);
        badge_->add<Text>(" " + std::to_string(fresh), TextStyle{.size = 9, .align = TextAlign::CENTER});
        badge_->xScale = badge_->yScale = 0.01;
        badge_->alpha = 0;
        badgePop_ = game_.engine.transition(*badge_).to(
            {.xScale = 1, .yScale = 1, .alpha = 1, .transition = easing::outElastic, .time = 700ms, .delay = 2000ms});
    }
    game_.util.generateFrame(*group_, &options, store, playButton_, &social, delay);
}

void FrontMenu::leave(std::string_view scene, int rankingType) {
    // Set before the scene change begins, so a second touch in the meantime is ignored.
    isLeaving_ = true;
    leaveThroughTrampoline(game_, {.scene = std::string(scene), .numTypeRanking = rankingType});
}

void FrontMenu::play() {
    // The press acts a moment after the finger lifts; a dialog opened in that moment keeps the run from starting
    // under it.
    if (isLeaving_ || game_.engine.scenes().overlay()) return;
    isLeaving_ = true;
    // A touch would otherwise let rotateLogo reset and turn the layers while they are on their way
    // out.
    isEmblemListening_ = false;
    if (badge_) {
        // The badge's entrance runs until 2700 ms after it was built; an early press would leave
        // two transitions on the same scale and alpha.
        badgePop_.cancel();
        game_.engine.transition(*badge_).to(
            {.xScale = 0.1, .yScale = 0.1, .alpha = 0, .transition = easing::inElastic, .time = 600ms});
    }
    // A press can come while the entries still run. Their chains would go on writing the
    // properties animated below, so they are stopped first.
    for (auto& timer : tickerTimers_) timer.cancel();
    ranking_->stop();
    tickersIn_.cancel();
    titleIn_.cancel();
    for (auto& turn : emblemTurns_) turn.cancel();
    logoWait_.cancel();
    game_.engine.transition(*tickers_).to({.alpha = 0, .time = 400ms});
    // Counts from where the title is now, which may be partway through its entry.
    game_.engine.transition(*title_).to({.y = title_->y - 100, .time = 300ms, .delay = 100ms});
    game_.engine.transition(*layerB_).to({.rotation = 200, .transition = easing::inExpo, .time = 800ms});
    game_.engine.transition(*layerA_).to({.rotation = 200, .transition = easing::inExpo, .time = 800ms, .delay = 80ms});

    // The play corner fades where it is; the others slide back out.
    auto* playSlot = dynamic_cast<CornerSlot*>(playButton_->parent());
    // playSlot is null when the button's parent is no CornerSlot; the separate fade below is then
    // skipped.
    game_.util.slideFramesOut(*group_, playSlot);
    if (playSlot) {
        playSlot->trtCancel.cancel();
        game_.engine.transition(*playSlot).to({.alpha = 0, .time = 300ms});
    }
    // Not cleared but emptied: the menu's status lasts until the run starts, and with no hook the back key would
    // open the quit dialog over it.
    game_.globals_bntBackRelease = [] {};
    // The pulse started in buildCorners keeps no handle and works on alpha, so the face is hidden
    // through its visibility instead.
    playButton_->icon().face().isVisible = false;

    // 800 ms of shrinking and 400 ms of flight put the removal of the group 1200 ms after the
    // press. The transitions started directly above are over by then, the last being layerA_ at 80
    // + 800 = 880 ms.
    game_.engine.transition(*emblem_)
        .to({.xScale = 0.125, .yScale = 0.125, .rotation = -720, .transition = easing::inExpo, .time = 800ms})
        .then([this] {
            // Comes before the camera is asked, so the flight aims at the star's position as it is
            // once the run has started.
            scene_.startRun();
            ViewPort& camera = scene_.camera();
            // getTargetPos counts from 1 and the table from 0: position 1 reads entry 0. A
            // position of 0 would turn into a huge index, so it has to be at least 1.
            const Point target = camera.star().TBL_POSITIONS[std::size_t(camera.getTargetPos() - 1)];
            game_.engine.transition(*emblem_)
                .to({.x = target.x,
                     .y = target.y,
                     .alpha = 0,
                     .rotation = -1440,
                     .transition = easing::outExpo,
                     .time = 400ms})
                .then([this] { group_->removeSelf(); });
        });
}

}  // namespace vorlan
