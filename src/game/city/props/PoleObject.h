#pragma once

#include "engine/core/Component.h"

namespace Kr::Scripts {

/// Where a dancer stands at a pole and holds it.
class PoleObject : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> pointMoveTo;
    Engine::Ref<Engine::SceneObject> pointHand;
};

}  // namespace Kr::Scripts
