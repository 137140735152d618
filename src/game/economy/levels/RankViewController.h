#pragma once

#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Game::Character {
class PlayerInfoManager;
}

namespace Game::Shop {
class ShopItem;
class ShopManager;
}  // namespace Game::Shop

namespace Game::UI {

class GameItemView;
class VipLevelView;

/// What the panels that sell levels and VIP levels have in common.
class RankViewController : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> m_VipRaisePanel;
    Engine::Ref<Engine::SceneObject> m_VipMaxPanel;
    Engine::Ref<Engine::SceneObject> m_UpgradeButtonHolder;
    Engine::Ref<Engine::Gui::Button> m_UpgradeButton;
    Engine::Ref<Engine::Gui::Label> m_UpgradeCostLabel;
    std::string m_GemIconId;  ///< Markup written after a price in gems.
    std::string m_MoneyIconId;
    Engine::Ref<VipLevelView> m_CurrentVipView;
    Engine::Ref<VipLevelView> m_NextVipView;
    Engine::Ref<VipLevelView> m_AfterNextVipView;
    Engine::Ref<GameItemView> m_GameItemViewObject;

    virtual void Init();
    virtual bool IsInitialized() const;
    virtual void SetupViews() = 0;
    virtual void FillVipView(Engine::Ref<VipLevelView> view, int level);
    virtual void Upgrade() = 0;

    void WhenEnabled() override;
    void WhenDisabled() override;

protected:
    /// Switches between the offer and the notice that the top is reached, and tells whether there is an offer.
    bool ShowOfferBelow(int level, int max);
    void ShowCost(int cost, bool inGems, bool affordable);
    void ShowLevels(int level, int max);
    void ShowUnlocks(const std::vector<Engine::Ref<Shop::ShopItem>>& unlocked);

    Engine::Ref<Character::PlayerInfoManager> m_PlayerInfoManager;
    Engine::Ref<Shop::ShopManager> m_ShopManager;
};

}  // namespace Game::UI
