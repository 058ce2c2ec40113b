/*
 * Compares the shipped language files with the list of text keys, and the list with the places
 * that use it: the game's sources, the keys composed from a stem and a number, the store's goods
 * and the server's errors. The files are mostly parsed straight from disk, so that a broken one is
 * reported by name instead of being hidden by the fallback to the key. Keys and blanks must agree
 * across the languages, because the code asks for the same key and fills the same blanks in each
 * of them.
 */
#include "lib/TextKeys.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "lib/I18N.h"
#include "support/Folders.h"

namespace vorlan {
namespace {

namespace fs = std::filesystem;

// A file that can't be opened gives an empty text, not an exception.
std::string contentOf(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

// With exceptions switched off, content that doesn't parse gives a discarded value. It is no
// object, so the callers' is_object check catches a missing file and a broken one alike.
nlohmann::json fileOf(std::string_view code) {
    return nlohmann::json::parse(contentOf(test::shareDir() / I18N::pathOf(code)), nullptr, false);
}

// The blanks of a text in their order: every run of two or more "x" ("xx" a number, "xxx" a name).
std::vector<std::string> blanksOf(const std::string& text) {
    // The match is greedy, so "xxx" is found as one name blank and not as a number blank with an x
    // left over.
    static const std::regex blank("x{2,}");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), blank); it != std::sregex_iterator(); ++it) {
        found.push_back(it->str());
    }
    return found;
}

// The store items' labels in id order; the assists, items 9 to 18, also have a description.
const std::vector<std::string_view> TBL_GOOD_LABELS{
    "shield",      "health",     "hole",        "slow",          "zandrel",
    "shot",        "planet",     "continue",    "doublePowerup", "doubleResistence",
    "doubleCoins", "halfPlanet", "multiplier2", "multiplier4",   "jump2",
    "jump3",       "jump4",      "jump5"};

TEST(TextKeys, EveryLanguageFileHoldsExactlyTheKeysOfTheGame) {
    const std::set<std::string> wanted(TBL_TEXT_KEYS.begin(), TBL_TEXT_KEYS.end());
    // The set drops repeats, so a smaller size than the list's means a key was entered twice.
    EXPECT_EQ(wanted.size(), TBL_TEXT_KEYS.size()) << "a key is listed twice";
    for (std::string_view code : I18N::LANGUAGES) {
        const auto file = fileOf(code);
        ASSERT_TRUE(file.is_object()) << I18N::pathOf(code) << " is not one JSON object";
        std::set<std::string> present;
        for (const auto& [key, text] : file.items()) {
            present.insert(key);
            EXPECT_TRUE(text.is_string() && !text.get<std::string>().empty()) << code << ": " << key << " has no text";
            EXPECT_TRUE(wanted.contains(key)) << code << ": " << key << " is not a key of the game";
        }
        for (const auto& key : wanted) EXPECT_TRUE(present.contains(key)) << code << ": " << key << " is missing";
    }
}

TEST(TextKeys, EveryLanguageLeavesTheBlanksThatEnglishLeaves) {
    const auto english = fileOf("en");
    ASSERT_TRUE(english.is_object());
    for (std::string_view code : I18N::LANGUAGES) {
        const auto file = fileOf(code);
        ASSERT_TRUE(file.is_object()) << code;
        for (std::string_view key : TBL_TEXT_KEYS) {
            const std::string name(key);
            // Keys missing from a file are reported by the test above; here they are passed over
            // so that one gap is not counted twice.
            if (!file.contains(name) || !english.contains(name)) continue;
            // The order counts too: a translation that puts a name blank before a number blank
            // fails when English has them the other way round.
            EXPECT_EQ(blanksOf(file[name].get<std::string>()), blanksOf(english[name].get<std::string>()))
                << code << ": " << key;
        }
    }
}

TEST(TextKeys, FrenchKeepsItsHighPunctuationOnTheLineOfItsWord) {
    // French sets a blank before ! ? : ; and it must not break there, so it is a no-break space.
    const auto french = fileOf("fr");
    ASSERT_TRUE(french.is_object());
    // Matches the plain space only. A no-break space is two other bytes in UTF-8, so a text set
    // correctly passes.
    static const std::regex looseBlank(" [!?:;]");
    for (const auto& [key, text] : french.items()) {
        EXPECT_FALSE(std::regex_search(text.get<std::string>(), looseBlank)) << key << ": " << text;
    }
}

TEST(TextKeys, ARunInEachLanguageFindsItsTexts) {
    const Resources resources({test::shareDir()});
    for (std::string_view code : I18N::LANGUAGES) {
        const I18N texts(resources, code, Locale::parse("C"));
        // A missing text comes back as its key, so a result that differs from the key shows that
        // the file was found and read through Resources, as in the game.
        EXPECT_NE(texts.getString("doContinue"), "doContinue") << code;
        EXPECT_NE(texts.getString("rank4"), "rank4") << code;
    }
}

TEST(TextKeys, TheGameAsksOnlyForListedKeys) {
    // The closing bracket must follow the literal, which is what leaves out getString("rank" + n).
    // White space may include line breaks, so a call spread over lines is found as well.
    const std::set<std::string> listed(TBL_TEXT_KEYS.begin(), TBL_TEXT_KEYS.end());
    // A key that is only the stem of a composed one ("rank" + n) is checked with the composed keys.
    const std::regex asked(R"re(getString\(\s*"([^"]*)"\s*\))re");
    std::map<std::string, std::string> unlisted;
    for (const auto& entry : fs::recursive_directory_iterator(test::sourceDir() / "src")) {
        const auto extension = entry.path().extension();
        if (extension != ".cpp" && extension != ".h") continue;
        const std::string source = contentOf(entry.path());
        for (auto it = std::sregex_iterator(source.begin(), source.end(), asked); it != std::sregex_iterator(); ++it) {
            // Keeps one file for each unlisted key, the last one visited, so a key used in many
            // places fails once.
            if (!listed.contains((*it)[1])) unlisted[(*it)[1]] = entry.path().filename();
        }
    }
    for (const auto& [key, file] : unlisted) ADD_FAILURE() << file << " asks for \"" << key << "\", which no file has";
}

TEST(TextKeys, EveryComposedKeyIsListed) {
    struct Stem {
        std::string_view stem;
        int first, last, step;
    };
    const std::set<std::string_view> listed(TBL_TEXT_KEYS.begin(), TBL_TEXT_KEYS.end());
    for (const auto& [stem, first, last, step] : {
             Stem{"rank", 1, 4, 1},
             {"help", 1, 21, 1},
             {"howToPlay", 1, 5, 1},
             {"bonus", 5, 25, 5},
             {"achievementLabel", 1, 16, 1},
             {"achievementDescription", 1, 16, 1},
         }) {
        // The last number is included: "bonus" runs through 5, 10, 15, 20 and 25.
        for (int number = first; number <= last; number += step) {
            EXPECT_TRUE(listed.contains(std::string(stem) + std::to_string(number))) << stem << number;
        }
    }
    // Ids start at 1 and the table at 0, hence the shift. Id 9 is "doublePowerup", the first that
    // also needs a "doublePowerupDescription".
    for (std::size_t id = 1; id <= TBL_GOOD_LABELS.size(); ++id) {
        const std::string label(TBL_GOOD_LABELS[id - 1]);
        EXPECT_TRUE(listed.contains(label)) << label;
        if (id >= 9) {
            EXPECT_TRUE(listed.contains(label + "Description")) << label;
        }
    }
}

TEST(TextKeys, TheHelpPageOfEachGoodOpensWithTheNameTheStoreGivesIt) {
    // Pages 4 to 21 explain the goods 1 to 18: "name: what it does", the name as the store's tile shows it. The colon
    // may be the full-width one, and French sets a no-break space before it.
    const auto headOf = [](const std::string& page) {
        // A colon that isn't there is found at npos, which is larger than any position, so the
        // smaller result is the colon the page uses. With neither, the whole page is the head and
        // the comparison fails visibly.
        std::string head = page.substr(0, std::min(page.find(':'), page.find("\uFF1A")));
        // The no-break space takes more than one byte, so its own size is cut off, not one
        // character.
        if (head.ends_with("\u00A0")) head.resize(head.size() - std::string_view("\u00A0").size());
        return head;
    };
    for (std::string_view code : I18N::LANGUAGES) {
        const auto file = fileOf(code);
        ASSERT_TRUE(file.is_object()) << code;
        for (std::size_t id = 1; id <= TBL_GOOD_LABELS.size(); ++id) {
            // Good 1 is on page "help4" and good 18 on "help21".
            const std::string page = file.value("help" + std::to_string(id + 3), "");
            EXPECT_EQ(headOf(page), file.value(std::string(TBL_GOOD_LABELS[id - 1]), "")) << code << ": " << page;
        }
    }
}

TEST(TextKeys, EveryServerErrorHasAText) {
    const std::set<std::string_view> listed(TBL_TEXT_KEYS.begin(), TBL_TEXT_KEYS.end());
    // The codes serve as text keys just as they are, so each one needs an entry of its own in the
    // list.
    for (std::string_view code : TBL_SERVER_ERRORS) EXPECT_TRUE(listed.contains(code)) << code;
}

}  // namespace
}  // namespace vorlan
