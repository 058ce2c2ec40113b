/*
 * Moves the game forward frame by frame and routes outside events into it. step advances the
 * clock, runs each kind of timed work on it and finishes with flush; deliver passes an event to
 * the input layers, the focused text field or the system listeners. Scene work left pending is run
 * between these stages, so the next stage meets the new state. The suspended flag, changed only in
 * deliver, stops steps, touches, keys and typing until a resume.
 */
#include "engine/Engine.h"

#include "engine/widgets/TextField.h"

#include <algorithm>

namespace vorlan {

// Members are built in the order the class declares them: the layers need stage_, and scenes_
// needs the layers and transitions_. The order of the add calls sets which layer lies on top.
Engine::Engine(const Resources& resources, TextRasterizer& texts)
    : resources_(resources),
      sheets_(resources),
      stage_(sheets_, texts),
      sceneLayer_(stage_.add<Group>()),
      overlayLayer_(stage_.add<Group>()),
      systemLayer_(stage_.add<Group>()),
      scenes_(sceneLayer_, overlayLayer_, transitions_),
      input_(stage_) {
    updateLayers();
}

template <class Function, class... Args>
void Engine::runAll(std::vector<Listener<Function>>& listeners, Args&&... args) {
    // Walks a copy, because a listener may register another and so reallocate the vector; the new
    // one waits for the next round. The second isAlive check covers an owner ended by an earlier
    // listener in this round.
    std::erase_if(listeners, [](const auto& listener) { return !listener.owner.isAlive(); });
    const auto copy = listeners;
    for (const auto& listener : copy) {
        if (listener.owner.isAlive()) listener.call(args...);
    }
}

void Engine::onFrame(const Lifetime& owner, std::function<void(double)> listener) {
    frameListeners_.push_back({owner.watch(), std::move(listener)});
}

void Engine::onSystem(const Lifetime& owner, std::function<void(SystemInput)> listener) {
    systemListeners_.push_back({owner.watch(), std::move(listener)});
}

void Engine::onEndOfFrame(const Lifetime& owner, std::function<void()> listener) {
    endListeners_.push_back({owner.watch(), std::move(listener)});
}

void Engine::resize(int width, int height) {
    stage_.fitTo(width, height);
}

void Engine::updateLayers() {
    // The flags are read at this moment, so this must run again once an alert or overlay may have
    // opened or closed.
    input_.setLayers(
        {{&systemLayer_, alerts_.isAlertShown()}, {&overlayLayer_, scenes_.isOverlayModal()}, {&sceneLayer_, false}});
}

void Engine::step(double elapsedMs) {
    if (isSuspended_) return;
    // A frame of 250 ms adds 100, and a negative time adds 0, so the clock never runs backwards.
    nowMs_ += std::clamp(elapsedMs, 0.0, MAX_FRAME_MS);
    ++frames_;
    scenes_.runPending();
    runAll(frameListeners_, nowMs_);
    scenes_.runPending();
    timers_.step(nowMs_);
    scenes_.runPending();
    transitions_.step(nowMs_);
    scenes_.runPending();
    stage_.stepAnimations(nowMs_);
    scenes_.runPending();
    flush();
    updateLayers();
}

void Engine::flush() {
    // Listeners run before the freeing, while removed objects still exist.
    runAll(endListeners_);
    stage_.collect();
    scenes_.collect();
}

void Engine::deliver(const InputEvent& event) {
    if (const auto* pointer = std::get_if<PointerInput>(&event)) {
        if (isSuspended_) return;
        updateLayers();
        input_.touch(pointer->id, pointer->phase, stage_.toPoints(pointer->position), nowMs_);
    } else if (const auto* key = std::get_if<KeyInput>(&event)) {
        if (isSuspended_) return;
        updateLayers();
        TextField* field = textFocus();
        const bool isEditing = key->name == "enter" || key->name == "backspace" || key->name == "paste";
        // A focused field takes these keys on the press, and their release goes nowhere. Other
        // keys go to the input layers even while a field has focus.
        if (field && isEditing) {
            if (key->isDown) field->key(key->name);
        } else {
            input_.key({key->name, key->isDown});
        }
    } else if (const auto* text = std::get_if<TextInput>(&event)) {
        if (TextField* field = textFocus(); field && !isSuspended_) {
            if (text->isComposition) {
                field->compose(text->text);
            } else {
                field->type(text->text);
            }
        }
    } else if (const auto* system = std::get_if<SystemInput>(&event)) {
        if (*system == SystemInput::SUSPEND) {
            if (isSuspended_) return;
            // Touches are cancelled and the last work saved before the flag is set, since step
            // does nothing afterwards.
            input_.cancelAll(nowMs_);
            runAll(systemListeners_, *system);
            scenes_.runPending();
            flush();
            isSuspended_ = true;
            return;
        }
        if (*system == SystemInput::RESUME) {
            if (!isSuspended_) return;
            // Cleared before the listeners run, so they find the engine running.
            isSuspended_ = false;
        }
        runAll(systemListeners_, *system);
        if (*system == SystemInput::CLOSE) flush();
    }
    scenes_.runPending();
    updateLayers();
}

TextField* Engine::textFocus() const {
    const auto field = textFocus_.lock();
    // A removed field may not be freed yet, so it is checked as well. The cast holds because
    // setTextFocus alone fills textFocus_.
    return field && !field->isRemoved() ? static_cast<TextField*>(field.get()) : nullptr;
}

void Engine::setTextFocus(TextField* field) {
    textFocus_ = field ? field->weak_from_this() : std::weak_ptr<DisplayObject>{};
}

void Engine::draw(Canvas& canvas) {
    // Does not look at the suspended flag, so a paused game can still be drawn.
    stage_.drawFrame(canvas, {0, 0, 0, 1});
    sheets_.endFrame(nowMs_);
}

}  // namespace vorlan
