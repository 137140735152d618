#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace UiEffects {
class Attractor;
}  // namespace UiEffects

/// A pickup that trades a video for money.
class WatchToCollectCash : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Sprite>> price;  ///< One picture for each amount.
    std::vector<int> priceValue;
    Engine::Ref<Engine::SceneObject> AttractorGO;
    Engine::Ref<Engine::ParticleEmitter> frameText;

    void WhenEnabled() override;
    void WhenTriggerEnters(Engine::Ref<Engine::Collider> other) override;

private:
    void BurstCoins();
    void OnAttractor();
    static Engine::Vec2 WorldToLocal(Engine::Vec3 point, Engine::Vec2 hudSize);

    int index = 0;
    Engine::Ref<UiEffects::Attractor> Attractor;
    bool firstClaim = false;
};
