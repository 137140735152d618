/*
 * Tells the hub's event that the player has driven into this target, passing its position, its
 * task and the vehicle.
 */
#include "game/quests/hub/QwestVehiclePoint.h"

#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/player/sensors/CharacterSource.h"
#include "game/quests/hub/GameEventManager.h"

using namespace Engine;
using Game::Character::CharacterSource;
using Game::Character::PlayerInteractionsManager;

namespace Game::GlobalComponent::Qwest {

void QwestVehiclePoint::SetRadius(float radius) {
    // Without a SphereCollider the call changes nothing.
    if (const auto sphere = GetComponent<SphereCollider>()) sphere->SetRadius(radius);
}

void QwestVehiclePoint::WhenTriggerEnters(Ref<Collider> other) {
    const auto player = PlayerInteractionsManager::Instance();
    // Both conditions must hold: the collider carries a CharacterSource and the player is driving,
    // so walking in does not count.
    if (!other->GetComponent<CharacterSource>() || !player->IsDrivingAVehicle()) return;
    GameEventManager::Instance()->Event->PointReachedByVehicleEvent(Object().Position(), Task,
                                                                    player->LastDrivableVehicle());
}

}  // namespace Game::GlobalComponent::Qwest
