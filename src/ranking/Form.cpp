/*
 * Splits a request body at each "&", cuts a piece at its first "=", and decodes both halves into a
 * map that owns the text. One bad piece rejects the whole body.
 */
#include "ranking/Form.h"

namespace vorlan::ranking {
namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<std::string> decode(std::string_view encoded) {
    std::string text;
    text.reserve(encoded.size());
    for (std::size_t at = 0; at < encoded.size(); ++at) {
        const char c = encoded[at];
        if (c == '+') {
            text += ' ';
        } else if (c == '%') {
            // Both digits must lie inside the text: for "%4" the size is 2 and 0 + 2 reaches it,
            // so the escape is refused before anything is read past the end.
            if (at + 2 >= encoded.size()) return std::nullopt;
            const int high = hexDigit(encoded[at + 1]);
            const int low = hexDigit(encoded[at + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            // "%C3" gives 12 * 16 + 3 = 195, a single byte; whether the bytes form valid UTF-8 is
            // left to the caller.
            text += static_cast<char>(high * 16 + low);
            at += 2;
        } else {
            text += c;
        }
    }
    return text;
}

}  // namespace

std::optional<Form> Form::parse(std::string_view body) {
    Form form;
    while (!body.empty()) {
        const std::size_t end = std::min(body.find('&'), body.size());
        const std::string_view pair = body.substr(0, end);
        // The last pair has no "&" after it, so end + 1 would pass the end of the view, which
        // remove_prefix does not allow.
        body.remove_prefix(std::min(end + 1, body.size()));
        if (pair.empty()) continue;
        const std::size_t equals = pair.find('=');
        // "a=" is a field with an empty value, while "=x" and a bare "a" are refused.
        if (equals == 0 || equals == std::string_view::npos) return std::nullopt;
        auto key = decode(pair.substr(0, equals));
        auto value = decode(pair.substr(equals + 1));
        // Repeats are judged on decoded keys, so "a=1&%61=2" fails.
        if (!key || !value || !form.fields_.emplace(std::move(*key), std::move(*value)).second) return std::nullopt;
    }
    return form;
}

// The view points into the map, so it must not outlive this form.
std::optional<std::string_view> Form::operator[](std::string_view key) const {
    const auto found = fields_.find(key);
    if (found == fields_.end()) return std::nullopt;
    return found->second;
}

}  // namespace vorlan::ranking
