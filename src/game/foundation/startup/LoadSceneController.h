#pragma once

#include "engine/core/Component.h"
#include "game/foundation/startup/Constants.h"

class AsyncSceneLoader;

/// Loads one of the menu, benchmark and level scenes on request.
class LoadSceneController : public Engine::Component {
public:
    Constants::Scenes SceneToLoad = Constants::Scenes::Menu;
    Constants::MenuState MenuState = Constants::MenuState::None;
    Engine::Ref<AsyncSceneLoader> Loader;  ///< Optional.
    float Delay = 0.0f;                    ///< Seconds.

    void Load();
    void DelayLoad();
};
