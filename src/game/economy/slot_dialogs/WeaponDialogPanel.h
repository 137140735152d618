/*
 * Declares the weapon dialog's answers to the slot questions of ShopDialogPanel, along with a
 * purchase that needs no dialog instance.
 */
#pragma once

#include <functional>

#include "engine/Forward.h"
#include "game/economy/slot_dialogs/ShopDialogPanel.h"

namespace Game::Items {
class GameItem;
}

class DialogSlotHelper;

/// Places a weapon in a slot, and sells locked slots.
class WeaponDialogPanel : public ShopDialogPanel {
public:
    // additionalAction runs last, after the purchase and the shop's dialog refresh; it may be
    // empty.
    static void BuyWeaponSlot(Engine::Ref<Game::Items::GameItem> weaponSlot,
                              std::function<void()> additionalAction = nullptr);

    void ProceedSlot(Engine::Ref<DialogSlotHelper> helper) override;
    void BuySlot(Engine::Ref<DialogSlotHelper> helper) override;
    bool CheckAvailable(Engine::Ref<DialogSlotHelper> helper, Engine::Ref<Game::Items::GameItem> item) override;
    Engine::Ref<Engine::Sprite> GetImage(Engine::Ref<DialogSlotHelper> helper) override;
};
