/*
 * Matches an accessory by its model, converted to the reference type that ItemParameter holds.
 */
#include "game/economy/items/GameItemAccessory.h"

using namespace Engine;

namespace Game::Items {

bool GameItemAccessory::SameParametrWithOther(const ItemParameters& parametrs) const {
    return StartsWith(parametrs, Ref<Referent>(ModelPrefab));
}

}  // namespace Game::Items
