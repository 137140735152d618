/*
 * Sums keys, mouse motion and on-screen elements into numbered actions. `Sampler` drives each
 * frame: `BeginSampling` clears the sums, `Feed` adds the bindings, and `EndSampling` eases the
 * keys and settles the buttons. Axes are totalled when they are read, so a widget's new value
 * shows at once, while button states change only at sampling.
 */
#include "packages/input_map/Player.h"

#include "engine/core/Containers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "packages/input_map/Sampler.h"

namespace InputMap {

using namespace Engine;

Player& Player::Main() {
    static Player player;
    Sampler::Start();
    return player;
}

void Player::Configure(PlayerSetup newSetup) {
    setup = std::move(newSetup);
    actions.clear();
    // Ids are indices into the list. Ids 0 and 2 make three actions, and the nameless one between
    // them is never found by name.
    for (const ActionName& action : setup.Actions) {
        if (action.Id >= SizeOf(actions)) actions.resize(action.Id + 1);
        actions.at(action.Id).Name = action.Name;
    }
    // Runs after the actions have their names, as `IdOf` searches them. Elements with an empty or
    // unknown action are left out.
    const auto route = [this](const std::vector<CustomController::Element>& elements,
                              std::vector<size_t> Action::*list) {
        for (size_t i = 0; i < elements.size(); ++i) {
            if (const int id = IdOf(elements[i].Action); id >= 0) (actions[id].*list).push_back(i);
        }
    };
    route(setup.Controller.Axes, &Action::AxisElements);
    route(setup.Controller.Buttons, &Action::ButtonElements);
}

float Player::Axis(int action) const {
    const Action* found = Find(action);
    return found ? Total(*found, found->EasedKeys) : 0;
}

float Player::RawAxis(int action) const {
    const Action* found = Find(action);
    return found ? Total(*found, found->Keys) : 0;
}

void Player::LoadMouseMap(int layout) {
    for (ControlMap& map : setup.Maps) {
        if (map.MouseLayout >= 0) map.Enabled = map.MouseLayout == layout;
    }
}

void Player::ApplyRuleSet(int id) {
    for (const RuleSet& rules : setup.RuleSets) {
        if (rules.Id != id) continue;
        for (ControlMap& map : setup.Maps) {
            // Enable wins where a map is in both lists; a map in neither keeps its state.
            map.Enabled = Contains(rules.Enable, map.Name) || (map.Enabled && !Contains(rules.Disable, map.Name));
        }
    }
}

int Player::IdOf(const std::string& name) const {
    const auto found =
        std::find_if(actions.begin(), actions.end(), [&](const Action& each) { return each.Name == name; });
    return name.empty() || found == actions.end() ? -1 : static_cast<int>(found - actions.begin());
}

const Player::Action* Player::Find(int id) const {
    return id >= 0 && id < SizeOf(actions) ? &actions[id] : nullptr;
}

const ButtonState& Player::ButtonOf(int id) const {
    static const ButtonState idle;
    const Action* action = Find(id);
    return action ? action->Button : idle;
}

// Only keys and on-screen elements share the limit of 1; motion comes on top. Keys 1, a stick at
// 0.5 and motion 3 give 1 + 3 = 4 at sensitivity 1. With several axis elements, the last one's
// sensitivity scales the motion.
float Player::Total(const Action& action, float keys) const {
    float bounded = keys;
    float sensitivity = 1;
    for (size_t index : action.AxisElements) {
        const CustomController::Element& axis = setup.Controller.Axes.at(index);
        sensitivity = axis.Sensitivity;
        bounded += axis.Value * sensitivity;
    }
    for (size_t index : action.ButtonElements) bounded += setup.Controller.Buttons.at(index).Value;
    return Math::Clamp(bounded, -1, 1) + action.Motion * sensitivity;
}

void Player::Feed(const Binding& binding, float value) {
    const int id = IdOf(binding.Target);
    if (id >= 0) (binding.IsKey() ? actions[id].Keys : actions[id].Motion) += value;
}

void Player::BeginSampling() {
    for (Action& action : actions) action.Keys = action.Motion = 0;
}

void Player::EndSampling() {
    for (Action& action : actions) {
        action.Keys = Math::Clamp(action.Keys, -1, 1);
        // Reversing starts from the middle, so that it answers as quickly as a first press.
        if (action.Keys * action.EasedKeys < 0) action.EasedKeys = 0;
        // At a KeyResponse of 8 and 60 frames a second, a step is 8 / 60 = 0.13, so full
        // deflection takes 8 frames.
        action.EasedKeys = Math::MoveTowards(action.EasedKeys, action.Keys, setup.KeyResponse * Time::UnscaledDelta());

        // Uses the keys before easing, or the button would stay held while the axis eases back to
        // 0. A negative total does not hold it.
        bool held = Total(action, action.Keys) > 0;
        for (size_t index : action.ButtonElements)
            held |= std::exchange(setup.Controller.Buttons.at(index).Tapped, false);
        action.Button.Set(held);
    }
    // A second pass, so that a handler finds the buttons of all actions already settled for this
    // frame.
    for (size_t i = 0; i < actions.size(); ++i) {
        if (!actions[i].Button.Held()) continue;
        Shielded(nullptr, "an input action", [&] { ButtonHeld.Raise({actions[i].Name, actions[i].Button.Pressed()}); });
    }
}

}  // namespace InputMap
