/*
 * Draws one weapon's icon and round count, and pops the text at each refresh. Changes of the
 * shared slot variable preview the weapon in that slot, while attack, ammunition and slot events
 * from the hero's own weapons bring back the held one. Both paths end in OnSelectItem, which reads
 * everything afresh.
 */
#include "game/ui/weapons/SelectWeaponDisplay.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/system/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/combat/ranged/RangedWeapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/combat/weapons/WeaponEvents.h"
#include "game/economy/items/GameItem.h"
#include "game/ui/weapons/HeroWeapons.h"
#include "packages/events/Bus.h"
#include "packages/events/Variable.h"
#include "packages/tween/Tween.h"

namespace Kr::Scripts {

using namespace Engine;
using Game::Weapons::AmmoChangeEvent;
using Game::Weapons::AmmoTypes;
using Game::Weapons::ChangeSlotWeaponEvent;
using Game::Weapons::RangedWeapon;
using Game::Weapons::WeaponAttackEvent;

namespace {

constexpr float FirstRefreshDelay = 0.01f;  ///< Seconds.
constexpr float PopScale = 1.1f;
constexpr float PopTime = 0.15f;  ///< Seconds each way.

}  // namespace

void SelectWeaponDisplay::OnPreviewItem() {
    OnSelectItem(true);
}

void SelectWeaponDisplay::OnSelectItem(bool preview) {
    const auto weapons = HeroWeapons::Controller();
    if (!weapons) return;
    const auto weapon =
        preview ? weapons->WeaponSet.WeaponInstancedInSlot(selectItem->Value()) : weapons->CurrentWeapon();
    const auto gun = weapon.As<RangedWeapon>();
    ammoText->Object().Parent()->SetActive(static_cast<bool>(gun));
    // Reset before the weapon is checked, so an empty slot shows the default picture instead of
    // the previous weapon's.
    icon->Sprite = defaultSprite;
    if (!weapon) return;
    // Bare hands are no shop item, and show their own picture, as on the ring's slot.
    icon->Sprite = weapon->GameItem ? weapon->GameItem->ShopVariables.IconIngame : weapon->image;

    if (gun) {
        // The second number holds all rounds outside this gun's cartridge, including those in
        // other guns of the type: with 60 in reserve, 12 loaded here and 8 in another gun, the
        // total is 80 and the text reads 12/68.
        const int total = GetAmmoCount(gun->AmmoType);
        const int loaded = std::min(total, gun->AmmoInCartridgeCount());
        ammoText->Text = Text::Format("{0}/{1}", loaded, total - loaded);
    }
    PopText();
}

void SelectWeaponDisplay::PopText() {
    const Ref<SceneObject> text = ammoText->Object();
    // Shots can come faster than the 0.3 seconds a pop takes, so the running one is stopped before
    // it can fight over the scale.
    Tween::StopTarget(text);
    const auto grow = Tween::Scale(text, Vec3::One * PopScale, PopTime);
    Tween::Scale(text, Vec3::One, PopTime).After(grow);
}

int SelectWeaponDisplay::GetAmmoCount(AmmoTypes ammoType) const {
    int total = HeroWeapons::Reserve(ammoType);
    // The controller is dereferenced unchecked, so a caller must know that there is one, as
    // OnSelectItem does.
    for (const auto& gun : HeroWeapons::GunsUsing(*HeroWeapons::Controller(), ammoType))
        total += gun->AmmoInCartridgeCount() + gun->AmmoOutOfCartridgeCount;
    return total;
}

void SelectWeaponDisplay::WhenAwake() {
    // Taken on waking, before any refresh replaces the sprite set on the image.
    defaultSprite = icon->Sprite;
}

void SelectWeaponDisplay::WhenEnabled() {
    const auto refresh = [this](const auto& event) {
        // The bus also carries events of weapons that are not the hero's, and those must not
        // change this display.
        if (HeroWeapons::Owns(event.weapon)) OnSelectItem(false);
    };
    selectItem->Add(this, &SelectWeaponDisplay::OnPreviewItem);
    Events::Bus::Add<WeaponAttackEvent>(this, refresh);
    Events::Bus::Add<AmmoChangeEvent>(this, refresh);
    Events::Bus::Add<ChangeSlotWeaponEvent>(this, refresh);
    // Shows the held weapon soon after enabling, without waiting for a first event.
    CallLater(FirstRefreshDelay, [this] { OnSelectItem(false); });
}

void SelectWeaponDisplay::WhenDisabled() {
    if (selectItem) selectItem->RemoveAll(this);
    Events::Bus::RemoveAll<WeaponAttackEvent>(this);
    Events::Bus::RemoveAll<AmmoChangeEvent>(this);
    Events::Bus::RemoveAll<ChangeSlotWeaponEvent>(this);
}

}  // namespace Kr::Scripts
