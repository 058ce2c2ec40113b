#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vorlan {

/// The default of the setting `score-pass`, which the game and its ranking server must agree on.
inline constexpr std::string_view DEFAULT_SCORE_PASS = "q7Vn2sLk9RxT4bWm8ZcH";

/// Keeps coins and scores from being edited by hand. It speaks the format of
/// `openssl enc -aes-256-cbc -nosalt -pbkdf2 -a -A`, so equal texts give equal ciphertexts.
///
/// Making one takes about 5 ms, so keep it; using it is cheap, and safe from several threads.
class Cipher {
public:
    explicit Cipher(std::string_view passPhrase);

    std::string encrypt(std::string_view text) const;
    std::optional<std::string> decrypt(std::string_view base64) const;

    std::string encryptNumber(std::int64_t number) const;
    /// Nothing unless `base64` decrypts to a whole number in decimal, with white space after it at most.
    std::optional<std::int64_t> decryptNumber(std::string_view base64) const;

private:
    std::array<unsigned char, 48> keyAndIv_{};
};

}  // namespace vorlan
