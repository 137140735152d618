/*
 * Plays the phone animations as `phoneAction` changes and keeps the weapon hidden while the phone
 * is out. Taking it out happens at once, while putting it away runs as the routine `PutAway`,
 * which shows the weapon again after a second. `stopping` links the two paths.
 */
#include "game/player/hero/PlayerPhoneController.h"

#include "game/combat/weapons/WeaponController.h"
#include "game/services/ads/AdsManager.h"
#include "packages/events/Variable.h"
#include "packages/motion/BlendSpaceLayers.h"
#include "packages/motion/EventLayers.h"
#include "packages/motion/MotionAnimator.h"

namespace Kr::Scripts {

using namespace Engine;
using Game::Weapons::WeaponController;

namespace {

constexpr float PutAwayTime = 1.0f;  // Seconds.

}  // namespace

void PlayerPhoneController::WhenEnabled() {
    if (phoneAction) phoneAction->Add(this, &PlayerPhoneController::OnPhoneActionToggle);
}

void PlayerPhoneController::WhenDisabled() {
    if (phoneAction) phoneAction->RemoveAll(this);
}

void PlayerPhoneController::WhenStarted() {
    eventLayers = GetComponentInChildren<Motion::EventLayers>();
    blendSpaceLayers = GetComponentInChildren<Motion::BlendSpaceLayers>();
    motionAnimator = GetComponentInChildren<Motion::MotionAnimator>();
}

void PlayerPhoneController::OnPhoneActionToggle(bool phoneOut) {
    if (!phoneOut) {
        StartRoutine(PutAway());
        if (AdsManager::instance) AdsManager::instance->ShowAdUnit([] {}, "TurnOffPhone");
        return;
    }
    // Taken out again within that second, the phone must first finish the old putting away and
    // stop its routine. Left running, the routine would wake later, cancel the new `StartPhone`
    // event and show the weapon while the phone is in his hand.
    if (stopping) {
        FinishPuttingAway();
        StopAllRoutines();
    }
    eventLayers->BeginEvent("StartPhone", mask);
    GetComponent<WeaponController>()->HideWeapon();
    blendSpaceLayers->SetBlendSpace(phoneIdle);
    blendSpaceLayers->SetMask(mask);
}

Routine PlayerPhoneController::PutAway() {
    stopping = true;
    eventLayers->BeginEvent("EndPhone", mask);
    blendSpaceLayers->SetLayerWeight(0.0f);
    co_await Seconds(PutAwayTime);
    FinishPuttingAway();
}

void PlayerPhoneController::FinishPuttingAway() {
    eventLayers->CancelAll();
    GetComponent<WeaponController>()->ShowWeapon();
    stopping = false;
}

}  // namespace Kr::Scripts
