#pragma once

#include <vector>

#include "game/economy/levels/RankViewController.h"

namespace Game::Items {
class GameItemBonus;
}

namespace Game::UI {

class VipLevelView;

/// Sells the next VIP level.
class VipViewController : public RankViewController {
public:
    std::vector<Engine::Ref<Items::GameItemBonus>> m_VipsGameItems;  ///< By VIP level, from 0 to the highest.

    void SetupViews() override;
    void FillVipView(Engine::Ref<VipLevelView> view, int level) override;
    void Upgrade() override;
};

}  // namespace Game::UI
