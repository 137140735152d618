#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"

/// Hides a set of models while the player sits in a vehicle.
class HideMe : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> Models;
    bool isHiden = false;

    void EachFrame() override;
};
