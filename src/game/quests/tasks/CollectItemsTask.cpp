/*
 * Turns kills among one faction into quest pickups and counts those the player collects.
 * TaskStart() sets up two searches, one marking pickups and one marking faction members. A kill
 * takes an item from the pool and links it to this task; picking it up comes back as an event
 * carrying that link, and the task moves on when the count is reached.
 */
#include "game/quests/tasks/CollectItemsTask.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "game/economy/achievements/DethType.h"
#include "game/economy/pickups/QuestPickUp.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/npc/body/HumanoidStatusNPC.h"
#include "game/npc/factions/Faction.h"
#include "game/player/damage/HitEntity.h"
#include "game/quests/hub/BaseTask.h"
#include "game/quests/hub/GameEventManager.h"
#include "game/quests/hub/QwestPickupType.h"
#include "game/quests/search/Searches.h"

using namespace Engine;
using Game::Character::CharacterController::HitEntity;
using Game::Enemy::HumanoidStatusNPC;
using Game::Factions::Faction;
using Game::PickUps::QuestPickUp;

namespace Game::GlobalComponent::Qwest {

void CollectItemsTask::TaskStart() {
    // One object carries both searches, so destroying it in Finished() ends them together.
    searchGo = NewSearchObject(*this);
    AddSearch<QuestPickUp>(searchGo, MarksCount, MarksTypePickUp,
                           [self = Ref(this)](auto item) { return self && self->CheckConditionPickUp(item); });
    AddSearch<HumanoidStatusNPC>(searchGo, MarksCount, MarksTypeNPC,
                                 [self = Ref(this)](auto npc) { return self && self->CheckConditionNPC(npc); });
    BaseTask::TaskStart();
    itemsCollected = 0;
}

void CollectItemsTask::PlayerDeadEvent(DethType) {
    // Death costs all progress: the count restarts from zero and the quest falls back.
    itemsCollected = 0;
    FallBack();
}

void CollectItemsTask::NpcKilledEvent(Vec3 position, Faction npcFaction, Ref<HitEntity>, Ref<HitEntity>) {
    if (npcFaction != TargetFaction) return;
    const auto hub = GameEventManager::Instance();
    const auto kind =
        std::ranges::find_if(hub->questPickUps, [this](const auto& item) { return CheckConditionPickUp(item); });
    if (kind == hub->questPickUps.end()) return;

    const Vec2 scatter = Random::InUnitCircle();
    // The random offset lies in the ground plane and is at most one unit long, so items from kills
    // at one spot do not all stack up.
    const auto item = PoolManager::Instance()->GetFromPool(
        *kind, position + Vec3(scatter.x, QuestPickUp::QuestItemSpawnY, scatter.y));
    // Pooled items are reused, so the link is cleared on return; otherwise a later use could still
    // be credited to this task.
    PoolManager::Instance()->AddBeforeReturnEvent(item, [item](Ref<SceneObject>) { item->RelatedTask.reset(); });
    item->Object().SetParent(hub->Object());
    // A weak link, so an item left lying about does not keep the task alive.
    item->RelatedTask = weak_from_this();
}

void CollectItemsTask::PickedQwestItemEvent(Vec3, QwestPickupType pickupType, std::shared_ptr<BaseTask> relatedTask) {
    // The order of the tests matters: the count rises only for an item of the right type that is
    // linked to this very task. With 3 to collect, the third such item moves on.
    if (relatedTask.get() == this && pickupType == PickupType && ++itemsCollected >= InitialCountToCollect) MoveOn();
}

void CollectItemsTask::Finished(bool onSucces) {
    Destroy(searchGo);
    BaseTask::Finished(onSucces);
}

std::string CollectItemsTask::TaskStatus() const {
    return fmt::format("{}\nItem collected {}/{}", TaskText, itemsCollected, InitialCountToCollect);
}

bool CollectItemsTask::CheckConditionPickUp(Ref<QuestPickUp> pickUp) const {
    return pickUp->type == PickupType;
}

bool CollectItemsTask::CheckConditionNPC(Ref<HumanoidStatusNPC> npc) const {
    return npc->Faction == TargetFaction;
}

}  // namespace Game::GlobalComponent::Qwest
