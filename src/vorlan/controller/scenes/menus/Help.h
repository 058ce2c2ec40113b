#pragma once

#include "engine/scenes/Scene.h"
#include "vorlan/controller/scenes/menus/HelpParams.h"

#include <array>

namespace vorlan {

class Game;
class RockButton;
class Sprite;
class Text;

/// Help pages over any screen, one picture with its title at a time, with previous and next; in its festive
/// presentation it celebrates the items that missions have just unlocked. It is the overlay of the help status and
/// puts back the status it found when it closes. Built for each opening, gone when it hides.
class Help : public Scene {
public:
    static constexpr std::array<int, 5> HELP_PAGES_DEFAULT{1, 9, 8, 2, 3};
    static constexpr int SPARKLES = 6;

    explicit Help(Game& game);

    void create(const std::any& params) override;
    void willShow(const std::any& params) override;
    void didShow(const std::any& params) override;
    void didHide() override;

    int page() const { return page_; }
    void showPage(int page);
    void close();

private:
    void buildFestive();
    void sparkle(Sprite& sparkle, bool isFirst);

    Game& game_;
    HelpParams params_;
    int page_ = 0;
    int statusBefore_ = 0;
    Text* title_ = nullptr;
    Text* counter_ = nullptr;
    Sprite* picture_ = nullptr;
    RockButton* previous_ = nullptr;
    RockButton* next_ = nullptr;
    RockButton* close_ = nullptr;
};

}  // namespace vorlan
