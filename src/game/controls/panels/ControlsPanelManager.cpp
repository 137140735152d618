/*
 * Indexes the child panels by control set and keeps track of the active one. On waking it builds
 * the index and opens the panel that the menu shows first. A later switch closes the active panel,
 * has the menu open the next one by its animator, and then opens the panel itself.
 */
#include "game/controls/panels/ControlsPanelManager.h"

#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "game/controls/panels/SubPanel.h"
#include "game/controls/panels/SubPanelsController.h"
#include "game/ui/menus/MenuPanelManager.h"

namespace Game::GlobalComponent {

using namespace Engine;

Ref<ControlsPanelManager> ControlsPanelManager::Instance() {
    // The scene search lets a caller reach the manager before it has woken.
    if (!instance) instance = FindInScenes<ControlsPanelManager>();
    return instance;
}

void ControlsPanelManager::WhenAwake() {
    instance = this;
    SetUpPanels();
    activePanel = GetControlPanel(Menu());
    activePanel->OnOpen();
}

void ControlsPanelManager::SetUpPanels() {
    panels.clear();
    for (const auto& panel : GetComponentsInChildren<ControlPanel>(Inactive::Include)) {
        // A page sharing a control set with another panel would otherwise trip the duplicate check
        // below.
        if (panel.Is<SubPanel>()) continue;
        if (!panels.emplace(panel->GetPanelType(), panel).second) {
            throw std::invalid_argument("Two control panels for " + EnumName(panel->GetPanelType()));
        }
    }
}

Ref<ControlPanel> ControlsPanelManager::GetControlPanel(Ref<MenuPanelManager> menu) const {
    const SceneObject& first = menu->FirstOpen->Object();
    if (const auto panel = first.GetComponent<ControlPanel>()) return panel;
    // Menus may nest, so the search goes down through each menu's first object until it meets a
    // panel.
    if (const auto inner = first.GetComponent<MenuPanelManager>()) return GetControlPanel(inner);
    Log::Info("Check {} for a ControlPanel or a MenuPanelManager component", first.Name());
    throw std::invalid_argument("Can't find ControlPanel component or MenuPanelManager");
}

Ref<SceneObject> ControlsPanelManager::GetControlPanel(ControlsType type) {
    SetUpPanels();
    return panels.at(type)->Object();
}

void ControlsPanelManager::SwitchPanel(ControlsType type) {
    const Ref<ControlPanel> panel = panels.at(type);
    // Asking for the active panel again does nothing, so its OnClose and OnOpen do not run.
    if (!panel || panel == activePanel) return;
    if (activePanel) activePanel->OnClose();
    Menu()->OpenPanel(panel->GetPanelAnimator());
    panel->OnOpen();
    activePanel = panel;
}

void ControlsPanelManager::SwitchSubPanel(ControlsType type, int subPanelIndex) {
    // The switch must come first, since the page is then chosen on the active panel; a panel
    // without pages ignores the index.
    SwitchPanel(type);
    if (const auto pages = activePanel.As<SubPanelsController>()) pages->OnOpen(subPanelIndex);
}

Ref<MenuPanelManager> ControlsPanelManager::Menu() {
    if (!panelManager) panelManager = GetComponent<MenuPanelManager>();
    return panelManager;
}

}  // namespace Game::GlobalComponent
