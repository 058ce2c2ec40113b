/*
 * Formats numbers and handles what surrounds play: hardware keys, system suspend and resume, and
 * the corner buttons of a screen. Key presses act through stepKey at once and then on a repeating
 * timer until release, while back acts on release. Suspending during play opens the pause overlay.
 * generateFrame stores each corner's start point in its slot, and slideFramesOut uses it to send
 * the slot back.
 */
#include "vorlan/business/Util.h"

#include "engine/Engine.h"
#include "engine/devices/Audio.h"
#include "engine/devices/Calendar.h"
#include "vorlan/business/Game.h"
#include "vorlan/business/Wgt.h"

#include <algorithm>

namespace vorlan {
namespace {

constexpr Ms BLINK_PERIOD = 2000ms;

}  // namespace

// Puts a comma wherever a multiple of three digits remains, but never before the first digit:
// -1234567 gives "-1,234,567" and 123456 gives "123,456". Working on the text keeps the lowest
// 64-bit value valid, as nothing is negated.
std::string formatNumber(std::int64_t number) {
    const std::string digits = std::to_string(number);
    const std::size_t sign = digits.front() == '-' ? 1 : 0;
    std::string text = digits.substr(0, sign);
    for (std::size_t i = sign; i < digits.size(); ++i) {
        if (i > sign && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

void Util::blink(DisplayObject& object) {
    game_.engine.transition(object).to(
        {.alpha = 0, .transition = easing::continuousLoop, .time = BLINK_PERIOD, .iterations = 0});
}

// Both handlers hold this object's address and are registered for the game's lifetime, so it must
// live as long as they can be called.
Util::Util(Game& game) : game_(game) {
    game.engine.input().onKey(game.lifetime, [this](const KeyEvent& event) { return onKey(event); });
    game.engine.onSystem(game.lifetime, [this](SystemInput event) { onSystem(event); });
}

void Util::stepKey(const std::string& name, double amount) {
    AudioDevice& audio = game_.audio;
    const double volume = audio.volume();
    if (name == "volumeUp") {
        audio.setVolume(volume < 1 ? std::min(1.0, volume + amount) : 1.0);
    } else if (name == "volumeDown") {
        // From 0.1 or below the volume drops straight to 0.
        audio.setVolume(volume > 0.1 ? volume - amount : 0.0);
    } else if (name == "back") {
        // Only marks the press; onKey acts on it at release.
        isBackDown_ = true;
    }
}

bool Util::onKey(const KeyEvent& event) {
    if (event.isDown) {
        stepKey(event.name, FIRST_STEP);
        // A second press without a release would otherwise lose the handle of a timer that is
        // still running.
        repeats_[event.name].cancel();
        // The name is copied because the event may be gone when the timer fires.
        repeats_[event.name] = game_.engine.timers().every(
            REPEAT_PERIOD, 0, game_.lifetime, [this, name = event.name](int) { stepKey(name, REPEAT_STEP); });
    } else {
        // The repeat ends before the back flag is read and cleared, so it cannot set the flag
        // again after the release.
        if (const auto repeat = repeats_.find(event.name); repeat != repeats_.end()) {
            repeat->second.cancel();
            repeats_.erase(repeat);
        }
        // A release counts only if its press was seen here. A hook, when set, takes the place of
        // the quit question.
        if (event.name == "back" && isBackDown_) {
            isBackDown_ = false;
            if (game_.globals_bntBackRelease) {
                // The hook may replace itself while it runs.
                const auto back = game_.globals_bntBackRelease;
                back();
            } else if (game_.controller.getStatus() == STATUS_MENU && !isPassingThrough()) {
                game_.engine.scenes().showOverlay(std::string(scene::QUIT), true, SceneEffect::FADE, 0ms);
            }
        }
    }
    // Only the volume keys answer false; back answers true even when it opened nothing.
    return event.name != "volumeUp" && event.name != "volumeDown";
}

void Util::pauseRun() {
    // Stamped before the test, so the time is recorded even when a run that is ending gets no
    // pause overlay.
    game_.TIME_PAUSED = game_.calendar.now();
    if (game_.isRunEnding) return;
    game_.engine.scenes().showOverlay(std::string(scene::GAME_PLAY_PAUSE), true, SceneEffect::FADE, 0ms);
}

bool Util::isPassingThrough() const {
    // The trampoline leaves the menu's status in place for the moment it shows, but the quit question belongs to
    // the menu: asked here it would be swept away by the next scene along with its own back hook.
    const Scene* current = game_.engine.scenes().current();
    return current != nullptr && current->name() == scene::LOADING_SCENE;
}

void Util::onSystem(SystemInput event) {
    if (event == SystemInput::SUSPEND) {
        const int status = game_.controller.getStatus();
        // The bonus wave gives the run its status back a moment after it has begun to fade out.
        const bool isPlaying =
            status == STATUS_GAMEPLAY || (status == STATUS_BONUS && game_.engine.scenes().overlay() == nullptr);
        if (isPlaying) pauseRun();
    } else if (event == SystemInput::RESUME) {
        hideStatusbar();
        // Only the time scale is restored; the pause overlay opened on suspend stays up.
        game_.trt.timeScaleAll(1);
    }
}

}  // namespace vorlan

namespace vorlan {

void Util::generateFrame(Group& parent, RockButton* topLeft, RockButton* topRight, RockButton* bottomRight,
                         RockButton* bottomLeft, Ms delay) {
    const Constants& c = game_.constants;
    struct Corner {
        RockButton* control;
        Point from;
        Point to;
        double rotation;
    };
    const Corner corners[] = {
        {topLeft, {c.LEFT - 100, c.TOP - 100}, {c.LEFT - 10, c.TOP - 15}, 0},
        {topRight, {c.RIGHT + 100, c.TOP - 100}, {c.RIGHT + 10, c.TOP - 15}, -270},
        {bottomRight, {c.RIGHT + 100, c.BOTTOM + 100}, {c.RIGHT + 10, c.BOTTOM + 15}, -180},
        {bottomLeft, {c.LEFT - 100, c.BOTTOM + 100}, {c.LEFT - 10, c.BOTTOM + 15}, -90},
    };
    for (const auto& corner : corners) {
        // A null control leaves its corner empty.
        if (!corner.control) continue;
        auto& slot = parent.add<CornerSlot>();
        RockButton& control = *corner.control;
        control.anchorChildren = true;
        control.anchorX = control.anchorY = 0;
        control.x = control.y = 0;
        slot.insert(control);
        // Inactive until its slot arrives, 700 ms after `delay`: 300 ms of waiting and 400 ms of
        // travel.
        control.isActive = false;
        slot.x = slot.xFrom = corner.from.x;
        slot.y = slot.yFrom = corner.from.y;
        slot.rotation = corner.rotation;
        // The button may be removed before the slide ends, so the callback looks it up through a
        // reference.
        Ref<RockButton> arrived(control);
        slot.trtCancel = game_.engine.transition(slot)
                             .to({.x = corner.to.x,
                                  .y = corner.to.y,
                                  .transition = easing::outBack,
                                  .time = 400ms,
                                  .delay = delay + 300ms})
                             .then([arrived] {
                                 if (RockButton* button = arrived.get()) button->isActive = true;
                             });
    }
}

void Util::slideFramesOut(Group& parent, const DisplayObject* except) {
    for (std::size_t i = 0; i < parent.numChildren(); ++i) {
        auto* slot = dynamic_cast<CornerSlot*>(&parent.child(i));
        // Only direct children that are corner slots move, and `except` must be the slot itself,
        // not the button inside it.
        if (!slot || slot == except) continue;
        // A slot still on its way in would otherwise be pulled by two transitions at once.
        slot->trtCancel.cancel();
        slot->trtCancel = game_.engine.transition(*slot).to({.x = slot->xFrom, .y = slot->yFrom, .time = 300ms});
    }
}

}  // namespace vorlan
