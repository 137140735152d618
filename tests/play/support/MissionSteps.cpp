/*
 * Plays a quest mission in the running game through the hero's controls and checks the outcome
 * with gtest. PlayThrough chains Take, FollowStages and ClaimPay, in that order because each one
 * relies on the quest state that the last one left. FollowStages polls the quest for its active
 * stage and hands it to PlayStage, which picks a helper by the stage's dialogue and conditions.
 * The helpers share one hero and one test: they put him near the goal, work his controls and let
 * game time pass. Waits and loops are capped, so a stuck quest ends the run instead of hanging it.
 */
#include "play/support/MissionSteps.h"

#include <cstdio>
#include <optional>
#include <stdexcept>

#include "content/world/WorldLayers.h"
#include "engine/core/Log.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Polyline.h"
#include "game/city/locations/IKr_Entity.h"
#include "game/city/traffic/KrTrafficManager.h"
#include "game/city/traffic/TrafficDriver.h"
#include "game/combat/kinds/WeaponNameList.h"
#include "game/combat/weapons/Weapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/npc/body/BaseStatusNPC.h"
#include "game/npc/body/HumanoidNPC.h"
#include "game/player/progress/PlayerInfoManager.h"
#include "game/quests/actions/KrBaseQuestAction.h"
#include "game/quests/actions/KrChangeControllerSpeaker.h"
#include "game/quests/actions/Kr_GPSLocation.h"
#include "game/quests/actions/Kr_QuestStealVehicleCondition.h"
#include "game/quests/actions/Kr_SpawnEnemy.h"
#include "game/quests/scenery/Kr_DriveCarPath.h"
#include "game/ui/map/GPSLine.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "packages/markers/MarkerSystem.h"
#include "packages/quests/Conversation.h"
#include "packages/quests/QuestJournal.h"
#include "packages/quests/StockParts.h"
#include "play/support/Steps.h"

namespace Testing {

using namespace Engine;
using Game::Character::PlayerInfoManager;
using Quests::QuestState;
using Tools::HeroPilot;
using Tools::Pilot;
using Control = HeroPilot::Control;

// Null when no location has the id, which lets PlayStage use it as a test of whether a name is a
// place at all.
Ref<SceneObject> Location(const std::string& id) {
    const auto location = Kr::Scripts::KrTrafficManager::GetLocation(id);
    return location ? location->EntityObject() : nullptr;
}

// Searches the story list, then side, then forced, and the first match wins. The result refers to
// the entry in the list itself, not to a copy.
const Content::Mission& MissionNamed(const std::string& id) {
    for (const auto* list : {&Content::StoryMissions(), &Content::SideMissions(), &Content::ForcedMissions()}) {
        const auto found = std::ranges::find(*list, id, [](const Content::Mission& each) { return each.Quest->Id; });
        if (found != list->end()) return *found;
    }
    throw std::out_of_range("No mission is listed as " + id);
}

// Undoes the map's projection: divides a drawn point by the map units per metre and adds the
// centre of the world bounds. With a scale of (2, 2) and a centre at (100, 50), the point (10, -6)
// becomes x 105, z 47.
std::vector<Vec3> JobRoute() {
    const auto drawn = Kr::Scripts::GPSLine::Instance();
    if (!drawn || !drawn->Object().IsActiveInScene()) return {};
    const auto& profile = Markers::MarkerSystem::Instance()->Profile;
    const Vec2 unit = profile.UnitScale();
    std::vector<Vec3> route;
    for (const Vec2 point : drawn->line->Points)
        route.push_back(profile.WorldBounds.Center.Flat() + Vec3(point.x / unit.x, 0, point.y / unit.y));
    return route;
}

// No value means that the journal holds no such quest, which is different from any state of a
// quest it does hold. FailAndRestart waits for exactly that.
std::optional<QuestState> StateOf(const Content::Mission& mission) {
    const auto quest = Quests::QuestJournal::OfPlayer()->Find(mission.Quest->Id);
    return quest ? std::optional(quest->State()) : std::nullopt;
}

void MissionSteps::Approach(const std::string& location) {
    const auto person = Location(location);
    ASSERT_TRUE(person) << "No location " << location;
    hero.Place(person->PointToWorld({0, 0, ApproachFrom}), person->Euler().y + 180);
    hero.Steer(Vec2::Up);
    // Either sign of notice ends the walk: a talk that has started, or a notice that must be
    // answered first. EXPECT rather than ASSERT lets the function go on after a miss, so that the
    // steering below is still released.
    EXPECT_TRUE(test.PassUntil([] { return Quests::Conversation::IsRunning() || Pilot::Sees("NOTICE"); }, 3))
        << location << " takes no notice of him, and the screen shows "
        << testing::PrintToString(Pilot::VisibleTexts());
    hero.Steer({});
    test.Pass(0.5f);
}

void MissionSteps::Listen(const std::string& picture) {
    ASSERT_TRUE(test.PassUntil(Quests::Conversation::IsRunning, 2)) << picture;
    test.Pass(0.3f);
    test.Shot(picture);
    // Enter moves the talk on. The loop stops as soon as the talk closes, and after six presses in
    // any case.
    for (int line = 0; line < 6 && Quests::Conversation::IsRunning(); ++line) test.Press(Key::Enter);
    test.Pass(0.5f);
}

void MissionSteps::Take(const Content::Mission& mission) {
    // A gtest ASSERT returns only from the function it stands in, so the wrapper is needed to stop
    // here when the walk or the talk fails.
    ASSERT_NO_FATAL_FAILURE(Approach(mission.Quest->Id + " giver"));
    // Approach stops at a notice as well as at a talk. Behind a notice the talk does not run yet,
    // and Listen waits only two seconds for it, so the answer has to come first.
    if (Pilot::Sees("NOTICE")) {
        test.Shot("question");
        test.Tap("Yes");
    }
    ASSERT_NO_FATAL_FAILURE(Listen(mission.Quest->Id));
    ASSERT_EQ(StateOf(mission), QuestState::Active) << mission.Quest->Id;
}

void MissionSteps::Reach(Vec3 goal) {
    // From the east, or else from the first side round from there with nothing in the way of his walk and ground to
    // walk on, so that a beacon on a pier is walked up to along the pier rather than swum to from the sea beside it.
    constexpr float Walk = 9;  // Metres.
    // The ray starts one metre above the goal's height and is 2.5 long, so it accepts ground from
    // 1 above to 1.5 below the goal. Open water or a long drop counts as no ground.
    const auto hasGround = [&](Vec3 way, float along) {
        return Physics::Raycast({goal + way * along + Vec3::Up, Vec3::Down}, 2.5f, Content::Mask::Ground,
                                Triggers::Ignore)
            .has_value();
    };
    // Stays at 90, the east, when none of the eight sides tried passes.
    float from = 90;
    for (float side = from; side < from + 360; side += 45) {
        const Vec3 way = Quat::FromYaw(side) * Vec3::Forward;
        // The sweep runs outwards from the goal at one metre's height, along the line he will walk
        // back. Ground is probed at its far end, 9 metres out, and halfway, at 4.5.
        if (!Physics::SphereCast({goal + Vec3::Up, way}, 0.4f, Walk, Content::Mask::Ground, Triggers::Ignore) &&
            hasGround(way, Walk) && hasGround(way, Walk / 2)) {
            from = side;
            break;
        }
    }
    hero.Place(goal + Quat::FromYaw(from) * Vec3::Forward * Walk, from + 180);
    hero.Steer(Vec2::Up);
    // Walks for a fixed time and does not check that he arrived. That shows only in the quest
    // moving on.
    test.Pass(1.5f);
    hero.Steer({});
}

void MissionSteps::ClaimPay(const Content::Mission& mission) {
    ASSERT_TRUE(test.PassUntil([] { return Pilot::Sees("MISSION COMPLETE"); }, 3))
        << mission.Quest->Id << ": " << testing::PrintToString(Pilot::VisibleTexts());
    test.Pass(0.6f);
    test.Shot(mission.Quest->Id + "-won");
    // Read before the tap, since the claim changes the balance.
    const int before = PlayerInfoManager::Money();
    test.Tap("Claim");
    test.Pass(3);
    // Money that lies about may be picked up meanwhile.
    EXPECT_GE(PlayerInfoManager::Money(), before + mission.Reward);
    // Catches a reward paid twice. With 1000 in hand and a reward of 500, a balance from 1500 to
    // 1999 passes and 2000 fails, so the mission must have a reward above zero.
    EXPECT_LT(PlayerInfoManager::Money(), before + 2 * mission.Reward);
    EXPECT_FALSE(Pilot::Sees("MISSION COMPLETE"));
    EXPECT_EQ(StateOf(mission), QuestState::Successful);
}

void MissionSteps::FailAndRestart(const Content::Mission& mission) {
    ASSERT_TRUE(test.PassUntil([] { return Pilot::Sees("MISSION FAILED"); }, 5));
    // The restart is recognised by the quest being gone from the journal and the hero standing
    // again. Either one alone could come too early.
    ASSERT_TRUE(test.PassUntil([&] { return !StateOf(mission) && HeroPilot::IsOnHisFeet(); }, 15));
    test.Pass(2);
    // He is free to go: nothing holds the game or his controls.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Kr::Scripts::GlobalVariables::blockInput, 0);
    EXPECT_FALSE(Pilot::Sees("MISSION FAILED"));
}

void MissionSteps::TakeAGun() {
    if (HeroPilot::Hero()->WeaponController()->CurrentWeapon()->WeaponNameInList == Game::Shop::WeaponNameList::Fists)
        hero.Use(Control::NextWeapon);
}

namespace {

// Added to a body's position when aiming, so that shots go above the point it stands on.
constexpr Vec3 Chest{0, 1.1f, 0};

}  // namespace

void MissionSteps::CloseInAndFire(const SceneObject& body, float reach, float stand) {
    const Vec3 target = body.Position();
    const float distance = Vec3::Distance(target, HeroPilot::Position());
    // The distance he may fire from has a lower end too. With a reach of 12 he stays put at 8
    // metres if nothing is between them, but moves when he is at 15 or at 2.
    const bool outOfReach = distance > reach || distance < 2.5f;
    if (outOfReach || IsCovered(HeroPilot::Position(), target)) {
        // In front of the body, or else round it, as a player steps round a car that stands between them. Where no
        // side is clear, as round one who sits in a car, he fires from where he is, or from in front when too far.
        if (const auto clear = ClearShotAt(body, body.Forward(), stand)) {
            hero.Place(*clear, Quat::LookRotation((target - *clear).Flat()).Euler().y);
        } else if (outOfReach) {
            hero.Place(body.PointToWorld({0, 0, stand}), body.Euler().y + 180);
        }
    }
    hero.AimAt(target + Chest, 2);
    hero.Use(Control::Fire, 0.15f);
}

void MissionSteps::Fight(const std::string& objective) {
    // The objective has to be seen first, because the fight counts as over when the text is
    // absent. Without this wait a late HUD would end it before the first shot.
    ASSERT_TRUE(test.PassUntil([&] { return Pilot::Sees(objective); }, 3))
        << testing::PrintToString(Pilot::VisibleTexts());
    BeatTheEnemies([&] { return !Pilot::Sees(objective) || Pilot::Sees("MISSION COMPLETE"); }, objective);
}

void MissionSteps::BeatTheEnemies(const std::function<bool()>& isOver, const std::string& picture) {
    // He cannot lose the fight, and is as mortal afterwards as he was before.
    const auto fighter = HeroPilot::Hero();
    const bool wasImmortal = fighter->Immortal;
    fighter->Immortal = true;
    TakeAGun();
    // Enemies are looked up anew each round, so those that appear during the fight are found as
    // well. Running out of rounds is not a failure here; the caller's later checks have to notice
    // an unfinished fight.
    for (int round = 0; round < 300 && !isOver(); ++round) {
        auto enemies = FindAllInScenes<Game::Enemy::HumanoidNPC>();
        // Bodies whose status carries no id are dropped, so he does not fire at them.
        std::erase_if(enemies, [](const auto& body) { return body->StatusNpc->id().empty(); });
        const auto enemy = Nearest(enemies);
        // A fight that is over before round 12 leaves no picture.
        if (round == 12) test.Shot(picture);
        if (enemy) {
            CloseInAndFire(enemy->Object(), 12, 6);
        } else {
            // With nobody to shoot at, time must still pass, or enemies yet to appear never would
            // and the rounds would run out at once.
            test.Pass(0.5f);
        }
    }
    if (fighter) fighter->Immortal = wasImmortal;
}

void MissionSteps::StealACar() {
    // A car that stands at the lights may move off while he reaches its door: then he runs for another, as a player
    // would.
    for (int attempt = 0; attempt < 4; ++attempt) {
        // Declared inside the loop so that a new attempt starts with no car and does not go back
        // to the one that got away.
        Ref<Game::Vehicle::DrivableVehicle> car;
        // Looks for a car with a driver in it that is all but still, under 0.1 either forwards or
        // backwards. It does not stop at the first, so the last match is taken.
        const auto findOneStanding = [&] {
            for (const auto& brain : FindAllInScenes<Game::Traffic::TrafficDriver>()) {
                const auto candidate = brain->GetComponentInParent<Game::Vehicle::DrivableVehicle>();
                if (candidate && candidate->DummyDriver() && std::abs(candidate->Speed()) < 0.1f) car = candidate;
            }
            return static_cast<bool>(car);
        };
        // Up to 90 seconds of game time per attempt, looking again after each second.
        for (int second = 0; second < 90 && !findOneStanding(); ++second) test.Pass(1);
        ASSERT_TRUE(car);
        try {
            GetIn(hero, car);
            return;
        } catch (const std::runtime_error&) {
            // The last attempt passes the exception on, so the test fails with the reason GetIn
            // gave. The first three leave a picture and try again.
            if (attempt == 3) throw;
            test.Shot("steal attempt " + std::to_string(attempt + 1));
        }
        // A broken-off attempt may leave him off his feet. The result is ignored, as the next
        // attempt goes ahead either way.
        test.PassUntil(HeroPilot::IsOnHisFeet, 5);
    }
}

void MissionSteps::TailTheCourier() {
    const auto van = FindInScenes<Kr::Scripts::Kr_DriveCarPath>();
    ASSERT_TRUE(van);
    test.Shot("van");
    // Ends when the objective text goes, or after 200 steps of half a second, about 100 seconds.
    for (int step = 0; step < 200 && Pilot::Sees("Follow the van"); ++step) {
        // He is moved, not driven. From 20 metres behind and 6.5 to the side he is about 21 away,
        // which leaves some 24 metres before the next move.
        if (Vec3::Distance(van->Object().Position(), HeroPilot::Position()) > 45)
            hero.Place(van->Object().PointToWorld({6.5f, 0.2f, -20}), van->Object().Euler().y);
        test.Pass(0.5f);
    }
}

namespace {

// The stage's first condition of the given type, or null. The stage keeps ownership, so the
// pointer is good only as long as the stage is.
template <class Condition>
const Condition* Find(const Quests::QuestNode& stage) {
    for (const auto& condition : stage.Conditions) {
        if (const auto* found = dynamic_cast<const Condition*>(condition.Get())) return found;
    }
    return nullptr;
}

/// The first step of the kind that the stage takes as it begins, or none.
template <class Step>
const Step* FindStep(const Quests::QuestNode& stage) {
    for (const auto& action : stage.Actions) {
        // Steps sit one level down, in the list of a KrBaseQuestAction. Stage actions of other
        // types have no such list and are passed over.
        const auto* steps = dynamic_cast<const Kr::Scripts::KrBaseQuestAction*>(action.Get());
        if (!steps) continue;
        for (const auto& step : steps->actions) {
            if (const auto* found = dynamic_cast<const Step*>(step.Get())) return found;
        }
    }
    return nullptr;
}

/// A fight: the stage sends out enemies of its own, or turns its speaker against the hero.
bool IsAFight(const Quests::QuestNode& stage) {
    // Only the first speaker change of the stage is looked at; a later one that turns the speaker
    // aggressive would not count.
    const auto* turned = FindStep<Kr::Scripts::KrChangeControllerSpeaker>(stage);
    return FindStep<Kr::Scripts::Kr_SpawnEnemy>(stage) ||
           (turned && turned->ActionType == Game::Enemy::ActionType::Agressive);
}

/// The stage that the quest is at: its active node other than a clock or the failure.
const Quests::QuestNode* CurrentStage(const Quests::Quest& quest) {
    for (const Quests::QuestNode& node : quest.Nodes) {
        // "stage 2" is accepted and "stage 2 clock" is not, though both may be active together. If
        // several nodes qualify, the first in the quest's order is taken.
        if (node.State() == Quests::NodeState::Active && node.Id.starts_with("stage ") && !node.Id.ends_with("clock"))
            return &node;
    }
    return nullptr;
}

// Checkpoints are the children of the route's location, and the first active one is next. Null
// means none is showing. The route itself must be a known location.
Ref<SceneObject> NextCheckpoint(const std::string& route) {
    const auto checkpoints = Location(route)->Children();
    const auto shown = std::ranges::find_if(checkpoints, [](const auto& checkpoint) { return checkpoint->IsActive(); });
    return shown == checkpoints.end() ? nullptr : *shown;
}

std::string WhatItWaitsFor(const Quests::QuestNode& stage) {
    std::string kinds;
    for (const auto& condition : stage.Conditions) {
        // typeid on a reference to a polymorphic object gives its actual class, so the failure
        // message names the real kind of condition and not the base.
        const Quests::QuestCondition& each = *condition.Get();
        kinds += (kinds.empty() ? "" : ", ") + ShortTypeName(typeid(each));
    }
    return kinds.empty() ? "nothing" : kinds;
}

}  // namespace

void MissionSteps::ExpectRouteTo(const std::string& location, const std::string& stage) {
    const auto place = Location(location);
    ASSERT_TRUE(place) << stage << " routes to " << location << ", which is nowhere";
    NavFilter roads;
    roads.AreaMask = Navigation::AreaMaskNamed("Road");
    // The place may lie off the road, so the route's end is compared with the nearest road point
    // within 100 metres and not with the place.
    const auto road = Navigation::NearestPoint(place->Position(), 100, roads);
    ASSERT_TRUE(road) << stage << ": no road near " << location;
    // The route is planned again every half second, from where he stands. A speaker who starts the talk himself as he
    // comes near has the HUD, and its map, make way for it.
    std::vector<Vec3> route;
    bool talking = false;
    EXPECT_TRUE(test.PassUntil(
        [&] {
            talking = Quests::Conversation::IsRunning();
            route = JobRoute();
            // A route that starts 5 metres or more from him was planned before he was moved, so
            // the wait goes on until a fresh one is drawn.
            return talking || (route.size() >= 2 && (route.front() - HeroPilot::Position()).Flat().Length() < 5);
        },
        2))
        << stage << " draws no route from him to " << location;
    // Skipped once a talk has begun, as the map may then be hidden and the route empty.
    if (!talking && route.size() >= 2)
        EXPECT_LT((route.back() - road->Position).Flat().Length(), 2) << stage << "'s route ends off " << location;
}

// True means that the stage's action was carried out, not that the stage is finished; FollowStages
// watches for that. The order of the checks matters: a stage with dialogue is played as a talk
// whatever conditions it also has.
bool MissionSteps::PlayStage(const Quests::Quest& quest, const Quests::QuestNode& stage) {
    if (const auto* guide = FindStep<Kr::Scripts::Kr_GPSLocation>(stage))
        ExpectRouteTo(guide->id, quest.Id + " " + stage.Id);
    const auto isOver = [&] { return stage.State() != Quests::NodeState::Active || Pilot::Sees("MISSION COMPLETE"); };
    if (!stage.Dialogue.empty()) {
        // A talk: with the giver, unless the stage names another speaker. Some speakers start it themselves.
        test.Pass(0.5f);
        if (!Quests::Conversation::IsRunning()) {
            const std::string location = stage.SpeakerId.empty() ? quest.Id + " giver" : stage.SpeakerId;
            Approach(location);
        }
        Listen(quest.Id + " " + stage.Id + " talk");
        return true;
    }
    if (Find<Kr::Scripts::Kr_QuestStealVehicleCondition>(stage)) {
        StealACar();
        // He keeps the wheel until the stage has had up to three seconds to register the theft,
        // and only then gets out, so that the next stage finds him on foot.
        test.PassUntil(isOver, 3);
        test.Pass(1);
        if (HeroPilot::IsDriving()) hero.Leave();
        return true;
    }
    if (const auto* arrival = Find<Quests::MessageCondition>(stage)) {
        // An "Enter" message counts as a place to reach only if its parameter is a known location.
        // Otherwise a van driving a path in the scene makes it a tail, and without one the stage
        // is unknown.
        if (arrival->Name == "Enter" && Location(arrival->Parameter)) {
            Reach(Location(arrival->Parameter)->Position());
            return true;
        }
        if (FindInScenes<Kr::Scripts::Kr_DriveCarPath>()) {
            TailTheCourier();
            return true;
        }
        return false;
    }
    if (const auto* count = Find<Quests::CounterCondition>(stage)) {
        // The condition holds only the counter's name and goal; which message is counted stands in
        // the quest's own list. For "Enter" the counter's name is also the location whose children
        // are the checkpoints.
        const auto counter = std::ranges::find(quest.Counters, count->Counter, &Quests::QuestCounter::Name);
        if (counter != quest.Counters.end() && counter->CountedMessage == "Enter") {
            // One walk more than the goal allows for a checkpoint missed once: a goal of 5 gives
            // up to six walks.
            for (int ring = 0; ring < count->Goal + 1 && !isOver(); ++ring) {
                const auto checkpoint = NextCheckpoint(count->Counter);
                if (!checkpoint) break;
                Reach(checkpoint->Position());
            }
            return true;
        }
        if (IsAFight(stage)) {
            BeatTheEnemies(isOver, quest.Id + " " + stage.Id + " fight");
            return true;
        }
    }
    return false;
}

void MissionSteps::FollowStages(const Content::Mission& mission) {
    const auto quest = Quests::QuestJournal::OfPlayer()->Find(mission.Quest->Id);
    ASSERT_TRUE(quest) << mission.Quest->Id << " was not taken";
    const Quests::QuestNode* played = nullptr;
    // A pass either plays a new stage or waits 0.2 seconds, so waiting adds up to at most about
    // 120 seconds.
    for (int wait = 0; wait < 600 && quest->State() == QuestState::Active && !Pilot::Sees("MISSION COMPLETE"); ++wait) {
        const Quests::QuestNode* stage = CurrentStage(*quest);
        // The stage just played often stays active for a moment. Remembering it keeps it from
        // being played a second time before the quest moves on.
        if (!stage || stage == played) {
            test.Pass(0.2f);
            continue;
        }
        played = stage;
        ASSERT_TRUE(PlayStage(*quest, *stage)) << mission.Quest->Id << ": no step known for " << stage->Id
                                               << ", which waits for " << WhatItWaitsFor(*stage);
        test.Shot(mission.Quest->Id + " " + stage->Id);
        // A fatal failure inside a helper returns only from that helper, and PlayStage may still
        // answer true. Without this check the next stage would be played on top of the failure.
        // The picture is taken first, so a failed stage has one too.
        if (testing::Test::HasFatalFailure()) return;
    }
    EXPECT_TRUE(Pilot::Sees("MISSION COMPLETE") || quest->State() == QuestState::Successful)
        << mission.Quest->Id << " stopped at " << (CurrentStage(*quest) ? CurrentStage(*quest)->Id : "no stage");
}

void MissionSteps::PlayThrough(const Content::Mission& mission) {
    // Failures of a mission played before this one do not hide that this one went well.
    const auto failures = [] {
        // The count covers the whole running test, so PlayThrough compares it before and after
        // instead of asking whether the test has failed.
        return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    };
    const int before = failures();
    ASSERT_NO_FATAL_FAILURE(Take(mission));
    ASSERT_NO_FATAL_FAILURE(FollowStages(mission));
    ASSERT_NO_FATAL_FAILURE(ClaimPay(mission));
    // Said in the output, so that whoever adds a mission sees it played.
    if (failures() == before) std::printf("Played %s through from its giver\n", mission.Quest->Id.c_str());
}

}  // namespace Testing
