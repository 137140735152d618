/*
 * Times a frame over ten thousand components that override the per-frame hook, and the copying of
 * a template of forty objects.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/Frame.h"

using namespace Engine;

namespace {

struct Counter : Component {
    Ref<SceneObject> Neighbour;
    int Frames = 0;

    void EachFrame() override { ++Frames; }
};

void FrameOfTenThousandHooks(benchmark::State& state) {
    const auto root = SceneObject::Create();
    for (int i = 0; i < 10'000; ++i) root->AddChild("Counter")->AddComponent<Counter>();
    for (auto _ : state) Frame::Run(1.0f / 60);
    DestroyNow(root);
}
BENCHMARK(FrameOfTenThousandHooks)->Unit(benchmark::kMillisecond);

void CopyOfFortyObjects(benchmark::State& state) {
    const auto model = SceneObject::CreateTemplate("Model");
    // Counts from 1, since the model itself is the fortieth object. Each part refers back to the
    // model.
    for (int i = 1; i < 40; ++i) model->AddChild("Part")->AddComponent<Counter>()->Neighbour = model;
    for (auto _ : state) {
        const auto copy = Instantiate(model);
        // Clearing the copy away is left out of the time, which covers the copying alone.
        state.PauseTiming();
        DestroyNow(copy);
        Frame::Run(1.0f / 60);
        state.ResumeTiming();
    }
}
BENCHMARK(CopyOfFortyObjects)->Unit(benchmark::kMicrosecond);

}  // namespace
