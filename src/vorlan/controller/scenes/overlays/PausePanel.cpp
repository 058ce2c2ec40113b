#include "vorlan/controller/scenes/overlays/PausePanel.h"

#include "engine/Engine.h"
#include "engine/display/Shapes.h"
#include "engine/widgets/PushButton.h"
#include "sheets/infoButtons.h"
#include "vorlan/business/Game.h"
#include "vorlan/business/Util.h"
#include "vorlan/business/Wgt.h"
#include "vorlan/controller/scenes/boot/LoadingSceneParams.h"
#include "vorlan/persistence/Persistence.h"

namespace vorlan {
namespace {

constexpr double TINT_OFF = 0.4;
constexpr double BUTTON_GAP = 60;

Color grey(double level) {
    return {level, level, level, 1};
}

}  // namespace

bool PausePanel::open() {
    if (isOpen() || !game_.controller.validateNextStatus(STATUS_PAUSE)) return true;
    game_.trt.pauseType(spec_.tag);
    if (spec_.onPause) spec_.onPause();
    game_.jukebox.dispatchEvent({JukeboxEvent::Name::STOP_MUSIC, {}});
    game_.controller.setStatus(STATUS_PAUSE, true);

    auto& panel = view_.add<Group>();
    panel_ = Ref<Group>(panel);
    auto& black = panel.add<Rect>(500, 350);
    black.anchorX = black.anchorY = 0;
    black.x = black.y = -10;
    black.fillColor = {0, 0, 0, 1};
    black.onTouch([](const TouchEvent&) { return true; });

    auto& row = panel.add<Group>();
    row.x = 240;
    row.y = 160;
    RockButton& sound = toggle(row, false, -BUTTON_GAP);
    RockButton& music = toggle(row, true, 0);
    RockButton& restart =
        game_.wgt.newButton(row, {infoButtons::RESTART, "pauseRestart", [this](PushButton&) { leave(true); }});
    restart.x = BUTTON_GAP;
    for (RockButton* button : {&sound, &music, &restart}) button->xScale = button->yScale = spec_.startScale;
    const Tween grow{.xScale = 1, .yScale = 1, .transition = easing::outBack, .time = 250ms};
    game_.engine.transition(sound).to(grow);
    game_.engine.transition(restart).to(grow).then([this, &music, grow] { game_.engine.transition(music).to(grow); });

    auto& resume =
        game_.wgt.newButton(panel, {infoButtons::PLAY, "pauseResume", [this](PushButton&) { resumeWave(); }});
    resume.blink();
    auto& home = game_.wgt.newButton(panel, {infoButtons::MENU, "pauseHome", [this](PushButton&) { leave(false); }});
    game_.util.generateFrame(panel, nullptr, nullptr, &resume, &home);
    return true;
}

RockButton& PausePanel::toggle(Group& row, bool isMusic, double x) {
    const char* key = isMusic ? "isMusicActive" : "isSoundActive";
    auto& button =
        game_.wgt.newButton(row, {isMusic ? infoButtons::MUSIC : infoButtons::SOUND,
                                  isMusic ? "pauseMusic" : "pauseSound", [this, key, isMusic](PushButton& icon) {
                                      Persistence& data = game_.controller.getData();
                                      const auto& saved = data.getProfile(key);
                                      const bool isOn = !(saved.is_boolean() && saved.get<bool>());
                                      data.setProfile(key, isOn);
                                      icon.face().fillColor = grey(isOn ? 1 : TINT_OFF);
                                      if (isMusic) {
                                          game_.jukebox.activateMusics(isOn);
                                      } else {
                                          game_.jukebox.activateSounds(isOn);
                                      }
                                  }});
    button.x = x;
    const auto& saved = game_.controller.getData().getProfile(key);
    button.icon().face().fillColor = grey(saved.is_boolean() && saved.get<bool>() ? 1 : TINT_OFF);
    return button;
}

void PausePanel::leave(bool isRestart) {
    game_.setStageVisible(false);
    if (isRestart) {
        game_.engine.scenes().gotoScene(std::string(scene::LOADING_SCENE), SceneEffect::FADE, 0ms,
                                        LoadingSceneParams{.isReload = true});
    } else {
        game_.engine.scenes().gotoScene(std::string(scene::LOADING_SCENE), SceneEffect::FADE, 0ms);
    }
}

void PausePanel::resumeWave() {
    Group* panel = panel_.get();
    if (!panel) return;
    panel->removeSelf();
    panel_.reset();
    if (spec_.isOver && spec_.isOver()) return;
    if (spec_.onResume) spec_.onResume();
    game_.trt.resumeType(spec_.tag);
    game_.controller.setStatus(spec_.status, true);
    game_.util.hideStatusbar();
}

}  // namespace vorlan
