#include "game/economy/daily/RewardDayItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/economy/items/GameItem.h"
#include "game/foundation/localisation/LocalizedText.h"

namespace Kr::Scripts {

void RewardDayItem::setData(std::shared_ptr<RewardDay> data) {
    BaseItem::setData(data);
    const Game::Items::ShopVariables& listing = data->rewards.at(0).item->ShopVariables;
    dayTxt->Text = fmt::format("Day {}", Index() + 1);
    icon->Sprite = listing.ItemIcon;
    quantityTxt->Text = listing.Name;
    // Only the day whose turn it is takes a claim, so only its button looks like one; a day that was paid says so.
    if (!btnClaim) return;
    btnClaim->Interactable = data->CanClaim();
    if (const auto caption = btnClaim->GetComponentInChildren<Engine::Gui::Label>()) {
        caption->Text = data->isClaimed ? "Claimed" : "Claim";
        // In the chosen language, and again in each that is chosen later.
        const auto translated = caption->GetComponent<Managers::Localization::LocalizedText>();
        if (translated && translated->HasWoken()) translated->TranslateText();
    }
}

void RewardDayItem::ClaimReward() {
    executeFirst();
}

}  // namespace Kr::Scripts
