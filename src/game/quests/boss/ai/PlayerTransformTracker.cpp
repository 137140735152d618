/*
 * Hands its own object to the shared decision asset, unless that already holds one, so the first
 * tracker enabled wins.
 */
#include "game/quests/boss/ai/PlayerTransformTracker.h"

#include "game/quests/boss/ai/Decision.h"

namespace Game::Mission::Boss {

using namespace Engine;

void PlayerTransformTracker::WhenEnabled() {
    if (m_PlayerTransformDecision->PlayerTransfromIsNull()) m_PlayerTransformDecision->SetPlayerTransform(Object());
}

}  // namespace Game::Mission::Boss
