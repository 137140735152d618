/*
 * Times whole engine frames for a crowd of animated figures. One graph, which blends three
 * generated clips by the "Speed" value, serves the animators of all the walkers. The scene is
 * built once before the timed loop; each iteration then gives the walkers a new speed and runs one
 * frame, and the crowd is destroyed after the loop.
 */
#include <benchmark/benchmark.h>

#include "engine/animation/Animator.h"
#include "engine/animation/ClipBuilder.h"
#include "engine/core/Frame.h"

using namespace Engine;

namespace {

constexpr int CrowdSize = 40;
constexpr int BonesInALimb = 4;
constexpr float FrameTime = 1.0f / 60;

std::string BoneName(int index) {
    return "bone" + std::to_string(index);
}

/// Turns and places every bone, as the clips of people do.
Ref<AnimationClip> Gait(float speed, float seconds) {
    ClipBuilder clip("Gait", seconds);
    for (int bone = 0; bone < HumanBoneCount; ++bone) {
        clip.Place(0, BoneName(bone), {0, 0.2f, 0});
        clip.Rotate(0, BoneName(bone), {-20, 0, 0}).Rotate(seconds / 2, BoneName(bone), {20, 5, 0});
    }
    return clip.Loop().Travel({0, 0, speed}).Build();
}

Ref<Animator> AddWalker(Ref<SceneObject> crowd, Ref<AnimationGraph> graph) {
    const Ref<SceneObject> model = crowd->AddChild("Walker");
    const Ref<SceneObject> hips = model->AddChild(BoneName(0));
    Ref<SceneObject> parent;
    // Bones hang in chains from the hips: 1, 5, 9 and so on leave a remainder of 1 and start a new
    // chain, while 2, 3 and 4 each hang from the bone before. Bone 1 takes the hips, so the empty
    // parent is never used.
    for (int bone = 1; bone < HumanBoneCount; ++bone) {
        parent = (bone % BonesInALimb == 1 ? hips : parent)->AddChild(BoneName(bone));
    }
    return model->AddComponent<Animator>([&](Animator& animator) {
        animator.SetGraph(graph);
        animator.ApplyRootMotion = true;
    });
}

/// A frame of 40 people who each mix two gaits at a changing speed, and move by root motion.
void AnimatedCrowd(benchmark::State& state) {
    const auto graph = MakeAsset<AnimationGraph>();
    graph->AddLayer().Blend("Move", BlendSpace::ByVelocity({Gait(0, 4), Gait(1.5f, 0.9f), Gait(4.5f, 0.66f)}), {},
                            "Speed");
    const Ref<SceneObject> crowd = SceneObject::Create("Crowd");
    std::vector<Ref<Animator>> walkers;
    for (int i = 0; i < CrowdSize; ++i) walkers.push_back(AddWalker(crowd, graph));

    float time = 0;
    for ([[maybe_unused]] auto frame : state) {
        time += FrameTime;
        // The sine keeps the speed between 1 and 3.
        for (const Ref<Animator>& walker : walkers) walker->SetFloat("Speed", 2 + std::sin(time));
        Frame::Run(FrameTime);
    }
    DestroyNow(crowd);
}

BENCHMARK(AnimatedCrowd)->Unit(benchmark::kMillisecond);

}  // namespace
