#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "game/player/damage/TargetType.h"

namespace Game::Character::CharacterController {

class HitEntity;

/// What a shot aimed through the camera would strike.
struct CastResult {
    Engine::Ref<Engine::SceneObject> TargetObject;
    Engine::Vec3 HitPosition;
    CharacterController::TargetType TargetType = CharacterController::TargetType::Enemy;
    Engine::Ref<CharacterController::HitEntity> HitEntity;
    Engine::Vec3 HitVector;
    Engine::Vec3 HitNormalVector;
    float RayLength = 0.0f;  ///< Metres.
};

}  // namespace Game::Character::CharacterController
