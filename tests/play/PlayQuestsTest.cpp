#include <cmath>

#include "content/city/Places.h"
#include "content/economy/Catalogue.h"
#include "content/foundation/Globals.h"
#include "content/npc/Characters.h"
#include "content/people/Cast.h"
#include "content/quests/DeedReporter.h"
#include "content/quests/MissionScenery.h"
#include "content/quests/Missions.h"
#include "engine/core/Containers.h"
#include "engine/core/EnumNames.h"
#include "engine/physics/CharacterCapsule.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"
#include "engine/system/DateTime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rectangle.h"
#include "game/city/interiors/LocationsManager.h"
#include "game/city/locations/IKr_Entity.h"
#include "game/city/locations/Kr_SimpleLocation.h"
#include "game/city/traffic/KrTrafficManager.h"
#include "game/city/traffic/TrafficDriver.h"
#include "game/city/traffic/TrafficManager.h"
#include "game/combat/weapons/Weapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/economy/equipment/PlayerStoreProfile.h"
#include "game/economy/items/GameItem.h"
#include "game/economy/items/ItemsManager.h"
#include "game/economy/pickups/QuestPickUp.h"
#include "game/economy/shop/ShopManager.h"
#include "game/economy/shop_screen/ShopPanel.h"
#include "game/foundation/library/StringUtils.h"
#include "game/foundation/library/StringsUtility.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/foundation/settings/PanelSetting.h"
#include "game/npc/body/BaseStatusNPC.h"
#include "game/npc/body/HumanoidNPC.h"
#include "game/npc/body/HumanoidStatusNPC.h"
#include "game/player/hero/KrCharacterController.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/player/progress/LevelManager.h"
#include "game/player/progress/PlayerInfoManager.h"
#include "game/player/sensors/CharacterSensor.h"
#include "game/quests/actions/Kr_SetNavigator.h"
#include "game/quests/actions/Kr_SpawnEnemy.h"
#include "game/quests/boss/MissionConfigBase.h"
#include "game/quests/boss/MissionManager.h"
#include "game/quests/boss/MissionManagerVariables.h"
#include "game/quests/boss/TriggerPoint.h"
#include "game/quests/boss/attacks/LaserRingShot.h"
#include "game/quests/boss/attacks/RocketShot.h"
#include "game/quests/boss/attacks/SmashShot.h"
#include "game/quests/boss/body/BossHitEntity.h"
#include "game/quests/boss/body/BossManager.h"
#include "game/quests/cutscenes/AnimatePanel.h"
#include "game/quests/cutscenes/CutsceneManager.h"
#include "game/quests/cutscenes/CutscenePlayerMoveToPoint.h"
#include "game/quests/daily/DailyMissionConfig.h"
#include "game/quests/daily/DailyMissionController.h"
#include "game/quests/daily/ItemDailyMission.h"
#include "game/quests/dialog/DialogManager.h"
#include "game/quests/framework/ForceMissionGiver.h"
#include "game/quests/framework/KrQuestSensor.h"
#include "game/quests/framework/Kr_MainMenuManager.h"
#include "game/quests/hub/BaseTask.h"
#include "game/quests/hub/GameEventManager.h"
#include "game/quests/hub/Qwest.h"
#include "game/quests/hub/QwestPoint.h"
#include "game/quests/hub/QwestProfile.h"
#include "game/quests/hub/QwestStart.h"
#include "game/quests/hub/QwestVehiclePoint.h"
#include "game/quests/hub/StartSpontaiousQuest.h"
#include "game/quests/hub/questTimer.h"
#include "game/quests/scenery/Kr_CollisionPathSpawnSequence.h"
#include "game/quests/scenery/Kr_DriveCarPath.h"
#include "game/quests/tasks/ComboTask.h"
#include "game/quests/tasks/DriveToPointTask.h"
#include "game/quests/tasks/MassacreTask.h"
#include "game/quests/tasks/ReachPointTask.h"
#include "game/quests/tasks/StealAVehicleTask.h"
#include "game/quests/tasks/TeleportPlayerToPositionTask.h"
#include "game/quests/taxi/PassengerController.h"
#include "game/quests/taxi/PickUpPoint.h"
#include "game/quests/taxi/QuestLoopGiver.h"
#include "game/quests/taxi/QuestTaxi.h"
#include "game/quests/taxi/TaxiGoalPoint.h"
#include "game/quests/views/DirectionArrow.h"
#include "game/quests/views/UIHighlightsManager.h"
#include "game/ui/displays/PlayerIntInfoDisplay.h"
#include "game/ui/hud/DangerIndicator.h"
#include "game/ui/marks/UIMarkManager.h"
#include "game/ui/marks/UIMarkView.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "packages/events/Variable.h"
#include "packages/markers/IndicatorLayer.h"
#include "packages/markers/Marker.h"
#include "packages/quests/Conversation.h"
#include "packages/quests/Messages.h"
#include "packages/quests/QuestGiver.h"
#include "packages/quests/QuestJournal.h"
#include "packages/traffic/TrafficSystem.h"
#include "packages/traffic/WaypointGraph.h"
#include "packages/virtual_camera/VirtualCamera.h"
#include "pilot/DrivingPilot.h"
#include "pilot/HeroPilot.h"
#include "play/support/MissionSteps.h"
#include "play/support/PlayTest.h"
#include "play/support/Police.h"
#include "play/support/Spots.h"
#include "play/support/Steps.h"
#include "play/support/Surroundings.h"

namespace {

using namespace Engine;
namespace Spots = Testing::Spots;
using namespace Content;
using namespace Kr::Scripts;
using Game::Character::PlayerInfoManager;
using Game::Enemy::HumanoidNPC;
using Game::Vehicle::DrivableVehicle;
using Quests::QuestState;
using Tools::HeroPilot;
using Control = HeroPilot::Control;
using Testing::Location;
using Testing::MissionNamed;
using Testing::Nearest;
using Testing::StateOf;

/// Whether a hero who stands at a point on the ground is within reach of what the city sets off there: a job's start,
/// the taxi stand, a fight, a giver, a beacon or a run's ring, with `margin` metres to spare.
std::function<bool(Engine::Vec3)> WhereSomethingIsSetOff(float margin);

void FinishDaily(const DailyMissionInfo& mission) {
    const auto quest = Quests::QuestJournal::OfPlayer()->Find(mission.JournalId());
    const std::string deed = quest->Counters.at(1).CountedMessage;
    for (int done = 0; done < quest->Counter("Goal"); ++done) Quests::Messages::SendAs("test", deed);
}

/// Counts the times that any of the banners comes up, when `Look` is called each frame.
struct BannerCount {
    std::vector<std::string> Texts;
    int Times = 0;
    bool Shown = false;

    void Look() {
        const bool now = std::ranges::any_of(Texts, [](const std::string& text) { return Tools::Pilot::Sees(text); });
        Times += now && !Shown;
        Shown = now;
    }

    /// Plays on, counting, until a banner has come up.
    bool PassUntilShown(Tools::Pilot& pilot, float seconds) {
        return pilot.PassUntil(
            [&] {
                Look();
                return Times > 0;
            },
            seconds);
    }

    /// Plays on, counting, until the banner is gone and `settled` holds.
    bool PassUntilGone(Tools::Pilot& pilot, const std::function<bool()>& settled, float seconds) {
        return pilot.PassUntil(
            [&] {
                Look();
                return !Shown && settled();
            },
            seconds);
    }

    /// Plays on for whole seconds, still counting.
    void Watch(Tools::Pilot& pilot, int seconds) {
        for (int second = 0; second < seconds; ++second) {
            pilot.Pass(1);
            Look();
        }
    }
};

class PlayQuests : public Testing::PlayTest {
protected:
    void LearnAndPlayFirstMission() {
        ASSERT_TRUE(Sees("Walk with"));
        Shot("tutorial");
        hero.WalkTo(Spots::TutorialMark());
        EXPECT_TRUE(Sees("Click to attack"));
        hero.Use(Control::Fire);
        Pass(1);
        EXPECT_TRUE(Sees("Mara has work"));
        hero.Face(Location("spare_parts giver")->Position());
        Shot("giver");
        missions.Take(StoryMissions()[0]);
        EXPECT_TRUE(Sees("press F"));
        Shot("objective");

        const auto car = Nearest(FindAllInScenes<DrivableVehicle>());
        Testing::GetIn(hero, car);
        EXPECT_FALSE(Sees("press F"));
        Shot("driving");
        // The cars parked on his way, which he would steer round, are out of the kerb lane that he drives along.
        const Vec3 garage = Location("garage")->Position();
        Testing::ClearParkingAround((HeroPilot::Position() + garage) / 2,
                                    Vec3::Distance(HeroPilot::Position(), garage) / 2 + 10);
        driver.DriveTo(garage, 35, 3);
        driver.Stop();
        EXPECT_TRUE(Sees("talk to Otto"));
        hero.Leave();
        missions.Approach("otto");
        missions.Listen("otto");
        missions.ClaimPay(StoryMissions()[0]);
    }

    static Ref<SceneObject> NextCheckpoint(const std::string& route) {
        const auto checkpoints = Location(route)->Children();
        const auto shown =
            std::ranges::find_if(checkpoints, [](const auto& checkpoint) { return checkpoint->IsActive(); });
        return shown == checkpoints.end() ? nullptr : *shown;
    }

    void RunTheLap() {
        for (int passed = 0; passed < 6; ++passed) {
            EXPECT_TRUE(Sees(fmt::format("rings: {}/6", passed)));
            const auto ring = NextCheckpoint("fountain lap");
            hero.Face(ring->Position());
            hero.Steer(Vec2::Up);
            EXPECT_TRUE(PassUntil([&] { return !ring->IsActive(); }, 4));
            hero.Steer({});
            PassFrames(2);
        }
    }

    /// Tows the car to a spot some way short of the marker and rolls it in slowly along the kerb, as a driver pulls up
    /// by a fare, until the job takes notice. The marker stands on the edge of the pavement, among the lamps and the
    /// trees, and its ring reaches into the road.
    void DriveInto(const SceneObject& marker, QuestTaxiState arrived) {
        const auto car = Tools::DrivingPilot::Vehicle();
        // Along the kerb's lane, as the traffic beside it drives: a marker may face across the road.
        const Pose kerb = Testing::KerbBeside(marker.Position());
        const Vec3 along = (kerb.Rotation * Vec3::Forward).Flat().Normalized();
        const auto inKerbLane = [&](float ahead) { return kerb.Position + along * ahead; };
        const Vec3 approach = inKerbLane(-22);
        // Whichever kerb the fare was drawn at, nothing stands or drives in the way.
        Testing::ClearParkingAround(marker.Position(), 30);
        Testing::ClearTrafficCarsAround(marker.Position(), 30);
        car->Object().SetPose(approach + Vec3::Up * 0.3f, Quat::LookRotation(along));
        car->MainRigidbody()->SetVelocity(Vec3::Zero);
        Pass(1);
        driver.DriveTo(inKerbLane(-9), 20, 2);
        EXPECT_TRUE(PassUntil(
            [&] {
                driver.Steer({0, car->Speed() < 20 ? 1.0f : 0.0f});
                return QuestTaxi::currentQuestState() == arrived;
            },
            10));
        driver.Steer({});
    }

    /// Walks into the taxi stand by the metro, starts the job from its offer and takes the wheel of its taxi.
    Ref<DrivableVehicle> TakeTheTaxi(const std::string& picture) {
        const Pose kerb = Spots::TaxiStand();
        hero.Place(kerb.Position + kerb.Rotation * Vec3(0, 0, -5), kerb.Rotation.Euler().y);
        hero.Steer(Vec2::Up);
        EXPECT_TRUE(PassUntil([] { return Sees("Start"); }, 4)) << testing::PrintToString(VisibleTexts());
        hero.Steer({});
        Pass(0.6f);
        Shot(picture);
        // A long fare passes a thousand, which the job writes as money is written everywhere, as in "$1.003".
        EXPECT_TRUE(Sees(fmt::format("${} - ${}", StringUtils::convertMoneyAndAddText(QuestTaxi::Fare(0)),
                                     StringUtils::convertMoneyAndAddText(QuestTaxi::Fare(1)))));
        Tap("Start");
        EXPECT_TRUE(PassUntil([] { return QuestTaxi::currentQuestState() == QuestTaxiState::WAIT_ENTER_VEHICLE; }, 2));
        // The stand's own taxi, whatever else stands at the kerb.
        Ref<DrivableVehicle> taxi;
        for (const auto& car : FindInScenes<QuestTaxi>()->PointEnter()->GetComponentsInChildren<DrivableVehicle>())
            taxi = car;
        if (!taxi) return nullptr;
        Testing::GetIn(hero, taxi);
        EXPECT_EQ(QuestTaxi::currentQuestState(), QuestTaxiState::GO_PICKUP_POINT);
        EXPECT_TRUE(Sees("Pick up the fare"));
        return taxi;
    }

    /// After a fare ended by something else's failure: nothing of it is left, play is free, and a fare can be taken
    /// again.
    void ExpectNoFareAndTheNextTaken() {
        EXPECT_FALSE(QuestTaxi::HasFare());
        EXPECT_FALSE(Sees("Pick up the fare") || Sees("Drive the fare to the marker"));
        EXPECT_EQ(GlobalVariables::blockInput, 0);
        EXPECT_EQ(Time::Scale(), 1);
        ASSERT_TRUE(TakeTheTaxi("again"));
        EXPECT_EQ(QuestTaxi::currentQuestState(), QuestTaxiState::GO_PICKUP_POINT);
        EXPECT_TRUE(Shown<PickUpPoint>());
    }

    /// Drives the taxi to the fare at the kerb and waits until the passenger is seated.
    void PickUpTheFare() {
        const auto pickUp = Shown<PickUpPoint>();
        ASSERT_TRUE(pickUp);
        DriveInto(*pickUp, QuestTaxiState::WAIT_PASSENGER_ENTER);
        EXPECT_GT(GlobalVariables::blockInput, 0);
        Pass(1.5f);
        Shot("boarding");
        ASSERT_TRUE(PassUntil([] { return QuestTaxi::currentQuestState() == QuestTaxiState::GO_GOAL; }, 20));
    }

    /// Steps onto the start of the boss fight and takes it on.
    void ChallengeTheBoss() {
        const auto start = FindInScenes<Game::Mission::MissionManager>()->m_Variables->Item(0).startPointTrigger;
        hero.Place(start->Object().Position() + Vec3(0, 0, -5), 0);
        hero.Steer(Vec2::Up);
        ASSERT_TRUE(PassUntil([] { return Sees("BOSS FIGHT"); }, 4)) << testing::PrintToString(VisibleTexts());
        hero.Steer({});
        EXPECT_EQ(Time::Scale(), 0);
        Shot("challenge");
        Tap("Fight");
        ASSERT_TRUE(PassUntil([] { return Sees("THE FOREMAN"); }, 8)) << testing::PrintToString(VisibleTexts());
        EXPECT_EQ(Time::Scale(), 1);
    }

    /// Falls to the boss once the fight is in the given state, and leaves it.
    void LoseToTheBoss(Game::Mission::MissionState when) {
        StartInCity();
        ASSERT_NO_FATAL_FAILURE(ChallengeTheBoss());
        const auto boss = Boss();
        ASSERT_TRUE(boss);
        ASSERT_TRUE(PassUntil([&] { return FightState() == when; }, 6));
        HeroPilot::Hero()->Health->Current = 1;
        hero.Place(boss->Object().PointToWorld({0, 0, 4}), boss->Object().Euler().y + 180);
        ASSERT_TRUE(PassUntil([] { return !HeroPilot::IsOnHisFeet(); }, 30));
        ASSERT_TRUE(PassUntil([] { return Sees("YOU LOST"); }, 6)) << testing::PrintToString(VisibleTexts());
        Shot("lost");
        Tap("Leave");
        ASSERT_TRUE(PassUntil([] { return HeroPilot::IsOnHisFeet() && !Boss(); }, 20));
        Pass(2);
        Shot("back");
        EXPECT_EQ(FightState(), Game::Mission::MissionState::Inactive);
        EXPECT_FALSE(Sees("THE FOREMAN"));
        // At a home in the city, far from the arena.
        EXPECT_TRUE(std::ranges::any_of(Spots::Homes(), [](const Places::Landmark& home) {
            return Vec3::Distance(HeroPilot::Position(), Spots::DoorstepOf(home).Position) < 30;
        }));
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(GlobalVariables::blockInput, 0);
    }

    static Ref<Game::Mission::Boss::BossManager> Boss() { return FindInScenes<Game::Mission::Boss::BossManager>(); }

    static Game::Mission::MissionState FightState() { return FindInScenes<Game::Mission::MissionManager>()->State(); }

    template <class Marker>
    static Ref<SceneObject> Shown() {
        const auto markers = FindAllInScenes<Marker>();
        return markers.empty() ? nullptr : Ref<SceneObject>(markers.front()->Object());
    }

    /// The job's start on the map, walked into from a few steps away.
    void StartJob(const std::string& name) {
        using namespace Game::GlobalComponent::Qwest;
        Ref<QwestStart> start;
        for (const auto& candidate : FindAllInScenes<QwestStart>())
            if (candidate->Qwest && candidate->Qwest->Name == name) start = candidate;
        ASSERT_TRUE(start) << name;
        hero.Place(start->Object().Position() + Vec3(0, 0, -4), 0);
        hero.Steer(Vec2::Up);
        ASSERT_TRUE(PassUntil([&] { return JobTask(name) != nullptr; }, 4)) << name;
        hero.Steer({});
    }

    /// Reads a job's lines, which hold the game until they are read.
    void ReadTheLines(const std::string& picture = {}) {
        ASSERT_TRUE(PassUntil([] { return Time::Scale() == 0; }, 2)) << picture;
        Pass(0.3f);
        if (!picture.empty()) Shot(picture);
        for (int line = 0; line < 8 && Time::Scale() == 0; ++line) Press(Key::Enter, 0.3f);
        EXPECT_EQ(Time::Scale(), 1);
    }

    /// Takes the armour job on the map and does it: the plate is bought in the shop, and the job ends.
    void DoTheArmourJob() {
        ASSERT_NO_FATAL_FAILURE(StartJob("kit_up"));
        ReadTheLines();
        Testing::OpenShopTab(*this, {"Supplies", "Armour Plate"});
        EXPECT_EQ(JobStep("kit_up"), "");
        ASSERT_TRUE(PassUntil([] { return Sees("JOB DONE"); }, 3)) << testing::PrintToString(VisibleTexts());
    }

    /// Gives up the marked job in the jobs window, and shuts the window.
    void GiveUpFromTheList() {
        Press(Key::U);
        Pass(0.6f);
        Tap("Details");
        Pass(0.5f);
        Tap("Give up");
        Pass(0.5f);
        Press(Key::U);
        Pass(0.6f);
    }

    /// What the job asks for now, or nothing once it is over.
    static std::string JobStep(const std::string& name) {
        const auto task = JobTask(name);
        return task ? task->TaskText : std::string();
    }

    /// Moves the car some way short of the point, and drives it slowly in.
    void DriveOnto(Vec3 point, const std::function<bool()>& done) {
        const auto car = Tools::DrivingPilot::Vehicle();
        ASSERT_TRUE(car);
        const Vec3 approach = point + Vec3(0, 0, 16);
        car->Object().SetPose(approach + Vec3::Up * 0.3f, Quat::LookRotation(point - approach));
        car->MainRigidbody()->SetVelocity(Vec3::Zero);
        Pass(1);
        EXPECT_TRUE(PassUntil(
            [&] {
                driver.Steer({0, car->Speed() < 12 ? 1.0f : 0.0f});
                return done();
            },
            10))
            << car->Object().Name() << " stopped " << Vec3::Distance(car->Object().Position(), point) << " m short";
        driver.Steer({});
    }

    /// Anyone about the streets whom he may be put down in front of to shoot: not one who walks by a job's ring, the
    /// taxi stand, a fight's start or a giver, as he would set it off there, and its window would hold the game.
    static std::function<bool(const Game::Enemy::HumanoidStatusNPC&)> AnyoneClearOfWhatIsSetOff() {
        // He is put down five metres in front of whom he shoots.
        const auto setsSomethingOff = WhereSomethingIsSetOff(6);
        return
            [=](const Game::Enemy::HumanoidStatusNPC& person) { return !setsSomethingOff(person.Object().Position()); };
    }

    /// Shoots the nearest of those chosen until the count is reached.
    void Gun(const std::function<bool(const Game::Enemy::HumanoidStatusNPC&)>& chosen,
             const std::function<bool()>& done) {
        using Game::Enemy::HumanoidStatusNPC;
        HeroPilot::Hero()->Immortal = true;
        missions.TakeAGun();
        // Whom he fired at last, with the health that he had then, and how many times in a row he took no harm.
        Ref<HumanoidStatusNPC> aimedAt;
        float healthThen = 0;
        int misses = 0;
        for (int round = 0; round < 300 && !done(); ++round) {
            auto people = FindAllInScenes<HumanoidStatusNPC>();
            std::erase_if(people, [&](const auto& person) { return person->IsDead() || !chosen(*person); });
            const auto victim = Nearest(people);
            if (!victim) {
                Pass(0.5f);
                continue;
            }
            misses = victim == aimedAt && victim->Health->Current >= healthThen ? misses + 1 : 0;
            aimedAt = victim;
            healthThen = victim->Health->Current;
            if (misses == 3) {
                // His rounds strike something thin between them, such as a lamp post that the view looks past: he
                // steps round in front of the victim.
                misses = 0;
                hero.Place(victim->Object().PointToWorld({0, 0, 5}), victim->Object().Euler().y + 180);
            }
            try {
                missions.CloseInAndFire(victim->Object(), 10, 5);
            } catch (const std::runtime_error&) {
                // Something in the way of the view from where he stood: he steps round in front of the victim.
                hero.Place(victim->Object().PointToWorld({0, 0, 5}), victim->Object().Euler().y + 180);
            }
        }
    }

    /// Makes the phone ring at once.
    void RingNow() {
        ArmTheCall();
        ASSERT_TRUE(PassUntil([] { return Sees("Incoming call"); }, 3));
    }

    /// The phone's timer rolls and ends without a call, for there is no job that answering could start.
    void ExpectNoCall() {
        ArmTheCall();
        Pass(3);
        EXPECT_FALSE(Sees("Incoming call"));
        EXPECT_FALSE(FindInScenes<Game::GlobalComponent::Qwest::questTimer>()) << "nothing is left to ring about";
        EXPECT_TRUE(Game::GlobalComponent::Qwest::GameEventManager::Instance()->ActiveQwests.empty());
        EXPECT_EQ(Time::Scale(), 1);
    }

    /// Makes the phone ring at the next roll of its timer, if it has a job to offer.
    static void ArmTheCall() {
        using namespace Game::GlobalComponent::Qwest;
        const auto offers = StartSpontaiousQuest::Instance();
        offers->probability = 1;
        offers->timeBeforQuestRun = 1;
        // A timer of the same kind as the city's, which reads the chances as it starts.
        const auto timer = FindInScenes<questTimer>();
        const auto holder = timer->Object().Parent();
        Destroy(timer->Object());
        holder->AddChild("Call now")->AddComponent<questTimer>();
    }

    /// Makes the phone ring at once, and answers it.
    void AnswerTheNextCall(const std::string& picture) {
        using namespace Game::GlobalComponent::Qwest;
        ASSERT_NO_FATAL_FAILURE(RingNow());
        Shot(picture);
        Press(Key::Y);
        ReadTheLines();
        EXPECT_FALSE(Sees("Incoming call"));
        EXPECT_FALSE(FindInScenes<questTimer>());  // One call a run.
        EXPECT_TRUE(StartSpontaiousQuest::Instance()->Object().IsActiveInScene());
    }

    /// The gun that the loaner lends, an item of its own beside the blaster that the shop sells for money.
    static Ref<Game::Items::GameItem> GildedBlaster() {
        return Game::Items::ItemsManager::Instance()->GetItem(GildedBlasterId);
    }
    static auto InHand() { return HeroPilot::Hero()->WeaponController()->CurrentWeapon(); }

    static std::shared_ptr<Game::GlobalComponent::Qwest::BaseTask> JobTask(const std::string& name) {
        for (const auto& qwest : Game::GlobalComponent::Qwest::GameEventManager::Instance()->ActiveQwests)
            if (qwest->Name == name) return qwest->GetCurrentTask();
        return nullptr;
    }

    HeroPilot hero{*this};
    Tools::DrivingPilot driver{*this};
    Testing::MissionSteps missions{*this, hero};
};

TEST_F(PlayQuests, TheTutorialAndTheStoryArePlayedThroughAndStayDone) {
    const auto& story = StoryMissions;
    InEarlierRun([&] {
        StartInCity();
        ASSERT_NO_FATAL_FAILURE(LearnAndPlayFirstMission());

        ASSERT_NO_FATAL_FAILURE(missions.Take(story()[1]));
        missions.Reach(Location("market")->Position());
        missions.Fight("Beat the collectors");
        ASSERT_NO_FATAL_FAILURE(missions.ClaimPay(story()[1]));

        ASSERT_NO_FATAL_FAILURE(missions.Take(story()[2]));
        hero.Place(Location("lookout")->Position() + Vec3(0, 0, -4), 90);
        EXPECT_TRUE(PassUntil([] { return Sees("You are losing him"); }, 60));
        ASSERT_NO_FATAL_FAILURE(missions.FailAndRestart(story()[2]));
        EXPECT_FALSE(Location("market_day giver")->Child(0)->IsActive());
        ASSERT_NO_FATAL_FAILURE(missions.Take(story()[2]));
        hero.Place(Location("lookout")->Position() + Vec3(0, 0, -4), 90);
        missions.TailTheCourier();
        missions.Reach(Location("drop")->Position());
        ASSERT_NO_FATAL_FAILURE(missions.ClaimPay(story()[2]));
        // The third pay of the first day asks for a rating.
        ASSERT_TRUE(Sees("Enjoying Tallgate?"));
        for (const char* button : {"4 stars", "Send", "OK"}) {
            Tap(button);
            Pass(0.6f);
            Shot(button);
        }
        EXPECT_FALSE(Sees("THANK YOU!"));

        ASSERT_NO_FATAL_FAILURE(missions.Take(story()[3]));
        ASSERT_NO_FATAL_FAILURE(missions.StealACar());
        Pass(1);
        EXPECT_EQ(KrTrafficManager::Instance()->CurrStarsCount(), 2);
        Shot("chase");
        EXPECT_TRUE(PassUntil([] { return Testing::PoliceCrews() > 0; }, 20)) << "no police came for the decoy's stars";
        hero.Leave();
        for (int ring = 0; ring < 5 && NextCheckpoint("decoy route"); ++ring)
            missions.Reach(NextCheckpoint("decoy route")->Position());
        ASSERT_NO_FATAL_FAILURE(missions.ClaimPay(story()[3]));
        // The decoy's stars outlast it, and the police car, helicopter or tank that they send would hunt him through
        // the next mission and knock him down on his way to the yard: those out are called away, and no more come.
        Testing::SendNoPolice();
        for (int crew = 0; crew < 8 && Testing::PoliceCrews() > 0 && Testing::CallACrewAway(); ++crew) Pass(0.1f);

        ASSERT_NO_FATAL_FAILURE(missions.Take(story()[4]));
        missions.Reach(Location("yard gate")->Position());
        missions.Fight("guards");
        missions.Reach(Location("yard office")->Position());
        missions.Listen("crane");
        missions.Fight("Defeat Silas Crane");
        ASSERT_NO_FATAL_FAILURE(missions.ClaimPay(story()[4]));
        Quit();
    });
    StartInCity();
    for (const Mission& mission : story()) EXPECT_EQ(StateOf(mission), QuestState::Successful) << mission.Quest->Id;
    EXPECT_FALSE(Quests::QuestGiver::Find("spare_parts giver")->CanOfferTo());
    EXPECT_FALSE(Sees("Walk with"));
    Press(Key::L);
    Pass(0.5f);
    EXPECT_TRUE(Sees("The White Suit"));
    Shot("journal");
    // The home nearest to the last fight, in the yard.
    EXPECT_CLOSE(HeroPilot::Position(), Spots::DoorstepOf(Spots::HomeNearest(Spots::Yard())).Position, 1);
}

// Each mission of the story, in turn, and each side mission is taken from its giver and played through by what its
// stages wait for, so that a mission added to the lists is played here too.
TEST_F(PlayQuests, EveryStoryMissionIsPlayedThroughFromItsGiverInTurn) {
    StartInCity();
    // No stage waits for the police, but the stars of the decoy's chase outlast it, and the police car, helicopter or
    // tank that they send would hunt him through the next mission.
    Testing::SendNoPolice();
    hero.WalkTo(Spots::TutorialMark());
    hero.Use(Control::Fire);
    Pass(1);
    for (const Mission& mission : StoryMissions()) {
        SCOPED_TRACE(mission.Quest->Id);
        ASSERT_NO_FATAL_FAILURE(missions.PlayThrough(mission));
        // The third pay of the first day asks for a rating.
        if (Sees("Enjoying Tallgate?")) TapEach({"4 stars", "Send", "OK"}, 0.6f);
    }
}

TEST_F(PlayQuests, EverySideMissionIsPlayedThroughFromItsGiver) {
    StartInCity();
    for (const Mission& mission : SideMissions()) {
        SCOPED_TRACE(mission.Quest->Id);
        ASSERT_NO_FATAL_FAILURE(missions.PlayThrough(mission));
        // Unharmed in its fights, he is mortal again for the next.
        EXPECT_FALSE(HeroPilot::Hero()->Immortal);
    }
}

// Where walking in sets something off, or something comes by: a job's start ring, the points that it walks and drives
// to and the way between them, the taxi stand, a fight's start, someone to talk to (with the walk up to him from the
// front), a mission's beacon, a run's rings. Flat, from `From` to `To`, within `Reach` of the hero.
struct Trigger {
    std::string What;
    std::string Owner;  ///< What it belongs to; one owner's triggers may stand together.
    Vec3 From, To;
    float Reach = 0;
    bool Passed = false;  ///< A job's point or way, which sets off nothing itself: two of them may cross.
    bool Driven = false;  ///< Gone along at the wheel, where nobody asks him to talk.
    bool OnFoot = false;  ///< Someone to talk to, who takes no notice of a hero at the wheel.
};

/// Whether one may be reached from where the other is; the two may be both in reach and never live together.
bool Meet(const Trigger& a, const Trigger& b) {
    if (a.Owner == b.Owner || (a.Passed && b.Passed)) return false;
    return !(a.Driven && b.OnFoot) && !(b.Driven && a.OnFoot);
}

float SphereReach(const SceneObject& object) {
    const auto sphere = object.GetComponentInChildren<SphereCollider>(Inactive::Include);
    if (!sphere) return 0;
    const Vec3 scale = sphere->Object().WorldScale();
    return sphere->Radius() * std::max({scale.x, scale.y, scale.z});
}

/// The title of the mission whose scenery holds the object, or nothing.
std::string SceneryOwner(const SceneObject& object) {
    for (auto at = object.Parent(); at && at->Parent(); at = at->Parent()) {
        const std::string holder = at->Parent()->Name();
        if ((holder.starts_with("QuestRegion") || holder == "Side missions") && at->Name() != "Givers")
            return at->Name();
    }
    return {};
}

float DistanceToSegment(Vec3 point, Vec3 from, Vec3 to) {
    const Vec3 along = to - from;
    const float length = along.SqrLength();
    const float share = length > 0 ? std::clamp(Vec3::Dot(point - from, along) / length, 0.0f, 1.0f) : 0;
    return Vec3::Distance(point, from + along * share);
}

/// How near two flat ways come: nothing where they cross, else the nearest of their ends to the other way.
float Gap(const Trigger& a, const Trigger& b) {
    const auto side = [](Vec3 from, Vec3 to, Vec3 point) {
        return (to.x - from.x) * (point.z - from.z) - (to.z - from.z) * (point.x - from.x);
    };
    const auto apart = [](float one, float other) { return (one > 0 && other < 0) || (one < 0 && other > 0); };
    if (apart(side(a.From, a.To, b.From), side(a.From, a.To, b.To)) &&
        apart(side(b.From, b.To, a.From), side(b.From, b.To, a.To)))
        return 0;
    return std::min({DistanceToSegment(a.From, b.From, b.To), DistanceToSegment(a.To, b.From, b.To),
                     DistanceToSegment(b.From, a.From, a.To), DistanceToSegment(b.To, a.From, a.To)});
}

constexpr float CarHalfWidth = 1.2f;  ///< Metres, with room for the mirrors.

std::vector<Trigger> TriggersOfTheCity() {
    using namespace Game::GlobalComponent::Qwest;
    const auto hero = HeroPilot::Hero();
    const float body = hero->Object().GetComponent<CharacterCapsule>()->Radius();
    const float senses = SphereReach(FindInScenes<Game::Character::CharacterSensor>()->Object());
    const float ears = SphereReach(FindInScenes<KrQuestSensor>()->Object());
    std::vector<Trigger> found;
    const auto at = [](const SceneObject& object) { return object.Position().Flat(); };
    const float jobPoint = SphereReach(GameEventManager::Instance()->QwestPointPrefab->Object());
    for (const auto& start : FindAllInScenes<QwestStart>()) {
        const std::string job = start->Qwest->QwestTitle;
        Vec3 from = at(start->Object());
        found.push_back({"the start of the job " + job, job, from, from, SphereReach(start->Object()) + senses});
        // The points that it walks and drives to, and the way between two of them; after a lift or a theft he
        // comes from elsewhere.
        bool joined = true;
        for (const auto& task : start->Qwest->TasksList) {
            const std::string step = "\"" + task->TaskText + "\" in " + job;
            if (const auto walk = std::dynamic_pointer_cast<ReachPointTask>(task)) {
                const Vec3 point = walk->PointPosition.Flat();
                found.push_back({"the point of " + step, job, point, point,
                                 jobPoint * (walk->AdditionalPointRadius + 1) + senses, true});
                if (joined) found.push_back({"the walk to " + step, job, from, point, body, true});
                from = point;
                joined = true;
            } else if (const auto drive = std::dynamic_pointer_cast<DriveToPointTask>(task)) {
                const Vec3 point = drive->PointPosition.Flat();
                found.push_back({"the point of " + step, job, point, point, drive->PointRadius + body, true, true});
                if (joined) found.push_back({"the drive to " + step, job, from, point, CarHalfWidth, true, true});
                from = point;
                joined = true;
            } else if (std::dynamic_pointer_cast<TeleportPlayerToPositionTask>(task) ||
                       std::dynamic_pointer_cast<StealAVehicleTask>(task)) {
                joined = false;
            }
        }
    }
    for (const auto& stand : FindAllInScenes<QuestLoopGiver>()) {
        const Vec3 centre = at(stand->Object());
        found.push_back({"the taxi stand", "taxi", centre, centre, SphereReach(stand->Object()) + body});
    }
    for (const auto& point : FindAllInScenes<Game::Mission::TriggerPoint>()) {
        const Vec3 centre = at(point->Object());
        found.push_back({"the start of a fight", "fight", centre, centre, SphereReach(point->Object()) + senses});
    }
    for (const auto& giver : FindAllInScenes<Quests::QuestGiver>(Inactive::Include)) {
        const SceneObject& person = giver->Object();
        const std::string owner = giver->Quests.empty() ? SceneryOwner(person) : giver->Quests.front()->Title;
        const Vec3 front = person.PointToWorld({0, 0, Testing::MissionSteps::ApproachFrom}).Flat();
        found.push_back({giver->DisplayName + " of " + owner + " and the walk up to the front", owner, at(person),
                         front, SphereReach(person) + ears, false, false, true});
    }
    for (const auto& location : FindAllInScenes<Kr_SimpleLocation>(Inactive::Include)) {
        if (!location->content || location->content->Name() != "Beacon") continue;
        const Vec3 centre = at(location->Object());
        const std::string owner = SceneryOwner(location->Object());
        found.push_back({"the beacon " + location->id + " of " + owner, owner, centre, centre,
                         SphereReach(*location->content) + senses});
    }
    for (const auto& run : FindAllInScenes<Kr_CollisionPathSpawnSequence>(Inactive::Include)) {
        if (run->contents.empty()) continue;
        const std::string owner = SceneryOwner(run->Object());
        const float ring = SphereReach(*run->contents.back()) + senses;
        for (std::size_t number = 0; number < run->points.size(); ++number) {
            const Vec3 centre = run->Object().PointToWorld(run->points[number]).Flat();
            found.push_back(
                {fmt::format("ring {} of {} in {}", number + 1, run->id, owner), owner, centre, centre, ring});
        }
    }
    return found;
}

std::function<bool(Vec3)> WhereSomethingIsSetOff(float margin) {
    std::vector<Trigger> triggers = TriggersOfTheCity();
    std::erase_if(triggers, [](const Trigger& trigger) { return trigger.Passed; });
    return [triggers = std::move(triggers), margin](Vec3 point) {
        return std::ranges::any_of(triggers, [&](const Trigger& trigger) {
            return DistanceToSegment(point.Flat(), trigger.From, trigger.To) < trigger.Reach + margin;
        });
    };
}

// Walking up to a job, a mission or a talk sets off nothing else: where one is set off, those of everything else are
// out of reach. Content that stands too near another is named, with how near it stands and how far it should.
TEST_F(PlayQuests, NoJobMissionOrTalkIsSetOffFromWhereAnotherIs) {
    StartInCity();
    const std::vector<Trigger> triggers = TriggersOfTheCity();
    const auto count = [&](const std::string& what) {
        return std::ranges::count_if(triggers, [&](const Trigger& each) { return each.What.starts_with(what); });
    };
    // What it looks over: the jobs on the map and their ways, the stand, the fights, everyone to talk to, the beacons.
    EXPECT_GE(count("the start of the job"), 6);
    EXPECT_EQ(count("the walk to \"Walk"), 2);
    EXPECT_EQ(count("the drive to \"Leave the car at the far end\" in Harbour Errands"), 1);
    EXPECT_EQ(count("the taxi stand"), 1);
    EXPECT_GE(count("the start of a fight"), 1);
    EXPECT_EQ(count("Mara Quill of Spare Parts"), 1);
    EXPECT_EQ(count("Rosa of A Square Deal"), 1);
    EXPECT_GE(count("the beacon"), 4);
    EXPECT_EQ(count("ring 1 of fountain lap in Fountain Dash"), 1);
    for (std::size_t one = 0; one < triggers.size(); ++one) {
        for (std::size_t other = one + 1; other < triggers.size(); ++other) {
            const Trigger& a = triggers[one];
            const Trigger& b = triggers[other];
            if (!Meet(a, b)) continue;
            const float gap = Gap(a, b);
            EXPECT_GE(gap, a.Reach + b.Reach) << fmt::format(
                "{} stands {:.1f} m from {}: walking up to one sets off the other. They need {:.1f} m "
                "between them.",
                a.What, gap, b.What, a.Reach + b.Reach);
        }
    }
}

// A question left open while he walks on into a job is not answered by the key that goes on with the job's lines:
// Enter reads them to their end, and the question waits, to be answered by itself.
TEST_F(PlayQuests, TheTouchControlsMakeWayForAJobsLinesAndComeBackOnceTheyAreRead) {
    using namespace Game::GlobalComponent::Qwest;
    HeroPilot thumbs(*this, HeroPilot::Device::Touch);
    StartInCity();
    Tap("Skip tutorial");
    Ref<QwestStart> start;
    for (const auto& candidate : FindAllInScenes<QwestStart>())
        if (candidate->Qwest && candidate->Qwest->Name == "errands") start = candidate;
    ASSERT_TRUE(start);
    thumbs.Place(start->Object().Position() + Vec3(0, 0, -12), 0);
    PointOf("Stick");
    const auto stick = FindWidget("Stick");
    ASSERT_TRUE(stick);
    const auto seen = [&] {
        return std::ranges::none_of(stick->GetComponentsInParent<Gui::CanvasGroup>(),
                                    [](const auto& group) { return group->Alpha == 0; });
    };
    ASSERT_TRUE(seen());
    thumbs.Steer(Vec2::Up);
    ASSERT_TRUE(PassUntil([] { return Time::Scale() == 0; }, 4));
    thumbs.Steer({});
    Pass(0.5f);
    Shot("lines by touch");
    EXPECT_FALSE(seen());
    for (int line = 0; line < 8 && Time::Scale() == 0; ++line) {
        Tap("Task dialog");
        Pass(0.3f);
    }
    ASSERT_EQ(Time::Scale(), 1);
    Pass(0.6f);
    EXPECT_TRUE(seen());
    const Vec3 stood = HeroPilot::Position();
    thumbs.Steer(Vec2::Up);
    Pass(1);
    thumbs.Steer({});
    EXPECT_GT(Vec3::Distance(HeroPilot::Position(), stood), 1);
}

TEST_F(PlayQuests, TheKeyThatGoesOnWithAJobsLinesLeavesAnOpenQuestionUnanswered) {
    StartInCity();
    const Mission& errand = MissionNamed("square_deal");
    ASSERT_NO_FATAL_FAILURE(missions.Approach(errand.Quest->Id + " giver"));
    ASSERT_TRUE(Sees("Do you want to start a side mission?"));
    ASSERT_NO_FATAL_FAILURE(StartJob("errands"));
    ASSERT_TRUE(PassUntil([] { return Time::Scale() == 0; }, 2));
    Pass(0.3f);
    Shot("lines over a question");
    EXPECT_TRUE(Sees("Do you want to start a side mission?"));
    for (int line = 0; line < 8 && Time::Scale() == 0; ++line) {
        Press(Key::Enter, 0.3f);
        EXPECT_FALSE(Quests::Conversation::IsRunning()) << "line " << line;
    }
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(JobStep("errands"), "Walk to the bollard");
    EXPECT_FALSE(StateOf(errand));
    Shot("question after the lines");
    ASSERT_TRUE(Sees("Do you want to start a side mission?"));
    Tap("No");
    EXPECT_TRUE(PassUntil([] { return !Sees("Do you want to start a side mission?"); }, 2));
    EXPECT_FALSE(Quests::Conversation::IsRunning());
    EXPECT_FALSE(StateOf(errand));
}

// A side mission's speaker other than its giver keeps the id that its talk names, while the giver is given one of his
// own; and a talk with nobody of that id is reported, rather than waited for in silence.
TEST_F(PlayQuests, ASideMissionsTalkIsWithItsOwnSpeakerAndATalkWithNobodyIsReported) {
    const Mission& errand = MissionNamed("square_deal");
    StartInCity();
    EXPECT_TRUE(Quests::QuestGiver::Find("rosa"));
    EXPECT_FALSE(Quests::QuestGiver::Find(errand.Quest->Id + " giver"));
    ASSERT_NO_FATAL_FAILURE(missions.PlayThrough(errand));

    ASSERT_NO_FATAL_FAILURE(missions.Take(MissionNamed("spare_parts")));
    Destroy(Quests::QuestGiver::Find("otto"));
    ExpectError("waits for a talk with \"otto\", and no quest giver has that id");
    missions.Reach(Location("garage")->Position());
    Pass(1);
}

TEST_F(PlayQuests, AFareIsCarriedAndPaidByTheMoodAndTheNextIsDeclined) {
    using State = QuestTaxiState;
    StartInCity();
    const auto taxi = TakeTheTaxi("offer");
    ASSERT_TRUE(taxi);
    ASSERT_EQ(QuestTaxi::currentQuestState(), State::GO_PICKUP_POINT);
    ASSERT_NO_FATAL_FAILURE(PickUpTheFare());
    const auto passenger = FindInScenes<Kr::Scripts::PassengerController>();
    ASSERT_TRUE(passenger);
    EXPECT_TRUE(passenger->CurrentControlledNpc->Object().IsUnder(taxi->Object()));
    EXPECT_EQ(GlobalVariables::blockInput, 0);
    EXPECT_TRUE(Sees("Drive the fare to the marker"));
    // A short wait lifts the mood from a half to over 0.5, which pays the plain fare.
    Pass(4);
    Shot("riding");
    const auto goal = Shown<Kr::Scripts::TaxiGoalPoint>();
    ASSERT_TRUE(goal);
    const int fare = QuestTaxi::TotalPrice();
    EXPECT_GT(fare, 0);
    DriveInto(*goal, State::WAIT_PASSENGER_EXIT);
    ASSERT_TRUE(PassUntil([] { return Sees("TAXI DRIVER"); }, 15)) << testing::PrintToString(VisibleTexts());
    const float mood = FindInScenes<QuestTaxi>()->satisfiedValue->Value();
    EXPECT_FALSE(passenger->CurrentControlledNpc->Object().IsUnder(taxi->Object()));
    EXPECT_GT(mood, 0.5f);
    EXPECT_LE(mood, 0.8f);
    Pass(0.6f);
    Shot("paid");
    const int before = PlayerInfoManager::Money();
    Tap("Claim");
    Pass(3);
    EXPECT_EQ(PlayerInfoManager::Money(), before + fare);

    ASSERT_TRUE(PassUntil([] { return Sees("Next fare"); }, 2));
    Shot("next");
    Tap("Quit job");
    Pass(4.5f);
    EXPECT_EQ(QuestTaxi::currentQuestState(), State::NONE);
    EXPECT_FALSE(QuestTaxi::HasFare());
    EXPECT_FALSE(HeroPilot::IsDriving());
    EXPECT_EQ(GlobalVariables::blockInput, 0);
    EXPECT_FALSE(Sees("Next fare"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PlayQuests, AFareKeptInAGoodMoodPaysHalfAgainAsMuch) {
    StartInCity();
    ASSERT_TRUE(TakeTheTaxi("offer"));
    ASSERT_NO_FATAL_FAILURE(PickUpTheFare());
    // A calm wait at the kerb lifts the mood from a half past 0.8.
    const auto job = FindInScenes<QuestTaxi>();
    ASSERT_TRUE(PassUntil([&] { return job->satisfiedValue->Value() > 0.85f; }, 30));
    const int plain = QuestTaxi::TotalPrice();
    const auto goal = Shown<Kr::Scripts::TaxiGoalPoint>();
    ASSERT_TRUE(goal);
    DriveInto(*goal, QuestTaxiState::WAIT_PASSENGER_EXIT);
    ASSERT_TRUE(PassUntil([] { return Sees("TAXI DRIVER"); }, 15)) << testing::PrintToString(VisibleTexts());
    EXPECT_GT(job->satisfiedValue->Value(), 0.8f);
    Pass(0.6f);
    Shot("paid");
    const int before = PlayerInfoManager::Money();
    Tap("Claim");
    Pass(3);
    EXPECT_EQ(PlayerInfoManager::Money(), before + plain * 3 / 2);
}

TEST_F(PlayQuests, ADeathAtTheWheelEndsTheFareAtOnceAndTheJobIsTakenAgainAfterTheOneRestart) {
    using State = QuestTaxiState;
    StartInCity();
    const auto taxi = TakeTheTaxi("offer");
    ASSERT_TRUE(taxi);
    ASSERT_NO_FATAL_FAILURE(PickUpTheFare());
    const auto passenger = FindInScenes<Kr::Scripts::PassengerController>();
    ASSERT_TRUE(passenger);
    const Ref<SceneObject> rider = passenger->CurrentControlledNpc->Object();
    // The fare's clock is nearly out: a fare left running would fail on its own while he lies dead.
    FindInScenes<QuestTaxi>()->timeOutValue->SetValue(6);

    HeroPilot::Hero()->Die();
    BannerCount failures{{"DEFEATED", "MISSION FAILED"}};
    ASSERT_TRUE(failures.PassUntilShown(*this, 3));
    EXPECT_EQ(QuestTaxi::currentQuestState(), State::NONE);
    EXPECT_FALSE(FindInScenes<QuestTaxi>()->IsPlaying());
    Pass(2);
    Shot("dead");
    EXPECT_FALSE(rider->IsUnder(taxi->Object()));
    // Woken at home, and left alone there.
    ASSERT_TRUE(failures.PassUntilGone(*this, HeroPilot::IsOnHisFeet, 15));
    failures.Watch(*this, 10);
    Shot("home");
    EXPECT_EQ(failures.Times, 1);
    const Vec3 woke = HeroPilot::Position();
    hero.Steer(Vec2::Up);
    Pass(1.5f);
    hero.Steer({});
    EXPECT_GT(Vec3::Distance(HeroPilot::Position(), woke), 2);
    ExpectNoFareAndTheNextTaken();
}

TEST_F(PlayQuests, ARaceTakenOnFootDuringAFareAndLostEndsTheFareWithItAndOnlyOneRestartFollows) {
    using State = QuestTaxiState;
    const Mission& race = MissionNamed("fountain_dash");
    StartInCity();
    ASSERT_TRUE(TakeTheTaxi("offer"));
    hero.Leave();
    ASSERT_FALSE(HeroPilot::IsDriving());
    ASSERT_NO_FATAL_FAILURE(missions.Take(race));
    // The fare's clock would run out after the race's restart, while he is at home.
    const auto job = FindInScenes<QuestTaxi>();
    ASSERT_EQ(QuestTaxi::currentQuestState(), State::GO_PICKUP_POINT);
    job->timeOutValue->SetValue(30);

    BannerCount failures{{"MISSION FAILED"}};
    // The race is lost on its clock.
    ASSERT_TRUE(failures.PassUntilShown(*this, 25));
    EXPECT_EQ(QuestTaxi::currentQuestState(), State::NONE);
    EXPECT_FALSE(job->IsPlaying());
    Pass(1);
    Shot("race lost");
    ASSERT_TRUE(failures.PassUntilGone(
        *this, [&] { return !StateOf(race) && HeroPilot::IsOnHisFeet(); }, 15));
    failures.Watch(*this, 35);
    Shot("home");
    EXPECT_EQ(failures.Times, 1);
    EXPECT_EQ(QuestTaxi::currentQuestState(), State::NONE);
    EXPECT_FALSE(Shown<PickUpPoint>());
    ExpectNoFareAndTheNextTaken();
}

// What takes him out of a car that he drives fast.
enum class TakenOut { ByHisKey, ByQuittingTheFare, ByTheFaresClock, ByAFailedMission };
BOOST_DESCRIBE_ENUM(TakenOut, ByHisKey, ByQuittingTheFare, ByTheFaresClock, ByAFailedMission)

class PlayQuestsAtSpeed : public PlayQuests, public testing::WithParamInterface<TakenOut> {};

// However he is taken out of the fare's taxi at speed, he leaps clear of it and comes down on the road where he left
// it. Carried along as the taxi runs on, he would swing round with it wherever it turned or rolled, and be let go of
// where that left him: even under the road, to fall out of the world.
TEST_P(PlayQuestsAtSpeed, HeLeapsClearOfTheTaxiAndComesDownOnTheRoad) {
    StartInCity();
    const auto taxi = TakeTheTaxi("offer");
    ASSERT_TRUE(taxi);
    const Pose runway = Spots::Runway();
    taxi->Object().SetPose(runway.Position + Vec3::Up * 0.3f, runway.Rotation);
    taxi->MainRigidbody()->SetVelocity(Vec3::Zero);
    Pass(1);
    driver.Steer(Vec2::Up);
    ASSERT_TRUE(PassUntil([&] { return taxi->MainRigidbody()->Velocity().Length() > 20; }, 8));
    driver.Steer({});

    switch (GetParam()) {
        case TakenOut::ByHisKey:
            hero.Hold(Control::Leave);
            PassFrames();
            hero.Release(Control::Leave);
            break;
        case TakenOut::ByQuittingTheFare:
            Tap("Quit fare");
            break;
        case TakenOut::ByTheFaresClock:
            FindInScenes<QuestTaxi>()->timeOutValue->SetValue(0.01f);
            break;
        case TakenOut::ByAFailedMission:
            GlobalVariables::Instance()->missionFailEvent->Raise();
            break;
    }
    ASSERT_TRUE(PassUntil([] { return HeroPilot::Hero()->currentState != KrCharacter::CharacterState::Driving; }, 1));
    // By the next step of the world he stands at the taxi's side, where he leaps from.
    PassFrames(3);
    const Vec3 left = HeroPilot::Position();

    float fastest = 0;
    float lowest = left.y;
    Vec3 last = HeroPilot::Position();
    bool pictured = false;
    for (float since = 0; since < 1.6f; since += Time::Delta()) {
        PassFrames();
        if (since > 0.5f && !std::exchange(pictured, true)) Shot("leap");
        const Vec3 now = HeroPilot::Position();
        if (Time::Delta() > 0) fastest = std::max(fastest, Vec3::Distance(now, last) / Time::Delta());
        lowest = std::min(lowest, now.y);
        last = now;
    }
    Shot("landed");
    const auto body = HeroPilot::Hero();
    const KrCharacterController& mover = *body->ControllerWrapper();
    EXPECT_LT(fastest, 8) << "carried along by the taxi";
    EXPECT_GT(lowest, runway.Position.y - 0.5f);
    EXPECT_FALSE(body->Object().Parent());
    EXPECT_EQ(body->currentState, KrCharacter::CharacterState::Locomotion);
    EXPECT_TRUE(mover.IsGrounded() && mover.gravityEnabled && mover.CollisionEnabled());
    EXPECT_NEAR(HeroPilot::Position().y, runway.Position.y, 0.3f);
    EXPECT_LT(Vec3::Distance(HeroPilot::Position().Flat(), left.Flat()), 1.5f);
    EXPECT_GT(Vec3::Distance(HeroPilot::Position(), taxi->Object().Position()), 15);
}

INSTANTIATE_TEST_SUITE_P(Play, PlayQuestsAtSpeed,
                         testing::Values(TakenOut::ByHisKey, TakenOut::ByQuittingTheFare, TakenOut::ByTheFaresClock,
                                         TakenOut::ByAFailedMission),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

TEST_F(PlayQuests, AStandWithNoKerbToPullUpAtOffersNoFareUntilThereIsOne) {
    StartInCity();
    // A pavement high above the sea, where neither side is road.
    const auto traffic = Waypoints::TrafficSystem::Instance();
    const auto city = traffic->Graph;
    const auto nowhere = MakeAsset<Waypoints::WaypointGraph>("Pavement in the air");
    const Vec3 aloft = Spots::AtSea() + Vec3::Up * 400;
    nowhere->AddLane({aloft, aloft + Vec3(0, 0, 40)}, {Waypoints::AgentKind::Human}, 4);
    traffic->Graph = nowhere;
    const Pose kerb = Spots::TaxiStand();
    const auto atTheStand = [] { return static_cast<bool>(FindInScenes<QuestTaxi>()->PointEnter()); };
    const auto walk = [&](Vec2 way, bool in) {
        hero.Steer(way);
        EXPECT_TRUE(PassUntil([&] { return atTheStand() == in; }, 4));
        hero.Steer({});
        Pass(0.5f);
    };
    hero.Place(kerb.Position + kerb.Rotation * Vec3(0, 0, -5), kerb.Rotation.Euler().y);
    walk(Vec2::Up, true);
    const bool offered = Sees("Start");
    traffic->Graph = city;
    EXPECT_FALSE(offered);
    EXPECT_FALSE(QuestTaxi::HasFare());
    EXPECT_FALSE(FindInScenes<PassengerController>());
    EXPECT_EQ(QuestTaxi::currentQuestState(), QuestTaxiState::NONE);

    walk(-Vec2::Up, false);
    walk(Vec2::Up, true);
    EXPECT_TRUE(Sees("Start")) << testing::PrintToString(VisibleTexts());
    EXPECT_TRUE(QuestTaxi::HasFare());
}

TEST_F(PlayQuests, TheBossAttacksThreeWaysIsBeatenPaysOnceAndSendsTheHeroBack) {
    using namespace Game::Mission::Boss;
    using Game::Character::PlayerInfoType;
    StartInCity();
    const Vec3 city = HeroPilot::Position();
    ASSERT_NO_FATAL_FAILURE(ChallengeTheBoss());
    HeroPilot::Hero()->Immortal = true;
    EXPECT_GT(Vec3::Distance(HeroPilot::Position(), city), 300);

    // He comes for the hero, who stands his ground until each attack has been seen.
    bool slammed = false, rocketed = false, volleyed = false;
    for (int step = 0; step < 120 && !(slammed && rocketed && volleyed); ++step) {
        Pass(0.25f);
        slammed |= !FindAllInScenes<SmashShot>().empty();
        rocketed |= !FindAllInScenes<RocketShot>().empty();
        volleyed |= !FindAllInScenes<LaserRingShot>().empty();
        if (step == 40) Shot("attack");
    }
    EXPECT_TRUE(slammed);
    EXPECT_TRUE(rocketed);
    EXPECT_TRUE(volleyed);

    const int money = PlayerInfoManager::Money();
    const int gems = PlayerInfoManager::Instance()->GetInfoValue(PlayerInfoType::Gems);
    // Half way to his next rank, so that the fight's experience takes him past it.
    const auto ranks = Game::Character::Stats::LevelManager::Instance();
    const int rank = PlayerInfoManager::Level();
    PlayerInfoManager::SetExperience(ranks->ExpForNextLevel / 2);
    const int rest = ranks->ExpForNextLevel / 2 + 1000 - ranks->ExpForNextLevel;
    if (HeroPilot::Hero()->WeaponController()->CurrentWeapon()->WeaponNameInList == Game::Shop::WeaponNameList::Fists)
        hero.Use(Control::NextWeapon);
    const auto boss = Boss();
    // Shots after his death must not pay again.
    for (int round = 0; round < 400 && boss && !Sees("BOSS DEFEATED"); ++round) {
        const auto body = boss->Object().Position();
        if (Vec3::Distance(body, HeroPilot::Position()) > 10) hero.Place(boss->Object().PointToWorld({0, 0, 7}), 0);
        hero.AimAt(body + Vec3::Up * 1.6f, 2);
        hero.Use(Control::Fire, 0.15f);
        if (round == 20) Shot("shooting");
    }
    EXPECT_TRUE(Sees("BOSS DEFEATED"));
    Shot("won");
    ASSERT_TRUE(PassUntil([] { return !Boss(); }, 10));
    EXPECT_LT(Vec3::Distance(HeroPilot::Position(), Spots::EastCarPark()), 40);
    EXPECT_TRUE(PassUntil([] { return FightState() == Game::Mission::MissionState::Inactive; }, 3));
    Pass(1);
    Shot("home");
    EXPECT_GE(PlayerInfoManager::Money(), money + 5000);
    EXPECT_LT(PlayerInfoManager::Money(), money + 10000);
    EXPECT_EQ(PlayerInfoManager::Instance()->GetInfoValue(PlayerInfoType::Gems), gems + 25);
    EXPECT_EQ(PlayerInfoManager::Level(), rank + 1);
    EXPECT_EQ(PlayerInfoManager::Experience(), rest);
    EXPECT_FALSE(Sees("THE FOREMAN"));
}

TEST_F(PlayQuests, TheScreensEdgesBeatRedWhileTheBossFightLasts) {
    using Game::UI::DangerIndicator;
    StartInCity();
    const auto danger = DangerIndicator::Instance();
    ASSERT_TRUE(danger);
    const auto glow = danger->Panel->GetComponent<Gui::Image>();
    EXPECT_FALSE(danger->Panel->IsActiveInScene());

    ASSERT_NO_FATAL_FAILURE(ChallengeTheBoss());
    ASSERT_TRUE(PassUntil([&] { return danger->Panel->IsActiveInScene(); }, 6));
    // It swings between its two strengths, and keeps swinging.
    float faintest = 1, strongest = 0;
    for (int step = 0; step < 40; ++step) {
        Pass(0.1f);
        faintest = std::min(faintest, glow->RenderAlpha());
        strongest = std::max(strongest, glow->RenderAlpha());
        if (step == 25) Shot("danger");
    }
    EXPECT_LT(faintest, danger->MinAlpha + 0.1f);
    EXPECT_GT(strongest, danger->MaxAlpha - 0.1f);
    EXPECT_TRUE(danger->Panel->IsActiveInScene());

    // Beaten, he sees the defeat window without it, and leaves the fight.
    HeroPilot::Hero()->Health->Current = 1;
    const auto boss = Boss();
    hero.Place(boss->Object().PointToWorld({0, 0, 4}), boss->Object().Euler().y + 180);
    ASSERT_TRUE(PassUntil([] { return Sees("YOU LOST"); }, 36)) << testing::PrintToString(VisibleTexts());
    EXPECT_FALSE(danger->IsActive);
    EXPECT_FALSE(danger->Panel->IsActive());
    Tap("Leave");
    ASSERT_TRUE(PassUntil([] { return HeroPilot::IsOnHisFeet() && !Boss(); }, 20));
    Pass(1);
    EXPECT_FALSE(danger->Panel->IsActiveInScene());
}

TEST_F(PlayQuests, ALostBossFightEndsAtHome) {
    ASSERT_NO_FATAL_FAILURE(LoseToTheBoss(Game::Mission::MissionState::Playing));
}

TEST_F(PlayQuests, ADeathBeforeTheBossFightBeginsLosesIt) {
    ASSERT_NO_FATAL_FAILURE(LoseToTheBoss(Game::Mission::MissionState::TimedTransition));
}

TEST_F(PlayQuests, ALostBossFightIsTriedAgainFromTheDefeatWindow) {
    StartInCity();
    ASSERT_NO_FATAL_FAILURE(ChallengeTheBoss());
    ASSERT_TRUE(PassUntil([] { return FightState() == Game::Mission::MissionState::Playing; }, 6));
    Testing::KillHero();
    ASSERT_TRUE(PassUntil([] { return Sees("YOU LOST"); }, 6)) << testing::PrintToString(VisibleTexts());
    Tap("Try again");
    ASSERT_TRUE(PassUntil([] { return Sees("BOSS FIGHT"); }, 2)) << testing::PrintToString(VisibleTexts());
    EXPECT_FALSE(Sees("YOU LOST"));
    EXPECT_EQ(Time::Scale(), 0);
    Tap("Fight");
    ASSERT_TRUE(PassUntil([] { return Sees("THE FOREMAN"); }, 20)) << testing::PrintToString(VisibleTexts());
    ASSERT_TRUE(PassUntil([] { return FightState() == Game::Mission::MissionState::Playing; }, 6));
    Pass(1);
    Shot("again");
    EXPECT_TRUE(HeroPilot::IsOnHisFeet());
    EXPECT_TRUE(Boss());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_LT(Vec3::Distance(HeroPilot::Position(), Boss()->Object().Position()), 80);
}

TEST_F(PlayQuests, ADeathOnTheWayHomeFromABeatenBossDoesNotLoseTheFight) {
    using Game::Character::CharacterController::DamageType;
    StartInCity();
    ASSERT_NO_FATAL_FAILURE(ChallengeTheBoss());
    ASSERT_TRUE(PassUntil([] { return FightState() == Game::Mission::MissionState::Playing; }, 6));
    const auto fight = FindInScenes<Game::Mission::MissionManager>()->m_Variables->m_CurrentMission;
    const int wins = fight->CompleteCount();
    const int gems = PlayerInfoManager::Instance()->GetInfoValue(Game::Character::PlayerInfoType::Gems);
    const auto boss = Boss();
    ASSERT_TRUE(boss);
    boss->m_HitEntity->OnHit(DamageType::Instant, nullptr, 1e6f, {}, {});
    ASSERT_TRUE(boss->m_HitEntity->IsDead());
    // A last shot still in the air brings the hero down while he is being paid.
    Pass(1.5f);
    Testing::KillHero();
    bool lost = false;
    ASSERT_TRUE(PassUntil(
        [&] {
            lost |= Sees("YOU LOST");
            return FightState() == Game::Mission::MissionState::Inactive && !Boss();
        },
        15));
    Pass(1);
    EXPECT_FALSE(lost);
    EXPECT_EQ(PlayerInfoManager::Instance()->GetInfoValue(Game::Character::PlayerInfoType::Gems), gems + 25);
    EXPECT_EQ(fight->CompleteCount(), wins + 1);
    EXPECT_EQ(GlobalVariables::blockInput, 0);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PlayQuests, ASideMissionIsLostByDeathAndTakenAgain) {
    const Mission& brawl = MissionNamed("square_deal");
    StartInCity();
    ASSERT_NO_FATAL_FAILURE(missions.Take(brawl));
    // Worn down to his last point, he lets the louts beat him.
    HeroPilot::Hero()->Health->Current = 1;
    ASSERT_TRUE(PassUntil([] { return !HeroPilot::IsOnHisFeet(); }, 30));
    ASSERT_NO_FATAL_FAILURE(missions.FailAndRestart(brawl));
    EXPECT_FALSE(Sees("louts"));
    hero.WalkTo(HeroPilot::Hero()->Object().PointToWorld({0, 0, 3}));

    ASSERT_NO_FATAL_FAILURE(missions.Take(brawl));
    missions.Fight("See the louts off");
    ASSERT_NO_FATAL_FAILURE(missions.FollowStages(brawl));
    missions.ClaimPay(brawl);
}

// The lesson of getting into a car comes with the first job and is over once he has got into one, whatever became of
// the job: a job lost on foot leaves it on the card at home, and taking the job again does not bring it back.
TEST_F(PlayQuests, TheLessonOfTheCarLastsUntilHeGetsIntoOneThoughTheFirstJobIsLost) {
    const Mission& first = StoryMissions()[0];
    StartInCity();
    hero.WalkTo(Spots::TutorialMark());
    hero.Use(Control::Fire);
    Pass(1);
    ASSERT_NO_FATAL_FAILURE(missions.Take(first));
    ASSERT_TRUE(Sees("press F"));
    Testing::KillHero();
    ASSERT_NO_FATAL_FAILURE(missions.FailAndRestart(first));
    EXPECT_TRUE(Sees("press F"));
    Shot("lost on foot");

    Testing::GetIn(hero, Nearest(FindAllInScenes<DrivableVehicle>()));
    EXPECT_FALSE(Sees("press F"));
    hero.Leave();
    ASSERT_NO_FATAL_FAILURE(missions.Take(first));
    Pass(1);
    EXPECT_FALSE(Sees("press F"));
    Shot("taken again");
}

/// Nothing of a talk or a question shows, and neither hides him nor holds the view.
bool SaysNothing() {
    return !Quests::Conversation::IsRunning() && !Tools::Pilot::Sees("to go on") &&
           !Tools::Pilot::Sees("Do you want to") && HeroPilot::Hero()->rootModel->IsActive() &&
           GlobalVariables::Instance()->vCamConversation()->Priority == 0;
}

/// The second at which something was said, within the next twenty, or -1.
float FirstSaid(Testing::PlayTest& test) {
    for (float second = 0; second < 20; second += 0.5f) {
        test.Pass(0.5f);
        if (!SaysNothing()) return second;
        if (second == 5) test.Shot("home");
    }
    return -1;
}

/// Once the restart has given him back the controls, nothing is said for twenty seconds, and he stands at home free to
/// play, with no input held back.
void ExpectNothingSaidAfterTheRestart(Testing::PlayTest& test) {
    ASSERT_TRUE(test.PassUntil([] { return !PanelSetting::Transition && GlobalVariables::blockInput == 0; }, 10));
    const float saidSomething = FirstSaid(test);
    EXPECT_LT(saidSomething, 0) << "Something was said " << saidSomething
                                << " s after the restart: " << testing::PrintToString(test.VisibleTexts());
    EXPECT_EQ(GlobalVariables::blockInput, 0);
    EXPECT_TRUE(HeroPilot::IsOnHisFeet());
}

enum class CutShort { TheQuestion, TheOffer, TheStagesTalk };
BOOST_DESCRIBE_ENUM(CutShort, TheQuestion, TheOffer, TheStagesTalk)

struct DeathInTalk {
    std::string Mission;
    CutShort During;
    std::string Beacon;   ///< Where the stage before the talk sends him.
    std::string Speaker;  ///< Who has the stage's talk with him.
};

void PrintTo(const DeathInTalk& row, std::ostream* out) {
    *out << row.Mission << ", " << EnumName(row.During);
}

class PlayQuestsDeathInTalk : public PlayQuests, public testing::WithParamInterface<DeathInTalk> {
protected:
    /// Walks up to the giver, and on to the stage's speaker, until the question or the talk is up.
    void BeginTheTalk(const Mission& mission) {
        const DeathInTalk& row = GetParam();
        if (row.During == CutShort::TheStagesTalk) {
            ASSERT_NO_FATAL_FAILURE(missions.Take(mission));
            missions.Reach(Location(row.Beacon)->Position());
            ASSERT_NO_FATAL_FAILURE(missions.Approach(row.Speaker));
        } else {
            ASSERT_NO_FATAL_FAILURE(missions.Approach(mission.Quest->Id + " giver"));
        }
        if (row.During == CutShort::TheQuestion) {
            ASSERT_TRUE(Sees("Do you want to start a side mission?"));
            return;
        }
        if (Sees("NOTICE")) Tap("Yes");
        ASSERT_TRUE(PassUntil(Quests::Conversation::IsRunning, 2));
        Pass(1);
    }
};

// He dies with a giver's question open, or in the middle of a talk: a mission's offer or a stage's lines. What was
// said ends as he falls, and nothing of it comes back with him at home: no lines over his new start, no view of a
// speaker far away, and no mission set off by the end of a talk that he never heard. The next game offers the mission
// again, and it is taken as before.
TEST_P(PlayQuestsDeathInTalk, WhatWasSaidEndsAsHeFallsAndTheMissionIsOfferedAgain) {
    const Mission& mission = MissionNamed(GetParam().Mission);
    InEarlierRun([&] {
        StartInCity();
        ASSERT_NO_FATAL_FAILURE(BeginTheTalk(mission));
        Shot("before");
        Testing::KillHero();
        ASSERT_TRUE(PassUntil([] { return Sees("DEFEATED") || Sees("MISSION FAILED"); }, 5));
        Pass(0.5f);
        Shot("fallen");
        EXPECT_TRUE(SaysNothing()) << testing::PrintToString(VisibleTexts());
        // For longer than any of these talks would have gone on.
        ASSERT_NO_FATAL_FAILURE(ExpectNothingSaidAfterTheRestart(*this));
        EXPECT_FALSE(StateOf(mission));
        Quit();
    });
    StartInCity();
    ASSERT_NO_FATAL_FAILURE(missions.Take(mission));
    EXPECT_EQ(StateOf(mission), QuestState::Active);
}

INSTANTIATE_TEST_SUITE_P(Play, PlayQuestsDeathInTalk,
                         testing::Values(DeathInTalk{"square_deal", CutShort::TheQuestion},
                                         DeathInTalk{"square_deal", CutShort::TheOffer},
                                         DeathInTalk{"spare_parts", CutShort::TheOffer},
                                         DeathInTalk{"spare_parts", CutShort::TheStagesTalk, "garage", "otto"}),
                         [](const auto& info) { return info.param.Mission + "_" + EnumName(info.param.During); });

class PlayQuestsFailedByAGiver : public PlayQuests, public testing::WithParamInterface<bool> {};

// The mission fails as he walks into another giver, who asks whether to drop it for hers. The restart takes him home
// and puts the givers back anew: the question goes with them, and so does the offer that a yes begins meanwhile,
// rather than stay over his new start and set off a mission there.
TEST_P(PlayQuestsFailedByAGiver, WhatSheAsksAsHeFailsGoesWithTheRestart) {
    const bool answered = GetParam();
    const Mission& story = StoryMissions()[0];
    const Mission& side = MissionNamed("square_deal");
    InEarlierRun([&] {
        StartInCity();
        ASSERT_NO_FATAL_FAILURE(missions.Take(story));
        const auto giver = Location(side.Quest->Id + " giver");
        Quests::Messages::SendAs("test", "Fail");
        ASSERT_TRUE(PassUntil([] { return Sees("MISSION FAILED"); }, 2));
        hero.Place(giver->PointToWorld({0, 0, 1.5f}), giver->Euler().y + 180);
        ASSERT_TRUE(PassUntil([] { return Sees("NOTICE"); }, 1)) << testing::PrintToString(VisibleTexts());
        Shot("asked");
        if (answered) {
            Tap("Yes");
            ASSERT_TRUE(PassUntil(Quests::Conversation::IsRunning, 1));
        }
        ASSERT_NO_FATAL_FAILURE(ExpectNothingSaidAfterTheRestart(*this));
        EXPECT_FALSE(StateOf(story));
        EXPECT_FALSE(StateOf(side));
        Quit();
    });
    StartInCity();
    ASSERT_NO_FATAL_FAILURE(missions.Take(side));
    EXPECT_EQ(StateOf(side), QuestState::Active);
}

INSTANTIATE_TEST_SUITE_P(Play, PlayQuestsFailedByAGiver, testing::Bool(),
                         [](const auto& info) { return info.param ? "AnsweredYes" : "LeftOpen"; });

TEST_F(PlayQuests, ARaceIsLostOnTimeAndWonAtTheSecondTry) {
    const Mission& race = MissionNamed("fountain_dash");
    StartInCity();
    ASSERT_NO_FATAL_FAILURE(missions.Take(race));
    // Walked up to the coach, he stops in front of him rather than in his arms.
    const Vec3 apart = HeroPilot::Position() - Location(race.Quest->Id + " giver")->Position();
    EXPECT_GT(Vec2(apart.x, apart.z).Length(), 0.6f);
    hero.Face(NextCheckpoint("fountain lap")->Position());
    Shot("race");
    Pass(17);
    ASSERT_NO_FATAL_FAILURE(missions.FailAndRestart(race));

    ASSERT_NO_FATAL_FAILURE(missions.Take(race));
    RunTheLap();
    missions.ClaimPay(race);
}

TEST_F(PlayQuests, AMissionIsCancelledForAnotherAndCanBeTakenAgain) {
    StartInCity();
    ASSERT_NO_FATAL_FAILURE(missions.Take(StoryMissions()[0]));
    ASSERT_NO_FATAL_FAILURE(missions.Take(MissionNamed("square_deal")));
    EXPECT_FALSE(StateOf(StoryMissions()[0]));
    Pass(3);
    ASSERT_NO_FATAL_FAILURE(missions.Take(StoryMissions()[0]));
    EXPECT_TRUE(ForceMissionGiver::Instance()->GetComponentsInChildren<HumanoidNPC>().empty());
}

TEST_F(PlayQuests, ARaceThatWasQuitIsOfferedAgainRatherThanLostAtHome) {
    InEarlierRun([&] {
        StartInCity();
        missions.Take(MissionNamed("fountain_dash"));
        Quit();
    });
    StartInCity();
    EXPECT_FALSE(StateOf(MissionNamed("fountain_dash")));
}

TEST_F(PlayQuests, AnIdleHeroIsGivenAMissionOnceHisFirstJobIsDone) {
    const auto isForced = [] {
        return std::ranges::any_of(ForcedMissions(),
                                   [](const Mission& mission) { return StateOf(mission).has_value(); });
    };
    StartInCity();
    ForceMissionGiver::Instance()->TimeDelay = 2;
    Pass(3);
    EXPECT_FALSE(isForced());
    ASSERT_NO_FATAL_FAILURE(LearnAndPlayFirstMission());
    ForceMissionGiver::Instance()->TimeDelay = 2;
    EXPECT_TRUE(PassUntil(isForced, 4));
    // Only the muggers: the police's mistake waits for the second job.
    EXPECT_EQ(StateOf(ForcedMissions()[0]), QuestState::Active);
    Pass(5);
    Shot("forced");
}

TEST_F(PlayQuests, AHeroWhoDroveForMaraInAnEarlierGameIsStillGivenMissionsInThisOne) {
    InEarlierRun([&] {
        StartInCity();
        ASSERT_NO_FATAL_FAILURE(LearnAndPlayFirstMission());
        Quit();
    });
    StartInCity();
    ForceMissionGiver::Instance()->TimeDelay = 2;
    EXPECT_TRUE(PassUntil([] { return StateOf(ForcedMissions()[0]) == QuestState::Active; }, 4));
    EXPECT_FALSE(StateOf(ForcedMissions()[1])) << "the police's mistake waits for her second job";
}

TEST_F(PlayQuests, TheTutorialIsPlayedByTouch) {
    HeroPilot thumbs(*this, HeroPilot::Device::Touch);
    StartInCity();
    thumbs.WalkTo(Spots::TutorialMark());
    EXPECT_TRUE(Sees("Tap the big button"));
    thumbs.Use(Control::Fire);
    Pass(1);
    EXPECT_TRUE(Sees("Mara has work"));
    thumbs.Face(Location("spare_parts giver")->Position());
    thumbs.Steer(Vec2::Up);
    ASSERT_TRUE(PassUntil(Quests::Conversation::IsRunning, 5));
    thumbs.Steer({});
    for (int line = 0; line < 6 && Quests::Conversation::IsRunning(); ++line) {
        Pass(0.3f);
        Tap("Conversation");
    }
    Pass(0.5f);
    EXPECT_TRUE(Sees("tap the door button"));
    const auto car = Nearest(FindAllInScenes<DrivableVehicle>());
    Testing::GetIn(thumbs, car);
    EXPECT_FALSE(FindWidget("Skip tutorial"));
}

TEST_F(PlayQuests, AThumbOnTheLessonCardLooksRoundAsItDoesBesideIt) {
    HeroPilot thumbs(*this, HeroPilot::Device::Touch);
    StartInCity();
    Pass(0.5f);
    const Rect card = FindWidget("Lesson")->GetComponent<Gui::Rectangle>()->ScreenRect();
    const auto yaw = [] { return Camera::Main()->Object().Euler().y; };
    // Landing on the card, clear of its skip button, and sliding along it and beyond.
    const auto slide = [&](Vec2 from) {
        constexpr int Thumb = 7;
        const float before = yaw();
        FingerDown(Thumb, from);
        PassFrames();
        for (int step = 1; step <= 20; ++step) {
            FingerMove(Thumb, from + Vec2(10.0f * static_cast<float>(step), 0));
            PassFrames();
        }
        FingerUp(Thumb, from + Vec2(200, 0));
        PassFrames(2);
        return Math::DeltaAngle(before, yaw());
    };
    const float onTheCard = slide({card.x + card.Width * 0.3f, card.Center().y});
    Shot("looked round from the lesson card");
    const float besideIt = slide({card.x + card.Width + 120, card.Center().y});
    EXPECT_GT(std::abs(besideIt), 10);
    EXPECT_NEAR(onTheCard, besideIt, std::abs(besideIt) / 3);
    // The lesson is still there, and still skipped by its own button.
    ASSERT_TRUE(FindWidget("Skip tutorial"));
    Tap("Skip tutorial");
    Pass(0.5f);
    EXPECT_FALSE(FindWidget("Lesson"));
}

TEST_F(PlayQuests, NoMissionIsForcedOnAHeroWhoIsIndoors) {
    StartInCity();
    const Pose door = Spots::Club().Forecourt(3);
    hero.Place(door.Position, door.Rotation.Euler().y + 180);
    hero.Steer(Vec2::Up);
    ASSERT_TRUE(PassUntil([] { return Game::Locations::LocationsManager::Instance()->PlayerIsInlocation(); }, 5));
    hero.Steer({});
    Pass(2);
    ForceMissionGiver::Instance()->quest = {ForcedMissions()[0].Quest};
    ForceMissionGiver::Instance()->TimeDelay = 1;
    Pass(3);
    EXPECT_FALSE(StateOf(ForcedMissions()[0]));
    EXPECT_GT(ForceMissionGiver::Instance()->TimeDelay, 1);
}

TEST_F(PlayQuests, AnAmbushIsWonAndItsPayDoubled) {
    const Mission& ambush = ForcedMissions()[0];
    StartInCity();
    int fightsWon = 0;
    Quests::Messages::Listen(
        HeroPilot::Hero().Get(), [&](const Quests::Message&) { ++fightsWon; }, DeedReporter::FightWon);
    // An officer on the beat who walks by joins in against the muggers, and a mugger whom he downs is no fight won.
    Testing::ClearWalkersAround(HeroPilot::Position(), 60);
    ForceMissionGiver::Instance()->quest = {ambush.Quest};
    ForceMissionGiver::Instance()->TimeDelay = 1;
    missions.Fight("Ambush!");
    ASSERT_TRUE(PassUntil([] { return Sees("MISSION COMPLETE"); }, 3));
    EXPECT_GE(fightsWon, 3);
    Quests::Messages::StopListening(HeroPilot::Hero().Get());
    Pass(0.6f);
    const int before = PlayerInfoManager::Money();
    Tap("Double it");
    Pass(4);
    EXPECT_GE(PlayerInfoManager::Money(), before + 2 * ambush.Reward);
    EXPECT_LT(PlayerInfoManager::Money(), before + 3 * ambush.Reward);
    EXPECT_EQ(GlobalVariables::blockInput, 0);
}

TEST_F(PlayQuests, PayThatWasNotClaimedBeforeQuittingIsKept) {
    const Mission& race = MissionNamed("fountain_dash");
    InEarlierRun([&] {
        StartInCity();
        ASSERT_NO_FATAL_FAILURE(missions.Take(race));
        PlayerInfoManager::SetMoney(0);
        RunTheLap();
        ASSERT_TRUE(PassUntil([] { return Sees("MISSION COMPLETE"); }, 3));
        Quit();
    });
    StartInCity();
    EXPECT_EQ(PlayerInfoManager::Money(), race.Reward);
}

TEST_F(PlayQuests, OnlyGainsCountAsEarnedMoney) {
    StartInCity();
    int gains = 0;
    Quests::Messages::Listen(
        HeroPilot::Hero().Get(), [&](const Quests::Message&) { ++gains; }, DeedReporter::MoneyGained);
    PlayerInfoManager::Instance()->ChangeInfoValue(Game::Character::PlayerInfoType::Money, 50);
    EXPECT_EQ(gains, 1);
    PlayerInfoManager::SetMoney(PlayerInfoManager::Money() - 10);
    EXPECT_EQ(gains, 1);
    Quests::Messages::StopListening(HeroPilot::Hero().Get());
}

TEST_F(PlayQuests, FourDoubledDailyMissionsEarnTheBonusOnce) {
    StartInCity();
    const auto dailies = FindInScenes<DailyMissionController>();
    int expected = PlayerInfoManager::Money() + dailies->DailyMissionConfig->rewardCompleteAll;
    for (const auto& mission : dailies->DailyMissionInfo()) {
        FinishDaily(*mission);
        expected += 2 * dailies->DailyMissionConfig->Find(mission->id)->rewards.at(mission->selectMode);
    }
    Press(Key::J);
    for (const char* button : {"x2", "x2", "x2", "x2", "Take bonus"}) {
        Pass(0.6f);
        Tap(button);
        ASSERT_TRUE(PassUntil([] { return Sees("REWARD"); }, 3)) << button;
        Pass(0.6f);
        Shot(button);
        Tap("OK");
    }
    Pass(0.6f);
    EXPECT_EQ(PlayerInfoManager::Money(), expected);
    EXPECT_FALSE(FindWidget("Take bonus"));
}

TEST_F(PlayQuests, ADoubledDailyClaimIsKeptWhenTheGameIsKilled) {
    InEarlierRun([&] {
        StartInCity();
        const auto first = FindInScenes<DailyMissionController>()->DailyMissionInfo().front();
        ASSERT_EQ(first->selectMode, 0);
        FinishDaily(*first);
        PlayerInfoManager::SetMoney(0);
        Press(Key::J);
        Pass(0.6f);
        Tap("x2");
        ASSERT_TRUE(PassUntil([] { return Sees("REWARD"); }, 3));
        Tap("OK");
        Pass(0.6f);
        EXPECT_TRUE(first->claimed);
        EXPECT_EQ(PlayerInfoManager::Money(), 600);
    });
    // A rise in money below a thousand is written when the game is put away or quit, so a killed game may lose that
    // pay; the claim itself holds, and cannot be paid twice.
    StartInCity();
    EXPECT_TRUE(FindInScenes<DailyMissionController>()->DailyMissionInfo().front()->claimed);
    Press(Key::J);
    Pass(0.6f);
    EXPECT_FALSE(FindWidget("x2")) << "nothing is left to claim twice";
    EXPECT_FALSE(FindWidget("Collect"));
}

TEST_F(PlayQuests, ADailyMissionIsFinishedClaimedAndRedrawnNextDay) {
    StartInCity();
    Testing::ClearParkingAround(HeroPilot::Position(), 60);
    // The stars that the fights earn bring no police, who would shoot him down while he reads the list.
    Testing::SendNoPolice();
    const auto dailies = FindInScenes<DailyMissionController>();
    // The day's easy fights, won in the street. Which missions a day brings is drawn: the days go by until one brings
    // them.
    const auto easyFights = [&] {
        const auto& missions = dailies->DailyMissionInfo();
        const auto fights = std::ranges::find_if(
            missions, [](const auto& mission) { return mission->id == "daily_fights" && mission->selectMode == 0; });
        return fights == missions.end() ? nullptr : *fights;
    };
    int days = 0;
    for (; days < 60 && !easyFights(); ++days) {
        WallClock::Advance(TimeSpan::FromDays(1));
        PassFrames(2);
    }
    const auto first = easyFights();
    ASSERT_TRUE(first);
    // A new day's calendar opens over the street a few seconds into the game; he takes its pay.
    if (days > 0) {
        ASSERT_TRUE(PassUntil([] { return Sees("Daily Bonus"); }, 5));
        Tap("Claim");
        Pass(0.6f);
    }
    Gun(AnyoneClearOfWhatIsSetOff(), [&] { return first->progress >= 1; });
    ASSERT_GE(first->progress, 1);
    HeroPilot::Hero()->Immortal = false;

    Tap("Daily missions");
    Pass(0.6f);
    Shot("list");
    const int before = PlayerInfoManager::Money();
    // Another of the day's missions may be done too, as the money that the fights leave about is picked up: he
    // collects the fights' own.
    const auto rows = FindAllInScenes<Kr::Scripts::ItemDailyMission>();
    const auto row = std::ranges::find_if(rows, [&](const auto& item) { return item->Data() == first; });
    ASSERT_NE(row, rows.end());
    TapAt(MiddleOf((*row)->layerCompleted->FindDescendant("Collect")));
    Pass(0.6f);
    Tap("Claim");
    Pass(3);
    Shot("claimed");
    EXPECT_TRUE(first->claimed);
    EXPECT_EQ(PlayerInfoManager::Money(), before + 300);
    Tap("Swap");
    EXPECT_TRUE(PassUntil([&] {
        return std::ranges::any_of(dailies->DailyMissionInfo(),
                                   [](const auto& mission) { return mission->rerollCount == 1; });
    }));
    Tap("Close daily missions");
    Pass(0.6f);
    EXPECT_EQ(Time::Scale(), 1);

    WallClock::Advance(TimeSpan::FromDays(1));
    PassFrames(2);
    ASSERT_EQ(dailies->DailyMissionInfo().size(), 4u);
    for (const auto& mission : dailies->DailyMissionInfo())
        EXPECT_TRUE(!mission->claimed && mission->progress == 0 && mission->rerollCount == 0) << mission->id;
}

TEST_F(PlayQuests, ADayWithOneDailyMissionToDrawFromIsReportedAndDrawsNoSet) {
    StartInCity();
    const auto dailies = FindInScenes<DailyMissionController>();
    dailies->DailyMissionConfig->missions.resize(1);
    ExpectError("Daily missions need at least two to draw from");
    WallClock::Advance(TimeSpan::FromDays(1));
    PassFrames(2);
    EXPECT_TRUE(dailies->DailyMissionInfo().empty());
}

TEST_F(PlayQuests, EnemiesWithNoWaypointInReachComeBesideTheHeroAndAMarkerForNoPlaceIsSkipped) {
    StartInCity();
    hero.Place(Spots::Yard());
    Pass(0.5f);
    Kr_SpawnEnemy spawn;
    spawn.id = "yard enemy";
    auto wave = Wave(Crew::Brawlers, 2);
    wave.radius = 1;
    spawn.waves = {wave};
    spawn.Execute();
    Pass(0.5f);
    auto enemies = FindAllInScenes<HumanoidNPC>();
    std::erase_if(enemies, [](const auto& body) { return body->StatusNpc->id() != "yard enemy"; });
    ASSERT_EQ(enemies.size(), 2u);
    for (const auto& enemy : enemies) EXPECT_LT(Vec3::Distance(enemy->Object().Position(), HeroPilot::Position()), 9);

    Kr_SetNavigator marker;
    marker.location = "nowhere";
    marker.active = true;
    marker.Execute();
}

TEST_F(PlayQuests, BrokenDialogsHoldNothingAndAGoodOnePausesTheGameUntilItIsRead) {
    using namespace Game::GlobalComponent::Qwest;
    StartInCity();
    Tap("Skip tutorial");
    ExpectError("A dialog cannot be read");
    ExpectError("has no lines");
    // A job whose opening lines are cut off is walked into: they are reported, hold nothing, and the job starts.
    auto walk = std::make_shared<ReachPointTask>();
    walk->PointPosition = Spots::Park();
    walk->TaskText = "Walk to the park";
    const auto job = std::make_shared<Qwest>(std::vector<std::shared_ptr<BaseTask>>{walk});
    job->Name = job->QwestTitle = "Cut off";
    job->StartDialog = R"({"DialogName": "Mara", "Replics": [{"Actor": )";
    job->StartPosition = Spots::Square() + Vec3(0, 0, -15);
    job->MMMarkId = -1;
    GameEventManager::Instance()->ResetQwestCancel(job);
    ASSERT_NO_FATAL_FAILURE(StartJob("Cut off"));
    EXPECT_EQ(JobStep("Cut off"), "Walk to the park");
    EXPECT_TRUE(WasLogged("A dialog cannot be read"));
    // A text that is no dialog, and a dialog with nothing to say, the same.
    const auto dialogs = Game::DialogSystem::DialogManager::Instance();
    for (const std::string& broken : {std::string("[]"), std::string(R"({"DialogName":"Silent","Replics":[]})")})
        dialogs->StartDialog(broken);
    Pass(0.5f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(GlobalVariables::blockInput, 0);
    const Vec3 stood = HeroPilot::Position();
    hero.Steer(Vec2::Up);
    Pass(1);
    hero.Steer({});
    EXPECT_GT(Vec3::Distance(HeroPilot::Position(), stood), 1) << "he walks on";
    GameEventManager::Instance()->QwestCancel(job);

    Game::DialogSystem::DialogManager::Instance()->StartDialog(
        Game::DialogSystem::Dialog{.Replics = {{"Mara", "Hello."}, {"Mara", ""}}});
    Pass(0.5f);
    EXPECT_EQ(Time::Scale(), 0);
    for (int line = 0; line < 2; ++line) Press(Key::Enter, 0.2f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(FindWidget("Daily missions"));
}

TEST_F(PlayQuests, TheHarbourErrandsAreWalkedTwiceThenACarIsTakenDrivenAndLeft) {
    StartInCity();
    const int money = PlayerInfoManager::Money();
    // The arrow over the hero waits, hidden, for a job to point to.
    const auto hub = Game::GlobalComponent::Qwest::GameEventManager::Instance();
    const auto pointer = hub->Object().GetComponentInChildren<Game::GlobalComponent::Qwest::DirectionArrow>();
    ASSERT_TRUE(pointer);
    const auto pointerModel = pointer->Object().Children().front();
    const auto pointsAtTarget = [&] {
        const auto target = hub->MarkedQwest ? hub->MarkedQwest->GetQwestTarget() : nullptr;
        if (!target || !pointerModel->IsActiveInScene()) return false;
        const Vec3 way = (target->Position() - pointer->Object().Position()).Normalized();
        return Vec3::Dot(pointer->Object().Forward(), way) > 0.95f &&
               Vec3::Distance(pointer->Object().Position(), HeroPilot::Position()) < 4;
    };
    Pass(0.5f);
    EXPECT_FALSE(pointerModel->IsActiveInScene());
    ASSERT_NO_FATAL_FAILURE(StartJob("errands"));
    ReadTheLines("errands");
    EXPECT_TRUE(Sees("'Harbour Errands' starting."));
    Pass(0.3f);
    EXPECT_TRUE(pointsAtTarget());
    Shot("direction arrow");
    // The arrow to the target can be switched off in the settings, and on again.
    const auto arrow = Game::GlobalComponent::UIMarkManager::Instance()->m_StaticMark.mark;
    EXPECT_TRUE(arrow->Object().IsActive());
    for (const bool shown : {false, true}) {
        Tap("Pause");
        Tap("Settings");
        Tap("Job arrow switch");
        Shot(shown ? "arrow on" : "arrow off");
        Tap("Close");
        Tap("Resume");
        EXPECT_EQ(arrow->Object().IsActive(), shown);
    }
    for (int walk = 0; walk < 4; ++walk) {
        ASSERT_EQ(JobStep("errands"), walk % 2 ? "Walk back to the kiosk" : "Walk to the bollard") << walk;
        const auto point = Shown<Game::GlobalComponent::Qwest::QwestPoint>();
        ASSERT_TRUE(point);
        if (walk == 0) Shot("bollard");
        const std::string step = JobStep("errands");
        hero.Face(point->Position());
        hero.Steer(Vec2::Up);
        EXPECT_TRUE(PassUntil([&] { return JobStep("errands") != step; }, 8))
            << walk << ": " << testing::PrintToString(VisibleTexts());
        hero.Steer({});
        // The last walk ends in the lift, and stealing a car has no place to point to.
        if (walk < 3) EXPECT_TRUE(PassUntil(pointsAtTarget, 1)) << walk;
    }
    // The lift leaves him on the kerb by his home, where he stops a car.
    ASSERT_EQ(JobStep("errands"), "Take a car");
    const Pose kerb = Spots::HomeKerb();
    EXPECT_LT(Vec3::Distance(kerb.Position, HeroPilot::Position()), 5);
    Pass(1);
    Shot("lift");
    // Past the police, whom the theft may call, for the test is of the job: a police car that comes up to him in the
    // car park stands in his way to the quay.
    Testing::SendNoPolice();
    ASSERT_NO_FATAL_FAILURE(missions.StealACar());
    Game::Traffic::TrafficManager::Instance()->CalmDownCops();
    const auto car = Tools::DrivingPilot::Vehicle();
    ASSERT_EQ(JobStep("errands"), "Drive to the harbour car park");
    const auto drivePoint = Shown<Game::GlobalComponent::Qwest::QwestVehiclePoint>();
    ASSERT_TRUE(drivePoint);
    // At the wheel the arrow floats over the car's roof.
    EXPECT_TRUE(PassUntil(pointsAtTarget, 1));
    EXPECT_GT(pointer->Object().Position().y, car->Object().Position().y + 1.5f);
    Shot("direction arrow over the car");
    DriveOnto(drivePoint->Position(), [] { return JobStep("errands") == "Leave the car at the far end"; });
    const Vec3 quay = Shown<Game::GlobalComponent::Qwest::QwestVehiclePoint>()->Position();
    DriveOnto(quay, [&] { return Vec3::Distance(car->Object().Position(), quay) < 4; });
    driver.Stop();
    Shot("quay");
    hero.Leave();
    ASSERT_TRUE(PassUntil([] { return Sees("JOB DONE"); }, 3)) << testing::PrintToString(VisibleTexts());
    EXPECT_EQ(JobStep("errands"), "");
    Shot("paid");
    Tap("Continue");
    Pass(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(PlayerInfoManager::Money(), money + 400);
    EXPECT_FALSE(pointerModel->IsActiveInScene());
    // Taken back once he was out; traffic may have put it elsewhere since.
    EXPECT_TRUE(!car->Object().IsActiveInScene() || Vec3::Distance(car->Object().Position(), quay) > 20);
}

TEST_F(PlayQuests, RoughTradeTakesThreeDownCollectsTheGangsCasesAndEndsOnACombo) {
    using Game::Factions::Faction;
    using Game::PickUps::QuestPickUp;
    StartInCity();
    const int money = PlayerInfoManager::Money();
    ASSERT_NO_FATAL_FAILURE(StartJob("street_work"));
    ReadTheLines("street work");
    ASSERT_EQ(JobStep("street_work"), "Take down three people");
    EXPECT_TRUE(Game::GlobalComponent::Qwest::GameEventManager::Instance()->MassacreTaskActive);
    // Three of the passers-by: had the third been of the gang, the kill that ends the step would also drop a case
    // for the next, wherever the market's gang happened to walk.
    const auto anyone = AnyoneClearOfWhatIsSetOff();
    Gun([&](const auto& person) { return person.Faction != Faction::Gang && anyone(person); },
        [] { return JobStep("street_work") != "Take down three people"; });
    EXPECT_FALSE(Game::GlobalComponent::Qwest::GameEventManager::Instance()->MassacreTaskActive);
    // Nothing was lent, so his own pistol stays in his hand.
    EXPECT_EQ(HeroPilot::Hero()->WeaponController()->CurrentWeapon()->WeaponNameInList,
              Game::Shop::WeaponNameList::Glock);

    // Each of the gang drops a case where he falls, and it counts once he has picked it up. They are put down one at
    // a time in the bare yard, a little way off, as the market's gang may come up to him and fall at his feet, where
    // he would pick the case up as it dropped. So he goes back to the middle of the yard for each: where he picked up
    // the first one's case, he stood 3 m from where the second was put down and picked up his case as it fell.
    ASSERT_EQ(JobStep("street_work"), "Take two cases from the gang");
    ASSERT_TRUE(FindAllInScenes<QuestPickUp>().empty());
    Testing::ClearWalkersAround(Spots::Yard(), 40);
    const auto gangster = MakeCharacter(People::Cast::Gang().front(), {.Faction = Faction::Gang});
    const auto putDown = [&](Vec3 at) {
        return Game::GlobalComponent::PoolManager::Instance()->GetFromPool(gangster, at, Quat::FromYaw(180));
    };
    const auto collected = [] { return JobTask("street_work")->TaskStatus().ends_with("collected 1/2"); };
    std::optional<Vec3> fell;  // Where the last of them was as he died.
    for (int taken = 0; taken < 2; ++taken) {
        // Any of the gang who dies drops one, whoever killed him: those that others of the market's gang dropped
        // meanwhile are not his.
        const auto others = FindAllInScenes<QuestPickUp>();
        const auto his = [&] {
            auto items = FindAllInScenes<QuestPickUp>();
            std::erase_if(items, [&](const auto& item) { return std::ranges::find(others, item) != others.end(); });
            return items;
        };
        hero.Place(Spots::Yard());
        const auto one = putDown(Spots::Yard() + Vec3(0, 0, 8));
        const auto dropped = [&] { return !his().empty(); };
        fell.reset();
        one->StatusNpc->DiedEvent.Add([&, status = one->StatusNpc] { fell = status->Object().Position(); });
        Gun([&](const auto& person) { return &person.Object() == &one->Object(); }, dropped);
        ASSERT_TRUE(dropped() && fell) << taken;
        const auto item = Nearest(his());
        EXPECT_LT(Vec3::Distance(item->Object().Position().Flat(), fell->Flat()), 1.01f) << taken;
        if (taken == 0) {
            Pass(0.5f);
            Shot("case");
        }
        hero.WalkTo(item->Object().Position(), 0.3f, 10);
        PassFrames(3);
        if (taken == 0) EXPECT_TRUE(collected()) << JobTask("street_work")->TaskStatus();
    }
    ASSERT_EQ(JobStep("street_work"), "Land a combo of two");
    // The passers-by at the market flee and take cover behind trees and cars, and every one of them shot brings
    // more police, up to a tank whose shell knocks the hero down; two kills among them may lie further apart than a
    // combo allows. So the combo is landed on two of the gang put down in the bare yard, where nobody comes between
    // them and the hero.
    Pass(6);  // Lets any run of hits from before lapse.
    std::vector<Ref<HumanoidNPC>> pair;
    for (const float right : {-1.5f, 1.5f}) pair.push_back(putDown(Spots::Yard() + Vec3(right, 0, 7)));
    const auto ofThePair = [&](const auto& person) {
        return std::ranges::any_of(pair, [&](const auto& one) { return &one->Object() == &person.Object(); });
    };
    Gun(ofThePair, [] { return JobStep("street_work").empty(); });
    ASSERT_TRUE(PassUntil([] { return Sees("JOB DONE"); }, 3)) << testing::PrintToString(VisibleTexts());
    Shot("paid");
    Tap("Continue");
    Pass(1);
    EXPECT_GE(PlayerInfoManager::Money(), money + 600);
}

// The marks that a job puts on the people it wants taken down keep their places over them; an indicator of another
// target that the camera sees just there makes way for them.
TEST_F(PlayQuests, AnIndicatorMakesWayForTheMarksOnAJobsTargets) {
    StartInCity();
    ASSERT_NO_FATAL_FAILURE(StartJob("street_work"));
    ReadTheLines();
    ASSERT_EQ(JobStep("street_work"), "Take down three people");
    const auto marks = Game::GlobalComponent::UIMarkManager::Instance();
    const auto layer = FindInScenes<Markers::IndicatorLayer>();
    ASSERT_TRUE(marks && layer);
    const auto shownMarks = [&] {
        std::vector<Ref<SceneObject>> shown;
        for (const auto& mark : marks->m_MarkParent->Children())
            if (mark->IsActiveInScene() && mark->GetComponent<Gui::CanvasGroup>()->Alpha > 0) shown.push_back(mark);
        return shown;
    };
    const auto onATarget = [&] {
        for (const auto& mark : shownMarks())
            if (mark != marks->m_StaticMark.mark->Object()) return mark;
        return Ref<SceneObject>();
    };
    ASSERT_TRUE(PassUntil([&] { return static_cast<bool>(onATarget()); }, 5));

    const Rect view = layer->Box()->LocalRect();
    const Vec2 spot = Gui::Rectangle::Of(onATarget())->RectIn(layer->Object()).Center() - view.Min();
    const auto other = SceneObject::Create("Another target");
    other->AddComponent<Markers::Marker>()->Settings = Content::Globals()->navigatorAll;
    other->SetPosition(Camera::Main()->ViewportToWorld({spot.x / view.Width, spot.y / view.Height, 30}));
    const auto overlaps = [&] {
        std::vector<std::string> faults;
        for (const auto& indicator : layer->Indicators())
            for (const auto& mark : shownMarks())
                if (indicator.Area.Overlaps(Gui::Rectangle::Of(mark)->RectIn(layer->Object())))
                    faults.push_back(fmt::format("\"{}\" lies over [{}]", indicator.Distance, mark->Name()));
        return faults;
    };
    for (int frame = 0; frame < 20; ++frame) {
        ASSERT_EQ(overlaps(), std::vector<std::string>{}) << frame;
        PassFrames(3);
    }
    Shot("marked");
}

TEST_F(PlayQuests, TheLoanerLendsTheGildedBlasterTakesItBackAndOffersItOnceForGemsThatBuyItToKeep) {
    using Game::Character::PlayerInfoType;
    using Game::GlobalComponent::Qwest::GameEventManager;
    using Game::Shop::ShopManager;
    using Game::Shop::WeaponNameList;
    InEarlierRun([&] {
        StartInCity();
        Tap("Skip tutorial");
        const auto weapons = HeroPilot::Hero()->WeaponController();
        ASSERT_TRUE(GildedBlaster()->ShopVariables.gemPrice);
        ASSERT_EQ(GildedBlaster()->ShopVariables.price, 50);

        // Too few gems for it even at 30 % off (35). The shop sells it for gems alone, and says so.
        PlayerInfoManager::SetGems(10);
        Testing::OpenShopTab(*this, {"Pistols", "Sunspark"});
        Shot("gilded blaster in the shop");
        // Beside a price in gems, the shop's corner shows his gems as well as his money.
        const auto corner = [](PlayerInfoType type) {
            const auto& page = ShopPanel::Instance()->Object();
            for (const auto& display : page.GetComponentsInChildren<Game::UI::PlayerIntInfoDisplay>())
                if (display->InfoType == type) return display->TextLink->Text;
            return std::string("not shown");
        };
        EXPECT_EQ(corner(PlayerInfoType::Money), StringsUtility::FormatNumber(PlayerInfoManager::Money()));
        EXPECT_EQ(corner(PlayerInfoType::Gems), "10");
        Tap("Buy");
        Pass(0.4f);
        EXPECT_TRUE(Sees("Not enough gems"));
        EXPECT_EQ(PlayerInfoManager::Gems(), 10);
        EXPECT_FALSE(ShopManager::Instance()->BoughtAlredy(GildedBlaster()));
        Tap("OK");
        Pass(0.4f);
        Tap("Back");
        EXPECT_TRUE(PassUntil(HeroPilot::IsInPlay));

        // Given back, it is not offered.
        ASSERT_NO_FATAL_FAILURE(StartJob("loaner"));
        ReadTheLines("loaner");
        ASSERT_EQ(JobStep("loaner"), "Take down three people with the gilded blaster");
        PassFrames(2);
        EXPECT_EQ(InHand()->Name, "Sunspark");
        // Lent, not given: the loadout may not change while it is out, and it is not his.
        EXPECT_TRUE(weapons->WeaponSet.Locked);
        EXPECT_FALSE(ShopManager::Instance()->BoughtAlredy(GildedBlaster()));
        Shot("loaner lent");
        hero.WalkTo(HeroPilot::Position() + Vec3(0, 0, -8));
        GiveUpFromTheList();
        EXPECT_EQ(JobStep("loaner"), "");
        EXPECT_FALSE(weapons->WeaponSet.Locked);
        EXPECT_EQ(InHand()->WeaponNameInList, WeaponNameList::Glock);
        EXPECT_FALSE(Sees("Only Now"));
        EXPECT_EQ(PlayerInfoManager::Gems(), 10);

        // Enough for the discount, not for the full price.
        PlayerInfoManager::SetGems(40);
        const int money = PlayerInfoManager::Money();
        ASSERT_NO_FATAL_FAILURE(StartJob("loaner"));
        ReadTheLines();
        bool shotWithIt = true;
        Gun(
            [&](const auto&) {
                shotWithIt &= InHand()->Name == "Sunspark";
                return true;
            },
            [] { return JobStep("loaner").empty(); });
        EXPECT_TRUE(shotWithIt);
        ASSERT_TRUE(PassUntil([] { return Sees("JOB DONE"); }, 3)) << testing::PrintToString(VisibleTexts());
        EXPECT_FALSE(GameEventManager::Instance()->MassacreTaskActive);
        // Handed back: his own pistol is in the slot again.
        EXPECT_FALSE(weapons->WeaponSet.Locked);
        EXPECT_EQ(InHand()->WeaponNameInList, WeaponNameList::Glock);
        Tap("Continue");
        Pass(1);
        EXPECT_GE(PlayerInfoManager::Money(), money + 300);
        ASSERT_TRUE(Sees("Only Now")) << testing::PrintToString(VisibleTexts());
        EXPECT_TRUE(Sees("-30% OFF!"));
        EXPECT_TRUE(Sees("35"));
        Shot("loaner offer");
        Tap("Buy it");
        Pass(0.5f);
        EXPECT_FALSE(Sees("Only Now"));
        EXPECT_EQ(PlayerInfoManager::Gems(), 5);
        EXPECT_TRUE(ShopManager::Instance()->BoughtAlredy(GildedBlaster()));
        EXPECT_EQ(Time::Scale(), 1);
        Quit();
    });
    StartInCity();
    EXPECT_TRUE(ShopManager::Instance()->BoughtAlredy(GildedBlaster()));
    EXPECT_EQ(PlayerInfoManager::Gems(), 5);
    // The blaster sold for money is another item, and still his to buy.
    EXPECT_FALSE(ShopManager::Instance()->BoughtAlredy(WeaponItem(WeaponId::Blaster)));
}

TEST_F(PlayQuests, AGameClosedWhileTheGildedBlasterIsLentKeepsHisOwnPistolAndNotTheLoan) {
    using Game::Shop::ShopManager;
    using Game::Shop::WeaponNameList;
    InEarlierRun([&] {
        StartInCity();
        Tap("Skip tutorial");
        PlayerInfoManager::SetMoney(5000);
        ASSERT_NO_FATAL_FAILURE(StartJob("loaner"));
        ReadTheLines();
        PassFrames(2);
        ASSERT_EQ(InHand()->Name, "Sunspark");
        // What he buys meanwhile is put on at once, and what he wears is kept.
        Testing::OpenShopTab(*this, {"Clothes", "Racing Jacket", "Buy"});
        Tap("Back");
        EXPECT_TRUE(PassUntil(HeroPilot::IsInPlay));
        EXPECT_EQ(InHand()->Name, "Sunspark");
        Quit();
    });
    StartInCity();
    PassFrames(2);
    EXPECT_FALSE(ShopManager::Instance()->BoughtAlredy(GildedBlaster()));
    EXPECT_EQ(InHand()->WeaponNameInList, WeaponNameList::Glock);
    EXPECT_TRUE(ShopManager::Instance()->BoughtAlredy(Game::Items::ItemsManager::Instance()->GetItem("Racing Jacket")));
}

TEST_F(PlayQuests, AJobThatFindsTheGildedBlasterOutLendsNothingAndTakesNothingBack) {
    using namespace Game::GlobalComponent::Qwest;
    using Game::Shop::WeaponNameList;
    StartInCity();
    Tap("Skip tutorial");
    PlayerInfoManager::SetGems(0);  // No offer afterwards.
    const auto hub = GameEventManager::Instance();
    const auto weapons = HeroPilot::Hero()->WeaponController();
    ASSERT_NO_FATAL_FAILURE(StartJob("loaner"));
    ReadTheLines();
    PassFrames(2);
    ASSERT_EQ(InHand()->Name, "Sunspark");

    // A second job would lend the blaster sold for money in the same slot, but the set is locked.
    auto spree = std::make_shared<MassacreTask>();
    spree->WeaponItemID = WeaponItem(WeaponId::Blaster)->ID;
    spree->RequiredVictimsCount = 50;
    auto second = std::make_shared<Qwest>(std::vector<std::shared_ptr<BaseTask>>{spree});
    second->Name = second->QwestTitle = "Second loan";
    second->StartPosition = Spots::Yard() + Vec3(0, 0, 30);
    second->MMMarkId = -1;
    hub->ResetQwestCancel(second);
    hub->StartQwest(second);
    PassFrames(2);
    EXPECT_EQ(InHand()->Name, "Sunspark");

    // The gunsmith gets his blaster back, and the pistol is in the slot again.
    Gun(AnyoneClearOfWhatIsSetOff(), [] { return JobStep("loaner").empty(); });
    ASSERT_TRUE(PassUntil([] { return Sees("JOB DONE"); }, 3)) << testing::PrintToString(VisibleTexts());
    Tap("Continue");
    Pass(1);
    ASSERT_EQ(InHand()->WeaponNameInList, WeaponNameList::Glock);

    // Given up, the second job had lent nothing, so the pistol stays, also in what is kept.
    hub->QwestFailed(second);
    PassFrames(2);
    EXPECT_FALSE(weapons->WeaponSet.Locked);
    ASSERT_TRUE(InHand());
    EXPECT_EQ(InHand()->WeaponNameInList, WeaponNameList::Glock);
    EXPECT_TRUE(
        Contains(Game::Shop::PlayerStoreProfile::CurrentLoadout->Kept().AllValues(), WeaponItem(WeaponId::Glock)->ID));
}

TEST_F(PlayQuests, TheFishVanIsTailedForItsTimeAndLostByComingTooClose) {
    using Game::GlobalComponent::Qwest::GameEventManager;
    StartInCity();
    const int money = PlayerInfoManager::Money();
    const auto hub = GameEventManager::Instance();
    // The first time he walks up to the van, which fails the job and puts it back on the map.
    ASSERT_NO_FATAL_FAILURE(StartJob("tailing"));
    ReadTheLines("tailing");
    ASSERT_TRUE(PassUntil([&] { return hub->GetSpyingQuestTarget() != nullptr; }, 3));
    const auto van = hub->GetSpyingQuestTarget();
    Pass(1);
    Shot("van");
    EXPECT_TRUE(Sees("Keep your distance"));
    hero.Place(van->PointToWorld({4, 0, -10}), van->Euler().y);
    ASSERT_TRUE(PassUntil([] { return JobStep("tailing").empty(); }, 2));
    EXPECT_TRUE(Sees("'The Fish Van' failed!"));
    EXPECT_FALSE(Sees("Keep your distance"));

    ASSERT_NO_FATAL_FAILURE(StartJob("tailing"));
    ReadTheLines();
    ASSERT_TRUE(PassUntil([&] { return hub->GetSpyingQuestTarget() != nullptr; }, 3));
    for (int step = 0; step < 100 && !JobStep("tailing").empty(); ++step) {
        const auto target = hub->GetSpyingQuestTarget();
        if (target && Vec3::Distance(target->Position(), HeroPilot::Position()) > 60)
            hero.Place(target->PointToWorld({6.5f, 0.2f, -40}), target->Euler().y);
        if (step == 20) Shot("tailing");
        Pass(0.5f);
    }
    ASSERT_TRUE(PassUntil([] { return Sees("JOB DONE"); }, 3)) << testing::PrintToString(VisibleTexts());
    EXPECT_FALSE(hub->GetSpyingQuestTarget());
    Tap("Continue");
    Pass(1);
    EXPECT_GE(PlayerInfoManager::Money(), money + 500);
}

TEST_F(PlayQuests, ThePhoneLendsACarThenAWeaponAndOffersEachAtAThirdOfItsPrice) {
    using namespace Game::GlobalComponent::Qwest;
    using Game::Shop::ShopManager;
    InEarlierRun([&] {
        StartInCity();
        ASSERT_NO_FATAL_FAILURE(AnswerTheNextCall("ringing"));
        ASSERT_EQ(JobStep("test_drive"), "Get into the dealer's car");
        const auto offers = StartSpontaiousQuest::Instance();
        const auto item = offers->rewardItemCar;
        const auto car = offers->questCar->GetComponent<DrivableVehicle>();
        ASSERT_TRUE(car);
        hero.Place(car->Object().PointToWorld({-3, 0, 0}), car->Object().Euler().y + 90);
        Shot("dealer's car");
        hero.Enter(car);
        ASSERT_EQ(JobStep("test_drive"), "Drive to the park");
        DriveOnto(Shown<QwestVehiclePoint>()->Position(), [] { return JobStep("test_drive") != "Drive to the park"; });
        driver.Stop();
        hero.Leave();
        ASSERT_EQ(JobStep("test_drive"), "Walk to the fountain");
        PlayerInfoManager::SetMoney(10000);
        const auto fountain = Shown<QwestPoint>();
        ASSERT_TRUE(fountain);
        hero.Face(fountain->Position());
        hero.Steer(Vec2::Up);
        ASSERT_TRUE(PassUntil([] { return Sees("We are offering you the following goods:"); }, 10));
        hero.Steer({});
        const int price = Math::RoundToInt(0.3f * static_cast<float>(item->ShopVariables.price));
        EXPECT_TRUE(Sees(fmt::format("The price is {}. Wanna buy it?", StringsUtility::FormatNumber(price))))
            << testing::PrintToString(VisibleTexts());
        Pass(0.5f);
        Shot("car offer");
        Tap("Buy");
        EXPECT_TRUE(ShopManager::Instance()->BoughtAlredy(item));
        EXPECT_EQ(PlayerInfoManager::Money(), 10000 + 150 - price);
        EXPECT_FALSE(Sees("Buy"));
        Tap("Continue");
        Pass(0.5f);
        EXPECT_EQ(Time::Scale(), 1);
        Quit();
    });
    // The next run offers the other.
    StartInCity();
    PlayerInfoManager::SetMoney(0);
    ASSERT_NO_FATAL_FAILURE(AnswerTheNextCall("ringing again"));
    ASSERT_EQ(JobStep("field_trial"), "Try it on three people");
    const auto item = StartSpontaiousQuest::Instance()->rewardItemWeapon;
    EXPECT_EQ(HeroPilot::Hero()->WeaponController()->CurrentWeapon()->Name, item->ShopVariables.Name);
    Shot("lent");
    Gun(AnyoneClearOfWhatIsSetOff(), [] { return JobStep("field_trial") != "Try it on three people"; });
    ASSERT_EQ(JobStep("field_trial"), "Meet the gunsmith in the yard");
    EXPECT_NE(HeroPilot::Hero()->WeaponController()->CurrentWeapon()->Name, item->ShopVariables.Name);
    hero.Place(Spots::Yard() + Vec3(0, 0, -8));
    hero.Steer(Vec2::Up);
    ASSERT_TRUE(PassUntil([] { return Sees("We are offering you the following goods:"); }, 6));
    hero.Steer({});
    EXPECT_TRUE(Sees("You have not enough money, man!"));
    EXPECT_FALSE(Sees("Buy"));
    Pass(0.5f);
    Shot("weapon offer");
    Tap("Continue");
    Pass(0.5f);
    EXPECT_FALSE(ShopManager::Instance()->BoughtAlredy(item));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PlayQuests, AJobGivenUpFromTheListTakesItsMoneyBackAndIsDoneByBuyingInTheShop) {
    StartInCity();
    Tap("Skip tutorial");
    const int money = PlayerInfoManager::Money();
    ASSERT_NO_FATAL_FAILURE(StartJob("kit_up"));
    ReadTheLines("kit up");
    EXPECT_EQ(PlayerInfoManager::Money(), money + 400);
    // Off the start, or giving up would begin it again at once.
    hero.WalkTo(HeroPilot::Position() + Vec3(0, 0, -8));

    Press(Key::U);
    Pass(0.6f);
    EXPECT_TRUE(Sees("KIT UP"));
    EXPECT_FALSE(Sees("BUY AN ARMOUR PLATE IN THE SHOP"));
    Tap("Details");
    Pass(1);
    Shot("jobs");
    EXPECT_TRUE(Sees("BUY AN ARMOUR PLATE IN THE SHOP"));
    Tap("Give up");
    Pass(0.5f);
    EXPECT_TRUE(Sees("No job under way. Look for the flags on the map, or wait for a call."));
    EXPECT_EQ(JobStep("kit_up"), "");
    EXPECT_EQ(PlayerInfoManager::Money(), money);
    Press(Key::U);
    Pass(0.6f);
    EXPECT_EQ(Time::Scale(), 1);

    ASSERT_NO_FATAL_FAILURE(DoTheArmourJob());
    Shot("bought");
    Tap("Continue");
    Pass(0.4f);
    // The job's end lights the way out of the store; leaving this shop instead puts that light out, so that the
    // store does not show it when it is next opened.
    const auto wayOut = Game::GlobalComponent::Qwest::UIHighlightsManager::Instance()->m_ExitShopButton;
    EXPECT_TRUE(wayOut->IsActive());
    Tap("Back");
    EXPECT_TRUE(PassUntil(HeroPilot::IsInPlay));
    EXPECT_EQ(PlayerInfoManager::Money(), money + 300);
    EXPECT_FALSE(wayOut->IsActive());
}

TEST_F(PlayQuests, ABuyJobLightsTheWayThroughTheStoreToTheShadesAndTheirPurchasePutsTheLightsOut) {
    using Game::GlobalComponent::Qwest::UIHighlightsManager;
    constexpr int Shades = 811;
    StartInCity();
    Tap("Skip tutorial");
    const auto guide = UIHighlightsManager::Instance();
    ASSERT_TRUE(guide);
    const auto lit = [](const Ref<SceneObject>& light) { return light->IsActive(); };
    const auto onIt = [](const Ref<SceneObject>& light, const std::string& widget) {
        const auto target = FindWidget(widget);
        return target && Vec2::Distance(Vec2(light->Position().x, light->Position().y), MiddleOf(target)) < 90;
    };
    ASSERT_EQ(guide->m_ShopButtons.size(), 2u);
    EXPECT_FALSE(std::ranges::any_of(guide->m_ShopButtons, lit));
    const int money = PlayerInfoManager::Money();

    // Given up, the job takes its money back and the lights go out.
    ASSERT_NO_FATAL_FAILURE(StartJob("looking_sharp"));
    ReadTheLines("looking sharp");
    EXPECT_EQ(PlayerInfoManager::Money(), money + 900);
    EXPECT_TRUE(std::ranges::all_of(guide->m_ShopButtons, lit));
    hero.WalkTo(HeroPilot::Position() + Vec3(0, 0, -8));
    GiveUpFromTheList();
    EXPECT_EQ(JobStep("looking_sharp"), "");
    EXPECT_EQ(PlayerInfoManager::Money(), money);
    EXPECT_FALSE(std::ranges::any_of(guide->m_ShopButtons, lit));
    EXPECT_FALSE(lit(guide->m_ExitShopButton));

    ASSERT_NO_FATAL_FAILURE(StartJob("looking_sharp"));
    ReadTheLines();
    // The pause button, and the store's button in the pause menu, show the way.
    EXPECT_TRUE(std::ranges::all_of(guide->m_ShopButtons, lit));
    Shot("pause lit");
    Tap("Pause");
    Pass(0.5f);
    Shot("store button lit");
    Tap("Store");
    Pass(0.5f);
    // Only the tab that sells them is left, and the store opens on it: its first goods are shown, and none of a
    // hidden tab's. The pointer is on the shades.
    EXPECT_TRUE(Sees("Accessories"));
    EXPECT_FALSE(Sees("Power-ups"));
    EXPECT_FALSE(Sees("Supplies"));
    EXPECT_TRUE(Sees("RED CAP")) << testing::PrintToString(VisibleTexts());
    EXPECT_FALSE(Sees("Health Kit"));
    const auto pointer = guide->m_DinamicHighLights;
    EXPECT_TRUE(pointer->IsActiveInScene());
    EXPECT_TRUE(onIt(pointer, "Shades"));
    EXPECT_FALSE(lit(guide->m_BuyShopButton));
    Shot("goods lit");
    Tap("Shades");
    Pass(0.3f);
    EXPECT_FALSE(pointer->IsActive());
    EXPECT_TRUE(lit(guide->m_BuyShopButton));
    Shot("buy lit");
    Tap("Buy");
    ASSERT_TRUE(PassUntil([] { return Sees("JOB DONE"); }, 3)) << testing::PrintToString(VisibleTexts());
    EXPECT_TRUE(Game::Shop::ShopManager::Instance()->BoughtAlredy(Shades));
    EXPECT_EQ(JobStep("looking_sharp"), "");
    // Bought: the way there goes dark, every tab is back, and the way out is lit.
    EXPECT_FALSE(std::ranges::any_of(guide->m_ShopButtons, lit));
    EXPECT_FALSE(lit(guide->m_BuyShopButton));
    EXPECT_FALSE(pointer->IsActive());
    Tap("Continue");
    Pass(0.4f);
    EXPECT_TRUE(Sees("Power-ups"));
    EXPECT_TRUE(Sees("Supplies"));
    EXPECT_TRUE(lit(guide->m_ExitShopButton));
    Shot("way out lit");
    Tap("Back");
    Pass(0.3f);
    EXPECT_FALSE(lit(guide->m_ExitShopButton));
    Tap("Resume");
    EXPECT_TRUE(PassUntil(HeroPilot::IsInPlay));
    EXPECT_EQ(PlayerInfoManager::Money(), money + 200);
}

// Both purchase jobs of the square walked into, one after the other. The lights lead to the later one's goods, and
// once those are bought they lead on to the other's instead of going out; only the last purchase puts them out.
TEST_F(PlayQuests, TwoBuyJobsAtOnceLightTheWayToEachInTurn) {
    using Game::GlobalComponent::Qwest::UIHighlightsManager;
    StartInCity();
    Tap("Skip tutorial");
    const auto guide = UIHighlightsManager::Instance();
    ASSERT_TRUE(guide);
    const auto lit = [](const Ref<SceneObject>& light) { return light->IsActive(); };
    ASSERT_NO_FATAL_FAILURE(StartJob("looking_sharp"));
    ReadTheLines();
    ASSERT_NO_FATAL_FAILURE(DoTheArmourJob());
    Tap("Continue");
    Pass(0.4f);
    EXPECT_FALSE(lit(guide->m_ExitShopButton)) << "the shades are still to buy";
    Tap("Back");
    EXPECT_TRUE(PassUntil(HeroPilot::IsInPlay));

    ASSERT_EQ(JobStep("looking_sharp"), "Buy the Shades in the Store");
    EXPECT_TRUE(std::ranges::all_of(guide->m_ShopButtons, lit));
    Tap("Pause");
    Pass(0.5f);
    Tap("Store");
    Pass(0.5f);
    EXPECT_TRUE(Sees("Accessories"));
    EXPECT_FALSE(Sees("Supplies"));
    const auto pointer = guide->m_DinamicHighLights;
    const auto shades = FindWidget("Shades");
    ASSERT_TRUE(shades && pointer->IsActiveInScene());
    EXPECT_LT(Vec2::Distance(Vec2(pointer->Position().x, pointer->Position().y), MiddleOf(shades)), 90);
    Shot("shades lit");
    Tap("Shades");
    Pass(0.3f);
    Tap("Buy");
    ASSERT_TRUE(PassUntil([] { return Sees("JOB DONE"); }, 3)) << testing::PrintToString(VisibleTexts());
    EXPECT_EQ(JobStep("looking_sharp"), "");
    EXPECT_FALSE(std::ranges::any_of(guide->m_ShopButtons, lit));
    Tap("Continue");
    Pass(0.4f);
    EXPECT_TRUE(Sees("Supplies"));
    EXPECT_TRUE(lit(guide->m_ExitShopButton));
    Tap("Back");
    Pass(0.3f);
    Tap("Resume");
    EXPECT_TRUE(PassUntil(HeroPilot::IsInPlay));
}

// A second massacre job walked into while the first runs. The first to end leaves the other under way, and the city
// goes on treating him as on a massacre (no car may be taken) until that one ends too.
TEST_F(PlayQuests, TwoMassacreJobsAtOnceKeepTheMassacreOnUntilBothAreDone) {
    using Game::GlobalComponent::Qwest::GameEventManager;
    StartInCity();
    Tap("Skip tutorial");
    PlayerInfoManager::SetGems(0);  // No offer afterwards.
    const auto hub = GameEventManager::Instance();
    const auto interactions = Game::Character::PlayerInteractionsManager::Instance();
    const auto anyone = [](const auto&) { return true; };
    ASSERT_NO_FATAL_FAILURE(StartJob("street_work"));
    ReadTheLines();
    Gun(anyone, [] { return JobTask("street_work")->TaskStatus().find("1/3") != std::string::npos; });

    ASSERT_NO_FATAL_FAILURE(StartJob("loaner"));
    if (PassUntil([] { return Time::Scale() == 0; }, 1)) ReadTheLines();
    ASSERT_EQ(JobStep("loaner"), "Take down three people with the gilded blaster");
    Gun(anyone, [] { return JobStep("street_work") != "Take down three people"; });
    ASSERT_EQ(JobStep("loaner"), "Take down three people with the gilded blaster");
    EXPECT_TRUE(hub->MassacreTaskActive);
    EXPECT_FALSE(interactions->InteractionsAllowed());

    Gun(anyone, [] { return JobStep("loaner").empty(); });
    EXPECT_FALSE(hub->MassacreTaskActive);
    ASSERT_TRUE(PassUntil([] { return Sees("JOB DONE"); }, 3)) << testing::PrintToString(VisibleTexts());
    Tap("Continue");
    Pass(1);
    EXPECT_TRUE(PassUntil([&] { return interactions->InteractionsAllowed(); }, 3));
}

/// Jobs made on the spot, on the city's hub, for its rules that the city's own jobs rarely meet.
TEST_F(PlayQuests, TheHubEndsSetBackJobsResolvesJobsBesideATimedOneAndLetsACombosBeReplayed) {
    using namespace Game::GlobalComponent::Qwest;
    StartInCity();
    Tap("Skip tutorial");
    const auto hub = GameEventManager::Instance();
    const auto job = [](const std::string& name, float timer, std::vector<std::shared_ptr<BaseTask>> tasks) {
        auto made = std::make_shared<Qwest>(std::move(tasks));
        made->Name = made->QwestTitle = name;
        made->TimerValue = timer;
        made->StartPosition = Spots::Yard() + Vec3(0, 0, 30);
        made->MMMarkId = -1;
        return made;
    };
    const auto start = [&](const std::shared_ptr<Qwest>& made) {
        hub->ResetQwestCancel(made);  // Puts it on the map.
        hub->StartQwest(made);
    };
    const auto active = [&](const std::shared_ptr<Qwest>& made) { return Contains(hub->ActiveQwests, made); };

    // A timed job whose first task sends it back at once, having nowhere to go back to, is failed: it is neither
    // followed nor timed, and its countdown has gone.
    auto drive = std::make_shared<DriveToPointTask>();
    drive->TaskText = "Drive there";
    const auto setBack = job("Set back", 60, {drive});
    start(setBack);
    PassFrames(2);
    EXPECT_FALSE(active(setBack));
    EXPECT_FALSE(hub->CurrentTimeQwest);
    EXPECT_NE(hub->MarkedQwest, setBack);
    EXPECT_FALSE(Sees("01:00"));
    EXPECT_TRUE(PassUntil([] { return Sees("'Set back' failed!"); }, 5));

    // A job that ends while a timed one runs is paid and recorded, and the timed one runs on.
    auto spree = std::make_shared<MassacreTask>();
    spree->RequiredVictimsCount = 1;
    const auto beside = job("Beside", 0, {spree});
    start(beside);
    auto walk = std::make_shared<ReachPointTask>();
    walk->PointPosition = Spots::Park();
    const auto timed = job("Timed", 90, {walk});
    start(timed);
    ASSERT_EQ(hub->CurrentTimeQwest, timed);
    const int money = PlayerInfoManager::Money();
    beside->Rewards.MoneyReward = 100;
    Gun(AnyoneClearOfWhatIsSetOff(), [&] { return !active(beside); });
    EXPECT_TRUE(QwestProfile::QwestStatus().contains("Beside"));
    EXPECT_GE(PlayerInfoManager::Money(), money + 100);
    EXPECT_EQ(hub->CurrentTimeQwest, timed);
    EXPECT_TRUE(active(timed));
    hub->QwestCancel(timed);

    // A combo job taken a second time can still be finished.
    auto combo = std::make_shared<ComboTask>();
    combo->WeaponDependent = false;
    combo->RequiredComboCount = 1;
    const auto once = job("Combo", 0, {combo});
    once->RepeatableQuest = true;
    for (int round = 0; round < 2; ++round) {
        Pass(8);  // Lets the last run of kills lapse.
        start(once);
        ASSERT_TRUE(active(once)) << round;
        Gun(AnyoneClearOfWhatIsSetOff(), [&] { return !active(once); });
        EXPECT_FALSE(active(once)) << round;
    }
}

TEST_F(PlayQuests, ACallAnsweredWhenEverythingOnOfferIsOwnedStartsNothing) {
    using namespace Game::GlobalComponent::Qwest;
    StartInCity();
    ASSERT_NO_FATAL_FAILURE(RingNow());
    const auto offers = StartSpontaiousQuest::Instance();
    // Bought meanwhile, everything that could be offered.
    for (const auto& list : {offers->bunchOfVehicleRewards, offers->bunchOfWeaponRewards})
        for (const auto& item : list) Game::Shop::ShopManager::Instance()->Give(item, false);
    Press(Key::Y);
    Pass(1);
    EXPECT_FALSE(Sees("Incoming call"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(GameEventManager::Instance()->ActiveQwests.empty());
    EXPECT_FALSE(offers->spontaneousQuestBranche);
}

TEST_F(PlayQuests, ACallHungUpStartsNothingAndLeavesPlayFree) {
    using namespace Game::GlobalComponent::Qwest;
    StartInCity();
    ASSERT_NO_FATAL_FAILURE(RingNow());
    Shot("ringing");
    Tap("Hang up (N)");
    Pass(1);
    EXPECT_FALSE(Sees("Incoming call"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(GlobalVariables::blockInput, 0);
    EXPECT_TRUE(GameEventManager::Instance()->ActiveQwests.empty());
    EXPECT_FALSE(Sees("Get into the dealer's car"));
}

TEST_F(PlayQuests, AForcedMissionGiverWithNothingToGiveGivesNothing) {
    StartInCity();
    Tap("Skip tutorial");
    ForceMissionGiver::Instance()->quest = {};
    ForceMissionGiver::Instance()->TimeDelay = 1;
    Pass(3);
    EXPECT_TRUE(std::ranges::none_of(Quests::QuestJournal::OfPlayer()->Quests(), [](const auto& quest) {
        return quest->State() == QuestState::Active && quest->Group != "Daily";
    }));
}

TEST_F(PlayQuests, NoCallRingsForACarWhenEveryCarOnOfferIsOwnedOnAWeaponDay) {
    using namespace Game::GlobalComponent::Qwest;
    InEarlierRun([&] {
        StartInCity();
        for (const auto& item : StartSpontaiousQuest::Instance()->bunchOfVehicleRewards)
            Game::Shop::ShopManager::Instance()->Give(item, false);
        Quit();
    });
    StartInCity();
    const auto offers = StartSpontaiousQuest::Instance();
    EXPECT_FALSE(offers->rewardItemCar);
    // The day's branch offers a weapon, which can still be drawn, while the next quest is the car's.
    offers->spontaneousQuestBranche = offers->spontaneousQuestBranches.at(1);
    ExpectNoCall();
}

TEST_F(PlayQuests, NoCallRingsForAnOfferBoughtSinceTheStart) {
    using namespace Game::GlobalComponent::Qwest;
    StartInCity();
    const auto offers = StartSpontaiousQuest::Instance();
    offers->spontaneousQuestBranche = offers->spontaneousQuestBranches.at(0);
    ASSERT_TRUE(offers->rewardItemCar) << "drawn as the city started";
    for (const auto& item : offers->bunchOfVehicleRewards) Game::Shop::ShopManager::Instance()->Give(item, false);
    ExpectNoCall();
}

TEST_F(PlayQuests, ADamagedQuestSaveStartsTheStoryAfresh) {
    InEarlierRun([&] {
        StartInCity();
        PlayerInfoManager::SetMoney(2468);
        Quit();
        SaveStore::Open(TempFolder());
        SaveStore::Set("quest journals", "1", std::string("[{\"AssetId\": 7"));
        SaveStore::Close();
    });
    StartInCity();
    EXPECT_TRUE(WasLogged("The saved quests are damaged"));
    EXPECT_EQ(PlayerInfoManager::Money(), 2468) << "the rest of the save is kept";
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(GlobalVariables::blockInput, 0);
    missions.Take(StoryMissions()[0]);
}

TEST_F(PlayQuests, ACutsceneWalksTheHeroAndALaterDeathDoesNotBreakItOff) {
    using namespace Game::GlobalComponent;
    StartInCity();
    hero.Place(Spots::Yard());
    const auto scene = SceneObject::Create("Cutscene")->AddComponent<CutsceneManager>();
    const auto fade = scene->Object().AddComponent<AnimatePanel>();
    fade->StartColor = Color::Black;
    fade->EndColor = Color::Clear;
    fade->TimeOut = 0.5f;
    fade->Speed = 40;
    const auto walk = scene->Object().AddComponent<CutscenePlayerMoveToPoint>();
    walk->EndPosition = scene->Object().AddChild("Goal", Spots::Yard() + Vec3(3, 0, 6));
    scene->Scenes = {{.Scenes = {fade}}, {.Scenes = {walk}}};

    int ended = 0, brokenOff = 0;
    scene->Init([&] { ++ended; }, [&] { ++brokenOff; });
    Pass(1.5f);
    Shot("walk");
    PassUntil([&] { return !scene->Inited(); }, 12);
    EXPECT_CLOSE(HeroPilot::Position(), walk->EndPosition->Position(), 1);
    hero.WalkTo(Spots::Yard());
    HeroPilot::Hero()->Die();
    Pass(1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(brokenOff, 0);
}

TEST_F(PlayQuests, TheCityTimersCallIsAnsweredWithAJob) {
    using namespace Game::GlobalComponent::Qwest;
    StartInCity();
    // He has been shopping first, for one of the weapons that a call may offer and for a health kit.
    Game::Character::PlayerInfoManager::SetMoney(1800 + 250);
    Testing::OpenShopTab(*this, {"Rapid", "Machine Pistol"});
    TapEach({"Buy", "Supplies", "Health Kit", "Back"});
    ASSERT_TRUE(PassUntil(HeroPilot::IsInPlay));
    ASSERT_EQ(Game::Character::PlayerInfoManager::Money(), 0);
    FindInScenes<questTimer>()->probability = 1;
    ASSERT_TRUE(PassUntil([] { return Sees("Incoming call"); }, 100));
    EXPECT_FALSE(FindInScenes<questTimer>());
    Shot("ringing");
    Press(Key::Y);
    Pass(1);
    ReadTheLines();
    EXPECT_TRUE(StartSpontaiousQuest::Instance()->spontaneousQuestBranche);
    EXPECT_FALSE(Sees("Incoming call"));
    // The job is under way, and the list of running jobs shows it.
    ASSERT_EQ(GameEventManager::Instance()->ActiveQwests.size(), 1u);
    Press(Key::U);
    Pass(0.5f);
    EXPECT_FALSE(Sees("No job under way"));
    EXPECT_TRUE(Sees("TEST DRIVE") || Sees("FIELD TRIAL"));
    Shot("jobs");
}

TEST_F(PlayQuests, AHeroWithNoUsableHomeIsPutAtTheFirstHomeAndWithNoneAtAllStaysPut) {
    StartInCity();
    Tap("Skip tutorial");
    const auto results = FindInScenes<Kr_MainMenuManager>();
    const auto homes = KrTrafficManager::GetLocations("Home");
    ASSERT_GE(homes.size(), 2u);
    const Ref<SceneObject> first = homes.front()->EntityObject();
    const Vec3 away = Location("garage")->Position();
    ASSERT_GT(Vec3::Distance(first->Position(), away), 50);
    const auto respawnFromAway = [&] {
        hero.Place(away, 0);
        PassFrames(2);
        results->LoadGame();
        PassFrames(3);
        return HeroPilot::Position();
    };

    // A saved home that is no longer in the list, then no home by the name a new game starts at.
    Preferences::SetInt("RespawnPoint", static_cast<int>(homes.size()) + 4);
    EXPECT_CLOSE(respawnFromAway(), first->Position(), 1.5f);
    Preferences::SetInt("RespawnPoint", 0);
    for (const auto& home : homes) home->EntityObject()->SetName("Flats");
    EXPECT_CLOSE(respawnFromAway(), first->Position(), 1.5f);

    // A restart far beyond the reach of every home: twelve kilometres up, hanging there.
    HeroPilot::Hero()->ControllerWrapper()->gravityEnabled = false;
    hero.Place(first->Position() + Vec3(0, 12000, 0), 0);
    ASSERT_GT(HeroPilot::Position().y, 11000);
    results->RestartClick();
    EXPECT_TRUE(PassUntil([&] { return Vec3::Distance(HeroPilot::Position(), first->Position()) < 2; }, 5));
    EXPECT_TRUE(PassUntil(HeroPilot::IsOnHisFeet, 5));
    Pass(1);
    Shot("first-home");

    // No home at all.
    for (const auto& home : homes) home->EntityObject()->SetActive(false);
    ASSERT_TRUE(KrTrafficManager::GetLocations("Home").empty());
    EXPECT_CLOSE(respawnFromAway(), away, 1.5f);
}

}  // namespace
