#pragma once

#include "engine/core/Lifetime.h"

#include <any>
#include <string>

namespace vorlan {

class Group;
class Scenes;

/// One screen, or an overlay over one. It is built afresh for each showing and lives until it has hidden: the
/// manager makes it, gives it a view, sends its events and then destroys it. Its lifetime ends when it starts to
/// hide, so the timers and transitions it owns stop with it.
class Scene {
public:
    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    virtual ~Scene() = default;

    Group& view() const { return *view_; }
    const Lifetime& lifetime() const { return lifetime_; }
    const std::string& name() const { return name_; }
    bool isOverlay() const { return parent_ != nullptr; }
    /// For an overlay: the scene under it.
    Scene* parentScene() const { return parent_; }

    /// The view is empty and not yet on screen. Runs inside the call that showed the scene.
    virtual void create(const std::any& params) { (void)params; }
    /// "Will" runs inside the call; "did" when the effect has ended.
    virtual void willShow(const std::any& params) { (void)params; }
    virtual void didShow(const std::any& params) { (void)params; }
    virtual void willHide() {}
    virtual void didHide() {}
    /// The last event; the view goes after it.
    virtual void destroy() {}

private:
    friend class Scenes;
    Group* view_ = nullptr;
    Scene* parent_ = nullptr;
    std::string name_;
    Lifetime lifetime_;
};

}  // namespace vorlan
