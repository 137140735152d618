#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "game/economy/offers/DataReward.h"

/// The pop-up that shows what the wheel paid.
class RewardPanel : public Engine::Component {
public:
    Engine::Ref<Engine::Gui::Image> RewardImg;
    Engine::Ref<Engine::Gui::Label> RewardValue;
    std::vector<Engine::Ref<Engine::Sprite>> RewardSprites;  ///< By RewardType.

    void SetUpReward(RewardType type, int value);
};
