/*
 * Runs at start and, unless detection is already done, turns off the menu's first panel and starts
 * the load through the LoadSceneController.
 */
#include "game/foundation/benchmark/PerformanceDetectingManager.h"

#include "engine/animation/Animator.h"
#include "game/foundation/benchmark/PerformanceDetecting.h"
#include "game/foundation/startup/LoadSceneController.h"
#include "game/ui/menus/MenuPanelManager.h"

namespace Game::GlobalComponent {

void PerformanceDetectingManager::WhenStarted() {
    if (PerformanceDetecting::IsDone()) return;
    // The exchange empties FirstOpen, so the menu manager no longer finds a panel there.
    if (const auto firstPanel = std::exchange(MenuPanelManager->FirstOpen, nullptr))
        firstPanel->Object().SetActive(false);
    GetComponent<LoadSceneController>()->Load();
}

}  // namespace Game::GlobalComponent
