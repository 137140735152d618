#pragma once

#include "content/scenes/CityStage.h"
#include "engine/core/Event.h"

namespace Game::GlobalComponent::Qwest {
class GameEventManager;
}
namespace Markers {
class MarkerSettings;
}

namespace Content {

/// The missions' scenery as a resource, the conversations' commands and the registry's quest fields.
void InstallQuests();
/// All that the missions need in the city. The event hub and the cutscene panel are found with `FindInScenes`.
void AddQuests(CityStage& stage);

// The parts of the above.
/// The `Kr_MainMenuManager`, which restarts the hero, with the panels of a death, a failure and a reward.
void AddEndings(CityStage& stage);
/// Conversations, task dialogs and the cutscene panel.
void AddTalkPanels(CityStage& stage);
/// Objectives, timers, alerts and the journal.
void AddQuestHud(CityStage& stage);
void AddDailyMissions(CityStage& stage);
/// The arena, for `InstallQuests`.
void InstallBossFights();
/// The boss fight's start in the city, its windows and its health bar.
void AddBossFights(CityStage& stage);
/// The jobs that the event hub runs, with the points, marks and gauges that their tasks use.
void AddTaskChains(CityStage& stage, Engine::Ref<Game::GlobalComponent::Qwest::GameEventManager> hub);
/// The windows of the jobs: the phone's call and the pay or offer at a job's end.
void AddJobWindows(CityStage& stage, Engine::Ref<Game::GlobalComponent::Qwest::GameEventManager> hub);
/// A job's start: a flag on the map, and over the start itself once it is near.
Engine::Ref<Markers::MarkerSettings> JobStartMark();
/// The taxi stand by the metro, its fares and their displays.
void AddTaxiJob(CityStage& stage);
/// Returns the event of its end, which also comes at the start of each later game.
Engine::Event<>& AddTutorial(CityStage& stage);

}  // namespace Content
