#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace vorlan {

/// A typed reading of one box's content, such as its records as structs. It is kept with the box, so every holder
/// of the box shares the same records, and the box asks it for the content as JSON whenever it commits. Lives
/// until its box is removed or given another view.
class BoxView {
public:
    virtual ~BoxView() = default;

    /// The whole content of the box, as it is to be saved.
    virtual nlohmann::json toJson() const = 0;

    /// Takes the value of one key as if it had been read from storage, such as one written from outside the game;
    /// false, changing nothing, when the value is no record of this view.
    virtual bool read(const std::string& key, const nlohmann::json& value) = 0;
};

}  // namespace vorlan
