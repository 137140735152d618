/*
 * Starts the quest it holds when a collider with a CharacterSensor enters, then goes back to the
 * pool.
 */
#include "game/quests/hub/QwestStart.h"

#include "engine/physics/Collider.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/player/sensors/CharacterSensor.h"
#include "game/quests/hub/GameEventManager.h"
#include "game/quests/hub/Qwest.h"

using namespace Engine;
using Game::Character::CharacterSensor;

namespace Game::GlobalComponent::Qwest {

void QwestStart::WhenTriggerEnters(Ref<Collider> other) {
    const auto hub = GameEventManager::Instance();
    // During a timed quest the trigger stays where it is, so a later entry can still start its
    // quest.
    if (!other->GetComponent<CharacterSensor>() || hub->TimeQwestActive()) return;
    hub->StartQwest(Qwest);
    PoolManager::Instance()->ReturnToPool(this);
}

}  // namespace Game::GlobalComponent::Qwest
