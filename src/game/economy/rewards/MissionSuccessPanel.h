#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "game/economy/rewards/RewardInfo.h"

struct QuestData;

namespace UiEffects {
class ParticleBurst;
}

namespace Kr::Scripts {

class QuestTaxi;
class RewardItemUI;

/// Shows a finished mission's reward and pays it, doubled for a video.
class MissionSuccessPanel : public Engine::Component {
public:
    /// Showings since the game was launched.
    static inline int completeCount = 0;

    Engine::Ref<Engine::Gui::Label> missionName;
    Engine::Ref<Engine::SceneObject> containerReward;
    Engine::Ref<RewardItemUI> rewardTemplate;
    Engine::Ref<UiEffects::ParticleBurst> rewardFX;
    Engine::Ref<Engine::SceneObject> attractor;
    Engine::Ref<Engine::SceneObject> nothank;  ///< The plain claim button.
    Engine::Ref<Engine::SceneObject> btnWatchADS;

    void ShowComplete(const QuestData& quest);
    void ShowQuestTaxiComplete(Engine::Ref<QuestTaxi> quest);
    void Claim();
    void ClaimX2();
    void ClaimReward();

private:
    float factor = 0.0f;
    bool firstClaim = false;  ///< This showing has been paid.
    std::vector<RewardInfo> _rewardInfos;
};

}  // namespace Kr::Scripts
