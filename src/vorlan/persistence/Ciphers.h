#pragma once

#include "cipher/Cipher.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace vorlan {

/// The default of the setting `cash-pass`.
inline constexpr std::string_view DEFAULT_CASH_PASS = "Hm4tR8wQz2Lp6XvN3cJd";

/// The two ciphers of the saved data and the stored values derived from them at start. Deriving a key takes a few
/// milliseconds, so the two are derived at once, and the game object makes this once, from the settings `score-pass`
/// and `cash-pass`, and every `Persistence` borrows it.
class Ciphers {
public:
    static constexpr std::int64_t INITIAL_SCORE = 0;
    static constexpr std::int64_t INITIAL_CASH = 500;

    Ciphers(std::string_view scorePass, std::string_view cashPass);

    /// For the best, last and unsynchronised scores, which the ranking server reads as they are stored.
    const Cipher& score() const { return score_; }
    const Cipher& cash() const { return cash_; }

private:
    explicit Ciphers(const std::pair<Cipher, Cipher>& scoreAndCash);

    Cipher score_;
    Cipher cash_;

public:
    /// The stored form of the first score, also the user id until the server gives one.
    const std::string STR_SCORE_NONE;
    /// The stored form of the first coin balance.
    const std::string STR_CASH_INITIAL;
};

}  // namespace vorlan
