/*
 * Declares a task that links three things: the faction whose members drop items, the type of item
 * that counts, and the marks that point the player to both. Its event handlers change the
 * progress, while the const methods only test or report it.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "game/economy/achievements/DethType.h"
#include "game/npc/factions/Faction.h"
#include "game/quests/hub/BaseTask.h"
#include "game/quests/hub/QwestPickupType.h"

namespace Game::Character::CharacterController {
class HitEntity;
}  // namespace Game::Character::CharacterController

namespace Game::Enemy {
class HumanoidStatusNPC;
}  // namespace Game::Enemy

namespace Game::PickUps {
class QuestPickUp;
}  // namespace Game::PickUps

namespace Game::GlobalComponent::Qwest {

/// Gather the items that a faction's members drop.
class CollectItemsTask : public BaseTask {
public:
    // Reached or passed, this number completes the task.
    int InitialCountToCollect = 0;
    QwestPickupType PickupType{};
    // Used twice: only kills in this faction drop items, and only its members are marked.
    Game::Factions::Faction TargetFaction{};
    // Applies to each of the two searches, so 5 allows up to ten marks in all.
    int MarksCount = 0;
    std::string MarksTypeNPC;
    std::string MarksTypePickUp;

    void TaskStart() override;
    void PlayerDeadEvent(DethType i) override;
    void NpcKilledEvent(Engine::Vec3 position, Game::Factions::Faction npcFaction,
                        Engine::Ref<Game::Character::CharacterController::HitEntity> victim,
                        Engine::Ref<Game::Character::CharacterController::HitEntity> killer) override;
    // `relatedTask` tells this task's items from those that another task dropped.
    void PickedQwestItemEvent(Engine::Vec3 position, QwestPickupType pickupType,
                              std::shared_ptr<BaseTask> relatedTask) override;
    using BaseTask::Finished;
    void Finished(bool onSucces) override;
    std::string TaskStatus() const override;

private:
    // Also picks the prefab to drop, so marked and dropped items agree in type.
    bool CheckConditionPickUp(Engine::Ref<Game::PickUps::QuestPickUp> pickUp) const;
    bool CheckConditionNPC(Engine::Ref<Game::Enemy::HumanoidStatusNPC> npc) const;

    // Progress since the start or the last death of the player.
    int itemsCollected = 0;
    Engine::Ref<Engine::SceneObject> searchGo;
};

}  // namespace Game::GlobalComponent::Qwest
