/*
 * Declares static steps that keep no state, so everything they need comes in as arguments or from
 * the scene's managers. The set-up calls work on a player already in the scene, and the switch
 * calls replace models under such a player.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"

class PlayerSetuperHelper;

namespace Game::Tools {

/// Wires another player template into the camera, the map and the HUD.
class PlayerSetuper {
public:
    // Both paths end in a slash, so that a child's name can be appended directly.
    static constexpr const char* MainPanel = "Canvas/Game/Main/";
    static constexpr const char* CharacterControls = "Canvas/Game/Controls/Character/";

    static void SetUpManagers(Engine::Ref<PlayerSetuperHelper> playerSetupHelperInstance,
                              Engine::Ref<Engine::SceneObject> UIGO);
    // An empty UIGO is allowed and widens the search for control panels to all scenes.
    static void SetUpUI(Engine::Ref<PlayerSetuperHelper> playerSetupHelperInstance,
                        Engine::Ref<PlayerSetuperHelper> defaultHelper, Engine::Ref<Engine::SceneObject> UIGO);
    // Returns the new instance; removing the old one is left to the caller.
    static Engine::Ref<Engine::SceneObject> SwitchModel(Engine::Ref<PlayerSetuperHelper> playerSetupHelperInstance,
                                                        Engine::Ref<Engine::SceneObject> newModelPrefab,
                                                        Engine::Ref<Engine::SceneObject> oldModelInstance);
    static void SwitchTransformationModel(Engine::Ref<PlayerSetuperHelper> playerSetupHelperInstance,
                                          Engine::Ref<Engine::SceneObject> NewTransformationModel,
                                          Engine::Ref<Engine::SceneObject> OldTransformationModel);
};

}  // namespace Game::Tools
