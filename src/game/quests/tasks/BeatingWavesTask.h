/*
 * Declares a quest task that reacts to game events by overriding the handlers of BaseTask, and
 * that follows the wave's progress through a private callback.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "game/economy/achievements/DethType.h"
#include "game/npc/factions/Faction.h"
#include "game/npc/waves/BeatingWaveState.h"
#include "game/quests/hub/BaseTask.h"

namespace Game::Character::CharacterController {
class HitEntity;
}  // namespace Game::Character::CharacterController

namespace Managers::QuestsManager::Tasks {

/// Hold an area against a wave of attackers.
class BeatingWavesTask : public Game::GlobalComponent::Qwest::BaseTask {
public:
    // Selects the wave to launch; read in TaskStart(), so later changes do not affect a running
    // wave.
    int WaveNumber = 0;

    void TaskStart() override;
    void PlayerDeadEvent(DethType i) override;
    void NpcKilledEvent(Engine::Vec3 position, Game::Factions::Faction npcFaction,
                        Engine::Ref<Game::Character::CharacterController::HitEntity> victim,
                        Engine::Ref<Game::Character::CharacterController::HitEntity> killer) override;
    void ToFarFromQuestTargetEvent() override;
    void QuestAreaPlayerPresenceEvent(bool value) override;
    void Cancel() override;
    using BaseTask::Finished;
    // The using line above keeps the base overloads of Finished visible, which this override would
    // otherwise hide.
    void Finished(bool onSucces) override;

private:
    // Ignores every state but Finish; `time` sets the reward.
    void CheckForComplete(Game::NPCsWave::BeatingWaveState state, float time);

    // `failed` has the opposite sense of the onSucces given to Finished().
    void EndWave(bool failed);
};

}  // namespace Managers::QuestsManager::Tasks
