#pragma once

#include <array>
#include <variant>

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"
#include "game/camera/input/InputFilter.h"
#include "game/camera/input/InputType.h"

namespace Game::Character::Input {

enum class InputPreset { ThirdPerson, RTS, RPG, Orbit, FPS, Custom };

/// One button or axis, as read in this frame.
struct Input {
    using Reading = std::variant<bool, Engine::Vec2>;

    bool Valid = false;  ///< Written in this frame.
    InputType Type = InputType::Pan;
    Reading Value;
    bool Enabled = false;
};

/// One record for each InputType, in order.
using InputArray = std::array<Input, static_cast<std::size_t>(InputType::InputLast) + 1>;

/// The base of presets, which fill the rig's input records from the player's controls.
class GameInput : public Engine::Component {
public:
    bool ResetInputArray = true;  ///< Whether the records are invalidated before each update.

    virtual InputPreset PresetType() const = 0;
    virtual void UpdateInput(InputArray& inputs) = 0;

protected:
    /// Leaves a disabled record alone.
    static void SetInput(InputArray& inputs, InputType type, Input::Reading value);

    InputFilter mouseFilter{10, 0.5f};
    InputFilter padFilter{10, 0.6f};
};

}  // namespace Game::Character::Input
