/*
 * Sets up a saved game, starts a run from it and plays that run through its waves, panels and
 * continues with a simulated player. Scene state is read straight from the engine, while touches,
 * saved data and time go through the journey, so the two have to stay in step frame by frame. A
 * run needs its saved game first, then its start; after that the overlay on screen decides who
 * plays each turn. Seeds passed down from the caller make each hand repeatable.
 */
#include "WaveRun.h"

#include "BonusPlayer.h"
#include "ChallengePlayer.h"
#include "Drive.h"
#include "engine/Engine.h"
#include "engine/scenes/Scene.h"
#include "sheets/infoButtons.h"
#include "vorlan/business/Game.h"
#include "vorlan/controller/cameras/ViewPort.h"
#include "vorlan/controller/scenes/bonus/Bonus.h"
#include "vorlan/controller/scenes/challenge/Challenge.h"
#include "vorlan/persistence/Persistence.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace vorlan::test {
namespace {

constexpr double FRAME_MS = 1000.0 / 60;
constexpr int YES_FRAME = 11;
constexpr int NO_FRAME = 4;
constexpr int PLAY_FRAME = 1;
/// How many frames a special wave runs between two looks of the watch.
constexpr int WATCH_EVERY_FRAMES = 6;

// Phases 0 and 1 become "down" and "move", while 2 and 3 both lift the finger. Anything outside is
// clamped, so -1 presses and 7 lifts.
void sendFinger(Journey& journey, int phase, Point at) {
    static constexpr const char* VERBS[] = {"down", "move", "up", "up"};
    journey.say(fmt::format("{} 1 {} {}", VERBS[std::clamp(phase, 0, 3)], at.x, at.y));
}

// Steps the player once per frame until the wave is no longer the overlay or maxMs of engine time
// has passed. The wave is recognised by its address, which stays comparable even after the scene
// has gone.
template <typename Player>
void playOn(Journey& journey, Player& player, Scene& wave, double maxMs, const std::function<void()>& look) {
    Engine& engine = journey.game().app().engine();
    player.setFinger([&journey](int phase, Point at) { sendFinger(journey, phase, at); });
    const double startMs = engine.now();
    for (int frame = 0; engine.scenes().overlay() == &wave && engine.now() - startMs < maxMs; ++frame) {
        if (frame % WATCH_EVERY_FRAMES == 0) journey.expectHolds();
        // Looks before the step, while the loop condition has just shown that the wave still
        // stands.
        look();
        player.step();
        journey.wait(FRAME_MS);
    }
    // Reached with the wave still up only when time ran out; the finger must not stay down for
    // whatever comes next.
    if (engine.scenes().overlay() == &wave) player.lift();
}

}  // namespace

ViewPort* playView(Journey& journey) {
    return findPlayView(journey.game().app().engine().sceneLayer());
}

int owned(Journey& journey, int id) {
    return journey.say("box store")["box"][std::to_string(id)]["v"];
}

// Writes the goods into the saved game and restarts so that the game loads them. A failed ASSERT
// returns from this function only, and the caller carries on.
void comeBack(Journey& journey, const Goods& goods) {
    journey.wait(100);
    journey.say("box profile userName \"Ada\"");
    journey.say("box profile nCurrentHowToPlayID 6");
    // Through the drive's own commands, so that the commands written down replay the same saved game.
    const Json store = journey.say("box store")["box"];
    // Starts from the stored item, so its fields other than "k" and "v" are written back as they
    // were.
    const auto own = [&](int id, int count) {
        Json item = store[std::to_string(id)];
        item["k"] = 0;
        item["v"] = count;
        journey.say(fmt::format("box store {} {}", id, item.dump()));
    };
    for (auto [id, count] : {std::pair{STORE_CONTINUE, goods.continues},
                             {STORE_ZANDREL, goods.specialMoves},
                             {STORE_MULTIPLIER2, goods.assists},
                             {STORE_DOUBLE_RESISTENCE, goods.halfDamage}}) {
        own(id, count);
    }
    // Planets unlock late in the store: a saved game that has none keeps them locked.
    if (goods.planets > 0) own(STORE_PLANET, goods.planets);
    for (int id = STORE_SHIELD; id <= LAST_UPGRADE; ++id) {
        // "s" lists the upgrade's levels: with [3, 5, 8] an upgraded player owns 8 and any other
        // 3. It must not be empty.
        const Json& levels = store[std::to_string(id)]["s"];
        own(id, goods.isUpgraded ? levels.back().get<int>() : levels.front().get<int>());
    }
    journey.wait(100);
    journey.restart();
    ASSERT_TRUE(journey.waitUntil([&] { return journey.find("Last score").has_value(); }, 10000));
}

void startRun(Journey& journey) {
    journey.tapFrame("scnButtons", PLAY_FRAME, 0);
    ASSERT_TRUE(journey.waitUntil([&] { return journey.status() == STATUS_GAMEPLAY && playView(journey); }, 10000));
}

void reachBonus(Journey& journey) {
    // Whether a run fills its combo meter before it ends depends on how the player's hand happens to fall; a player
    // who did not get there tries again from the same saved game with another hand.
    constexpr std::uint32_t TRIES = 4;
    // The first attempt plays the saved game the caller prepared; only later ones restore it.
    for (std::uint32_t attempt = 0; attempt < TRIES; ++attempt) {
        if (attempt > 0) comeBack(journey, FOR_BONUS);
        journey.tapFrame("scnButtons", PLAY_FRAME, 0);
        ASSERT_TRUE(journey.waitForOverlay("Assist"));
        journey.tapFrame("scnButtons", infoButtons::storeItemIcon(STORE_DOUBLE_RESISTENCE).number);
        // The stop condition is tested before a turn handles its overlay, so the bonus wave is
        // left on screen unplayed. Each turn adds one to the seed, and the stride of 7919 (1,
        // 7920, 15839, 23758) keeps the attempts from sharing hands.
        playThrough(
            journey, STEADY, 900000, [](const RunStory&) { return true; },
            [&](const RunStory&) { return journey.overlay() == "Bonus"; }, 1 + attempt * 7919);
        if (journey.overlay() == "Bonus") return;
    }
    FAIL() << "no run of " << TRIES << " filled its combo meter; the screen shows:\n" << journey.describe();
}

WaveOutcome playWave(Journey& journey, const PlayerSkill& skill, double maxMs, std::uint32_t seed,
                     const std::function<void()>& everyFrame) {
    Engine& engine = journey.game().app().engine();
    Scene* wave = engine.scenes().overlay();
    // Throws because gtest's ASSERT macros work only in functions that return void.
    if (!wave) throw std::runtime_error("playWave: no wave on screen; it shows:\n" + journey.describe());
    if (auto* challenge = dynamic_cast<Challenge*>(wave)) {
        ChallengePlayer player(engine, wave->view(), skill, seed);
        // Copied on each look, so the result can be read without touching a scene that may have
        // closed.
        int hitsLeft = challenge->hitsLeft();
        playOn(journey, player, *wave, maxMs, [&] {
            hitsLeft = challenge->hitsLeft();
            if (everyFrame) everyFrame();
        });
        return {.isBeaten = hitsLeft == 0};
    }
    WaveOutcome outcome;
    // Any overlay other than a challenge is played this way; if it is no Bonus either, the outcome
    // keeps its defaults.
    auto* bonus = dynamic_cast<Bonus*>(wave);
    BonusPlayer player(engine, wave->view(), skill, seed);
    playOn(journey, player, *wave, maxMs, [&] {
        if (bonus) outcome = {.hits = bonus->hits(), .total = bonus->total()};
        if (everyFrame) everyFrame();
    });
    return outcome;
}

// An empty `stop` is allowed, but `takeContinue` must be callable once a continue is offered.
RunStory playThrough(Journey& journey, const PlayerSkill& skill, double maxMs,
                     const std::function<bool(const RunStory&)>& takeContinue,
                     const std::function<bool(const RunStory&)>& stop, std::uint32_t seed) {
    Engine& engine = journey.game().app().engine();
    RunStory story;
    const double startMs = engine.now();
    const auto noteNebula = [&] {
        if (ViewPort* view = findPlayView(engine.sceneLayer())) story.nebulas.insert(view->currentNebula);
    };
    for (std::uint32_t turn = 0;; ++turn) {
        journey.expectHolds();
        story.ms = engine.now() - startMs;
        noteNebula();
        if (story.ms >= maxMs || (stop && stop(story))) break;
        const std::string overlay = journey.overlay();
        if (overlay.empty()) {
            // With neither an overlay nor a play view there is no run left, and isOver stays
            // false.
            if (!findPlayView(engine.sceneLayer())) break;
            const PlayStop played = journey.play(
                skill, maxMs - story.ms, [&] { return stop && stop(story); }, seed + turn);
            // When play stopped for an overlay, the next turn handles it.
            if (played.isOver && !played.isOverlay) break;
        } else if (overlay == "Challenge") {
            if (playWave(journey, skill, maxMs, seed + turn).isBeaten) {
                ++story.bossesBeaten;
            } else {
                ++story.bossesLost;
            }
        } else if (overlay == "Bonus") {
            playWave(journey, skill, maxMs, seed + turn);
            ++story.bonusWaves;
        } else if (overlay == "Continue") {
            // Asked before this continue is counted: `story.continues < 2` accepts at 0 and 1 and
            // declines the third offer.
            const bool isTaken = takeContinue(story);
            story.continues += isTaken ? 1 : 0;
            journey.tapFrame("scnButtons", isTaken ? YES_FRAME : NO_FRAME, 0);
            journey.waitUntil([&] { return journey.overlay() != "Continue"; }, 3000, FRAME_MS * 6);
        } else if (overlay == "Assist") {
            journey.tapFrame("scnButtons", PLAY_FRAME, 0);
            journey.waitUntil([&] { return journey.overlay() != "Assist"; }, 3000, FRAME_MS * 6);
        } else if (overlay == "GamePlayResults") {
            story.isOver = true;
            break;
        } else {
            // The cinematic and the untouchable hit play out by themselves.
            journey.waitUntil([&] { return journey.overlay() != overlay; }, 10000, FRAME_MS * 6);
        }
    }
    // Breaks in mid-turn leave the time taken at the turn's start, so it is measured again.
    story.ms = engine.now() - startMs;
    return story;
}

}  // namespace vorlan::test
