/*
 * Tests the game's advertising logic against a scripted service and a clock that the test moves.
 * Calls to `show` or `showRewarded` go down to the service, while events go the other way, through
 * the listener that the service received at `init`, on to the game's callback. The fixture records
 * the requests, the shows, the phases passed on and the toasts, and the tests compare these lists.
 * Time matters for the watchdog that waits for an accepted ad to appear.
 */
#include "engine/data/Boxes.h"
#include "engine/devices/Ads.h"
#include "support/FakeDevices.h"
#include "support/Playfield.h"
#include "vorlan/business/AdsGame.h"
#include "vorlan/business/Game.h"
#include "vorlan/persistence/Persistence.h"

#include <gtest/gtest.h>

#include <set>

namespace vorlan::test {
namespace {

/// A service that shows what it is told and reports only what the test makes it report.
class ScriptedAds : public Ads {
public:
    void init(const std::string&, std::function<void(const AdEvent&)> listener) override {
        // Kept so that a test can play the service and send events itself. The parameter hides the
        // member of the same name, hence `this->`.
        this->listener = std::move(listener);
    }
    bool isLoaded(const std::string& type) const override { return loaded.contains(type); }
    void load(const std::string& type) override { requested.push_back(type); }
    void show(const std::string& type) override { shown.push_back(type); }

    std::function<void(const AdEvent&)> listener;
    std::set<std::string> loaded;
    std::vector<std::string> requested;
    std::vector<std::string> shown;
};

struct AdsField : Playfield {
    explicit AdsField(std::string key = "key")
        : game(
              [this] {
                  return GameDevices{engine, calendar, audio, http, boxes, outside, Locale::parse("en_US"), {}, &ads};
              }(),
              GameSettings{
                  .adKey = std::move(key), .scorePass = "score pass phrase 20", .cashPass = "cash pass phrase 20c"}) {
        // Keeps the toasts and drops other kinds of report.
        engine.setReporter([this](const std::string& kind, const std::string& what) {
            if (kind == "toast") toasts.push_back(what);
        });
        game.controller.init();
        // Starts from cleared data before the ads are set up, so that each test sees the same
        // settings.
        game.controller.getData().clear();
        game.ads.init();
        game.globals_adCallbackListener = [this](const AdEvent& event) { heard.push_back(event.phase); };
    }

    QuietAudio audio;
    SilentHttp http;
    MemoryStorage storage;
    StillCalendar calendar;
    ListedOutside outside;
    ScriptedAds ads;
    Boxes boxes{storage};
    std::vector<std::string> toasts;
    std::vector<std::string> heard;
    // Declared last because its initializer takes the devices above, which must exist by then; it
    // is also destroyed before them.
    Game game;
};

TEST(AdsGame, TheServiceAsksForBothKindsWhenReadyAndEachAgainAfterItCloses) {
    AdsField field;
    ASSERT_TRUE(field.ads.listener);
    field.ads.listener({.phase = "init"});
    EXPECT_EQ(field.ads.requested, (std::vector<std::string>{AD_INTERSTITIAL, AD_REWARDED}));
    // An ad that closes is used up, so its kind is requested again, which makes three requests in
    // all.
    field.ads.listener({.phase = "hidden", .type = AD_REWARDED});
    EXPECT_EQ(field.ads.requested.back(), AD_REWARDED);
    EXPECT_EQ(field.ads.requested.size(), 3u);
    EXPECT_EQ(field.heard, (std::vector<std::string>{"init", "hidden"}));
}

TEST(AdsGame, InterstitialsFollowTheSettingAndWhatIsLoaded) {
    struct Case {
        bool enabled;
        bool loaded;
        bool shows;
    };
    // With ads enabled but none loaded, nothing shows and a load is requested. With ads disabled,
    // neither happens, although an ad is ready.
    for (auto [enabled, loaded, shows] : {Case{true, true, true}, {true, false, false}, {false, true, false}}) {
        AdsField field;
        field.game.controller.getData().setProfile("ads", enabled);
        if (loaded) field.ads.loaded.insert(AD_INTERSTITIAL);
        EXPECT_EQ(field.game.ads.show(), shows) << enabled << loaded;
        EXPECT_EQ(field.ads.shown.size(), shows ? 1u : 0u);
        EXPECT_EQ(!field.ads.requested.empty(), enabled && !loaded) << enabled << loaded;
    }
}

TEST(AdsGame, AnAdThatNeverComesEndsInABugAfterASecond) {
    AdsField field;
    field.ads.loaded.insert(AD_REWARDED);
    ASSERT_TRUE(field.game.ads.showRewarded());
    // The watchdog runs for 1000 ms: nothing at 900, then the event and the toast by 1100.
    field.run(900);
    EXPECT_TRUE(field.heard.empty());
    field.run(200);
    EXPECT_EQ(field.heard, std::vector<std::string>{"bug"});
    EXPECT_EQ(field.toasts, std::vector<std::string>{field.game.i18n.getString("adsCantShow")});
}

TEST(AdsGame, AnAdOnScreenStopsTheWatchdogAndANewShowReplacesIt) {
    AdsField field;
    field.ads.loaded = {AD_REWARDED, AD_INTERSTITIAL};
    ASSERT_TRUE(field.game.ads.showRewarded());
    field.run(600);
    ASSERT_TRUE(field.game.ads.show());
    // The first watchdog would have ended at 1000 ms. It is now 1200, and the second, started at
    // 600, has until 1600.
    field.run(600);
    EXPECT_TRUE(field.heard.empty()) << "the first watchdog was replaced";
    field.ads.listener({.phase = "displayed", .type = AD_INTERSTITIAL});
    // Runs well past 1600 ms, so a watchdog still alive would have added a `bug`.
    field.run(2000);
    EXPECT_EQ(field.heard, std::vector<std::string>{"displayed"});
}

TEST(AdsGame, RefusalsSayWhy) {
    struct Case {
        const char* key;
        const char* toast;
    };
    // An empty key means that ads are not supported; with a key, the refusal comes from having no
    // ad loaded.
    for (auto [key, toast] : {Case{"", "adsNotSupported"}, {"key", "adsCantShow"}}) {
        AdsField field(key);
        EXPECT_FALSE(field.game.ads.showRewarded()) << key;
        EXPECT_EQ(field.toasts, std::vector<std::string>{field.game.i18n.getString(toast)}) << key;
    }
    AdsField field;
    // This refusal comes from the service as an event, so it is both shown as a toast and passed
    // on to the callback.
    field.ads.listener({.phase = "validationExceededQuota", .type = AD_REWARDED});
    EXPECT_EQ(field.toasts, std::vector<std::string>{field.game.i18n.getString("adsLimit")});
    EXPECT_EQ(field.heard, std::vector<std::string>{"validationExceededQuota"});
}

}  // namespace
}  // namespace vorlan::test
