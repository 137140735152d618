/*
 * Reads fixed keys and, if enabled, a pad trigger, and sends their edges to the processors of the
 * base scheme. Initialize ties keys to processors, CustomUpdate polls them, and Deactivate drops
 * the ties.
 */
#include "game/controls/schemes/KrInputScheme_InputManager.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace Kr::Scripts {

using namespace Engine;

namespace {

constexpr float TriggerThreshold = 0.5f;

}  // namespace

void KrInputScheme_InputManager::Initialize(Ref<KrCharacter> hero, Ref<Motion::TrajectoryGenerator> generator) {
    // The base has to go first, because it builds the processors that are copied into the map.
    KrInputSchemeInputDriven::Initialize(hero, generator);
    // A key that is named twice keeps its first job.
    inputCaps = {
        {keycodeJumpPrimary, keyProcessorJumpParkour},    {keycodeJumpSecondary, keyProcessorJumpParkour},
        {keycodeCrouchPrimary, keyProcessorCrouchToggle}, {keycodeCrouchSecondary, keyProcessorCrouchToggle},
        {keycodeStrafePrimary, keyProcessorStrafeToggle}, {keycodeStrafeSecondary, keyProcessorStrafeToggle},
        {keycodeSprint, keyProcessorSprintHold},
    };
}

void KrInputScheme_InputManager::Deactivate() {
    KrInputSchemeInputDriven::Deactivate();
    inputCaps.clear();
}

Vec3 KrInputScheme_InputManager::GetInputVector() {
    return GetFinalInputVector({Input::Axis(moveAxisHorizontal), 0, Input::Axis(moveAxisVertical)});
}

void KrInputScheme_InputManager::CustomUpdate() {
    KrInputSchemeInputDriven::CustomUpdate();
    const bool pressed = useJoystickAxes && ReadSprintTrigger() > TriggerThreshold;
    // Stores the new state and compares it with the old, so only changes are sent: pulls of 0.3,
    // 0.6, 0.7 and 0.4 give a press at 0.6 and a release at 0.4.
    if (pressed != std::exchange(sprintJoystickInputIsPressed, pressed))
        Forward(keyProcessorSprintHold, pressed, !pressed);

    // A copy: an action may deactivate the scheme, which empties the bindings.
    for (const auto& [key, processor] : decltype(inputCaps)(inputCaps)) {
        Forward(processor, Input::Pressed(key), Input::Released(key));
    }
}

float KrInputScheme_InputManager::ReadSprintTrigger() {
    try {
        const float pull = Input::Axis("JoystickLeftTrigger");
        joystickAxesDefined = true;
        return pull;
    } catch (const std::invalid_argument&) {
        // An axis that has worked before is not expected to vanish, so the error goes on to the
        // caller. On a first failure the pad is switched off, which also keeps the message from
        // repeating.
        if (joystickAxesDefined) throw;
        Log::Error("JoystickLeftTrigger (sprint key mapping) is not defined in Input Manager");
        useJoystickAxes = false;
        return 0;
    }
}

}  // namespace Kr::Scripts
