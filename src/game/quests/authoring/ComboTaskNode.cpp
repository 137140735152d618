/*
 * Makes a ComboTask and copies onto it the required combo length and the weapon condition, which
 * is a flag and a weapon together.
 */
#include "game/quests/authoring/ComboTaskNode.h"

#include "game/quests/hub/BaseTask.h"
#include "game/quests/tasks/ComboTask.h"

namespace Game::GlobalComponent::Qwest {

std::shared_ptr<BaseTask> ComboTaskNode::ToPo() {
    const auto task = NewTask<ComboTask>();
    task->WeaponDependent = WeaponDependent;
    task->RequiredWeapon = RequiredWeapon;
    task->RequiredComboCount = RequiredComboCount;
    return task;
}

}  // namespace Game::GlobalComponent::Qwest
