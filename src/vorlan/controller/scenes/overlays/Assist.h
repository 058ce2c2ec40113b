#pragma once

#include "engine/display/Geometry.h"
#include "engine/scenes/Scene.h"
#include "vorlan/business/RunOverlayParams.h"

#include <optional>
#include <vector>

namespace vorlan {

class Game;
class Group;
class Rect;
class RockButton;
class ScrollView;
class Sprite;
class Text;
struct StoreItem;
struct TouchEvent;

/// The picker at the start of a run: the owned assists on a shelf, one of them (or none) taken into the run for
/// one unit, then play; or back to the menu with nothing spent. The first answer is the only one. A shelf wider
/// than the screen scrolls sideways. Made for one run start and gone when it has hidden.
class Assist final : public Scene {
public:
    explicit Assist(Game& game) : game_(game) {}

    void create(const std::any& params) override;
    void willShow(const std::any& params) override;
    void didShow(const std::any& params) override;
    void willHide() override;
    void didHide() override;

    /// The play corner's and the back corner's actions.
    void play();
    void abandon();

private:
    /// One owned assist on the shelf.
    struct Slot {
        StoreItem* item = nullptr;
        Group* group = nullptr;
        Sprite* face = nullptr;
        Sprite* texture = nullptr;
        Text* count = nullptr;
        Sprite* bigIcon = nullptr;
    };

    void buildSelection();
    void buildShelf();
    Slot makeSlot(Group& row, StoreItem& item);
    bool onSlotTouch(std::size_t index, const TouchEvent& event);
    /// What the shelf's area makes of a finger: a tap on a slot chooses, a drag only scrolls.
    void onShelfTouch(const TouchEvent& event);
    /// The slot whose rock face lies under a point of the screen, or none.
    std::optional<std::size_t> slotAt(Point point) const;
    void select(std::size_t index);
    void deselect();
    void resetTints();
    /// A random quarter turn and mirror flips, so that no two rock faces look alike.
    void randomLook(DisplayObject& face);

    Game& game_;
    AssistParams params_;
    bool isAnswered_ = false;
    std::vector<Slot> slots_;
    /// The slot taken, as an index into `slots_`, or none.
    std::optional<std::size_t> selected_;
    Rect* backdrop_ = nullptr;
    Group* selection_ = nullptr;
    Sprite* emptyMark_ = nullptr;
    Text* name_ = nullptr;
    Text* description_ = nullptr;
    Group* title_ = nullptr;
    Group* shelf_ = nullptr;
    ScrollView* area_ = nullptr;
    Group* row_ = nullptr;
    /// The slot a finger came down on, until it lifts.
    std::optional<std::size_t> pressed_;
    bool isDragged_ = false;
    RockButton* playButton_ = nullptr;
    RockButton* backButton_ = nullptr;
};

}  // namespace vorlan
