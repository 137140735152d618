#pragma once

namespace Kr::Scripts {

/// How far a taxi job has come.
enum class QuestTaxiState {
    NONE,
    WAIT_ENTER_VEHICLE,
    GO_PICKUP_POINT,
    WAIT_PASSENGER_ENTER,
    GO_GOAL,
    WAIT_PASSENGER_EXIT,
    COMPLETE
};

}  // namespace Kr::Scripts
