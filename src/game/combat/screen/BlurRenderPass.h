#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/render/Picture.h"
#include "packages/effects/RenderFeature.h"

class BlurSettings;

/// Blurs the main camera's picture before post-processing.
class BlurRenderPass : public Effects::RenderPass {
public:
    /// Whether there is anything to blur this frame.
    bool Setup();
    void Execute(Engine::Picture& picture) override;

private:
    Engine::Ref<Engine::Material> material;
    Engine::Ref<BlurSettings> blurSettings;
};
