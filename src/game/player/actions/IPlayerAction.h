#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace Game::Character::CharacterController {

class IPlayerContext;

/// The things that a trigger is about, such as the vehicle being entered.
using ActionSubjects = std::vector<Engine::Ref<Engine::Component>>;

/// Something that a player body does when a trigger is pulled.
class IPlayerAction {
public:
    virtual ~IPlayerAction() = default;
    virtual void Init(Engine::Ref<IPlayerContext> playerContext) = 0;
    virtual void Act(const ActionSubjects& subjects) = 0;
};

}  // namespace Game::Character::CharacterController
