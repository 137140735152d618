/*
 * Follows a group of characters from enabling to the death of the last one, then drops the reward
 * and raises OnDieAllEvent. WhenEnabled copies the members into aliveEntity and listens for their
 * deaths, and DiedEvent strikes them off one by one. A delayed routine can also set the members on
 * the player.
 */
#include "game/npc/groups/Kr_FriendGroup.h"

#include "engine/core/Containers.h"
#include "game/economy/pickups/PickUp.h"
#include "game/economy/pickups/PickUpManager.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/npc/body/HumanoidNPC.h"
#include "game/npc/fighting/SmartHumanoidController.h"
#include "game/npc/fighting/TargetInfo.h"
#include "game/player/damage/HitEntity.h"
#include "game/player/hero/KrCharacter.h"

namespace Kr::Scripts {

using namespace Engine;
using Game::Character::CharacterController::HitEntity;
using Game::Enemy::HumanoidNPC;
using Game::Enemy::TargetInfo;
using Game::GlobalComponent::PoolManager;
using Game::PickUps::PickUpManager;

namespace {

/// Seconds for the members to take their quiet brains first.
constexpr float AttackOrderDelay = 0.1f;

}  // namespace

void Kr_FriendGroup::WhenEnabled() {
    aliveEntity = entities;
    for (const auto& member : entities) {
        if (!member) continue;
        lastEntity = member;
        member->_onDieEvent.Add(this, &Kr_FriendGroup::DiedEvent);
    }
    StartRoutine(SetOnPlayer());
}

void Kr_FriendGroup::WhenDisabled() {
    for (const auto& member : entities) {
        // A member may be gone by now, so its reference is tested before unsubscribing.
        if (member) member->_onDieEvent.Remove(this, &Kr_FriendGroup::DiedEvent);
    }
}

Routine Kr_FriendGroup::SetOnPlayer() {
    co_await Seconds(AttackOrderDelay);
    // Read after the wait, so a script can still set the flag just after enabling the group.
    if (!assignTargetPlayer) co_return;
    for (const auto& member : entities) {
        if (const auto fighter = member->GetComponent<HumanoidNPC>()->BecomeFighter()) {
            fighter->AddPersonalTarget(GlobalVariables::Instance()->MainCharacter(),
                                       TargetInfo::ReasonTarget::NoReason);
        }
    }
}

void Kr_FriendGroup::DiedEvent(Ref<HitEntity> entity) {
    RemoveFirst(aliveEntity, entity);
    if (!aliveEntity.empty()) {
        // With one survivor left, the front is that survivor, so lastEntity is right when it dies.
        // For A, B and C: A dies and B is noted, C dies and B stays, then B dies and the drop
        // lands at B.
        lastEntity = aliveEntity.front();
        return;
    }
    for (const auto& item : dropItemKillAll) {
        PickUpManager::Instance()->RegisterPickup(
            PoolManager::Instance()->GetFromPool(item, lastEntity->Object().Position()));
    }
    // Raised after the drops, so listeners find the items already registered.
    OnDieAllEvent.Raise();
}

}  // namespace Kr::Scripts
