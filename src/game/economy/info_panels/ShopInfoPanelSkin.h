#pragma once

#include "engine/Forward.h"
#include "game/economy/info_panels/ExpandableInfoPanel.h"

class StatView;

namespace Game::Character::Stats {
class StatIconList;
}

namespace Game::Items {
class GameItem;
}

namespace Game::Shop {

/// Shows a bar for each stat that a worn item changes.
class ShopInfoPanelSkin : public ExpandableInfoPanel {
public:
    Engine::Ref<StatView> m_StatViewPrefab;
    Engine::Ref<Engine::SceneObject> m_StatViewHolder;
    Engine::Ref<Character::Stats::StatIconList> m_StatDefenitions;

    void ShowInfo(Engine::Ref<Items::GameItem> incItem) override;
};

}  // namespace Game::Shop
