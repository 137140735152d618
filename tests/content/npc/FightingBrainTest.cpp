#include "content/npc/Characters.h"
#include "content/npc/Factions.h"
#include "content/npc/Fighters.h"
#include "content/people/Cast.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/npc/body/BaseStatusNPC.h"
#include "game/npc/body/HumanoidNPC.h"
#include "game/npc/fighting/SmartHumanoidController.h"
#include "game/npc/fighting/TargetInfo.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using Game::Enemy::SmartHumanoidController;
using Game::Factions::Faction;
using Game::GlobalComponent::PoolManager;

class FightingBrain : public Testing::EngineTest {
protected:
    FightingBrain() {
        Spawn<PoolManager>();
        const auto managers = SceneObject::Create("Managers");
        managers->SetActive(false);
        Content::AddFactions(managers);
        managers->SetActive(true);
        RunFrames(1);
    }

    static Ref<Game::Enemy::HumanoidNPC> Take(Ref<Game::Enemy::HumanoidNPC> kind) {
        return PoolManager::Instance()->GetFromPool(kind, {}, {});
    }
};

// Every body of the city takes its fighting brain from one pool, and spawners tune the brain they are given. A body
// that takes the brain back finds its grudges again; the next body does not inherit them.
TEST_F(FightingBrain, ForgetsWhatOneBodyMadeOfItWhenItDrivesTheNext) {
    const auto passerby = Content::MakeCharacter(Content::People::Cast::Pedestrians().front());
    const auto victim = Take(passerby);
    const auto guard = Take(Content::Fighters(Faction::Gang).front());
    RunFrames(2);
    const auto brain = guard->CurrentController().As<SmartHumanoidController>();
    ASSERT_TRUE(brain);
    brain->IsFCKingManiac = true;
    brain->AddPersonalTarget(victim->StatusNpc, Game::Enemy::TargetInfo::ReasonTarget::Personal);
    ASSERT_TRUE(brain->IsHaveTarget());
    guard->ChangeController(Game::Enemy::BaseNPC::NPCControllerType::Simple);
    ASSERT_TRUE(guard->BecomeFighter() == brain);
    EXPECT_TRUE(brain->IsHaveTarget());
    PoolManager::Instance()->ReturnToPool(guard);
    RunFrames(2);

    const auto again = Take(passerby)->BecomeFighter();
    ASSERT_TRUE(again == brain);
    EXPECT_FALSE(again->IsFCKingManiac);
    EXPECT_FALSE(again->IsHaveTarget());
    EXPECT_TRUE(again->IsInited());
}

// The pool hands the same body out again as somebody new: a mugger who fell comes back as the next one, who has not
// met the hero yet. While the body stays out, the grudges that it took are its own.
TEST_F(FightingBrain, ForgetsTheGrudgesOfABodyThatThePoolHandsOutAgain) {
    const auto victim = Take(Content::MakeCharacter(Content::People::Cast::Pedestrians().front()));
    const auto kind = Content::Fighters(Faction::Gang).front();
    const auto mugger = Take(kind);
    RunFrames(2);
    const auto brain = mugger->BecomeFighter();
    ASSERT_TRUE(brain);
    brain->AddPersonalTarget(victim->StatusNpc, Game::Enemy::TargetInfo::ReasonTarget::NoReason);
    ASSERT_TRUE(brain->IsHaveTarget());
    PoolManager::Instance()->ReturnToPool(mugger);
    RunFrames(2);

    const auto next = Take(kind);
    ASSERT_TRUE(next == mugger);
    const auto again = next->BecomeFighter();
    ASSERT_TRUE(again == brain);
    EXPECT_FALSE(again->IsHaveTarget());
    again->AddPersonalTarget(victim->StatusNpc, Game::Enemy::TargetInfo::ReasonTarget::NoReason);
    next->ChangeController(Game::Enemy::BaseNPC::NPCControllerType::Simple);
    ASSERT_TRUE(next->BecomeFighter() == brain);
    EXPECT_TRUE(brain->IsHaveTarget());
}

}  // namespace
