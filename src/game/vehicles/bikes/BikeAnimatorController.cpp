/*
 * Feeds the bicycle's steering, speed and direction to its animator and runs the mounting
 * sequence. Once the hero is in the vehicle, EachFrame starts Sitting, which raises isTweaking so
 * that AfterFrame blends the skeletons. Sitting then plays the entry and finally clears the bike's
 * crashed flag, which lets BikeController accept pedalling.
 */
#include "game/vehicles/bikes/BikeAnimatorController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/vehicles/bikes/BikeController.h"

namespace Game::Vehicle {

using namespace Engine;
using Game::Character::PlayerInteractionsManager;

void BikeAnimatorController::Init(Ref<Animator> bikeAnimator) {
    animator = bikeAnimator;
    bikeController = GetComponent<BikeController>();
    tweakingTimer = 0;
    sit = isTweaking = false;
    bikeController->crashed = true;  // No pedalling until he sits.
    animator->SetEnabled(true);
}

void BikeAnimatorController::DeInit() {
    // Stopped first, as a Sitting still waiting would wake to a null animator.
    StopAllRoutines();
    animator->Rebind();
    animator->SetEnabled(false);
    animator = nullptr;
    sit = isTweaking = false;
}

void BikeAnimatorController::EachFrame() {
    if (!animator) return;
    if (!sit && PlayerInteractionsManager::Instance()->inVehicle) {
        sit = true;
        StartRoutine(Sitting());
    }
    // Maps steering from -1..1 to 0..1: straight ahead, 0, gives 0.5.
    animator->SetFloat("Steer", (bikeController->steerInput + 1) / 2);
    // Truncation drops partial input: 0.9 gives 0, -1 stays -1.
    animator->SetInteger("Direction", Math::TruncateToInt(bikeController->MotorInput));
    animator->SetFloat("Speed", bikeController->Speed * maxAnimatorSpid / bikeController->maxSpeed);
    animator->SetBool("Revers", bikeController->reversing);
}

void BikeAnimatorController::AfterFrame() {
    if (!isTweaking) return;
    const auto interactions = PlayerInteractionsManager::Instance();
    tweakingTimer += Time::Delta();
    interactions->TweakingSkeleton(interactions->CharacterHips(), interactions->DriverHips(), tweakingTimer);
    if (tweakingTimer < tweakingTimeout) return;
    interactions->SwitchSkeletons(true, true);
    tweakingTimer = 0;
    isTweaking = false;
}

Routine BikeAnimatorController::Sitting() {
    isTweaking = true;
    // Two frames longer than the blend, so that AfterFrame can switch the skeletons before Enter
    // is set.
    co_await Seconds(tweakingTimeout + 2 * Time::Delta());
    animator->SetBool("Enter", true);
    co_await Seconds(TimeToSit);
    animator->SetBool("Sit", true);
    bikeController->crashed = false;
}

}  // namespace Game::Vehicle
