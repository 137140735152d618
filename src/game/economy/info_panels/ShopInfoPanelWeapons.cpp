/*
 * Shows a weapon's figures beside bars scaled for comparison, and the ammunition it uses. ShowInfo
 * reads the weapon template, writes the labels, sets the ranges and stores two targets that
 * EachFrame eases the bars towards. Damage has a fixed scale, while attack speed is measured
 * against the fastest weapon in the catalogue. The ammunition part looks up the matching shop
 * entry for its icon and owned count.
 */
#include "game/economy/info_panels/ShopInfoPanelWeapons.h"

#include <algorithm>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/system/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/combat/weapons/Weapon.h"
#include "game/economy/items/GameItem.h"
#include "game/economy/items/GameItemAmmo.h"
#include "game/economy/items/GameItemWeapon.h"
#include "game/economy/items/ItemsManager.h"
#include "game/economy/items/ItemsTypes.h"
#include "game/economy/shop/ShopCategory.h"
#include "game/economy/shop/ShopItem.h"
#include "game/economy/shop/ShopManager.h"
#include "game/economy/shop/ShopText.h"
#include "game/foundation/library/StringUtils.h"

using namespace Engine;
using Game::Items::GameItem;
using Game::Items::GameItemAmmo;
using Game::Items::GameItemWeapon;
using Game::Items::ItemsManager;
using Game::Items::ItemsTypes;
using Game::Weapons::AmmoTypes;

namespace Game::Shop {

namespace {

/// The templates have not started, so a weapon whose delay comes to it on starting (every close weapon) reads that.
float AttacksPerSecond(const Weapons::Weapon& weapon) {
    // A delay of 0.25 s gives 4 attacks per second, so a longer bar means a faster weapon.
    return 1 / weapon.StartingAttackDelay();
}

/// The highest value among the catalogue's weapons, which fills a bar.
float Best(float (*measure)(const Weapons::Weapon&)) {
    float best = 0;
    for (const auto& item : ItemsManager::Instance()->AllItems()) {
        const auto weapon = item.As<GameItemWeapon>();
        // Entries that are not weapons or have no template are skipped; if none is left, the
        // result is 0.
        if (weapon && weapon->Weapon) best = std::max(best, measure(*weapon->Weapon));
    }
    return best;
}

// A template, because damage types and ammunition types are separate enums that need the same
// treatment.
template <class Kind>
std::string KindName(Kind kind) {
    return ShopText::Heading(Text::ToUpper(EnumName(kind)));
}

}  // namespace

void ShopInfoPanelWeapons::ShowInfo(Ref<GameItem> incItem) {
    ExpandableInfoPanel::ShowInfo(incItem);
    const auto item = incItem.As<GameItemWeapon>();
    // Returns before the targets change, so the bars stay with the last weapon.
    if (!item) {
        Log::Warning("Пытался показать инфо оружия для неизвестного типа предмета.");
        return;
    }
    const auto& weapon = *item->Weapon;
    damage = std::min(weapon.Damage, GameItemWeapon::maxDamage);
    DamageSlider->SetRange(0, GameItemWeapon::maxDamage);
    // The figure reads as the bar does: a weapon stronger than the scale shows its top.
    damageText->Text = Text::Shortest(damage);
    // The bar shows the rate but the label below it shows the delay: 0.5 s between attacks fills
    // the bar as 2 and reads 0.50s.
    attackSpeed = AttacksPerSecond(weapon);
    AttackSpeedSlider->SetRange(0, Best(AttacksPerSecond));
    reloadText->Text = Text::Number(weapon.StartingAttackDelay(), "0.00") + "s";
    // The setting is a fraction, so 0.125 is shown as 12.5%.
    ShopText::Show(DefenceIgnorenceText,
                   ShopText::Fact("Defence Ignorance: ", Text::Number(weapon.DefenceIgnorence * 100, "0.##") + "%"));
    ShopText::Show(DamageTypeText, ShopText::Fact("Damage Type: ", KindName(weapon.WeaponDamageType)));
    // A panel without this container skips the ammunition part altogether.
    if (AmmoTypeContainer) ShowAmmunition(weapon.AmmoType);
}

void ShopInfoPanelWeapons::ShowAmmunition(AmmoTypes type) {
    const auto shop = ShopManager::Instance();
    Ref<ShopCategory> category;
    Ref<ShopItem> button;
    // The lookup matches the type against GameItemAmmo's own parameter test and hands back the
    // entry's category through the reference. The button is required by the call but not used
    // here.
    const auto ammo = shop->GetShopItemByType<GameItemAmmo>(ItemsTypes::PatronContainer, {type}, category, button);
    // A weapon without ammunition hides the whole container, while a type that the shop does not
    // sell hides only the count.
    AmmoTypeContainer->SetActive(type != AmmoTypes::None);
    ShopText::Show(AmmoTypeText, ShopText::Fact("AmmoType: ", KindName(type)));
    m_AmmoCount->SetActive(ammo != nullptr);
    // The category is read only after an entry has been found.
    if (!ammo) return;
    m_AmmoIcon->Sprite = category->GameItem->ShopVariables.ItemIcon;
    m_AmmoCountLabel->Text = StringUtils::addDotMoney(shop->OwnedCount(ammo));
}

void ShopInfoPanelWeapons::EachFrame() {
    EaseBar(DamageSlider, damage);
    EaseBar(AttackSpeedSlider, attackSpeed);
    ExpandableInfoPanel::EachFrame();
}

}  // namespace Game::Shop
