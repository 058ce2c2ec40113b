#pragma once

#include <filesystem>
#include <string>

namespace CLI {
class App;
}

namespace vorlan {

/// What a player or a packager may set: each is a flag and the same key in the settings file. The game is whole
/// with none of them given. The pass phrases are never printed.
struct Settings {
    std::filesystem::path dataDir;  ///< Empty: the desktop's data folder.
    int width = 960;                ///< The window, in the desktop's points.
    int height = 640;
    bool fullscreen = false;
    std::string rankingUrl;  ///< Empty: the ranking built into the game.
    std::filesystem::path rankingCa;
    std::string scorePass;
    std::string cashPass;
    std::string adKey;
    std::string socialUrl;
    std::string twitterUrl;
    std::string facebookUrl;
    std::string privacyUrl;
    std::string storeUrl;
    /// Not a setting: the desktop's cache folder, or the data folder's for the headless game.
    std::filesystem::path cacheDir;
};

/// Adds the settings' flags to a command line; `readsSettingsFile` also reads the user's settings file.
void addSettings(CLI::App& app, Settings& settings, bool readsSettingsFile);

/// Checks and fills in what the flags left as text, after parsing. Throws std::invalid_argument with one line.
void finishSettings(const std::string& size, Settings& settings);

/// Where the user's settings file lies: $XDG_CONFIG_HOME/vorlan/settings.toml.
std::filesystem::path settingsFile();
/// The desktop's folders for saved data and caches.
std::filesystem::path defaultDataDir();
std::filesystem::path defaultCacheDir();

}  // namespace vorlan
