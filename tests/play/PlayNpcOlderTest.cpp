#include <cmath>

#include "content/city/Places.h"
#include "content/npc/Characters.h"
#include "content/npc/LookoutYard.h"
#include "content/people/Cast.h"
#include "engine/core/Containers.h"
#include "game/city/traffic/KrTrafficManager.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/npc/body/BaseStatusNPC.h"
#include "game/npc/body/HumanoidNPC.h"
#include "game/npc/brains/Kr_AIBrainController.h"
#include "game/npc/crowd/HumanDensityManager.h"
#include "game/npc/factions/EntityManager.h"
#include "game/npc/fighting/SmartHumanoidController.h"
#include "packages/events/AiBrain.h"
#include "packages/events/Bus.h"
#include "packages/traffic/WaypointManager.h"
#include "pilot/HeroPilot.h"
#include "play/support/PlayTest.h"
#include "play/support/Spots.h"

// The older pieces of the crowd that nothing in the city reaches on its own: the yard's lookout, whose thinking is a
// state machine, an alarm that reaches one person only, and the call that puts a lost passer-by back on his way.
namespace {

using namespace Engine;
namespace Spots = Testing::Spots;
using Game::Enemy::BaseNPC;
using Game::Enemy::HumanoidNPC;
using Game::Enemy::SmartHumanoidController;
using Tools::HeroPilot;
using Brain = BaseNPC::NPCControllerType;

using Content::LookoutForgetRange;
using Content::LookoutNoticeRange;

class PlayNpcOlder : public Testing::PlayTest {
protected:
    HeroPilot hero{*this};

    void StartInYard() {
        Launch(Content::LookoutYardSceneName);
        EnterCity();
    }

    static Ref<BaseNPC> Stand(Ref<HumanoidNPC> character, Vec3 at, float yaw) {
        return Game::GlobalComponent::PoolManager::Instance()->GetFromPool(character, at, Quat::FromYaw(yaw));
    }
    static Ref<HumanoidNPC> Passerby() { return Content::MakeCharacter(Content::People::Cast::Pedestrians().front()); }
    static Ref<SmartHumanoidController> FighterOf(const BaseNPC& person) {
        return person.CurrentController().As<SmartHumanoidController>();
    }
};

// The hero walks up to the lookout: at a distance he looks away; close by his state machine turns him to the hero and
// keeps him turned while the hero steps round him; once the hero has walked off he no longer turns when the hero moves.
TEST_F(PlayNpcOlder, ALookoutRunByAStateMachineTurnsToTheHero) {
    StartInYard();
    const Vec3 post = Spots::Yard();
    Ref<BaseNPC> lookout;
    ASSERT_TRUE(PassUntil(
        [&] {
            for (const auto& person : FindAllInScenes<BaseNPC>())
                if (person->CurrentController().Is<Kr::Scripts::Kr_AIBrainController>()) lookout = person;
            return static_cast<bool>(lookout);
        },
        1));
    EXPECT_LT(Vec3::Distance(lookout->Object().Position(), post), 0.5f);
    const auto brain = lookout->CurrentController().As<Kr::Scripts::Kr_AIBrainController>();
    ASSERT_TRUE(brain);
    ASSERT_TRUE(brain->brain);
    EXPECT_EQ(brain->brain->Owner, lookout->Object());
    const auto facingHero = [&] {
        const Vec3 to = (HeroPilot::Position() - lookout->Object().Position()).Flat().Normalized();
        return Vec3::Dot(lookout->Object().Forward().Flat().Normalized(), to) > 0.95f;
    };

    // Behind him and far off: he keeps looking the other way.
    hero.Place(post + Vec3(0, 0, -16), 0);
    Pass(1);
    EXPECT_FALSE(facingHero());

    hero.Face(post);
    hero.Steer({0, 1});
    EXPECT_TRUE(PassUntil([&] { return Vec3::Distance(HeroPilot::Position(), post) < LookoutNoticeRange - 1; }, 10));
    hero.Steer({});
    EXPECT_TRUE(PassUntil(facingHero, 1));
    hero.Face(lookout->Object().Position() + Vec3::Up * 1.5f);
    Shot("lookout turned to the hero");

    // The hero side-steps round him; he turns with him.
    hero.Steer({1, 0});
    Pass(1.5f);
    hero.Steer({});
    EXPECT_TRUE(PassUntil(facingHero, 0.5f));

    // The hero walks away past the forgetting range; the lookout stays turned the way he last looked.
    const Vec3 lastLook = lookout->Object().Forward();
    hero.Face(HeroPilot::Position() + (HeroPilot::Position() - post).Flat());
    hero.Steer({0, 1});
    EXPECT_TRUE(PassUntil([&] { return Vec3::Distance(HeroPilot::Position(), post) > LookoutForgetRange + 2; }, 10));
    // Out there the hero steps aside; the lookout no longer turns with him.
    hero.Steer({1, 0});
    Pass(1.5f);
    hero.Steer({});
    Pass(0.5f);
    EXPECT_GT(Vec3::Distance(HeroPilot::Position(), post), LookoutForgetRange);
    EXPECT_GT(Vec3::Dot(lookout->Object().Forward(), lastLook), 0.9f);
    EXPECT_FALSE(facingHero());
}

// An alarm given to one person reaches him alone: the passer-by who is alarmed takes fright, while his neighbour two
// steps away, who would have been stirred by the alarm of a whole street, stays calm.
TEST_F(PlayNpcOlder, AnAlarmForOnePersonStirsHimAlone) {
    StartInYard();
    // Away from the lookout, who is not in this.
    const Vec3 at = Spots::Yard() + Vec3(0, 0, 14);
    hero.Place(at + Vec3(0, 0, -8), 0);
    const auto alarmed = Stand(Passerby(), at, 180);
    const auto neighbour = Stand(Passerby(), at + Vec3(2, 0, 0), 180);
    Pass(0.5f);
    const auto entities = Game::Character::Extras::EntityManager::Instance();
    const auto heroEntity = entities->Player();
    ASSERT_TRUE(heroEntity);

    // Without a victim nobody is alarmed.
    entities->SingleAlarm(heroEntity, nullptr);
    Pass(0.2f);
    EXPECT_FALSE(FighterOf(*alarmed));

    entities->SingleAlarm(heroEntity, alarmed->StatusNpc);
    ASSERT_TRUE(PassUntil([&] { return static_cast<bool>(FighterOf(*alarmed)); }, 1));
    EXPECT_TRUE(PassUntil([&] { return Vec3::Distance(alarmed->Object().Position(), at) > 2; }, 5));
    EXPECT_FALSE(FighterOf(*neighbour));
    EXPECT_LT(Vec3::Distance(neighbour->Object().Position(), at + Vec3(2, 0, 0)), 0.5f);
    hero.Face(neighbour->Object().Position() + Vec3::Up * 1.2f);
    Shot("only the alarmed one runs");
}

// A passer-by who was turned from his way (here into a fighter) and has no waypoint left stands where he is; the call
// to put him back sets him on the nearest waypoint with his walking brain at once, and he walks on, also when he stands
// on that waypoint himself. One who still has his way is left as he is.
TEST_F(PlayNpcOlder, ALostPasserbyIsPutBackOnHisWay) {
    StartInYard();
    const auto traffic = FindInScenes<Kr::Scripts::KrTrafficManager>();
    ASSERT_TRUE(traffic);
    const auto waypoints = traffic->WaypointManager();
    ASSERT_TRUE(waypoints);
    Ref<HumanoidNPC> walker;
    ASSERT_TRUE(PassUntil(
        [&] {
            for (const auto& person : FindAllInScenes<HumanoidNPC>()) {
                if (person->GetIndex() >= 0 && person->CurrentControllerType() == Brain::Pedestrian &&
                    waypoints->TargetOf(person->GetIndex()) >= 0 &&
                    Vec3::Distance(person->Object().Position(), HeroPilot::Position()) < 40)
                    walker = person;
            }
            return static_cast<bool>(walker);
        },
        5));
    const int agent = walker->GetIndex();

    // Still on his way: the call changes nothing.
    const int target = waypoints->TargetOf(agent);
    const Vec3 walking = walker->Object().Position();
    Events::Bus::Raise(Kr::Scripts::SpawnHumanEvent{walker});
    Pass(0.1f);
    EXPECT_EQ(waypoints->TargetOf(agent), target);
    EXPECT_LT(Vec3::Distance(walker->Object().Position(), walking), 1);

    ASSERT_TRUE(walker->BecomeFighter());
    waypoints->RemoveTarget(agent);
    Pass(0.2f);
    ASSERT_EQ(walker->CurrentControllerType(), Brain::Smart);
    Events::Bus::Raise(Kr::Scripts::SpawnHumanEvent{walker});
    ASSERT_TRUE(PassUntil([&] { return waypoints->TargetOf(agent) >= 0; }, 0.5f));
    EXPECT_EQ(walker->CurrentControllerType(), Brain::Pedestrian);
    EXPECT_LT(Vec3::Distance(walker->Object().Position(), waypoints->TargetPosition(agent)), 1.5f);
    const Vec3 from = walker->Object().Position();
    EXPECT_TRUE(PassUntil([&] { return Vec3::Distance(walker->Object().Position(), from) > 1.5f; }, 6));
    hero.Place(walker->Object().Position() - walker->Object().Forward() * 5, walker->Object().Euler().y);
    hero.Face(walker->Object().Position() + Vec3::Up * 1.2f);
    Shot("back on his way");

    // Lost again, he stands right on the waypoint nearest to him: his own body does not bar him from it.
    ASSERT_TRUE(walker->BecomeFighter());
    waypoints->RemoveTarget(agent);
    const auto keeper = traffic->HumanDensityManager();
    const int nearest = keeper->GetClosestWayoint(walker->Object().Position(), Waypoints::AgentKind::Human);
    ASSERT_GE(nearest, 0);
    walker->Object().SetPosition(waypoints->At(nearest).Position);
    Pass(0.2f);
    ASSERT_EQ(keeper->GetClosestWayoint(walker->Object().Position(), Waypoints::AgentKind::Human), nearest);
    Events::Bus::Raise(Kr::Scripts::SpawnHumanEvent{walker});
    ASSERT_TRUE(PassUntil([&] { return waypoints->TargetOf(agent) >= 0; }, 0.5f));
    EXPECT_EQ(waypoints->TargetOf(agent), nearest);
    EXPECT_EQ(walker->CurrentControllerType(), Brain::Pedestrian);
}

}  // namespace
