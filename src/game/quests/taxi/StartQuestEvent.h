#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/quests/taxi/QuestTaxiState.h"
#include "game/quests/taxi/QuestType.h"

namespace Game::Vehicle {
class DrivableVehicle;
}  // namespace Game::Vehicle

namespace Kr::Scripts {

class PassengerController;
class QuestTaxi;

/// The player accepted a job.
struct StartQuestEvent {
    QuestType questType{};
};

/// The player gave a job up.
struct CancelQuestEvent {
    QuestType questType{};
};

/// The player entered or left a stand.
struct TriggerQuestRegion {
    QuestType questType{};
    bool enter = false;
    Engine::Ref<Engine::SceneObject> pointEnter;
};

/// Asks for the offer to go on with a job. Nothing raises it, and the pop-up has no answer to it.
struct ShowContinueQuest {};

/// A vehicle reached the passenger.
struct EnterPickUpPointEvent {
    Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle;
};

/// The passenger has sat down.
struct PassengerAlreadyInCar {
    Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle;
    Engine::Ref<PassengerController> passengerController;
};

/// A vehicle reached the passenger's goal.
struct EnterGoalPointEvent {
    Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle;
};

/// The passenger has got out.
struct PassengerExitInCar {
    Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle;
    Engine::Ref<PassengerController> passengerController;
};

/// Shows the job's instruction.
struct QuestAlertEvent {
    std::string alert;
    bool showBtnCancel = false;
};

/// Hides it.
struct HideQuestAlertEvent {};

/// The job moved to another state.
struct QuestTaxiChangeState {
    QuestTaxiState previous{};
    QuestTaxiState currentState{};
};

/// A fare was delivered.
struct QuestTaxiCompleteEvent {
    Engine::Ref<QuestTaxi> quest;
};

}  // namespace Kr::Scripts
