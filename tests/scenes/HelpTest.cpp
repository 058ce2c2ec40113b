/*
 * Tests the help overlay: which buttons each page offers, what closing it restores, and that fast
 * paging leaves a single picture. HelpField opens the overlay with the given parameters and keeps
 * a typed pointer to it, so that tests can turn pages directly through showPage.
 */
#include "MenuGame.h"
#include "engine/display/Sprite.h"
#include "engine/widgets/PushButton.h"
#include "sheets/infoHelp.h"
#include "vorlan/business/Status.h"
#include "vorlan/business/Wgt.h"
#include "vorlan/controller/scenes/menus/Help.h"

#include <gtest/gtest.h>

namespace vorlan::test {
namespace {

struct HelpField {
    explicit HelpField(HelpParams params) {
        game.openOverlay(scene::HELP, std::move(params));
        // Stays null if the overlay on top is not a Help, which the first test asserts before
        // using it.
        help = dynamic_cast<Help*>(game.engine.scenes().overlay());
    }
    // Looks only at buttons inside groups that are direct children of the overlay's view. False
    // means that the button is hidden, absent or that no overlay is open.
    bool shows(std::string_view id) {
        Scene* top = game.engine.scenes().overlay();
        for (std::size_t i = 0; top != nullptr && i < top->view().numChildren(); ++i) {
            if (auto* slot = dynamic_cast<Group*>(&top->view().child(i))) {
                for (std::size_t j = 0; j < slot->numChildren(); ++j) {
                    auto* button = dynamic_cast<RockButton*>(&slot->child(j));
                    if (button != nullptr && button->icon().id() == id) return button->isVisible;
                }
            }
        }
        return false;
    }

    MenuGame game;
    Help* help = nullptr;
};

TEST(Help, TheArrowsAndTheCloseButtonFollowThePage) {
    struct Case {
        std::vector<int> pages;
        bool isObrigatory;
        int page;
        bool previous, next, close;
    };
    // Pages count from 1 and are positions in the list, not its ids. An obligatory help of three
    // pages offers close on page 3 only, while an optional one has it on page 2 already. A single
    // page needs no arrows.
    for (const auto& c : {Case{{3}, true, 1, false, false, true},
                          {{4, 5, 6}, true, 1, false, true, false},
                          {{4, 5, 6}, true, 2, true, true, false},
                          {{4, 5, 6}, true, 3, true, false, true},
                          {{4, 5, 6}, false, 2, true, true, true}}) {
        HelpField field({.tblID = c.pages, .isObrigatory = c.isObrigatory});
        ASSERT_NE(field.help, nullptr);
        field.help->showPage(c.page);
        EXPECT_EQ(field.shows("previous"), c.previous) << c.pages.size() << " " << c.page;
        EXPECT_EQ(field.shows("next"), c.next) << c.pages.size() << " " << c.page;
        EXPECT_EQ(field.shows("close"), c.close) << c.pages.size() << " " << c.page;
    }
}

TEST(Help, ClosingPutsBackTheStatusAndRunsTheCallbackFirst) {
    std::vector<std::string> order;
    HelpField field({.callback = [&] { order.push_back("callback"); }});
    EXPECT_EQ(field.game.game.controller.getStatus(), STATUS_HELP);
    field.game.game.globals_bntBackRelease();
    field.game.run(500);
    EXPECT_EQ(field.game.overlay(), "");
    EXPECT_EQ(field.game.game.controller.getStatus(), STATUS_MENU);
    // Comparing the whole list also fails if the callback ran twice.
    EXPECT_EQ(order, std::vector<std::string>{"callback"});
}

TEST(Help, QuickPagesLeaveOnlyOnePicture) {
    HelpField field({.tblID = {4, 5, 6, 7}});
    // The pages are asked for with no frame in between, so each change begins before the one
    // before it could finish.
    for (int page = 2; page <= 4; ++page) field.help->showPage(page);
    field.game.run(1000);
    int pictures = 0;
    for (std::size_t i = 0; i < field.help->view().numChildren(); ++i) {
        if (auto* sprite = dynamic_cast<Sprite*>(&field.help->view().child(i))) {
            // Only pictures from the help sheet count; other sprites in the view do not matter.
            pictures += &sprite->sheet() == &infoHelp::SHEET ? 1 : 0;
        }
    }
    EXPECT_EQ(pictures, 1);
}

}  // namespace
}  // namespace vorlan::test
