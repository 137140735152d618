#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "pilot/HeroPilot.h"

namespace Testing {

/// Puts the hero three metres from the vehicle's left side, facing it, and has him get in.
void GetIn(Tools::HeroPilot& hero, Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle);

/// Kills the hero outright. His body armour takes a hit whole, however deadly, and refills from the plates that he
/// carries, so deadly hits go on until one reaches him: a test need not know what he picked up.
void KillHero();

/// Fixes the wanted stars as a mission does, so that the HUD's stars show them too; -1 gives them back to the police.
void FixStars(int count);

/// Walks there; when something stands in his way, as a car stopped across the pavement or a bin, he gets round it and
/// tries again, as a player would: first he vaults over it, then he steps aside, twice three metres to one side and
/// then six to the other. A try sticks once three seconds of walking bring him less than a metre nearer. `whenStuck`
/// hears of each try that stuck (0 to 4), as a test that takes a picture then; when the last sticks too, it throws as
/// `WalkTo` does. `onTheWay` runs every few seconds of the walk, as a test whose hero sees to what befalls him on the
/// way; once it has failed the test, he stops where he is.
void WalkRoundTo(Tools::HeroPilot& hero, Engine::Vec3 goal, float tolerance = 0.8f,
                 const std::function<void(int)>& whenStuck = {}, const std::function<void()>& onTheWay = {});

/// Whether a shot from a hero standing there would meet a vehicle, a wall or a crate before the body of one who
/// stands at `body`.
bool IsCovered(Engine::Vec3 standing, Engine::Vec3 body);

/// A spot `stand` metres from the body, along `way` from it or else round it by eighths of a turn, that has room for
/// the hero and a clear shot at the body. Empty where no side is clear, as round one who sits in a car.
std::optional<Engine::Vec3> ClearShotAt(const Engine::SceneObject& body, Engine::Vec3 way, float stand);

/// The vehicle nearest to the hero, or none.
Engine::Ref<Game::Vehicle::DrivableVehicle> NearestVehicle();

/// Opens the shop from the HUD and taps its tab (and sub-tabs, in order), as in `OpenShopTab(*this, {"Supplies"})`.
void OpenShopTab(Tools::Pilot& pilot, const std::vector<std::string>& tabs);

/// Drags the open store's shelves along, a step at a time and at most twelve, until the goods show. `back` drags them
/// the other way, towards the first goods.
void FindOnTheShelves(Tools::Pilot& pilot, const std::string& goods, bool back = false);

/// Taps the open overhead map where it shows the given place, and lets half a second pass.
void TapOnOverheadMap(Tools::Pilot& pilot, Engine::Vec3 place);

}  // namespace Testing
