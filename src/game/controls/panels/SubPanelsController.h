#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/controls/panels/ControlPanel.h"

namespace Game::GlobalComponent {

/// A panel with several pages, of which one shows.
class SubPanelsController : public ControlPanel {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> ControlPanels;

    using ControlPanel::OnOpen;
    void OnOpen(int subPanelIndex);

private:
    int currentPanelIndex = 0;
};

}  // namespace Game::GlobalComponent
