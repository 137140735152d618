/*
 * Restores normal time and, if the stored menu state asks for it, makes the level list the first
 * panel. This happens on awake, before MenuPanelManager reads FirstOpen on start.
 */
#include "game/ui/menus/MenuPreSetter.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "game/foundation/startup/Constants.h"
#include "game/foundation/startup/MApplication.h"
#include "game/ui/menus/MenuPanelManager.h"

using namespace Engine;

void MenuPreSetter::WhenAwake() {
    Time::SetScale(1);
    if (MApplication::MenuState() != Constants::MenuState::Levels) return;
    MenuPanelManager->FirstOpen = LevelsPanel;
    // Uses up the request, so it applies once.
    MApplication::SetMenuState(Constants::MenuState::None);
}
