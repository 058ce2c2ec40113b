#include "platform/ads/CardAds.h"

#include "engine/Engine.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "engine/input/TouchEvent.h"

namespace vorlan {

namespace {

constexpr double COVER_MARGIN = 20;
constexpr double COVER_ALPHA = 0.94;
constexpr double PANEL_WIDTH = 340;
constexpr double PANEL_HEIGHT = 150;
constexpr Color PANEL_FILL{0.08, 0.1, 0.2};
constexpr Color PANEL_EDGE{1, 0.9, 0.3};
constexpr double TIP_SIZE = 16;
constexpr Ms NEXT_FRAME = 1ms;

}  // namespace

CardAds::CardAds(Engine& engine, std::function<std::string()> tip) : engine_(engine), tip_(std::move(tip)) {}

void CardAds::init(const std::string& key, std::function<void(const AdEvent&)> listener) {
    if (key.empty()) return;
    listener_ = std::move(listener);
    engine_.timers().after(NEXT_FRAME, lifetime_, [this] { listener_({.phase = "init"}); });
}

void CardAds::load(const std::string& type) {
    if (!listener_) return;
    engine_.timers().after(NEXT_FRAME, lifetime_, [this, type] { loaded_.insert(type); });
}

void CardAds::show(const std::string& type) {
    if (!listener_ || !loaded_.contains(type) || card_) return;
    loaded_.erase(type);
    const Bounds visible = engine_.stage().visibleArea();
    const Point centre = visible.centre();
    auto& card = engine_.systemLayer().add<Group>();
    card_ = card;
    auto& cover = card.add<Rect>(visible.width() + 2 * COVER_MARGIN, visible.height() + 2 * COVER_MARGIN);
    cover.x = centre.x;
    cover.y = centre.y;
    cover.fillColor = {0, 0, 0};
    cover.alpha = COVER_ALPHA;
    auto& panel = card.add<Rect>(PANEL_WIDTH, PANEL_HEIGHT);
    panel.x = centre.x;
    panel.y = centre.y;
    panel.fillColor = PANEL_FILL;
    panel.strokeWidth = 2;
    panel.strokeColor = PANEL_EDGE;
    auto& tip = card.add<Text>(tip_ ? tip_() : "",
                               TextStyle{.size = TIP_SIZE, .width = PANEL_WIDTH - 40, .align = TextAlign::CENTER});
    tip.x = centre.x;
    tip.y = centre.y;

    engine_.report("ad", type);
    const bool isRewarded = type == AD_REWARDED;
    engine_.timers().after(NEXT_FRAME, card.lifetime(), [this, type, isRewarded] {
        tell("displayed", type);
        if (isRewarded) tell("playbackBegan", type);
    });
    if (isRewarded) {
        engine_.timers().after(Ms{REWARDED_MS}, card.lifetime(), [this, type] { close(type); });
        cover.onTouch([](const TouchEvent&) { return true; });
    } else {
        cover.onTouch([this, type](const TouchEvent& event) {
            if (event.phase == TouchPhase::ENDED) close(type);
            return true;
        });
    }
}

void CardAds::close(const std::string& type) {
    if (Group* card = card_.get()) card->removeSelf();
    card_.reset();
    tell("hidden", type);
}

void CardAds::tell(const std::string& phase, const std::string& type) {
    if (listener_) listener_({.phase = phase, .type = type});
}

}  // namespace vorlan
