/*
 * Pairs a blend space and its speed with the layers that show them, and is steered while playing
 * through SetVector2.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "game/player/animation/BaseAnimationController.h"

namespace Engine {
class BlendSpace;
}

namespace Motion {
class BlendSpaceLayers;
}

namespace Kr::Scripts {

/// Holds the masked bones in a blend space.
class KinexBlendSpaceAnimation : public BaseAnimationController<KinexBlendSpaceAnimation> {
public:
    Engine::Ref<Engine::BlendSpace> blendSpace;
    // Written to the blend space by Init and Play, so a change made while playing shows at the
    // next Play.
    float speed = 1.0f;

    void Init(Engine::Ref<Engine::SceneObject> character) override;
    void Play() override;
    void Stop() override;
    void SetVector2(Engine::Vec2 value) override;

private:
    void CloneData(KinexBlendSpaceAnimation& clone) const override;

    // Null until Init. Stop and SetVector2 do nothing until then, but Play needs it.
    Engine::Ref<Motion::BlendSpaceLayers> layers;
};

}  // namespace Kr::Scripts
