/*
 * Checks how the game picks its language, loads that language's file and gives the text of a key.
 * The tests of loading write small files into a temporary folder and read them back through
 * Resources, so they don't depend on the texts the game ships. The rule they share is that a
 * lookup does not fail: where no text can be had, the key itself comes back.
 */
#include "lib/I18N.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/Folders.h"

namespace vorlan {
namespace {

class I18NTest : public ::testing::Test {
protected:
    // The folder must exist first, since an ofstream creates a file but not the folders above it.
    I18NTest() { std::filesystem::create_directories(folder / "languages"); }

    void write(std::string_view code, std::string_view content) {
        std::ofstream(folder / I18N::pathOf(code), std::ios::binary) << content;
    }

    // Declared before the resources, which take its path when they are built.
    test::TempDir folder;
    Resources resources{{folder.path()}};
};

TEST(I18N, ChoosesTheSavedLanguageElseTheDevicesElseEnglish) {
    struct Case {
        std::optional<std::string_view> saved;
        std::string_view locale;
        std::string_view language;
    };
    // A saved choice decides even when it is not usable: "it" saved on a French device gives
    // English, not French.
    for (const auto& [saved, locale, language] : {
             Case{std::nullopt, "pt_BR.UTF-8", "pt"},
             {std::nullopt, "zh_CN", "zh"},
             {std::nullopt, "it_IT", "en"},
             {std::nullopt, "C", "en"},
             {std::nullopt, "de_DE@euro", "de"},
             {std::nullopt, "", "en"},
             {"ja", "pt_BR.UTF-8", "ja"},
             {"it", "fr_FR", "en"},
             {"", "ru_RU", "en"},
         }) {
        EXPECT_EQ(I18N::chooseLanguage(saved, Locale::parse(locale)), language)
            << "saved " << saved.value_or("(none)") << ", locale " << locale;
    }
}

TEST_F(I18NTest, GivesTheTextOfAKeyAndTheKeyItselfWhenTheFileLacksIt) {
    write("en", R"({"store": "Store", "count": 3})");
    const I18N texts(resources, std::nullopt, Locale::parse("en_GB"));
    EXPECT_EQ(texts.getString("store"), "Store");
    EXPECT_EQ(texts.getString("quit"), "quit");
    EXPECT_EQ(texts.getString("count"), "count") << "a value that is not a text is no text";
}

TEST_F(I18NTest, ShowsEveryKeyWhenTheFileIsMissingOrBroken) {
    // Besides cut-off JSON, the cases hold an array and a bare string: both are valid JSON, but
    // neither maps keys to texts. Each write replaces the file of the round before.
    for (std::string_view content : {"", "{\"store\": \"Loja\"", "[\"store\", \"Loja\"]", "\"Loja\"", "{\"st"}) {
        write("pt", content);
        const I18N texts(resources, "pt", Locale::parse("pt_BR"));
        EXPECT_EQ(texts.getString("store"), "store") << "file " << content;
        // The language asked for stays in force although its file gave nothing.
        EXPECT_EQ(texts.language(), "pt");
    }
    const I18N missing(resources, "de", Locale::parse("de_DE"));
    EXPECT_EQ(missing.getString("store"), "store");
}

TEST_F(I18NTest, AReloadMakesEveryLaterTextThatLanguagesAndForgetsTheOld) {
    write("en", R"({"store": "Store", "quit": "Quit?"})");
    write("ja", R"({"store": "ショップ"})");
    I18N texts(resources, std::nullopt, Locale::parse("C"));
    texts.reloadLanguage("ja");
    EXPECT_EQ(texts.language(), "ja");
    EXPECT_EQ(texts.getString("store"), "ショップ");
    // The English file has "quit" and the Japanese one lacks it. The key comes back, so neither
    // the old texts nor English fill a gap.
    EXPECT_EQ(texts.getString("quit"), "quit");
}

TEST_F(I18NTest, AReloadWithACodeThatNamesNoFileOfTheFolderShowsTheKeys) {
    write("en", R"({"store": "Store"})");
    // Holds a valid table outside the languages folder, with a text unlike the key, so that
    // reading it would show.
    std::ofstream(folder / "secret.txt") << R"({"store": "leaked"})";
    I18N texts(resources, std::nullopt, Locale::parse("en_US"));
    for (std::string_view code : {"it", "../secret", "", "en/../../secret"}) {
        texts.reloadLanguage(code);
        EXPECT_EQ(texts.getString("store"), "store") << "code " << code;
    }
}

TEST(I18N, FillsEveryBlankWithTheValue) {
    struct Case {
        std::string_view text, blank, value, filled;
    };
    for (const auto& [text, blank, value, filled] : {
             // The last case puts in a value that contains the blank itself: the search must go on
             // behind the inserted text, or "xxxx" would be filled again and again.
             Case{"xx to go", "xx", "12", "12 to go"},
             {"xx of xx", "xx", "3", "3 of 3"},
             {"Share on xxx: sign in to xxx", "xxx", "twitter", "Share on twitter: sign in to twitter"},
             {"no blank", "xx", "5", "no blank"},
             {"xx", "xx", "xxxx", "xxxx"},
         }) {
        EXPECT_EQ(I18N::fill(std::string(text), blank, value), filled) << text;
    }
}

}  // namespace
}  // namespace vorlan
