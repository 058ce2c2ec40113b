#include "SkilledMonkey.h"

#include "BonusPlayer.h"
#include "ChallengePlayer.h"
#include "Drive.h"
#include "engine/Engine.h"
#include "engine/scenes/Scene.h"
#include "sheets/infoButtons.h"
#include "vorlan/business/Game.h"
#include "vorlan/business/Status.h"
#include "vorlan/controller/cameras/ComboMeter.h"
#include "vorlan/controller/cameras/Hud.h"
#include "vorlan/controller/cameras/ViewPort.h"
#include "vorlan/persistence/Persistence.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <limits>

namespace vorlan {
namespace {

using Json = nlohmann::ordered_json;

constexpr double FRAME_MS = 1000.0 / 60;
/// The hands the outings are played by: quick and sure, steady, one that misses now and then, and a slow one.
constexpr std::array<PlayerSkill, 4> SKILLS{{{120, 3, 2}, {250, 3, 2}, {350, 1.5, 5}, {500, 1, 9}}};
/// How long the test player plays before the monkey may cut in, and how often it does then.
constexpr double SHORTEST_STRETCH_MS = 2000;
constexpr double LONGEST_STRETCH_MS = 40000;
constexpr double CUT_IN_CHANCE = 0.6;
/// The longest that fingers are held still.
constexpr double LONGEST_HOLD_MS = 15000;
/// Of the cut-ins, how seldom the monkey walks back to the menu with the back key alone, leaving the run.
constexpr double BACK_TO_MENU_CHANCE = 0.02;
/// How often an overlay of the run is met with the plain monkey's hand rather than answered.
constexpr double STRAY_CHANCE = 0.15;
constexpr double TAKE_CONTINUE_CHANCE = 0.85;
/// Of the offers not taken, how many are turned down rather than left to run out.
constexpr double DECLINE_CHANCE = 0.5;
constexpr double TAKE_ASSIST_CHANCE = 0.7;
constexpr double HALF_DAMAGE_CHANCE = 0.4;
/// How often the menu's play button is pressed, and a screen away from the play scene is left for the menu.
constexpr double PLAY_CHANCE = 0.85;
constexpr double LEAVE_SCREEN_CHANCE = 0.3;
/// How often the cinematic and the untouchable hit are cut in on.
constexpr double CUT_IN_OVERLAY_CHANCE = 0.1;
/// Letting go at a tense moment: from which combo level, how often, and for how long at most.
constexpr int LET_GO_LEVEL = 3;
constexpr double LET_GO_CHANCE = 0.25;
constexpr double LONGEST_LET_GO_MS = 6000;
/// How often the run's watch looks while the test players play, in frames.
constexpr int WATCH_EVERY_FRAMES = 6;
/// The continue offer's ten seconds, with a little to spare.
constexpr double OFFER_RUNS_OUT_MS = 11000;
/// The countdown after a pause, with a little to spare.
constexpr double COUNTDOWN_MS = RunWatch::COUNTDOWN_MS + 200;

bool isSpecialWave(const std::string& overlay) {
    return overlay == scene::CHALLENGE || overlay == scene::BONUS;
}

/// Its runs are left to end by themselves: the back key alone is tried on them now and then as one of the cut-ins.
MonkeyOptions withRunsLeftToEnd(MonkeyOptions options) {
    options.menuEveryMinutes = std::numeric_limits<double>::infinity();
    return options;
}

}  // namespace

SkilledMonkey::SkilledMonkey(const MonkeyOptions& options) : Monkey(withRunsLeftToEnd(options)) {
    skill_ = SKILLS[std::uniform_int_distribution<std::size_t>(0, SKILLS.size() - 1)(random())];
}

std::uint32_t SkilledMonkey::nextSeed() {
    return std::uniform_int_distribution<std::uint32_t>()(random());
}

void SkilledMonkey::prepare() {
    wait(100);
    say("box profile userName \"Monkey\"");
    say("box profile nCurrentHowToPlayID 6");
    say(fmt::format("cash {}", std::uniform_int_distribution(0, 20000)(random())));
    stock(true);
}

void SkilledMonkey::stock(bool isUpgrading) {
    // A returning player's saved game, set up through the data boxes as a player's purchases would leave it, and
    // the game started again on it.
    const Json store = say("box store")["box"];
    const auto draw = [this](int from, int to) { return std::uniform_int_distribution(from, to)(random()); };
    for (const auto& [key, item] : store.items()) {
        const int id = std::stoi(key);
        if (id <= LAST_UPGRADE && !isUpgrading) continue;
        Json owned = item;
        owned["k"] = 0;
        if (id <= LAST_UPGRADE) {
            // The power-ups at any level, the freeze at one of its three highest.
            const auto& levels = item["s"];
            const int top = int(levels.size()) - 1;
            owned["v"] = levels[std::size_t(std::max(0, top - draw(0, id == STORE_SLOW ? 2 : top)))];
        } else if (id == STORE_SHOT) {
            owned["v"] = draw(0, 300);
        } else if (id <= LAST_NON_ASSIST) {
            owned["v"] = draw(1, item["t"].get<int>());
        } else {
            owned["v"] = draw(0, 3);
        }
        say(fmt::format("box store {} {}", key, owned.dump()));
    }
    open();
}

void SkilledMonkey::finger(int phase, Point at) {
    static constexpr const char* VERBS[] = {"down", "move", "up", "up"};
    say(fmt::format("{} 1 {:.2f} {:.2f}", VERBS[std::clamp(phase, 0, 3)], at.x, at.y));
}

void SkilledMonkey::observe() {
    const Scene* overlay = game().app().engine().scenes().overlay();
    const std::string name = overlay ? overlay->name() : "";
    if (name == lastOverlay_) return;
    lastOverlay_ = name;
    if (name == scene::BONUS) ++depth_.bonusWaves;
    if (name == scene::CHALLENGE) ++depth_.bosses;
    if (name == scene::ZANDREL) ++depth_.specialMoves;
}

void SkilledMonkey::tapAt(double x, double y) {
    say(fmt::format("down 2 {:.2f} {:.2f}", x, y));
    wait(FRAME_MS);
    say(fmt::format("up 2 {:.2f} {:.2f}", x, y));
}

void SkilledMonkey::holdStill() {
    const int fingers = std::uniform_int_distribution(1, 2)(random());
    std::vector<Point> at;
    for (int k = 0; k < fingers; ++k) {
        at.push_back({uniform(20, 460), uniform(20, 300)});
        say(fmt::format("down {} {:.2f} {:.2f}", k + 2, at.back().x, at.back().y));
    }
    const double heldMs = uniform(FRAME_MS, LONGEST_HOLD_MS);
    for (double ms = 0; ms < heldMs; ms += FRAME_MS) {
        wait(FRAME_MS);
        observe();
    }
    for (int k = 0; k < fingers; ++k) say(fmt::format("up {} {:.2f} {:.2f}", k + 2, at[k].x, at[k].y));
}

std::optional<std::string> SkilledMonkey::cutIn(bool isInRun) {
    ViewPort* view = findPlayView(game().app().engine().sceneLayer());
    const double pick = uniform(0, 100);
    if (pick < 20 && view && isInRun) {
        const Vector2D star = view->getTarget();
        tapAt(star.x, star.y);
    } else if (pick < 35 && view && isInRun) {
        // Two taps on the star, within the double tap's time and reach.
        const Vector2D star = view->getTarget();
        tapAt(star.x, star.y);
        wait(FRAME_MS * std::uniform_int_distribution(1, 12)(random()));
        tapAt(star.x + uniform(-6, 6), star.y + uniform(-6, 6));
    } else if (pick < 42 && isInRun) {
        // The pause button, pressed and then played on from through the countdown, the watch seeing that it works.
        if (auto fault = watch().probePause()) return fault;
    } else if (pick < 50) {
        tapFrame("scnButtons", infoButtons::PAUSE.number);
    } else if (pick < 62) {
        awayAndBack();
    } else if (pick < 72) {
        say("key back");
    } else if (pick < 92) {
        holdStill();
    } else {
        tapSomething();
    }
    wait(FRAME_MS);
    observe();
    return std::nullopt;
}

std::optional<std::string> SkilledMonkey::afterStretch() {
    observe();
    if (auto fault = watch().check()) return fault;
    return check();
}

std::optional<std::string> SkilledMonkey::playRun(ViewPort& view) {
    Engine& engine = game().app().engine();
    Game& play = game().app().game();
    TestPlayer player(engine, view.layer(5), view.layer(6), view.hud().pauseButton(), skill_, nextSeed());
    player.setWarnings(view.layer(7));
    player.setFinger([this](int phase, Point at) { finger(phase, at); });
    const double stretchMs = uniform(SHORTEST_STRETCH_MS, LONGEST_STRETCH_MS);
    const double startMs = engine.now();
    bool wasTense = false;
    double letGoUntilMs = -1;
    for (int frame = 1; engine.now() - startMs < stretchMs; ++frame) {
        observe();
        if (frame % WATCH_EVERY_FRAMES == 0) {
            if (auto fault = watch().check()) return fault;
        }
        if (findPlayView(engine.sceneLayer()) != &view || engine.scenes().overlay() ||
            play.controller.getStatus() != STATUS_GAMEPLAY) {
            break;
        }
        if (view.isGameOver) {
            // The star is falling; what comes next comes by itself.
            player.lift();
            wait(FRAME_MS);
            continue;
        }
        // When most is at stake, a combo meter near full or a power-up on the field, the player now and then lets
        // go, and the star takes what comes.
        const bool isTense =
            view.combo().level() >= LET_GO_LEVEL || view.combo().isBonusPending() || view.counts.powerups > 0;
        if (isTense && !wasTense && chance(LET_GO_CHANCE)) {
            player.lift();
            letGoUntilMs = engine.now() + uniform(FRAME_MS, LONGEST_LET_GO_MS);
        }
        wasTense = isTense;
        if (engine.now() < letGoUntilMs) {
            wait(FRAME_MS);
            continue;
        }
        const Vector2D star = view.getTarget();
        const Persistence& data = play.controller.getData();
        player.step({star.x, star.y}, data.getStore(std::to_string(STORE_SHOT)).v > 0,
                    static_cast<int>(data.getStore(std::to_string(STORE_ZANDREL)).v));
        wait(FRAME_MS);
    }
    const bool isStillOn = findPlayView(engine.sceneLayer()) == &view;
    if (isStillOn) player.lift();
    if (auto fault = afterStretch()) return fault;
    if (isStillOn && !view.isGameOver && chance(CUT_IN_CHANCE)) {
        if (chance(BACK_TO_MENU_CHANCE)) return reachMenu();
        return cutIn(true);
    }
    return std::nullopt;
}

std::optional<std::string> SkilledMonkey::playWave(Scene& wave) {
    Engine& engine = game().app().engine();
    const Controller& director = game().app().game().controller;
    std::optional<ChallengePlayer> boss;
    std::optional<BonusPlayer> bonus;
    if (wave.name() == scene::CHALLENGE) {
        boss.emplace(engine, wave.view(), skill_, nextSeed());
        boss->setFinger([this](int phase, Point at) { finger(phase, at); });
    } else {
        bonus.emplace(engine, wave.view(), skill_, nextSeed());
        bonus->setFinger([this](int phase, Point at) { finger(phase, at); });
    }
    const double stretchMs = uniform(SHORTEST_STRETCH_MS, LONGEST_STRETCH_MS);
    const double startMs = engine.now();
    const auto isOn = [&] { return engine.scenes().overlay() == &wave && director.getStatus() != STATUS_PAUSE; };
    for (int frame = 1; engine.now() - startMs < stretchMs && isOn(); ++frame) {
        if (frame % WATCH_EVERY_FRAMES == 0) {
            if (auto fault = watch().check()) return fault;
        }
        if (boss) boss->step();
        if (bonus) bonus->step();
        wait(FRAME_MS);
    }
    const bool isStillOn = engine.scenes().overlay() == &wave;
    if (isStillOn) {
        if (boss) boss->lift();
        if (bonus) bonus->lift();
    }
    if (auto fault = afterStretch()) return fault;
    if (isStillOn && director.getStatus() != STATUS_PAUSE && chance(CUT_IN_CHANCE)) return cutIn(false);
    return std::nullopt;
}

std::optional<std::string> SkilledMonkey::turn() {
    observe();
    Engine& engine = game().app().engine();
    const Json state = say("state");
    if (state["exited"] == true) return std::nullopt;
    const std::string scene = state["scene"].is_string() ? state["scene"].get<std::string>() : "";
    const std::string overlay = state["overlay"].is_string() ? state["overlay"].get<std::string>() : "";
    const int status = state["status"].get<int>();
    if (scene != scene::GAME_PLAY) {
        // The store, the missions, the ranking: the plain monkey's ground, and back to the menu now and then.
        if (chance(LEAVE_SCREEN_CHANCE)) return reachMenu();
        act();
        return std::nullopt;
    }
    if (overlay.empty()) {
        ViewPort* view = findPlayView(engine.sceneLayer());
        if (status == STATUS_GAMEPLAY && view) return playRun(*view);
        if (status == STATUS_MENU && chance(PLAY_CHANCE)) {
            // The continues spent, the player buys more.
            if (say("box store")["box"][std::to_string(STORE_CONTINUE)]["v"] == 0) {
                stock(false);
                return std::nullopt;
            }
            // The menu's pieces fly in; the play button is pressed once it is there.
            if (!tapFrame("scnButtons", infoButtons::PLAY.number)) wait(500);
            wait(FRAME_MS);
            return std::nullopt;
        }
        act();
        return std::nullopt;
    }
    if (chance(STRAY_CHANCE)) {
        act();
        return std::nullopt;
    }
    if (isSpecialWave(overlay)) {
        if (status != STATUS_PAUSE) return playWave(*engine.scenes().overlay());
        // The wave's own pause panel, opened by a cut-in: it resumes after a moment.
        wait(uniform(FRAME_MS, 3000));
        tapFrame("scnButtons", infoButtons::PLAY.number);
        wait(FRAME_MS);
    } else if (overlay == scene::CONTINUE) {
        wait(uniform(600, 3000));
        if (chance(TAKE_CONTINUE_CHANCE)) {
            if (tapFrame("scnButtons", infoButtons::YES.number)) ++depth_.continues;
        } else if (chance(DECLINE_CHANCE)) {
            tapFrame("scnButtons", infoButtons::NO.number);
        } else {
            wait(OFFER_RUNS_OUT_MS);
        }
        wait(FRAME_MS * 6);
    } else if (overlay == scene::ASSIST) {
        wait(uniform(600, 2000));
        if (chance(TAKE_ASSIST_CHANCE)) {
            // Half damage most often: the runs it gives are long enough to fill the combo meter.
            const int assist = chance(HALF_DAMAGE_CHANCE)
                                   ? STORE_DOUBLE_RESISTENCE
                                   : std::uniform_int_distribution(LAST_NON_ASSIST + 1, NUM_STORE_ITEMS)(random());
            tapFrame("scnButtons", infoButtons::storeItemIcon(assist).number);
            wait(300);
        }
        tapFrame("scnButtons", infoButtons::PLAY.number);
        wait(FRAME_MS * 6);
    } else if (overlay == scene::GAME_PLAY_PAUSE) {
        wait(uniform(FRAME_MS, 3000));
        if (tapFrame("scnButtons", infoButtons::PLAY.number)) wait(COUNTDOWN_MS);
    } else if (overlay == scene::GAME_PLAY_RESULTS) {
        return reachMenu();
    } else if (overlay == scene::ZANDREL || overlay == scene::UNTOUCHABLE) {
        // The cinematic and the untouchable hit play out by themselves, unless cut in on.
        if (chance(CUT_IN_OVERLAY_CHANCE)) return cutIn(false);
        wait(FRAME_MS * 6);
    } else {
        act();
    }
    observe();
    return std::nullopt;
}

}  // namespace vorlan
