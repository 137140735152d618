#pragma once

#include "game/combat/combos/BaseBuff.h"
#include "game/combat/combos/ComboManager.h"

/// A buff that a kill combo starts.
class ComboManager::BaseComboEffect : public BaseBuff {
public:
    bool MultAsStackCount = false;  ///< Take the combo's length as the number of stacks.
    bool IsFinisher = false;        ///< Ends the other effects and pauses its controller.

    using BaseBuff::StartEffect;
    using BaseBuff::StopEffect;
    virtual void StartEffect(const ComboInfo& comboInfo);
    virtual void StopEffect(const ComboInfo& comboInfo);

protected:
    static Engine::Ref<Game::Character::CharacterController::Player> Hero();
};
