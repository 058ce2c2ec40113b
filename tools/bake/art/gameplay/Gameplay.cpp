#include <memory>

#include "SheetPainter.h"
#include "gameplay/ObstacleSheet.h"
#include "gameplay/StarSheet.h"
#include "sheets/infoObstacles.h"
#include "sheets/infoStar.h"

namespace vorlan::bake {

// The gameplay sheets' painters register here, one line a sheet. They share one noise.
void addGameplayPainters(PainterRegistry& painters) {
    auto noise = std::make_shared<const Noise>();
    painters.add(infoStar::INFO, std::make_unique<StarSheet>(noise));
    painters.add(infoObstacles::INFO, std::make_unique<ObstacleSheet>(noise));
}

}  // namespace vorlan::bake
