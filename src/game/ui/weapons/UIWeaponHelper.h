/*
 * Ties a button to one slot of the player's loadout by index. The button takes its selection and
 * the ring's opening and closing from two shared assets, and reports a changed choice through the
 * first of them.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "game/combat/kinds/AmmoTypes.h"

namespace Events {
class BoolEvent;
class IntVariable;
}  // namespace Events

namespace Velmo::CustomizableUI {
class ActivableImageComponent;
}

namespace Game::Weapons {

struct WeaponSlot;

/// One slot button of the weapon ring.
class UIWeaponHelper : public Engine::Component {
public:
    // Position in the loadout's slot list, counted from 0; it must match the ring sector at which
    // the button sits.
    int RelatedSlotIndex = 0;
    Engine::Ref<Engine::SceneObject> container;  ///< Kept upright while the ring turns.
    Engine::Ref<Engine::Gui::Label> ammoCount;
    Engine::Ref<Engine::Gui::Button> Button;
    Engine::Ref<Velmo::CustomizableUI::ActivableImageComponent> ButtonIcon;
    Engine::Ref<Velmo::CustomizableUI::ActivableImageComponent> WeaponIcon;
    Engine::Ref<Engine::SceneObject> selectIcon;
    Engine::Ref<Engine::SceneObject> VideoAds;  ///< Optional badge of a slot that can be unlocked.
    // Shown for an empty slot that is unlocked; a locked one takes the shop's lock sprite.
    Engine::Ref<Engine::Sprite> EmptySlotIcon;
    // The selection shared with the ring, which each button also writes when it reverts a choice.
    Engine::Ref<::Events::IntVariable> selectSlotVariable;
    Engine::Ref<::Events::BoolEvent> chooseWeaponEvent;

    WeaponSlot& RelatedSlot() const;
    bool SlotIsLocked() const;

    void OnClick();
    void Select();
    // Call it again after the slot's weapon or lock changes, as no listener here does so.
    void UpdateImage();
    void OnShowWeaponPanel(bool active);
    void OnChangeSelectSlot();
    // Rounds in reserve plus those in the cartridges of the player's guns of this type.
    int GetAmmoCount(AmmoTypes ammoType) const;

    void WhenAwake() override;
    void WhenEnabled() override;
    void AfterFrame() override;
    void WhenDisabled() override;
};

}  // namespace Game::Weapons
