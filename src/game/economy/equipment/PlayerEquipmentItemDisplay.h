#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "game/ui/weapons/AmountChanged.h"

namespace Game::Items {
class GameItem;
}

/// The HUD button that counts and uses one consumable.
class PlayerEquipmentItemDisplay : public Engine::Component {
public:
    static inline AmountChanged OnAmountChanged;

    Engine::Ref<Game::Items::GameItem> gameItem;
    Engine::Ref<Engine::Gui::Label> amountText;
    Engine::Ref<Engine::Gui::Button> shopButton;

    static void CallEvent(Engine::Ref<Game::Items::GameItem> item, int amount) { OnAmountChanged.Raise(item, amount); }
    /// Changes the owned count of a consumable and announces it.
    static void ChangeCount(Engine::Ref<Game::Items::GameItem> item, int change);
    void UpdateValue();
    void UseEquipmentItem();

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void ChangeText(Engine::Ref<Game::Items::GameItem> item, int amount);

    bool initialized = false;
};
