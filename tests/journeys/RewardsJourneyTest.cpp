/*
 * Drives whole games through Journey's text commands and taps, and checks what the player is paid
 * or shown between the results and the store, and behind the privacy link. The tests share one
 * path: comeBack seeds the saved profile and restarts, a short game is played to its results, and
 * the tick there leads on. Chance is steered by the clock passed at launch, so a given clock
 * repeats the same draw. Outcomes are read from the scene, the coin balance and the event list,
 * which is read once just before the step under test so that earlier events don't count.
 */
#include "Journey.h"

#include "sheets/infoButtons.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vorlan::test {
namespace {

/// The results lead on to the store by the tick of their corner.
constexpr Frame RESULTS_TO_STORE = infoButtons::YES;

/// A calendar second, and so a seed, at which the tenth game's draw in the store-bound story below falls to the
/// rate-it offer.
constexpr int CLOCK_RATE_IT = 1800000000;

/// A player who has finished the lessons and played `played` games comes back to the menu.
void comeBack(Journey& journey, int played) {
    journey.say("wait 100");
    journey.say("box profile userName \"Ada\"");
    journey.say("box profile nCurrentHowToPlayID 6");
    journey.say("box profile nPlayedCount " + std::to_string(played));
    // The values above go into the saved profile, and the restart brings the game up from them.
    journey.restart();
    // A failed ASSERT_ returns from this helper alone; the calling test still runs on.
    ASSERT_TRUE(journey.waitUntil([&] { return journey.find("Last score").has_value(); }, 10000)) << journey.describe();
}

/// One more game, a short one, to its results; then the player taps the store and the game leads on.
Json playOneAndLeaveForTheStore(Journey& journey) {
    journey.tapFrame(infoButtons::PLAY, 0);
    // EXPECT_ and not ASSERT_, since an ASSERT_ returns without a value and this function must
    // return the events.
    EXPECT_TRUE(journey.waitUntil([&] { return journey.status() == 1; }, 10000)) << journey.describe();
    journey.play({250, 1.2, 6}, 3000);
    EXPECT_TRUE(journey.waitForOverlay("GamePlayResults", 90000)) << journey.describe();
    // The corner buttons come after the results have counted up, so an earlier tap would find no
    // tick.
    journey.wait(6000);
    // The reply is dropped on purpose: the list returned below then starts at the tap on the tick.
    journey.say("events");
    journey.tapFrame(RESULTS_TO_STORE, 1000);
    return journey.say("events")["events"];
}

// Compares whole events, so {{"ad", "interstitial"}}, an object with one field, doesn't match an
// event that carries a further field.
bool has(const Json& events, const Json& event) {
    return std::find(events.begin(), events.end(), event) != events.end();
}

// Picks by the presence of the key, whatever the text, so that callers can count notices or
// compare them whole.
std::vector<Json> toasts(const Json& events) {
    std::vector<Json> found;
    std::copy_if(events.begin(), events.end(), std::back_inserter(found),
                 [](const Json& event) { return event.contains("toast"); });
    return found;
}

TEST(RewardsJourney, TheTenthGameBringsTheRateItOfferOrElseTheInterstitialAtEvenOdds) {
    int offers = 0;
    int adverts = 0;
    // Six seeds, 1799999998 to 1800000003, each in a fresh Journey; the third is the one known to
    // draw the offer.
    for (int clock = CLOCK_RATE_IT - 2; clock < CLOCK_RATE_IT + 4; ++clock) {
        Journey journey({"--clock", std::to_string(clock)});
        // Nine games are saved as played, so the one played next is the tenth.
        comeBack(journey, 9);
        const Json events = playOneAndLeaveForTheStore(journey);
        const bool isOffer = journey.scene() == "RateIt";
        const bool isAdvert = has(events, {{"ad", "interstitial"}});
        // On two bools this is an exclusive or: it fails when both came and also when neither did.
        EXPECT_NE(isOffer, isAdvert) << "clock " << clock << ": " << events.dump() << "\n" << journey.describe();
        offers += isOffer;
        adverts += isAdvert;
        if (isAdvert) {
            // The card closes on a tap, and the chosen screen follows.
            journey.tapAt(240, 160, 1000);
            EXPECT_TRUE(journey.waitForScene("Store")) << "clock " << clock << "\n" << journey.describe();
        }
    }
    // Both outcomes must turn up among the six seeds, or the check in the loop would hold with one
    // branch never taken.
    EXPECT_GT(offers, 0);
    EXPECT_GT(adverts, 0);
}

TEST(RewardsJourney, OtherGamesThanEveryFifthLeadStraightOn) {
    Journey journey({"--clock", std::to_string(CLOCK_RATE_IT)});
    // Ten saved games make the next one the eleventh. The clock is the one that brings the offer
    // after the tenth, so the count alone makes the difference.
    comeBack(journey, 10);
    const Json events = playOneAndLeaveForTheStore(journey);
    EXPECT_FALSE(has(events, {{"ad", "interstitial"}})) << events.dump();
    EXPECT_TRUE(journey.waitForScene("Store")) << journey.describe();
}

TEST(RewardsJourney, YesToTheOfferPaysOnceAndOpensOnlyAWebStorePage) {
    struct Case {
        const char* storeUrl;
        bool isRated;
        bool isToast;
    };
    // The address decides what opens and what is said, never the pay: the balance and isBeenRated
    // checks below are the same for all three cases.
    for (const Case& c : {Case{"https://example.org/vorlan", true, false}, Case{"", false, true},
                          Case{"ftp://example.org/vorlan", false, false}}) {
        Journey journey({"--clock", std::to_string(CLOCK_RATE_IT), "--store-url", c.storeUrl});
        comeBack(journey, 9);
        playOneAndLeaveForTheStore(journey);
        ASSERT_EQ(journey.scene(), "RateIt") << journey.describe();
        const auto balance = journey.say("cash")["cash"].get<std::int64_t>();
        // Found once, before the first press, so that the later presses land on the same spot even
        // if the button is already on its way out.
        const auto yes = journey.findFrame(infoButtons::YES);
        ASSERT_TRUE(yes) << journey.describe();
        // An eager thumb: three presses before the offer has gone.
        for (int press = 0; press < 3; ++press) journey.tapAt(yes->x, yes->y, 0);
        ASSERT_TRUE(journey.waitForScene("Store")) << c.storeUrl << "\n" << journey.describe();
        const Json events = journey.say("events")["events"];
        // Three presses pay 250 together, not 750.
        EXPECT_EQ(journey.say("cash")["cash"], balance + 250) << c.storeUrl;
        EXPECT_EQ(journey.say("box profile")["box"]["isBeenRated"], true) << c.storeUrl;
        EXPECT_EQ(has(events, {{"rate", true}}), c.isRated) << c.storeUrl << ": " << events.dump();
        EXPECT_EQ(toasts(events).size(), c.isToast ? 1U : 0U) << c.storeUrl << ": " << events.dump();
    }
}

TEST(RewardsJourney, NoToTheOfferPaysNothingAndLeavesItOpen) {
    Journey journey({"--clock", std::to_string(CLOCK_RATE_IT)});
    comeBack(journey, 9);
    playOneAndLeaveForTheStore(journey);
    ASSERT_EQ(journey.scene(), "RateIt") << journey.describe();
    const auto balance = journey.say("cash")["cash"];
    // The back key serves as the refusal here; the way still leads on to the store.
    journey.say("key back");
    ASSERT_TRUE(journey.waitForScene("Store")) << journey.describe();
    EXPECT_EQ(journey.say("cash")["cash"], balance);
    // The flag stays false, where a yes sets it to true.
    EXPECT_EQ(journey.say("box profile")["box"]["isBeenRated"], false);
}

TEST(RewardsJourney, ARewardedVideoPaysItsCoinsOnceItHasPlayedAndNeedsAnAdvertisingKey) {
    for (const bool hasKey : {true, false}) {
        std::vector<std::string> flags;
        // The run with a key passes no flag and so relies on what Journey starts the game with.
        if (!hasKey) flags = {"--ad-key", ""};
        Journey journey(flags);
        comeBack(journey, 1);
        // Set after the restart, in the running game; otherwise the store's first visit would open
        // its help over the video button.
        journey.say("box profile isSeenHelpStore true");
        journey.tapFrame(infoButtons::PLAY, 0);
        ASSERT_TRUE(journey.waitUntil([&] { return journey.status() == 1; }, 10000)) << journey.describe();
        journey.play({250, 1.2, 6}, 3000);
        ASSERT_TRUE(journey.waitForOverlay("GamePlayResults", 90000)) << journey.describe();
        journey.wait(6000);
        journey.tapFrame(RESULTS_TO_STORE, 1000);
        ASSERT_TRUE(journey.waitForScene("Store")) << journey.describe();
        // Clears the events of the game just played, so that the list compared below can hold
        // exactly one notice.
        journey.say("events");
        const auto balance = journey.say("cash")["cash"].get<std::int64_t>();
        journey.tapFrame(infoButtons::VIDEO, 1000);
        if (!hasKey) {
            const Json notice{{"toast", journey.text("adsNotSupported")}};
            EXPECT_EQ(toasts(journey.say("events")["events"]), std::vector<Json>{notice});
            EXPECT_EQ(journey.say("cash")["cash"], balance);
            // Without a key nothing plays, so the checks of the pay below are for the other run.
            continue;
        }
        EXPECT_TRUE(has(journey.say("events")["events"], {{"ad", "incentivizedInterstitial"}}));
        // The card takes taps without closing while the video plays; then it closes by itself and pays.
        journey.tapAt(240, 160, 1000);
        // Still unpaid after the two waits of 1000 ms: the coins come with the end of the video,
        // not with its start or a tap.
        EXPECT_EQ(journey.say("cash")["cash"], balance);
        journey.wait(5000);
        EXPECT_EQ(journey.say("cash")["cash"], balance + 100);
        journey.wait(2000);
        // A second look after two more seconds shows that the 100 coins are paid once and don't go
        // on adding up.
        EXPECT_EQ(journey.say("cash")["cash"], balance + 100);
    }
}

TEST(RewardsJourney, ThePrivacyLinkOpensOnlyAWebPageAndAnEmptyOneSaysSo) {
    struct Case {
        const char* url;
        bool isOpened;
        bool isToast;
    };
    for (const Case& c : {Case{"https://example.org/privacy", true, false}, Case{"", false, true},
                          Case{"javascript:alert(1)", false, false}}) {
        Journey journey({"--privacy-url", c.url});
        // One game played is enough here, as the way to the link goes through the menu's options
        // and no run is started.
        comeBack(journey, 1);
        journey.tapFrame(infoButtons::OPTIONS);
        ASSERT_TRUE(journey.waitForOverlay("Options")) << journey.describe();
        journey.tapFrame(infoButtons::ABOUT);
        ASSERT_TRUE(journey.waitForOverlay("About")) << journey.describe();
        journey.say("events");
        journey.tapFrame(infoButtons::PADLOCK, 1000);
        const Json events = journey.say("events")["events"];
        // The event carries the address itself, so this also checks that the page opened is the
        // one configured. The javascript: case expects neither a page nor a notice.
        EXPECT_EQ(has(events, {{"url", c.url}}), c.isOpened) << c.url << ": " << events.dump();
        EXPECT_EQ(toasts(events).size(), c.isToast ? 1U : 0U) << c.url << ": " << events.dump();
    }
}

}  // namespace
}  // namespace vorlan::test
