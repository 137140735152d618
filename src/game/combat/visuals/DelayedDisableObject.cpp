/*
 * Counts the delay down frame by frame and, on a frame after it has run out, pools or deactivates
 * the object.
 */
#include "game/combat/visuals/DelayedDisableObject.h"

#include "engine/core/Time.h"
#include "game/foundation/pool/PoolManager.h"

using namespace Engine;

namespace Game::Particles {

void DelayedDisableObject::EachFrame() {
    if (delayTimer > 0) {
        delayTimer -= Time::Delta();
    } else if (returnPool) {
        GlobalComponent::PoolManager::Instance()->ReturnToPool(this);
    } else {
        Object().SetActive(false);
    }
}

}  // namespace Game::Particles
