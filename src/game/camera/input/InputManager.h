#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/camera/RigOrder.h"
#include "game/camera/input/GameInput.h"

namespace Game::Character::Input {

enum class InputGroup { CameraMove, Character, All, None };

/// Reads the controls once a frame, through the current preset, for the camera modes and the older controllers.
class InputManager : public Engine::Component {
public:
    static constexpr int HookOrder = RigOrder::Parts;

    static constexpr float DoubleClickTimeout = 0.25f;  ///< Seconds.

    bool FilterInput = true;
    Character::Input::InputPreset InputPreset = Character::Input::InputPreset::ThirdPerson;
    bool MobileInput = false;
    bool IsValid = false;  ///< Set by the first update.

    static Engine::Ref<InputManager> Instance();

    void GameUpdate();
    const Input& GetInput(InputType type) const { return inputs.at(static_cast<std::size_t>(type)); }
    /// `T` is bool for a button and Vec2 for an axis.
    template <class T>
    T GetInput(InputType type, T defaultValue) const {
        const Input& input = GetInput(type);
        return input.Valid ? std::get<T>(input.Value) : defaultValue;
    }

    void SetInputPreset(Character::Input::InputPreset preset);
    void EnableInputGroup(InputGroup group, bool status);
    void ResetInputArray();
    InputArray& GetInputArray() { return inputs; }
    Engine::Ref<GameInput> GetInputPresetCurrent() const { return currInput; }

    void WhenAwake() override;
    void WhenStarted() override;

private:
    static inline Engine::Ref<InputManager> instance;

    InputArray inputs;
    std::vector<Engine::Ref<GameInput>> GameInputs;
    Engine::Ref<GameInput> currInput;
};

}  // namespace Game::Character::Input
