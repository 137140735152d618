#pragma once

#include "content/people/Looks.h"
#include "engine/core/SceneObject.h"
#include "game/player/damage/HitEffectType.h"

namespace Content {

/// The pooled body that falls in place of whoever has these looks.
Engine::Ref<Engine::SceneObject> RagdollTemplate(const People::Looks& looks);
/// What gets a ragdoll back on its feet, and shows the blows that land on it as it lies.
Engine::Ref<Engine::SceneObject> WakerTemplate(Game::Character::CharacterController::HitEffectType effect =
                                                   Game::Character::CharacterController::HitEffectType::Blood);

}  // namespace Content
