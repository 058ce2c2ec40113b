/*
 * Shows ad cards on a simulated playfield and checks when they close, which events they report and
 * which words they carry. CardField starts the ads with a listener that records events as strings,
 * then steps the field frame by frame so that loading and showing can take effect. Taps and
 * elapsed time go through the field, while the words are read from the display tree of the
 * engine's system layer.
 */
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
    explicit CardField(const std::string& key = "key", int width = 960, int height = 640) : field(width, height) {
        // Each event becomes its phase, a space and its type. An event without a type keeps the
        // space, hence the "init " that the tests expect.
        ads.init(key, [this](const AdEvent& event) { heard.push_back(event.phase + " " + event.type.value_or("")); });
        field.frame();
        field.frame();
    }
    void loadAndShow(const char* type) {
        ads.load(type);
        field.frame();
        field.frame();
        // A failed ASSERT returns from this helper only, and the calling test goes on.
        ASSERT_TRUE(ads.isLoaded(type));
        ads.show(type);
        field.frame();
        field.frame();
    }
    /// The words the card shows now, with their alpha and where they stand on the stage.
    struct Word {
        std::string text;
        double alpha;
        Bounds box;
    };
    std::vector<Word> words() {
        std::vector<Word> found;
        const Group& layer = field.engine.systemLayer();
        if (layer.numChildren() == 0) return found;
        // The last child is drawn on top, and that is taken to be the card. With nothing in the
        // layer the list stays empty.
        collect(layer.child(layer.numChildren() - 1), found);
        return found;
    }
    static void collect(const DisplayObject& object, std::vector<Word>& found) {
        if (const auto* text = dynamic_cast<const Text*>(&object)) {
            found.push_back({text->text(), text->alpha, text->stageBounds()});
        } else if (const auto* group = dynamic_cast<const Group*>(&object)) {
            // Children are visited in drawing order, depth first, so the tests can rely on title,
            // tip and hint coming at 0, 1 and 2.
            for (std::size_t k = 0; k < group->numChildren(); ++k) collect(group->child(k), found);
        }
    }

    // Must stay above the ads: they are built from its engine, and members are destroyed in
    // reverse order, so the engine outlives them.
    Playfield field;
    CardAds ads{field.engine, [] { return CardTexts{"A title", "A tip", "Tap to close"}; }};
    std::vector<std::string> heard;
};

TEST(CardAds, AnInterstitialClosesOnATap) {
    CardField card;
    EXPECT_EQ(card.heard, std::vector<std::string>{"init "});
    card.loadAndShow(AD_INTERSTITIAL);
    EXPECT_TRUE(card.ads.isShowing());
    // Showing uses up the loaded ad, so another needs a new load.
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
    // Times are in milliseconds. The card is still up after 4800, and 300 more carry it past the
    // 5000 at which it closes.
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
    EXPECT_EQ(words[0].text, "A title");
    EXPECT_EQ(words[1].text, "A tip");
    EXPECT_EQ(words[2].text, "Tap to close");
    // A set keeps distinct values only: eight looks 300 ms apart must find at least two different
    // alphas.
    std::set<double> hintAlphas;
    for (int k = 0; k < 8; ++k) {
        card.field.run(300);
        hintAlphas.insert(card.words().at(2).alpha);
    }
    EXPECT_GE(hintAlphas.size(), 2U) << "the hint blinks";
}

TEST(CardAds, ARewardedCardPromisesNoTapItWouldIgnore) {
    CardField card;
    card.loadAndShow(AD_REWARDED);
    const auto words = card.words();
    ASSERT_EQ(words.size(), 2U);
    EXPECT_EQ(words[0].text, "A title");
    EXPECT_EQ(words[1].text, "A tip");
}

TEST(CardAds, EveryWordStaysOnAShortWideScreen) {
    // The shapes widen from 1.5 to 1.78 and 2.22 times the height. Only the top and bottom of each
    // word are checked.
    for (const auto& [width, height] : {std::pair{960, 640}, {1280, 720}, {1600, 720}}) {
        CardField card("key", width, height);
        card.loadAndShow(AD_INTERSTITIAL);
        const Bounds visible = card.field.engine.stage().visibleArea();
        const auto words = card.words();
        ASSERT_EQ(words.size(), 3U);
        for (const auto& word : words) {
            EXPECT_GE(word.box.yMin, visible.yMin) << word.text << " at " << width << " x " << height;
            EXPECT_LE(word.box.yMax, visible.yMax) << word.text << " at " << width << " x " << height;
        }
    }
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
