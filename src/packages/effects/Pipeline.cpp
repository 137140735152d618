/*
 * Hooks into the main camera's drawn picture and runs there, in turn, the early passes, the
 * built-in effects if a volume is enabled, and the late passes. The queue is rebuilt for each
 * picture from the features that still exist.
 */
#include "packages/effects/Pipeline.h"

#include "engine/render/Camera.h"
#include "packages/effects/PostProcessing.h"
#include "packages/effects/Volume.h"

namespace Effects {

using namespace Engine;

void Pipeline::Start() {
    static bool started = false;
    // Volumes and features both call this; a second listener would process each picture twice.
    if (!std::exchange(started, true)) Camera::MainPictureDrawn().Add(&Pipeline::Process);
}

void Pipeline::Add(Ref<RenderFeature> feature) {
    Start();
    Features().push_back(feature);
}

std::vector<Ref<RenderFeature>>& Pipeline::Features() {
    static std::vector<Ref<RenderFeature>> features;
    return features;
}

void Pipeline::Process(Picture& picture) {
    std::erase_if(Features(), [](const Ref<RenderFeature>& feature) { return !feature; });
    PassQueue passes;
    for (const Ref<RenderFeature>& feature : Features()) {
        feature->SetupRenderPasses(passes);
        feature->AddRenderPasses(passes);
    }
    passes.Run(PassMoment::BeforePostProcessing, picture);
    if (Volume::AnyEnabled()) PostProcessing::Current().ApplyTo(picture);
    passes.Run(PassMoment::AfterPostProcessing, picture);
}

}  // namespace Effects
