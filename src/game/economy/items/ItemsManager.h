#pragma once

#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Containers.h"

namespace Game::Character::Stats {
class UpgradeList;
}

namespace Game::Items {

class GameItem;

/// The catalogue: every entry on or below this object, by id.
class ItemsManager : public Engine::Component {
public:
    bool ShowDebug = false;
    std::vector<Engine::Ref<Engine::Sprite>> ssss;
    std::vector<Engine::Ref<GameItem>> items;
    std::vector<Engine::Ref<GameItem>> defaultItems;  ///< Given at every start.
    Engine::Ref<Character::Stats::UpgradeList> playerUpgrades;

    static Engine::Ref<ItemsManager> Instance();

    const Engine::OrderedMap<int, Engine::Ref<GameItem>>& Items() const { return itemsById; }
    const std::vector<Engine::Ref<GameItem>>& AllItems() const { return allItems; }

    /// For debugging: forgets every id.
    void ClearItems() { itemsById.clear(); }

    void Init();
    const Engine::OrderedMap<int, Engine::Ref<GameItem>>& AssembleGameitems();
    bool AddItem(Engine::Ref<GameItem> item);
    int GenerateID(Engine::Ref<GameItem> item);
    void DefaultEquip();
    /// Empty when there is no such entry.
    Engine::Ref<GameItem> GetItem(int id) const;
    Engine::Ref<GameItem> GetItem(const std::string& name) const;

    void WhenAwake() override;

private:
    static inline Engine::Ref<ItemsManager> instance;

    bool inited = false;
    Engine::OrderedMap<int, Engine::Ref<GameItem>> itemsById;
    std::vector<Engine::Ref<GameItem>> allItems;
};

}  // namespace Game::Items
