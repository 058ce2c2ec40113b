/*
 * Checks PangoTextRasterizer in two ways: inspect reports facts on a laid-out text, such as
 * missing glyphs, font families, direction and line count, while render returns pixels that the
 * tests measure. The measuring helpers take a pixel as part of the letter when its alpha is above
 * 128, and give -1 when they find none. The suite shares one rasterizer, and the tests pass the
 * style they need with each call.
 */
#include "platform/text/PangoTextRasterizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "lib/Countries.h"
#include "lib/I18N.h"
#include "support/Folders.h"

namespace vorlan::test {

namespace {

constexpr Color WHITE{1, 1, 1, 1};
constexpr Color BLACK{0, 0, 0, 1};

struct Pixel {
    int r, g, b, a;
};

// Does not check its range: x and y must lie inside the picture. Rows follow each other without
// padding, so in a picture 10 wide the pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
Pixel at(const TextPicture& picture, int x, int y) {
    const std::uint8_t* p = picture.rgba.data() + (std::size_t(y) * std::size_t(picture.width) + std::size_t(x)) * 4;
    return {p[0], p[1], p[2], p[3]};
}

/// The mean column of the opaque pixels of a row, or -1 when it has none.
double meanOpaqueColumn(const TextPicture& picture, int y) {
    double sum = 0;
    int count = 0;
    for (int x = 0; x < picture.width; ++x) {
        if (at(picture, x, y).a > 128) {
            sum += x;
            ++count;
        }
    }
    return count ? sum / count : -1;
}

int firstOpaqueColumn(const TextPicture& picture) {
    for (int x = 0; x < picture.width; ++x)
        for (int y = 0; y < picture.height; ++y)
            if (at(picture, x, y).a > 128) return x;
    return -1;
}

class PangoText : public ::testing::Test {
protected:
    // gtest builds a new fixture object for each test, so the rasterizer is static, made before
    // the first test and deleted after the last.
    static void SetUpTestSuite() { rasterizer_ = new PangoTextRasterizer(); }
    static void TearDownTestSuite() {
        delete rasterizer_;
        rasterizer_ = nullptr;
    }
    PangoTextRasterizer& text() { return *rasterizer_; }

    static PangoTextRasterizer* rasterizer_;
};

PangoTextRasterizer* PangoText::rasterizer_ = nullptr;

TEST_F(PangoText, DrawsEveryScriptOfTheGameWithoutAMissingGlyph) {
    for (const char* words : {
             "Defend the star! 1,234º",
             "Защити звезду",
             "星を守れ、ミッション",
             "保卫星星",
             "대한민국",
             "المملكة العربية السعودية",
             "भारत",
             "ประเทศไทย",
             "ישראל",
             "Ελλάδα",
             "საქართველო",
             "Հայաստան",
             "ኢትዮጵያ",
             "বাংলাদেশ",
             "ශ්‍රී ලංකාව",
             "ދިވެހިރާއްޖެ",
             "ព្រះរាជាណាចក្រកម្ពុជា",
             "ລາວ",
             "မြန်မာ",
             "འབྲུག་ཡུལ་",
             "\xEF\xBF\xBD",
         }) {
        const TextStyle style{.size = 14};
        EXPECT_EQ(text().inspect(words, style).unknownGlyphs, 0) << words;
        const TextPicture picture = text().render(words, style, 1);
        // A count of unknown glyphs would also be 0 for an empty picture, so the rendered bytes
        // are looked at too.
        EXPECT_TRUE(std::any_of(picture.rgba.begin(), picture.rgba.end(), [](auto byte) { return byte > 0; })) << words;
    }
}

TEST_F(PangoText, DrawsEveryTextOfEveryLanguageAndEveryCountrysOwnNameWithoutAMissingGlyph) {
    const TextStyle style{.size = 14};
    for (std::string_view code : I18N::LANGUAGES) {
        std::ifstream file(test::shareDir() / I18N::pathOf(code), std::ios::binary);
        // With exceptions off, a missing or broken file gives a discarded value, which fails the
        // is_object check with the language code.
        const auto texts = nlohmann::json::parse(file, nullptr, false);
        ASSERT_TRUE(texts.is_object()) << code;
        for (const auto& [key, words] : texts.items()) {
            EXPECT_EQ(text().inspect(words.get<std::string>(), style).unknownGlyphs, 0) << code << ": " << key;
        }
    }
    for (const CountryRecord& country : Countries::getAllCountries()) {
        EXPECT_EQ(text().inspect(country.nameOriginal, style).unknownGlyphs, 0) << country.code;
    }
}

TEST_F(PangoText, GivesHanCharactersJapaneseShapesBesideKanaAndChineseOnesElsewhere) {
    struct Case {
        const char* words;
        const char* hanFamily;
    };
    for (auto [words, hanFamily] : {Case{"日本のゲーム", "M PLUS 1"}, {"中国游戏", "WenQuanYi Micro Hei"}}) {
        const auto families = text().inspect(words, {}).families;
        EXPECT_NE(std::find(families.begin(), families.end(), hanFamily), families.end()) << words;
    }
    // The whole list is compared, so no fallback family may appear for plain Latin text.
    EXPECT_EQ(text().inspect("Vorlan", {}).families, std::vector<std::string>{"Play"}) << "the game's face";
}

TEST_F(PangoText, JoinsArabicAndReadsItFromTheRight) {
    const auto facts = text().inspect("مرحبا", {});
    EXPECT_TRUE(facts.rightToLeft);
    EXPECT_FALSE(text().inspect("Hello", {}).rightToLeft);
    // The same letters kept apart by zero-width non-joiners take their wider isolated forms.
    const int joined = text().render("ببب", {.size = 20}, 1).width;
    const int apart = text().render("ب\u200Cب\u200Cب", {.size = 20}, 1).width;
    EXPECT_LT(joined, apart);
}

TEST_F(PangoText, DrawsBadBytesAndControlsAsTheReplacementMark) {
    const std::string mark = "\xEF\xBF\xBD";
    struct Case {
        std::string bytes;
        int marks;
    };
    for (const auto& [bytes, marks] : {
             Case{"\xFF", 1},
             {"\x01", 1},
             {"\t", 1},
             {"\x7F", 1},
             {"\xC2\x85", 1},          // a control of the second block
             {"\xE2\x82", 1},          // cut short
             {"\xC0\xAF", 2},          // an overlong slash
             {"\xED\xA0\x80", 3},      // a surrogate
             {"\xF4\x90\x80\x80", 4},  // beyond the last code point
         }) {
        // The bytes must look exactly like that many written marks: the cut-short E2 82 has to
        // match a, one mark, b, and C0 AF has to match a, two marks, b.
        std::string expected = "a";
        for (int i = 0; i < marks; ++i) expected += mark;
        EXPECT_EQ(text().render("a" + bytes + "b", {}, 2).rgba, text().render(expected + "b", {}, 2).rgba)
            << marks << " marks from " << bytes.size() << " bytes";
    }
    // Guards the loop above: if the mark drew nothing, its comparisons could hold without showing
    // a thing.
    EXPECT_NE(text().render("a" + mark + "b", {}, 2).rgba, text().render("ab", {}, 2).rgba);
    EXPECT_EQ(text().inspect("one\ntwo", {}).lines, 2) << "a line break is kept";
}

TEST_F(PangoText, NeverReadsMarkup) {
    // Read as markup, the text would be a bold x of nearly the same width; read as plain text it
    // is eight characters against one.
    EXPECT_GT(text().render("<b>x</b>", {}, 1).width, text().render("x", {}, 1).width + 20);
    // An unclosed tag is an error to Pango's markup parser, so it has to be taken as plain text
    // too.
    EXPECT_EQ(text().inspect("<span", {}).unknownGlyphs, 0);
}

TEST_F(PangoText, WrapsAtTheWidthInPoints) {
    const char* words = "a long sentence that cannot fit on a single line";
    EXPECT_EQ(text().inspect(words, {}).lines, 1);
    const TextStyle narrow{.size = 12, .width = 100};
    EXPECT_GT(text().inspect(words, narrow).lines, 2);
    // Drawn at scale 2, yet pointWidth is in points, so it is held against 100 and not 200.
    const TextPicture picture = text().render(words, narrow, 2);
    EXPECT_GT(picture.pointWidth, 100);
    EXPECT_LT(picture.pointWidth, 110) << "only the outline and slant stand out of the width";
}

TEST_F(PangoText, AlignsWithinTheWidth) {
    struct Case {
        TextAlign align;
        double from;
        double to;
    };
    for (auto [align, from, to] :
         {Case{TextAlign::LEFT, 0, 0.1}, {TextAlign::CENTER, 0.4, 0.5}, {TextAlign::RIGHT, 0.8, 0.95}}) {
        const TextPicture picture = text().render("ab", {.size = 12, .width = 200, .align = align}, 1);
        // The start as a share of the picture: a word 20 wide in 200 begins at 90 when centred,
        // 0.45, and at 180 on the right, 0.9.
        const double start = double(firstOpaqueColumn(picture)) / picture.width;
        EXPECT_GE(start, from) << int(align);
        EXPECT_LE(start, to) << int(align);
    }
}

TEST_F(PangoText, DrawsAtTheScreensResolution) {
    const TextPicture small = text().render("Score", {.size = 12}, 1);
    const TextPicture sharp = text().render("Score", {.size = 12}, 3);
    // Three times the scale gives three times the pixels, with 6 of slack for rounding, while the
    // size in points stays the same.
    EXPECT_NEAR(sharp.width, 3 * small.width, 6);
    EXPECT_NEAR(sharp.pointWidth, small.pointWidth, 2);
    EXPECT_NEAR(sharp.pointHeight, small.pointHeight, 2);
}

TEST_F(PangoText, SlantsTheTopOfEachLetterForward) {
    const TextPicture picture = text().render("l", {.size = 40}, 1);
    int top = 0;
    while (top < picture.height && meanOpaqueColumn(picture, top) < 0) ++top;
    int bottom = picture.height - 1;
    while (bottom > 0 && meanOpaqueColumn(picture, bottom) < 0) --bottom;
    // The bottom rows hold the shadow, which lies straight under the letter; compare well inside the stroke.
    const int span = bottom - top;
    // With a span of 40 the rows are top + 5 and bottom - 10, and the upper one must lie more than
    // 3.4 columns to the right.
    EXPECT_GT(meanOpaqueColumn(picture, top + span / 8) - meanOpaqueColumn(picture, bottom - span / 4),
              0.17 * span / 2);
}

TEST_F(PangoText, OutlinesLightTextInInkAndDarkTextInCream) {
    struct Case {
        Color color;
        bool darkOutline;
    };
    for (auto [color, darkOutline] : {Case{WHITE, true}, {{1, 0.8, 0.2, 1}, true}, {BLACK, false}}) {
        const TextPicture picture = text().render("O", {.size = 40, .color = color}, 1);
        // Sums of red, green and blue run from 0 to 765, so both start at the far end and the
        // opaque pixels narrow them.
        int darkest = 765;
        int lightest = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const Pixel pixel = at(picture, x, y);
                if (pixel.a < 250) continue;
                darkest = std::min(darkest, pixel.r + pixel.g + pixel.b);
                lightest = std::max(lightest, pixel.r + pixel.g + pixel.b);
            }
        }
        // White sums to 765 and the yellow to 510, so a pixel below 150 cannot have the fill's own
        // colour.
        if (darkOutline)
            EXPECT_LT(darkest, 150) << color.r << "," << color.g << "," << color.b;
        else
            EXPECT_GT(lightest, 550) << "black text";
    }
}

TEST_F(PangoText, FadesTheFillFromItsColourToCreamDownwards) {
    const TextPicture picture = text().render("I", {.size = 60, .color = WHITE}, 1);
    const int x = int(meanOpaqueColumn(picture, picture.height / 2));
    int top = 0;
    while (at(picture, x, top).b < 250 && top < picture.height / 2) ++top;
    EXPECT_LT(top, picture.height / 2) << "the top of the stroke is white";
    Pixel lowest{};
    // Rows run downwards and the last match wins, so this ends at the lowest pixel with full red.
    // Blue tells white from cream.
    for (int y = picture.height / 2; y < picture.height; ++y)
        if (at(picture, x, y).r > 250) lowest = at(picture, x, y);
    EXPECT_LT(lowest.b, 200) << "it ends in cream";
}

TEST_F(PangoText, IsTheSameEachTime) {
    const TextStyle style{.size = 16, .color = {1, 0.9, 0.5, 1}};
    EXPECT_EQ(text().render("BEST: 126,400", style, 2).rgba, text().render("BEST: 126,400", style, 2).rgba);
}

}  // namespace

}  // namespace vorlan::test
