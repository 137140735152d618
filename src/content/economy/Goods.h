#pragma once

#include <stdexcept>
#include <string>

#include "content/combat/Weapons.h"
#include "content/ui_kit/Icons.h"
#include "engine/core/SceneObject.h"
#include "game/economy/items/GameItem.h"
#include "game/economy/items/ItemsManager.h"

// The builders of the catalogue's entries. Saves name items by their ids, so those never change.
namespace Content {

/// An entry that is priced in money, on a new child of the catalogue.
template <class Item>
Engine::Ref<Item> AddItem(Engine::SceneObject& parent, int id, Game::Items::ItemsTypes type, const std::string& name,
                          int price) {
    // Saves know an entry by its id alone, so a second entry under the same one would take the first one's place.
    const auto catalogue = parent.GetComponentInParent<Game::Items::ItemsManager>(Engine::Inactive::Include);
    for (const auto& entry : catalogue->GetComponentsInChildren<Game::Items::GameItem>(Engine::Inactive::Include)) {
        if (entry->ID == id)
            throw std::logic_error("The shop id " + std::to_string(id) + " of \"" + name + "\" is taken by \"" +
                                   entry->ShopVariables.Name + "\": give it a free one");
    }
    const auto item = parent.AddChild(name)->AddComponent<Item>();
    item->ID = id;
    item->Type = type;
    item->ShopVariables.Name = name;
    item->ShopVariables.price = price;
    return item;
}

/// A tab of the store behind the pause menu: the goods added under the returned object are the tab's.
Engine::SceneObject& AddDivision(Engine::SceneObject& parent, int id, Game::Items::ItemsTypes type,
                                 const std::string& name, Ui::Icon icon);

void AddClothes(Engine::SceneObject& catalogue);
void AddVehiclesForSale(Engine::SceneObject& catalogue);

/// Gives the entry a preview of the model, which the dummy of the store's room holds as the hero holds the weapon
/// `heldAs`, and a lens that frames it in the shop room. A gun carries the place of his left hand on it. The preview
/// stands centred on its own place, where the shop room puts it down, and the dummy's hand takes it at its grip.
void ExhibitWeapon(Game::Items::GameItem& item, Engine::Ref<Engine::SceneObject> model, WeaponId heldAs);

}  // namespace Content
