#include "engine/display/TextSanitizer.h"

#include <cstdint>
#include <optional>

namespace vorlan {

namespace {

bool isControl(char32_t code) {
    return (code < 0x20 && code != '\n') || (code >= 0x7F && code < 0xA0);
}

/// The length of the sequence at the start of `bytes`: well formed when `code` is set, and otherwise the longest
/// start of one that could have been, which stands for a single mark.
std::size_t decode(std::string_view bytes, std::optional<char32_t>& code) {
    const auto lead = static_cast<std::uint8_t>(bytes[0]);
    code.reset();
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    std::size_t length = 0;
    std::uint8_t secondLow = 0x80;
    std::uint8_t secondHigh = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) secondLow = 0xA0;   // overlong
        if (lead == 0xED) secondHigh = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) secondLow = 0x90;   // overlong
        if (lead == 0xF4) secondHigh = 0x8F;  // beyond U+10FFFF
    } else {
        return 1;
    }
    char32_t value = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if (i >= bytes.size()) return i;
        const auto next = static_cast<std::uint8_t>(bytes[i]);
        const std::uint8_t low = i == 1 ? secondLow : 0x80;
        const std::uint8_t high = i == 1 ? secondHigh : 0xBF;
        if (next < low || next > high) return i;
        value = (value << 6) | (next & 0x3F);
    }
    code = value;
    return length;
}

}  // namespace

std::string sanitizeUtf8(std::string_view bytes, std::string_view replacement) {
    std::string clean;
    clean.reserve(bytes.size());
    while (!bytes.empty()) {
        std::optional<char32_t> code;
        const std::size_t length = decode(bytes, code);
        if (!code || isControl(*code)) {
            clean += replacement;
        } else {
            clean += bytes.substr(0, length);
        }
        bytes.remove_prefix(length);
    }
    return clean;
}

}  // namespace vorlan
