#include "content/places/Club.h"
#include "content/quests/Quests.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "game/city/interiors/LocationsManager.h"
#include "game/foundation/pool/PoolManager.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

class SideScenes : public Testing::EngineTest {
protected:
    SideScenes() {
        Spawn<Game::GlobalComponent::PoolManager>();
        Spawn<Game::Locations::LocationsManager>();
        Content::InstallClub();
        Content::InstallBossFights();
    }

    /// The mesh of the scenery object named room, in a visit to the scene.
    Ref<Mesh> MeshOnAVisit(const std::string& scene, const std::string& room) {
        Scenes::Load(scene, LoadMode::Additive);
        RunFrames(2);
        const Ref<SceneObject> found = SceneObject::Find(room);
        EXPECT_TRUE(found) << scene;
        const Ref<Mesh> mesh = found ? found->GetComponent<MeshRenderer>()->Mesh : nullptr;
        Scenes::UnloadAsync(scene);
        RunFrames(2);
        return mesh;
    }
};

// Each visit builds the scene again; what it looks like must not be made again and kept for good each time.
TEST_F(SideScenes, AVisitAgainReusesTheMeshOfTheRoom) {
    for (const auto& [scene, room] :
         {std::pair("ClubInterior", "Club/Room"), {"ClubVenue", "Club/Room"}, {"ForemanYard", "Foreman's yard/Yard"}}) {
        const Ref<Mesh> first = MeshOnAVisit(scene, room);
        ASSERT_TRUE(first) << scene;
        EXPECT_TRUE(MeshOnAVisit(scene, room) == first) << scene;
    }
}

}  // namespace
