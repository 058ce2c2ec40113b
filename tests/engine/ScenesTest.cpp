/*
 * Checks the order in which scenes and overlays get their life-cycle events. Factories registered
 * by name make LoggingScenes, which all write "name.event" into one string, so a single comparison
 * covers the order across several scenes. Some scenes also act from inside an event, to ask for an
 * overlay, add content or start a timer at that very moment.
 */
#include "engine/display/Shapes.h"
#include "support/Playfield.h"

#include <gtest/gtest.h>

#include <string>

namespace vorlan::test {
namespace {

/// Writes its events into a shared log, and can be told to act inside them.
class LoggingScene : public Scene {
public:
    LoggingScene(std::string& log, std::function<void(LoggingScene&, const char*)> act = {})
        : log_(log), act_(std::move(act)) {}
    void create(const std::any&) override { note("create"); }
    void willShow(const std::any&) override { note("willShow"); }
    void didShow(const std::any&) override { note("didShow"); }
    void willHide() override { note("willHide"); }
    void didHide() override { note("didHide"); }
    void destroy() override { note("destroy"); }

private:
    // Logs first and acts second, so whatever the action sets off appears after the event that
    // caused it.
    void note(const char* event) {
        log_ += name() + "." + event + " ";
        // The action is optional, and calling an empty std::function would throw.
        if (act_) act_(*this, event);
    }
    std::string& log_;
    std::function<void(LoggingScene&, const char*)> act_;
};

TEST(Scenes, ShowWithoutEffectEndsAsSoonAsTheHandlerReturnsAndHideSendsBothEvents) {
    Playfield field;
    std::string log;
    auto& scenes = field.engine.scenes();
    scenes.add("A", [&] { return std::make_unique<LoggingScene>(log); });
    scenes.add("B", [&] { return std::make_unique<LoggingScene>(log); });
    scenes.add("O", [&] { return std::make_unique<LoggingScene>(log); });
    scenes.gotoScene("A");
    EXPECT_EQ(log, "A.create A.willShow ");
    // The key itself is of no interest. didShow is not sent from within gotoScene(); it follows at
    // the end of the next handled input.
    field.engine.deliver(KeyInput{"enter", true});
    EXPECT_EQ(log, "A.create A.willShow A.didShow ");
    log.clear();
    scenes.showOverlay("O");
    // Called with an overlay still up: the overlay goes through its whole ending before the scene
    // beneath starts to hide.
    scenes.gotoScene("B", SceneEffect::CROSS_FADE, 200ms);
    // Longer than the 200 ms effect. Scene B is created while A is still alive, and A ends before
    // B gets its didShow.
    field.run(300);
    EXPECT_EQ(log,
              "O.create O.willShow O.willHide O.didHide O.destroy A.willHide B.create B.willShow "
              "A.didHide A.destroy B.didShow ");
    EXPECT_EQ(scenes.previousName(), "A");
}

TEST(Scenes, ReplacedOverlayCannotHideItsSuccessor) {
    Playfield field;
    std::string log;
    auto& scenes = field.engine.scenes();
    scenes.add("S", [&] { return std::make_unique<LoggingScene>(log); });
    scenes.add("O1", [&] { return std::make_unique<LoggingScene>(log); });
    scenes.add("O2", [&] { return std::make_unique<LoggingScene>(log); });
    scenes.gotoScene("S");
    scenes.showOverlay("O1");
    // Remembers which overlay this was, as code that closes its own overlay late would do.
    const Scene* first = scenes.overlay();
    scenes.showOverlay("O2");
    // Names O1, which O2 has already replaced, so the call must leave O2 standing.
    scenes.hideOverlay(first);
    ASSERT_NE(scenes.overlay(), nullptr);
    EXPECT_EQ(scenes.overlay()->name(), "O2");
}

TEST(Scenes, AnOverlayShownWhileAnotherFadesOutComesAfterThatOnesEnd) {
    Playfield field;
    std::string log;
    auto& scenes = field.engine.scenes();
    for (const char* name : {"S", "O1", "O2"}) scenes.add(name, [&] { return std::make_unique<LoggingScene>(log); });
    scenes.gotoScene("S");
    scenes.showOverlay("O1");
    field.run(100);
    // The null pointer names no particular overlay, so the one now showing is hidden.
    scenes.hideOverlay(nullptr, SceneEffect::FADE, 300ms);
    field.run(100);
    log.clear();
    // Comes 100 ms into a fade of 300 ms. The old overlay is ended at once, before the new one is
    // even created.
    scenes.showOverlay("O2");
    EXPECT_EQ(log, "O1.didHide O1.destroy O2.create O2.willShow ");
    // Runs past the moment the first fade would have finished, where a leftover ending would log
    // O1 a second time.
    field.run(400);
    EXPECT_EQ(log, "O1.didHide O1.destroy O2.create O2.willShow O2.didShow ") << "the first one ends once";
}

TEST(Scenes, OverlayAskedForDuringCreateShowsRightAfterTheScenesWill) {
    Playfield field;
    std::string log;
    auto& scenes = field.engine.scenes();
    scenes.add("S", [&] {
        return std::make_unique<LoggingScene>(log, [&](LoggingScene&, const char* event) {
            // At this point S has not been shown yet, so the overlay is kept back until after
            // S.willShow instead of being created inside S.create.
            if (std::string(event) == "create") scenes.showOverlay("O");
        });
    });
    scenes.add("O", [&] { return std::make_unique<LoggingScene>(log); });
    scenes.gotoScene("S");
    EXPECT_EQ(log, "S.create S.willShow O.create O.willShow ");
}

TEST(Scenes, ModalOverlaySwallowsTouchesForTheScreenWideListenersToo) {
    Playfield field;
    std::string log;
    auto& scenes = field.engine.scenes();
    scenes.add("S", [&] { return std::make_unique<LoggingScene>(log); });
    scenes.add("O", [&] {
        return std::make_unique<LoggingScene>(log, [](LoggingScene& scene, const char* event) {
            if (std::string(event) == "create") scene.view().add<Rect>(10, 10);
        });
    });
    scenes.gotoScene("S");
    int underneath = 0;
    // Listens to the whole screen and takes every touch, since the count is above 0 once raised.
    // It is bound to the scene's lifetime, so it goes when the scene does.
    field.engine.input().onTouch(scenes.current()->lifetime(), [&](const TouchEvent&) { return ++underneath > 0; });
    // Proves that the listener hears touches at this spot. The second touch falls on the same spot
    // under the modal overlay and must leave the count at 1.
    field.touch(1, TouchPhase::BEGAN, {200, 200});
    scenes.showOverlay("O", true);
    field.frame();
    field.touch(2, TouchPhase::BEGAN, {200, 200});
    EXPECT_EQ(underneath, 1);
}

TEST(Scenes, TimersOfAHiddenSceneDoNotRun) {
    Playfield field;
    std::string log;
    int fired = 0;
    auto& scenes = field.engine.scenes();
    scenes.add("A", [&] {
        return std::make_unique<LoggingScene>(log, [&](LoggingScene& scene, const char* event) {
            // Tied to the scene's lifetime, which is what has to stop the timer when A goes.
            if (std::string(event) == "create") field.engine.timers().after(100ms, scene.lifetime(), [&] { ++fired; });
        });
    });
    scenes.add("B", [&] { return std::make_unique<LoggingScene>(log); });
    scenes.gotoScene("A");
    scenes.gotoScene("B");
    // Twice the delay of the timer, so it would have fired by now if it had outlived its scene.
    field.run(200);
    EXPECT_EQ(fired, 0);
}

}  // namespace
}  // namespace vorlan::test
