#pragma once

#include <cstdint>

namespace vorlan {

class Game;
class Group;
class Sprite;
class Text;

/// The player's balance in the top-right corner: " " and the number in yellow, the coin to its right. Screens that
/// spend or earn coins count its text to the new balance. It lives as long as the group it is built in.
class CoinBox {
public:
    static constexpr double COIN_SCALE = 0.8;

    CoinBox(Game& game, Group& parent);

    Group& group() const { return *group_; }
    Text& text() const { return *text_; }
    /// Shows `balance` at once.
    void show(std::int64_t balance);
    /// The number the box shows now.
    std::int64_t shown() const;

private:
    Group* group_;
    Text* text_;
    Sprite* coin_;
};

}  // namespace vorlan
