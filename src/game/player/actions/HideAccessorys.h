#pragma once

#include <vector>

#include "game/player/actions/BasePlayerAction.h"
#include "game/player/appearance/SkinSlot.h"

namespace Game::Character::CharacterController {

/// Hides the accessories that would poke through the vehicle being entered.
class HideAccessorys : public BasePlayerAction {
public:
    std::vector<Game::Items::SkinSlot> slots;

    void Act(const ActionSubjects& subjects) override;
};

}  // namespace Game::Character::CharacterController
