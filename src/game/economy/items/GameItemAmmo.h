#pragma once

#include "game/combat/kinds/AmmoTypes.h"
#include "game/economy/items/GameItem.h"

class SceneObject;

namespace Game::Items {

/// A stack of one type of ammunition.
class GameItemAmmo : public GameItem {
public:
    Weapons::AmmoTypes AmmoType{};
    Engine::Ref<SceneObject> ammoPrefab;

    void Init() override;
    bool SameParametrWithOther(const ItemParameters& parametrs) const override;
};

}  // namespace Game::Items
