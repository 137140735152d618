#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace Kr::Scripts {

/// Tells the event bus that a body has gone limp.
struct RagdollEvent {
    Engine::Ref<Engine::SceneObject> ragdollEntity;
};

}  // namespace Kr::Scripts
