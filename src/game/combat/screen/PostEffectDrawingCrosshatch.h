#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Game::PostEffect {

/// Redraws the picture of its camera as crosshatching.
class PostEffectDrawingCrosshatch : public Engine::Component {
public:
    static inline float ChangeWidth = 0.0f;  ///< The width that all such filters take.

    Engine::Ref<Engine::Shader> ScShader;
    float Width = 2.0f;

    void EachFrame() override;

private:
    float timeX = 1.0f;
    Engine::Ref<Engine::Material> scMaterial;
};

}  // namespace Game::PostEffect
