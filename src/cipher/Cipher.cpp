/*
 * Turns text into base64 of AES-256-CBC ciphertext and back, under a key and IV derived once in
 * the constructor. Encrypting runs aes and then toBase64; decrypting runs fromBase64 and then aes
 * the other way, and the number methods wrap both with decimal text. Input that cannot be decoded
 * comes back as nothing, while a failure to derive or encrypt throws.
 */
#include "cipher/Cipher.h"

#include <openssl/evp.h>

#include <charconv>
#include <memory>
#include <stdexcept>

namespace vorlan {
namespace {

constexpr int ROUNDS = 10'000;
// The key is the first 32 bytes of keyAndIv_ and the IV the 16 after it; together they must match
// the array's 48.
constexpr std::size_t KEY_SIZE = 32;
constexpr std::size_t BLOCK_SIZE = 16;

// The order matters: the value is passed to OpenSSL as its direction flag, 0 to decrypt and 1 to
// encrypt.
enum Direction { DECRYPT, ENCRYPT };

const unsigned char* bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* writable(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::optional<std::string> aes(Direction direction, const unsigned char* keyAndIv, std::string_view input) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes of text become 32, and 16
    // also become 32.
    std::string output(input.size() + BLOCK_SIZE, '\0');
    int body = 0;
    int tail = 0;
    // Decrypting fails here when the length is no multiple of 16 or the padding at the end does
    // not fit.
    if (!EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, keyAndIv, keyAndIv + KEY_SIZE, direction) ||
        !EVP_CipherUpdate(context.get(), writable(output), &body, bytes(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), writable(output) + body, &tail)) {
        return std::nullopt;
    }
    output.resize(body + tail);
    return output;
}

std::string toBase64(std::string_view data) {
    // The extra byte is for the NUL that EVP_EncodeBlock writes: 5 bytes need 8 characters and the
    // NUL, and resize then cuts it off.
    std::string text((data.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(writable(text), bytes(data), static_cast<int>(data.size())));
    return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
    if (text.empty() || text.size() % 4 != 0) return std::nullopt;
    std::string data(text.size() / 4 * 3, '\0');
    const int size = EVP_DecodeBlock(writable(data), bytes(text), static_cast<int>(text.size()));
    // EVP_DecodeBlock counts padding as data: "QQ==" gives 3 bytes, of which 2 are dropped. Its -1
    // for bad input is below any padding, so the next check catches that too.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    if (size < padding) return std::nullopt;
    data.resize(size - padding);
    return data;
}

}  // namespace

Cipher::Cipher(std::string_view passPhrase) {
    if (!PKCS5_PBKDF2_HMAC(passPhrase.data(), static_cast<int>(passPhrase.size()), nullptr, 0, ROUNDS, EVP_sha256(),
                           static_cast<int>(keyAndIv_.size()), keyAndIv_.data())) {
        throw std::runtime_error("OpenSSL cannot derive a key; check its configuration");
    }
}

std::string Cipher::encrypt(std::string_view text) const {
    return toBase64(aes(ENCRYPT, keyAndIv_.data(), text).value());
}

std::optional<std::string> Cipher::decrypt(std::string_view base64) const {
    const auto data = fromBase64(base64);
    return data ? aes(DECRYPT, keyAndIv_.data(), *data) : std::nullopt;
}

std::string Cipher::encryptNumber(std::int64_t number) const {
    return encrypt(std::to_string(number));
}

std::optional<std::int64_t> Cipher::decryptNumber(std::string_view base64) const {
    const auto text = decrypt(base64);
    if (!text) return std::nullopt;
    // With nothing but white space, npos + 1 wraps to 0 and the empty range fails to parse. "42\n"
    // gives 42; "42x" and " 42" give nothing.
    const char* end = text->data() + (text->find_last_not_of(" \t\r\n") + 1);
    std::int64_t number = 0;
    const auto [stop, error] = std::from_chars(text->data(), end, number);
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

}  // namespace vorlan
