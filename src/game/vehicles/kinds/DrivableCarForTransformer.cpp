/*
 * Prepares a transformer's car form and hurts a player who drives it under water, before the
 * ordinary car step runs.
 */
#include "game/vehicles/kinds/DrivableCarForTransformer.h"

#include "engine/core/Time.h"
#include "game/npc/body/DriverStatus.h"
#include "game/player/damage/DamageType.h"
#include "game/player/sensors/WaterSensor.h"
#include "game/vehicles/damage/VehicleStatus.h"
#include "game/vehicles/kinds/DrivableCar.h"
#include "game/vehicles/rigs/VehicleSpecific.h"

namespace Game::Vehicle {

using namespace Engine;
using Game::Character::CharacterController::DamageType;

void DrivableCarForTransformer::Init() {
    RequireControllerPrefab();
    VehStatus()->Initialization(false, true);
    ApplyCenterOfMass(VehiclePoints.CenterOfMass);
    RestoreAppearance();
    if (WaterSensor) WaterSensor->Init();
}

void DrivableCarForTransformer::EachStep() {
    if (CurrentDriver && CurrentDriver->IsPlayer() &&
        Object().Position().y + VehicleSpecificPrefab->MaxHeight / 2 < waterDepth) {
        // Scaled by the delta, so the loss is 10 per second at any step rate.
        CurrentDriver->OnHit(DamageType::Water, nullptr, DamagePerDrow * Time::Delta(), Vec3::Zero, Vec3::Zero);
    }
    DrivableCar::EachStep();
}

}  // namespace Game::Vehicle
