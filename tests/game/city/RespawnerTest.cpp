#include "game/city/props/ObjectRespawner.h"

#include "game/economy/pickups/PickUp.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/support/InitCounter.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Game::GlobalComponent;

namespace {

struct Respawner : Testing::EngineTest {
    Ref<PoolManager> pool = Spawn<PoolManager>();
    Ref<SceneObject> crate = [] {
        const auto crate = SceneObject::CreateTemplate("Crate");
        crate->AddComponent<Testing::InitCounter>();
        const auto spin = crate->AddChild("Spin");
        crate->AddComponent<Game::PickUps::PickUp>()->RotateCenter = spin;
        return crate;
    }();
    Ref<SceneObject> street = SceneObject::Create("Street");
    Ref<SceneObject> spot = [this] {
        const auto spot = street->AddChild("Spot", {3, 0, 4});
        spot->AddChild("Placeholder");
        spot->SetActive(false);
        return spot;
    }();
    Ref<ObjectRespawner> respawner = spot->AddComponent<ObjectRespawner>([this](ObjectRespawner& added) {
        added.ObjectPrefab = crate;
        added.ObjectType = RespawnedObjectType::Pickup;
        added.RespawnTime = 10;
    });

    /// Switches the spot off and on again, as the stash does when the hero comes back near it.
    void Revisit() {
        spot->SetActive(false);
        spot->SetActive(true);
    }
    std::vector<Ref<Game::PickUps::PickUp>> InUse() const {
        std::vector<Ref<Game::PickUps::PickUp>> found(4);
        found.resize(pool->GetItemInUse(found));
        return found;
    }
};

TEST_F(Respawner, KeepsAReadiedCopyAtItsSpotAndReplacesItOnlyWhenItsTimeHasCome) {
    spot->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(spot->ChildCount(), 0);
    auto kept = InUse();
    ASSERT_EQ(kept.size(), 1u);
    const auto copy = kept.front();
    EXPECT_EQ(copy->Object().Parent(), street);
    EXPECT_CLOSE(copy->Object().Position(), Vec3(3, 0, 4), 1e-4f);
    EXPECT_TRUE(copy->Object().IsActiveInScene());
    // It comes out of the pool made ready, as every copy the pool lends does.
    EXPECT_EQ(copy->GetComponent<Testing::InitCounter>()->Inits, 1);

    // Still there: a visit keeps it and makes no second one.
    Revisit();
    EXPECT_EQ(InUse().size(), 1u);

    // Taken: the spot stays empty for its respawn time.
    copy->TakePickUp();
    EXPECT_TRUE(InUse().empty());
    RunSeconds(9);
    Revisit();
    EXPECT_TRUE(InUse().empty());
    RunSeconds(1.5f);
    Revisit();
    kept = InUse();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept.front()->GetComponent<Testing::InitCounter>()->Inits, kept.front() == copy ? 2 : 1);

    // Gone without being taken, it is back at the next visit.
    pool->ReturnToPool(kept.front());
    Revisit();
    EXPECT_EQ(InUse().size(), 1u);
}

}  // namespace
