/*
 * Plays the game through its own buttons, keys and drags, and checks what the hero pays, owns,
 * wears and is paid. Most tests enter the city, set a purse to an exact sum, tap through a shop,
 * menu or reward panel, and then read money, gems and goods back from the game's managers. Where
 * something must last, the first part runs inside InEarlierRun and the game is started again
 * afterwards on what was stored. Days and waiting times are passed by setting the wall clock,
 * which has to happen before the start or the tap that reads it. The purse is set before the
 * purchase it pays for, since the balance left over is what proves the price.
 */
#include <fstream>

#include "content/city/CityPlan.h"
#include "content/city/Places.h"
#include "content/people/Skeleton.h"
#include "content/vehicles/ParkingPlace.h"
#include "content/vehicles/Vehicles.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Screen.h"
#include "engine/render/SkinnedRenderer.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"
#include "engine/system/DateTime.h"
#include "engine/system/Text.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/Slider.h"
#include "game/camera/CameraManager.h"
#include "game/camera/MultiCamera.h"
#include "game/combat/ammo/AmmoManager.h"
#include "game/combat/ammo/JointAmmoContainer.h"
#include "game/combat/weapons/Weapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/economy/daily/DailyBonusUIButton.h"
#include "game/economy/equipment/BodyArmorManager.h"
#include "game/economy/equipment/PlayerStoreProfile.h"
#include "game/economy/equipment/StuffManager.h"
#include "game/economy/info_panels/ShopInfoPanelWeapons.h"
#include "game/economy/items/GameItemAmmo.h"
#include "game/economy/items/GameItemClothes.h"
#include "game/economy/items/ItemsManager.h"
#include "game/economy/offers/OneTimeOffer.h"
#include "game/economy/offers/SpinManager.h"
#include "game/economy/pickups/CollectionPickup.h"
#include "game/economy/power_ups/GameItemPowerUp.h"
#include "game/economy/power_ups/PowerUpTimeStatusItem.h"
#include "game/economy/preview/PreviewIKHandler.h"
#include "game/economy/preview/PreviewManager.h"
#include "game/economy/preview/PreviewStuffHelper.h"
#include "game/economy/rewards/MissionSuccessPanel.h"
#include "game/economy/shop/SalesManager.h"
#include "game/economy/shop/ScrollSnapShopItems.h"
#include "game/economy/shop/ShopItem.h"
#include "game/economy/shop/ShopManager.h"
#include "game/economy/shop_screen/BoxCatalogVehicle.h"
#include "game/economy/shop_screen/ShopPanel.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/foundation/save/BaseProfile.h"
#include "game/npc/body/BaseNPC.h"
#include "game/player/appearance/PlayerEquipController.h"
#include "game/player/appearance/StuffHelper.h"
#include "game/player/body/Player.h"
#include "game/player/body/PlayerManager.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/progress/LevelManager.h"
#include "game/player/progress/PlayerInfoManager.h"
#include "game/player/progress/PlayerInfoType.h"
#include "game/quests/taxi/QuestTaxi.h"
#include "game/quests/taxi/StartQuestEvent.h"
#include "game/ui/minimap/MiniMap.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/damage/VehicleStatus.h"
#include "packages/events/Bus.h"
#include "pilot/DrivingPilot.h"
#include "pilot/HeroPilot.h"
#include "play/support/PlayTest.h"
#include "play/support/Spots.h"
#include "play/support/Steps.h"
#include "play/support/Surroundings.h"

namespace {

using namespace Engine;
namespace Spots = Testing::Spots;
using Game::Character::PlayerInfoManager;
using Game::Character::CharacterController::DamageType;
using Game::Character::CharacterController::PlayerManager;
using Game::Shop::ShopManager;
using Kr::Scripts::GlobalVariables;
using Prefabs::Effects::PowerShield::BodyArmorManager;
using Tools::HeroPilot;

// The static helpers look their objects up at each call and keep none, so the same helper serves
// on both sides of a restart. Refs taken by hand in a test belong to the run in which they were
// found.
class PlayEconomy : public Testing::PlayTest {
protected:
    static Ref<Game::Items::GameItem> Item(const std::string& name) {
        return Game::Items::ItemsManager::Instance()->GetItem(name);
    }
    // A count and not a flag: supplies and power-ups pile up, as three health kits out of one
    // pack, while a jacket or a gun stays at one.
    static int Owned(const std::string& name) { return ShopManager::Instance()->OwnedCount(Item(name)); }

    // The half second lets the menu come up, so callers tap in it straight away without a wait of
    // their own.
    void Pause() {
        Tap("Pause");
        Pass(0.5f);
    }

    // For the shop opened over play, where one Back leads to the street. The store in the pause
    // menu needs Resume as well, which BackToPlay does. A failed wait is reported but does not
    // stop the test.
    void LeaveShop() {
        TapEach({"Back"});
        EXPECT_TRUE(PassUntil(HeroPilot::IsInPlay));
    }

    /// The store's dummy, with what holds the goods that he shows and what poses him.
    struct StoreDummy {
        // StartBesideTheStoresDummy fills these by position and the tests unpack them by position.
        // Hand and LeftHand have the same type, so swapping them would still compile and quietly
        // exchange his two hands.
        Ref<Game::Shop::PreviewManager> Room;
        Ref<SceneObject> Hand;  ///< Where a gun on show is put, in his right hand.
        Ref<Animator> Body;
        Ref<PreviewIKHandler> Reach;  ///< Brings his left hand to a gun's grip.
        Ref<SceneObject> LeftHand;
    };

    /// Starts in the city, past the tutorial, and finds the store's dummy.
    StoreDummy StartBesideTheStoresDummy() {
        // The room and the dummy are searched for in the loaded scenes, so the city has to be
        // started before anything is looked up.
        StartInCity();
        Tap("Skip tutorial");
        const auto room = FindInScenes<Game::Shop::PreviewManager>();
        const auto dummy = room->PreviewDummy;
        const auto animator = dummy->GetComponent<Animator>();
        return {room, dummy->GetComponent<PreviewStuffHelper>()->PreviewWeaponPlaceholder, animator,
                dummy->GetComponent<PreviewIKHandler>(), animator->Bone(HumanBone::LeftHand)};
    }

    // Has to match the price in the game's catalogue. The tests close in on it from both sides:
    // 1999 is refused, and 2100 leaves 100.
    static constexpr int IronSkinPrice = 2000;

    static Ref<Game::Items::GameItemPowerUp> IronSkin() { return Item("Iron Skin").As<Game::Items::GameItemPowerUp>(); }
    // Seconds of running time still to be had: 60 with one skin owned and 120 with two.
    static int IronSkinLeft() { return IronSkin()->RemainingDuration(); }

    /// The HUD's tile for the skin, while there is one.
    static Ref<Game::Items::PowerUpTimeStatusItem> IronSkinTile() {
        // A tile counts only while it is visible and stands for this very item, as another
        // power-up may have a tile of its own. The null at the end is an answer too: tests wait
        // for it to learn that the tile has gone.
        for (const auto& tile : FindAllInScenes<Game::Items::PowerUpTimeStatusItem>()) {
            if (tile->Object().IsActiveInScene() && tile->CurrentPowerUp() == IronSkin()) return tile;
        }
        return nullptr;
    }

    // Starts from play, since it taps Pause first. BackToPlay is its counterpart and has to follow
    // before the hero can act again.
    void OpenIronSkinInStore() {
        Pause();
        TapEach({"Store", "Power-ups", "Iron Skin"});
    }

    // Two steps lead out: Back closes the store and shows the pause menu again, and Resume ends
    // the pause.
    void BackToPlay() {
        TapEach({"Back", "Resume"});
        EXPECT_TRUE(PassUntil(HeroPilot::IsInPlay));
    }

    /// What a bullet does to the hero: how much of his health and armour it took.
    static float HurtByABullet() {
        // The hero is looked up at the moment of the shot, so after a change of body the one he is
        // in now is hit.
        const auto hero = HeroPilot::Hero();
        // Health and armour are added up because armour soaks up hits first, and health alone
        // would look untouched. With 100 health and 50 armour before, and 100 and 10 after, the
        // result is 150 - 100 - 10 = 40. Zero means that he is guarded.
        const float before = hero->Health->Current + BodyArmorManager::Instance()->BodyArmor.Current;
        hero->OnHit(DamageType::Bullet, nullptr, 40, hero->Object().Position(), Vec3::Back);
        return before - hero->Health->Current - BodyArmorManager::Instance()->BodyArmor.Current;
    }
};

// The purse tells the prices: 6000 less 5500 for the rifle and 250 for the kit leaves the 250 that
// the second run finds. The first attempt, with 5499, is therefore one short.
TEST_F(PlayEconomy, ABoughtRifleFiresAndIsKeptWithItsSlot) {
    constexpr int SpareSlot = 5;
    // An empty slot has no weapon instance, so that is asked before the instance's item is
    // compared.
    const auto inSpareSlot = [] {
        const auto weapon = HeroPilot::Hero()->WeaponController()->WeaponSet.Slots.at(SpareSlot).WeaponInstance;
        return weapon && weapon->GameItem == Item("Carbine");
    };
    InEarlierRun([&] {
        StartInCity();
        Tap("Skip tutorial");
        PlayerInfoManager::SetMoney(5499);
        // The container is held for the whole run, so the later counts come from the same reserve
        // that is emptied here.
        const auto reserve = AmmoManager::Instance()->GetContainer(Game::Weapons::AmmoTypes::NATO556mm);
        const auto rounds = [reserve] { return reserve->AmmoCount(); };
        // Too few rounds for the weapon, so that a purchase would top them up.
        reserve->ammoCount = 0;
        // Read back through AmmoCount instead of being taken as zero, so both sides of the later
        // comparisons are measured alike.
        const int roundsBefore = rounds();
        Testing::OpenShopTab(*this, {"Rifles", "Carbine"});
        Shot("weapons");
        TapEach({"Buy"});
        EXPECT_TRUE(Sees("Not enough money"));
        EXPECT_EQ(PlayerInfoManager::Money(), 5499);
        EXPECT_EQ(Owned("Carbine"), 0);
        // The free rounds come only with a weapon that was paid for.
        EXPECT_EQ(rounds(), roundsBefore);

        PlayerInfoManager::SetMoney(6000);
        TapEach({"OK", "Buy"});
        EXPECT_GT(rounds(), roundsBefore);
        Shot("slots");
        // Spare answers the question of which slot the rifle goes into. The tap on the kit then
        // buys it at once, as supplies have no separate Buy, and brings 500 down to 250.
        TapEach({"Spare", "Supplies", "Health Kit"});
        Shot("supplies");
        LeaveShop();
        ASSERT_TRUE(inSpareSlot());
        // A bought weapon is also taken in hand, which the firing below relies on.
        EXPECT_EQ(HeroPilot::Hero()->WeaponController()->CurrentSlotIndex(), SpareSlot);

        // Counted after the purchase, which has raised the reserve. It is compared only once the
        // reload has had three seconds to draw on it.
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

TEST_F(PlayEconomy, TheDamageBarMeasuresEveryWeaponOnOneScaleAndItsFigureStopsAtTheTop) {
    StartInCity();
    Tap("Skip tutorial");
    TapEach({"Shop"});
    // Hidden objects are included in the search, as the weapon panel need not be showing before a
    // weapon is chosen.
    const auto panel = FindInScenes<Game::Shop::ShopInfoPanelWeapons>(Inactive::Include);
    ASSERT_TRUE(panel);
    // The rocket launcher deals 500, far past the scale, and reads as its top.
    const struct {
        const char* Tab;
        const char* Weapon;
        // The share of the bar that is filled, on a scale of 100: a damage of 32 fills 0.32 of it.
        // From 100 upwards both the bar and the figure stay at the top.
        float Fill;
        const char* Figure;
    } cases[] = {{"Pistols", "Pistol", 0.35f, "35"},       {"Pistols", "Hand Cannon", 1, "100"},
                 {"Rifles", "Assault Rifle", 0.32f, "32"}, {"Shotguns", "Pump Shotgun", 0.2f, "20"},
                 {"Heavy", "Rocket Launcher", 1, "100"},   {"Melee", "Bat", 0.5f, "50"}};
    for (const auto& [tab, weapon, fill, figure] : cases) {
        SCOPED_TRACE(weapon);
        TapEach({tab, weapon});
        // Gives the bar a second to settle, as it is compared to within a hundredth.
        Pass(1);
        EXPECT_NEAR(panel->DamageSlider->Fraction(), fill, 0.01f);
        EXPECT_EQ(panel->damageText->Text, figure);
        Shot(weapon);
    }
}

TEST_F(PlayEconomy, AJacketIsWornAndAPaintedCarWaitsAlsoAfterARestart) {
    // One index serves two lists: the paints of the catalogue, where it is tapped, and the
    // content's paints, whose material is looked for on the car. Both have to keep the same order.
    constexpr int Orange = 5;
    // Run once before and once after the restart, so it looks the hero and the car up anew. The
    // assertion inside leaves only this lambda, not the test around it.
    const auto expectBoth = [&] {
        const auto worn = HeroPilot::Hero()->GetComponent<Kr::Scripts::PlayerEquipController>()->bodyRender;
        EXPECT_TRUE(worn->Object().IsActive());
        EXPECT_EQ(worn->Mesh, Item("Racing Jacket").As<GameItemClothes>()->SkinMesh);

        // The car may arrive some time after the start, so it is waited for before its paint is
        // looked at.
        ASSERT_TRUE(PassUntil([] { return GlobalVariables::Instance()->PlayerSpawnVehicle() != nullptr; }));
        Pass(1);
        const auto car = GlobalVariables::Instance()->PlayerSpawnVehicle();
        // One part in the chosen material is enough, as the car's other parts may wear materials
        // of their own.
        bool painted = false;
        for (const auto& renderer : car->GetComponentsInChildren<Renderer>()) {
            for (const auto& material : renderer->Materials)
                painted |= material == Content::Vehicles::Paints().at(Orange).Material;
        }
        EXPECT_TRUE(painted);
        // Turns him towards the car, so that the picture taken next has it in view.
        HeroPilot(*this).Face(car->Object().Position());
    };
    InEarlierRun([&] {
        StartInCity();
        PlayerInfoManager::SetMoney(13000);
        Testing::OpenShopTab(*this, {"Clothes", "Racing Jacket"});
        Shot("clothes");
        TapEach({"Buy", "Vehicles", "Sports Car", "Buy"});
        TapAt(MiddleOf(Kr::Scripts::ShopPanel::Instance()->boxCatalogVehicle->items.at(Orange)->Object()));
        Pass(0.4f);
        Shot("vehicles");
        TapEach({"Keep paint", "EQUIP"});
        LeaveShop();
        // The jacket, the car and its paint come to 12600 together, which leaves 400 of the 13000.
        EXPECT_EQ(PlayerInfoManager::Money(), 400);
        expectBoth();
        Shot("street");
        Quit();
    });

    StartInCity();
    expectBoth();
}

TEST_F(PlayEconomy, TheShopOpensFromHomeAndByKey) {
    // Launch stops at the home screen, where StartInCity would go on into the city. Loading may
    // take a while, hence the limit of 30 seconds for the Play button.
    Launch();
    ASSERT_TRUE(PassUntil([] { return FindWidget("Play") != nullptr; }, 30));
    Testing::OpenShopTab(*this, {"Melee"});
    Shot("melee");
    TapEach({"Clothes", "Hats", "Ranch Hat"});
    Shot("hats");
    TapEach({"Legs", "Vehicles", "Tanks"});
    EXPECT_TRUE(Sees("Unlock at Lvl 10"));
    Shot("tank");
    TapEach({"Look round"});
    // The camera's place is noted before the drag, since looking round moves the camera and not
    // the tank.
    const Vec3 viewpoint = Camera::Main()->Object().Position();
    const Vec2 middle = PointOf("Turntable");
    // The drag ends at 0.6 of both coordinates, so from (640, 360) it would run to (384, 216).
    Drag(middle, middle * 0.6f);
    EXPECT_GT(Vec3::Distance(Camera::Main()->Object().Position(), viewpoint), 3);
    Shot("turned");
    TapEach({"Done"});
    TapEach({"Back"});
    EnterCity();

    // The same key opens and closes the shop. A time scale of 1 together with the Pause button
    // shows that play has really gone on, not merely that the shop is hidden.
    Press(Key::B);
    Pass(0.4f);
    EXPECT_TRUE(Sees("Pistols"));
    Press(Key::B);
    Pass(0.4f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(FindWidget("Pause"));
}

TEST_F(PlayEconomy, ArmourThatOutlastsHisCarBlowingUpLeavesTheHeroStandingBesideIt) {
    StartInCity();
    Tap("Skip tutorial");
    // Three plates at 400 each. One goes on at once and two are carried.
    PlayerInfoManager::SetMoney(3 * 400);
    Testing::OpenShopTab(*this, {"Supplies", "Armour Plate", "Armour Plate", "Armour Plate"});
    LeaveShop();
    HeroPilot hero(*this);
    const auto car = SceneObject::Find("SedanPlace")->GetComponent<Content::Vehicles::ParkingPlace>()->Vehicle();
    hero.Enter(car);
    ASSERT_TRUE(HeroPilot::IsDriving());

    // The blast and the death that the wreck deals him each take a plate, and a spare is left.
    car->VehStatus()->OnHit(DamageType::Explosion, nullptr, 1e5f, {}, {});
    // The second gives the wreck time to throw him out before his state is read.
    Pass(1);
    Shot("out of the wreck");
    ASSERT_FALSE(HeroPilot::Hero()->IsDead());
    EXPECT_TRUE(HeroPilot::Hero()->Object().IsActive());
    EXPECT_FALSE(HeroPilot::IsDriving());
    // He may still be getting up, so walking is tried only once he stands.
    ASSERT_TRUE(PassUntil(HeroPilot::IsOnHisFeet, 5));
    // Holds on the input are counted, and getting in and being thrown out have to cancel out. One
    // hold left over would keep him rooted, which the walk below would show as well.
    EXPECT_EQ(GlobalVariables::blockInput, 0);
    const Vec3 from = hero.Position();
    hero.WalkTo(from + HeroPilot::Hero()->Object().Forward() * 3);
    // Asked to go three metres, he has to make more than two, which leaves room for stopping a
    // little short.
    EXPECT_GT(Vec3::Distance(hero.Position(), from), 2);
}

// Five hits of 0.6 of his full health are traced through two plates. The first damages a plate,
// the second finishes it and brings on the spare, the third and fourth use the spare up, and the
// fifth reaches his health.
TEST_F(PlayEconomy, ArmourTakesTheHitsBeforeHealthAndAKitHeals) {
    StartInCity();
    Tap("Skip tutorial");
    // 1050 in all, exactly what two plates and a kit cost, so a balance of zero shows that each
    // was charged once.
    PlayerInfoManager::SetMoney(2 * 400 + 250);
    Testing::OpenShopTab(*this, {"Supplies", "Armour Plate", "Armour Plate", "Health Kit"});
    LeaveShop();
    EXPECT_EQ(PlayerInfoManager::Money(), 0);

    // The first plate is put on at once.
    const auto& armour = BodyArmorManager::Instance()->BodyArmor;
    // References to the live figures, so each check further down reads the value of that moment
    // and not the one from before the hits.
    const auto& health = PlayerManager::Instance()->Player->Health;
    const float full = health->Max;
    EXPECT_EQ(armour.Current, armour.Max);
    EXPECT_EQ(Owned("Armour Plate"), 1);
    // Large enough that two hits on bare health would kill him, so health that is still full after
    // four can only be the armour's doing.
    const auto hit = [&] {
        HeroPilot::Hero()->OnHit(DamageType::Bullet, nullptr, full * 0.6f, {}, {});
        Pass(0.3f);
    };
    hit();
    EXPECT_EQ(health->Current, full);
    EXPECT_LT(armour.Current, armour.Max);
    Shot("armour");

    // The rest of the plate takes the next hit whole, and the spare one goes on.
    hit();
    EXPECT_EQ(health->Current, full);
    EXPECT_EQ(armour.Current, armour.Max);
    EXPECT_EQ(Owned("Armour Plate"), 0);
    hit();
    hit();
    EXPECT_EQ(health->Current, full);
    EXPECT_LE(armour.Current, 0);
    hit();
    EXPECT_LT(health->Current, full);
    Shot("hurt");

    Tap("Health Kit");
    Pass(0.3f);
    EXPECT_EQ(health->Current, full);
    EXPECT_EQ(Owned("Health Kit"), 0);
    // A tap with no kit left must not buy one on the side or push the purse below zero.
    Tap("Health Kit");
    EXPECT_EQ(PlayerInfoManager::Money(), 0);
}

// The tap on the pack buys it at once. The second tap finds 1000 where 1500 is needed, so neither
// the purse nor the goods may change.
TEST_F(PlayEconomy, APackIsPaidForOnceAndOpensIntoItsContents) {
    StartInCity();
    Tap("Skip tutorial");
    PlayerInfoManager::SetMoney(1500 + 1000);
    Testing::OpenShopTab(*this, {"Supplies", "Survival Pack"});
    Shot("pack");
    EXPECT_EQ(PlayerInfoManager::Money(), 1000);
    EXPECT_EQ(Owned("Health Kit"), 3);
    // A plate may have gone straight onto the empty armour bar.
    const auto& armour = BodyArmorManager::Instance()->BodyArmor;
    // A plate that he wears no longer counts as owned: two carried and one worn make the three of
    // the pack.
    EXPECT_EQ(Owned("Armour Plate") + (armour.Current > 0 ? 1 : 0), 3);

    TapEach({"Survival Pack"});
    EXPECT_EQ(PlayerInfoManager::Money(), 1000);
    EXPECT_EQ(Owned("Health Kit"), 3);
}

TEST_F(PlayEconomy, APowerUpRunsDownButRestsWhileTheShopIsOpen) {
    StartInCity();
    Tap("Skip tutorial");
    PlayerInfoManager::SetMoney(5000);
    Testing::OpenShopTab(*this, {"Supplies", "Robot Suit"});
    LeaveShop();
    const auto suit = Item("Robot Suit").As<Game::Items::GameItemPowerUp>();
    ASSERT_TRUE(suit->isActive());
    // Asks anew at each call, so that the moments before, during and after the shop can be
    // compared.
    const auto left = [suit] { return suit->RemainingDuration(); };
    const int bought = left();
    Pass(6.5f);
    Shot("running");
    const int beforeShop = left();
    EXPECT_LT(beforeShop, bought);

    Press(Key::B);
    // Longer than the 6.5 seconds that were enough to lower the figure above, so an unchanged
    // figure means that the time really stood still.
    Pass(9);
    EXPECT_EQ(left(), beforeShop);
    Press(Key::B);
    EXPECT_TRUE(PassUntil([] { return Time::Scale() == 1; }));
    Pass(6.5f);
    EXPECT_LT(left(), beforeShop);
    // The tile shows whole minutes, rounded down by the integer division: 290 seconds read as 4m.
    EXPECT_TRUE(Sees(fmt::format("{}m", left() / 60)));
}

TEST_F(PlayEconomy, TheOpenShopFreezesTheCityCarsAndWalkersAlikeUntilItCloses) {
    StartInCity();
    Tap("Skip tutorial");
    using Game::Vehicle::DrivableVehicle;
    // A car counts as moving with a driver in it and a speed above 2, which leaves out parked cars
    // and cars that merely roll.
    const auto movingCars = [] {
        std::vector<Ref<DrivableVehicle>> moving;
        for (const auto& car : FindAllInScenes<DrivableVehicle>()) {
            if (car->CurrentDriver && car->MainRigidbody()->Velocity().Length() > 2) moving.push_back(car);
        }
        return moving;
    };
    // Traffic takes time to build up. Without enough moving cars first, the check that nothing
    // moves would prove little.
    ASSERT_TRUE(PassUntil([&] { return movingCars().size() >= 5; }, 60));
    // Each thing is kept with the place where it stood, as things may disappear while the shop is
    // open and the place is still needed for those that stay.
    std::vector<std::pair<Ref<SceneObject>, Vec3>> standing;
    const auto note = [&] {
        standing.clear();
        for (const auto& car : FindAllInScenes<DrivableVehicle>())
            standing.emplace_back(car->Object(), car->Object().Position());
        for (const auto& walker : FindAllInScenes<Game::Enemy::BaseNPC>())
            standing.emplace_back(walker->Object(), walker->Object().Position());
    };
    // Noted before the shop opens, as these are the cars that have to drive again once it closes.
    const auto cars = movingCars();

    Press(Key::B);
    Pass(0.1f);
    // The places are noted only after time is known to stand still, since a car noted while it was
    // rolling to a halt would seem to have moved.
    ASSERT_EQ(Time::Scale(), 0);
    note();
    Pass(8);
    Shot("shop-open");
    // A far walker whom nobody sees may still be put away; nothing that is out moves.
    for (const auto& [thing, at] : standing) {
        // A thing that has been put away or destroyed since is passed over; only what is still out
        // is held to its place.
        if (thing && thing->IsActiveInScene())
            EXPECT_LT(Vec3::Distance(thing->Position(), at), 0.01f) << thing->Name() << " moved";
    }

    Press(Key::B);
    EXPECT_TRUE(PassUntil([] { return Time::Scale() == 1; }));
    Pass(2);
    // Three of at least five, with a lower speed than before, leaves room for cars that have a
    // reason of their own to wait.
    EXPECT_GE(
        std::ranges::count_if(cars, [](const auto& car) { return car->MainRigidbody()->Velocity().Length() > 1; }), 3)
        << "the traffic drives on";
}

TEST_F(PlayEconomy, AnIronSkinIsBoughtInTheStoreGuardsHimRunsDownRestsInTheShopAndEndsByItself) {
    StartInCity();
    Tap("Skip tutorial");
    // One short of the price, so the refusal is tested right at its edge.
    PlayerInfoManager::SetMoney(IronSkinPrice - 1);
    OpenIronSkinInStore();
    TapEach({"Buy"});
    EXPECT_TRUE(Sees("Not enough money"));
    EXPECT_EQ(PlayerInfoManager::Money(), IronSkinPrice - 1);
    EXPECT_EQ(Owned("Iron Skin"), 0);
    TapEach({"OK"});

    PlayerInfoManager::SetMoney(IronSkinPrice + 100);
    TapEach({"Buy"});
    EXPECT_EQ(PlayerInfoManager::Money(), 100);
    EXPECT_EQ(Owned("Iron Skin"), 1);
    // Bought, it waits to be started.
    EXPECT_FALSE(IronSkin()->isActive());
    EXPECT_EQ(IronSkinLeft(), 60);
    // The button keeps the name Equip while its caption changes. The same tap therefore starts the
    // skin and, while it runs, stops it.
    TapEach({"Equip"});
    EXPECT_TRUE(IronSkin()->isActive());
    EXPECT_TRUE(Sees("UNEQUIP"));
    Shot("started");
    BackToPlay();

    // The tile appears on the HUD a little after play goes on, so it is waited for before its text
    // is read.
    ASSERT_TRUE(PassUntil([] { return IronSkinTile() != nullptr; }, 3));
    Pass(4);
    Shot("running");
    const std::string shown = IronSkinTile()->TimerText->Text;
    // The texts are compared as text, which agrees with the numbers as long as both have two
    // digits. A lone 7 would fail, as it sorts after 57. From 60 seconds, about four to seven have
    // passed here.
    EXPECT_TRUE(shown >= "50" && shown <= "57") << shown;
    EXPECT_EQ(HurtByABullet(), 0);

    // The shop's own screen stops the clock.
    const int beforeShop = IronSkinLeft();
    // The skin is running while this screen opens, so nine seconds without a change show that the
    // shop's clock holds it.
    Press(Key::B);
    Pass(9);
    EXPECT_EQ(IronSkinLeft(), beforeShop);
    Press(Key::B);
    EXPECT_TRUE(PassUntil([] { return Time::Scale() == 1; }));

    // Less than 60 seconds are left by now, so the limit covers the whole rest of the skin.
    ASSERT_TRUE(PassUntil([] { return !IronSkin()->isActive(); }, 60));
    EXPECT_GT(HurtByABullet(), 0);
    EXPECT_TRUE(PassUntil([] { return IronSkinTile() == nullptr; }, 3));
    Shot("ended");

    // Spent, it rests; more of it is bought at once and runs for longer.
    OpenIronSkinInStore();
    EXPECT_EQ(FindWidget("Equip"), nullptr);
    // The rest lasts some 600 seconds, as 601 are enough to pass it in another test. More than 590
    // left shows that it has only begun.
    EXPECT_GT(IronSkin()->RemainingCooldawn(), 590);
    Shot("resting");
    PlayerInfoManager::SetMoney(IronSkinPrice);
    TapEach({"Buy"});
    // The spent skin still counts as owned, so the second one makes two. The time is filled again
    // from both: 2 * 60 = 120.
    EXPECT_EQ(Owned("Iron Skin"), 2);
    EXPECT_EQ(IronSkinLeft(), 120);
    EXPECT_TRUE(FindWidget("Equip"));
}

// The guard belongs to the body in play and has to move when the suit changes that body. The test
// follows it from the hero to the robot, and then checks that stopping the skin leaves neither of
// them guarded.
TEST_F(PlayEconomy, AnIronSkinGuardsWhicheverBodyHeIsIn) {
    StartInCity();
    Tap("Skip tutorial");
    PlayerInfoManager::SetMoney(IronSkinPrice + 5000);
    OpenIronSkinInStore();
    TapEach({"Buy", "Equip"});
    BackToPlay();
    const auto players = PlayerManager::Instance();
    // Kept from before the change, so that the hero's own body can still be asked after the robot
    // has taken its place.
    const auto hero = players->DefaulPlayer();
    EXPECT_TRUE(hero->Immortal);

    Testing::OpenShopTab(*this, {"Supplies", "Robot Suit"});
    LeaveShop();
    Pass(1);
    // Without this change of body, the next check would only test the hero once more.
    ASSERT_NE(players->Player, hero);
    EXPECT_EQ(HurtByABullet(), 0);
    // The guard is taken off the body that he left, or the hero would come back immortal once the
    // suit ends.
    EXPECT_FALSE(hero->Immortal);
    Shot("robot");

    OpenIronSkinInStore();
    TapEach({"Equip"});
    BackToPlay();
    EXPECT_GT(HurtByABullet(), 0);
    EXPECT_FALSE(hero->Immortal);
}

TEST_F(PlayEconomy, AnIronSkinKeepsItsTimeAcrossARestartAndStartsAgainFromTheStore) {
    // The time left is handed to the second run through a file in the test's folder, as the number
    // is known only while the first run plays.
    const auto record = std::filesystem::path(TempFolder()) / "time kept";
    InEarlierRun([&] {
        StartInCity();
        Tap("Skip tutorial");
        PlayerInfoManager::SetMoney(IronSkinPrice);
        OpenIronSkinInStore();
        TapEach({"Buy", "Equip"});
        BackToPlay();
        Pass(7);
        OpenIronSkinInStore();
        // Equip on a running skin stops it.
        TapEach({"Equip"});
        EXPECT_FALSE(IronSkin()->isActive());
        const int stopped = IronSkinLeft();
        EXPECT_LT(stopped, 60);
        // Stopped early, it rests, but what is left may still be run.
        EXPECT_TRUE(Sees("EQUIP"));
        TapEach({"Equip"});
        EXPECT_TRUE(IronSkin()->isActive());
        // Equal and not merely close: neither the stop nor the new start may cost or give back any
        // time.
        EXPECT_EQ(IronSkinLeft(), stopped);
        BackToPlay();
        Pass(4);
        EXPECT_LT(IronSkinLeft(), stopped);
        // The game is closed while it runs.
        std::ofstream(record) << IronSkinLeft();
        Quit();
    });
    int kept = 0;
    std::ifstream(record) >> kept;
    // Guards the reading as well: a missing or unreadable file leaves zero, and the comparison
    // further down would then mean nothing.
    ASSERT_GT(kept, 0);

    StartInCity();
    // The time is kept but the running is not: after a restart the skin waits until it is started
    // from the store.
    EXPECT_FALSE(IronSkin()->isActive());
    EXPECT_EQ(Owned("Iron Skin"), 1);
    OpenIronSkinInStore();
    EXPECT_EQ(IronSkinLeft(), kept);
    Shot("kept");
    TapEach({"Equip"});
    EXPECT_TRUE(IronSkin()->isActive());
    BackToPlay();
    EXPECT_EQ(HurtByABullet(), 0);
    ASSERT_TRUE(PassUntil([] { return IronSkinTile() != nullptr; }, 3));
    EXPECT_LE(IronSkinLeft(), kept);

    // Stopped again and past its rest, it is filled again from what he owns.
    OpenIronSkinInStore();
    TapEach({"Equip"});
    EXPECT_FALSE(IronSkin()->isActive());
    // One second past the rest of ten minutes, without waiting for it.
    WallClock::Set(WallClock::Now() + TimeSpan::FromSeconds(601));
    // The goods are chosen once more after the clock has jumped, so the figure read next is the
    // one shown for a new choice.
    TapEach({"Iron Skin"});
    // The remainder gives way to a full 60 from the one skin that he owns, instead of being added
    // to it.
    EXPECT_EQ(IronSkinLeft(), 60);
    EXPECT_TRUE(FindWidget("Equip"));
}

// Each panel is used once more than it may pay, and the balances show that the extra tap did
// nothing. The purse is set anew before the exchange and the level, so that each sum can be read
// by itself.
TEST_F(PlayEconomy, TheCalendarTheWheelTheExchangeAndALevelEachPayOnce) {
    // The next day of play, so the calendar is due.
    WallClock::Set(DateTime(2027, 3, 11, 12));
    constexpr int Money = 2000;
    constexpr int Gems = 5;
    InEarlierRun([&] {
        StartInCity();
        // Nothing runs into him while he stands at the panels.
        Testing::StopTraffic();
        Testing::ClearParkingAround(HeroPilot::Position(), 60);
        PlayerInfoManager::SetMoney(1000);
        PlayerInfoManager::SetGems(0);
        ASSERT_TRUE(PassUntil([] { return Sees("Daily Bonus"); }, 8));
        EXPECT_EQ(Time::Scale(), 0);
        // The days come in one after the other, so they are counted only when the last has had
        // time to appear.
        Pass(2.5f);
        Shot("calendar");
        // The whole week, its days come in one after the other.
        EXPECT_EQ(std::ranges::count_if(FindAllInScenes<DailyBonusUIButton>(),
                                        [](const auto& day) { return day->m_Holder->IsActiveInScene(); }),
                  7);
        TapEach({"Claim"});
        // This day's entry pays 500 on top of the 1000.
        EXPECT_EQ(PlayerInfoManager::Money(), 1500);
        EXPECT_EQ(Time::Scale(), 1);

        Pause();
        TapEach({"Prize Wheel", "Spin"});
        // Noted while the wheel is still turning, before any prize is paid. The gain can then be
        // told from what the hero had already.
        const int kits = Owned("Health Kit");
        const int plates = Owned("Armour Plate");
        const float armour = BodyArmorManager::Instance()->BodyArmor.Current;
        Pass(1);
        Shot("spinning");
        ASSERT_TRUE(PassUntil([] { return Sees("Take it"); }, 15));
        Shot("wheel");
        // The prize is drawn at random, so the test asks what was won instead of expecting one
        // thing.
        const DataReward won = FindInScenes<SpinManager>()->dataReward;
        // The amount for the kind that was won and zero for the others. A win of 200 money asks
        // for 1700 money, no gems and unchanged kits and plates. Rounds are counted by none of the
        // checks, so after them all four figures must be unchanged.
        const auto paid = [&](RewardType type) { return won.rewardType == type ? won.valueReward : 0; };
        EXPECT_EQ(PlayerInfoManager::Money(), 1500 + paid(RewardType::money));
        EXPECT_EQ(PlayerInfoManager::Gems(), paid(RewardType::gem));
        EXPECT_EQ(Owned("Health Kit"), kits + paid(RewardType::hp));
        // A plate won while he wears none is put on at once.
        const bool putOn = BodyArmorManager::Instance()->BodyArmor.Current > armour;
        // The plate put on has left the store of plates, so it is added back before the
        // comparison.
        EXPECT_EQ(Owned("Armour Plate") + (putOn ? 1 : 0), plates + paid(RewardType::armor));
        TapEach({"Take it", "Close"});

        PlayerInfoManager::SetMoney(Money);
        PlayerInfoManager::SetGems(Gems);
        // The amount begins at nothing, and three taps make it three gems, worth 100 each.
        TapEach({"Exchange Gems", "More gems", "More gems", "More gems"});
        EXPECT_TRUE(Sees("<icon=gem> 1 = <icon=money> 100"));
        Shot("exchange");
        // The second tap finds no amount chosen and must exchange nothing: 5 - 3 = 2 gems and 2000
        // + 300 = 2300 money remain.
        TapEach({"Exchange", "Exchange"});
        EXPECT_EQ(PlayerInfoManager::Gems(), Gems - 3);
        EXPECT_EQ(PlayerInfoManager::Money(), Money + 300);
        TapEach({"Close"});

        ASSERT_EQ(PlayerInfoManager::Level(), 1);
        // The price is three times the experience that the level needs. It is worked out before
        // the purchase, while that figure still belongs to the first level.
        const int price = 3 * Game::Character::Stats::LevelManager::Instance()->ExpForNextLevel;
        // Enough for one level and not for two.
        PlayerInfoManager::SetMoney(price + 10);
        TapEach({"Buy a Level"});
        Shot("level");
        // The second tap comes with 10 left, which is too little, so the level has to stop at 2.
        TapEach({"Buy level", "Buy level"});
        EXPECT_EQ(PlayerInfoManager::Level(), 2);
        EXPECT_EQ(PlayerInfoManager::Money(), 10);
        Quit();
    });

    StartInCity();
    // The calendar may take a while to appear, so its absence counts only after a good wait.
    Pass(5);
    EXPECT_FALSE(Sees("Daily Bonus"));
    EXPECT_EQ(PlayerInfoManager::Money(), 10);
    EXPECT_EQ(PlayerInfoManager::Gems(), Gems - 3);
    EXPECT_EQ(PlayerInfoManager::Level(), 2);
}

TEST_F(PlayEconomy, TheDailyRewardsPayOneDayADayAlsoAcrossRestarts) {
    constexpr int Start = 2500;
    // Also checks that the first day's 300 has survived the restart, so both later runs start from
    // 2800. Its assertions leave only the lambda.
    const auto openRewards = [this] {
        Launch();
        ASSERT_TRUE(PassUntil([] { return FindWidget("Play") != nullptr; }, 30));
        ASSERT_EQ(PlayerInfoManager::Money(), Start + 300);
        TapEach({"Daily Rewards"});
    };
    InEarlierRun([&] {
        Launch();
        ASSERT_TRUE(PassUntil([] { return FindWidget("Play") != nullptr; }, 30));
        PlayerInfoManager::SetMoney(Start);
        Shot("home");
        TapEach({"Daily Rewards"});
        Shot("offered");
        TapEach({"Claim today"});
        Shot("claimed");
        EXPECT_EQ(PlayerInfoManager::Money(), Start + 300);
        EXPECT_EQ(Owned("Health Kit"), 1);
        // Twelve hours to the next day in universal time.
        const auto texts = VisibleTexts();
        // A few seconds after noon the countdown reads 11:59 and some seconds. Only the part that
        // stays the same for a minute is compared.
        EXPECT_TRUE(std::ranges::any_of(texts, [](const std::string& text) { return text.starts_with("11:59:"); }))
            << testing::PrintToString(texts);
        TapEach({"Claim today"});
        EXPECT_EQ(PlayerInfoManager::Money(), Start + 300);
        Quit();
    });
    // The same day in a new run: the claim must still be known as taken, or closing the game would
    // pay it again.
    InEarlierRun([&] {
        openRewards();
        TapEach({"Claim today"});
        EXPECT_EQ(PlayerInfoManager::Money(), Start + 300);
        Quit();
    });

    // Set before the launch, so the game starts into the new day.
    WallClock::Set(DateTime(2027, 3, 11, 12));
    openRewards();
    TapEach({"Claim today"});
    Shot("next day");
    // 300 of the first day and 500 of the second, with a plate besides.
    EXPECT_EQ(PlayerInfoManager::Money(), Start + 800);
    EXPECT_EQ(Owned("Armour Plate"), 1);
}

// Three runs share one shop panel on the map: the first buys and collects, the second finds
// nothing to do within the period, and the third collects after the clock has moved on.
TEST_F(PlayEconomy, APropertyIsPaidForOnceAndPaysOncePerPeriodAlsoAcrossRestarts) {
    constexpr int Price = 3000;
    constexpr int Income = 300;
    const Vec3 bakery = Spots::Bakery();
    const auto tapBakery = [&] { Testing::TapOnOverheadMap(*this, bakery); };
    // Used at the start of every run: it goes from the street to the map, shows the properties and
    // opens the bakery's panel.
    const auto openBakery = [&] {
        StartInCity();
        TapEach({"Open map", "Properties"});
        tapBakery();
        EXPECT_TRUE(Sees("Corner Bakery"));
    };
    InEarlierRun([&] {
        openBakery();
        Shot("offered");
        // One short of the price, so the refusal must leave the purse as it was.
        PlayerInfoManager::SetMoney(Price - 1);
        TapEach({"Buy"});
        EXPECT_TRUE(Sees("You cannot afford this yet."));
        EXPECT_EQ(PlayerInfoManager::Money(), Price - 1);

        PlayerInfoManager::SetMoney(Price + 500);
        TapEach({"OK", "Buy"});
        EXPECT_EQ(PlayerInfoManager::Money(), 500);
        EXPECT_EQ(FindWidget("Buy"), nullptr);
        // The income is offered once the panel is opened again.
        tapBakery();
        TapEach({"Collect"});
        EXPECT_EQ(PlayerInfoManager::Money(), 500 + Income);
        EXPECT_EQ(FindWidget("Collect"), nullptr);
        // The start of a countdown from ten minutes that is written without leading zeros. It fits
        // any reading from 0:9:50 to 0:9:59, so a few seconds of delay do no harm.
        EXPECT_TRUE(Sees("0:9:5"));
        Shot("collected");
        Quit();
    });
    InEarlierRun([&] {
        openBakery();
        EXPECT_EQ(FindWidget("Buy"), nullptr);
        EXPECT_EQ(FindWidget("Collect"), nullptr);
        EXPECT_EQ(PlayerInfoManager::Money(), 500 + Income);
        Quit();
    });

    // Past the ten minutes that began with the collection around noon.
    WallClock::Set(DateTime(2027, 3, 10, 12, 11));
    openBakery();
    TapEach({"Collect"});
    // Both incomes of 300 on top of the 500 make 1100. The time between the runs earns a single
    // payment.
    EXPECT_EQ(PlayerInfoManager::Money(), 500 + 2 * Income);
    EXPECT_EQ(FindWidget("Collect"), nullptr);

    TapEach({"Go there"});
    Pass(3);
    Shot("arrived");
    EXPECT_LT(Vec3::Distance(HeroPilot::Position(), bakery), 3);
    // The map holds the input while it is open, and the journey has to give it back.
    EXPECT_EQ(GlobalVariables::blockInput, 0);
}

TEST_F(PlayEconomy, ATankDrivenIntoTheSeaEarnsItsAchievementOnce) {
    constexpr int Reward = 3000;
    InEarlierRun([&] {
        StartInCity();
        Tap("Skip tutorial");
        PlayerInfoManager::SetMoney(0);
        // The slipway gives both a place and a direction, so a tank set on it already points the
        // right way for driving straight ahead.
        const Pose slipway = Spots::Slipway();
        const auto tank = Game::GlobalComponent::PoolManager::Instance()->GetFromPool(
            Content::Vehicles::Prefab(Game::Vehicle::VehicleList::Tank), slipway.Position, slipway.Rotation);
        HeroPilot hero(*this);
        // Four metres to the tank's left, in the tank's own frame, and turned by 90 degrees from
        // its heading so that he faces it.
        hero.Place(slipway.Position + slipway.Rotation * Vec3(-4, 0, 0), slipway.Rotation.Euler().y + 90);
        hero.Enter(tank);
        Tools::DrivingPilot(*this).Steer(Vec2::Up);
        // Driving on is all that it takes; the wait ends as soon as the achievement is announced.
        ASSERT_TRUE(PassUntil([] { return Sees("Sunk Cost"); }, 20));
        Shot("sunk");
        Press(Key::Enter);
        // The purse was emptied at the start, so the balance is the reward and nothing else.
        EXPECT_EQ(PlayerInfoManager::Money(), Reward);
        Quit();
    });
    StartInCity();
    Pass(1);
    EXPECT_EQ(PlayerInfoManager::Money(), Reward);
    EXPECT_FALSE(Sees("Sunk Cost"));
}

TEST_F(PlayEconomy, ASetFoundOverSeveralRunsPaysItsAchievementOnce) {
    using Game::GlobalComponent::CollectionPickUpsManager;
    // Gathers the pieces that are still out, anew at each call, so the length of the list tells
    // how many remain to be found.
    const auto eggs = [] {
        std::vector<Vec3> places;
        for (const auto& piece : FindAllInScenes<Game::PickUps::CollectionPickup>()) {
            if (piece->CollectionType == CollectionPickUpsManager::CollectionTypes::Gildegg)
                places.push_back(piece->Object().Position());
        }
        return places;
    };
    // He is set four metres back from the piece along the world's axis, and walks onto it, as a
    // piece is taken by touching it.
    const auto fetch = [this](Vec3 place) {
        HeroPilot(*this).Place(place + Vec3::Back * 4);
        Shot("found");
        Press(Key::W, 1.2f);
    };
    InEarlierRun([&] {
        StartInCity();
        ASSERT_EQ(eggs().size(), 6u);
        fetch(eggs().front());
        EXPECT_EQ(eggs().size(), 5u);
    });
    InEarlierRun([&] {
        StartInCity();
        ASSERT_EQ(eggs().size(), 5u);
        // The list is made once, before the first step. Pieces that vanish on the way do not
        // disturb the walk round them.
        for (const Vec3 egg : eggs()) fetch(egg);
        EXPECT_TRUE(Sees("Nest Egg"));
        Shot("achievement");
        Press(Key::Enter);
        EXPECT_EQ(Time::Scale(), 1);
        // 14500 in all, and the run after this has to find the same sum, neither paid again nor
        // lost.
        EXPECT_EQ(PlayerInfoManager::Money(), 2500 + 6 * 2000);
    });
    StartInCity();
    Pass(1);
    EXPECT_TRUE(eggs().empty());
    EXPECT_EQ(PlayerInfoManager::Money(), 2500 + 6 * 2000);
    Tap("Pause");
    Tap("Achievements");
    Pass(0.5f);
    Shot("list");
    EXPECT_TRUE(Sees("PUBLIC ENEMY"));
}

// Goes through the store's tabs one by one and checks for each that the goods stand in the right
// place, that those of the tab before are gone and that the camera has travelled to its view. The
// room and the game's camera take turns, so the end checks that the city is seen again.
TEST_F(PlayEconomy, TheStoreShowsWhatIsChosenInItsRoomAndGivesTheCityViewBack) {
    using Game::Shop::PreviewManager;
    StartInCity();
    Tap("Skip tutorial");
    const auto room = FindInScenes<PreviewManager>();
    const auto gameCamera = Game::Character::CameraManager::Instance()->EngineCamera;
    const auto dummy = room->PreviewDummy;
    const auto dresser = dummy->GetComponent<Kr::Scripts::CharacterEquipController>();
    const auto hand = dummy->GetComponent<PreviewStuffHelper>()->PreviewWeaponPlaceholder;
    // Shown there, and drawn by the room's camera alone.
    const auto shows = [&](Ref<SceneObject> place) {
        // Exactly one child: more would mean that the goods shown before were left behind. The
        // layer is compared as well, since the room's camera draws by layer.
        return place->Children().size() == 1 && place->Children().front()->Layer() == room->ShopObject->Layer();
    };
    const auto camera = [&] { return room->PreviewCamera->Object().Position(); };
    // The camera travels to its view, so it gets up to three seconds to come within five
    // centimetres of it.
    const auto arrivedAt = [&](Game::Shop::PreviewCameraPositions view) {
        return PassUntil([&] { return Vec3::Distance(camera(), room->GetTransform(view)->Position()) < 0.05f; }, 3);
    };
    // Once the camera is there and the page has cleared again.
    const auto look = [this](const std::string& name) {
        Pass(1);
        Shot(name);
    };
    EXPECT_FALSE(room->ShopObject->IsActiveInScene());

    Pause();
    TapEach({"Store"});
    EXPECT_TRUE(room->ShopObject->IsActiveInScene());
    EXPECT_FALSE(gameCamera->Object().IsActiveInScene());
    EXPECT_FALSE(Sees("Resume"));
    // The weapons come first: the dummy holds the first of them.
    EXPECT_TRUE(arrivedAt(Game::Shop::PreviewCameraPositions::Weaponry));
    EXPECT_TRUE(shows(hand));
    // The dummy is moved about the room by changing his parent, so the parent tells where he
    // stands.
    EXPECT_EQ(dummy->Parent(), room->GetTransform(Game::Shop::PreviewDummyPositions::Weaponry));
    TapEach({"Crowbar"});
    EXPECT_TRUE(Sees("CROWBAR"));
    EXPECT_TRUE(Sees("Damage"));
    // A close weapon's template leaves its delay to its start, which gives it a second.
    EXPECT_TRUE(Sees("1.00s"));
    look("weapon");
    // The shelf is dragged along to the guns.
    EXPECT_EQ(FindWidget("Carbine"), nullptr);
    // The place of the Crowbar is noted once. The drags all begin there, even when the shelf has
    // moved on beneath it.
    const Vec2 along = MiddleOf(FindWidget("Crowbar"));
    // An eighth of the screen at a time, and no further once the gun can be found, so that it is
    // not dragged past. Twelve drags are the limit.
    for (int drag = 0; drag < 12 && !FindWidget("Carbine"); ++drag) {
        Drag(along, along - Vec2(Screen::Size().x / 8, 0), 0.5f);
        Pass(1);
    }
    TapEach({"Carbine"});
    EXPECT_TRUE(Sees("CARBINE"));
    EXPECT_TRUE(shows(hand));
    look("gun");

    TapEach({"Clothes", "Racing Jacket"});
    // Changing the tab has to take the gun out of his hand, or it would be seen with the jacket.
    EXPECT_FALSE(shows(hand));
    EXPECT_TRUE(arrivedAt(Game::Shop::PreviewCameraPositions::Wardrobe));
    const auto jacket = Item("Racing Jacket").As<GameItemClothes>();
    EXPECT_TRUE(dresser->bodyRender->Object().IsActiveInScene());
    EXPECT_EQ(dresser->bodyRender->Mesh, jacket->SkinMesh);
    look("jacket");
    // A second tap shows him as he is.
    TapEach({"Racing Jacket"});
    EXPECT_FALSE(dresser->bodyRender->Object().IsActiveInScene());
    EXPECT_TRUE(dresser->defaultBodyRender->Object().IsActiveInScene());
    // The tab shows its first, the cap, on his head.
    const auto mounts = room->PreviewDummy->GetComponent<StuffHelper>();
    TapEach({"Accessories"});
    EXPECT_TRUE(shows(mounts->HatPlaceholder));
    EXPECT_TRUE(arrivedAt(Game::Shop::PreviewCameraPositions::WardrobeHead));
    look("cap");
    TapEach({"Shades"});
    EXPECT_TRUE(shows(mounts->GlassPlaceholder));
    // Only one accessory is tried on at a time, even though cap and shades have mounts of their
    // own.
    EXPECT_TRUE(mounts->HatPlaceholder->Children().empty());
    look("shades");
    TapEach({"Bandana"});
    EXPECT_TRUE(shows(mounts->MaskPlaceholder));
    look("bandana");

    TapEach({"Vehicles", "Saloon"});
    const auto garage = room->GetTransform(Game::Shop::PreviewItemPositions::Garage);
    EXPECT_TRUE(shows(garage));
    EXPECT_EQ(dummy->Parent(), room->GetTransform(Game::Shop::PreviewDummyPositions::Garage));
    // Its camera stands back by what the saloon asks for.
    const auto saloon = Item("Saloon");
    const auto view = room->GetTransform(Game::Shop::PreviewCameraPositions::Garage);
    // Straight back along the line of sight: with an extra distance of 2, the camera stands two
    // metres behind its usual place and still looks the same way.
    const Vec3 back = view->Position() - view->Forward() * saloon->PreviewVariables.AdditionalCameraDistance;
    EXPECT_TRUE(PassUntil([&] { return Vec3::Distance(camera(), back) < 0.05f; }, 3));
    EXPECT_TRUE(Sees("Top speed"));
    look("vehicle");
    // The robot suit puts the robot in the garage.
    TapEach({"Power-ups"});
    // Checked without tapping any goods, as the tab chooses its first by itself.
    EXPECT_TRUE(shows(garage));
    EXPECT_TRUE(arrivedAt(Game::Shop::PreviewCameraPositions::GarageRobot));
    look("robot suit");
    TapEach({"Iron Skin"});
    EXPECT_FALSE(shows(garage));
    EXPECT_TRUE(shows(room->GetTransform(Game::Shop::PreviewItemPositions::Counter)));
    look("iron skin");

    TapEach({"Ammunition"});
    EXPECT_FALSE(shows(garage));
    const auto counter = room->GetTransform(Game::Shop::PreviewItemPositions::Counter);
    EXPECT_TRUE(shows(counter));
    EXPECT_TRUE(arrivedAt(Game::Shop::PreviewCameraPositions::Counter));
    look("ammunition");
    // Each supply is set out on the counter, the pack in place of the kit. The kit's panel counts those he has.
    const auto owning = [](int count) { return Sees("CURRENT AMOUNT: <color=orange>" + std::to_string(count) + "<"); };
    const int kits = Owned("Health Kit");
    // Exactly the price of one kit, as the catalogue has it, so the purchase below can go through
    // once.
    PlayerInfoManager::SetMoney(Item("Health Kit")->ShopVariables.price);
    TapEach({"Supplies"});
    EXPECT_TRUE(Sees("HEALTH KIT"));
    // The text looked for goes on past the number to the tag that closes it, so a count of 1 is
    // not found in a 12.
    EXPECT_TRUE(owning(kits));
    EXPECT_TRUE(shows(counter));
    look("health kit");
    TapEach({"Buy"});
    EXPECT_EQ(Owned("Health Kit"), kits + 1);
    EXPECT_TRUE(owning(kits + 1));
    // Remembered to tell the pack's model from the kit's: both would pass the check for a single
    // thing on the counter.
    const auto kitOnShow = counter->Children().front();
    TapEach({"Survival Pack"});
    EXPECT_TRUE(shows(counter));
    EXPECT_NE(counter->Children().front(), kitOnShow);
    look("survival pack");
    TapEach({"Armour Plate"});
    look("armour plate");

    TapEach({"Back"});
    EXPECT_FALSE(room->ShopObject->IsActiveInScene());
    EXPECT_TRUE(gameCamera->Object().IsActiveInScene());
    EXPECT_TRUE(Sees("Resume"));
    TapEach({"Resume"});
    EXPECT_TRUE(PassUntil(HeroPilot::IsInPlay));
    Pass(1);
    Shot("city");
}

TEST_F(PlayEconomy, TheShelfRestsOnTheGoodsNearestItsMiddleAndEachOfItsGoodsIsReachedChosenInViewAndBought) {
    using Game::Shop::ShopItem;
    StartInCity();
    Tap("Skip tutorial");
    Pause();
    TapEach({"Store", "Weapons"});
    // Takes the one shelf that is visible, as other tabs may have shelves too. The lambda is
    // called on the spot and gives an empty Ref when none is showing.
    const auto snap = [] {
        for (const auto& shelf : FindAllInScenes<ScrollSnapShopItems>())
            if (shelf->Object().IsActiveInScene()) return shelf;
        return Ref<ScrollSnapShopItems>{};
    }();
    ASSERT_TRUE(snap);
    const auto row = snap->m_ContentHolder;
    const int count = row->ChildCount();
    const auto goods = [&](int index) { return row->Child(index)->GetComponent<ShopItem>(); };
    // Finds the chosen goods by comparing the manager's choice with each place on the shelf. It
    // gives -1 when the choice is none of them.
    const auto chosen = [&] {
        for (int index = 0; index < count; ++index)
            if (goods(index) == ShopManager::Instance()->CurrentSelectedItem()) return index;
        return -1;
    };
    // The row's parent is the window through which the shelf is seen; the row itself is longer and
    // slides behind it.
    const Rect view = Gui::Rectangle::Of(row->Parent())->ScreenRect();
    const Vec2 middle = view.Center();
    const auto place = [&](int index) { return Gui::Rectangle::Of(row->Child(index))->ScreenRect(); };
    const auto inView = [&](int index) {
        // The goods have to lie wholly inside the window, with a pixel to spare for rounding. In a
        // window from 100 to 900, a left edge at 99.5 still passes and one at 98 does not.
        const Rect rect = place(index);
        return rect.x > view.x - 1 && rect.x + rect.Width < view.x + view.Width + 1;
    };
    // The test's own measure of what the shelf should choose. On a tie the earlier goods win, as
    // only a smaller distance replaces the best so far.
    const auto nearestMiddle = [&] {
        int nearest = 0;
        for (int index = 1; index < count; ++index) {
            if (std::abs(place(index).Center().x - middle.x) < std::abs(place(nearest).Center().x - middle.x))
                nearest = index;
        }
        return nearest;
    };
    // The panel writes names in capitals. Something on the shelf has to be chosen, as the index
    // goes straight into the row.
    const auto described = [&] { return Sees(Text::ToUpper(goods(chosen())->GameItem->ShopVariables.Name)); };
    // More than it shows at once.
    ASSERT_FALSE(inView(count - 1));
    EXPECT_EQ(chosen(), 0);

    // The mouse drags it slowly along: it comes to rest with the goods nearest its middle there, and chooses them.
    MouseDrag(middle, middle - Vec2(2.5f * place(0).Width, 0), 2);
    // After the release the shelf still slides to its resting place, so nothing is read before
    // that.
    Pass(0.6f);
    EXPECT_GT(chosen(), 0);
    EXPECT_EQ(chosen(), nearestMiddle());
    // Choosing the nearest is not enough: the shelf has to bring it to the middle too, to within
    // two pixels.
    EXPECT_NEAR(place(chosen()).Center().x, middle.x, 2);
    EXPECT_TRUE(described());
    Shot("dragged");
    // The wheel steps from goods to goods, each chosen in turn.
    for (const float notches : {-1.0f, -1.0f, 1.0f}) {
        const int before = chosen();
        TurnWheel(notches);
        Pass(0.6f);
        // One notch down moves one on and one notch up moves one back: from 2 the three turns lead
        // to 3, 4 and 3.
        EXPECT_EQ(chosen(), before - static_cast<int>(notches));
        EXPECT_TRUE(inView(chosen()));
        EXPECT_TRUE(described());
    }
    // A finger swipes it back to its start, where the goods that it rests on are in view.
    Drag(middle, middle + Vec2(view.Width, 0), 2);
    Pass(0.6f);
    EXPECT_TRUE(inView(0));
    // At the start of the shelf the goods in the middle need not be the first, as the row may have
    // no room to move further. So the nearest is asked for and not index 0.
    EXPECT_EQ(chosen(), nearestMiddle());
    EXPECT_TRUE(inView(chosen()));
    Shot("swiped back");

    // Every one of its goods is brought into view by a drag, and a tap on it chooses it and leaves it in view.
    for (int index = 0; index < count; ++index) {
        SCOPED_TRACE(goods(index)->GameItem->ShopVariables.Name);
        // The goods are visited from left to right, so the next one waits beyond the right edge,
        // and a drag to the left by one width brings it nearer. Ten drags are the limit.
        for (int drag = 0; drag < 10 && !inView(index); ++drag) {
            Drag(middle, middle - Vec2(place(0).Width, 0), 0.5f);
            Pass(0.6f);
        }
        TapAt(place(index).Center());
        Pass(0.6f);
        EXPECT_EQ(chosen(), index);
        EXPECT_TRUE(inView(index));
        EXPECT_TRUE(described());
    }
    Shot("last");

    // And the chosen goods are bought.
    const auto bought = [&] {
        // Searched from the end, where the shelf stands after the round above. Goods already owned
        // are passed over, since the count is expected to be exactly one afterwards.
        for (int index = count - 1; index >= 0; --index) {
            if (ShopManager::Instance()->ItemAvailableForBuy(goods(index)->GameItem) &&
                !ShopManager::Instance()->OwnedCount(goods(index)->GameItem))
                return index;
        }
        return -1;
    }();
    ASSERT_GE(bought, 0);
    while (!inView(bought)) {
        // The drags go the other way now, as the goods to be bought lie at or before the end where
        // the shelf came to rest.
        Drag(middle, middle + Vec2(place(0).Width, 0), 0.5f);
        Pass(0.6f);
    }
    TapAt(place(bought).Center());
    Pass(0.6f);
    const auto& price = goods(bought)->GameItem->ShopVariables;
    // The goods decide which purse is filled, and it gets exactly the price.
    price.gemPrice ? PlayerInfoManager::SetGems(price.price) : PlayerInfoManager::SetMoney(price.price);
    TapEach({"Buy"});
    EXPECT_EQ(ShopManager::Instance()->OwnedCount(goods(bought)->GameItem), 1);
    EXPECT_TRUE(inView(bought));
    Shot("bought");
}

TEST_F(PlayEconomy, TheStoreSellsACapThatHeWearsAndTakesOffAlsoAfterARestart) {
    constexpr int Price = 600;
    // Counts what hangs on the hat mount: a cap is an object of its own there, so one child means
    // worn and none means taken off.
    const auto capsWorn = [] {
        return HeroPilot::Hero()->GetComponent<StuffHelper>()->HatPlaceholder->Children().size();
    };
    InEarlierRun([&] {
        StartInCity();
        Tap("Skip tutorial");
        PlayerInfoManager::SetMoney(Price + 100);
        Pause();
        // The shades cost more than the 700 that he has. The refusal must leave both purse and
        // goods alone.
        TapEach({"Store", "Accessories", "Shades", "Buy"});
        EXPECT_TRUE(Sees("Not enough money"));
        EXPECT_EQ(PlayerInfoManager::Money(), Price + 100);
        EXPECT_EQ(Owned("Shades"), 0);
        TapEach({"OK"});

        TapEach({"Red Cap"});
        Shot("store");
        TapEach({"Buy"});
        EXPECT_EQ(PlayerInfoManager::Money(), 100);
        EXPECT_EQ(Owned("Red Cap"), 1);
        EXPECT_EQ(capsWorn(), 1u);
        {
            // His hair, quiff and all, stays under the crown. Both stand as modelled, the cap on its mount over the
            // head's joint.
            const auto hero = HeroPilot::Hero();
            const auto mount = hero->GetComponent<StuffHelper>()->HatPlaceholder;
            const auto cap = mount->Children().front()->GetComponentInChildren<MeshRenderer>();
            // The highest point of the head's mesh, hair included, measured from the ground on
            // which the body is modelled. Starting from zero is enough, as the head lies above it.
            float hair = 0;
            const auto head = hero->GetComponent<Kr::Scripts::CharacterEquipController>()->defaultHeadRender;
            for (const Vec3 corner : head->Mesh->Data().Positions) hair = std::max(hair, corner.y);
            // The top of the cap on the same scale: the height of the head's joint, the mount
            // above that joint, and the cap's own upper edge. It has to clear the hair by more
            // than a centimetre.
            const float crown = Content::People::RestPosition(Content::People::HumanBone::Head).y +
                                mount->LocalPosition().y + cap->Mesh->LocalBounds().Max().y;
            EXPECT_GT(crown, hair + 0.01f);
        }
        EXPECT_EQ(FindWidget("Buy"), nullptr);
        TapEach({"Equip"});
        EXPECT_TRUE(Sees("EQUIP"));
        // The empty mount is what proves that the cap is off, whatever the button says.
        EXPECT_EQ(capsWorn(), 0u);
        TapEach({"Equip"});
        EXPECT_TRUE(Sees("UNEQUIP"));
        EXPECT_EQ(capsWorn(), 1u);
        // Taking it off and putting it on again costs nothing; only the purchase did.
        EXPECT_EQ(PlayerInfoManager::Money(), 100);
        TapEach({"Power-ups"});
        EXPECT_TRUE(Sees("Time left to run"));
        Shot("power-ups");
        TapEach({"Back", "Resume"});
        Pass(1);
        Shot("cap");
        Quit();
    });
    StartInCity();
    EXPECT_EQ(capsWorn(), 1u);
    EXPECT_EQ(Owned("Red Cap"), 1);
    EXPECT_EQ(PlayerInfoManager::Money(), 100);
}

TEST_F(PlayEconomy, AHatOfHisOwnAndTheRedCapTakeEachOtherOffAlsoWhenAnOlderSaveHadBoth) {
    using Game::Items::SkinSlot;
    using Game::Items::StuffManager;
    using Game::Shop::PlayerStoreProfile;
    // The two kinds of headgear are worn differently. The cap hangs on a mount, while the ranch
    // hat is a mesh on the head's renderer. Each therefore needs its own check.
    const auto capWorn = [] {
        return !HeroPilot::Hero()->GetComponent<StuffHelper>()->HatPlaceholder->Children().empty();
    };
    const auto ranchHatWorn = [] {
        const auto head = HeroPilot::Hero()->GetComponent<Kr::Scripts::PlayerEquipController>()->headRender;
        return head->Object().IsActive() && head->Mesh == Item("Ranch Hat").As<::GameItemClothes>()->SkinMesh;
    };
    InEarlierRun([&] {
        StartInCity();
        Tap("Skip tutorial");
        PlayerInfoManager::SetMoney(600 + 500);
        Pause();
        TapEach({"Store", "Accessories", "Red Cap", "Buy"});
        ASSERT_EQ(Owned("Red Cap"), 1);
        EXPECT_TRUE(capWorn());
        TapEach({"Back", "Resume"});
        ASSERT_TRUE(PassUntil(HeroPilot::IsInPlay));

        // The hat goes on in the cap's place.
        Testing::OpenShopTab(*this, {"Clothes", "Hats", "Ranch Hat", "Buy"});
        ASSERT_EQ(Owned("Ranch Hat"), 1);
        LeaveShop();
        EXPECT_TRUE(ranchHatWorn());
        EXPECT_FALSE(capWorn());
        // The ranch hat takes the cap's slot as well as its own, which is how the two come to shut
        // each other out.
        EXPECT_EQ(StuffManager::IDInSkinSlot(SkinSlot::Hat), Item("Ranch Hat")->ID);
        Pass(0.5f);
        Shot("ranch hat");

        // And the cap in the hat's.
        Pause();
        TapEach({"Store", "Accessories", "Red Cap", "Equip"});
        EXPECT_TRUE(Sees("UNEQUIP"));
        EXPECT_TRUE(capWorn());
        EXPECT_FALSE(ranchHatWorn());
        // Zero is the mark of an empty slot, so the ranch hat is gone from the loadout too and not
        // merely hidden.
        EXPECT_EQ(StuffManager::IDInSkinSlot(SkinSlot::Head), 0);
        TapEach({"Back", "Resume"});
        ASSERT_TRUE(PassUntil(HeroPilot::IsInPlay));
        Pass(0.5f);
        Shot("red cap");

        // A save from before the hat took the cap's mount has both on.
        auto& skins = PlayerStoreProfile::CurrentLoadout->Skin;
        // Written straight into the loadout, past the rule that lets one take the other off, as
        // the store would not let this state arise.
        skins["HeadID"] = Item("Ranch Hat")->ID;
        skins["HatID"] = Item("Red Cap")->ID;
        PlayerStoreProfile::SaveLoadout();
        Quit();
    });
    StartInCity();
    EXPECT_EQ(Owned("Red Cap"), 1);
    EXPECT_EQ(Owned("Ranch Hat"), 1);
    // Exactly one of them has to be on. The test leaves open which, and both stay his.
    EXPECT_NE(capWorn(), ranchHatWorn());
    Pass(0.5f);
    Shot("after the older save");
}

TEST_F(PlayEconomy, TheStoresDummyHoldsTheGunShownInHisHandWithHisLeftHandOnIt) {
    using Pose = PrevewAnimationController::PreviewAnimType;
    const auto [room, hand, animator, handler, leftHand] = StartBesideTheStoresDummy();
    const auto rightHand = animator->Bone(HumanBone::RightHand);

    Pause();
    TapEach({"Store", "Weapons"});
    // Along the shelf, one of each way of holding a gun. A second pistol keeps the pose, and his hand goes from the
    // first one's grip to its own.
    struct Case {
        // Doubles as the caption on the shelf and the name in the catalogue, and names the
        // picture.
        const char* Goods;
        Pose Held;
    };
    for (const Case& shown :
         {Case{"Pistol", Pose::Pistol}, Case{"Hand Cannon", Pose::Pistol}, Case{"Riot Shotgun", Pose::Shotgun},
          Case{"Carbine", Pose::Rifle}, Case{"Rotary Gun", Pose::Minigun}, Case{"Rocket Launcher", Pose::RPG}}) {
        SCOPED_TRACE(shown.Goods);
        Testing::FindOnTheShelves(*this, shown.Goods);
        Tap(shown.Goods);
        // Time for the pose to change and for the hand to reach the grip before either is
        // measured.
        Pass(1);
        ASSERT_EQ(hand->Children().size(), 1u);
        const auto gun = hand->Children().front();
        // The hand holds a copy made from the goods' preview model, so the two are compared by
        // name.
        EXPECT_EQ(gun->Name(), Item(shown.Goods)->PreviewVariables.PreviewModel->Name());
        // In his right hand, at its grip, and he carries it as the hero carries it.
        EXPECT_EQ(hand->Parent(), rightHand);
        EXPECT_EQ(gun->LocalPosition(), Vec3::Zero);
        // The number handed to the animator and the state that it has reached are checked apart:
        // the number could be right while the old pose is still playing.
        EXPECT_EQ(animator->GetInteger("AnimationType"), static_cast<int>(shown.Held));
        EXPECT_TRUE(animator->CurrentState().IsName("Pose" + std::to_string(static_cast<int>(shown.Held))));
        // His left hand is on its grip: the pose alone leaves it up to a centimetre off.
        const auto grip = gun->FindChild("Left hand grip");
        ASSERT_TRUE(grip);
        EXPECT_TRUE(handler->DoIKAnimation);
        // First the target of the reach, then the hand itself. The limits of two and three
        // millimetres are well under the centimetre that the pose alone may miss by, so a hand
        // that is not guided fails.
        EXPECT_LT(Vec3::Distance(handler->leftIKHandTarget->Position(), grip->Position()), 0.002f);
        EXPECT_LT(Vec3::Distance(leftHand->Position(), grip->Position()), 0.003f);
        // And the room's camera sees it.
        const Vec3 onScreen = room->PreviewCamera->WorldToScreen(grip->Position());
        // A point behind the camera can still fall within the screen's limits, so it has to lie in
        // front first.
        EXPECT_GT(onScreen.z, 0);
        EXPECT_TRUE(Rect::FromCorners(Vec2::Zero, Screen::Size()).Contains(Vec2(onScreen.x, onScreen.y)));
        Shot(shown.Goods);
    }

    // A close weapon is held in the right hand alone.
    Testing::FindOnTheShelves(*this, "Crowbar", true);
    Tap("Crowbar");
    Pass(1);
    ASSERT_EQ(hand->Children().size(), 1u);
    // The missing grip on the model is what leaves his left hand free, so the reach has to be off.
    EXPECT_FALSE(hand->Children().front()->FindChild("Left hand grip"));
    EXPECT_FALSE(handler->DoIKAnimation);
    Shot("Crowbar");
}

TEST_F(PlayEconomy, TheStoresDummyLetsGoOfTheGunOnOtherTabsAndTakesItAgainAlsoAfterTheStoreWasShut) {
    using Pose = PrevewAnimationController::PreviewAnimType;
    const auto [room, hand, animator, handler, leftHand] = StartBesideTheStoresDummy();
    // Asks for the whole hold at once: one gun in the right hand, the reach switched on, the
    // pistol's pose, and the left hand on the grip. The second at the start lets the change
    // finish.
    const auto holdsPistol = [&] {
        Pass(1);
        if (hand->ChildCount() != 1) return false;
        const auto grip = hand->Children().front()->FindChild("Left hand grip");
        return grip && handler->DoIKAnimation && animator->GetInteger("AnimationType") == int(Pose::Pistol) &&
               Vec3::Distance(leftHand->Position(), grip->Position()) < 0.003f;
    };
    // Whatever is shown without a gun leaves his left hand to its pose.
    const auto letGo = [&](Pose pose) {
        Pass(1);
        return !handler->DoIKAnimation && animator->GetInteger("AnimationType") == int(pose);
    };
    const auto toPistol = [&] {
        Testing::FindOnTheShelves(*this, "Pistol");
        Tap("Pistol");
    };

    Pause();
    TapEach({"Store", "Weapons"});
    toPistol();
    EXPECT_TRUE(holdsPistol());
    TapEach({"Clothes"});
    // The tab shows its first goods, the plain tee, and the pose wanted is read from that item
    // instead of being written down here.
    EXPECT_TRUE(letGo(Item("Plain Tee")->PreviewVariables.PreviewAnimation));
    EXPECT_EQ(hand->ChildCount(), 0);
    TapEach({"Vehicles"});
    EXPECT_TRUE(letGo(Pose::Idle));
    TapEach({"Weapons"});
    // Coming back to the weapons chooses the first on the shelf again, the knife, and not the
    // pistol that was held before.
    const Pose knife = Item("Pocket Knife")->PreviewVariables.PreviewAnimation;
    EXPECT_TRUE(letGo(knife));

    // The room forgets its pose while the store is shut, and opens on the knife again.
    TapEach({"Back"});
    // Long enough for the room to be switched off before the store is opened again.
    Pass(0.5f);
    TapEach({"Store"});
    EXPECT_TRUE(letGo(knife));
    // The state itself is asked for, since after the room was off the number alone could be right
    // without the pose being taken up.
    EXPECT_TRUE(animator->CurrentState().IsName("Pose" + std::to_string(int(knife))));
    toPistol();
    EXPECT_TRUE(holdsPistol());
    Shot("reopened");
}

TEST_F(PlayEconomy, ADragOverTheStoresMiddleSpinsTheGoodsOnShowTheWayItGoes) {
    StartInCity();
    Tap("Skip tutorial");
    Pause();
    TapEach({"Store", "Vehicles", "Sports Car"});
    Pass(1);
    const auto room = FindInScenes<Game::Shop::PreviewManager>();
    const auto stand = room->GetTransform(Game::Shop::PreviewItemPositions::Garage);
    ASSERT_TRUE(stand);
    const auto view = room->PreviewCamera;
    // Turns a point of the stand's own frame into one of the world, so that a point fixed to the
    // turntable is followed as it turns.
    const auto placed = [&](Vec3 local) { return stand->Position() + stand->Rotation() * local; };
    // The point of the turntable's rim nearest the camera, in the turntable's own frame.
    const auto front = [&] {
        // Eight points round a circle of one metre, 45 degrees apart, are compared by their
        // distance from the camera. The point is given in the stand's frame, so it goes along with
        // the turning.
        const auto distance = [&](Vec3 local) { return Vec3::Distance(placed(local), view->Object().Position()); };
        Vec3 nearest = Vec3::Forward * 1.0f;
        for (int step = 1; step < 8; ++step) {
            const Vec3 rim = Quat::FromYaw(step * 45.0f) * Vec3::Forward * 1.0f;
            if (distance(rim) < distance(nearest)) nearest = rim;
        }
        return nearest;
    };
    // Only the distance across the screen matters, as a finger's way to the left or right is
    // compared with it.
    const auto shownAt = [&](Vec3 local) { return view->WorldToScreen(placed(local)).x; };

    // Left alone, it only creeps round.
    Vec3 rim = front();
    float before = shownAt(rim);
    Pass(0.2f);
    EXPECT_NEAR(shownAt(rim), before, 8);

    for (const float way : {1.0f, -1.0f}) {
        SCOPED_TRACE(way);
        const Vec2 middle = PointOf("Turntable");
        // Chosen anew for each direction, as the stand has turned since and the old point may by
        // now be at the back, where it would move the other way.
        rim = front();
        before = shownAt(rim);
        // 80 pixels in a fifth of a second, quick enough to give the stand a spin.
        Drag(middle, middle + Vec2(way * 80, 0), 0.2f);
        // Its near side goes the way of the finger.
        EXPECT_GT((shownAt(rim) - before) * way, 10);
        Shot(way > 0 ? "spun right" : "spun left");
        // It slows down to its creep again.
        Pass(2.5f);
        // A fresh point again, since the spin has carried the last one away from the front.
        rim = front();
        before = shownAt(rim);
        PassFrames(6);
        EXPECT_NEAR(shownAt(rim), before, 8);
    }

    // Back in the street, the stick walks him by the same axis.
    TapEach({"Back", "Resume"});
    // The turntable and the stick share an axis, so walking checks that the store has let go of
    // it.
    ASSERT_TRUE(PassUntil(HeroPilot::IsInPlay));
    const Vec3 from = HeroPilot::Position();
    const Vec2 stick = PointOf("Stick");
    Drag(stick, stick + Vec2(120, 0), 1);
    EXPECT_GT(Vec3::Distance(HeroPilot::Position(), from), 1);
}

TEST_F(PlayEconomy, TheDaysSalesLowerPricesAndStayForTheDay) {
    // Gathers the ids in the order of the item list, so the lists of two runs can be compared as
    // they are.
    const auto onSale = [] {
        std::vector<int> ids;
        for (const auto& item : Game::Items::ItemsManager::Instance()->AllItems()) {
            if (Game::Shop::SalesManager::GetSale(item->ID) > 0) ids.push_back(item->ID);
        }
        return ids;
    };
    const auto record = std::filesystem::path(TempFolder()) / "sales seen";
    // A new day, so the first start draws.
    WallClock::Set(DateTime(2027, 3, 11, 9));
    InEarlierRun([&] {
        StartInCity();
        const std::vector<int> drawn = onSale();
        // Two items are drawn for the day. What they are is left to chance, so they are written
        // down for the second run.
        ASSERT_EQ(drawn.size(), 2u);
        for (const int id : drawn) {
            const auto item = Game::Items::ItemsManager::Instance()->GetItem(id);
            EXPECT_FALSE(ShopManager::Instance()->BoughtAlredy(item));
            EXPECT_LT(ShopManager::SalePrice(item), item->ShopVariables.price);
            // The file is opened anew for each id, so it has to be appended to; otherwise only the
            // last id would be left.
            std::ofstream(record, std::ios::app) << id << '\n';
        }
        Quit();
    });
    // Eleven hours later on the same day: the sales have to be the ones from the morning and not a
    // new draw.
    WallClock::Set(DateTime(2027, 3, 11, 20));
    StartInCity();
    std::vector<int> seen;
    std::ifstream stored(record);
    for (int id; stored >> id;) seen.push_back(id);
    // An empty or missing record fails here as well, as the second run should still have its two
    // sales.
    EXPECT_EQ(onSale(), seen);
}

TEST_F(PlayEconomy, AVipLevelIsBoughtForGemsOnceAndKept) {
    InEarlierRun([&] {
        StartInCity();
        Tap("Skip tutorial");
        // 20 for the first level and 49 towards the second, one short of its 50.
        PlayerInfoManager::SetGems(20 + 49);
        Pause();
        Shot("menu");
        TapEach({"Buy VIP"});
        Shot("vip");
        TapEach({"Buy VIP level"});
        EXPECT_EQ(PlayerInfoManager::VipLevel(), 1);
        EXPECT_EQ(PlayerInfoManager::Gems(), 49);
        // The second level costs 50.
        TapEach({"Buy VIP level"});
        EXPECT_EQ(PlayerInfoManager::VipLevel(), 1);
        EXPECT_EQ(PlayerInfoManager::Gems(), 49);
        Quit();
    });
    StartInCity();
    EXPECT_EQ(PlayerInfoManager::VipLevel(), 1);
    EXPECT_EQ(PlayerInfoManager::Gems(), 49);
}

TEST_F(PlayEconomy, EveryVipLevelIsSoldInTurnUpToTheTopAndAStoredLevelAboveItIsReadAsTheTop) {
    InEarlierRun([&] {
        StartInCity();
        Tap("Skip tutorial");
        // The prices of all five levels, 770 together, so the purse is empty exactly when the top
        // is reached.
        PlayerInfoManager::SetGems(20 + 50 + 100 + 200 + 400);
        Pause();
        TapEach({"Buy VIP"});
        for (int level = 1; level <= 5; ++level) {
            TapEach({"Buy VIP level"});
            EXPECT_EQ(PlayerInfoManager::VipLevel(), level);
        }
        EXPECT_EQ(PlayerInfoManager::Gems(), 0);
        EXPECT_TRUE(Sees("You are at the top VIP level"));
        // The button is gone at the top, so there is nothing left to tap for a sixth level.
        EXPECT_FALSE(FindWidget("Buy VIP level"));
        Shot("top");
        Quit();
    });
    // Between the two runs the test writes to the save itself. The store has to be closed again
    // before the game starts and reads it.
    SaveStore::Open(TempFolder());
    // The key is put together from the enumerator's name and the shared ending, as the game's own
    // saved values are, so the game finds the 9 in place of its 5.
    BaseProfile::StoreValue(9,
                            EnumName(Game::Character::PlayerInfoType::VipLvL) + PlayerInfoManager::SavedInfoSubstring);
    SaveStore::Close();
    StartInCity();
    EXPECT_EQ(PlayerInfoManager::VipLevel(), 5);
    Pause();
    TapEach({"Buy VIP"});
    EXPECT_TRUE(Sees("You are at the top VIP level"));
}

TEST_F(PlayEconomy, AVideoBuysAStackOfRoundsForTheWeaponInHand) {
    StartInCity();
    Tap("Skip tutorial");
    // The reserve for the weapon that he holds at the start, which is the one the offer goes by.
    const auto reserve = AmmoManager::Instance()->GetContainer(Game::Weapons::AmmoTypes::mm9);
    const int stack = reserve->GameItemAmmo->ShopVariables.PerStackAmount;
    const int before = reserve->AmmoCount();
    TapEach({"More rounds"});
    EXPECT_TRUE(Sees(std::to_string(stack)));
    Shot("offer");
    TapEach({"Watch"});
    // Exactly one stack, so a video that paid twice would not pass once both had arrived.
    EXPECT_TRUE(PassUntil([&] { return reserve->AmmoCount() == before + stack; }, 5));
    EXPECT_TRUE(PassUntil([] { return !Sees("More Rounds"); }, 2));
}

TEST_F(PlayEconomy, EmptyHandsAreOfferedNoRounds) {
    StartInCity();
    Tap("Skip tutorial");
    // The hands are empty after a slot with nothing in it is chosen.
    auto& weapons = *HeroPilot::Hero()->WeaponController();
    const auto& slots = weapons.WeaponSet.Slots;
    // Looks for a slot that is open to him but holds nothing. A locked one would not do, as it is
    // empty for another reason.
    const auto empty =
        std::ranges::find_if(slots, [](const auto& slot) { return slot.Available() && !slot.WeaponInstance; });
    ASSERT_NE(empty, slots.end());
    // The distance from the start of the list is the slot's number.
    weapons.ChooseSlot(static_cast<int>(empty - slots.begin()));
    ASSERT_FALSE(weapons.CurrentWeapon());
    TapEach({"More rounds"});
    Pass(0.3f);
    EXPECT_FALSE(Sees("More Rounds"));
}

TEST_F(PlayEconomy, FourStarsForTheGameAreRememberedAndThreeAreNot) {
    StartInCity();
    Tap("Skip tutorial");
    Pause();
    TapEach({"Rate Us", "3 stars"});
    EXPECT_TRUE(PassUntil([] { return !Sees("How do you like the game?"); }, 2));
    // Three stars close the panel as four do but leave the mark at zero, so the game can still be
    // rated.
    EXPECT_EQ(Preferences::GetInt("Rate_Game"), 0);
    TapEach({"Rate Us"});
    Tap("4 stars");
    // Only a moment, so that the picture is taken before the panel has closed.
    Pass(0.1f);
    Shot("rated");
    EXPECT_TRUE(PassUntil([] { return !Sees("How do you like the game?"); }, 2));
    EXPECT_EQ(Preferences::GetInt("Rate_Game"), 1);
}

TEST_F(PlayEconomy, TheRatingNoteComesOnceADayAfterTheFirstGame) {
    constexpr const char* Note = "Having fun in Tallgate?";
    InEarlierRun([&] {
        StartInCity();
        Pass(1);
        // The first game shows no note, although the second that has passed could have brought it
        // up.
        EXPECT_FALSE(Sees(Note));
        Quit();
    });
    // The next day, which makes the note due. The run after this keeps the same clock, so the note
    // must stay away.
    WallClock::Set(DateTime(2027, 3, 11, 13));
    InEarlierRun([&] {
        StartInCity();
        ASSERT_TRUE(PassUntil([&] { return Sees(Note); }, 5));
        Shot("note");
        TapEach({"Not now"});
        EXPECT_FALSE(Sees(Note));
        Quit();
    });
    StartInCity();
    Pass(1);
    EXPECT_FALSE(Sees(Note));
}

}  // namespace

TEST_F(PlayEconomy, GoodsThatNeedALevelAndVipLeadToWhereTheyAreBought) {
    constexpr int Price = 750;
    StartInCity();
    Tap("Skip tutorial");
    // Worked out at the first level, as the price of the next one follows from the experience that
    // it needs.
    const int levelPrice = 3 * Game::Character::Stats::LevelManager::Instance()->ExpForNextLevel;
    // Enough for the bandana and the level and nothing more. Together with the 20 gems for VIP,
    // both purses end at zero.
    PlayerInfoManager::SetMoney(Price + levelPrice);
    PlayerInfoManager::SetGems(20);
    Pause();
    TapEach({"Store", "Accessories", "Bandana"});
    Pass(0.5f);
    EXPECT_TRUE(Sees("LVL - 2"));
    EXPECT_TRUE(Sees("VIP - 1"));
    Shot("needs");
    // While a condition is open, the buttons that lead to it stand in the place of Buy.
    EXPECT_EQ(FindWidget("Buy"), nullptr);

    TapEach({"Needs level"});
    ASSERT_TRUE(PassUntil([] { return Sees("Buy a Level"); }, 2));
    TapEach({"Buy level", "Close"});
    EXPECT_EQ(PlayerInfoManager::Level(), 2);
    Pass(0.5f);
    // Only the VIP level is still missing.
    EXPECT_FALSE(Sees("LVL - 2"));
    // Each condition goes away by itself, so the way to VIP is still there when the level is met.
    EXPECT_EQ(FindWidget("Needs level"), nullptr);

    TapEach({"Needs VIP"});
    ASSERT_TRUE(PassUntil([] { return Sees("Buy VIP level"); }, 2));
    // Closing the panel has to lead back to the same goods, as Buy is tapped next without choosing
    // the bandana again.
    TapEach({"Buy VIP level", "Close"});
    EXPECT_EQ(PlayerInfoManager::VipLevel(), 1);
    EXPECT_EQ(PlayerInfoManager::Gems(), 0);
    Pass(0.5f);
    EXPECT_FALSE(Sees("VIP - 1"));
    Shot("met");
    TapEach({"Buy"});
    EXPECT_EQ(Owned("Bandana"), 1);
    EXPECT_EQ(PlayerInfoManager::Money(), 0);
}

TEST_F(PlayEconomy, TheWheelAlwaysStopsInASectorAndPaysWhatIsUnderThePointer) {
    StartInCity();
    Tap("Skip tutorial");
    PlayerInfoManager::SetMoney(0);
    PlayerInfoManager::SetGems(0);
    Pause();
    TapEach({"Prize Wheel"});
    const auto spin = FindInScenes<SpinManager>();
    // Clockwise from rest: kit, money or gems, gems, ammunition, armour, money; a degree between two sectors is
    // in neither.
    const std::vector<std::vector<RewardType>> underPointer = {
        {RewardType::hp},    {RewardType::money, RewardType::gem},
        {RewardType::gem},   {RewardType::patron},
        {RewardType::armor}, {RewardType::money},
    };
    // The stop is random, so one spin would show little. Two dozen reach different sectors and the
    // seams between them.
    for (int round = 0; round < 24; ++round) {
        TapEach({"Spin"});
        ASSERT_TRUE(PassUntil([] { return Sees("Take it"); }, 15)) << round;
        // Brings the wheel's angle to whole degrees clockwise, from 0 to 359. The remainder keeps
        // its sign in C++, hence the 360 added: a turn of -400 gives 400 and then 40, and a turn
        // of 20 gives -20 and then 340.
        const int degrees = (static_cast<int>(std::round(-spin->Wheel->LocalEuler().z)) % 360 + 360) % 360;
        EXPECT_TRUE(degrees != 0 && degrees % 60 != 59) << degrees;
        // Each sector takes 60 degrees, so 130 / 60 = 2 picks the third, which pays gems.
        const auto& allowed = underPointer.at(degrees / 60);
        EXPECT_NE(std::ranges::find(allowed, spin->dataReward.rewardType), allowed.end()) << degrees;
        TapEach({"Take it"});
    }

    // The wheel already resting where the next draw falls: the prize shows at once and the wheel can spin again.
    constexpr std::uint64_t seed = 7;
    Random::Seed(seed);
    // Draws the number that the wheel will draw, which works only while the wheel's first draw
    // uses the same range.
    const int target = Random::Range(-358, 0);
    // A seed whose draw fell on a seam would test something else, so the chosen one is checked
    // first.
    ASSERT_TRUE(target != 0 && (-target) % 60 != 59);
    // The draw above has moved the generator on; seeding again makes the wheel draw the same
    // number.
    Random::Seed(seed);
    spin->Wheel->SetLocalEuler({0, 0, static_cast<float>(target)});
    // Called directly, as the draw has to be the first after the seeding.
    spin->GetSpinRating(TypeSpinReward::random);
    EXPECT_TRUE(Sees("Take it"));
    // With no way to turn, nothing would come to a stop later, so the wheel has to be ready again
    // at once.
    EXPECT_TRUE(spin->canClick);
    TapEach({"Take it", "Spin"});
    EXPECT_TRUE(PassUntil([&] { return spin->click; }, 1));
}

TEST_F(PlayEconomy, ATaxiFareReportedTwiceHoldsInputOnceAndOneClaimFreesIt) {
    StartInCity();
    Tap("Skip tutorial");
    const auto taxi = FindInScenes<Kr::Scripts::QuestTaxi>(Inactive::Include);
    ASSERT_TRUE(taxi);
    // Holds are counted from whatever is in force already, so the test speaks only of what the
    // fare adds.
    const int before = GlobalVariables::blockInput;
    Events::Bus::Raise(Kr::Scripts::QuestTaxiCompleteEvent{taxi});
    Pass(0.3f);
    // The second report comes while the first panel is up. It must not add a hold, as the one
    // claim takes away only one.
    Events::Bus::Raise(Kr::Scripts::QuestTaxiCompleteEvent{taxi});
    ASSERT_TRUE(PassUntil([] { return Sees("TAXI DRIVER"); }, 2));
    EXPECT_EQ(GlobalVariables::blockInput, before + 1);
    Shot("fare");
    TapEach({"Claim"});
    EXPECT_TRUE(PassUntil([] { return !Sees("TAXI DRIVER"); }, 3));
    EXPECT_EQ(GlobalVariables::blockInput, before);
}

TEST_F(PlayEconomy, TheLockedWeaponSlotOpensForGemsOnlyWhenBoughtAndStaysOpen) {
    constexpr int ExtraSlot = 6;
    constexpr int Price = 30;
    const auto open = [] { return HeroPilot::Hero()->WeaponController()->WeaponSet.Slots.at(ExtraSlot).Available(); };
    InEarlierRun([&] {
        StartInCity();
        Tap("Skip tutorial");
        PlayerInfoManager::SetGems(Price + 5);
        // The slot has to be locked to begin with, or the rest would pass without any purchase.
        ASSERT_FALSE(open());
        TapEach({"Open the ring"});
        Shot("ring");
        TapEach({"Slot 6"});
        ASSERT_TRUE(Sees("BUY SLOT?"));
        EXPECT_TRUE(Sees("Extra Slot for 30 gems"));
        Shot("offer");
        // Declining must neither charge him nor open the slot.
        TapEach({"No"});
        EXPECT_EQ(PlayerInfoManager::Gems(), Price + 5);
        EXPECT_FALSE(open());

        TapEach({"Open the ring", "Slot 6", "Yes"});
        EXPECT_EQ(PlayerInfoManager::Gems(), 5);
        EXPECT_TRUE(open());
        // Bought once: tapping it again picks the slot and charges nothing.
        TapEach({"Open the ring", "Slot 6"});
        EXPECT_FALSE(Sees("BUY SLOT?"));
        EXPECT_EQ(PlayerInfoManager::Gems(), 5);
        Shot("opened");
        Quit();
    });
    StartInCity();
    EXPECT_TRUE(open());
    EXPECT_EQ(PlayerInfoManager::Gems(), 5);
}

TEST_F(PlayEconomy, FreeGemsRiseOverFiveVideosStartOverAndKeepTheirStepAcrossARestart) {
    // Each button names the gems that it pays, so a wrong step is noticed when the button cannot
    // be found, before any sum is compared.
    const auto claim = [&](int gems) {
        TapEach({fmt::format("Watch for {} gems", gems)});
        Pass(0.5f);
    };
    InEarlierRun([&] {
        StartInCity();
        Tap("Skip tutorial");
        PlayerInfoManager::SetGems(0);
        TapEach({"Free gems"});
        Shot("free gems");
        int total = 0;
        // Five steps and then the first again: 25, 55, 90, 135, 185 and 210 are the sums on the
        // way.
        for (const int gems : {25, 30, 35, 45, 50, 25}) {
            claim(gems);
            total += gems;
            EXPECT_EQ(PlayerInfoManager::Gems(), total) << gems;
        }
        Quit();
    });
    StartInCity();
    TapEach({"Free gems"});
    // The sixth video was the first step of a new round, so the second is due. A step lost in the
    // restart would offer 25.
    EXPECT_TRUE(Sees("Watch for 30 gems"));
    EXPECT_FALSE(Sees("Watch for 25 gems"));
    EXPECT_EQ(PlayerInfoManager::Gems(), 210);
}

TEST_F(PlayEconomy, TheFirstSocialPageOpenedPaysItsBonusOnceAlsoAcrossARestart) {
    constexpr int Bonus = 15000;
    InEarlierRun([&] {
        StartInCity();
        Tap("Skip tutorial");
        PlayerInfoManager::SetMoney(100);
        TapEach({"Follow us"});
        EXPECT_TRUE(Sees("Follow us to get bonuses 15000 money"));
        Shot("follow");
        TapEach({"Community"});
        EXPECT_EQ(PlayerInfoManager::Money(), 100 + Bonus);
        EXPECT_FALSE(Sees("to get bonuses"));
        // The other pages open too, but the bonus is for the first one only.
        TapEach({"News", "Videos"});
        EXPECT_EQ(PlayerInfoManager::Money(), 100 + Bonus);
        Quit();
    });
    StartInCity();
    TapEach({"Follow us"});
    EXPECT_FALSE(Sees("to get bonuses"));
    // The page that paid is opened once more after the restart, and the purse must not change.
    TapEach({"Community"});
    EXPECT_EQ(PlayerInfoManager::Money(), 100 + Bonus);
}

TEST_F(PlayEconomy, ANewLevelOnFootShowsStarsThatEndByThemselvesAndNoneAtTheWheel) {
    using Game::Character::Stats::LevelManager;
    StartInCity();
    Tap("Skip tutorial");
    const auto stars = HeroPilot::Hero()->Object().FindChild("Level-up stars");
    ASSERT_TRUE(stars);
    EXPECT_FALSE(stars->IsActive());
    // Hands over as much experience as the next level needs, read at the moment of the call, as
    // the amount may differ from level to level.
    const auto levelUp = [] { LevelManager::Instance()->AddExperience(LevelManager::Instance()->ExpForNextLevel); };

    levelUp();
    EXPECT_EQ(PlayerInfoManager::Level(), 2);
    EXPECT_TRUE(stars->IsActive());
    Pass(0.4f);
    EXPECT_GT(stars->GetComponent<ParticleEmitter>()->ParticleCount(), 0);
    Shot("stars");
    // The stars switch themselves off; nothing else in the test ends them.
    EXPECT_TRUE(PassUntil([&] { return !stars->IsActive(); }, 4));

    HeroPilot hero(*this);
    hero.Enter(SceneObject::Find("SedanPlace")->GetComponent<Content::Vehicles::ParkingPlace>()->Vehicle());
    ASSERT_TRUE(HeroPilot::IsDriving());
    levelUp();
    EXPECT_EQ(PlayerInfoManager::Level(), 3);
    // The level rises at the wheel just the same; only the stars are left out.
    EXPECT_FALSE(stars->IsActive());
}

TEST_F(PlayEconomy, ALockedSlotBoughtFromTheSlotDialogThenTakesTheNewRifle) {
    constexpr int ExtraSlot = 6;
    StartInCity();
    Tap("Skip tutorial");
    PlayerInfoManager::SetMoney(6000);
    PlayerInfoManager::SetGems(30);
    Testing::OpenShopTab(*this, {"Rifles", "Carbine", "Buy"});
    ASSERT_TRUE(Sees("Choose a slot"));
    // The first tap finds the slot locked and brings up its offer, and the tap after the purchase
    // puts the rifle in. Buying the slot does not fill it by itself.
    TapEach({"Extra"});
    ASSERT_TRUE(Sees("BUY SLOT?"));
    TapEach({"Yes"});
    EXPECT_EQ(PlayerInfoManager::Gems(), 0);
    Shot("bought slot");
    TapEach({"Extra"});
    LeaveShop();
    const auto weapon = HeroPilot::Hero()->WeaponController()->WeaponSet.Slots.at(ExtraSlot).WeaponInstance;
    ASSERT_TRUE(weapon);
    EXPECT_EQ(weapon->GameItem, Item("Carbine"));
}

TEST_F(PlayEconomy, AOneTimeOfferShowsOnlyForAnAffordableGemItemNotYetOwnedAndSellsAtItsDiscount) {
    StartInCity();
    Tap("Skip tutorial");
    const auto offer = OneTimeOffer::Instance();
    ASSERT_TRUE(offer);
    const auto slot = Item("Extra Slot");
    // With 30 off a price of 30 gems, in whole numbers: 70 * 30 / 100 = 21.
    const int price = (100 - offer->discountPercentage) * slot->ShopVariables.price / 100;
    ASSERT_EQ(price, 21);
    const auto shown = [] { return Sees("-30% OFF!"); };

    // One gem short of the discounted price. The offer goes by what he would really pay, so at 21
    // it appears though the full price is 30.
    PlayerInfoManager::SetGems(price - 1);
    offer->OfferItem(slot);
    offer->OfferItem(Item("Carbine"));  // Priced in money.
    Pass(0.3f);
    EXPECT_FALSE(shown());

    PlayerInfoManager::SetGems(price);
    offer->OfferItem(slot);
    Pass(0.3f);
    ASSERT_TRUE(shown());
    EXPECT_TRUE(Sees("21"));
    Shot("offer");
    TapEach({"Buy it"});
    EXPECT_FALSE(shown());
    EXPECT_EQ(PlayerInfoManager::Gems(), 0);
    EXPECT_EQ(Owned("Extra Slot"), 1);

    // Owned now: offered no more.
    PlayerInfoManager::SetGems(100);
    offer->OfferItem(slot);
    Pass(0.3f);
    EXPECT_FALSE(shown());
    EXPECT_EQ(PlayerInfoManager::Gems(), 100);
}
