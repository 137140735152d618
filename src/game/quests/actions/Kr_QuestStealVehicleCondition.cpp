/*
 * Counts the vehicle thefts announced on the event bus between StartChecking and StopChecking.
 */
#include "game/quests/actions/Kr_QuestStealVehicleCondition.h"

#include "game/vehicles/drivers/StealVehicleEvent.h"
#include "packages/events/Bus.h"
#include "packages/quests/QuestPart.h"

using Game::Vehicle::StealVehicleEvent;

namespace Kr::Scripts {

void Kr_QuestStealVehicleCondition::StartChecking(std::function<void()> trueAction) {
    // The base gets the callback before the subscription is made, so no theft is counted ahead of
    // it.
    QuestCondition::StartChecking(std::move(trueAction));
    ::Events::Bus::Add<StealVehicleEvent>(this, &Kr_QuestStealVehicleCondition::CountTheft);
}

void Kr_QuestStealVehicleCondition::StopChecking() {
    QuestCondition::StopChecking();
    ::Events::Bus::RemoveAll<StealVehicleEvent>(this);
}

void Kr_QuestStealVehicleCondition::CountTheft() {
    // With a goal of 3, the third theft from zero gives 3 >= 3 and sets the condition.
    if (++countSteal >= goalSteal) SetTrue();
}

}  // namespace Kr::Scripts
