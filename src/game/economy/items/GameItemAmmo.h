#pragma once

#include "engine/Forward.h"
#include "game/combat/kinds/AmmoTypes.h"
#include "game/economy/items/GameItem.h"

namespace Game::Items {

/// A stack of one type of ammunition.
class GameItemAmmo : public GameItem {
public:
    Weapons::AmmoTypes AmmoType{};
    Engine::Ref<Engine::SceneObject> ammoPrefab;

    void Init() override;
    bool SameParametrWithOther(const ItemParameters& parametrs) const override;
};

}  // namespace Game::Items
