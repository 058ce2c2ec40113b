#include "vorlan/persistence/Ciphers.h"

namespace vorlan {

Ciphers::Ciphers(std::string_view scorePass, std::string_view cashPass)
    : score_(scorePass),
      cash_(cashPass),
      STR_SCORE_NONE(score_.encryptNumber(INITIAL_SCORE)),
      STR_CASH_INITIAL(cash_.encryptNumber(INITIAL_CASH)) {}

}  // namespace vorlan
