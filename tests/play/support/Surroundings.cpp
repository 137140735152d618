#include "play/support/Surroundings.h"

#include "content/vehicles/ParkingPlace.h"
#include "engine/core/SceneObject.h"
#include "game/city/traffic/TrafficDriver.h"
#include "game/city/traffic/TrafficManager.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "pilot/DrivingPilot.h"

namespace Testing {

using namespace Engine;

void ClearParkingAround(Vec3 centre, float radius) {
    const auto near = [&](const SceneObject& object) { return Vec3::Distance(object.Position(), centre) <= radius; };
    const auto ridden = Tools::DrivingPilot::Vehicle();
    for (const auto& place : FindAllInScenes<Content::Vehicles::ParkingPlace>()) {
        const auto vehicle = place->Vehicle();
        if (vehicle && vehicle != ridden && near(vehicle->Object()))
            Game::GlobalComponent::PoolManager::Instance()->ReturnToPool(vehicle);
        if (near(place->Object())) DestroyNow(place->Object());
    }
}

void ClearTrafficCarsAround(Vec3 centre, float radius) {
    const auto ridden = Tools::DrivingPilot::Vehicle();
    for (const auto& driver : FindAllInScenes<Game::Traffic::TrafficDriver>()) {
        const auto car = driver->GetComponentInParent<Game::Vehicle::DrivableVehicle>();
        if (car && car != ridden && Vec3::Distance(car->Object().Position(), centre) <= radius)
            driver->DestroyVehicle();
    }
}

void StopTraffic() {
    const auto traffic = Game::Traffic::TrafficManager::Instance();
    traffic->EnableTrafficSpawn(false);
    traffic->ClearTraffic();
}

}  // namespace Testing
