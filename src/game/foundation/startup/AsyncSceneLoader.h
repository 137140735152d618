#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

/// Loads a scene behind a panel with a progress bar.
class AsyncSceneLoader : public Engine::Component {
public:
    Engine::Ref<Engine::Gui::Slider> m_Slider;
    Engine::Ref<Engine::SceneObject> m_Panel;

    void LoadScene(const std::string& scene);
    Engine::Routine LoadNewScene(std::string scene);

    void EachFrame() override;

private:
    float progress = 0.0f;
    bool loading = false;
};
