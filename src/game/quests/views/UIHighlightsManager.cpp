/*
 * Points the player to one shop item by moving a highlight over the next thing to press.
 * SetTargetItem looks up the item and its category and narrows the category list; EachFrame then
 * compares the shop's selection with that target and picks the highlight. The remaining methods
 * switch single highlights on or off.
 */
#include "game/quests/views/UIHighlightsManager.h"

#include "game/economy/items/GameItem.h"
#include "game/economy/items/ItemsTypes.h"
#include "game/economy/shop/ShopCategory.h"
#include "game/economy/shop/ShopItem.h"
#include "game/economy/shop/ShopManager.h"

using namespace Engine;
using Game::Items::GameItem;
using Game::Items::ItemsTypes;
using Game::Shop::ShopManager;

namespace Game::GlobalComponent::Qwest {

Ref<UIHighlightsManager> UIHighlightsManager::Instance() {
    return instance;
}

void UIHighlightsManager::SetTargetItem(Ref<GameItem> item) {
    const auto shop = ShopManager::Instance();
    // Without a shop the previous target stays as it was.
    if (!shop) return;
    // Cleared first, so that a lookup that fills in nothing cannot leave the old target behind.
    m_TargetShopItem = nullptr;
    m_TargetShopCategory = nullptr;
    if (item) shop->GetShopItem(item->ID, m_TargetShopItem, m_TargetShopCategory);
    for (const auto& category : shop->GetShopCategores()) {
        const ItemsTypes type = category->GameItem->Type;
        // No item brings all categories back; with one, its own category stays visible beside
        // those of type Bonus and Money.
        category->Object().SetActive(!item || category == m_TargetShopCategory || type == ItemsTypes::Bonus ||
                                     type == ItemsTypes::Money);
        // Closes the open lists too, so the player starts from the category buttons.
        if (item) category->Container->SetActive(false);
    }
}

void UIHighlightsManager::ActivateShopButtonsHighlights(bool value) {
    for (const auto& highlight : m_ShopButtons) highlight->SetActive(value);
}

void UIHighlightsManager::ActivateExitShopButtonsHighlights(bool value) {
    m_ExitShopButton->SetActive(value);
}

void UIHighlightsManager::ActivateBuyShopButtonsHighlights(bool value) {
    m_BuyShopButton->SetActive(value);
}

void UIHighlightsManager::ActivateDinamicHighLight(bool value) {
    m_DinamicHighLights->SetActive(value);
}

void UIHighlightsManager::SetPositionDinamicHighLight(Vec3 position) {
    m_DinamicHighLights->SetPosition(position);
}

void UIHighlightsManager::WhenAwake() {
    instance = this;
}

void UIHighlightsManager::WhenDestroyed() {
    // A newer component may have taken the place already, and its reference must survive this
    // one's end.
    if (instance == this) instance = nullptr;
}

void UIHighlightsManager::EachFrame() {
    // With no target, shop stays null, which makes guiding and arrived false and turns both
    // highlights off.
    const auto shop = m_TargetShopItem ? ShopManager::Instance() : nullptr;
    const bool guiding = shop && shop->CurrentSelectedItem() && shop->Links.Categories->IsActiveInScene();
    const bool arrived = guiding && shop->CurrentSelectedItem()->GameItem->ID == m_TargetShopItem->GameItem->ID;
    ActivateBuyShopButtonsHighlights(arrived);
    ActivateDinamicHighLight(guiding && !arrived);
    if (!guiding || arrived) return;
    const bool inCategory = shop->ActiveCategory() == m_TargetShopCategory;
    // Two stages: first the category button, then, once that category is open, the first child of
    // the item's own object.
    SetPositionDinamicHighLight(inCategory ? m_TargetShopItem->Object().Child(0)->Position()
                                           : m_TargetShopCategory->Object().Position());
}

}  // namespace Game::GlobalComponent::Qwest
