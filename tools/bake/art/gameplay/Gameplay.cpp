/*
 * Registers one painter for each gameplay sheet and for each of the five nebula grounds.
 */
#include <memory>
#include <string>

#include "SheetPainter.h"
#include "gameplay/NebulaSheets.h"
#include "gameplay/ObstacleSheet.h"
#include "gameplay/StarSheet.h"
#include "gameplay/UtilGameplaySheet.h"
#include "sheets/infoNebula.h"
#include "sheets/infoNebulaIntro.h"
#include "sheets/infoObstacles.h"
#include "sheets/infoScenario.h"
#include "sheets/infoStar.h"
#include "sheets/infoUtilGameplay.h"

namespace vorlan::bake {

// The gameplay sheets' painters register here, one line a sheet. They share one noise.
void addGameplayPainters(PainterRegistry& painters) {
    // Shared ownership keeps the noise alive in the painters after this function returns, and
    // const lets them use it together.
    auto noise = std::make_shared<const Noise>();
    painters.add(infoStar::INFO, std::make_unique<StarSheet>(noise));
    painters.add(infoObstacles::INFO, std::make_unique<ObstacleSheet>(noise));
    painters.add(infoUtilGameplay::INFO, std::make_unique<UtilGameplaySheet>(noise));
    painters.add(infoNebula::INFO, std::make_unique<NebulaPiecesSheet>(noise));
    painters.add(infoNebulaIntro::INFO, std::make_unique<NebulaIntroSheet>(noise));
    painters.add(infoScenario::INFO, std::make_unique<ScenarioSheet>(noise));
    // The grounds have no info header here, so name and size are given in place: kind 1 becomes
    // bkgNebulaGround1.jpg at 750 by 450. Kinds count from 1, as the nebula palettes expect.
    for (int kind = 1; kind <= 5; ++kind)
        painters.add({"images/gameplay/bkgNebulaGround" + std::to_string(kind) + ".jpg", {750, 450}},
                     std::make_unique<NebulaGround>(noise, kind));
}

}  // namespace vorlan::bake
