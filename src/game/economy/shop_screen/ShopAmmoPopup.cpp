/*
 * Gives a stack of ammunition for the held weapon in return for a reward video. Show opens the
 * popup with the stack's size, and WatchToBuy starts the video, whose callback grants the stack
 * and closes the popup. The weapon is looked up afresh at each step, so the reward goes to the one
 * in hand when the callback runs.
 */
#include "game/economy/shop_screen/ShopAmmoPopup.h"

#include "engine/ui/Label.h"
#include "game/combat/ammo/AmmoManager.h"
#include "game/combat/ammo/JointAmmoContainer.h"
#include "game/combat/ranged/RangedWeapon.h"
#include "game/combat/weapons/Weapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/combat/weapons/WeaponEvents.h"
#include "game/economy/items/GameItemAmmo.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/player/hero/KrCharacter.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/kit/UIElement.h"
#include "packages/events/Bus.h"

using namespace Engine;
using Game::Weapons::JointAmmoContainer;
using Game::Weapons::RangedWeapon;
using Game::Weapons::Weapon;

namespace Kr::Scripts {

namespace {

Ref<Weapon> HeldWeapon() {
    return GlobalVariables::Instance()->MainCharacter()->WeaponController()->CurrentWeapon();
}

/// Empty when his hands are empty or hold a weapon that takes no ammunition.
Ref<JointAmmoContainer> HeldReserve() {
    const auto weapon = HeldWeapon();
    return weapon ? AmmoManager::Instance()->GetContainer(weapon->AmmoType) : nullptr;
}

void GrantStack() {
    const auto reserve = HeldReserve();
    if (!reserve) return;
    // A reserve of 40 with a stack of 30 becomes 70; it is saved before the event tells listeners
    // about the change.
    reserve->SetAmmoCount(reserve->AmmoCount() + reserve->GameItemAmmo->ShopVariables.PerStackAmount);
    reserve->SaveAmmo();
    // A held weapon that is not a RangedWeapon skips this call, yet the event still goes out.
    if (const auto gun = HeldWeapon().As<RangedWeapon>()) gun->RechargeFinish();
    ::Events::Bus::Raise(Game::Weapons::AmmoChangeEvent{});
}

}  // namespace

void ShopAmmoPopup::Show() {
    const auto reserve = HeldReserve();
    // With no reserve to fill, the popup stays closed.
    if (!reserve) return;
    popUp->Show();
    ammoCanBuy->Text = std::to_string(reserve->GameItemAmmo->ShopVariables.PerStackAmount);
}

void ShopAmmoPopup::WatchToBuy() {
    const auto reward = [this] {
        GrantStack();
        popUp->Close();
    };
    AdsManager::instance->ShowRewardVideo(Guarded(this, reward), "RW_WatchToBuyAmmo");
}

}  // namespace Kr::Scripts
