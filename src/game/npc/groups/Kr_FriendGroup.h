#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Game::Character::CharacterController {
class HitEntity;
}  // namespace Game::Character::CharacterController

namespace Game::PickUps {
class PickUp;
}  // namespace Game::PickUps

namespace Kr::Scripts {

/// Characters of a mission that belong together, and what happens when the last of them dies.
class Kr_FriendGroup : public Engine::Component {
public:
    std::vector<Engine::Ref<Game::PickUps::PickUp>> dropItemKillAll;
    std::vector<Engine::Ref<Game::Character::CharacterController::HitEntity>> entities;
    Engine::Event<> OnDieAllEvent;
    bool assignTargetPlayer = false;  ///< Set them on the player when the group is enabled.

    void DiedEvent(Engine::Ref<Game::Character::CharacterController::HitEntity> entity);

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    Engine::Routine SetOnPlayer();

    std::vector<Engine::Ref<Game::Character::CharacterController::HitEntity>> aliveEntity;
    Engine::Ref<Game::Character::CharacterController::HitEntity> lastEntity;
};

}  // namespace Kr::Scripts
