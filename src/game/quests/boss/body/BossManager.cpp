/*
 * Starts a boss by handing the config to its health and the way points to its AI, and passes on
 * its health fraction.
 */
#include "game/quests/boss/body/BossManager.h"

#include "game/quests/boss/ai/StateController.h"
#include "game/quests/boss/body/BossHitEntity.h"

namespace Game::Mission::Boss {

using namespace Engine;

void BossManager::Setup(const std::vector<MissionPoint>& wayPoints) {
    m_WayPoints = wayPoints;
    m_HitEntity->Setup(m_HitEntityConfig);
    // The AI is given the member, not the parameter, which may not outlive this call.
    m_StateController->SetupAI(true, m_WayPoints);
}

float BossManager::GetHpStatus() const {
    return m_HitEntity->GetHpStatus();
}

}  // namespace Game::Mission::Boss
