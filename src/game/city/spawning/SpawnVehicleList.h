#pragma once

#include "engine/Forward.h"
#include "engine/core/Asset.h"
#include "engine/core/Ref.h"

namespace Game::Traffic {

class CarList;

/// Vehicles, and the brain that drives them.
class SpawnVehicleList : public Engine::Asset {
public:
    Engine::Ref<Engine::Component> m_AutoPilotPrefab;  ///< A traffic driver or an autopilot.
    Engine::Ref<CarList> m_VehicleList;
};

}  // namespace Game::Traffic
