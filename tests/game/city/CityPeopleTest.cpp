/*
 * Borrows walkers from the pool and checks that their models are hidden and shown again as they go
 * out of sight and come back, and that a guest without a map stays put. The tests call the culling
 * bridge's Invisible and Visible themselves, so no camera is needed. What hiding does depends on
 * the brain a walker has at that moment, while showing must not.
 */
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LodGroup.h"
#include "game/city/culling/NPCOptimize.h"
#include "game/city/interiors/VisitorHumonoidController.h"
#include "game/city/optimizer/Optimizer.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/npc/body/HumanoidNPC.h"
#include "game/npc/body/SpecificNPCLinks.h"
#include "game/support/HumanoidTemplate.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using Game::Enemy::HumanoidNPC;
using Game::GlobalComponent::PoolManager;
using Kind = Game::Enemy::BaseNPC::NPCControllerType;

/// A body with a detailed model, two model colliders (the first one he stands on) and the brains of the street.
class CityPeople : public Testing::EngineTest {
protected:
    // The template is finished here, before the first Take, because the pool makes its copies from
    // it.
    CityPeople() {
        Spawn<PoolManager>();
        const auto npc = Testing::MakeHumanoidTemplate(body, {Kind::Simple, Kind::Pedestrian});
        npc->RootModel->AddChild("Detail")->AddComponent<LodGroup>();
        for (const char* part : {"Feet", "Chest"})
            npc->SpecificNpcLinks->ModelColliders.push_back(
                npc->RootModel->AddChild(part)->AddComponent<SphereCollider>());
        body->AddComponent<Kr::Scripts::NPCOptimize>();
        body->AddComponent<Culvane::Optimizer>();
    }

    // Lends a copy, so a test's changes leave the template as it is.
    Ref<HumanoidNPC> Take() { return PoolManager::Instance()->GetFromPool<HumanoidNPC>(body); }

    static bool ModelShown(HumanoidNPC& npc) {
        const auto& colliders = npc.SpecificNpcLinks->ModelColliders;
        // Inactive objects are included because hiding switches this one off; a plain search would
        // find nothing to ask. Both parts have to be on for the model to count as shown.
        return npc.RootModel->GetComponentInChildren<LodGroup>(Inactive::Include)->Object().IsActive() &&
               colliders[1]->IsEnabled();
    }

    Ref<SceneObject> body = SceneObject::CreateTemplate("Walker");
};

TEST_F(CityPeople, AWalkerHiddenUnseenIsShownAgainWhateverBrainHeHasBy) {
    const auto npc = Take();
    // Hiding works on a pedestrian, so he gets that brain first.
    npc->ChangeController(Kind::Pedestrian);
    const auto bridge = npc->GetComponent<Kr::Scripts::NPCOptimize>();
    RunFrames();

    bridge->Invisible();
    EXPECT_FALSE(ModelShown(*npc));
    // The first collider stays on even while he is hidden, because he stands on it.
    EXPECT_TRUE(npc->SpecificNpcLinks->ModelColliders[0]->IsEnabled());
    // Outside the nearest band he is kinematic and falls no more.
    EXPECT_TRUE(npc->NPCRigidbody->IsKinematic());
    EXPECT_FALSE(npc->NPCRigidbody->UsesGravity());

    // Scared into another brain while out of sight, then seen.
    npc->ChangeController(Kind::Simple);
    // He was hidden as a pedestrian and has another brain now. If showing asked for the brain as
    // hiding does, he would stay invisible.
    bridge->Visible();
    EXPECT_TRUE(ModelShown(*npc));

    // Only a walker is hidden.
    bridge->Invisible();
    EXPECT_TRUE(ModelShown(*npc));
}

TEST_F(CityPeople, AGuestWithNoMapOfTheRoomStandsWhereHeIs) {
    const auto npc = Take();
    const auto guest =
        SceneObject::CreateTemplate("Guest's brain")->AddComponent<Game::Locations::VisitorHumonoidController>();
    npc->Object().SetPosition({3, 0, 4});
    // This brain comes from a template of its own and is neither of the two kinds that the body
    // was made with.
    npc->ChangeCustomController(guest);
    RunSeconds(3);
    EXPECT_TRUE(WasLogged("Need MapOfInterestPoints"));
    // Flat leaves out the height, so it does not matter whether he sinks in a scene without
    // ground.
    EXPECT_CLOSE(npc->Object().Position().Flat(), Vec3(3, 0, 4), 0.01f);
}

}  // namespace
