/*
 * Counts down while the hero is idle and gives a random quest from the list when the time runs
 * out. SlowUpdate ticks once a second during play, and IsHeroBusy puts the countdown back to full
 * whenever the hero has something else to do. The countdown shares this object with the routines
 * of missions, so StopMissionRoutines ends them all and starts it again.
 */
#include "game/quests/framework/ForceMissionGiver.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "game/city/interiors/LocationsManager.h"
#include "game/city/traffic/RestartEvent.h"
#include "game/foundation/library/GameObjectExtensions.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/npc/body/HumanoidNPC.h"
#include "game/quests/boss/MissionManager.h"
#include "game/quests/framework/Missions.h"
#include "game/quests/hub/GameEventManager.h"
#include "game/quests/taxi/QuestTaxi.h"
#include "game/quests/taxi/QuestTaxiState.h"
#include "game/services/config/RemoteConfigControl.h"
#include "game/ui/hud/HUDManager.h"
#include "game/ui/state/GlobalStateGUI.h"
#include "packages/events/Bus.h"
#include "packages/quests/Quest.h"
#include "packages/quests/QuestJournal.h"

using namespace Engine;
using Game::Enemy::HumanoidNPC;
using Game::GlobalComponent::PoolManager;

namespace Kr::Scripts {

namespace {

constexpr float TickLength = 1.0f;  // Seconds.

float IdleTime() {
    constexpr int WithoutConfig = 60;
    return static_cast<float>(RemoteConfigControl::instance ? RemoteConfigControl::instance->time_force_mission
                                                            : WithoutConfig);
}

/// Indoors, in a boss's arena or racing a task's clock: no place for an ambush.
bool IsHeroOccupiedElsewhere() {
    // Each of these managers may be absent, which counts as not occupied.
    const auto interiors = Game::Locations::LocationsManager::Instance();
    const auto hub = Game::GlobalComponent::Qwest::GameEventManager::Instance();
    const auto bosses = FindInScenes<Game::Mission::MissionManager>();
    return (interiors && interiors->PlayerIsInlocation()) || (hub && hub->TimeQwestActive()) ||
           (bosses && !bosses->MissionInactive());
}

}  // namespace

void ForceMissionGiver::WhenEnabled() {
    ::Events::Bus::Add<RestartEvent>(this, &ForceMissionGiver::ClearSpawned);
    // Also what starts the countdown loop each time the object is enabled.
    StopMissionRoutines();
}

void ForceMissionGiver::WhenStarted() {
    _player = Quests::QuestJournal::OfPlayer();
    TimeDelay = IdleTime();
}

void ForceMissionGiver::WhenDisabled() {
    ::Events::Bus::RemoveAll<RestartEvent>(this);
}

void ForceMissionGiver::GiveQuest() {
    if (!quest.empty()) Quests::GiveQuest(Random::Pick(quest));
}

Routine ForceMissionGiver::SlowUpdate() {
    for (;;) {
        co_await Seconds(TickLength);
        // Outside normal play the countdown is frozen, neither running on nor reset.
        if (HUDManager::GlobalStateGUI() != GlobalStateGUI::GAME) continue;
        // One busy tick restores the full time: with 12 seconds left and an idle time of 60 it
        // goes back to 60, while an idle tick leaves 11.
        TimeDelay = IsHeroBusy() ? IdleTime() : TimeDelay - TickLength;
        if (TimeDelay <= 0) {
            TimeDelay = IdleTime();
            GiveQuest();
        }
    }
}

bool ForceMissionGiver::IsHeroBusy() const {
    // The daily quests are open all day, so they do not count.
    const auto isOpenMission = [](Ref<Quests::Quest> held) { return held->IsMission() && Missions::IsOpen(held); };
    return (_player && std::ranges::any_of(_player->Quests(), isOpenMission)) ||
           QuestTaxi::currentQuestState() != QuestTaxiState::NONE || IsHeroOccupiedElsewhere();
}

void ForceMissionGiver::StopMissionRoutines() {
    StopAllRoutines();
    // Has to follow the stop, which ends the countdown loop along with the rest.
    StartRoutine(SlowUpdate());
}

void ForceMissionGiver::ClearSpawned() {
    // Bodies are offered to the pool before the children are destroyed, inactive ones included. An
    // active body that the pool does not take is shut down first.
    for (const auto& body : GetComponentsInChildren<HumanoidNPC>(Inactive::Include)) {
        if (!PoolManager::Instance()->ReturnToPool(body) && body->Object().IsActiveInScene()) body->DeInit();
    }
    GameObjectExtensions::DestroyAllChildren(Object());
}

}  // namespace Kr::Scripts
