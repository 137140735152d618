#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/economy/offers/DataReward.h"

namespace Game::Items {
class GameItem;
}

class GameItemClothes;
class PlayerEquipmentItemDisplay;
class RewardPanel;

enum class TypeSpinReward { random, unRandom };

/// The lucky wheel. Turned clockwise from rest, it brings six sectors of 60 degrees under the pointer: health kit,
/// money or gems, gems, ammunition, armour, money.
class SpinManager : public Engine::Component {
public:
    float speed = 0.0f;
    bool click = false;  ///< The wheel is spinning freely.
    Engine::Ref<Engine::SceneObject> Wheel;
    Engine::Ref<Engine::SceneObject> BtnSpinMore;
    bool canClick = false;
    DataReward dataReward;
    TypeSpinReward typeSpinReward = TypeSpinReward::random;
    std::vector<Engine::Ref<Game::Items::GameItem>>
        gameItems;  ///< The health kit, the armour plate and the ammunition, in this order.
    std::vector<Engine::Ref<GameItemClothes>> clothes;
    Engine::Ref<RewardPanel> rewardPanel;
    Engine::Ref<PlayerEquipmentItemDisplay> BAButton;
    Engine::Ref<PlayerEquipmentItemDisplay> HPButton;

    void BtnAdsSpinClicked();
    void BtnRewardSpinClicked();
    void GetSpinRating(TypeSpinReward type);
    void ShowPopupReward();
    void ReceiveReward(const DataReward& data);

    void WhenAwake() override;
    void WhenEnabled() override;
    void EachFrame() override;
    void WhenDisabled() override;

private:
    void StartFreeSpin();
    /// Draws the reward, and gives the angle at which the wheel shows it.
    int DrawReward();
    void GiveItem(std::size_t index);
};
