#pragma once

#include "game/economy/levels/RankViewController.h"

namespace Game::Character::Stats {
class LevelManager;
}

namespace Game::UI {

/// Sells the experience that the next level needs.
class LevelViewController : public RankViewController {
public:
    bool m_InGemCost = false;
    int m_ExpCost = 0;  ///< Per point of experience.

    void Init() override;
    bool IsInitialized() const override;
    void SetupViews() override;
    void Upgrade() override;
    int GetUpgradeCost(int exp) const { return exp * m_ExpCost; }
    bool CanBuyUpgarde(int cost) const;

private:
    Engine::Ref<Character::Stats::LevelManager> m_LevelManager;
};

}  // namespace Game::UI
