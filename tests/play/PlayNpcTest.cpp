#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "content/city/Places.h"
#include "content/npc/Characters.h"
#include "content/npc/Crowd.h"
#include "content/npc/Fighters.h"
#include "content/npc/GangCorner.h"
#include "content/npc/WaveArena.h"
#include "content/people/Cast.h"
#include "content/people/HeroMotion.h"
#include "content/people/Person.h"
#include "content/places/Club.h"
#include "content/sounds/Sounds.h"
#include "content/vehicles/Drivers.h"
#include "content/vehicles/ParkingPlace.h"
#include "content/vehicles/Vehicles.h"
#include "content/world/WorldLayers.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/detail/Mixer.h"
#include "engine/core/Containers.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterCapsule.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "game/city/interiors/LocationsManager.h"
#include "game/city/locations/ClubModel.h"
#include "game/city/props/PoleObject.h"
#include "game/city/sectors/SectorManager.h"
#include "game/city/traffic/KrTrafficManager.h"
#include "game/combat/kinds/WeaponNameList.h"
#include "game/combat/weapons/Weapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/economy/pickups/BulletsPickup.h"
#include "game/foundation/audio/BaseDinamicSoundController.h"
#include "game/foundation/audio/SoundManager.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/npc/body/BaseStatusNPC.h"
#include "game/npc/body/HumanoidNPC.h"
#include "game/npc/body/HumanoidStatusNPC.h"
#include "game/npc/body/SpecificNPCLinks.h"
#include "game/npc/body/TalkingObject.h"
#include "game/npc/body/VehicleNPC.h"
#include "game/npc/crowd/AIHumanTraffic.h"
#include "game/npc/crowd/HumanDensityManager.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/npc/fighting/ActionType.h"
#include "game/npc/fighting/SmartHumanoidController.h"
#include "game/npc/fighting/SmartHumanoidWeaponController.h"
#include "game/npc/venue/ChairObject.h"
#include "game/npc/venue/StripDancer.h"
#include "game/npc/venue/TableClub.h"
#include "game/npc/waves/Borders.h"
#include "game/player/body/PlayerManager.h"
#include "game/player/damage/KillEvent.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/player/progress/PlayerInfoManager.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/drivers/DummyDriver.h"
#include "packages/events/Bus.h"
#include "packages/markers/Marker.h"
#include "packages/motion/TrajectoryGenerator.h"
#include "packages/traffic/WaypointManager.h"
#include "pilot/DrivingPilot.h"
#include "pilot/HeroPilot.h"
#include "play/support/PlayTest.h"
#include "play/support/Police.h"
#include "play/support/Spots.h"
#include "play/support/Steps.h"
#include "play/support/Surroundings.h"

namespace {

using namespace Engine;
namespace Spots = Testing::Spots;
using namespace Content;
using Game::Enemy::ActionState;
using Game::Enemy::ActionType;
using Game::Enemy::BaseNPC;
using Game::Enemy::HumanoidNPC;
using Game::Enemy::SmartHumanoidController;
using Game::Enemy::TargetInfo;
using Game::Factions::Faction;
using Game::Shop::WeaponNameList;
using Game::Weapons::WeaponArchetype;
using Tools::HeroPilot;
using Brain = BaseNPC::NPCControllerType;

constexpr Vec3 Chest{0, 1.2f, 0};

int CountPeople(const std::function<bool(BaseNPC&)>& counts) {
    return static_cast<int>(
        std::ranges::count_if(FindAllInScenes<BaseNPC>(), [&](const Ref<BaseNPC>& person) { return counts(*person); }));
}

Ref<SmartHumanoidController> FighterOf(const BaseNPC& person) {
    return person.CurrentController().As<SmartHumanoidController>();
}

bool IsFleeing(const BaseNPC& person) {
    const auto fighter = FighterOf(person);
    return fighter && fighter->CurrentActionState() == ActionState::RunOut;
}

/// The pedestrians of the street, which are made once and come and go.
std::vector<Ref<HumanoidNPC>> Passersby() {
    auto people = FindAllInScenes<HumanoidNPC>(Inactive::Include);
    std::erase_if(people, [](const Ref<HumanoidNPC>& person) { return person->GetIndex() < 0; });
    return people;
}

/// Whether the main camera could show the point: in front, within the picture and not behind a building.
bool InView(Vec3 point) {
    const auto camera = Camera::Main();
    const Vec3 onScreen = camera->WorldToViewport(point);
    if (onScreen.z <= 0 || onScreen.x < 0 || onScreen.x > 1 || onScreen.y < 0 || onScreen.y > 1) return false;
    return !Physics::Linecast(camera->Object().Position(), point, LayerMask::Of({Content::Layer::Building}),
                              Triggers::Ignore);
}

bool CanSee(const BaseNPC& from, Vec3 point) {
    return !Physics::Linecast(from.Object().Position() + Chest, point + Chest,
                              LayerMask::Of({Content::Layer::Building, Content::Layer::Furniture}), Triggers::Ignore);
}

/// Counts the gang members whom the hero kills.
class GangKills : public Referent {
public:
    int Count = 0;

    void OnKill(const Game::Character::CharacterController::KillEvent& kill) {
        if (kill.instigator == Game::Character::PlayerInteractionsManager::Instance()->Player() && kill.deadEntity &&
            kill.deadEntity->Faction == Faction::Gang)
            ++Count;
    }
};

class PlayNpc : public Testing::PlayTest {
protected:
    static float Health() { return HeroPilot::Hero()->Health->Current; }

    static Ref<BaseNPC> Stand(Ref<Game::Enemy::HumanoidNPC> character, Vec3 at) {
        return Game::GlobalComponent::PoolManager::Instance()->GetFromPool(character, at, Quat::FromYaw(180));
    }

    /// Keeps a few steps away, so that the view can be brought onto him.
    void ShootDead(Ref<BaseNPC> victim) {
        for (int shots = 0; shots < 40 && !victim->StatusNpc->IsDead(); ++shots) {
            const Vec3 at = victim->Object().Position();
            const Vec3 away = (HeroPilot::Position() - at).Flat();
            const Vec3 side = away.Length() > 0.1f ? away.Normalized() : Vec3::Back;
            if (away.Length() < 3) hero.Place(at + side * 5, (-side).Yaw());
            hero.AimAt(victim->Object().Position() + Chest, 1.5f);
            hero.Use(HeroPilot::Control::Fire, 0.15f);
        }
        ASSERT_TRUE(victim->StatusNpc->IsDead());
    }

    /// Starts hardy enough to be shot at for as long as a star lasts, on the civic square 12 m west and 8 m south of
    /// its middle, with no crews sent for a star: the officers of the street are the police about. Where he stands.
    Vec3 StartOnTheSquareWithNoCrews() {
        StartInCity();
        Testing::SendNoPolice();
        const Vec3 at = Spots::Square() + Vec3(-12, 0, -8);
        hero.Place(at, 0);
        HeroPilot::Hero()->Health->Setup(20000, 20000);
        Pass(1);
        return at;
    }

    /// Starts hardy enough to be shot at for as long as a star lasts, on the home street, cleared so that a police car
    /// has the road to him, and brings a passer-by to stand before him.
    Ref<BaseNPC> StartFacingAPasserbyInTheHomeStreet() {
        StartInCity();
        hero.Place(Spots::HomeStreet());
        Testing::ClearParkingAround(HeroPilot::Position(), 60);
        Testing::ClearTrafficCarsAround(HeroPilot::Position(), 60);
        HeroPilot::Hero()->Health->Setup(20000, 20000);
        Pass(1);
        return PasserbyBeforeHim();
    }

    /// A blow strikes whoever stands within 3 m of him, so where a walker or an officer still about stands that
    /// close, he is put a few metres off, on a side away from them, with room for a passer-by before him.
    void StepClearOfOthers() {
        const auto nearestOther = [](Vec3 spot) {
            float nearest = std::numeric_limits<float>::max();
            for (const Ref<BaseNPC>& other : FindAllInScenes<BaseNPC>()) {
                if (!other->StatusNpc->IsDead())
                    nearest = std::min(nearest, Vec3::Distance(other->Object().Position(), spot));
            }
            return nearest;
        };
        if (nearestOther(HeroPilot::Position()) >= 4) return;
        const Vec3 ahead = HeroPilot::Hero()->Object().Forward().Flat().Normalized();
        const Vec3 right{ahead.z, 0, -ahead.x};
        const auto open = [&](Vec3 spot) {
            return !Physics::AnyInSphere(spot + Vec3::Up, 0.5f, Mask::Ground) &&
                   !Physics::AnyInSphere(spot + ahead * 1.3f + Vec3::Up, 0.5f, Mask::Ground);
        };
        Vec3 best = HeroPilot::Position();
        for (const Vec3 side : {-ahead, ahead, right, -right}) {
            const Vec3 spot = HeroPilot::Position() + side * 6;
            if (open(spot) && nearestOther(spot) > nearestOther(best)) best = spot;
        }
        hero.Place(best, HeroPilot::Hero()->Object().Euler().y);
    }

    /// A passer-by who stands just before him, within reach of his fists.
    Ref<BaseNPC> PasserbyBeforeHim() {
        const Vec3 ahead = HeroPilot::Hero()->Object().Forward();
        const auto person =
            Stand(MakeCharacter(People::Cast::Pedestrians().front()), HeroPilot::Position() + ahead * 1.3f);
        Pass(0.5f);
        return person;
    }

    /// Takes up his fists and punches the person, turning to him before each blow, until one lands or ten have been
    /// thrown. Whether one landed.
    bool PunchUntilHurt(const BaseNPC& whom) {
        for (int turn = 0; turn < 10 && HeroPilot::Hero()->WeaponController()->CurrentWeapon()->WeaponNameInList !=
                                            WeaponNameList::Fists;
             ++turn)
            hero.Use(HeroPilot::Control::NextWeapon);
        const auto& health = whom.StatusNpc->Health;
        for (int punch = 0; punch < 10 && health->Current >= health->Max; ++punch) {
            hero.Face(whom.Object().Position());
            hero.Use(HeroPilot::Control::Fire, 0.05f);
            Pass(0.4f);
        }
        return health->Current < health->Max;
    }

    /// Watches for ten seconds, then steps five metres back from the person and turns to him: whether `afterHim` held
    /// at any moment of that. Where a wall or a shop front stands behind him, he steps back as far round to one side as
    /// it takes to find five metres of open ground.
    bool TurnsOnHimAgain(const BaseNPC& from, const std::function<bool()>& afterHim) {
        bool turned = false;
        PassUntil(
            [&] {
                turned = turned || afterHim();
                return false;
            },
            10);
        const Vec3 away = (HeroPilot::Position() - from.Object().Position()).Flat().Normalized();
        const auto isOpen = [](Vec3 way) {
            for (float metres = 1; metres <= 5; ++metres) {
                const Vec3 spot = HeroPilot::Position() + way * metres + Vec3::Up;
                if (Physics::AnyInSphere(spot, 0.4f, LayerMask::Of({Content::Layer::Building}))) return false;
            }
            return true;
        };
        Vec3 back = away;
        for (const float turn : {0.0f, 45.0f, -45.0f, 90.0f, -90.0f}) {
            if (isOpen(Quat::FromYaw(turn) * away)) {
                back = Quat::FromYaw(turn) * away;
                break;
            }
        }
        // A police car that stopped up on the pavement by him may stand in his way.
        Testing::WalkRoundTo(hero, HeroPilot::Position() + back * 5, 0.8f);
        hero.Face(from.Object().Position());
        Pass(0.5f);
        return turned || afterHim();
    }

    HeroPilot hero{*this};
};

/// A gangster in the empty wave lot who fights someone standing the given distance away. The hero stands far off in
/// the lot, so that it is live.
class PlayNpcBrains : public PlayNpc {
protected:
    struct Duel {
        Ref<BaseNPC> Gangster;
        Ref<SmartHumanoidController> Brain;
        Ref<BaseNPC> Other;
    };

    Duel Face(Ref<HumanoidNPC> other, float distance, ActionType temperament) {
        const Vec3 at = WaveLot() + Vec3(-10, 0, -20);
        Duel duel{Stand(Fighters(Faction::Gang).front(), at), nullptr, Stand(other, at + Vec3(0, 0, distance))};
        duel.Brain = duel.Gangster->BecomeFighter();
        duel.Brain->SetActionType(temperament);
        return duel;
    }

    static Ref<HumanoidNPC> Passerby() { return MakeCharacter(People::Cast::Pedestrians().front()); }

    /// An officer who stays where he is and cannot reach the hero, so that no attack renews the grudge that the stars
    /// gave him, and who has held it for long enough that it lapses once more police cars are out than the stars call
    /// for.
    std::pair<Ref<BaseNPC>, Ref<SmartHumanoidController>> HoldAStarGrudge() {
        const auto officer = Stand(Fighters(Faction::Police).front(), WaveLot() + Vec3(10, 0, -20));
        const auto brain = officer->BecomeFighter();
        brain->SetActionType(ActionType::Agressive);
        brain->RunSpeed = 0;
        brain->RangeAttackDistance = brain->MeleeAttackDistance = 1;
        brain->AddPersonalTarget(HeroPilot::Hero(), TargetInfo::ReasonTarget::Star);
        Pass(35);
        return {officer, brain};
    }

    void SetUp() override {
        PlayNpc::SetUp();
        StartInCity();
        hero.Hero()->Immortal = true;
        hero.Place(WaveLot() + Vec3(-20, 0, 20));
        // Until the city has followed him there.
        ASSERT_TRUE(
            PassUntil([] { return Game::GlobalComponent::SectorManager::Instance()->IsInActiveSector(WaveLot()); }, 5));
    }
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
    hero.Place(Spots::Yard());
    // The two of them alone in the yard.
    Testing::StopTraffic();
    Testing::ClearParkingAround(Spots::Yard(), 40);
    const float health = Health();
    const auto gunman = Stand(Fighters(Faction::Gang).front(), Spots::Yard() + Vec3(0, 0, 17));
    const auto holds = [&](WeaponArchetype kind) {
        const auto brain = gunman->CurrentController().As<Game::Enemy::SmartHumanoidController>();
        return brain->WeaponController->CurrentArchetype() == kind;
    };
    ASSERT_TRUE(PassUntil([&] { return Health() < health; }, 15));
    EXPECT_TRUE(holds(WeaponArchetype::Ranged));

    // Walks up to him, who may step about, until he is close enough for fists.
    hero.Face(gunman->Object().Position());
    hero.Steer(Vec2::Up);
    EXPECT_TRUE(PassUntil(
        [&] {
            hero.Face(gunman->Object().Position());
            return holds(WeaponArchetype::Melee);
        },
        8));
    hero.Steer({});
    Shot("close");

    hero.Place(gunman->Object().Position() + Vec3(0, 0, -8));
    ASSERT_TRUE(PassUntil([&] { return holds(WeaponArchetype::Ranged); }, 3));
    ShootDead(gunman);
    EXPECT_TRUE(FindInScenes<Game::PickUps::BulletsPickup>());
}

TEST_F(PlayNpc, AShootingScattersTheStreetWhichCalmsDownAndRefillsOutOfView) {
    const auto stars = [] { return Kr::Scripts::KrTrafficManager::Instance()->CurrStarsCount(); };
    const auto fleeingNear = [] {
        return CountPeople([](BaseNPC& person) {
            return IsFleeing(person) && Vec3::Distance(person.Object().Position(), HeroPilot::Position()) < 40;
        });
    };
    StartInCity();
    Pass(3);
    const Ref<BaseNPC> victim =
        Stand(MakeCharacter(People::Cast::Pedestrians().front()), HeroPilot::Position() + Vec3(0, 0, 5));
    // Those who stand near enough, in his sight, all run. The city sends its passers-by where it will, so he waits
    // until two of them are about.
    std::vector<Ref<HumanoidNPC>> bystanders;
    const auto lookAround = [&] {
        bystanders.clear();
        for (const auto& person : Passersby()) {
            if (person->Object().IsActive() &&
                Vec3::Distance(person->Object().Position(), HeroPilot::Position()) < 12 &&
                InView(person->Object().Position() + Chest))
                bystanders.push_back(person);
        }
        return bystanders.size() >= 2;
    };
    PassUntil(lookAround, 60);
    ASSERT_GE(bystanders.size(), 2u);
    ShootDead(victim);
    ASSERT_TRUE(PassUntil([&] { return stars() > 0; }, 3));
    EXPECT_TRUE(PassUntil(
        [&] { return std::ranges::all_of(bystanders, [](const auto& person) { return IsFleeing(*person); }); }, 3));
    Shot("scattered");

    // Left alone, the police forget, the street calms down, and whoever is new to it arrives unseen.
    // One knocked down, as by a police car that drives in, lies as his ragdoll meanwhile and gets up where he fell:
    // he has not left the street, nor is he new to it when he stands up, whether he fell before or after this look.
    const auto isLying = [](const HumanoidNPC& person) {
        const auto status = person.StatusNpc.As<Game::Enemy::HumanoidStatusNPC>();
        return status && status->CurrentRagdoll() && status->CurrentRagdoll()->IsActiveInScene();
    };
    OrderedSet<Ref<HumanoidNPC>> present;
    for (const auto& person : Passersby())
        if (person->Object().IsActive() || isLying(*person)) present.insert(person);
    int arrivals = 0;
    const auto calm = [&] {
        for (const auto& person : Passersby()) {
            if (!person->Object().IsActive()) {
                if (!isLying(*person)) present.erase(person);
            } else if (present.insert(person).second) {
                ++arrivals;
                EXPECT_FALSE(InView(person->Object().Position() + Chest)) << person->Object().Name();
            }
        }
        return stars() == 0 && fleeingNear() == 0;
    };
    EXPECT_TRUE(PassUntil(calm, 60));
    EXPECT_TRUE(PassUntil([&] { return calm() && arrivals > 0; }, 30));
    EXPECT_GT(CountPeople([](BaseNPC& person) { return person.CurrentControllerType() == Brain::Pedestrian; }), 30);
    Shot("calm");
}

TEST_F(PlayNpc, APedestrianHitByACarGetsUpHurtFleesAndWalksOn) {
    StartInCity();
    const auto car = SceneObject::Find("SedanPlace")->GetComponent<Content::Vehicles::ParkingPlace>()->Vehicle();
    car->Object().SetPose(Spots::Yard() + Vec3(0, 0.3f, -25), {});
    car->GetComponent<RigidBody>()->SetVelocity({});
    hero.Place(car->Object().PointToWorld({-3, 0, 0}), 90);
    hero.Enter(car);
    // The yard is his and the walker's alone.
    Testing::ClearParkingAround(Spots::Yard(), 40);
    Testing::ClearTrafficCarsAround(Spots::Yard(), 60);

    // A passer-by of the street, set down in the yard ahead of the car.
    Ref<HumanoidNPC> walker;
    for (const auto& person : Passersby()) {
        if (person->Object().IsActive() && person->CurrentControllerType() == Brain::Pedestrian &&
            person->StatusNpc->Faction == Faction::Civilian)
            walker = person;
    }
    ASSERT_TRUE(walker);
    walker->Object().SetPosition(Spots::Yard() + Vec3(0, 0, -5));
    const auto status = walker->StatusNpc.As<Game::Enemy::HumanoidStatusNPC>();
    const float full = status->Health->Max;
    Tools::DrivingPilot driver(*this);
    for (int tries = 0; tries < 12 && !status->CurrentRagdoll(); ++tries) {
        try {
            driver.DriveTo(walker->Object().Position(), 35, 1, 1.5f);
        } catch (const std::exception&) {
            // Short of the point when time ran out, which is fine: the next try aims where he is now.
        }
    }
    ASSERT_TRUE(status->CurrentRagdoll());
    Shot("knocked down");
    driver.Stop();

    ASSERT_TRUE(PassUntil([&] { return walker->Object().IsActive(); }, 20));
    const float left = status->Health->Current;
    EXPECT_GT(left, 0);
    EXPECT_LT(left, full);
    const Vec3 upAt = walker->Object().Position();
    EXPECT_TRUE(PassUntil([&] { return IsFleeing(*walker); }, 3));
    EXPECT_TRUE(PassUntil([&] { return Vec3::Distance(walker->Object().Position(), upAt) > 6; }, 6));
    Shot("fleeing");
    EXPECT_FLOAT_EQ(status->Health->Current, left);

    ASSERT_TRUE(PassUntil([&] { return walker->CurrentControllerType() == Brain::Pedestrian; }, 30));
    const Vec3 calmAt = walker->Object().Position();
    EXPECT_TRUE(PassUntil([&] { return Vec3::Distance(walker->Object().Position(), calmAt) > 2; }, 8));
}

// A passer-by who calms down against the wall of a warehouse heads for the nearest waypoint of his square, which lies
// on the warehouse's far side: he walks round the warehouse to it, never through it, and on along his way, where he
// would have walked on the spot against the wall for good.
TEST_F(PlayNpc, APasserbyWhoCalmsDownAgainstAWarehouseWalksRoundItToHisWay) {
    StartInCity();
    const auto traffic = FindInScenes<Kr::Scripts::KrTrafficManager>();
    ASSERT_TRUE(traffic);
    const auto waypoints = traffic->WaypointManager();
    const Pose wall = Spots::WarehouseWall();
    const LayerMask buildings = LayerMask::Of({Content::Layer::Building});

    Testing::ClearWalkersAround(wall.Position, 40);
    Pass(0.2f);
    Ref<HumanoidNPC> walker;
    ASSERT_TRUE(PassUntil(
        [&] {
            for (const auto& person : Passersby()) {
                if (person->Object().IsActive() && person->CurrentControllerType() == Brain::Pedestrian &&
                    person->StatusNpc->Faction == Faction::Civilian)
                    walker = person;
            }
            return static_cast<bool>(walker);
        },
        5));
    walker->Object().SetPose(wall.Position, wall.Rotation);
    hero.Place(wall.Position + Vec3(14, 0, -14), 315);
    // Turned from his way and left alone, he calms down where he stands.
    const auto fighter = walker->BecomeFighter();
    ASSERT_TRUE(fighter);
    fighter->InitBackToDummyLogic();
    ASSERT_TRUE(PassUntil([&] { return walker->CurrentControllerType() == Brain::Pedestrian; }, 10));
    const auto brain = walker->CurrentController().As<Kr::Scripts::AIHumanTraffic>();
    ASSERT_TRUE(brain);
    // He may have stepped about a little as he looked round, which may make another waypoint there the nearest.
    const int target = waypoints->TargetOf(walker->GetIndex());
    ASSERT_GE(target, 0);
    EXPECT_EQ(brain->TargetPoint(), target);
    const Vec3 way = waypoints->At(target).Position;
    ASSERT_TRUE(Physics::Linecast(walker->Object().Position() + Vec3::Up, way + Vec3::Up, buildings, Triggers::Ignore));
    Shot("calm by the wall");

    // Each step he takes keeps to this side of every wall; a step that crossed one went through it.
    Vec3 last = walker->Object().Position();
    bool throughAWall = false, roundTheCorner = false;
    const bool there = PassUntil(
        [&] {
            const Vec3 now = walker->Object().Position();
            throughAWall |= Physics::Linecast(last + Vec3::Up, now + Vec3::Up, buildings, Triggers::Ignore).has_value();
            last = now;
            if (!roundTheCorner && now.x > wall.Position.x + 6) {
                roundTheCorner = true;
                hero.Place(now + Vec3(6, 0, -6), 315);
                Shot("round the corner");
            }
            // Once there, he heads for the next waypoint of his lane.
            return brain->TargetPoint() != target;
        },
        60);
    EXPECT_TRUE(there) << "he stands " << Vec3::Distance(walker->Object().Position(), way) << " m from his waypoint";
    EXPECT_FALSE(throughAWall);
    EXPECT_LT(Vec3::Distance(walker->Object().Position().Flat(), way.Flat()), 2);
    const Vec3 reached = walker->Object().Position();
    EXPECT_TRUE(PassUntil([&] { return Vec3::Distance(walker->Object().Position(), reached) > 3; }, 5));
    hero.Place(walker->Object().Position() - walker->Object().Forward() * 6, walker->Object().Euler().y);
    hero.Face(walker->Object().Position() + Chest);
    Shot("on his way");
}

TEST_F(PlayNpc, AGunmanComesRoundTheCornerToShoot) {
    StartInCity();
    // In the walled lot, the hero stands behind a long crate; the gunman starts on its far side.
    const Vec3 crate = WaveStart() + Vec3(20, 0, 4);
    hero.Place(crate + Vec3(2.5f, 0, 0), 270);
    hero.Hero()->Immortal = true;
    const auto gunman = Stand(Fighters(Faction::Gang).front(), crate + Vec3(-6, 0, 0));
    ASSERT_FALSE(CanSee(*gunman, HeroPilot::Position()));

    bool sawHimWhenHeFirstShot = false;
    ASSERT_TRUE(PassUntil(
        [&] {
            if (HeroPilot::Hero()->LastHitOwner() != gunman->StatusNpc) return false;
            sawHimWhenHeFirstShot = CanSee(*gunman, HeroPilot::Position());
            return true;
        },
        20));
    EXPECT_TRUE(sawHimWhenHeFirstShot);
    Shot("round the corner");
}

TEST_F(PlayNpc, AWaveRunsFromItsOfferToItsRewardAndAFailedOneLeavesNoOneBehind) {
    const auto members = [] {
        return CountPeople([](BaseNPC& person) {
            return person.Object().IsActive() && person.StatusNpc->Faction == Faction::Gang &&
                   !person.StatusNpc->IsDead() && Vec3::Distance(person.Object().Position(), WaveStart()) < 45;
        });
    };
    const auto takeTheOffer = [&] {
        hero.Place(WaveOffer() + Vec3(0, 0, -7), 0);
        hero.Steer({0, 1});
        const bool asked = PassUntil([&] { return Sees("Yes"); }, 5);
        hero.Steer({});
        ASSERT_TRUE(asked);
        Shot("offer");
        Tap("Yes");
        ASSERT_TRUE(PassUntil([] { return Vec3::Distance(HeroPilot::Position(), WaveStart()) < 3; }, 10));
        ASSERT_TRUE(PassUntil([&] { return members() == 3; }, 10));
    };
    const auto nearestMember = [] {
        Ref<BaseNPC> nearest;
        for (const auto& person : FindAllInScenes<BaseNPC>()) {
            if (person->StatusNpc->Faction != Faction::Gang || person->StatusNpc->IsDead()) continue;
            if (!nearest || Vec3::Distance(person->Object().Position(), HeroPilot::Position()) <
                                Vec3::Distance(nearest->Object().Position(), HeroPilot::Position()))
                nearest = person;
        }
        return nearest;
    };
    // A tide is beaten by three kills of his, whoever he aims at: a member who stands in the line of fire of another
    // falls to the same shot.
    GangKills kills;
    ::Events::Bus::Add<Game::Character::CharacterController::KillEvent>(&kills, &GangKills::OnKill);
    const auto beatATide = [&] {
        const int before = kills.Count;
        while (kills.Count < before + 3) {
            const auto next = nearestMember();
            ASSERT_TRUE(next);
            ShootDead(next);
        }
        EXPECT_EQ(kills.Count, before + 3);
    };
    const auto waveIsOn = [] { return FindInScenes<Game::NPCsWave::Borders>()->Object().Child(0)->IsActive(); };
    // Up to the ring from the lot's middle, and into it.
    const auto goBack = [&] {
        hero.WalkTo(WaveWayBack() + (WaveLot() - WaveWayBack()).Normalized() * 4);
        hero.Face(WaveWayBack());
        hero.Steer({0, 1});
        const bool back = PassUntil([] { return Vec3::Distance(HeroPilot::Position(), WaveOffer()) < 10; }, 5);
        hero.Steer({});
        ASSERT_TRUE(back);
    };
    StartInCity();
    hero.Hero()->Immortal = true;
    const int money = Game::Character::PlayerInfoManager::Money();

    takeTheOffer();
    Shot("first tide");
    beatATide();
    ASSERT_TRUE(PassUntil([&] { return members() == 3; }, 5));
    beatATide();
    EXPECT_TRUE(PassUntil([&] { return Game::Character::PlayerInfoManager::Money() > money; }, 5));

    // The lot's ring takes him back, where the next wave is on offer. He leaves that one half fought.
    goBack();
    takeTheOffer();
    ShootDead(nearestMember());
    for (const Vec3 step : {Vec3(0, 0, -15), Vec3(0, 0, -30), Vec3(0, 0, -40)}) hero.WalkTo(WaveLot() + step);
    ASSERT_TRUE(PassUntil([&] { return !waveIsOn(); }, 3));
    // Survivors stay until they lose him and are out of sight, but nobody comes to fill the gaps.
    const auto neverMoreThan = [&](int most, float seconds) {
        bool grew = false;
        PassUntil([&] { return grew = grew || members() > most; }, seconds);
        return !grew;
    };
    const int survivors = members();
    ASSERT_GE(survivors, 1);
    EXPECT_TRUE(neverMoreThan(survivors, 2));
    Shot("failed");

    // A survivor lost to the pool, as in a ride on the metro, is not replaced either.
    for (const auto& person : FindAllInScenes<BaseNPC>()) {
        if (person->StatusNpc->Faction == Faction::Gang && !person->StatusNpc->IsDead()) {
            Game::GlobalComponent::PoolManager::Instance()->ReturnToPool(person);
            break;
        }
    }
    EXPECT_TRUE(neverMoreThan(members(), 2));

    for (const Vec3 step : {Vec3(0, 0, -28), Vec3(0, 0, -20), Vec3(0, 0, 0)}) hero.WalkTo(WaveLot() + step);
    goBack();
    takeTheOffer();
    Pass(3);
    EXPECT_EQ(members(), 3);
}

// Bravery and health decide between fighting and running: a coward always runs, a middling fighter holds out while he
// has more than 30 % of his health, and a fearless one never runs.
TEST_F(PlayNpcBrains, FightOrRunByTemperamentAndHealth) {
    struct Case {
        ActionType Temperament;
        float HealthShare;
        ActionState Expected;
    };
    for (const auto& [temperament, share, expected] :
         {Case{ActionType::Coward, 1.0f, ActionState::RunOut}, Case{ActionType::Neutral, 0.31f, ActionState::Enemy},
          Case{ActionType::Neutral, 0.3f, ActionState::RunOut},
          Case{ActionType::Agressive, 0.05f, ActionState::Enemy}}) {
        const auto duel = Face(Passerby(), 30, temperament);
        const auto& health = duel.Gangster->StatusNpc->Health;
        health->Current = share * health->Max;
        duel.Brain->AddPersonalTarget(duel.Other->StatusNpc, TargetInfo::ReasonTarget::Personal);
        Pass(1.1f);
        EXPECT_EQ(duel.Brain->CurrentActionState(), expected)
            << "temperament " << static_cast<int>(temperament) << ", health " << share;
        Game::GlobalComponent::PoolManager::Instance()->ReturnToPool(duel.Gangster);
        Game::GlobalComponent::PoolManager::Instance()->ReturnToPool(duel.Other);
        Pass(0.1f);
    }
}

// A fighter who has been chasing along a path and then loses his nerve runs straight away from his enemy: the old
// chase path must not pull him back.
TEST_F(PlayNpcBrains, AChaserWhoLosesHisNerveRunsAway) {
    const auto duel = Face(Passerby(), 30, ActionType::Neutral);
    duel.Brain->AddPersonalTarget(duel.Other->StatusNpc, TargetInfo::ReasonTarget::NoReason);
    const auto apart = [&] {
        return Vec3::Distance(duel.Gangster->Object().Position(), duel.Other->Object().Position());
    };
    Pass(3);
    ASSERT_EQ(duel.Brain->CurrentActionState(), ActionState::Enemy);
    ASSERT_LT(apart(), 28) << "he chases first";
    const auto& health = duel.Gangster->StatusNpc->Health;
    health->Current = 0.2f * health->Max;
    ASSERT_TRUE(PassUntil([&] { return duel.Brain->CurrentActionState() == ActionState::RunOut; }, 1));
    const float fleeFrom = apart();
    Pass(3);
    EXPECT_EQ(duel.Brain->CurrentActionState(), ActionState::RunOut);
    EXPECT_GT(apart(), fleeFrom + 4) << "he runs off rather than standing";
}

// A personal grudge that nothing renews lapses at the 21st tick, a little over ten seconds; one with no reason stays.
TEST_F(PlayNpcBrains, APersonalGrudgeLapsesAfterTenSecondsAndOneWithoutAReasonNever) {
    // Both beyond a gun's reach, so that no attack renews the grudge.
    const auto duel = Face(Passerby(), 30, ActionType::Agressive);
    const auto farther = Stand(Passerby(), duel.Gangster->Object().Position() + Vec3(0, 0, 40));
    duel.Brain->RangeAttackDistance = duel.Brain->MeleeAttackDistance = 1;
    duel.Brain->RunSpeed = 0;
    duel.Brain->AddPersonalTarget(duel.Other->StatusNpc, TargetInfo::ReasonTarget::Personal);
    duel.Brain->AddPersonalTarget(farther->StatusNpc, TargetInfo::ReasonTarget::NoReason);
    Pass(9.9f);
    EXPECT_EQ(duel.Brain->EnemyTarget(), duel.Other->StatusNpc);
    Pass(0.7f);
    EXPECT_EQ(duel.Brain->EnemyTarget(), farther->StatusNpc);
    Pass(30);
    EXPECT_EQ(duel.Brain->EnemyTarget(), farther->StatusNpc);
}

// A grudge that the police hold for the stars outlasts a personal one threefold, and then lapses only once more police
// cars are out than the stars call for, handing back a car's place.
TEST_F(PlayNpcBrains, APoliceGrudgeLapsesOnlyWhenThereAreTooManyPolice) {
    const auto police = Kr::Scripts::KrTrafficManager::Instance();
    const auto [officer, brain] = HoldAStarGrudge();
    ASSERT_FALSE(police->IsCopOverStar());
    EXPECT_TRUE(brain->IsHaveTarget());

    // He is the crew of a car, and holds its place.
    police->TakeCopVehicleSlot();
    const auto body = officer.As<Game::Enemy::HumanoidNPC>();
    body->SetFreeCopSlotOnDeinit(true);
    ASSERT_TRUE(police->IsCopOverStar());
    EXPECT_TRUE(PassUntil([&] { return !brain->IsHaveTarget(); }, 1));
    EXPECT_FALSE(police->IsCopOverStar());
    // He has handed it back, and does not again when he goes.
    EXPECT_FALSE(body->freeCopSlotOnDeinit());
}

// An officer of the street, or one whose car's place is already free, lets the hero go as the others do, but hands back
// no place: the one taken is another crew's, which still drives, and one more police car would come than the stars
// allow.
TEST_F(PlayNpcBrains, AnOfficerWhoHoldsNoPlaceFreesNoneWhenHisGrudgeLapses) {
    const auto police = Kr::Scripts::KrTrafficManager::Instance();
    const auto [officer, brain] = HoldAStarGrudge();
    ASSERT_TRUE(brain->IsHaveTarget());
    police->TakeCopVehicleSlot();
    ASSERT_TRUE(police->IsCopOverStar());
    EXPECT_TRUE(PassUntil([&] { return !brain->IsHaveTarget(); }, 1));
    EXPECT_EQ(police->CopsVehicleCount(), 1);
}

// An enemy that the fighter only sees, with no grudge against him, is the one that he shoots at.
TEST_F(PlayNpcBrains, AFighterAimsAtAnEnemyThatHeOnlySees) {
    const auto duel = Face(Fighters(Faction::Police).front(), 8, ActionType::Agressive);
    duel.Brain->AddTarget(duel.Other->StatusNpc);
    ASSERT_FALSE(duel.Brain->IsHaveTarget());
    const auto& attack = duel.Brain->WeaponController->attackTargetParameters;
    EXPECT_TRUE(PassUntil([&] { return attack.Victim == duel.Other->StatusNpc; }, 5));
}

// Called in by an alarm with nobody to fight, a passer-by looks round for a moment and goes back to his quiet brain.
TEST_F(PlayNpcBrains, APasserbyWithNobodyToFightGoesBackToHisQuietBrain) {
    const auto passerby = Stand(Passerby(), WaveLot());
    Pass(0.1f);
    const auto quiet = passerby->CurrentControllerType();
    const auto brain = passerby->BecomeFighter();
    ASSERT_TRUE(brain);
    brain->InitBackToDummyLogic();
    EXPECT_TRUE(PassUntil([&] { return passerby->CurrentControllerType() == quiet; }, 3));
    EXPECT_FALSE(brain->IsInited());
    Pass(1);
}

// Feuding factions fight on sight with nobody to set them on; a passer-by takes no part.
TEST_F(PlayNpcBrains, FeudingFactionsFightOnSight) {
    const Vec3 at = WaveLot() + Vec3(-10, 0, -20);
    const auto gangster = Stand(Fighters(Faction::Gang).front(), at);
    const auto officer = Stand(Fighters(Faction::Police).front(), at + Vec3(0, 0, 10));
    const auto passerby = Stand(Passerby(), at + Vec3(6, 0, 5));
    const auto hurt = [](const Ref<BaseNPC>& person) {
        return person->StatusNpc->IsDead() || person->StatusNpc->Health->Current < person->StatusNpc->Health->Max;
    };
    EXPECT_TRUE(PassUntil([&] { return hurt(gangster) && hurt(officer); }, 20));
    EXPECT_FALSE(hurt(passerby));
    hero.Face(at + Vec3(0, 0, 5));
    Shot("feud");
}

// A crash that kills a passer-by leaves one body lying where he was, and no second one where his pooled body went.
TEST_F(PlayNpcBrains, ACrashThatKillsLeavesOneBodyLying) {
    const Vec3 at = WaveLot() + Vec3(-10, 0, -10);
    const auto cart = SceneObject::Create("Cart");
    cart->SetPosition(at + Vec3(-3, 0.5f, 0));
    cart->AddComponent<BoxCollider>();
    const auto victim = Stand(Passerby(), at);
    Pass(0.5f);
    const auto status = victim->StatusNpc.As<Game::Enemy::HumanoidStatusNPC>();
    status->Health->Current = 1;
    Contact crash;
    crash.Normal = Vec3::Right;
    crash.RelativeVelocity = Vec3::Right * 15;
    crash.Point = at + Chest;
    crash.OtherBody = cart->AddComponent<RigidBody>();
    crash.OtherObject = cart;
    crash.OtherCollider = cart->GetComponent<Collider>();
    status->WhenContactBegins(crash);
    Pass(0.5f);
    ASSERT_TRUE(status->IsDead());

    std::vector<Vec3> bodies;
    for (const auto& animator : FindAllInScenes<Animator>()) {
        if (animator->Object().Name().ends_with(" ragdoll")) bodies.push_back(animator->Object().Position());
    }
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_LT(Vec3::Distance(bodies.front(), at), 3);
}

// A passer-by who was hit once is forgotten when he goes back to the street's storage, so that hitting whoever is made
// of him later is a crime again.
TEST_F(PlayNpc, APasserbyBackInTheStorageIsANewVictim) {
    StartInCity();
    Pass(2);
    const auto factions = Game::Factions::FactionsManager::Instance();
    const auto heat = [&] { return factions->GetPlayerRelationsValue(Faction::Police); };
    Ref<HumanoidNPC> walker;
    for (const auto& person : Passersby()) {
        if (person->Object().IsActive() && person->StatusNpc->Faction == Faction::Civilian &&
            Vec3::Distance(person->Object().Position(), HeroPilot::Position()) < 30)
            walker = person;
    }
    ASSERT_TRUE(walker);
    const float before = heat();
    factions->PlayerAttackHuman(walker->StatusNpc);
    factions->PlayerAttackHuman(walker->StatusNpc);
    EXPECT_FLOAT_EQ(heat(), before - 2);

    walker->TrafficManager()->RemoveHuman(walker->GetIndex());
    Pass(0.1f);
    factions->PlayerAttackHuman(walker->StatusNpc);
    EXPECT_FLOAT_EQ(heat(), before - 4);
}

/// A fight that an officer of the street watches: whom the hero punches, and whether that is a crime.
struct WatchedFight {
    const char* Name;
    bool Gangster;  ///< A gangster, whom it is no crime to hit; else a passer-by, which earns a star.
    bool Crew;      ///< An officer of a police car's crew; else one who walks the streets.
};

class PlayNpcOfficer : public PlayNpc, public testing::WithParamInterface<WatchedFight> {};

// An officer who sees the hero punch a passer-by steps in and fights him for as long as the star that it earned him is
// lit, and lets him go once it has faded. One who sees him punch a gangster, which is no crime, never turns on him and
// takes on the gangster instead.
TEST_P(PlayNpcOfficer, AnOfficerWhoSeesAFightTakesOnTheHeroOnlyWhileAStarIsLitAgainstHim) {
    const WatchedFight& fight = GetParam();
    // The officer of the street is the one watched: no crews come for the star.
    const Vec3 at = StartOnTheSquareWithNoCrews();
    const auto traffic = Kr::Scripts::KrTrafficManager::Instance();
    const auto victimKind =
        fight.Gangster ? Fighters(Faction::Gang).front() : MakeCharacter(People::Cast::Pedestrians().front());
    const auto victim = Stand(victimKind, at + Vec3(0, 0, 1.3f));
    const auto officerKind =
        fight.Crew ? Vehicles::PoliceDrivers().front()->DriverNPC->GetComponent<HumanoidNPC>() : OfficerOnTheBeat();
    const auto officer = Stand(officerKind, at + Vec3(4, 0, 8));
    Pass(0.5f);
    ASSERT_FALSE(FighterOf(*officer));
    const auto quiet = officer->CurrentControllerType();

    // Every blow and shot of the officer that lands on him.
    const auto hitsFromTheOfficer = std::make_shared<int>(0);
    HeroPilot::Hero()->DamageEvent.Add([=](float, Ref<Game::Character::CharacterController::HitEntity> attacker) {
        if (attacker == officer->StatusNpc) ++*hitsFromTheOfficer;
    });
    const auto afterHim = [&] {
        const auto brain = FighterOf(*officer);
        return brain && brain->EnemyTarget() == HeroPilot::Hero();
    };
    const auto aimsAtHim = [&] {
        const auto brain = FighterOf(*officer);
        return brain && brain->WeaponController->attackTargetParameters.Victim == HeroPilot::Hero();
    };

    ASSERT_TRUE(PunchUntilHurt(*victim)) << "no punch landed";
    EXPECT_EQ(traffic->CurrStarsCount(), fight.Gangster ? 0 : 1);

    if (fight.Gangster) {
        // He fights the gangster, and the hero is nobody to him: not once in the fight is he the officer's enemy, nor
        // what the officer aims at (a stray shot at the gangster may still find him).
        bool turned = false;
        bool tookOnTheGangster = false;
        PassUntil(
            [&] {
                turned = turned || afterHim() || aimsAtHim();
                const auto brain = FighterOf(*officer);
                tookOnTheGangster = tookOnTheGangster || (brain && brain->EnemyTarget() == victim->StatusNpc);
                return false;
            },
            15);
        hero.Face(officer->Object().Position());
        Shot("the officer takes on the gangster");
        EXPECT_FALSE(turned);
        EXPECT_TRUE(tookOnTheGangster);
        EXPECT_EQ(traffic->CurrStarsCount(), 0);
        return;
    }

    // He steps in, and his shots find the hero while the star is lit.
    ASSERT_TRUE(PassUntil(afterHim, 3)) << "the officer did not step in";
    hero.Face(officer->Object().Position());
    Shot("the officer steps in");
    EXPECT_TRUE(PassUntil([&] { return *hitsFromTheOfficer > 0; }, 15)) << "the officer never hit him";
    bool letGoEarly = false;
    ASSERT_TRUE(PassUntil(
        [&] {
            letGoEarly = letGoEarly || (!afterHim() && traffic->CurrStarsCount() > 0);
            return traffic->CurrStarsCount() == 0;
        },
        40));
    EXPECT_FALSE(letGoEarly) << "he let the hero go while the star was still lit";
    const double faded = Time::Now();

    // With the star gone he lets him go, lands nothing more on him and goes back to his quiet ways.
    EXPECT_TRUE(PassUntil([&] { return !afterHim(); }, 1)) << "still after him with no star";
    const double letGo = Time::Now() - faded;
    const int hitsSoFar = *hitsFromTheOfficer;
    EXPECT_TRUE(PassUntil([&] { return officer->CurrentControllerType() == quiet; }, 5));
    bool turnedAgain = false;
    PassUntil(
        [&] {
            turnedAgain = turnedAgain || afterHim() || aimsAtHim();
            return false;
        },
        10);
    hero.Face(officer->Object().Position());
    Shot("the officer lets him go");
    EXPECT_EQ(*hitsFromTheOfficer, hitsSoFar);
    EXPECT_FALSE(turnedAgain);
    EXPECT_EQ(traffic->CurrStarsCount(), 0);
    fmt::print("The officer hit him {} times while the star was lit and let him go {:.1f} s after it faded\n",
               hitsSoFar, letGo);
}

INSTANTIATE_TEST_SUITE_P(, PlayNpcOfficer,
                         testing::Values(WatchedFight{"PasserbyPunchedBeforeAnOfficerOfTheStreet", false, false},
                                         WatchedFight{"PasserbyPunchedBeforeACrewOfficer", false, true},
                                         WatchedFight{"GangsterPunchedBeforeAnOfficerOfTheStreet", true, false}),
                         [](const auto& run) { return std::string(run.param.Name); });

// An officer whom the hero punches fights back, and goes on while the star that the blow earned is lit. Once it has
// faded, only the hero's blows would keep him at it: with none since, he lets the hero go within the time that a
// grudge of his own runs, though he stands within reach.
TEST_F(PlayNpc, AnOfficerWhomHePunchedLetsHimGoWhenTheStarHasFadedAndNoBlowHasFollowed) {
    const Vec3 at = StartOnTheSquareWithNoCrews();
    const auto traffic = Kr::Scripts::KrTrafficManager::Instance();
    const auto officer = Stand(OfficerOnTheBeat(), at + Vec3(0, 0, 1.3f));
    Pass(0.5f);
    const auto hits = std::make_shared<std::vector<double>>();
    HeroPilot::Hero()->DamageEvent.Add([=](float, Ref<Game::Character::CharacterController::HitEntity> attacker) {
        if (attacker == officer->StatusNpc) hits->push_back(Time::Now());
    });
    const auto afterHim = [&] {
        const auto brain = FighterOf(*officer);
        return brain && brain->EnemyTarget() == HeroPilot::Hero();
    };

    ASSERT_TRUE(PunchUntilHurt(*officer)) << "no punch landed";
    ASSERT_EQ(traffic->CurrStarsCount(), 1);
    const double punched = Time::Now();
    ASSERT_TRUE(PassUntil(afterHim, 3)) << "the officer did not fight back";
    hero.Face(officer->Object().Position());
    Shot("the officer fights back");

    // The hero throws no more blows. The star fades, and the officer's grudge runs out after it.
    ASSERT_TRUE(PassUntil([&] { return traffic->CurrStarsCount() == 0; }, 40));
    const double faded = Time::Now();
    EXPECT_TRUE(afterHim()) << "he gave up while the star was lit";
    EXPECT_TRUE(PassUntil([&] { return !afterHim(); }, 12)) << "still after him with no star and no blow";
    const double letGo = Time::Now();
    const bool turnedAgain = TurnsOnHimAgain(*officer, afterHim);
    Shot("the officer lets him go");
    EXPECT_FALSE(turnedAgain);
    const auto hitsAfter = std::ranges::count_if(*hits, [&](double when) { return when > letGo + 0.5; });
    EXPECT_EQ(hitsAfter, 0);
    fmt::print("The officer hit back {} times; the star faded {:.1f} s after the punch, and he let go {:.1f} s later\n",
               hits->size() - hitsAfter, faded - punched, letGo - faded);
}

// The crew that a star brings fights him while it is lit, and lets him go when it fades, though he stands within reach
// of the officer's gun: each shot would otherwise hold the crew's grudge on for good.
TEST_F(PlayNpc, TheCrewThatAStarBringsLetsHimGoWhenItFadesThoughHeIsWithinReach) {
    const auto victim = StartFacingAPasserbyInTheHomeStreet();
    const auto traffic = Kr::Scripts::KrTrafficManager::Instance();

    // What the police land on him, and when.
    const auto policeHits = std::make_shared<std::vector<double>>();
    HeroPilot::Hero()->DamageEvent.Add([=](float, Ref<Game::Character::CharacterController::HitEntity> attacker) {
        if (attacker && attacker->Faction == Faction::Police) policeHits->push_back(Time::Now());
    });
    const auto policeAfterHim = [] {
        return std::ranges::any_of(FindAllInScenes<SmartHumanoidController>(), [](const auto& brain) {
            const auto body = brain->CurrentControlledNpc;
            return body && body->StatusNpc->Faction == Faction::Police && brain->EnemyTarget() == HeroPilot::Hero();
        });
    };

    ASSERT_TRUE(PunchUntilHurt(*victim)) << "no punch landed";
    ASSERT_EQ(traffic->CurrStarsCount(), 1);

    // The crew comes, its officer gets out and shoots him, until the star fades.
    const auto [car, officer] = Testing::WaitForAnOfficerOut(*this);
    ASSERT_TRUE(officer) << "no officer got out";
    ASSERT_TRUE(PassUntil([&] { return !policeHits->empty(); }, 15)) << "the officer never hit him";
    hero.Face(officer->Object().Position());
    Shot("the crew fights him");
    ASSERT_TRUE(PassUntil([&] { return traffic->CurrStarsCount() == 0; }, 40));
    const double faded = Time::Now();
    const auto hitsWhileLit = policeHits->size();
    const float apart = Vec3::Distance(officer->Object().Position(), HeroPilot::Position());

    // Within a tick of the star's going, nobody of the police is after him, nor lands anything on him after that.
    EXPECT_TRUE(PassUntil([&] { return !policeAfterHim(); }, 1)) << "still after him with no star";
    const double letGo = Time::Now() - faded;
    const double free = Time::Now();
    // He steps back from the officer to see him go about his business.
    const bool turnedAgain = TurnsOnHimAgain(*officer, policeAfterHim);
    Shot("the crew lets him go");
    EXPECT_FALSE(turnedAgain);
    const auto hitsAfter = std::ranges::count_if(*policeHits, [&](double at) { return at > free + 0.5; });
    EXPECT_EQ(hitsAfter, 0);
    EXPECT_EQ(traffic->CurrStarsCount(), 0);
    fmt::print(
        "The crew hit him {} times while the star was lit; it let him go {:.1f} s after it faded, {:.1f} m from "
        "him, and landed {} more\n",
        hitsWhileLit, letGo, apart, hitsAfter);
}

/// How the hero meets the crew before he takes a car: he lets its officer shoot, or shoots back first.
struct MeetingWithTheCrew {
    const char* Name;
    bool ShootsBack;
};

class PlayNpcCrew : public PlayNpc, public testing::WithParamInterface<MeetingWithTheCrew> {};

// A crew that came for the stars and found him at the wheel of a car gives him up when they fade as it does when he is
// on foot: its officer hands back the car's place among the police, his mark on the map goes out, and the next crime
// brings a crew again. An officer whom he shot holds on to him for as long as a grudge of his own runs, and then goes
// once nobody sees him, handing the place back then.
TEST_P(PlayNpcCrew, TheCrewThatFindsHimAtTheWheelHandsBackItsPlaceWhenTheStarsFade) {
    const MeetingWithTheCrew& meeting = GetParam();
    const auto victim = StartFacingAPasserbyInTheHomeStreet();
    // The officer comes for him across the road, where a car of the traffic could run him down.
    Testing::StopTraffic();
    const auto traffic = Kr::Scripts::KrTrafficManager::Instance();
    ASSERT_TRUE(PunchUntilHurt(*victim)) << "no punch landed";
    ASSERT_EQ(traffic->CurrStarsCount(), 1);

    const auto [car, officer] = Testing::WaitForAnOfficerOut(*this);
    ASSERT_TRUE(officer) << "no officer got out";
    // This crew is the one that it watches: no second comes for the star that a shot at the officer adds, as on some
    // draws of the street its car came up at speed as he walked to the car beside him and ran the officer down.
    traffic->CopsPerStar = 0;
    // The pool may hand the crew's car out again to the next crew, once it has taken it back.
    const auto carWentBack = std::make_shared<bool>(false);
    ASSERT_TRUE(Game::GlobalComponent::PoolManager::Instance()->AddBeforeReturnEvent(
        car, [carWentBack](auto) { *carWentBack = true; }));
    const auto brain = [&] { return FighterOf(*officer); };
    ASSERT_TRUE(PassUntil([&] { return brain() && brain()->EnemyTarget(); }, 10)) << "the officer never took him on";
    if (meeting.ShootsBack) {
        while (HeroPilot::Hero()->WeaponController()->CurrentWeapon()->WeaponNameInList == WeaponNameList::Fists)
            hero.Use(HeroPilot::Control::NextWeapon);
        const float whole = officer->StatusNpc->Health->Max;
        for (int shot = 0; shot < 20 && officer->StatusNpc->Health->Current >= whole; ++shot) {
            hero.AimAt(officer->Object().Position() + Vec3::Up * 1.2f, 2);
            hero.Use(HeroPilot::Control::Fire, 0.05f);
            Pass(0.3f);
        }
        ASSERT_LT(officer->StatusNpc->Health->Current, whole) << "no shot of his found the officer";
    }
    const Vec3 side = HeroPilot::Hero()->Object().Right();
    const auto ride = Game::GlobalComponent::PoolManager::Instance()->GetFromPool(
        Vehicles::Prefab(Game::Vehicle::VehicleList::Sedan), HeroPilot::Position() + side * 3,
        HeroPilot::Hero()->Object().Rotation());
    Pass(0.5f);
    hero.Enter(ride);
    ASSERT_TRUE(PassUntil([] { return Game::Character::PlayerInteractionsManager::Instance()->inVehicle; }, 5));
    Pass(2);
    const auto seat = Game::Character::CharacterController::PlayerManager::Instance()->PlayerAsTarget();
    ASSERT_TRUE(PassUntil([&] { return brain() && brain()->EnemyTarget() == seat; }, 3)) << "he lost him at the wheel";
    Shot("the crew finds him at the wheel");
    ASSERT_TRUE(officer->freeCopSlotOnDeinit());

    ASSERT_TRUE(PassUntil([&] { return traffic->CurrStarsCount() == 0; }, 60));
    // A grudge of his own runs out within about ten seconds of its last renewal.
    const float grace = meeting.ShootsBack ? 11 : 1;
    EXPECT_TRUE(PassUntil([&] { return !(brain() && brain()->EnemyTarget() == seat); }, grace)) << "still after him";
    const auto marker = officer->GetComponent<Markers::Marker>();
    EXPECT_FALSE(marker && marker->IsEnabled()) << "his mark still shows";
    EXPECT_TRUE(officer->RemoveOnInvisible()) << "he would stay about for good";
    if (meeting.ShootsBack) {
        // One whom he shot hands his car's place back when he goes, once nobody sees him: he drives off round the
        // block and leaves him behind.
        EXPECT_EQ(traffic->CopsVehicleCount(), 1) << "he gave it back while he still stood there";
        Tools::DrivingPilot driver(*this);
        for (const Vec3 junction : Spots::RoundTheHomeBlock()) {
            if (traffic->CopsVehicleCount() == 0) break;
            try {
                driver.DriveTo(junction, 40, 8, 25);
            } catch (const std::exception&) {
                // Short of the corner when time ran out: the next one is aimed at from where he is.
            }
        }
        driver.Stop();
        Shot("round the block from the officer");
    }
    // The crew that came for the stars has handed it back at once, the one whom he shot as he went.
    EXPECT_EQ(traffic->CopsVehicleCount(), 0) << "the crew still holds its place";

    // He gets out and hits somebody else: a crew comes for the new star, though the last officer is still about.
    traffic->CopsPerStar = 1;
    hero.Use(HeroPilot::Control::Leave);
    ASSERT_TRUE(PassUntil(HeroPilot::IsOnHisFeet, 5));
    Pass(1);
    StepClearOfOthers();
    const auto another = PasserbyBeforeHim();
    ASSERT_TRUE(PunchUntilHurt(*another)) << "no punch landed";
    ASSERT_EQ(traffic->CurrStarsCount(), 1);
    Ref<Game::Vehicle::DrivableVehicle> next;
    const auto crewed = [&] {
        for (const auto& police : Testing::PoliceCarsOut()) {
            if ((police != car || *carWentBack) && police->DummyDriver()) next = police;
        }
        return next && Vec3::Distance(next->Object().Position(), HeroPilot::Position()) < 20;
    };
    ASSERT_TRUE(PassUntil(crewed, 30)) << "no crew came for the new star";
    hero.Face(next->Object().Position());
    Shot("a crew comes for the new star");
}

INSTANTIATE_TEST_SUITE_P(, PlayNpcCrew,
                         testing::Values(MeetingWithTheCrew{"ItsOfficerShootsAtHim", false},
                                         MeetingWithTheCrew{"HeShootsItsOfficerFirst", true}),
                         [](const auto& run) { return std::string(run.param.Name); });

/// A man of the street who can take a car as the hero does: the hero's motion rig on a body of the crowd.
Ref<Kr::Scripts::VehicleNPC> MakeValet(Vec3 at, float yaw) {
    constexpr float Height = 1.8f;
    const auto root = SceneObject::Create("Valet");
    root->SetPose(at, Quat::FromYaw(yaw));
    root->SetLayer(Content::Layer::Character);
    const auto capsule = root->AddComponent<CharacterCapsule>([](CharacterCapsule& made) {
        made.SetHeight(Height);
        made.SetRadius(0.33f);
        made.SetCenter({0, Height / 2, 0});
    });
    const auto model = root->AddChild("Model");
    People::BuildPerson(model, People::Cast::Pedestrians().front());
    const auto motion = People::AddHeroMotion(model);
    const auto status = root->AddComponent<Game::Enemy::HumanoidStatusNPC>();
    const auto links = root->AddComponent<Game::Enemy::SpecificNPCLinks>();
    const auto body = root->AddComponent<HumanoidNPC>([&](HumanoidNPC& made) {
        made.StatusNpc = status;
        made.SpecificNpcLinks = links;
    });
    return root->AddComponent<Kr::Scripts::VehicleNPC>([&](Kr::Scripts::VehicleNPC& made) {
        made.kinexAnimator = motion;
        made.m_characterController = capsule;
        made.kinexTrajectoryGenerator = model->GetComponent<Motion::TrajectoryGenerator>();
        made.npc = body;
    });
}

// Nothing in the city makes anyone but the hero take a car; played here, a man of the street gets into a parked car by
// its left door, sits at the wheel and gets out again, free of the car and colliding once more; then he gets in by
// the right door and slides across.
TEST_F(PlayNpc, AManOfTheStreetGetsIntoACarAndOutAgain) {
    StartInCity();
    const auto car = SceneObject::Find("SedanPlace")->GetComponent<Content::Vehicles::ParkingPlace>()->Vehicle();
    car->Object().SetPose(Spots::Yard(), {});
    car->GetComponent<RigidBody>()->SetVelocity({});
    hero.Place(car->Object().PointToWorld({-4, 0, 6}), 150);
    const auto valet = MakeValet(car->Object().PointToWorld({-1.6f, 0, 0.3f}), 90);
    Pass(0.5f);

    valet->GetInOutVehicle(car, true, false, true, false, false, {});
    ASSERT_TRUE(PassUntil([&] { return valet->Object().Parent() == car->Object(); }, 10));
    EXPECT_FALSE(valet->CollisionEnabled());
    EXPECT_TRUE(valet->kinexAnimator->RequiredTags.Has("Driving"));
    Pass(0.5f);
    Shot("seated");

    valet->GetInOutVehicle(car, false, false, true, false, false, {});
    ASSERT_TRUE(PassUntil([&] { return !valet->Object().Parent(); }, 10));
    EXPECT_TRUE(valet->CollisionEnabled());
    EXPECT_FALSE(valet->kinexAnimator->RequiredTags.Has("Driving"));
    EXPECT_GT(Vec3::Distance(valet->Object().Position(), car->Object().Position()), 1);
    Pass(0.5f);
    Shot("out");

    // From the passenger's side he slides across to the wheel.
    valet->Object().SetPose(car->Object().PointToWorld({1.6f, 0, 0.3f}), Quat::FromYaw(car->Object().Euler().y - 90));
    Pass(0.5f);
    valet->GetInOutVehicle(car, true, false, false, false, false, {});
    ASSERT_TRUE(PassUntil([&] { return valet->Object().Parent() == car->Object(); }, 10));
    EXPECT_TRUE(valet->kinexAnimator->FavourTags.Has("Left"));
    EXPECT_FALSE(valet->kinexAnimator->FavourTags.Has("Right"));
}

// In the club the dancers step up to their poles and dance, guests sit on the sofas, and the hostess goes from one
// table to another to dance for them.
TEST_F(PlayNpc, TheClubsDancersGuestsAndHostess) {
    StartInCity();
    const Pose door = Spots::Club().Forecourt(0);
    hero.Place(door.Position + door.Rotation * Vec3::Forward * 6, door.Rotation.Euler().y + 180);
    hero.Face(door.Position);
    hero.Steer({0, 1});
    const bool inside =
        PassUntil([] { return Game::Locations::LocationsManager::Instance()->PlayerIsInlocation(); }, 10);
    hero.Steer({});
    ASSERT_TRUE(inside);

    // The floor's music keeps to the player's volumes, and is silent while play is paused.
    const auto music = FindInScenes<BaseDinamicSoundController>()->sources.at(0);
    const auto& volumes = Game::Managers::SoundManager::instance();
    const float playing = 0.5f * volumes.GetSoundValue() * volumes.GetMusicValue();
    EXPECT_GT(playing, 0);
    EXPECT_NEAR(music->Volume, playing, 1e-4f);
    Tap("Pause");
    EXPECT_EQ(music->Volume, 0);
    Tap("Resume");
    Pass(0.5f);
    EXPECT_NEAR(music->Volume, playing, 1e-4f);

    const auto poles = FindAllInScenes<Kr::Scripts::PoleObject>();
    ASSERT_EQ(poles.size(), 3u);
    const auto atAPole = [&](const BaseNPC& dancer) {
        return std::ranges::any_of(poles, [&](const auto& pole) {
            return (pole->pointMoveTo->Position() - dancer.Object().Position()).Flat().Length() < 0.05f;
        });
    };
    EXPECT_TRUE(PassUntil(
        [&] {
            const auto dancers = FindAllInScenes<StripDancer>();
            return dancers.size() == 3 && std::ranges::all_of(dancers, [&](const auto& dancer) {
                       return atAPole(*dancer->template GetComponent<BaseNPC>());
                   });
        },
        5));

    int seated = 0;
    for (const auto& chair : FindAllInScenes<Kr::Scripts::ChairObject>()) {
        for (const auto& guest : chair->SpawnedHuman()) {
            ++seated;
            EXPECT_TRUE(guest->GetComponent<RigidBody>()->IsKinematic());
        }
    }
    EXPECT_EQ(seated, 6);

    // The hostess dances at a table, then goes on to dance at another.
    const auto hostess = FindInScenes<Kr::Scripts::ClubModel>();
    ASSERT_TRUE(hostess);
    std::vector<Ref<SceneObject>> visited;
    const auto dancingAtATable = [&] {
        const Ref<SceneObject> spot = hostess->PointTarget();
        if (hostess->CurrentState() != 1 || !spot ||
            (spot->Position() - hostess->Object().Position()).Flat().Length() > 1)
            return false;
        if (visited.empty() || visited.back() != spot) visited.push_back(spot);
        return true;
    };
    ASSERT_TRUE(PassUntil(dancingAtATable, 20));
    hero.Face(hostess->Object().Position());
    Shot("hostess");
    hero.Face(poles.at(1)->Object().Position());
    Shot("stage");
    EXPECT_TRUE(PassUntil([&] { return dancingAtATable() && visited.size() >= 2; }, 30));

    // A guest who is shot at jumps up from the sofa and runs, on his feet rather than still seated. The hero shoots
    // from in front of the sofa's other end: straight in front of the guest, the hostess may dance in his line of
    // fire, and the guest at the other end, who sprang up towards his neighbour, could stick between him and the table.
    const auto sofa = FindAllInScenes<Kr::Scripts::ChairObject>().front();
    const auto guest = sofa->SpawnedHuman().back();
    const auto body = guest->GetComponent<HumanoidNPC>();
    const Vec3 seat = guest->Position();
    const Vec3 outwards =
        sofa->Object().Right() * Math::Sign(Vec3::Dot(seat - sofa->Object().Position(), sofa->Object().Right()));
    const Vec3 stand = seat + guest->Forward() * 4 - outwards * 3;
    hero.Place(stand, Quat::LookRotation((seat - stand).Flat()).Euler().y);
    hero.AimAt(seat + Vec3::Up * 0.9f, 1.5f);
    hero.Use(HeroPilot::Control::Fire, 0.15f);
    ASSERT_TRUE(PassUntil([&] { return IsFleeing(*body); }, 3));
    ASSERT_TRUE(PassUntil([&] { return Vec3::Distance(guest->Position(), seat) > 2; }, 5));
    // Within a stride, a foot comes down: both of them mid-air at one look is a running stride too.
    auto& animator = *body->NPCAnimator;
    float feet = Math::Infinity;
    PassUntil(
        [&] {
            feet = std::min({feet, animator.Bone(HumanBone::LeftFoot)->Position().y - guest->Position().y,
                             animator.Bone(HumanBone::RightFoot)->Position().y - guest->Position().y});
            return false;
        },
        0.5f);
    EXPECT_LT(feet, 0.25f);
    Shot("guest runs");
}

}  // namespace

// A calm man standing in the yard says hello, now and then, when the hero walks up to him: the hero comes and goes
// until the greeting is heard from the man's own mouth.
TEST_F(PlayNpc, ACalmPasserbyGreetsTheHeroWhoWalksUpToHim) {
    StartInCity();
    const Vec3 yard = Spots::Yard();
    hero.Place(yard + Vec3(0, 0, -8));
    const auto man = Stand(MakeCharacter(People::Cast::Pedestrians().front()), yard);
    Pass(0.5f);
    ASSERT_EQ(man->CurrentControllerType(), Brain::Simple);
    const auto mouth = man->NPCPhrases->GetComponent<AudioSource>();
    const auto greeting = SoundClip(Sound::Greeting);
    const auto greets = [&] {
        return std::ranges::any_of(Detail::Mixer::Instance().Voices, [&](const Detail::Voice& voice) {
            return voice.Source == mouth && voice.Clip == greeting;
        });
    };

    bool heard = false;
    for (int visit = 0; visit < 8 && !heard; ++visit) {
        ASSERT_FALSE(greets());
        hero.WalkTo(yard + Vec3(0, 0, -1.5f), 0.4f);
        heard = PassUntil(greets, 1);
        if (heard) Shot("hello");
        hero.WalkTo(yard + Vec3(0, 0, -8));
        Pass(1);
    }
    EXPECT_TRUE(heard);
    EXPECT_EQ(man->CurrentControllerType(), Brain::Simple);
}
