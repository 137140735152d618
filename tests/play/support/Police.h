#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/npc/body/HumanoidNPC.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "pilot/Pilot.h"

// The police that the stars send out, as the tests count them.
namespace Testing {

/// The stars that he earns from now on send no police cars, by the waypoints or by road; the officers who walk the
/// streets are still about. For a test in which the police are not part of the scene.
void SendNoPolice();

/// The stars send police again, as many cars for each as before `SendNoPolice`.
void SendPoliceAgain();

/// Police cars on the road that a police driver is at the wheel of.
std::vector<Engine::Ref<Game::Vehicle::DrivableVehicle>> PoliceCarsOut();

/// Police crews about: those still in their car, and the officers who have got out to chase him, also one who lies
/// knocked down until he gets up.
int PoliceCrews();

/// Calls one crew away: a car with its crew aboard leaves off driving, or else an officer on foot goes back to the
/// pool. False if no crew was out.
bool CallACrewAway();

/// A police car whose officer has got out, and an officer on foot who holds a place among the police.
struct OfficerOut {
    Engine::Ref<Game::Vehicle::DrivableVehicle> Car;
    Engine::Ref<Game::Enemy::HumanoidNPC> Officer;
};

/// Plays on until a police car has let its officer out and an officer is about on foot, for at most `seconds`. Both
/// are empty if that did not happen.
OfficerOut WaitForAnOfficerOut(Tools::Pilot& pilot, float seconds = 20);

}  // namespace Testing
