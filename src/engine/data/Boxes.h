#pragma once

#include "engine/data/DataBox.h"
#include "engine/devices/Storage.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vorlan {

/// The game's saved boxes, one live box for each name, and the single point where they reach storage: everything
/// saved during a frame, deferred saves and the saves of their callbacks included, is committed as one transaction
/// when the frame ends, so coins and what they bought are never parted. A commit that fails is tried again a few
/// frames later while play goes on. The game object owns one; it commits what is left when it goes.
class Boxes {
public:
    /// Frames to wait after a failed commit before the next try, so a full disk does not cost every frame.
    static constexpr int RETRY_FRAMES = 30;

    explicit Boxes(Storage& storage);
    ~Boxes();
    Boxes(const Boxes&) = delete;
    Boxes& operator=(const Boxes&) = delete;

    /// The live box of this name, loaded from storage the first time. It lives as long as this.
    DataBox& open(const std::string& name);

    /// Called by the engine once at the end of every frame. A frame that saved nothing touches no file.
    void endFrame();
    /// Runs the waiting callbacks, commits at once whatever the last failure was, and waits for the disk: on
    /// suspend and on the way out. False when storage refused it; the changes are kept for the next try.
    bool commit();

    /// Before a value that was read well but cannot be used goes back to its default: see `Storage::keepDamaged`.
    void keepDamaged(const std::string& what) { storage_.keepDamaged(what); }

    /// True while saved changes wait for a commit.
    bool hasPending() const { return !pending_.empty() || !callbacks_.empty(); }

private:
    friend class DataBox;
    void markPending(DataBox& box);
    void queueCallback(std::function<void()> done);
    void runCallbacks();
    bool send();

    Storage& storage_;
    std::map<std::string, std::unique_ptr<DataBox>, std::less<>> boxes_;
    std::vector<DataBox*> pending_;
    std::vector<std::function<void()>> callbacks_;
    int retryIn_ = 0;
};

}  // namespace vorlan
