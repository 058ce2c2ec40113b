#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/scenes/Scene.h"
#include "lib/Countries.h"

#include <memory>
#include <string>

namespace vorlan {

class Game;
class Group;
class RockButton;
class Scroller;
class TextField;

/// The overlay in which the player sets what the online ranking shows of him: his name and his country. The boot
/// opens it while the saved name is empty, the ranking screen from its profile button. A confirm that changes
/// something saves it and marks the profile unsynchronised, then lets the boot go on or enters the ranking screen
/// afresh. Built anew at each opening and released when it hides.
class Profile : public Scene {
public:
    explicit Profile(Game& game);
    ~Profile() override;

    void create(const std::any& params) override;
    void willShow(const std::any& params) override;
    void didShow(const std::any& params) override;
    void willHide() override;
    void didHide() override;

private:
    bool isOverBoot() const;
    void buildCountry();
    void openList();
    void closeList();
    void pickCountry(int row, Group& rowGroup);
    void confirmProfile();
    void showElements(bool isShown);

    Game& game_;
    CountryRecord country_;
    std::string name_;
    TextField* field_ = nullptr;
    Group* countryBlock_ = nullptr;
    RockButton* confirm_ = nullptr;
    Ref<Group> listHolder_;
    Ref<Group> list_;
    std::unique_ptr<Scroller> scroller_;
    bool isListOpen_ = false;
    bool isPicked_ = false;
    bool isClosing_ = false;
    /// Confirmed with a change: the ranking screen is entered afresh, so the one beneath takes no back action.
    bool isReentering_ = false;
};

}  // namespace vorlan
