#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "game/combat/kinds/WeaponName.h"
#include "game/economy/equipment/Loadout.h"

namespace Game::Weapons {
class Weapon;
class WeaponController;
}  // namespace Game::Weapons

namespace Game::Shop {

/// Holds and stores the current loadout.
class PlayerStoreProfile : public Engine::Component {
public:
    struct WeaponProfile {
        WeaponNameList WeaponName{};
        Engine::Ref<Weapons::Weapon> PlayerWeaponLink;
    };

    static constexpr const char* loadoutSavingKey = "Loadout";
    /// Empty until LoadLoadout has run.
    static inline std::optional<Loadout> CurrentLoadout;

    Engine::Ref<Weapons::WeaponController> weaponController;

    /// Throws before one has woken.
    static Engine::Ref<PlayerStoreProfile> Instance();
    static void SaveLoadout();
    static void LoadLoadout();
    static void ClearLoadout();

    void WhenAwake() override;

private:
    static inline Engine::Ref<PlayerStoreProfile> instance;
};

}  // namespace Game::Shop
