#pragma once

#include "engine/core/Component.h"
#include "game/city/spawning/PrefabDistribution.h"

namespace Game::Traffic {

/// Sets the mix of pedestrians around it.
class CivilianWeightObject : public Engine::Component {
public:
    bool IsDebug = false;
    PrefabDistribution Distribution;
};

}  // namespace Game::Traffic
