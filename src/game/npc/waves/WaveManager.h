#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/npc/waves/BeatingWaveState.h"

namespace Game::Character::CharacterController {
class HitEntity;
}  // namespace Game::Character::CharacterController

namespace Game::Enemy {
class BaseStatusNPC;
}  // namespace Game::Enemy

namespace Game::GlobalComponent {
class CutsceneManager;
}  // namespace Game::GlobalComponent

namespace Game::NPCsWave {

class Wave;

/// Takes the new state and the wave's clock in seconds.
using BeatingWaveStateChanged = Engine::Event<BeatingWaveState, float>;

/// Runs an attack wave, tide after tide, against the clock.
class WaveManager : public Engine::Component {
public:
    static inline BeatingWaveStateChanged OnBeatingWaveStateChanged;

    std::vector<Engine::Ref<Wave>> waves;
    Engine::Ref<GlobalComponent::CutsceneManager> enterCutsceneManager;
    Engine::Ref<GlobalComponent::CutsceneManager> exitCutsceneManager;

    /// Throws when no manager has woken.
    static Engine::Ref<WaveManager> Instance();
    Engine::Ref<Wave> GetCurrentWave() const { return currentWave; }

    void InitBeatingWave(int waveNumber);
    void DeInit(bool failed);
    void NpsKilledControl(Engine::Ref<Character::CharacterController::HitEntity> victim,
                          Engine::Ref<Character::CharacterController::HitEntity> killer);
    void CheckNpcForDied(Engine::Ref<Enemy::BaseStatusNPC> npc);

    void WhenAwake() override { instance = this; }
    void EachFrame() override;
    void WhenDestroyed() override { OnBeatingWaveStateChanged.Clear(); }

private:
    Engine::Routine Teleport(Engine::Ref<Engine::SceneObject> target);
    void ExitFromCutscene();
    void BeginFight();
    void StartTide();
    void SpawnNPCsTide();
    void SpawnNpc(int slot, Engine::Vec3 offset = {});
    void SetBeatingWaveState(BeatingWaveState state);

    static inline Engine::Ref<WaveManager> instance;
    Engine::Ref<Wave> currentWave;
    int tidesCount = 0;
    int currentTideNumber = 0;
    BeatingWaveState currentBeatingWaveState = BeatingWaveState::Process;
    float time = 0.0f;
    /// The members of this tide; empty where the player has killed one.
    std::vector<Engine::Ref<Enemy::BaseStatusNPC>> npcs;
};

}  // namespace Game::NPCsWave
