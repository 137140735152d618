/*
 * Declares a modal pop-up that is opened by Show and closed by Confirm, with the pause held in
 * between.
 */
#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Component.h"

class BonusInfoPrimitive;

namespace Game::GlobalComponent::Qwest {
struct UniversalReward;
}

namespace Game::GlobalComponent {

/// The pop-up for a completed achievement.
class AchievmentCompleteViewController : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> m_ViewPanel;
    Engine::Ref<Engine::Gui::Image> m_AchieveIcon;
    Engine::Ref<Engine::Gui::Label> m_AchieveName;
    // Emptied at each FillReward, so nothing permanent may be placed under it.
    Engine::Ref<Engine::SceneObject> m_RewardContent;
    // Money and gems have a line each, but a reward uses one of them, as RewardInGems decides.
    Engine::Ref<BonusInfoPrimitive> m_InfoPrimitiveMoneyObject;
    Engine::Ref<BonusInfoPrimitive> m_InfoPrimitiveGemObject;
    Engine::Ref<BonusInfoPrimitive> m_InfoPrimitiveItemObject;
    Engine::Ref<BonusInfoPrimitive> m_InfoPrimitiveEXPObject;

    void Show(Engine::Ref<Engine::Sprite> achievIcon, const std::string& achievmentName,
              const Qwest::UniversalReward& reward);
    void Confirm();
    void Pause(bool pause);
    void ActivateIcon(bool value);
    void ActivatePanel(bool value);
    void FillReward(const Qwest::UniversalReward& reward);

    void EachFrame() override;

private:
    // True from Show until Confirm; EachFrame reads it to keep the game paused.
    bool timeWasFreezed = false;
};

}  // namespace Game::GlobalComponent
