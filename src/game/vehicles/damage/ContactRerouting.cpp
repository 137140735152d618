/*
 * Forwards each new contact unchanged to Reciever, which must be set before the first one arrives.
 */
#include "game/vehicles/damage/ContactRerouting.h"

#include "engine/physics/Contact.h"
#include "game/vehicles/body/DrivableVehicle.h"

namespace Game::Vehicle {

using namespace Engine;

void ContactRerouting::WhenContactBegins(const Contact& contact) {
    Reciever->WhenContactBegins(contact);
}

}  // namespace Game::Vehicle
