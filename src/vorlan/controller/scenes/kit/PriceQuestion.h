#pragma once

#include <cstdint>
#include <string>

namespace vorlan {

class Game;
class Group;

/// The question of a yes/no dialog that costs or pays coins: its words, the amount in yellow and the big coin, then
/// `mark` when one is given, read as one line centred above the answers. The mission skip and the rate-it offer ask
/// theirs so. It lives as long as its parent.
Group& priceQuestion(Game& game, Group& parent, const std::string& words, std::int64_t amount,
                     const std::string& mark = "");

}  // namespace vorlan
