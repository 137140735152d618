#pragma once

#include <vector>

#include "engine/Forward.h"
#include "game/economy/items/GameItemSkin.h"
#include "game/player/appearance/ClothesType.h"

namespace Game::Items {
class GameItemAccessory;
}

/// A garment that replaces one part of the hero's model.
class GameItemClothes : public GameItemSkin {
public:
    ClothesType clothesType{};
    std::vector<Engine::Ref<Engine::Material>> SkinMaterials;
    Engine::Ref<Engine::Mesh> SkinMesh;
    std::vector<Engine::Ref<Game::Items::GameItemAccessory>> RelatedAccesories;
    bool HideByDefault = false;
};
