#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/quests/Missions.h"
#include "packages/quests/Quest.h"
#include "pilot/HeroPilot.h"
#include "play/support/PlayTest.h"

namespace Testing {

/// The scene object of the location with this id.
Engine::Ref<Engine::SceneObject> Location(const std::string& id);

/// The listed story, side or forced mission whose quest has this id. Throws, naming the id, when none has.
const Content::Mission& MissionNamed(const std::string& id);

/// The mission's quest in the hero's journal, or none.
std::optional<Quests::QuestState> StateOf(const Content::Mission& mission);

/// The route that the HUD map draws for the job, laid back on the ground (height 0), from the hero to its end; empty
/// while it draws none.
std::vector<Engine::Vec3> JobRoute();

/// The thing nearest to the hero, or none.
template <class T>
Engine::Ref<T> Nearest(const std::vector<Engine::Ref<T>>& things) {
    const auto found = std::ranges::min_element(things, {}, [](const Engine::Ref<T>& thing) {
        return Engine::Vec3::Distance(thing->Object().Position(), Tools::HeroPilot::Position());
    });
    return found == things.end() ? nullptr : *found;
}

/// A mission played as a player plays it: walk up to the giver, accept, follow the stages and claim the pay.
///
///     MissionSteps missions{*this, hero};
///     const Content::Mission& race = MissionNamed("fountain_dash");
///     missions.Take(race);
///     missions.FollowStages(race);
///     missions.ClaimPay(race);
class MissionSteps {
public:
    MissionSteps(PlayTest& test, Tools::HeroPilot& hero) : test(test), hero(hero) {}

    /// How far in front of someone a walk up to him starts, in metres.
    static constexpr float ApproachFrom = 3.5f;

    /// Walks up to someone from the front, until he takes notice.
    void Approach(const std::string& location);
    /// Waits for the talk, and reads it to its end.
    void Listen(const std::string& picture);
    /// Walks up to the giver, says yes to a side mission and hears the offer out.
    void Take(const Content::Mission& mission);
    /// Skips the journey, and walks the last steps: from the east, or from the first side round from there where
    /// nothing stands in his way.
    void Reach(Engine::Vec3 goal);
    /// Waits for the win, and claims the pay.
    void ClaimPay(const Content::Mission& mission);
    /// Waits for the loss and the restart, after which play is free.
    void FailAndRestart(const Content::Mission& mission);
    /// Has the hero take his next weapon if he holds only his fists.
    void TakeAGun();
    /// Shoots at the mission's enemies for as long as the objective shows. He cannot die meanwhile, and is as
    /// mortal afterwards as he was before.
    void Fight(const std::string& objective);
    /// Waits for an idle car of the traffic, pulls its driver out and takes the wheel.
    void StealACar();
    /// Keeps some way behind the courier's van until it arrives.
    void TailTheCourier();
    /// Puts the hero `stand` in front of the body when he is farther than `reach`, too close, or has something between
    /// them, and fires at it. Where a vehicle or scenery stands in front of the body he goes round it to a clear spot.
    void CloseInAndFire(const Engine::SceneObject& body, float reach, float stand);

    /// Plays the taken mission's stages, each by what it waits for: a place to reach, checkpoints, enemies, a talk, a
    /// theft or a van to tail. Fails on a stage of a kind that it does not know.
    void FollowStages(const Content::Mission& mission);
    /// Take, FollowStages and ClaimPay; says in the output which mission it played through.
    void PlayThrough(const Content::Mission& mission);

    /// A stage that sends him somewhere has the HUD map draw its route, from him to the road nearest that place.
    void ExpectRouteTo(const std::string& location, const std::string& stage);

private:
    /// Shoots at the nearest of the mission's enemies until `isOver`, unharmed.
    void BeatTheEnemies(const std::function<bool()>& isOver, const std::string& picture);
    /// Plays one stage; false when it is of a kind that is not known.
    bool PlayStage(const Quests::Quest& quest, const Quests::QuestNode& stage);

    PlayTest& test;
    Tools::HeroPilot& hero;
};

}  // namespace Testing
