/*
 * Turns held on-screen buttons into the axes of the MotoController on the same object, once per
 * step.
 */
#include "game/vehicles/bikes/MobileController.h"

#include "game/vehicles/Driving.h"
#include "game/vehicles/bikes/MobileButtonHandler.h"
#include "game/vehicles/bikes/MotoController.h"

namespace RivoScripts {

using namespace Engine;
using namespace Game::Vehicle;

void MobileController::MobileInput(int instruction, float& axis, float rise, float fall, bool isRaw) {
    // The doubling makes a held button with direction 1 ask for 2, and none ask for 0.
    Driving::EaseAxis(2.0f * instruction, axis, rise, fall, isRaw);
}

void MobileController::EachStep() {
    MotoController& moto = *GetComponent<MotoController>();
    // A released button holds 0, and opposite directions cancel: -1 + 1 = 0 steers straight.
    const int steer = left->buttonPressed + right->buttonPressed;
    const int throttle = forward->buttonPressed + backward->buttonPressed;
    MobileInput(steer, moto.customSteerAxis, moto.steerControls.x, moto.steerControls.y, false);
    MobileInput(steer, moto.customLeanAxis, moto.steerControls.x, moto.steerControls.y, false);
    MobileInput(throttle, moto.customAccelerationAxis, 1, 1, false);
    MobileInput(throttle, moto.rawCustomAccelerationAxis, 1, 1, true);
    moto.wheelieInput = wheelie->buttonPressed != 0;
}

}  // namespace RivoScripts
