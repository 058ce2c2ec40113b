#pragma once

#include <functional>
#include <string>

namespace vorlan {

class Game;
class Group;
class RockButton;
class Text;

/// A question in the middle of the screen with "yes" on the left and "no" on the right, as every yes/no dialog of
/// the game shows it: "yes" is the check turned half round, "no" the cross. Each answer acts once, however often it
/// is pressed before the screen has gone. It lives as long as the group it is built in.
class YesNo {
public:
    static constexpr double QUESTION_RISE = 15;
    static constexpr double BUTTON_SPREAD = 50;
    static constexpr double BUTTON_DROP = 40;

    YesNo(Game& game, Group& parent, const std::string& question, std::function<void()> onYes,
          std::function<void()> onNo);

    Text& question() const { return *question_; }
    RockButton& yes() const { return *yes_; }
    RockButton& no() const { return *no_; }
    bool isAnswered() const { return isAnswered_; }

private:
    Text* question_;
    RockButton* yes_;
    RockButton* no_;
    bool isAnswered_ = false;
};

}  // namespace vorlan
