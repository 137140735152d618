/*
 * Builds the shop's tabs and item buttons, searches them and reacts to the player's choices.
 * GenerateUI creates the scene objects and empties ShopStuff; FillShopStuffDictionary must run
 * afterwards to index them as item type, tab, then buttons, because the lookups by id, level, VIP
 * level and parameters read that index and not the scene. ChangeCategory and SelectItem keep the
 * open tab and the selected button as shared state, and JumpTo joins a search to both.
 */
#include "game/economy/shop/ShopManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rectangle.h"
#include "game/combat/kinds/AmmoTypes.h"
#include "game/combat/weapons/Weapon.h"
#include "game/economy/items/GameItemAmmo.h"
#include "game/economy/items/GameItemSkin.h"
#include "game/economy/items/GameItemWeapon.h"
#include "game/economy/items/ItemsManager.h"
#include "game/economy/preview/PreviewManager.h"
#include "game/economy/shop/BuyButtonView.h"
#include "game/economy/shop/ShopCategory.h"
#include "game/economy/shop/ShopItem.h"
#include "game/economy/shop/ShopText.h"
#include "game/economy/slot_dialogs/ShopDialogPanel.h"
#include "game/foundation/library/ExtensionMethods.h"
#include "game/ui/styling/PaletteColor.h"

using namespace Engine;
using Game::Items::GameItem;
using Game::Items::GameItemAmmo;
using Game::Items::GameItemWeapon;
using Game::Items::ItemsManager;
using Game::Items::ItemsTypes;
using Game::UI::BuyButtonView;
using Game::Weapons::AmmoTypes;

namespace Game::Shop {

namespace {

/// Where a category's container keeps its item buttons.
constexpr const char* ContentPath = "Viewport/Content";

// The scale is set after the copy has its parent, so the copy ends at local scale one whatever
// scale the blank carried.
Ref<SceneObject> CopyBlank(Ref<SceneObject> blank, Ref<SceneObject> parent, const GameItem& item) {
    const auto copy = Instantiate(blank, parent);
    copy->SetName(item.Object().Name());
    copy->SetLocalScale(Vec3::One);
    return copy;
}

}  // namespace

std::vector<Ref<ShopCategory>> ShopManager::GetShopCategores() const {
    std::vector<Ref<ShopCategory>> found;
    for (const auto& [type, categories] : ShopStuff) {
        for (const auto& [category, buttons] : categories) found.push_back(category);
    }
    return found;
}

// Builds a new vector on each call, so the two level filters below walk the whole shop even when
// few buttons match.
std::vector<Ref<ShopItem>> ShopManager::AllShopItems() const {
    std::vector<Ref<ShopItem>> found;
    for (const auto& [type, categories] : ShopStuff) {
        for (const auto& [category, buttons] : categories) found.insert(found.end(), buttons.begin(), buttons.end());
    }
    return found;
}

// Matches are appended without clearing the vector, so a caller can gather several levels in one
// list, but a reused vector keeps its old entries. The level must be equal: a button for level 5
// is not returned for level 6.
void ShopManager::GetShopItemsByLevel(std::vector<Ref<ShopItem>>& items, int playerLvl) const {
    for (const auto& button : AllShopItems()) {
        if (button->GameItem->ShopVariables.playerLvl == playerLvl) items.push_back(button);
    }
}

void ShopManager::GetShopItemsByVip(std::vector<Ref<ShopItem>>& items, int vipLevel) const {
    for (const auto& button : AllShopItems()) {
        if (button->GameItem->ShopVariables.VipLvl == vipLevel) items.push_back(button);
    }
}

// Both outputs are reset first, so a failed search leaves them null instead of holding an earlier
// result. If two buttons shared an id, the first in index order would win.
bool ShopManager::GetShopItem(int id, Ref<ShopItem>& item, Ref<ShopCategory>& category) const {
    item = nullptr;
    category = nullptr;
    for (const auto& [type, categories] : ShopStuff) {
        for (const auto& [tab, buttons] : categories) {
            const auto found = std::ranges::find(buttons, id, [](const auto& button) { return button->GameItem->ID; });
            if (found == buttons.end()) continue;
            item = *found;
            category = tab;
            return true;
        }
    }
    return false;
}

// Returns the first button of the given type that passes both the kind test and the parameter
// comparison, along with its tab. Callers can test either the returned item or the outputs, since
// all of them are null on failure.
Ref<GameItem> ShopManager::FindItem(ItemsTypes itemType, KindTest isWanted, const Items::ItemParameters& parameters,
                                    Ref<ShopCategory>& category, Ref<ShopItem>& item) const {
    item = nullptr;
    category = nullptr;
    // The method is const and cannot insert a missing type, and at() would throw for one, so
    // absence is checked beforehand.
    if (!ShopStuff.contains(itemType)) return nullptr;
    for (const auto& [tab, buttons] : ShopStuff.at(itemType)) {
        for (const auto& button : buttons) {
            if (!isWanted(*button->GameItem) || !button->GameItem->SameParametrWithOther(parameters)) continue;
            item = button;
            category = tab;
            return button->GameItem;
        }
    }
    return nullptr;
}

Ref<ShopCategory> ShopManager::GetFirstCategory() const {
    // A tab that is hidden, as while a job leads the way to one other tab, is not opened.
    return Links.Categories->GetComponentInChildren<ShopCategory>();
}

// Inactive buttons are included because the container of a tab that is not open is itself
// inactive.
Ref<ShopItem> ShopManager::GetFirstItemInCategory(Ref<ShopCategory> category) const {
    return category->Container->GetComponentInChildren<ShopItem>(Inactive::Include);
}

// The opening event is raised before a tab is chosen. With no visible tab the active category
// stays as it was.
void ShopManager::Enable() {
    ShopOpeningEvent.Raise();
    if (const auto first = GetFirstCategory()) ChangeCategory(first);
}

void ShopManager::Disable() {
    ShopCloseningEvent.Raise();
}

// The old tab is closed before the new one is opened. Choosing the tab that is already active
// therefore ends with it shown; in the reverse order it would hide itself.
void ShopManager::ChangeCategory(Ref<ShopCategory> category) {
    if (activeCategory) {
        activeCategory->Container->SetActive(false);
        activeCategory->SetActivate(false);
    }
    category->Container->SetActive(true);
    activeCategory = category;
    category->SetActivate(true);
}

void ShopManager::SelectItem(Ref<ShopItem> item) {
    // Compared before currentSelectedItem is overwritten below, otherwise every tap would look
    // like a repeated one.
    const bool again = item == currentSelectedItem;
    const auto goods = item->GameItem;
    // The old button is switched off before the new one is switched on, so a repeated tap leaves
    // the button highlighted.
    if (currentSelectedItem) currentSelectedItem->SetActivate(false);
    currentSelectedItem = item;
    item->SetActivate(true);
    goods->UpdateItem();

    // A second tap on a skin takes it off the dummy again.
    const bool showOrigin = again && selected && goods.Is<GameItemSkin>();
    // For a skin, the first tap gives showOrigin false and selected true, the second gives true
    // and false, and a third on the same button shows the skin again. For other goods selected is
    // always true here.
    selected = !showOrigin;
    if (const auto preview = PreviewManager::Instance()) preview->ShowItem(item, showOrigin);

    // Cleared first, so goods that use no ammo do not keep the ammo button of a weapon chosen
    // earlier.
    currentSelectedAmmoItem = nullptr;
    if (const auto weapon = goods.As<GameItemWeapon>(); weapon && weapon->Weapon->AmmoType != AmmoTypes::None) {
        Ref<ShopCategory> ammoCategory;
        // The weapon's ammo type is the search parameter. The matching button goes into
        // currentSelectedAmmoItem, and the tab found with it is not needed.
        GetShopItemByType<GameItemAmmo>(ItemsTypes::PatronContainer, {weapon->Weapon->AmmoType}, ammoCategory,
                                        currentSelectedAmmoItem);
    }

    if (ShowDebug) Log::Info("item selected {0}", item->Object().Name());
    // Goods with a price of 0 are handed over on selection, without a press of the buy button, as
    // long as they are still available.
    if (goods->ShopVariables.price == 0 && ItemAvailableForBuy(goods)) Give(goods, false);
}

// Without ammo the parameter list stays empty. A search that finds nothing leaves the open tab and
// the selection untouched; otherwise the tab is opened first, so the button's container is active
// by the time it is selected.
void ShopManager::JumpTo(ItemsTypes itemType, KindTest isWanted, Ref<GameItemAmmo> ammo) {
    Items::ItemParameters parameters;
    if (ammo) parameters.emplace_back(ammo->AmmoType);
    Ref<ShopCategory> category;
    Ref<ShopItem> button;
    const auto found = FindItem(itemType, isWanted, parameters, category, button);
    Log::Info("itemsTypes: {}", found ? found->Object().Name() : "");
    if (!found) return;
    ChangeCategory(category);
    SelectItem(button);
}

// An unavailable item hides the button, and its contents are then left alone.
void ShopManager::ManageBuyButton(Ref<BuyButtonView> buyButton, Ref<ShopItem> shopItem) {
    const auto item = shopItem->GameItem;
    const bool available = ItemAvailableForBuy(item);
    buyButton->Object().SetActive(available);
    if (!available) return;
    buyButton->ShowItem(item);
    // The two colours are independent: the price shows whether the player can afford the item, the
    // currency shows gems or money. A gem item that is too expensive gets NotAvailablePriceColor
    // on its price and still GemColor on its currency.
    buyButton->SetPriceColor(
        (EnoughMoneyToBuyItem(item) ? ShopIcons.AvailablePriceColor : ShopIcons.NotAvailablePriceColor)->Color());
    buyButton->SetCurrencyColor((item->ShopVariables.gemPrice ? ShopIcons.GemColor : ShopIcons.MoneyColor)->Color());
}

void ShopManager::ManageEquipButton(bool interactable, bool alreadyEquiped) {
    ShopText::Show(Links.EquipButtonLabel, ShopText::Translate(alreadyEquiped ? ShopIcons.Unequip : ShopIcons.Equip));
    // A button that is not interactable is hidden altogether instead of being greyed out.
    Links.EquipButton->SetActive(interactable);
}

// Opens the first panel whose DialogPanelTypes contains the item's type. A type without a panel
// opens nothing, and the placeholder stays as it was.
void ShopManager::OpenDialogPanel(Ref<GameItem> item) {
    const auto dialog = std::ranges::find_if(
        Links.DialogPanelPrefabs, [&](const auto& panel) { return Contains(panel->DialogPanelTypes, item->Type); });
    if (dialog == Links.DialogPanelPrefabs.end()) return;
    Links.DialogPanelPlaceholder->SetActive(true);
    // Must be set before UpdateDialogPanel, which works on the current panel and does nothing
    // without one.
    currDialogPanel = *dialog;
    currDialogPanel->Object().SetActive(true);
    UpdateDialogPanel(item);
}

void ShopManager::UpdateDialogPanel(Ref<GameItem> item) {
    if (currDialogPanel) currDialogPanel->UpdatePanel(item);
}

// May be called with no panel open; the placeholder is hidden in either case.
void ShopManager::CloseDialogPanel() {
    if (currDialogPanel) currDialogPanel->Object().SetActive(false);
    currDialogPanel = nullptr;
    Links.DialogPanelPlaceholder->SetActive(false);
}

void ShopManager::GenerateUI() {
    // At once, so that a search that follows finds only the new tabs.
    for (const auto& holder : {Links.Categories, Links.Elements}) {
        for (const auto& child : holder->Children()) DestroyNow(child);
    }
    // The index still refers to the tabs and buttons destroyed above, so it is emptied before new
    // ones are made.
    ShopStuff.clear();
    for (const auto& [id, item] : ItemsManager::Instance()->AssembleGameitems()) {
        // Only visible divisions start a tab here; ordinary goods are added by CreateCategory from
        // below their division.
        if (item->ShopVariables.isDivision && !item->ShopVariables.HideInShop) CreateCategory(item);
    }
    Log::Info("Shop UI is generated");
}

void ShopManager::CreateCategory(Ref<GameItem> division) {
    const auto category = CopyBlank(BlankCategory, Links.Categories, *division)->GetComponent<ShopCategory>();
    category->Container = CopyBlank(BlankContainer, Links.Elements, *division);
    category->Setup(division);

    const auto content = category->Container->FindChild(ContentPath);
    for (const auto& item : division->GetComponentsInChildren<GameItem>()) {
        // Divisions get no button, since GenerateUI gives the visible ones a tab, and hidden goods
        // are left out.
        if (item->ShopVariables.isDivision || item->ShopVariables.HideInShop) continue;
        CopyBlank(BlankElement, content, *item)->GetComponent<ShopItem>()->Setup(item);
    }
}

// Reads the tabs back from the scene, including inactive ones, and replaces the button list stored
// for each. Entries of tabs no longer in the scene are not removed here; GenerateUI clears them.
void ShopManager::FillShopStuffDictionary() {
    for (const auto& category : Links.Categories->GetComponentsInChildren<ShopCategory>(Inactive::Include)) {
        ShopStuff[category->GameItem->Type][category] =
            category->Container->GetComponentsInChildren<ShopItem>(Inactive::Include);
    }
}

void ShopManager::FixPanelRect(Ref<SceneObject> target) {
    const auto rectangle = target->GetComponent<Gui::Rectangle>();
    // Without a Rectangle the target is left entirely alone, its scale included.
    if (!rectangle) return;
    target->SetLocalScale(Vec3::One);
    rectangle->SetPivot(Gui::At::Centre);
    rectangle->Stretch();
}

void ShopManager::ClearPlaceholder(Ref<SceneObject> placeholder) {
    ExtensionMethods::DestroyChildrens(placeholder);
}

// Gives the topmost object of the target's hierarchy, which need not be its direct parent.
Ref<SceneObject> ShopManager::getProtoParent(Ref<SceneObject> target) {
    return target->Root();
}

}  // namespace Game::Shop
