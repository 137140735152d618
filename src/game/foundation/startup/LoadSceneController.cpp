/*
 * Loads the chosen scene after Delay, through Loader if there is one and directly otherwise.
 */
#include "game/foundation/startup/LoadSceneController.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Scene.h"
#include "game/foundation/startup/AsyncSceneLoader.h"
#include "game/foundation/startup/MApplication.h"

void LoadSceneController::Load() {
    CallLater(Delay, [this] { DelayLoad(); });
}

void LoadSceneController::DelayLoad() {
    // The enumerator's name is the scene name, so renaming one changes what is loaded.
    const std::string scene = Engine::EnumName(SceneToLoad);
    if (Loader) {
        Loader->LoadScene(scene);
        return;
    }
    // None keeps the state MApplication already holds.
    if (MenuState != Constants::MenuState::None) MApplication::SetMenuState(MenuState);
    Engine::Scenes::Load(scene);
}
