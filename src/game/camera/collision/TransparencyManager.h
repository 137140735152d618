#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Containers.h"

namespace Game::Character::CollisionSystem {

/// Fades objects that block the view, and brings them back when they no longer do.
class TransparencyManager : public Engine::Component {
public:
    static constexpr float fadeoutTimerMax = 0.1f;  ///< Seconds without a report before an object comes back.

    float TransparencyMax = 0.5f;      ///< The alpha of a faded object.
    float TransparencyFadeOut = 0.2f;  ///< Seconds, on the way back.
    float TransparencyFadeIn = 0.1f;   ///< Seconds.

    static Engine::Ref<TransparencyManager> Instance();

    /// Reports that the object is in the way in this step.
    void UpdateObject(Engine::Ref<Engine::SceneObject> blocker);
    static float GetAlpha(Engine::Ref<Engine::SceneObject> target);
    static void SetAlpha(Engine::Ref<Engine::SceneObject> target, float alpha);

    void WhenAwake() override;
    void EachFrame() override;
    void WhenQuitting() override;
    void WhenDestroyed() override;

private:
    struct TransObject {
        Engine::Ref<Engine::Material> material;  ///< Kept so that it is restored even when the object has gone.
        float originalAlpha = 1.0f;
        bool fadeIn = true;
        float fadeoutTimer = 0.0f;
    };

    /// True once the object is back at its own alpha.
    bool Fade(Engine::Ref<Engine::SceneObject> blocker, TransObject& state);
    void RestoreAll();

    static inline Engine::Ref<TransparencyManager> instance;

    float fadeVelocity = 0.0f;
    Engine::OrderedMap<Engine::Ref<Engine::SceneObject>, TransObject> objects;
};

}  // namespace Game::Character::CollisionSystem
