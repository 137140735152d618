#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

class MenuPanelManager;

/// Builds the list of level buttons and starts the chosen level.
class LevelSelectManager : public Engine::Component {
public:
    Engine::Ref<::MenuPanelManager> MenuPanelManager;
    Engine::Ref<Engine::Animator> LoadingPanel;
    Engine::Ref<Engine::SceneObject> LevelButtonTemplate;
    int LevelsCount = 0;

    void SelectLevel(int level);
    void LoadLevel();

    void WhenAwake() override;
};
