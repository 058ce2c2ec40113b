#include "engine/input/TouchEvent.h"
#include "platform/ads/CardAds.h"
#include "support/Playfield.h"

#include <gtest/gtest.h>

namespace vorlan::test {
namespace {

struct CardField {
    explicit CardField(const std::string& key = "key") {
        ads.init(key, [this](const AdEvent& event) { heard.push_back(event.phase + " " + event.type.value_or("")); });
        field.frame();
        field.frame();
    }
    void loadAndShow(const char* type) {
        ads.load(type);
        field.frame();
        field.frame();
        ASSERT_TRUE(ads.isLoaded(type));
        ads.show(type);
        field.frame();
        field.frame();
    }

    Playfield field;
    CardAds ads{field.engine, [] { return "A tip"; }};
    std::vector<std::string> heard;
};

TEST(CardAds, AnInterstitialClosesOnATap) {
    CardField card;
    EXPECT_EQ(card.heard, std::vector<std::string>{"init "});
    card.loadAndShow(AD_INTERSTITIAL);
    EXPECT_TRUE(card.ads.isShowing());
    EXPECT_FALSE(card.ads.isLoaded(AD_INTERSTITIAL));
    card.field.run(10000);
    EXPECT_TRUE(card.ads.isShowing()) << "it waits for the player";
    card.field.tap({240, 160});
    EXPECT_FALSE(card.ads.isShowing());
    EXPECT_EQ(card.heard, (std::vector<std::string>{"init ", "displayed interstitial", "hidden interstitial"}));
}

TEST(CardAds, ARewardedCardIgnoresTapsAndClosesAfterFiveSeconds) {
    CardField card;
    card.loadAndShow(AD_REWARDED);
    card.field.tap({240, 160});
    card.field.run(4800);
    EXPECT_TRUE(card.ads.isShowing());
    card.field.run(300);
    EXPECT_FALSE(card.ads.isShowing());
    EXPECT_EQ(card.heard,
              (std::vector<std::string>{"init ", "displayed incentivizedInterstitial",
                                        "playbackBegan incentivizedInterstitial", "hidden incentivizedInterstitial"}));
}

TEST(CardAds, AnEmptyKeyStartsNothing) {
    CardField card("");
    card.ads.load(AD_INTERSTITIAL);
    card.field.run(100);
    EXPECT_TRUE(card.heard.empty());
    EXPECT_FALSE(card.ads.isLoaded(AD_INTERSTITIAL));
}

}  // namespace
}  // namespace vorlan::test
