#include <algorithm>

#include "game/city/traffic/RestartEvent.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/npc/body/HumanoidNPC.h"
#include "game/quests/framework/ForceMissionGiver.h"
#include "game/support/HumanoidTemplate.h"
#include "packages/events/Bus.h"
#include "support/EngineTest.h"

using namespace Engine;
using Game::Enemy::HumanoidNPC;
using Game::GlobalComponent::PoolManager;
using Kind = Game::Enemy::BaseNPC::NPCControllerType;

namespace {

/// The forced-mission giver with a pool of plain enemies, as a mission leaves them below it.
class ForcedMissionRestart : public Testing::EngineTest {
protected:
    ForcedMissionRestart() { Testing::MakeHumanoidTemplate(enemy, {Kind::Simple}); }

    Ref<PoolManager> pool = Spawn<PoolManager>();
    Ref<Kr::Scripts::ForceMissionGiver> giver = Spawn<Kr::Scripts::ForceMissionGiver>();
    Ref<SceneObject> enemy = SceneObject::CreateTemplate("Enemy");
};

TEST_F(ForcedMissionRestart, GivesItsPooledBodiesBackBeforeClearingItsChildren) {
    const auto ambusher = pool->GetFromPool<HumanoidNPC>(enemy);
    ambusher->Object().SetParent(giver->Object());
    const auto bystander = pool->GetFromPool<HumanoidNPC>(enemy);
    const Ref<SceneObject> flag = giver->Object().AddChild("Flag");
    RunFrames();
    // Each body has taken the same things of its own, such as its brain.
    const int lent = pool->ItemInUseCount;
    ASSERT_GE(lent, 2);

    ::Events::Bus::Raise(Kr::Scripts::RestartEvent{});
    RunFrames();

    EXPECT_FALSE(flag);
    EXPECT_TRUE(giver->Object().Children().empty());
    // Back among the vacant copies, whole, and the pool lists only the body still out.
    ASSERT_TRUE(ambusher);
    EXPECT_FALSE(ambusher->Object().IsActive());
    EXPECT_FALSE(pool->PrefabOf(ambusher));
    EXPECT_EQ(pool->ItemInUseCount, lent / 2);
    std::vector<Ref<HumanoidNPC>> inUse(3);
    EXPECT_EQ(pool->GetItemInUse(inUse), 1);
    EXPECT_TRUE(inUse[0] == bystander);
    EXPECT_TRUE(ambusher->Object().IsUnder(pool->Object()));
    std::vector<Ref<HumanoidNPC>> taken;
    for (int take = 0; take < 3; ++take) taken.push_back(pool->GetFromPool<HumanoidNPC>(enemy));
    EXPECT_TRUE(std::ranges::find(taken, ambusher) != taken.end());
}

}  // namespace
