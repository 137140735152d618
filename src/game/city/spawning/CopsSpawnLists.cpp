/*
 * Chooses a list by wanted level, holding the index inside m_Details.
 */
#include "game/city/spawning/CopsSpawnLists.h"

#include "engine/core/Containers.h"
#include "engine/math/Math.h"
#include "game/city/spawning/SpawnVehicleList.h"

namespace Game::Traffic {

using namespace Engine;

Ref<SpawnVehicleList> CopsSpawnLists::GetListByStar(int stars) const {
    // With five lists, 0 stars gives the first and 7 stars the last. An empty m_Details makes at()
    // throw.
    return m_Details.at(Math::ClampInt(stars - 1, 0, SizeOf(m_Details) - 1));
}

}  // namespace Game::Traffic
