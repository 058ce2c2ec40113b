/*
 * Cuts names to the ranking's byte limit and writes a list of fields as a form body. `encodeForm`
 * turns each value into text with `formValue` and then encodes that text byte by byte. No state is
 * kept between calls.
 */
#include "vorlan/persistence/RankingForm.h"

#include <fmt/format.h>

#include <cmath>

namespace vorlan {

std::string cutName(std::string_view text) {
    if (text.size() <= MAX_NAME_BYTES) return std::string(text);
    const auto isContinuation = [](char letter) { return (static_cast<unsigned char>(letter) & 0xC0) == 0x80; };
    // When the first byte past the limit continues a UTF-8 letter, the end moves back to where
    // that letter starts. A two-byte letter at indexes 14 and 15 thus leaves 14 bytes.
    std::size_t end = MAX_NAME_BYTES;
    while (end > 0 && isContinuation(text[end])) --end;
    return std::string(text.substr(0, end));
}

std::string formValue(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "1" : "0";
    if (value.is_number_integer()) return std::to_string(value.get<std::int64_t>());
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // A whole float such as 3.0 becomes "3"; the bound keeps the cast within 64 bits.
        if (std::isfinite(number) && number == std::trunc(number) && std::abs(number) < 9.0e15) {
            return std::to_string(static_cast<std::int64_t>(number));
        }
        return fmt::format("{}", number);
    }
    return value.is_null() ? std::string() : value.dump();
}

std::string encodeForm(const FormFields& fields) {
    std::string body;
    for (const auto& [key, value] : fields) {
        // Keys are copied as they are; only values are encoded.
        body += key;
        body += '=';
        for (const char letter : formValue(value)) {
            const auto byte = static_cast<unsigned char>(letter);
            if (byte == '\n') {
                body += "%0D%0A";
            } else if (byte == ' ') {
                body += '+';
            } else if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')) {
                body += letter;
            } else {
                body += fmt::format("%{:02X}", byte);
            }
        }
        body += '&';
    }
    return body;
}

}  // namespace vorlan
