#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Game::Character {
class PlayerInfoManager;
}

namespace Game::Shop {
class ShopManager;
}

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

    virtual void Init() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetupViews() = 0;
    virtual void FillVipView(Engine::Ref<VipLevelView> view, int level) = 0;
    virtual void Upgrade() = 0;

protected:
    Engine::Ref<Character::PlayerInfoManager> m_PlayerInfoManager;
    Engine::Ref<Shop::ShopManager> m_ShopManager;
};

}  // namespace Game::UI
