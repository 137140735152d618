// Silas Crane is squeezing the neighbourhood dry. Five of its people each know a step of the way to him.
#include "content/city/Places.h"
#include "content/foundation/Globals.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/Models.h"
#include "content/npc/Characters.h"
#include "content/people/Cast.h"
#include "content/quests/MissionScenery.h"
#include "content/quests/MissionScript.h"
#include "content/quests/Missions.h"
#include "content/vehicles/Drivers.h"
#include "content/vehicles/Vehicles.h"
#include "game/city/locations/Kr_SimpleLocation.h"
#include "game/npc/body/HumanoidStatusNPC.h"
#include "game/npc/groups/Kr_SpawnWaveManager.h"
#include "game/player/hero/KrCharacter.h"
#include "game/quests/actions/KrChangeControllerSpeaker.h"
#include "game/quests/actions/KrDeactiveCurrentSpeaker.h"
#include "game/quests/actions/KrInstantiatePrefabAction.h"
#include "game/quests/actions/Kr_Conversation.h"
#include "game/quests/actions/Kr_QuestStealVehicleCondition.h"
#include "game/quests/scenery/Kr_DomainEnemy.h"
#include "game/quests/scenery/Kr_DriveCarPath.h"
#include "game/quests/scenery/Kr_FollowTarget.h"
#include "game/quests/scenery/Spawner.h"
#include "game/vehicles/ai/Autopilot.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "packages/markers/Marker.h"
#include "packages/quests/QuestControl.h"
#include "packages/quests/QuestGiver.h"
#include "packages/quests/StockParts.h"
#include "packages/traffic/TrafficCar.h"

namespace Content {

using namespace Engine;
using namespace Kr::Scripts;
using CityPlan::PavementSpot;
using CityPlan::Side;
using People::Looks;
using Places::Venue;
using Quests::Quest;
using Quests::QuestControl;

namespace {

// Takes the first landmark of a kind, so where a giver stands depends on the order of that list.
// The kind must have at least one landmark, as front() on an empty list is undefined.
Places::Landmark First(Venue kind) {
    return Places::LandmarksOf(kind).front();
}

// Gives the point where a column's road meets a row's road, at height 0. Callers that need a lane
// rather than the crossing itself add LaneOffset to it, while the decoy route uses the crossings
// as they are.
Vec3 Crossing(int column, int row) {
    return {CityPlan::RoadX(column), 0, CityPlan::RoadZ(row)};
}

// Gives all five story givers the same marker settings, so that a change here reaches each of
// them. Globals() is read when the scenery is built, not when the missions are.
void AddStoryGiver(Ref<SceneObject> region, Ref<Quest> quest, const Looks& looks, const Pose& pose) {
    AddGiver(region, quest, looks, pose, Globals()->ridaziviNavigator);
}

// Adds a new QuestControl on each call and sets the message it waits for, nothing more. The caller
// binds Heard on the returned control to say what follows; the courier also keeps the control to
// send a message of its own.
Ref<QuestControl> Awaiting(Ref<SceneObject> object, const std::string& message) {
    const auto control = object->AddComponent<QuestControl>();
    control->AwaitedMessage = message;
    return control;
}

// The opening mission, and so the one script here with no After. Names tie the script to its
// scenery: "garage" is a beacon and "otto" a speaker added in the lambda below, so a name must be
// changed in both places.
Mission SpareParts() {
    const auto quest =
        MissionScript("spare_parts", "Spare Parts")
            .Offer({"So you're the one in the mask. Good. This street could use a friend.",
                    "Somebody is leaning on Otto at the garage, and he won't tell me who.",
                    "Take any car at the kerb and go and see him. It's just down the road."})
            .GoTo("garage", "Take a car and drive to the garage")
            .TalkTo("otto", "Get out and talk to Otto",
                    {"Mara sent you? Then you'd better know: we all pay Silas Crane.",
                     "His boys collect at the market. Ask Bea, outside the Velvet Moth. She has seen them."})
            .Finish("Otto has talked. Find Bea.");
    // The scenery function captures nothing: the quest comes back to it as `given`, along with the
    // region to build in. The script above is therefore complete before its people and beacons
    // exist.
    return {quest, 500, [](Ref<SceneObject> region, Ref<Quest> given) {
                const Looks mara{.Name = "Mara Quill",
                                 .Build = People::Physique::Slender,
                                 .Skin = Palette::SkinTones[2],
                                 .Haircut = People::Hair::Ponytail,
                                 .HairColor = Palette::HairTones[0],
                                 .Above = People::Top::Jacket,
                                 .TopColor = Palette::Orange};
                const Looks otto{.Name = "Otto Brandt",
                                 .Build = People::Physique::Stout,
                                 .Whiskers = People::Beard::Moustache,
                                 .OnHead = People::Hat::Cap,
                                 .Above = People::Top::Overalls,
                                 .BottomColor = Palette::Blue};
                AddStoryGiver(region, given, mara, First(Venue::Home).Forecourt(5.5f, -8));
                AddBeacon(region, "garage", Places::GarageKerb().Position, 6);
                // Otto offers no mission of his own, so he is added as a speaker and not as a
                // giver.
                AddSpeaker(region, "otto", otto, First(Venue::Garage).Forecourt(2, -7));
            }};
}

/// What the collectors have taken from the stalls. It is gone when the mission is over.
Ref<SceneObject> MakeLoot() {
    const auto loot = SceneObject::CreateTemplate("Loot");
    MeshBuilder crates;
    crates.Paint(Palette::Wood);
    // Each crate is 0.8 on a side. The lower two are centred at height 0.4, so they rest on the
    // ground, and they span -0.9 to -0.1 and 0.1 to 0.9 across. The third is at 0.4 + 0.8 = 1.2
    // and spans -0.4 to 0.4, so it rests on both.
    for (const Vec3 at : {Vec3(-0.5f, 0.4f, 0), Vec3(0.5f, 0.4f, 0.2f), Vec3(0, 1.2f, 0.1f)})
        crates.BevelledBox(at, Vec3::One * 0.8f, 0.05f);
    ShowMesh(loot, crates.Build("Crates"));
    Awaiting(loot, MissionScript::EndMessage)->Heard.Bind([loot] { Destroy(loot); });
    return loot;
}

// Follows the mission whose id is "spare_parts", which must match the id given to MissionScript
// there. The crates are put out between the walk to the market and the fight over them.
Mission MarketDay() {
    const auto quest = MissionScript("market_day", "Market Day")
                           .After("spare_parts")
                           .Offer({"Crane's collectors are at the market right now, tipping over stalls.",
                                   "Send them home sore. And you never saw me here."})
                           .Do(KrDeactiveCurrentSpeaker())
                           .GoTo("market", "Go to the market")
                           .Do(MakeStep<KrInstantiatePrefabAction>([](auto& step) {
                               step.prefab = MakeLoot();
                               // The same id as the beacon that the scenery adds below, so the
                               // crates move with the market's beacon. The offset sets them 5
                               // along z from it, clear of the point the player is sent to.
                               step.locationID = "market";
                               step.offsetValue = {0, 0, 5};
                           }))
                           .Defeat({Wave(Crew::Brawlers, 2), Wave(Crew::Brawlers, 2, 8)}, "Beat the collectors")
                           .Finish("The market is safe. Finch waits at the casino.");
    return {quest, 1000, [](Ref<SceneObject> region, Ref<Quest> given) {
                const Looks bea{.Name = "Bea Lark",
                                .Build = People::Physique::Slender,
                                .Haircut = People::Hair::Curls,
                                .HairColor = Palette::HairTones[2],
                                .TopColor = Palette::Pink,
                                .Below = People::Bottom::Skirt};
                AddStoryGiver(region, given, bea, First(Venue::Club).Forecourt(5, -8));
                AddBeacon(region, "market", Places::MarketSquare() + Vec3(22, 0, 0), 5);
            }};
}

/// A van that drives off when its location is switched on, and must be followed after the message "Tail".
void AddCourier(Ref<SceneObject> region, const Pose& start, Ref<KrLocation> destination) {
    // The script's Show step finds this location by the id "courier", so the two strings must stay
    // the same.
    const auto location = AddLocation(region, "courier", start);
    const auto van = Instantiate(Vehicles::Prefab(Game::Vehicle::VehicleList::Van), location->Object());
    // The location's content and `body` are one object, so showing the location also wakes the
    // components added to the van below.
    const Ref<SceneObject> body = location->content = van->Object();
    // Switched off before the driver and the follower are added, so that the van waits out of
    // sight until the script shows it.
    body->SetActive(false);
    van->MaxSpeed = 70;
    body->AddComponent<Waypoints::TrafficCar>()->SetEnabled(false);

    const auto drive = body->AddComponent<Kr_DriveCarPath>();
    drive->locationDestiny = destination;
    // A copy of the pursuer's pilot, because a marker is put on it next. Marking the shared one
    // would change it for its other users too.
    drive->pilot = CopyAsTemplate(Vehicles::Pursuer()->Object(), "Courier")->GetComponent<Game::Vehicle::Autopilot>();
    // The copied pilot may already carry a marker. That one is then reused and its settings
    // replaced, instead of a second being added.
    const auto marker = drive->pilot->Object().GetOrAddComponent<Markers::Marker>();
    marker->Settings = Globals()->navigatorAll;
    marker->IndicatorOffset = Vec3::Up * 3.5f;

    const auto follow = body->AddComponent<Kr_FollowTarget>();
    // The two limits go with the two alerts: nearer than 7 is too close, farther than 90 is losing
    // him.
    follow->rangeMin = 7;
    follow->rangeMax = 90;
    follow->alertTooClose = "Too close! He will see you.";
    follow->alertTooFar = "You are losing him!";
    // The control works both ways: it hears "Tail" from the script and later sends "Courier
    // arrived" back. FollowTheMoney spells out both messages again, so a change to either belongs
    // in both places.
    follow->questControl = Awaiting(body, "Tail");
    follow->questControl->Heard.Bind([follow] {
        // The hero is looked up when the message comes, not when the scenery is built, so the
        // region can be set up without him.
        follow->targetFollow = Globals()->MainCharacter()->Object();
        follow->ActiveFollow();
    });
    drive->onReachTargetEvent.Bind([follow] {
        // Following stops before the arrival is announced, so that the distance to the parked van
        // no longer matters while the player goes on to the drop.
        follow->SetEnabled(false);
        follow->questControl->Send("Courier arrived");
    });
}

Mission FollowTheMoney() {
    // The Await step ends on the van's own message, not on where the player is. Show stands before
    // Send because the control that hears "Tail" is on the van, which is inactive until it is
    // shown.
    const auto quest = MissionScript("follow_the_money", "Follow the Money")
                           .After("market_day")
                           .Offer({"I deal cards here, and I count what leaves by the back door.",
                                   "A van takes Crane's cut away every day. Get a car and wait at the corner.",
                                   "Stay behind it, but not on its bumper. I want to know where it stops."})
                           .GoTo("lookout", "Bring a car to the lookout")
                           .Await("Follow the van. Keep your distance.", Quests::MessageCondition("Courier arrived"))
                           .Show("courier")
                           .Send("Tail")
                           .Within(150)
                           .GoTo("drop", "See where the money went")
                           .Finish("The trail leads to the docks. Tell Officer Reyes.");
    return {quest, 1500, [](Ref<SceneObject> region, Ref<Quest> given) {
                const Looks finch{.Name = "Finch",
                                  .Skin = Palette::SkinTones[3],
                                  .Haircut = People::Hair::Quiff,
                                  .HairColor = Palette::HairTones[0],
                                  .OnFace = People::FaceWear::Glasses,
                                  .Above = People::Top::Suit,
                                  .TopColor = Palette::Green,
                                  .BottomColor = Palette::Charcoal};
                AddStoryGiver(region, given, finch, First(Venue::Casino).Forecourt(5, -8));
                // The lookout is 10 to one side of the crossing and the van starts 22 to the other
                // side in the same lane. A player at the beacon thus begins about 32 from the van,
                // well within the follower's 7 to 90.
                AddBeacon(region, "lookout", Crossing(6, 2) + Vec3(-10, 0, -CityPlan::LaneOffset), 5);
                AddBeacon(region, "drop", PavementSpot(8, 1, Side::North, 0, 2).Position, 4);
                // The goal is built as an argument, so it exists before the courier that is given
                // it. Start and goal share a lane of row 2, from 22 past column 6 to 55 past
                // column 8.
                AddCourier(
                    region, {Crossing(6, 2) + Vec3(22, 0.2f, -CityPlan::LaneOffset), Quat::FromYaw(90)},
                    AddLocation(region, "courier's goal", {Crossing(8, 2) + Vec3(55, 0, -CityPlan::LaneOffset)}));
            }};
}

Mission Decoy() {
    // Static because the scenery lambda uses it after this function has returned; a static needs
    // no capture and stays alive. Each leg changes either the column or the row, never both, so it
    // follows one road: (8, 5) to (8, 7) keeps to column 8, then (6, 7) keeps to row 7.
    static const std::vector<Vec3> route{Crossing(8, 5), Crossing(8, 7), Crossing(6, 7), Crossing(6, 6),
                                         Crossing(4, 6)};
    Kr_QuestStealVehicleCondition theft;
    // One car taken from its driver is enough to meet the condition.
    theft.goalSteal = 1;
    // The script takes its number of checkpoints from the route, here 5, so a corner added there
    // is counted here as well. The name "decoy route" must match the one given to AddCheckpoints.
    const auto quest =
        MissionScript("decoy", "Decoy")
            .After("follow_the_money")
            .Offer({"Half of this station is on Crane's payroll. I need ten minutes alone with the files.",
                    "Take a car off somebody, loudly, and lead my colleagues across town."})
            .Await("Pull a driver out of a car", theft)
            .PassCheckpoints("decoy route", SizeOf(route), "Lead the police away")
            .Stars(2)
            .Within(150)
            .Finish("Reyes has the files. Meet Nan at the harbour.");
    return {quest, 2000, [](Ref<SceneObject> region, Ref<Quest> given) {
                // A copy of the first police look, so renaming it leaves the cast's own entry as
                // it was.
                Looks reyes = People::Cast::Police().front();
                reyes.Name = "Officer Reyes";
                AddStoryGiver(region, given, reyes, First(Venue::Police).Forecourt(5, -8));
                AddCheckpoints(region, "decoy route", route, 7);
            }};
}

/// Crane, who talks before he fights. His end sends "Crane is down".
void AddCrane(Ref<SceneObject> region, const Pose& pose) {
    // Two things go by "crane": this location, which the script's Show switches on, and the
    // speaker's Id below, which TalkTo, the conversation step and SpokenBy use.
    const auto location = AddLocation(region, "crane", pose);
    // The den holds Crane together with the parts that notice his death, so that one switch wakes
    // them all.
    const auto den = location->content = location->Object().AddChild("Den");
    den->SetActive(false);
    // Neutral, so that he can be talked to first. The script makes him hostile once the talk is
    // done.
    const Role role{Game::Factions::Faction::Gang, Game::Enemy::ActionType::Neutral, StartingWeapon, 400};
    const auto crane = Instantiate(MakeCharacter(People::Cast::MafiaBoss(), role), den);
    const auto speaker = crane->Object().AddComponent<Quests::QuestGiver>();
    speaker->Id = "crane";
    speaker->DisplayName = "Silas Crane";
    crane->Object().AddChild("Marker", Vec3::Up * 2.6f)->AddComponent<Markers::Marker>();
    den->AddComponent<Kr_DomainEnemy>()->contents = {crane->Object()};

    // This spawner is here to register a death. Crane's die event reaches it, the wave manager
    // below then finds its one spawner done, and its finish event sends "Crane is down", which
    // raises the script's "Crane" counter to 1.
    const auto tally = den->AddComponent<Spawner>();
    crane->StatusNpc->_onDieEvent.Bind(tally, &Spawner::OnDieEvent);
    // The den is done when all of its spawners are, here Crane's alone.
    const auto done = den->AddComponent<Kr_SpawnWaveManager>();
    done->Spawners = {tally};
    // The control is created once, while the event is being bound, and is kept in the lambda. It
    // sits on the den and not on Crane, so it does not depend on his body.
    done->onFinishEvent.Bind([control = den->AddComponent<QuestControl>()] { control->Send("Crane is down"); });
}

Mission TheWhiteSuit() {
    // Met when the "Crane" counter reaches 1. It is also the way out of the two steps before the
    // fight: if Crane falls before he has been reached or spoken to, the mission moves on instead
    // of waiting for a talk with a dead man.
    const Quests::CounterCondition craneIsDown("Crane", 1);
    // Count ties the counter "Crane" to the message from AddCrane. It is declared ahead of the
    // offer, so the counter is in place before a step asks for it.
    const auto quest =
        MissionScript("white_suit", "The White Suit")
            .After("decoy")
            .Count("Crane", "Crane is down", {})
            .Offer({"Forty years I've worked these docks, and I know every shed. Reyes's files are right.",
                    "Crane is in the freight yard, packing. If he sails tonight, he's gone for good.",
                    "Go armed, dear."})
            .GoTo("yard gate", "Go to the freight yard")
            .Defeat({Wave(Crew::Gunmen, 2), Wave(Crew::Gunmen, 2, 10)}, "Beat Crane's guards")
            .GoTo("yard office", "Confront Crane")
            .Show("crane")
            .OrWhen(craneIsDown)
            .TalkTo("crane", "Confront Crane",
                    {"A mechanic, a singer and a card dealer, and they send me a man in pyjamas.",
                     "I built Tallgate's bad side with these hands. Come and see what else they do."})
            .Do(MakeStep<Kr_Conversation>([](auto& step) { step.id = "crane"; }))
            .OrWhen(craneIsDown)
            .Await("Defeat Silas Crane", craneIsDown)
            .SpokenBy("crane")
            .Do(MakeStep<KrChangeControllerSpeaker>([](auto& step) {
                step.controllerType = Game::Enemy::BaseNPC::NPCControllerType::Smart;
                // Replaces the Neutral that Crane was created with. This has to come after the
                // talk, or he would fight before he speaks.
                step.ActionType = Game::Enemy::ActionType::Agressive;
            }))
            .Within(180)
            .Finish("Crane is finished. Tallgate is yours.");
    return {quest, 5000, [](Ref<SceneObject> region, Ref<Quest> given) {
                const Looks nan{.Name = "Nan Tully",
                                .Build = People::Physique::Stout,
                                .Haircut = People::Hair::Bun,
                                .HairColor = Palette::HairTones[4],
                                .Above = People::Top::Sweater,
                                .TopColor = Palette::Teal,
                                .Below = People::Bottom::Boots};
                AddStoryGiver(region, given, nan, PavementSpot(6, 0, Side::North, 0, 7));
                // The gate is 12 before the yard's centre along z and the office 14 beyond it, so
                // the player crosses 26 of yard between the two, with the guards to beat on the
                // way.
                AddBeacon(region, "yard gate", Places::YardCentre() + Vec3(0, 0, -12), 5);
                AddBeacon(region, "yard office", Places::YardCentre() + Vec3(0, 0, 14), 5);
                // Crane stands 2 beyond the office beacon along z, turned half round, so reaching
                // the beacon brings the player right up to him.
                AddCrane(region, {Places::YardCentre() + Vec3(0, 0, 16), Quat::FromYaw(180)});
            }};
}

}  // namespace

// Lists the story in the order in which it is played. That order is enforced by the After ids and
// not by the list, so a mission put in between needs its own After and a change to that of the
// next one.
const std::vector<Mission>& StoryMissions() {
    // Built on the first call and kept for the life of the program, so later calls return the same
    // quests and the reference stays valid.
    static const std::vector<Mission> missions{SpareParts(), MarketDay(), FollowTheMoney(), Decoy(), TheWhiteSuit()};
    return missions;
}

}  // namespace Content
