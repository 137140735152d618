/*
 * Checks what cameras, renderers and emitters work out about a scene, without reading a pixel.
 * Points are carried between world, viewport and screen, and renderers are moved in and out of
 * view while a component notes what it is told. The remaining tests follow the lifetime of a
 * renderer's own material and the particles of an emitter that is moved between two plays.
 */
#include "engine/render/ParticleEmitter.h"
#include "support/DrawingTest.h"

namespace {

using namespace Engine;
using Sight = Testing::CameraTest;

TEST_F(Sight, ConvertsBetweenWorldAndScreen) {
    camera->FieldOfView = 90;
    // At 90 degrees and a distance of 10, the 200 by 100 screen spans 20 to each side and 10 up.
    // So x = 10 is halfway to the edge, 100 + 50, and y = 5 gives 50 + 25.
    EXPECT_CLOSE(camera->WorldToScreen({10, 5, 10}), Vec3(150, 75, 10), 1e-3f);
    // Behind the camera the division by a negative depth mirrors the point through the centre, so
    // only the sign of z tells it from one in front.
    EXPECT_CLOSE(camera->WorldToViewport({10, 5, -10}), Vec3(0.25f, 0.25f, -10), 1e-4f);

    camera->Object().SetPose({3, 4, 5}, Quat::FromEuler(20, 70, 0));
    for (const bool orthographic : {false, true}) {
        camera->Orthographic = orthographic;
        const Vec3 point = camera->ScreenRay({30, 80}).At(12);
        EXPECT_CLOSE(camera->WorldToScreen(point).WithZ(0), Vec3(30, 80, 0), 0.01f);
        EXPECT_TRUE(camera->Sees({camera->ViewportToWorld({0.99f, 0.01f, 20}), {}}));
        EXPECT_FALSE(camera->Sees({camera->ViewportToWorld({1.01f, 0.5f, 20}), {}}));
    }
}

struct Watcher : Component {
    std::string Heard;

    void WhenBecameVisible() override { Heard += '+'; }
    void WhenBecameInvisible() override { Heard += '-'; }
};

TEST_F(Sight, TellsOfVisibilityWithoutDrawing) {
    const Ref<MeshRenderer> cube = AddCube({0, 0, 5}, Color::Red);
    const Ref<Watcher> watcher = cube->Object().AddComponent<Watcher>();
    for (const float z : {5.0f, 6.0f, -5.0f, 5.0f}) {
        cube->Object().SetPosition({0, 0, z});
        RunFrames();
    }
    EXPECT_FALSE(Instantiate(cube, Vec3(0, 0, -5), Quat{})->IsVisible());
    cube->SetEnabled(false);
    // The move from 5 to 6 adds nothing, since only changes are told. The last minus comes from
    // disabling the renderer, with no frame in between.
    EXPECT_EQ(watcher->Heard, "+-+-");
}

TEST_F(Sight, KeepsARenderersOwnMaterialToItself) {
    const Ref<MeshRenderer> cube = AddCube({}, Color::Red);
    const Ref<Material> shared = cube->SharedMaterial();
    const Ref<Material> own = cube->OwnMaterial();
    own->SetMainColor(Color::Blue);
    EXPECT_TRUE(cube->OwnMaterial() == own);
    DestroyNow(cube);
    RunFrames();
    EXPECT_FALSE(own);
    EXPECT_EQ(shared->MainColor(), Color::Red);
}

TEST_F(Sight, LeavesParticlesWhereAReplayedEmitterMadeThem) {
    const Ref<ParticleEmitter> sparks = Spawn<ParticleEmitter>([](ParticleEmitter& emitter) {
        emitter.PlaysWhenEnabled = emitter.Looping = false;
        emitter.Rate = 0;
        emitter.Burst = 3;
        emitter.Speed = {0, 0};
    });
    for (const float x : {-10.0f, 10.0f}) {
        sparks->Object().SetPosition({x, 0, 0});
        sparks->Play();
    }
    RunFrames();
    // Three from each play: the second must neither clear nor move the first three, hence bounds
    // 20 wide.
    EXPECT_EQ(sparks->ParticleCount(), 6);
    EXPECT_NEAR(sparks->WorldBounds().Size.x, 20, 1);
    RunSeconds(1.1f);
    EXPECT_FALSE(sparks->IsPlaying());
}

}  // namespace
