#include "game/vehicles/drivers/Kr_AddDriverVehicle.h"

#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/drivers/DummyDriver.h"

namespace Kr::Scripts {

using namespace Engine;
using namespace Game::Vehicle;

void Kr_AddDriverVehicle::WhenEnabled() {
    StartRoutine(AddDriver());
}

Routine Kr_AddDriverVehicle::AddDriver() {
    co_await NextFrame();
    if (!vehicle->DummyDriver()) vehicle->AddDrivable(human);
}

}  // namespace Kr::Scripts
