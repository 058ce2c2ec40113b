/*
 * Damages a text at random, to try out code that reads it. `mutate` draws a number of changes, and
 * for each one a position and one of seven kinds of damage. Draws come from the caller's generator
 * and move it on, so repeating a result takes a generator in the same state, not just the same
 * text.
 */
#include "support/Mutator.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace vorlan::test {
namespace {

// Mostly valid JSON of an unexpected type or size. The two long integers lie one below the signed
// and one above the unsigned 64-bit range, and the last string holds half a surrogate pair.
constexpr std::array<const char*, 12> STRANGE_VALUES{
    "-1", "1e308", "-9223372036854775809", "18446744073709551616", "0.5", "null", "true", "\"\"", "\"x\"",
    "[]", "{}",    "\"\\ud800\""};

std::size_t anywhere(const std::string& text, std::mt19937& random) {
    // Empty text is handled first, because `size() - 1` would wrap around.
    return text.empty() ? 0 : std::uniform_int_distribution<std::size_t>(0, text.size() - 1)(random);
}

/// The span of the number that starts at or after `from`, if there is one.
std::pair<std::size_t, std::size_t> numberAfter(const std::string& text, std::size_t from) {
    // The cast matters: isdigit is undefined for negative values, and damaged text can hold such
    // bytes.
    const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    std::size_t start = from;
    while (start < text.size() && !isDigit(text[start])) ++start;
    // In "a12.5b" a search from 0 gives 1 to 5, and one from 2 gives just the tail, 2 to 5. A
    // minus sign is left out. With no digit ahead, both ends are the text's size.
    std::size_t end = start;
    while (end < text.size() && (isDigit(text[end]) || text[end] == '.')) ++end;
    return {start, end};
}

}  // namespace

std::string mutate(std::string text, std::mt19937& random) {
    const int changes = std::uniform_int_distribution(1, 4)(random);
    for (int change = 0; change < changes; ++change) {
        // Drawn anew for each change, since the one before may have shortened or emptied the text.
        const std::size_t at = anywhere(text, random);
        switch (std::uniform_int_distribution(0, 6)(random)) {
        case 0:
            if (!text.empty())
                text[at] = static_cast<char>(text[at] ^ (1 << std::uniform_int_distribution(0, 7)(random)));
            break;
        case 1: text.resize(at); break;
        case 2: text.erase(at, std::uniform_int_distribution<std::size_t>(1, 40)(random)); break;
        // `substr` copies the piece first, so the text can be inserted into itself; near the end
        // the piece is simply shorter.
        case 3: text.insert(at, text.substr(at, std::uniform_int_distribution<std::size_t>(1, 80)(random))); break;
        case 4: {
            const auto [start, end] = numberAfter(text, at);
            if (start < end) {
                text.replace(
                    start, end - start,
                    STRANGE_VALUES[std::uniform_int_distribution<std::size_t>(0, STRANGE_VALUES.size() - 1)(random)]);
            }
            break;
        }
        case 5: text.insert(at, std::string(std::uniform_int_distribution(1, 3000)(random), '[')); break;
        default: text.insert(at, std::string(1, static_cast<char>(std::uniform_int_distribution(0, 255)(random))));
        }
    }
    return text;
}

}  // namespace vorlan::test
