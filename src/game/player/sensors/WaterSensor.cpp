/*
 * Counts the water triggers the sensor overlaps and derives from them whether its owner is in
 * water. The enter and exit callbacks keep the count and the surface height, and CheckSurface
 * compares that height with the owner's position. WhenStarted finds the owner; until then
 * CheckSurface reports that it is not in water.
 */
#include "game/player/sensors/WaterSensor.h"

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/foundation/registry/GameManager.h"
#include "game/player/damage/HitEntity.h"
#include "game/vehicles/body/DrivableVehicle.h"

namespace Game::Character {

using namespace Engine;

using Managers::GameManager;

namespace {

constexpr float WadingDepth = 1.1f;  // Metres; a body in deeper water is in it.

}  // namespace

void WaterSensor::WhenAwake() {
    if (const int layer = Layers::ByName("SpecificSensor"); layer >= 0) Object().SetLayer(layer);
    if (WaterLayerNumber == -1) WaterLayerNumber = Layers::ByName("Water");
    waterHeight = defaultSurfaceHeight;
    if (!sensorCollider) sensorCollider = GetComponent<Collider>();
}

void WaterSensor::WhenEnabled() {
    if (DebugLog && GameManager::ShowDebugs) Log::Info("Сенсор воды проснулся.");
}

void WaterSensor::WhenStarted() {
    // A hit entity among the parents takes precedence over a vehicle.
    Ref<Component> body = GetComponentInParent<CharacterController::HitEntity>();
    if (!body) body = GetComponentInParent<Vehicle::DrivableVehicle>();
    if (body) _owner = body->Object();
    gameIsStarted = true;
}

void WaterSensor::EachStep() {
    CheckSurface();
}

void WaterSensor::WhenTriggerEnters(Ref<Collider> other) {
    // A repeated entry of the last trigger must not be counted twice.
    if (other->Object().Layer() != WaterLayerNumber || other == lastEnteredTrigger) return;
    // The trigger object's own height is taken as the surface, so its origin must lie there.
    waterHeight = other->Object().Position().y;
    ++waterTriggersCount;
    lastEnteredTrigger = other;
    if (DebugLog) Log::Info("Вошел в триггер: {} {}", waterTriggersCount, other->Object().Name());
}

void WaterSensor::WhenTriggerExits(Ref<Collider> other) {
    if (other->Object().Layer() != WaterLayerNumber) return;
    if (other == lastEnteredTrigger) lastEnteredTrigger = nullptr;
    // Stops at zero, since an exit may arrive after Reset has already emptied the count.
    waterTriggersCount = std::max(waterTriggersCount - 1, 0);
    if (DebugLog && GameManager::ShowDebugs) Log::Info("Вышел из триггера: {}", waterTriggersCount);
}

void WaterSensor::Init() {
    CheckSurface();
}

void WaterSensor::Reset() {
    waterTriggersCount = 0;
    lastEnteredTrigger = nullptr;
    currSurfaceStatePack = {};
    waterHeight = defaultSurfaceHeight;
}

void WaterSensor::CheckSurface() {
    // With water at 5, an owner at 3.5 is 1.5 deep, more than 1.1, and so in water; an owner at 4
    // is not.
    currSurfaceStatePack.InWater = waterTriggersCount > 0 && _owner && waterHeight - _owner->Position().y > WadingDepth;
}

}  // namespace Game::Character
