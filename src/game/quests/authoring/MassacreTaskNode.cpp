/*
 * Makes a MassacreTask from the victim count, the mark settings and the weapon fields, where
 * OfferWeapon travels with the item id it goes with.
 */
#include "game/quests/authoring/MassacreTaskNode.h"

#include "game/quests/hub/BaseTask.h"
#include "game/quests/tasks/MassacreTask.h"

namespace Game::GlobalComponent::Qwest {

std::shared_ptr<BaseTask> MassacreTaskNode::ToPo() {
    const auto task = NewTask<MassacreTask>();
    task->RequiredVictimsCount = RequiredVictimsCount;
    task->WeaponItemID = WeaponItemID;
    task->OfferWeapon = OfferWeapon;
    task->MarksTypeNPC = MarksTypeNPC;
    task->MarksCount = MarksCount;
    return task;
}

}  // namespace Game::GlobalComponent::Qwest
