/*
 * Holds the police back, counts them and calls them away, by changing the two traffic managers and
 * searching the loaded scenes. The two functions for the stars work as a pair through one saved
 * set of numbers. The others keep nothing between calls: each search is made anew, and
 * `PoliceCarsOut` is the base of the counting, the calling away and the waiting.
 */
#include "play/support/Police.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/Scene.h"
#include "game/city/traffic/KrTrafficManager.h"
#include "game/city/traffic/TrafficManager.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/npc/body/HumanoidStatusNPC.h"
#include "game/vehicles/ai/Autopilot.h"
#include "game/vehicles/drivers/DummyDriver.h"
#include "game/vehicles/drivers/PoliceSiren.h"

namespace Testing {

using namespace Engine;
using Game::Enemy::HumanoidNPC;
using Game::Vehicle::DrivableVehicle;

namespace {

/// What each star sent, by the waypoints and by road, before the police were held back.
std::optional<std::pair<int, int>> heldBack;

}  // namespace

void SendNoPolice() {
    const auto waypoints = Kr::Scripts::KrTrafficManager::Instance();
    const auto road = Game::Traffic::TrafficManager::Instance();
    // Saved only by the first of several calls: a second would read back the zeros written below,
    // and `SendPoliceAgain` would then restore none.
    if (!heldBack) heldBack = {waypoints->CopsPerStar, road->CopsPerStar};
    waypoints->CopsPerStar = 0;
    road->CopsPerStar = 0;
}

void SendPoliceAgain() {
    if (!heldBack) return;
    Kr::Scripts::KrTrafficManager::Instance()->CopsPerStar = heldBack->first;
    Game::Traffic::TrafficManager::Instance()->CopsPerStar = heldBack->second;
    // Emptied so that the next `SendNoPolice` saves the numbers afresh, and a second call here
    // changes nothing.
    heldBack.reset();
}

std::vector<Ref<DrivableVehicle>> PoliceCarsOut() {
    auto cars = FindAllInScenes<DrivableVehicle>();
    // An autopilot and a siren make a police car here. Whether a driver still sits in it is left
    // to the callers, which ask `DummyDriver`.
    std::erase_if(cars, [](const Ref<DrivableVehicle>& car) {
        return !car->AutoPilot() || !car->GetComponentInChildren<Game::Vehicle::PoliceSiren>();
    });
    return cars;
}

namespace {

/// On his feet, or lying as a ragdoll that will get up: a car that comes by may knock him down.
bool IsAbout(const HumanoidNPC& officer) {
    if (officer.Object().IsActiveInScene()) return true;
    const auto status = officer.StatusNpc.As<Game::Enemy::HumanoidStatusNPC>();
    const auto ragdoll = status ? status->CurrentRagdoll() : nullptr;
    return ragdoll && ragdoll->IsActiveInScene();
}

}  // namespace

int PoliceCrews() {
    int crews = 0;
    for (const Ref<DrivableVehicle>& car : PoliceCarsOut()) crews += static_cast<bool>(car->DummyDriver());
    // Inactive bodies are searched too, since an officer who lies as a ragdoll may have an
    // inactive body; `IsAbout` then drops those with no ragdoll in the scene. Two cars with
    // drivers and one officer on foot make 3.
    for (const auto& officer : FindAllInScenes<HumanoidNPC>(Inactive::Include))
        crews += officer->freeCopSlotOnDeinit() && IsAbout(*officer);
    return crews;
}

bool CallACrewAway() {
    const auto cars = PoliceCarsOut();
    const auto crewed =
        std::ranges::find_if(cars, [](const auto& car) { return static_cast<bool>(car->DummyDriver()); });
    if (crewed != cars.end()) {
        (*crewed)->AutoPilot()->Clean();
        return true;
    }
    const auto officers = FindAllInScenes<HumanoidNPC>();
    const auto onFoot = std::ranges::find_if(officers, &HumanoidNPC::freeCopSlotOnDeinit);
    if (onFoot == officers.end()) return false;
    Game::GlobalComponent::PoolManager::Instance()->ReturnToPool(*onFoot);
    return true;
}

OfficerOut WaitForAnOfficerOut(Tools::Pilot& pilot, float seconds) {
    OfficerOut found;
    const bool out = pilot.PassUntil(
        [&] {
            for (const auto& candidate : PoliceCarsOut()) {
                if (candidate->AutoPilot()->DriverExit) found.Car = candidate;
            }
            for (const auto& body : FindAllInScenes<HumanoidNPC>()) {
                if (body->freeCopSlotOnDeinit() && body->Object().IsActiveInScene()) found.Officer = body;
            }
            // Car and officer may be found in different passes, and nothing matches one to the
            // other. If time runs out with only one of them found, that one is dropped below.
            return found.Car && found.Officer;
        },
        seconds);
    return out ? found : OfficerOut{};
}

}  // namespace Testing
