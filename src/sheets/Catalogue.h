#pragma once

#include <array>
#include <stdexcept>

#include "sheets/SheetInfo.h"
#include "sheets/infoAchievements.h"
#include "sheets/infoButtons.h"
#include "sheets/infoFlags.h"
#include "sheets/infoHelp.h"
#include "sheets/infoNebula.h"
#include "sheets/infoNebulaIntro.h"
#include "sheets/infoObstacles.h"
#include "sheets/infoScenario.h"
#include "sheets/infoStar.h"
#include "sheets/infoUtilGameplay.h"
#include "sheets/infoUtilUi.h"

namespace vorlan {

/// The eleven sheets of the game, for those that go through all of them: the baker and the tests.
inline constexpr std::array<const SheetInfo*, 11> TBL_SHEETS{
    &infoAchievements::INFO, &infoButtons::INFO,      &infoFlags::INFO,     &infoHelp::INFO,
    &infoNebula::INFO,       &infoNebulaIntro::INFO,  &infoObstacles::INFO, &infoScenario::INFO,
    &infoStar::INFO,         &infoUtilGameplay::INFO, &infoUtilUi::INFO,
};

/// The catalogue's entry of a sheet.
constexpr const SheetInfo& infoOf(const Sheet& sheet) {
    for (const SheetInfo* info : TBL_SHEETS)
        if (&info->sheet == &sheet) return *info;
    throw std::invalid_argument("vorlan: a sheet outside the catalogue");
}

}  // namespace vorlan
