#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "engine/input/TouchEvent.h"
#include "platform/ads/CardAds.h"
#include "support/Playfield.h"

#include <gtest/gtest.h>

#include <set>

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
    /// The words the card shows now, with their alpha.
    std::vector<std::pair<std::string, double>> words() {
        std::vector<std::pair<std::string, double>> found;
        const Group& layer = field.engine.systemLayer();
        if (layer.numChildren() == 0) return found;
        const auto& card = dynamic_cast<const Group&>(layer.child(layer.numChildren() - 1));
        for (std::size_t k = 0; k < card.numChildren(); ++k) {
            if (const auto* text = dynamic_cast<const Text*>(&card.child(k)))
                found.emplace_back(text->text(), text->alpha);
        }
        return found;
    }

    Playfield field;
    CardAds ads{field.engine, [] { return CardTexts{"A title", "A tip", "Tap to close"}; }};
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

TEST(CardAds, AnInterstitialSaysWhatItIsAndBlinksHowToCloseIt) {
    CardField card;
    card.loadAndShow(AD_INTERSTITIAL);
    auto words = card.words();
    ASSERT_EQ(words.size(), 3U);
    EXPECT_EQ(words[0].first, "A title");
    EXPECT_EQ(words[1].first, "A tip");
    EXPECT_EQ(words[2].first, "Tap to close");
    std::set<double> hintAlphas;
    for (int k = 0; k < 8; ++k) {
        card.field.run(300);
        hintAlphas.insert(card.words().at(2).second);
    }
    EXPECT_GE(hintAlphas.size(), 2U) << "the hint blinks";
}

TEST(CardAds, ARewardedCardPromisesNoTapItWouldIgnore) {
    CardField card;
    card.loadAndShow(AD_REWARDED);
    const auto words = card.words();
    ASSERT_EQ(words.size(), 2U);
    EXPECT_EQ(words[0].first, "A title");
    EXPECT_EQ(words[1].first, "A tip");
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
