/*
 * Finds the vehicle's entry, rolls a prefab from its distribution and returns the DummyDriver on
 * it, or DefaultDriver when that gives none.
 */
#include "game/city/spawning/VehicleDriversWeight.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/foundation/library/ExtensionMethods.h"
#include "game/foundation/registry/GameManager.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/drivers/DummyDriver.h"

namespace Game::Traffic {

using namespace Engine;
using Game::Vehicle::DrivableVehicle;
using Game::Vehicle::DummyDriver;

Ref<DummyDriver> VehicleDriversWeight::GetVehicleDriver(Ref<DrivableVehicle> vehicleTemplate) const {
    // The first match wins. Entries are compared with the template, so pass the listed template
    // and not a vehicle spawned from it.
    const auto entry = std::ranges::find(VehicleDistributions, vehicleTemplate, &VehicleDistribution::Vehicle);
    if (entry != VehicleDistributions.end()) {
        const auto picked = entry->Distribution.GetRandomPrefab();
        if (const auto driver = ExtensionMethods::MyGetComponent<DummyDriver>(picked)) return driver;
    }
    // Also reached when the vehicle is listed but the roll gave no driver.
    if (Managers::GameManager::ShowDebugs) Log::Info("Driver for '{}' not find", vehicleTemplate->Object().Name());
    return DefaultDriver;
}

}  // namespace Game::Traffic
