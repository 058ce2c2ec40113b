/*
 * Draws one shop item as a tile and works out its level and whether more can be bought. The
 * constructor builds the parts once with blank texts, and refresh then fills them from the item,
 * so it must run after building and after each change to the item. The tile refers to the item and
 * keeps no copy of its state, which is why a purchase made outside shows up on the next refresh.
 * The flash has a picture of its own, so it can grow and fade without disturbing the one that
 * stays.
 */
#include "vorlan/controller/scenes/menus/StoreTile.h"

#include "engine/Engine.h"
#include "engine/display/Sprite.h"
#include "engine/display/Text.h"
#include "sheets/infoButtons.h"
#include "sheets/infoUtilGameplay.h"
#include "sheets/infoUtilUi.h"
#include "vorlan/business/Game.h"
#include "vorlan/entities/PowerupKind.h"
#include "vorlan/persistence/Persistence.h"
#include "vorlan/persistence/StoreItem.h"

#include <algorithm>

namespace vorlan {

namespace {

constexpr Color PRICE_YELLOW{1, 1, 0.2};
constexpr Color LOCK_GREY{0.6, 0.6, 0.6};
constexpr double MAX_ALPHA = 0.4;
constexpr double LOCKED_LABEL_ALPHA = 0.4;
constexpr double COPY_ALPHA = 0.6;
constexpr double SHIELD_LEVELS = 5;
constexpr double UPGRADE_LEVELS = 10;
constexpr double LABEL_RISE = 36;
constexpr double PRICE_DROP = 36;
constexpr double MARKS_DROP = 22;
constexpr double MARK_SPACING = 5;
constexpr double FLASH_SCALE = 2;
constexpr double LOCK_SCALE = 0.5;
constexpr Ms FLASH_TIME = 1000ms;
/// The pictures of goods 8 to 18, in id order.
constexpr std::array<int, 11> TBL_ITEM_PICTURES{21, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43};

}  // namespace

StoreTile::StoreTile(Game& game, StoreItem& item) : game_(game), item_(item) {
    build();
}

// The level is not stored but found by looking up v among the values in s: with s {1, 2, 4} and v
// 4 the index is 2. A value that is not in the list counts as index 0.
int StoreTile::levelIndex() const {
    const auto found = std::find(item_.s.begin(), item_.s.end(), item_.v);
    return found == item_.s.end() ? 0 : int(found - item_.s.begin());
}

// An upgrade is full when either list lacks a next entry. Callers rely on this before they read
// index levelIndex() + 1, where at would throw.
bool StoreTile::isFull() const {
    if (item_.isUpgrade()) return levelIndex() + 1 >= int(item_.s.size()) || levelIndex() + 1 >= int(item_.p.size());
    return item_.v >= item_.t;
}

void StoreTile::build() {
    Random& random = game_.random;
    // Turns by a multiple of 90 degrees and an occasional mirroring let tiles made from one frame
    // look different.
    const auto turnAtRandom = [&random](Sprite& sprite) {
        sprite.rotation = double(random.draw(0, 3)) * 90;
        if (random.draw(2) == 1) sprite.xScale = -1;
    };
    face_ = &add<Sprite>(infoButtons::TILE);
    turnAtRandom(*face_);
    copy_ = &add<Sprite>(infoButtons::TILE);
    turnAtRandom(*copy_);
    copy_->alpha = COPY_ALPHA;
    copy_->fillColor = {0, 0, 0};

    // Runs once for the lasting picture and once for the flash. Each run draws its own icon and
    // angle for ids up to 5, so the two may differ.
    const auto makePicture = [this, &random](Group& into) {
        const int id = item_.i;
        Sprite* sprite = nullptr;
        if (id <= 5) {
            sprite = &into.add<Sprite>(infoUtilGameplay::POWERUP_ICONS.at(int(random.draw(1, 4))));
            sprite->xScale = sprite->yScale = PICTURE_SCALE;
            sprite->rotation = double(random.draw(0, 359));
            // Ids beyond the number of kinds take the last kind's colour. The colour is kept
            // because refresh darkens from it and not from the sprite's current tint.
            sprite->fillColor = pictureColor_ = powerupColor(std::min(id, NUM_POWERUP_KINDS));
        } else if (id == 6) {
            sprite = &into.add<Sprite>(infoUtilGameplay::SHOT);
        } else if (id == 7) {
            sprite = &into.add<Sprite>(infoUtilGameplay::STRIKE);
        } else {
            // Id 8 takes the first entry and id 18 the last; a higher id makes at throw.
            sprite = &into.add<Sprite>(Frame{&infoButtons::SHEET, TBL_ITEM_PICTURES.at(std::size_t(id - 8))});
        }
        return sprite;
    };
    picture_ = &add<Group>();
    pictureSprite_ = makePicture(*picture_);
    flashPicture_ = &add<Group>();
    makePicture(*flashPicture_);
    flashPicture_->alpha = 0;

    label_ = &add<Text>("", TextStyle{.size = 8, .align = TextAlign::CENTER});
    label_->y = -LABEL_RISE;
    price_ = &add<Text>("", TextStyle{.size = 10});
    price_->y = PRICE_DROP;
    coinIcon_ = &add<Sprite>(infoUtilUi::COIN_SMALL);
    coinIcon_->y = PRICE_DROP;
    lockIcon_ = &add<Sprite>(infoButtons::PADLOCK);
    lockIcon_->xScale = lockIcon_->yScale = LOCK_SCALE;
    lockIcon_->y = PRICE_DROP;

    if (item_.isUpgrade()) {
        const int levels = int(item_.i == STORE_SHIELD ? SHIELD_LEVELS : UPGRADE_LEVELS);
        for (int level = 1; level <= levels; ++level) {
            auto& mark = add<Sprite>(infoButtons::LEVEL_PIP.at(1));
            // Centres the marks under the picture: five levels stand at -10, -5, 0, 5 and 10, ten
            // run from -22.5 to 22.5.
            mark.x = (level - (levels + 1) / 2.0) * MARK_SPACING;
            mark.y = MARKS_DROP;
            levelMarks_.push_back(&mark);
        }
    } else {
        // Exists for goods alone, so refresh tests the pointer before using it.
        quantity_ = &add<Text>("", TextStyle{.size = 10});
        quantity_->y = MARKS_DROP;
    }
    newMark_ = &add<Group>();
    newMark_->add<Sprite>(infoUtilUi::NEW_BADGE);
    newMark_->add<Text>(" !", TextStyle{.size = 9});
}

void StoreTile::refresh() {
    const bool isLocked = item_.k == 1;
    const bool isUpgrade = item_.isUpgrade();
    const bool full = isFull();
    const double tint = full ? FULL_TINT : PLAIN_TINT;
    face_->fillColor = {tint, tint, tint};
    newMark_->isVisible = item_.n == 1;
    newMark_->x = face_->width() / 2 - 4;
    newMark_->y = -face_->height() / 2 + 4;
    // A locked upgrade fades its picture; a locked good darkens its own.
    picture_->alpha = isLocked && isUpgrade ? LOCKED_PICTURE_ALPHA : 1;
    if (!isUpgrade) {
        const double shade = isLocked ? LOCKED_PICTURE_ALPHA : 1;
        pictureSprite_->fillColor = {pictureColor_.r * shade, pictureColor_.g * shade, pictureColor_.b * shade};
    }

    const std::string name = game_.i18n.getString(item_.l);
    // The bundle size is shown only when one purchase brings more than one piece, as in " 3x "
    // before the name.
    label_->setText(isUpgrade || item_.m <= 1 ? name : " " + std::to_string(item_.m) + "x " + name);
    label_->alpha = isLocked ? LOCKED_LABEL_ALPHA : 1;

    for (std::size_t level = 0; level < levelMarks_.size(); ++level) {
        // The current level's mark is lit too: index 0 lights one mark, index 2 lights three.
        levelMarks_[level]->showFrame(infoButtons::LEVEL_PIP.at(int(level) <= levelIndex() ? 2 : 1).number);
        levelMarks_[level]->isVisible = !isLocked;
    }
    if (quantity_ != nullptr) {
        quantity_->setText(" " + std::to_string(item_.v));
        quantity_->isVisible = !isLocked;
    }

    lockIcon_->isVisible = isLocked;
    // A full good keeps its coin and price; only a full upgrade trades them for the "max" text.
    coinIcon_->isVisible = !isLocked && !(isUpgrade && full);
    if (isLocked) {
        price_->setStyle({.size = 10, .color = LOCK_GREY});
        // A locked item shows how much its mission still lacks in place of a price.
        price_->setText(" " + std::to_string(game_.controller.getData().getStoreDescribeMission(item_.i).numToGo));
        price_->alpha = 1;
    } else if (isUpgrade && full) {
        price_->setStyle({.size = 10});
        price_->setText(game_.i18n.getString("max"));
        price_->alpha = MAX_ALPHA;
    } else {
        // Full upgrades were handled above, so the next level's price exists here.
        const std::int64_t cost = isUpgrade ? item_.p.at(std::size_t(levelIndex() + 1)) : item_.p.at(0);
        price_->setStyle({.size = 10, .color = PRICE_YELLOW});
        price_->setText(" " + std::to_string(cost));
        price_->alpha = 1;
    }
    // The icon and the price read as one centred pair.
    Sprite* icon = isLocked ? lockIcon_ : coinIcon_->isVisible ? coinIcon_ : nullptr;
    // The width is multiplied by the scale because the padlock is drawn at half size. With an icon
    // of 10 and a price of 30, the icon sits at -15 and the price at 5, so the pair spans -20 to
    // 20.
    const double iconWidth = icon != nullptr ? icon->width() * icon->xScale : 0;
    const double pairWidth = price_->width() + iconWidth;
    if (icon != nullptr) icon->x = -pairWidth / 2 + iconWidth / 2;
    price_->x = -pairWidth / 2 + iconWidth + price_->width() / 2;
}

// Starts from normal size and full opacity, since the last flash left the picture enlarged and
// invisible. The group's target is divided by PICTURE_SCALE because the icons of ids up to 5
// already carry that scale inside it, which brings them to FLASH_SCALE overall.
void StoreTile::flash() {
    flashPicture_->xScale = flashPicture_->yScale = 1;
    flashPicture_->alpha = 1;
    game_.engine.transition(*flashPicture_)
        .to({.xScale = FLASH_SCALE / PICTURE_SCALE,
             .yScale = FLASH_SCALE / PICTURE_SCALE,
             .alpha = 0,
             .time = FLASH_TIME});
}

}  // namespace vorlan
