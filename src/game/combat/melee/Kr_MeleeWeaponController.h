#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Owned.h"
#include "engine/core/Routine.h"
#include "game/combat/melee/DamageEvent.h"
#include "game/player/animation/IAnimationController.h"
#include "game/player/body/MeleeAttackState.h"

namespace Game::Character::CharacterController {
class HitEntity;
}  // namespace Game::Character::CharacterController

namespace Game::Weapons {
class MeleeWeapon;
class Weapon;
}  // namespace Game::Weapons

namespace Kr::Sc {

/// A swing's animation and the attack state whose damage window it opens.
struct MeleeAttackAnimation {
    Engine::Owned<Kr::Scripts::IAnimationController> animation;
    Game::Character::CharacterController::MeleeAttackState state{};
};

/// Swings that follow one another.
struct SequenceAttack {
    std::vector<MeleeAttackAnimation> sequenceAttackAnimation;
    float timeBetweenCombo = 0.0f;  ///< Seconds.
};

/// Swings the melee weapon on the same object, lunging at a character in reach.
class Kr_MeleeWeaponController : public Engine::Component {
public:
    std::string tagCombat = "Combat2";  ///< Required of the hero's poses during a swing and its stance.
    std::string favourTag;
    MeleeAttackAnimation attackAnimation;
    SequenceAttack sequenceAttackAnimation;
    std::vector<DamageEvent> damageEventObject;

    Engine::Ref<Game::Weapons::MeleeWeapon> MeleeWeapon();

    void WhenEnabled() override;
    void AfterFrame() override;
    void WhenDisabled() override;

private:
    void ChooseTarget();
    void AimSwing();
    void FollowSwing();
    void EndSwing();
    void DropStance();
    void RestoreGravity();
    void CloseBlades();
    void GripWithLeftHand(Engine::Ref<Engine::SceneObject> grip);

    void PerformAttackEvent(Engine::Ref<Game::Weapons::Weapon> weapon);
    Engine::Routine CancelCombo();

    Engine::Ref<Game::Weapons::MeleeWeapon> _meleeWeapon;
    Engine::Ref<Game::Character::CharacterController::HitEntity> _character;
    Engine::Ref<Game::Character::CharacterController::HitEntity> _target;
    std::shared_ptr<Kr::Scripts::IAnimationController> attackAnimationInstanced;
    Engine::Ref<Engine::SceneObject> cacheTarget;
    bool firstActive = false;
    bool blockNextAtack = false;
    bool holdsGravityOff = false;
    Engine::RoutineHandle swing;
};

}  // namespace Kr::Sc
