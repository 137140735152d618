/*
 * Queues the blur pass only when its Setup succeeded, since the pass can't run without settings
 * and material.
 */
#include "game/combat/screen/BlurRendererFeature.h"

void BlurRendererFeature::Create() {
    blurRenderPass = {};
    SetAssetName("Blur");
}

void BlurRendererFeature::SetupRenderPasses(Effects::PassQueue& queue) {
    setup = blurRenderPass.Setup();
    AddRenderPasses(queue);
}

void BlurRendererFeature::AddRenderPasses(Effects::PassQueue& queue) {
    if (setup) queue.Enqueue(blurRenderPass);
}
