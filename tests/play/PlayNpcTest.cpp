#include "content/city/Places.h"
#include "content/npc/Characters.h"
#include "content/npc/Fighters.h"
#include "content/npc/GangCorner.h"
#include "content/people/Cast.h"
#include "game/city/traffic/KrTrafficManager.h"
#include "game/combat/weapons/Weapon.h"
#include "game/economy/pickups/BulletsPickup.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/npc/body/BaseStatusNPC.h"
#include "game/npc/fighting/SmartHumanoidController.h"
#include "game/npc/fighting/SmartHumanoidWeaponController.h"
#include "pilot/HeroPilot.h"
#include "play/support/PlayTest.h"

namespace {

using namespace Engine;
using namespace Content;
using Game::Enemy::BaseNPC;
using Game::Factions::Faction;
using Game::Weapons::WeaponArchetype;
using Tools::HeroPilot;
using Brain = BaseNPC::NPCControllerType;

constexpr Vec3 Chest{0, 1.2f, 0};

int CountPeople(const std::function<bool(BaseNPC&)>& counts) {
    return static_cast<int>(
        std::ranges::count_if(FindAllInScenes<BaseNPC>(), [&](const Ref<BaseNPC>& person) { return counts(*person); }));
}

class PlayNpc : public Testing::PlayTest {
protected:
    static float Health() { return HeroPilot::Hero()->Health->Current; }

    static Ref<BaseNPC> Stand(Ref<Game::Enemy::HumanoidNPC> character, Vec3 at) {
        return Game::GlobalComponent::PoolManager::Instance()->GetFromPool(character, at, Quat::FromYaw(180));
    }

    void ShootDead(Ref<BaseNPC> victim) {
        for (int shots = 0; shots < 40 && !victim->StatusNpc->IsDead(); ++shots) {
            hero.AimAt(victim->Object().Position() + Chest, 1.5f);
            hero.Use(HeroPilot::Control::Fire, 0.15f);
        }
        ASSERT_TRUE(victim->StatusNpc->IsDead());
    }

    HeroPilot hero{*this};
};

TEST_F(PlayNpc, TheGangAttacksOnSightAndIsGoneWhenHeIs) {
    const auto members = [] {
        return CountPeople([](BaseNPC& person) {
            return person.StatusNpc->Faction == Faction::Gang &&
                   Vec3::Distance(person.Object().Position(), GangCorner()) < 20;
        });
    };
    StartInCity();
    const Vec3 home = HeroPilot::Position();
    const float health = Health();
    hero.Place(GangCorner() + Vec3(18, 0, 18), 225);
    Pass(2);
    EXPECT_EQ(members(), 4);
    EXPECT_EQ(Health(), health);

    hero.WalkTo(GangCorner() + Vec3(8, 0, 8));
    EXPECT_TRUE(PassUntil([&] { return Health() < health; }));
    Shot("corner");
    hero.Place(home);
    EXPECT_TRUE(PassUntil([&] { return members() == 0; }));
}

TEST_F(PlayNpc, AGunmanShootsUsesHisFistsUpCloseAndDropsAmmunition) {
    StartInCity();
    hero.Place(Places::YardCentre());
    const float health = Health();
    const auto gunman = Stand(Fighters(Faction::Gang).front(), Places::YardCentre() + Vec3(0, 0, 17));
    const auto holds = [&](WeaponArchetype kind) {
        const auto brain = gunman->CurrentController().As<Game::Enemy::SmartHumanoidController>();
        return brain->WeaponController->CurrentArchetype() == kind;
    };
    ASSERT_TRUE(PassUntil([&] { return Health() < health; }, 15));
    EXPECT_TRUE(holds(WeaponArchetype::Ranged));

    hero.WalkTo(gunman->Object().Position(), 1.2f);
    EXPECT_TRUE(PassUntil([&] { return holds(WeaponArchetype::Melee); }, 3));
    Shot("close");

    hero.Place(gunman->Object().Position() + Vec3(0, 0, -8));
    ASSERT_TRUE(PassUntil([&] { return holds(WeaponArchetype::Ranged); }, 3));
    ShootDead(gunman);
    EXPECT_TRUE(FindInScenes<Game::PickUps::BulletsPickup>());
}

TEST_F(PlayNpc, StarsFadeWhenHeKeepsThePeace) {
    const auto stars = [] { return Kr::Scripts::KrTrafficManager::Instance()->CurrStarsCount(); };
    StartInCity();
    hero.Place(Places::YardCentre());
    Stand(MakeCharacter(People::Cast::Pedestrians().front()), Places::YardCentre() + Vec3(0, 0, 5));
    hero.AimAt(Places::YardCentre() + Vec3(0, 0, 5) + Chest);
    hero.Use(HeroPilot::Control::Fire, 0.15f);
    ASSERT_TRUE(PassUntil([&] { return stars() > 0; }, 3));

    hero.Place(Places::Landmarks().front().Forecourt(5));
    EXPECT_TRUE(PassUntil([&] { return stars() == 0; }, 40));
    EXPECT_GT(CountPeople([](BaseNPC& person) { return person.CurrentControllerType() == Brain::Pedestrian; }), 30);
}

}  // namespace
