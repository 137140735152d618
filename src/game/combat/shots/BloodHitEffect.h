#pragma once

#include "engine/core/Ref.h"
#include "game/combat/shots/BaseHitEffect.h"

namespace Game::Character::Extras {

/// The burst that a hit on flesh shows.
class BloodHitEffect : public BaseHitEffect {
public:
    static Engine::Ref<BloodHitEffect> Instance() { return instance; }
    void WhenAwake() override { instance = this; }

private:
    static inline Engine::Ref<BloodHitEffect> instance;
};

}  // namespace Game::Character::Extras
