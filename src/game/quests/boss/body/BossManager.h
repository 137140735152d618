#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/quests/boss/MissionPoint.h"

namespace Game::Mission::Boss {

class BossHitEntity;
class BossShooting;
class HitEntityConfig;
class StateController;

/// The root of a boss, which joins its parts.
class BossManager : public Engine::Component {
public:
    Engine::Ref<BossShooting> m_Shooting;
    Engine::Ref<BossHitEntity> m_HitEntity;
    Engine::Ref<StateController> m_StateController;
    Engine::Ref<HitEntityConfig> m_HitEntityConfig;
    std::vector<Game::Mission::MissionPoint> m_WayPoints;

    void Setup(const std::vector<MissionPoint>& wayPoints);
    /// Health, 0 to 1.
    float GetHpStatus() const;
};

}  // namespace Game::Mission::Boss
