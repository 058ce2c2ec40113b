/*
 * Ends a ship's shot once, telling its ship before it leaves.
 */
#include "vorlan/entities/ShipShot.h"

namespace vorlan {

void ShipShot::destroy() {
    if (isRemoved()) return;
    if (auto stop = std::move(onDestroy_)) stop();
    removeSelf();
}

}  // namespace vorlan
