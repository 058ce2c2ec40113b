#pragma once

#include "engine/display/Text.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/Scenes.h"
#include "support/GameField.h"
#include "vorlan/business/OverlayHost.h"
#include "vorlan/business/Status.h"
#include "vorlan/controller/scenes/SceneList.h"
#include "vorlan/persistence/Persistence.h"

#include <string>
#include <vector>

namespace vorlan::test {

/// The play scene as an overlay meets it: it only counts what it is told.
class HostScene final : public Scene, public OverlayHost {
public:
    void overlayBegan(bool noDim) override { began.push_back(noDim); }
    void overlayEnded(bool noDim) override { ended.push_back(noDim); }
    void doCountDown() override {}
    void gameOver() override {}
    void reloadLesson() override {}
    std::vector<bool> began;
    std::vector<bool> ended;
};

/// A game at status 1 with a stand-in play scene on screen and the game's own overlays known by their names;
/// `camera` is the run's view as far as the overlays reach it.
class OverlayField : public GameField {
public:
    OverlayField() {
        game.controller.init();
        game.controller.getData().clear();
        registerScenes(engine.scenes(), game);
        engine.scenes().add(std::string(scene::GAME_PLAY), [] { return std::make_unique<HostScene>(); });
        engine.scenes().gotoScene(std::string(scene::GAME_PLAY));
        frame();
        game.controller.status = STATUS_GAMEPLAY;
    }

    HostScene& host() { return static_cast<HostScene&>(*engine.scenes().current()); }
    Scene* overlay() { return engine.scenes().overlay(); }
    void open(int status, std::any params) {
        game.controller.showSceneOverlay(status, std::move(params), true);
        frame();
    }
    StoreItem& store(int id) { return game.controller.getData().getStore(std::to_string(id)); }

    /// Every text the overlay shows, in drawing order.
    std::vector<std::string> texts() {
        std::vector<std::string> found;
        if (overlay()) collect(overlay()->view(), found);
        return found;
    }
    /// Taps whatever is drawn at the centre of `object`.
    void tapOn(const DisplayObject& object) {
        const Bounds box = object.stageBounds();
        tap({(box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2});
    }
    void tap(Point at) {
        engine.deliver(PointerInput{0, TouchPhase::BEGAN, {at.x * 2, at.y * 2}});
        engine.deliver(PointerInput{0, TouchPhase::ENDED, {at.x * 2, at.y * 2}});
    }

private:
    static void collect(const Group& group, std::vector<std::string>& found) {
        for (std::size_t i = 0; i < group.numChildren(); ++i) {
            const DisplayObject& child = group.child(i);
            if (const auto* text = dynamic_cast<const Text*>(&child)) found.push_back(text->text());
            if (const auto* inner = dynamic_cast<const Group*>(&child)) collect(*inner, found);
        }
    }
};

/// The first object of type `T` in `group`'s tree for which `match` holds, or null.
template <class T, class Match>
T* findIn(const Group& group, const Match& match) {
    for (std::size_t i = 0; i < group.numChildren(); ++i) {
        DisplayObject& child = group.child(i);
        if (auto* found = dynamic_cast<T*>(&child); found && match(*found)) return found;
        if (auto* inner = dynamic_cast<Group*>(&child)) {
            if (T* deeper = findIn<T>(*inner, match)) return deeper;
        }
    }
    return nullptr;
}

}  // namespace vorlan::test
