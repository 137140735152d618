/*
 * Swaps a taxi passenger's good and bad badges. Changes of satisfaction and of job state both lead
 * to Refresh, which reads the current values itself, while a state change also toggles the
 * container by whether the job is now in GO_GOAL.
 */
#include "game/quests/taxi/QuestTaxiStatus.h"

#include "engine/ui/Label.h"
#include "game/quests/taxi/QuestTaxi.h"
#include "game/ui/kit/UIElement.h"
#include "packages/events/Bus.h"
#include "packages/events/Variable.h"

namespace Kr::Scripts {

using namespace Engine;

void QuestTaxiStatus::WhenEnabled() {
    satisfiedValue->Add(this, &QuestTaxiStatus::Refresh);
    ::Events::Bus::Add<QuestTaxiChangeState>(this, [this](const QuestTaxiChangeState& change) {
        mainContainer->ToggleValue(change.currentState == QuestTaxiState::GO_GOAL);
        Refresh();
    });
    Refresh();
}

void QuestTaxiStatus::WhenDisabled() {
    satisfiedValue->RemoveAll(this);
    ::Events::Bus::RemoveAll<QuestTaxiChangeState>(this);
}

void QuestTaxiStatus::Refresh() {
    constexpr float BadMood = 0.2f;
    // Speed outranks mood in the text: speeding with a mood of 0.1 reads "Too Fast". A mood of
    // exactly 0.2 is not a complaint.
    const bool complains = QuestTaxi::IsTooFast() || satisfiedValue->Value() < BadMood;
    const auto shown = complains ? bad : good;
    if (!shown->IsActive()) shown->Show();
    (complains ? good : bad)->Close(true);
    if (complains)
        bad->GetComponentInChildren<Gui::Label>(Inactive::Include)->Text =
            QuestTaxi::IsTooFast() ? "Too Fast" : "Unsatisfied";
}

}  // namespace Kr::Scripts
