#pragma once

#include "engine/core/Ref.h"
#include "game/npc/brains/BaseControllerNPC.h"

namespace Events {
class AiBrain;
}  // namespace Events

namespace Game::Enemy {
class BaseNPC;
}  // namespace Game::Enemy

namespace Kr::Scripts {

/// A brain that leaves the thinking to a state machine built in content.
class Kr_AIBrainController : public Game::Enemy::BaseControllerNPC {
public:
    Engine::Ref<Events::AiBrain> brain;

    void Init(Engine::Ref<Game::Enemy::BaseNPC> controlledNPC) override;
};

}  // namespace Kr::Scripts
