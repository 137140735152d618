/*
 * Times a spin and leaves the motion to subclasses: Turn runs each frame, and LandOn places the
 * reel at the end.
 */
#include "game/minigames/slots/Reel.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "game/minigames/slots/Slot.h"

namespace Code::Game::Gambles::SlotMachine {

using namespace Engine;

void Reel::StartRotation(Ref<Slot> target) {
    targetSlot = target;
    t = 0.0f;
    isRotating = true;
    if (const auto sound = GetComponent<AudioSource>()) sound->Play();
}

void Reel::StopRotation() {
    // Both the timer and the machine can stop a reel; the later call finds it at rest and returns.
    if (!isRotating) return;
    isRotating = false;
    LandOn(targetSlot->GetId());
    if (const auto sound = GetComponent<AudioSource>()) sound->Stop();
}

void Reel::EachFrame() {
    if (!isRotating) return;
    t += Time::UnscaledDelta();
    if (t <= static_cast<float>(time)) {
        Turn();
    } else {
        StopRotation();
    }
}

}  // namespace Code::Game::Gambles::SlotMachine
