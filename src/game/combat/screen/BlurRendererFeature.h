#pragma once

#include "game/combat/screen/BlurRenderPass.h"
#include "packages/effects/RenderFeature.h"

/// Queues the blur pass while a volume asks for blur.
class BlurRendererFeature : public Effects::RenderFeature {
public:
    void Create() override;
    void SetupRenderPasses(Effects::PassQueue& queue) override;
    void AddRenderPasses(Effects::PassQueue& queue) override;

private:
    BlurRenderPass blurRenderPass;
    bool setup = false;
};
