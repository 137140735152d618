#pragma once

#include <string>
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
    /// Pays what was claimed, once. Content binds it to the arrival of the coins.
    void ClaimReward();
    /// Pays at once, with no advertisement, what is on show or on its way: the success is saved, and cannot come again.
    void SettleUp();

private:
    /// Money that has been claimed, and waits for the coins to arrive.
    struct Payment {
        int amount = 0;
        bool doubled = false;
    };

    bool IsShown() const;
    void OweRows(int factor);
    void PayOwed();
    void ShowRows(const std::string& title, std::vector<RewardInfo> rows);
    void Accept(int factor, Engine::Ref<Engine::SceneObject> button, Engine::Ref<Engine::Component> moneyDisplay);

    std::vector<Payment> owed;
    bool awaitsCoins = false;
    std::vector<RewardInfo> _rewardInfos;
};

}  // namespace Kr::Scripts
