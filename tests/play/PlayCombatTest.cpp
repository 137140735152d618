/*
 * Plays the fighting of the game through the hero's own controls and checks what comes of it:
 * damage, ammunition, recoil, blasts, wrecks, combos and hit effects. The tests share a fixture
 * that takes the hero to a yard, puts weapons in his hands and sets up targets, either dummies
 * that note their hits or people from the pool. A test then holds or taps a control, lets frames
 * pass until something happens or a time limit runs out, and reads the result from the target, the
 * weapon, the screen or the game's managers. Game state carries over from one step of a test to
 * the next, so the notes and counters are cleared just before the attack that they measure.
 */
#include <set>

#include "content/city/Places.h"
#include "content/combat/WeaponTable.h"
#include "content/economy/Catalogue.h"
#include "content/hero/RobotBody.h"
#include "content/npc/Characters.h"
#include "content/people/Cast.h"
#include "content/people/Person.h"
#include "content/vehicles/Vehicles.h"
#include "content/world/Colliders.h"
#include "content/world/WorldLayers.h"
#include "engine/animation/Animator.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Label.h"
#include "game/city/traffic/TrafficDriver.h"
#include "game/combat/ammo/AmmoManager.h"
#include "game/combat/ammo/JointAmmoContainer.h"
#include "game/combat/combos/ComboManager.h"
#include "game/combat/combos/EnrageCombo.h"
#include "game/combat/combos/SpeedBurstCombo.h"
#include "game/combat/projectiles/RangeWeaponProjectile.h"
#include "game/combat/ranged/RangedWeapon.h"
#include "game/combat/shots/BloodHitEffect.h"
#include "game/combat/shots/SparksHitEffect.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/combat/weapons/WeaponEvents.h"
#include "game/economy/pickups/MoneyPickup.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/npc/body/BaseNPC.h"
#include "game/npc/body/HumanoidStatusNPC.h"
#include "game/npc/ragdoll/RagdollStatus.h"
#include "game/player/animation/AnimationClipPlay.h"
#include "game/player/body/AnimationController.h"
#include "game/player/body/PlayerManager.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/hero/KrCharacterController.h"
#include "game/player/progress/PlayerInfoManager.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/damage/DestroyedCar.h"
#include "game/vehicles/damage/VehicleStatus.h"
#include "game/vehicles/transformer/CarTransformer.h"
#include "packages/events/Bus.h"
#include "packages/motion/MotionAnimator.h"
#include "pilot/HeroPilot.h"
#include "play/support/PlayTest.h"
#include "play/support/Spots.h"
#include "play/support/Surroundings.h"

namespace {

using namespace Engine;
namespace Spots = Testing::Spots;
using namespace Content;
using Game::Character::CharacterController::DamageType;
using Game::Character::CharacterController::HitEntity;
using Game::Enemy::HumanoidStatusNPC;
using Game::GlobalComponent::PoolManager;
using Game::Weapons::AmmoTypes;
using Game::Weapons::RangedWeapon;
using Game::Weapons::WeaponController;
using Tools::HeroPilot;
using Control = HeroPilot::Control;

// Added to a spot on the ground to aim at a body instead of its feet. A dummy's box reaches from 0
// to 1.8, so 1.2 lies well inside it.
constexpr Vec3 Chest{0, 1.2f, 0};

/// Notes every hit, and never falls.
class Dummy : public HitEntity {
public:
    // The damage of the hits in the order in which they came. Tests clear it before an attack, so
    // that front() is the first hit of that attack.
    std::vector<float> Hits;

    // Notes the damage as it is handed in and leaves health alone, so that one dummy can stand
    // through a whole table of weapons.
    void OnHit(DamageType, Ref<HitEntity>, float damage, Vec3, Vec3, float) override { Hits.push_back(damage); }
};

/// Counts what it is told of.
class Counter : public Referent {
public:
    int Count = 0;

    void Add() { ++Count; }
};

/// Fights on the bare concrete of the yard, where nobody walks, and with the traffic stopped, so that a round that
/// flies on past its mark finds no driver on the roads beyond.
class PlayCombat : public Testing::PlayTest {
protected:
    // Measured from a point ten units behind the yard's mark along the world's z axis: Spot(0, 0)
    // is where the hero starts, and Spot(0, 10) is the mark itself.
    static Vec3 Spot(float right, float ahead) { return Spots::Yard() + Vec3(right, 0, ahead - 10); }
    static WeaponController& Holder() { return *HeroPilot::Hero()->WeaponController(); }
    // Looked up anew at each call, because the weapon in hand changes during a test.
    static Ref<RangedWeapon> Gun() { return Holder().CurrentWeapon().As<RangedWeapon>(); }

    void StartInYard() {
        StartInCity();
        Testing::StopTraffic();
        hero.Place(Spot(0, 0));
    }

    /// Goes through the slots as a player does.
    void Draw(WeaponId id) {
        // Stops after six steps even if the weapon does not turn up, and the assertion below then
        // reports it. That assertion ends this helper alone, not the test that called it; a caller
        // that must not go on wraps the call in ASSERT_NO_FATAL_FAILURE.
        for (int slot = 0; slot < 6 && Holder().CurrentWeapon()->WeaponNameInList != id; ++slot)
            hero.Use(Control::NextWeapon);
        ASSERT_EQ(Holder().CurrentWeapon()->WeaponNameInList, id);
        Pass(0.3f);
    }

    // Puts the weapon into the first slot of the kind that it belongs to, then steps on once
    // before Draw searches. The weapon is thus reached by a change of slot, even if it went into
    // the slot that was already in use.
    void GiveAndDraw(WeaponId id) {
        const auto item = WeaponItem(id);
        Holder().EquipWeapon(item, Holder().WeaponSet.FirstSlotOfType(Holder().GetTargetSlot(item->Weapon)));
        PassFrames(2);
        hero.Use(Control::NextWeapon);
        Draw(id);
    }

    // Stands a solid box on the given point with the figure of a person inside, turned to face
    // back towards the hero's end of the yard. The box is 1.8 high and its centre is raised by
    // 0.9, so that its underside rests at the point.
    static Ref<Dummy> PlaceDummy(Vec3 at) {
        const auto body = AddSolidBox(SceneObject::Create("Range"), "Dummy", Layer::Character, at, {0.6f, 1.8f, 0.5f});
        body->SetCenter({0, 0.9f, 0});
        People::BuildPerson(body->Object().AddChild("Model", {}, Quat::FromYaw(180)), People::Cast::Police().front());
        return body->Object().AddComponent<Dummy>([](Dummy& dummy) { dummy.Faction = Game::Factions::Faction::Gang; });
    }

    // Takes a person from the pool, facing back down the yard. The role sets such things as
    // faction, health and weapon; without one, the defaults of Role apply.
    static Ref<HumanoidStatusNPC> PlacePerson(Vec3 at, const Role& role = {}) {
        const auto person = MakeCharacter(People::Cast::Pedestrians().front(), role);
        return PoolManager::Instance()->GetFromPool(person, at, Quat::FromYaw(180))->GetComponent<HumanoidStatusNPC>();
    }

    // Keeps the trigger down until the condition holds. Running out of time is an EXPECT and not
    // an ASSERT, so that the trigger is let go in that case too and does not stay down for the
    // next step.
    void FireUntil(const std::function<bool()>& done, float limitSeconds = 3) {
        hero.Hold(Control::Fire);
        EXPECT_TRUE(PassUntil(done, limitSeconds));
        hero.Release(Control::Fire);
    }

    HeroPilot hero{*this};
};

TEST_F(PlayCombat, EveryWeaponHasARowAndItsAmmunition) {
    for (const WeaponId id : EnumValues<WeaponId>()) {
        // Ids up to and including Fists are passed over; those above it need a row in one of the
        // two tables.
        if (id > WeaponId::Fists) EXPECT_TRUE(FindGunRow(id) || FindMeleeRow(id)) << EnumName(id);
    }
    for (const AmmoTypes type : EnumValues<AmmoTypes>()) {
        if (type == AmmoTypes::None) continue;
        // Exactly one listing for a kind of ammunition, so neither a missing nor a doubled one
        // passes; below, at least one gun has to use it.
        EXPECT_EQ(std::ranges::count(AmmoListings(), type, &AmmoListing::Type), 1) << EnumName(type);
        EXPECT_GT(std::ranges::count(GunRows(), type, &GunRow::Ammo), 0) << EnumName(type);
    }
}

TEST_F(PlayCombat, EveryGunDoesItsDamage) {
    StartInYard();
    const auto dummy = PlaceDummy(Spot(0, 10));
    for (const GunRow& row : GunRows()) {
        SCOPED_TRACE(row.Listing.Name);
        GiveAndDraw(row.Listing.Id);
        hero.AimAt(Spot(0, 10) + Chest);
        // Cleared after the weapon is drawn and aimed, so that what the gun before it left behind
        // does not count for this one.
        dummy->Hits.clear();
        FireUntil([&] { return !dummy->Hits.empty(); });
        Shot(row.Listing.Name);
        ASSERT_FALSE(dummy->Hits.empty());
        // Compares the first hit alone: the trigger is held, so further rounds may land before it
        // is let go.
        EXPECT_FLOAT_EQ(dummy->Hits.front(), row.Fire.Damage);
        Pass(0.6f);
    }

    // The last rocket has left the ground burning.
    dummy->Hits.clear();
    Pass(2);
    Shot("burning");
    // Three hits within these two seconds show that the fire keeps hurting. Five seconds later a
    // whole second must pass without a hit, which a fire still burning at that pace would not
    // allow.
    EXPECT_GE(dummy->Hits.size(), 3u);
    Pass(5);
    dummy->Hits.clear();
    Pass(1);
    EXPECT_TRUE(dummy->Hits.empty());
}

TEST_F(PlayCombat, EveryMeleeWeaponLungesAndHitsOnce) {
    StartInYard();
    // A little to the side and 2.6 ahead, so that the hero has to turn and close in to land the
    // blow. The check on his distance from the start, more than one unit, proves the lunge.
    const auto dummy = PlaceDummy(Spot(0.8f, 2.6f));
    for (const MeleeRow& row : MeleeRows()) {
        SCOPED_TRACE(row.Listing.Name);
        hero.Place(Spot(0, 0));
        GiveAndDraw(row.Listing.Id);
        dummy->Hits.clear();
        hero.Use(Control::Fire);
        // The result is not looked at here, as a miss shows in the comparison below. The wait
        // serves to take the picture at the moment of the hit.
        PassUntil([&] { return !dummy->Hits.empty(); }, 1);
        Shot(row.Listing.Name);
        Pass(1.5f);
        // Comparing with a list of one entry catches a miss, a second hit from the same swing and
        // a wrong damage all at once.
        EXPECT_EQ(dummy->Hits, std::vector{row.Damage});
        EXPECT_GT(Vec3::Distance(HeroPilot::Position(), Spot(0, 0)), 1);
        EXPECT_TRUE(HeroPilot::IsOnHisFeet());
    }

    // A short tap leaves him in the middle of the swing, during which gravity is off. Changing the
    // weapon then must turn it on again, or he would be left without it.
    hero.Use(Control::Fire, 0.15f);
    ASSERT_FALSE(HeroPilot::Hero()->ControllerWrapper()->gravityEnabled);
    hero.Use(Control::NextWeapon);
    EXPECT_TRUE(HeroPilot::Hero()->ControllerWrapper()->gravityEnabled) << "put away in mid-swing";
}

// The numbers run so: of 120 rounds, 15 are fired, leaving 105, and the reload shows 15 / 90. One
// more shot gives 14 / 90, and reloading by hand takes a single round, giving 15 / 89. The gun's
// total is then 104, which is what the next start has to find. The ten rounds added at the end
// belong to the ammunition container and are checked there, apart from the gun.
TEST_F(PlayCombat, ThePistolEmptiesReloadsAndKeepsItsTotalOverARestart) {
    constexpr int Stack = 120;
    constexpr int Magazine = 15;
    constexpr int Found = 10;
    InEarlierRun([&] {
        StartInYard();
        Draw(StartingWeapon);
        EXPECT_EQ(Gun()->AmmoCount(), Stack);
        // Allows more than the usual three seconds, since the whole magazine has to be fired
        // before the reload begins.
        FireUntil([] { return Gun()->IsRecharging(); }, 6);
        EXPECT_EQ(Gun()->AmmoInCartridgeCount(), 0);
        Pass(0.5f);
        Shot("reloading");
        // The gun's reload plays on a layer of the hero's motion, over his arms, and lets go of them at its end.
        const auto motion = HeroPilot::Hero()->GetComponentInChildren<Motion::MotionAnimator>();
        // The cast is to a reference, so a reload of another type throws here instead of going on
        // with a null pointer.
        const int layer = dynamic_cast<Kr::Scripts::AnimationClipPlay&>(*Gun()->reload).layerID;
        EXPECT_TRUE(Gun()->reload->IsPlaying());
        EXPECT_EQ(motion->LayerWeight(layer), 1);
        Pass(1);
        EXPECT_TRUE(Sees("15 / 90"));
        EXPECT_FALSE(Gun()->reload->IsPlaying());
        EXPECT_EQ(motion->LayerWeight(layer), 0);

        hero.Use(Control::Fire, 0.1f);
        EXPECT_TRUE(Sees("14 / 90"));
        hero.Use(Control::Reload);
        Pass(1.5f);
        EXPECT_TRUE(Sees("15 / 89"));
        AmmoManager::Instance()->AddAmmo(AmmoTypes::cal12, Found);
        Quit();
    });

    StartInCity();
    Draw(StartingWeapon);
    EXPECT_EQ(Gun()->AmmoCount(), Stack - Magazine - 1);
    EXPECT_EQ(AmmoManager::Instance()->GetContainer(AmmoTypes::cal12)->AmmoCount(),
              AmmoItem(AmmoTypes::cal12)->ShopVariables.PerStackAmount + Found);
}

TEST_F(PlayCombat, AnEndlessGunFiresOnPastItsMagazineAndItsCountNeverReadsNone) {
    StartInYard();
    // Changed on the item before it is handed out, so that the gun he receives already has it.
    WeaponItem(WeaponId::Uzi)->Weapon.As<RangedWeapon>()->IsFiniteAmmo = false;
    GiveAndDraw(WeaponId::Uzi);
    const int magazine = Gun()->AmmoCartridgeCapacity;
    Counter shots;
    ::Events::Bus::Add<Game::Weapons::WeaponAttackEvent>(&shots, &Counter::Add);

    // Collects each different text that the ammunition label shows, read once a frame, because a
    // wrong count might stand there for a moment only.
    std::set<std::string> shown;
    bool reloaded = false;
    hero.Hold(Control::Fire);
    // Ends after two magazines' worth of shots, or after 600 frames if the gun stops firing, so
    // that a failure cannot hang the test.
    for (int frame = 0; frame < 600 && shots.Count < 2 * magazine; ++frame) {
        PassFrames();
        shown.insert(Holder().AmmoText->Text);
        // Remembered from frame to frame, as a reload could be over again by the time the loop
        // ends.
        reloaded = reloaded || Gun()->IsRecharging();
    }
    hero.Release(Control::Fire);
    Shot("after two magazines");
    EXPECT_GE(shots.Count, 2 * magazine);
    EXPECT_FALSE(reloaded);
    EXPECT_FALSE(shown.contains("0"));
    EXPECT_TRUE(shown.contains(std::to_string(magazine)));
    // An endless gun shows a bare number, without the slash and reserve of a text such as 15 / 90.
    EXPECT_TRUE(
        std::ranges::all_of(shown, [](const std::string& text) { return text.find('/') == std::string::npos; }));
}

TEST_F(PlayCombat, EachShotOfEveryGunKicksTheRaisedArmsOnceAndAGunStillRaisedFiresNoMore) {
    StartInYard();
    Counter shots;
    ::Events::Bus::Add<Game::Weapons::WeaponAttackEvent>(&shots, &Counter::Add);
    const auto arms = [] { return HeroPilot::Hero()->MainAnimator->CurrentState(1); };
    // Passes of the kick begun: each starts from the steady pose, or from the start of a kick again.
    int kicks = 0;
    // Lives outside the watcher, so that a kick which runs on from one call into the next is not
    // counted twice.
    StateInfo last = arms();
    const auto watch = [&](float seconds) {
        for (const float end = Time::Now() + seconds; Time::Now() < end;) {
            PassFrames();
            const StateInfo now = arms();
            // Going from Steady to a Shoot state counts as a kick, and so does a fall in the same
            // state's time, say from 0.9 to 0.1, which means that it started over. A rise from 0.4
            // to 0.6 is the same kick going on.
            if (now.Name.starts_with("Shoot") && (now.Name != last.Name || now.NormalizedTime < last.NormalizedTime))
                ++kicks;
            last = now;
        }
    };
    // Aims, raises the gun and then sets both counters to zero, so that shots and kicks are
    // counted from the same moment. The aim control works as a switch here: the tests use it once
    // more afterwards to lower the gun.
    const auto raise = [&] {
        hero.AimAt(Spot(0, 10) + Chest);
        hero.Use(Control::Aim);
        ASSERT_TRUE(HeroPilot::Hero()->IsAiming());
        shots.Count = kicks = 0;
    };

    // A burst of each gun that he fires from his hands: one pass at the gun's pace for every round, also from the
    // quickest guns, which fire again in the frame where a pass would end; and none once the trigger is let go, though
    // the gun stays up. He begins with the pistol that he was given, whose weight his animator forgot as he was put in
    // the yard.
    for (const GunRow& row : GunRows()) {
        if (row.Listing.Id != StartingWeapon) GiveAndDraw(row.Listing.Id);
        // A launch moves no arms.
        if (Gun().Is<Game::Weapons::RangeWeaponProjectile>()) continue;
        SCOPED_TRACE(EnumName(row.Listing.Id));
        ASSERT_NO_FATAL_FAILURE(raise());
        hero.Hold(Control::Fire);
        watch(1);
        if (row.Listing.Id == WeaponId::Ak74) Shot("burst");
        // The kick is played at the gun's rate of fire: a delay of 0.1 seconds between shots, for
        // example, asks for a speed of 10.
        EXPECT_NEAR(HeroPilot::Hero()->MainAnimator->GetFloat("ShootSpeed"), 1 / Gun()->AttackDelay, 1e-3f);
        hero.Release(Control::Fire);
        // The game hears of the release in the next frame.
        watch(Time::Delta());
        // Read one frame after the release, when the last round is out. During the next second and
        // a half the count must stand still, while the last kick has time to end in the steady
        // pose.
        const int burst = shots.Count;
        EXPECT_GE(burst, 1);
        watch(1.5f);
        EXPECT_EQ(shots.Count, burst);
        EXPECT_EQ(kicks, burst);
        EXPECT_EQ(arms().Name, "Steady");
        EXPECT_TRUE(HeroPilot::Hero()->IsAiming());
        hero.Use(Control::Aim);
        Pass(0.3f);
    }

    // Raised by the aim control, the pistol fires once for one pull and then keeps still; and so it does after a ride
    // on a bicycle, whose end starts his animator over.
    GiveAndDraw(StartingWeapon);
    const auto bicycle = PoolManager::Instance()->GetFromPool(Vehicles::Prefab(Game::Vehicle::VehicleList::Bicycle),
                                                              Spot(-4, 5), Quat::Identity);
    // The unridden round comes first, as it shows that the pistol behaves before the ride can have
    // changed anything.
    for (const bool ridden : {false, true}) {
        SCOPED_TRACE(ridden ? "after a ride" : "at first");
        if (ridden) {
            hero.Enter(bicycle->GetComponent<Game::Vehicle::DrivableVehicle>());
            ASSERT_TRUE(PassUntil(HeroPilot::IsDriving, 10));
            hero.Leave();
            ASSERT_TRUE(PassUntil(HeroPilot::IsOnHisFeet, 10));
            Pass(0.5f);
        }
        ASSERT_NO_FATAL_FAILURE(raise());
        hero.Use(Control::Fire);
        watch(2);
        EXPECT_EQ(shots.Count, 1);
        EXPECT_EQ(kicks, 1);
        EXPECT_EQ(arms().Name, "Steady");
        EXPECT_TRUE(HeroPilot::Hero()->IsAiming());
        hero.Use(Control::Aim);
    }
}

TEST_F(PlayCombat, PunchesAndKicksChainAndLand) {
    StartInYard();
    Draw(WeaponId::Fists);
    const auto person = PlacePerson(Spot(0, 2.2f));
    const int money = Game::Character::PlayerInfoManager::Money();
    std::vector<float> blows;
    // The listener writes into a local list of this test, one entry for each time that damage is
    // reported.
    person->DamageEvent.Add([&](float damage, Ref<HitEntity>) { blows.push_back(damage); });

    hero.Hold(Control::Fire);
    for (std::size_t blow = 1; blow <= 4; ++blow) {
        // Each blow has to follow the one before within a second, with the trigger held
        // throughout; this is what shows that they chain.
        ASSERT_TRUE(PassUntil([&] { return blows.size() == blow; }, 1)) << "blow " << blow;
        Shot(std::to_string(blow));
    }
    hero.Release(Control::Fire);
    EXPECT_EQ(blows, std::vector(4, Holder().CurrentWeapon()->Damage));
    EXPECT_TRUE(person->IsDead());
    Pass(1.5f);
    Shot("down");
    // His own notes, not those of somebody whom a passing car has knocked down elsewhere.
    auto notes = FindAllInScenes<Game::PickUps::MoneyPickup>();
    std::erase_if(notes,
                  [&](const auto& pickup) { return Vec3::Distance(pickup->Object().Position(), Spot(0, 2.2f)) > 5; });
    // If no note is left near the body there is nothing to walk to, but his money must have risen
    // all the same.
    if (!notes.empty()) hero.WalkTo(notes.front()->Object().Position(), 0);
    EXPECT_GT(Game::Character::PlayerInfoManager::Money(), money);
    EXPECT_TRUE(HeroPilot::IsOnHisFeet());
}

// The rocket is aimed at the ground at Spot(0, 15), two units short of the car's middle. From
// there the near bystander is about 2.2 units away, the farther one 6.7 and the sheltered one 4.3.
// The sheltered one thus stands closer than a person who is knocked down, and the wall alone
// accounts for his being unhurt.
TEST_F(PlayCombat, ARocketThrowsACarAndFellsBystandersButNotOneBehindAWall) {
    StartInYard();
    GiveAndDraw(WeaponId::RPG);
    const auto car = PoolManager::Instance()->GetFromPool(Vehicles::Prefab(Game::Vehicle::VehicleList::Sedan),
                                                          Spot(0, 17), Quat::FromYaw(90));
    // Thin from side to side but 6 long and 4 high, its middle raised by 2 so that it stands on
    // the ground. It covers the line from the blast to the person at 4.3.
    AddSolidBox(SceneObject::Create("Range"), "Wall", Layer::Furniture, Spot(3.5f, 15) + Vec3::Up * 2, {0.3f, 4, 6});
    Pass(1);
    hero.AimAt(Spot(0, 15));
    const auto near = PlacePerson(Spot(-2, 14));
    const auto farther = PlacePerson(Spot(-6, 12));
    const auto sheltered = PlacePerson(Spot(4.3f, 15));
    const Vec3 parked = car->Object().Position();

    hero.Use(Control::Fire);
    ASSERT_TRUE(PassUntil([&] { return near->IsDead(); }, 1));
    // Felled but alive: a ragdoll has taken his place, and his own object must become active again
    // once he gets up.
    EXPECT_TRUE(!farther->IsDead() && farther->CurrentRagdoll());
    EXPECT_EQ(sheltered->Health->Current, sheltered->Health->Max);
    EXPECT_FALSE(sheltered->CurrentRagdoll());
    Pass(0.3f);
    Shot("blast");
    Pass(0.4f);
    Shot("flight");
    EXPECT_GT(car->Object().Position().y, parked.y + 0.3f);
    // Up and away from the hero, since the blast was on his side of the car.
    EXPECT_GT(car->Object().Position().z, parked.z + 1);
    EXPECT_TRUE(PassUntil([&] { return farther->Object().IsActiveInScene(); }, 12)) << "gets up again";

    // Follows the car's own up direction, because the throw may have left it tilted or on its
    // side.
    hero.AimAt(car->Object().Position() + car->Object().Up() * 0.6f);
    hero.Use(Control::Fire);
    EXPECT_TRUE(PassUntil([&] { return car->VehStatus()->IsDead(); }, 2)) << "a direct hit wrecks it";
    Pass(1);
    Shot("wreck");
}

TEST_F(PlayCombat, EveryCarThatARocketDestroysLeavesItsWreckWhereItStood) {
    using Game::Vehicle::VehicleList;
    StartInYard();
    GiveAndDraw(WeaponId::RPG);
    for (const VehicleList model : {VehicleList::Van, VehicleList::Sedan, VehicleList::Truck}) {
        SCOPED_TRACE(EnumName(model));
        const auto car = PoolManager::Instance()->GetFromPool(Vehicles::Prefab(model), Spot(0, 20), Quat::FromYaw(90));
        Pass(1);
        const Vec3 parked = car->Object().Position();
        hero.AimAt(parked + Vec3::Up);
        // One rocket need not be enough, so he keeps firing for up to eight seconds.
        FireUntil([&] { return car->VehStatus()->IsDead(); }, 8);
        ASSERT_TRUE(car->VehStatus()->IsDead());
        Pass(1.5f);
        Shot(EnumName(model));
        Ref<Game::Vehicle::DestroyedCar> wreck;
        // Picks the wreck closest to where the car was parked, as others may lie about from the
        // models before.
        for (const auto& candidate : FindAllInScenes<Game::Vehicle::DestroyedCar>()) {
            if (!wreck || Vec3::Distance(candidate->Object().Position(), parked) <
                              Vec3::Distance(wreck->Object().Position(), parked))
                wreck = candidate;
        }
        ASSERT_TRUE(wreck);
        EXPECT_LT(Vec3::Distance(wreck->Object().Position(), parked), 8);
        Pass(12);
    }
}

// Starts in the city and not in the yard, because the first half needs the traffic running, which
// StartInYard stops.
TEST_F(PlayCombat, AVanInTheTrafficAndTheVanHeDrivesLeaveTheirWrecksTooWhenTheyBlowUp) {
    StartInCity();
    Pass(5);
    const auto wrecksNear = [](Vec3 place) {
        return std::ranges::count_if(FindAllInScenes<Game::Vehicle::DestroyedCar>(), [&](const auto& wreck) {
            return Vec3::Distance(wreck->Object().Position(), place) < 8;
        });
    };
    const auto blowUp = [&](Ref<Game::Vehicle::DrivableVehicle> car, const std::string& name) {
        // Kept before the hit, since the car itself may be gone from here once it has blown up.
        const Vec3 place = car->Object().Position();
        car->VehStatus()->OnHit(DamageType::Explosion, HeroPilot::Hero(), 100000, place, Vec3::Up);
        Pass(1.5f);
        Shot(name);
        // Exactly one wreck within eight units: none would mean that the car just vanished, two
        // that it was replaced twice.
        EXPECT_EQ(wrecksNear(place), 1) << name;
    };
    Ref<Game::Vehicle::DrivableVehicle> passing;
    // Finds the driven car nearest to the hero; a driver without a drivable vehicle above him is
    // passed over.
    for (const auto& driver : FindAllInScenes<Game::Traffic::TrafficDriver>()) {
        const auto car = driver->GetComponentInParent<Game::Vehicle::DrivableVehicle>();
        if (car && (!passing || Vec3::Distance(car->Object().Position(), HeroPilot::Position()) <
                                    Vec3::Distance(passing->Object().Position(), HeroPilot::Position())))
            passing = car;
    }
    ASSERT_TRUE(passing);
    blowUp(passing, "in the traffic");

    const auto van = PoolManager::Instance()->GetFromPool(Vehicles::Prefab(Game::Vehicle::VehicleList::Van),
                                                          HeroPilot::Hero()->Object().PointToWorld({4, 0, 0}));
    Pass(0.5f);
    hero.Enter(van);
    Pass(1);
    blowUp(van, "driven");
}

TEST_F(PlayCombat, AHomingRocketTurnsToItsTarget) {
    StartInYard();
    const auto dummy = PlaceDummy(Spot(-15, 12));
    // Gives the rocket the chest to steer for instead of the point on the ground between the feet.
    dummy->SetNPCShootVectorOffset(Chest);
    const auto pod = AddMountedGun(SceneObject::Create("Mount"), MountedGun::HomingRockets, Spot(3, 3) + Chest);
    PassFrames();
    pod.As<Game::Weapons::RangeWeaponProjectile>()->HomingAttack(HeroPilot::Hero(), dummy);
    Pass(0.4f);
    // Moves the target while the rocket is in flight, by 3 to the right and 4 ahead, so 5 units in
    // all. A rocket that kept to its first course would pass it by.
    dummy->Object().SetPosition(Spot(-12, 16));
    Shot("turning");
    ASSERT_TRUE(PassUntil([&] { return !dummy->Hits.empty(); }, 2));
    EXPECT_EQ(dummy->Hits.front(), pod->Damage);
}

TEST_F(PlayCombat, QuickKillsBuildAComboWhoseBuffsStartAndEnd) {
    StartInYard();
    GiveAndDraw(WeaponId::DesertEagle);
    const auto body = HeroPilot::Hero();
    const auto rage = FindInScenes<EnrageCombo>();
    EXPECT_TRUE(rage->Object().IsUnder(ComboManager::Instance()->Object())) << "the buffs sit with the meter";
    // The values before the first kill are kept here, as the end of the test compares with them to
    // show that the buffs leave nothing behind.
    const float defence = body->Defence.GetValue(DamageType::Bullet);
    const auto haste = FindInScenes<SpeedBurstCombo>();
    const auto moves = Game::Character::CharacterController::PlayerManager::Instance()->AnimationController;
    const Vec2 speedMults = moves->SpeedMults();
    const float airSpeed = moves->airSpeed, climbingSpeed = moves->ClimbingSpeed;

    for (int kill = 1; kill <= 6; ++kill) {
        // Read before this round's kill: the rage is off as the first three rounds begin and on
        // from the fourth, so it is the third kill that starts it.
        EXPECT_EQ(rage->IsActive(), kill > 3);
        // Places the victims from 2 left to 3 right, one unit further each time, so that a new one
        // does not stand where the last one fell.
        const Vec3 at = Spot(static_cast<float>(kill) - 3, 7);
        // Aims before the victim is there, so that the shot can follow at once and the combo does
        // not run out between kills.
        hero.AimAt(at + Chest);
        const auto victim = PlacePerson(at, {.Faction = Game::Factions::Faction::Gang, .Health = 50});
        FireUntil([&] { return victim->IsDead(); });
        Pass(0.2f);
        EXPECT_TRUE(Sees(fmt::format("X{} COMBO with Hand Cannon", kill)));
    }
    Shot("raging");
    EXPECT_GT(body->Defence.GetValue(DamageType::Bullet), defence);
    EXPECT_TRUE(body->RDExpInvul());
    // Kills three to six each added a stack of speed.
    const float faster = 1 + static_cast<float>(haste->MaxStacks) * haste->SpeedPercentPerStack / 100;
    EXPECT_TRUE(haste->IsActive());
    // The speeds must have grown by the full number of stacks. With three stacks of 10 percent,
    // for instance, the factor would be 1.3, added up and not multiplied stack by stack.
    EXPECT_FLOAT_EQ(moves->SpeedMults().x, speedMults.x * faster);
    EXPECT_FLOAT_EQ(moves->SpeedMults().y, speedMults.y * faster);
    EXPECT_FLOAT_EQ(moves->airSpeed, airSpeed * faster);
    EXPECT_FLOAT_EQ(moves->ClimbingSpeed, climbingSpeed * faster);

    // Half a second beyond the effect's duration, counted from after the last kill, so that both
    // the meter and the buffs have had time to end.
    Pass(rage->EffectDuration + 0.5f);
    EXPECT_FALSE(Sees("COMBO"));
    EXPECT_FALSE(rage->IsActive());
    EXPECT_EQ(body->Defence.GetValue(DamageType::Bullet), defence);
    EXPECT_FALSE(body->RDExpInvul()) << "two stacks of immunity are both taken back";
    EXPECT_EQ(moves->SpeedMults(), speedMults);
    // Compared with a small tolerance, as a speed that was raised and brought back may differ in
    // its last digits.
    EXPECT_FLOAT_EQ(moves->airSpeed, airSpeed);
    EXPECT_FLOAT_EQ(moves->ClimbingSpeed, climbingSpeed);
}

TEST_F(PlayCombat, EnemiesHurtTheHeroWithFistsBladesAndGuns) {
    StartInYard();
    Draw(StartingWeapon);
    const auto& health = HeroPilot::Hero()->Health;
    for (const WeaponId id : {WeaponId::Fists, WeaponId::Knife, WeaponId::Bat, WeaponId::Ak74}) {
        SCOPED_TRACE(EnumName(id));
        hero.Place(Spot(0, 0));
        hero.AimAt(Spot(0, 8) + Chest);
        const auto enemy =
            PlacePerson(Spot(0, 8), {Game::Factions::Faction::Gang, Game::Enemy::ActionType::Agressive, id, 500});
        // The enemy has 500 health so as to outlive this first hit and fight back.
        FireUntil([&] { return enemy->Health->Current < enemy->Health->Max; });
        // Filled up again only once the enemy has been hit, so that the loss awaited next belongs
        // to this weapon and not to the fight before.
        health->Current = health->Max;
        EXPECT_TRUE(PassUntil([&] { return health->Current < health->Max; }, 8));
        Shot(EnumName(id));
        // Sends the enemy back, so that the next weapon is tried by a single opponent.
        PoolManager::Instance()->ReturnToPool(enemy);
    }
}

// Knocked down, a robot is still metal: where a shot lands on him as he lies, sparks fly and no blood.
TEST_F(PlayCombat, ARobotLyingDownThrowsSparksWhereAShotLands) {
    using namespace Game::Character::Extras;
    StartInYard();
    const Vec3 ahead = HeroPilot::Hero()->Object().Forward();
    const auto robot = Game::GlobalComponent::PoolManager::Instance()
                           ->GetFromPool(RogueRobotCar()->GetComponent<CarTransformer>()->NPCRobotPrefab,
                                         HeroPilot::Position() + ahead * 4, Quat::LookRotation(-ahead))
                           ->GetComponent<Game::Enemy::BaseNPC>();
    robot->Init();
    Pass(0.5f);
    const auto body = robot->StatusNpc.As<Game::Enemy::HumanoidStatusNPC>();
    body->ReplaceOnRagdoll(true);
    Pass(0.5f);
    const Ref<SceneObject> hips = body->GetRagdollHips();
    ASSERT_TRUE(hips);
    // The body on the ground has a status and health of its own, apart from those of the standing
    // robot, so the shots are measured there.
    const auto lying = hips->GetComponentInChildren<Game::Enemy::RagdollStatus>();
    ASSERT_TRUE(lying);
    const float health = lying->Health->Current;
    // True as soon as one of the effect's particle systems has a living particle.
    const auto flying = [](const BaseHitEffect& effect) {
        return std::ranges::any_of(effect.m_Particles, [](const auto& system) { return system->ParticleCount() > 0; });
    };
    ASSERT_NO_FATAL_FAILURE(Draw(StartingWeapon));
    // Without the pistol's scatter, which draws each shot's stray anew, the shot goes where he aims: the hips of a body
    // that lies flat are a small mark, and on some draws four shots in a row went past them.
    Gun()->ScatterAngle = 0;
    bool sparks = false, blood = false;
    // Stops at the first shot that takes health, and gives up after four.
    for (int shot = 0; shot < 4 && lying->Health->Current == health; ++shot) {
        hero.AimAt(hips->Position());
        hero.Use(Control::Fire, 0.05f);
        // Looks at the effects in each of twenty frames and remembers what it saw, since particles
        // may be gone again before the next shot.
        for (int frame = 0; frame < 20; ++frame) {
            PassFrames(1);
            sparks = sparks || flying(*SparksHitEffect::Instance());
            blood = blood || flying(*BloodHitEffect::Instance());
        }
    }
    Shot("robot lying down");
    // Has to hold before the effects are judged: without a hit, the absence of blood would prove
    // nothing.
    ASSERT_LT(lying->Health->Current, health) << "no shot landed";
    EXPECT_TRUE(sparks);
    EXPECT_FALSE(blood);
}

}  // namespace
