/*
 * Swaps the showing page for another, closing the old one before the new one opens.
 */
#include "game/controls/panels/SubPanelsController.h"

#include "engine/core/Containers.h"

namespace Game::GlobalComponent {

using namespace Engine;

void SubPanelsController::OnOpen(int subPanelIndex) {
    // The index starts at 0, so a first call with 0 changes nothing; with three pages, 3 is out of
    // range and ignored too.
    if (subPanelIndex == currentPanelIndex || subPanelIndex < 0 || subPanelIndex >= SizeOf(ControlPanels)) return;
    const Ref<SceneObject> closing = ControlPanels.at(currentPanelIndex);
    closing->SetActive(false);
    if (const auto panel = closing->GetComponent<ControlPanel>()) panel->OnClose();

    const Ref<SceneObject> opening = ControlPanels[subPanelIndex];
    opening->SetActive(true);
    if (const auto panel = opening->GetComponent<ControlPanel>()) panel->OnOpen();
    currentPanelIndex = subPanelIndex;
}

}  // namespace Game::GlobalComponent
