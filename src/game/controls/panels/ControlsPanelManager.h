/*
 * Declares the manager that ties each control set to one panel and remembers which panel is
 * active.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Containers.h"
#include "game/controls/ControlsType.h"

class MenuPanelManager;

namespace Game::GlobalComponent {

class ControlPanel;

/// Opens the touch panel of a control set.
class ControlsPanelManager : public Engine::Component {
public:
    static Engine::Ref<ControlsPanelManager> Instance();

    void SetUpPanels();
    Engine::Ref<ControlPanel> GetControlPanel(Engine::Ref<MenuPanelManager> menu) const;
    // Rebuilds the index before looking, so it also works before WhenAwake.
    Engine::Ref<Engine::SceneObject> GetControlPanel(ControlsType type);
    void SwitchPanel(ControlsType type);
    void SwitchSubPanel(ControlsType type, int subPanelIndex);

    void WhenAwake() override;

private:
    Engine::Ref<MenuPanelManager> Menu();

    static inline Engine::Ref<ControlsPanelManager> instance;

    // Set after the new panel has opened; SwitchPanel compares against it.
    Engine::Ref<ControlPanel> activePanel;
    // One panel for each set; SetUpPanels throws on a second.
    Engine::OrderedMap<ControlsType, Engine::Ref<ControlPanel>> panels;
    Engine::Ref<MenuPanelManager> panelManager;
};

}  // namespace Game::GlobalComponent
