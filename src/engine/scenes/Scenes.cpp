/*
 * Builds scenes from their factories, shows them and takes them down again. A scene's ownership
 * moves from `current_` or `overlay_` to `leaving_` while it hides and then to `dead_`, where it
 * stays until `collect`. Scene handlers may themselves change the scene, so after calling one the
 * code compares pointers before it goes on with the scene it made.
 */
#include "engine/scenes/Scenes.h"

#include "engine/display/Group.h"
#include "engine/time/Chain.h"

#include <fmt/format.h>

#include <stdexcept>

namespace vorlan {

// An unknown name throws before anything is added to the layer.
std::unique_ptr<Scene> Scenes::make(const std::string& name, Group& layer, Scene* parent) {
    const auto factory = factories_.find(name);
    if (factory == factories_.end()) throw std::logic_error(fmt::format("no scene is called {}", name));
    auto scene = factory->second();
    scene->name_ = name;
    scene->parent_ = parent;
    scene->view_ = &layer.add<Group>();
    return scene;
}

void Scenes::showNow(Scene& scene, SceneEffect effect, Ms time, std::any params) {
    // Compares addresses without reading the scene, so a "did show" that comes after the scene was
    // replaced is dropped.
    const auto isStillShown = [this, &scene] { return current_.get() == &scene || overlay_.get() == &scene; };
    auto didShow = [this, &scene, isStillShown, params = std::move(params)] {
        if (isStillShown()) scene.didShow(params);
    };
    if (effect == SceneEffect::NONE || time <= 0ms) {
        pending_.push_back(std::move(didShow));
        return;
    }
    scene.view().alpha = 0;
    Chain(wallClock_, scene.view()).to({.alpha = 1, .time = time, .onComplete = [didShow](DisplayObject&) {
                                            didShow();
                                        }});
}

void Scenes::hideNow(std::unique_ptr<Scene> scene, SceneEffect effect, Ms time) {
    Scene& leaving = *scene;
    leaving.willHide();
    // Ended after `willHide`, which can still use what the lifetime owns, and before any fade
    // starts.
    leaving.lifetime_.end();
    const auto finish = [this, &leaving] {
        leaving.didHide();
        leaving.destroy();
        leaving.view().removeSelf();
        // The scene is only set aside, not freed: with no effect this runs inside the call that
        // hides it, which may come from one of the scene's own methods.
        for (auto& held : leaving_) {
            if (held.get() == &leaving) dead_.push_back(std::move(held));
        }
        std::erase(leaving_, nullptr);
    };
    leaving_.push_back(std::move(scene));
    if (effect == SceneEffect::NONE || time <= 0ms) {
        finish();
        return;
    }
    // The fade belongs to the view, which stays until the scene has gone.
    Chain(wallClock_, leaving.view()).to({.alpha = 0, .time = time}).then(finish);
}

bool Scenes::isLeaving(const DisplayObject& object) const {
    for (const DisplayObject* above = &object; above != nullptr; above = above->parent()) {
        for (const auto& scene : leaving_) {
            if (above == &scene->view()) return true;
        }
    }
    return false;
}

void Scenes::cutLeaving(bool isOverlaysOnly) {
    // Taken out of `leaving_` before any handler runs, so a handler that changes the scene again
    // neither disturbs this loop nor ends the same scene twice.
    std::vector<std::unique_ptr<Scene>> cut;
    for (auto& held : leaving_) {
        if (!isOverlaysOnly || held->view().parent() == &overlayLayer_) cut.push_back(std::move(held));
    }
    std::erase(leaving_, nullptr);
    for (auto& scene : cut) {
        scene->didHide();
        scene->destroy();
        scene->view().removeSelf();
        dead_.push_back(std::move(scene));
    }
}

void Scenes::gotoScene(const std::string& name, SceneEffect effect, Ms time, std::any params) {
    if (overlay_) hideNow(std::move(overlay_), SceneEffect::NONE, 0ms);
    // A scene still fading out is cut short: it hides now, with its last event.
    cutLeaving(false);
    if (current_) {
        previous_ = current_->name();
        // Only a cross-fade keeps the old scene on screen for `time`; with FADE it goes at once
        // and just the new one fades in.
        hideNow(std::move(current_), effect == SceneEffect::CROSS_FADE ? effect : SceneEffect::NONE, time);
    }
    current_ = make(name, sceneLayer_, nullptr);
    Scene* made = current_.get();
    // While this is set, `showOverlay` only stores its request, so an overlay asked for in
    // `create` or `willShow` opens after the scene is shown. Either handler may also go to another
    // scene; this call then stops at the pointer check.
    isCreating_ = true;
    made->create(params);
    if (current_.get() == made) made->willShow(params);
    isCreating_ = false;
    if (current_.get() != made) return;
    showNow(*made, effect, time, params);
    if (overlayAfterCreate_) {
        // Moved out and reset before the call, so the request runs once and a new one can be
        // stored meanwhile.
        auto show = std::move(overlayAfterCreate_);
        overlayAfterCreate_ = nullptr;
        show();
    }
}

void Scenes::showOverlay(const std::string& name, bool isModal, SceneEffect effect, Ms time, std::any params) {
    if (isCreating_) {
        // Everything is captured by value because it runs after this call has returned; a later
        // request replaces an earlier one.
        overlayAfterCreate_ = [=, this] { showOverlay(name, isModal, effect, time, params); };
        return;
    }
    if (overlay_) hideNow(std::move(overlay_), SceneEffect::NONE, 0ms);
    // One still fading out ends first too, so that the scene under them hears the one end before the other begins.
    cutLeaving(true);
    overlay_ = make(name, overlayLayer_, current_.get());
    isModal_ = isModal;
    Scene* made = overlay_.get();
    made->create(params);
    if (overlay_.get() == made) made->willShow(params);
    if (overlay_.get() == made) showNow(*made, effect, time, std::move(params));
}

void Scenes::hideOverlay(const Scene* caller, SceneEffect effect, Ms time) {
    if (!overlay_ || (caller && caller != overlay_.get())) return;
    hideNow(std::move(overlay_), effect, time);
}

void Scenes::runPending() {
    while (!pending_.empty()) {
        // Popped before it runs, so a handler may queue more, which this same loop then runs.
        auto next = std::move(pending_.front());
        pending_.pop_front();
        next();
    }
}

// Destroys the scenes, so no method of theirs may still be running.
void Scenes::collect() {
    dead_.clear();
}

}  // namespace vorlan
