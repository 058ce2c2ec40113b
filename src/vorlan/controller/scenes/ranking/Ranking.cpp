/*
 * Shows one of four online ranking lists, with buttons to switch lists and a side panel for the
 * details of a tapped row. A request takes one path: `requestRanking` fades the old content out,
 * empties the list and asks for data, then `onRankingReply` fills the list with rows or a message
 * and fades it in. `isBusy_` covers that whole path and holds the type buttons off. The fade
 * handles are kept so that a new step can stop what an earlier one left running, and `isLeaving_`
 * lets only one exit begin.
 */
#include "vorlan/controller/scenes/ranking/Ranking.h"

#include "engine/Engine.h"
#include "engine/display/Shapes.h"
#include "engine/display/Sprite.h"
#include "engine/display/Text.h"
#include "lib/Countries.h"
#include "lib/Scroll.h"
#include "sheets/infoButtons.h"
#include "sheets/infoFlags.h"
#include "sheets/infoScenario.h"
#include "sheets/infoUtilUi.h"
#include "vorlan/business/Game.h"
#include "vorlan/controller/scenes/boot/LoadingSceneParams.h"
#include "vorlan/controller/scenes/kit/DottedLeader.h"
#include "vorlan/controller/scenes/kit/Screen.h"
#include "vorlan/persistence/Persistence.h"
#include "vorlan/persistence/RankingReply.h"

#include <cmath>

namespace vorlan {
namespace {

constexpr Color WHITE{1, 1, 1, 1};
constexpr Color YELLOW{1, 1, 0.2, 1};
constexpr double ROW_HEIGHT = 21;
constexpr double LIST_TOP = 150;
constexpr double BAND_WIDTH = 500;
constexpr double HIGHLIGHT_WIDTH = 600;
/// Rows after which a thin line parts the top ten from the player's neighbours.
constexpr std::size_t TOP_ROWS = 10;
constexpr double LEADER_FACTOR = 0.165;
// This is also the mark of a closed panel: `showRankingDetails` compares the panel's x with this
// exact value.
constexpr double PANEL_PARKED = -100;
constexpr double PANEL_WIDTH = 70;
constexpr Ms PANEL_STAY = 15000ms;
constexpr Ms FADE = 300ms;
constexpr Ms BLINK = 2000ms;
constexpr double BUTTON_GAP = 40;
constexpr double TYPE_BUTTON_SCALE = 0.7;
/// Room left between the last type button and the play button when the column has to shrink.
constexpr double CLEAR_OF_PLAY = 4;
/// A message wraps clear of the column of type buttons on the right.
constexpr double MESSAGE_WIDTH = 340;

/// The type buttons from top to bottom, for the lists 1 to 4.
constexpr std::array<Frame, 4> TBL_TYPE_BUTTONS{infoButtons::RANK_TODAY, infoButtons::RANK_WEEK,
                                                infoButtons::RANK_ALL_TIME, infoButtons::RANK_COUNTRY};

/// Fades of the screen's parts, so a new request can stop what is still running.
enum Fade : std::size_t { TITLE, SUBTITLE, BAND, DIM, LIST };

/// The icon of a run's assist: store item 8 or 9 to 18; none for anything else.
std::optional<Frame> assistIcon(int assist) {
    if (assist == 8 || (assist >= 9 && assist <= 18)) return infoButtons::storeItemIcon(assist);
    return std::nullopt;
}

std::string rankText(std::int64_t rank) {
    return formatNumber(rank) + "º";
}

}  // namespace

Ranking::Ranking(Game& game) : game_(game) {}

Ranking::~Ranking() = default;

void Ranking::create(const std::any& params) {
    // Without params, or with a type below 1, `type_` keeps its initial value; a type above 4 is
    // held to 4, the last button's list.
    if (const auto* given = std::any_cast<LoadingSceneParams>(&params); given && given->numTypeRanking >= 1) {
        type_ = std::min(given->numTypeRanking, 4);
    }
    game_.globals_bntBackRelease = [this] { goMenu(); };
    Group& view = this->view();
    const Constants& c = game_.constants;
    const Bounds area = game_.engine.stage().visibleArea();

    auto& backdrop = view.add<Sprite>(infoScenario::SCREENS);
    backdrop.x = area.centre().x;
    backdrop.y = area.centre().y;
    // Each axis is scaled by itself, so the picture fills the visible area even where its
    // proportions do not match.
    backdrop.xScale = area.width() / backdrop.width();
    backdrop.yScale = area.height() / backdrop.height();

    dim_ = &view.add<Rect>(area.width(), area.yMax - (c.TOP + 40));
    // Anchored at its top edge, the rect reaches from 40 below the top line down to the end of the
    // visible area, whatever the height.
    dim_->anchorY = 0;
    dim_->x = area.centre().x;
    dim_->y = c.TOP + 40;
    dim_->fillColor = {0, 0, 0, 0.5};
    // Dim, band, title and subtitle start invisible and are raised only by a reply that holds a
    // list.
    dim_->alpha = 0;

    band_ = &view.add<Sprite>(infoUtilUi::SHADING_BAND);
    band_->x = area.centre().x;
    band_->y = c.TOP + 40;
    band_->xScale = BAND_WIDTH / band_->width();
    band_->yScale = 2;
    band_->alpha = 0;

    title_ = &view.add<Text>("", TextStyle{.size = 15, .color = WHITE, .align = TextAlign::CENTER});
    title_->anchorY = 0;
    title_->x = area.centre().x;
    title_->y = c.TOP;
    title_->alpha = 0;
    subtitle_ = &view.add<Text>("", TextStyle{.size = 11, .color = WHITE, .align = TextAlign::CENTER});
    subtitle_->anchorY = 0;
    subtitle_->x = area.centre().x;
    subtitle_->alpha = 0;

    // The list moves under the finger inside a holder that stands still and keeps the scroll bar on screen, also
    // while the list is emptied for the next reply.
    auto& listHolder = view.add<Group>();
    list_ = &listHolder.add<Group>();
    list_->x = area.centre().x;
    list_->y = LIST_TOP;
    scroller_ = std::make_unique<Scroller>(game_.engine, ScrollOptions{.target = list_, .source = &listHolder});

    spinner_ = &view.add<Sprite>(infoButtons::SPINNER);
    spinner_->x = area.centre().x;
    spinner_->y = area.centre().y;
    spinner_->alpha = 0;
    // The spinner turns from the start, seen or not; requests and replies drive only its alpha.
    spin_ = game_.engine.transition(*spinner_).to(
        {.rotation = 360, .delta = true, .transition = easing::linear, .time = 1000ms, .iterations = 0});

    std::array<RockButton*, TBL_TYPE_BUTTONS.size()> typeButtons{};
    for (std::size_t k = 0; k < TBL_TYPE_BUTTONS.size(); ++k) {
        const int type = static_cast<int>(k) + 1;
        typeButtons[k] =
            &game_.wgt.newButton(view, {TBL_TYPE_BUTTONS[k], "rank" + std::to_string(type), [this, type](PushButton&) {
                                            // A press during a request is dropped, not queued, so
                                            // replies cannot overtake each other through these
                                            // buttons.
                                            if (!isBusy_) requestRanking(type);
                                        }});
    }

    auto& profile = game_.wgt.newButton(view, {infoButtons::PROFILE, "profile", [this](PushButton&) {
                                                   if (isLeaving_) return;
                                                   game_.engine.scenes().showOverlay(std::string(scene::PROFILE), true,
                                                                                     SceneEffect::FADE, 200ms);
                                               }});
    auto& play = game_.wgt.newButton(view, {infoButtons::PLAY, "play", [this](PushButton&) {
                                                if (isLeaving_) return;
                                                // Set before leaving, so that a second press or the
                                                // back action cannot start another exit.
                                                isLeaving_ = true;
                                                // `isReload` is what `GamePlay::create` reads to
                                                // start a run without its menu.
                                                leaveThroughTrampoline(game_, {.isReload = true});
                                            }});
    game_.engine.transition(play.icon().face())
        .to({.alpha = 0, .transition = easing::continuousLoop, .time = BLINK, .iterations = 0});
    auto& back = game_.wgt.newButton(view, {infoButtons::MENU, "back", [this](PushButton&) { goMenu(); }});
    game_.util.generateFrame(view, &profile, nullptr, &play, &back);

    // On a wide screen the visible area is too short for the column at its full size: the column shrinks as a
    // whole, gaps and buttons alike, until its last button clears the play button in the corner below it.
    const double firstY = c.TOP + 15;
    // The corner holds the play button by its bounds; the rock itself is as tall as its face.
    const double playTop = c.BOTTOM + 15 - play.height() / 2 - play.icon().height() / 2;
    // The height the column needs at full size, from the first button's centre to the last one's
    // lower edge: three gaps and half a button. An icon 50 high gives 120 + 17.5 = 137.5.
    const double fullSpan = 3 * BUTTON_GAP + TYPE_BUTTON_SCALE * typeButtons[0]->icon().height() / 2;
    // The factor stops at 1, so the column never grows. With 137.5 needed and 110 free it is 0.8,
    // which makes the gaps 32 and the button scale 0.56.
    const double shrink = std::min(1.0, (playTop - CLEAR_OF_PLAY - firstY) / fullSpan);
    for (std::size_t k = 0; k < typeButtons.size(); ++k) {
        RockButton& button = *typeButtons[k];
        button.setSize(TYPE_BUTTON_SCALE * shrink);
        // The buttons wait beyond the right line and slide in one after another, from the top
        // down, at 500, 700, 900 and 1100 ms.
        button.x = c.RIGHT + 100;
        button.y = firstY + BUTTON_GAP * shrink * static_cast<double>(k);
        game_.engine.transition(button).to({.x = c.RIGHT - 27,
                                            .transition = easing::outBack,
                                            .time = 200ms,
                                            .delay = 500ms + 200ms * static_cast<double>(k)});
    }

    details_ = &view.add<Group>();
    details_->x = PANEL_PARKED;
    // One size for each text, in the order in which `slideDetailsIn` fills them: rank, name,
    // score, date, country. Index 2, the yellow one, is the score.
    const std::array<double, 5> sizes{14, 9, 9, 9, 9};
    for (std::size_t k = 0; k < detailTexts_.size(); ++k) {
        detailTexts_[k] = &details_->add<Text>(
            "",
            TextStyle{
                .size = sizes[k], .color = k == 2 ? YELLOW : WHITE, .width = PANEL_WIDTH, .align = TextAlign::CENTER});
        detailTexts_[k]->anchorX = 0;
        detailTexts_[k]->anchorY = 0;
    }

    // Comes last, because the request animates objects made above and its later steps use the
    // scroller.
    requestRanking(type_);
}

void Ranking::willShow(const std::any&) {
    game_.setStageVisible(true);
    game_.globals_bntBackRelease = [this] { goMenu(); };
}

void Ranking::didShow(const std::any&) {
    game_.controller.setStatus(STATUS_MENU);
}

void Ranking::willHide() {
    // The next screen sets its own back action; this one must not outlive the screen.
    game_.globals_bntBackRelease = nullptr;
}

void Ranking::overlayEnded() {
    // The profile overlay clears the back action as it hides and then calls this, so the screen
    // gets its own action back.
    game_.globals_bntBackRelease = [this] { goMenu(); };
}

void Ranking::goMenu() {
    if (isLeaving_) return;
    isLeaving_ = true;
    game_.globals_bntBackRelease = nullptr;
    leaveThroughTrampoline(game_, {});
}

void Ranking::requestRanking(int type) {
    type_ = type;
    isBusy_ = true;
    // Fades left from the last reply would work against the new ones on the same alpha values, so
    // they are stopped first.
    for (auto& fade : fades_) fade.cancel();
    spinnerFade_.cancel();
    spinnerFade_ = game_.engine.transition(*spinner_).to({.alpha = 1, .time = FADE, .delay = 200ms});
    fades_[TITLE] = game_.engine.transition(*title_).to({.alpha = 0, .time = FADE});
    fades_[SUBTITLE] = game_.engine.transition(*subtitle_).to({.alpha = 0, .time = FADE});
    fades_[BAND] = game_.engine.transition(*band_).to({.alpha = 0, .time = FADE});
    fades_[DIM] = game_.engine.transition(*dim_).to({.alpha = 0, .time = FADE, .delay = 100ms});
    fades_[LIST] = game_.engine.transition(*list_)
                       .to({.alpha = 0, .time = FADE, .delay = 100ms})
                       .then([this, type, alive = lifetime().watch()] {
                           // Runs when the list has faded out, after 400 ms, so the rows do not
                           // vanish in sight. The request goes out only after the clearing; an
                           // answer can therefore not fill a list that is still to be emptied.
                           list_->clear();
                           // Scrolling stays off for a message; `showList` turns it on again with
                           // `turnOff(false)`.
                           scroller_->turnOff();
                           game_.ranking.getRanking(
                               [this, alive](const RankingAnswer& answer) {
                                   // The answer may arrive after the screen has gone, so the watch
                                   // is asked before `this` is used.
                                   if (alive.isAlive()) onRankingReply(answer);
                               },
                               {.type = type});
                       });
}

void Ranking::onRankingReply(const RankingAnswer& answer) {
    const RankingList reply = readList(answer.response);
    bool isList = false;
    switch (reply.fault) {
    case ReplyFault::NETWORK: showMessage(game_.i18n.getString("entfal")); break;
    case ReplyFault::UNDECODED: showMessage(game_.i18n.getString("edbnav")); break;
    case ReplyFault::SERVER:
        // For this one code the id that went out with the request is forgotten; it is taken from
        // the answer itself.
        if (reply.code == "edbuni") game_.ranking.forgetId(answer.sentId);
        // The server's code serves directly as the key of the message text.
        showMessage(game_.i18n.getString(reply.code));
        break;
    case ReplyFault::NONE:
        // An empty ranking is a valid reply and not a fault, but it too is shown as a message.
        if (reply.total == 0) {
            showMessage(game_.i18n.getString("noRanking"));
        } else {
            showList(reply.type, reply.total, reply.ownRank, reply.rows);
            isList = true;
        }
        break;
    }

    spinnerFade_.cancel();
    spinnerFade_ = game_.engine.transition(*spinner_).to({.alpha = 0, .time = FADE});
    // This fade ends last, at 900 ms, against 700 for the titles, 600 for the band and 500 for the
    // dim. The type buttons therefore respond again only when the screen stands still.
    fades_[LIST] = game_.engine.transition(*list_).to({.alpha = 1, .time = FADE, .delay = 600ms}).then([this] {
        isBusy_ = false;
    });
    // A message stands alone on the backdrop, so the other parts stay faded out.
    if (isList) {
        fades_[TITLE] = game_.engine.transition(*title_).to({.alpha = 1, .time = FADE, .delay = 400ms});
        fades_[SUBTITLE] = game_.engine.transition(*subtitle_).to({.alpha = 1, .time = FADE, .delay = 400ms});
        fades_[BAND] = game_.engine.transition(*band_).to({.alpha = 0.5, .time = 400ms, .delay = 200ms});
        fades_[DIM] = game_.engine.transition(*dim_).to({.alpha = 1, .time = FADE, .delay = 200ms});
    }
}

void Ranking::showMessage(const std::string& text) {
    const Bounds area = game_.engine.stage().visibleArea();
    // With the list at 0 the message can take the centre of the visible area as its own y.
    // `showList` sets the list's place anew.
    list_->y = 0;
    auto& message = list_->add<Text>(
        text, TextStyle{.size = 15, .color = WHITE, .width = MESSAGE_WIDTH, .align = TextAlign::CENTER});
    message.y = area.centre().y;
}

void Ranking::showList(int type, std::int64_t total, std::int64_t ownRank, const std::vector<RankingRow>& rows) {
    const Constants& c = game_.constants;
    title_->setText(game_.i18n.getString("rank" + std::to_string(type)));
    std::string subtitle =
        ownRank > 0 ? game_.i18n.getString("ure") + " " + rankText(ownRank) : game_.i18n.getString("urenot");
    // These pieces are joined without blanks, so the texts for "of" and "players" have to bring
    // their own.
    subtitle +=
        game_.i18n.getString("of") + formatNumber(total) + game_.i18n.getString(total > 1 ? "players" : "player");
    subtitle_->setText(subtitle);
    // The title's height is read after its new text is set, so the subtitle follows a title that
    // has grown.
    subtitle_->y = title_->y + title_->height() + 4;

    const nlohmann::json& ownId = game_.controller.getData().getProfile("userID");
    Rect* highlight = nullptr;
    for (std::size_t j = 0; j < rows.size(); ++j) {
        const double y = ROW_HEIGHT * static_cast<double>(j);
        // Only the first row with the player's id is marked, and only when the reply gives him a
        // rank. The band is added before the row is drawn and so lies behind its texts.
        if (ownRank > 0 && highlight == nullptr && rows[j].id == ownId) {
            highlight = &list_->add<Rect>(HIGHLIGHT_WIDTH, ROW_HEIGHT + 4);
            highlight->fillColor = {1, 1, 1, 0.5};
            highlight->y = y;
            game_.engine.transition(*highlight)
                .to({.alpha = 0, .transition = easing::continuousLoop, .time = BLINK, .iterations = 0});
        }
        drawRankingRow(rows[j], y);
        if (j + 1 == TOP_ROWS && rows.size() >= TOP_ROWS) {
            auto& line = list_->add<Rect>(BAND_WIDTH, 1);
            line.fillColor = {1, 1, 1, 0.1};
            // The tenth row stands at 21 * 9 = 189, which puts the line at 189 + 10.5 + 5 = 204.5,
            // just before the eleventh row at 210.
            line.y = y + ROW_HEIGHT / 2 + 5;
        }
    }
    // When the last row is not the last place, an empty row follows; having no rank, it is drawn
    // as dots to show that the ranking goes on.
    if (!rows.empty() && rows.back().rank < total) {
        drawRankingRow(RankingRow{}, ROW_HEIGHT * static_cast<double>(rows.size()));
    }

    list_->y = LIST_TOP;
    // A tall list is moved so that the player's row stands at half of BOTTOM: with BOTTOM at 320
    // and his row at 210 the list goes to 160 - 210 = -50. With no such row the list begins at
    // that half.
    if (list_->height() > c.BOTTOM - 50) list_->y = c.BOTTOM / 2 - (highlight ? highlight->y : 0);
    scroller_->turnOff(false);
}

void Ranking::drawRankingRow(const RankingRow& row, double y) {
    auto& group = list_->add<Group>();
    group.y = y;
    // Gathers the objects that will open the details; the dotted leader stays out and takes no
    // tap.
    std::vector<DisplayObject*> tappable;
    RowDetails details;
    if (row.rank > 0) {
        auto& rank = group.add<Text>(" " + rankText(row.rank) + ".", TextStyle{.size = 11, .color = WHITE});
        rank.anchorX = 1;
        rank.x = -95;
        const CountryRecord country = Countries::getCountry(row.country);
        auto& flag = group.add<Sprite>(infoFlags::flag(country.flagFrame));
        flag.anchorX = 0;
        flag.x = -98;
        tappable = {&rank, &flag};
        details = {.rank = rankText(row.rank),
                   .name = row.name,
                   .score = formatNumber(row.score),
                   .date = row.date,
                   .country = country.code == Countries::NO_COUNTRY ? game_.i18n.getString(Countries::NO_COUNTRY_KEY)
                                                                    : std::string(country.name)};
    } else {
        // This exact text marks the row without a rank, and `showRankingDetails` compares with it
        // to ignore the tap. Change both together.
        details.rank = "0º";
    }
    auto& name = group.add<Text>(" " + row.name, TextStyle{.size = 11, .color = WHITE});
    name.anchorX = 0;
    name.x = -78;
    tappable.push_back(&name);
    if (row.rank > 0) {
        auto& score = group.add<Text>(" " + formatNumber(row.score), TextStyle{.size = 11, .color = YELLOW});
        score.anchorX = 1;
        score.x = 130;
        tappable.push_back(&score);
        if (const auto icon = assistIcon(row.assist)) {
            auto& sprite = group.add<Sprite>(*icon);
            sprite.xScale = sprite.yScale = 0.3;
            sprite.x = 140;
            tappable.push_back(&sprite);
        }
        const double nameEnd = name.x + name.width();
        // The leader fills the space from the name's end to the score's left edge. A score 40 wide
        // starts at 130 - 40 = 90 and a name 60 wide ends at -78 + 60 = -18, which leaves 108.
        auto& leader = group.add<Text>(dottedLeader(score.x - score.width() - nameEnd, LEADER_FACTOR),
                                       TextStyle{.size = 10, .color = WHITE});
        leader.anchorX = 0;
        leader.x = nameEnd;
        leader.alpha = 0.4;
    } else {
        auto& leader = group.add<Text>(". . .", TextStyle{.size = 10, .color = WHITE});
        leader.anchorX = 0;
        leader.x = name.x + name.width();
        leader.alpha = 0.4;
    }
    for (DisplayObject* object : tappable) {
        // Each handler keeps its own copy of the details, because `row` belongs to the reply and
        // is gone by the time of a tap.
        object->onTap([this, details](const TapEvent&) {
            showRankingDetails(details);
            return true;
        });
    }
}

void Ranking::showRankingDetails(const RowDetails& details) {
    if (details.rank == "0º") return;
    // Stops whatever the panel is doing, including the long stay, so an old slide cannot move it
    // away under the new details.
    detailsSlide_.cancel();
    // A parked panel is filled at once. One that is open, or was stopped on its way, first slides
    // out and gets its new texts when it is out of sight.
    if (details_->x == PANEL_PARKED) {
        slideDetailsIn(details);
        return;
    }
    detailsSlide_ = game_.engine.transition(*details_)
                        .to({.x = PANEL_PARKED, .transition = easing::outBack, .time = 300ms})
                        .then([this, details] { slideDetailsIn(details); });
}

void Ranking::slideDetailsIn(const RowDetails& details) {
    const std::array<const std::string*, 5> texts{&details.rank, &details.name, &details.score, &details.date,
                                                  &details.country};
    double y = 0;
    for (std::size_t k = 0; k < texts.size(); ++k) {
        detailTexts_[k]->setText(*texts[k]);
        detailTexts_[k]->y = y;
        // Heights are read after the text is set, since a long name wraps at the panel's width and
        // pushes the rest down. The rank gets the wider gap below it.
        y += detailTexts_[k]->height() + (k == 0 ? 10 : 5);
    }
    // `y` now holds the height of the whole stack with its last gap, so half of it centres the
    // panel on the screen.
    details_->y = game_.engine.stage().visibleArea().centre().y - y / 2;
    // The chain is kept so that another tap can stop it at any stage. It ends at PANEL_PARKED, the
    // place the next tap checks for.
    detailsSlide_ = game_.engine.transition(*details_)
                        .to({.x = game_.constants.LEFT, .transition = easing::outBack, .time = 500ms})
                        .wait(PANEL_STAY)
                        .to({.x = PANEL_PARKED, .transition = easing::outBack, .time = 300ms});
}

}  // namespace vorlan
