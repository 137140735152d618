/*
 * Raises onCharacterEnter when a collider that counts as the player enters the trigger.
 */
#include "game/city/locations/PlayerDetector.h"

#include "engine/physics/Collider.h"
#include "game/player/sensors/CharacterSensor.h"

namespace Code::Game::Character::CharacterController {

using namespace Engine;

bool PlayerDetector::IsPlayer(Ref<Collider> collider) {
    // The sensor is looked for on the collider's own object, not on its parents.
    return static_cast<bool>(collider->GetComponent<::Game::Character::CharacterSensor>());
}

void PlayerDetector::WhenTriggerEnters(Ref<Collider> other) {
    if (IsPlayer(other)) onCharacterEnter.Raise();
}

}  // namespace Code::Game::Character::CharacterController
