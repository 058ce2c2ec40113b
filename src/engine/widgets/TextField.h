#pragma once

#include "engine/display/Group.h"
#include "engine/display/TextRasterizer.h"
#include "engine/time/Timers.h"

#include <functional>
#include <string>

namespace vorlan {

class Engine;
class Rect;
class Text;

enum class EditPhase : std::uint8_t { BEGAN, EDITING, SUBMITTED, ENDED };

/// A single-line text field on its own light ground, with a caret: typing, backspace, paste and Enter, which
/// submits. The engine hands it what is typed while it holds the keyboard focus. It lives as long as its parent.
class TextField : public Group {
public:
    TextField(Engine& engine, double width, double height, TextStyle style);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    void setPlaceholder(std::string placeholder);
    /// Takes the keyboard focus, or gives it up.
    void setFocus(bool isFocused);
    bool hasFocus() const;

    /// Every editing phase, with the text as it stands.
    void onEdit(std::function<void(EditPhase, const std::string&)> listener) { listener_ = std::move(listener); }

    /// What the engine hands the focused field: committed text, and what the input method is still composing.
    void type(const std::string& text);
    void compose(const std::string& composition);
    void key(const std::string& name);

private:
    void refresh();
    void report(EditPhase phase);

    Engine& engine_;
    std::string text_;
    std::string composition_;
    std::string placeholder_;
    Text* shown_;
    Text* hint_;
    Rect* caret_;
    TimerHandle blink_;
    std::function<void(EditPhase, const std::string&)> listener_;
};

}  // namespace vorlan
