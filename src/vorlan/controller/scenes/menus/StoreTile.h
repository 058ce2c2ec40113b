#pragma once

#include "engine/display/Geometry.h"
#include "engine/display/Group.h"

#include <cstddef>
#include <vector>

namespace vorlan {

class Game;
class Sprite;
class Text;
struct StoreItem;

/// One good of the coin store as a tile: its picture on a rock face, its name above, and below either the lock with
/// the missions still needed, its price, or "max"; an upgrade shows its level marks, any other good the quantity
/// owned. It shows the record it was given and is told when a purchase changed it. It lives as long as its group.
class StoreTile : public Group {
public:
    static constexpr double PICTURE_SCALE = 0.63;
    static constexpr double FULL_TINT = 0.3;
    static constexpr double PLAIN_TINT = 0.15;
    static constexpr double LOCKED_PICTURE_ALPHA = 0.2;

    StoreTile(Game& game, StoreItem& item);

    StoreItem& item() const { return item_; }
    /// The level index of an upgrade: where its value stands in its level values, 0 if nowhere.
    int levelIndex() const;
    /// Whether another level or another purchase can be had.
    bool isFull() const;

    /// Shows the record as it now stands: once the tile is on the stage, and after each purchase.
    void refresh();
    /// The picture grows and fades, as a purchase lands.
    void flash();

    Text& price() const { return *price_; }
    Text* quantity() const { return quantity_; }

private:
    void build();

    Game& game_;
    StoreItem& item_;
    Sprite* face_ = nullptr;
    Sprite* copy_ = nullptr;
    Group* picture_ = nullptr;
    Sprite* pictureSprite_ = nullptr;
    /// The picture's own colour, which a lock darkens: a power-up's for those drawn as one, else white.
    Color pictureColor_;
    Group* flashPicture_ = nullptr;
    Group* newMark_ = nullptr;
    Text* label_ = nullptr;
    Text* price_ = nullptr;
    Sprite* coinIcon_ = nullptr;
    Sprite* lockIcon_ = nullptr;
    Text* quantity_ = nullptr;
    std::vector<Sprite*> levelMarks_;
};

}  // namespace vorlan
