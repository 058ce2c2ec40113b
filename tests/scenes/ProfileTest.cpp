#include "vorlan/controller/scenes/ranking/ProfileName.h"

#include <gtest/gtest.h>

namespace vorlan {
namespace {

TEST(Profile, CleansMarksOutOfANameAndKeepsEveryScript) {
    struct Case {
        std::string_view typed;
        std::string_view cleaned;
    };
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

}  // namespace
}  // namespace vorlan
