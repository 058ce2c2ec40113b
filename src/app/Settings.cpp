/*
 * Binds each setting to a command-line flag and fills in what was left open. addSettings() runs
 * before parsing and puts the built-in defaults in place; finishSettings() runs after it, turns
 * the window size from text into numbers and chooses folders for paths still empty. The folders
 * follow the XDG variables, with fallbacks under the home folder.
 */
#include "app/Settings.h"

#include "cipher/Cipher.h"
#include "vorlan/persistence/Ciphers.h"

#include <fmt/format.h>
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <cstdlib>
#include <regex>
#include <stdexcept>

namespace vorlan {
namespace {

/// The advertising service's key that ships with the game.
constexpr const char* DEFAULT_AD_KEY =
    "vrl7Qm2Kx9Tb4Wn8Zc3Hp6Jd1Fg5Ys0Le_Ua4Ro9Ni2Mk7Bv3Cx8Zq1Wt6Ep5Hs0Dg_Jf4Ly9Ka2Pu7Om3In8U";

// A variable set to the empty string counts as unset. With XDG_CONFIG_HOME unset and
// HOME=/home/player the base is /home/player/.config; with HOME missing as well it is ./.config,
// relative to the working folder.
std::filesystem::path fromEnvironment(const char* variable, const char* fallbackUnderHome) {
    if (const char* value = std::getenv(variable); value && *value) return value;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / fallbackUnderHome;
}

}  // namespace

std::filesystem::path settingsFile() {
    return fromEnvironment("XDG_CONFIG_HOME", ".config") / "vorlan" / "settings.toml";
}

std::filesystem::path defaultDataDir() {
    return fromEnvironment("XDG_DATA_HOME", ".local/share") / "vorlan";
}

std::filesystem::path defaultCacheDir() {
    return fromEnvironment("XDG_CACHE_HOME", ".cache") / "vorlan";
}

// The options keep references into `settings`, so it must outlive the parsing of `app`.
void addSettings(CLI::App& app, Settings& settings, bool readsSettingsFile) {
    // Set before parsing, so a flag that is not given leaves the default, while an empty one given
    // on purpose replaces it.
    settings.scorePass = std::string(DEFAULT_SCORE_PASS);
    settings.cashPass = std::string(DEFAULT_CASH_PASS);
    settings.adKey = DEFAULT_AD_KEY;
    app.add_option("--data-dir", settings.dataDir, "Where the saved data lives")->type_name("DIR");
    app.add_flag("--fullscreen", settings.fullscreen, "Fill the screen");
    app.add_option("--ranking-url", settings.rankingUrl, "The ranking server; empty: the one built into the game")
        ->type_name("URL");
    app.add_option("--ranking-ca", settings.rankingCa, "Certificates to check the ranking server by")
        ->type_name("FILE");
    app.add_option("--score-pass", settings.scorePass, "Pass phrase of the scores; the ranking server must agree")
        ->type_name("TEXT");
    app.add_option("--cash-pass", settings.cashPass, "Pass phrase of the coin balance")->type_name("TEXT");
    app.add_option("--ad-key", settings.adKey, "Key of the advertising service; empty: no adverts")->type_name("KEY");
    app.add_option("--social-url", settings.socialUrl, "The game's social page, shared with a result")
        ->type_name("URL");
    app.add_option("--twitter-url", settings.twitterUrl, "Link shared on the first sharing service")->type_name("URL");
    app.add_option("--facebook-url", settings.facebookUrl, "Link shared on the second sharing service")
        ->type_name("URL");
    app.add_option("--privacy-url", settings.privacyUrl, "The privacy policy page")->type_name("URL");
    app.add_option("--store-url", settings.storeUrl, "Where the player rates the game")->type_name("URL");
    if (readsSettingsFile) {
        // The file is optional, and a flag on the command line wins over the same key in it.
        app.set_config("--settings", settingsFile().string(), "The settings file: the same keys as these flags")
            ->type_name("FILE");
        // A misspelt key in the file stops the start with an error instead of being ignored.
        app.allow_config_extras(CLI::config_extras_mode::error);
    }
}

void finishSettings(const std::string& size, Settings& settings) {
    if (!size.empty()) {
        // At most five digits a side, so std::stoi cannot overflow: 99999 is the largest number it
        // meets.
        static const std::regex FORM("([0-9]{2,5})x([0-9]{2,5})");
        std::smatch match;
        if (!std::regex_match(size, match, FORM)) {
            throw std::invalid_argument(fmt::format("--size: '{}' is not WIDTHxHEIGHT, such as 960x640", size));
        }
        settings.width = std::stoi(match[1]);
        settings.height = std::stoi(match[2]);
        // Divided as doubles, so a height of 00, which the pattern lets through, does not trap;
        // the height check below then refuses it.
        const double aspect = double(settings.width) / settings.height;
        // The 1e-9 keeps the exact limits inside despite rounding: 640x480 (4:3) and 2400x1080
        // (20:9) pass, while 500x500 has an aspect of 1 and throws.
        if (settings.width < 160 || settings.height < 100 || aspect < 4.0 / 3 - 1e-9 || aspect > 20.0 / 9 + 1e-9) {
            throw std::invalid_argument(
                fmt::format("--size: {} must be at least 160x100 and between 4:3 and 20:9", size));
        }
    }
    // Only empty paths are filled, so a folder from a flag, or one the caller set beforehand,
    // stays.
    if (settings.dataDir.empty()) settings.dataDir = defaultDataDir();
    if (settings.cacheDir.empty()) settings.cacheDir = defaultCacheDir();
}

}  // namespace vorlan
