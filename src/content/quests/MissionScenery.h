#pragma once

#include <string>
#include <vector>

#include "content/people/Looks.h"
#include "engine/Forward.h"
#include "engine/core/SceneObject.h"
#include "game/quests/actions/Kr_SpawnEnemy.h"

namespace Kr::Scripts {
class Kr_SimpleLocation;
}
namespace Quests {
class IndicatorManager;
class Quest;
class QuestGiver;
}  // namespace Quests

// The people and places that missions are staged with. Each is a location, which missions name by its id.
namespace Content {

/// Where spawned enemies are kept, to be cleared away at a restart.
inline constexpr const char* SpawnedEnemiesLocation = "Spawned enemies";

/// A location without content as yet.
Engine::Ref<Kr::Scripts::Kr_SimpleLocation> AddLocation(Engine::Ref<Engine::SceneObject> region, const std::string& id,
                                                        const Engine::Pose& pose);

/// Someone who stands there to be talked to, and cannot be hurt. The looks' name is shown with the lines. Whether
/// he is still there is saved if the id contains "giver".
Engine::Ref<Quests::QuestGiver> AddSpeaker(Engine::Ref<Engine::SceneObject> region, const std::string& id,
                                           const People::Looks& looks, const Engine::Pose& pose);
/// A speaker who offers a quest, under a marker of this kind.
void AddGiver(Engine::Ref<Engine::SceneObject> region, Engine::Ref<Quests::Quest> quest, const People::Looks& looks,
              const Engine::Pose& pose, Engine::Ref<Markers::MarkerSettings> marker);

/// A low wall of light, one metre across and 1.5 m high before scaling, that fades upwards.
void ShowRing(Engine::Ref<Engine::SceneObject> parent, Engine::Vec3 size);
/// A trigger sphere on the layer that the hero and his vehicles reach, shown as a ring.
void MakeGoal(Engine::Ref<Engine::SceneObject> object, float radius);

/// A ring of light that sends "Enter" when the hero reaches it, on foot or driving.
void AddBeacon(Engine::Ref<Engine::SceneObject> region, const std::string& id, Engine::Vec3 position, float radius = 4);
/// Rings that appear one after another.
void AddCheckpoints(Engine::Ref<Engine::SceneObject> region, const std::string& id,
                    const std::vector<Engine::Vec3>& points, float radius);

/// Muggers are the street's weakest: a hero new to the city can see off three of them with his pistol or his fists.
enum class Crew { Brawlers, Gunmen, Muggers };
/// Enemies who appear around the hero after `delay` seconds.
Kr::Scripts::Kr_SpawnEnemy::SpawnWave Wave(Crew crew, int count, int delay = 0);

Engine::Ref<Engine::AnimationGraph> TalkingGraph();
/// The template that gives a living giver his indicator.
Engine::Ref<Quests::IndicatorManager> GiverSignHolder();

}  // namespace Content
