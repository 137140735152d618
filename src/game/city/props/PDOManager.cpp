/*
 * Passes each step on to the listed configurations, which cap the speed of their own props.
 */
#include "game/city/props/PDOManager.h"

#include "game/city/props/PdoConfiguration.h"

namespace Game::GlobalComponent {

using namespace Engine;

void PDOManager::EachStep() {
    for (const auto& configuration : m_PdoConfigs) configuration->CallOnFixedUpdate();
}

}  // namespace Game::GlobalComponent
