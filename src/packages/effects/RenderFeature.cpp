/*
 * Queues passes by address and runs those of one moment in queue order, each to its cleanup before
 * the next starts.
 */
#include "packages/effects/RenderFeature.h"

#include "packages/effects/Pipeline.h"

namespace Effects {

void PassQueue::Enqueue(RenderPass& pass) {
    if (std::ranges::find(passes, &pass) == passes.end()) passes.push_back(&pass);
}

void PassQueue::Run(PassMoment moment, Engine::Picture& picture) const {
    for (RenderPass* pass : passes) {
        if (pass->Moment != moment) continue;
        pass->Configure(picture);
        pass->Execute(picture);
        pass->FrameCleanup();
    }
}

void RenderFeature::WhenEnabled() {
    // Comes before joining, so Create has run when the first picture asks for passes.
    Create();
    Pipeline::Add(this);
}

}  // namespace Effects
