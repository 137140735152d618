#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/quests/actions/IQuestAction.h"

namespace Effects {
class OutlineProfile;
}  // namespace Effects

namespace Game::Enemy {
class BaseNPC;
}  // namespace Game::Enemy

namespace Markers {
class MarkerSettings;
}  // namespace Markers

namespace Kr::Scripts {

/// Sends waves of enemies at the hero.
class Kr_SpawnEnemy : public IQuestAction {
public:
    struct SpawnWave {
        int delay = 0;                                            ///< Seconds.
        std::vector<Engine::Ref<Game::Enemy::BaseNPC>> queueNpc;  ///< Used in turn.
        float radius = 0.0f;                                      ///< Metres around the hero.
        int countEnemy = 1;
    };

    std::string id;
    std::string parent;  ///< A location's id.
    std::vector<SpawnWave> waves;
    Engine::Ref<Markers::MarkerSettings> settingHud;
    Engine::Ref<Effects::OutlineProfile> highlightEffect;

    void Execute() override;
};

}  // namespace Kr::Scripts
