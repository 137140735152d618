/*
 * Declares the reward and offer window: scene references set from outside, the two ways to open it
 * and the pause it holds while open.
 */
#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "game/quests/dialog/HeldPause.h"
#include "game/quests/rewards/BuyItemReward.h"
#include "game/quests/rewards/UniversalReward.h"

class BonusInfoPrimitive;

namespace Velmo::CustomizableUI {
class PaletteColor;
}  // namespace Velmo::CustomizableUI

namespace Game::GlobalComponent::Qwest {

/// The window that shows a finished quest's reward or sale offer.
class QwestCompleteViewController : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> m_ViewPanel;
    // Its children are destroyed and rebuilt for each reward or offer.
    Engine::Ref<Engine::SceneObject> m_RewardContent;
    // This and the next four are templates, copied for each row and not shown themselves.
    Engine::Ref<BonusInfoPrimitive> m_InfoPrimitiveMoneyObject;
    Engine::Ref<BonusInfoPrimitive> m_InfoPrimitiveGemObject;
    Engine::Ref<BonusInfoPrimitive> m_InfoPrimitiveItemObject;
    Engine::Ref<BonusInfoPrimitive> m_InfoPrimitiveEXPObject;
    Engine::Ref<BonusInfoPrimitive> m_InfoPrimitiveMessage;
    // May be null for plain rewards, but ShowBuyItemPanel needs it, with a Button on the same
    // object.
    Engine::Ref<Engine::SceneObject> m_BuyButton;
    // Optional: without it the continue button is not tinted.
    Engine::Ref<Engine::Gui::Image> m_ContinueButtonImage;
    Engine::Ref<Velmo::CustomizableUI::PaletteColor> m_BrightButtonColor;
    Engine::Ref<Velmo::CustomizableUI::PaletteColor> m_DimButtonColor;

    void Show(const UniversalReward& reward);
    void ShowBuyItemPanel(const std::string& headerMessage, BuyItemReward reward);
    void FillReward(const UniversalReward& reward);
    // Overwrites the reward's price in place, so pass a copy if the old one matters.
    void ChangeBuyItemRewardPrice(BuyItemReward& reward);
    void Pause(bool value);
    void ActivatePanel(bool value);
    void Confirm();
    void ClearBuyButton();

    void EachFrame() override;

private:
    void Open(Engine::Ref<Velmo::CustomizableUI::PaletteColor> continueColor);

    // Set by Pause and enforced on each frame.
    HeldPause pause;
};

}  // namespace Game::GlobalComponent::Qwest
