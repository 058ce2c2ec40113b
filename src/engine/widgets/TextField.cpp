/*
 * Edits one line of text and shows it centred, with a hint while it is empty and a blinking caret.
 * Committed text and the unfinished composition are stored apart; refresh joins them for display,
 * while report passes only the committed text to the listener. The engine holds the focus, and
 * setFocus keeps the caret and its timer in step with it.
 */
#include "engine/widgets/TextField.h"

#include "engine/Engine.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "engine/display/TextSanitizer.h"
#include "engine/input/TouchEvent.h"

namespace vorlan {
namespace {

constexpr Color GROUND{0.96, 0.95, 0.9, 1};
constexpr Color HINT{0.55, 0.55, 0.6, 1};
constexpr Color INK{0.08, 0.04, 0.14, 1};

/// Drops the last whole character of UTF-8 text.
void dropLastCharacter(std::string& text) {
    // Continuation bytes (10xxxxxx) are popped until a lead or ASCII byte goes too: for C3 A9, A9
    // keeps the loop running and C3 ends it.
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((byte & 0xC0) != 0x80) return;
    }
}

}  // namespace

TextField::TextField(Engine& engine, double width, double height, TextStyle style) : engine_(engine) {
    auto& ground = add<Rect>(width, height);
    ground.fillColor = GROUND;
    ground.strokeWidth = 1;
    ground.strokeColor = INK;
    style.color = INK;
    style.align = TextAlign::CENTER;
    shown_ = &add<Text>("", style);
    style.color = HINT;
    hint_ = &add<Text>("", style);
    caret_ = &add<Rect>(1.5, height * 0.7);
    caret_->fillColor = INK;
    caret_->isVisible = false;
    onTouch([this](const TouchEvent& event) {
        if (event.phase == TouchPhase::BEGAN) setFocus(true);
        return true;
    });
}

// Changes the text without reporting an edit to the listener.
void TextField::setText(std::string text) {
    text_ = std::move(text);
    refresh();
}

void TextField::setPlaceholder(std::string placeholder) {
    placeholder_ = std::move(placeholder);
    refresh();
}

bool TextField::hasFocus() const {
    return engine_.textFocus() == this;
}

void TextField::setFocus(bool isFocused) {
    // Repeating the current state must not start a second blink timer or report the phase twice.
    if (isFocused == hasFocus()) return;
    if (isFocused) {
        engine_.setTextFocus(this);
        caret_->isVisible = true;
        blink_ = engine_.timers().every(500ms, 0, lifetime(), [this](int) { caret_->isVisible = !caret_->isVisible; });
        report(EditPhase::BEGAN);
    } else {
        engine_.setTextFocus(nullptr);
        // The timer stops before the caret is hidden, or a later tick would show it again.
        blink_.cancel();
        caret_->isVisible = false;
        report(EditPhase::ENDED);
    }
}

void TextField::compose(const std::string& composition) {
    composition_ = sanitizeUtf8(composition, "");
    refresh();
}

void TextField::type(const std::string& text) {
    // Committed text takes the place of the composition, which would otherwise be shown beside it.
    composition_.clear();
    // What the keyboard hands in is kept only as whole letters: a name is saved and sent as text.
    text_ += sanitizeUtf8(text, "");
    refresh();
    report(EditPhase::EDITING);
}

void TextField::key(const std::string& name) {
    if (name == "backspace") {
        // Backspace on an empty text changes nothing but is still reported as EDITING.
        dropLastCharacter(text_);
        refresh();
        report(EditPhase::EDITING);
    } else if (name == "enter") {
        report(EditPhase::SUBMITTED);
    }
}

void TextField::refresh() {
    const std::string shown = text_ + composition_;
    shown_->setText(shown);
    hint_->setText(shown.empty() ? placeholder_ : "");
    // The text is centred on x 0, so its right edge is at half its width: 80 wide puts the caret
    // at 42.
    caret_->x = shown.empty() ? 0 : shown_->width() / 2 + 2;
}

void TextField::report(EditPhase phase) {
    if (listener_) {
        // The copy survives a listener that calls onEdit while it runs.
        const auto listener = listener_;
        listener(phase, text_);
    }
}

}  // namespace vorlan
