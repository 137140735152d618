#pragma once

#include "game/economy/slot_dialogs/DialogSlotHelper.h"

namespace Game::Weapons {

struct WeaponSlot;

/// A slot button of the weapon dialog.
class DialogWeaponSlotHelper : public DialogSlotHelper {
public:
    WeaponSlot& RelatedSlot() const;
    void OnClick() override;

    void AfterFrame() override;
};

}  // namespace Game::Weapons
