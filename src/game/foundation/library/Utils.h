#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace Game::GlobalComponent {

/// Copies a pose between two like trees of objects.
class Utils {
public:
    static void CopyTransforms(Engine::Ref<Engine::SceneObject> reference, Engine::Ref<Engine::SceneObject> subject);
};

}  // namespace Game::GlobalComponent
