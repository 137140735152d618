/*
 * Counts the deaths of enemies that report to it and raises the finish event at the required
 * number; it also judges whether a pooled body has rested long enough for reuse.
 */
#include "game/quests/scenery/Spawner.h"

#include "engine/core/Time.h"
#include "game/npc/body/HumanoidNPC.h"
#include "game/npc/body/HumanoidStatusNPC.h"
#include "game/player/damage/HitEntity.h"

using namespace Engine;
using Game::Character::CharacterController::HitEntity;
using Game::Enemy::HumanoidNPC;
using Game::Enemy::HumanoidStatusNPC;

namespace Kr::Scripts {

void Spawner::WhenEnabled() {
    indexWeapon = countDieNPC = 0;
}

void Spawner::OnDieEvent(Ref<HitEntity> entity) {
    // Unsubscribes first, so a reused body does not report through this old subscription.
    entity->_onDieEvent.Remove(this, &Spawner::OnDieEvent);
    // With countNPCFinish at 3, two deaths return here and the third goes on.
    if (++countDieNPC < countNPCFinish) return;
    onFinishEvent.Raise();
    isFinish = true;
}

bool Spawner::IsValid(Ref<SceneObject> candidate) const {
    constexpr float RestTime = 3.0f;  // Seconds.
    const auto body = candidate->GetComponent<HumanoidNPC>();
    const auto status = body ? body->StatusNpc.As<HumanoidStatusNPC>() : nullptr;
    // A candidate without a humanoid body or status is refused, not dereferenced.
    return status && !status->RagdollWakeUper && Time::Now() - status->TimeDespawn() > RestTime;
}

}  // namespace Kr::Scripts
