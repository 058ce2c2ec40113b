#pragma once

#include "engine/devices/Calendar.h"
#include "vorlan/persistence/MissionDescription.h"
#include "vorlan/persistence/Persistence.h"

#include <functional>
#include <vector>

namespace vorlan {

/// Shows a mission just done to the player, such as a toast with its task and its coins.
using MissionAnnouncer = std::function<void(const MissionDescription& mission)>;

/// The rewards of progress, which the Controller runs. After a run's statistics are merged: keeps the count of
/// consecutive days played, marks the current missions that reached their targets as done, pays them and announces
/// each, in the order of the current list.
void verifyIsCompletedMissions(Persistence& data, const Calendar& calendar, const MissionAnnouncer& announce);

/// When the coin store opens: unlocks the goods that the completed missions have earned and gives the help pages
/// that present them (each good's id + 3), in the order of their thresholds.
std::vector<int> verifyIsUnlockedStore(Persistence& data);

}  // namespace vorlan
