#pragma once

#include "engine/core/Component.h"

namespace Game::Items {
class GameItemAmmo;
}  // namespace Game::Items

namespace Game::Weapons {

/// The hero's reserve of one kind of ammunition, shared by all guns that use it.
class JointAmmoContainer : public Engine::Component {
public:
    Engine::Ref<Items::GameItemAmmo> GameItemAmmo;
    int ammoCount = 0;

    int AmmoCount() const { return GetAmmoCount(); }
    void SetAmmoCount(int value) { ammoCount = value; }
    virtual int GetAmmoCount() const { return ammoCount; }

    /// Stores the count with the shop and updates the HUD.
    void SaveAmmo();
    /// Only stores the count.
    void StoreCount();
    /// What the shop has on record.
    int StoredCount() const;
    /// Takes the count from the shop.
    void UpdateAmmo();
};

}  // namespace Game::Weapons
