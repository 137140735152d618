/*
 * Turns the player's touch on the pickup into a video offer whose callback delivers a vehicle. One
 * model is picked at random, taken from the pool beside the pickup and registered as the player's
 * spawn vehicle.
 */
#include "game/services/offers/WatchToRentCar.h"

#include "engine/math/Random.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/services/offers/AdOffers.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "packages/traffic/TrafficCar.h"

using namespace Engine;

namespace {

// Metres from the pickup.
constexpr float ParkingOffset = 3.0f;
constexpr float DropHeight = 0.3f;

}  // namespace

void WatchToRentCar::WhenTriggerEnters(Ref<Collider> other) {
    if (AdOffers::IsPlayer(other)) AdOffers::Watch(this, "RW_WatchToRentCar_Map", [this] { DeliverVehicle(); });
}

void WatchToRentCar::DeliverVehicle() {
    Object().SetActive(false);
    const auto model = Random::Pick(vehicles);
    // The sideways offset follows the pickup's rotation, while the lift does not: the vehicle
    // appears 3 to its right and 0.3 up.
    const Vec3 place = Object().Position() + Object().Right() * ParkingOffset + Vec3::Up * DropHeight;
    const auto vehicle = Game::GlobalComponent::PoolManager::Instance()->GetFromPool(model, place, Object().Rotation());
    // The pooled vehicle may carry a traffic component, which is switched off before the player
    // gets it.
    if (const auto traffic = vehicle->GetComponent<Waypoints::TrafficCar>()) traffic->SetEnabled(false);

    vehicle->Object().SetTag("Player");
    vehicle->SetVehiclePrefab(model->Object());
    Kr::Scripts::GlobalVariables::Instance()->SetPlayerSpawnVehicle(vehicle);
    vehicle->ForceInitColor();
    vehicle->Init();
}
