#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace Game::Character::Extras {

/// Leaves one of several pooled blood effects at a point for a while.
class BloodSFX : public Engine::Component {
public:
    static constexpr float DestructPrefabTime = 5.0f;  ///< Seconds.

    std::vector<Engine::Ref<Engine::SceneObject>> BloodSFXPrefabs;

    void Emit(Engine::Vec3 position);
    static Engine::Ref<BloodSFX> Instance() { return instance; }
    void WhenAwake() override { instance = this; }

private:
    static inline Engine::Ref<BloodSFX> instance;
};

}  // namespace Game::Character::Extras
