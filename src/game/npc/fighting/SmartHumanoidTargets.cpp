#include "game/npc/fighting/SmartHumanoidController.h"

#include <algorithm>

#include "engine/core/Containers.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "game/city/traffic/KrTrafficManager.h"
#include "game/city/traffic/PoliceStars.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/npc/body/BaseStatusNPC.h"
#include "game/npc/body/DriverStatus.h"
#include "game/npc/body/HumanoidNPC.h"
#include "game/npc/factions/Faction.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/npc/factions/Relations.h"
#include "game/npc/fighting/TargetInfo.h"
#include "game/npc/ragdoll/RagdollStatus.h"
#include "game/npc/ragdoll/RagdollWakeUper.h"
#include "game/player/body/Player.h"
#include "game/player/body/PlayerManager.h"
#include "game/player/damage/HitEntity.h"
#include "game/player/hero/KrCharacter.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/damage/VehicleStatus.h"
#include "packages/markers/Marker.h"

namespace Game::Enemy {

using namespace Engine;
using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::Player;
using Game::Character::CharacterController::PlayerManager;
using Game::Factions::Faction;
using Game::Factions::FactionsManager;
using Game::Factions::Relations;
using Game::Vehicle::DrivableVehicle;
using Kr::Scripts::GlobalVariables;
using Kr::Scripts::KrTrafficManager;

using ReasonTarget = TargetInfo::ReasonTarget;

namespace {

bool IsHeroOrHisSeat(Ref<HitEntity> entity) {
    const auto seat = entity.As<DriverStatus>();
    return entity.Is<Player>() || (seat && seat->IsPlayer());
}

bool IsHeroRagdoll(Ref<HitEntity> entity) {
    const auto ragdoll = entity.As<RagdollStatus>();
    return ragdoll && ragdoll->wakeUper && ragdoll->wakeUper->OriginHitEntity().Is<Player>();
}

/// The hero, or what the grudges follow him to: his seat at the wheel, his body lying on the ground.
bool StandsForHero(Ref<HitEntity> entity) {
    return entity &&
           (entity == GlobalVariables::Instance()->MainCharacter() || IsHeroOrHisSeat(entity) || IsHeroRagdoll(entity));
}

/// The stars lit against the hero, as the police count them.
int WantedStars() {
    const auto traffic = KrTrafficManager::InstanceRaw();
    if (traffic && traffic->StarOverride() >= 0) return traffic->StarOverride();
    return Game::Traffic::StarsFor(Game::Traffic::PoliceRelation());
}

bool TooManyPolice() {
    const auto traffic = KrTrafficManager::InstanceRaw();
    return traffic && traffic->IsCopOverStar();
}

/// No star is lit and police are out all the same: a crew that came for the stars has nothing left to do. The clock of
/// its grudge would hold it on for a while, but each attack winds the clock back, so that a crew within reach of the
/// hero would otherwise never let him go.
bool StarsAreGone() {
    return WantedStars() == 0 && TooManyPolice();
}

/// Shots at a driver behind armour are better spent on the vehicle.
Ref<HitEntity> PastArmour(Ref<HitEntity> target) {
    const auto driver = target.As<DriverStatus>();
    const auto vehicle =
        driver && driver->InArmoredVehicle() ? driver->GetComponentInParent<DrivableVehicle>() : nullptr;
    return vehicle ? Ref<HitEntity>(vehicle->VehStatus()) : target;
}

}  // namespace

Relations SmartHumanoidController::RelationWith(Entity target) const {
    return FactionsManager::Instance()->GetRelations(currentStatus->Faction, target->Faction);
}

bool SmartHumanoidController::IsEnemyOnSight(Entity target) const {
    const Relations relation = RelationWith(target);
    return relation == Relations::Hostile || (IsFCKingManiac && relation != Relations::Friendly);
}

TargetInfo* SmartHumanoidController::FindGrudge(Entity target) {
    const auto found =
        std::ranges::find_if(personalTargets, [&](const TargetInfo& grudge) { return grudge.target == target; });
    return found == personalTargets.end() ? nullptr : &*found;
}

void SmartHumanoidController::AggroOnHitEvent(Entity hitter) {
    AddPersonalTarget(hitter, ReasonTarget::Personal);
}

void SmartHumanoidController::AddPersonalTarget(Entity newTarget, ReasonTarget reason) {
    if (!IsInited() || !newTarget || newTarget == currentStatus || RelationWith(newTarget) == Relations::Friendly)
        return;
    _relationWithTarget = FactionsManager::Instance()->GetRelations(currentStatus, newTarget);
    AddPersonalTarget(newTarget,
                      TargetInfo{newTarget, reason, reason == ReasonTarget::Star ? FreshStarGrudge : FreshGrudge});
    AddTarget(newTarget);
}

void SmartHumanoidController::AddPersonalTarget(Entity newTarget, const TargetInfo& targetInfo) {
    if (!IsInited() || !newTarget) return;
    if (TargetInfo* grudge = FindGrudge(newTarget)) {
        *grudge = targetInfo;
    } else {
        personalTargets.push_back(targetInfo);
    }
}

void SmartHumanoidController::AddTarget(Entity newTarget, bool toSecondary) {
    if (!IsInited() || !newTarget || newTarget->Object().IsUnder(rootTransform) ||
        RelationWith(newTarget) == Relations::Friendly)
        return;
    auto& sight = toSecondary ? secondaryTargetInSightSensor : targetInSightSensor;
    if (!Contains(sight, newTarget)) sight.push_back(newTarget);
}

void SmartHumanoidController::RemoveTarget(Entity oldTarget, bool fromSighnLine) {
    if (!IsInited() || (fromSighnLine && oldTarget.Is<Player>())) return;
    if (currentActionState != ActionState::RunOut) RemoveFirst(targetInSightSensor, oldTarget);
    RemoveFirst(secondaryTargetInSightSensor, oldTarget);
}

void SmartHumanoidController::DropTarget(Entity target) {
    std::erase_if(personalTargets, [&](const TargetInfo& grudge) { return grudge.target == target; });
    RemoveFirst(targetInSightSensor, target);
    RemoveFirst(secondaryTargetInSightSensor, target);
}

void SmartHumanoidController::AgeGrudges() {
    for (int i = SizeOf(personalTargets) - 1; i >= 0; --i) {
        const auto [target, reason, clock] = personalTargets[i];
        if (LetsTheHeroGo(personalTargets[i])) {
            personalTargets.erase(personalTargets.begin() + i);
            RemoveTarget(target);
            GiveUpOnHero(reason);
            continue;
        }
        if (reason != ReasonTarget::Personal && reason != ReasonTarget::Star) continue;
        if (clock < 0 && !(reason == ReasonTarget::Star && StarsAreGone())) {
            personalTargets[i].enemyValue += SlowUpdatePeriod;
        } else if (reason == ReasonTarget::Personal || TooManyPolice()) {
            personalTargets.erase(personalTargets.begin() + i);
            RemoveTarget(target);
            // The grudge follows him into a car or onto the ground. A crew's officer who lets him go there leaves as
            // he would have left him on foot, so that the place of his car among the police comes back.
            const auto body = CurrentControlledNpc.As<HumanoidNPC>();
            const bool crew = reason == ReasonTarget::Star || (body && body->freeCopSlotOnDeinit());
            const bool hero = target && target == GlobalVariables::Instance()->MainCharacter();
            if (hero || (crew && StandsForHero(target))) GiveUpOnHero(reason);
        }
    }
}

// An officer whom a fight that he saw set on the hero takes him on for as long as a star is lit against him, and lets
// him go when the stars are gone. What the hero did to the officer himself is a grudge of its own, and runs its own
// time.
bool SmartHumanoidController::LetsTheHeroGo(const TargetInfo& grudge) const {
    return grudge.reason == ReasonTarget::Relation && !IsFrightened() && IsHeroWhomThePoliceLeaveBe(grudge.target);
}

// With no star lit, the hero is nobody whom the police want, unless he is their sworn enemy.
bool SmartHumanoidController::IsHeroWhomThePoliceLeaveBe(Entity target) const {
    if (!target || currentStatus->Faction != Faction::Police || target->Faction != Faction::Player) return false;
    if (FactionsManager::Instance()->GetRelations(target, currentStatus) == Relations::Hostile) return false;
    return WantedStars() == 0;
}

void SmartHumanoidController::GiveUpOnHero(ReasonTarget reason) {
    // A crew's officer hands his car's place back now rather than when he goes; one who holds none frees none.
    const auto body = CurrentControlledNpc.As<HumanoidNPC>();
    if (reason == ReasonTarget::Star && body && body->freeCopSlotOnDeinit()) {
        body->SetFreeCopSlotOnDeinit(false);
        KrTrafficManager::Instance()->FreeCopVehicleSlot();
    }
    if (const auto marker = rootTransform->GetComponent<Markers::Marker>()) marker->SetEnabled(false);
    CurrentControlledNpc->SetRemoveOnInvisible(true);
}

Ref<HitEntity> SmartHumanoidController::FindNearesEnemyTarget(float& minRange) {
    std::erase_if(personalTargets, [](const TargetInfo& grudge) { return !grudge.target; });
    std::erase(targetInSightSensor, nullptr);
    std::erase(secondaryTargetInSightSensor, nullptr);
    minRange = Math::Infinity;
    if (personalTargets.empty() && targetInSightSensor.empty() && secondaryTargetInSightSensor.empty()) {
        if (DebugLog) Log::Info("Not a soul around");
        return nullptr;
    }

    Nearest nearest;
    SearchGrudges(nearest);
    if (!nearest.Target) SearchSight(false, nearest);
    if (!nearest.Target) SearchSight(true, nearest);
    minRange = nearest.Range;
    const Entity target = PastArmour(nearest.Target);
    if (DebugLog) Log::Info("{}", target ? "Entity " + target->Object().Name() : "Didn't find a suitable target");
    return target;
}

// The searches walk copies, because they add and drop targets as they go.

void SmartHumanoidController::SearchGrudges(Nearest& nearest) {
    personalTargetsToAttack = personalTargets;
    for (const auto& [target, reason, clock] : personalTargetsToAttack) {
        if (RelationWith(target) == Relations::Friendly) continue;
        if (!target->IsActiveAndEnabled() && (IsHeroOrHisSeat(target) || IsHeroRagdoll(target))) {
            AddPersonalTarget(PlayerManager::Instance()->PlayerAsTarget(), reason);
        }
        Weigh(target, nearest);
    }
}

void SmartHumanoidController::SearchSight(bool secondary, Nearest& nearest) {
    auto& candidates = secondary ? secondaryTargetsToAttack : targetsToAttack;
    candidates = secondary ? secondaryTargetInSightSensor : targetInSightSensor;
    for (const Entity& target : candidates) {
        if (!IsEnemyOnSight(target)) continue;
        if (!target->IsActiveAndEnabled() && IsHeroOrHisSeat(target))
            AddTarget(PlayerManager::Instance()->PlayerAsTarget(), secondary);
        Weigh(target, nearest);
    }
}

void SmartHumanoidController::Weigh(Entity target, Nearest& nearest) {
    if (target->IsDead()) {
        DropTarget(target);
        return;
    }
    if (!target->IsActiveAndEnabled() && !(target.Is<Player>() && PlayerManager::Instance()->IsGettingInOrOut()))
        DropTarget(target);
    const float range = (AimPoint(target) - rootTransform->Position()).SqrLength();
    if (range < nearest.Range) nearest = {target, range};
}

Vec3 SmartHumanoidController::AimPoint(Entity target) const {
    return target->MainCollider ? target->MainCollider->ClosestPointOnBounds(rootTransform->Position())
                                : target->Object().Position();
}

}  // namespace Game::Enemy
