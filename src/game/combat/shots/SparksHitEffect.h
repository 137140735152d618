#pragma once

#include "engine/core/Ref.h"
#include "game/combat/shots/BaseHitEffect.h"

namespace Game::Character::Extras {

/// The burst that a hit on metal shows.
class SparksHitEffect : public BaseHitEffect {
public:
    static Engine::Ref<SparksHitEffect> Instance() { return instance; }
    void WhenAwake() override { instance = this; }

private:
    static inline Engine::Ref<SparksHitEffect> instance;
};

}  // namespace Game::Character::Extras
