/*
 * Picks a language, loads its JSON table of strings and answers lookups from it. A reload empties
 * the old table first, so any failure on the way leaves no texts and getString falls back to the
 * keys.
 */
#include "lib/I18N.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace vorlan {

namespace {

bool isLanguage(std::string_view code) {
    return std::find(I18N::LANGUAGES.begin(), I18N::LANGUAGES.end(), code) != I18N::LANGUAGES.end();
}

// Codes are short runs of letters; anything else would name a file outside the language folder.
bool isPlainCode(std::string_view code) {
    return !code.empty() && code.size() <= 8 && std::all_of(code.begin(), code.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}

}  // namespace

I18N::I18N(const Resources& resources, std::optional<std::string_view> savedLanguage, const Locale& device)
    : resources_(resources) {
    reloadLanguage(chooseLanguage(savedLanguage, device));
}

std::string I18N::chooseLanguage(std::optional<std::string_view> savedLanguage, const Locale& device) {
    // A saved choice hides the device's language even when it is unsupported: saved "it" on a "pt"
    // device gives "en".
    const std::string_view code = savedLanguage ? *savedLanguage : std::string_view(device.language);
    return std::string(isLanguage(code) ? code : FALLBACK_LANGUAGE);
}

std::string I18N::pathOf(std::string_view code) {
    return "languages/strings_" + std::string(code) + ".txt";
}

std::string I18N::fill(std::string text, std::string_view blank, std::string_view value) {
    if (blank.empty()) return text;
    // The search resumes after the inserted value, so a value containing the blank is not filled
    // again. The blank "xx" also matches inside "xxx", turning it into "5x" for the value 5; fill
    // "xxx" first.
    for (auto at = text.find(blank); at != std::string::npos; at = text.find(blank, at + value.size())) {
        text.replace(at, blank.size(), value);
    }
    return text;
}

std::string I18N::getString(std::string_view key) const {
    const auto found = texts_.find(key);
    return found == texts_.end() ? std::string(key) : found->second;
}

void I18N::reloadLanguage(std::string_view code) {
    // The code is recorded even if loading then fails.
    language_ = code;
    texts_.clear();
    if (!isPlainCode(code)) return;
    const auto content = resources_.read(pathOf(code));
    if (!content) return;
    // With exceptions off, broken JSON gives a discarded value, which the object check below turns
    // away.
    const auto table = nlohmann::json::parse(*content, nullptr, false);
    if (!table.is_object()) return;
    for (const auto& [key, text] : table.items()) {
        if (text.is_string()) texts_.emplace(key, text.get<std::string>());
    }
}

}  // namespace vorlan
