/*
 * Declares the component that holds a fighter's current weapon and fires it, with the weapons lent
 * by a kit. The kit's Init appends to the public Weapons list and its DeInit empties it, so the
 * list has content only while a kit is lent. An attack takes two calls in order: Attack names the
 * victim, then AttackWithWeapon fires.
 */
#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "game/combat/kinds/WeaponArchetype.h"
#include "game/combat/weapons/AttackTargetParameters.h"
#include "game/player/body/AttackState.h"

namespace Game::Character::CharacterController {
class HitEntity;
}  // namespace Game::Character::CharacterController

namespace Game::Weapons {
class Weapon;
}  // namespace Game::Weapons

namespace Game::Enemy {

class BaseNPC;
class WeaponForSmartHumanoidNPC;

/// Arms a fighter from its weapon kit and fires for it.
class SmartHumanoidWeaponController : public Engine::Component {
public:
    bool DebugLog = false;
    Engine::Ref<Engine::AudioSource> WeaponAudio;
    // The kit appends without clearing first, so a second kit taken before the first is returned
    // would mix both sets, and returning either would empty the list.
    std::vector<Engine::Ref<Weapons::Weapon>> Weapons;  ///< Filled by the kit in use.
    Weapons::AttackTargetParameters attackTargetParameters;

    Engine::Ref<Weapons::Weapon> CurrentWeapon() const { return currentWeapon; }
    Weapons::WeaponArchetype CurrentArchetype() const;
    bool CheckCurrentWeaponAmmoExist() const;

    void Init(Engine::Ref<BaseNPC> controlledNPC);
    void DeInit();
    void ReplaceNewWeapon(Engine::Ref<WeaponForSmartHumanoidNPC> weapon);
    bool ActivateWeaponByType(Weapons::WeaponArchetype archetype);
    void ChangeWeapon(Engine::Ref<Weapons::Weapon> newWeapon);
    void HideWeapon();
    void ShowWeapon();

    // Hands back a reference, so a caller that must compare two states should copy the first.
    const Character::CharacterController::AttackState& UpdateAttackState(bool attack);
    /// Only records the victim; AttackWithWeapon fires.
    void Attack(Engine::Ref<Character::CharacterController::HitEntity> entity);
    void AttackWithWeapon();
    void MeleeWeaponAttack(int meleeAttackState);

    void WhenEnabled() override;
    void EachFrame() override;

private:
    // The kit's Init reads both hands from the fighter's SpecificNpcLinks, so the fighter needs
    // those links before it takes a kit.
    void TakeKit(Engine::Ref<WeaponForSmartHumanoidNPC> kit);
    void ReturnKit();
    void InitWeapon(Engine::Ref<Game::Weapons::Weapon> weapon);
    void DeInitWeapon();
    void OnPerformAttack(Engine::Ref<Game::Weapons::Weapon> weapon);
    void OnRechargeStarted(Engine::Ref<Game::Weapons::Weapon> weapon);

    Engine::Ref<Character::CharacterController::HitEntity> controllerOwner;
    Engine::Ref<WeaponForSmartHumanoidNPC> usingWeapons;
    Engine::Ref<WeaponForSmartHumanoidNPC> currentInitedWeapons;
    Engine::Ref<Weapons::Weapon> currentWeapon;
    Character::CharacterController::AttackState attackState;
    Engine::Ref<BaseNPC> _npc;
};

}  // namespace Game::Enemy
