/*
 * Shows queued notices one after another on a single reused group. addMessage queues and attempt
 * takes the front item once nothing is showing; show slides the group in, then pops the coin badge
 * and the check icon, and slideOut hides it and reports back. The group's visibility is the busy
 * flag that holds back the next notice.
 */
#include "vorlan/business/Message.h"

#include "engine/Engine.h"
#include "engine/display/Sprite.h"
#include "engine/display/Text.h"
#include "sheets/infoUtilUi.h"
#include "vorlan/business/Game.h"

namespace vorlan {
namespace {

constexpr Color REWARD_YELLOW{1, 1, 0.2, 1};

}  // namespace

Message::Message(Game& game) : game_(game) {}

void Message::build() {
    // Made when first needed, on the layer above every scene, and kept for the life of the game.
    group_ = &game_.engine.systemLayer().add<Group>();
    group_->x = 240;
    group_->isVisible = false;
    text_ = &group_->add<Text>("", TextStyle{.size = 11, .align = TextAlign::CENTER});
    icon_ = &group_->add<Sprite>(infoUtilUi::CHECK_BESIDE_TEXT);
    icon_->isVisible = false;
    badge_ = &group_->add<Group>();
    reward_ = &badge_->add<Text>("", TextStyle{.size = 13, .color = REWARD_YELLOW});
    // The number grows leftwards from the origin and the coin starts there, so they meet however
    // many digits there are.
    reward_->anchorX = 1;
    auto& coin = badge_->add<Sprite>(infoUtilUi::COIN_SMALL);
    coin.anchorX = 0;
}

bool Message::isShowing() const {
    return group_ && group_->isVisible;
}

void Message::addMessage(MessageItem item) {
    queue_.push_back(std::move(item));
    attempt();
}

void Message::attempt() {
    if (!isShowing() && !queue_.empty()) {
        // Moved out first, since pop_front destroys the element that front refers to.
        MessageItem item = std::move(queue_.front());
        queue_.pop_front();
        show(std::move(item));
    }
    // While notices wait, look again every second, so one may start up to a second after the last
    // has gone.
    if (!queue_.empty()) game_.engine.timers().after(1000ms, lifetime_, [this] { attempt(); });
}

void Message::show(MessageItem item) {
    if (!group_) build();
    const Constants& c = game_.constants;
    const bool hasText = !item.text.empty();
    const bool hasReward = item.numReward > 0;
    text_->setText(item.text);
    reward_->setText(" +" + std::to_string(std::max(0, item.numReward)));
    icon_->showFrame(hasText ? infoUtilUi::CHECK_BESIDE_TEXT.number : infoUtilUi::CHECK_ALONE.number);
    icon_->isVisible = false;

    group_->toFront();
    group_->y = c.BOTTOM + 30;
    group_->isVisible = true;
    game_.playSound(SoundId::ACHIEVEMENT);
    game_.engine.transition(*group_).to(
        {.y = hasText ? c.BOTTOM - 5 : c.BOTTOM - 12, .transition = easing::outBack, .time = 200ms});

    const double textWidth = hasText ? text_->width() : 0;
    // The badge's origin lies where its number meets its coin, so its centre is placed by its bounds.
    const Bounds badge = badge_->localBounds();
    // Leaves 10 units between badge and text. With text 100 wide at 0 and a badge 40 wide centred
    // on -5, x is -75, so the badge spans -100 to -60 and the text begins at -50.
    badge_->x = text_->x - textWidth / 2 - badge.width() / 2 - 10 - badge.centre().x;
    badge_->xScale = badge_->yScale = 0.1;
    badge_->alpha = 0;
    badge_->isVisible = hasReward;
    const Ms stay{double(item.numDelay)};
    // Without a reward the hidden badge takes 1 ms, so the icon comes after 51 ms instead of 1050
    // ms.
    const Ms badgeTime = hasReward ? 1000ms : 1ms;
    game_.engine.transition(*badge_).to(
        {.xScale = 1, .yScale = 1, .alpha = 1, .transition = easing::outElastic, .time = badgeTime, .delay = 50ms});
    game_.engine.transition(*icon_)
        .wait(50ms + badgeTime)
        .then([this, hasText, textWidth] {
            game_.playSound(SoundId::OK);
            icon_->x = hasText ? text_->x + textWidth / 2 + 20 : 0;
            icon_->xScale = icon_->yScale = 0.1;
            icon_->isVisible = true;
        })
        .to({.xScale = 1, .yScale = 1, .transition = easing::outElastic, .time = 700ms})
        .then([this, stay, onComplete = std::move(item.onComplete)] { slideOut(stay, onComplete); });
}

// Called once the icon has settled, so the stay does not include the entrance.
void Message::slideOut(Ms stay, const std::function<void()>& onComplete) {
    game_.engine.transition(*group_)
        .to({.y = game_.constants.BOTTOM + 30, .transition = easing::inBack, .time = 250ms, .delay = stay})
        .then([this, onComplete] {
            badge_->xScale = badge_->yScale = icon_->xScale = icon_->yScale = 0.1;
            badge_->isVisible = icon_->isVisible = false;
            // Hidden before the callback runs, so a notice added from inside it can show at once
            // and is not hidden again here.
            group_->isVisible = false;
            if (onComplete) onComplete();
        });
}

}  // namespace vorlan
