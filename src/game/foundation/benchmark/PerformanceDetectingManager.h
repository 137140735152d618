#pragma once

#include "engine/core/Component.h"

class MenuPanelManager;

namespace Game::GlobalComponent {

/// Sends a first launch from the menu to the benchmark.
class PerformanceDetectingManager : public Engine::Component {
public:
    Engine::Ref<::MenuPanelManager> MenuPanelManager;

    void WhenStarted() override;
};

}  // namespace Game::GlobalComponent
