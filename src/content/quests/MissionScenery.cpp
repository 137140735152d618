/*
 * Puts the things that missions need into the world: people who give quests, goals to reach, rows
 * of checkpoints and waves of enemies. Speakers and beacons are both the content of a
 * Kr_SimpleLocation made by AddLocation, which is known by its id. Goals of either kind come from
 * MakeGoal, so the ring that the player sees and the trigger that he enters have one radius.
 * Meshes, crews, animation graphs and the sign holder are made on first use and then shared.
 */
#include "content/quests/MissionScenery.h"

#include "content/foundation/Globals.h"
#include "content/kit/Materials.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/Models.h"
#include "content/kit/Palette.h"
#include "content/npc/Characters.h"
#include "content/people/Cast.h"
#include "content/people/Clips.h"
#include "content/people/Person.h"
#include "content/world/Colliders.h"
#include "content/world/WorldLayers.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"
#include "game/city/locations/Kr_SimpleLocation.h"
#include "game/quests/scenery/Kr_CollisionPathSpawnSequence.h"
#include "packages/markers/Marker.h"
#include "packages/quests/QuestGiver.h"
#include "packages/quests/QuestIndicator.h"

namespace Content {

using namespace Engine;
using namespace Kr::Scripts;

namespace {

constexpr float MarkerHeight = 2.5f;  ///< Metres.
constexpr float SpawnRadius = 30;     ///< Metres.

/// A low wall of light, one metre in radius, that fades upwards.
Ref<Mesh> RingMesh() {
    // The wall is five bands of 0.3 metres, 1.5 metres in all. Each band has one alpha, from 0.65
    // at the bottom through 0.52, 0.39 and 0.26 to 0.13 at the top. The 24 sides turn by 15
    // degrees each, so the last one closes the circle.
    static const auto mesh = [] {
        constexpr int Sides = 24;
        constexpr int Bands = 5;
        constexpr float BandHeight = 0.3f;
        MeshBuilder ring;
        for (int band = 0; band < Bands; ++band) {
            const Vec3 low = Vec3::Up * (BandHeight * static_cast<float>(band));
            const Vec3 high = low + Vec3::Up * BandHeight;
            ring.Paint(Palette::Yellow.WithAlpha(0.65f * static_cast<float>(Bands - band) / Bands));
            for (int side = 0; side < Sides; ++side) {
                const Vec3 from = Quat::FromYaw(360.0f * static_cast<float>(side) / Sides) * Vec3::Forward;
                const Vec3 to = Quat::FromYaw(360.0f / Sides) * from;
                ring.Face({from + low, from + high, to + high, to + low});
            }
        }
        return ring.Build("Ring of light");
    }();
    return mesh;
}

// The sign floats 2.5 metres above the parent's origin, and being a child it moves and hides with
// the parent.
Ref<SceneObject> AddMarker(Ref<SceneObject> parent, Ref<Markers::MarkerSettings> kind) {
    const auto object = parent->AddChild("Marker", Vec3::Up * MarkerHeight);
    object->AddComponent<Markers::Marker>()->Settings = kind;
    return object;
}

// Makes one character for each weapon and goes through the looks in turn, starting over when there
// are fewer looks than weapons. The cast must not be empty, because its size is the divisor.
std::vector<Ref<Game::Enemy::BaseNPC>> MakeCrew(const std::vector<People::Looks>& cast, std::array<WeaponId, 2> weapons,
                                                float health, float strength = 1) {
    std::vector<Ref<Game::Enemy::BaseNPC>> crew;
    for (const WeaponId weapon : weapons) {
        const Role role{Game::Factions::Faction::Gang, Game::Enemy::ActionType::Agressive, weapon, health, strength};
        // The size of the crew so far is the index of the next look: 0 for the first weapon, 1 for
        // the second.
        crew.push_back(MakeCharacter(cast.at(crew.size() % cast.size()), role));
    }
    return crew;
}

}  // namespace

// The mesh has a radius of one metre, so x and z of the size are the radius in metres, while y
// scales the height of 1.5: a y of 0.3 gives a ring 0.45 metres high.
void ShowRing(Ref<SceneObject> parent, Vec3 size) {
    AddMesh(parent, "Ring", RingMesh(), {}, {Materials::Translucent()})->Object().SetLocalScale(size);
}

// The trigger goes on the object itself and not on a child, which AddBeacon relies on when it adds
// its TriggerEvent there.
void MakeGoal(Ref<SceneObject> object, float radius) {
    MakeTriggerSphere(object, Layer::Zone, radius);
    ShowRing(object, {radius, 1, radius});
}

Ref<Kr_SimpleLocation> AddLocation(Ref<SceneObject> region, const std::string& id, const Pose& pose) {
    const auto location = region->AddChild(id, pose.Position, pose.Rotation)->AddComponent<Kr_SimpleLocation>();
    // The id is stored apart from the object's name, so renaming the object later does not change
    // it.
    location->id = id;
    return location;
}

// Person, body, trigger, indicator and giver hang together below the location. The indicator and
// the giver share one object, and AddGiver depends on that to find the one through the other.
Ref<Quests::QuestGiver> AddSpeaker(Ref<SceneObject> region, const std::string& id, const People::Looks& looks,
                                   const Pose& pose) {
    static const auto waiting = AnimationGraph::Playing(People::Clip("LookAround"));
    const auto location = AddLocation(region, id, pose);
    const auto person = location->content = location->Object().AddChild(looks.Name);
    const auto model = person->AddChild("Model");
    People::BuildPerson(model, looks);
    People::AddDistantSkin(model, looks);
    const auto animator = People::AddHumanAnimator(person, waiting);
    // The person must stay on his spot, so movement in the clip is not applied to him.
    animator->ApplyRootMotion = false;
    animator->Culling = Animator::CullingMode::WhenSeen;
    // Room for the arms, so that a hero who walks up to him stops before the two stand in each other.
    AddSolidBox(person, "Body", Layer::Furniture, {0, 0.9f, 0}, {0.7f, 1.8f, 0.8f});
    // The sphere reaches 0.8 metres from the person's axis, past the solid box with its half
    // widths of 0.35 and 0.4. Were it smaller than the box, a hero stopped by the box could not
    // enter it.
    AddTriggerSphere(person, "Earshot", Layer::Zone, Vec3::Up, 0.8f);
    person->AddComponent<Quests::QuestIndicator>();

    const auto giver = person->AddComponent<Quests::QuestGiver>();
    giver->Id = id;
    giver->DisplayName = looks.Name;
    return giver;
}

void AddGiver(Ref<SceneObject> region, Ref<Quests::Quest> quest, const People::Looks& looks, const Pose& pose,
              Ref<Markers::MarkerSettings> marker) {
    const auto giver = AddSpeaker(region, quest->Id + " giver", looks, pose);
    giver->Quests = {quest};
    // Marker and ring hang under one object, so the indicator can switch the whole offer through
    // OfferMark.
    const auto sign = giver->Object().AddChild("Offer");
    AddMarker(sign, marker);
    ShowRing(sign, {0.9f, 0.3f, 0.9f});
    giver->GetComponent<Quests::QuestIndicator>()->OfferMark = sign;
}

void AddBeacon(Ref<SceneObject> region, const std::string& id, Vec3 position, float radius) {
    const auto location = AddLocation(region, id, {position});
    const auto beacon = location->content = location->Object().AddChild("Beacon");
    // The beacon starts switched off, so it is neither seen nor entered until something activates
    // the location's content. Speakers, by contrast, are left active.
    beacon->SetActive(false);
    MakeGoal(beacon, radius);
    beacon->AddComponent<Quests::TriggerEvent>()->Entered.Bind(location, &Kr_SimpleLocation::RequestOnEnter);
}

// Makes one checkpoint template and a sequence that places it at each point. The list must hold at
// least one point, as the first one gives the sequence its position.
void AddCheckpoints(Ref<SceneObject> region, const std::string& id, const std::vector<Vec3>& points, float radius) {
    const auto checkpoint = SceneObject::CreateTemplate("Checkpoint");
    MakeGoal(checkpoint, radius);
    AddMarker(checkpoint, Globals()->navigatorAll);

    // The GPS first leads to the object itself.
    const auto sequence = region->AddChild(id, points.front())->AddComponent<Kr_CollisionPathSpawnSequence>();
    sequence->id = id;
    sequence->contents = {checkpoint};
    // Drops any points that the component starts with, so that only the given ones remain.
    sequence->points.clear();
    // Points are stored relative to the first: (10, 0, 5) and (40, 0, 5) become (0, 0, 0) and (30,
    // 0, 0).
    for (const Vec3 point : points) sequence->points.push_back(point - points.front());
}

// The first call builds all three crews, whichever is asked for, and later waves use the same
// characters as their models. Count and delay are both whole numbers and go into the wave in the
// opposite order, so a mix-up would still compile.
Kr_SpawnEnemy::SpawnWave Wave(Crew crew, int count, int delay) {
    static const auto brawlers = MakeCrew(People::Cast::Gang(), {WeaponId::Fists, WeaponId::Bat}, 60);
    static const auto gunmen = MakeCrew(People::Cast::Mafia(), {StartingWeapon, WeaponId::Knife}, 80);
    static const auto muggers = MakeCrew(People::Cast::Gang(), {WeaponId::Fists, WeaponId::Bat}, 45, 0.4f);
    // Any crew other than the first two gets the muggers, so a new kind needs its own case here.
    const auto& crewOf = crew == Crew::Brawlers ? brawlers : crew == Crew::Gunmen ? gunmen : muggers;
    return {delay, crewOf, SpawnRadius, count};
}

Ref<AnimationGraph> TalkingGraph() {
    static const auto graph = AnimationGraph::Playing(People::Clip("Talk"));
    return graph;
}

// The sign in this holder is a bare indicator without a mark. What is seen above a giver is the
// offer that AddGiver builds for him.
Ref<Quests::IndicatorManager> GiverSignHolder() {
    static const auto holder = [] {
        const auto manager = SceneObject::CreateTemplate("Sign holder")->AddComponent<Quests::IndicatorManager>();
        manager->IndicatorTemplate = SceneObject::CreateTemplate("Sign")->AddComponent<Quests::QuestIndicator>();
        return manager;
    }();
    return holder;
}

}  // namespace Content
