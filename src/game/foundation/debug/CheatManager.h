#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

class MultiCamerasConfig;

namespace Game::Character::CharacterController {
class Player;
}

namespace Game::MiniMap {
class MiniMap;
}

namespace Game::Character::Cheats {

/// The actions of the debug panel.
class CheatManager : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> cheatPanel;
    int expForAdd = 1000000;
    int healthForAdd = 1000000;
    int moneyForAdd = 1000000;
    int GemsForAdd = 10000;
    int i = 0;  ///< Calls of AutoCheat since it last granted anything.
    Engine::Ref<MultiCamerasConfig> FirstConfig;
    Engine::Ref<MultiCamerasConfig> SecondConfig;

    void AutoCheat();
    void AddHealth();
    void AddMoney();
    void AddGems();
    void AddExperience();
    void ResetStamina();
    void ChangeCameraConfig();
    void ChangeCameraConfig(bool value);
    void CompleteTask();
    /// Takes the player to the user's mark on the map.
    void Teleport();

    void WhenStarted() override;

private:
    Engine::Ref<Game::Character::CharacterController::Player> player;
    Engine::Ref<Game::MiniMap::MiniMap> miniMap;
    bool config = false;  ///< SecondConfig is in use.
};

}  // namespace Game::Character::Cheats
