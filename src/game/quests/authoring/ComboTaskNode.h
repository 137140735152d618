/*
 * Declares the authoring node for a combo task.
 */
#pragma once

#include <memory>

#include "game/combat/kinds/WeaponName.h"
#include "game/quests/authoring/TaskNode.h"

namespace Game::GlobalComponent::Qwest {

class BaseTask;

/// Builds a ComboTask.
class ComboTaskNode : public TaskNode {
public:
    bool WeaponDependent = true;
    // The default pairs a weapon-dependent task with the any-weapon value, so an author narrows it
    // by changing this alone.
    Game::Shop::WeaponNameList RequiredWeapon = Game::Shop::AnyWeaponName;
    int RequiredComboCount = 10;

    std::shared_ptr<BaseTask> ToPo() override;
};

}  // namespace Game::GlobalComponent::Qwest
