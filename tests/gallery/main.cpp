// Photographs every screen and overlay of the game, walked to with fingers and keys as a player would, in each
// language and screen shape asked for, so that people can look at them side by side.

#include "Journey.h"
#include "WaveRun.h"
#include "sheets/infoButtons.h"
#include "sheets/infoStar.h"

#include <fmt/format.h>
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <cmath>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using vorlan::test::Journey;
namespace buttons = vorlan::infoButtons;
using vorlan::Frame;

/// The device locale under which each language of the game is the one it picks.
const std::map<std::string, std::string> LOCALES{{"pt", "pt_BR"}, {"en", "en_US"}, {"es", "es_ES"}, {"ja", "ja_JP"},
                                                 {"zh", "zh_CN"}, {"de", "de_DE"}, {"ru", "ru_RU"}, {"fr", "fr_FR"}};
const std::vector<std::string> LANGUAGES{"pt", "en", "es", "ja", "zh", "de", "ru", "fr"};
/// 3:2, 4:3, 16:9 and 20:9.
const std::map<std::string, std::string> SHAPES{
    {"3x2", "960x640"}, {"4x3", "1024x768"}, {"16x9", "1280x720"}, {"20x9", "1600x720"}};
constexpr double SETTLE_MS = 1500;
constexpr double RUN_MOST_MS = 180000;
constexpr double PLANET_MARGIN = 50;
/// Store goods the second run is given: the continue, one special move, and the assist that starts the run in the
/// second nebula, so that its jump, that nebula and a boss are seen too.
constexpr int CONTINUE_ITEM = 8;
constexpr int SPECIAL_MOVE_ITEM = 5;
constexpr int ASSIST_ITEM = 15;
/// A player good enough to stay alive while the screens over a run are waited for.
const vorlan::PlayerSkill STEADY{300, 1.0, 8};

/// One walk through the game in one language and shape, writing its pictures into one folder.
class Walk {
public:
    Walk(const std::string& language, const std::string& size, std::filesystem::path folder)
        : journey_({"--locale", LOCALES.at(language), "--size", size}), folder_(std::move(folder)) {
        std::filesystem::create_directories(folder_);
    }

    void shot(const std::string& name, double settleMs = SETTLE_MS) {
        journey_.wait(settleMs);
        journey_.say(fmt::format("shot {}", (folder_ / (fmt::format("{:02d}-{}.png", ++count_, name))).string()));
    }

    void press(vorlan::Frame frame, double thenMs = 600) { journey_.tapFrame("scnButtons", frame.number, thenMs); }

    void require(bool holds, const std::string& what) {
        if (!holds) throw std::runtime_error(what + "; the screen shows:\n" + journey_.describe());
    }

    bool isMenu() {
        const auto state = journey_.state();
        return state["scene"] == "GamePlay" && state["status"] == 0 && state["overlay"].is_null();
    }

    void waitForMenu() {
        require(journey_.waitUntil([&] { return isMenu(); }, 15000), "the menu did not come");
        journey_.wait(2500);
    }

    /// The back key, as often as it takes, up to a few times.
    void backToMenu() {
        for (int press = 0; press < 4 && !isMenu(); ++press) {
            journey_.say("key back");
            journey_.wait(1200);
        }
        waitForMenu();
    }

    void theFirstMinutes() {
        require(journey_.waitForOverlay("Profile"), "no name entry");
        shot("name-entry");
        journey_.say("type Ada");
        journey_.say("key enter");
        press(buttons::YES, 0);
        require(journey_.waitUntil([&] { return journey_.status() == 9; }, 10000), "no first lesson");
        shot("lesson-1", 3200);
        for (int lesson = 2; lesson <= 5; ++lesson) {
            journey_.say(fmt::format("box profile nCurrentHowToPlayID {}", lesson));
            journey_.restart();
            require(journey_.waitUntil([&] { return journey_.status() == 9; }, 15000), "no lesson");
            shot(fmt::format("lesson-{}", lesson), 3500);
        }
    }

    void theMenus() {
        journey_.say("box profile nCurrentHowToPlayID 6");
        journey_.restart();
        journey_.wait(500);
        journey_.say("cash 12000");
        waitForMenu();
        shot("menu", 0);
        journey_.say("key back");
        shot("quit");
        press(buttons::NO);
        waitForMenu();

        press(buttons::OPTIONS);
        shot("options");
        press(buttons::RESTART);
        shot("reset");
        press(buttons::NO);
        press(buttons::ABOUT);
        shot("about", 3000);
        journey_.say("key back");
        journey_.wait(800);
        press(buttons::HELP);
        shot("help-1");
        press(buttons::NEXT);
        shot("help-2");
        backToMenu();

        press(buttons::OPTIONS);
        press(buttons::MISSIONS);
        shot("missions", 2500);
        press(buttons::SKIP);
        shot("mission-skip");
        press(buttons::NO);
        backToMenu();

        press(buttons::OPTIONS);
        press(buttons::RANKING);
        shot("ranking", 4000);
        press(buttons::PROFILE);
        shot("profile");
        journey_.say("key back");
        journey_.wait(1500);
        backToMenu();
    }

    void aRun() {
        press(buttons::PLAY, 0);
        require(journey_.waitUntil([&] { return journey_.state().contains("score"); }, 10000), "no run");
        shot("run", 6000);
        // A good player at work for half a minute, for a picture of a run in full swing.
        journey_.play({250, 1.2, 6}, 30000);
        if (journey_.overlay().empty()) shot("run-playing", 0);
        const auto pause = journey_.findFrame("scnButtons", buttons::PAUSE.number);
        require(pause.has_value(), "no pause button");
        journey_.tapAt(pause->x, pause->y, 0);
        shot("pause");
        press(buttons::PLAY, 0);
        // Nobody plays: the star goes down, and whatever comes over the run on the way is let go by.
        require(journey_.waitUntil(
                    [&] {
                        const std::string overlay = journey_.overlay();
                        if (overlay == "Continue") journey_.tapFrame("scnButtons", buttons::NO.number, 0);
                        return overlay == "GamePlayResults";
                    },
                    RUN_MOST_MS, 500),
                "no results");
        shot("results", 6000);
        // The two share services slide out beside their toggle.
        press(buttons::SHARE_TOGGLE, 0);
        shot("results-share", 1000);
        // The way on to the store; the first visit explains it.
        press(buttons::YES, 0);
        require(journey_.waitForScene("Store"), "no store");
        shot("store-help");
        press(buttons::YES);
        shot("store");
        press(buttons::VIDEO, 300);
        shot("advert", 200);
        journey_.wait(6000);
        backToMenu();
    }

    /// Gives the player `count` of a store good, unlocked.
    void own(int item, int count) {
        const auto store = journey_.say("box store");
        auto record = store["box"][std::to_string(item)];
        record["v"] = count;
        record["k"] = 0;
        journey_.say(fmt::format("box store {} {}", item, record.dump()));
    }

    /// A boss fight with its pause panel, played on to its win screen when the player beats the boss.
    void aFightInFull() {
        press(buttons::PAUSE, 0);
        require(journey_.waitUntil([&] { return journey_.status() == vorlan::STATUS_PAUSE; }, 2000),
                "no pause panel in the boss fight");
        shot("boss-pause", 2500);
        press(buttons::PLAY, 0);
        require(journey_.waitUntil([&] { return journey_.status() == vorlan::STATUS_CHALLENGE; }, 2000),
                "the boss fight's pause panel stayed");
        // The win screen is photographed the moment its title stands in place, between two frames of the fight.
        const std::string victory = journey_.text("waveChallengeWin");
        bool isWinShown = false;
        vorlan::test::playWave(journey_, STEADY, RUN_MOST_MS, 1, [&] {
            if (isWinShown || !journey_.find(victory)) return;
            shot("boss-beaten", 200);
            isWinShown = true;
        });
    }

    /// The screens that only come over a run to those who own something, or by chance: the assist picker, the
    /// special move, a planet touched, the continue offer, the rating offer and the store's unlock alert.
    void aSecondRun() {
        own(CONTINUE_ITEM, 1);
        own(SPECIAL_MOVE_ITEM, 1);
        own(ASSIST_ITEM, 1);
        // The tenth run is the one after which the rating may be offered.
        journey_.say("box profile nPlayedCount 9");
        press(buttons::PLAY, 0);
        require(journey_.waitForOverlay("Assist"), "no assist picker");
        // The shelf and the title slide in for 1.6 s.
        shot("assist", 2500);
        const auto assist = journey_.findFrame("scnButtons", buttons::storeItemIcon(ASSIST_ITEM).number);
        require(assist.has_value(), "no assist on the shelf");
        journey_.tapAt(assist->x, assist->y, 0);
        shot("assist-chosen", 1000);
        press(buttons::PLAY, 0);
        require(journey_.waitUntil([&] { return journey_.overlay().empty(); }, 10000), "the assist picker stayed");

        // The jump to the second nebula passes its boss by.
        if (journey_.waitForOverlay("Challenge", 3000)) {
            shot("jump", 1000);
            require(journey_.waitUntil([&] { return journey_.overlay().empty(); }, 30000), "the jump stayed");
        }
        // The special move: two taps on the star once something flies at it.
        journey_.play(STEADY, 4000);
        const auto star = journey_.state()["star"];
        require(star.is_array(), "no star");
        journey_.tapAt(star[0], star[1], 0);
        journey_.tapAt(star[0], star[1], 0);
        require(journey_.waitForOverlay("Zandrel", 2000), "no special move");
        shot("special-move", 400);
        require(journey_.waitUntil([&] { return journey_.overlay().empty(); }, 15000), "the special move stayed");

        // Played on until the star goes down, the special waves included, touching the first planet that comes by
        // and photographing whatever else comes over the run: the bosses, the bonus wave.
        // A planet is touched where a finger can reach it, well inside the screen.
        const auto planet = [&] {
            return journey_.findFrameInSight("aniStar", vorlan::infoStar::UNTOUCHABLE.number, PLANET_MARGIN);
        };
        bool isPlanetTouched = false;
        bool isFightShown = false;
        for (int turn = 0; turn < 40; ++turn) {
            const auto stop = journey_.play(STEADY, 60000, [&] { return !isPlanetTouched && planet().has_value(); });
            std::string overlay = journey_.overlay();
            if (const auto touched = planet(); !isPlanetTouched && touched && overlay.empty()) {
                journey_.tapAt(touched->x, touched->y, 0);
                require(journey_.waitForOverlay("Untouchable", 2000), "no planet hit");
                shot("planet-hit", 500);
                isPlanetTouched = true;
                require(journey_.waitUntil([&] { return journey_.overlay() != "Untouchable"; }, 10000),
                        "the planet hit stayed");
                overlay = journey_.overlay();
            }
            if (overlay == "Continue" || overlay == "GamePlayResults" || stop.isOver) break;
            if (overlay.empty()) continue;
            shot(overlay == "Challenge" ? "boss" : overlay == "Bonus" ? "bonus-wave" : overlay);
            // The special waves are played, so that the run goes on to where the planets come; the first boss
            // fight also shows its pause panel and its win.
            if (overlay == "Challenge" && !isFightShown) {
                aFightInFull();
                isFightShown = true;
            } else if (overlay == "Challenge" || overlay == "Bonus") {
                vorlan::test::playWave(journey_, STEADY, RUN_MOST_MS);
            }
            require(journey_.waitUntil([&] { return journey_.overlay() != overlay; }, RUN_MOST_MS),
                    overlay + " stayed");
            if (journey_.overlay() == "Continue") break;
        }
        if (!isPlanetTouched) std::cerr << "vorlan-gallery: " << folder_.string() << ": no planet came by\n";

        require(journey_.waitForOverlay("Continue", RUN_MOST_MS), "no continue offer");
        shot("continue");
        press(buttons::NO, 0);
        require(journey_.waitForOverlay("GamePlayResults", 15000), "no results");
        journey_.wait(6000);
        journey_.say("events");
        press(buttons::YES, 0);
        // The tenth run may also be one after which an advert is shown; it goes on a tap.
        require(journey_.waitUntil(
                    [&] {
                        const auto reply = journey_.say("events");
                        for (const auto& event : reply["events"]) {
                            if (event.value("ad", "") != "interstitial") continue;
                            shot("interstitial", 500);
                            journey_.tapAt(240, 160, 0);
                        }
                        const std::string scene = journey_.scene();
                        return scene == "RateIt" || scene == "Store";
                    },
                    20000),
                "neither the rating offer nor the store");
        if (journey_.scene() == "RateIt") {
            shot("rate-it");
            press(buttons::NO, 0);
            require(journey_.waitForScene("Store"), "no store after the rating offer");
        }
        journey_.wait(SETTLE_MS);
        // The first locked good on the shelf: the tile nearest to the highest padlock.
        std::optional<vorlan::test::Leaf> padlock;
        std::optional<vorlan::test::Leaf> tile;
        const auto leaves = journey_.leaves();
        for (const auto& leaf : leaves) {
            if (leaf.sheet == "scnButtons" && leaf.frame == buttons::PADLOCK.number &&
                (!padlock || leaf.y < padlock->y))
                padlock = leaf;
        }
        require(padlock.has_value(), "nothing locked in the store");
        const auto distance = [&](const vorlan::test::Leaf& leaf) {
            return std::hypot(leaf.x - padlock->x, leaf.y - padlock->y);
        };
        for (const auto& leaf : leaves) {
            if (leaf.sheet == "scnButtons" && leaf.frame == buttons::TILE.number &&
                (!tile || distance(leaf) < distance(*tile)))
                tile = leaf;
        }
        require(tile.has_value(), "no tile by the padlock");
        journey_.tapAt(tile->x, tile->y, 0);
        require(journey_.waitForOverlay("Alert"), "no unlock alert");
        shot("unlock");
        journey_.say("key back");
        journey_.wait(800);
        backToMenu();
    }

private:
    Journey journey_;
    std::filesystem::path folder_;
    int count_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli("Photographs every screen and overlay in each language and shape.", "vorlan-gallery");
    std::filesystem::path out = "gallery";
    std::vector<std::string> languages = LANGUAGES;
    std::vector<std::string> shapes;
    cli.add_option("--out", out, "The folder the pictures go to, one folder for each shape and language")
        ->capture_default_str();
    cli.add_option("--languages", languages, "Only these languages");
    cli.add_option("--shapes", shapes, "Only these shapes: 3x2, 4x3, 16x9, 20x9");
    CLI11_PARSE(cli, argc, argv);

    // Every language at 3:2; English, German and Russian, whose texts run longest, also in the other shapes.
    std::vector<std::pair<std::string, std::string>> walks;
    for (const auto& language : languages) {
        walks.emplace_back(language, "3x2");
        if (language == "en" || language == "de" || language == "ru") {
            for (const char* shape : {"4x3", "16x9", "20x9"}) walks.emplace_back(language, shape);
        }
    }
    int failures = 0;
    for (const auto& [language, shape] : walks) {
        if (!shapes.empty() && std::find(shapes.begin(), shapes.end(), shape) == shapes.end()) continue;
        if (!LOCALES.contains(language)) {
            std::cerr << "vorlan-gallery: " << language << " is none of the game's languages\n";
            return 2;
        }
        const auto folder = out / shape / language;
        try {
            Walk walk(language, SHAPES.at(shape), folder);
            walk.theFirstMinutes();
            walk.theMenus();
            walk.aRun();
            walk.aSecondRun();
            std::cout << folder.string() << '\n';
        } catch (const std::exception& error) {
            ++failures;
            std::cerr << "vorlan-gallery: " << folder.string() << ": " << error.what() << '\n';
        }
    }
    return failures == 0 ? 0 : 1;
}
