#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

class MenuPanelManager;

/// Opens the menu on the level list when the game comes back from a level.
class MenuPreSetter : public Engine::Component {
public:
    Engine::Ref<::MenuPanelManager> MenuPanelManager;
    Engine::Ref<Engine::Animator> LevelsPanel;

    void WhenAwake() override;
};
