/*
 * Declares the timed reward popup. One timer decides when the popup appears and a separate routine
 * decides when it goes, while the drawn reward is remembered between the draw and the claim.
 */
#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/services/offers/Reward.h"

namespace Game::Items {
class GameItem;
}  // namespace Game::Items

class ItemReward;
class PlayerEquipmentItemDisplay;

/// Offers a random reward for a video at intervals.
class GetRewardInGame : public Engine::Component {
public:
    // Set by ChangeItem and read by the claim, both for the ad placement's name and for the
    // payout.
    Reward m_itemreward{};
    std::vector<Engine::Ref<ItemReward>> itemRewards;
    Engine::Ref<Engine::Gui::Label> textDetail;
    Engine::Ref<Engine::SceneObject> PopupItem;
    float timer = 0.0f;  ///< Seconds until the popup shows.
    Engine::Ref<Game::Items::GameItem> ArmorItem;
    Engine::Ref<Game::Items::GameItem> HealthIteam;
    Engine::Ref<PlayerEquipmentItemDisplay> BAButton;
    Engine::Ref<PlayerEquipmentItemDisplay> HPButton;

    void ChangeItem();
    void OnClickGetReward();
    void Item(Reward reward);
    void FreeItem(Engine::Ref<Game::Items::GameItem> item);
    Engine::Routine Countdown(float time);

    void WhenStarted() override;
    void EachFrame() override;

private:
    float timerShow = 0.0f;
    // The running Countdown, kept so that a new draw can stop it.
    Engine::RoutineHandle closing;
};
