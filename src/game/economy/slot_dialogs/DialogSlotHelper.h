/*
 * Holds what the slot buttons of the dialogs share: the owning dialog, the slot position and the
 * parts that a refresh repaints.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Velmo::CustomizableUI {
class ActivableImageComponent;
}

class ShopDialogPanel;

/// One slot button of a slot dialog.
class DialogSlotHelper : public Engine::Component {
public:
    Engine::Ref<ShopDialogPanel> DialogPanel;
    // WeaponDialogPanel::CheckAvailable rewrites this at a refresh, and OnClick picks buying or
    // placing by it.
    bool BuyFirst = false;  ///< The slot is locked.
    int SlotIndex = 0;
    Engine::Ref<Engine::Gui::Button> Button;
    Engine::Ref<Velmo::CustomizableUI::ActivableImageComponent> ButtonIcon;
    Engine::Ref<Velmo::CustomizableUI::ActivableImageComponent> ItemIcon;
    Engine::Ref<Engine::SceneObject> VideoAds;  ///< Optional.

    virtual void OnClick();
    virtual void UpdateSlot(bool IsAvailable, Engine::Ref<Engine::Sprite> sprite, bool highlighted);

    void WhenStarted() override;
};
