/*
 * Adds a bicycle's fall trigger and crash handling to the common vehicle. The trigger is switched
 * on when a player starts to drive and off when he gets out, and collisions are passed to the
 * bike's controller as impact speeds.
 */
#include "game/vehicles/kinds/DrivableBike.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Contact.h"
#include "game/player/body/Player.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/vehicles/bikes/BikeController.h"
#include "game/vehicles/bikes/BikeTrigger.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/controllers/VehicleController.h"

namespace Game::Vehicle {

using namespace Engine;
using Game::Character::PlayerInteractionsManager;
using Game::Character::CharacterController::Player;

Ref<Engine::Animator> DrivableBike::Animator() {
    // Looked up on first use and then kept.
    if (!animator) animator = GetComponent<Engine::Animator>();
    return animator;
}

void DrivableBike::Init() {
    RestoreAppearance();
}

void DrivableBike::Drive(Ref<Player> driver) {
    DrivableVehicle::Drive(driver);
    // The trigger is optional, so a bike without one is driven all the same.
    if (!BikeTrigger) return;
    BikeTrigger->SetEnabled(true);
    BikeTrigger->Init();
}

void DrivableBike::GetOut() {
    DrivableVehicle::GetOut();
    if (BikeTrigger) BikeTrigger->SetEnabled(false);
}

void DrivableBike::WhenContactBegins(const Contact& contact) {
    const auto pedals = Controller().As<BikeController>();
    // Impacts count only with a BikeController in place and the player in a vehicle.
    if (pedals && PlayerInteractionsManager::Instance()->inVehicle) pedals->DropFromSpeed(contact.ImpactSpeed());
}

}  // namespace Game::Vehicle
