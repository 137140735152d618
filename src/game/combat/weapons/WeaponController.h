#pragma once

#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"
#include "game/combat/kinds/WeaponArchetype.h"
#include "game/combat/kinds/WeaponSlotTypes.h"
#include "game/combat/weapons/AttackTargetParameters.h"
#include "game/combat/weapons/WeaponSet.h"

namespace Game::Character::CharacterController {
class HitEntity;
class Player;
}  // namespace Game::Character::CharacterController

namespace Game::Items {
class GameItemWeapon;
}  // namespace Game::Items

namespace Game::Weapons {

class RangedWeapon;
class Weapon;

/// Holds a character's weapons, makes one of them current, fires it and turns its hits into damage.
class WeaponController : public Engine::Component {
public:
    bool autoInit = false;  ///< Set up on start; the hero calls Initialization instead.
    Engine::Ref<Engine::AudioSource> AudioSource;
    Engine::Ref<Character::CharacterController::HitEntity> Owner;
    Engine::Ref<Engine::Gui::Label> AmmoText;
    Engine::Ref<Engine::Gui::Image> WeaponImage;
    std::vector<Engine::Ref<Weapon>> Weapons;  ///< For switching by list rather than by slot.
    /// The hero needs one slot of kind None for his fists, and his melee slot at index 1.
    Weapons::WeaponSet WeaponSet;

    Engine::Ref<Weapon> CurrentWeapon() const { return currentWeapon; }
    int CurrentSlotIndex() const { return currentSlotIndex; }
    bool IsRecharging() const;
    bool CheckIsThisWeaponControllerWeapon(Engine::Ref<Weapon> weapon) const;

    void Initialization();
    void Deinitialization();
    void OnExitToMenu();
    void UpdatePlayerStats();

    // The loadout.
    void ChooseSlot(int slotIndex);
    void NextWeapon();
    void ActivateFists();
    /// Returns the id of the item that the slot held before.
    int EquipWeapon(Engine::Ref<Items::GameItemWeapon> weaponItem, int slotIndex, bool temporary = false);
    void UnEquipWeapon(int slotIndex);
    void UpdateWeaponSlotPlaceholder(int slotIndex);
    bool WeaponSlotIsEmpty(int slotIndex) const;
    WeaponSlotTypes GetTargetSlot(Engine::Ref<Weapon> weapon) const;
    void LockWeponSet() { WeaponSet.Locked = true; }
    void UnlockWeponSet() { WeaponSet.Locked = false; }
    void InitWeapon(Engine::Ref<Weapon> weapon);
    void DeInitWeapon(Engine::Ref<Weapon> weapon);

    // These four only record the attack; AttackWithWeapon makes it.
    void Attack();
    void Attack(Engine::Ref<Character::CharacterController::HitEntity> entity);
    void Attack(Engine::Vec3 direction);
    void AttackTarget(Engine::Vec3 point);
    void AttackWithWeapon();
    void MeleeWeaponAttack(int attackState);
    void RechargeCall();
    void CheckReloadOnWakeUp();

    // Notices from the character, which need no reaction here.
    void Aim() {}
    void Hold() {}
    void LostCurrentWeapon() {}

    // What is shown.
    void HideWeapon();
    void ShowWeapon();
    void CheckLimbLeftHand();
    void AnimationEvent(const std::string& eventStr);
    void UpdateAmmoText(Engine::Ref<RangedWeapon> weapon);
    void UpdateAmmoText();

    // Switching by list.
    void SwitchWeapon(bool right);
    void InitWeapon(int index);
    /// These two make the weapon that they find current, without readying it.
    Engine::Ref<Weapon> GetWeapon(int index);
    Engine::Ref<Weapon> GetWeapon(const std::string& name);
    bool ActivateWeaponByType(WeaponArchetype archetype);
    void AddWeaponInList(Engine::Ref<Weapon> weapon);
    void RemoveWeaponFromList(Engine::Ref<Weapon> weapon);

    void WhenStarted() override;
    void WhenEnabled() override;

private:
    void MakeCurrent(Engine::Ref<Weapon> weapon);
    /// The hero's animator forgets what it was told whenever it starts over, as when he is moved or leaves a vehicle.
    void ShowWeightToAnimator() const;
    /// Makes the slot ready for a change. False when the set is locked or has no such slot.
    bool ReleaseSlot(int slotIndex);
    Engine::Ref<Engine::SceneObject> LeftHandGrip() const;
    void KickCamera(float angle) const;

    // Listeners of the current weapon.
    void PerformAttackEvent(Engine::Ref<Weapon> weapon);
    void InflictDamageEvent(Engine::Ref<Weapon> weapon, Engine::Ref<Character::CharacterController::HitEntity> owner,
                            Engine::Ref<Character::CharacterController::HitEntity> victim, Engine::Vec3 hitPos,
                            Engine::Vec3 hitVector, float defenceReduction);
    void AmmoChanged(Engine::Ref<Weapon> weapon);
    void RechargeStarted(Engine::Ref<Weapon> weapon);

    Engine::Ref<Weapon> currentWeapon;
    int currentSlotIndex = 0;
    int currentWeaponIndex = 0;
    AttackTargetParameters attackTargetParameters;
    Engine::Ref<Character::CharacterController::Player> player;
    float meleeWeaponDamageMultipler = 0.0f;
};

}  // namespace Game::Weapons
