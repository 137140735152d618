/*
 * Opens the cutscene's panel or the main one through the menu manager.
 */
#include "game/quests/cutscenes/CutscenePanel.h"

#include "game/ui/menus/MenuPanelManager.h"

namespace Game::GlobalComponent {

void CutscenePanel::Open() {
    MenuManager->OpenPanel(CutsceneAnimator);
}

void CutscenePanel::Close() {
    MenuManager->OpenPanel(mainAnimator);
}

void CutscenePanel::WhenLoaded() {
    // Has to run before a cutscene starts, since CutsceneManager reaches the panel through
    // Instance without a check.
    Instance = this;
}

}  // namespace Game::GlobalComponent
