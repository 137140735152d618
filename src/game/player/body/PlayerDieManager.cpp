/*
 * Runs the player's death and his restart. The first OnPlayerDie after a restart raises the death
 * events, sets the police to neutral and starts a routine that clears the enemies around him,
 * fails the running mission or reports him wasted, and slows time for a moment. RestartClick then
 * resurrects the current body, announces it and passes the cause of death to the quest hub. The
 * two share a flag that keeps repeated death reports from starting the routine again before a
 * restart.
 */
#include "game/player/body/PlayerDieManager.h"

#include "engine/core/Time.h"
#include "game/foundation/channels/GameEvent.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/npc/factions/EntityManager.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/player/body/PlayerManager.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/quests/hub/GameEventManager.h"
#include "game/services/ads/AdsManager.h"
#include "packages/events/AssetEvent.h"
#include "packages/events/Bus.h"
#include "packages/quests/Quest.h"
#include "packages/quests/QuestJournal.h"

using namespace Engine;
using Game::Factions::Faction;
using Game::Factions::Relations;
using Kr::Scripts::GlobalVariables;

namespace Game::Character::CharacterController {
namespace {

constexpr float SlowMotionScale = 0.5f;

/// Daily quests run beside the missions all day, and a death does not end them.
bool IsRunningMission(const Ref<::Quests::Quest>& quest) {
    return quest->IsMission() && quest->State() == ::Quests::QuestState::Active;
}

// Raises one of the two global events, not both: a death during a mission fails that mission, and
// a death without one counts as wasted. Only the first active mission found is abandoned.
void FailMissionOrReportWasted() {
    const auto globals = GlobalVariables::Instance();
    if (const auto journal = ::Quests::QuestJournal::OfPlayer()) {
        const auto quests = journal->Quests();
        if (const auto mission = std::ranges::find_if(quests, IsRunningMission); mission != quests.end()) {
            globals->missionFailEvent->Raise();
            journal->Abandon(*mission);
            return;
        }
    }
    globals->wastedEvent->Raise();
}

}  // namespace

Ref<PlayerDieManager> PlayerDieManager::Instance() {
    if (!instance) instance = FindInScenes<PlayerDieManager>();
    return instance;
}

void PlayerDieManager::WhenAwake() {
    instance = this;
}

void PlayerDieManager::OnPlayerDie() {
    // The exchange sets the flag and gives back its old value, so a second call before
    // RestartClick skips this block. Two overlapping routines would otherwise both be changing the
    // time scale.
    if (!std::exchange(deadEventTriggered, true)) {
        PlayerDiedEvent.Raise(Time::Now());
        PlayerInteractionsManager::Instance()->SwitchInOutVehicleButtons(false, false, false);
        const auto factions = Factions::FactionsManager::Instance();
        factions->ChangePlayerRelations(Faction::Police, Relations::Neutral);
        factions->ChangeFriendlyFactionsRelation(Faction::Police, Relations::Neutral);
        ::Events::Bus::Raise(PlayerDieEvent{GlobalVariables::Instance()->MainCharacter()});
        StartRoutine(DeathSequence());
    }
    if (AdsManager::instance) AdsManager::instance->ShowAdUnit([] {}, "FA_Die");
}

Routine PlayerDieManager::DeathSequence() {
    const Vec3 place = PlayerManager::Instance()->Player->Object().Position();
    Extras::EntityManager::Instance()->ReturnToPoolAllEnemiesAroundPoint(place, ClearAroundRadius);
    FailMissionOrReportWasted();
    Time::SetScale(SlowMotionScale);
    // Counted in real seconds because game time is already slowed. With WaitingTime at 1, about
    // 0.5 seconds of game time pass; a wait in game time would last twice as long.
    co_await RealSeconds(WaitingTime);
    Time::SetScale(1);
}

void PlayerDieManager::RestartClick() {
    const auto player = PlayerManager::Instance()->Player;
    player->Resurrect(true);
    currentRessurectInfo.RessurectTransform = nullptr;
    PlayerResurrectEvent.Raise(Time::Now());
    ::Events::Bus::Raise(PlayerReviveEvent{player});

    // Arms OnPlayerDie again. Left set, the flag would keep the next death from raising its events
    // or starting its routine.
    deadEventTriggered = false;
    if (OnPlayerDieEvent) OnPlayerDieEvent->Raise();
    const DethType cause = TakeCauseOfDeath();
    if (const auto hub = GlobalComponent::Qwest::GameEventManager::Instance()) hub->Event->PlayerDeadEvent(cause);
}

DethType PlayerDieManager::TakeCauseOfDeath() {
    // The car flag outranks the last damage type. Reading it also clears it, so one crash cannot
    // label the next death as well.
    if (std::exchange(dieInCar, false)) return DethType::CarAccident;
    switch (PlayerManager::Instance()->Player->LastDamageType()) {
        case DamageType::Water:
            return DethType::Drowing;
        case DamageType::Explosion:
            return DethType::Explosion;
        case DamageType::Collision:
            return DethType::Falling;
        case DamageType::Bullet:
            return DethType::Shooting;
        default:
            return DethType::None;
    }
}

Ref<SceneObject> PlayerDieManager::GetSpecificRagdoll(DamageType lastDamageType) const {
    // The first entry for a damage type wins, and a type without an entry gives null.
    const auto found = std::ranges::find(RagdolChangers, lastDamageType, &RagdolChanger::LastHitDamageType);
    return found == RagdolChangers.end() ? nullptr : found->ChangedRagdoll;
}

}  // namespace Game::Character::CharacterController
