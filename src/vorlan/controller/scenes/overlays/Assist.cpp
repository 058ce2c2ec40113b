/*
 * Lets the player pick one owned assist before a run, then either spends it and lets play begin or
 * leaves for the menu. create() builds the big tile before the shelf, because each slot hangs its
 * enlarged icon on that tile. A finger is noted by the slot it lands on and then judged by the
 * shelf's scroll area, which calls select() or deselect(). Until play() runs, a choice changes
 * only what is drawn. play() and abandon() share isAnswered_, so whichever comes first shuts out
 * the other.
 */
#include "vorlan/controller/scenes/overlays/Assist.h"

#include "engine/Engine.h"
#include "engine/display/Shapes.h"
#include "engine/display/Sprite.h"
#include "engine/display/Text.h"
#include "engine/input/TouchEvent.h"
#include "engine/widgets/ScrollView.h"
#include "sheets/infoButtons.h"
#include "vorlan/business/Camera.h"
#include "vorlan/business/Game.h"
#include "vorlan/business/OverlayHost.h"
#include "vorlan/business/Util.h"
#include "vorlan/business/Wgt.h"
#include "vorlan/controller/scenes/boot/LoadingSceneParams.h"
#include "vorlan/controller/scenes/kit/FitWidth.h"
#include "vorlan/controller/scenes/kit/Screen.h"
#include "vorlan/persistence/Persistence.h"

#include <algorithm>

namespace vorlan {
namespace {

constexpr Point CENTRE{240, 160};
constexpr Color WHITE{1, 1, 1, 1};
constexpr Color BLACK{0, 0, 0, 1};
constexpr double TINT_IDLE = 0.15;
constexpr double TINT_TAKEN = 0.3;
constexpr double TINT_EMPTY_MARK = 0.2;
constexpr double SLOT_SCALE = 0.7;
// The scroll area reaches 70 points above and below the shelf's middle, well past the strip's 23.
// The same height sets how far outside the screen the shelf and the title start.
constexpr double AREA_HEIGHT = 140;
constexpr double STRIP_HEIGHT = 46;
/// The room left after the last slot of a shelf that scrolls, so that the last slot does not end at the edge.
constexpr double END_MARGIN = 15;
constexpr double END_MARKER = 10;
/// Where the chosen assist's name comes to rest, right of the picture, and what it keeps from the screen's edge.
constexpr double NAME_REST = 30;
constexpr double NAME_MARGIN = 8;
/// A finger that moves this far on a slot scrolls the shelf instead of choosing.
constexpr double DRAG_SLOP = 10;

Color grey(double level) {
    return {level, level, level, 1};
}

}  // namespace

// Parameters of another type are ignored and params_ keeps its defaults. The camera in them may be
// null, so play() and abandon() test it before use.
void Assist::create(const std::any& params) {
    if (const auto* given = std::any_cast<AssistParams>(&params)) params_ = *given;
    const Constants& screen = game_.constants;

    backdrop_ = &blackCover(game_, view(), 0);
    // The fill already carries the 0.3 opacity, so the object's own alpha can run all the way from
    // 0 to 1 and the field still ends only dimmed.
    backdrop_->fillColor = {0, 0, 0, 0.3};
    backdrop_->alpha = 0;
    game_.engine.transition(*backdrop_).to({.alpha = 1, .time = 500ms, .delay = 200ms});

    buildSelection();

    title_ = &view().add<Group>();
    title_->x = CENTRE.x;
    title_->y = screen.BOTTOM + AREA_HEIGHT;
    auto& titleText = title_->add<Text>(game_.i18n.getString("assist"),
                                        TextStyle{.size = 13, .color = WHITE, .align = TextAlign::CENTER});
    titleText.anchorY = 1;
    titleText.y = -AREA_HEIGHT / 2;
    // The group comes to rest at 160 + 40 + 70 = 270. Its text hangs 70 points higher by the lower
    // edge, so the words end at 200, just under the chosen picture.
    game_.engine.transition(*title_).to(
        {.y = CENTRE.y + 40 + 70, .transition = easing::outExpo, .time = 800ms, .delay = 800ms});

    buildShelf();

    playButton_ = &game_.wgt.newButton(view(), {infoButtons::PLAY, "assistPlay", [this](PushButton&) { play(); }});
    playButton_->blink();
    backButton_ = &game_.wgt.newButton(view(), {infoButtons::BACK, "assistBack", [this](PushButton&) { abandon(); }});
    backButton_->icon().face().rotation = 90;
    game_.util.generateFrame(view(), nullptr, nullptr, playButton_, backButton_);
}

void Assist::buildSelection() {
    selection_ = &view().add<Group>();
    selection_->x = -game_.constants.RIGHT;
    selection_->y = CENTRE.y;
    game_.engine.transition(*selection_).to({.x = CENTRE.x, .transition = easing::outBack, .time = 600ms});

    auto& face = selection_->add<Sprite>(infoButtons::TILE);
    face.fillColor = grey(TINT_IDLE);
    auto& texture = selection_->add<Sprite>(infoButtons::TILE);
    randomLook(texture);
    texture.alpha = 0.5;
    texture.fillColor = BLACK;
    face.onTouch([this](const TouchEvent& event) {
        if (event.phase == TouchPhase::ENDED) deselect();
        return true;
    });

    emptyMark_ = &selection_->add<Sprite>(infoButtons::NO);
    emptyMark_->fillColor = grey(TINT_EMPTY_MARK);
    name_ = &selection_->add<Text>("", TextStyle{.size = 20, .color = WHITE});
    name_->anchorX = 0;
    description_ =
        &selection_->add<Text>("", TextStyle{.size = 11, .color = WHITE, .width = 130, .align = TextAlign::RIGHT});
    description_->anchorX = 1;
}

void Assist::buildShelf() {
    const Constants& screen = game_.constants;
    const Bounds visible = game_.engine.stage().visibleArea();
    shelf_ = &view().add<Group>();
    shelf_->y = -AREA_HEIGHT;
    // A wide screen crops the top of the play area: the strip then stops just inside the top safe line.
    const double shelfY = std::max(CENTRE.y - 40 - 70, screen.TOP + STRIP_HEIGHT / 2);
    // With a TOP of 0 the shelf rests at max(50, 23) = 50 and the strip spans 27 to 73. With a TOP
    // of 40 it rests at 63 and the strip spans 40 to 86.
    game_.engine.transition(*shelf_).to({.y = shelfY, .transition = easing::outExpo, .time = 800ms, .delay = 500ms});

    auto& strip = shelf_->add<Rect>(visible.width(), STRIP_HEIGHT);
    strip.x = visible.centre().x;
    strip.fillColor = {0, 0, 0, 0.5};

    // The area runs from the left edge of the screen; a row too wide for it scrolls sideways, never up or down.
    const double areaWidth = std::max(screen.RIGHT + 10 - visible.xMin, 1.0);
    area_ = &shelf_->add<ScrollView>(game_.engine.input(), areaWidth, AREA_HEIGHT);
    area_->x = visible.xMin;
    // The area starts half its height above the shelf's middle and row_ lies half its height down
    // inside it, so the two cancel out and the slots sit on the strip's middle line.
    area_->y = -AREA_HEIGHT / 2;
    area_->isVerticalScrollDisabled = true;
    area_->setListener([this](const TouchEvent& event) { onShelfTouch(event); });

    row_ = &area_->content().add<Group>();
    row_->y = AREA_HEIGHT / 2;
    Persistence& data = game_.controller.getData();
    for (StoreItem* item : data.getStoresSorted()) {
        // An entry whose v is 0 gets no slot, so the shelf can be empty; the pitch below then
        // falls back to 0 instead of reading a first slot that does not exist.
        if (item->i <= LAST_NON_ASSIST || item->k == 1 || item->v == 0) continue;
        slots_.push_back(makeSlot(*row_, *item));
    }
    // Slots stand a rock face apart, less 8 points.
    const double pitch = slots_.empty() ? 0 : slots_.front().face->width() - 8;
    // With a pitch of 52, two slots have their centres at 0.5 * 52 + 4 = 30 and 1.5 * 52 + 4 = 82,
    // and the row is 2 * 52 + 8 = 112 wide, which leaves 4 points at either end.
    for (std::size_t n = 0; n < slots_.size(); ++n) slots_[n].group->x = (double(n) + 0.5) * pitch + 4;
    const double rowWidth = double(slots_.size()) * pitch + 8;
    if (rowWidth > areaWidth) {
        row_->x = 0;
        // An unseen block that stretches the scrolled content past the last slot. For a row 600
        // wide it spans 615 to 625.
        auto& marker = area_->content().add<Rect>(END_MARKER, END_MARKER);
        marker.anchorX = 0;
        marker.x = rowWidth + END_MARGIN;
        marker.y = AREA_HEIGHT / 2;
        marker.alpha = 0;
    } else {
        row_->x = (areaWidth - rowWidth) / 2 - 7.5;
        area_->isHorizontalScrollDisabled = true;
    }
}

// Builds a slot but does not store it. The caller must append it to slots_ at once, because the
// touch handler is bound to the size slots_ has here. It captures an index and not a pointer to
// the slot, which would dangle when the vector grows.
Assist::Slot Assist::makeSlot(Group& row, StoreItem& item) {
    Slot slot;
    slot.item = &item;
    slot.group = &row.add<Group>();
    slot.group->xScale = slot.group->yScale = SLOT_SCALE;
    slot.face = &slot.group->add<Sprite>(infoButtons::TILE);
    randomLook(*slot.face);
    slot.face->fillColor = grey(TINT_IDLE);
    slot.texture = &slot.group->add<Sprite>(infoButtons::TILE);
    randomLook(*slot.texture);
    slot.texture->alpha = 0.5;
    slot.texture->fillColor = BLACK;
    const Frame icon = infoButtons::storeItemIcon(item.i);
    auto& small = slot.group->add<Sprite>(icon);
    small.xScale = small.yScale = 0.7;
    small.y = -6;
    slot.count = &slot.group->add<Text>(" " + std::to_string(item.v),
                                        TextStyle{.size = 9, .color = WHITE, .align = TextAlign::CENTER});
    slot.count->y = 14;

    slot.bigIcon = &selection_->add<Sprite>(icon);
    slot.bigIcon->alpha = 0;
    slot.bigIcon->xScale = slot.bigIcon->yScale = 0.1;

    const std::size_t index = slots_.size();
    slot.group->onTouch([this, index](const TouchEvent& event) { return onSlotTouch(index, event); });
    return slot;
}

void Assist::randomLook(DisplayObject& face) {
    face.rotation = 90.0 * double(game_.random.draw(0, 3));
    // Only the sign is drawn: multiplying by -1 or 1 mirrors the face and keeps whatever size it
    // had.
    face.xScale *= game_.random.draw(2) == 1 ? -1 : 1;
    face.yScale *= game_.random.draw(2) == 1 ? -1 : 1;
}

bool Assist::onSlotTouch(std::size_t index, const TouchEvent& event) {
    // The shelf's area takes the finger from here, so that a drag that begins on a slot scrolls the row.
    if (event.phase == TouchPhase::BEGAN) {
        pressed_ = index;
        // Cleared at each new press on a slot, because a drag that began between slots leaves the
        // flag set: onShelfTouch() returns before it resets it.
        isDragged_ = false;
    }
    return false;
}

// Decides at the end of a touch whether it was a tap. On a scrolling row a finger that came down
// at x 100 is a drag once it reaches 111, while 110 still counts as a tap. Coming back to the
// start does not undo a drag.
void Assist::onShelfTouch(const TouchEvent& event) {
    // Only a row that scrolls takes a moving finger for a drag; on a row that cannot, the slot is still chosen.
    if (event.phase == TouchPhase::MOVED && !area_->isHorizontalScrollDisabled &&
        std::abs(event.x - event.xStart) > DRAG_SLOP) {
        isDragged_ = true;
    }
    if (event.phase != TouchPhase::ENDED && event.phase != TouchPhase::CANCELLED) return;
    const std::optional<std::size_t> index = pressed_;
    // Forgotten before anything is decided, so one press leads to one answer at most. It is empty
    // when the finger came down beside the slots.
    pressed_.reset();
    if (!index) return;
    Slot& slot = slots_[*index];
    const bool isTap = event.phase == TouchPhase::ENDED && !isDragged_ && !isAnswered_;
    isDragged_ = false;
    if (!isTap) {
        slot.group->xScale = slot.group->yScale = SLOT_SCALE;
        // Nothing is chosen or dropped here, but resetTints() clears the taken slot along with the
        // rest, so its tint has to be put back afterwards.
        resetTints();
        if (selected_) {
            slots_[*selected_].face->fillColor = grey(TINT_TAKEN);
            slots_[*selected_].texture->fillColor = grey(TINT_TAKEN);
        }
        return;
    }
    resetTints();
    game_.playSound(SoundId::BUTTON);
    // index holds a value by now, so the two are equal only when the tapped slot is the one
    // already taken; with nothing taken the tap goes on to select().
    if (selected_ == index) {
        deselect();
    } else {
        select(*index);
    }
}

void Assist::resetTints() {
    for (Slot& slot : slots_) {
        slot.face->fillColor = grey(TINT_IDLE);
        slot.texture->fillColor = BLACK;
    }
}

// Takes the slot at a valid index, replacing the earlier one without a deselect() in between.
// Callers run resetTints() first, or the slot taken before would keep its tint.
void Assist::select(std::size_t index) {
    auto& clock = game_.engine;
    Slot& slot = slots_[index];
    slot.face->fillColor = grey(TINT_TAKEN);
    slot.texture->fillColor = grey(TINT_TAKEN);

    // The text is set before its width is fitted, as the fit depends on the words. With a visible
    // right edge at 480 the name may take 480 - 240 - 30 - 8 = 202 points.
    name_->setText(game_.i18n.getString(slot.item->l));
    // Kept clear of the screen's right edge, where the longer names would end on a narrow screen.
    fitWidth(*name_, game_.engine.stage().visibleArea().xMax - CENTRE.x - NAME_REST - NAME_MARGIN);
    name_->x = -150;
    name_->alpha = 0;
    clock.transition(*name_).to({.x = NAME_REST, .alpha = 1, .transition = easing::outBack, .time = 500ms});
    description_->setText(game_.i18n.getString(slot.item->l + "Description"));
    description_->x = 150;
    description_->alpha = 0;
    clock.transition(*description_).to({.x = -30, .alpha = 1, .transition = easing::outBack, .time = 500ms});
    clock.transition(*title_).to({.alpha = 0, .time = 500ms});

    // Must run while selected_ still names the earlier slot: its label goes back to the full
    // count, since its unit is no longer claimed.
    if (selected_) {
        const Slot& before = slots_[*selected_];
        before.count->setText(" " + std::to_string(before.item->v));
    }
    // A preview only: with 3 owned the label reads 2, while the record stays at 3 until play().
    slot.count->setText(" " + std::to_string(slot.item->v - 1));
    selected_ = index;

    for (const Slot& other : slots_) {
        clock.transition(*other.bigIcon).to({.xScale = 0.1, .yScale = 0.1, .alpha = 0, .time = 500ms});
    }
    clock.transition(*emptyMark_).to({.xScale = 0.1, .yScale = 0.1, .alpha = 0, .time = 1000ms});
    // The loop above sent every big icon towards small and clear, this one included, so its growth
    // is set up after the loop and starts from the small size.
    slot.bigIcon->xScale = slot.bigIcon->yScale = 0.1;
    slot.bigIcon->alpha = 0;
    clock.transition(*slot.bigIcon)
        .to({.xScale = 1, .yScale = 1, .alpha = 1, .transition = easing::outElastic, .time = 1000ms});
}

// Gives the claimed unit back to the label and shows the empty mark again. The sound comes before
// the check, so a tap on the big tile is heard even when nothing is taken.
void Assist::deselect() {
    game_.playSound(SoundId::NEGATION);
    if (!selected_ || isAnswered_) return;
    auto& clock = game_.engine;
    resetTints();
    const Slot& slot = slots_[*selected_];
    slot.count->setText(" " + std::to_string(slot.item->v));
    clock.transition(*name_).to({.x = 150, .alpha = 0, .transition = easing::outExpo, .time = 500ms});
    clock.transition(*description_).to({.x = -150, .alpha = 0, .transition = easing::outExpo, .time = 500ms});
    clock.transition(*slot.bigIcon)
        .to({.xScale = 0.1, .yScale = 0.1, .alpha = 0, .transition = easing::outExpo, .time = 500ms});
    clock.transition(*emptyMark_)
        .to({.xScale = 1, .yScale = 1, .alpha = 1, .transition = easing::outElastic, .time = 500ms});
    clock.transition(*title_).to({.alpha = 1, .time = 500ms});
    selected_.reset();
}

void Assist::willShow(const std::any&) {
    // A corner pressed just before is the player's first answer, though it acts only when its burst has played.
    game_.globals_bntBackRelease = [this] {
        if (!game_.wgt.isAnimating) abandon();
    };
    game_.jukebox.dispatchEvent({JukeboxEvent::Name::STOP_MUSIC, {}});
    if (auto* host = dynamic_cast<OverlayHost*>(parentScene())) host->overlayBegan(true);
}

void Assist::didShow(const std::any&) {
    game_.controller.setStatus(STATUS_ASSIST);
}

void Assist::willHide() {
    // The handler captures this scene, so it must not stay behind once the scene goes.
    game_.globals_bntBackRelease = nullptr;
}

void Assist::didHide() {
    if (auto* host = dynamic_cast<OverlayHost*>(parentScene())) host->overlayEnded(false);
}

// Commits the choice. The flag is set first, so a second press, the back key and late taps on the
// shelf change nothing while the parts slide out.
void Assist::play() {
    if (isAnswered_) return;
    isAnswered_ = true;
    game_.globals_bntBackRelease = nullptr;
    if (selected_) {
        StoreItem& item = *slots_[*selected_].item;
        // The count is lowered on a copy, not below 0, and handed to setStore(). Without a choice
        // nothing is spent and codAssist keeps its value.
        StoreItem spent = item;
        spent.v = std::max<std::int64_t>(0, spent.v - 1);
        game_.controller.getData().setStore(std::to_string(item.i), spent);
        if (params_.camera) params_.camera->codAssist = item.i;
    }
    game_.controller.setStatus(STATUS_GAMEPLAY);

    auto& clock = game_.engine;
    clock.transition(*shelf_).to({.y = -200, .transition = easing::inQuad, .time = 400ms});
    clock.transition(*name_).to({.alpha = 0, .time = 300ms});
    clock.transition(*description_).to({.alpha = 0, .time = 200ms});
    clock.transition(*title_).to({.alpha = 0, .time = 400ms});
    clock.transition(*backdrop_).to({.alpha = 0, .time = 500ms, .delay = 100ms});
    auto* playSlot = dynamic_cast<CornerSlot*>(playButton_->parent());
    game_.util.slideFramesOut(view(), playSlot);
    if (playSlot) {
        playSlot->trtCancel.cancel();
        clock.transition(*playSlot).to({.alpha = 0, .time = 100ms, .delay = 100ms});
    }
    // Starts after 200 ms and takes 400, so it ends at 600 ms together with the backdrop's fade
    // (100 + 500). The overlay is hidden only then, when the other parts have finished too.
    clock.transition(*selection_)
        .to({.x = 1000, .transition = easing::inQuad, .time = 400ms, .delay = 200ms})
        .then([this] { game_.engine.scenes().hideOverlay(this); });
}

// Leaves without touching the store, even if a slot is taken. The screen turns black in 250 ms and
// stays so for 150 more before the change of scene.
void Assist::abandon() {
    if (isAnswered_) return;
    isAnswered_ = true;
    game_.globals_bntBackRelease = nullptr;
    auto& black = blackCover(game_, view(), 0);
    if (params_.camera) params_.camera->blink(true);
    game_.engine.transition(black).to({.alpha = 1, .time = 250ms}).wait(150ms).then([this, &black] {
        black.removeSelf();
        leaveThroughTrampoline(game_, {});
    });
}

}  // namespace vorlan
