/*
 * Turns a click on a slot button into a purchase or a placement by its dialog, and shows the
 * availability and image that the dialog worked out.
 */
#include "game/economy/slot_dialogs/DialogSlotHelper.h"

#include "engine/ui/Button.h"
#include "game/economy/slot_dialogs/ShopDialogPanel.h"
#include "game/ui/styling/ActivableImageComponent.h"

using namespace Engine;

void DialogSlotHelper::WhenStarted() {
    if (!Button) Button = GetComponent<Gui::Button>();
}

void DialogSlotHelper::OnClick() {
    BuyFirst ? DialogPanel->BuySlot(this) : DialogPanel->ProceedSlot(this);
}

void DialogSlotHelper::UpdateSlot(bool IsAvailable, Ref<Sprite> sprite, bool highlighted) {
    // The dialog fills its slots in the frame that shows it, before they start.
    (Button ? Button : GetComponent<Gui::Button>())->Interactable = IsAvailable;
    // Highlighting lights the images even when the button cannot be clicked.
    ButtonIcon->SetState(IsAvailable || highlighted);
    ItemIcon->SetState(IsAvailable || highlighted);
    // Null keeps the old sprite, since the next line hides the icon.
    if (sprite) ItemIcon->SetSprite(sprite);
    ItemIcon->Object().SetActive(sprite != nullptr);
    if (VideoAds) VideoAds->SetActive(sprite != nullptr);
}
