#pragma once

#include "engine/scenes/Scene.h"
#include "engine/time/Tween.h"

#include <any>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vorlan {

class DisplayObject;
class Group;
class TweenRegistry;

enum class SceneEffect : std::uint8_t { NONE, FADE, CROSS_FADE };

/// Shows one scene and at most one overlay over it, each built afresh for each showing. Create and "will show" run
/// inside the call; "did show" follows when the effect ends, or, with an effect of 0 ms, as soon as the running
/// handler has returned. Hiding sends "will" at its start and "did" at its end, once each, also when cut short. A new
/// overlay or a change of scene first hides the open overlay and cuts short one still fading out. Lives as long as the
/// engine.
class Scenes {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    Scenes(Group& sceneLayer, Group& overlayLayer, TweenRegistry& wallClock)
        : sceneLayer_(sceneLayer), overlayLayer_(overlayLayer), wallClock_(wallClock) {}

    void add(std::string name, Factory factory) { factories_[std::move(name)] = std::move(factory); }
    bool knows(const std::string& name) const { return factories_.contains(name); }

    void gotoScene(const std::string& name, SceneEffect effect = SceneEffect::NONE, Ms time = 0ms,
                   std::any params = {});
    /// A modal overlay swallows every touch that does not land on it.
    void showOverlay(const std::string& name, bool isModal = true, SceneEffect effect = SceneEffect::NONE,
                     Ms time = 0ms, std::any params = {});
    /// Hides the overlay if `caller` is still the one shown (or for null, whatever is shown).
    void hideOverlay(const Scene* caller = nullptr, SceneEffect effect = SceneEffect::NONE, Ms time = 0ms);

    Scene* current() const { return current_.get(); }
    Scene* overlay() const { return overlay_.get(); }
    bool isOverlayModal() const { return overlay_ && isModal_; }
    /// Whether `object` lies in a scene or overlay that is fading out: what it shows no longer acts.
    bool isLeaving(const DisplayObject& object) const;
    const std::string& previousName() const { return previous_; }

    /// Runs what waits for the running handler to return: the "did show" of a scene shown without an effect.
    void runPending();
    /// Frees the scenes that have gone, at the end of the frame.
    void collect();

private:
    std::unique_ptr<Scene> make(const std::string& name, Group& layer, Scene* parent);
    void hideNow(std::unique_ptr<Scene> scene, SceneEffect effect, Ms time);
    /// Ends at once the scenes still fading out, or only the overlays among them, each with its last event.
    void cutLeaving(bool isOverlaysOnly);
    void showNow(Scene& scene, SceneEffect effect, Ms time, std::any params);

    Group& sceneLayer_;
    Group& overlayLayer_;
    TweenRegistry& wallClock_;
    std::map<std::string, Factory> factories_;
    std::unique_ptr<Scene> current_;
    std::unique_ptr<Scene> overlay_;
    bool isModal_ = false;
    bool isCreating_ = false;
    std::function<void()> overlayAfterCreate_;
    std::string previous_;
    std::deque<std::function<void()>> pending_;
    /// Scenes that are hiding under an effect; each goes when its effect ends.
    std::deque<std::unique_ptr<Scene>> leaving_;
    std::vector<std::unique_ptr<Scene>> dead_;
};

}  // namespace vorlan
