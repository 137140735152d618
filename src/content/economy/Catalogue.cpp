#include "content/economy/Catalogue.h"

#include "content/combat/WeaponShapes.h"
#include "content/economy/Goods.h"
#include "content/economy/SupplyModels.h"
#include "content/hero/HeroStats.h"
#include "content/hero/Powers.h"
#include "content/hero/RobotBody.h"
#include "content/kit/Materials.h"
#include "content/kit/Models.h"
#include "content/ui_kit/Icons.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/weapons/Weapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/economy/equipment/StuffManager.h"
#include "game/economy/items/GameItemBodyArmor.h"
#include "game/economy/items/GameItemHealth.h"
#include "game/economy/items/GameItemPack.h"
#include "game/economy/items/ItemsManager.h"
#include "game/economy/power_ups/GameItemIronSkin.h"
#include "game/economy/power_ups/GameItemPlayerChanger.h"
#include "game/economy/shop/ShopManager.h"
#include "game/player/body/Player.h"

namespace Content {

using namespace Engine;
using namespace Game::Items;
using Game::Weapons::AmmoTypes;

namespace {

// Saves name items by their ids, so these never change.
int IdOf(WeaponId id) {
    return 100 + static_cast<int>(id);
}

int IdOf(AmmoTypes type) {
    return 200 + static_cast<int>(type);
}

template <class Item>
Ref<Item> FindItem(int id) {
    for (const auto& item : ItemsManager::Instance()->GetComponentsInChildren<Item>()) {
        if (item->ID == id) return item;
    }
    return nullptr;
}

using Game::Shop::PreviewCameraPositions;
using Game::Shop::PreviewDummyPositions;
using Game::Shop::PreviewItemPositions;

/// Shown on the counter, with the dummy standing behind it.
void PutOnCounter(GameItem& item) {
    item.PreviewVariables.CameraPosition = PreviewCameraPositions::Counter;
    item.PreviewVariables.DummyPosition = PreviewDummyPositions::None;
    item.PreviewVariables.ItemPosition = PreviewItemPositions::Counter;
}

/// Returns the store's tab of weapons, which the other weapons for sale join.
SceneObject& AddWeapons(SceneObject& catalogue) {
    SceneObject& parent = AddDivision(catalogue, 806, ItemsTypes::Weapon, "Weapons", Ui::Icon::Rifle);
    for (const WeaponListing& listing : WeaponListings()) {
        const auto item =
            AddItem<GameItemWeapon>(parent, IdOf(listing.Id), ItemsTypes::Weapon, listing.Name, listing.Price);
        item->Weapon = WeaponTemplate(listing.Id);
        item->ShopVariables.Description = listing.Description;
        item->ShopVariables.ItemIcon = item->ShopVariables.IconIngame = item->Weapon->image;
        ExhibitWeapon(*item, WeaponModel(listing.Id), listing.Id);
    }
    return parent;
}

/// The blaster in gold, sold for gems alone; the gunsmith in the yard lends it for a job. Its template is its own, so
/// that it is pooled, pictured and named apart from the blaster, whose figures it keeps.
void AddGildedBlaster(SceneObject& parent) {
    constexpr int PriceInGems = 50;
    const std::string name = "Sunspark";
    MeshBuilder mesh;
    WeaponShapes::GildedBlaster(mesh);
    const auto model = SceneObject::CreateTemplate(name + " model");
    ShowMesh(model, mesh.Build(name), {Materials::Matte(), Materials::Glowing()});

    const auto weapon =
        CopyAsTemplate(WeaponTemplate(WeaponId::Blaster)->Object(), name)->GetComponent<Game::Weapons::Weapon>();
    weapon->Name = name;
    weapon->Object().FindChild("Model")->GetComponent<MeshRenderer>()->Mesh = model->GetComponent<MeshRenderer>()->Mesh;
    weapon->image = ModelIcon(name, model, {.Width = 256, .Height = 128, .ViewAngles = {8, 262, 0}});

    const auto item = AddItem<GameItemWeapon>(parent, GildedBlasterId, ItemsTypes::Weapon, name, PriceInGems);
    item->ShopVariables.gemPrice = true;
    item->ShopVariables.Description = "A blaster in gold, made to order. Money can't buy it.";
    item->Weapon = weapon;
    item->ShopVariables.ItemIcon = item->ShopVariables.IconIngame = weapon->image;
    ExhibitWeapon(*item, model, WeaponId::Blaster);
}

/// "For the Pistol, the Revolver and the Sunspark.": the weapons on sale that fire it. Empty when none does.
std::string Fits(AmmoTypes type, const std::vector<Ref<GameItemWeapon>>& weapons) {
    std::vector<std::string> names;
    for (const auto& item : weapons) {
        if (item->Weapon->AmmoType == type) names.push_back("the " + item->ShopVariables.Name);
    }
    if (names.empty()) return "";
    std::string text = "For " + names.front();
    for (std::size_t index = 1; index < names.size(); ++index)
        text += (index + 1 == names.size() ? " and " : ", ") + names[index];
    return text + ".";
}

/// After the weapons, which its descriptions name.
void AddAmmunition(SceneObject& catalogue) {
    const auto weapons = catalogue.GetComponentsInChildren<GameItemWeapon>();
    SceneObject& parent = AddDivision(catalogue, 803, ItemsTypes::PatronContainer, "Ammunition", Ui::Icon::Ammo);
    for (const AmmoListing& listing : AmmoListings()) {
        const auto item =
            AddItem<GameItemAmmo>(parent, IdOf(listing.Type), ItemsTypes::PatronContainer, listing.Name, listing.Price);
        item->ShopVariables.Description = Fits(listing.Type, weapons);
        item->AmmoType = listing.Type;
        item->ammoPrefab = item->PreviewVariables.PreviewModel = AmmoModel(listing.Type);
        item->ShopVariables.ItemIcon = item->ShopVariables.IconIngame = AmmoIcon(listing.Type);
        item->ShopVariables.PerStackAmount = listing.PerStack;
        item->ShopVariables.MaxAmount = 0;
        item->ShopVariables.InstantEquip = true;
        item->ShopVariables.packageTab = true;
        PutOnCounter(*item);
    }
}

void AddSupplies(SceneObject& catalogue) {
    const auto stock = [](Ref<GameItem> item, Ui::Icon icon, Ref<SceneObject> model = nullptr) {
        item->ShopVariables.MaxAmount = 0;
        item->ShopVariables.packageTab = true;
        item->ShopVariables.ItemIcon = item->ShopVariables.IconIngame = Ui::IconSprite(icon);
        item->PreviewVariables.PreviewModel = model;
        PutOnCounter(*item);
    };
    // The store behind the pause menu sells them too, in a tab of their own, so a job can show the way to them there.
    SceneObject& shelf = AddDivision(catalogue, 802, ItemsTypes::HealthKit, "Supplies", Ui::Icon::Medkit);
    const auto kit = AddItem<GameItemHealth>(shelf, 300, ItemsTypes::HealthKit, "Health Kit", 250);
    stock(kit, Ui::Icon::Medkit, FirstAidModel());
    kit->ShopVariables.Description = "Patches you up at a tap on your belt.";
    const auto plate = AddItem<GameItemBodyArmor>(shelf, 301, ItemsTypes::BodyArmor, "Armour Plate", 400);
    stock(plate, Ui::Icon::Shield, ArmourPlateModel());
    plate->ShopVariables.Description = "Takes the hits before your health does.";

    // Three of each for the price of fewer than two and a half; it is opened as it is paid for.
    const auto pack = AddItem<GameItemPack>(shelf, 303, ItemsTypes::Pack, "Survival Pack", 1500);
    stock(pack, Ui::Icon::Gift, SurvivalPackModel());
    pack->ShopVariables.Description = "Three health kits and three armour plates.";
    pack->ShopVariables.InstantEquip = true;
    pack->PackedItems = {kit, kit, kit, plate, plate, plate};

    SceneObject& powerUps = AddDivision(catalogue, 800, ItemsTypes::PowerUp, "Power-ups", Ui::Icon::Bolt);
    const auto robot = AddItem<GameItemPlayerChanger>(powerUps, 302, ItemsTypes::PowerUp, "Robot Suit", 5000);
    stock(robot, Ui::Icon::Robot);
    robot->ShopVariables.Description = "For a while you are a robot that folds into a car (T).";
    robot->NewPlayerPrefab = RobotBody();
    robot->Duration = 300;
    // It is put on as it is paid for, so nothing may refuse that; the body is no bigger than his own.
    robot->ShopVariables.InstantEquip = true;
    robot->Cooldawn = 0;
    robot->ModelSizeVector = {};
    // The robot stands in the garage, with the dummy beside him.
    robot->PreviewVariables.PreviewModel = RobotStatue();
    robot->PreviewVariables.CameraPosition = PreviewCameraPositions::GarageRobot;
    robot->PreviewVariables.DummyPosition = PreviewDummyPositions::Garage;
    robot->PreviewVariables.ItemPosition = PreviewItemPositions::Garage;

    // Sold in the store only, where it is started and stopped; what is left of it waits there across restarts.
    const auto skin = AddItem<GameItemIronSkin>(powerUps, 304, ItemsTypes::PowerUp, "Iron Skin", 2000);
    skin->ShopVariables.MaxAmount = 0;
    skin->ShopVariables.ItemIcon = skin->ShopVariables.IconIngame = Ui::IconSprite(Ui::Icon::Star);
    skin->ShopVariables.Description = "Nothing can hurt you while it runs.";
    skin->Duration = 60;
    skin->Cooldawn = 600;
    skin->PreviewVariables.PreviewModel = IronSkinModel();
    PutOnCounter(*skin);
}

/// The hero's last weapon slot, and the robot's, stay locked until this is bought for gems from the weapon ring.
void AddWeaponSlotForSale(const CityStage& stage, SceneObject& parent) {
    constexpr int ExtraSlotId = 850;
    constexpr int PriceInGems = 30;
    const auto slot = AddItem<GameItem>(parent, ExtraSlotId, ItemsTypes::None, "Extra Slot", PriceInGems);
    slot->ShopVariables.gemPrice = true;
    slot->ShopVariables.HideInShop = true;
    slot->ShopVariables.ItemIcon = slot->ShopVariables.IconIngame = Ui::IconSprite(Ui::Icon::Lock);
    for (const auto& body : {stage.Hero->GetComponent<Game::Weapons::WeaponController>(),
                             RobotBody()->GetComponent<Game::Weapons::WeaponController>()})
        body->WeaponSet.Slots.back().BuyToUnlock = slot;
}

}  // namespace

void AddCatalogue(CityStage& stage) {
    const auto catalogue = stage.AddManager<ItemsManager>("Catalogue");
    catalogue->playerUpgrades = StatTable();
    AddGildedBlaster(AddWeapons(catalogue->Object()));
    AddAmmunition(catalogue->Object());
    AddSupplies(catalogue->Object());
    AddClothes(catalogue->Object());
    AddVehiclesForSale(catalogue->Object());
    AddPowers(stage, catalogue->Object());
    AddWeaponSlotForSale(stage, catalogue->Object());
    catalogue->defaultItems = {WeaponItem(StartingWeapon)};

    stage.AddManager<StuffManager>("Equipment");
    stage.AddManager<Game::Shop::ShopManager>("Shop");
    AddPowerSlots(stage);
}

Ref<GameItemWeapon> WeaponItem(WeaponId id) {
    return FindItem<GameItemWeapon>(IdOf(id));
}

Ref<GameItemAmmo> AmmoItem(AmmoTypes type) {
    return FindItem<GameItemAmmo>(IdOf(type));
}

}  // namespace Content
