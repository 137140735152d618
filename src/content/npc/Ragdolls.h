#pragma once

#include "content/people/Looks.h"
#include "engine/core/SceneObject.h"

namespace Content {

/// The pooled body that falls in place of whoever has these looks.
Engine::Ref<Engine::SceneObject> RagdollTemplate(const People::Looks& looks);
/// What gets a ragdoll back on its feet.
Engine::Ref<Engine::SceneObject> WakerTemplate();

}  // namespace Content
