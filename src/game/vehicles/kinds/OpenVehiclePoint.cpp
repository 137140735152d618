/*
 * Finds the vehicle above this point and asks it to open the left or right door, chosen by the
 * parent object's name.
 */
#include "game/vehicles/kinds/OpenVehiclePoint.h"

#include "game/vehicles/body/DrivableVehicle.h"

using namespace Engine;
using namespace Game::Vehicle;

void OpenVehiclePoint::OpenVehicle() {
    const bool left = Object().Parent()->Name().find("Left") != std::string::npos;
    GetComponentInParent<DrivableVehicle>()->OpenVehicleDoor(left ? VehicleDoor::LeftDoor : VehicleDoor::RightDoor,
                                                             true);
}
