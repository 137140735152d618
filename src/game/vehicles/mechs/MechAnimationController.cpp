/*
 * Turns a mech's inputs into animator parameters and triggers. Move runs for each set of inputs:
 * it passes on the stick, then, except for spiders, handles turns on the spot and the shooting
 * pose. StandUp and Down frame a ride, and Down leaves a delayed call that switches the animator
 * off, which StandUp has to cancel.
 */
#include "game/vehicles/mechs/MechAnimationController.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/vehicles/mechs/DrivableMech.h"
#include "game/vehicles/mechs/MechGunController.h"
#include "game/vehicles/mechs/MechInputs.h"

namespace Game::Mech {

using namespace Engine;
using Kr::Scripts::GlobalVariables;

void MechAnimationController::WhenAwake() {
    if (!animator) animator = GetComponentInChildren<Animator>();
    drivableMech = GetComponentInParent<DrivableMech>();
}

void MechAnimationController::Move(const MechInputs& inputs) {
    animator->SetFloat("Forward", inputs.move.y);
    animator->SetFloat("Turn", inputs.move.x);
    // Spiders get only the stick values, never the turn triggers or the MakeShoot flag.
    if (isSpider) return;
    TurnOnTheSpot(inputs);
    makeShoot = MayShoot(inputs);
    animator->SetBool("MakeShoot", makeShoot);
}

void MechAnimationController::TurnOnTheSpot(const MechInputs& inputs) {
    // A stick pulled back to -0.95 counts as a request, while -0.5 does not. If several are made
    // at once, right wins over left, and both win over turning back.
    const bool asked = inputs.right90 || inputs.left90 || inputs.move.y <= turnBackInputValue;
    // One turn for each press: everything must be let go before the next.
    if (asked && buttonsAvailableForUse)
        animator->SetTrigger(inputs.right90 ? "Right90" : inputs.left90 ? "Left90" : "Turn180");
    // Pressing left while right is still held starts nothing, because the request never lapsed in
    // between.
    buttonsAvailableForUse = !asked;
}

bool MechAnimationController::MayShoot(const MechInputs& inputs) const {
    constexpr float StandingStick = 0.1f;
    if (!inputs.fire || inputs.move.y >= StandingStick || std::abs(inputs.move.x) >= StandingStick) return false;
    // There are no guns before a driver has them mounted, so null simply means no shooting.
    const auto guns = drivableMech->GunController();
    return guns && guns->DirectionPermittedForShooting(GlobalVariables::Instance()->MainCamera()->Object().Forward());
}

void MechAnimationController::StandUp() {
    // Without this, standing up within 2.8 seconds of Down would let the pending call switch the
    // animator off under a standing mech.
    poweringDown.Stop();
    ResetMechPosition();
    animator->SetEnabled(true);
    animator->SetTrigger("Up");
}

void MechAnimationController::Down() {
    constexpr float KneelingTime = 2.8f;  // Seconds.
    animator->SetTrigger("Down");
    // The delay leaves the animator running long enough to play the kneeling before it is frozen.
    poweringDown = CallLater(KneelingTime, [this] { DisableAnimator(); });
}

void MechAnimationController::ResetMechPosition() {
    // Only the rotation is reset; the position stays as it is.
    Object().SetRotation(Quat::Identity);
}

void MechAnimationController::DisableAnimator() {
    animator->SetEnabled(false);
}

}  // namespace Game::Mech
