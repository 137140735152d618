#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/combat/kinds/RangedAttackState.h"
#include "game/combat/ranged/RangedWeapon.h"

namespace Game::Weapons {

/// A gun that fires only once its barrels have spun up.
class MinigunRangedWeapon : public RangedWeapon {
public:
    Engine::Ref<Engine::SceneObject> RotatedObject;
    Engine::Ref<Engine::SceneObject> RotationAxisY;
    float RotateToShooting = 10.0f;
    float CrankingCounter = 1.0f;
    float speedRotation = 30.0f;

    void DeInit() override;
    Character::CharacterController::RangedAttackState GetRangedAttackState() override;

    void EachStep() override;

private:
    float SpeedChange() const;

    float currentRotateSpeed = 0.0f;  ///< Degrees per physics step.
};

}  // namespace Game::Weapons
