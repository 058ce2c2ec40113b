#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/scenes/Scene.h"
#include "engine/time/Chain.h"
#include "engine/time/Timers.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace vorlan {

class Game;
class Group;
class Rect;
class Scroller;
class Sprite;
class Text;
struct RankingAnswer;
struct RankingRow;

/// What the details panel shows of a tapped row.
struct RowDetails {
    std::string rank;
    std::string name;
    std::string score;
    std::string date;
    std::string country;
};

/// The online ranking screen: one of the four lists at a time, as the server gives it, with the player's own row
/// highlighted and a details panel for a tapped row; four buttons switch lists. From here the player edits his
/// profile, starts a run or goes back to the menu. Built afresh at each entry; a change of list asks the server
/// again, and a reply that comes after the screen has gone changes nothing.
class Ranking : public Scene {
public:
    explicit Ranking(Game& game);
    ~Ranking() override;

    void create(const std::any& params) override;
    void willShow(const std::any& params) override;
    void didShow(const std::any& params) override;
    void willHide() override;

    /// The profile overlay has closed: the back key leads to the menu again.
    void overlayEnded();

    /// What the list shows: the rows, the highlight and the line, or one message.
    const Group& list() const { return *list_; }
    /// From a request until its answer has faded in; the type buttons wait meanwhile.
    bool isBusy() const { return isBusy_; }

private:
    void requestRanking(int type);
    void onRankingReply(const RankingAnswer& answer);
    void showMessage(const std::string& text);
    void showList(int type, std::int64_t total, std::int64_t ownRank, const std::vector<RankingRow>& rows);
    void drawRankingRow(const RankingRow& row, double y);
    void showRankingDetails(const RowDetails& details);
    void slideDetailsIn(const RowDetails& details);
    void goMenu();

    Game& game_;
    int type_ = 1;
    bool isBusy_ = false;
    Sprite* band_ = nullptr;
    Rect* dim_ = nullptr;
    Text* title_ = nullptr;
    Text* subtitle_ = nullptr;
    Group* list_ = nullptr;
    Sprite* spinner_ = nullptr;
    Group* details_ = nullptr;
    std::array<Text*, 5> detailTexts_{};
    std::unique_ptr<Scroller> scroller_;
    std::array<ChainHandle, 5> fades_;
    ChainHandle spin_;
    ChainHandle spinnerFade_;
    ChainHandle detailsSlide_;
    bool isLeaving_ = false;
};

}  // namespace vorlan
