/*
 * Builds alerts and notices out of display objects on the engine's system layer. `showAlert`
 * stacks a shade, a panel and buttons in one group, which a button press removes before passing on
 * the choice; `toast` hands its group to an animation chain that removes it. No list of open
 * dialogs is kept: `isAlertShown` searches the layer instead.
 */
#include "engine/widgets/Alert.h"

#include "engine/Engine.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "engine/input/TouchEvent.h"

#include <algorithm>
#include <memory>

namespace vorlan {
namespace {

constexpr Color PANEL{0.09, 0.05, 0.16, 0.96};
constexpr Color EDGE{0.64, 0.67, 0.78, 1};
constexpr Color CREAM{1, 0.97, 0.88, 1};
constexpr Color SHADE{0, 0, 0, 0.55};
constexpr double PANEL_WIDTH = 300;
constexpr double BUTTON_HEIGHT = 34;

/// Marks the dialog that shows, so that a second one waits its turn behind it.
struct AlertGroup : Group {};

}  // namespace

bool Alerts::isAlertShown() const {
    Group& layer = engine_.systemLayer();
    for (std::size_t i = 0; i < layer.numChildren(); ++i) {
        // Only groups made by `showAlert` have this type, so a toast, which is a plain `Group`,
        // does not count.
        if (dynamic_cast<AlertGroup*>(&layer.child(i))) return true;
    }
    return false;
}

void Alerts::showAlert(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
                       std::function<void(int)> onChoice) {
    engine_.report("alert", title.empty() ? message : title);
    auto& dialog = engine_.systemLayer().add<AlertGroup>();
    const Bounds visible = engine_.stage().visibleArea();
    auto& shade = dialog.add<Rect>(visible.width(), visible.height());
    shade.x = visible.centre().x;
    shade.y = visible.centre().y;
    shade.fillColor = SHADE;
    // The handler returns true for every touch, so the shade takes those that miss the buttons.
    shade.onTouch([](const TouchEvent&) { return true; });

    auto& panel = dialog.add<Group>();
    panel.x = 240;
    panel.y = 160;
    auto& titleText = panel.add<Text>(
        title, TextStyle{.size = 16, .color = CREAM, .width = PANEL_WIDTH - 30, .align = TextAlign::CENTER});
    auto& body = panel.add<Text>(
        message, TextStyle{.size = 12, .color = CREAM, .width = PANEL_WIDTH - 30, .align = TextAlign::CENTER});
    // The texts come first because the panel height depends on theirs. A title of 20 and a body of
    // 30 give 62 here and a panel height of 132.
    const double textHeight = titleText.height() + body.height() + 12;
    const double height = textHeight + BUTTON_HEIGHT + 36;
    auto& ground = panel.add<Rect>(PANEL_WIDTH, height);
    ground.fillColor = PANEL;
    ground.strokeWidth = 1.5;
    ground.strokeColor = EDGE;
    // Added after the texts, so it has to be moved behind them or it would cover them.
    ground.toBack();
    // Positions are centres measured from the panel's middle. With the heights above, the title
    // sits at -42 and the body at -11.
    titleText.y = -height / 2 + 14 + titleText.height() / 2;
    body.y = titleText.y + titleText.height() / 2 + 6 + body.height() / 2;

    // An empty list still gets one button, labelled "OK" below, so that the dialog can be closed.
    const auto count = static_cast<int>(std::max<std::size_t>(buttons.size(), 1));
    const double buttonWidth = (PANEL_WIDTH - 20) / count;
    // Shared, because each button's handler needs the same callback.
    auto choice = std::make_shared<std::function<void(int)>>(std::move(onChoice));
    for (int i = 0; i < count; ++i) {
        auto& button = panel.add<Group>();
        // Two buttons get 140 each, with centres at -70 and 70; the face is 8 narrower, which
        // leaves the gap.
        button.x = -PANEL_WIDTH / 2 + 10 + buttonWidth * (i + 0.5);
        button.y = height / 2 - 10 - BUTTON_HEIGHT / 2;
        auto& face = button.add<Rect>(buttonWidth - 8, BUTTON_HEIGHT);
        face.fillColor = {0.18, 0.2, 0.34, 1};
        face.strokeWidth = 1;
        face.strokeColor = EDGE;
        button.add<Text>(i < static_cast<int>(buttons.size()) ? buttons[std::size_t(i)] : "OK",
                         TextStyle{.size = 13, .color = CREAM, .align = TextAlign::CENTER});
        Ref<AlertGroup> held(dialog);
        button.onTouch([held, choice, index = i + 1](const TouchEvent& event) {
            // Earlier phases of the touch are taken but choose nothing.
            if (event.phase != TouchPhase::ENDED) return true;
            if (AlertGroup* shown = held.get()) shown->removeSelf();
            // Calling an empty `std::function` would throw, so an alert may be shown without a
            // callback.
            if (*choice) (*choice)(index);
            return true;
        });
    }
}

void Alerts::toast(const std::string& text) {
    engine_.report("toast", text);
    auto& notice = engine_.systemLayer().add<Group>();
    const Bounds visible = engine_.stage().visibleArea();
    notice.x = 240;
    notice.y = visible.yMax - 36;
    auto& label =
        notice.add<Text>(text, TextStyle{.size = 12, .color = CREAM, .width = 360, .align = TextAlign::CENTER});
    // Sized from the finished label, then sent behind it.
    auto& ground = notice.add<Rect>(label.width() + 24, label.height() + 12);
    ground.fillColor = {0.05, 0.04, 0.08, 0.85};
    ground.toBack();
    // Starts invisible so that the first step of the chain can fade it in. Fading in, waiting and
    // fading out take 200 + 3500 + 300 = 4000 ms.
    notice.alpha = 0;
    engine_.transition(notice).to({.alpha = 1, .time = 200ms}).wait(3500ms).to({.alpha = 0, .time = 300ms}).remove();
}

}  // namespace vorlan
