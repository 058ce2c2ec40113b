#pragma once

#include "engine/core/Lifetime.h"
#include "engine/devices/Window.h"
#include "engine/display/SheetCache.h"
#include "engine/display/Stage.h"
#include "engine/input/Input.h"
#include "engine/scenes/Scenes.h"
#include "engine/time/Chain.h"
#include "engine/time/Timers.h"
#include "engine/time/Tween.h"
#include "engine/widgets/Alert.h"

#include <functional>
#include <vector>

namespace vorlan {

class Resources;
class TextField;
class TextRasterizer;

/// The display tree, the scenes, the clocks and the input of one game. Nothing in it reads a clock or a device:
/// time and input are handed in, so the same input gives the same game, and two games can run side by side.
/// Lives as long as the game.
///
/// A frame runs the frame listeners (the game clock among them), the timers, the wall-clock transitions and the
/// sprites, in that order; then the end-of-frame work (saving) and the freeing of what was removed.
class Engine {
public:
    /// The most the millisecond clock gains in one frame, however long the frame took.
    static constexpr double MAX_FRAME_MS = 100;

    Engine(const Resources& resources, TextRasterizer& texts);

    Stage& stage() { return stage_; }
    /// The layers, bottom to top: the scene, its overlay, and what the platform layer draws above everything.
    Group& sceneLayer() { return sceneLayer_; }
    Group& overlayLayer() { return overlayLayer_; }
    Group& systemLayer() { return systemLayer_; }

    Scenes& scenes() { return scenes_; }
    Input& input() { return input_; }
    Timers& timers() { return timers_; }
    TweenRegistry& transitions() { return transitions_; }
    SheetCache& sheets() { return sheets_; }
    const Resources& resources() const { return resources_; }

    /// A chain of wall-clock transitions on `object`.
    Chain transition(DisplayObject& object) { return Chain(transitions_, object); }

    /// The millisecond clock: it stands still while the game is suspended.
    double now() const { return nowMs_; }
    std::uint64_t frameCount() const { return frames_; }
    int framesPerSecond() const { return framesPerSecond_; }
    void setFramesPerSecond(int rate) { framesPerSecond_ = rate; }

    /// Runs at the start of every frame with the frame's time, as long as `owner` lives.
    void onFrame(const Lifetime& owner, std::function<void(double nowMs)> listener);
    /// Suspend, resume and memory warnings; the application's own listener is added first and so runs first.
    void onSystem(const Lifetime& owner, std::function<void(SystemInput)> listener);
    /// Runs at the end of every frame, and before the game is suspended or closed.
    void onEndOfFrame(const Lifetime& owner, std::function<void()> listener);

    /// Fits the play area to a screen of this many pixels.
    void resize(int width, int height);

    /// One frame, `elapsedMs` after the one before (at most `MAX_FRAME_MS` of it counts).
    void step(double elapsedMs);
    /// Delivers what the window reported. A finger's pixels become points of the play area.
    void deliver(const InputEvent& event);
    /// Runs the end-of-frame work now, as before a suspend or the end.
    void flush();
    void draw(Canvas& canvas);

    bool isSuspended() const { return isSuspended_; }

    /// The text field that takes what is typed, or null.
    TextField* textFocus() const;
    void setTextFocus(TextField* field);

    /// The dialogs and notices drawn above everything.
    Alerts& alerts() { return alerts_; }
    /// Hears what leaves the game for the player or the machine: {"alert", title}, {"toast", text}, ...
    void setReporter(std::function<void(const std::string& kind, const std::string& what)> reporter) {
        reporter_ = std::move(reporter);
    }
    void report(const std::string& kind, const std::string& what) {
        if (reporter_) reporter_(kind, what);
    }

private:
    template <class Function>
    struct Listener {
        Lifetime::Watch owner;
        Function call;
    };
    template <class Function, class... Args>
    static void runAll(std::vector<Listener<Function>>& listeners, Args&&... args);
    void updateLayers();

    const Resources& resources_;
    SheetCache sheets_;
    Stage stage_;
    Group& sceneLayer_;
    Group& overlayLayer_;
    Group& systemLayer_;
    TweenRegistry transitions_{false};
    Timers timers_;
    Scenes scenes_;
    Input input_;
    Alerts alerts_{*this};
    std::weak_ptr<DisplayObject> textFocus_;
    std::function<void(const std::string&, const std::string&)> reporter_;
    double nowMs_ = 0;
    std::uint64_t frames_ = 0;
    int framesPerSecond_ = 60;
    bool isSuspended_ = false;
    std::vector<Listener<std::function<void(double)>>> frameListeners_;
    std::vector<Listener<std::function<void(SystemInput)>>> systemListeners_;
    std::vector<Listener<std::function<void()>>> endListeners_;
};

}  // namespace vorlan
