#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "game/quests/rewards/UniversalReward.h"

namespace Game::Enemy {
class BaseStatusNPC;
}  // namespace Game::Enemy

namespace Game::NPCsWave {

/// The reward for finishing within a time.
struct WaveReward {
    float time = 0.0f;  ///< Seconds.
    GlobalComponent::Qwest::UniversalReward reward;

    bool operator<(const WaveReward& other) const { return time < other.time; }
};

/// One attack wave: where it is fought, who comes in each tide, and what it pays.
class Wave : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> targetPosition;
    std::vector<Engine::Ref<Enemy::BaseStatusNPC>> npcs;  ///< One template per member of a tide.
    int tides = 0;
    std::vector<WaveReward> rewards;
    int maxDistance = 0;  ///< Metres that the player may stray.

    Engine::Ref<Engine::SceneObject> GetStartPoint() const { return targetPosition; }
    const std::vector<Engine::Ref<Enemy::BaseStatusNPC>>& GetNpcs() const { return npcs; }
    int Tides() const { return tides; }
    int MaxDistance() const { return maxDistance; }
    GlobalComponent::Qwest::UniversalReward GetReward(float time);
};

}  // namespace Game::NPCsWave
