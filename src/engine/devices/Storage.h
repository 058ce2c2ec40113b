#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace vorlan {

/// One box as storage holds it.
struct StoredBox {
    nlohmann::json content = nlohmann::json::object();
    bool isSynced = true;

    bool operator==(const StoredBox&) const = default;
};

/// One box's part of a commit: its whole new content, or its removal.
struct BoxWrite {
    std::string name;
    std::optional<nlohmann::json> content;  ///< Nothing removes the box.
    bool isSynced = true;
};

/// Where the saved boxes live between two runs of the game. `Boxes` is its only user in the game, and calls it from
/// the game's thread; it lives as long as the program, and while it lives no other copy of the game may use the
/// same data.
class Storage {
public:
    virtual ~Storage() = default;

    /// What was last committed under `name`, always a JSON object; nothing when the box was never saved. A box that
    /// cannot be read comes back empty: the storage has then kept a copy of what was there and said
    /// where.
    virtual std::optional<StoredBox> load(const std::string& name) = 0;

    /// Writes all of `writes` or none of them, now or soon, after everything committed before. False while the
    /// storage cannot write: what was written before stays, the storage says so once, and the caller keeps its
    /// changes to commit them again.
    virtual bool commit(const std::vector<BoxWrite>& writes) = 0;

    /// Waits until everything committed has been tried on the disk, as on suspend and on the way out. False when
    /// that failed.
    virtual bool flush() = 0;

    /// Called before a value that the storage read well but the game cannot use goes back to its default, such as
    /// a coin balance that does not decrypt. Keeps a copy of the saved data as it is and says where, once for
    /// every commit in between, so nothing the player had is lost for good.
    virtual void keepDamaged(const std::string& what) = 0;
};

}  // namespace vorlan
