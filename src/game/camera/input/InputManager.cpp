/*
 * Keeps one record per InputType and has the current preset fill them each frame. WhenAwake labels
 * the records before it enables them, because EnableInputGroup picks records by their Type.
 * GameUpdate invalidates the old readings first and lets the preset write last, so a control that
 * was not read falls back to the caller's default.
 */
#include "game/camera/input/InputManager.h"

#include "game/camera/input/InputWrapper.h"
#include "game/camera/input/MobileControls.h"
#include "game/camera/utils/CameraInstance.h"

namespace Game::Character::Input {

using namespace Engine;

namespace {

bool Belongs(InputType type, InputGroup group) {
    switch (group) {
        case InputGroup::CameraMove:
            // This and the next range rely on the order of InputType: Pan to Aim, then Fire to
            // Action. InputLast lies in neither, so only All reaches it.
            return type <= InputType::Aim;
        case InputGroup::Character:
            return type >= InputType::Fire && type <= InputType::Action;
        case InputGroup::All:
            return true;
        case InputGroup::None:
            break;
    }
    return false;
}

}  // namespace

Ref<InputManager> InputManager::Instance() {
    if (!instance) instance = Utils::CameraInstance::CreateInstance<InputManager>("CameraInput");
    return instance;
}

void InputManager::WhenAwake() {
    instance = this;
    for (std::size_t i = 0; i < inputs.size(); ++i) inputs[i] = {.Type = static_cast<InputType>(i)};
    GameInputs = GetComponents<GameInput>();
    SetInputPreset(InputPreset);
    EnableInputGroup(InputGroup::All, true);
}

void InputManager::WhenStarted() {
    MobileInput = true;
    const auto controls = Utils::CameraInstance::CreateInstance<Mobile::MobileControls>("MobileControls");
    controls->Object().SetActive(true);
    controls->SetEnabled(true);
}

void InputManager::GameUpdate() {
    InputWrapper::Mobile = MobileInput;
    IsValid = true;
    if (!currInput) return;
    if (currInput->ResetInputArray) ResetInputArray();
    // InputPreset is a public field, so a change made from outside is taken up here. If no
    // component offers that preset, the current one stays in use and the search repeats in the
    // next update.
    if (currInput->PresetType() != InputPreset) SetInputPreset(InputPreset);
    currInput->UpdateInput(inputs);
}

void InputManager::SetInputPreset(Character::Input::InputPreset preset) {
    // The first match wins. Without a match, both currInput and InputPreset keep their values.
    for (const Ref<GameInput>& candidate : GameInputs) {
        if (candidate->PresetType() != preset) continue;
        currInput = candidate;
        InputPreset = preset;
        return;
    }
}

void InputManager::EnableInputGroup(InputGroup group, bool status) {
    for (Input& input : inputs) {
        if (Belongs(input.Type, group)) input.Enabled = status;
    }
}

void InputManager::ResetInputArray() {
    for (Input& input : inputs) input.Valid = false;
}

}  // namespace Game::Character::Input
