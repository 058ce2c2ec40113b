#pragma once

#include <memory>

namespace vorlan {

/// What a callback is tied to. A timer, transition, tween or listener keeps a `Lifetime::Watch` of its owner and
/// quietly ends, without running, once the owner has ended. Display objects and scenes each have one, and end it
/// when they are removed or hidden; a service that must outlive every screen owns a lifetime of its own.
class Lifetime {
public:
    class Watch {
    public:
        Watch() = default;
        bool isAlive() const { return !token_.expired(); }

    private:
        friend class Lifetime;
        explicit Watch(std::weak_ptr<const int> token) : token_(std::move(token)) {}
        std::weak_ptr<const int> token_;
    };

    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() = default;

    Watch watch() const { return Watch(token_); }
    bool isAlive() const { return token_ != nullptr; }
    /// Everything tied to this lifetime stops; ending it twice is harmless.
    void end() { token_.reset(); }
    /// Starts afresh: what was tied to the old lifetime stays ended.
    void renew() { token_ = std::make_shared<const int>(0); }

private:
    std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
};

}  // namespace vorlan
