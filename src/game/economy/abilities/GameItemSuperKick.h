#pragma once

#include "game/economy/abilities/GameItemAbility.h"

class SceneObject;

namespace Game::Items {

/// The super kick.
class GameItemSuperKick : public GameItemAbility {
public:
    Engine::Ref<SceneObject> KickButton;

    void Enable() override;
    void Disable() override;
};

}  // namespace Game::Items
