#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/ButtonState.h"
#include "packages/input_map/Bindings.h"
#include "packages/input_map/CustomController.h"

namespace InputMap {

/// A table of bindings that can be switched.
struct ControlMap {
    std::string Name;
    BindingTable Table;
    bool Enabled = true;
    int MouseLayout = -1;  ///< When not negative, `Player::LoadMouseMap` switches the map by this number.
};

/// Maps to switch on and off together, by name.
struct RuleSet {
    int Id = 0;
    std::vector<std::string> Enable;
    std::vector<std::string> Disable;
};

struct ActionName {
    int Id = 0;
    std::string Name;
};

/// All that content tells the player.
///
///     Player::Main().Configure({.Actions = {{0, "MoveHorizontal"}, {2, "Jump"}},
///                               .Controller = {.Axes = {{"MoveX", "MoveHorizontal"}}, .Buttons = {{"Jump", "Jump"}}},
///                               .Maps = {{"Keyboard", {.Actions = {{Key::Space, "Jump"}}}}}});
struct PlayerSetup {
    std::vector<ActionName> Actions;
    CustomController Controller;
    std::vector<ControlMap> Maps;
    std::vector<RuleSet> RuleSets;
    float KeyResponse = 8;  ///< How fast a key moves an axis, in full ranges per second.
};

struct ActionEvent {
    std::string Name;
    bool Pressed = false;  ///< The button went down in this frame.
};

/// The one player, "Player0": named actions, fed by the on-screen controls, the keys and the mouse together.
/// Any action reads as an axis and as a button; an unknown one reads 0 and false. Buttons are sampled once a frame,
/// after the pointers have reached the widgets, and their edges follow `Engine::ButtonState`.
class Player {
public:
    /// Raised in each frame for each action whose button is held.
    Engine::Event<ActionEvent> ButtonHeld;

    static Player& Main();

    void Configure(PlayerSetup newSetup);
    CustomController& Controller() { return setup.Controller; }

    /// Keys ease towards their value.
    float Axis(int action) const;
    float Axis(const std::string& action) const { return Axis(IdOf(action)); }
    /// Keys count in full at once.
    float RawAxis(int action) const;
    float RawAxis(const std::string& action) const { return RawAxis(IdOf(action)); }
    bool Held(int action) const { return ButtonOf(action).Held(); }
    bool Held(const std::string& action) const { return Held(IdOf(action)); }
    bool Pressed(int action) const { return ButtonOf(action).Pressed(); }
    bool Pressed(const std::string& action) const { return Pressed(IdOf(action)); }
    bool Released(int action) const { return ButtonOf(action).Released(); }
    bool Released(const std::string& action) const { return Released(IdOf(action)); }

    /// Switches on the mouse maps of one layout, and the other mouse maps off.
    void LoadMouseMap(int layout);
    /// An unknown id changes nothing.
    void ApplyRuleSet(int id);

private:
    friend class Sampler;

    struct Action {
        std::string Name;
        std::vector<size_t> AxisElements;
        std::vector<size_t> ButtonElements;
        float Keys = 0;
        float EasedKeys = 0;
        float Motion = 0;
        Engine::ButtonState Button;
    };

    int IdOf(const std::string& name) const;
    const Action* Find(int id) const;
    const Engine::ButtonState& ButtonOf(int id) const;
    float Total(const Action& action, float keys) const;
    void Feed(const Binding& binding, float value);
    void BeginSampling();
    void EndSampling();

    PlayerSetup setup;
    std::vector<Action> actions;  ///< By id.
};

}  // namespace InputMap
