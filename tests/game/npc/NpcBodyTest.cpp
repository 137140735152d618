/*
 * Checks the pooled body of an NPC: its exchangeable controllers, its ragdolls, crash damage, the
 * police slot and turning. Bodies are taken from the pool as copies of one template that the
 * fixture builds. Most checks concern what must not carry over or happen twice when a body is
 * reused.
 */
#include "engine/physics/Contact.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/npc/body/HumanoidNPC.h"
#include "game/npc/body/HumanoidStatusNPC.h"
#include "game/npc/fighting/SmartHumanoidAnimationController.h"
#include "game/support/HumanoidTemplate.h"
#include "support/EngineTest.h"

namespace Game::Enemy {
namespace {

using namespace Engine;
using GlobalComponent::PoolManager;
using Kind = BaseNPC::NPCControllerType;

class NpcBody : public Testing::EngineTest {
protected:
    // The pool must exist before Take is called. The template gets only two kinds of controller,
    // which leaves Smart as one it lacks.
    NpcBody() {
        Spawn<PoolManager>();
        Testing::MakeHumanoidTemplate(model, {Kind::Simple, Kind::Pedestrian});
    }

    Ref<HumanoidNPC> Take() { return PoolManager::Instance()->GetFromPool<HumanoidNPC>(model); }

    Ref<SceneObject> model = SceneObject::CreateTemplate("Body");
};

TEST_F(NpcBody, KeepsCachedBrainsAndLeavesWhenOneIsLacking) {
    const auto npc = Take();
    // Caching is switched on before the first change, so the old controller is only deactivated
    // and the same object comes back later.
    npc->cacheController = true;
    const auto first = npc->CurrentController();
    npc->ChangeController(Kind::Pedestrian);
    EXPECT_FALSE(first->Object().IsActive());
    npc->ChangeController(Kind::Simple);
    EXPECT_TRUE(npc->CurrentController() == first);

    // Without a controller of the wanted kind the body has none at all, and it becomes inactive.
    npc->ChangeController(Kind::Smart);
    EXPECT_EQ(npc->CurrentControllerType(), Kind::None);
    EXPECT_FALSE(npc->Object().IsActive());
}

TEST_F(NpcBody, FallsAgainWhenReusedWhileItsCorpseLies) {
    const auto npc = Take();
    const auto status = npc->StatusNpc.As<HumanoidStatusNPC>();
    Ref<SceneObject> first;
    Ref<SceneObject> second;
    status->ReplaceOnRagdoll(false, first);
    // The body is put to use again while its first ragdoll still lies in the scene.
    npc->ActivateVehicle(nullptr, {}, {}, 1);
    status->ReplaceOnRagdoll(false, second);
    ASSERT_TRUE(first && second);

    // The old corpse goes back late. That must not clear the body's link to its newer ragdoll.
    PoolManager::Instance()->ReturnToPool(first);
    EXPECT_TRUE(status->CurrentRagdoll() == second);
}

TEST_F(NpcBody, IsNeverHealedByACrash) {
    const auto status = Take()->StatusNpc;
    status->Immortal = true;
    Contact contact;
    contact.Normal = Vec3::Right;
    // The damage is the speed along the contact normal: 20 times 1 is 20. The opposite direction
    // gives -20, which has to end as 0.
    contact.RelativeVelocity = Vec3::Right * 20;
    status->WhenContactBegins(contact);
    EXPECT_FLOAT_EQ(status->LastDamage(), 20);
    contact.RelativeVelocity = Vec3::Left * 20;
    status->WhenContactBegins(contact);
    EXPECT_FLOAT_EQ(status->LastDamage(), 0);
}

TEST_F(NpcBody, FreesItsPoliceSlotOnlyOnce) {
    const auto npc = Take();
    npc->SetFreeCopSlotOnDeinit(true);
    npc->DeInit();
    // DeInit clears the flag, so a second call finds no slot to free.
    EXPECT_FALSE(npc->freeCopSlotOnDeinit());
}

TEST_F(NpcBody, TurnsGentlyTowardsALookPointBehindIt) {
    const auto npc = Take();
    const auto animation = Spawn<SmartHumanoidAnimationController>();
    animation->Init(npc);
    RunFrames(2);
    SmartHumanoidAnimationController::Input input;
    input.LookPos = npc->Object().Position() + Quat::FromYaw(120) * Vec3::Forward;
    animation->Move(input);
    // One Move turns by a share of the angle that is left, 120 * 0.002, times 180 degrees a second
    // for one frame.
    EXPECT_NEAR(npc->Object().Euler().y, 120 * 0.002f * 180 * FrameTime, 0.01f);
}

}  // namespace
}  // namespace Game::Enemy
