/*
 * Makes the rider fall when something foreign enters the bike's trigger: Init fetches the
 * controller from the parent vehicle, and WhenTriggerEnters filters the contact before calling its
 * DropFrom.
 */
#include "game/vehicles/bikes/BikeTrigger.h"

#include "engine/physics/Collider.h"
#include "game/player/body/Player.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/controllers/VehicleController.h"

namespace Game::Vehicle {

using namespace Engine;
using Game::Character::PlayerInteractionsManager;
using Game::Character::CharacterController::Player;

void BikeTrigger::Init() {
    controller = Object().Parent()->GetComponent<DrivableVehicle>()->Controller();
}

void BikeTrigger::WhenTriggerEnters(Ref<Collider> other) {
    static const int sensorLayer = Engine::Layers::ByName("CollisionSensor");
    // The rider's own colliders and sensor volumes would otherwise throw him off with no obstacle
    // there.
    if (other->GetComponentInParent<Player>() || other->Object().Layer() == sensorLayer) return;
    if (controller && controller->IsActiveAndEnabled() && PlayerInteractionsManager::Instance()->inVehicle)
        controller->DropFrom();
}

}  // namespace Game::Vehicle
