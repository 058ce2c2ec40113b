#pragma once

namespace vorlan {

class Game;
class Group;
class RockButton;

/// The sound and music switches: two rock buttons whose icons show the saved setting as a grey tint (1 on, dimmer
/// off); a press turns the setting over, saves it and tells the Jukebox, and turning music on starts the menu music.
/// The options overlay shows them in its row, the pause panels in theirs. They live as long as their group.
class SoundSwitches {
public:
    static constexpr double ON_TINT = 1;
    static constexpr double OFF_TINT = 0.3;
    static constexpr double PAUSE_OFF_TINT = 0.4;
    static constexpr int MENU_MUSIC = 1;

    SoundSwitches(Game& game, Group& parent, double offTint = OFF_TINT);

    RockButton& sound() const { return *sound_; }
    RockButton& music() const { return *music_; }
    /// Tints both icons from the saved settings again.
    void refresh();

private:
    bool isOn(const char* key) const;
    void toggle(const char* key);

    Game& game_;
    double offTint_;
    RockButton* sound_;
    RockButton* music_;
};

}  // namespace vorlan
