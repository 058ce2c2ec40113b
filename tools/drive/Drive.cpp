/*
 * Turns one line of text into one action on a running game and one JSON reply. `command` reads the
 * verb and picks the branch; `wait` is the one verb that runs frames, so input sent by the others
 * is followed by game time only at the next `wait`. Each frame moves the calendar, lets web
 * answers in, steps the game and then looks for a newly opened special wave, which `state` reports
 * later. `state`, `nodes` and `counts` read the live game afresh, while what arrives through
 * `note` gathers in `events_` until `events` empties it.
 */
#include "Drive.h"

#include "engine/devices/Http.h"
#include "engine/devices/Window.h"
#include "engine/display/Shapes.h"
#include "engine/display/Sprite.h"
#include "engine/display/Text.h"
#include "engine/widgets/PushButton.h"
#include "vorlan/business/Status.h"
#include "vorlan/controller/cameras/Hud.h"
#include "vorlan/controller/cameras/ViewPort.h"
#include "vorlan/entities/Particle.h"
#include "vorlan/entities/Powerup.h"
#include "vorlan/entities/Spaceship.h"
#include "vorlan/entities/Star.h"
#include "vorlan/entities/Untouchable.h"
#include "vorlan/persistence/Persistence.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>

namespace vorlan {
namespace {

using Json = nlohmann::ordered_json;

constexpr double FRAME_MS = 1000.0 / 60;
/// The fatal blow of `hit`: the star's health falls to a sliver, and a small stone's blow takes it, halved or not.
constexpr double SLIVER_OF_HEALTH = 1;
constexpr double STONE_BLOW = -10;

Json failure(const std::string& error) {
    return {{"ok", false}, {"error", error}};
}

/// Points rounded to a hundredth, so that replies stay short and the same.
double tidy(double value) {
    // 12.346 becomes 12.35; a half such as 0.125 goes away from zero, to 0.13.
    return std::round(value * 100) / 100;
}

// Counts the object itself and everything below it, hidden or not, whereas `listLeaves` skips what
// cannot be seen.
void countNodes(const DisplayObject& object, std::size_t& count) {
    ++count;
    if (const auto* group = dynamic_cast<const Group*>(&object)) {
        for (std::size_t i = 0; i < group->numChildren(); ++i) countNodes(group->child(i), count);
    }
}

// Walks the tree depth first in child order and appends only leaves; a group adds no entry of its
// own. An object that is hidden or has no alpha cuts off its whole branch. The order of the list
// matters to `RunWatch`, which takes later leaves as lying over earlier ones.
void listLeaves(const DisplayObject& object, double alpha, Json& leaves) {
    if (!object.isVisible || object.alpha <= 0) return;
    // A sprite at 0.5 in a group at 0.5 is listed at 0.25; an alpha above 1 counts as 1, so it
    // cannot make up for a faint parent.
    const double seen = alpha * std::min(1.0, object.alpha);
    if (const auto* group = dynamic_cast<const Group*>(&object)) {
        for (std::size_t i = 0; i < group->numChildren(); ++i) listLeaves(group->child(i), seen, leaves);
        return;
    }
    const Bounds box = object.stageBounds();
    Json leaf{{"x", tidy(box.centre().x)},
              {"y", tidy(box.centre().y)},
              {"w", tidy(box.width())},
              {"h", tidy(box.height())},
              {"alpha", tidy(seen)}};
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        // The image's path without folder and extension: art/info.png is listed as info.
        leaf["sheet"] = std::filesystem::path(sprite->sheet().image).stem().string();
        leaf["frame"] = sprite->frame();
    } else if (const auto* text = dynamic_cast<const Text*>(&object)) {
        leaf["text"] = text->text();
    } else if (dynamic_cast<const Circle*>(&object)) {
        leaf["shape"] = "circle";
    } else {
        // The fallback: whatever is no sprite, text or circle is reported as a rectangle by its
        // bounds.
        leaf["shape"] = "rect";
    }
    leaves.push_back(std::move(leaf));
}

/// Its alpha with its parents'.
double seenAlpha(const DisplayObject& object) {
    double alpha = 1;
    // Starts at the object itself and climbs until there is no parent. Only alphas are multiplied;
    // `isVisible` is not looked at, so `state` asks `isShown` first.
    for (const DisplayObject* at = &object; at; at = at->parent()) alpha *= std::clamp(at->alpha, 0.0, 1.0);
    return alpha;
}

Json liveCounts(const LiveCounts& counts) {
    return {{"particles", counts.particles},
            {"spaceships", counts.spaceships},
            {"untouchables", counts.untouchables},
            {"powerups", counts.powerups}};
}

/// What of the view's live counts is still there to be counted: stones, ice, ships and planets that stand in its
/// layers, and counted power-ups that something still moves (their flight, their way to the counter, or the second
/// their count is held).
LiveCounts flying(ViewPort& view, Engine& engine, Trt& trt) {
    LiveCounts found;
    // Layers are numbered from 1, with `LAYERS` itself included.
    for (int number = 1; number <= Camera::LAYERS; ++number) {
        Group& layer = view.layer(number);
        for (std::size_t i = 0; i < layer.numChildren(); ++i) {
            DisplayObject& object = layer.child(i);
            // A removed object can still be a child of its layer, and counting it here would mask
            // a live count that was not taken back.
            if (object.isRemoved()) continue;
            if (dynamic_cast<Particle*>(&object)) ++found.particles;
            if (dynamic_cast<Spaceship*>(&object)) ++found.spaceships;
            if (dynamic_cast<Untouchable*>(&object)) ++found.untouchables;
            // Standing in a layer is not enough for a power-up: it must be counted, and moved by
            // either `trt` or the engine's transitions. One that nothing moves is left out, so the
            // live count exceeds this one for as long as it is held.
            if (const auto* powerup = dynamic_cast<Powerup*>(&object);
                powerup && powerup->isCounted && (trt.isMoving(object) || engine.transitions().isMoving(object))) {
                ++found.powerups;
            }
        }
    }
    return found;
}

}  // namespace

ViewPort* findPlayView(DisplayObject& object) {
    // A view being removed ends the search of its own branch only; the caller's loop goes on to
    // the siblings, so a new view beside a departing one is still found.
    if (auto* view = dynamic_cast<ViewPort*>(&object)) return view->isRemoved() ? nullptr : view;
    if (auto* group = dynamic_cast<Group*>(&object)) {
        for (std::size_t i = 0; i < group->numChildren(); ++i) {
            if (ViewPort* view = findPlayView(group->child(i))) return view;
        }
    }
    return nullptr;
}

// Keeps references only, so all four must outlive the drive.
Drive::Drive(GameApp& app, Window& window, SimulatedCalendar& calendar, Http& http)
    : app_(app), window_(window), calendar_(calendar), http_(http) {}

void Drive::frames(double ms) {
    // Part frames round up: 20 ms is 1.2 frames and runs 2. The small subtraction absorbs
    // floating-point error, so that a wait of one frame's length, should it come out a hair above
    // 1, does not run two.
    const auto count = static_cast<long>(std::ceil(ms * 60 / 1000 - 1e-9));
    for (long i = 0; i < count; ++i) {
        // Comes before the check below, so that the calendar moves on for a suspended game while
        // its frames stand still.
        calendar_.advance(FRAME_MS);
        if (app_.hasExited() || app_.engine().isSuspended()) continue;
        // Waiting here, before the step, keeps the speed of the network from deciding which frame
        // an answer lands in.
        http_.waitForAnswers();
        app_.frame(FRAME_MS);
        // Looked at after every frame, since a wave that opens and closes within one long `wait`
        // would be missed by a look at its end.
        noteWaveOpening();
    }
}

void Drive::noteWaveOpening() {
    Engine& engine = app_.engine();
    const Scene* overlay = engine.scenes().overlay();
    if (overlay == lastOverlay_) return;
    // Set before the filter below, so that other overlays and the absence of one are remembered
    // too. Otherwise a wave shown again by the same scene object would pass for the one already
    // seen.
    lastOverlay_ = overlay;
    if (!overlay || (overlay->name() != scene::CHALLENGE && overlay->name() != scene::BONUS)) return;
    const ViewPort* view = findPlayView(engine.sceneLayer());
    // Stays until the next special wave replaces it, even after this one closes. `over` is false
    // when there is no play view.
    waveOpened_ = {
        {"overlay", overlay->name()}, {"ms", std::llround(engine.now())}, {"over", view && view->isGameOver}};
}

void Drive::finger(const std::string& verb, std::istream& words) {
    int id = 0;
    double x = 0;
    double y = 0;
    // `command` catches this and turns it into a failure reply.
    if (!(words >> id >> x >> y)) throw std::invalid_argument(verb + " needs ID X Y");
    const TouchPhase phase = verb == "down"   ? TouchPhase::BEGAN
                             : verb == "move" ? TouchPhase::MOVED
                                              : TouchPhase::ENDED;
    // X and Y are in stage points, the units in which `nodes` lists its leaves, while the engine
    // is given screen pixels.
    const Point pixels = app_.engine().stage().screenTransform().apply({x, y});
    app_.engine().deliver(PointerInput{id, phase, pixels});
}

Json Drive::state() {
    Engine& engine = app_.engine();
    const Scene* current = engine.scenes().current();
    const Scene* overlay = engine.scenes().overlay();
    Json reply{{"ok", true},
               {"ms", std::llround(engine.now())},
               {"scene", current ? Json(current->name()) : Json(nullptr)},
               {"overlay", overlay ? Json(overlay->name()) : Json(nullptr)},
               {"status", app_.game().controller.getStatus()},
               {"exited", app_.hasExited()}};
    // These fields exist only while there is a play view, so a reader must check for one, such as
    // `over`, before using the rest.
    if (ViewPort* view = findPlayView(engine.sceneLayer())) {
        const Star& star = view->star();
        reply["score"] = view->score();
        reply["multiplier"] = view->numMultiplier;
        reply["health"] = star.health;
        reply["nebula"] = view->currentNebula;
        reply["stage"] = view->stageNumber();
        reply["group"] = app_.game().controller.ai.getGroup();
        reply["star"] = Json::array({tidy(star.x), tidy(star.y)});
        reply["obstacles"] = view->counts.sum();
        reply["shown"] = view->isShown();
        reply["over"] = view->isGameOver;
        reply["frozen"] = view->isFrozen;
        const PushButton& pause = view->hud().pauseButton();
        reply["pause"] = pause.isShown() ? Json{{"x", tidy(pause.stageBounds().centre().x)},
                                                {"y", tidy(pause.stageBounds().centre().y)},
                                                {"alpha", tidy(seenAlpha(pause))}}
                                         : Json(nullptr);
        reply["launched"] = app_.game().controller.launcher().launched();
        reply["live"] = liveCounts(view->counts);
        reply["flying"] = liveCounts(flying(*view, engine, app_.game().trt));
    }
    reply["waveOpened"] = waveOpened_;
    return reply;
}

Json Drive::nodes() {
    Json leaves = Json::array();
    listLeaves(app_.engine().stage(), 1, leaves);
    return {{"ok", true}, {"nodes", std::move(leaves)}};
}

Json Drive::counts() {
    Engine& engine = app_.engine();
    std::size_t nodes = 0;
    countNodes(engine.stage(), nodes);
    return {{"ok", true},
            {"nodes", nodes},
            {"tweens", app_.game().trt.size()},
            {"transitions", engine.transitions().size()},
            {"timers", engine.timers().size()},
            {"listeners", engine.input().listenerCount()},
            {"textures", engine.sheets().loadedTextures()}};
}

Json Drive::command(const std::string& line) {
    std::istringstream words(line);
    std::string verb;
    words >> verb;
    try {
        if (verb == "wait") {
            double ms = 0;
            if (!(words >> ms) || ms < 0) return failure("wait needs a number of milliseconds");
            frames(ms);
            return {{"ok", true}};
        }
        if (verb == "down" || verb == "move" || verb == "up") {
            if (!app_.hasExited()) finger(verb, words);
            return {{"ok", true}};
        }
        if (verb == "key") {
            std::string name;
            words >> name;
            static const std::vector<std::string> KEYS{"back", "volumeUp", "volumeDown", "enter", "backspace"};
            if (std::find(KEYS.begin(), KEYS.end(), name) == KEYS.end()) {
                return failure("key needs back, volumeUp, volumeDown, enter or backspace");
            }
            if (!app_.hasExited()) {
                // Press and release arrive back to back, with no frame between them.
                app_.engine().deliver(KeyInput{name, true});
                app_.engine().deliver(KeyInput{name, false});
            }
            return {{"ok", true}};
        }
        if (verb == "type") {
            std::string text;
            std::getline(words, text);
            // Only the one separating space goes; further spaces belong to the text and are typed.
            if (!text.empty() && text.front() == ' ') text.erase(0, 1);
            if (!app_.hasExited()) app_.engine().deliver(TextInput{text});
            return {{"ok", true}};
        }
        if (verb == "suspend" || verb == "resume" || verb == "memory") {
            const SystemInput event = verb == "suspend"  ? SystemInput::SUSPEND
                                      : verb == "resume" ? SystemInput::RESUME
                                                         : SystemInput::MEMORY_WARNING;
            if (!app_.hasExited()) app_.engine().deliver(event);
            return {{"ok", true}};
        }
        if (verb == "hit") {
            ViewPort* view = findPlayView(app_.engine().sceneLayer());
            if (!view || app_.game().controller.getStatus() != STATUS_GAMEPLAY) return failure("hit: there is no run");
            // The way a stone that reaches the star hits it: a shield ring takes the blow instead, if one is up.
            view->star().health = std::min(view->star().health, SLIVER_OF_HEALTH);
            // Health is already 1 or less here and stays so even when a ring takes the blow. The
            // `min` above keeps a star that is lower still from being healed.
            view->hitStar(STONE_BLOW, 1);
            return {{"ok", true}};
        }
        if (verb == "state") return state();
        if (verb == "nodes") return nodes();
        if (verb == "counts") return counts();
        if (verb == "events") {
            Json reply{{"ok", true}, {"events", std::move(events_)}};
            // The move leaves `events_` null; without a fresh array, the next `events` with
            // nothing noted would answer null and not an empty list.
            events_ = Json::array();
            return reply;
        }
        if (verb == "box") {
            std::string name;
            std::string key;
            if (!(words >> name)) return failure("box needs a NAME");
            DataBox& box = app_.boxes().open(name);
            // Goes through text so that the contents take on the reply's ordered JSON type.
            if (!(words >> key)) return {{"ok", true}, {"box", Json::parse(box.toJson().dump())}};
            std::string text;
            std::getline(words, text);
            // The rest of the line is the value, spaces included. With exceptions turned off, bad
            // text gives a discarded value, tested next; a thrown parse_error is no
            // invalid_argument, so the handler below would let it through and end the program.
            const auto value = nlohmann::json::parse(text, nullptr, false);
            if (value.is_discarded()) return failure("box " + name + " " + key + ": the value is not JSON");
            if (!box.toJson().is_object()) return failure("box " + name + " is not an object");
            // `save` runs only once `load` has taken the value, so a refused record does not reach
            // it.
            if (!box.load(key, value))
                return failure("box " + name + " " + key + ": the value is no record of that box");
            box.save();
            return {{"ok", true}};
        }
        if (verb == "cash") {
            Controller& director = app_.game().controller;
            if (!director.hasData()) return failure("cash: the saved data is not open yet");
            Persistence& data = director.getData();
            std::int64_t balance = 0;
            // The balance is set through a difference: with 50 held, `cash 200` adds 150 and `cash
            // 20` adds -30. Without a number it is only read.
            if (words >> balance) data.addCash(balance - data.getCash());
            return {{"ok", true}, {"cash", data.getCash()}};
        }
        if (verb == "shot") {
            std::string file;
            if (!(words >> file)) return failure("shot needs a FILE");
            // Draws the present state for the capture that follows, without moving the calendar.
            app_.draw();
            if (!window_.canvas().capture(file)) return failure("shot: cannot write " + file);
            return {{"ok", true}, {"drawCalls", window_.canvas().drawCalls()}};
        }
        return failure(verb.empty() ? "an empty line is no command" : "unknown command: " + verb);
    } catch (const std::invalid_argument& error) {
        // A bad command; a fault of the game itself goes on up and ends the program.
        return failure(error.what());
    }
}

}  // namespace vorlan
