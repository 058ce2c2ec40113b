#pragma once

#include "engine/scenes/Scene.h"

#include <array>
#include <memory>
#include <string_view>

namespace vorlan {

class Game;
class SoundSwitches;

/// The player's settings over the menu: sound, music and the language of every screen, and the ways to the help,
/// the credits, the reset of all saved data, the missions and the online ranking. It keeps nothing of its own: the
/// settings live in the profile. Built for each opening, gone when it hides.
class Options : public Scene {
public:
    /// The interface languages, in the order of their flags.
    static constexpr std::array<std::string_view, 8> TBL_LANGUAGES{"pt", "en", "es", "ja", "zh", "de", "ru", "fr"};
    static constexpr double ROW_SPACING = 60;
    static constexpr double FLAG_SPACING = 30;
    static constexpr double CURRENT_FLAG_TINT = 0.2;

    explicit Options(Game& game);
    ~Options() override;

    void create(const std::any& params) override;
    void willShow(const std::any& params) override;
    void didHide() override;

private:
    void close();
    void buildLanguageBar();
    void changeLanguage(std::string_view code);

    Game& game_;
    std::unique_ptr<SoundSwitches> switches_;
    bool isLeaving_ = false;
};

}  // namespace vorlan
