/*
 * Runs the shop screen: opening and closing, the item list, the selected entry's buttons and
 * details, purchases, reward videos, equipping and vehicle paint. The selectItem variable is the
 * hub: listing a sub-tab, buying, watching and equipping all end by setting or raising it, and
 * SelectItem then rebuilds the view from current ownership and cool-down. ShowShop stops the clock
 * and automatic physics and blocks input; FinishClosing undoes all three, with activeShop keeping
 * the two in balance. In between, EachFrame steps the room's physics on unscaled time.
 */
#include "game/economy/shop_screen/ShopPanel.h"

#include <algorithm>
#include <utility>

#include "engine/core/Containers.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/system/DateTime.h"
#include "engine/system/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/ScrollView.h"
#include "game/combat/ammo/AmmoManager.h"
#include "game/combat/ammo/JointAmmoContainer.h"
#include "game/combat/weapons/Weapon.h"
#include "game/economy/equipment/StuffManager.h"
#include "game/economy/info_panels/ShopInfoPanel.h"
#include "game/economy/items/CatalogItem.h"
#include "game/economy/items/GameItem.h"
#include "game/economy/items/GameItemAmmo.h"
#include "game/economy/items/GameItemClothes.h"
#include "game/economy/items/GameItemVehicle.h"
#include "game/economy/items/GameItemWeapon.h"
#include "game/economy/items/ItemsManager.h"
#include "game/economy/items/ItemsTypes.h"
#include "game/economy/shop/ShopManager.h"
#include "game/economy/shop/ShopText.h"
#include "game/economy/shop_screen/BoxCatalogVehicle.h"
#include "game/economy/shop_screen/RoomShop.h"
#include "game/economy/shop_screen/ShopContainer.h"
#include "game/economy/slot_dialogs/WeaponDialogPanel.h"
#include "game/foundation/library/StringUtils.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/foundation/settings/PanelSetting.h"
#include "game/npc/fighting/ActionType.h"
#include "game/player/body/PlayerManager.h"
#include "game/player/interaction/ChangeCatalogVehicle.h"
#include "game/player/progress/PlayerDataVariable.h"
#include "game/player/progress/PlayerInfoManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/AppEventTracker.h"
#include "game/services/analytics/Tracker.h"
#include "game/ui/hud/HUDManager.h"
#include "game/ui/kit/OmbrixGroupTabKanvi.h"
#include "game/ui/kit/UIElement.h"
#include "game/ui/state/GlobalStateGUI.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "packages/events/AssetEvent.h"
#include "packages/events/Bus.h"
#include "packages/events/Variable.h"
#include "packages/save_file/SaveFile.h"
#include "packages/services/Analytics.h"
#include "packages/tween/Tween.h"
#include "packages/tween/TweenPlayer.h"
#include "packages/virtual_camera/Brain.h"

using namespace Engine;
using Analytics::Tracker;
using Game::Character::ChangeCatalogVehicle;
using Game::Character::PlayerInfoManager;
using Game::Character::CharacterController::PlayerManager;
using Game::Enemy::ActionType;
using Game::Items::CatalogItem;
using Game::Items::GameItem;
using Game::Items::GameItemVehicle;
using Game::Items::GameItemWeapon;
using Game::Items::ItemsManager;
using Game::Items::ItemsTypes;
using Game::Items::StuffManager;
using Game::Shop::ShopInfoPanel;
using Game::Shop::ShopManager;
using OmbrixEngine::UI::BaseBox;
using OmbrixEngine::UI::UIElement;

namespace Kr::Scripts {

namespace {

using ActionType = Analytics::Feature_SHOP::ACTION_TYPE;
using Payment = Analytics::Feature_SHOP::TYPE;
using Paints = std::vector<ShopPanel::VehicleSave>;

constexpr float PhysicsStep = 0.02f;  // Seconds.
constexpr float ZoomTime = 0.7f;      // Seconds.
constexpr const char* ZoomTweenId = "Camera";
constexpr float ListEnd = 0.1f;  // The scroll position below which the list counts as read.
constexpr double DaysBeforeRating = 1.0;

void ShowWidget(Ref<Component> widget, bool shown) {
    widget->Object().SetActive(shown);
}

/// Through the list's panel, when it has one.
void ShowList(Ref<Component> list, bool shown) {
    if (const auto panel = list->GetComponent<UIElement>()) {
        panel->ToggleValue(shown);
        // Hiding is left to the panel, so the object is not deactivated here; showing goes on to
        // activate the object too.
        if (!shown) return;
    }
    ShowWidget(list, shown);
}

bool IsShown(Ref<Component> widget) {
    return widget->Object().IsActive();
}

void SetCaption(Ref<Gui::Button> button, const std::string& text) {
    button->GetComponentInChildren<Gui::Label>(Inactive::Include)->Text = text;
}

// The tabs are read at the time of the call, so the closing event of a long video names the tabs
// open by then.
void TrackPurchase(const GameItem& item, Payment payment, ActionType action) {
    AppEventTracker::Push_Purchase(ShopPanel::tabSelect.Value(), ShopPanel::subTabSelect.Value(),
                                   item.ShopVariables.Name, payment, action, 0);
}

/// A new gun comes with a stack of ammunition, unless there is half a stack already.
void TopUpAmmunition(Ref<GameItem> item) {
    const auto weapon = item.As<GameItemWeapon>();
    if (!weapon) return;
    const auto ammo = AmmoManager::Instance();
    const auto reserve = ammo->GetContainer(weapon->Weapon->AmmoType);
    // Doubling the count avoids the rounding of an integer half: with a stack of 25, 12 rounds
    // give 24 and earn a stack, while 13 give 26 and do not. Weapons without a reserve are
    // skipped.
    if (reserve && reserve->AmmoCount() * 2 < reserve->GameItemAmmo->ShopVariables.PerStackAmount)
        ammo->AddAmmo(weapon->Weapon->AmmoType);
}

int SavedPaint(const GameItemVehicle& vehicle) {
    const auto paints = SaveFile::Load<Paints>(ShopPanel::VehiclesKey);
    const auto found = std::ranges::find(paints, vehicle.ID, &ShopPanel::VehicleSave::id);
    // A vehicle whose paint was never kept has no record and shows its default.
    return found == paints.end() ? vehicle.defaultCatalog : found->selectCatalog;
}

void ZoomTo(float fieldOfView) {
    const auto mainCamera = Camera::Main();
    const auto brain = mainCamera ? mainCamera->GetComponent<VirtualCameras::Brain>() : nullptr;
    // During a blend the zoom is skipped, not postponed.
    if (!brain || brain->IsBlending() || !brain->LiveCamera()) return;
    const auto camera = brain->LiveCamera();
    // The running zoom is stopped first and the new one starts from the current field of view, so
    // quick changes of selection neither fight over the camera nor make it jump.
    Tween::StopId(ZoomTweenId);
    Tween::FromTo(
        camera, [camera](float value) { camera->FieldOfView = value; }, camera->FieldOfView, fieldOfView, ZoomTime)
        .Easing(Tween::Ease::OutExponential)
        .Id(ZoomTweenId);
}

}  // namespace

void ShopPanel::WhenAwake() {
    instance = this;
    BaseBox::WhenAwake();
}

void ShopPanel::WhenEnabled() {
    showShopEvent->Add(this, &ShopPanel::ShowShop);
    selectItem->Add(this, &ShopPanel::SelectItem);
    previewModel->Add(this, &ShopPanel::PreviewModel);
    selectCatalogIndex->Add(this, &ShopPanel::SelectCatalog);
}

// Mirrors WhenEnabled; a listener added there must be removed here, or it would be registered
// again on the next enabling.
void ShopPanel::WhenDisabled() {
    showShopEvent->RemoveAll(this);
    selectItem->RemoveAll(this);
    previewModel->RemoveAll(this);
    selectCatalogIndex->RemoveAll(this);
}

void ShopPanel::EachFrame() {
    if (!activeShop) return;
    StepPhysics();
    // CountCoolDown uses the selection without checking it, so it is checked here.
    if (btnCoolDown->Object().IsActiveInScene() && Selected()) CountCoolDown();
    // The arrow hints at more entries below. With content 900 high in a viewport of 600 it shows
    // at position 0.4 and hides at 0.05; a list that fits its viewport does not show it.
    arrowIcon->SetActive(tabSelect.Value() != PackageTab && scrollItem->NormalizedPosition().y > ListEnd &&
                         scrollItem->Content->Height() > scrollItem->Viewport()->Height());
}

/// Only the room moves: the city stands frozen with the clock, cars and all, until the shop closes.
void ShopPanel::StepPhysics() {
    if (!room) room = FindInScenes<RoomShop>(Inactive::Include);
    // Whole steps are taken and the rest is carried over: from an empty timer, a frame of 0.05 s
    // gives two steps and leaves 0.01 s. The timer is drained even without a room, so no backlog
    // builds up.
    for (timer += Time::UnscaledDelta(); timer >= PhysicsStep; timer -= PhysicsStep) {
        if (room) Physics::Step(PhysicsStep, room->Object());
    }
}

void ShopPanel::CountCoolDown() {
    const double remaining = ShopManager::Instance()->GetCoolDownTime(Selected()->ID);
    // The fraction is dropped, so during the last second the caption already reads zero while the
    // button still waits.
    SetCaption(btnCoolDown, StringUtils::ConvertSecondsToTimeString(Math::TruncateToInt(remaining)));
    // Once the time is up the buttons swap without raising the selection; with btnCoolDown hidden,
    // EachFrame stops calling this.
    if (remaining > 0) return;
    ShowWidget(btnCoolDown, false);
    ShowWidget(btnAds, true);
}

void ShopPanel::ShowShop() {
    // A second call while open would raise blockInput twice, though closing releases it once.
    if (activeShop) return;
    HideAllBoxInfo();
    buyCount = 0;
    // Cleared silently, so listeners do not react to an empty selection while the screen is still
    // opening.
    selectItem->SetSilently(nullptr);
    activeShop = true;
    using From = Analytics::Feature_SHOP::FROM;
    _openShopFrom = HUDManager::GlobalStateGUI() == GlobalStateGUI::HOME ? From::_main_menu : From::_in_game;
    AppEventTracker::Push_ShopOpenEvent();
    container->Show();
    Physics::SetStepsAutomatically(false);
    Time::SetScale(0);
    ++GlobalVariables::blockInput;
}

void ShopPanel::Close() {
    if (!activeShop) return;
    const DateTime now = WallClock::Now();
    // Without a stored first day the default is now, which gives zero days and no request. One
    // purchase begun and a first day 36 hours ago give 1.5 days, so the rating request takes the
    // place of the ad.
    if (buyCount > 0 && (now - SaveFile::Load("FirstDay", now)).TotalDays() > DaysBeforeRating) {
        if (const auto askForRating = GlobalVariables::Instance()->openRateBoxEvent) askForRating->Raise();
        FinishClosing();
    } else if (AdsManager::instance) {
        // The shop stays open, with the clock stopped, until the ad's callback closes it.
        AdsManager::instance->ShowAdUnit(Guarded(this, [this] { FinishClosing(); }), "FA_CloseShop");
    } else {
        FinishClosing();
    }
    Analytics::Tracker::LogEvent(Analytics::Feature_SHOP{.action_type = ActionType::_end});
}

void ShopPanel::FinishClosing() {
    // Tests and clears the flag in one go, so a repeated callback cannot release the input block a
    // second time.
    if (!std::exchange(activeShop, false)) return;
    container->Close();
    Time::SetScale(1);
    Physics::SetStepsAutomatically(true);
    Time::SetStepLength(PanelSetting::fixedDeltaTime());
    GlobalVariables::ReleaseInputBlock();
}

void ShopPanel::ChooseShopCategory(int index) {
    ShowList(boxCatalogVehicle, false);
    ShowWidget(requireLevel, false);
    // Set before any list is filled, because ShowButtons and the tracking calls read the current
    // tab.
    tabSelect.SetValue(index);
    // Tabs without sub-tabs have an empty entry, which is why each one is tested.
    for (int tab = 0; tab < SizeOf(subTab); ++tab) {
        if (subTab[tab]) ShowWidget(subTab[tab], tab == index);
    }
    index == PackageTab ? ShowPackages() : ShowList(shopTabPackage, false);
    AppEventTracker::Push_ClickTabOpenEvent(index);
    if (index >= 0 && index < SizeOf(subTab) && subTab[index]) StartRoutine(ChangeTab(subTab[index]));
}

void ShopPanel::ShowPackages() {
    auto packages = ItemsManager::Instance()->GetComponentsInChildren<GameItem>();
    std::erase_if(packages, [](const auto& item) { return !item->ShopVariables.packageTab; });
    shopTabPackage->SetDataSource(packages);
    // Empties the ordinary item list, since packages are shown in shopTabPackage.
    SetDataSource({});
    ShowList(shopTabPackage, true);
    boxInfo->Close();
    // Packages are bought by clicking their entry, through ClickItem, so the shared buttons are
    // put away.
    for (const auto& button : {btnEquip, btnBuy, btnCoolDown, btnAds, btnWatchChooseCatalog}) ShowWidget(button, false);
}

Routine ShopPanel::ChangeTab(Ref<OmbrixGroupTabKanvi> tab) {
    co_await NextFrame();
    // Another main tab may have been chosen during the frame's wait; a hidden group must not then
    // replace that tab's list.
    if (IsShown(tab)) tab->changeTab(0, true);
}

void ShopPanel::SetIndexTabCloth(int index) {
    // The index is a position in clothesTab, and at() rejects one outside it, so the sub-tab
    // buttons must match that list in order and number. The weapon and vehicle versions work the
    // same way.
    const auto wanted = GlobalVariables::Instance()->clothesTab.at(index);
    ListSubTab(index, [wanted](Ref<GameItem> item) {
        const auto clothes = item.As<GameItemClothes>();
        return item->Type == ItemsTypes::Clothes && clothes && clothes->clothesType == wanted;
    });
}

void ShopPanel::SetIndexTabWeapon(int index) {
    const auto wanted = GlobalVariables::Instance()->weaponTypeOrder.at(index);
    ListSubTab(index, [wanted](Ref<GameItem> item) {
        const auto weapon = item.As<GameItemWeapon>();
        return item->Type == ItemsTypes::Weapon && weapon && weapon->Weapon && weapon->Weapon->Type == wanted;
    });
}

void ShopPanel::SetIndexTabVehicle(int index) {
    const auto wanted = GlobalVariables::Instance()->VehicleTab.at(index);
    ListSubTab(index, [wanted](Ref<GameItem> item) {
        const auto vehicle = item.As<GameItemVehicle>();
        // An item without a prefab has no type to compare and is left out of the list.
        const auto model = vehicle ? vehicle->VehiclePrefab : nullptr;
        return item->Type == ItemsTypes::Vehicle && model && model->vehicleTypeAnimation == wanted;
    });
}

void ShopPanel::ListSubTab(int index, const std::function<bool(Ref<GameItem>)>& belongs) {
    subTabSelect.SetValue(index);
    std::vector<Ref<GameItem>> listed;
    Ref<GameItem> toSelect;
    for (const auto& [id, item] : ItemsManager::Instance()->Items()) {
        if (item->ShopVariables.HideInShop || !belongs(item)) continue;
        listed.push_back(item);
        // The first listed item is the fallback and an equipped one replaces it. Of A, B and C
        // with B equipped, B is selected; if C is equipped as well, the later C wins.
        if (!toSelect || StuffManager::AlredyEquiped(item)) toSelect = item;
    }
    SetDataSource(listed);
    // The list is filled first, so that listeners to the selection meet the new cells. An empty
    // list clears the selection.
    selectItem->SetValue(toSelect ? &toSelect->Object() : nullptr);
    AppEventTracker::Push_ClickSubTabOpenEvent(tabSelect.Value(), index);
}

Ref<GameItem> ShopPanel::Selected() const {
    return selectItem->Value() ? selectItem->Value()->GetComponent<GameItem>() : nullptr;
}

void ShopPanel::SelectItem() {
    const auto item = Selected();
    boxInfo->Close(true);
    if (!item) {
        ShowList(boxCatalogVehicle, false);
        ShowWidget(btnBuy, false);
        ShowWidget(btnEquip, false);
        return;
    }
    // Everything is hidden first, then ShowButtons and ShowDetails bring back what suits this
    // item.
    HideAllBoxInfo();
    ZoomTo(item->ShopVariables.fieldOfView);
    ShowButtons(item);
    ShowDetails(item);
}

// Derives the buttons from ownership, price, cool-down and level. An item that is paid for with
// videos, not owned and still cooling down shows btnCoolDown rather than btnAds or btnBuy; on the
// package tab neither btnBuy nor btnEquip appears.
void ShopPanel::ShowButtons(Ref<GameItem> item) {
    const auto shop = ShopManager::Instance();
    const bool owned = shop->OwnedCount(item) > 0;
    const bool forVideos = !owned && item->ShopVariables.AdsPrice;
    const bool coolingDown = shop->GetCoolDownTime(item->ID) > 0;
    const bool locked = PlayerManager::Instance()->playerData->Value().currentLevel < item->levelUnlock;
    const bool listsGoods = tabSelect.Value() != PackageTab;

    ShowWidget(btnBuy, listsGoods && !owned && !forVideos);
    ShowWidget(btnAds, forVideos && !coolingDown);
    ShowWidget(btnCoolDown, forVideos && coolingDown);
    ShowWidget(btnEquip, listsGoods && owned);
    // Reads the state that btnAds was given just above, so it has to come after it. At level 3, an
    // unowned cash item that unlocks at 5 shows the label and a disabled btnBuy.
    ShowWidget(requireLevel, locked && !owned && !IsShown(btnAds));
    // SelectCatalog may show this button again once ShowDetails sets the paint, so ShowButtons has
    // to run before ShowDetails.
    ShowWidget(btnWatchChooseCatalog, false);

    if (IsShown(btnCoolDown)) CountCoolDown();
    requireLevel->Text = Text::Format("Unlock at Lvl {0}", item->levelUnlock);
    btnBuy->Interactable = !locked || GlobalVariables::Instance()->TestMode;
    SetCaption(btnEquip, Game::Shop::ShopText::Translate(StuffManager::AlredyEquiped(item) ? shop->ShopIcons.Unequip
                                                                                           : shop->ShopIcons.Equip));
}

void ShopPanel::ShowDetails(Ref<GameItem> item) {
    const auto describeIn = [&](Ref<ShopInfoPanel> panel) {
        panel->ShowInfo(item);
        ShowWidget(panel, true);
    };
    if (const auto vehicle = item.As<GameItemVehicle>()) {
        // Goes back to the saved paint, so one that was only tried out is dropped when the vehicle
        // is selected again.
        selectCatalogIndex->SetValue(SavedPaint(*vehicle));
        describeIn(vehicleInfo);
        std::vector<std::shared_ptr<CatalogItem>> paints;
        for (const auto& paint : vehicle->catalogs) paints.push_back(std::make_shared<CatalogItem>(paint));
        ShowList(boxCatalogVehicle, !paints.empty());
        boxCatalogVehicle->SetDataSource(paints);
        boxInfo->Show(true);
    } else if (item.Is<GameItemWeapon>()) {
        ShowList(boxCatalogVehicle, false);
        describeIn(weaponInfo);
        boxInfo->Show(true);
    } else if (item.Is<GameItemClothes>()) {
        ShowList(boxCatalogVehicle, false);
        // For clothes boxInfo stays closed, as SelectItem left it.
        describeIn(clothesInfo);
    }
}

void ShopPanel::HideAllBoxInfo() {
    for (const auto& panel : {vehicleInfo, weaponInfo, clothesInfo}) ShowWidget(panel, false);
    for (const auto& button : {btnEquip, btnBuy, btnAds}) ShowWidget(button, false);
}

void ShopPanel::ClickItem(Ref<GameItem> item) {
    // Entries outside the package tab are bought with the buttons, not by a click.
    if (!item->ShopVariables.packageTab) return;
    if (!item->ShopVariables.AdsPrice) {
        Buy(item);
    } else if (!IsShown(btnCoolDown)) {
        Watch();
    }
}

void ShopPanel::Buy() {
    Buy(Selected());
}

void ShopPanel::Buy(Ref<GameItem> gameItem) {
    if (!gameItem) return;
    // Counts attempts, so a purchase that fails still counts towards the rating request in Close.
    ++buyCount;
    TrackPurchase(*gameItem, Payment::_cash, ActionType::_start);
    const int before = PlayerInfoManager::Money();
    const bool bought = ShopManager::Instance()->Buy(gameItem);
    // Reports the real difference: going from 500 to 350 sends -150, and a purchase that leaves
    // the money unchanged sends nothing.
    if (const int change = PlayerInfoManager::Money() - before; change != 0)
        AppEventTracker::Push_CashEvent(static_cast<float>(change), "shop_RW");
    if (bought) TopUpAmmunition(gameItem);
    // The selected object is still the same, so the raise is what makes SelectItem read ownership
    // again and swap the buttons.
    selectItem->Raise();
    TrackPurchase(*gameItem, Payment::_cash, ActionType::_end);
}

void ShopPanel::Watch() {
    const auto item = Selected();
    if (!item) return;
    ++buyCount;
    TrackPurchase(*item, Payment::_ads, ActionType::_start);
    // The item is captured, so the reward goes to the one the video was started for, even if the
    // selection changes meanwhile.
    AdsManager::instance->ShowRewardVideo(Guarded(this, [this, item] { OnVideoWatched(item); }),
                                          "RW_GetItem" + Text::Replace(item->Object().Name(), " ", "_"));
}

void ShopPanel::OnVideoWatched(Ref<GameItem> item) {
    const auto shop = ShopManager::Instance();
    const int watched = shop->GetWatchCount(item) + 1;
    shop->SetWatchCount(item, watched);
    // With rewardAdsCount at 3, the second video only stores the count and is tracked as _action;
    // the third gives the item and is tracked as _end.
    const bool earned = watched >= item->ShopVariables.rewardAdsCount;
    if (earned) {
        shop->Give(item, false);
        TopUpAmmunition(item);
    }
    selectItem->Raise();
    TrackPurchase(*item, Payment::_ads, earned ? ActionType::_end : ActionType::_action);
}

void ShopPanel::Equip() {
    const auto item = Selected();
    // Has to be read before the Equip call, which changes the answer.
    const bool takesOff = item && StuffManager::AlredyEquiped(item);
    if (item) ShopManager::Instance()->Equip(item, false);
    // Taking an item off clears the selection. Putting one on raises it again, which
    // ShopCharacterEquipController needs to dress the character after its OnEquip has removed the
    // garment.
    takesOff ? selectItem->SetValue(nullptr) : selectItem->Raise();
}

void ShopPanel::ShowChooseSlotWeapon(Ref<GameItem> weapon) {
    chooseSlotWeapon->Show();
    chooseSlotWeapon->GetComponent<WeaponDialogPanel>()->UpdatePanel(weapon ? weapon : Selected());
}

void ShopPanel::PreviewModel() {
    previewModel->Value() ? tweenPreviewModel->PlayForward() : tweenPreviewModel->PlayBackward();
}

void ShopPanel::SelectCatalog() {
    const auto vehicle = Selected().As<GameItemVehicle>();
    if (!vehicle) return;
    ShowWidget(btnWatchChooseCatalog, !IsShown(btnBuy));
    // There is nothing to keep while the shown paint is the saved one: with 2 saved, choosing 2
    // disables the button and 3 enables it.
    btnWatchChooseCatalog->Interactable = selectCatalogIndex->Value() != SavedPaint(*vehicle);
}

void ShopPanel::WatchChooseCatalog() {
    AdsManager::instance->ShowRewardVideo(Guarded(this, [this] { KeepPaint(); }), "");
}

void ShopPanel::KeepPaint() {
    const auto vehicle = Selected().As<GameItemVehicle>();
    if (!vehicle) return;
    // The paint is read when the video's callback runs, so the choice at that moment is the one
    // kept.
    const int paint = selectCatalogIndex->Value();
    auto paints = SaveFile::Load<Paints>(VehiclesKey);
    auto record = std::ranges::find(paints, vehicle->ID, &VehicleSave::id);
    // Inserting may move the vector's storage, so the iterator it returns replaces the old one.
    // The new record gets its paint on the next line.
    if (record == paints.end()) record = paints.insert(record, {vehicle->ID});
    record->selectCatalog = paint;
    SaveFile::Save(VehiclesKey, paints);
    // Raised after saving, so that SelectCatalog compares with the new record and disables the
    // button.
    selectCatalogIndex->Raise();
    ::Events::Bus::Raise(ChangeCatalogVehicle{vehicle, paint});
}

int ShopPanel::GetIndexSelectItem(Ref<GameItem> item) const {
    const auto* cell = Lookup(Item, item);
    return cell ? (*cell)->Index() : -1;
}

}  // namespace Kr::Scripts
