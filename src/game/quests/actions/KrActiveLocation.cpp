/*
 * Looks up the locations by id at each run and sets them all to the same state.
 */
#include "game/quests/actions/KrActiveLocation.h"

#include "game/city/traffic/KrTrafficManager.h"

namespace Kr::Scripts {

void KrActiveLocation::Execute() {
    for (const auto& location : KrTrafficManager::GetLocations(id)) location->SetActive(active);
}

}  // namespace Kr::Scripts
