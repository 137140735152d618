/*
 * Shows the common item text, then the ammunition's type and the owned count, which the inherited
 * ShowAmount looks up.
 */
#include "game/economy/info_panels/ShopInfoPanelAmmo.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/system/Text.h"
#include "game/economy/items/GameItem.h"
#include "game/economy/items/GameItemAmmo.h"
#include "game/economy/shop/ShopText.h"

using namespace Engine;
using Game::Items::GameItem;
using Game::Items::GameItemAmmo;

namespace Game::Shop {

void ShopInfoPanelAmmo::ShowInfo(Ref<GameItem> incItem) {
    ShopInfoPanelDefault::ShowInfo(incItem);
    // The cast gives an empty reference for another kind of item. The common text is already on
    // screen by then, and both ammunition labels keep their last content.
    const auto ammo = incItem.As<GameItemAmmo>();
    if (!ammo) {
        Log::Warning("Пытался показать инфо о патронах для неизвестного типа предмета.");
        return;
    }
    ShopText::Show(AmmoTypeText,
                   ShopText::Fact("AmmoType: ", ShopText::Heading(Text::ToUpper(EnumName(ammo->AmmoType)))));
    ShowAmount(CurrAmmoAmountText, ammo);
}

}  // namespace Game::Shop
