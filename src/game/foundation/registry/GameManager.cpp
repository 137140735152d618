/*
 * Keeps the first manager to wake, or the one that a scene search finds when Instance is called
 * while none is held.
 */
#include "game/foundation/registry/GameManager.h"

namespace Game::Managers {

Engine::Ref<GameManager> GameManager::Instance() {
    if (!instance) instance = Engine::FindInScenes<GameManager>();
    return instance;
}

void GameManager::WhenAwake() {
    if (!instance) instance = this;
}

}  // namespace Game::Managers
