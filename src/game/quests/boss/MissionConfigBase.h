/*
 * Holds the data of a boss mission: its texts, places, boss, arena and rewards, together with a
 * count of wins. The count is not part of the set data but is loaded from the preferences when the
 * asset is enabled. MissionManager reads the data to run the fight and raises the count after a
 * win.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Asset.h"
#include "game/quests/boss/MissionPoint.h"

namespace Game::MiniMap {
class MarkMiniMapConfig;
}  // namespace Game::MiniMap

namespace Game::Mission::Boss {
class BossManager;
}  // namespace Game::Mission::Boss

namespace Game::Mission {

class MissionReward;

/// Describes one boss mission.
class MissionConfigBase : public Engine::Asset {
public:
    // Must differ between missions, or they would share one count; changing it leaves the saved
    // count behind.
    std::string missionId;  ///< Also the key of its count of wins.
    std::string title;
    std::string definition;
    std::string objective;
    Engine::Ref<Engine::Sprite> icon;
    std::string sceneName;  ///< The arena.
    // Setup places the mission's mark and trigger here, using the position and not the rotation.
    MissionPoint startPosition;
    MissionPoint teleportPosition;
    MissionPoint exitPosition;
    MissionPoint bossSpawnPosition;
    Engine::Ref<Game::Mission::Boss::BossManager> bossObject;
    Engine::Ref<Game::MiniMap::MarkMiniMapConfig> m_MarkMapConfig;
    // Paid in list order, one second apart, so a longer list delays the return to the city.
    std::vector<Engine::Ref<MissionReward>> m_RewardList;
    std::vector<MissionPoint> m_LevelPoints;

    const std::string& Title() const { return title; }
    const std::string& Definition() const { return definition; }
    const std::string& Objective() const { return objective; }
    const std::string& SceneName() const { return sceneName; }
    Engine::Ref<Engine::Sprite> Icon() const { return icon; }
    MissionPoint StartPosition() const { return startPosition; }
    MissionPoint TeleportPosition() const { return teleportPosition; }
    MissionPoint ExitPosition() const { return exitPosition; }
    MissionPoint BossSpawnPosition() const { return bossSpawnPosition; }
    Engine::Ref<Game::Mission::Boss::BossManager> BossObject() const { return bossObject; }
    Engine::Ref<Game::MiniMap::MarkMiniMapConfig> MarkMapConfig() const { return m_MarkMapConfig; }
    int CompleteCount() const { return completeCount; }
    // Changes the count in memory; Save has to follow for it to last.
    void SetCompleteCount(int value) { completeCount = value; }

    void Load();
    void Save();
    void IncreaseComleteCount();
    void SetId() {}

    void WhenEnabled() override { Load(); }

private:
    int completeCount = 0;
};

/// A mission that is one fight.
class SimpleMission : public MissionConfigBase {};

}  // namespace Game::Mission
