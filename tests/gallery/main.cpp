// Photographs every screen and overlay of the game, walked to with fingers and keys as a player would, in each
// language and screen shape asked for, so that people can look at them side by side.

#include "Journey.h"
#include "sheets/infoButtons.h"

#include <fmt/format.h>
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <filesystem>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using vorlan::test::Journey;
namespace buttons = vorlan::infoButtons;

/// The device locale under which each language of the game is the one it picks.
const std::map<std::string, std::string> LOCALES{{"pt", "pt_BR"}, {"en", "en_US"}, {"es", "es_ES"}, {"ja", "ja_JP"},
                                                 {"zh", "zh_CN"}, {"de", "de_DE"}, {"ru", "ru_RU"}, {"fr", "fr_FR"}};
const std::vector<std::string> LANGUAGES{"pt", "en", "es", "ja", "zh", "de", "ru", "fr"};
/// 3:2, 4:3, 16:9 and 20:9.
const std::map<std::string, std::string> SHAPES{
    {"3x2", "960x640"}, {"4x3", "1024x768"}, {"16x9", "1280x720"}, {"20x9", "1600x720"}};
constexpr double SETTLE_MS = 1500;
constexpr double RUN_MOST_MS = 180000;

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
            std::cout << folder.string() << '\n';
        } catch (const std::exception& error) {
            ++failures;
            std::cerr << "vorlan-gallery: " << folder.string() << ": " << error.what() << '\n';
        }
    }
    return failures == 0 ? 0 : 1;
}
