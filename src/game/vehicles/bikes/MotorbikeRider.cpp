/*
 * Moves the hero between standing, riding and reversing on a motorcycle, and tilts the bike to
 * match. Bind ties it to a controller and must come first; FollowThrottle then starts a ride and
 * Halt ends it, each setting the timer that TiltOnStand runs down. The animating flag blocks both
 * until the starting or stopping animation is over. Dismount, Fall and Release undo the pose, and
 * Release also lets go of the bike.
 */
#include "game/vehicles/bikes/MotorbikeRider.h"

#include "engine/animation/Animator.h"
#include "engine/core/Frame.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/npc/body/DriverStatus.h"
#include "game/player/hero/DummyRagdoll.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/hero/KrCharacterController.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/player/posing/CharacterHipIK.h"
#include "game/player/sensors/WaterSensor.h"
#include "game/vehicles/Driving.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/controllers/VehicleController.h"
#include "game/vehicles/kinds/DrivableMotorcycle.h"
#include "game/vehicles/rigs/MotorcycleSpecific.h"
#include "game/vehicles/rigs/VehicleSpecific.h"
#include "packages/motion/MotionAnimator.h"

namespace Game::Vehicle {

using namespace Engine;
using Game::Character::PlayerInteractionsManager;
using Kr::Scripts::CharacterHipIK;
using Kr::Scripts::GlobalVariables;

namespace {

constexpr float TiltTime = 0.5f;      // Seconds.
constexpr float RollingSpeed = 0.1f;  // Metres per second.
constexpr Vec3 StartCenterOfMass{0, 1.5f, 0};

Motion::MotionAnimator& HeroMotion() {
    return *Driving::Hero()->motionAnimator;
}

void PinHips(Ref<SceneObject> seat) {
    if (const auto hips = Driving::Hero()->GetComponentInChildren<CharacterHipIK>(Inactive::Include))
        hips->targetPoint = seat;
}

}  // namespace

// The controller must already have a DrivableMotorcycle as its vehicle and a MotorcycleSpecific as
// its rig, because both are used at once.
void MotorbikeRider::Bind(VehicleController& boundController, std::string seatedLoop) {
    controller = boundController;
    bike = boundController.DrivableVehicle.As<DrivableMotorcycle>();
    loopName = std::move(seatedLoop);
    standAngle = boundController.VehicleSpecific.As<MotorcycleSpecific>()->angleIdle;
    currentTimeTween = 0;
    moving = reverse = animating = false;
    bike->MainRigidbody()->SetRotation(Quat::FromEuler(bike->Object().Euler().WithZ(standAngle)));
}

void MotorbikeRider::Release() {
    moving = reverse = animating = false;
    // Taking the bike out makes a second call stop here, as when DeInit is followed by
    // WhenDisabled.
    if (!std::exchange(bike, nullptr) || Frame::IsQuitting()) return;
    const auto hero = GlobalVariables::Instance()->MainCharacter();
    if (!hero || !hero->motionAnimator) return;
    if (!loopName.empty()) hero->motionAnimator->EndLoopBlend();
    hero->motionAnimator->IdleTraits.Clear();
}

bool MotorbikeRider::IsInControl() {
    return Driving::Hero()->currentState == Kr::Scripts::KrCharacter::CharacterState::Driving &&
           GlobalVariables::blockInput <= 0;
}

bool MotorbikeRider::IsDrowned() const {
    return bike->DeepInWater() && bike->WaterSensor && bike->WaterSensor->InWater();
}

bool MotorbikeRider::WantsReverse(float throttle) const {
    // At 5 m/s a pulled-back throttle still means braking; below 0.1 m/s forward it means reverse.
    return throttle < 0 && Driving::ForwardSpeed(bike->MainRigidbody()) < RollingSpeed;
}

bool MotorbikeRider::IsPlayer() const {
    return bike->CurrentDriver && bike->CurrentDriver->IsPlayer();
}

void MotorbikeRider::Sit() {
    if (IsPlayer()) PinHips(bike->VehiclePoints.DriverPosition);
}

void MotorbikeRider::Dismount() {
    moving = animating = false;
    PinHips(nullptr);
}

void MotorbikeRider::SetTrait(const std::string& trait, bool present) {
    HeroMotion().IdleTraits.Set(trait, present);
    HeroMotion().ForceBeginIdle();
}

void MotorbikeRider::FollowThrottle(float throttle) {
    if (moving || animating) return;
    // Holding reverse refills the timer on each step, so TiltOnStand keeps the bike almost upright
    // until the throttle is let go.
    if (throttle != 0) currentTimeTween = TiltTime;
    moving = throttle > 0;
    // Other drivers get the tilt and the moving flag, but the animation below would play on the
    // hero.
    if (!IsPlayer()) return;

    if (throttle < 0 && !reverse) {
        reverse = true;
        SetTrait("Reverse", true);
        bike->OnIKHumanBone("RightFoot", 0);
        bike->OnIKHumanBone("LeftFoot", 0);
    } else if (throttle >= 0 && reverse) {
        reverse = false;
        HeroMotion().IdleTraits.Remove("Reverse");
        bike->OnIKHumanBone("RightFoot", 1);
        if (!moving) controller->StartRoutine(StopAnimation());
    }
    if (moving) {
        SetTrait("Moving", true);
        if (!loopName.empty()) HeroMotion().BeginLoopBlend(loopName);
        controller->StartRoutine(StartAnimation());
    }
}

void MotorbikeRider::Halt() {
    if (!moving || animating) return;
    moving = false;
    currentTimeTween = TiltTime;
    if (!IsPlayer()) return;
    SetTrait("Moving", false);
    if (!loopName.empty()) HeroMotion().EndLoopBlend();
    controller->StartRoutine(StopAnimation());
}

void MotorbikeRider::TiltOnStand() {
    if (currentTimeTween <= 0) return;
    currentTimeTween = std::max(0.0f, currentTimeTween - Time::Delta());
    const float left = currentTimeTween / TiltTime;
    SceneObject& frame = bike->Object();
    // Moving off runs from standAngle to 0, and stopping runs from 0 to standAngle. After 0.25 s
    // of the 0.5 s, both are at half of standAngle.
    frame.SetEuler(frame.Euler().WithZ(Math::Lerp(standAngle, 0, moving ? 1 - left : left)));
}

Routine MotorbikeRider::StartAnimation() {
    bike->MainRigidbody()->SetCenterOfMass(StartCenterOfMass);
    bike->OnIKHumanBone("LeftFoot", 1);
    bike->OnIKHumanBone("RightFoot", 1);
    co_await Play(bike->startEvent);
    // Dismount can clear moving while the event plays, so it is checked again before the riding
    // loop begins.
    if (moving && !loopName.empty()) HeroMotion().BeginLoopBlend(loopName);
}

Routine MotorbikeRider::StopAnimation() {
    bike->MainRigidbody()->SetAutomaticCenterOfMass(true);
    // Only the left foot is released, so it can come down while the right keeps the weight
    // StartAnimation gave it.
    bike->OnIKHumanBone("LeftFoot", 0);
    co_await Play(bike->stopEvent);
}

Routine MotorbikeRider::Play(Ref<Motion::EventDefinition> event) {
    // While this is set FollowThrottle and Halt return early, so one transition plays out before
    // the next begins.
    animating = true;
    HeroMotion().BeginEvent(event);
    while (!HeroMotion().IsEventComplete()) co_await NextFrame();
    animating = false;
}

void MotorbikeRider::Fall(float force) {
    const auto interactions = PlayerInteractionsManager::Instance();
    if (!bike || !controller->IsInitialized || !controller->Object().IsActiveInScene() ||
        !interactions->IsPossibleGetOut())
        return;
    const auto hero = interactions->Player();
    bike->MainRigidbody()->SetConstraints(Freeze::None);
    // He is lifted and then detached before the push, so he starts above the seat and no longer
    // moves with the bike.
    hero->Object().Translate(Vec3::Up, Space::World);
    hero->Object().SetParent(nullptr);
    for (const char* bone : {"LeftHand", "RightHand", "LeftFoot", "RightFoot"}) bike->OnIKHumanBone(bone, 0);
    // This can cut Play short before it clears animating; Dismount, called next, clears it
    // instead.
    controller->StopAllRoutines();
    Dismount();
    // The push blocks input until he is back on his feet.
    hero->ControllerWrapper()->Ragdoll()->PushForce(hero->Object().Forward() * force, true);
    interactions->GetOutFromVehicle(true);
}

}  // namespace Game::Vehicle
