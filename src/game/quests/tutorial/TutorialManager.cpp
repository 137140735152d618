/*
 * Restores the tutorial step on enabling, then saves each later step and toggles the panel as
 * stepTutorial is raised.
 */
#include "game/quests/tutorial/TutorialManager.h"

#include "engine/core/Containers.h"
#include "engine/storage/Preferences.h"
#include "game/quests/tutorial/TutorialData.h"
#include "game/ui/kit/UIElement.h"
#include "packages/events/AssetEvent.h"

using namespace Engine;

namespace Kr::Scripts {

namespace {
constexpr const char* StepKey = "TutorialStep";
}  // namespace

void TutorialManager::WhenEnabled() {
    const auto data = TutorialData::Instance();
    // Set before subscribing, so this raise does not reach SaveTutorialStep, which is then called
    // once by hand.
    data->SetStep(debugStepIndex >= 0 ? debugStepIndex : Preferences::GetInt(StepKey));
    data->stepTutorial->Add(this, &TutorialManager::SaveTutorialStep);
    SaveTutorialStep();
}

void TutorialManager::WhenDisabled() {
    // The data may already be gone when this component is disabled.
    if (const auto data = TutorialData::Instance()) data->stepTutorial->RemoveAll(this);
}

void TutorialManager::SaveTutorialStep() {
    const auto data = TutorialData::Instance();
    if (debugStepIndex < 0) Preferences::SetInt(StepKey, data->StepIndex());
    container->ToggleValue(Contains(stepTutorialToShow, data->GetStep()));
}

}  // namespace Kr::Scripts
