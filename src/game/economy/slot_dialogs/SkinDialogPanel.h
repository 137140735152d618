#pragma once

#include "engine/Forward.h"
#include "game/economy/slot_dialogs/ShopDialogPanel.h"

namespace Game::Items {
class GameItem;
}

class DialogSlotHelper;

/// Shows what is worn in each skin slot.
class SkinDialogPanel : public ShopDialogPanel {
public:
    bool CheckAvailable(Engine::Ref<DialogSlotHelper> /*helper*/,
                        Engine::Ref<Game::Items::GameItem> /*item*/) override {
        return false;
    }
    Engine::Ref<Engine::Sprite> GetImage(Engine::Ref<DialogSlotHelper> helper) override;
};
