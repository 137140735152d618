/*
 * Looks a singleton up inside the scene callback, before it has woken, and checks that the
 * instance still outlives the load of a second scene.
 */
#include "engine/core/Scene.h"
#include "game/foundation/singletons/PersistentSingleton.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

struct Keeper : OmbrixEngine::Core::PersistentSingleton<Keeper> {};

using Singletons = Testing::EngineTest;

TEST_F(Singletons, OneFoundBeforeItWakesStillSurvivesALoad) {
    Scenes::Register("First", [] {
        SceneObject::Create()->AddComponent<Keeper>();
        EXPECT_FALSE(Keeper::Instance()->HasWoken());
    });
    Scenes::Register("Second", [] {});
    for (const char* scene : {"First", "Second"}) {
        Scenes::Load(scene);
        // Frames must pass between the loads.
        RunFrames(2);
    }
    EXPECT_TRUE(Keeper::InstanceRaw());
}

}  // namespace
