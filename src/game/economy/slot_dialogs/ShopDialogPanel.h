#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "game/economy/items/ItemsTypes.h"

namespace Game::Items {
class GameItem;
}

class DialogSlotHelper;

/// Base of the dialogs that ask which slot an item goes into.
class ShopDialogPanel : public Engine::Component {
public:
    std::vector<Game::Items::ItemsTypes> DialogPanelTypes;
    std::vector<Engine::Ref<DialogSlotHelper>> DialogHelpers;

    Engine::Ref<Game::Items::GameItem> CurrItem() const { return currItem; }
    /// Refreshes the slots; a given item becomes the current one first.
    void UpdatePanel(Engine::Ref<Game::Items::GameItem> item = nullptr);
    virtual void ProceedSlot(Engine::Ref<DialogSlotHelper> /*helper*/) {}
    virtual void BuySlot(Engine::Ref<DialogSlotHelper> /*helper*/) {}
    virtual bool CheckAvailable(Engine::Ref<DialogSlotHelper> /*helper*/, Engine::Ref<Game::Items::GameItem> /*item*/) {
        return true;
    }
    virtual bool CheckHighlighted(Engine::Ref<DialogSlotHelper> /*helper*/,
                                  Engine::Ref<Game::Items::GameItem> /*item*/) {
        return false;
    }
    virtual Engine::Ref<Engine::Sprite> GetImage(Engine::Ref<DialogSlotHelper> /*helper*/) { return nullptr; }
    void Deinit() {}

protected:
    Engine::Ref<Game::Items::GameItem> currItem;
};
