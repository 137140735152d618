/*
 * Turns a plane's engine power into propeller spin and engine hum. SetEnginePower stores the power
 * that each later EachStep reads.
 */
#include "game/vehicles/kinds/DrivableAircraft.h"

#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Wheel.h"
#include "game/player/hero/KrCharacter.h"
#include "game/vehicles/Driving.h"
#include "game/vehicles/body/DrivableVehicle.h"

using namespace Engine;
using namespace Game::Vehicle;

bool DrivableAircraft::IsGrounded() const {
    // Only the steering wheel counts; contact of other wheels is ignored.
    return steerWheel->IsGrounded();
}

bool DrivableAircraft::AddObstacle() {
    // While the hero is a transformer no obstacle is added and the result is false.
    return !Driving::Hero()->IsTransformer && DrivableVehicle::AddObstacle();
}

void DrivableAircraft::RemoveObstacle() {
    if (obstacle && !Driving::Hero()->IsTransformer) DrivableVehicle::RemoveObstacle();
}

void DrivableAircraft::SetEnginePower(float power) {
    enginePower = power;
    // Turns the propeller at once, in proportion to power: with the default maximum of 10, a power
    // of 0.5 turns it by 5 per call.
    if (propeller) propeller->Rotate(Vec3::Forward, maxPropellerSpeed * power);
}

void DrivableAircraft::PilotLoss() {
    // Without drag the body's motion is no longer damped.
    MainRigidbody()->Drag = 0;
}

void DrivableAircraft::EachStep() {
    DrivableVehicle::EachStep();
    if (const float wanted = enginePower * maxPropellerSpeed; wanted != propellerSpeed) {
        const float maxChange = maxPropellerSpeed / propellerTimeToFullSpeed / Time::StepLength();
        propellerSpeed = Math::MoveTowards(propellerSpeed, wanted, maxChange);
        if (propeller) propeller->Rotate(Vec3::Forward, propellerSpeed);
    }
    Driving::Hum(EngineSound, enginePower);
}
