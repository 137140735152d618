/*
 * Ties a quest task to the wave manager. Starting the task subscribes to wave state changes and
 * launches the wave; kills are passed on to the manager, and the Finish state sets the quest's
 * reward and moves the quest on. Death or straying too far fails the quest, while leaving the area
 * only starts a countdown. Both Cancel() and Finished() go through EndWave(), which undoes what
 * TaskStart() set up.
 */
#include "game/quests/tasks/BeatingWavesTask.h"

#include "game/economy/achievements/DethType.h"
#include "game/npc/factions/Faction.h"
#include "game/npc/waves/BeatingWaveState.h"
#include "game/npc/waves/QuestToWaveAdapter.h"
#include "game/npc/waves/Wave.h"
#include "game/npc/waves/WaveManager.h"
#include "game/player/damage/HitEntity.h"
#include "game/quests/hub/BaseTask.h"
#include "game/quests/hub/Qwest.h"
#include "game/quests/views/QwestTimerManager.h"

using namespace Engine;
using Game::Character::CharacterController::HitEntity;
using Game::Factions::Faction;
using Game::GlobalComponent::Qwest::BaseTask;
using Game::GlobalComponent::Qwest::QwestTimerManager;
using Game::NPCsWave::BeatingWaveState;
using Game::NPCsWave::QuestToWaveAdapter;
using Game::NPCsWave::WaveManager;

namespace Managers::QuestsManager::Tasks {

void BeatingWavesTask::TaskStart() {
    BaseTask::TaskStart();
    // Subscribed before the wave is launched, so a state change raised during the launch is not
    // missed.
    WaveManager::OnBeatingWaveStateChanged.Add(this, &BeatingWavesTask::CheckForComplete);
    QuestToWaveAdapter::Instance()->InitQuest(WaveNumber, CurrentQwest.lock());
}

void BeatingWavesTask::PlayerDeadEvent(DethType) {
    FailQwest();
}

void BeatingWavesTask::NpcKilledEvent(Vec3, Faction, Ref<HitEntity> victim, Ref<HitEntity> killer) {
    // Passed on whatever the victim's faction; the task itself counts no kills.
    WaveManager::Instance()->NpsKilledControl(victim, killer);
}

void BeatingWavesTask::ToFarFromQuestTargetEvent() {
    FailQwest();
}

void BeatingWavesTask::QuestAreaPlayerPresenceEvent(bool value) {
    constexpr float TimeToReturn = 30.0f;  // Seconds.
    if (value) {
        // Coming back stops the countdown, so the next exit starts again from the full 30 seconds.
        QwestTimerManager::Instance()->EndCountdown();
    } else {
        QwestTimerManager::Instance()->StartCountdown(TimeToReturn, CurrentQwest.lock());
    }
}

void BeatingWavesTask::Cancel() {
    BaseTask::Cancel();
    // A cancelled wave is closed as a failed one.
    EndWave(true);
}

void BeatingWavesTask::Finished(bool onSucces) {
    BaseTask::Finished(onSucces);
    EndWave(!onSucces);
}

void BeatingWavesTask::EndWave(bool failed) {
    // The event is static and outlives this task, so the subscription has to be removed by hand.
    // Doing so before DeInit() keeps state changes raised there from reaching CheckForComplete().
    WaveManager::OnBeatingWaveStateChanged.RemoveAll(this);
    WaveManager::Instance()->DeInit(failed);
}

void BeatingWavesTask::CheckForComplete(BeatingWaveState state, float time) {
    if (state != BeatingWaveState::Finish) return;
    // The reward depends on the time taken. It is read while the wave is still set up and stored
    // before MoveOn(), so that whatever follows finds it in place.
    CurrentQwest.lock()->Rewards = WaveManager::Instance()->GetCurrentWave()->GetReward(time);
    MoveOn();
}

}  // namespace Managers::QuestsManager::Tasks
