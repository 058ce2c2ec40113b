#include "ranking/RankingGame.h"

#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "vorlan/business/Wgt.h"
#include "vorlan/controller/scenes/SceneList.h"
#include "vorlan/controller/scenes/boot/LoadingSceneParams.h"
#include "vorlan/controller/scenes/ranking/Ranking.h"
#include "vorlan/persistence/Ciphers.h"
#include "vorlan/persistence/Persistence.h"

#include "cipher/Cipher.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace vorlan::test {
namespace {

void collectTexts(const DisplayObject& object, double alpha, std::vector<std::string>& texts) {
    if (!object.isVisible || alpha * object.alpha <= 0) return;
    if (const auto* text = dynamic_cast<const Text*>(&object)) texts.push_back(text->text());
    if (const auto* group = dynamic_cast<const Group*>(&object)) {
        for (std::size_t k = 0; k < group->numChildren(); ++k)
            collectTexts(group->child(k), alpha * object.alpha, texts);
    }
}

RockButton* findButton(const Group& group, std::string_view id) {
    for (std::size_t k = 0; k < group.numChildren(); ++k) {
        auto& child = group.child(k);
        if (auto* button = dynamic_cast<RockButton*>(&child); button && button->icon().id() == id) return button;
        if (auto* inner = dynamic_cast<Group*>(&child)) {
            if (RockButton* found = findButton(*inner, id)) return found;
        }
    }
    return nullptr;
}

/// The kinetic list's bar: the one rectangle two points wide.
const Rect* findBar(const Group& group) {
    for (std::size_t k = 0; k < group.numChildren(); ++k) {
        const DisplayObject& child = group.child(k);
        if (const auto* rect = dynamic_cast<const Rect*>(&child); rect && rect->width() == 2) return rect;
        if (const auto* inner = dynamic_cast<const Group*>(&child)) {
            if (const Rect* found = findBar(*inner)) return found;
        }
    }
    return nullptr;
}

}  // namespace

RankingGame::RankingGame(Http& network, std::string rankingUrl)
    : http(network),
      game(GameDevices{engine, calendar, audio, http, boxes, outside, Locale::parse("en_US"), {}},
           GameSettings{.scorePass = std::string(DEFAULT_SCORE_PASS),
                        .cashPass = std::string(DEFAULT_CASH_PASS),
                        .rankingUrl = std::move(rankingUrl)}) {
    engine.onEndOfFrame(lifetime, [this] { boxes.endFrame(); });
    game.controller.init();
    data().clear();
    data().setProfile("userName", "Ada Lima");
    data().setProfile("country", "PT");
    registerScenes(engine.scenes(), game);
    step();
}

Persistence& RankingGame::data() const {
    return game.controller.getData();
}

const nlohmann::json& RankingGame::profile(const char* key) const {
    return data().getProfile(key);
}

void RankingGame::openRanking(int type) {
    engine.scenes().gotoScene(std::string(scene::RANKING), SceneEffect::NONE, 0ms,
                              LoadingSceneParams{.numTypeRanking = type});
    step();
}

void RankingGame::step() {
    http.poll();
    frame();
}

void RankingGame::run(double ms) {
    for (double t = 0; t < ms - 1e-9; t += 1000.0 / 60) step();
}

bool RankingGame::stepUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        step();
        // The network runs on the machine's clock; the game's frames need not spin it.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::vector<std::string> RankingGame::texts() {
    std::vector<std::string> found;
    if (Scene* shown = engine.scenes().current()) collectTexts(shown->view(), 1, found);
    return found;
}

bool RankingGame::isSettled() {
    auto* ranking = dynamic_cast<Ranking*>(engine.scenes().current());
    return ranking != nullptr && !ranking->isBusy();
}

std::string RankingGame::message() {
    auto* ranking = dynamic_cast<Ranking*>(engine.scenes().current());
    if (ranking == nullptr) return "";
    const Group& list = ranking->list();
    for (std::size_t k = 0; k < list.numChildren(); ++k) {
        if (const auto* text = dynamic_cast<const Text*>(&list.child(k))) return text->text();
    }
    return "";
}

int RankingGame::listRects(double width) {
    auto* ranking = dynamic_cast<Ranking*>(engine.scenes().current());
    if (ranking == nullptr) return 0;
    const Group& list = ranking->list();
    int found = 0;
    for (std::size_t k = 0; k < list.numChildren(); ++k) {
        const auto* rect = dynamic_cast<const Rect*>(&list.child(k));
        found += rect != nullptr && rect->width() == width;
    }
    return found;
}

std::vector<std::string> RankingGame::rowNames() {
    std::vector<std::string> names;
    auto* ranking = dynamic_cast<Ranking*>(engine.scenes().current());
    if (ranking == nullptr) return names;
    const Group& list = ranking->list();
    for (std::size_t k = 0; k < list.numChildren(); ++k) {
        const auto* row = dynamic_cast<const Group*>(&list.child(k));
        if (row == nullptr) continue;
        std::string name;
        for (std::size_t j = 0; j < row->numChildren(); ++j) {
            const auto* text = dynamic_cast<const Text*>(&row->child(j));
            if (text == nullptr) continue;
            if (text->text() == ". . .") name = ". . .";
            if (text->x == -78 && name.empty()) name = text->text().substr(1);
        }
        names.push_back(name);
    }
    return names;
}

bool RankingGame::press(std::string_view id) {
    Scenes& scenes = engine.scenes();
    Scene* top = scenes.overlay() != nullptr ? scenes.overlay() : scenes.current();
    RockButton* button = top != nullptr ? findButton(top->view(), id) : nullptr;
    if (button == nullptr) return false;
    tap(button->icon().stageBounds().centre());
    // A rock button acts once its press has played.
    for (int frame = 0; frame < 24; ++frame) step();
    return true;
}

const Rect* RankingGame::scrollBar() {
    Scenes& scenes = engine.scenes();
    Scene* top = scenes.overlay() != nullptr ? scenes.overlay() : scenes.current();
    return top != nullptr ? findBar(top->view()) : nullptr;
}

std::string RankingGame::scene() {
    return engine.scenes().current() != nullptr ? engine.scenes().current()->name() : "";
}

std::string RankingGame::overlay() {
    return engine.scenes().overlay() != nullptr ? engine.scenes().overlay()->name() : "";
}

}  // namespace vorlan::test

namespace vorlan::test {

double RankingGame::buttonX(std::string_view id) {
    Scene* shown = engine.scenes().current();
    RockButton* button = shown != nullptr ? findButton(shown->view(), id) : nullptr;
    return button != nullptr ? button->toStage({0, 0}).x : std::nan("");
}

}  // namespace vorlan::test
