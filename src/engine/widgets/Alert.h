#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vorlan {

class Engine;

/// The dialogs and notices that the platform layer draws above everything: an alert with buttons, which nothing
/// under it can be touched past, and a short notice at the bottom of the screen. Lives as long as the engine.
class Alerts {
public:
    explicit Alerts(Engine& engine) : engine_(engine) {}

    /// Shows a dialog; `onChoice` gets the button pressed, counting from 1, once, after the dialog has gone.
    void showAlert(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
                   std::function<void(int)> onChoice);
    /// A short notice that goes by itself after a few seconds.
    void toast(const std::string& text);
    bool isAlertShown() const;

private:
    Engine& engine_;
};

}  // namespace vorlan
