#pragma once

#include <vector>

#include "game/economy/items/GameItem.h"

class GameItemSkin;

namespace Game::Items {

/// A super power that sits in an active or a passive slot.
class GameItemAbility : public GameItem {
public:
    std::vector<Engine::Ref<GameItemSkin>> RelatedSkins;
    bool IsActive = false;  ///< An active power rather than a passive one.

    virtual void Enable() {}
    virtual void Disable() {}
    bool SameParametrWithOther(const ItemParameters& /*parametrs*/) const override { return true; }
};

}  // namespace Game::Items
