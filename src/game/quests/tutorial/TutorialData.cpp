/*
 * Keeps the tutorial's position as an index into the step names and raises stepTutorial after each
 * SetStep, even if the index is unchanged.
 */
#include "game/quests/tutorial/TutorialData.h"

#include "engine/core/Containers.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/hero/KrCharacterAiming.h"
#include "game/quests/framework/Missions.h"
#include "packages/events/AssetEvent.h"

using namespace Engine;

namespace Kr::Scripts {

std::string TutorialData::GetStep() const {
    // The range check covers both the initial -1 and the index just past the last step.
    return index >= 0 && index < SizeOf(steps) ? steps[index] : std::string();
}

void TutorialData::SetStep(int stepIndex) {
    index = stepIndex;
    stepTutorial->Raise();
}

void TutorialData::NextStepFrom(const std::string& step) {
    constexpr int TurnAboutStep = 12;
    constexpr float TurnedYaw = 180.0f;
    if (GetStep() != step) return;
    // Leaving step 12 turns the hero's view before listeners hear of step 13.
    if (index == TurnAboutStep) Missions::Hero()->KrCharacterAiming()->xAxisLook.SetValue(TurnedYaw);
    SetStep(index + 1);
}

}  // namespace Kr::Scripts
