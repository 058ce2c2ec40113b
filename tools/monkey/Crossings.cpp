#include "Crossings.h"

#include "BonusPlayer.h"
#include "ChallengePlayer.h"
#include "Drive.h"
#include "HeadlessGame.h"
#include "RunWatch.h"
#include "TestPlayer.h"
#include "engine/Engine.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/Scenes.h"
#include "engine/widgets/PushButton.h"
#include "sheets/infoButtons.h"
#include "sheets/infoStar.h"
#include "vorlan/business/Game.h"
#include "vorlan/business/Status.h"
#include "vorlan/controller/cameras/Hud.h"
#include "vorlan/controller/cameras/ViewPort.h"
#include "vorlan/controller/scenes/bonus/Bonus.h"
#include "vorlan/controller/scenes/challenge/Challenge.h"
#include "vorlan/entities/Powerup.h"
#include "vorlan/entities/Star.h"
#include "vorlan/entities/Untouchable.h"
#include "vorlan/persistence/Persistence.h"

#include <fmt/format.h>
#include <CLI/App.hpp>
#include <CLI/Config.hpp>

#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

namespace vorlan {
namespace {

using Json = nlohmann::ordered_json;

constexpr double FRAME_MS = 1000.0 / 60;
constexpr PlayerSkill QUICK{120, 3, 2};
/// A slower eye, whose run with half damage and every upgrade fills the combo meter on its way.
constexpr PlayerSkill STEADY{250, 3, 2};
/// Enough for every death of a run on the way to its event, and for the crossing's own.
constexpr int CONTINUES = 9;
/// Hands tried, each with another seed, until one reaches the event.
constexpr int HANDS = 4;
constexpr std::uint32_t HAND_SEED_STEP = 7919;
/// How many frames run between two looks of the watch.
constexpr int WATCH_EVERY_FRAMES = 6;
/// How long after its step a fatal hit may wait for a moment it can land in (an overlay takes none), and how long
/// the continue offer may take to come after it.
constexpr double HIT_WITHIN_MS = 15000;
/// How long the star's explosion may take before the continue offer comes.
constexpr double OFFER_WITHIN_MS = 5000;
/// How long the run is played on after the answer or the resume, with the watch looking.
constexpr double PLAY_ON_MS = 10000;
constexpr double SUSPENDED_MS = 2000;
/// The button of an answer is pressed once it has popped in.
constexpr double BUTTON_SHOWN_ALPHA = 0.9;
/// The assists' icons stand on rock faces of their own.
constexpr double PICKED_ALPHA = 0.5;
/// The special move's double tap and the pause press come this long into the run.
constexpr double CUE_AFTER_MS = 3000;
constexpr double TAP_GAP_MS = 100;
/// How far inside the play area a planet is touched.
constexpr double PLANET_MARGIN = 50;
/// How long after its start the game's menu has come to rest.
constexpr double MENU_SETTLES_MS = 3000;

/// What the saved game owns.
struct Saved {
    int specialMoves = 0;
    int assists = 0;  ///< of the doubled multiplier
    int halfDamage = 0;
    /// Every upgrade at its top level.
    bool isUpgraded = false;
    /// The only power-up kind the run offers, or 0 for those of the upgrades owned.
    int onlyPowerup = 0;
    /// The assist the path picks at the picker, or 0 to play without.
    int pickedAssist = 0;
};

class Outing;

/// A timed event of a run, and the way to it.
struct Event {
    const char* name;
    Saved saved;
    PlayerSkill skill;
    /// The window around the event, and how far apart its steps stand unless asked otherwise.
    double beforeMs;
    double afterMs;
    double coarseStepMs;
    /// How long the way to it may take.
    double withinMs;
    /// Whether it has happened, looked at once a frame; it changes nothing.
    std::function<bool(Outing&)> happened;
    /// What the path does beyond playing, once a frame.
    std::function<void(Outing&)> cue = {};
    /// The boss is left to win.
    bool isIdleInWaves = false;
};

enum class Variant { ACCEPTED, DECLINED, SUSPENDED };

const char* variantName(Variant variant) {
    switch (variant) {
    case Variant::ACCEPTED: return "fatal hit, continue accepted";
    case Variant::DECLINED: return "fatal hit, continue declined";
    case Variant::SUSPENDED: return "suspend";
    }
    return "";
}

std::string sheetName(const Frame& frame) {
    return std::filesystem::path(frame.sheet->image).stem().string();
}

/// One start of the way to an event on a fresh data folder: the saved game is written through the drive's commands,
/// the game started again, and a run played frame by frame by the test players, every command written down.
class Outing {
public:
    Outing(const Event& event, std::uint32_t seed, std::filesystem::path stem)
        : event_(event), seed_(seed), stem_(std::move(stem)) {
        std::filesystem::remove_all(dataDir());
        std::filesystem::create_directories(dataDir());
        open();
        say("wait 100");
        say("box profile userName \"Ada\"");
        say("box profile nCurrentHowToPlayID 6");
        own();
        say("wait 100");
        open();
    }

    ~Outing() {
        watch_.reset();
        game_.reset();
        std::filesystem::remove_all(dataDir());
    }

    Json say(const std::string& line) {
        log_ << line << '\n';
        Json reply = game_->drive().command(line);
        if (reply.value("ok", false) != true) {
            throw std::runtime_error(fmt::format("the game refused \"{}\": {}", line, reply.dump()));
        }
        return reply;
    }
    Json state() { return game_->drive().command("state"); }
    double now() { return game_->app().engine().now(); }
    void frame() {
        say(fmt::format("wait {}", FRAME_MS));
        if (++frames_ % WATCH_EVERY_FRAMES == 0 && !fault) fault = watch_->check();
    }
    ViewPort* view() { return findPlayView(game_->app().engine().sceneLayer()); }
    Scene* overlay() { return game_->app().engine().scenes().overlay(); }
    std::string overlayName() {
        Scene* shown = overlay();
        return shown ? shown->name() : "";
    }
    int status() { return game_->app().game().controller.getStatus(); }
    RunWatch& watch() { return *watch_; }
    /// Milliseconds since the run's first frame.
    double runMs() { return runStartMs_ < 0 ? 0 : now() - runStartMs_; }

    /// Taps the button of `frame` once it has come in; whether it showed.
    bool tapButton(const Frame& button, double shownAlpha = BUTTON_SHOWN_ALPHA) {
        const Json reply = game_->drive().command("nodes");
        for (const Json& leaf : reply["nodes"]) {
            if (leaf.value("sheet", "") == sheetName(button) && leaf.value("frame", -1) == button.number &&
                leaf["alpha"].get<double>() >= shownAlpha) {
                tapAt(leaf["x"].get<double>(), leaf["y"].get<double>());
                return true;
            }
        }
        frame();
        return false;
    }
    void tapAt(double x, double y) {
        say(fmt::format("down 1 {} {}", x, y));
        frame();
        say(fmt::format("up 1 {} {}", x, y));
        frame();
    }

    /// One frame of the way: the menu's play button, the players in the run and in the special waves, the path's
    /// answers to the overlays. False once the run's results have come.
    bool play() {
        const std::string shown = overlayName();
        ViewPort* run = view();
        if (shown == scene::GAME_PLAY_RESULTS) return false;
        if (shown.empty() && run && status() == STATUS_MENU) {
            // The menu's pieces fly in first; its play button glows faintly.
            if (now() < MENU_SETTLES_MS) {
                frame();
            } else {
                tapButton(infoButtons::PLAY, 0);
            }
            return true;
        }
        if (runStartMs_ < 0 && run && status() == STATUS_GAMEPLAY) runStartMs_ = now();
        const bool isWave = (shown == scene::CHALLENGE || shown == scene::BONUS) && status() != STATUS_PAUSE;
        if (!isWave) {
            // A wave played again after a continue is a new scene, which may stand where the old one stood.
            waveScene_ = nullptr;
            challengePlayer_.reset();
            bonusPlayer_.reset();
        }
        if (event_.cue && runStartMs_ >= 0) event_.cue(*this);
        if (shown.empty()) {
            if (!run || status() != STATUS_GAMEPLAY) {
                frame();
                return true;
            }
            if (!player_) {
                player_ = std::make_unique<TestPlayer>(game_->app().engine(), run->layer(5), run->layer(6),
                                                       run->hud().pauseButton(), event_.skill, seed_ + turn_++);
                player_->setFinger([this](int phase, Point at) { finger(phase, at); });
            }
            if (run->isGameOver) {
                player_->lift();
            } else {
                const Vector2D star = run->getTarget();
                const auto shots = game_->app().game().controller.getData().getStore(std::to_string(STORE_SHOT)).v;
                player_->step({star.x, star.y}, shots > 0);
            }
            frame();
            return true;
        }
        if (player_) {
            player_->lift();
            player_.reset();
        }
        Scene* wave = overlay();
        if (status() == STATUS_PAUSE) {
            tapButton(infoButtons::PLAY);
        } else if (shown == scene::CONTINUE && now() < heldFromMs_) {
            tapButton(infoButtons::YES);
        } else if (shown == scene::ASSIST) {
            // The assist is chosen first, if there is one to choose; then play.
            if (event_.saved.pickedAssist && !hasPicked_) {
                hasPicked_ = tapButton(infoButtons::storeItemIcon(event_.saved.pickedAssist), PICKED_ALPHA);
            } else {
                tapButton(infoButtons::PLAY);
            }
        } else if (isWave && !event_.isIdleInWaves) {
            playWave(*wave);
        } else {
            frame();
        }
        return true;
    }

    /// From `ms` on, the continue offers are left for the caller to answer, until `answerAgain`.
    void holdAnswersFrom(double ms) { heldFromMs_ = ms; }
    void answerAgain() { heldFromMs_ = INFINITY; }

    /// Plays until `done` holds, the results come or `maxMs` have passed; whether `done` held.
    bool playUntil(const std::function<bool()>& done, double maxMs) {
        const double startMs = now();
        while (now() - startMs < maxMs && !fault) {
            if (done()) return true;
            if (!play()) return done();
        }
        return false;
    }

    /// The headless program's lines that replay what was done, one file for each start of the game.
    std::string replay() {
        log_.flush();
        std::string lines;
        for (int start = 1; start <= starts_; ++start) {
            lines += fmt::format("  vorlan-drive --data-dir FOLDER < {}\n", logFile(start).string());
        }
        return lines;
    }
    void forgetLogs() {
        log_.close();
        for (int start = 1; start <= starts_; ++start) std::filesystem::remove(logFile(start));
    }

    std::optional<std::string> fault;

private:
    std::filesystem::path dataDir() const { return stem_.string() + ".data"; }
    std::filesystem::path logFile(int start) const { return fmt::format("{}.{}.commands", stem_.string(), start); }

    void open() {
        watch_.reset();
        if (game_) game_->finish();
        game_.reset();
        log_.close();
        log_.open(logFile(++starts_));
        CLI::App cli;
        DriveOptions options;
        addDriveOptions(cli, options);
        cli.parse(std::vector<std::string>{dataDir().string(), "--data-dir"});
        finishDriveOptions(options);
        game_ = std::make_unique<HeadlessGame>(options);
        watch_ = std::make_unique<RunWatch>(*game_, [this](const std::string& line) { return say(line); });
    }

    void own() {
        const Json store = say("box store")["box"];
        const auto set = [&](int id, int locked, std::int64_t count) {
            Json item = store[std::to_string(id)];
            item["k"] = locked;
            item["v"] = count;
            say(fmt::format("box store {} {}", id, item.dump()));
        };
        const Saved& saved = event_.saved;
        set(STORE_CONTINUE, 0, CONTINUES);
        set(STORE_ZANDREL, saved.onlyPowerup && saved.onlyPowerup != STORE_ZANDREL ? 1 : 0, saved.specialMoves);
        set(STORE_MULTIPLIER2, 0, saved.assists);
        set(STORE_DOUBLE_RESISTENCE, 0, saved.halfDamage);
        for (int id = STORE_SHIELD; id <= LAST_UPGRADE; ++id) {
            const Json& levels = store[std::to_string(id)]["s"];
            const bool isOffered = !saved.onlyPowerup || saved.onlyPowerup == id;
            set(id, isOffered ? 0 : 1,
                !isOffered                              ? 0
                : saved.isUpgraded || saved.onlyPowerup ? levels.back().get<std::int64_t>()
                                                        : levels.front().get<std::int64_t>());
        }
    }

    void finger(int phase, Point at) {
        static constexpr const char* VERBS[] = {"down", "move", "up", "up"};
        say(fmt::format("{} 1 {} {}", VERBS[std::clamp(phase, 0, 3)], at.x, at.y));
    }

    void playWave(Scene& wave) {
        if (&wave != waveScene_) {
            waveScene_ = &wave;
            const auto finger = [this](int phase, Point at) { this->finger(phase, at); };
            if (dynamic_cast<Challenge*>(&wave)) {
                challengePlayer_ = std::make_unique<ChallengePlayer>(game_->app().engine(), wave.view(), event_.skill,
                                                                     seed_ + turn_++);
                challengePlayer_->setFinger(finger);
                bonusPlayer_.reset();
            } else {
                bonusPlayer_ =
                    std::make_unique<BonusPlayer>(game_->app().engine(), wave.view(), event_.skill, seed_ + turn_++);
                bonusPlayer_->setFinger(finger);
                challengePlayer_.reset();
            }
        }
        if (challengePlayer_) challengePlayer_->step();
        if (bonusPlayer_) bonusPlayer_->step();
        frame();
    }

    const Event& event_;
    std::uint32_t seed_;
    std::filesystem::path stem_;
    std::unique_ptr<HeadlessGame> game_;
    std::unique_ptr<RunWatch> watch_;
    std::ofstream log_;
    int starts_ = 0;
    long frames_ = 0;
    std::uint32_t turn_ = 0;
    double runStartMs_ = -1;
    bool hasPicked_ = false;
    double heldFromMs_ = INFINITY;
    std::unique_ptr<TestPlayer> player_;
    const Scene* waveScene_ = nullptr;
    std::unique_ptr<ChallengePlayer> challengePlayer_;
    std::unique_ptr<BonusPlayer> bonusPlayer_;
};

/// Whether the star can be hit now: in a run under no overlay, with the star in play.
bool canHit(Outing& outing) {
    ViewPort* view = outing.view();
    return view && !view->isGameOver && outing.status() == STATUS_GAMEPLAY && !outing.overlay() &&
           !view->star().isExplodingNow();
}

/// For the events that are an end: the first look without it after a look with it.
std::function<bool(Outing&)> ended(std::function<bool(Outing&)> isOn) {
    auto wasOn = std::make_shared<bool>(false);
    return [isOn = std::move(isOn), wasOn](Outing& outing) {
        const bool on = isOn(outing);
        const bool hasEnded = *wasOn && !on;
        *wasOn = on;
        return hasEnded;
    };
}

std::function<bool(Outing&)> overlayIs(std::string_view name) {
    return [name](Outing& outing) { return outing.overlayName() == name; };
}

bool isFrozen(Outing& outing) {
    ViewPort* view = outing.view();
    return view && view->isFrozen;
}

/// A special-move power-up has been touched: it is on its way to its counter.
bool isSpecialMoveTaken(Outing& outing) {
    ViewPort* view = outing.view();
    if (!view) return false;
    Group& layer = view->layer(6);
    for (std::size_t i = 0; i < layer.numChildren(); ++i) {
        const auto* powerup = dynamic_cast<const Powerup*>(&layer.child(i));
        if (powerup && powerup->powerupType == STORE_ZANDREL && powerup->isCollected && powerup->isShown()) return true;
    }
    return false;
}

/// The cue of a special move: the star tapped twice, once, a while into the run.
std::function<void(Outing&)> doubleTapStar() {
    auto isDone = std::make_shared<bool>(false);
    return [isDone](Outing& outing) {
        ViewPort* view = outing.view();
        if (*isDone || !view || view->isGameOver || outing.overlay() || outing.runMs() < CUE_AFTER_MS) return;
        *isDone = true;
        const Vector2D star = view->getTarget();
        outing.tapAt(star.x, star.y);
        outing.say(fmt::format("wait {}", TAP_GAP_MS));
        outing.tapAt(star.x, star.y);
    };
}

/// The cue of the countdown: the pause button pressed once, a while into the run.
std::function<void(Outing&)> pauseOnce() {
    auto isDone = std::make_shared<bool>(false);
    return [isDone](Outing& outing) {
        ViewPort* view = outing.view();
        if (*isDone || !view || view->isGameOver || outing.overlay() || outing.runMs() < CUE_AFTER_MS) return;
        const Json pause = outing.state()["pause"];
        if (!pause.is_object()) return;
        *isDone = true;
        outing.tapAt(pause["x"].get<double>(), pause["y"].get<double>());
    };
}

/// The cue of a planet's hit: the finger goes down on the first planet that flies well inside the play area.
void touchPlanet(Outing& outing) {
    ViewPort* view = outing.view();
    if (!view || view->isGameOver || outing.overlay() || outing.status() != STATUS_GAMEPLAY) return;
    Group& planets = view->layer(6);
    for (std::size_t i = 0; i < planets.numChildren(); ++i) {
        const DisplayObject& planet = planets.child(i);
        if (!dynamic_cast<const Untouchable*>(&planet) || !planet.isShown() || planet.isRemoved()) continue;
        const Point at = planet.stageBounds().centre();
        if (at.x > PLANET_MARGIN && at.x < 480 - PLANET_MARGIN && at.y > PLANET_MARGIN && at.y < 320 - PLANET_MARGIN) {
            outing.tapAt(at.x, at.y);
            return;
        }
    }
}

/// Whether the countdown after the cue's pause has ended: the pause came and went.
std::function<bool(Outing&)> pauseEnded() {
    return ended([](Outing& outing) { return outing.status() == STATUS_PAUSE; });
}

const Saved FOR_BONUS{.halfDamage = 1, .isUpgraded = true, .pickedAssist = STORE_DOUBLE_RESISTENCE};
const Saved OFFERS_SPECIAL_MOVE{.onlyPowerup = STORE_ZANDREL};
const Saved OFFERS_FREEZE{.onlyPowerup = STORE_SLOW};
constexpr double MINUTE_MS = 60000;

std::vector<Event> events() {
    return {
        {"stageStart",
         {},
         QUICK,
         1500,
         1500,
         1000,
         5 * MINUTE_MS,
         [](Outing& outing) { return outing.view() && outing.view()->stageNumber() >= 2; }},
        {"specialMove",
         {.specialMoves = 1},
         QUICK,
         1000,
         3500,
         1500,
         MINUTE_MS,
         overlayIs(scene::ZANDREL),
         doubleTapStar()},
        {"assistPickerClosing", {.assists = 1}, QUICK, 1000, 1500, 1000, MINUTE_MS, ended(overlayIs(scene::ASSIST))},
        {"countdown", {}, QUICK, 2500, 1000, 1000, MINUTE_MS, pauseEnded(), pauseOnce()},
        {"powerupToCounter", OFFERS_SPECIAL_MOVE, QUICK, 600, 1000, 400, 15 * MINUTE_MS, isSpecialMoveTaken},
        {"freezeStart", OFFERS_FREEZE, QUICK, 1000, 1000, 1000, 15 * MINUTE_MS, isFrozen},
        {"freezeEnd", OFFERS_FREEZE, QUICK, 1000, 1000, 1000, 15 * MINUTE_MS, ended(isFrozen)},
        // The meter's last chain ends 200 ms after its last blow, and a fall between the two is one to cross: the
        // steps stand closer than that.
        {"bonusOpening", FOR_BONUS, STEADY, 1200, 600, 100, 30 * MINUTE_MS,
         [wasFrozen = std::make_shared<bool>(true)](Outing& outing) {
             // The first frame of a bonus wave that no freeze ran into.
             if (outing.overlayName() == scene::BONUS) return !*wasFrozen;
             *wasFrozen = !outing.overlay() && isFrozen(outing);
             return false;
         }},
        {"bonusOpeningInFreeze", FOR_BONUS, STEADY, 1200, 600, 300, 30 * MINUTE_MS,
         [wasFrozen = std::make_shared<bool>(false)](Outing& outing) {
             // The first frame of a bonus wave that a freeze ran into.
             if (outing.overlayName() == scene::BONUS) return *wasFrozen;
             *wasFrozen = !outing.overlay() && isFrozen(outing);
             return false;
         }},
        {"bonusClosing", FOR_BONUS, STEADY, 1000, 1500, 1000, 15 * MINUTE_MS, ended(overlayIs(scene::BONUS))},
        {"bossStart", {}, QUICK, 1500, 1000, 1000, 10 * MINUTE_MS, overlayIs(scene::CHALLENGE)},
        {"bossWin",
         {},
         QUICK,
         1000,
         1500,
         1000,
         10 * MINUTE_MS,
         [hasClosed = ended(overlayIs(scene::CHALLENGE))](Outing& outing) {
             return hasClosed(outing) && outing.view() && !outing.view()->isGameOver;
         }},
        {"bossLoss",
         {},
         QUICK,
         1000,
         1000,
         1000,
         10 * MINUTE_MS,
         [before = std::make_shared<std::string>()](Outing& outing) {
             // The boss's last blow: the star falls in the arena, and its continue offer follows the fight.
             const std::string now = outing.overlayName();
             const bool isLoss = now == scene::CONTINUE && *before == scene::CHALLENGE;
             if (!now.empty()) *before = now;
             return isLoss;
         },
         {},
         true},
        {"planetHit", {}, QUICK, 1000, 1500, 1000, 15 * MINUTE_MS, overlayIs(scene::UNTOUCHABLE), touchPlanet},
    };
}

/// Where the way to an event comes to it: the hand that got there, and when, in ms of the game's clock.
struct Reached {
    std::uint32_t seed = 0;
    double atMs = 0;
};

std::optional<Reached> reach(std::size_t index, const std::filesystem::path& stem) {
    for (int hand = 0; hand < HANDS; ++hand) {
        const std::uint32_t seed = 1 + std::uint32_t(hand) * HAND_SEED_STEP;
        // The events' tests and cues are made afresh for each outing: some remember what they saw or did.
        const std::vector<Event> fresh = events();
        const Event& event = fresh[index];
        Outing outing(event, seed, stem);
        const bool isReached = outing.playUntil([&] { return event.happened(outing); }, event.withinMs);
        outing.forgetLogs();
        if (isReached) return Reached{seed, outing.now()};
    }
    return std::nullopt;
}

/// After the step: the fatal hit at the first moment that takes one, and the continue offer answered. The fault, if
/// one is seen, else nothing; `isDone` false if the crossing could not be made (the run ended first).
std::optional<std::string> hitAndAnswer(Outing& outing, bool isAccepted, bool& isDone, bool& isFrozenAtHit) {
    const double startMs = outing.now();
    std::optional<double> hitMs;
    while (!outing.fault && outing.overlayName() != scene::CONTINUE) {
        if (hitMs && outing.now() - *hitMs > OFFER_WITHIN_MS) return "the star's fatal hit brought no continue offer";
        if (outing.overlayName() == scene::GAME_PLAY_RESULTS || (!hitMs && outing.now() - startMs > HIT_WITHIN_MS)) {
            isDone = false;
            return std::nullopt;
        }
        if (!hitMs && canHit(outing)) {
            isFrozenAtHit = outing.view()->isFrozen;
            outing.say("hit");
            if (outing.view()->isGameOver) hitMs = outing.now();
        }
        // Until the hit has landed the run is played on; then the star's explosion plays without a finger.
        if (!outing.play()) break;
    }
    if (outing.fault) return outing.fault;
    if (outing.overlayName() != scene::CONTINUE) {
        isDone = false;
        return std::nullopt;
    }
    const Frame& answer = isAccepted ? infoButtons::YES : infoButtons::NO;
    while (!outing.fault && outing.overlayName() == scene::CONTINUE && !outing.tapButton(answer)) {
    }
    if (outing.fault) return outing.fault;
    outing.answerAgain();
    if (isAccepted) {
        outing.playUntil([] { return false; }, PLAY_ON_MS);
        return outing.fault;
    }
    const bool isOver = outing.playUntil([&] { return outing.overlayName() == scene::GAME_PLAY_RESULTS; }, PLAY_ON_MS);
    if (outing.fault) return outing.fault;
    if (!isOver) return "declining the continue did not bring the results";
    return std::nullopt;
}

/// One crossing: the run played again to `offset` from the event at `eventMs`, and crossed there.
std::optional<std::string> cross(Outing& outing, Variant variant, double eventMs, double offset, bool& isDone) {
    const double atMs = eventMs + offset;
    // The offers of the deaths on the way are accepted; from the event on, the crossing answers.
    outing.holdAnswersFrom(std::min(atMs, eventMs));
    outing.playUntil([&] { return outing.now() >= atMs - 1e-6; }, atMs + MINUTE_MS);
    if (outing.fault) return outing.fault;
    if (variant == Variant::SUSPENDED) {
        outing.say("suspend");
        outing.say(fmt::format("wait {}", SUSPENDED_MS));
        outing.say("resume");
        outing.answerAgain();
        outing.playUntil([] { return false; }, PLAY_ON_MS);
        return outing.fault;
    }
    bool isFrozenAtHit = false;
    auto fault = hitAndAnswer(outing, variant == Variant::ACCEPTED, isDone, isFrozenAtHit);
    if (fault && isFrozenAtHit) *fault += " (a freeze ran as the hit landed)";
    return fault;
}

}  // namespace

int runCrossings(const CrossingOptions& options, std::ostream& out) {
    std::filesystem::create_directories(options.logDir);
    int crossings = 0;
    int failures = 0;
    const std::vector<Event> all = events();
    for (std::size_t index = 0; index < all.size(); ++index) {
        const Event& event = all[index];
        if (!options.event.empty() && options.event != event.name) continue;
        const auto stem = [&](const std::string& what) {
            return options.logDir / fmt::format("crossing-{}-{}", event.name, what);
        };
        const auto reached = reach(index, stem("way"));
        if (!reached) {
            ++failures;
            out << fmt::format("{}: no hand of {} reached it in {:.0f} minutes\n", event.name, HANDS,
                               event.withinMs / MINUTE_MS)
                << std::flush;
            continue;
        }
        const double stepMs = options.stepMs > 0 ? options.stepMs : event.coarseStepMs;
        for (double offset = -event.beforeMs; offset <= event.afterMs + 1e-9; offset += stepMs) {
            for (const Variant variant : {Variant::ACCEPTED, Variant::DECLINED, Variant::SUSPENDED}) {
                const std::string what = fmt::format("{:+.0f}-{}", offset, int(variant));
                const std::vector<Event> fresh = events();
                Outing outing(fresh[index], reached->seed, stem(what));
                bool isDone = true;
                std::optional<std::string> fault = cross(outing, variant, reached->atMs, offset, isDone);
                if (!isDone && !fault) {
                    outing.forgetLogs();
                    continue;
                }
                ++crossings;
                if (fault) {
                    ++failures;
                    out << fmt::format(
                               "{}, {} {:.0f} ms {} it (hand {}): {}. To see it again, on an empty folder, feed "
                               "the headless game each file in turn:\n{}",
                               event.name, variantName(variant), std::abs(offset), offset < 0 ? "before" : "after",
                               reached->seed, *fault, outing.replay())
                        << std::flush;
                } else {
                    outing.forgetLogs();
                }
            }
        }
    }
    out << (failures == 0 ? fmt::format("{} crossings, all held\n", crossings)
                          : fmt::format("{} crossings, {} did not hold\n", crossings, failures));
    return failures;
}

std::vector<std::string> crossingEvents() {
    std::vector<std::string> names;
    for (const Event& event : events()) names.emplace_back(event.name);
    return names;
}

}  // namespace vorlan
