/*
 * Groups the sprites, palette colours and label keys of the shops in one struct, which ShopManager
 * holds and views such as BuyButtonView read through it.
 */
#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace Velmo::CustomizableUI {
class PaletteColor;
}

namespace Game::Shop {

/// The pictures, colours and label keys that the shops share.
struct ShopIcons {
    // BuyButtonView shows this for items without the gemPrice flag, and Gems for those with it.
    Engine::Ref<Engine::Sprite> Money;
    Engine::Ref<Engine::Sprite> Gems;
    Engine::Ref<Velmo::CustomizableUI::PaletteColor> MoneyColor;
    Engine::Ref<Velmo::CustomizableUI::PaletteColor> GemColor;
    std::string Equip = "EQUIP";
    std::string Unequip = "UNEQUIP";
    Engine::Ref<Engine::Sprite> LockedSlotSprite;
    Engine::Ref<Velmo::CustomizableUI::PaletteColor> AvailablePriceColor;
    Engine::Ref<Velmo::CustomizableUI::PaletteColor> NotAvailablePriceColor;
};

}  // namespace Game::Shop
