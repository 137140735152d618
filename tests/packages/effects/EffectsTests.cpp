/*
 * Draws small scenes and samples colours at world positions to check outlines, screen effects and
 * the queue of render passes.
 */
#include "packages/effects/Outline.h"
#include "packages/effects/PostProcessing.h"
#include "packages/effects/RenderFeature.h"
#include "packages/effects/Volume.h"
#include "support/DrawingTest.h"

namespace {

using namespace Engine;
using namespace Effects;
using ScreenEffects = Testing::DrawingTest;

TEST_F(ScreenEffects, OutlinesOnlyTheRimAndOnlyWhileHighlighted) {
    const Ref<OutlineProfile> profile = MakeAsset<OutlineProfile>();
    profile->Style = {.Tint = Color::Green, .Width = 40};
    const Ref<Outline> outline = AddCube({0, 0, 5.5f}, Color::Red)->Object().AddComponent<Outline>();
    outline->LoadProfile(profile);
    for (const bool highlighted : {true, false}) {
        outline->Highlighted = highlighted;
        RunFrames();
        // The cube's front face lies at z = 5 and reaches to x = 0.5. So 0.4 is on the cube and
        // keeps its colour, while 0.65 is beside it, where only the outline can colour the black
        // background.
        EXPECT_COLOR(ColorAt({0.4f, 0, 5}), Color::Red);
        EXPECT_COLOR(ColorAt({0.65f, 0, 5}), highlighted ? Color::Green : Color::Black);
    }
}

TEST_F(ScreenEffects, ApplyOnlyWhileAVolumeIsOn) {
    AddCube({0, 0, 5.5f}, Color::White);
    const Ref<Volume> volume = Spawn<Volume>();
    PostProcessing::Current() = {.BloomIntensity = 3, .BloomThreshold = 0.4f};
    // This point is just off the cube, so any brightness here has spilled over from it.
    EXPECT_GT(ColorAt({0.62f, 0, 5}).r, 0.1f);
    PostProcessing::Current() = {.VignetteBlink = 1};
    EXPECT_COLOR(ColorAt({0, 0, 5}), Color::Black);
    // The blink setting stays in force; turning off the volume alone must bring the white back.
    volume->SetEnabled(false);
    EXPECT_COLOR(ColorAt({0, 0, 5}), Color::White);
}

struct CountingPass : RenderPass {
    int Runs = 0;

    void Execute(Picture&) override { ++Runs; }
};

struct CountingFeature : RenderFeature {
    CountingPass Pass;

    void Create() override {}
    // Both hooks queue the same pass object, so counting its runs shows whether the duplicate was
    // dropped.
    void SetupRenderPasses(PassQueue& queue) override { queue.Enqueue(Pass); }
    void AddRenderPasses(PassQueue& queue) override { queue.Enqueue(Pass); }
};

TEST_F(ScreenEffects, RunAPassOnceThoughItIsQueuedTwice) {
    const Ref<CountingFeature> feature = MakeAsset<CountingFeature>();
    RunFrames();
    Graphics::DrawNow();
    EXPECT_EQ(feature->Pass.Runs, 1);
}

}  // namespace
