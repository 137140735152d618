#pragma once

#include "engine/Forward.h"
#include "game/economy/slot_dialogs/ShopDialogPanel.h"

namespace Game::Items {
class GameItem;
}

class DialogSlotHelper;

/// Places an ability in an active or a passive slot.
class SuperPowerDialogPanel : public ShopDialogPanel {
public:
    void ProceedSlot(Engine::Ref<DialogSlotHelper> helper) override;
    bool CheckAvailable(Engine::Ref<DialogSlotHelper> helper, Engine::Ref<Game::Items::GameItem> item) override;
    Engine::Ref<Engine::Sprite> GetImage(Engine::Ref<DialogSlotHelper> helper) override;
};
