#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/render/Picture.h"

namespace Effects {

enum class PassMoment { BeforePostProcessing, AfterPostProcessing };

/// Work on the main camera's picture. Its three steps run in turn, for each picture that it is queued for.
class RenderPass {
public:
    PassMoment Moment = PassMoment::BeforePostProcessing;

    virtual ~RenderPass() = default;

    virtual void Configure(Engine::Picture& /*picture*/) {}
    virtual void Execute(Engine::Picture& picture) = 0;
    virtual void FrameCleanup() {}
};

/// The passes for one picture.
class PassQueue {
public:
    /// A pass that is queued twice runs once.
    void Enqueue(RenderPass& pass);
    void Run(PassMoment moment, Engine::Picture& picture) const;

private:
    std::vector<RenderPass*> passes;
};

/// An addition to the drawing of the main camera. Making the asset installs it, until the asset is destroyed.
class RenderFeature : public Engine::Asset {
public:
    /// Once, before the first picture.
    virtual void Create() = 0;
    /// For each picture, first this and then `AddRenderPasses`.
    virtual void SetupRenderPasses(PassQueue& /*queue*/) {}
    virtual void AddRenderPasses(PassQueue& queue) = 0;

    void WhenEnabled() override;
};

}  // namespace Effects
