/*
 * Checks three ways of saving work in the city: shadows switched by distance, pooled objects that
 * come and go with sight, and crowds that copy one animated figure. Each keeps state between
 * calls: the current band, the borrowed object, the slot in a group. The tests therefore repeat or
 * undo a step and look whether that state still holds.
 */
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/city/culling/CullActions.h"
#include "game/city/lod/CameraLOD.h"
#include "game/city/lod/LOD.h"
#include "game/city/lod/LODActions.h"
#include "game/city/optimizer/AnimationGroup.h"
#include "game/city/optimizer/AnimationGroupProxy.h"
#include "game/city/optimizer/Optimizer.h"
#include "game/city/optimizer/OptimizerManager.h"
#include "game/foundation/pool/PoolManager.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using namespace Culvane;
using Optimizing = Testing::EngineTest;

TEST_F(Optimizing, BandsSwitchShadowsByDistanceWithoutACullingGroup) {
    // Tagged while it is being spawned, so that it already counts as the main camera when the
    // components that follow are added.
    const auto camera = Spawn<Camera>([](Camera& added) { added.Object().SetTag(Camera::MainTag); });
    camera->Object().AddComponent<LOD::CameraLOD>();
    Spawn<LOD::OptimizerManager>();
    const auto renderer = Spawn<MeshRenderer>();
    renderer->Object().AddComponent<Optimizer>();
    renderer->Object().AddComponent<LOD::LOD>([&](LOD::LOD& lod) {
        // One limit makes two bands. The distances tried below place it between 29 and 31 from the
        // camera, which stays at the origin.
        lod.lodRange = {0.3f};
        lod.lods.resize(2);
        // Only the far band has an action. Going back to the near band must undo it, as nothing
        // there switches shadows on.
        lod.lods[1]._actions.emplace_back()._action.Emplace<LOD::LODEnableShadow>()._renderers = {renderer};
    });

    // Near, far and near again, so both directions of the change are covered.
    for (const auto& [distance, shadows] :
         {std::pair{29.0f, ShadowCasting::On}, {31.0f, ShadowCasting::Off}, {5.0f, ShadowCasting::On}}) {
        renderer->Object().SetPosition({0, 0, distance});
        RunFrames(3);
        EXPECT_EQ(renderer->Shadows, shadows) << distance;
    }
    DestroyNow(renderer->Object());
}

TEST_F(Optimizing, RepeatedSightingsBorrowAndReturnOneObject) {
    const auto pool = Spawn<Game::GlobalComponent::PoolManager>();
    Cull::SpawnPoolObject action;
    action.prefab = SceneObject::CreateTemplate("Bench");
    action.parent = SceneObject::Create();
    action.OnVisible();
    // The second sighting must not borrow again, or the first object would lose its owner and stay
    // out of the pool.
    action.OnVisible();
    ASSERT_EQ(action.parent->ChildCount(), 1);

    action.OnInvisible();
    // The bench is back in the pool and may be lent to others. Two are taken, so the check does
    // not hang on which copy comes out first.
    const auto usedElsewhere = pool->GetFromPool(action.prefab), another = pool->GetFromPool(action.prefab);
    // The action has nothing left to return. If it still remembered the bench, it would switch off
    // one that somebody else is using.
    action.OnInvisible();
    EXPECT_TRUE(usedElsewhere->IsActive() && another->IsActive());
}

TEST_F(Optimizing, FollowersKeepTheirSlotsWhenOneLeavesAndAFullGroupRefuses) {
    const AnimationGroupKey key{"Crowd", MakeAsset<Avatar>()};
    key.avatar->BoneNames[0] = "hips";
    const auto person = [&] {
        const auto object = SceneObject::Create();
        // The child bears the bone name given to the avatar, which ties the figure's transform to
        // it.
        object->AddChild("hips");
        object->AddComponent<Animator>()->SetAvatar(key.avatar);
        return object;
    };
    const auto follower = [&] {
        const auto object = person();
        object->AddComponent<AnimationGroup>()->key = key;
        // A frame after each follower lets them join one at a time, so the third is the one that
        // finds the group full.
        RunFrames();
        return object;
    };
    const auto source = person();
    source->AddComponent<AnimationGroupProxy>([&](AnimationGroupProxy& proxy) {
        proxy.key = key;
        proxy.maxCapitalObject = 2;
        proxy.originAnimator = source->GetComponent<Animator>();
    });
    const auto first = follower(), second = follower(), refused = follower();
    // Refused by a group of two, this one goes on animating itself.
    EXPECT_TRUE(refused->GetComponent<Animator>()->IsEnabled());

    DestroyNow(first);
    // The newcomer gets the place that became free, while the second follower has to keep its own.
    const auto newcomer = follower();
    // Moving the source's bone shows who is copying it.
    source->Child(0)->SetLocalPosition(Vec3::Up);
    RunFrames(5);
    EXPECT_EQ(second->Child(0)->LocalPosition(), Vec3::Up);
    EXPECT_EQ(newcomer->Child(0)->LocalPosition(), Vec3::Up);

    DestroyNow(second);
    // The source goes while the newcomer still follows it. After that the group no longer exists,
    // and joining it gives -1.
    DestroyNow(source);
    EXPECT_EQ(AnimationGroupProxy::AddTransforms(key.id, key.avatar, {refused->Child(0)}), -1);
}

}  // namespace
