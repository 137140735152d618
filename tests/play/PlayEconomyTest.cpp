#include "content/vehicles/Vehicles.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedRenderer.h"
#include "game/combat/ammo/AmmoManager.h"
#include "game/combat/ammo/JointAmmoContainer.h"
#include "game/combat/weapons/Weapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/economy/items/GameItemClothes.h"
#include "game/economy/items/ItemsManager.h"
#include "game/economy/shop/ShopManager.h"
#include "game/economy/shop_screen/BoxCatalogVehicle.h"
#include "game/economy/shop_screen/ShopPanel.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/player/appearance/PlayerEquipController.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/progress/PlayerInfoManager.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "pilot/HeroPilot.h"
#include "play/support/PlayTest.h"

namespace {

using namespace Engine;
using Game::Character::PlayerInfoManager;
using Game::Shop::ShopManager;
using Kr::Scripts::GlobalVariables;
using Tools::HeroPilot;

class PlayEconomy : public Testing::PlayTest {
protected:
    static Ref<Game::Items::GameItem> Item(const std::string& name) {
        return Game::Items::ItemsManager::Instance()->GetItem(name);
    }
    static int Owned(const std::string& name) { return ShopManager::Instance()->OwnedCount(Item(name)); }

    void TapEach(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            Tap(name);
            Pass(0.4f);
        }
    }

    void LeaveShop() {
        TapEach({"Back"});
        EXPECT_TRUE(PassUntil([] { return Time::Scale() == 1 && GlobalVariables::blockInput == 0; }));
    }
};

TEST_F(PlayEconomy, ABoughtRifleFiresAndIsKeptWithItsSlot) {
    constexpr int SpareSlot = 5;
    const auto inSpareSlot = [] {
        const auto weapon = HeroPilot::Hero()->WeaponController()->WeaponSet.Slots.at(SpareSlot).WeaponInstance;
        return weapon && weapon->GameItem == Item("Carbine");
    };
    InEarlierRun([&] {
        StartInCity();
        Tap("Skip tutorial");
        PlayerInfoManager::SetMoney(5499);
        TapEach({"Shop", "Rifles", "Carbine"});
        Shot("weapons");
        TapEach({"Buy"});
        EXPECT_TRUE(Sees("Not enough money"));
        EXPECT_EQ(PlayerInfoManager::Money(), 5499);
        EXPECT_EQ(Owned("Carbine"), 0);

        PlayerInfoManager::SetMoney(6000);
        TapEach({"OK", "Buy"});
        Shot("slots");
        TapEach({"Spare", "Supplies", "Health Kit"});
        Shot("supplies");
        LeaveShop();
        ASSERT_TRUE(inSpareSlot());
        EXPECT_EQ(HeroPilot::Hero()->WeaponController()->CurrentSlotIndex(), SpareSlot);

        const auto reserve = AmmoManager::Instance()->GetContainer(Game::Weapons::AmmoTypes::NATO556mm);
        const int before = reserve->AmmoCount();
        HeroPilot(*this).Use(HeroPilot::Control::Fire, 0.5f);
        Shot("firing");
        HeroPilot(*this).Use(HeroPilot::Control::Reload);
        Pass(3);
        EXPECT_LT(reserve->AmmoCount(), before);
        Quit();
    });

    StartInCity();
    EXPECT_TRUE(inSpareSlot());
    EXPECT_EQ(PlayerInfoManager::Money(), 250);
}

TEST_F(PlayEconomy, AJacketIsWornAndAPaintedCarWaitsAlsoAfterARestart) {
    constexpr int Orange = 5;
    const auto expectBoth = [&] {
        const auto worn = HeroPilot::Hero()->GetComponent<Kr::Scripts::PlayerEquipController>()->bodyRender;
        EXPECT_TRUE(worn->Object().IsActive());
        EXPECT_EQ(worn->Mesh, Item("Racing Jacket").As<GameItemClothes>()->SkinMesh);

        ASSERT_TRUE(PassUntil([] { return GlobalVariables::Instance()->PlayerSpawnVehicle() != nullptr; }));
        Pass(1);
        const auto car = GlobalVariables::Instance()->PlayerSpawnVehicle();
        bool painted = false;
        for (const auto& renderer : car->GetComponentsInChildren<Renderer>()) {
            for (const auto& material : renderer->Materials)
                painted |= material == Content::Vehicles::Paints().at(Orange).Material;
        }
        EXPECT_TRUE(painted);
        HeroPilot(*this).Face(car->Object().Position());
    };
    InEarlierRun([&] {
        StartInCity();
        PlayerInfoManager::SetMoney(13000);
        TapEach({"Shop", "Clothes", "Racing Jacket"});
        Shot("clothes");
        TapEach({"Buy", "Vehicles", "Sports Car", "Buy"});
        TapAt(MiddleOf(Kr::Scripts::ShopPanel::Instance()->boxCatalogVehicle->items.at(Orange)->Object()));
        Pass(0.4f);
        Shot("vehicles");
        TapEach({"Keep paint", "EQUIP"});
        LeaveShop();
        EXPECT_EQ(PlayerInfoManager::Money(), 400);
        expectBoth();
        Shot("street");
        Quit();
    });

    StartInCity();
    expectBoth();
}

TEST_F(PlayEconomy, TheShopOpensFromHomeAndByKey) {
    Launch();
    ASSERT_TRUE(PassUntil([] { return FindWidget("Play") != nullptr; }, 30));
    TapEach({"Shop", "Melee"});
    Shot("melee");
    TapEach({"Clothes", "Hats", "Ranch Hat"});
    Shot("hats");
    TapEach({"Legs", "Vehicles", "Tanks"});
    EXPECT_TRUE(Sees("Unlock at Lvl 10"));
    Shot("tank");
    TapEach({"Look round"});
    const Vec3 viewpoint = Camera::Main()->Object().Position();
    const Vec2 middle = PointOf("Turntable");
    Drag(middle, middle * 0.6f);
    EXPECT_GT(Vec3::Distance(Camera::Main()->Object().Position(), viewpoint), 3);
    Shot("turned");
    TapEach({"Done"});
    TapEach({"Back"});
    EnterCity();

    Press(Key::B);
    Pass(0.4f);
    EXPECT_TRUE(Sees("Pistols"));
    Press(Key::B);
    Pass(0.4f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(FindWidget("Pause"));
}

}  // namespace
