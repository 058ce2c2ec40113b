/*
 * Keeps no copy of the settings: each press reads the saved profile, writes the opposite value,
 * and tints the icons from the profile again before the jukebox is told. The button handlers
 * capture `this`, so the object must stay at its address for as long as the buttons can be
 * pressed.
 */
#include "vorlan/controller/scenes/kit/SoundSwitches.h"

#include "engine/display/Sprite.h"
#include "engine/widgets/PushButton.h"
#include "sheets/infoButtons.h"
#include "vorlan/business/Game.h"
#include "vorlan/business/Wgt.h"
#include "vorlan/persistence/Persistence.h"

#include <string_view>

namespace vorlan {

namespace {

constexpr const char* SOUND_KEY = "isSoundActive";
constexpr const char* MUSIC_KEY = "isMusicActive";

void tint(RockButton& button, double grey) {
    button.icon().face().fillColor = {grey, grey, grey};
}

}  // namespace

SoundSwitches::SoundSwitches(Game& game, Group& parent, double offTint) : game_(game), offTint_(offTint) {
    sound_ = &game.wgt.newButton(parent, {infoButtons::SOUND, "sound", [this](PushButton&) { toggle(SOUND_KEY); }});
    music_ = &game.wgt.newButton(parent, {infoButtons::MUSIC, "music", [this](PushButton&) { toggle(MUSIC_KEY); }});
    refresh();
}

bool SoundSwitches::isOn(const char* key) const {
    const auto& value = game_.controller.getData().getProfile(key);
    // A setting that is missing or not a boolean counts as on, so the first press on it saves
    // false.
    return !value.is_boolean() || value.get<bool>();
}

void SoundSwitches::refresh() {
    tint(*sound_, isOn(SOUND_KEY) ? ON_TINT : offTint_);
    tint(*music_, isOn(MUSIC_KEY) ? ON_TINT : offTint_);
}

void SoundSwitches::toggle(const char* key) {
    const bool isNowOn = !isOn(key);
    game_.controller.getData().setProfile(key, isNowOn);
    refresh();
    // Wrapping the key in a `string_view` compares the characters; two bare `const char*` would
    // compare addresses.
    if (std::string_view(key) == SOUND_KEY) {
        game_.jukebox.activateSounds(isNowOn);
        return;
    }
    game_.jukebox.activateMusics(isNowOn);
    // Music is activated before the track is requested; turning it off requests none.
    if (isNowOn) game_.playMusic(MENU_MUSIC);
}

}  // namespace vorlan
