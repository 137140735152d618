/*
 * Tests cars and their autopilots: damage and death, pooling, drivers, robot cars, paint and
 * throttle. The fixture builds a car prefab with the parts the tests touch and takes one copy of
 * it from a pool; the tests then hit, return, repaint or drive that copy, or make further prefabs
 * of their own. Health starts at 100, which the expected numbers count down from. Autopilot
 * members that are not public are reached through small derived types.
 */
#include "engine/core/Layers.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/economy/items/GameItemVehicle.h"
#include "game/economy/items/ItemsManager.h"
#include "game/economy/shop_screen/ShopPanel.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/player/damage/HitEntity.h"
#include "game/vehicles/ai/Autopilot.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/damage/VehicleStatus.h"
#include "game/vehicles/drivers/DummyDriver.h"
#include "game/vehicles/transformer/CarTransformer.h"
#include "packages/save_file/SaveFile.h"
#include "support/EngineTest.h"

namespace Game::Vehicle {
namespace {

using namespace Engine;
using Character::CharacterController::DamageType;
using GlobalComponent::PoolManager;

class GroundVehicle : public Testing::EngineTest {
protected:
    GroundVehicle() {
        // The layers a car sorts its contacts by, which the content names in the game.
        int number = 8;
        // Names are given to layers 8 to 14 in this order. The wall test looks its layer up by one
        // of these names, so they must be set before any contact is sorted.
        for (const char* name : {"Terrain", "Character", "SimpleStaticObject", "SmallDynamic", "ComplexStaticObject",
                                 "BigDynamic", "Default"}) {
            Layers::SetName(number++, name);
        }
        // Without gravity nothing but the test itself changes the velocity, which the throttle
        // measurements rely on.
        prefab->AddComponent<RigidBody>()->SetUsesGravity(false);
        prefab->AddComponent<BoxCollider>();
        prefab->AddComponent<VehicleStatus>()->SmokePoint = prefab->AddChild("Smoke");
        const auto body = prefab->AddComponent<DrivableVehicle>();
        body->VehicleControllerPrefab = SceneObject::CreateTemplate("Controller");
        body->Wheels = prefab->AddChild("Wheels");
        body->SimpleModel = prefab->AddChild("Model");
        // The copy is taken last, because parts added to the prefab after this would be missing
        // from it.
        car = pool->GetFromPool<DrivableVehicle>(prefab);
    }

    void Hit(float damage) { car->VehStatus()->OnHit(DamageType::Instant, nullptr, damage, {}, {}); }

    // These two are initialised before the constructor body runs, which already uses both. The car
    // stays empty until the end of that body.
    Ref<PoolManager> pool = SceneObject::Create("Pool")->AddComponent<PoolManager>();
    Ref<SceneObject> prefab = SceneObject::CreateTemplate("Car");
    Ref<DrivableVehicle> car;
};

TEST_F(GroundVehicle, CatchesFireByTheRoundedShareOfHealth) {
    // 100 - 74 leaves 26, which does not yet burn. The next hit leaves 24, and the fire takes
    // another 10 at once, hence 14.
    Hit(74);
    EXPECT_FLOAT_EQ(car->VehStatus()->Health->Current, 26);
    Hit(2);
    EXPECT_FLOAT_EQ(car->VehStatus()->Health->Current, 14);
}

TEST_F(GroundVehicle, DiesOncePerLifeAndComesBackWhole) {
    int deaths = 0;
    car->VehStatus()->DiedEvent.Add([&] { ++deaths; });
    Hit(500);
    // The hit has already killed the car, so this second death must not reach the listener again.
    car->VehStatus()->OnDie();
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(car->Wheels->IsActive());

    // The simple model is switched off by hand so that the pool round trip has something to
    // restore besides the wheels.
    car->SetSimpleModelActive(false);
    pool->ReturnToPool(car);
    // Getting the same object back is a precondition of the checks below: a fresh copy would be
    // whole anyway and prove nothing about the reset.
    ASSERT_EQ(pool->GetFromPool<DrivableVehicle>(prefab), car);
    EXPECT_TRUE(car->Wheels->IsActive());
    EXPECT_TRUE(car->SimpleModel->IsActive());
    EXPECT_FALSE(car->VehStatus()->IsDead());
    EXPECT_FLOAT_EQ(car->VehStatus()->HealthProcent(), 1);
}

TEST_F(GroundVehicle, ADriverWithoutAModelGoesBackToThePool) {
    const auto driver = SceneObject::CreateTemplate("Driver");
    driver->AddComponent<DummyDriver>();
    car->AddDrivable(driver);
    // Inactive children are searched too, so a driver that was merely switched off and left under
    // the car would still be found.
    EXPECT_FALSE(car->GetComponentInChildren<DummyDriver>(Inactive::Include));
}

TEST_F(GroundVehicle, EveryRobotCarHasAHealthOfItsOwn) {
    const auto robot = SceneObject::CreateTemplate("Robot");
    auto& model = robot->AddComponent<Character::CharacterController::HitEntity>()->Health;
    model->Max = model->Current = 300;
    // The robot setup goes onto a copy, which leaves the fixture's own prefab an ordinary car.
    const auto robotCar = CopyAsTemplate(prefab, "RobotCar");
    robotCar->AddComponent<CarTransformer>()->NPCRobotPrefab = robot;
    const auto first = pool->GetFromPool<DrivableVehicle>(robotCar);
    const auto second = pool->GetFromPool<DrivableVehicle>(robotCar);
    RunFrames();
    // Each car must have taken over the robot's 300 before the damage below means anything.
    for (const auto& made : {first, second}) ASSERT_FLOAT_EQ(made->VehStatus()->Health->Current, 300);

    first->VehStatus()->OnHit(DamageType::Instant, nullptr, 100, {}, {});
    // Were the health object shared between the cars or with the robot template, the 100 points
    // would be missing from the other values as well.
    EXPECT_FLOAT_EQ(first->VehStatus()->Health->Current, 200);
    EXPECT_FLOAT_EQ(second->VehStatus()->Health->Current, 300);
    EXPECT_FLOAT_EQ(model->Current, 300);
}

TEST_F(GroundVehicle, AWallMovingAwayNeverRepairsTheCar) {
    const auto wall = SceneObject::Create("Wall");
    wall->SetLayer(Layers::ByName("SimpleStaticObject"));
    Contact contact;
    contact.OtherCollider = wall->AddComponent<BoxCollider>();
    contact.OtherObject = wall;
    contact.Normal = Vec3{0, 0, 1};
    car->DamagePerSpeed = 1;
    // The car is damaged first so that a wrong repair would show; at full health it could be
    // hidden by the maximum.
    Hit(30);
    // The sign tells separation from approach along the normal. At -20 the health stays at 70,
    // where a signed damage would raise it to 90. At 20, with one point of damage per unit of
    // speed, it falls to 50.
    for (const auto& [approach, health] : {std::pair{-20.0f, 70.0f}, {20.0f, 50.0f}}) {
        contact.RelativeVelocity = contact.Normal * approach;
        car->WhenContactBegins(contact);
        EXPECT_FLOAT_EQ(car->VehStatus()->Health->Current, health) << approach;
    }
}

TEST_F(GroundVehicle, APaintIndexOutsideTheCatalogueGivesTheFirstPaint) {
    MakeAsset<Kr::Scripts::GlobalVariables>()->SetPlayerSpawnVehicle(car);
    FinishLoadingAssets();
    // The paint is checked on the player's car, so the test stops here if the car has not become
    // that.
    ASSERT_TRUE(car->IsPlayerVehicle());
    const auto shader = Shader::Find("Vehicle") ? Shader::Find("Vehicle") : Shader::Define("Vehicle", {});
    const auto offer = SceneObject::Create("Catalogue")
                           ->AddComponent<Items::ItemsManager>()
                           ->Object()
                           .AddChild("Offer")
                           ->AddComponent<Items::GameItemVehicle>();
    // The saved rows below refer to the offer by this number.
    offer->ID = 41;
    offer->VehiclePrefab = prefab->GetComponent<DrivableVehicle>();
    offer->catalogs = {{{}, Material::Create(shader)}, {{}, Material::Create(shader)}};
    Items::ItemsManager::Instance()->AddItem(offer);
    const auto factory = Material::Create(shader);
    const auto body = car->SimpleModel->AddComponent<MeshRenderer>();
    car->defaultMaterial = {factory};
    car->variantColor = true;

    const struct {
        int Default;
        std::vector<Kr::Scripts::ShopPanel::VehicleSave> Saved;
        int Expected;
    } cases[] = {{5, {}, 0}, {-1, {}, 0}, {1, {}, 1}, {1, {{41, 2}}, 0}, {0, {{41, -3}}, 0}, {0, {{41, 1}}, 1}};
    for (const auto& row : cases) {
        offer->defaultCatalog = row.Default;
        SaveFile::Save(Kr::Scripts::ShopPanel::VehiclesKey, row.Saved);
        // The factory material and the flag are put back for each row; otherwise the paint of the
        // row before could pass for the result of this one.
        body->Materials = {factory};
        car->IsInitilizedColor = false;
        car->InitColor();
        EXPECT_EQ(body->Materials.at(0), offer->catalogs[row.Expected].mat) << row.Default << " " << row.Saved.size();
    }
}

// The using lines make these members callable from the test without changing Autopilot itself.
struct StuckAutopilot : Autopilot {
    using Autopilot::isStacked;
    using Autopilot::ProceedStack;
    using Autopilot::stackTimer;
};

TEST_F(GroundVehicle, AStuckAutopilotBacksOutAndThenPullsForward) {
    StuckAutopilot pilot;
    pilot.isStacked = true;
    // With 2.9 and 1.5 seconds left the car still backs out, with 0.5 it pulls forward. The
    // steering follows the sign of the throttle at full lock, whatever value came in, here 0.3.
    for (const auto& [secondsLeft, expectedThrottle] : {std::pair{2.9f, -1.0f}, {1.5f, -1.0f}, {0.5f, 1.0f}}) {
        float throttle = 0;
        float steer = 0.3f;
        pilot.stackTimer = secondsLeft;
        pilot.ProceedStack(throttle, steer);
        EXPECT_EQ(throttle, expectedThrottle);
        EXPECT_EQ(steer, expectedThrottle);
    }
}

struct PullingPilot : Autopilot {
    using Autopilot::isStacked;
    using Autopilot::speed;
    using Autopilot::ThrottleFixedUpdate;
};

/// Runs a call once, in the next physics step.
struct InTheNextStep : Component {
    std::function<void()> Call;

    // The call is emptied before it runs. That keeps it from running twice and lets the waiting
    // test see by the empty function that the step has happened.
    void EachStep() override {
        if (Call) std::exchange(Call, nullptr)();
    }
};

// The pull is three times as strong only against the motion, a stand counting as going forward; the recovery of a
// stuck car, which backs and then pulls forward, gets it only while it pulls against the way it still goes.
TEST_F(GroundVehicle, AnAutopilotPullsThreeTimesAsHardOnlyAgainstTheMotion) {
    const auto pilot = SceneObject::Create("Pilot")->AddComponent<PullingPilot>();
    pilot->NavMeshAgent = pilot->Object().AddChild("Navigator")->AddComponent<NavAgent>();
    pilot->Init(Autopilot::Tactic::Chase, car->MainRigidbody());
    // Stopped after Init, so that the pilot keeps its car but the pull measured below comes from
    // the one explicit call.
    pilot->SetIsWorking(false);
    const auto step = Spawn<InTheNextStep>();
    RigidBody& body = *car->MainRigidbody();
    // Returns the speed gained in one step per unit of throttle. Dividing by the signed throttle
    // makes a pull in its own direction positive: a loss of 0.3 at throttle -1 gives 0.3. The
    // stored call refers to these parameters, so it has to run before the function returns.
    const auto pull = [&](float throttle, float speed, bool stuck) {
        body.SetVelocity(Vec3::Forward * speed);
        pilot->speed = speed;
        pilot->isStacked = stuck;
        step->Call = [&] { pilot->ThrottleFixedUpdate(throttle); };
        EXPECT_TRUE(RunUntil([&] { return !step->Call; }, 1));
        return (body.Velocity().z - speed) / throttle;
    };
    const float plain = pull(1, 2, false);
    // The cases compare multiples of this value. If it were 0, three times as much would be 0 too
    // and the comparison would say nothing.
    ASSERT_GT(plain, 0);
    struct Case {
        float Throttle, Speed;
        bool Stuck;
        float Times;
    };
    for (const Case& row : {Case{1, 2, false, 1},
                            {-1, -2, false, 1},
                            {-1, 2, false, 3},
                            {1, -2, false, 3},
                            {-1, 0, false, 3},
                            {1, 0, false, 1},
                            {-1, 0, true, 3},
                            {-1, -2, true, 1},
                            {1, -2, true, 3},
                            {1, 2, true, 1}}) {
        EXPECT_NEAR(pull(row.Throttle, row.Speed, row.Stuck), row.Times * plain, plain * 0.01f)
            << "throttle " << row.Throttle << " at " << row.Speed << " m/s" << (row.Stuck ? ", stuck" : "");
    }
}

struct RemovablePilot : Autopilot {
    using Autopilot::RemoveWithVehicle;
};

TEST_F(GroundVehicle, APilotRemovedWithItsCarPoolsBothAndEndsOnce) {
    const auto pilotTemplate = SceneObject::CreateTemplate("Pilot");
    pilotTemplate->AddComponent<RemovablePilot>()->NavMeshAgent =
        pilotTemplate->AddChild("Navigator")->AddComponent<NavAgent>();
    const auto pilot = pool->GetFromPool<RemovablePilot>(pilotTemplate);
    pilot->Init(Autopilot::Tactic::Chase, car->MainRigidbody());
    // Init has tied car and pilot together in both directions; the removal has to undo both ties.
    ASSERT_EQ(car->AutoPilot(), pilot);
    int endings = 0;
    pilot->m_DeInit.Add([&] { ++endings; });

    pilot->RemoveWithVehicle();
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(car->Object().IsActive());
    EXPECT_FALSE(pilot->Object().IsActive());
    EXPECT_FALSE(pilot->Vehicle());
    EXPECT_FALSE(car->AutoPilot());
    // Ending an already ended pilot must not tell the listeners a second time.
    pilot->DeInit();
    EXPECT_EQ(endings, 1);
}

}  // namespace
}  // namespace Game::Vehicle
