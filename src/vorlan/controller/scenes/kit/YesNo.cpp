/*
 * Places a question and two buttons around the centre of the visible area and wraps both answers
 * in one shared guard. The handlers capture `this`, so the object must neither move nor go while
 * its buttons can be pressed.
 */
#include "vorlan/controller/scenes/kit/YesNo.h"

#include "engine/Engine.h"
#include "engine/display/Text.h"
#include "engine/widgets/PushButton.h"
#include "sheets/infoButtons.h"
#include "vorlan/business/Game.h"
#include "vorlan/business/Wgt.h"

namespace vorlan {

YesNo::YesNo(Game& game, Group& parent, const std::string& question, std::function<void()> onYes,
             std::function<void()> onNo) {
    const Bounds visible = game.engine.stage().visibleArea();
    const Point centre = visible.centre();
    question_ = &parent.add<Text>(
        question,
        TextStyle{.size = 16, .width = game.constants.RIGHT - game.constants.LEFT, .align = TextAlign::CENTER});
    question_->x = centre.x;
    question_->y = centre.y - QUESTION_RISE;

    const auto once = [this](std::function<void()> action) {
        return [this, action = std::move(action)](PushButton&) {
            // The flag belongs to the dialog, not to a button: after "yes", a press on "no" does
            // nothing either. It is set before the action runs, so a press that arrives during the
            // action is ignored too.
            if (isAnswered_) return;
            isAnswered_ = true;
            // An empty action is allowed and still uses up the answer.
            if (action) action();
        };
    };
    yes_ = &game.wgt.newButton(parent, {infoButtons::YES, "yes", once(std::move(onYes))});
    yes_->icon().rotation = 180;
    yes_->x = centre.x - BUTTON_SPREAD;
    yes_->y = centre.y + BUTTON_DROP;
    no_ = &game.wgt.newButton(parent, {infoButtons::NO, "no", once(std::move(onNo))});
    no_->x = centre.x + BUTTON_SPREAD;
    no_->y = centre.y + BUTTON_DROP;
}

}  // namespace vorlan
