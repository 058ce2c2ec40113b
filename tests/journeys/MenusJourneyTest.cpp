#include "Journey.h"

#include "sheets/infoButtons.h"
#include "sheets/infoUtilUi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>

namespace vorlan::test {
namespace {

/// The results lead on to the store by the tick of their corner.
constexpr Frame RESULTS_TO_STORE = infoButtons::YES;

/// The languages of the flags, from left to right.
constexpr std::array<const char*, 8> TBL_FLAG_CODES{"pt", "en", "es", "ja", "zh", "de", "ru", "fr"};

/// A player who has finished the lessons and seen the store comes back to the menu. No adverts come between
/// screens, so that each story goes where its taps lead.
void comeBack(Journey& journey) {
    journey.say("wait 100");
    journey.say("box profile userName \"Ada\"");
    journey.say("box profile nCurrentHowToPlayID 6");
    journey.say("box profile isSeenHelpStore true");
    journey.say("box profile ads false");
    journey.restart();
    ASSERT_TRUE(journey.waitUntil([&] { return journey.find(journey.text("lastFrontend")).has_value(); }, 10000))
        << journey.describe();
}

/// The menu stands, with its options button; its tickers turn from one text to the next.
bool atMenu(Journey& journey) {
    return journey.scene() == "GamePlay" && journey.status() == 0 && journey.overlay().empty() &&
           journey.findFrame(infoButtons::OPTIONS).has_value();
}

/// Waits for the menu, and for its buttons to have come in and to take presses.
bool waitForMenu(Journey& journey, double maxMs) {
    if (!journey.waitUntil([&] { return atMenu(journey); }, maxMs)) return false;
    journey.wait(1500);
    return true;
}

void tapFlag(Journey& journey, const std::string& code) {
    for (std::size_t place = 0; place < TBL_FLAG_CODES.size(); ++place) {
        if (TBL_FLAG_CODES[place] == code) journey.tapFrame(infoButtons::LANGUAGE_FLAGS.at(int(place) + 1));
    }
}

TEST(MenusJourney, EachFlagPutsEveryScreenIntoItsLanguage) {
    Journey journey;
    comeBack(journey);
    std::map<std::string, std::string> english;
    for (const char* key : {"language", "store"}) english[key] = journey.text(key);
    // The current language comes last: its flag takes no touch until another is in force.
    for (const std::string code : {"pt", "es", "ja", "zh", "de", "ru", "fr", "en"}) {
        SCOPED_TRACE(code);
        journey.tapFrame(infoButtons::OPTIONS);
        ASSERT_TRUE(journey.waitForOverlay("Options")) << journey.describe();
        tapFlag(journey, code);
        ASSERT_TRUE(waitForMenu(journey, 15000)) << journey.describe();
        EXPECT_EQ(journey.say("box profile")["box"]["language"], code);
        // Some words are the same in two languages; these two differ in all of them.
        for (const char* key : {"language", "store"}) {
            EXPECT_EQ(journey.text(key) == english[key], code == "en") << key;
        }
        const auto shows = [&](const std::string& text, bool isStart = false) {
            const auto isShown = [&] {
                const auto all = journey.leaves();
                return std::any_of(all.begin(), all.end(), [&](const Leaf& leaf) {
                    return isStart ? leaf.text.starts_with(text) : leaf.text == text;
                });
            };
            EXPECT_TRUE(journey.waitUntil(isShown, 2000)) << "no \"" << text << "\" on screen:\n" << journey.describe();
        };

        // The menu's ticker of missions.
        shows(journey.text("achievements"));
        journey.tapFrame(infoButtons::OPTIONS);
        ASSERT_TRUE(journey.waitForOverlay("Options")) << journey.describe();
        shows(journey.text("language"));
        journey.tapFrame(infoButtons::HELP);
        ASSERT_TRUE(journey.waitForOverlay("Help")) << journey.describe();
        shows(journey.text("help1"));
        journey.say("key back");
        ASSERT_TRUE(waitForMenu(journey, 3000)) << journey.describe();

        journey.tapFrame(infoButtons::OPTIONS);
        ASSERT_TRUE(journey.waitForOverlay("Options")) << journey.describe();
        journey.tapFrame(infoButtons::MISSIONS);
        ASSERT_TRUE(journey.waitForScene("Achievement")) << journey.describe();
        shows(journey.text("achievements") + ": ", true);

        // A run that the player leaves to itself: the star falls and the results come.
        journey.tapFrame(infoButtons::PLAY, 0);
        ASSERT_TRUE(journey.waitForOverlay("GamePlayResults", 120000)) << journey.describe();
        shows(journey.text("coins"));
        journey.wait(5000);
        journey.tapFrame(RESULTS_TO_STORE);
        ASSERT_TRUE(journey.waitForScene("Store")) << journey.describe();
        shows(journey.text("store"));
        shows(journey.text("updates"));
        journey.say("key back");
        ASSERT_TRUE(waitForMenu(journey, 10000)) << journey.describe();
    }
}

TEST(MenusJourney, OnADeviceInAnotherLanguageTheTextsAreEnglishAndEveryFlagAnswers) {
    Journey journey({"--locale", "it_IT"});
    comeBack(journey);
    EXPECT_EQ(journey.say("box profile")["box"]["language"], "it");
    EXPECT_EQ(journey.text("language"), "Language");
    journey.tapFrame(infoButtons::OPTIONS);
    ASSERT_TRUE(journey.waitForOverlay("Options")) << journey.describe();
    tapFlag(journey, "en");
    ASSERT_TRUE(waitForMenu(journey, 15000)) << journey.describe();
    EXPECT_EQ(journey.say("box profile")["box"]["language"], "en");
}

TEST(MenusJourney, AResetAsksForANameAndTeachesTheFirstLessonAgainInTheLanguageInUse) {
    Journey journey;
    comeBack(journey);
    journey.say("cash 4321");
    journey.tapFrame(infoButtons::OPTIONS);
    ASSERT_TRUE(journey.waitForOverlay("Options")) << journey.describe();
    tapFlag(journey, "de");
    ASSERT_TRUE(waitForMenu(journey, 15000)) << journey.describe();

    journey.tapFrame(infoButtons::OPTIONS);
    ASSERT_TRUE(journey.waitForOverlay("Options")) << journey.describe();
    journey.tapFrame(infoButtons::RESTART);
    ASSERT_TRUE(journey.waitForOverlay("Reset")) << journey.describe();
    EXPECT_TRUE(journey.find(journey.text("reset"))) << journey.describe();
    journey.tapFrame(infoButtons::YES, 0);
    ASSERT_TRUE(journey.waitForOverlay("Profile")) << journey.describe();
    const Json profile = journey.say("box profile")["box"];
    EXPECT_EQ(profile["userName"], "");
    EXPECT_EQ(profile["isSeenHelpStore"], false);
    EXPECT_EQ(profile["nCurrentHowToPlayID"], 1);
    EXPECT_NE(journey.say("cash")["cash"], 4321);
    // Still German: the saved language is gone, the loaded texts stay until the next start.
    EXPECT_EQ(journey.text("language"), "Sprache");

    journey.say("type Bea");
    journey.say("key enter");
    journey.tapFrame(infoButtons::YES);
    EXPECT_TRUE(journey.waitUntil([&] { return journey.find(journey.text("howToPlay1")).has_value(); }, 8000))
        << journey.describe();
    EXPECT_EQ(journey.say("box profile")["box"]["userName"], "Bea");

    journey.restart();
    EXPECT_EQ(journey.text("language"), "Language");
    EXPECT_TRUE(journey.waitUntil([&] { return journey.find("Swipe across the four ice blocks").has_value(); }, 10000))
        << journey.describe();
}

/// How a screen is reached from the menu, and where its button and the back key lead.
struct Way {
    const char* screen;  ///< the overlay, or the scene, that the steps open
    std::function<void(Journey&)> open;
    Frame button;           ///< its own, on the buttons sheet
    const char* byButton;   ///< the overlay after the button, or "menu"
    const char* byBackKey;  ///< the same after the back key
};

void fromOptions(Journey& journey, const Frame& button) {
    journey.tapFrame(infoButtons::OPTIONS);
    ASSERT_TRUE(journey.waitForOverlay("Options")) << journey.describe();
    journey.tapFrame(button);
}

bool isOpen(Journey& journey, const std::string& screen) {
    return journey.overlay() == screen || (journey.overlay().empty() && journey.scene() == screen);
}

/// Opens each screen from the menu and leaves it, first by its button, then by the back key.
void leaveEach(const std::vector<Way>& ways) {
    for (const Way& way : ways) {
        Journey journey;
        comeBack(journey);
        journey.say("cash 1000");
        for (const bool byKey : {false, true}) {
            const std::string expected = byKey ? way.byBackKey : way.byButton;
            SCOPED_TRACE(std::string(way.screen) + (byKey ? " by the back key" : " by its button"));
            // Back to the menu the way a player would, from wherever the button led.
            for (int press = 0; press < 3 && !atMenu(journey); ++press) {
                journey.say("key back");
                waitForMenu(journey, 3000);
            }
            ASSERT_TRUE(atMenu(journey)) << journey.describe();
            way.open(journey);
            ASSERT_TRUE(journey.waitUntil([&] { return isOpen(journey, way.screen); }, 5000)) << journey.describe();
            journey.wait(1000);
            if (byKey) {
                journey.say("key back");
            } else {
                journey.tapFrame(way.button);
            }
            const bool isThere = journey.waitUntil(
                [&] { return expected == "menu" ? atMenu(journey) : isOpen(journey, expected); }, 5000);
            EXPECT_TRUE(isThere) << "expected " << expected << ", found " << journey.scene() << " / "
                                 << journey.overlay() << "\n"
                                 << journey.describe();
            if (expected == "menu") waitForMenu(journey, 3000);
        }
    }
}

TEST(MenusJourney, EveryOverlayOfTheMenuIsLeftByItsButtonAndByTheBackKeyWhereItsRulesSay) {
    leaveEach({
        {"Options", [](Journey& j) { j.tapFrame(infoButtons::OPTIONS); }, infoButtons::NEXT, "menu", "menu"},
        {"Help", [](Journey& j) { fromOptions(j, infoButtons::HELP); }, infoButtons::YES, "menu", "menu"},
        {"About", [](Journey& j) { fromOptions(j, infoButtons::ABOUT); }, infoButtons::YES, "Options", "Options"},
        {"About", [](Journey& j) { j.tapFrame(infoUtilUi::TITLE); }, infoButtons::YES, "menu", "menu"},
        {"Reset", [](Journey& j) { fromOptions(j, infoButtons::RESTART); }, infoButtons::NO, "Options", "Options"},
        // The question to quit takes no back key while it is up.
        {"Quit", [](Journey& j) { j.say("key back"); }, infoButtons::NO, "menu", "Quit"},
    });
}

TEST(MenusJourney, TheMissionsAndTheStoreAreLeftByTheirButtonsAndByTheBackKey) {
    leaveEach({
        {"Achievement", [](Journey& j) { fromOptions(j, infoButtons::MISSIONS); }, infoButtons::MENU, "menu", "menu"},
        {"AchievementJump",
         [](Journey& j) {
             fromOptions(j, infoButtons::MISSIONS);
             ASSERT_TRUE(j.waitForScene("Achievement"));
             j.tapFrame(infoButtons::SKIP);
         },
         infoButtons::NO, "Achievement", "Achievement"},
        {"Store", [](Journey& j) { j.tapFrame(infoButtons::STORE); }, infoButtons::MENU, "menu", "menu"},
        {"Alert",
         [](Journey& j) {
             j.tapFrame(infoButtons::STORE);
             ASSERT_TRUE(j.waitForScene("Store"));
             const auto shield = j.find(j.text("shield"));
             ASSERT_TRUE(shield) << j.describe();
             j.tapAt(shield->x, shield->y + 36);
         },
         infoButtons::BACK, "Store", "Store"},
    });
}

}  // namespace
}  // namespace vorlan::test
