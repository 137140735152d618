/*
 * Shows the common item text and sets two bars, one for the running time left and one for the
 * cooldown left. Both are set once per ShowInfo call and do not move between calls.
 */
#include "game/economy/info_panels/ShopInfoPanelPowerUp.h"

#include "engine/core/Log.h"
#include "engine/ui/Slider.h"
#include "game/economy/items/GameItem.h"
#include "game/economy/power_ups/GameItemPowerUp.h"
#include "game/economy/shop/ShopManager.h"

using namespace Engine;
using Game::Items::GameItem;
using Game::Items::GameItemPowerUp;

namespace Game::Shop {

void ShopInfoPanelPowerUp::ShowInfo(Ref<GameItem> incItem) {
    ShopInfoPanel::ShowInfo(incItem);
    const auto powerUp = incItem.As<GameItemPowerUp>();
    if (!powerUp) {
        Log::Warning("Пытался показать инфо PowerUp'а для неизвестного типа предмета.");
        return;
    }
    // The scale covers all owned pieces: a duration of 60 with 3 owned gives a range of 0 to 180.
    RemainingTimeSlider->SetRange(0,
                                  static_cast<float>(powerUp->Duration * ShopManager::Instance()->OwnedCount(powerUp)));
    // Set after the range, so that the value meets this item's scale and not the last one's.
    RemainingTimeSlider->SetValue(static_cast<float>(powerUp->RemainingDuration()));
    RemainingCooldownSlider->SetRange(0, static_cast<float>(powerUp->Cooldawn));
    RemainingCooldownSlider->SetValue(static_cast<float>(powerUp->RemainingCooldawn()));
}

}  // namespace Game::Shop
