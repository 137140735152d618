#pragma once

#include <variant>
#include <vector>

#include "engine/core/Component.h"
#include "game/combat/kinds/AmmoTypes.h"
#include "game/economy/items/BonusTypes.h"
#include "game/economy/items/ItemsTypes.h"
#include "game/economy/items/PreviewVariables.h"
#include "game/economy/items/ShopVariables.h"

namespace Game::Items {

class GameItem;

/// A value that identifies an entry within its kind: a number, a kind, a template, or a pack's own list.
using ItemParameter = std::variant<int, BonusTypes, Weapons::AmmoTypes, Engine::Ref<Engine::Referent>,
                                   const std::vector<Engine::Ref<GameItem>>*>;
using ItemParameters = std::vector<ItemParameter>;

/// An entry of the item catalogue.
class GameItem : public Engine::Component {
public:
    int ID = 0;
    ItemsTypes Type = ItemsTypes::Weapon;
    int levelUnlock = 0;  ///< The player level from which the shop screen sells it.
    Items::ShopVariables ShopVariables;
    Items::PreviewVariables PreviewVariables;
    int countBulletWatch = 120;

    virtual bool CanBeBought() const { return true; }
    virtual bool CanBeEquiped() const { return true; }
    /// Once, when the catalogue is assembled.
    virtual void Init() {}
    /// When the shop selects the entry.
    virtual void UpdateItem() {}
    /// After every gift or purchase.
    virtual void OnBuy() {}
    virtual void OnEquip() {}
    virtual void OnUnequip() {}
    /// Whether the shop keeps an owned count of it.
    virtual bool IsStorageAble() const { return true; }
    virtual bool SameParametrWithOther(const ItemParameters& /*parametrs*/) const { return false; }

protected:
    /// Whether the first parameter is this value.
    static bool StartsWith(const ItemParameters& parameters, const ItemParameter& value) {
        return !parameters.empty() && parameters.front() == value;
    }
};

}  // namespace Game::Items
