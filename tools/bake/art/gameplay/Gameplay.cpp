#include <memory>

#include "SheetPainter.h"
#include "gameplay/ObstacleSheet.h"
#include "gameplay/StarSheet.h"
#include "gameplay/UtilGameplaySheet.h"
#include "sheets/infoObstacles.h"
#include "sheets/infoStar.h"
#include "sheets/infoUtilGameplay.h"

namespace vorlan::bake {

// The gameplay sheets' painters register here, one line a sheet. They share one noise.
void addGameplayPainters(PainterRegistry& painters) {
    auto noise = std::make_shared<const Noise>();
    painters.add(infoStar::INFO, std::make_unique<StarSheet>(noise));
    painters.add(infoObstacles::INFO, std::make_unique<ObstacleSheet>(noise));
    painters.add(infoUtilGameplay::INFO, std::make_unique<UtilGameplaySheet>(noise));
}

}  // namespace vorlan::bake
