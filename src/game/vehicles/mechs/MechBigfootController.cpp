/*
 * Adds turning sounds to the common mech controller and shows the side rotation buttons when a
 * ride begins. A turning sound claims the shared audio source by setting timerForSpecialSound, and
 * the base class's Footsteps counts that timer down and stays silent meanwhile.
 */
#include "game/vehicles/mechs/MechBigfootController.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/controls/panels/MechControlPanel.h"

namespace CalveraGames::Mech {

using namespace Engine;
using Game::GlobalComponent::MechControlPanel;

void MechBigfootController::Init(Ref<Game::Vehicle::DrivableVehicle> vehicle) {
    MechController::Init(vehicle);
    MechControlPanel::Instance()->EnableToSideRotationButtons();
}

void MechBigfootController::Footsteps() {
    if (inputs.right90 || inputs.left90) PlayTurnSound(toSideRotation);
    if (inputs.move.y <= turnBackInputValue) PlayTurnSound(toBackRotation);
    MechController::Footsteps();
}

void MechBigfootController::PlayTurnSound(Ref<AudioClip> clip) {
    // A running sound is not cut off, so a side turn asked for together with a backward one plays
    // only the side sound.
    if (!clip || timerForSpecialSound > 0) return;
    EngineAudioSource->Clip = clip;
    // Walking leaves its own pitch on the source. At 1 the clip lasts exactly its length, which
    // the timer relies on.
    EngineAudioSource->Pitch = 1;
    EngineAudioSource->Play();
    timerForSpecialSound = clip->Length();
}

}  // namespace CalveraGames::Mech
