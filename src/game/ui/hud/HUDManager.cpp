/*
 * Drives the HUD from events and from one observable control type. The recharge handlers choose
 * the weapon whose progress EachFrame copies into the bar, and _weaponCheck, their shared state,
 * is null when no reload is being followed. A control type change swaps the visible panel, and
 * both it and a weapon change decide whether the reload button shows. Subscriptions last from
 * WhenEnabled to WhenDisabled.
 */
#include "game/ui/hud/HUDManager.h"

#include <algorithm>

#include "engine/core/Containers.h"
#include "game/combat/ranged/RangedWeapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/combat/weapons/WeaponEvents.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/player/hero/DummyRagdoll.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/hero/KrCharacterAiming.h"
#include "game/ui/displays/ProgressBar.h"
#include "game/ui/kit/UIElement.h"
#include "game/ui/weapons/CrosshairAnimation.h"
#include "game/ui/weapons/HeroWeapons.h"
#include "packages/events/Bus.h"

namespace Kr::Scripts {

using namespace Engine;
using Game::GlobalComponent::ControlsType;
using Game::Weapons::ChangeSlotWeaponEvent;
using Game::Weapons::RangedWeapon;
using Game::Weapons::RechargeCompleteEvent;
using Game::Weapons::RechargeStartEvent;
using OmbrixEngine::UI::UIElement;

void HUDManager::OnRechargeStart(const RechargeStartEvent& event) {
    const auto gun = event.weapon.As<RangedWeapon>();
    if (!HeroWeapons::Owns(gun)) return;
    progressBar->GetComponent<UIElement>()->Show();
    _weaponCheck = gun;
}

void HUDManager::OnRechargeComplete(const RechargeCompleteEvent& event) {
    // If a reload of gun B starts before gun A has finished, B is the one followed, and A's
    // completion must not close B's bar.
    if (!_weaponCheck || event.weapon != _weaponCheck) return;
    _weaponCheck = nullptr;
    progressBar->GetComponent<UIElement>()->Close();
}

void HUDManager::OnChangeSlotWeapon(const ChangeSlotWeaponEvent& event) {
    // Everyone who draws a weapon sends this, but the button is the hero's.
    if (event.weaponController != HeroWeapons::Controller()) return;
    btnReload->SetActive(event.weapon.Is<RangedWeapon>());
}

void HUDManager::SwitchControlType(ControlsType type) {
    // Closing every panel first means a type without a binding leaves none open. If two bindings
    // share a type, the first one wins.
    for (const auto& binding : controlBindingPanel) binding.panel->GetComponent<UIElement>()->Close();
    const auto wanted = std::ranges::find(controlBindingPanel, type, &ControlBinding::type);
    if (wanted != controlBindingPanel.end()) wanted->panel->GetComponent<UIElement>()->Show();
    btnReload->SetActive(HeroWeapons::Current().Is<RangedWeapon>());
}

void HUDManager::ControlTypeChange() {
    SwitchControlType(currentControlType.Value());
}

void HUDManager::EquipWeapon() {
    // Advances before choosing: from 0 with three slots, successive calls pick slots 1, 2 and 0.
    ++index;
    const auto hero = GlobalVariables::Instance()->MainCharacter();
    if (hero->IsAiming()) hero->KrCharacterAiming()->ToggleAiming();
    const auto weapons = hero->WeaponController();
    // The check on slots also prevents a remainder by zero when the set is empty.
    if (const int slots = SizeOf(weapons->WeaponSet.Slots); slots > 0) weapons->ChooseSlot(index % slots);
}

void HUDManager::ShootRequest() {
    targetAim->GetComponent<CrosshairAnimation>()->Shoot();
}

void HUDManager::TestRagdoll() {
    const auto ragdoll =
        GlobalVariables::Instance()->MainCharacter()->GetComponentInChildren<DummyRagdoll>(Inactive::Include);
    ragdoll->PushForce(ragdoll->forceDebug, true);
}

void HUDManager::WhenEnabled() {
    // Applies the present value by hand, because the subscription on the next line only hears
    // later changes.
    ControlTypeChange();
    currentControlType.Changed.Add(this, &HUDManager::ControlTypeChange);
    Events::Bus::Add<RechargeStartEvent>(this, &HUDManager::OnRechargeStart);
    Events::Bus::Add<RechargeCompleteEvent>(this, &HUDManager::OnRechargeComplete);
    Events::Bus::Add<ChangeSlotWeaponEvent>(this, &HUDManager::OnChangeSlotWeapon);
}

void HUDManager::WhenStarted() {
    // The control type is static and outlives any one HUD, so each start puts it back to on-foot
    // controls.
    currentControlType.SetValue(ControlsType::Character);
}

void HUDManager::EachFrame() {
    if (!_weaponCheck) return;
    progressBar->GetComponentInChildren<ProgressBar>(Inactive::Include)
        ->SetFillAmount(_weaponCheck->GetRechargeStatus());
}

void HUDManager::WhenDisabled() {
    // The observable and the bus outlive this object, so each subscription made in WhenEnabled is
    // dropped here.
    currentControlType.Changed.RemoveAll(this);
    Events::Bus::RemoveAll<RechargeStartEvent>(this);
    Events::Bus::RemoveAll<RechargeCompleteEvent>(this);
    Events::Bus::RemoveAll<ChangeSlotWeaponEvent>(this);
}

}  // namespace Kr::Scripts
