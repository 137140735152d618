#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "game/economy/pickups/MoneyPickup.h"
#include "game/npc/body/BaseNPC.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "pilot/HeroPilot.h"

namespace Testing {

/// Everyone whose brain walks the pavements.
std::vector<Engine::Ref<Game::Enemy::BaseNPC>> Walkers();

/// Money lying within 12 m of the hero: further off, a bystander may have fled under a car.
Engine::Ref<Game::PickUps::MoneyPickup> MoneyNearHero();

/// Steps up to the nearest civilian on the pavement and shoots him dead, keeping up with him when he runs and stepping
/// round a house or a car that stands between them. Tells whether he dropped his money.
bool ShootAPedestrian(Tools::HeroPilot& hero);

/// From the nearest road's centre line, positive to the right of the heading. Empty inside a junction.
std::optional<float> OffsetFromCentreLine(Engine::Vec3 position, Engine::Vec3 heading);

/// Standing in the lane before a red light's stop line.
bool WaitsAtRed(Game::Vehicle::DrivableVehicle& car);

/// Metres between the two vehicles' bodies, seen from above; 0 where they touch or overlap.
float GapBetween(const Game::Vehicle::DrivableVehicle& one, const Game::Vehicle::DrivableVehicle& other);

}  // namespace Testing
