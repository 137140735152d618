#include "content/city/Places.h"
#include "content/combat/Weapons.h"
#include "content/controls/CameraRigScene.h"
#include "content/economy/Catalogue.h"
#include "content/people/Cast.h"
#include "content/people/Person.h"
#include "content/vehicles/Vehicles.h"
#include "content/world/Colliders.h"
#include "content/world/WorldLayers.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "game/camera/CameraManager.h"
#include "game/camera/MultiCamera.h"
#include "game/camera/effects/EffectManager.h"
#include "game/camera/effects/FireKick.h"
#include "game/camera/modes/CameraMode.h"
#include "game/combat/ranged/RangedWeapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/combat/weapons/WeaponEvents.h"
#include "game/controls/Controls.h"
#include "game/controls/ControlsType.h"
#include "game/controls/widgets/JoyPad.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/player/damage/HitEntity.h"
#include "game/player/hero/DummyRagdoll.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/hero/KrCharacterAiming.h"
#include "game/player/hero/KrCharacterController.h"
#include "game/ui/hud/HUDManager.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "packages/events/Bus.h"
#include "packages/input_map/TouchPad.h"
#include "packages/virtual_camera/Brain.h"
#include "packages/virtual_camera/VirtualCamera.h"
#include "pilot/HeroPilot.h"
#include "play/support/PlayTest.h"
#include "play/support/Spots.h"
#include "play/support/Steps.h"

namespace {

using namespace Engine;
namespace Spots = Testing::Spots;
using namespace Content;
using Game::Character::CameraManager;
using Game::Character::CharacterController::DamageType;
using Game::Character::CharacterController::HitEntity;
using CharacterState = Kr::Scripts::KrCharacter::CharacterState;
using Game::Character::Modes::Type;
using Game::GlobalComponent::ControlsType;
using Game::Weapons::RangedWeapon;
using Game::Weapons::WeaponController;
using Kr::Scripts::HUDManager;
using Tools::HeroPilot;
using VirtualCameras::VirtualCamera;
using Control = HeroPilot::Control;

/// Counts what it is told of.
class Counter : public Referent {
public:
    int Count = 0;

    void Add() { ++Count; }
};

class PlayCamera : public Testing::PlayTest {
protected:
    static SceneObject& View() { return Camera::Main()->Object(); }
    /// The virtual camera that shows the picture.
    static Ref<VirtualCamera> Live() { return View().GetComponent<VirtualCameras::Brain>()->LiveCamera(); }

    /// The longest move of the view from one frame to the next since the last call.
    float TakeLargestStep() { return std::exchange(largestStep, 0.0f); }

    void RunFrame() override {
        PlayTest::RunFrame();
        const Ref<Camera> camera = Camera::Main();
        if (!camera) return;
        const Vec3 now = camera->Object().Position();
        if (lastView) largestStep = std::max(largestStep, Vec3::Distance(now, *lastView));
        lastView = now;
    }

private:
    std::optional<Vec3> lastView;
    float largestStep = 0;
};

// The city, by touch and by keys.

/// A target on the yard that notes where it is hit, and never falls.
class Dummy : public HitEntity {
public:
    std::vector<Vec3> Hits;

    void OnHit(DamageType, Ref<HitEntity>, float, Vec3 point, Vec3, float) override { Hits.push_back(point); }
};

class PlayCameraCity : public PlayCamera {
protected:
    static Vec3 Spot(float right, float ahead) { return Spots::Yard() + Vec3(right, 0, ahead - 10); }
    static WeaponController& Holder() { return *HeroPilot::Hero()->WeaponController(); }
    static float FromHero() { return Vec3::Distance(View().Position(), HeroPilot::Position()); }

    static Ref<Dummy> PlaceDummy(Vec3 at) {
        const auto body = AddSolidBox(SceneObject::Create("Range"), "Dummy", Layer::Character, at, {0.6f, 1.8f, 0.5f});
        body->SetCenter({0, 0.9f, 0});
        People::BuildPerson(body->Object().AddChild("Model", {}, Quat::FromYaw(180)), People::Cast::Police().front());
        return body->Object().AddComponent<Dummy>([](Dummy& dummy) { dummy.Faction = Game::Factions::Faction::Gang; });
    }

    void DrawPistol(HeroPilot& hero) {
        const auto item = WeaponItem(WeaponId::Glock);
        Holder().EquipWeapon(item, Holder().WeaponSet.FirstSlotOfType(Holder().GetTargetSlot(item->Weapon)));
        PassFrames(2);
        for (int slot = 0; slot < 6 && Holder().CurrentWeapon()->WeaponNameInList != WeaponId::Glock; ++slot)
            hero.Use(Control::NextWeapon);
        ASSERT_EQ(Holder().CurrentWeapon()->WeaponNameInList, WeaponId::Glock);
        Pass(0.3f);
    }
};

TEST_F(PlayCameraCity, ThreeFingersMoveLookAndFireAndTheShotLandsUnderTheCrosshair) {
    HeroPilot hero(*this, HeroPilot::Device::Touch);
    StartInCity();
    hero.Place(Spot(0, 0));
    DrawPistol(hero);
    // Without the pistol's scatter, which draws each shot's stray anew, the shot goes where the crosshair is.
    Holder().CurrentWeapon().As<RangedWeapon>()->ScatterAngle = 0;
    const auto dummy = PlaceDummy(Spot(-4, 30));

    // The first finger walks him on; the second turns the view onto the target as he goes.
    hero.Steer(Vec2::Up);
    Pass(0.5f);
    const Vec3 start = HeroPilot::Position();
    hero.AimAt(Spot(-4, 30) + Vec3(0, 1.3f, 0), 1.5f);
    EXPECT_GT(Vec3::Distance(HeroPilot::Position(), start), 1);

    // The third holds fire while the other two stay down.
    hero.Hold(Control::Fire);
    EXPECT_TRUE(PassUntil([&] { return !dummy->Hits.empty(); }, 3));
    const Ray crosshair = Camera::Main()->ScreenRay(Screen::Size() / 2);
    Shot("firing on the move");
    hero.Release(Control::Fire);
    hero.Steer({});
    ASSERT_FALSE(dummy->Hits.empty());
    const Vec3 hit = dummy->Hits.front();
    const float along = Vec3::Dot(hit - crosshair.Origin, crosshair.Direction);
    EXPECT_LT(Vec3::Distance(crosshair.At(along), hit), 0.35f);
}

TEST_F(PlayCameraCity, APressOfAimClosesInAndASecondEasesOut) {
    HeroPilot hero(*this, HeroPilot::Device::Touch);
    StartInCity();
    hero.Place(Spot(0, 0));
    DrawPistol(hero);
    Pass(1);
    const float usual = FromHero();

    hero.Hold(Control::Aim);
    PassFrames(2);
    ASSERT_TRUE(HeroPilot::Hero()->IsAiming());
    const float onTheWay = FromHero();
    hero.Release(Control::Aim);
    Pass(1);
    const float close = FromHero();
    EXPECT_LT(onTheWay, usual - 0.05f);
    EXPECT_GT(onTheWay, close + 0.1f);
    EXPECT_LT(close, usual - 0.4f);
    EXPECT_TRUE(HeroPilot::Hero()->IsAiming());
    Shot("aiming");

    // The second press lowers the gun; the view then draws back as he moves off, without a jump.
    hero.Use(Control::Aim);
    EXPECT_FALSE(HeroPilot::Hero()->IsAiming());
    EXPECT_NEAR(FromHero(), close, 0.1f);
    TakeLargestStep();
    hero.Steer(Vec2::Up);
    Pass(0.5f);
    const float easing = FromHero();
    EXPECT_GT(easing, close + 0.1f);
    Pass(2);
    EXPECT_GT(FromHero(), easing + 0.3f);
    EXPECT_GT(FromHero(), usual);
    Shot("eased out");
    hero.Steer({});
    Pass(3);
    EXPECT_NEAR(FromHero(), usual, 0.2f);
}

TEST_F(PlayCameraCity, ACarTakesItsOwnPanelAndViewWhichOrbitsAndRecentres) {
    HeroPilot hero(*this, HeroPilot::Device::Touch);
    StartInCity();
    const Pose runway = Spots::Runway();
    const Vec3 spot = runway.Position + runway.Rotation * Vec3(0, 0, 30);
    hero.Place(spot + runway.Rotation * Vec3(-4, 0, 0), (runway.Rotation * Vec3(4, 0, 0)).Yaw());
    const auto car = Game::GlobalComponent::PoolManager::Instance()->GetFromPool(
        Vehicles::Prefab(Game::Vehicle::VehicleList::Sedan), spot, runway.Rotation);
    Pass(0.5f);
    const Ref<VirtualCamera> onFoot = Live();
    EXPECT_EQ(onFoot->Object().Name(), "On Foot");

    hero.Enter(car);
    EXPECT_EQ(HUDManager::currentControlType.Value(), ControlsType::Car);
    EXPECT_TRUE(FindWidget("Accelerate"));
    EXPECT_FALSE(FindWidget("Fire"));
    EXPECT_EQ(Live()->Object().Name(), "Driving");
    Pass(1);
    const auto offCar = [&] {
        return std::abs(Math::DeltaAngle(car->Object().Forward().Yaw(), View().Forward().Yaw()));
    };
    EXPECT_LT(offCar(), 3);
    Shot("driving");

    // A drag across the right half swings the view round the car.
    Drag(Vec2::Scale({0.55f, 0.5f}, Screen::Size()), Vec2::Scale({0.9f, 0.5f}, Screen::Size()), 0.5f);
    Pass(0.3f);
    EXPECT_GT(offCar(), 30);
    Shot("orbiting");

    // Driving off brings it back behind.
    FingerDown(20, PointOf("Accelerate"));
    EXPECT_TRUE(PassUntil([&] { return offCar() < 8; }, 4));
    FingerUp(20, {});
    Pass(1.5f);

    hero.Leave();
    EXPECT_EQ(HUDManager::currentControlType.Value(), ControlsType::Character);
    EXPECT_TRUE(FindWidget("Fire"));
    EXPECT_FALSE(FindWidget("Accelerate"));
    EXPECT_EQ(Live(), onFoot);
    Shot("on foot again");
}

TEST_F(PlayCameraCity, DeathWithFireHeldIsWatchedAndAfterTheRestartOnePressIsOneAction) {
    StartInCity();
    HeroPilot hero(*this);
    hero.Place(Spot(0, 0));
    DrawPistol(hero);

    hero.Hold(Control::Fire);
    Pass(0.3f);
    Testing::KillHero();
    ASSERT_TRUE(HeroPilot::Hero()->IsDead());
    const auto body = [] { return HeroPilot::Hero()->ControllerWrapper()->Ragdoll()->dummy->Object().Position(); };
    Pass(0.5f);
    EXPECT_EQ(Live()->Object().Name(), "Fallen");
    float widest = 0;
    for (int frame = 0; frame < 90; ++frame) {
        PassFrames();
        widest = std::max(widest, Vec3::Angle(View().Forward(), body() - View().Position()));
    }
    EXPECT_LT(widest, 20);
    Shot("watching the body");
    ASSERT_TRUE(PassUntil([] { return !HeroPilot::Hero()->IsDead() && HeroPilot::IsOnHisFeet(); }, 15));
    hero.Release(Control::Fire);
    Pass(1);
    EXPECT_EQ(Live()->Object().Name(), "On Foot");
    EXPECT_FALSE(HeroPilot::Hero()->IsAiming());

    // One press of the next-weapon control moves one slot, and one of fire gives one shot.
    Counter changes;
    ::Events::Bus::Add<Game::Weapons::ChangeSlotWeaponEvent>(&changes, &Counter::Add);
    hero.Use(Control::NextWeapon);
    Pass(1);
    EXPECT_EQ(changes.Count, 1);
    DrawPistol(hero);
    const auto gun = Holder().CurrentWeapon().As<RangedWeapon>();
    const int loaded = gun->AmmoInCartridgeCount();
    hero.Use(Control::Fire);
    Pass(1);
    EXPECT_EQ(gun->AmmoInCartridgeCount(), loaded - 1);
    Shot("restarted");
}

// Facing the wall at the city's east edge, the view behind him would come round to the far side of the wall when
// he dies, and be pulled in down to his feet, under the ground.
TEST_F(PlayCameraCity, DeathAgainstTheWallAtTheEdgeOfTheCityIsWatchedFromAboveTheGround) {
    StartInCity();
    HeroPilot hero(*this);
    hero.Place({994, 1.5f, 856.8f}, 90);
    Pass(1);
    hero.WalkTo({999.6f, HeroPilot::Position().y, 856.8f}, 0.4f);
    Pass(1);
    ASSERT_GT(HeroPilot::Position().x, 999);
    ASSERT_LT(View().Position().x, HeroPilot::Position().x);
    const float ground = HeroPilot::Position().y;

    Testing::KillHero();
    const auto hips = [] { return HeroPilot::Hero()->ControllerWrapper()->Ragdoll()->dummy->Bone(HumanBone::Hips); };
    float lowest = Math::Infinity;
    int hidden = 0;
    for (int frame = 0; frame < 150; ++frame) {
        PassFrames();
        const Vec3 eye = View().Position();
        lowest = std::min(lowest, eye.y - ground);
        const Vec3 body = hips()->Position();
        if (Physics::Raycast(Ray(eye, body - eye), Vec3::Distance(eye, body), Mask::SightBlockers, Triggers::Ignore))
            ++hidden;
        if (frame == 60) Shot("fallen at the wall");
    }
    EXPECT_EQ(Live()->Object().Name(), "Fallen");
    EXPECT_GT(lowest, 1.5f);
    EXPECT_EQ(hidden, 0);
    EXPECT_LT(View().Position().x, 1000);
    Shot("watching him at the wall");
}

TEST_F(PlayCameraCity, AShotsKickLiftsTheViewByItsAngleAndSettlesBack) {
    constexpr float Kick = 8;  // Degrees.
    StartInCity();
    HeroPilot hero(*this);
    hero.Place(Spot(0, 0));
    DrawPistol(hero);
    Holder().CurrentWeapon().As<RangedWeapon>()->FireKickPower = Kick;
    Pass(1);

    // How far the view stands above the pose that the city's virtual camera gives it; up is a negative pitch.
    const auto lift = [] { return Math::DeltaAngle(View().Euler().x, Live()->CurrentShot().Rotation.Euler().x); };
    Shot("before");
    hero.Use(Control::Fire);
    float highest = 0;
    float lowest = 0;
    for (int frame = 0; frame < 90; ++frame) {
        PassFrames();
        if (lift() > highest && lift() > Kick - 1 && highest <= Kick - 1) Shot("kicked");
        highest = std::max(highest, lift());
        lowest = std::min(lowest, lift());
    }
    EXPECT_NEAR(highest, Kick, 0.5f);
    EXPECT_GT(lowest, -0.1f) << "no dip below the pose";
    EXPECT_NEAR(lift(), 0, 0.01f);
}

TEST_F(PlayCameraCity, FireLetGoInTheAirStopsTheShooting) {
    StartInCity();
    HeroPilot hero(*this);
    hero.Place(Spot(0, 0));
    DrawPistol(hero);
    const auto gun = Holder().CurrentWeapon().As<RangedWeapon>();

    hero.Hold(Control::Fire);
    Pass(0.2f);
    hero.Use(Control::Jump);
    ASSERT_TRUE(PassUntil([] { return HeroPilot::Hero()->currentState == CharacterState::JumpingFalling; }, 1));
    hero.Release(Control::Fire);
    PassFrames(2);
    EXPECT_FALSE(HeroPilot::Hero()->KrCharacterAiming()->attackHold);
    ASSERT_TRUE(PassUntil([] { return HeroPilot::Hero()->currentState != CharacterState::JumpingFalling; }, 3));

    // Nothing is held any more, so the magazine stays as it is.
    const int loaded = gun->AmmoInCartridgeCount();
    Pass(1);
    EXPECT_EQ(gun->AmmoInCartridgeCount(), loaded);
}

// The side scene of the rig: the runner laps the yard, and the brick wall and the pane stand along its north side.

class PlayCameraRig : public PlayCamera {
protected:
    static constexpr Vec3 Head{0, 1.3f, 0};
    static constexpr int BehindFinger = 30;

    void SetUp() override {
        Launch(CameraRigSceneName);
        Pass(0.5f);
        runner = FindInScenes<CourseRunner>();
        CameraManager::Instance()->RegisterTransitionCallback(&blends, &Counter::Add);
    }

    /// Where the rig's brick wall or its glass pane stands.
    static Bounds Wall(const std::string& name) {
        return SceneObject::Find(name)->GetComponent<Collider>()->WorldBounds();
    }

    /// Stops the runner 1.4 m south of the wall, `along` metres east of its middle, facing away from it, and holds the
    /// view behind him.
    void BackToTheWall(const Bounds& wall, float along = 0) {
        runner->Paused = true;
        runner->Object().SetPose({wall.Center.x + along, 0, wall.Min().z - 1.4f}, Quat::FromYaw(180));
        FingerDown(BehindFinger, PointOf("Behind"));
        Pass(1.5f);
    }

    void LetGo() {
        FingerUp(BehindFinger, {});
        PassFrames(2);
    }

    float FromHead() const { return Vec3::Distance(View().Position(), runner->Object().Position() + Head); }

    /// Switches by the button and follows the blend to its end.
    void SwitchTo(const std::string& button, Type type) {
        const int before = blends.Count;
        TakeLargestStep();
        Tap(button);
        EXPECT_EQ(CameraManager::Instance()->GetCurrentCameraMode()->Type(), type);
        EXPECT_TRUE(PassUntil([&] { return blends.Count > before; }, 4)) << "the blend does not end";
        // Without the blend the view would jump from one mode's pose to the other's.
        EXPECT_LT(TakeLargestStep(), 0.8f);
    }

    void ExpectFollows() {
        runner->Paused = false;
        const Vec3 runnerStart = runner->Object().Position();
        const Vec3 viewStart = View().Position();
        float farthest = 0;
        for (int frame = 0; frame < 120; ++frame) {
            PassFrames();
            farthest = std::max(farthest, FromHead());
        }
        const float ran = Vec3::Distance(runner->Object().Position(), runnerStart);
        EXPECT_GT(ran, 7);
        EXPECT_GT(Vec3::Distance(View().Position(), viewStart), ran * 0.5f);
        EXPECT_LT(farthest, 12);
        EXPECT_LT(TakeLargestStep(), 0.8f);
    }

    /// Behind him on the brick wall, 5 m east of its middle.
    void BackToTheBricks() { BackToTheWall(Wall("Brick wall"), 5); }

    /// The brick wall stands 1.4 m behind him: the view comes in to stay on his side of it.
    void ExpectPulledIn() {
        EXPECT_LT(View().Position().z, Wall("Brick wall").Min().z);
        EXPECT_LT(FromHead(), 2.2f);
    }

    Ref<CourseRunner> runner;
    Counter blends;
};

TEST_F(PlayCameraRig, EachModeFollowsBlendsInAndIsPulledInByTheWall) {
    Shot("start");
    for (const auto& [button, type] :
         {std::pair{"Fly", Type::Fly}, {"Vehicle", Type::ThirdPersonVehicle}, {"Follow", Type::ThirdPersonBig}}) {
        SCOPED_TRACE(button);
        SwitchTo(button, type);
        ExpectFollows();
        Shot(std::string(button) + " following");

        BackToTheBricks();
        ExpectPulledIn();
        Shot(std::string(button) + " at the wall");
        if (type != Type::ThirdPersonBig) LetGo();
    }

    // The dead view starts from where the last one looked, which is still held against the wall.
    SwitchTo("Dead", Type::Dead);
    ExpectPulledIn();
    Shot("Dead at the wall");
    LetGo();
    ExpectFollows();
}

TEST_F(PlayCameraRig, EveryCollisionAlgorithmHoldsTheWallAndThePaneFades) {
    for (const char* algorithm : {"Simple", "Spherical", "Volumetric"}) {
        SCOPED_TRACE(algorithm);
        Tap(algorithm);
        BackToTheBricks();
        ExpectPulledIn();
        LetGo();
    }

    const auto pane = SceneObject::Find("Glass pane")->GetComponent<MeshRenderer>()->SharedMaterial();
    BackToTheWall(Wall("Glass pane"));
    // The pane is no obstacle: the view stays out, beyond it, and the pane is faded.
    EXPECT_GT(View().Position().z, Wall("Glass pane").Max().z);
    EXPECT_LT(pane->MainColor().a, 0.7f);
    Shot("through the pane");
    LetGo();
    runner->Paused = false;
    EXPECT_TRUE(PassUntil([&] { return pane->MainColor().a > 0.99f; }, 3));
}

TEST_F(PlayCameraRig, TheFarCameraTakesOverBeyondTheNearOneAndTheEffectsShake) {
    const auto stack = View().GetComponent<MultiCamera>();
    const Ref<Camera> far = SceneObject::Find("Far camera")->GetComponent<Camera>();
    EXPECT_FALSE(far->IsEnabled());
    Tap("Far view");
    EXPECT_TRUE(far->IsEnabled());
    EXPECT_NEAR(Camera::Main()->FarPlane, 96, 0.01f);
    EXPECT_NEAR(far->NearPlane, 93, 0.01f);
    EXPECT_NEAR(stack->farClipPlane(), 320, 0.01f);
    EXPECT_TRUE(SceneObject::Find("Far screen")->IsActiveInScene());
    Pass(0.5f);
    Shot("far view");
    Tap("Far view");
    EXPECT_FALSE(far->IsEnabled());
    EXPECT_NEAR(Camera::Main()->FarPlane, 320, 0.01f);

    runner->Paused = true;
    Pass(1);
    const Quat still = View().Rotation();
    Tap("Quake");
    Pass(0.5f);
    Shot("quake");
    EXPECT_GT(Quat::Angle(View().Rotation(), still), 0.2f);
    Pass(3);
    EXPECT_LT(Quat::Angle(View().Rotation(), still), 0.05f);
}

TEST_F(PlayCameraRig, InEveryModeAKickLiftsTheViewByItsAngleAndItSettlesBackWhereItWas) {
    constexpr float Kick = 8;  // Degrees.
    runner->Paused = true;
    for (const auto& [button, type] : {std::pair{"Fly", Type::Fly},
                                       {"Vehicle", Type::ThirdPersonVehicle},
                                       {"Follow", Type::ThirdPersonBig},
                                       {"Dead", Type::Dead}}) {
        SCOPED_TRACE(button);
        SwitchTo(button, type);
        Pass(2);
        const Quat still = View().Rotation();
        // Up is a negative pitch.
        const auto lift = [&] { return Math::DeltaAngle(View().Euler().x, still.Euler().x); };
        const auto kick = Game::Character::CameraEffects::EffectManager::Instance()
                              ->Create<Game::Character::CameraEffects::FireKick>();
        kick->KickAngle = Kick;
        kick->Play();
        float highest = 0;
        float lowest = 0;
        for (int frame = 0; frame < 90; ++frame) {
            PassFrames();
            highest = std::max(highest, lift());
            lowest = std::min(lowest, lift());
        }
        EXPECT_NEAR(highest, Kick, 0.5f);
        EXPECT_GT(lowest, -0.1f) << "no dip below the pose";
        EXPECT_NEAR(lift(), 0, 0.05f);
        // The dead view turns slowly round the body of its own accord; every other view stands where it stood.
        if (type != Type::Dead) EXPECT_LT(Quat::Angle(View().Rotation(), still), 0.05f);
        Shot(std::string(button) + " settled");

        // A kick in the middle of a quake: each lays its own on the view, and neither leaves anything behind.
        Tap("Quake");
        Pass(0.3f);
        kick->Play();
        Pass(3);
        EXPECT_NEAR(lift(), 0, 0.05f);
        if (type != Type::Dead) EXPECT_LT(Quat::Angle(View().Rotation(), still), 0.05f);
    }
}

TEST_F(PlayCameraRig, TheTurnPadAndTheAimStickTurnTheViewAndTheStickHoldsAimAndFire) {
    using Game::GlobalComponent::Controls;
    runner->Paused = true;
    Pass(1.5f);
    const auto stick = FindInScenes<JoyPad>(Inactive::Include);
    const auto turnPad = FindInScenes<InputMap::TouchPad>();
    // The panel was opened when its manager woke: the stick waits for a thumb.
    EXPECT_FALSE(stick->IsEnabled());
    EXPECT_TRUE(turnPad->IsEnabled());
    const auto turnedBy = [](float yaw) { return std::abs(Math::DeltaAngle(yaw, View().Forward().Yaw())); };

    const float before = View().Forward().Yaw();
    const Vec2 middle = PointOf("Turn pad");
    Drag(middle - Vec2(200, 0), middle + Vec2(100, 0), 0.4f);
    EXPECT_GT(turnedBy(before), 30);
    Shot("turned by the pad");

    constexpr int Thumb = 31;
    const Vec2 aim = PointOf("Aim pad");
    const float held = View().Forward().Yaw();
    FingerDown(Thumb, aim);
    PassFrames(2);
    EXPECT_TRUE(Controls::GetButton("Fire"));
    EXPECT_TRUE(Controls::GetButton("Aim"));
    EXPECT_TRUE(stick->IsEnabled());
    EXPECT_FALSE(turnPad->IsEnabled());
    for (int frame = 1; frame <= 12; ++frame) {
        FingerMove(Thumb, aim - Vec2(8.0f * static_cast<float>(frame), 0));
        PassFrames();
    }
    EXPECT_GT(turnedBy(held), 15);
    Shot("aiming with the stick");
    FingerUp(Thumb, aim);
    PassFrames(2);
    EXPECT_FALSE(Controls::GetButton("Fire"));
    EXPECT_FALSE(Controls::GetButton("Aim"));
    EXPECT_FALSE(stick->IsEnabled());
    EXPECT_TRUE(turnPad->IsEnabled());
}

}  // namespace
