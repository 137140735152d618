/*
 * Turns off the mounts of the listed skin slots when the first subject is a vehicle other than a
 * motorbike. An accessory is hidden only if its own data asks for it and does not except this
 * vehicle's rig by name.
 */
#include "game/player/actions/HideAccessorys.h"

#include "engine/core/Containers.h"
#include "game/economy/equipment/StuffManager.h"
#include "game/economy/items/GameItemAccessory.h"
#include "game/player/actions/IPlayerContext.h"
#include "game/player/appearance/StuffHelper.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/rigs/VehicleSpecific.h"

using namespace Engine;

namespace Game::Character::CharacterController {

void HideAccessorys::Act(const ActionSubjects& subjects) {
    // An empty list or a first subject of another kind gives null, and the mounts then stay as
    // they are.
    const auto vehicle = subjects.empty() ? nullptr : subjects.front().As<Vehicle::DrivableVehicle>();
    if (!vehicle || vehicle->GetVehicleType() == Vehicle::VehicleType::Motorbike) return;

    const auto rig = vehicle->VehicleSpecificPrefab;
    for (const Items::SkinSlot slot : slots) {
        const auto accessory = Items::StuffManager::ItemInSkinSlot(slot).As<Items::GameItemAccessory>();
        if (!accessory || !accessory->HideInVehicles) continue;
        // Without a rig no exception can match, so the accessory is hidden.
        if (rig && Contains(accessory->ExceptVehicles, rig->Name)) continue;
        if (const auto mount = context->GetStuffHelper()->GetPlaceholder(slot)) mount->SetActive(false);
    }
}

}  // namespace Game::Character::CharacterController
