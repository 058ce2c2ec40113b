#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/devices/Locale.h"
#include "engine/devices/Resources.h"

namespace vorlan {

/// The texts of the game in one language at a time. Every text on every screen is looked up here by its key;
/// a key that the language file lacks is shown as it is, and so is every key when the file is missing or broken.
///
/// The game makes one at start-up, before any scene, and keeps it to the end. The language is chosen once, from
/// the profile's saved choice or the device's language; afterwards only `reloadLanguage` changes it, and texts
/// already on screen stay as they were drawn. It reads its files through `resources`, which must outlive it.
class I18N {
public:
    /// The language codes in the order of the flags of the options screen.
    static constexpr std::array<std::string_view, 8> LANGUAGES{"pt", "en", "es", "ja", "zh", "de", "ru", "fr"};
    static constexpr std::string_view FALLBACK_LANGUAGE = "en";

    /// `savedLanguage` is the profile's `language`, or nothing when the profile has none.
    I18N(const Resources& resources, std::optional<std::string_view> savedLanguage, const Locale& device);

    /// The saved choice, else the device's language; English when that is not one of `LANGUAGES`.
    static std::string chooseLanguage(std::optional<std::string_view> savedLanguage, const Locale& device);
    /// The file of a language, as a path from the resource folder.
    static std::string pathOf(std::string_view code);
    /// `text` with every `blank` ("xx" for numbers, "xxx" for names) replaced by `value`.
    static std::string fill(std::string text, std::string_view blank, std::string_view value);

    /// The text of `key` in the current language, or `key` itself.
    std::string getString(std::string_view key) const;
    /// Makes `code` the current language and loads its file; an unknown code leaves every key showing itself.
    void reloadLanguage(std::string_view code);

    const std::string& language() const { return language_; }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    const Resources& resources_;
    std::string language_;
    std::unordered_map<std::string, std::string, Hash, std::equal_to<>> texts_;
};

}  // namespace vorlan
