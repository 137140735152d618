#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/render/Picture.h"

namespace Game::PostEffect {

/// Redraws the picture of its camera as crosshatching.
class PostEffectDrawingCrosshatch : public Engine::Component, public Engine::IPictureFilter {
public:
    static inline float ChangeWidth = 0.0f;  ///< The width that all such filters take.

    Engine::Ref<Engine::Shader> ScShader;
    float Width = 2.0f;

    void WhenStarted() override;
    void EachFrame() override { Width = ChangeWidth; }
    void WhenDisabled() override;
    void FilterPicture(Engine::Picture& picture) override;

private:
    float timeX = 1.0f;
    Engine::Ref<Engine::Material> scMaterial;
};

}  // namespace Game::PostEffect
