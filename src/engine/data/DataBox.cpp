/*
 * Holds one box's content as JSON, or through a view that then has the say over what is saved.
 * Saving and removing only set the pending state and report to Boxes, which later asks toJson for
 * the content.
 */
#include "engine/data/DataBox.h"

#include "engine/data/Boxes.h"

namespace vorlan {

DataBox::DataBox(Boxes& boxes, std::string name, std::optional<StoredBox> stored)
    : boxes_(boxes), name_(std::move(name)), isNew_(!stored) {
    if (!stored) return;
    // Stored content that is no object is dropped: the box starts empty, yet does not count as
    // new.
    if (stored->content.is_object()) content_ = std::move(stored->content);
    isSynced_ = stored->isSynced;
}

const nlohmann::json& DataBox::get(std::string_view key) const {
    // One shared null, so a missing key can be answered by reference without adding it.
    static const nlohmann::json NOTHING;
    const auto found = content_.find(key);
    return found == content_.end() ? NOTHING : *found;
}

bool DataBox::has(std::string_view key) const {
    return content_.contains(key);
}

void DataBox::set(std::string_view key, nlohmann::json value) {
    content_[std::string(key)] = std::move(value);
}

bool DataBox::load(std::string_view key, nlohmann::json value) {
    // Only the view changes; content_ catches up at the next send.
    if (view_) return view_->read(std::string(key), value);
    set(key, std::move(value));
    return true;
}

void DataBox::erase(std::string_view key) {
    content_.erase(std::string(key));
}

std::vector<std::string> DataBox::keys() const {
    std::vector<std::string> names;
    names.reserve(content_.size());
    for (const auto& [key, value] : content_.items()) names.push_back(key);
    return names;
}

void DataBox::save() {
    pending_ = Pending::WRITE;
    boxes_.markPending(*this);
}

void DataBox::saveLater(std::function<void()> done) {
    save();
    if (done) boxes_.queueCallback(std::move(done));
}

void DataBox::setSync(bool isSynced) {
    isSynced_ = isSynced;
}

void DataBox::remove() {
    content_ = nlohmann::json::object();
    view_.reset();
    isSynced_ = true;
    // The object itself stays, so references to it remain valid. A later save in the same frame
    // replaces REMOVE with WRITE.
    pending_ = Pending::REMOVE;
    boxes_.markPending(*this);
}

void DataBox::setView(std::unique_ptr<BoxView> view) {
    view_ = std::move(view);
}

nlohmann::json DataBox::toJson() const {
    return view_ ? view_->toJson() : content_;
}

}  // namespace vorlan
