#include "vorlan/persistence/Ciphers.h"

#include <future>

namespace vorlan {

namespace {

/// The score's cipher and the cash's, the two keys derived at once, each on a thread.
std::pair<Cipher, Cipher> derive(std::string_view scorePass, std::string_view cashPass) {
    auto score = std::async(std::launch::async, [scorePass] { return Cipher(scorePass); });
    Cipher cash(cashPass);
    return {score.get(), cash};
}

}  // namespace

Ciphers::Ciphers(std::string_view scorePass, std::string_view cashPass) : Ciphers(derive(scorePass, cashPass)) {}

Ciphers::Ciphers(const std::pair<Cipher, Cipher>& scoreAndCash)
    : score_(scoreAndCash.first),
      cash_(scoreAndCash.second),
      STR_SCORE_NONE(score_.encryptNumber(INITIAL_SCORE)),
      STR_CASH_INITIAL(cash_.encryptNumber(INITIAL_CASH)) {}

}  // namespace vorlan
