/*
 * Shows the common item text and, for an armour item, the owned count.
 */
#include "game/economy/info_panels/ShopInfoPanelBodyArmor.h"

#include "engine/core/Log.h"
#include "game/economy/items/GameItem.h"
#include "game/economy/items/GameItemBodyArmor.h"

using namespace Engine;
using Game::Items::GameItem;
using Game::Items::GameItemBodyArmor;

namespace Game::Shop {

void ShopInfoPanelBodyArmor::ShowInfo(Ref<GameItem> incItem) {
    ShopInfoPanelDefault::ShowInfo(incItem);
    // The item is only tested, not cast, because ShowAmount takes any GameItem. For another kind
    // the amount label keeps its last text.
    if (incItem.Is<GameItemBodyArmor>()) {
        ShowAmount(CurrBodyArmorAmountText, incItem);
    } else {
        Log::Warning("Пытался показать инфо о бронике для неизвестного типа предмета.");
    }
}

}  // namespace Game::Shop
