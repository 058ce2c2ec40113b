/*
 * Shows a locally drawn card in place of a network advertisement and reports its course to one
 * listener. init stores the listener, load marks a type as ready a moment later, and show uses up
 * that mark and builds the card on the engine's system layer. The card ends through close, called
 * by a touch or by a timer, which takes it down and tells the listener "hidden". Timers that
 * belong to a card hang on the card's lifetime, the others on the service's own.
 */
#include "platform/ads/CardAds.h"

#include "engine/Engine.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "engine/input/TouchEvent.h"

#include <algorithm>

namespace vorlan {

namespace {

constexpr double COVER_MARGIN = 20;
constexpr double COVER_ALPHA = 0.9;
// A piece of the night sky the menus stand on, with the store's pale band under a gold heading and white words.
constexpr double PANEL_WIDTH = 340;
constexpr double PANEL_HEIGHT = 170;
constexpr Color SKY_CENTRE{0.22, 0.15, 0.45};
constexpr Color SKY_EDGE{0.04, 0.03, 0.12};
constexpr double SKY_REACH = 0.75;
constexpr Color PANEL_EDGE{1, 1, 1, 0.25};
constexpr double BAND_HEIGHT = 30;
constexpr Color BAND_FILL{1, 1, 1, 0.1};
constexpr Color GOLD{1, 1, 0.2};
constexpr double TITLE_SIZE = 17;
constexpr double TIP_SIZE = 16;
constexpr double TIP_MARGIN = 40;
constexpr double HINT_SIZE = 11;
constexpr double HINT_BELOW_PANEL = 22;
/// The least room between the face and the screen's top and bottom edges.
constexpr double FACE_CLEARANCE = 6;
constexpr Ms HINT_BLINK = 600ms;
constexpr double HINT_DIM = 0.3;
constexpr Ms NEXT_FRAME = 1ms;

}  // namespace

CardAds::CardAds(Engine& engine, std::function<CardTexts()> texts) : engine_(engine), texts_(std::move(texts)) {}

void CardAds::init(const std::string& key, std::function<void(const AdEvent&)> listener) {
    // Without a key the listener stays unset, and load and show then return at once.
    if (key.empty()) return;
    listener_ = std::move(listener);
    engine_.timers().after(NEXT_FRAME, lifetime_, [this] { listener_({.phase = "init"}); });
}

void CardAds::load(const std::string& type) {
    if (!listener_) return;
    // The type is copied into the timer's function, as the caller's string may be gone by then.
    // loaded_ is a set, so two loads of one type still allow a single show.
    engine_.timers().after(NEXT_FRAME, lifetime_, [this, type] { loaded_.insert(type); });
}

void CardAds::show(const std::string& type) {
    // A second show while a card is up does nothing and leaves the type loaded.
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
    const CardTexts texts = texts_ ? texts_() : CardTexts{};
    const bool isRewarded = type == AD_REWARDED;

    // The panel and the hint under it stand as one face, centred and made smaller where the screen is short.
    const double faceHeight = PANEL_HEIGHT + (isRewarded ? 0 : HINT_BELOW_PANEL + HINT_SIZE);
    // An interstitial's face is 170 + 22 + 11 = 203 high. On a visible height of 180 that gives
    // (180 - 12) / 203, about 0.83; from 215 up it stays at 1.
    const double fit = std::min(1.0, (visible.height() - 2 * FACE_CLEARANCE) / faceHeight);
    auto& face = card.add<Group>();
    face.x = centre.x;
    // The panel is centred on the face's origin and the hint hangs below it, so the origin moves
    // up by half the hint's share: 16.5 at full size, 0 for a rewarded card.
    face.y = centre.y - (faceHeight - PANEL_HEIGHT) / 2 * fit;
    face.xScale = face.yScale = fit;

    auto& panel = face.add<Rect>(PANEL_WIDTH, PANEL_HEIGHT);
    panel.gradient = RadialGradient{
        .inner = SKY_CENTRE, .outer = SKY_EDGE, .outerRadius = SKY_REACH, .aspect = PANEL_WIDTH / PANEL_HEIGHT};
    panel.strokeWidth = 1;
    panel.strokeColor = PANEL_EDGE;
    auto& band = face.add<Rect>(PANEL_WIDTH, BAND_HEIGHT);
    // (30 - 170) / 2 = -70 puts the band flush with the panel's top edge at -85.
    band.y = (BAND_HEIGHT - PANEL_HEIGHT) / 2;
    band.fillColor = BAND_FILL;
    auto& title = face.add<Text>(texts.title, TextStyle{.size = TITLE_SIZE, .color = GOLD, .align = TextAlign::CENTER});
    title.y = band.y;
    auto& tip = face.add<Text>(
        texts.tip, TextStyle{.size = TIP_SIZE, .width = PANEL_WIDTH - TIP_MARGIN, .align = TextAlign::CENTER});
    // Below the band the panel runs from -55 to 85, and its middle is 15.
    tip.y = BAND_HEIGHT / 2;
    if (!isRewarded) {
        auto& hint = face.add<Text>(texts.closeHint, TextStyle{.size = HINT_SIZE, .align = TextAlign::CENTER});
        hint.y = PANEL_HEIGHT / 2 + HINT_BELOW_PANEL;
        // The function holds a reference to the hint, so the timer must end with the card that
        // owns it.
        engine_.timers().every(HINT_BLINK, 0, card.lifetime(),
                               [&hint](int count) { hint.alpha = count % 2 == 1 ? HINT_DIM : 1; });
    }

    engine_.report("ad", type);
    engine_.timers().after(NEXT_FRAME, card.lifetime(), [this, type, isRewarded] {
        tell("displayed", type);
        if (isRewarded) tell("playbackBegan", type);
    });
    if (isRewarded) {
        engine_.timers().after(Ms{REWARDED_MS}, card.lifetime(), [this, type] { close(type); });
        // The cover answers each touch without acting on it, so only the timer ends a rewarded
        // card.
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
    // card_ is emptied before the listener hears "hidden", so a listener that calls show from
    // there is not refused because of the old card.
    card_.reset();
    tell("hidden", type);
}

void CardAds::tell(const std::string& phase, const std::string& type) {
    if (listener_) listener_({.phase = phase, .type = type});
}

}  // namespace vorlan
