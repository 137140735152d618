/*
 * Opens the weapon ring on an event, and slows the game to a fifth of its speed and blocks input
 * while it is open. Drag values move the stick, the stick's direction gives a sector number, and
 * that number goes into the shared selectSlot variable. SelectSlot listens to the same variable
 * and fills in the name and damage labels. The held weapon is not switched here; the panel just
 * publishes the chosen slot.
 */
#include "game/ui/weapons/ChooseWeaponPanel.h"

#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/system/Text.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rectangle.h"
#include "game/combat/weapons/Weapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/economy/items/GameItem.h"
#include "game/foundation/library/TransformExtension.h"
#include "game/foundation/library/maths/VectorExtension.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/ui/kit/UIElement.h"
#include "game/ui/weapons/HeroWeapons.h"
#include "packages/events/AssetEvent.h"
#include "packages/events/Variable.h"

namespace Kr::Scripts {

using namespace Engine;

namespace {

constexpr float SlowMotion = 0.2f;
constexpr int SectorCount = 6;
constexpr float SectorAngle = 360.0f / SectorCount;
constexpr Vec2 StickRest{0, 200};

/// Sector 0 is centred on straight up, and the others follow clockwise.
int SectorOf(Vec2 direction) {
    // Half a sector is added so that sector 0 reaches 30 degrees to each side of up: at 340
    // degrees, (340 + 30) / 60 truncates to 6, and the remainder turns that into 0.
    return Math::TruncateToInt((VectorExtension::Angle(direction) + SectorAngle / 2) / SectorAngle) % SectorCount;
}

}  // namespace

void ChooseWeaponPanel::OnShowWeapon(bool active) {
    HoldGame(active);
    if (const auto weapons = HeroWeapons::Controller(); active && weapons)
        selectSlot->SetValue(weapons->CurrentSlotIndex());
    container->ShowBool(active, false);
}

void ChooseWeaponPanel::HoldGame(bool hold) {
    // A repeated call with the same state stops here, so the input block is counted up and down
    // once per hold.
    if (std::exchange(holdingGame, hold) == hold) return;
    Time::SetScale(hold ? SlowMotion : 1);
    if (hold)
        ++GlobalVariables::blockInput;
    else
        GlobalVariables::ReleaseInputBlock();
}

void ChooseWeaponPanel::OnDragStick() {
    const Vec2 position = Vec2::ClampLength(deltaDrag->Value() * sensity + startStickPosition, maxRange);
    stick->SetAnchoredPosition(position);
    TransformExtension::RotationDirect2D(center, position);

    selectSlotLocal = SectorOf(position);
    // Compared before the value is stored, since afterwards the two are equal; dragging within one
    // sector stays silent.
    const bool changed = selectSlot->Value() != selectSlotLocal;
    selectSlot->SetValue(selectSlotLocal);
    if (changed) PlayPreviewSound();
}

void ChooseWeaponPanel::SelectSlot() {
    const auto weapons = HeroWeapons::Controller();
    const auto weapon = weapons ? weapons->WeaponSet.WeaponInstancedInSlot(selectSlot->Value()) : nullptr;
    if (!weapon) {
        nameItem->Text = "None";
        damageWeapon->Text = "0";
        return;
    }
    nameItem->Text = weapon->GameItem ? weapon->GameItem->ShopVariables.Name : weapon->Name;
    damageWeapon->Text = Text::Shortest(weapon->Damage);
}

void ChooseWeaponPanel::SelectSlotIndex(int index) {
    selectSlot->SetValue(index);
    PlayPreviewSound();
    OnShowWeapon(false);
}

void ChooseWeaponPanel::PlayPreviewSound() {
    if (source && previewSound) source->PlayOneShot(previewSound);
}

void ChooseWeaponPanel::WhenEnabled() {
    showWeaponEvent->Add(this, &ChooseWeaponPanel::OnShowWeapon);
    deltaDrag->Add(this, &ChooseWeaponPanel::OnDragStick);
    selectSlot->Add(this, &ChooseWeaponPanel::SelectSlot);
}

void ChooseWeaponPanel::WhenDisabled() {
    if (showWeaponEvent) showWeaponEvent->RemoveAll(this);
    // A panel disabled while open must give back normal speed and its count of the input block.
    if (holdingGame) {
        HoldGame(false);
        container->Close(true);
    }
    startStickPosition = StickRest;
    if (stick) stick->SetAnchoredPosition(StickRest);
}

}  // namespace Kr::Scripts
