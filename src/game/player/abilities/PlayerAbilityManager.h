#pragma once

#include <array>

#include "engine/core/Ref.h"

class GameItemSkin;

namespace Game::Items {
class GameItemAbility;
}

namespace Game::Character::Superpowers {

/// The slots that hold the hero's active and passive abilities.
class PlayerAbilityManager {
public:
    static std::array<Engine::Ref<Game::Items::GameItemAbility>, 3> ActiveAbilities;
    static std::array<Engine::Ref<Game::Items::GameItemAbility>, 5> PasiveAbilities;

    static void AddAbility(Engine::Ref<Game::Items::GameItemAbility> ability, int slot);
    static void RemoveAbility(Engine::Ref<Game::Items::GameItemAbility> ability);
    static bool IsAbilityAdded(Engine::Ref<Game::Items::GameItemAbility> ability);
    /// -1 when the ability is in no slot.
    static int GetSlotIndex(Engine::Ref<Game::Items::GameItemAbility> ability);
    /// False while an ability other than this one needs the skin.
    static bool SkinCanBeRemoved(Engine::Ref<GameItemSkin> skin, Engine::Ref<Game::Items::GameItemAbility> ability);
    static void SaveAbilities();
    static void LoadAbilities();
    static void EnableEbilities();
};

}  // namespace Game::Character::Superpowers
