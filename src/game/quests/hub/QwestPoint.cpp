#include "game/quests/hub/QwestPoint.h"

#include "engine/physics/Collider.h"
#include "game/player/sensors/CharacterSensor.h"
#include "game/quests/hub/GameEventManager.h"

using namespace Engine;
using Game::Character::CharacterSensor;

namespace Game::GlobalComponent::Qwest {

// The task takes the point away. One that a timed quest keeps from hearing this can still be reached later.
void QwestPoint::WhenTriggerEnters(Ref<Collider> other) {
    if (other->GetComponent<CharacterSensor>())
        GameEventManager::Instance()->Event->PointReachedEvent(Object().Position(), Task);
}

}  // namespace Game::GlobalComponent::Qwest
