#include "play/support/Surroundings.h"

#include <cmath>

#include "content/city/CityPlan.h"
#include "content/vehicles/ParkingPlace.h"
#include "content/vehicles/Vehicles.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Math.h"
#include "game/city/traffic/KrTrafficManager.h"
#include "game/city/traffic/TrafficDriver.h"
#include "game/city/traffic/TrafficManager.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "pilot/DrivingPilot.h"
#include "pilot/HeroPilot.h"

namespace Testing {

using namespace Engine;

namespace {

/// The vehicle that the hero sits in, or none. On foot the game's last vehicle is merely the one on offer.
Ref<Game::Vehicle::DrivableVehicle> Ridden() {
    return Tools::HeroPilot::IsDriving() ? Tools::DrivingPilot::Vehicle() : nullptr;
}

}  // namespace

void ClearParkingAround(Vec3 centre, float radius) {
    const auto near = [&](const SceneObject& object) { return Vec3::Distance(object.Position(), centre) <= radius; };
    const auto ridden = Ridden();
    for (const auto& place : FindAllInScenes<Content::Vehicles::ParkingPlace>()) {
        const auto vehicle = place->Vehicle();
        if (vehicle && vehicle != ridden && near(vehicle->Object()))
            Game::GlobalComponent::PoolManager::Instance()->ReturnToPool(vehicle);
        if (near(place->Object())) DestroyNow(place->Object());
    }
}

void ClearTrafficCarsAround(Vec3 centre, float radius) {
    const auto ridden = Ridden();
    for (const auto& driver : FindAllInScenes<Game::Traffic::TrafficDriver>()) {
        const auto car = driver->GetComponentInParent<Game::Vehicle::DrivableVehicle>();
        if (car && car != ridden && Vec3::Distance(car->Object().Position(), centre) <= radius)
            driver->DestroyVehicle();
    }
}

void ClearWalkersAround(Vec3 centre, float radius) {
    Kr::Scripts::KrTrafficManager::Instance()->ClearTrafficOnArea(centre, radius);
}

Pose KerbBeside(Vec3 near) {
    using namespace Content::CityPlan;
    const auto fromRoad = [](float along, float first) { return std::remainder(along - first, Pitch); };
    const Vec2 off{fromRoad(near.x, RoadX(0)), fromRoad(near.z, RoadZ(0))};
    // The road that runs north and south when the point is nearer to its centre line than to the other's.
    const bool northward = std::abs(off.x) < std::abs(off.y);
    const float side = northward ? Math::Sign(off.x) : Math::Sign(off.y);
    const Vec3 kerb = northward ? Vec3(near.x - off.x + side * ParkingOffset, 0, near.z)
                                : Vec3(near.x, 0, near.z - off.y + side * ParkingOffset);
    // Traffic keeps right, so the lane by the kerb on the east side runs north, and the one on the north side west.
    const Vec3 outward = northward ? Vec3::Right * side : Vec3::Forward * side;
    return {kerb, Quat::LookRotation(Vec3::Cross(outward, Vec3::Up))};
}

Ref<Game::Vehicle::DrivableVehicle> ParkAtKerb(Vec3 near, Game::Vehicle::VehicleList model) {
    const Pose kerb = KerbBeside(near);
    return Game::GlobalComponent::PoolManager::Instance()->GetFromPool(Content::Vehicles::Prefab(model),
                                                                       kerb.Position + Vec3::Up * 0.3f, kerb.Rotation);
}

void StopTraffic() {
    const auto traffic = Game::Traffic::TrafficManager::Instance();
    traffic->EnableTrafficSpawn(false);
    traffic->ClearTraffic();
}

}  // namespace Testing
