/*
 * Freezes a special wave behind a black panel of buttons and sets it going again. open() stops the
 * tagged tweens, the wave's own parts and the music, then builds the panel; resumeWave() takes the
 * panel away and starts the wave again unless it has ended. panel_ is the only record of being
 * open, so both methods check it first.
 */
#include "vorlan/controller/scenes/overlays/PausePanel.h"

#include "engine/Engine.h"
#include "engine/display/Shapes.h"
#include "engine/widgets/PushButton.h"
#include "sheets/infoButtons.h"
#include "vorlan/business/Game.h"
#include "vorlan/business/Util.h"
#include "vorlan/business/Wgt.h"
#include "vorlan/controller/scenes/boot/LoadingSceneParams.h"
#include "vorlan/controller/scenes/kit/Screen.h"
#include "vorlan/persistence/Persistence.h"

#include <array>

namespace vorlan {
namespace {

constexpr double TINT_OFF = 0.4;
constexpr double BUTTON_GAP = 60;

Color grey(double level) {
    return {level, level, level, 1};
}

}  // namespace

bool PausePanel::open() {
    // Checked before anything is stopped: a second call or a refused status leaves the wave as it
    // is.
    if (isOpen() || !game_.controller.validateNextStatus(STATUS_PAUSE)) return true;
    game_.trt.pauseType(spec_.tag);
    if (spec_.onPause) spec_.onPause();
    game_.jukebox.dispatchEvent({JukeboxEvent::Name::STOP_MUSIC, {}});
    game_.controller.setStatus(STATUS_PAUSE, true);

    auto& panel = view_.add<Group>();
    panel_ = Ref<Group>(panel);
    // Set from its top left corner, it covers -10 to 490 across and -10 to 340 down. It takes each
    // touch that reaches it, so none gets through to the wave.
    auto& black = panel.add<Rect>(500, 350);
    black.anchorX = black.anchorY = 0;
    black.x = black.y = -10;
    black.fillColor = {0, 0, 0, 1};
    black.onTouch([](const TouchEvent&) { return true; });

    auto& row = panel.add<Group>();
    row.x = 240;
    row.y = 160;
    // Each button grows in a holder of its own: a rock button breathes by its own scale, which would undo the growth.
    std::array<Group*, 3> holders{};
    for (std::size_t k = 0; k < holders.size(); ++k) {
        holders[k] = &row.add<Group>();
        // Gives -60, 0 and 60: sound, music and restart from left to right.
        holders[k]->x = BUTTON_GAP * (double(k) - 1);
        holders[k]->xScale = holders[k]->yScale = spec_.startScale;
    }
    toggle(*holders[0], false);
    toggle(*holders[1], true);
    game_.wgt.newButton(*holders[2], {infoButtons::RESTART, "pauseRestart", [this](PushButton&) { leave(true); }});
    Group& music = *holders[1];
    const Tween grow{.xScale = 1, .yScale = 1, .transition = easing::outBack, .time = 250ms};
    game_.engine.transition(*holders[0]).to(grow);
    // Sound and restart grow together; music starts when restart is done, so the row is complete
    // after 250 + 250 = 500 ms.
    game_.engine.transition(*holders[2]).to(grow).then([this, &music, grow] {
        game_.engine.transition(music).to(grow);
    });

    auto& resume =
        game_.wgt.newButton(panel, {infoButtons::PLAY, "pauseResume", [this](PushButton&) { resumeWave(); }});
    resume.blink();
    auto& home = game_.wgt.newButton(panel, {infoButtons::MENU, "pauseHome", [this](PushButton&) { leave(false); }});
    game_.util.generateFrame(panel, nullptr, nullptr, &resume, &home);
    return true;
}

// Builds one switch for a profile flag. A value that is missing or not a boolean counts as off,
// both for the first tint and for a press, so the first press then turns it on.
RockButton& PausePanel::toggle(Group& holder, bool isMusic) {
    const char* key = isMusic ? "isMusicActive" : "isSoundActive";
    auto& button =
        game_.wgt.newButton(holder, {isMusic ? infoButtons::MUSIC : infoButtons::SOUND,
                                     isMusic ? "pauseMusic" : "pauseSound", [this, key, isMusic](PushButton& icon) {
                                         Persistence& data = game_.controller.getData();
                                         const auto& saved = data.getProfile(key);
                                         const bool isOn = !(saved.is_boolean() && saved.get<bool>());
                                         // The new state is worked out before this write, then
                                         // used for the tint and the jukebox, so all three agree.
                                         data.setProfile(key, isOn);
                                         icon.face().fillColor = grey(isOn ? 1 : TINT_OFF);
                                         if (isMusic) {
                                             game_.jukebox.activateMusics(isOn);
                                         } else {
                                             game_.jukebox.activateSounds(isOn);
                                         }
                                     }});
    const auto& saved = game_.controller.getData().getProfile(key);
    button.icon().face().fillColor = grey(saved.is_boolean() && saved.get<bool>() ? 1 : TINT_OFF);
    return button;
}

// Nothing is resumed on the way out: the tweens stay paused and the status stays as open() set it.
void PausePanel::leave(bool isRestart) {
    leaveThroughTrampoline(game_, {.isReload = isRestart});
}

void PausePanel::resumeWave() {
    Group* panel = panel_.get();
    // Makes a call without an open panel harmless, such as a second resume.
    if (!panel) return;
    panel->removeSelf();
    panel_.reset();
    // Comes after the removal, so the panel goes in either case, but a wave that has ended gets
    // neither its tweens nor its playing status back.
    if (spec_.isOver && spec_.isOver()) return;
    if (spec_.onResume) spec_.onResume();
    game_.trt.resumeType(spec_.tag);
    game_.controller.setStatus(spec_.status, true);
    game_.util.hideStatusbar();
}

}  // namespace vorlan
