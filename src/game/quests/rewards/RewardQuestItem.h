/*
 * Holds the labels and images of a reward row, which setData fills from the record it is given.
 */
#pragma once

#include <memory>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/quests/rewards/RewardQuestInfo.h"
#include "game/ui/kit/BaseItem.h"

namespace Kr::Sc {

/// Shows one reward row.
class RewardQuestItem : public OmbrixEngine::UI::BaseItem<std::shared_ptr<Kr::Scripts::RewardQuestInfo>> {
public:
    Engine::Ref<Engine::Gui::Label> rewardCount;
    Engine::Ref<Engine::Gui::Label> nameReward;
    Engine::Ref<Engine::Gui::Image> icon;
    // Money and job points have no item to supply a picture, so their icons are set here.
    Engine::Ref<Engine::Sprite> moneyIcon;
    Engine::Ref<Engine::Sprite> jobPointIcon;

    void setData(std::shared_ptr<Kr::Scripts::RewardQuestInfo> data) override;
};

}  // namespace Kr::Sc
