/*
 * Runs a pooled body whose behaviour lives in a separate brain object parented to it. Init starts
 * the quiet brain, the change methods swap it, and DeInit takes it away. A swap releases the old
 * brain through DeInitCurrentController before InitController brings in the next, so one brain is
 * current at a time. An alarm can swap in the fighting brain and give it the disturber as a
 * target. A slow periodic check sends the body back to the pool when it is no longer wanted.
 */
#include "game/npc/body/BaseNPC.h"

#include <algorithm>
#include <utility>

#include "game/city/optimizer/Optimizer.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/npc/body/BaseStatusNPC.h"
#include "game/npc/body/TalkingObject.h"
#include "game/npc/brains/BaseControllerNPC.h"
#include "game/npc/factions/Faction.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/npc/factions/Relations.h"
#include "game/npc/fighting/SmartHumanoidController.h"
#include "game/npc/fighting/TargetInfo.h"
#include "game/player/damage/HitEntity.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/player/sensors/WaterSensor.h"
#include "packages/quests/QuestGiver.h"

namespace Game::Enemy {

using namespace Engine;
using Game::Character::PlayerInteractionsManager;
using Game::Character::WaterSensor;
using Game::Character::CharacterController::HitEntity;
using Game::Factions::Faction;
using Game::Factions::FactionsManager;
using Game::Factions::Relations;
using Game::GlobalComponent::PoolManager;

namespace {

constexpr float SlowUpdatePeriod = 1.0f;
/// The bravery that an alarm costs a bystander: enough to put anyone to flight.
constexpr float Fright = 2.0f;

}  // namespace

void BaseNPC::WhenAwake() {
    slowUpdateProc = {[this] { SlowUpdate(); }, SlowUpdatePeriod};
    if (!WaterSensor) WaterSensor = GetComponentInChildren<Character::WaterSensor>(Inactive::Include);
}

void BaseNPC::EachStep() {
    slowUpdateProc.ProceedOnFixedUpdate();
}

void BaseNPC::SlowUpdate() {
    // Init starts this timer, so a fresh body is not tested against the metro at once. With a
    // DeltaTime of 1, the first pass takes it from 1 to 0 and the second pass is the first to
    // test.
    if (toCheckSectorTimer > 0) {
        toCheckSectorTimer -= slowUpdateProc.DeltaTime();
    } else if (const auto interactions = PlayerInteractionsManager::Instance();
               interactions && interactions->IsPlayerInMetro()) {
        PoolManager::Instance()->ReturnToPool(this);
    }
    if (removeOnInvisible && Optimizer() && !Optimizer()->IsVisible()) PoolManager::Instance()->ReturnToPool(this);
}

Ref<Culvane::Optimizer> BaseNPC::Optimizer() {
    // A failed search is not remembered, so an optimizer that is added under the body later is
    // still found by the next call.
    if (!_optimizer) _optimizer = GetComponentInChildren<Culvane::Optimizer>();
    return _optimizer;
}

bool BaseNPC::IsQuestGiver() const {
    return static_cast<bool>(GetComponent<::Quests::QuestGiver>());
}

// DeInit leaves the current type at None, so a reused body gets a brain here again; a body that
// already runs its quiet type keeps the brain it has.
void BaseNPC::Init() {
    if (QuietControllerType == NPCControllerType::Custom) {
        ChangeCustomController(customController);
    } else {
        ChangeController(QuietControllerType);
    }
    toCheckSectorTimer = ToCheckSectorTime;
}

void BaseNPC::DeInit() {
    removeOnInvisible = false;
    DeInitCurrentController();
    ++life;
}

void BaseNPC::OnAlarm(Ref<HitEntity> disturber, Ref<HitEntity> victim) {
    if (cacheController && currentControllerType == NPCControllerType::Smart) return;
    if (IsQuestGiver() || !factionEffect) return;
    const auto factions = FactionsManager::Instance();
    // This compares the two factions only. The test further down compares the characters
    // themselves, and so can still find an enemy or a friend here.
    if (factions->GetRelations(disturber->Faction, StatusNpc->Faction) != Relations::Neutral) return;
    const auto fighter = BecomeFighter();
    // Without a fighting brain the body may already be back in the pool, so nothing more may be
    // done with it.
    if (!fighter) return;

    const bool takesSides = factions->GetRelations(disturber, StatusNpc) == Relations::Hostile ||
                            factions->GetRelations(victim, StatusNpc) == Relations::Friendly ||
                            StatusNpc->Faction == Faction::Police;
    if (takesSides) {
        if (!victim) return;
    } else {
        // A bystander is frightened once: one that has a target or is already afraid keeps its
        // state. Otherwise a bravery of 0.5 drops to -1.5, while those who take sides keep theirs.
        if (fighter->IsHaveTarget() || fighter->IsFrightened()) return;
        fighter->SetCurrentBraveValue(fighter->CurrentBraveValue() - Fright);
    }
    fighter->AddPersonalTarget(disturber, TargetInfo::ReasonTarget::Relation);
    fighter->InitBackToDummyLogic();
}

Ref<SmartHumanoidController> BaseNPC::BecomeFighter() {
    Ref<BaseControllerNPC> brain;
    ChangeController(NPCControllerType::Smart, brain);
    return brain.As<SmartHumanoidController>();
}

void BaseNPC::ChangeController(NPCControllerType type) {
    Ref<BaseControllerNPC> brain;
    ChangeController(type, brain);
}

// Asking for the type that already runs returns the current brain untouched. Otherwise the old
// brain goes first, and a missing template sends the whole body back to the pool. The new type is
// recorded after the brain's Init, so during that call the body still reports None.
void BaseNPC::ChangeController(NPCControllerType type, Ref<BaseControllerNPC>& controller) {
    if (type != currentControllerType) {
        DeInitCurrentController();
        const NPCControllerLink* link = FindLink(type);
        if (type == NPCControllerType::None || !link || !link->Controller) {
            controller = nullptr;
            DeInit();
            PoolManager::Instance()->ReturnToPool(this);
            return;
        }
        InitController(link->Controller);
        currentControllerType = type;
    }
    controller = currentNpcController;
}

// Unlike ChangeController, this does not compare with the current type, so a call restarts the
// brain even when a custom one is running.
void BaseNPC::ChangeCustomController(Ref<BaseControllerNPC> controllerTemplate) {
    DeInitCurrentController();
    InitController(controllerTemplate);
    currentControllerType = NPCControllerType::Custom;
}

// Call DeInitCurrentController first: a brain that is still current would be initialised again in
// place of one made from the template. With caching, the link's stored instance is reused, and the
// pool is asked only when there is none yet.
void BaseNPC::InitController(Ref<BaseControllerNPC> controllerTemplate) {
    const auto link =
        std::ranges::find_if(Controllers, [&](const auto& entry) { return entry.Controller == controllerTemplate; });
    const bool cached = cacheController && link != Controllers.end();
    if (cached) currentNpcController = link->InstancedController;
    if (!currentNpcController) {
        currentNpcController =
            PoolManager::Instance()->GetFromPool(controllerTemplate, Object().Position(), Object().Rotation());
    }
    if (cached) link->InstancedController = currentNpcController;

    // A cached brain was switched off when it was released, so it is woken and parented before its
    // Init runs.
    currentNpcController->Object().SetActive(true);
    currentNpcController->Object().SetParent(Object());
    currentNpcController->Init(this);
}

void BaseNPC::DeInitCurrentController() {
    // Both fields are cleared before the brain's own DeInit, so code called from there finds no
    // current brain, and a second call returns early.
    const auto brain = std::exchange(currentNpcController, nullptr);
    NPCControllerLink* link = FindLink(std::exchange(currentControllerType, NPCControllerType::None));
    if (!brain) return;
    brain->DeInit();
    if (cacheController && link) {
        link->InstancedController = brain;
        brain->Object().SetActive(false);
    } else {
        PoolManager::Instance()->ReturnToPool(brain);
    }
}

// The pointer leads into Controllers and holds only until that list is resized. If a type is
// listed twice, the first entry wins.
BaseNPC::NPCControllerLink* BaseNPC::FindLink(NPCControllerType type) {
    const auto link = std::ranges::find(Controllers, type, &NPCControllerLink::ControllerType);
    return link == Controllers.end() ? nullptr : &*link;
}

void BaseNPC::FacingTarget(Ref<SceneObject> target) {
    // The height difference is dropped so that the body turns without tilting towards a higher or
    // lower target.
    Object().SetForward((target->Position() - Object().Position()).Flat());
    if (currentNpcController) currentNpcController->FacingTarget(target);
}

void BaseNPC::TryTalk(TalkingObject::PhraseType type) {
    if (NPCPhrases && NPCPhrases->Object().IsActiveInScene()) NPCPhrases->TalkPhraseOfType(type);
}

}  // namespace Game::Enemy
