#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Kr::Scripts {

/// Keeps the jobs' models with the scene.
class QuestModelInstantiate : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> models;
};

}  // namespace Kr::Scripts
