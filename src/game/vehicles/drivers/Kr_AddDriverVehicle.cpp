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
    // One try: a driver is seated at once or never (a template without a seated model), so trying again each frame
    // would only take it from the pool and hand it back for ever.
    if (!vehicle->DummyDriver()) vehicle->AddDrivable(human);
}

}  // namespace Kr::Scripts
