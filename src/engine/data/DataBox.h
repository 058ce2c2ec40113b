#pragma once

#include "engine/data/BoxView.h"
#include "engine/devices/Storage.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorlan {

class Boxes;

/// One named, saved table from keys to JSON values, such as the player's profile. There is one live box for each
/// name, made by `Boxes` and living as long as it, so whoever opens a name sees every change made through any
/// other handle at once. Writing a key saves nothing; a save reaches storage, together with every other save of
/// the same frame, when the frame ends.
class DataBox {
public:
    /// A box of which storage holds nothing starts from nothing.
    DataBox(Boxes& boxes, std::string name, std::optional<StoredBox> stored);
    DataBox(const DataBox&) = delete;
    DataBox& operator=(const DataBox&) = delete;

    const std::string& name() const { return name_; }
    /// True when storage held nothing under this name when it was opened, as on the first run; false also for a box
    /// that was there but could not be read.
    bool isNew() const { return isNew_; }

    /// The value under `key`, or null when there is none. Of a box with a view, as it was last loaded or saved.
    const nlohmann::json& get(std::string_view key) const;
    bool has(std::string_view key) const;
    void set(std::string_view key, nlohmann::json value);
    /// Writes `key` as storage would have given it: into the view, when the box has one, which takes only a value
    /// it can read. Whether it was taken.
    bool load(std::string_view key, nlohmann::json value);
    void erase(std::string_view key);
    /// In no fixed order.
    std::vector<std::string> keys() const;

    /// Saves the whole box at the end of this frame.
    void save();
    /// Saves the whole box at the end of this frame, and then calls `done` there. Whatever `done` saves goes into
    /// the same commit.
    void saveLater(std::function<void()> done = {});

    void setSync(bool isSynced);
    bool isSynced() const { return isSynced_; }

    /// Empties the box and drops its view; at the end of the frame its saved content goes too, unless it is saved
    /// again before then.
    void remove();

    /// The view kept with this box, or null when it has none or one of another type.
    template <class View>
    View* view() const {
        return dynamic_cast<View*>(view_.get());
    }
    void setView(std::unique_ptr<BoxView> view);

    /// What the box would commit now.
    nlohmann::json toJson() const;

private:
    friend class Boxes;
    enum class Pending { NONE, WRITE, REMOVE };

    Boxes& boxes_;
    std::string name_;
    nlohmann::json content_ = nlohmann::json::object();
    std::unique_ptr<BoxView> view_;
    bool isNew_ = false;
    bool isSynced_ = true;
    Pending pending_ = Pending::NONE;
};

}  // namespace vorlan
