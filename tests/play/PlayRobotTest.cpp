#include "content/city/Places.h"
#include "content/vehicles/Vehicles.h"
#include "engine/animation/Animator.h"
#include "engine/core/Containers.h"
#include "engine/core/EnumNames.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/economy/items/GameItemVehicle.h"
#include "game/economy/power_ups/GameItemPlayerChanger.h"
#include "game/foundation/localisation/LocalizationManager.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/npc/body/BaseNPC.h"
#include "game/npc/body/BaseStatusNPC.h"
#include "game/player/body/PlayerManager.h"
#include "game/player/hero/DummyRagdoll.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/hero/KrCharacterController.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/player/progress/PlayerInfoManager.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/damage/VehicleStatus.h"
#include "game/vehicles/transformer/Transformer.h"
#include "pilot/DrivingPilot.h"
#include "play/support/PlayTest.h"
#include "play/support/Spots.h"
#include "play/support/Steps.h"

namespace {

using namespace Engine;
namespace Spots = Testing::Spots;
using Game::Character::CharacterController::DamageType;
using Game::Character::CharacterController::HitEntity;
using Game::Vehicle::VehicleList;
using Kr::Scripts::DummyRagdoll;
using Managers::Localization::LanguageType;
using Managers::Localization::LocalizationManager;
using Tools::HeroPilot;

class PlayRobot : public Testing::PlayTest {
protected:
    static Vec3 OnRunway(float along) { return Spots::Runway().Position + Vec3::Right * along; }

    void StartOnRunway() {
        StartInCity();
        Tap("Skip tutorial");
        hero.Place(OnRunway(10), 90);
    }

    /// A saloon on the runway, a few metres on from where he starts.
    static Ref<Game::Vehicle::DrivableVehicle> ASaloonOnTheRunway() {
        return Game::GlobalComponent::PoolManager::Instance()->GetFromPool(
            Content::Vehicles::Prefab(VehicleList::Sedan), OnRunway(16), Quat::Identity);
    }

    /// He walks up to `ahead` metres in front of the saloon on the runway and presses the enter control once its
    /// button is offered.
    void WalkUpToTheSaloonAndPressEnter(float ahead) {
        hero.WalkTo(OnRunway(16) + Vec3::Forward * ahead, 1);
        ASSERT_TRUE(PassUntil([] { return Interactions()->GetInVehicleButton()->IsActive(); }, 3));
        hero.Use(HeroPilot::Control::Enter);
    }

    static Ref<Game::Character::PlayerInteractionsManager> Interactions() {
        return Game::Character::PlayerInteractionsManager::Instance();
    }

    void BecomeRobot() {
        item = FindInScenes<Game::Items::GameItemPlayerChanger>();
        Game::Character::PlayerInfoManager::SetMoney(5000);
        Testing::OpenShopTab(*this, {"Supplies", "Robot Suit"});
        Shot("shop");
        Tap("Back");
        Pass(1.5f);
        ASSERT_TRUE(hero.Hero()->IsTransformer);
    }

    void Fold() {
        Press(Key::T);
        Pass(0.6f);
        Shot("folding");
        ASSERT_TRUE(PassUntil(HeroPilot::IsDriving, 3));
    }

    void ExpectToWalkOn() {
        ASSERT_TRUE(PassUntil(HeroPilot::IsOnHisFeet, 4));
        Pass(2);
        EXPECT_LT(Vec3::Distance(Camera::Main()->Object().Position(), hero.Position()), 4.5f);
        hero.WalkTo(hero.Position() + Vec3::Right * 5);
    }

    HeroPilot hero{*this};
    Tools::DrivingPilot driver{*this};
    Ref<Game::Items::GameItemPlayerChanger> item;
};

TEST_F(PlayRobot, FoldsIntoHisCarAndBack) {
    StartOnRunway();
    ASSERT_NO_FATAL_FAILURE(BecomeRobot());
    ExpectToWalkOn();
    Shot("robot");
    for (const float goal : {120.0f, 180.0f}) {
        ASSERT_NO_FATAL_FAILURE(Fold());
        // The log names the car as a player reads it, not by the model's name in the code.
        EXPECT_TRUE(PassUntil([] { return Sees("Robot Car"); }, 1));
        EXPECT_FALSE(Sees("RobotCar"));
        Shot("folded, the log names the car");
        // He has no seat to leave, so the keys name the fold back out in place of the exit.
        EXPECT_TRUE(Sees("Transform"));
        EXPECT_FALSE(Sees("Get out"));
        Press(Key::F);
        driver.DriveTo(OnRunway(goal), 70);
        Shot("car");
        driver.Stop();
        Press(Key::T);
        ExpectToWalkOn();
        EXPECT_LT(Vec3::Distance(hero.Position(), OnRunway(goal)), 15);
        Shot("unfolded");
    }
}

TEST_F(PlayRobot, TheFoldKeyUnderThePauseLeavesHimOnHisFeet) {
    StartOnRunway();
    ASSERT_NO_FATAL_FAILURE(BecomeRobot());
    ExpectToWalkOn();
    Tap("Pause");
    Pass(0.3f);
    Press(Key::T);
    Tap("Resume");
    EXPECT_FALSE(PassUntil([] { return !HeroPilot::IsOnHisFeet(); }, 2));
    ASSERT_NO_FATAL_FAILURE(Fold());
}

TEST_F(PlayRobot, TheLogNamesEveryModelOnGettingInAsTheShopDoesInEitherLanguage) {
    StartInCity();
    using enum VehicleList;
    // The models that are not for sale, by the names that a player reads.
    std::map<VehicleList, std::string> names = {
        {Taxi, "Taxi"}, {PoliceCar, "Police Car"},   {Helicopter, "Helicopter"},  {VehicleList::Plane, "Plane"},
        {Jet, "Jet"},   {WalkerMech, "Walker Mech"}, {SpiderMech, "Spider Mech"}, {RobotCar, "Robot Car"},
    };
    const std::vector<VehicleList> models = Content::Vehicles::Models({});
    for (const auto& item : FindAllInScenes<Game::Items::GameItemVehicle>()) {
        const auto model = std::ranges::find_if(
            models, [&](VehicleList each) { return Content::Vehicles::Prefab(each) == item->VehiclePrefab; });
        ASSERT_NE(model, models.end()) << item->ShopVariables.Name;
        names[*model] = item->ShopVariables.Name;
    }
    ASSERT_EQ(names.size(), EnumValues<VehicleList>().size() - 1) << "every model but None has a name";

    auto& localisation = *LocalizationManager::Instance();
    for (const LanguageType language : {LanguageType::En, LanguageType::Ru}) {
        localisation.ChangeLanguage(language);
        for (const auto& [model, name] : names) {
            SCOPED_TRACE(fmt::format("{} in {}", EnumName(model), EnumName(language)));
            // What the log shows for the message that getting in posts with the model.
            EXPECT_EQ(localisation.Translate(EnumName(model)), name);
        }
    }
}

TEST_F(PlayRobot, TheHeroReturnsWhenTheTimeRunsOutAtTheWheel) {
    StartOnRunway();
    const auto pistol = hero.Hero()->WeaponController()->CurrentWeapon();
    ASSERT_NO_FATAL_FAILURE(BecomeRobot());
    ASSERT_NO_FATAL_FAILURE(Fold());
    driver.DriveTo(OnRunway(60));
    const auto players = Game::Character::CharacterController::PlayerManager::Instance();
    ASSERT_NE(players->CurrentStuffHelper, players->DefaultStuffHelper());
    item->Deactivate();
    EXPECT_FALSE(hero.Hero()->IsTransformer);
    // His clothes and his actions are his own again, not the parted robot's.
    EXPECT_EQ(players->CurrentStuffHelper, players->DefaultStuffHelper());
    EXPECT_EQ(players->CurrentActionController, players->DefaultActionController());
    ExpectToWalkOn();
    Shot("himself");
    EXPECT_EQ(hero.Hero()->WeaponController()->CurrentWeapon(), pistol);
    Press(Key::Q);
    EXPECT_NE(hero.Hero()->WeaponController()->CurrentWeapon(), pistol);
    EXPECT_LT(Vec3::Distance(hero.Position(), OnRunway(60)), 15);
}

TEST_F(PlayRobot, CanBeBoughtAtTheWheelAndOutlastsADeath) {
    StartOnRunway();
    hero.Enter(ASaloonOnTheRunway());
    Pass(1);
    EXPECT_TRUE(Sees("Get out"));
    EXPECT_FALSE(Sees("Transform"));
    ASSERT_NO_FATAL_FAILURE(BecomeRobot());
    hero.WalkTo(hero.Position() + Vec3::Back * 8);
    for (const bool asCar : {false, true}) {
        if (asCar) Fold();
        const Ref<HitEntity> victim =
            asCar ? Ref<HitEntity>(driver.Vehicle()->VehStatus()) : Ref<HitEntity>(hero.Hero());
        victim->OnHit(DamageType::Bullet, nullptr, 1e5f, {}, {});
        Pass(1);
        Shot(asCar ? "wrecked" : "dead");
        EXPECT_NE(hero.Hero()->ControllerWrapper()->Ragdoll()->State(), Kr::Scripts::DummyRagdoll::ZombieState::Idle);
        ASSERT_TRUE(PassUntil(
            [&] { return Vec3::Distance(hero.Position(), OnRunway(30)) > 50 && HeroPilot::IsOnHisFeet(); }, 25));
        hero.Place(OnRunway(30), 90);
        ExpectToWalkOn();
        EXPECT_TRUE(hero.Hero()->Transformer->robotModel->IsActive());
    }
    item->Deactivate();
    ExpectToWalkOn();
}

// The store opens also while he gets into a car, and sells the suit there: his own body is left behind in the middle of
// getting in.
TEST_F(PlayRobot, TheSuitPutOnAsHeGetsIntoACarLeavesHisOwnBodyOutOfIt) {
    StartOnRunway();
    const auto interactions = Interactions();
    const auto pool = Game::GlobalComponent::PoolManager::Instance();
    const auto car = ASaloonOnTheRunway();
    const Ref<Kr::Scripts::KrCharacter> himself = hero.Hero();
    ASSERT_NO_FATAL_FAILURE(WalkUpToTheSaloonAndPressEnter(3));
    ASSERT_TRUE(PassUntil([&] { return interactions->MovePlayerToVehicle(); }, 4));
    Shot("getting in");

    ASSERT_NO_FATAL_FAILURE(BecomeRobot());
    EXPECT_FALSE(interactions->MovePlayerToVehicle());
    ASSERT_TRUE(PassUntil(HeroPilot::IsOnHisFeet, 4));
    const Vec3 away = (hero.Position() - car->Object().Position()).Flat().Normalized();
    hero.WalkTo(hero.Position() + away * 6);
    // The entry that he began goes no further: his body waits where he stood, in no seat of the car.
    Pass(4);
    EXPECT_FALSE(himself->Object().IsUnder(car->Object()));
    EXPECT_NE(himself->currentState, Kr::Scripts::KrCharacter::CharacterState::Driving);
    EXPECT_FALSE(car->Controller());
    Shot("robot, walked off from the car");

    // The traffic takes the car away and hands it out again elsewhere, and then the suit runs out.
    pool->ReturnToPool(car);
    pool->GetFromPool(Content::Vehicles::Prefab(Game::Vehicle::VehicleList::Sedan), OnRunway(120), Quat::Identity);
    const Vec3 robotAt = hero.Position();
    item->Deactivate();
    ASSERT_EQ(hero.Hero(), himself);
    ExpectToWalkOn();
    EXPECT_FALSE(himself->Object().Parent());
    EXPECT_LT(Vec3::Distance(hero.Position(), robotAt), 8);
    Shot("himself where the robot stood");
    // Nothing of the broken-off entry holds him back from the next car.
    hero.Enter(pool->GetFromPool(Content::Vehicles::Prefab(Game::Vehicle::VehicleList::Sedan),
                                 hero.Position() + Vec3::Right * 4, Quat::Identity));
    EXPECT_TRUE(HeroPilot::IsDriving());
}

// Put on as he walks up to a car, the suit leaves that car to anyone: he can fold into his own, and his body, back when
// the suit runs out, does not walk off to the car that he had left.
TEST_F(PlayRobot, TheSuitPutOnAsHeWalksUpToACarLeavesTheCarFree) {
    StartOnRunway();
    const auto interactions = Interactions();
    const auto car = ASaloonOnTheRunway();
    const Ref<Kr::Scripts::KrCharacter> himself = hero.Hero();
    ASSERT_NO_FATAL_FAILURE(WalkUpToTheSaloonAndPressEnter(6));
    Pass(0.1f);
    ASSERT_TRUE(himself->IsMoveToCar());
    ASSERT_NO_FATAL_FAILURE(BecomeRobot());
    EXPECT_FALSE(car->Controller());
    EXPECT_TRUE(car->IsAbleToEnter());

    const Vec3 away = (hero.Position() - car->Object().Position()).Flat().Normalized();
    hero.WalkTo(hero.Position() + away * 6);
    const Vec3 robotAt = hero.Position();
    item->Deactivate();
    ASSERT_EQ(hero.Hero(), himself);
    Pass(4);
    Shot("himself, the car left where it stood");
    EXPECT_FALSE(himself->IsMoveToCar());
    EXPECT_FALSE(interactions->MovePlayerToVehicle());
    EXPECT_FALSE(HeroPilot::IsDriving());
    EXPECT_LT(Vec3::Distance(hero.Position(), robotAt), 3);
    hero.Enter(car);
    EXPECT_TRUE(HeroPilot::IsDriving());
}

// Put on as he pulls a driver out of his car, the suit breaks the theft off: the driver gets out by himself and walks
// away, and the car stands free, to be taken by anyone without a driver to pull out.
TEST_F(PlayRobot, TheSuitPutOnAsHePullsADriverOutLetsTheDriverGetOut) {
    StartOnRunway();
    const auto interactions = Interactions();
    const auto car = ASaloonOnTheRunway();
    car->SetAllowDummyDriver(true);
    car->InitDummyDriver();
    ASSERT_TRUE(car->DummyDriver());
    const auto people = [] { return FindAllInScenes<Game::Enemy::BaseNPC>(); };
    const auto before = people();
    const Ref<Kr::Scripts::KrCharacter> himself = hero.Hero();
    ASSERT_NO_FATAL_FAILURE(WalkUpToTheSaloonAndPressEnter(3));
    ASSERT_TRUE(PassUntil([&] { return interactions->MovePlayerToVehicle(); }, 4));
    Pass(0.4f);
    Shot("pulling the driver out");
    ASSERT_TRUE(car->DummyDriver()) << "the driver was out before the suit";

    ASSERT_NO_FATAL_FAILURE(BecomeRobot());
    ASSERT_TRUE(PassUntil([&] { return !car->DummyDriver(); }, 3)) << "the driver stays at the wheel";
    Ref<Game::Enemy::BaseNPC> driver;
    for (const auto& person : people()) {
        if (!Contains(before, person)) driver = person;
    }
    ASSERT_TRUE(driver) << "nobody got out";
    Shot("the driver out");
    EXPECT_FALSE(driver->Object().IsUnder(car->Object()));
    EXPECT_FALSE(driver->StatusNpc->IsDead());
    const Vec3 outAt = driver->Object().Position();
    EXPECT_LT(Vec3::Distance(outAt, car->Object().Position()), 5);
    // The suit stands at the door, in the way of a driver who steps out sideways: a stout one would be wedged between
    // it and the car. He steps back along the car's side.
    const Vec3 side = hero.Position() - car->Object().Position();
    hero.WalkTo(car->Object().Position() + car->Object().Right() * Vec3::Dot(side, car->Object().Right()) -
                    car->Object().Forward() * 5,
                1, 4);
    Pass(2);
    Shot("the driver walked off");
    EXPECT_GT(Vec3::Distance(driver->Object().Position(), outAt), 2) << "the driver stands frozen";
    EXPECT_TRUE(car->IsAbleToEnter());

    item->Deactivate();
    ASSERT_EQ(hero.Hero(), himself);
    ASSERT_TRUE(PassUntil(HeroPilot::IsOnHisFeet, 4));
    hero.Enter(car);
    EXPECT_TRUE(HeroPilot::IsDriving());
    EXPECT_FALSE(car->DummyDriver());
    Shot("himself, in the car that was left");
}

// A double holds the controls while its body is down, and the suit swaps bodies before it has let go: when it is put on
// and when it runs out.
TEST_F(PlayRobot, TheSuitPutOnOrEndedDuringAFallLeavesTheControlsFree) {
    StartOnRunway();
    for (const auto stage : {DummyRagdoll::ZombieState::Ragdoll, DummyRagdoll::ZombieState::StandingUp}) {
        const auto knockDown = [&] {
            const auto ragdoll = hero.Hero()->ControllerWrapper()->Ragdoll();
            hero.Hero()->ReplaceOnRagdoll(true, false);
            EXPECT_TRUE(PassUntil([&] { return ragdoll->State() == stage; }, 5));
            return ragdoll;
        };
        const auto ragdoll = knockDown();
        ASSERT_NO_FATAL_FAILURE(BecomeRobot());
        EXPECT_EQ(ragdoll->State(), DummyRagdoll::ZombieState::Idle);
        EXPECT_EQ(Kr::Scripts::GlobalVariables::blockInput, 0);
        ExpectToWalkOn();
        Shot("robot after the fall");
        knockDown();
        item->Deactivate();
        ExpectToWalkOn();
        EXPECT_FALSE(ragdoll->dummy->Object().IsActive());
        Shot("himself after the fall");
    }
}

TEST_F(PlayRobot, IsNotOfferedTheVanHeLeftJustBeforeTheSuit) {
    StartOnRunway();
    const auto interactions = Game::Character::PlayerInteractionsManager::Instance();
    const auto van = Game::GlobalComponent::PoolManager::Instance()->GetFromPool(
        Content::Vehicles::Prefab(Game::Vehicle::VehicleList::Van), OnRunway(16), Quat::Identity);
    hero.Enter(van);
    hero.Use(HeroPilot::Control::Leave, 0.1f);
    Pass(2.5f);
    ASSERT_TRUE(interactions->GetInVehicleButton()->IsActive());
    // The button waits a few seconds after an exit; by then he is a robot, who cannot leave a seat again.
    ASSERT_NO_FATAL_FAILURE(BecomeRobot());
    Pass(8);
    Shot("beside the van");
    EXPECT_FALSE(interactions->GetInVehicleButton()->IsActive());
    hero.Use(HeroPilot::Control::Enter);
    Pass(3);
    EXPECT_FALSE(interactions->inVehicle);
    EXPECT_FALSE(van->Controller());
    // Folding and the suit running out at the wheel leave nothing bound to the robot's body.
    ASSERT_NO_FATAL_FAILURE(Fold());
    item->Deactivate();
    ASSERT_TRUE(PassUntil(HeroPilot::IsOnHisFeet, 4));
    Pass(2);
    Shot("himself again");
    EXPECT_FALSE(van->Controller());
}

TEST_F(PlayRobot, ACallOutOfEveryVehicleUnfoldsHimAlsoAtSpeed) {
    StartOnRunway();
    ASSERT_NO_FATAL_FAILURE(BecomeRobot());
    ExpectToWalkOn();
    const float road = hero.Position().y;
    for (const float seconds : {0.0f, 5.0f}) {
        ASSERT_NO_FATAL_FAILURE(Fold());
        Pass(1);
        driver.Steer(Vec2::Up);
        Pass(seconds);
        const auto car = driver.Vehicle();
        const float speed = car->MainRigidbody()->Velocity().Length();
        // A failed mission or a finished fare calls every driver out of his vehicle: the robot unfolds where his
        // car is, instead of being left folded up inside it.
        Game::Character::PlayerInteractionsManager::Instance()->GetOutFromVehicle(false);
        driver.Steer({});
        ExpectToWalkOn();
        EXPECT_TRUE(hero.Hero()->Transformer->robotModel->IsActive()) << "at " << speed << " m/s";
        EXPECT_GT(hero.Position().y, road - 1) << "at " << speed << " m/s";
        Shot(fmt::format("unfolded at {:.0f}", speed));
    }
}

TEST_F(PlayRobot, ATeleportWhileHeIsFoldedOrFoldingPutsHimThereAsARobotWhoFoldsAgain) {
    StartOnRunway();
    ASSERT_NO_FATAL_FAILURE(BecomeRobot());
    ExpectToWalkOn();
    // A lift of a job, a mission's start or the debug panel's trip may find him in his car or on his way into it.
    for (const float folding : {3.0f, 0.6f}) {
        Press(Key::T);
        Pass(folding);
        const Vec3 goal = hero.Position() + Vec3::Right * 60;
        Game::Character::PlayerInteractionsManager::Instance()->TeleportPlayerToPosition(goal);
        ASSERT_TRUE(PassUntil([&] { return Vec3::Distance(hero.Position(), goal) < 2 && HeroPilot::IsOnHisFeet(); }, 8))
            << "after " << folding << " s of folding";
        const auto transformer = hero.Hero()->Transformer;
        EXPECT_EQ(transformer->currentForm, TransformerForm::Robot);
        EXPECT_TRUE(transformer->robotModel->IsActiveInScene());
        EXPECT_FALSE(transformer->Car());
        Shot(fmt::format("arrived after {:.1f} s of folding", folding));
        ExpectToWalkOn();
        ASSERT_NO_FATAL_FAILURE(Fold());
        Press(Key::T);
        ExpectToWalkOn();
    }
}

}  // namespace
