#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace Game::GlobalComponent::Qwest {
class Qwest;
}  // namespace Game::GlobalComponent::Qwest

namespace Game::NPCsWave {

/// Asks the player before a quest starts an attack wave.
class QuestToWaveAdapter : public Engine::Component {
public:
    std::string displayText = "Are you sure you want to start the quest?";
    int delayTime = 10;  ///< Seconds.

    /// Throws when no adapter has woken.
    static Engine::Ref<QuestToWaveAdapter> Instance();

    void InitQuest(int waveNumber, std::shared_ptr<GlobalComponent::Qwest::Qwest> qwest);

    void WhenAwake() override { instance = this; }

private:
    Engine::Routine Ask(int waveNumber, std::shared_ptr<GlobalComponent::Qwest::Qwest> qwest);
    /// Takes a declined quest off the map for a while.
    Engine::Routine Timer(int seconds, std::shared_ptr<GlobalComponent::Qwest::Qwest> qwest);

    static inline Engine::Ref<QuestToWaveAdapter> instance;
};

}  // namespace Game::NPCsWave
