#pragma once

#include <cstdint>

namespace vorlan {

class Game;
class Group;
class Sprite;
class Text;

/// The player's balance in the top-right corner: " " and the number in yellow, the coin to its right. Screens that
/// spend or earn coins count its text to the new balance. The store shows it small beside its video control; the
/// results and the missions show it large. It lives as long as the group it is built in.
class CoinBox {
public:
    struct Look {
        double textSize;
        double coinScale;
    };
    static constexpr Look SMALL{.textSize = 16, .coinScale = 0.8};
    static constexpr Look LARGE{.textSize = 26, .coinScale = 1};

    CoinBox(Game& game, Group& parent, Look look = SMALL);

    Group& group() const { return *group_; }
    Text& text() const { return *text_; }
    /// Shows `balance` at once.
    void show(std::int64_t balance);
    /// The number the box shows now.
    std::int64_t shown() const;
    /// Where the balance begins on the left, so that what stands beside the box keeps clear of it however long the
    /// number grows.
    double left() const;

private:
    Group* group_;
    Text* text_;
    Sprite* coin_;
};

}  // namespace vorlan
