#pragma once

#include "engine/core/Lifetime.h"
#include "engine/time/Tween.h"

#include <deque>
#include <functional>
#include <string>

namespace vorlan {

class Game;
class Group;
class Sprite;
class Text;

/// One notice waiting to be shown.
struct MessageItem {
    std::string text;     ///< "" shows the icon alone.
    int numReward = 0;    ///< Coins shown with the notice; the caller pays them.
    int numDelay = 2000;  ///< How long the notice stays once complete, in milliseconds.
    std::function<void()> onComplete;
};

/// Short notices at the bottom edge of the screen, one at a time, in the order they were asked for: a mission done
/// with its coins, the steps of the tutorial, a skipped mission. The notice is drawn above every scene and survives
/// scene changes; it lives as long as the game, and so does its queue.
class Message {
public:
    explicit Message(Game& game);

    void addMessage(MessageItem item);
    std::size_t queued() const { return queue_.size(); }
    bool isShowing() const;

private:
    void attempt();
    void show(MessageItem item);
    void slideOut(Ms stay, const std::function<void()>& onComplete);
    void build();

    Game& game_;
    Lifetime lifetime_;
    std::deque<MessageItem> queue_;
    Group* group_ = nullptr;
    Text* text_ = nullptr;
    Sprite* icon_ = nullptr;
    Group* badge_ = nullptr;
    Text* reward_ = nullptr;
};

}  // namespace vorlan
