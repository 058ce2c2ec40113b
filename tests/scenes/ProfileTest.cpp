/*
 * Checks how a typed player name is cleaned, cut and confirmed, with tables of plain inputs and
 * results, and then how the name screen looks when a first start brings it up. The three name
 * functions need no game; only the last test builds one.
 */
#include "MenuGame.h"
#include "engine/display/Text.h"
#include "engine/widgets/TextField.h"
#include "vorlan/business/Status.h"
#include "vorlan/controller/scenes/ranking/ProfileName.h"

#include <gtest/gtest.h>

#include <functional>

namespace vorlan {
namespace {

TEST(Profile, CleansMarksOutOfANameAndKeepsEveryScript) {
    struct Case {
        std::string_view typed;
        std::string_view cleaned;
    };
    // Marks and spaces at the ends vanish, while a mark between letters becomes a space so that
    // the words stay apart. A name made of marks alone comes out empty.
    for (const auto& [typed, cleaned] : {
             Case{"  Ana!", "Ana"},
             Case{"Ana(Bo", "Ana Bo"},
             Case{"Ana^Bo", "Ana Bo"},
             Case{"a.b-c_d@e", "a.b-c_d@e"},
             Case{"Дмитрий", "Дмитрий"},
             Case{"さくら", "さくら"},
             Case{"!?#", ""},
         }) {
        EXPECT_EQ(cleanName(typed), cleaned) << typed;
    }
}

TEST(Profile, CutsANameToFifteenBytesWithoutSplittingALetter) {
    struct Case {
        std::string_view typed;
        std::string_view cut;
    };
    // The limit counts bytes, not letters: each kana takes three, so five of them fill the 15
    // exactly and the sixth is dropped.
    for (const auto& [typed, cut] : {
             Case{"abcdefghijklmnop", "abcdefghijklmno"},
             Case{"abcdefghijklmno", "abcdefghijklmno"},
             Case{"abcdefghijklmnДа", "abcdefghijklmn"},  // "Д" would be split at byte 15
             Case{"さくらさくら", "さくらさく"},
         }) {
        EXPECT_EQ(cutName(typed), cut) << typed;
    }
}

TEST(Profile, ConfirmsAShortOrPlaceholderNameAsOneOfTheGamesMaking) {
    struct Case {
        std::string_view typed;
        std::string_view saved;
    };
    // The name is cleaned before its length is judged: " !Al! " becomes "Al", which is too short,
    // and is replaced by "vrn" and the number passed in. "Да" has two letters as well but four
    // bytes, and is kept.
    for (const auto& [typed, saved] : {
             Case{"", "vrn1800000000"},
             Case{"Al", "vrn1800000000"},
             Case{"Your name", "vrn1800000000"},
             Case{" !Al! ", "vrn1800000000"},
             Case{"Ana", "Ana"},
             Case{"Да", "Да"},
             Case{" Ana Lima! ", "Ana Lima"},
         }) {
        EXPECT_EQ(confirmedName(typed, "Your name", 1800000000), saved) << typed;
    }
}

TEST(Profile, OverTheWhiteGroundOfTheBootEveryTextIsInk) {
    test::MenuGame field;
    field.open(scene::LOADING_GAME_IN);
    field.run(500);
    ASSERT_EQ(field.overlay(), scene::PROFILE) << "a first start asks for the name";
    int texts = 0;
    const std::function<void(const Group&)> look = [&](const Group& group) {
        for (std::size_t k = 0; k < group.numChildren(); ++k) {
            const DisplayObject& child = group.child(k);
            if (dynamic_cast<const TextField*>(&child) != nullptr) continue;  // on its own light ground
            if (const auto* text = dynamic_cast<const Text*>(&child)) {
                const Color& color = text->style().color;
                // The weights add up to 1, so an even grey keeps its own value: 0.3 passes as ink
                // and 0.5 does not.
                EXPECT_LT(0.3 * color.r + 0.59 * color.g + 0.11 * color.b, 0.35) << text->text();
                ++texts;
            } else if (const auto* inner = dynamic_cast<const Group*>(&child)) {
                look(*inner);
            }
        }
    };
    look(field.engine.scenes().overlay()->view());
    // Without this count the test would pass on a screen where the walk met no text.
    EXPECT_GE(texts, 3) << "the country's title and its two names";
}

}  // namespace
}  // namespace vorlan
