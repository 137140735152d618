/*
 * Turns the pickup and takes it when the hero or a vehicle of the player's faction touches its
 * trigger. TakePickUp tells the dropper and the listeners, then PickUpManager, and last gets rid
 * of the object.
 */
#include "game/economy/pickups/PickUp.h"

#include "engine/physics/Collider.h"
#include "game/economy/pickups/PickUpManager.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/player/sensors/CharacterSensor.h"
#include "game/ui/hud/InGameLogManager.h"
#include "game/vehicles/damage/VehicleStatus.h"

namespace Game::PickUps {

using namespace Engine;

void PickUp::EachFrame() {
    constexpr float DegreesPerFrame = 1;
    RotateCenter->Rotate(Vec3::Up, DegreesPerFrame);
}

void PickUp::WhenTriggerEnters(Ref<Collider> other) {
    const auto vehicle = other->GetComponentInParent<Vehicle::VehicleStatus>();
    if (other->GetComponent<Character::CharacterSensor>() || (vehicle && vehicle->Faction == Factions::Faction::Player))
        TakePickUp();
}

void PickUp::TakePickUp() {
    // Emptied before the call, so a callback that sets a new one does not lose it.
    if (const auto callback = std::exchange(onPickUpCallBack, nullptr)) callback();
    onPickUp.Raise();
    // Comes while the object still stands in place, as the sound is played at its position.
    PickUpManager::Instance()->OnTakedPickup(this);
    // An object already switched off is left alone, and so is one that the pool takes back; any
    // other is destroyed.
    if (!Object().IsActive() || GlobalComponent::PoolManager::Instance()->ReturnToPool(this)) return;
    // Off at once, or a second collider could take it again in this frame.
    Object().SetActive(false);
    Destroy(Object());
}

void PickUp::Announce(GlobalComponent::MessageType type, const std::string& text) {
    GlobalComponent::InGameLogManager::Instance()->RegisterNewMessage(type, text);
}

}  // namespace Game::PickUps
