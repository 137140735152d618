#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/combat/kinds/AmmoTypes.h"

namespace Game::Items {
class GameItemAmmo;
}  // namespace Game::Items

namespace Game::Weapons {
class JointAmmoContainer;
}  // namespace Game::Weapons

/// Keeps one reserve for each kind of ammunition.
class AmmoManager : public Engine::Component {
public:
    /// As a quantity: one stack of the ammunition item.
    static constexpr int OneStack = -1;

    static Engine::Ref<AmmoManager> Instance();

    void Init();
    bool HasContainers() const { return !ammoContainers.empty(); }
    Engine::Ref<Game::Weapons::JointAmmoContainer> GetContainer(Game::Weapons::AmmoTypes neededType);
    void CreateContainer(Engine::Ref<Game::Items::GameItemAmmo> incAmmoItem);
    void AddContainer(Engine::Ref<Game::Items::GameItemAmmo> incAmmoItem);
    void AddAmmo(Game::Weapons::AmmoTypes neededType, int quantity = OneStack);
    void UpdateAmmo(Game::Weapons::AmmoTypes neededType);

private:
    static inline Engine::Ref<AmmoManager> instance;
    std::vector<Engine::Ref<Game::Weapons::JointAmmoContainer>> ammoContainers;
    bool inited = false;
};
