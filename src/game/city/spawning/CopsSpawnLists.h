#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace Game::Traffic {

class SpawnVehicleList;

/// What the police send at each wanted level.
struct CopsSpawnLists {
    std::vector<Engine::Ref<SpawnVehicleList>> m_Details;  ///< One star first.

    Engine::Ref<SpawnVehicleList> GetListByStar(int stars) const;
};

}  // namespace Game::Traffic
