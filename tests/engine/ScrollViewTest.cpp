/*
 * Drags a ScrollView with simulated fingers and reads how far its content has moved. The content's
 * position is 0, 0 at the start and goes negative as later parts come into the window. The window
 * is 200 by 100 and the content 300 by 400, so the position can reach 200 - 300 = -100 across and
 * 100 - 400 = -300 down.
 */
#include "engine/display/Shapes.h"
#include "engine/widgets/ScrollView.h"
#include "support/Playfield.h"

#include <gtest/gtest.h>

#include <vector>

namespace vorlan::test {
namespace {

/// A 200 x 100 window at (100, 100) onto content 300 wide and 400 high.
struct ViewField {
    ViewField() {
        view.x = 100;
        view.y = 100;
        auto& tile = view.content().add<Rect>(300, 400);
        // With both anchors at 0 the tile reaches right and down from the content's origin, so the
        // extent starts at 0, 0.
        tile.anchorX = 0;
        tile.anchorY = 0;
        field.frame();
    }

    void drag(Point from, Point to) {
        field.touch(0, TouchPhase::BEGAN, from);
        field.touch(0, TouchPhase::MOVED, to);
        field.touch(0, TouchPhase::ENDED, to);
    }

    Playfield field;
    // Must stay below field: members are initialised in the order they are declared, and this one
    // is built from field.
    ScrollView& view = field.root.add<ScrollView>(field.engine.input(), 200, 100);
};

TEST(ScrollView, ADragMovesTheContentWithinItsExtentAlongTheOpenDirections) {
    struct Case {
        bool noX;
        bool noY;
        Point by;
        Point position;
    };
    for (auto [noX, noY, by, position] : {
             // In order: a free drag, a drag stopped at the far corner, a drag stopped at the
             // start, one with the horizontal way closed, and one with both closed.
             Case{false, false, {-30, -40}, {-30, -40}},
             {false, false, {-500, -500}, {-100, -300}},
             {false, false, {50, 50}, {0, 0}},
             {true, false, {-30, -40}, {0, -40}},
             {true, true, {-30, -40}, {0, 0}},
         }) {
        ViewField view;
        view.view.isHorizontalScrollDisabled = noX;
        view.view.isVerticalScrollDisabled = noY;
        view.drag({150, 150}, {150 + by.x, 150 + by.y});
        EXPECT_EQ(view.view.contentPosition().x, position.x) << by.x << "," << by.y;
        EXPECT_EQ(view.view.contentPosition().y, position.y) << by.x << "," << by.y;
    }
}

TEST(ScrollView, KeepsTheFingerOutsideItsWindowAndTellsEveryPhase) {
    ViewField view;
    std::vector<TouchPhase> phases;
    view.view.setListener([&](const TouchEvent& event) { phases.push_back(event.phase); });
    view.field.touch(0, TouchPhase::BEGAN, {150, 190});
    view.field.touch(0, TouchPhase::MOVED, {150, 20});
    view.field.touch(0, TouchPhase::ENDED, {150, 20});
    // The finger starts inside the window and ends 80 above its top edge at y = 100, yet the whole
    // way counts: 20 - 190 = -170.
    EXPECT_EQ(view.view.contentPosition().y, -170);
    // Only the first and last phases are compared, since a long move is filled in with further
    // MOVED events between them.
    EXPECT_EQ(phases.front(), TouchPhase::BEGAN);
    EXPECT_EQ(phases.back(), TouchPhase::ENDED);
}

TEST(ScrollView, DragsFromAHandedTouchAndNotBeforeIt) {
    ViewField view;
    auto& button = view.field.root.add<Rect>(50, 50);
    button.x = 400;
    button.y = 50;
    button.onTouch([&](const TouchEvent& event) {
        // The button at 400, 50 lies outside the window, so the view learns of this finger only
        // when it is handed over during the first move.
        if (event.phase == TouchPhase::MOVED) view.view.takeFocus(event);
        return true;
    });
    view.field.frame();
    view.field.touch(0, TouchPhase::BEGAN, {400, 50});
    view.field.touch(0, TouchPhase::MOVED, {400, 60});
    view.field.touch(0, TouchPhase::MOVED, {400, 30});
    view.field.touch(0, TouchPhase::ENDED, {400, 30});
    // Counted from the handed touch at y = 60: 30 - 60 = -30. Counting from where the finger went
    // down, at 50, would give -20.
    EXPECT_EQ(view.view.contentPosition().y, -30);
}

TEST(ScrollView, ContentOutsideTheWindowTakesNoTouch) {
    ViewField view;
    bool touched = false;
    view.view.content().child(0).onTouch([&](const TouchEvent&) { return touched = true; });
    // The tile reaches down to y = 500 on the screen, but the window ends at 200: the point is on
    // the tile and still out of reach.
    view.field.tap({150, 250});
    EXPECT_FALSE(touched);
    view.field.tap({150, 150});
    EXPECT_TRUE(touched);
}

}  // namespace
}  // namespace vorlan::test
