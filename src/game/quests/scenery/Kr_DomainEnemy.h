#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "game/city/locations/IKr_Location.h"

namespace Kr::Scripts {

/// Groups the enemies of one place.
class Kr_DomainEnemy : public Engine::Component, public IKr_Location {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> contents;

    void SetActive(bool /*value*/) override {}
};

}  // namespace Kr::Scripts
