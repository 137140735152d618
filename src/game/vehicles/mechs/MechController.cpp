/*
 * Runs a mech during a ride: it reads the controls, feeds them to the animation controller and
 * plays walking or idle sounds. Init wakes the mech and DeInit makes it kneel, each with its own
 * sound. In between, EachStep leaves deep water first, then plays sounds, then reads input. The
 * inputs member carries the controls from one step to the next.
 */
#include "game/vehicles/mechs/MechController.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "game/camera/input/InputManager.h"
#include "game/controls/Controls.h"
#include "game/foundation/audio/PointSoundManager.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/vehicles/mechs/DrivableMech.h"
#include "game/vehicles/mechs/MechAnimationController.h"

namespace CalveraGames::Mech {

using namespace Engine;
using Game::Character::PlayerInteractionsManager;
using Game::GlobalComponent::Controls;
using Game::GlobalComponent::PointSoundManager;

namespace {

constexpr float WalkingStick = 0.2f;
constexpr float FullPace = 1.2f;  // The pace that gives the highest pitch.

/// How fast the legs go for a stick: quicker when turning on the spot, and no quicker in the stick's corners.
float PaceOf(Vec2 move) {
    // Stick (0, 1) gives a pace of 1 and (1, 0) gives 1.2. The corner (1, 1) has length 1.41 and
    // is cut to 0.99.
    const float push = move.Length();
    const bool turningOnTheSpot = std::abs(move.y) <= 0.45f && std::abs(move.x) >= 0.75f;
    if (turningOnTheSpot) return push * 1.2f;
    return push >= 1.25f ? push * 0.7f : push;
}

}  // namespace

void MechController::Init(Ref<Game::Vehicle::DrivableVehicle> vehicle) {
    VehicleController::Init(vehicle);
    drivableMech = vehicle.As<Game::Mech::DrivableMech>();
    inputManager = Game::Character::Input::InputManager::Instance();
    // Nothing pressed in an earlier ride may carry over into this one.
    inputs = {};
    animationController = vehicle->GetComponentInParent<Game::Mech::MechAnimationController>();
    // The component is enabled before StandUp, which starts the animation.
    animationController->SetEnabled(true);
    animationController->StandUp();
    PointSoundManager::Instance()->PlayCustomClipAtPoint(Object().Position(), StadUp, nullptr);
}

void MechController::DeInit(std::function<void()> callbackAfterDeInit) {
    // The mech is brought to rest before the base class's DeInit runs. Sending cleared inputs
    // first stops the walking parameters, so that kneeling does not start in mid-stride.
    if (MainRigidbody) {
        MainRigidbody->ResetInertia();
        inputs = {};
        animationController->Move(inputs);
        animationController->Down();
        PointSoundManager::Instance()->PlayCustomClipAtPoint(Object().Position(), SitDown, nullptr);
    }
    VehicleController::DeInit(std::move(callbackAfterDeInit));
}

void MechController::EachStep() {
    if (!IsInitialized) return;
    if (drivableMech->DeepInWater()) PlayerInteractionsManager::Instance()->GetOutFromVehicle(false);
    // Checked again because leaving the vehicle may have shut this controller down, and the steps
    // below need a live ride.
    if (!IsInitialized) return;
    // Sounds follow the inputs read in the previous step, since Inputs runs afterwards.
    Footsteps();
    Inputs();
}

void MechController::Inputs() {
    inputs.move = inputManager->GetInput(Game::Character::Input::InputType::Move, Vec2::Zero);
    inputs.fire = Controls::GetButton(LaserShootStateName);
    inputs.right90 = Controls::GetButton("TurnRight");
    inputs.left90 = Controls::GetButton("TurnLeft");
    animationController->Move(inputs);
}

void MechController::Footsteps() {
    // While a special sound lasts, only the timer moves, and neither clip nor pitch is touched.
    if (timerForSpecialSound > 0) {
        timerForSpecialSound -= Time::Delta();
    } else if (std::abs(inputs.move.x) > WalkingStick || std::abs(inputs.move.y) > WalkingStick) {
        // Walking straight ahead has pace 1, and 1 / 1.2 is 0.83, so the default pitches give 0.4
        // + 0.8 * 0.83, about 1.07. Turning at (1, 0) gives 1.2.
        KeepPlaying(FootStepsClip, Math::LerpUnclamped(minMovePitch, maxMovePitch, PaceOf(inputs.move) / FullPace));
    } else if (animationController->IsActiveAndEnabled()) {
        KeepPlaying(IdleClip, IdlePitch);
    }
}

void MechController::KeepPlaying(Ref<AudioClip> clip, float pitch) {
    EngineAudioSource->Clip = clip;
    // Set on each call, so the pitch keeps following the stick, while a new start is asked for
    // only when the source is silent.
    EngineAudioSource->Pitch = pitch;
    if (!EngineAudioSource->IsPlaying()) EngineAudioSource->PlayAt(Audio::Clock() + pitch);
}

}  // namespace CalveraGames::Mech
