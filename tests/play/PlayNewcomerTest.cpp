// A player's first quarter of an hour in the city, played as he plays it: through the keys and the mouse, from a
// fresh start, with nothing made immortal and nobody moved by hand. Only once he has driven up to the garage are the
// cars within 20 m of it taken away, but for his own: those that the city parked there, with their places, and those
// of the traffic, standing or driving by. The cars that he drives are those that he finds: one parked by the city, or
// one that he takes from its driver in the traffic.
//
// He commits no crime that a careful player would not: he keeps his car to the road, stops for people in its way
// and backs only when nobody stands behind it; he walks a long way to a parked car before he takes one from its
// driver, and takes none while the police are after him; and he holds his fire while a passer-by or a driven car is
// near his line of fire. He fires at no officer: from a police helicopter or tank that hunts him he gets out of his
// car, when he is at the wheel, and keeps under cover until the stars fade and it goes home. The account of his game
// notes each crime of his, with whom he struck just then and who stood near him, so that a failure shows what brought
// the police.

#include <fmt/ranges.h>

#include <functional>
#include <memory>
#include <ranges>
#include <set>

#include "content/city/Places.h"
#include "content/economy/Catalogue.h"
#include "content/hero/RobotBody.h"
#include "content/quests/MissionScenery.h"
#include "content/quests/Missions.h"
#include "content/vehicles/ParkingPlace.h"
#include "content/world/WorldLayers.h"
#include "engine/animation/Animator.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Time.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Image.h"
#include "game/camera/CameraWeapon.h"
#include "game/city/traffic/KrTrafficManager.h"
#include "game/city/traffic/PoliceStars.h"
#include "game/combat/ammo/AmmoManager.h"
#include "game/combat/ammo/JointAmmoContainer.h"
#include "game/combat/shots/BloodHitEffect.h"
#include "game/combat/shots/SparksHitEffect.h"
#include "game/combat/weapons/Weapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/economy/equipment/BodyArmorManager.h"
#include "game/economy/items/ItemsManager.h"
#include "game/economy/shop/ShopManager.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/npc/body/BaseNPC.h"
#include "game/npc/body/BaseStatusNPC.h"
#include "game/npc/body/DriverStatus.h"
#include "game/npc/factions/CurrentRelationsView.h"
#include "game/npc/factions/Faction.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/npc/fighting/SmartHumanoidController.h"
#include "game/player/damage/HitEntity.h"
#include "game/player/progress/PlayerInfoManager.h"
#include "game/quests/framework/ForceMissionGiver.h"
#include "game/ui/gps/GPSManager.h"
#include "game/ui/styling/PaletteColor.h"
#include "game/vehicles/ai/Autopilot.h"
#include "game/vehicles/ai/TransformerAutopilot.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/damage/VehicleStatus.h"
#include "game/vehicles/drivers/DummyDriver.h"
#include "game/vehicles/transformer/CarTransformer.h"
#include "packages/quests/Conversation.h"
#include "packages/services/Outcomes.h"
#include "pilot/DrivingPilot.h"
#include "pilot/HeroPilot.h"
#include "play/support/MissionSteps.h"
#include "play/support/PlayTest.h"
#include "play/support/Spots.h"
#include "play/support/Steps.h"
#include "play/support/Surroundings.h"

namespace {

using namespace Engine;
namespace Spots = Testing::Spots;
using namespace Content;
using Game::Enemy::BaseNPC;
using Game::Shop::WeaponNameList;
using Kr::Scripts::ForceMissionGiver;
using Kr::Scripts::KrTrafficManager;
using Testing::Location;
using Testing::MissionNamed;
using Testing::StateOf;
using Tools::HeroPilot;
using Control = HeroPilot::Control;

bool AnyForcedMissionGiven() {
    return std::ranges::any_of(ForcedMissions(), [](const Mission& mission) { return StateOf(mission).has_value(); });
}

/// The living enemies that a mission has sent, nearest first.
std::vector<Ref<BaseNPC>> Assailants() {
    auto enemies = FindAllInScenes<BaseNPC>();
    std::erase_if(enemies, [](const Ref<BaseNPC>& body) {
        return body->StatusNpc->id().empty() || body->StatusNpc->IsDead() || !body->Object().IsActiveInScene();
    });
    std::ranges::sort(enemies, {}, [](const Ref<BaseNPC>& body) {
        return Vec3::Distance(body->Object().Position(), HeroPilot::Position());
    });
    return enemies;
}

using Game::Character::CharacterController::HitEntity;

/// Who dealt or took a blow, for the account of his game: the name, the side and the vehicle that he sits in, also
/// when it has left the street already. A blow that kills him is heard of only once his death has cleared the
/// enemies round him away, the vehicle that dealt it with them.
std::string Who(const Ref<HitEntity>& someone) {
    if (!someone) return "no one (a fall, a crash or a fire)";
    std::string who = fmt::format("{} ({})", someone->Object().Name(), EnumName(someone->Faction));
    if (const auto vehicle = someone->GetComponentInParent<Game::Vehicle::DrivableVehicle>(Inactive::Include)) {
        who += " in " + vehicle->Object().Name();
        if (!vehicle->Object().IsActiveInScene())
            who += HeroPilot::Hero()->IsDead() ? ", cleared away as he died" : ", gone from the street";
    }
    return who;
}

/// Thrown from the frame in which he dies, where his death ends the test. The pilots' steps let it through, as it is no
/// failure of theirs.
struct HisDeath : std::exception {
    explicit HisDeath(std::string how) : How(std::move(how)) {}
    const char* what() const noexcept override { return How.c_str(); }
    std::string How;
};

/// Sets a flag, or clears it, for as long as it is in scope.
struct Setting {
    explicit Setting(bool& flag, bool to = true) : Flag(flag), Was(std::exchange(flag, to)) {}
    ~Setting() { Flag = Was; }
    bool& Flag;
    bool Was;  ///< Whether the flag was set already.
};

class PlayNewcomer : public Testing::PlayTest {
protected:
    /// Keeps the lowest health and armour that the HUD shows, and counts his deaths, from here on. A death is noted
    /// with the blows of his last five seconds and who dealt them.
    void WatchHisHealth() {
        watching = true;
        HeroPilot::Hero()->DamageEvent.Add([this](float damage, Ref<HitEntity> attacker) {
            std::erase_if(lastBlows, [](const auto& blow) { return blow.first < Time::Now() - 5; });
            lastBlows.emplace_back(Time::Now(), fmt::format("{:.0f} from {}", damage, Who(attacker)));
            if (!attacker || !attacker->id().empty() || attacker == HeroPilot::Hero()) return;
            std::erase_if(strangersBlows, [&](const auto& blow) { return blow.first == attacker; });
            strangersBlows.emplace_back(attacker, Time::Now());
        });
    }

    /// Counts a death, and notes it with where he was and the blows of his last five seconds.
    void NoteADeath() {
        ++deaths;
        std::erase_if(lastBlows, [](const auto& blow) { return blow.first < Time::Now() - 5; });
        std::vector<std::string> blows;
        for (const auto& [when, blow] : lastBlows) blows.push_back(fmt::format("{:.2f} s {}", when, blow));
        deathNote = fmt::format("he died {}; his last blows: {}",
                                HeroPilot::IsDriving() ? "at the wheel of a car " + Condition(car) : "on foot",
                                blows.empty() ? "none on him" : fmt::format("{}", fmt::join(blows, ", ")));
        Note(deathNote);
    }

    /// Notes what befalls him, at the time of the game, for the account that a failure prints.
    void Note(const std::string& what) { diary.push_back(fmt::format("{:.1f} s: {}", Time::Now(), what)); }

    /// Once he has died, says so, with how.
    void ExpectHimAlive() const { ASSERT_FALSE(HeroPilot::Hero()->IsDead()) << deathNote; }

    /// Prints what befell him in his game, so that a failure says how it came about.
    void TearDown() override {
        if (!diary.empty()) fmt::print("What befell him:\n  {}\n", fmt::join(diary, "\n  "));
        if (HasFailure() && !bySecond.empty())
            fmt::print("Health and armour each second of the fights: {}\n", fmt::join(bySecond, " "));
    }

    /// Notes whom else than the assailants his shots hit, from the gun in his hand.
    void NoteWhomHisGunHits() {
        const auto gun = HeroPilot::Hero()->WeaponController()->CurrentWeapon();
        gun->InflictDamageEvent.RemoveAll(HeroPilot::Hero());
        gun->InflictDamageEvent.Add(HeroPilot::Hero(), [this](auto, auto, Ref<HitEntity> victim, Vec3, Vec3, float) {
            if (victim && victim->id().empty()) Note("his shot hit " + Who(victim));
        });
    }

    /// Walks there, and when something stands in the way, gets round it, as a player would. Whatever befalls him on
    /// the way, he sees to first, but those whom he would get away from he leaves behind on foot. Throws when he cannot
    /// get there.
    void WalkRoundTo(Vec3 goal) {
        const Setting onHisWay(walking);
        // One whom the police are pulling out of his car walks once he is out.
        if (!PassUntil(HeroPilot::IsOnHisFeet, 10)) throw std::runtime_error("The hero is not on his feet to walk");
        Testing::WalkRoundTo(
            hero, goal, 0.8f, [this](int attempt) { Shot(fmt::format("stuck {}", attempt)); },
            [this] { DealWithTrouble(); });
    }

    /// Walks there along the walkways, round the blocks that a straight line would cross and past the doors on it that
    /// would take him indoors, as into the club by its side door; whatever befalls him on the way he sees to, and
    /// from wherever that leaves him he finds the way again. Throws when he cannot get there.
    void WalkTheWayTo(Vec3 goal) {
        constexpr float Passed = 2;  // Metres from a corner that he has as good as reached.
        for (int leg = 0; leg < 50; ++leg) {
            NavPath way;
            if (!Navigation::FindPath(HeroPilot::Position(), goal, way)) break;
            const auto next = std::ranges::find_if(
                way.Corners, [](Vec3 corner) { return (corner - HeroPilot::Position()).Flat().Length() > Passed; });
            if (next == way.Corners.end() || next + 1 == way.Corners.end()) break;
            ASSERT_NO_FATAL_FAILURE(WalkRoundTo(*next));
        }
        ASSERT_NO_FATAL_FAILURE(WalkRoundTo(goal));
    }

    /// Walks up to someone, from a few steps in front of him, until he takes notice.
    void WalkUpTo(const std::string& location) {
        const auto person = Location(location);
        ASSERT_TRUE(person) << location;
        ASSERT_NO_FATAL_FAILURE(WalkRoundTo(person->PointToWorld({0, 0, 3.5f})));
        hero.Face(person->Position());
        hero.Steer(Vec2::Up);
        EXPECT_TRUE(PassUntil([] { return Quests::Conversation::IsRunning() || Sees("NOTICE"); }, 4)) << location;
        hero.Steer({});
    }

    static constexpr float PointBlank = 3;    ///< Metres.
    static constexpr float PistolReach = 75;  ///< Metres, a little short of its range.

    /// Nobody else and no car with anyone at its wheel stands near his line of fire at the enemy, nor for some way
    /// beyond him, where a miss would fly on to. That is the line from him and the line from the camera, whose
    /// crosshair picks the point that he fires at. `beyond` is that way for people; for a car it is always the full
    /// way, as a round that misses an enemy even at arm's length flies on into a car that stands behind him.
    static bool ClearShotAt(const SceneObject& enemy, const std::vector<Ref<BaseNPC>>& foes, float beyond = 12) {
        constexpr float CarsBeyond = 12;  // Metres.
        const Vec3 target = enemy.Position().Flat();
        const std::array lines{HeroPilot::Position().Flat(),
                               Kr::Scripts::GlobalVariables::Instance()->CameraWeapon()->Object().Position().Flat()};
        const auto inTheWay = [&](Vec3 other, float clearance, float beyond) {
            return std::ranges::any_of(lines, [&](Vec3 from) {
                const Vec3 line = (target - from).Normalized();
                const Vec3 offset = other.Flat() - from;
                const float along = Vec3::Dot(offset, line);
                return along > 0.5f && along < Vec3::Distance(from, target) + beyond &&
                       (offset - line * along).Length() < clearance;
            });
        };
        for (const auto& person : FindAllInScenes<BaseNPC>()) {
            if (&person->Object() != &enemy && person->StatusNpc->id().empty() && !person->StatusNpc->IsDead() &&
                std::ranges::find(foes, person) == foes.end() && person->Object().IsActiveInScene() &&
                inTheWay(person->Object().Position(), 1.5f, beyond))
                return false;
        }
        // A car that nobody sits in may take a stray shot; one with someone at its wheel is kept clear of where it
        // will be.
        return std::ranges::none_of(FindAllInScenes<Game::Vehicle::DrivableVehicle>(), [&](const auto& car) {
            const Vec3 at = car->Object().Position();
            return (car->DummyDriver() || car->AutoPilot()) && !car->Object().IsUnder(HeroPilot::Hero()->Object()) &&
                   (inTheWay(at, 5, CarsBeyond) ||
                    inTheWay(at + car->MainRigidbody()->Velocity() * 0.7f, 5, CarsBeyond));
        });
    }

    /// An officer whose fighting brain has the hero for its enemy.
    static bool AnOfficerIsAfterHim() {
        return std::ranges::any_of(FindAllInScenes<Game::Enemy::SmartHumanoidController>(), [](const auto& brain) {
            const auto body = brain->CurrentControlledNpc;
            return body && body->StatusNpc->Faction == Game::Factions::Faction::Police &&
                   brain->EnemyTarget() == HeroPilot::Hero();
        });
    }

    /// Stands his ground with the pistol while the mission's objective shows: see Fight.
    void FightOff(const std::string& objective, const std::string& picture) {
        ASSERT_TRUE(PassUntil([&] { return Sees(objective); }, 5)) << testing::PrintToString(VisibleTexts());
        Note("he fights off: " + objective);
        // Those who set upon him meanwhile with no job to send them, he fights too, when he may.
        const auto foes = [this] {
            auto all = Assailants();
            std::ranges::copy(FairStrangers(), std::back_inserter(all));
            return all;
        };
        ASSERT_NO_FATAL_FAILURE(Fight([&] { return Sees(objective) && !Sees("MISSION COMPLETE"); }, foes, picture));
        Note(objective + " is over");
    }

    /// Stands his ground with the pistol for as long as the fight is `on`, for at most three minutes: runs towards the
    /// nearest of the enemies until in range, then aims and fires, but only while nobody else stands in his line of
    /// fire or where a miss would fly on to. Notes his health each second.
    void Fight(const std::function<bool()>& on, const std::function<std::vector<Ref<BaseNPC>>()>& foes,
               const std::string& picture) {
        steps.TakeAGun();
        NoteWhomHisGunHits();
        const double start = Time::Now();
        double noted = -1;
        bool pictured = false;
        struct {
            int Fired = 0, HeldFire = 0, ClosedIn = 0, BackedOff = 0, Blocked = 0;
        } moves;
        bool pinned = false;  ///< Backing off gained him no room.
        int stalled = 0;      ///< Steps towards the enemy in a row that gained him no ground.
        // An ambush gives up after three minutes.
        while (on() && Time::Now() - start < 190) {
            ASSERT_NO_FATAL_FAILURE(ExpectHimAlive());
            ASSERT_NO_FATAL_FAILURE(SeeToWhatHoldsTheGame());
            if (Time::Now() - noted >= 1) {
                noted = Time::Now();
                bySecond.push_back(fmt::format("{:.0f}/{:.0f}", HeroPilot::Hero()->Health->Current, Armour()));
            }
            const auto enemies = foes();
            if (enemies.empty()) {
                Pass(0.3f);
                continue;
            }
            ASSERT_NO_FATAL_FAILURE(PatchUp());
            // A police helicopter or tank that comes for him meanwhile he sees to first.
            if (const auto gunships = Gunships(); !gunships.empty() && !IsUnderCover(HeroPilot::Position(), gunships)) {
                ASSERT_NO_FATAL_FAILURE(KeepUnderCover(false));
                continue;
            }
            const SceneObject& enemy = std::ranges::min(enemies, {}, [](const Ref<BaseNPC>& body) {
                                           return Vec3::Distance(body->Object().Position(), HeroPilot::Position());
                                       })->Object();
            const float distance = Vec3::Distance(enemy.Position(), HeroPilot::Position());
            if (distance > 10 || (distance > 4 && !ClearShotAt(enemy, enemies))) {
                // Too far for the pistol, or someone else in the line of fire: he closes in, and when running at him
                // gains no ground, he takes the way round whatever stands between them, or after one who runs off.
                ++moves.ClosedIn;
                hero.Face(enemy.Position());
                hero.Steer(Vec2::Up);
                Pass(0.3f);
                hero.Steer({});
                stalled = Vec3::Distance(enemy.Position(), HeroPilot::Position()) > distance - 0.3f ? stalled + 1 : 0;
                if (stalled >= 4) {
                    stalled = 0;
                    TakeTheWayTowards(enemy.Position());
                }
                continue;
            }
            if (distance < 2 && !pinned) {
                // Too close to take aim: he backs off a step. When that gains him no room, he fires all the same.
                ++moves.BackedOff;
                hero.Face(enemy.Position());
                hero.Steer(-Vec2::Up);
                Pass(0.4f);
                hero.Steer({});
                pinned = Vec3::Distance(enemy.Position(), HeroPilot::Position()) < distance + 0.5f;
                continue;
            }
            pinned = false;
            try {
                hero.AimAt(enemy.Position() + Vec3::Up * 1.1f, 2);
            } catch (const std::runtime_error&) {
                // Something stands between them: he steps aside, unless the enemy is at arm's length, where he fires
                // as he faces him.
                ++moves.Blocked;
                if (distance >= PointBlank) {
                    hero.Steer(Vec2::Right);
                    Pass(0.4f);
                    hero.Steer({});
                    continue;
                }
                hero.Face(enemy.Position());
            }
            if (!pictured) {
                Shot(picture);
                pictured = true;
            }
            // Whoever has come into his line of fire while he took aim, or stands where a miss would fly on to, is let
            // past first: he holds his fire and steps aside for another angle, now to one side and now to the other.
            // At arm's length only someone between them holds his fire, or a car anywhere on the line.
            if (!ClearShotAt(enemy, enemies, distance < PointBlank ? 0.0f : 12.0f)) {
                hero.Steer(++moves.HeldFire % 8 < 4 ? Vec2::Right : -Vec2::Right);
                Pass(0.3f);
                hero.Steer({});
                continue;
            }
            hero.Use(Control::Fire, 0.1f);
            ++moves.Fired;
        }
        Note(
            fmt::format("{}: he fired {} times, held his fire {} times, closed in {}, backed off {} and stepped round "
                        "something {} times",
                        picture, moves.Fired, moves.HeldFire, moves.ClosedIn, moves.BackedOff, moves.Blocked));
        ASSERT_NO_FATAL_FAILURE(ExpectHimAlive());
        if (on()) Shot(picture + " drags on");
    }

    /// Runs along the walkways towards the point for a stretch, round the buildings and the walls that running
    /// straight at it would end against, and then looks again where it has got to; where no way leads, he runs straight
    /// at it.
    void TakeTheWayTowards(Vec3 goal) {
        constexpr float Stretch = 30;  // Metres.
        constexpr float Far = 20;      // Metres; he sprints to cover them.
        NavPath way;
        if (!Navigation::FindPath(HeroPilot::Position(), goal, way) || way.Corners.size() < 2)
            way.Corners = {HeroPilot::Position(), goal};
        const bool sprint = Vec3::Distance(HeroPilot::Position(), goal) > Far;
        if (sprint) hero.Hold(Control::Sprint);
        float ahead = 0;
        for (size_t corner = 1; corner < way.Corners.size() && ahead < Stretch; ++corner) {
            ahead += Vec3::Distance(way.Corners[corner - 1], way.Corners[corner]);
            try {
                hero.WalkTo(way.Corners[corner], corner + 1 == way.Corners.size() ? 4 : 0.5f, 8);
            } catch (const std::runtime_error&) {
                // He tries again from where that way got him.
                break;
            }
        }
        if (sprint) hero.Release(Control::Sprint);
    }

    /// What the city throws at him while he is about: he reads the lines of a job that come up, closes the request for
    /// a rating, patches himself up when he is hurt, holds out when the police are set on him, gets away from or fights
    /// off whoever else sets upon him, and when muggers set upon him he fights them off on foot; and he claims the pay.
    /// What befalls him while he sees to one thing waits until that is done.
    void DealWithTrouble() {
        ASSERT_NO_FATAL_FAILURE(SeeToWhatHoldsTheGame());
        if (Sees("Enjoying Tallgate?")) {
            Shot("asked-for-a-rating");
            TapEach({"4 stars", "Send", "OK"}, 0.6f);
            // Closed, it gives him back the controls that it held while it was open.
            ASSERT_TRUE(PassUntil([] { return !Sees("Enjoying Tallgate?"); }, 2));
            EXPECT_EQ(Kr::Scripts::GlobalVariables::BlockInPut(), 0);
        }
        ASSERT_NO_FATAL_FAILURE(PatchUp());
        if (Sees("Hold out for") && !holdingOut) {
            const Setting holding(holdingOut);
            // He stands here now, whatever he was about when it found him, as getting away from someone in his car:
            // whoever else sets upon him meanwhile he sees to afresh, and fights back when he may.
            const Setting notWalking(walking, false), notDriving(driving, false), afresh(seeingToStrangers, false);
            // The police are set on him for half a minute: he gets out of his car, holds out on foot where he stands,
            // keeping under cover from a helicopter or a tank that comes for him, and claims the pay.
            Note(fmt::format("a hold-out finds him {}", HeroPilot::IsDriving() ? "in his car" : "on foot"));
            if (HeroPilot::IsDriving()) {
                driver.Stop();
                hero.Leave();
            }
            for (const double start = Time::Now(); Sees("Hold out for");) {
                ASSERT_LT(Time::Now() - start, 40) << "The hold-out does not end";
                ASSERT_NO_FATAL_FAILURE(ExpectHimAlive());
                ASSERT_NO_FATAL_FAILURE(SeeToWhatHoldsTheGame());
                ASSERT_NO_FATAL_FAILURE(PatchUp());
                ASSERT_NO_FATAL_FAILURE(SeeToStrangers());
                Pass(0.5f);
            }
            ASSERT_NO_FATAL_FAILURE(steps.ClaimPay(ForcedMissions()[1]));
        } else if (Sees("MISSION COMPLETE") && StateOf(ForcedMissions()[1]) == Quests::QuestState::Successful) {
            // One that ended as he drove.
            ASSERT_NO_FATAL_FAILURE(steps.ClaimPay(ForcedMissions()[1]));
        }
        // A hold-out that came before the end of his quarter of an hour he sees out; what comes after it, as the
        // rogue robots that wait that long, is past the game that he plays here.
        if (Time::Now() >= QuarterHour) return;
        if (!Sees("Ambush!")) {
            ASSERT_NO_FATAL_FAILURE(SeeToStrangers());
            return;
        }
        ++ambushes;
        if (HeroPilot::IsDriving()) {
            // Muggers set upon him in his car: he stops and gets out to see to them.
            Note("an ambush finds him in his car");
            driver.Stop();
            hero.Leave();
        }
        ASSERT_NO_FATAL_FAILURE(FightOff("Ambush!", fmt::format("ambush-{}", ambushes)));
        ASSERT_NO_FATAL_FAILURE(steps.ClaimPay(ForcedMissions()[0]));
    }

    /// What holds the game until he answers: the lines of a job that he comes upon, which he reads, and the waves in
    /// the walled lot, offered as he crosses their ring on the market square, which he has no time for.
    void SeeToWhatHoldsTheGame() {
        for (int line = 0; line < 10 && Sees("Enter to go on") && !Quests::Conversation::IsRunning(); ++line) {
            if (line == 0) Shot("lines on the way");
            Press(Key::Enter);
        }
        if (!Sees("Gangs will come at you in waves")) return;
        Note("he declines the waves in the walled lot");
        Tap("No");
        ASSERT_TRUE(PassUntil([] { return !Sees("Gangs will come at you in waves"); }, 2));
    }

    /// When less than half his health is left and he has a health kit, he uses it from the HUD. When his pistol is
    /// nearly out of rounds, he takes more for a video from the weapon's plate.
    void PatchUp() {
        const auto rounds = ::AmmoManager::Instance()->GetContainer(Game::Weapons::AmmoTypes::mm9);
        if (rounds && rounds->AmmoCount() < 15 && HeroPilot::IsOnHisFeet() && FindWidget("More rounds")) {
            Note(fmt::format("he takes more rounds for a video, with {} left", rounds->AmmoCount()));
            Tap("More rounds");
            Pass(0.5f);
            if (FindWidget("Watch")) Tap("Watch");
            ASSERT_NO_FATAL_FAILURE(SitOutAnAdvertisement());
            if (PassUntil([] { return Sees("More Rounds"); }, 1)) Tap("Close");
            Pass(0.3f);
        }
        const auto health = HeroPilot::Hero()->Health;
        const auto kit = Game::Items::ItemsManager::Instance()->GetItem("Health Kit");
        if (health->Current >= health->Max / 2 || Game::Shop::ShopManager::Instance()->OwnedCount(kit) == 0 ||
            !FindWidget("Health Kit"))
            return;
        Note(fmt::format("he uses a health kit at {:.0f} health", health->Current));
        Tap("Health Kit");
        Pass(0.3f);
    }

    /// Those who struck him in the last few seconds with no job to send them, and who are still about: someone on
    /// foot, the crew of a car or of a helicopter.
    std::vector<Ref<HitEntity>> Strangers() {
        constexpr double Lately = 6;  // Seconds.
        std::erase_if(strangersBlows, [](const auto& blow) {
            return blow.second < Time::Now() - Lately || !blow.first->Object().IsActiveInScene() ||
                   blow.first->IsDead();
        });
        std::vector<Ref<HitEntity>> strangers;
        for (const auto& [who, when] : strangersBlows) strangers.push_back(who);
        // And those on foot who are coming for him.
        for (const auto& brain : FindAllInScenes<Game::Enemy::SmartHumanoidController>()) {
            const auto body = brain->CurrentControlledNpc;
            if (body && brain->EnemyTarget() == HeroPilot::Hero() && body->StatusNpc->id().empty() &&
                !body->StatusNpc->IsDead() && body->Object().IsActiveInScene() &&
                Vec3::Distance(body->Object().Position(), HeroPilot::Position()) < 25 &&
                std::ranges::find(strangers, body->StatusNpc) == strangers.end())
                strangers.push_back(body->StatusNpc);
        }
        return strangers;
    }

    /// Whether he may fight back: someone on foot whose side is his enemy and no friend of the police's, so that
    /// harming him is no crime, and who is no rogue robot.
    static bool FairGame(const Ref<HitEntity>& someone) {
        using Game::Factions::Relations;
        const auto factions = Game::Factions::FactionsManager::Instance();
        return !someone->GetComponentInParent<Game::Vehicle::DrivableVehicle>() &&
               someone->Faction != Game::Factions::Faction::Police &&
               someone->Faction != Game::Factions::Faction::Transformer &&
               factions->GetPlayerRelations(someone->Faction) == Relations::Hostile &&
               factions->GetNPCRelations(someone->Faction, Game::Factions::Faction::Police) != Relations::Friendly;
    }

    /// The strangers whom he may fight back, on foot and within 40 m, nearest first.
    std::vector<Ref<BaseNPC>> FairStrangers() {
        std::vector<Ref<BaseNPC>> foes;
        const auto strangers = Strangers();
        for (const auto& body : FindAllInScenes<BaseNPC>()) {
            if (std::ranges::find(strangers, body->StatusNpc) != strangers.end() && FairGame(body->StatusNpc) &&
                Vec3::Distance(body->Object().Position(), HeroPilot::Position()) < 40)
                foes.push_back(body);
        }
        std::ranges::sort(foes, {}, [](const Ref<BaseNPC>& body) {
            return Vec3::Distance(body->Object().Position(), HeroPilot::Position());
        });
        return foes;
    }

    /// Whoever sets upon him with no job to send them: when his car is at hand, he gets away in it; otherwise he fights
    /// back those whom he may. On his way somewhere, he fights back those whom he may and goes on.
    void SeeToStrangers() {
        auto strangers = Strangers();
        // A passer-by who comes at him with his fists he shrugs off: fighting back would be a crime.
        std::erase_if(strangers, [](const Ref<HitEntity>& someone) {
            return someone->Faction == Game::Factions::Faction::Civilian &&
                   !someone->GetComponentInParent<Game::Vehicle::DrivableVehicle>();
        });
        const bool carAtHand = CarAtHand(12);
        // A police helicopter or tank that hunts him he keeps out of the way of, on foot, whatever else he is about.
        if (!Gunships().empty() && HeroPilot::IsOnHisFeet() && !takingCover) {
            ASSERT_NO_FATAL_FAILURE(KeepUnderCover());
            return;
        }
        if (strangers.empty() || seeingToStrangers) return;
        const Setting seeing(seeingToStrangers);
        std::vector<std::string> who;
        for (const auto& someone : strangers) who.push_back(Who(someone));
        const bool fair = std::ranges::all_of(strangers, FairGame);
        // On his way somewhere, on foot or at the wheel, he gets away by going on; holding out, he stays; and with no
        // car at hand, he stands his ground.
        const bool onHisWay = walking || driving || holdingOut;
        if (!fair && (onHisWay || !carAtHand)) return;
        if (fair && (!carAtHand || onHisWay)) {
            Note(fmt::format("he fights back {}", fmt::join(who, ", ")));
            // The pay for a job that ends meanwhile, as a hold-out, holds his controls until he claims it: he leaves
            // off to claim it, and fights on after.
            ASSERT_NO_FATAL_FAILURE(Fight([this] { return !FairStrangers().empty() && !Sees("MISSION COMPLETE"); },
                                          [this] { return FairStrangers(); }, fmt::format("strangers-{}", ++strays)));
            return;
        }
        ASSERT_NO_FATAL_FAILURE(GetAway(fmt::format("{}", fmt::join(who, ", "))));
    }

    /// Whether his car is sound and he sits in it or stands within `reach` metres of it.
    bool CarAtHand(float reach) const {
        return IsSound(car) &&
               (HeroPilot::IsDriving() || Vec3::Distance(car->Object().Position(), HeroPilot::Position()) < reach);
    }

    /// The pilot of a helicopter that the police have sent after him, once it is within 100 m of him, or none.
    static Ref<HitEntity> HuntingPilot() {
        for (const auto& vehicle : FindAllInScenes<Game::Vehicle::DrivableVehicle>()) {
            if (vehicle->GetVehicleType() != Game::Vehicle::VehicleType::Copter || !vehicle->DummyDriver() ||
                !vehicle->Object().IsActiveInScene() ||
                Vec3::Distance(vehicle->Object().Position(), HeroPilot::Position()) > 100)
                continue;
            // The hit box that the helicopter still names may have gone back to the pool and out again in another
            // vehicle.
            const Ref<HitEntity> pilot = vehicle->DummyDriver()->DriverStatus;
            if (pilot && !pilot->IsDead() && pilot->Faction == Game::Factions::Faction::Police &&
                pilot->GetComponentInParent<Game::Vehicle::DrivableVehicle>() == vehicle)
                return pilot;
        }
        return nullptr;
    }

    /// The police helicopters and tanks within 100 m of him whose crews are after him. Only the police's own count of
    /// the stars sends them home.
    static std::vector<Ref<Game::Vehicle::DrivableVehicle>> Gunships() {
        std::vector<Ref<Game::Vehicle::DrivableVehicle>> gunships;
        for (const auto& pilot : FindAllInScenes<Game::Vehicle::Autopilot>()) {
            const auto vehicle = pilot->Vehicle();
            if (vehicle && vehicle->GetVehicleType() != Game::Vehicle::VehicleType::Car && pilot->IsOnDuty() &&
                vehicle->Object().IsActiveInScene() &&
                Vec3::Distance(vehicle->Object().Position(), HeroPilot::Position()) < 100)
                gunships.push_back(vehicle);
        }
        return gunships;
    }

    /// Where a gunship's gun would fire at him from, standing at `spot`: where it is now, and for a helicopter,
    /// also where it will hover once it has followed him there, 40 m off and 40 m up, from the way that it comes.
    static std::vector<Vec3> GunsOn(Vec3 spot, const Game::Vehicle::DrivableVehicle& gunship) {
        const Vec3 at = gunship.Object().Position();
        if (gunship.GetVehicleType() != Game::Vehicle::VehicleType::Copter) return {at + Vec3::Up * 2.5f};
        return {at, spot.Flat() + (at - spot).Flat().Normalized() * 40 + Vec3::Up * 40};
    }

    /// Whether a building or the ground stands between each of those guns and him, standing at `spot`.
    static bool IsUnderCover(Vec3 spot, const std::vector<Ref<Game::Vehicle::DrivableVehicle>>& gunships) {
        constexpr Vec3 Chest{0, 1.1f, 0};
        return std::ranges::all_of(gunships, [&](const auto& gunship) {
            return std::ranges::all_of(GunsOn(spot, *gunship), [&](Vec3 gun) {
                return Physics::Linecast(gun, spot + Chest, Content::Mask::SightBlockers, Triggers::Ignore).has_value();
            });
        });
    }

    /// The nearest spot within a run of 60 m that no building stands in the way of, under cover from them, with room
    /// for him to stand, or none.
    static std::optional<Vec3> CoverFrom(const std::vector<Ref<Game::Vehicle::DrivableVehicle>>& gunships) {
        constexpr Vec3 Half{0.4f, 0.8f, 0.4f};
        constexpr auto Walls = LayerMask::Of({Content::Layer::Building});
        const Vec3 here = HeroPilot::Position();
        for (float reach = 2; reach <= 60; reach += 2) {
            for (int turn = 0; turn < 32; ++turn) {
                const Vec3 way = Quat::FromYaw(11.25f * static_cast<float>(turn)) * Vec3::Forward;
                const auto ground = Physics::Raycast({here + way * reach + Vec3::Up * 2, Vec3::Down}, 4,
                                                     Content::Mask::Ground, Triggers::Ignore);
                if (!ground || std::abs(ground->Point.y - here.y) > 0.5f ||
                    Physics::AnyInBox(ground->Point + Vec3::Up * 1.0f, Half, {}, Content::Mask::Ground,
                                      Triggers::Ignore) ||
                    Physics::SphereCast({here + way * 0.7f + Vec3::Up, way}, 0.3f, reach - 0.7f, Walls,
                                        Triggers::Ignore))
                    continue;
                if (IsUnderCover(ground->Point, gunships)) return ground->Point;
            }
        }
        return std::nullopt;
    }

    /// While a police helicopter or tank hunts him, he keeps under cover from its gun: he runs for the nearest spot
    /// where a building stands between them, and when it finds a way to see him there, for the next. Firing at its
    /// crew would be a crime, and each one brings the police more of their own; the stars fade meanwhile, and with
    /// them it goes home. Only when no cover is to be had near him does he fire at a helicopter's pilot. In a fight,
    /// once under cover, he fights on from there.
    void KeepUnderCover(bool untilItGoes = true) {
        const Setting covering(takingCover);
        std::vector<std::string> names;
        for (const auto& gunship : Gunships()) names.push_back(gunship->Object().Name());
        Note(fmt::format("he keeps under cover from {}", fmt::join(names, ", ")));
        int moves = 0;
        bool pictured = false;
        const float before = HeroPilot::Hero()->Health->Current + Armour();
        for (const double start = Time::Now(); Time::Now() - start < 90;) {
            ASSERT_NO_FATAL_FAILURE(ExpectHimAlive());
            ASSERT_NO_FATAL_FAILURE(SeeToWhatHoldsTheGame());
            ASSERT_NO_FATAL_FAILURE(PatchUp());
            const auto gunships = Gunships();
            if (gunships.empty()) break;
            if (!HeroPilot::IsOnHisFeet()) {
                Pass(0.3f);
                continue;
            }
            if (IsUnderCover(HeroPilot::Position(), gunships)) {
                if (moves > 0 && !std::exchange(pictured, true)) Shot(fmt::format("under cover {}", covers));
                if (!untilItGoes) break;
                Pass(0.5f);
                continue;
            }
            const auto cover = CoverFrom(gunships);
            if (!cover) {
                const auto pilot = HuntingPilot();
                if (!pilot) {
                    Pass(0.5f);
                    continue;
                }
                Note("no cover from the helicopter is to be had near him");
                ASSERT_NO_FATAL_FAILURE(ShootDown(pilot));
                continue;
            }
            if (++moves == 1) Shot(fmt::format("taking cover {}", ++covers));
            hero.Hold(Control::Sprint);
            try {
                Testing::WalkRoundTo(hero, *cover, 0.8f, {}, [this] { SeeToWhatHoldsTheGame(); });
            } catch (const std::runtime_error&) {
                // Held up on the way: he looks again from where he is.
            }
            hero.Release(Control::Sprint);
        }
        Note(fmt::format("he kept under cover, moving {} times; it cost him {:.0f} of health and armour", moves,
                         before - HeroPilot::Hero()->Health->Current - Armour()));
    }

    /// Fires at a helicopter's pilot from where he stands until the pilot falls, the helicopter goes, or half a minute
    /// is up. A miss flies off into the sky.
    void ShootDown(const Ref<HitEntity>& pilot) {
        const auto helicopter = pilot->GetComponentInParent<Game::Vehicle::DrivableVehicle>();
        // The hit box of a pilot who is gone goes back to the pool, and may come out again in another vehicle.
        const auto seated = [&] {
            return pilot->Object().IsActiveInScene() && helicopter && helicopter->Object().IsActiveInScene() &&
                   pilot->GetComponentInParent<Game::Vehicle::DrivableVehicle>() == helicopter;
        };
        Note("he fires at " + Who(pilot));
        steps.TakeAGun();
        NoteWhomHisGunHits();
        Shot(fmt::format("at the helicopter {}", ++helicopters));
        int fired = 0;
        for (const double start = Time::Now(); Time::Now() - start < 30 && !pilot->IsDead() && seated();) {
            ASSERT_NO_FATAL_FAILURE(ExpectHimAlive());
            ASSERT_NO_FATAL_FAILURE(PatchUp());
            // Beyond the pistol's reach, he waits for it to come nearer.
            if (Vec3::Distance(pilot->Object().Position(), HeroPilot::Position()) > PistolReach) {
                Pass(0.3f);
                continue;
            }
            try {
                hero.AimAt(pilot->Object().Position(), 1);
            } catch (const std::runtime_error&) {
                // Out of his sight from here: he steps aside.
                hero.Steer(Vec2::Right);
                Pass(0.4f);
                hero.Steer({});
                continue;
            }
            hero.Use(Control::Fire, 0.1f);
            ++fired;
        }
        Note(fmt::format("he fired {} times at the helicopter, and its pilot is {}", fired,
                         pilot->IsDead() ? "dead" : "still in his seat"));
    }

    /// The places that he drives off to: the city's landmarks but the police station.
    static std::vector<Vec3> Refuges() {
        std::vector<Vec3> refuges;
        for (const auto& landmark : Places::Landmarks())
            if (landmark.Kind != Places::Venue::Police) refuges.push_back(landmark.Parking().Position);
        return refuges;
    }

    /// Drives off from those who set upon him, in his car, by the map's route to the landmark that lies farthest from
    /// them, until he is 150 m from where he set off and they have let him be, or for a minute at most. The mark that
    /// he had on the map he puts back.
    void GetAway(const std::string& from) {
        Note("he gets away from " + from);
        Shot(fmt::format("getting away {}", ++getaways));
        const auto strangers = Strangers();
        const Vec3 start = HeroPilot::Position();
        Vec3 danger = start;
        for (const auto& someone : strangers) danger += someone->Object().Position();
        danger = danger / static_cast<float>(strangers.size() + 1);
        if (HeroPilot::IsDriving() && !IsSound(car)) {
            driver.Stop();
            hero.Leave();
        }
        if (!HeroPilot::IsDriving()) ASSERT_NO_FATAL_FAILURE(BackIntoHisCar("getting away"));
        const auto refuges = Refuges();
        const Vec3 refuge = std::ranges::max(refuges, {}, [&](Vec3 place) {
            // Far from them, but not across the whole city.
            return std::min(Vec3::Distance(place, danger), 600.0f) - 0.1f * Vec3::Distance(place, start);
        });
        ASSERT_NO_FATAL_FAILURE(MarkOnTheMap(refuge));
        // A job that ends meanwhile he stops for, to take its pay, and after a minute's drive he stops anyway.
        const double setOff = Time::Now();
        const auto clear = [&] {
            return (Vec3::Distance(HeroPilot::Position(), start) > 150 && Strangers().empty()) ||
                   Sees("MISSION COMPLETE") || Time::Now() - setOff > 60;
        };
        ASSERT_NO_FATAL_FAILURE(FollowTheRoute(HisOwnRoute, 15, clear));
        driver.Stop();
        Note(fmt::format("he got away {:.0f} m", Vec3::Distance(HeroPilot::Position(), start)));
        if (marked) ASSERT_NO_FATAL_FAILURE(MarkOnTheMap(*marked));
    }

    /// Lets an advertisement run out and closes it, as a player must before he can play on.
    void SitOutAnAdvertisement() {
        if (!Sees("ADVERTISEMENT")) return;
        PassUntil([] { return !Sees("You can close this in"); }, 10);
        if (Sees("ADVERTISEMENT")) Tap("Close");
        ASSERT_TRUE(PassUntil([] { return !Sees("ADVERTISEMENT"); }, 5));
    }

    /// The share of its health that a car has left when he leaves it: it smokes hard, and a little more sets it on
    /// fire.
    static constexpr float SoundShare = 0.3f;

    /// A car that he would set off in: there, not yet smoking hard, and nobody at its wheel.
    static bool IsSound(const Ref<Game::Vehicle::DrivableVehicle>& vehicle) {
        if (!vehicle || !vehicle->Object().IsActiveInScene()) return false;
        if (vehicle->GetVehicleType() != Game::Vehicle::VehicleType::Car || vehicle->AutoPilot()) return false;
        const auto status = vehicle->VehStatus();
        // The driver whom he has just pulled out of it is still on his way out.
        const bool his = HeroPilot::IsDriving() && HeroPilot::Hero()->Object().IsUnder(vehicle->Object());
        return status && !status->IsDead() && status->HealthProcent() > SoundShare && (his || !vehicle->DummyDriver());
    }

    static std::string Condition(const Ref<Game::Vehicle::DrivableVehicle>& vehicle) {
        if (!vehicle || !vehicle->Object().IsActiveInScene()) return "gone";
        if (vehicle->VehStatus()->IsDead()) return "burnt";
        return fmt::format("at {:.0f}% of its health{}{}", 100 * vehicle->VehStatus()->HealthProcent(),
                           vehicle->DummyDriver() ? ", with a driver" : "", vehicle->AutoPilot() ? ", driven" : "");
    }

    /// Whether he gave up on that car since he last got into one.
    bool Refused(const Ref<Game::Vehicle::DrivableVehicle>& vehicle) const { return Contains(refused, vehicle); }

    /// A citizen's car in the traffic that he may take from its driver: sound, standing or crawling, and not one that
    /// he could not get into.
    bool IsTakeable(const Ref<Game::Vehicle::DrivableVehicle>& vehicle) const {
        if (!vehicle || !vehicle->Object().IsActiveInScene() || Refused(vehicle)) return false;
        if (vehicle->GetVehicleType() != Game::Vehicle::VehicleType::Car || vehicle->AutoPilot()) return false;
        const auto status = vehicle->VehStatus();
        return vehicle->DummyDriver() && status && !status->IsDead() && status->HealthProcent() > SoundShare &&
               vehicle->MainRigidbody()->Velocity().Length() < 3;
    }

    /// Keeps to his car while it is sound. When it is worn, burnt or gone, he goes for the nearest sound one that the
    /// city has parked, however far, as taking one from its driver is a crime. Only when the city has parked none does
    /// he take one from its driver in the traffic near him, and not while the police are after him; until then he
    /// waits for the traffic to bring one.
    void MakeSureOfASoundCar() {
        if (IsSound(car) || (car == taking && IsTakeable(car))) return;
        const std::string was = car ? "his car is " + Condition(car) : "he has no car";
        const auto away = [](const Ref<Game::Vehicle::DrivableVehicle>& vehicle) {
            return Vec3::Distance(vehicle->Object().Position(), HeroPilot::Position());
        };
        constexpr float Walk = 60;  // Metres.
        Ref<Game::Vehicle::DrivableVehicle> next;
        std::string how;
        for (const double since = Time::Now(); !next;) {
            std::vector<Ref<Game::Vehicle::DrivableVehicle>> parked;
            for (const auto& place : FindAllInScenes<Content::Vehicles::ParkingPlace>()) {
                // The police's own car is no one's to take.
                if (place->Model != Game::Vehicle::VehicleList::PoliceCar && IsSound(place->Vehicle()) &&
                    !Refused(place->Vehicle()))
                    parked.push_back(place->Vehicle());
            }
            std::ranges::sort(parked, {}, away);
            auto traffic = FindAllInScenes<Game::Vehicle::DrivableVehicle>();
            std::erase_if(traffic, [&](const auto& vehicle) { return !IsTakeable(vehicle) || away(vehicle) > Walk; });
            std::ranges::sort(traffic, {}, away);
            if (!parked.empty()) {
                next = parked.front();
                how = away(next) < Walk ? "one that the city parked" : "the nearest that the city parked";
            } else if (!traffic.empty() && KrTrafficManager::Instance()->CurrStarsCount() == 0) {
                next = traffic.front();
                how = "one that he takes from its driver in the traffic";
            } else {
                ASSERT_LT(Time::Now() - since, 90) << was << ", and no car is to be had";
                ASSERT_NO_FATAL_FAILURE(DealWithTrouble());
                Pass(1);
            }
        }
        Note(fmt::format("{}; he goes for a {} {:.0f} m away, {}", was, next->Object().Name(), away(next), how));
        if (car && car->Object().IsActiveInScene()) worn = car;
        car = next;
        taking = next->DummyDriver() ? next : nullptr;
    }

    /// The vehicle nearest to his car within a few metres of it, as the car that he left or a motorbike that stands
    /// against it, or none.
    Ref<Game::Vehicle::DrivableVehicle> OneBesideIt() const {
        Ref<Game::Vehicle::DrivableVehicle> beside;
        const auto apart = [&](const Ref<Game::Vehicle::DrivableVehicle>& other) {
            return Vec3::Distance(other->Object().Position(), car->Object().Position());
        };
        for (const auto& other : FindAllInScenes<Game::Vehicle::DrivableVehicle>()) {
            if (other != car && other->Object().IsActiveInScene() && apart(other) < 8 &&
                (!beside || apart(other) < apart(beside)))
                beside = other;
        }
        return beside;
    }

    /// The side of his car (-1 left, 1 right) whose door he goes to: the one away from a vehicle that stands beside
    /// it, since the button offers the nearer of the two; otherwise the one nearest him.
    float DoorSide() const {
        const auto beside = OneBesideIt();
        const Vec3 from = beside ? beside->Object().Position() : HeroPilot::Position();
        const float side = car->Object().PointToLocal(from).x < 0 ? -1.0f : 1.0f;
        return beside ? -side : side;
    }

    /// When a vehicle stands beside the car that he takes, he walks round to its far door first.
    void GoToTheFarDoor() {
        if (OneBesideIt()) ASSERT_NO_FATAL_FAILURE(WalkRoundTo(car->Object().PointToWorld({DoorSide() * 2.5f, 0, 0})));
    }

    /// Goes back to his car, or to another when his is no longer sound, and gets in: runs for it until its button is
    /// offered, and when something stands in the way, walks round to its door nearest him (or the one away from a
    /// vehicle that stands beside it) and runs for it again. Twice turned away from a car, as from one that stands
    /// with its driver's side against another, he gives up on it and goes for another, as he does with each car that
    /// turns him away, up to four. Whatever the city sends meanwhile, he sees to first.
    void BackIntoHisCar(const std::string& picture) {
        constexpr int Cars = 4;  // That he gives up on before he is taken to be stuck.
        for (int attempt = 0, given = 0;;) {
            ASSERT_NO_FATAL_FAILURE(SitOutAnAdvertisement());
            ASSERT_NO_FATAL_FAILURE(DealWithTrouble());
            // Halfway out of his seat, as when the police pull him out, he is one or the other soon.
            PassUntil([] { return HeroPilot::IsDriving() || HeroPilot::IsOnHisFeet(); }, 10);
            // Getting away from someone may have put him at the wheel already.
            if (HeroPilot::IsDriving() && IsSound(car)) return;
            ASSERT_NO_FATAL_FAILURE(MakeSureOfASoundCar());
            if (taking && KrTrafficManager::Instance()->CurrStarsCount() > 0) {
                // The police have come after him meanwhile: he leaves the driver his car and goes for another.
                Note("the police are after him: he leaves " + car->Object().Name() + " to its driver");
                refused.push_back(car);
                car = nullptr;
                taking = nullptr;
                continue;
            }
            try {
                // A car far off he walks up to first, along the walkways, seeing to whatever befalls him on the way.
                if (Vec3::Distance(car->Object().Position(), HeroPilot::Position()) > 20)
                    ASSERT_NO_FATAL_FAILURE(WalkTheWayTo(car->Object().PointToWorld({DoorSide() * 2.5f, 0, 0})));
                ASSERT_NO_FATAL_FAILURE(GoToTheFarDoor());
                // A driver whom he pulls out is struck by no blow of his, but the police count it as a crime.
                if (taking) pullingOut = {taking, Time::Now()};
                hero.Enter(car);
                if (std::exchange(taking, nullptr)) Note("he took " + car->Object().Name() + " from its driver");
                refused.clear();
                // The car is his to leave once the driver whom he pulled out is clear of it.
                PassUntil([&] { return !car->DummyDriver() && HeroPilot::IsInPlay(); }, 5);
                Shot(picture);
                return;
            } catch (const std::runtime_error& failure) {
                Shot(fmt::format("{} {}", picture, attempt));
                // Muggers who set upon him on his way to the car are seen to before he tries again.
                if (Sees("Ambush!")) continue;
                if (++attempt == 2 || taking) {
                    // Twice he could not get in, or the car that he went to take from its driver drove off: he goes
                    // for another.
                    if (++given == Cars)
                        FAIL() << picture << ": " << failure.what() << ", the " << Cars
                               << "th car that he could not get into";
                    Note(fmt::format("he cannot get into {}: {}", car->Object().Name(), failure.what()));
                    refused.push_back(car);
                    car = nullptr;
                    taking = nullptr;
                    attempt = 0;
                    continue;
                }
            }
            try {
                ASSERT_NO_FATAL_FAILURE(WalkRoundTo(car->Object().PointToWorld({DoorSide() * 2.5f, 0, 0})));
            } catch (const std::runtime_error& failure) {
                // He cannot get round to it: he goes for another.
                Note(fmt::format("he cannot get to his car: {}", failure.what()));
                if (++given == Cars) FAIL() << picture << ": " << failure.what() << ", the " << Cars << "th car";
                refused.push_back(car);
                car = nullptr;
                attempt = 0;
            }
        }
    }

    /// The route that the road GPS draws for his own mark, from him to its end.
    static std::vector<Vec3> HisOwnRoute() {
        const auto& line = Game::GPS::GPSManager::Instance()->userMarkLine;
        if (!line.Enabled || !line.PathArray) return {};
        // The road GPS lays its line from the end back to him.
        return {line.PathArray->rbegin(), line.PathArray->rend()};
    }

    /// Where he steers for on a route, and how near he comes to it: the farthest point of the next 30 m of the way
    /// to which he keeps to the road in a straight line, so that he takes a corner in his lane and not over the
    /// pavement; or else the first corner more than 10 m off. None when the rest of the way, to a place off the road
    /// within 40 m, leaves the road: he is as near as the road takes him.
    static std::optional<std::pair<Vec3, float>> NextOnTheRoute(const std::vector<Vec3>& route) {
        const Vec3 here = HeroPilot::Position();
        const auto away = [&](Vec3 point) { return (point - here).Flat().Length(); };
        std::optional<Vec3> best;
        bool leavesTheRoad = false;  // Once past the best point.
        float along = 0;
        for (std::size_t corner = 0; corner + 1 < route.size() && along < 30 && !leavesTheRoad; ++corner) {
            const Vec3 leg = route[corner + 1] - route[corner];
            for (float step = 0; step < leg.Length() && along < 30 && !leavesTheRoad; step += 2, along += 2) {
                const Vec3 point = route[corner] + leg.Normalized() * step;
                if (away(point) < 4) continue;
                if (Tools::DrivingPilot::RoadAllTheWayTo(point))
                    best = point;
                else
                    leavesTheRoad = best.has_value();
            }
        }
        if (best) return std::pair{*best, std::min(6.0f, 0.5f * away(*best))};
        if (away(route.back()) < 40 && !Tools::DrivingPilot::OnTheRoad(route.back())) return std::nullopt;
        for (const Vec3 corner : route)
            if (away(corner) > 10) return std::pair{corner, 6.0f};
        return std::pair{route.back(), 6.0f};
    }

    /// Drives by a route that the game draws, to within `near` metres of its end or as near to it as the road takes
    /// him, or until `arrived`.
    void FollowTheRoute(
        const std::function<std::vector<Vec3>()>& drawn, float near,
        const std::function<bool()>& arrived = [] { return false; }) {
        const Setting onHisWay(driving);
        // A car that catches fire or is shot to pieces under him he leaves at once, not at the next corner; and so he
        // does when a police helicopter or tank comes for him, whose gun finds him at the wheel as in the open.
        driver.OnTheWay = [this] {
            if (HeroPilot::IsDriving() && !IsSound(car)) throw std::runtime_error("His car is failing under him");
            if (HeroPilot::IsDriving() && !takingCover && !Gunships().empty())
                throw std::runtime_error("A police helicopter or tank comes for him");
        };
        // Where his car was last held up, and how many times in a row there.
        std::optional<Vec3> heldAt;
        int heldThere = 0;
        for (int leg = 0; leg < 40; ++leg) {
            Pass(0.6f);
            if (arrived()) return;
            if (Sees("Ambush!")) {
                // Muggers set upon him on the way: he sees them off, and drives on, in another car when the fight has
                // cost him his.
                ASSERT_NO_FATAL_FAILURE(BackIntoHisCar("on after an ambush on the way"));
                continue;
            }
            if (!Gunships().empty() && !takingCover) {
                // A police helicopter or tank hunts him: he stops, gets out and keeps under cover from it until it
                // goes home, and then drives on.
                Note(HeroPilot::IsDriving() ? "a police helicopter or tank finds him at the wheel: he gets out"
                                            : "a police helicopter or tank finds him out of his car on his way");
                driver.Stop();
                if (HeroPilot::IsDriving()) hero.Leave();
                ASSERT_NO_FATAL_FAILURE(KeepUnderCover());
                ASSERT_NO_FATAL_FAILURE(BackIntoHisCar("on after the gunship"));
                continue;
            }
            if (!IsSound(car)) {
                // A crash on the way has left his car smoking hard or on fire: he gets out and into a sound one.
                Note("his car is " + Condition(car) + " on the way");
                driver.Stop();
                if (HeroPilot::IsDriving()) hero.Leave();
                ASSERT_NO_FATAL_FAILURE(BackIntoHisCar("on in another car"));
                continue;
            }
            const std::vector<Vec3> route = drawn();
            ASSERT_GE(route.size(), 2u) << "No route is drawn on leg " << leg;
            const Vec3 here = HeroPilot::Position();
            if ((route.back() - here).Flat().Length() < near) return;
            const auto next = NextOnTheRoute(route);
            if (!next) return;
            try {
                driver.DriveTo(next->first, 40, next->second, 20);
            } catch (const std::runtime_error& failure) {
                // Held up on the way: he takes the route afresh from where he is, and when he has been thrown out of
                // his car, he gets back in.
                Shot(fmt::format("held up {}", leg));
                ASSERT_NO_FATAL_FAILURE(ExpectHimAlive());
                if (!HeroPilot::IsDriving()) {
                    Note(fmt::format("he is out of his car: {}", failure.what()));
                    ASSERT_NO_FATAL_FAILURE(BackIntoHisCar("back in on the way"));
                    continue;
                }
                if (!Gunships().empty()) continue;
                const Vec3 at = HeroPilot::Position();
                heldThere = heldAt && Vec3::Distance(*heldAt, at) < 3 ? heldThere + 1 : 1;
                heldAt = at;
                if (heldThere < 3) continue;
                // Held up three times where he stands, as with a wall ahead and a car left on his tail, he leaves his
                // car there and goes for another.
                Note(fmt::format("his car is boxed in: {}; he leaves it", failure.what()));
                heldAt.reset();
                driver.Stop();
                hero.Leave();
                refused.push_back(car);
                car = nullptr;
                ASSERT_NO_FATAL_FAILURE(BackIntoHisCar("on in another car"));
            }
        }
        FAIL() << "The route did not end";
    }

    /// Puts his own mark on the overhead map where it shows a place, drives by the route that the map then draws, and
    /// stops near it.
    void DriveByTheMapTo(Vec3 place, float near) {
        marked = place;
        ASSERT_NO_FATAL_FAILURE(MarkOnTheMap(place));
        ASSERT_NO_FATAL_FAILURE(FollowTheRoute(HisOwnRoute, near));
        marked.reset();
        driver.Stop();
    }

    /// Puts his own mark on the overhead map where it shows a place.
    void MarkOnTheMap(Vec3 place) {
        Press(Key::M);
        Tap("Properties");
        Pass(0.5f);
        Testing::TapOnOverheadMap(*this, place);
        TapEach({"Close", "Close map"});
        Pass(1);
    }

    /// Mara's job: he walks up to her, takes the car at the kerb to the garage, talks to Otto and claims the pay.
    void PlaySpareParts() {
        ASSERT_NO_FATAL_FAILURE(WalkUpTo("spare_parts giver"));
        ASSERT_NO_FATAL_FAILURE(steps.Listen("mara"));
        ASSERT_EQ(StateOf(StoryMissions()[0]), Quests::QuestState::Active);
        ASSERT_TRUE(Sees("press F"));
        // A car parked near him, and not one of the traffic's that happens to drive by.
        ASSERT_NO_FATAL_FAILURE(BackIntoHisCar("driving"));
        // He drives by the job's route, giving way to what is ahead, and up to the garage's door at its end.
        driver.GivesWay = true;
        driver.KeepsToTheRoad = true;
        const auto atTheGarage = [] { return Sees("talk to Otto"); };
        ASSERT_NO_FATAL_FAILURE(FollowTheRoute(Testing::JobRoute, 10, atTheGarage));
        if (!atTheGarage()) {
            try {
                driver.DriveTo(Location("garage")->Position(), 20, 3);
            } catch (const std::runtime_error& failure) {
                Shot("short of the garage");
                FAIL() << failure.what();
            }
        }
        driver.Stop();
        ASSERT_TRUE(PassUntil([] { return Sees("talk to Otto"); }, 3));
        // The cars within 20 m of the garage but his own, parked there or of the traffic, are taken away, and the
        // places where the city parks them there with them, so that nothing stands in his way to Otto.
        Testing::ClearParkingAround(Location("garage")->Position(), 20);
        Testing::ClearTrafficCarsAround(Location("garage")->Position(), 20);
        hero.Leave();
        ASSERT_NO_FATAL_FAILURE(WalkUpTo("otto"));
        ASSERT_NO_FATAL_FAILURE(steps.Listen("otto"));
        ASSERT_NO_FATAL_FAILURE(steps.ClaimPay(StoryMissions()[0]));
    }

    /// Bea's job, after Otto's word. No job leads him to her, but her offer shows on the map: he marks it and drives
    /// there by the map's route, and hears her out. Then he drives on by the route that the HUD map draws for her job
    /// until he is at the market, beats her collectors himself and takes the pay, and gets back into his car. Muggers
    /// who set upon him on the way are fought off, and a car worn or lost in a fight is left for a sound one.
    void PlayMarketDay() {
        const Mission& market = MissionNamed("market_day");
        ASSERT_NO_FATAL_FAILURE(BackIntoHisCar("off to bea"));
        ASSERT_NO_FATAL_FAILURE(DriveByTheMapTo(Location("market_day giver")->Position(), 12));
        hero.Leave();
        ASSERT_NO_FATAL_FAILURE(WalkUpTo("market_day giver"));
        if (Sees("NOTICE")) {
            Shot("bea asks");
            Tap("Yes");
        }
        ASSERT_NO_FATAL_FAILURE(steps.Listen("bea"));
        ASSERT_EQ(StateOf(market), Quests::QuestState::Active);
        ASSERT_TRUE(Sees("Go to the market"));
        ASSERT_NO_FATAL_FAILURE(BackIntoHisCar("off to the market"));
        const Vec3 marketPlace = Location("market")->Position();
        ASSERT_NO_FATAL_FAILURE(steps.ExpectRouteTo("market", "Go to the market"));
        ASSERT_NO_FATAL_FAILURE(FollowTheRoute(Testing::JobRoute, 20, [] { return !Sees("Go to the market"); }));
        driver.Stop();
        Shot("at the market");
        hero.Leave();
        ASSERT_NO_FATAL_FAILURE(DealWithTrouble());
        ASSERT_NO_FATAL_FAILURE(WalkRoundTo(marketPlace));
        ASSERT_NO_FATAL_FAILURE(FightOff("Beat the collectors", "the collectors"));
        ASSERT_NO_FATAL_FAILURE(steps.ClaimPay(market));
        ASSERT_NO_FATAL_FAILURE(BackIntoHisCar("back in after the fight"));
    }

    /// What the HUD shows of his armour.
    static float Armour() { return Prefabs::Effects::PowerShield::BodyArmorManager::Instance()->BodyArmor.Current; }

    void RunFrame() override {
        PlayTest::RunFrame();
        if (!watching || !HeroPilot::Hero()) return;
        if (const int now = KrTrafficManager::Instance()->CurrStarsCount(); now != stars) {
            Note(fmt::format("{} stars, {}", now, HeroPilot::IsDriving() ? "driving" : "on foot"));
            stars = now;
            mostStars = std::max(mostStars, now);
        }
        // Whom he strikes, by any means, is kept for the account of his crimes: each body and car, once a second. At
        // the wheel his car's blows are those of the seat that stands for him in it.
        if (Time::Now() - lastLookedForBodies >= 1) {
            lastLookedForBodies = Time::Now();
            for (const auto& body : FindAllInScenes<HitEntity>(Inactive::Include)) {
                if (!watched.insert(body.Get()).second) continue;
                body->DamageEvent.Add(HeroPilot::Hero(), [this, body](float, Ref<HitEntity> attacker) {
                    const auto seat = HeroPilot::Hero()->InitiatedDriverStatus;
                    if (!attacker || (attacker != HeroPilot::Hero() && attacker != seat)) return;
                    std::erase_if(hisBlows, [](const auto& blow) { return blow.second < Time::Now() - 1; });
                    hisBlows.emplace_back(body, Time::Now());
                });
            }
        }
        // The police think the worse of him for each crime of his: the account says what he had done.
        const float standing = Game::Traffic::PoliceRelation();
        if (standing < policeStanding - 0.01f) NoteACrime();
        policeStanding = standing;
        const bool died = HeroPilot::Hero()->IsDead() && !dead;
        dead = HeroPilot::Hero()->IsDead();
        if (died) {
            NoteADeath();
            if (deathEndsTheTest) throw HisDeath(deathNote);
        }
        const float health = HeroPilot::Hero()->Health->Current;
        lowestHealth = std::min(lowestHealth, health);
        lowestCover = std::min(lowestCover, health + Armour());
        // His armour counts from the moment he has some on.
        armoured = armoured || Armour() > 0;
        if (armoured) lowestArmour = std::min(lowestArmour, Armour());
    }

    /// Notes a crime of his, with those whom he struck in the last second that the police stand up for: someone on
    /// foot or in a car, or a car.
    void NoteACrime() {
        std::erase_if(hisBlows, [](const auto& blow) { return blow.second < Time::Now() - 1; });
        const auto factions = Game::Factions::FactionsManager::Instance();
        std::vector<std::string> whom;
        for (const auto& [victim, when] : hisBlows) {
            const bool vehicle = static_cast<bool>(victim.As<Game::Vehicle::VehicleStatus>());
            if (!vehicle && factions->GetNPCRelations(victim->Faction, Game::Factions::Faction::Police) !=
                                Game::Factions::Relations::Friendly)
                continue;
            const std::string one = fmt::format("{}{}, {:.0f} m off", Who(victim), victim->IsDead() ? ", dead" : "",
                                                Vec3::Distance(victim->Object().Position(), HeroPilot::Position()));
            if (std::ranges::find(whom, one) == whom.end()) whom.push_back(one);
        }
        // Whoever was close by, as one whom his car knocked down and whom the fall has struck since.
        std::vector<std::string> near;
        const auto close = [](const SceneObject& other) {
            return Vec3::Distance(other.Position(), HeroPilot::Position()) < 8 &&
                   !other.IsUnder(HeroPilot::Hero()->Object()) && !HeroPilot::Hero()->Object().IsUnder(other);
        };
        for (const auto& body : FindAllInScenes<BaseNPC>())
            if (close(body->Object()))
                near.push_back(fmt::format("{} ({}{})", body->Object().Name(), EnumName(body->StatusNpc->Faction),
                                           body->StatusNpc->IsDead() ? ", dead" : ""));
        for (const auto& vehicle : FindAllInScenes<Game::Vehicle::DrivableVehicle>())
            if (close(vehicle->Object()))
                near.push_back(
                    fmt::format("{}{}", vehicle->Object().Name(), vehicle->DummyDriver() ? " with a driver" : ""));
        // Getting into a car takes a few seconds, and the driver's last steps out of it a few more.
        const bool pulledOut = pullingOut.first && Time::Now() - pullingOut.second < 10;
        Shot(fmt::format("crime {}", ++crimes));
        const auto ride = HeroPilot::Hero()->GetComponentInParent<Game::Vehicle::DrivableVehicle>();
        Note(fmt::format("a crime of his (picture {}), {}: {}; near him {}", crimes,
                         ride ? fmt::format("at the wheel of {} at {:.0f} km/h", ride->Object().Name(),
                                            3.6f * ride->MainRigidbody()->Velocity().Length())
                              : "on foot",
                         !whom.empty() ? "he struck " + fmt::format("{}", fmt::join(whom, ", "))
                         : pulledOut   ? "he pulled the driver out of " + pullingOut.first->Object().Name()
                                       : "no blow of his was seen",
                         near.empty() ? "nobody" : fmt::format("{}", fmt::join(near, ", "))));
    }

    /// The lowest figures that the HUD showed, and how much of his own health the lowest of the two together held.
    void ReportTheLowest() {
        fmt::print("Health and armour each second of the fights: {}\n", fmt::join(bySecond, " "));
        fmt::print(
            "Lowest health {:.0f}, lowest armour once worn down {:.0f}, lowest health and armour together {:.0f}, "
            "of {:.0f} health; deaths {}, ambushes {}, game time {:.0f} s\n",
            lowestHealth, lowestArmour == 1e9f ? -1.0f : lowestArmour, lowestCover, HeroPilot::Hero()->Health->Max,
            deaths, ambushes, Time::Now());
        EXPECT_EQ(deaths, 0);
        EXPECT_GT(lowestHealth, HeroPilot::Hero()->Health->Max / 3);
    }

    HeroPilot hero{*this};
    Tools::DrivingPilot driver{*this};
    Testing::MissionSteps steps{*this, hero};
    Ref<Game::Vehicle::DrivableVehicle> car;     ///< The one that he took for Mara's job, until it is no longer sound.
    Ref<Game::Vehicle::DrivableVehicle> worn;    ///< The car that he left for the one that he takes now.
    Ref<Game::Vehicle::DrivableVehicle> taking;  ///< The car that he goes to take from its driver.
    /// The cars that he gave up on since he last got into one.
    std::vector<Ref<Game::Vehicle::DrivableVehicle>> refused;
    std::optional<Vec3> marked;  ///< The place that he marked on the map to drive to.
    /// Those who struck him with no job to send them, and when they last did.
    std::vector<std::pair<Ref<HitEntity>, double>> strangersBlows;
    static constexpr double QuarterHour = 15 * 60;  ///< Seconds of play.
    bool holdingOut = false;
    bool walking = false;  ///< On his way somewhere on foot.
    bool driving = false;  ///< On his way somewhere by a route.
    bool seeingToStrangers = false;
    bool takingCover = false;
    int covers = 0;    ///< Times that he took cover from the police's gunships.
    int strays = 0;    ///< Fights with strangers.
    int getaways = 0;  ///< Times that he got away from them.
    int helicopters = 0;
    bool watching = false;
    bool armoured = false;
    float lowestHealth = 1e9f;
    float lowestArmour = 1e9f;
    float lowestCover = 1e9f;  ///< Health and armour together.
    int deaths = 0;
    bool dead = false;
    bool deathEndsTheTest = false;                            ///< No step goes on as though he lived.
    std::string deathNote;                                    ///< How he last died.
    float policeStanding = 0;                                 ///< What the police think of him.
    int crimes = 0;                                           ///< Those noted so far.
    std::set<const HitEntity*> watched;                       ///< The bodies and cars whose blows from him are kept.
    std::vector<std::pair<Ref<HitEntity>, double>> hisBlows;  ///< Whom he struck lately, and when.
    double lastLookedForBodies = -1;
    /// The car whose driver he set about pulling out last, and when.
    std::pair<Ref<Game::Vehicle::DrivableVehicle>, double> pullingOut;
    int stars = 0;  ///< The wanted stars that the HUD shows.
    int mostStars = 0;
    std::vector<std::pair<double, std::string>> lastBlows;  ///< Those of the last five seconds, when they came.
    std::vector<std::string> diary;                         ///< What befell him, and when.
    std::vector<std::string> bySecond;
    int ambushes = 1;
};

TEST_F(PlayNewcomer, HisFirstJobsAndHisFirstAmbushArePlayedThroughWithoutADeath) {
    Services::Script().Consent = Services::Outcomes::ConsentAnswer::AskPlayer;
    Launch();
    ASSERT_TRUE(PassUntil([] { return Sees("May we show advertisements?"); }, 10));
    Shot("consent");
    Tap("Allow");
    EnterCity();
    WatchHisHealth();
    deathEndsTheTest = true;
    ASSERT_TRUE(Sees("Walk with"));
    Shot("tutorial");

    hero.WalkTo(Spots::TutorialMark());
    ASSERT_TRUE(Sees("Click to attack"));
    hero.Use(Control::Fire);
    Pass(1);
    ASSERT_TRUE(Sees("Mara has work"));
    Shot("first-giver");

    // He looks about him for a good while before he goes to her, and nobody sets upon him meanwhile.
    for (int look = 0; look < 8; ++look) {
        MoveMouse({look % 4 < 2 ? 400.0f : -400.0f, 0}, 1);
        Pass(8);
    }
    EXPECT_FALSE(AnyForcedMissionGiven());
    EXPECT_TRUE(Assailants().empty());

    ASSERT_NO_FATAL_FAILURE(PlaySpareParts());

    // With his first job done, the muggers find him once he has stood about for the idle minute.
    const double idleFrom = Time::Now();
    ASSERT_TRUE(PassUntil(AnyForcedMissionGiven, 75));
    EXPECT_GE(Time::Now() - idleFrom, 50);
    EXPECT_EQ(StateOf(ForcedMissions()[0]), Quests::QuestState::Active);
    ASSERT_NO_FATAL_FAILURE(FightOff("Ambush!", "ambush"));
    ASSERT_NO_FATAL_FAILURE(steps.ClaimPay(ForcedMissions()[0]));
    Shot("after-the-ambush");

    // He spends his pay in the shop on a plate of armour and a health kit.
    const int money = Game::Character::PlayerInfoManager::Money();
    Testing::OpenShopTab(*this, {"Supplies", "Armour Plate", "Health Kit"});
    Shot("shop");
    TapEach({"Back"});
    ASSERT_TRUE(PassUntil(HeroPilot::IsInPlay));
    EXPECT_EQ(Game::Character::PlayerInfoManager::Money(), money - 650);

    // He stays about the streets for nine minutes all told, and whatever the city sends, he sees to.
    while (Time::Now() < 9 * 60) {
        ASSERT_NO_FATAL_FAILURE(DealWithTrouble());
        Pass(3);
        ASSERT_NO_FATAL_FAILURE(ExpectHimAlive());
        // Until a star is lit against him, the police have no quarrel with him, whatever fights he is drawn into.
        if (mostStars == 0) EXPECT_FALSE(AnOfficerIsAfterHim()) << "at " << Time::Now() << " s";
    }
    Shot("nine-minutes-on");

    // Otto sent him to Bea, and he goes at last: back to his car and to her at the club, on to the market, where he
    // beats her collectors himself, and back into his car after the fight.
    ASSERT_NO_FATAL_FAILURE(PlayMarketDay());
    EXPECT_EQ(StateOf(MissionNamed("market_day")), Quests::QuestState::Successful);
    Note("Bea's job is done");

    // Her job done, he gets out and stays about the streets on foot for the rest of his quarter of an hour, but for
    // the drives by which he gets away, when his car is at hand, from those who come for him whom he may not fight
    // back, as the police; a hold-out that finds him at the wheel he sits out on foot again.
    ASSERT_NO_FATAL_FAILURE(SeeToStrangers());
    if (HeroPilot::IsDriving()) {
        driver.Stop();
        hero.Leave();
    }
    while (Time::Now() < QuarterHour) {
        ASSERT_NO_FATAL_FAILURE(DealWithTrouble());
        Pass(3);
        ASSERT_NO_FATAL_FAILURE(ExpectHimAlive());
    }
    Shot("a-quarter-of-an-hour-on");

    fmt::print("Most stars {}\n", mostStars);
    ReportTheLowest();
    EXPECT_GE(ambushes, 3);
}

// He stands still and loses the first ambush, and comes back at home. The next one finds him there too, and this time
// he fights it off with his bare fists. Nobody walks by meanwhile, as an officer on the beat joins in against the
// muggers and may down them himself, and no car is parked by the door, which he would walk into on his way to them.
TEST_F(PlayNewcomer, AHeroWhoLostToTheMuggersWinsTheNextAmbushWithHisFists) {
    StartInCity();
    Press(Key::K);
    WatchHisHealth();
    Testing::ClearParkingAround(HeroPilot::Position(), 30);
    const auto nobodyWalksBy = [] { Testing::ClearWalkersAround(HeroPilot::Position(), 60); };
    ForceMissionGiver::Instance()->quest = {ForcedMissions()[0].Quest};
    ForceMissionGiver::Instance()->TimeDelay = 1;
    ASSERT_TRUE(PassUntil([] { return !Assailants().empty(); }, 8));
    const double contact = Time::Now();
    ASSERT_TRUE(PassUntil(
        [&] {
            nobodyWalksBy();
            return HeroPilot::Hero()->IsDead();
        },
        120));
    const double toDie = Time::Now() - contact;
    ASSERT_NO_FATAL_FAILURE(steps.FailAndRestart(ForcedMissions()[0]));
    Shot("home-again");

    ASSERT_TRUE(PassUntil([] { return !Assailants().empty(); }, 75));
    deaths = 0;
    lowestHealth = 1e9f;
    while (HeroPilot::Hero()->WeaponController()->CurrentWeapon()->WeaponNameInList != WeaponNameList::Fists)
        hero.Use(Control::NextWeapon);
    for (int round = 0; round < 400 && !Sees("MISSION COMPLETE"); ++round) {
        ASSERT_FALSE(HeroPilot::Hero()->IsDead());
        nobodyWalksBy();
        const auto enemies = Assailants();
        if (enemies.empty()) {
            Pass(0.3f);
            continue;
        }
        const SceneObject& enemy = enemies.front()->Object();
        hero.Face(enemy.Position());
        const auto apart = [&] { return Vec3::Distance(enemy.Position(), HeroPilot::Position()); };
        if (apart() > 1.5f) {
            // He steps towards the muggers and lets them come to him, one at a time; the last he runs up to, as he
            // may keep swinging from out of reach and backing off with each swing.
            hero.Steer(Vec2::Up);
            if (enemies.size() == 1)
                PassUntil([&] { return apart() < 1.2f; }, 1.5f);
            else
                Pass(0.1f);
            hero.Steer({});
            continue;
        }
        hero.Use(Control::Fire, 0.05f);
        Pass(0.3f);
    }
    Shot("won-with-fists");
    fmt::print("Three muggers took {:.0f} s to beat a hero who stood still; with his fists he ended on {} health\n",
               toDie, HeroPilot::Hero()->Health->Current);
    EXPECT_TRUE(Sees("MISSION COMPLETE"));
    EXPECT_EQ(deaths, 0);
    EXPECT_GT(toDie, 25) << "A newcomer has time to see what is happening and to fight back";
}

// The upgrades screen holds the game, so the idle minute that brings a forced mission does not run on behind it.
TEST_F(PlayNewcomer, TheUpgradesScreenHoldsTheGameAndNoMissionIsForcedBehindIt) {
    StartInCity();
    Press(Key::K);
    ForceMissionGiver::Instance()->quest = {ForcedMissions()[1].Quest};
    ForceMissionGiver::Instance()->TimeDelay = 3;
    Tap("Upgrades");
    Pass(10);
    Shot("upgrades");
    EXPECT_TRUE(Sees("HEALTH"));
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(AnyForcedMissionGiven());
    EXPECT_EQ(KrTrafficManager::Instance()->CurrStarsCount(), 0);
    Tap("Close");
    Pass(0.5f);
    EXPECT_FALSE(Sees("HEALTH"));
    EXPECT_TRUE(PassUntil(AnyForcedMissionGiven, 5));
}

// The hold-out counts the seconds of play, one a second, and stands still while the game is paused.
TEST_F(PlayNewcomer, TheHoldOutCountsTheSecondsOfPlay) {
    StartInCity();
    Press(Key::K);
    ForceMissionGiver::Instance()->quest = {ForcedMissions()[1].Quest};
    ForceMissionGiver::Instance()->TimeDelay = 1;
    ASSERT_TRUE(PassUntil([] { return Sees("Hold out for 30 s"); }, 4));
    const double start = Time::Now();
    std::vector<std::string> readings;
    const auto shownLeft = [] {
        for (int left = 30; left >= 0; --left)
            if (Sees(fmt::format("Hold out for {} s", left))) return left;
        return -1;
    };
    for (int second = 1; second <= 24; ++second) {
        Pass(1);
        const int played = static_cast<int>(std::floor(Time::Now() - start));
        const int left = shownLeft();
        readings.push_back(fmt::format("{}:{}", played, left));
        EXPECT_NEAR(left, 30 - played, 1) << "after " << Time::Now() - start << " s of play";
        if (second == 10) {
            Press(Key::P);
            Pass(3);
            Shot("paused");
            Press(Key::P);
            Pass(0.1f);
            EXPECT_EQ(shownLeft(), left) << "The count ran on in the pause";
        }
    }
    fmt::print("Seconds played and seconds shown: {}\n", fmt::join(readings, " "));
    EXPECT_TRUE(PassUntil([] { return Sees("MISSION COMPLETE"); }, 10));
}

/// How the hold-out ends: he lives through it, or he is killed and the game starts him again at home.
struct HoldOutEnd {
    const char* Name;
    bool Killed;
};

class PlayNewcomerHoldOutEnd : public PlayNewcomer, public testing::WithParamInterface<HoldOutEnd> {};

// The hold-out lights every wanted star while it runs, though he has done nothing, and they go dark when it ends,
// whether he lived through it or was killed in it.
TEST_P(PlayNewcomerHoldOutEnd, TheHoldOutLightsTheWantedStarsUntilItEnds) {
    const HoldOutEnd& end = GetParam();
    StartInCity();
    Press(Key::K);
    const auto view = FindInScenes<CurrentRelationsView>();
    ASSERT_TRUE(view);
    ASSERT_FALSE(view->m_RelationViews.empty());
    // How many stars show lit, or -1 while any star has neither colour.
    const auto lit = [&] {
        int count = 0;
        for (const auto& star : view->m_RelationViews) {
            if (star.image->Tint == star.color->Color())
                ++count;
            else if (star.image->Tint != view->m_NormalColor->Color())
                return -1;
        }
        return count;
    };
    const int stars = static_cast<int>(view->m_RelationViews.size());
    ASSERT_EQ(lit(), 0);
    ForceMissionGiver::Instance()->quest = {ForcedMissions()[1].Quest};
    ForceMissionGiver::Instance()->TimeDelay = 1;
    ASSERT_TRUE(PassUntil([] { return Sees("Hold out for 30 s"); }, 4));
    ASSERT_GT(KrTrafficManager::Instance()->StarOverride(), 0);
    Pass(0.5f);
    Shot("stars lit");
    EXPECT_EQ(lit(), stars) << "The stars stay dark while the police come for him";
    if (end.Killed) {
        Testing::KillHero();
        ASSERT_TRUE(PassUntil([] { return HeroPilot::Hero()->IsDead(); }, 2));
        ASSERT_TRUE(PassUntil([] { return !HeroPilot::Hero()->IsDead() && HeroPilot::IsOnHisFeet(); }, 20));
    } else {
        ASSERT_TRUE(PassUntil([] { return Sees("MISSION COMPLETE"); }, 40));
    }
    ASSERT_EQ(KrTrafficManager::Instance()->StarOverride(), -1);
    Pass(0.5f);
    Shot("stars out");
    EXPECT_EQ(lit(), 0) << "The stars stay lit once the hold-out is over";
}

INSTANTIATE_TEST_SUITE_P(, PlayNewcomerHoldOutEnd,
                         testing::Values(HoldOutEnd{"LivedThrough", false}, HoldOutEnd{"Killed", true}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The police whom the hold-out sets on him drive up to him along the road, and an officer gets out and fights him.
TEST_F(PlayNewcomer, TheHoldOutBringsThePoliceToHimAndAnOfficerTakesHimOn) {
    StartInCity();
    Press(Key::K);
    // His street is clear of the cars parked along it and of the traffic's, so that the police car has the road to him.
    Testing::ClearParkingAround(HeroPilot::Position(), 60);
    Testing::ClearTrafficCarsAround(HeroPilot::Position(), 60);
    ForceMissionGiver::Instance()->quest = {ForcedMissions()[1].Quest};
    ForceMissionGiver::Instance()->TimeDelay = 1;
    ASSERT_TRUE(PassUntil([] { return Sees("Hold out for 30 s"); }, 4));
    const double start = Time::Now();
    double officerOut = -1;
    const auto officerHit = std::make_shared<double>(-1);
    float nearest = 1e9f;
    HeroPilot::Hero()->DamageEvent.Add([=](float, Ref<Game::Character::CharacterController::HitEntity> attacker) {
        const bool officer = attacker && attacker->Faction == Game::Factions::Faction::Police &&
                             !attacker->GetComponentInParent<Game::Vehicle::DrivableVehicle>();
        if (officer && *officerHit < 0) *officerHit = Time::Now() - start;
    });
    while (Time::Now() - start < 20 && *officerHit < 0) {
        Pass(0.25f);
        for (const auto& pilot : FindAllInScenes<Game::Vehicle::Autopilot>()) {
            if (!pilot->Root()) continue;
            nearest = std::min(nearest, (pilot->Root()->Position() - HeroPilot::Position()).Flat().Length());
            if (pilot->DriverExit && officerOut < 0) {
                officerOut = Time::Now() - start;
                hero.Face(pilot->Root()->Position());
                Shot("the police come");
            }
        }
    }
    fmt::print("A police car came within {:.1f} m, its officer got out after {:.1f} s and hit him after {:.1f} s\n",
               nearest, officerOut, *officerHit);
    EXPECT_LT(nearest, 20);
    EXPECT_GE(officerOut, 0) << "No officer got out";
    EXPECT_GE(*officerHit, 0) << "No officer fought him";
    Shot("the officer fights");
    EXPECT_TRUE(PassUntil([] { return Sees("MISSION COMPLETE"); }, 30));
}

TEST_F(PlayNewcomer, NoRogueRobotComesForHimInHisFirstQuarterOfAnHour) {
    StartInCity();
    Press(Key::K);
    const auto robotsOut = [] { return !FindAllInScenes<Game::Vehicle::TransformerAutopilot>().empty(); };
    while (Time::Now() < 14 * 60) {
        Pass(10);
        ASSERT_FALSE(robotsOut()) << "at " << Time::Now() << " s";
    }
    EXPECT_TRUE(PassUntil(robotsOut, 3 * 60));
    Shot("robots");
}

/// What a blow leaves to see: the hit effect moves to where it landed and puts out its particles, and the victim
/// flinches.
struct BlowCase {
    const char* Name;
    WeaponNameList Weapon;
    bool Robot;
};

class PlayNewcomerBlows : public PlayNewcomer, public testing::WithParamInterface<BlowCase> {};

TEST_P(PlayNewcomerBlows, ABlowThatLandsShowsOnTheVictim) {
    const BlowCase& blow = GetParam();
    StartInCity();
    Press(Key::K);
    if (blow.Weapon != WeaponNameList::Fists) Game::Shop::ShopManager::Instance()->Give(WeaponItem(blow.Weapon), true);
    const Ref<SceneObject> kind = blow.Robot ? RogueRobotCar()->GetComponent<CarTransformer>()->NPCRobotPrefab
                                             : Wave(Crew::Brawlers, 1).queueNpc.front()->Object();
    const Vec3 ahead = HeroPilot::Hero()->Object().Forward();
    const auto victim = Game::GlobalComponent::PoolManager::Instance()
                            ->GetFromPool(kind, HeroPilot::Position() + ahead * 1.6f, Quat::LookRotation(-ahead))
                            ->GetComponent<BaseNPC>();
    victim->Init();
    Pass(0.5f);
    for (int turn = 0;
         turn < 8 && HeroPilot::Hero()->WeaponController()->CurrentWeapon()->WeaponNameInList != blow.Weapon; ++turn)
        hero.Use(Control::NextWeapon);
    Pass(0.5f);

    using Game::Character::Extras::BaseHitEffect;
    const Ref<BaseHitEffect> effect = blow.Robot
                                          ? Ref<BaseHitEffect>(Game::Character::Extras::SparksHitEffect::Instance())
                                          : Ref<BaseHitEffect>(Game::Character::Extras::BloodHitEffect::Instance());
    const auto& particles = effect->m_Particles;
    const float before = victim->StatusNpc->Health->Current;
    hero.Use(Control::Fire, 0.05f);
    const bool shown = PassUntil(
        [&] {
            return std::ranges::any_of(particles, [](const auto& system) { return system->ParticleCount() > 0; }) &&
                   Vec3::Distance(effect->Object().Position(), victim->Object().Position()) < 2.5f;
        },
        1.5f);
    const bool flinched = std::ranges::any_of(
        std::views::iota(0, 4), [&](int layer) { return victim->NPCAnimator->CurrentState(layer).IsName("Hit"); });
    Shot("blow");
    EXPECT_LT(victim->StatusNpc->Health->Current, before);
    EXPECT_TRUE(shown) << "Nothing flew from the blow";
    EXPECT_TRUE(flinched);
}

INSTANTIATE_TEST_SUITE_P(, PlayNewcomerBlows,
                         testing::Values(BlowCase{"FistsOnAMugger", WeaponNameList::Fists, false},
                                         BlowCase{"BatOnAMugger", WeaponNameList::Bat, false},
                                         BlowCase{"FistsOnARobot", WeaponNameList::Fists, true},
                                         BlowCase{"BatOnARobot", WeaponNameList::Bat, true}),
                         [](const auto& run) { return std::string(run.param.Name); });

}  // namespace
