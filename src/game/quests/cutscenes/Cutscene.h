#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Game::GlobalComponent {

class CutsceneManager;

/// One thing that happens during a frame of a cutscene.
class Cutscene : public Engine::Component {
public:
    std::string Name;
    bool IsMainAction = false;
    bool IsPlaying = false;

    virtual void Init(Engine::Ref<CutsceneManager> manager) { mainManager = manager; }
    virtual void StartScene() { IsPlaying = true; }
    /// With `isCheck` the manager is told.
    virtual void EndScene(bool isCheck = true);

protected:
    Engine::Ref<CutsceneManager> mainManager;
};

}  // namespace Game::GlobalComponent
