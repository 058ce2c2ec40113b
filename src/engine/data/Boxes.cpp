/*
 * Collects the boxes saved during a frame and hands them to storage as one group. Boxes mark
 * themselves pending and queue their callbacks here; endFrame and commit run the callbacks first,
 * so what those save joins the same send.
 */
#include "engine/data/Boxes.h"

#include <algorithm>

namespace vorlan {

Boxes::Boxes(Storage& storage) : storage_(storage) {}

Boxes::~Boxes() {
    commit();
}

DataBox& Boxes::open(const std::string& name) {
    const auto found = boxes_.find(name);
    if (found != boxes_.end()) return *found->second;
    auto box = std::make_unique<DataBox>(*this, name, storage_.load(name));
    return *boxes_.emplace(name, std::move(box)).first->second;
}

void Boxes::endFrame() {
    runCallbacks();
    if (pending_.empty()) return;
    // After a failure the next 30 calls only count down and the 31st sends; callbacks still run
    // meanwhile.
    if (retryIn_ > 0) {
        --retryIn_;
        return;
    }
    send();
}

bool Boxes::commit() {
    runCallbacks();
    // Learns whether storage can write again before handing it more.
    storage_.flush();
    return send() && storage_.flush();
}

bool Boxes::send() {
    if (pending_.empty()) return true;
    std::vector<BoxWrite> writes;
    writes.reserve(pending_.size());
    for (DataBox* box : pending_) {
        if (box->pending_ == DataBox::Pending::REMOVE) {
            writes.push_back({.name = box->name_});
        } else {
            box->content_ = box->toJson();
            writes.push_back({.name = box->name_, .content = box->content_, .isSynced = box->isSynced_});
        }
    }
    if (!storage_.commit(writes)) {
        // The list stays as it is, so the next try builds its writes afresh, with changes made
        // since.
        retryIn_ = RETRY_FRAMES;
        return false;
    }
    for (DataBox* box : pending_) box->pending_ = DataBox::Pending::NONE;
    pending_.clear();
    retryIn_ = 0;
    return true;
}

void Boxes::markPending(DataBox& box) {
    // A box saved twice in a frame is listed once, and its latest pending state counts.
    if (std::find(pending_.begin(), pending_.end(), &box) == pending_.end()) pending_.push_back(&box);
}

void Boxes::queueCallback(std::function<void()> done) {
    callbacks_.push_back(std::move(done));
}

void Boxes::runCallbacks() {
    // A callback may save again with a callback of its own; those run in this same round.
    while (!callbacks_.empty()) {
        // Moved out first, so a callback that queues another does not change the vector being
        // walked.
        auto round = std::move(callbacks_);
        callbacks_.clear();
        for (auto& done : round) done();
    }
}

}  // namespace vorlan
