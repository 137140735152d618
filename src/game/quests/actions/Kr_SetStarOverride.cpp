/*
 * Stores the star level in the traffic manager first and raises the relation change event second,
 * so listeners already find the new value.
 */
#include "game/quests/actions/Kr_SetStarOverride.h"

#include "game/city/traffic/KrTrafficManager.h"
#include "game/foundation/channels/GameEvent.h"
#include "game/foundation/registry/GlobalVariables.h"

namespace Kr::Scripts {

void Kr_SetStarOverride::Execute() {
    KrTrafficManager::Instance()->SetStarOverride(star);
    GlobalVariables::Instance()->relationChangeEvent->Raise();
}

}  // namespace Kr::Scripts
