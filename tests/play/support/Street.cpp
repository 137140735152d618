#include "play/support/Street.h"

#include <algorithm>
#include <cmath>

#include "content/city/CityPlan.h"
#include "engine/core/Scene.h"
#include "game/city/roads/TrafficLight.h"
#include "game/npc/body/BaseStatusNPC.h"
#include "game/npc/factions/Faction.h"

namespace Testing {

using namespace Engine;
using Game::Enemy::BaseNPC;
using Tools::HeroPilot;

namespace {

Vec3 PlaceOf(const Component& component) {
    return component.Object().Position();
}

}  // namespace

std::vector<Ref<BaseNPC>> Walkers() {
    auto people = FindAllInScenes<BaseNPC>();
    std::erase_if(people, [](const Ref<BaseNPC>& person) {
        return person->CurrentControllerType() != BaseNPC::NPCControllerType::Pedestrian;
    });
    return people;
}

Ref<Game::PickUps::MoneyPickup> MoneyNearHero() {
    for (const auto& money : FindAllInScenes<Game::PickUps::MoneyPickup>()) {
        if (Vec3::Distance(PlaceOf(*money), HeroPilot::Position()) < 12) return money;
    }
    return nullptr;
}

bool ShootAPedestrian(HeroPilot& hero) {
    Ref<BaseNPC> victim;
    const Vec3 here = HeroPilot::Position();
    for (const Ref<BaseNPC>& person : Walkers()) {
        const bool isNearer =
            !victim || Vec3::Distance(PlaceOf(*person), here) < Vec3::Distance(PlaceOf(*victim), here);
        if (isNearer && person->StatusNpc->Faction == Game::Factions::Faction::Civilian) victim = person;
    }
    if (!victim) return false;
    // The body itself is back on another street at once, so the money tells of the death.
    for (int shots = 0; shots < 60 && !MoneyNearHero(); ++shots) {
        const float distance = Vec3::Distance(PlaceOf(*victim), HeroPilot::Position());
        if (distance > 9 || distance < 3)
            hero.Place(victim->Object().PointToWorld({0, 0, -4}), victim->Object().Euler().y);
        hero.AimAt(PlaceOf(*victim) + Vec3::Up * 1.1f, 1.5f);
        hero.Use(HeroPilot::Control::Fire, 0.15f);
    }
    return static_cast<bool>(MoneyNearHero());
}

std::optional<float> OffsetFromCentreLine(Vec3 position, Vec3 heading) {
    using namespace Content;
    const auto offset = [](float along, float firstRoad) { return std::remainder(along - firstRoad, CityPlan::Pitch); };
    const Vec3 fromJunction{offset(position.x, CityPlan::RoadX(0)), 0, offset(position.z, CityPlan::RoadZ(0))};
    if (fromJunction.Length() < 25) return std::nullopt;
    const Vec3 fromLine =
        std::abs(fromJunction.x) < std::abs(fromJunction.z) ? fromJunction.WithZ(0) : fromJunction.WithX(0);
    return Vec3::Dot(fromLine, Vec3::Cross(Vec3::Up, heading));
}

bool WaitsAtRed(Game::Vehicle::DrivableVehicle& car) {
    using Game::Traffic::TrafficLight;
    return std::abs(car.Speed()) < 1 &&
           std::ranges::any_of(FindAllInScenes<TrafficLight>(), [&](const Ref<TrafficLight>& light) {
               const Vec3 local = light->Object().PointToLocal(PlaceOf(car));
               return light->CurrentColor() == TrafficLight::TrafficLightColor::Red && local.x > 0 && local.x < 5 &&
                      local.z < -11 && local.z > -30;
           });
}

}  // namespace Testing
