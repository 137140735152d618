/*
 * Shows the common item text and, for a health kit, the owned count.
 */
#include "game/economy/info_panels/ShopInfoPanelHealthKit.h"

#include "engine/core/Log.h"
#include "game/economy/items/GameItem.h"
#include "game/economy/items/GameItemHealth.h"

using namespace Engine;
using Game::Items::GameItem;
using Game::Items::GameItemHealth;

namespace Game::Shop {

void ShopInfoPanelHealthKit::ShowInfo(Ref<GameItem> incItem) {
    ShopInfoPanelDefault::ShowInfo(incItem);
    // The common text is written before this test, so an item of another kind still gets its name
    // and description, while the amount label stays as it was.
    if (incItem.Is<GameItemHealth>()) {
        ShowAmount(CurrHealthKitAmountText, incItem);
    } else {
        Log::Warning("Пытался показать инфо о здоровье для неизвестного типа предмета.");
    }
}

}  // namespace Game::Shop
