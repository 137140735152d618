/*
 * Passes UpdateObjects on to the StashManager, which has to be a component beside this one.
 */
#include "game/city/sectors/StashHelper.h"

#include "game/city/sectors/StashManager.h"

namespace Game::GlobalComponent {

using namespace Engine;

void StashHelper::UpdateObjects() {
    GetComponent<StashManager>()->UpdateObjects();
}

}  // namespace Game::GlobalComponent
