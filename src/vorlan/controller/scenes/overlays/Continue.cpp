/*
 * Runs a ten-second offer to go on after a death and passes the result to the camera. create()
 * starts two clocks side by side: the ring, whose end leads to decline(), and a timer that only
 * counts the number down. Both buttons and the ring's end go through answer(), which lets the
 * first one pass and stops the clocks. didShow() notes the status to return to, and accept() and
 * decline() restore it before the camera is told.
 */
#include "vorlan/controller/scenes/overlays/Continue.h"

#include "engine/Engine.h"
#include "engine/display/Shapes.h"
#include "engine/display/Sprite.h"
#include "engine/display/Text.h"
#include "sheets/infoButtons.h"
#include "sheets/infoUtilGameplay.h"
#include "vorlan/business/Camera.h"
#include "vorlan/business/Game.h"
#include "vorlan/business/OverlayHost.h"
#include "vorlan/business/Wgt.h"
#include "vorlan/controller/scenes/kit/Screen.h"
#include "vorlan/persistence/Persistence.h"

namespace vorlan {
namespace {

constexpr Point CENTRE{240, 160};
constexpr Color WHITE{1, 1, 1, 1};
constexpr Color YELLOW{1, 1, 0.2, 1};
const std::string CONTINUE_ID = std::to_string(STORE_CONTINUE);
// Has to match NUM_SECONDS: ten ticks of 1000 ms last as long as the ring. If the two differed,
// the offer would end while the number was not at 0, or some time after it.
constexpr Ms COUNTDOWN_TIME = 10000ms;
constexpr Ms TIMEOUT_AFTER_RING = 250ms;
// The field stays undimmed under the offer, so the offer brings its own ground: stones and ships that stood still
// where the star died would otherwise lie under the title and the buttons.
constexpr double PANEL_WIDTH = 220;
// Centred on PANEL_Y, the panel reaches from -15 - 115 = -130 to 100 around the content's middle.
// That holds the upper line from its start at -125 and the buttons at 60.
constexpr double PANEL_HEIGHT = 230;
constexpr double PANEL_Y = -15;
constexpr Color PANEL_FILL{0, 0, 0, 0.45};

}  // namespace

void Continue::create(const std::any& params) {
    if (const auto* given = std::any_cast<ContinueParams>(&params)) params_ = *given;
    const std::int64_t owned = game_.controller.getData().getStore(CONTINUE_ID).v;

    content_ = &view().add<Group>();
    content_->x = CENTRE.x;
    content_->y = CENTRE.y;
    content_->alpha = 0;
    // Starts at double size and clear; didShow() brings it to normal size, so the offer stays
    // unseen until then.
    content_->xScale = content_->yScale = 2;

    auto& panel = content_->add<Rect>(PANEL_WIDTH, PANEL_HEIGHT);
    panel.y = PANEL_Y;
    panel.fillColor = PANEL_FILL;

    auto& title = content_->add<Text>(game_.i18n.getString("doContinue"),
                                      TextStyle{.size = 20, .color = WHITE, .align = TextAlign::CENTER});
    title.y = -85;
    title.alpha = 0;
    game_.engine.transition(title).to(
        {.y = -45, .alpha = 1, .transition = easing::outBack, .time = 400ms, .delay = 400ms});

    // Only a count of exactly 1 takes the singular text; 0 and 5 both use the other. The count
    // replaces the "xx" in it.
    const std::string ownedText = game_.i18n.getString(owned == 1 ? "leftContinue" : "leftContinueN");
    auto& left = content_->add<Text>(I18N::fill(ownedText, "xx", std::to_string(owned)),
                                     TextStyle{.size = 12, .color = WHITE, .align = TextAlign::CENTER});
    left.y = -125;
    left.alpha = 0;
    game_.engine.transition(left).to(
        {.y = -85, .alpha = 1, .transition = easing::outBack, .time = 400ms, .delay = 300ms});

    seconds_ = &content_->add<Text>(" " + std::to_string(NUM_SECONDS),
                                    TextStyle{.size = 20, .color = YELLOW, .align = TextAlign::CENTER});

    ring_ = &content_->add<Sprite>(
        infoUtilGameplay::SHEET,
        std::vector{Sequence::run("ring", infoUtilGameplay::RING, double(COUNTDOWN_TIME.count()), 1)});
    ring_->fillColor = YELLOW;
    ring_->xScale = ring_->yScale = 0.6;
    // The handler uses yes_ and no_, which are set further down; that holds because the ring needs
    // ten seconds to end. Both buttons are switched off first, so neither can answer in the 250 ms
    // before the offer declines itself.
    ring_->onSprite([this](SpritePhase phase) {
        if (phase != SpritePhase::ENDED || isDone_) return;
        yes_->isActive = false;
        no_->isActive = false;
        timeout_ = game_.engine.timers().after(TIMEOUT_AFTER_RING, lifetime(), [this] { decline(); });
    });
    ring_->play();

    // The growth and the turn belong to a holder around the button, which leaves the button's own
    // scale alone. The answer comes in as a member function, so both buttons share this code.
    const auto addButton = [this](Frame frame, const char* id, Point at, double rotation, void (Continue::*answer)()) {
        auto& holder = content_->add<Group>();
        holder.x = at.x;
        holder.y = at.y;
        holder.rotation = rotation;
        holder.alpha = 0;
        holder.xScale = holder.yScale = 0.01;
        game_.engine.transition(holder).to(
            {.xScale = 1, .yScale = 1, .alpha = 1, .transition = easing::outBack, .time = 500ms, .delay = 500ms});
        return &game_.wgt.newButton(holder, {frame, id, [this, answer](PushButton&) { (this->*answer)(); }});
    };
    yes_ = addButton(infoButtons::YES, "continueYes", {-50, 60}, 180, &Continue::accept);
    no_ = addButton(infoButtons::NO, "continueNo", {50, 60}, 0, &Continue::decline);

    // The first tick comes after one second and shows 9, the tenth shows 0. It never declines by
    // itself.
    countdown_ = game_.engine.timers().every(1000ms, NUM_SECONDS, lifetime(), [this](int) {
        --secondsLeft_;
        seconds_->setText(" " + std::to_string(secondsLeft_));
        game_.playSound(SoundId::COUNTDOWN);
    });
}

void Continue::willShow(const std::any&) {
    if (auto* host = dynamic_cast<OverlayHost*>(parentScene())) host->overlayBegan(false);
}

void Continue::didShow(const std::any&) {
    // The offer is forced over whatever opened while the star exploded, and that overlay's status went with it:
    // the run comes back to play, never to a status whose overlay is gone.
    const int status = game_.controller.getStatus();
    previousStatus_ = TBL_STATUS_SCENES[std::size_t(status)] == scene::GAME_PLAY ? status : int(STATUS_GAMEPLAY);
    // Overwrites the status, so the old one must have been read before this line.
    game_.controller.setStatus(STATUS_CONTINUE, true);
    game_.engine.transition(*content_).to(
        {.xScale = 1, .yScale = 1, .alpha = 1, .transition = easing::outExpo, .time = 500ms});
}

void Continue::willHide() {
    if (auto* host = dynamic_cast<OverlayHost*>(parentScene())) host->overlayEnded(false);
}

// True for the first caller only. Stopping the ring and both timers here keeps a late timeout from
// following a player's answer.
bool Continue::answer() {
    if (isDone_) return false;
    isDone_ = true;
    ring_->pause();
    timeout_.cancel();
    countdown_.cancel();
    return true;
}

void Continue::decline() {
    if (!answer()) return;
    game_.controller.setStatus(previousStatus_, true);
    if (params_.camera) params_.camera->continueRun(false);
}

void Continue::accept() {
    if (!answer()) return;
    Persistence& data = game_.controller.getData();
    StoreItem item = data.getStore(CONTINUE_ID);
    // The unit is spent at once, before the fade, and the count is kept from dropping below 0.
    item.v = std::max<std::int64_t>(0, item.v - 1);
    data.setStore(CONTINUE_ID, item);

    auto& black = blackCover(game_, view(), 0);
    // The offer is hidden and the run resumed only when the cover is fully black after 300 ms, so
    // the switch is not seen.
    game_.engine.transition(black).to({.alpha = 1, .time = 300ms}).then([this] {
        content_->isVisible = false;
        game_.controller.setStatus(previousStatus_, true);
        if (params_.camera) params_.camera->continueRun(true);
    });
}

}  // namespace vorlan
